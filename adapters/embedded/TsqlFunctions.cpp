// The T-SQL built-ins that translated statements call (see db::translateToSqlite). Each one
// answers NULL for NULL input where SQL Server does, and reports a conversion SQL Server
// would refuse as an SQL error instead of guessing.
//
// Date-times are exchanged as text "yyyy-MM-dd HH:mm:ss", the form the company database
// stores, so results compare correctly with stored values.

#include "SqlFunctions.h"
#include "TsqlDateTime.h"

#include "db/DbError.h"

#include <sqlite3.h>
#include <QDateTime>
#include <QString>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace embedded {
namespace {

using namespace tsql;

// Numbers count days from 1900-01-01, fractions are the time of day.
bool toDateTime(sqlite3_value* v, Order order, qint64& out) {
    // An integer is a whole day count: 2 becomes 172,800,000 ms, 1900-01-03 00:00. NULL and blobs
    // are refused, and numbers must still land in years 1 to 9999.
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            out = sqlite3_value_int64(v) * kMsPerDay;
            return inRange(out);
        case SQLITE_FLOAT:
            // The fraction becomes the time of day, rounded to the nearest millisecond: 1.5 gives
            // 129,600,000 ms, 1900-01-02 12:00.
            out = std::llround(sqlite3_value_double(v) * kMsPerDay);
            return inRange(out);
        case SQLITE_TEXT:
            // Text goes to the parser with its UTF-8 byte length; order only matters for dates
            // written with separators.
            return parseDateText(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v),
                                 order, out);
        default:
            return false;
    }
}

