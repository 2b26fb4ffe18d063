#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <string_view>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace embedded {

// Whether an SQLite result code (primary or extended) means the database file can no longer be
// used through this connection: it cannot be read or written, opened, or is no database.
bool sqliteConnectionLost(int resultCode);

// One prepared statement on a raw SQLite handle, finalised on destruction: the one way the
// embedded database's own code (procedures, SQL functions, schema upkeep, demo data) runs a
// statement on the handle. The catalogue procedures step statements row by row and re-run them
// with new bounds many times per search; going through QtSql would prepare the text again on
// every run.
class SqliteStatement final {
public:
    // Persistent: the statement is kept for many runs (a bulk load's insert), which SQLite is told
    // so it does not take the memory from its short-lived lookaside.
    enum Lifetime { Transient, Persistent };

    SqliteStatement(sqlite3* h, const QString& sql, Lifetime lifetime = Transient);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters count from 1. A null QVariant binds SQL NULL.
    void bind(int index, const QVariant& value);
    void bindInt(int index, qint64 value);
    void bindDouble(int index, double value);
    void bindNull(int index);
    // A value as SQLite handed it to a function of ours, with its own type.
    void bindValue(int index, sqlite3_value* value);
    // UTF-8 text or bytes that are not copied: they must stay as they are until the statement
    // has been stepped and reset, or bound anew.
    void bindStaticText(int index, std::string_view utf8);
    void bindStaticBlob(int index, std::string_view bytes);
    // Puts the statement back to its start; bound values stay.
    void reset();
    // True while there is a row; errors (a time-out included) throw db::DbError.
    bool step();

    qint64 integer(int column) const;
    double number(int column) const;
    QString text(int column) const;
    // The column's UTF-8 bytes without a copy, valid until the next step or reset; empty for NULL.
    std::string_view utf8(int column) const;
    bool isNull(int column) const;
    QVariant value(int column) const;  // NULL gives a null QVariant; blobs a QByteArray
    int columnCount() const;

private:
    [[noreturn]] void fail() const;

    sqlite3* m_h;
    sqlite3_stmt* m_st = nullptr;
    QString m_sql;
};

// All or nothing for a procedure that writes several tables. Outside a transaction it begins an
// immediate one (a deferred one could not turn from reading to writing while another connection
// writes); inside the caller's transaction it is a savepoint, so a failure undoes only this
// procedure's work and the caller still decides about the rest. Rolls back on destruction unless
// committed.
class SqliteWriteTransaction final {
public:
    explicit SqliteWriteTransaction(sqlite3* h);
    ~SqliteWriteTransaction();
    SqliteWriteTransaction(const SqliteWriteTransaction&) = delete;
    SqliteWriteTransaction& operator=(const SqliteWriteTransaction&) = delete;

    void commit();

private:
    void run(const char* sql);

    sqlite3* m_h;
    bool m_savepoint = false;
    bool m_done = false;
};

}  // namespace embedded
