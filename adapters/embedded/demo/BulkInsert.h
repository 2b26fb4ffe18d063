#pragma once

#include "embedded/SqliteStatement.h"

#include <QByteArray>
#include <QString>
#include <QStringBuilder>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <variant>

struct sqlite3;

namespace embedded::demo {

// One value for a prepared statement; texts are kept as UTF-8 so a row is bound without
// further conversion. A `const char*` is not copied (a bulk load passes the same literals and
// name tables millions of times): it must stay valid until the row is inserted, as every
// argument of an insert({...}) call does.
class SqlValue final {
public:
    SqlValue() = default;  // NULL
    SqlValue(std::nullptr_t) {}
    SqlValue(int v) : m_v(qint64(v)) {}
    SqlValue(qint64 v) : m_v(v) {}
    SqlValue(bool v) : m_v(qint64(v ? 1 : 0)) {}
    SqlValue(double v) : m_v(v) {}
    SqlValue(const char* utf8) {
        if (utf8)
            m_v = std::string_view(utf8);
    }
    SqlValue(const QByteArray& utf8) : m_v(utf8) {}
    SqlValue(const QString& text) : m_v(text.toUtf8()) {}
    // Concatenated texts (QT_USE_QSTRINGBUILDER makes `a + b` a builder, not a QString).
    template <typename A, typename B>
    SqlValue(const QStringBuilder<A, B>& text) : SqlValue(QString(text)) {}

    // A BLOB rather than a text.
    static SqlValue blob(const QByteArray& bytes);

    void bind(SqliteStatement& statement, int index) const;

private:
    std::variant<std::monostate, qint64, double, QByteArray, std::string_view> m_v;
    bool m_blob = false;
};

// Begins a transaction on the raw handle and rolls it back unless committed; one per table
// group keeps a million rows to one journal flush.
class RawTransaction final {
public:
    // Immediate locks every attached file at once; deferred locks a file when first written.
    enum Mode { Immediate, Deferred };
    explicit RawTransaction(sqlite3* h, Mode mode = Immediate);
    ~RawTransaction();
    RawTransaction(const RawTransaction&) = delete;
    RawTransaction& operator=(const RawTransaction&) = delete;
    void commit();

private:
    sqlite3* m_h;
    bool m_open = false;
};

// A prepared INSERT into one table, stepped once per row. Columns that are not given but
// default to the current time are bound to `nowText` instead, because a clock value in a
// generated row would make two runs with the same options differ.
class BulkInsert final {
public:
    // `table` as SQLite names it: "TB_STOKSABIT", or "erp.TBLSIPAMAS" for the attached file.
    BulkInsert(sqlite3* h, const QString& table, const QStringList& columns, const QByteArray& nowText);
    ~BulkInsert();
    BulkInsert(const BulkInsert&) = delete;
    BulkInsert& operator=(const BulkInsert&) = delete;

    // Values in the order of the columns given to the constructor.
    void insert(std::initializer_list<SqlValue> values);
    qint64 lastRowId() const;
    qint64 rowCount() const { return m_rows; }

private:
    [[noreturn]] void fail(const QString& what) const;

    sqlite3* m_h;
    QString m_sql;
    std::optional<SqliteStatement> m_stmt;
    int m_given = 0;
    int m_clockColumns = 0;
    QByteArray m_now;
    qint64 m_rows = 0;
};

// Drops the secondary indexes of some tables for a bulk load and creates them again at the end:
// one sorted build per index is far cheaper than a million random inserts into each.
// `tables` are "TB_X" (main file) or "erp.TBLX".
class DeferredIndexes final {
public:
    DeferredIndexes(sqlite3* h, const QStringList& tables);
    ~DeferredIndexes();  // recreates what restore() has not (errors ignored)
    DeferredIndexes(const DeferredIndexes&) = delete;
    DeferredIndexes& operator=(const DeferredIndexes&) = delete;
    void restore();

private:
    sqlite3* m_h;
    QStringList m_create;  // statements, schema-qualified
};

// Columns of a table as SQLite reports them (empty when the table does not exist).
QStringList tableColumns(sqlite3* h, const QString& table);

// Runs a statement without rows on the raw handle; throws DbError with SQLite's text.
void exec(sqlite3* h, const QString& sql);
// Every value of every row, row by row, as texts.
QStringList texts(sqlite3* h, const QString& sql);
// First column of the first row as an integer (0 without rows).
qint64 scalar(sqlite3* h, const QString& sql);

}  // namespace embedded::demo
