#pragma once

#include "db/Tutar.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace ui {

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
