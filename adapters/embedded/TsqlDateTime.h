#pragma once

// SQL Server's datetime arithmetic for the embedded database's T-SQL functions. A value is a
// count of milliseconds since 1900-01-01 00:00:00 (SQL Server's day 0), wall-clock time
// without a time zone, so that no daylight-saving gap can shift a stored value.

#include <QString>
#include <QStringView>

namespace embedded::tsql {

inline constexpr qint64 kMsPerDay = 86'400'000;

struct Parts {
    int y, mo, d, h, mi, s, ms;
};

Parts split(qint64 t);
qint64 join(int y, int mo, int d, qint64 msOfDay);
qint64 dayNumber(qint64 t);  // whole days since day 0, rounding down
bool inRange(qint64 t);      // years 1 to 9999

// Which field comes first in a date written with separators.
enum class Order { Auto, DMY, MDY, YMD };
Order styleOrder(int style);  // CONVERT's style number

// Reads "yyyy-MM-dd[ HH:mm[:ss[.fff]]]" (also with 'T', '/' or '.'), "yyyyMMdd", a day-first
// "dd.MM.yyyy" (Turkish servers read dates day first unless `order` says otherwise) and a
// time alone (on day 0).
bool parseDateText(const char* s, int n, Order order, qint64& out);

QString formatStored(qint64 t);  // "yyyy-MM-dd HH:mm:ss", the stored form
// CONVERT(varchar, date, style); false for a style this program does not know.
bool formatStyle(qint64 t, int style, QString& out);

// `unit` is the canonical date part the translator writes ("year", "day", "minute", ...).
bool addUnits(QStringView unit, qint64 n, qint64& t);
bool diffUnits(QStringView unit, qint64 a, qint64 b, qint64& out);
bool datePart(QStringView unit, qint64 t, qint64& out);

}  // namespace embedded::tsql