void resultDateTime(sqlite3_context* ctx, qint64 t) {
    // The stored form drops milliseconds and holds only digits and punctuation, so Latin-1 is
    // enough; SQLITE_TRANSIENT makes SQLite copy the bytes before the local array is destroyed.
    const QByteArray text = formatStored(t).toLatin1();
    sqlite3_result_text(ctx, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

// ---- shared helpers --------------------------------------------------------------------------

bool anyNull(int argc, sqlite3_value** argv) {
    // Returns true as soon as one argument is NULL; the functions that call it then return NULL,
    // as SQL Server does for those built-ins.
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return true;
    return false;
}

QString textOf(sqlite3_value* v) {
    // sqlite3_value_text turns a stored number into its text, so numeric arguments are read as
    // their decimal digits.
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

void resultText(sqlite3_context* ctx, const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    // Sends the UTF-8 encoding, which SQLite copies because the array is local.
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void conversionFailed(sqlite3_context* ctx) {
    // Length -1 tells SQLite to read the message up to its terminating NUL.
    sqlite3_result_error(ctx, "Conversion failed when converting date and/or time from character string.",
                         -1);
}

// Numbers written as text: the plain decimal form, or the shortest one that reads back.
QString numberText(sqlite3_value* v) {
    // Fifteen significant digits hide binary noise: 0.1 is printed as "0.1", not
    // 0.1000000000000000055. Text and blobs are returned as their text.
    if (sqlite3_value_type(v) == SQLITE_INTEGER)
        return QString::number(sqlite3_value_int64(v));
    if (sqlite3_value_type(v) == SQLITE_FLOAT)
        return QString::number(sqlite3_value_double(v), 'g', 15);
    return textOf(v);
}

bool toNumber(sqlite3_value* v, double& out) {
    const int type = sqlite3_value_type(v);
    // Stored numbers are taken as they are. Anything else must read as a decimal after trimming
    // blanks, so " 12.5 " gives 12.5 while "12,5" fails.
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        out = sqlite3_value_double(v);
        return true;
    }
    bool ok = false;
    out = textOf(v).trimmed().toDouble(&ok);
    return ok;
}

// Half away from zero, on the decimal value the double stands for (2.675 → 2.68, as SQL
// Server rounds the decimal 2.675), not on its binary approximation.
double roundDecimal(double x, int places, bool truncate) {
    // Example, 2.675 to 2 places: the product is 267.49999999999997, %.15g prints 267.5,
    // std::round goes half away from zero to 268, and dividing gives 2.68. With places -2, 1234 is
    // divided to 12.34, rounded to 12 and multiplied back to 1200.
    const double scale = std::pow(10.0, std::abs(places));
    double scaled = places >= 0 ? x * scale : x / scale;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", scaled);
    scaled = std::strtod(buf, nullptr);
    scaled = truncate ? std::trunc(scaled) : std::round(scaled);
    return places >= 0 ? scaled / scale : scaled * scale;
}

// The date part name is passed on as written; addUnits, diffUnits and datePart decide whether it
// is known.
QString unitOf(sqlite3_value* v) {
    return textOf(v);
}

// ---- the functions ---------------------------------------------------------------------------

void fnGetDate(sqlite3_context* ctx, int, sqlite3_value**) {
    // This is local wall-clock time with no zone, matching the stored form. Milliseconds are cut
    // to whole seconds, so 45,296,789 ms of the day becomes 45,296,000.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    resultDateTime(ctx, join(d.year(), d.month(), d.day(), t.msecsSinceStartOfDay() / 1000 * 1000LL));
}

void fnDateAdd(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // Any NULL among the part, the number and the date gives NULL.
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    double n;
    qint64 t;
    // The number may arrive as text. Its fraction is dropped toward zero below, so 2.9 adds 2 and
    // -2.9 subtracts 2.
    if (!toNumber(argv[1], n))
        return sqlite3_result_error(ctx, "DATEADD: the number is not numeric.", -1);
    if (!toDateTime(argv[2], Order::Auto, t))
        return conversionFailed(ctx);
    // Every false from addUnits is reported with the overflow message.
    if (!addUnits(unitOf(argv[0]), qint64(std::trunc(n)), t))
        return sqlite3_result_error(ctx, "Adding a value to a 'datetime' column caused an overflow.", -1);
    resultDateTime(ctx, t);
}

// Fractional days, as datetime ± number does.
void fnAddDays(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // Arguments come date first, then number, the reverse of DATEADD's order.
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    double n;
    qint64 t;
    if (!toDateTime(argv[0], Order::Auto, t))
        return conversionFailed(ctx);
    if (!toNumber(argv[1], n))
        return sqlite3_result_error(ctx, "datetime arithmetic: the number is not numeric.", -1);
    // Unlike DATEADD, the fraction is kept: 0.25 adds 21,600,000 ms, which is six hours.
    t += std::llround(n * kMsPerDay);
    // The sum is checked against years 1 to 9999 after the addition.
    if (!inRange(t))
        return sqlite3_result_error(
            ctx, "Arithmetic overflow error converting expression to data type datetime.", -1);
    resultDateTime(ctx, t);
}

void fnDateDiff(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    qint64 a, b, r;
    // The second argument is the start and the third is the end; both are read with automatic
    // field order.
    if (!toDateTime(argv[1], Order::Auto, a) || !toDateTime(argv[2], Order::Auto, b))
        return conversionFailed(ctx);
    if (!diffUnits(unitOf(argv[0]), a, b, r))
        return sqlite3_result_error(ctx, "DATEDIFF: unknown date part.", -1);
    sqlite3_result_int64(ctx, r);
}

void fnDatePart(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    qint64 t, r;
    if (!toDateTime(argv[1], Order::Auto, t))
        return conversionFailed(ctx);
    // A false from datePart is reported as an unknown date part.
    if (!datePart(unitOf(argv[0]), t, r))
        return sqlite3_result_error(ctx, "DATEPART: unknown date part.", -1);
    sqlite3_result_int64(ctx, r);
}

// Field 0 reads the year, 1 the month and any other value the day; the registration table
// instantiates 0, 1 and 2.
template <int Field>
void fnDateField(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // With a single argument, a NULL check on argv[0] replaces anyNull.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    qint64 t;
    if (!toDateTime(argv[0], Order::Auto, t))
        return conversionFailed(ctx);
    const Parts p = split(t);
    sqlite3_result_int(ctx, Field == 0 ? p.y : Field == 1 ? p.mo : p.d);
}

// A style only applies when the value is text that parses as a date. Numbers, and text that does
// not parse, are written as plain text by numberText. A negative length means no limit.
void convertToText(sqlite3_context* ctx, const QString& base, int length, sqlite3_value* v,
                   sqlite3_value* style) {
    QString s;
    const bool hasStyle = style && sqlite3_value_type(style) != SQLITE_NULL;
    qint64 t;
    if (hasStyle && sqlite3_value_type(v) == SQLITE_TEXT && toDateTime(v, Order::Auto, t)) {
        if (!formatStyle(t, sqlite3_value_int(style), s))
            return sqlite3_result_error(ctx, "CONVERT: date style not supported.", -1);
    } else {
        s = numberText(v);
    }
    // Length counts UTF-16 code units: varchar(3) of "abcdef" gives "abc".
    if (length >= 0 && s.size() > length)
        s.truncate(length);
    // Only the fixed-length types pad with blanks: char(5) of "ab" gives "ab   ".
    if ((base == u"char" || base == u"nchar") && length >= 0 && s.size() < length)
        s = s.leftJustified(length);
    resultText(ctx, s);
}

// ts_convert(type, value [, style]): CAST and CONVERT for every type SQLite's CAST does not
// cover the way SQL Server does.
void fnConvert(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    sqlite3_value* v = argv[1];
    if (sqlite3_value_type(v) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    // For "decimal(10,2)", base is "decimal" and args is ["10", "2"]. A type without parentheses
    // yields empty args, because the section after '(' is empty.
    const QString type = textOf(argv[0]).toLower();
    const QString base = type.section(u'(', 0, 0);
    const QStringList args =
        type.section(u'(', 1).chopped(type.contains(u'(') ? 1 : 0).split(u',', Qt::SkipEmptyParts);
    sqlite3_value* style = argc > 2 ? argv[2] : nullptr;

    if (base == u"date" || base == u"datetime" || base == u"datetime2" || base == u"smalldatetime" ||
        base == u"time") {
        // For date targets, the style chooses the field order used to read the text, not an output
        // format.
        const Order order = style && sqlite3_value_type(style) != SQLITE_NULL
                                ? styleOrder(sqlite3_value_int(style))
                                : Order::Auto;
        qint64 t;
        if (!toDateTime(v, order, t))
            return conversionFailed(ctx);
        // dayNumber rounds down, so a time before day 0 still drops to its own midnight: -1 ms
        // becomes -86,400,000, which is 1899-12-31 00:00.
        if (base == u"date")
            t = dayNumber(t) * kMsPerDay;
        // time is written in style 108, SQL Server's hh:mi:ss.
        if (base == u"time") {
            QString s;
            formatStyle(t, 108, s);
            return resultText(ctx, s);
        }
        // datetime, datetime2 and smalldatetime all come back in the stored form, to the second.
        return resultDateTime(ctx, t);
    }
    // Numbers give 1 when nonzero. Text may be true or false in any case, or any numeric text, so
    // "0.5" gives 1 and "0" gives 0.
    if (base == u"bit") {
        const int kind = sqlite3_value_type(v);
        if (kind == SQLITE_INTEGER || kind == SQLITE_FLOAT)
            return sqlite3_result_int(ctx, sqlite3_value_double(v) != 0);
        const QString s = textOf(v).trimmed();
        if (s.compare(u"true", Qt::CaseInsensitive) == 0)
            return sqlite3_result_int(ctx, 1);
        if (s.compare(u"false", Qt::CaseInsensitive) == 0)
            return sqlite3_result_int(ctx, 0);
        double d;
        if (toNumber(v, d))
            return sqlite3_result_int(ctx, d != 0);
        return sqlite3_result_error(
            ctx, "Conversion failed when converting the varchar value to data type bit.", -1);
    }
    if (base == u"decimal" || base == u"numeric" || base == u"money" || base == u"smallmoney" ||
        base == u"float" || base == u"real" || base == u"int" || base == u"integer" || base == u"bigint" ||
        base == u"smallint" || base == u"tinyint") {
        double d;
        if (!toNumber(v, d))
            return sqlite3_result_error(ctx, "Error converting data type varchar to numeric.", -1);
        // float and real keep the double unchanged.
        if (base == u"float" || base == u"real")
            return sqlite3_result_double(ctx, d);
        // int, bigint, smallint and tinyint truncate toward zero, so 2.9 gives 2. The remaining
        // names fall through to decimal rounding.
        if (base.endsWith(u"int"))
            return sqlite3_result_int64(ctx, qint64(std::trunc(d)));
        // money and smallmoney keep 4 places; other types use the second type argument, or 0
        // without one. For example, decimal(10,2) of 2.675 gives 2.68.
        const int scale = base.endsWith(u"money") ? 4 : args.size() > 1 ? args[1].toInt() : 0;
        const double r = roundDecimal(d, scale, false);
        // With no places, the result is sent as an integer when it lies well inside qint64's range
        // of about ±9.22e18; otherwise it is sent as a double.
        if (scale == 0 && std::abs(r) < 9.0e18)
            return sqlite3_result_int64(ctx, qint64(r));
        return sqlite3_result_double(ctx, r);
    }
    if (base == u"char" || base == u"varchar" || base == u"nchar" || base == u"nvarchar" || base == u"text" ||
        base == u"ntext" || base == u"sysname") {
        int length = 30;  // SQL Server's length for CAST/CONVERT without one
        // text, ntext and max have no limit (-1), sysname is 128, and an explicit length replaces
        // the default of 30.
        if (base == u"text" || base == u"ntext" || (!args.isEmpty() && args[0] == u"max"))
            length = -1;
        else if (base == u"sysname")
            length = 128;
        else if (!args.isEmpty())
            length = args[0].toInt();
        return convertToText(ctx, base, length, v, style);
    }
    // Any type name not matched above is an error rather than being passed through.
    sqlite3_result_error(ctx, "CONVERT: type not supported by the embedded database.", -1);
}

// LEN ignores trailing blanks.
void fnLen(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    // This is the value's UTF-8 text. Trailing ASCII spaces are cut first, while leading ones are
    // counted.
    const char* s = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    int n = sqlite3_value_bytes(argv[0]);
    while (n > 0 && s[n - 1] == ' ')
        --n;
    int chars = 0;
    // Counts UTF-8 lead bytes and skips continuation bytes 10xxxxxx: "şu  " is C5 9F 75 20 20, cut
    // to 3 bytes, which gives 2.
    for (int i = 0; i < n; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            ++chars;
    sqlite3_result_int(ctx, chars);
}

// Case-insensitive, as under the company database's CI collation.
void fnCharIndex(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const QString needle = textOf(argv[0]);
    const QString hay = textOf(argv[1]);
    // The optional start is 1-based, and values below 1 count as 1; it becomes a 0-based index in
    // UTF-16 units.
    const qsizetype start = argc > 2 ? std::max<qint64>(sqlite3_value_int64(argv[2]), 1) - 1 : 0;
    // An empty needle or a start past the end gives 0.
    if (needle.isEmpty() || start >= hay.size())
        return sqlite3_result_int(ctx, 0);
    // indexOf returns -1 when the needle is absent, so adding 1 yields 0 then and the 1-based
    // position otherwise. CHARINDEX('b', 'abcb', 3) searches from index 2, finds 3 and returns 4.
    sqlite3_result_int64(ctx, hay.indexOf(needle, start, Qt::CaseInsensitive) + 1);
}

// ISNUMERIC: optional blanks, sign, digits with thousands commas, a fraction and an exponent.
void fnIsNumeric(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const int type = sqlite3_value_type(argv[0]);
    // Stored numbers count as numeric; NULL and blobs do not.
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
        return sqlite3_result_int(ctx, 1);
    if (type != SQLITE_TEXT)
        return sqlite3_result_int(ctx, 0);
    const QString s = textOf(argv[0]).trimmed();
    qsizetype i = 0;
    const qsizetype n = s.size();
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    int digits = 0;
    // Commas count only after a first digit, so "1,000" passes and ",5" does not.
    while (i < n && (s[i].isDigit() || (s[i] == u',' && digits > 0)))
        digits += s[i++].isDigit();
    if (i < n && s[i] == u'.') {
        ++i;
        while (i < n && s[i].isDigit())
            ++digits, ++i;
    }
    // An exponent needs a digit before it and at least one after: "1e5" and ".5e3" pass, while
    // "1e" and "e5" give 0. The letter d is accepted like e.
    if (digits > 0 && i < n && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        ++i;
        if (i < n && (s[i] == u'+' || s[i] == u'-'))
            ++i;
        int exp = 0;
        while (i < n && s[i].isDigit())
            ++exp, ++i;
        if (!exp)
            return sqlite3_result_int(ctx, 0);
    }
    // The whole trimmed text must be consumed and contain at least one digit: "-.5" gives 1, while
    // "." and "$5" give 0.
    sqlite3_result_int(ctx, digits > 0 && i == n);
}

template <bool Left>
void fnLeftRight(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    // A negative length is an error, and a length past the end returns the whole text. Numbers are
    // converted first, so LEFT(12345, 2) gives "12".
    const qint64 n = sqlite3_value_int64(argv[1]);
    if (n < 0)
        return sqlite3_result_error(ctx,
                                    Left ? "Invalid length parameter passed to the left function."
                                         : "Invalid length parameter passed to the right function.",
                                    -1);
    const QString s = numberText(argv[0]);
    resultText(ctx, Left ? s.left(n) : s.right(n));
}

template <bool Upper>
void fnCase(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // Anything but text, including NULL and numbers, is returned unchanged with its type.
    if (sqlite3_value_type(argv[0]) != SQLITE_TEXT)
        return sqlite3_result_value(ctx, argv[0]);
    const QString s = textOf(argv[0]);
    resultText(ctx, Upper ? s.toUpper() : s.toLower());
}

// ROUND(x, n[, f]): negative n rounds to tens, hundreds...; f other than 0 truncates.
void fnRound(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    // places defaults to 0, and any nonzero third argument truncates instead of rounding.
    const int places = argc > 1 ? sqlite3_value_int(argv[1]) : 0;
    const bool truncate = argc > 2 && sqlite3_value_int(argv[2]) != 0;
    double x;
    if (!toNumber(argv[0], x))
        return sqlite3_result_error(ctx, "Error converting data type varchar to float.", -1);
    const double r = roundDecimal(x, places, truncate);
    // An integer input stays an integer: ROUND(1234, -2) gives 1200, not 1200.0.
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER)
        return sqlite3_result_int64(ctx, qint64(r));
    sqlite3_result_double(ctx, r);
}

// CONCAT reads NULL as an empty text.
void fnConcat(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // NULL arguments are skipped, so the result is never NULL; if all arguments are NULL, the
    // result is empty text.
    QString s;
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) != SQLITE_NULL)
            s += numberText(argv[i]);
    resultText(ctx, s);
}

// Each entry is one registration. args -1 accepts any count, and deterministic defaults to true,
// so only ts_getdate has to say otherwise.
struct FunctionDef {
    const char* name;
    int args;
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
    bool deterministic = true;
};

}  // namespace

void registerTsqlFunctions(sqlite3* h) {
    // A name listed with two argument counts is registered twice; SQLite picks the entry by the
    // number of arguments in the call.
    static const FunctionDef defs[] = {
        {"ts_getdate", 0, fnGetDate, false},
        {"ts_dateadd", 3, fnDateAdd},
        {"ts_adddays", 2, fnAddDays},
        {"ts_datediff", 3, fnDateDiff},
        {"ts_datepart", 2, fnDatePart},
        {"ts_convert", 2, fnConvert},
        {"ts_convert", 3, fnConvert},
        {"year", 1, fnDateField<0>},
        {"month", 1, fnDateField<1>},
        {"day", 1, fnDateField<2>},
        {"len", 1, fnLen},
        {"charindex", 2, fnCharIndex},
        {"charindex", 3, fnCharIndex},
        {"isnumeric", 1, fnIsNumeric},
        {"ts_left", 2, fnLeftRight<true>},
        {"ts_right", 2, fnLeftRight<false>},
        {"ts_upper", 1, fnCase<true>},
        {"ts_lower", 1, fnCase<false>},
        {"ts_round", 2, fnRound},
        {"ts_round", 3, fnRound},
        {"concat", -1, fnConcat},
    };
    for (const FunctionDef& d : defs) {
        // SQLITE_DETERMINISTIC lets SQLite assume equal inputs give equal results, so it is left
        // off ts_getdate, which reads the clock. SQLITE_INNOCUOUS allows use from schema objects
        // such as views and triggers.
        const int flags = SQLITE_UTF8 | SQLITE_INNOCUOUS | (d.deterministic ? SQLITE_DETERMINISTIC : 0);
        // The first failing registration throws with SQLite's message and the function name; the
        // ones registered before it remain in place.
        if (sqlite3_create_function_v2(h, d.name, d.args, flags, nullptr, d.fn, nullptr, nullptr, nullptr) !=
            SQLITE_OK)
            throw db::DbError(QString::fromUtf8(sqlite3_errmsg(h)), QString::fromLatin1(d.name));
    }
}

}  // namespace embedded
