#include "DemoSearchIndex.h"

#include "BulkInsert.h"
#include "db/DbError.h"

#include <sqlite3.h>

namespace embedded::demo {

namespace {

// The in-memory hash FTS5 fills before it writes a segment (1 MB by default). A large one
// leaves a million products in a few big segments instead of hundreds of small ones merged
// over and over. The setting stays in the private database.
constexpr int kHashBytes = 64 * 1024 * 1024;

constexpr int kSamples = 1000;

// The shadow tables of an FTS5 table with external content; _config is left alone (the
// company file's settings were copied in, the private hash size must not go out).
const char* const kShadowTables[] = {"TB_STOKARAMA_data", "TB_STOKARAMA_idx", "TB_STOKARAMA_docsize"};

class Statement final {
public:
    Statement(sqlite3* h, const QString& sql) : m_h(h) {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(h, text.constData(), -1, &m_st, nullptr) != SQLITE_OK)
            fail();
    }
    ~Statement() { sqlite3_finalize(m_st); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* get() const { return m_st; }
    bool step() {
        const int rc = sqlite3_step(m_st);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            fail();
        return rc == SQLITE_ROW;
    }
    std::string_view text(int column) const {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_st, column));
        return p ? std::string_view(p, size_t(sqlite3_column_bytes(m_st, column))) : std::string_view();
    }

private:
    [[noreturn]] void fail() const {
        throw db::DbError(QString::fromUtf8(sqlite3_errmsg(m_h)), QString::fromUtf8(sqlite3_sql(m_st)));
    }

    sqlite3* m_h;
    sqlite3_stmt* m_st = nullptr;
};

}  // namespace

SearchIndexBuilder::SearchIndexBuilder(sqlite3* company, qint64 expectedRows)
    : m_sampleStep(std::max<qint64>(1, expectedRows / kSamples)) {
    const QStringList definition = texts(
        company,
        QStringLiteral("SELECT sql FROM main.sqlite_master WHERE type = 'table' AND name = 'TB_STOKARAMA'"));
    if (definition.isEmpty())
        throw db::DbError(QStringLiteral("TB_STOKARAMA tablosu yok"), QStringLiteral("demo"));
    const QStringList settings = texts(
        company, QStringLiteral("SELECT k, v FROM main.TB_STOKARAMA_config WHERE k <> 'version' ORDER BY k"));

    if (sqlite3_open_v2(":memory:", &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        const QString msg =
            m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("sqlite3_open_v2");
        sqlite3_close(m_db);
        throw db::DbError(msg, QStringLiteral(":memory:"));
    }
    try {
        sqlite3_busy_timeout(m_db, 60000);
        exec(
            "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;"
            "CREATE TABLE TB_STOKSABIT (STOK_ID INTEGER PRIMARY KEY, ARAMA TEXT);");
        embedded::demo::exec(m_db, definition.first());
        for (int i = 0; i + 1 < settings.size(); i += 2) {
            Statement set(m_db,
                          QStringLiteral("INSERT INTO TB_STOKARAMA (TB_STOKARAMA, rank) VALUES (?1, ?2)"));
            const QByteArray key = settings[i].toUtf8();
            const QByteArray value = settings[i + 1].toUtf8();
            sqlite3_bind_text(set.get(), 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(set.get(), 2, value.constData(), int(value.size()), SQLITE_TRANSIENT);
            set.step();
        }
        embedded::demo::exec(
            m_db, QStringLiteral("INSERT INTO TB_STOKARAMA (TB_STOKARAMA, rank) VALUES ('hashsize', %1)")
                      .arg(kHashBytes));
        exec("BEGIN");
        if (sqlite3_prepare_v3(m_db, "INSERT INTO TB_STOKARAMA (rowid, ARAMA) VALUES (?1, ?2)", -1,
                               SQLITE_PREPARE_PERSISTENT, &m_insert, nullptr) != SQLITE_OK) {
            throw db::DbError(QString::fromUtf8(sqlite3_errmsg(m_db)), QStringLiteral("TB_STOKARAMA"));
        }
    } catch (...) {
        sqlite3_finalize(m_insert);
        sqlite3_close(m_db);
        throw;
    }
    m_samples.reserve(size_t(kSamples + 2));
}

SearchIndexBuilder::~SearchIndexBuilder() {
    sqlite3_finalize(m_insert);
    sqlite3_close(m_db);
}

void SearchIndexBuilder::exec(const char* sql) {
    embedded::demo::exec(m_db, QString::fromUtf8(sql));
}

void SearchIndexBuilder::add(qint64 rowid, std::string_view text) {
    sqlite3_bind_int64(m_insert, 1, rowid);
    sqlite3_bind_text(m_insert, 2, text.data(), int(text.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(m_insert);
    sqlite3_reset(m_insert);
    if (rc != SQLITE_DONE)
        throw db::DbError(QString::fromUtf8(sqlite3_errmsg(m_db)), QStringLiteral("TB_STOKARAMA"));
    if (m_rows % m_sampleStep == 0)
        m_samples.emplace_back(rowid, std::string(text));
    ++m_rows;
    m_lastRowid = rowid;
}

void SearchIndexBuilder::finish() {
    sqlite3_finalize(m_insert);
    m_insert = nullptr;
    exec("COMMIT");  // writes what is left in the hash
}

bool SearchIndexBuilder::install(const QString& companyFile) {
    {
        Statement attach(m_db, QStringLiteral("ATTACH DATABASE ?1 AS company"));
        const QByteArray path = companyFile.toUtf8();
        sqlite3_bind_text(attach.get(), 1, path.constData(), int(path.size()), SQLITE_TRANSIENT);
        attach.step();
    }
    struct Detach {
        sqlite3* h;
        ~Detach() { sqlite3_exec(h, "DETACH DATABASE company", nullptr, nullptr, nullptr); }
    } detach{m_db};
    // The file is being generated: the company connection writes it without a journal too.
    exec(
        "PRAGMA company.journal_mode=OFF; PRAGMA company.synchronous=OFF; PRAGMA company.cache_size=-65536;");

    // The texts were made apart from the table; a sample of them must be what the table holds.
    {
        Statement last(m_db,
                       QStringLiteral("SELECT COUNT(*), IFNULL(MAX(STOK_ID), 0) FROM company.TB_STOKSABIT"));
        last.step();
        if (sqlite3_column_int64(last.get(), 0) != m_rows ||
            sqlite3_column_int64(last.get(), 1) != m_lastRowid)
            return false;
        Statement stored(m_db, QStringLiteral("SELECT ARAMA FROM company.TB_STOKSABIT WHERE STOK_ID = ?1"));
        for (const auto& [rowid, text] : m_samples) {
            sqlite3_reset(stored.get());
            sqlite3_bind_int64(stored.get(), 1, rowid);
            if (!stored.step() || stored.text(0) != text)
                return false;
        }
    }

    exec("BEGIN IMMEDIATE");
    try {
        for (const char* table : kShadowTables) {
            const QString name = QString::fromLatin1(table);
            embedded::demo::exec(
                m_db, QStringLiteral("DELETE FROM company.%1; INSERT INTO company.%1 SELECT * FROM main.%1;")
                          .arg(name));
        }
        exec("COMMIT");
    } catch (...) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    return true;
}

}  // namespace embedded::demo
