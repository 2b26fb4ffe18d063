#pragma once

#include "app/Prompter.h"
#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "db/Database.h"
#include "db/Tutar.h"
#include "ui/report/Belge.h"

#include <QDate>
#include <QString>

#include <optional>

namespace finance::yaslandirma {

inline constexpr int kYaslandirmaZamanAsimi = 90;  // seconds, ap_GetYaslandirma and ap_GetYaslandirmaRNK

// What the ageing print works with.
struct YaslandirmaOrtami {
    db::Database& db;
    app::Prompter& prompter;
    const app::TProperties& ayarlar;
    const app::TProgramUser& kullanici;
};

// The values YaslandirmaReport prints around the lines, as text, the way they stand.
struct YaslandirmaDegiskenleri {
    QString FirmaUnvan, CariKod, CariIsim, CariAdres, CariIL, CariILCE, CariTEL, KOSUL;
    QString CariGun;      // @GECIKMEGUN
    QString BorcToplami;  // TOPLAM of the last line
    QString OdemeTarihi;  // @ODEMEVADE; empty when the server sent none (NULL or the zero date)
};

// A date output as the print shows it: NULL, 0 and the server's zero date (01.01.1900, what a
// date sent as 0 comes back as) are no date.
QDate odemeVadesi(const QVariant& deger);

// The ageing report's layout: title band, the shaded header, one line per row of
// ap_GetYaslandirma, the closing totals and the page numbers.
ui::rapor::Belge YaslandirmaReport(const YaslandirmaDegiskenleri& d, const db::ResultSet& satirlar);

// YaslandirmaRaporu up to the preview: runs ap_GetYaslandirma for the customer and gives the
// report, or tells that the customer owes nothing and gives none. An error reading the delay
// and the payment date is shown ("Hata : ") and the report goes on without them; other database
// errors are raised.
std::optional<ui::rapor::Belge> YaslandirmaBelgesi(const YaslandirmaOrtami& ortam, const QString& kod);

}  // namespace finance::yaslandirma
