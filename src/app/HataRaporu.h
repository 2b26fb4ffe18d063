#pragma once

#include <QString>
#include <QStringList>

namespace app {

// What the error-report window shows, and what the HTML report and the mail are made of.
struct HataRaporu {
    QString zaman;     // "Oluşum Zamanı", set when the window is shown
    QString baslik;    // caption of the main window
    QString sinifAdi;  // class of the error
    QString gonderen;  // class of the object that raised it
    QString versiyon;  // program file version
    QString aciklama;  // the full "Hata açıklaması" text, possibly several lines
};

// Who the report is about: `Company` of the settings and the customer being served.
struct HataRaporuMusterisi {
    QString company;
    QString cariKodu;
    QString cariisim;
};

// The "Hata açıklaması" text for an error text.
QString hataAciklamasi(const QString& hataMetni);

// The HTML report, one entry per line. The field values are HTML-escaped, since error texts
// routinely carry SQL with '<' and '>' and a value must never become markup in the mail.
// The description entry keeps its own line breaks.
QStringList hataRaporuSatirlari(const HataRaporu& rapor, const HataRaporuMusterisi& musteri);

}  // namespace app
