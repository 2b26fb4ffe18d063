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
            SqliteStatement set(m_db,
                                QStringLiteral("INSERT INTO TB_STOKARAMA (TB_STOKARAMA, rank) VALUES (?1, ?2)"));
            set.bind(1, settings[i]);
            set.bind(2, settings[i + 1]);
            set.step();
        }
        embedded::demo::exec(
            m_db, QStringLiteral("INSERT INTO TB_STOKARAMA (TB_STOKARAMA, rank) VALUES ('hashsize', %1)")
                      .arg(kHashBytes));
        exec("BEGIN");
        m_insert.emplace(m_db, QStringLiteral("INSERT INTO TB_STOKARAMA (rowid, ARAMA) VALUES (?1, ?2)"),
                         SqliteStatement::Persistent);
    } catch (...) {
        m_insert.reset();
        sqlite3_close(m_db);
        throw;
    }
    m_samples.reserve(size_t(kSamples + 2));
}

SearchIndexBuilder::~SearchIndexBuilder() {
    // The statement goes before its connection, or the connection would not close.
    m_insert.reset();
    sqlite3_close(m_db);
}

void SearchIndexBuilder::exec(const char* sql) {
    embedded::demo::exec(m_db, QString::fromUtf8(sql));
}

void SearchIndexBuilder::add(qint64 rowid, std::string_view text) {
    m_insert->bindInt(1, rowid);
    m_insert->bindStaticText(2, text);
    m_insert->step();
    m_insert->reset();
    if (m_rows % m_sampleStep == 0)
        m_samples.emplace_back(rowid, std::string(text));
    ++m_rows;
    m_lastRowid = rowid;
}

void SearchIndexBuilder::finish() {
    m_insert.reset();
    exec("COMMIT");  // writes what is left in the hash
}

bool SearchIndexBuilder::install(const QString& companyFile) {
    {
        SqliteStatement attach(m_db, QStringLiteral("ATTACH DATABASE ?1 AS company"));
        attach.bind(1, companyFile);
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
        SqliteStatement last(
            m_db, QStringLiteral("SELECT COUNT(*), IFNULL(MAX(STOK_ID), 0) FROM company.TB_STOKSABIT"));
        last.step();
        if (last.integer(0) != m_rows || last.integer(1) != m_lastRowid)
            return false;
        SqliteStatement stored(m_db,
                               QStringLiteral("SELECT ARAMA FROM company.TB_STOKSABIT WHERE STOK_ID = ?1"));
        for (const auto& [rowid, text] : m_samples) {
            stored.reset();
            stored.bindInt(1, rowid);
            if (!stored.step() || stored.utf8(0) != text)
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
