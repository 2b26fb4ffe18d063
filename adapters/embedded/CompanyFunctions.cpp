#include "SqlFunctions.h"
#include "TurkishFold.h"

#include <sqlite3.h>

namespace embedded {

namespace {

// Letters that need an explicit answer: the dotless/dotted i pair, which Unicode case rules
// map wrongly for Turkish, and the Western letters found at the code positions of ğ, ş, ı in
// Windows-1254 (text stored through a Western code page comes back with them). ý would
// otherwise decompose to y.
QChar foldSpecial(QChar c) {
    switch (c.unicode()) {
        case u'ı':
        case u'i':
        case u'İ':
        case u'ý':
        case u'Ý':
            return u'I';
        case u'ð':
        case u'Ð':
            return u'G';
        case u'þ':
        case u'Þ':
            return u'S';
        default:
            return QChar();
    }
}

QChar engSpecial(QChar c) {
    switch (c.unicode()) {
        case u'ğ':
        case u'ð':
            return u'g';
        case u'Ğ':
        case u'Ð':
            return u'G';
        case u'ü':
            return u'u';
        case u'Ü':
            return u'U';
        case u'ş':
        case u'þ':
            return u's';
        case u'Ş':
        case u'Þ':
            return u'S';
        case u'ı':
        case u'ý':
            return u'i';
        case u'İ':
        case u'Ý':
            return u'I';
        case u'ö':
            return u'o';
        case u'Ö':
            return u'O';
        case u'ç':
            return u'c';
        case u'Ç':
            return u'C';
        default:
            return QChar();
    }
}

QString argText(sqlite3_value* v) {
    const auto* p = static_cast<const char16_t*>(sqlite3_value_text16(v));
    const int bytes = sqlite3_value_bytes16(v);
    return QString::fromUtf16(p, bytes / 2);
}

void resultText(sqlite3_context* ctx, const QString& s) {
    sqlite3_result_text16(ctx, s.utf16(), static_cast<int>(s.size() * 2), SQLITE_TRANSIENT);
}

void sqlTrFold(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    resultText(ctx, trFold(argText(argv[0])));
}

// Lookups call it with a second argument, which exists for the server function's signature and
// is '' there; the customer side panel calls it with the text alone.
void sqlEngChange(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    resultText(ctx, engChange(argText(argv[0])));
}

void create(sqlite3* h, const char* name, int args, void (*fn)(sqlite3_context*, int, sqlite3_value**)) {
    // Deterministic and innocuous: tr_fold feeds a stored generated column, which SQLite
    // allows only for such functions.
    sqlite3_create_function_v2(h, name, args, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                               fn, nullptr, nullptr, nullptr);
}

}  // namespace

QString trFold(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (const QChar s = foldSpecial(c); !s.isNull()) {
            out.append(s);
            continue;
        }
        // Combining marks of decomposed input (s + U+0327) carry no letter of their own.
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        QChar base = c;
        if (c.decompositionTag() == QChar::Canonical)
            base = c.decomposition().at(0);
        out.append(base.toUpper());
    }
    return out;
}

QString engChange(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (const QChar s = engSpecial(c); !s.isNull())
            c = s;
    return out;
}

void registerCompanyFunctions(sqlite3* h) {
    create(h, "tr_fold", 1, sqlTrFold);
    create(h, "af_EngChange", 1, sqlEngChange);
    create(h, "af_EngChange", 2, sqlEngChange);
}

}  // namespace embedded
