#pragma once

#include "db/Tutar.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace ui {

// The display formats the lists, boxes and papers share (the notation of BicimliSayi below and
// of QDateTime::toString).
namespace bicim {
inline const QString kPara = QStringLiteral(",0.00;-,0.00");          // amounts in lists and boxes
inline const QString kParaMetni = QStringLiteral("###,##0.00");       // amounts in messages, hints, papers
inline const QString kBirimFiyat = QStringLiteral(",0.000;-,0.000");  // net unit prices
inline const QString kIkiOndalik = QStringLiteral("0.00");            // two decimals, no grouping
inline const QString kTamsayi = QStringLiteral(",0.;-,0.");           // whole quantities
inline const QString kMiktar = QStringLiteral(",0.##;-,0.##");        // quantities with fractions
inline const QString kYuzde = QStringLiteral(",0.##;-,0.##");         // discount rates
inline const QString kOzet = QStringLiteral("#,###.##");              // footer sums without padding
inline const QString kTarih = QStringLiteral("dd.MM.yyyy");
inline const QString kTarihSaat = QStringLiteral("dd.MM.yyyy HH:mm:ss");
}  // namespace bicim

// Numbers as the program's lists show them: Delphi-style display formats in the Turkish locale
// (dot for thousands, comma for decimals). A format has up to three sections separated by ';'
// (positive;negative;zero). In a section '0' is a digit that is always written, '#' a digit that
// is written only when significant, '.' the decimal point, ',' anywhere before the point turns on
// thousands grouping, text in quotes and any other character are written as they stand. When a
// negative section exists the minus sign comes from it alone. Rounding is half away from zero.
// "%g" writes the shortest general form. An empty format writes the value with two decimals.
QString BicimliSayi(double deger, const QString& bicim);
// An exact amount in the same formats, rounded half away from zero by the format's decimals.
QString BicimliSayi(db::Tutar deger, const QString& bicim);

// "dd.MM.yyyy" and "dd.MM.yyyy HH:mm:ss"; an invalid date gives an empty text.
QString BicimliTarih(const QDateTime& deger);
QString BicimliTarihSaat(const QDateTime& deger);

// A raw value read as a number the way the lists read it: NULL and empty text give no number.
bool sayiyaCevir(const QVariant& deger, double* sonuc);
// True when the value is held as a number (integer, floating point, boolean), not as text.
bool sayiTuru(const QVariant& deger);

}  // namespace ui
