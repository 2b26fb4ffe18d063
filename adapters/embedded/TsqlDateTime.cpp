/*
 * Implements SQL Server datetime arithmetic on one integer: milliseconds since 1900-01-01 00:00,
 * SQL Server's day 0. split and join convert between that count and calendar parts by way of
 * proleptic Gregorian day counts from 1970-01-01. parseDateText reads date text through a small
 * Scanner, formatStored and formatStyle write CONVERT-style text, and addUnits, diffUnits and
 * datePart give DATEADD, DATEDIFF and DATEPART for a unit name. Negative values are times before
 * 1900 and are floored to the earlier day rather than truncated toward zero.
 */
#include "TsqlDateTime.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <algorithm>
#include <cstdio>

namespace embedded::tsql {
namespace {

// ---- calendar --------------------------------------------------------------------------------

// Days between 1970-01-01 and a proleptic Gregorian date (H. Hinnant's algorithm).
qint64 daysFromCivil(qint64 y, int m, int d) {
    // Years are shifted to begin in March so the leap day falls at the year's end; January and
    // February become months 10 and 11 of the previous year.
    y -= m <= 2;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const qint64 yoe = y - era * 400;
    // doy is the day within the March-based year; (153 * month + 2) / 5 gives the days before that
    // month, for example 31 for month 1, which is April.
    const qint64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(qint64 z, int& y, int& m, int& d) {
    z += 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const qint64 doe = z - era * 146097;
    // Subtracting the leap days lets a plain division by 365 give the year within the era; for
    // example, doe 1460, the last day of the fourth year, gives (1460 - 1) / 365 = 3.
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const qint64 mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(yoe + era * 400 + (m <= 2));
}

bool isLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
int daysInMonth(int y, int m) {
    static const int dim[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : dim[m - 1];
}

const qint64 kBaseDay = daysFromCivil(1900, 1, 1);  // SQL Server's day 0

}  // namespace

Parts split(qint64 t) {
    // Floors toward the earlier day for negative t: t = -1 gives day -1 and rest = kMsPerDay - 1,
    // which is 23:59:59.999 on 1899-12-31.
    qint64 day = t >= 0 ? t / kMsPerDay : -((-t + kMsPerDay - 1) / kMsPerDay);
    qint64 rest = t - day * kMsPerDay;
    Parts p{};
    civilFromDays(day + kBaseDay, p.y, p.mo, p.d);
    p.h = int(rest / 3'600'000);
    p.mi = int(rest / 60'000 % 60);
    p.s = int(rest / 1000 % 60);
    p.ms = int(rest % 1000);
    return p;
}

qint64 join(int y, int mo, int d, qint64 msOfDay) {
    return (daysFromCivil(y, mo, d) - kBaseDay) * kMsPerDay + msOfDay;
}
static qint64 msOfDay(const Parts& p) {
    return ((p.h * 60LL + p.mi) * 60 + p.s) * 1000 + p.ms;
}
qint64 dayNumber(qint64 t) {
    return t >= 0 ? t / kMsPerDay : -((-t + kMsPerDay - 1) / kMsPerDay);
}

bool inRange(qint64 t) {
    return t >= join(1, 1, 1, 0) && t < join(10000, 1, 1, 0);
}

// ---- parsing ---------------------------------------------------------------------------------

namespace {

class Scanner final {
public:
    // Only the space character is trimmed from both ends, so " 2026-01-05 " parses like
    // "2026-01-05", while tabs are not trimmed.
    Scanner(const char* s, int n) : m_s(s), m_n(n) {
        while (m_n > 0 && m_s[m_n - 1] == ' ')
            --m_n;
        while (m_i < m_n && m_s[m_i] == ' ')
            ++m_i;
    }
    bool done() const { return m_i >= m_n; }
    char peek() const { return m_i < m_n ? m_s[m_i] : '\0'; }
    bool eat(char c) {
        if (peek() != c)
            return false;
        ++m_i;
        return true;
    }
    // Up to `max` digits; returns the count read.
    int digits(int& value, int max) {
        value = 0;
        int n = 0;
        while (n < max && m_i < m_n && m_s[m_i] >= '0' && m_s[m_i] <= '9') {
            value = value * 10 + (m_s[m_i++] - '0');
            ++n;
        }
        return n;
    }
    int pos() const { return m_i; }
    void reset(int p) { m_i = p; }

private:
    const char* m_s;
    int m_n;
    int m_i = 0;
};

bool parseTime(Scanner& sc, qint64& ms) {
    int h, mi, s = 0, frac = 0;
    // Hours take one or two digits and minutes exactly two, so "9:05" is accepted and "9:5" is
    // not.
    if (!sc.digits(h, 2) || !sc.eat(':') || sc.digits(mi, 2) != 2)
        return false;
    if (sc.eat(':')) {
        if (sc.digits(s, 2) != 2)
            return false;
        if (sc.eat('.')) {
            const int n = sc.digits(frac, 3);
            if (n == 0)
                return false;
            // The fraction is scaled to milliseconds: ".5" gives 500 and ".05" gives 50.
            for (int i = n; i < 3; ++i)
                frac *= 10;
            int ignored;
            // Digits past the third are read and dropped without rounding, so ".1234" gives 123
            // ms.
            while (sc.digits(ignored, 1)) {
            }
        }
    }
    if (h > 23 || mi > 59 || s > 59)
        return false;
    ms = ((h * 60LL + mi) * 60 + s) * 1000 + frac;
    return true;
}

int fullYear(int y, int digitCount) {
    // Two-digit years below 50 fall in the 2000s and the rest in the 1900s, so "49" gives 2049 and
    // "50" gives 1950; longer years stay as written.
    return digitCount <= 2 ? (y < 50 ? 2000 + y : 1900 + y) : y;
}

}  // namespace

bool parseDateText(const char* s, int n, Order order, qint64& out) {
    Scanner sc(s, n);
    if (sc.done())
        return false;
    int y = 1900, mo = 1, d = 1;
    qint64 time = 0;
    int a, b, c;
    const int start = sc.pos();
    const int na = sc.digits(a, 8);
    // Eight digits followed by the end, a space or 'T' are read as yyyyMMdd; for example, 20260105
    // gives year 2026, month 1, day 5.
    if (na == 8 && (sc.done() || sc.peek() == ' ' || sc.peek() == 'T')) {  // yyyyMMdd
        y = a / 10000, mo = a / 100 % 100, d = a % 100;
    } else if (na >= 1 && na <= 2 && sc.peek() == ':') {  // time alone, on day 0
        sc.reset(start);
        if (!parseTime(sc, time))
            return false;
        return sc.done() && (out = time, true);
    } else {
        const char sep = sc.peek();
        // The first number must have one to four digits and be followed by '-', '/' or '.', and
        // the same separator must follow the second number.
        if (na == 0 || na > 4 || (sep != '-' && sep != '/' && sep != '.'))
            return false;
        sc.eat(sep);
        if (!sc.digits(b, 2) || !sc.eat(sep))
            return false;
        const int nc = sc.digits(c, 4);
        if (!nc)
            return false;
        // A four-digit first number is always a year; otherwise the order decides, and Auto falls
        // through to day first. For example, "05/01/26" is 5 January 2026 under DMY and 1 May 2026
        // under MDY.
        if (na == 4 || order == Order::YMD) {
            y = fullYear(a, na), mo = b, d = c;
        } else if (order == Order::MDY) {
            mo = a, d = b, y = fullYear(c, nc);
        } else {  // Turkish servers read day first
            d = a, mo = b, y = fullYear(c, nc);
        }
    }
    if (!sc.done()) {
        // A time may follow after a space or a 'T', and any further spaces before it are skipped.
        if (!sc.eat(' ') && !sc.eat('T'))
            return false;
        while (sc.eat(' ')) {
        }
        if (!parseTime(sc, time) || !sc.done())
            return false;
    }
    // Calendar validity is checked last, so "2026-02-30" fails while "2024-02-29" passes.
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, mo))
        return false;
    out = join(y, mo, d, time);
    return true;
}

Order styleOrder(int style) {
    // style % 100 maps century styles onto their two-digit forms, so 103 and 3 both give DMY;
    // unlisted styles give Auto.
    switch (style % 100) {
        case 1:
        case 10:
        case 22:
            return Order::MDY;
        case 3:
        case 4:
        case 5:
            return Order::DMY;
        case 2:
        case 11:
        case 12:
        case 20:
        case 21:
        case 23:
        case 26:
            return Order::YMD;
        default:
            return Order::Auto;
    }
}

// Numbers count days from 1900-01-01, fractions are the time of day.

QString formatStored(qint64 t) {
    const Parts p = split(t);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", p.y, p.mo, p.d, p.h, p.mi, p.s);
    return QString::fromLatin1(buf);
}

bool formatStyle(qint64 t, int style, QString& out) {
    const Parts p = split(t);
    // Built by hand: the day and the 12-hour clock are padded to two characters, seconds are
    // dropped, and AM or PM is appended.
    if (style == 0 || style == 100) {  // "Jan  1 2026 12:00AM"
        static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        char buf[32];
        const int h12 = p.h % 12 == 0 ? 12 : p.h % 12;
        std::snprintf(buf, sizeof buf, "%s %2d %04d %2d:%02d%s", months[p.mo - 1], p.d, p.y, h12, p.mi,
                      p.h < 12 ? "AM" : "PM");
        out = QString::fromLatin1(buf);
        return true;
    }
    // The two-digit-year styles are the century styles less 100.
    static const struct {
        int style;
        const char* format;  // QDateTime format, C locale
    } styles[] = {
        {101, "MM/dd/yyyy"},
        {102, "yyyy.MM.dd"},
        {103, "dd/MM/yyyy"},
        {104, "dd.MM.yyyy"},
        {105, "dd-MM-yyyy"},
        {110, "MM-dd-yyyy"},
        {111, "yyyy/MM/dd"},
        {112, "yyyyMMdd"},
        {108, "HH:mm:ss"},
        {120, "yyyy-MM-dd HH:mm:ss"},
        {121, "yyyy-MM-dd HH:mm:ss.zzz"},
        {23, "yyyy-MM-dd"},
        {8, "HH:mm:ss"},
        {24, "HH:mm:ss"},
        {20, "yyyy-MM-dd HH:mm:ss"},
        {21, "yyyy-MM-dd HH:mm:ss.zzz"},
        {25, "yyyy-MM-dd HH:mm:ss.zzz"},
        {126, "yyyy-MM-dd'T'HH:mm:ss"},
    };
    // The value is built in UTC so that no time-zone rule can shift or reject the wall time.
    const QDateTime dt(QDate(p.y, p.mo, p.d), QTime(p.h, p.mi, p.s, p.ms), Qt::UTC);
    for (const auto& s : styles) {
        // A style from 1 to 12 uses the format of the style 100 higher with "yy", so style 3
        // writes 5 January 2026 as "05/01/26".
        const bool shortYear = s.style >= 101 && s.style <= 112 && style == s.style - 100;
        if (style != s.style && !shortYear)
            continue;
        QString format = QString::fromLatin1(s.format);
        if (shortYear)
            format.replace(QStringLiteral("yyyy"), QStringLiteral("yy"));
        out = dt.toString(format);
        if (style == 126 && p.ms)
            out += QStringLiteral(".%1").arg(p.ms, 3, 10, QChar(u'0'));
        return true;
    }
    return false;
}

bool addUnits(QStringView unit, qint64 n, qint64& t) {
    if (unit == u"year" || unit == u"quarter" || unit == u"month") {
        // Months keep the day where the target month has it, else its last day.
        const qint64 months = n * (unit == u"year" ? 12 : unit == u"quarter" ? 3 : 1);
        const Parts p = split(t);
        // Counting months from year 0 makes the carry across years a plain division: 2026-01-31
        // plus one month gives total 2026 * 12 + 1, which is February 2026, and the day becomes
        // 28.
        const qint64 total = p.y * 12LL + (p.mo - 1) + months;
        const int y = int(total / 12), mo = int(total % 12) + 1;
        if (total < 12 || y > 9999)
            return false;
        t = join(y, mo, std::min(p.d, daysInMonth(y, mo)), msOfDay(p));
        return true;
    }
    qint64 step;
    if (unit == u"day" || unit == u"dayofyear" || unit == u"weekday")
        step = kMsPerDay;
    else if (unit == u"week")
        step = 7 * kMsPerDay;
    else if (unit == u"hour")
        step = 3'600'000;
    else if (unit == u"minute")
        step = 60'000;
    else if (unit == u"second")
        step = 1000;
    else if (unit == u"millisecond")
        step = 1;
    else
        return false;
    t += n * step;
    return inRange(t);
}

// Counts the unit's boundaries crossed between a and b, as SQL Server does: from 23:59 to
// 00:01 the next day is one day. Weeks turn on Sundays whatever the first day of the week.
bool diffUnits(QStringView unit, qint64 a, qint64 b, qint64& out) {
    const Parts pa = split(a), pb = split(b);
    auto floorDiv = [](qint64 x, qint64 y) { return x >= 0 ? x / y : -((-x + y - 1) / y); };
    if (unit == u"year")
        out = pb.y - pa.y;
    else if (unit == u"quarter")
        out = (pb.y * 4LL + (pb.mo - 1) / 3) - (pa.y * 4LL + (pa.mo - 1) / 3);
    else if (unit == u"month")
        out = (pb.y * 12LL + pb.mo) - (pa.y * 12LL + pa.mo);
    else if (unit == u"day" || unit == u"dayofyear" || unit == u"weekday")
        out = dayNumber(b) - dayNumber(a);
    else if (unit == u"week")  // day 0 was a Monday, so day 6 is the first Sunday
        out = floorDiv(dayNumber(b) + 1, 7) - floorDiv(dayNumber(a) + 1, 7);
    else if (unit == u"hour")
        out = floorDiv(b, 3'600'000) - floorDiv(a, 3'600'000);
    else if (unit == u"minute")
        out = floorDiv(b, 60'000) - floorDiv(a, 60'000);
    else if (unit == u"second")
        out = floorDiv(b, 1000) - floorDiv(a, 1000);
    else if (unit == u"millisecond")
        out = b - a;
    else
        return false;
    return true;
}

// Weeks start on Monday: Turkish servers run with DATEFIRST 1.
bool datePart(QStringView unit, qint64 t, qint64& out) {
    const Parts p = split(t);
    const qint64 day = dayNumber(t);
    const qint64 jan1 = daysFromCivil(p.y, 1, 1) - kBaseDay;
    const qint64 jan1Weekday = ((jan1 % 7) + 7) % 7;  // 0 = Monday, as day 0 was one
    if (unit == u"year")
        out = p.y;
    else if (unit == u"quarter")
        out = (p.mo - 1) / 3 + 1;
    else if (unit == u"month")
        out = p.mo;
    else if (unit == u"dayofyear")
        out = day - jan1 + 1;
    else if (unit == u"day")
        out = p.d;
    else if (unit == u"weekday")
        out = ((day % 7) + 7) % 7 + 1;
    else if (unit == u"week")
        out = (day - jan1 + jan1Weekday) / 7 + 1;
    else if (unit == u"hour")
        out = p.h;
    else if (unit == u"minute")
        out = p.mi;
    else if (unit == u"second")
        out = p.s;
    else if (unit == u"millisecond")
        out = p.ms;
    else
        return false;
    return true;
}

}  // namespace embedded::tsql
