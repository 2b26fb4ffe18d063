#include "BulkInsert.h"

#include "db/DbError.h"
#include "embedded/Schema.h"

#include <sqlite3.h>

namespace embedded::demo {

namespace {

// Splits "erp.TBLX" into the schema and the table, for PRAGMA table_info.
std::pair<QString, QString> splitName(const QString& table) {
    // Only the first dot splits: "erp.TBLX" gives ("erp", "TBLX"), and a name without a dot is
    // looked up in main.
    const int dot = table.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return {QStringLiteral("main"), table};
    return {table.left(dot), table.mid(dot + 1)};
}

bool defaultsToClock(const QString& dflt) {
    // This is a loose substring test on the lowercased default, catching forms such as
    // CURRENT_TIMESTAMP, datetime('now') and getdate().
    const QString d = dflt.toLower();
    return d.contains(QLatin1String("now")) || d.contains(QLatin1String("current_")) ||
           d.contains(QLatin1String("getdate"));
}

struct ColumnInfo {
    QString name;
    QString dflt;
};

QList<ColumnInfo> columnInfo(sqlite3* h, const QString& table) {
    const auto [schemaName, name] = splitName(table);
    // table_info columns 1 and 4 are the name and the default. An unknown table yields no rows,
    // which the constructor reports as an error.
    SqliteStatement st(h, QStringLiteral("PRAGMA \"%1\".table_info(\"%2\")").arg(schemaName, name));
    QList<ColumnInfo> out;
    while (st.step())
        out.append({st.text(1), st.text(4)});
    return out;
}

}  // namespace

SqlValue SqlValue::blob(const QByteArray& bytes) {
    // Blob and text share the QByteArray alternative, and this flag alone decides which bind is
    // used.
    SqlValue v(bytes);
    v.m_blob = true;
    return v;
}

void SqlValue::bind(SqliteStatement& statement, int index) const {
    // Dispatches on the variant's alternative; any other alternative binds NULL.
    if (const auto* i = std::get_if<qint64>(&m_v)) {
        statement.bindInt(index, *i);
    } else if (const auto* d = std::get_if<double>(&m_v)) {
        statement.bindDouble(index, *d);
    } else if (const auto* t = std::get_if<QByteArray>(&m_v)) {
        // The value outlives the step, so SQLite need not copy it.
        const std::string_view bytes(t->constData(), size_t(t->size()));
        if (m_blob)
            statement.bindStaticBlob(index, bytes);
        else
            statement.bindStaticText(index, bytes);
    } else if (const auto* v = std::get_if<std::string_view>(&m_v)) {
        statement.bindStaticText(index, *v);
    } else {
        statement.bindNull(index);
    }
}

RawTransaction::RawTransaction(sqlite3* h, Mode mode) : m_h(h) {
    // IMMEDIATE takes the write lock at BEGIN. If BEGIN throws, construction fails and no rollback
    // is attempted.
    exec(h, mode == Immediate ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    m_open = true;
}

RawTransaction::~RawTransaction() {
    // Without a commit, the work is rolled back; the result is ignored because a destructor must
    // not throw.
    if (m_open)
        sqlite3_exec(m_h, "ROLLBACK", nullptr, nullptr, nullptr);
}

void RawTransaction::commit() {
    // m_open is cleared only after COMMIT returns, so a failed commit is still rolled back by the
    // destructor.
    exec(m_h, QStringLiteral("COMMIT"));
    m_open = false;
}

BulkInsert::BulkInsert(sqlite3* h, const QString& table, const QStringList& columns,
                       const QByteArray& nowText)
    : m_h(h), m_given(int(columns.size())), m_now(nowText) {
    const QList<ColumnInfo> info = columnInfo(h, table);
    if (info.isEmpty())
        fail(QStringLiteral("tablo yok: %1").arg(table));
    QStringList names;
    for (const ColumnInfo& c : info)
        names.append(c.name);
    for (const QString& c : columns) {
        if (!names.contains(c, Qt::CaseInsensitive))
            fail(QStringLiteral("%1 tablosunda %2 kolonu yok").arg(table, c));
    }
    QStringList all = columns;
    for (const ColumnInfo& c : info) {
        // Example: given (A, B) and a column C defaulting to CURRENT_TIMESTAMP, the SQL becomes
        // INSERT INTO t(A,B,C) VALUES(?,?,?), with m_given 2 and m_clockColumns 1.
        if (!columns.contains(c.name, Qt::CaseInsensitive) && defaultsToClock(c.dflt)) {
            all.append(c.name);
            ++m_clockColumns;
        }
    }
    QStringList marks;
    for (int i = 0; i < all.size(); ++i)
        marks.append(QStringLiteral("?"));
    m_sql = QStringLiteral("INSERT INTO %1(%2) VALUES(%3)")
                .arg(table, all.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    m_stmt.emplace(h, m_sql, SqliteStatement::Persistent);
}

BulkInsert::~BulkInsert() = default;

void BulkInsert::insert(std::initializer_list<SqlValue> values) {
    // Callers supply only the given columns; the clock columns are bound after them.
    if (int(values.size()) != m_given) {
        fail(QStringLiteral("%1 değer verildi, %2 bekleniyordu").arg(values.size()).arg(m_given));
    }
    int index = 1;
    for (const SqlValue& v : values)
        v.bind(*m_stmt, index++);
    // Every clock column gets the same m_now text, which lives as long as the object, so a static
    // bind is enough.
    for (int i = 0; i < m_clockColumns; ++i)
        m_stmt->bindStaticText(index++, std::string_view(m_now.constData(), size_t(m_now.size())));
    // A failed step throws with SQLite's text and leaves the statement reset for the next row.
    m_stmt->step();
    // Resetting lets the next row rebind the same statement.
    m_stmt->reset();
    ++m_rows;
}

qint64 BulkInsert::lastRowId() const {
    // This is the connection's latest rowid, which matches this table's last row only while
    // nothing else inserts on the handle.
    return sqlite3_last_insert_rowid(m_h);
}

void BulkInsert::fail(const QString& what) const {
    throw db::DbError(what, m_sql);
}

DeferredIndexes::DeferredIndexes(sqlite3* h, const QStringList& tables) : m_h(h) {
    for (const QString& table : tables) {
        const auto [schemaName, name] = splitName(table);
        // sql IS NOT NULL leaves out the indexes SQLite creates itself for UNIQUE and PRIMARY KEY.
        // texts returns the name and sql as pairs in one flat list.
        const QStringList rows =
            texts(h, QStringLiteral("SELECT name, sql FROM \"%1\".sqlite_master WHERE type = 'index' "
                                    "AND tbl_name = '%2' AND sql IS NOT NULL ORDER BY name")
                         .arg(schemaName, name));
        for (int i = 0; i + 1 < rows.size(); i += 2) {
            QString create = rows[i + 1];
            // The stored text names the index without its schema; an attached file needs it.
            const int at = create.indexOf(rows[i]);
            if (at >= 0)
                create.insert(at, QStringLiteral("\"%1\".").arg(schemaName));
            exec(h, QStringLiteral("DROP INDEX \"%1\".\"%2\"").arg(schemaName, rows[i]));
            m_create.append(create);
        }
    }
}

DeferredIndexes::~DeferredIndexes() {
    // Recreates whatever restore() has not, ignoring errors; after a full restore() the list is
    // empty.
    for (const QString& sql : m_create) {
        const QByteArray s = sql.toUtf8();
        sqlite3_exec(m_h, s.constData(), nullptr, nullptr, nullptr);
    }
}

void DeferredIndexes::restore() {
    // Each statement leaves the list only after it succeeds, so on a throw the failed one and
    // those after it are retried by the destructor.
    while (!m_create.isEmpty()) {
        exec(m_h, m_create.first());
        m_create.removeFirst();
    }
}

QStringList tableColumns(sqlite3* h, const QString& table) {
    QStringList out;
    for (const ColumnInfo& c : columnInfo(h, table))
        out.append(c.name);
    return out;
}

void exec(sqlite3* h, const QString& sql) {
    schema::runScript(h, sql, sql);
}

QStringList texts(sqlite3* h, const QString& sql) {
    // Collects all columns of all rows, row after row, in one flat list.
    SqliteStatement st(h, sql);
    QStringList out;
    while (st.step()) {
        for (int c = 0; c < st.columnCount(); ++c)
            out.append(st.text(c));
    }
    return out;
}

qint64 scalar(sqlite3* h, const QString& sql) {
    SqliteStatement st(h, sql);
    // Returns the first column of the first row, or 0 when there are no rows.
    return st.step() ? st.integer(0) : 0;
}

}  // namespace embedded::demo
