#pragma once

#include "ui/core/GridKolonu.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

namespace ui {

// What a spreadsheet export writes: captions and kinds of the columns, and the raw values of
// every row. The grid builds it from its visible columns (or from every field of its data, for
// the view export), so the writers know nothing about widgets.
struct AktarimKolonu {
    QString baslik;
    Gosterim gosterim = Gosterim::Metin;
    QString bicim;  // display format of numbers, turned into the spreadsheet's number format
};

struct AktarimTablosu {
    QString sayfaAdi = QStringLiteral("Sayfa1");
    QList<AktarimKolonu> kolonlar;
    int satirSayisi = 0;
    std::function<QVariant(int satir, int kolon)> deger;  // raw values; NULL writes an empty cell
};

// The writers raise std::runtime_error with a Turkish message naming the file when it cannot be
// written (in use, no rights, missing folder); a partly written file is removed.
// XLSX with native types: numbers as numbers, dates as dates, check boxes as booleans.
void XlsxYaz(const AktarimTablosu& tablo, const QString& dosya);
// The old Excel 97-2003 format: BIFF8 records in an OLE2 compound file.
void XlsYaz(const AktarimTablosu& tablo, const QString& dosya);

// The file name with its extension replaced (or added when it has none).
QString uzantiDegistir(const QString& dosya, const QString& uzanti);

}  // namespace ui
