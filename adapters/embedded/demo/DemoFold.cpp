#include "DemoFold.h"

#include "db/DbError.h"
#include "embedded/SqlFunctions.h"
#include "embedded/TurkishFold.h"

#include <sqlite3.h>
#include <QString>
#include <array>
#include <cstring>
#include <memory>

namespace embedded::demo {

namespace {

// The UTF-8 bytes one UTF-16 unit folds to. trFold folds unit by unit, dropping some units
// (combining marks) and replacing the others by one unit; `size` 0 is a dropped unit, and a
// unit whose fold would not fit is marked so the whole text goes to trFold instead.
struct Folded {
    quint8 size = 0;
    bool fallback = false;
    char bytes[6] = {};
};

class FoldTable final {
public:
    FoldTable() {
        for (char32_t u = 0; u < m_units.size(); ++u) {
            if (u >= 0xD800 && u <= 0xDFFF)
                continue;  // never decoded from valid UTF-8
            const QByteArray bytes = trFold(QString(QChar(char16_t(u)))).toUtf8();
            Folded& f = m_units[u];
            if (bytes.size() > qsizetype(sizeof f.bytes)) {
                f.fallback = true;
                continue;
            }
            f.size = quint8(bytes.size());
            std::memcpy(f.bytes, bytes.constData(), size_t(bytes.size()));
        }
    }
    const Folded& operator[](char32_t u) const { return m_units[u]; }

private:
    std::array<Folded, 0x10000> m_units;
};

const FoldTable& foldTable() {
    static const FoldTable table;  // built once per process, on first use (thread-safe)
    return table;
}

bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

struct FunctionState {
    std::string buffer;  // kept between calls so a bulk load does not allocate per row
};

void fastTrFold(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    auto* state = static_cast<FunctionState*>(sqlite3_user_data(ctx));
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int size = sqlite3_value_bytes(argv[0]);
    state->buffer.clear();
    if (text && appendFolded(state->buffer, std::string_view(text, size_t(size)))) {
        sqlite3_result_text(ctx, state->buffer.data(), int(state->buffer.size()), SQLITE_TRANSIENT);
        return;
    }
    // Text SQLite would have to repair on the way to UTF-16: the program's own function reads
    // it that way, so do the same.
    const auto* units = static_cast<const char16_t*>(sqlite3_value_text16(argv[0]));
    const QString folded = trFold(QString::fromUtf16(units, sqlite3_value_bytes16(argv[0]) / 2));
    sqlite3_result_text16(ctx, folded.utf16(), int(folded.size() * 2), SQLITE_TRANSIENT);
}

void deleteState(void* p) {
    delete static_cast<FunctionState*>(p);
}

}  // namespace

bool appendFolded(std::string& out, std::string_view utf8) {
    const FoldTable& table = foldTable();
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = p + utf8.size();
    while (p < end) {
        char32_t u = *p;
        if (u < 0x80) {
            ++p;
        } else if (u >= 0xC2 && u <= 0xDF && end - p >= 2 && isContinuation(p[1])) {
            u = ((u & 0x1F) << 6) | (p[1] & 0x3F);
            p += 2;
        } else if (u >= 0xE0 && u <= 0xEF && end - p >= 3 && isContinuation(p[1]) && isContinuation(p[2])) {
            u = ((u & 0x0F) << 12) | (char32_t(p[1] & 0x3F) << 6) | (p[2] & 0x3F);
            if (u < 0x800 || (u >= 0xD800 && u <= 0xDFFF))
                return false;  // overlong or an encoded surrogate
            p += 3;
        } else {
            return false;
        }
        const Folded& f = table[u];
        if (f.fallback)
            return false;
        out.append(f.bytes, f.size);
    }
    return true;
}

FastFoldScope::FastFoldScope(sqlite3* h) : m_h(h) {
    foldTable();
    auto state = std::make_unique<FunctionState>();
    // SQLite calls deleteState itself when the registration fails or is replaced.
    if (sqlite3_create_function_v2(h, "tr_fold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                   state.release(), fastTrFold, nullptr, nullptr, deleteState) != SQLITE_OK) {
        throw db::DbError(QString::fromUtf8(sqlite3_errmsg(h)), QStringLiteral("tr_fold"));
    }
}

FastFoldScope::~FastFoldScope() {
    registerCompanyFunctions(m_h);
}

}  // namespace embedded::demo
