/*
 * Wraps raw SQLite calls so that each failure becomes a db::DbError carrying SQLite's message, the
 * statement text and whether the connection is lost. SqliteStatement owns one prepared statement
 * from construction to destruction. Binding, stepping and column reads go straight to that
 * statement, and a failing call goes through fail, which resets the statement before throwing.
 * SqliteWriteTransaction opens an immediate transaction, or a savepoint when a transaction is
 * already open, and undoes it on destruction unless commit ran.
 */
#include "SqliteStatement.h"

#include "db/DbError.h"

#include <sqlite3.h>
#include <QByteArray>

namespace embedded {

bool sqliteConnectionLost(int resultCode) {
    // Masking with 0xff reduces an extended code to its primary code, so SQLITE_IOERR_READ counts
    // as SQLITE_IOERR and one case covers all its variants.
    switch (resultCode & 0xff) {
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_NOTADB:
            return true;
        default:
            return false;
    }
}

SqliteStatement::SqliteStatement(sqlite3* h, const QString& sql, Lifetime lifetime) : m_h(h), m_sql(sql) {
    if (!h)
        throw db::DbError::closedConnection(sql);
    const QByteArray text = sql.toUtf8();
    const unsigned int flags = lifetime == Persistent ? SQLITE_PREPARE_PERSISTENT : 0;
    if (sqlite3_prepare_v3(h, text.constData(), int(text.size()), flags, &m_st, nullptr) != SQLITE_OK)
        fail();
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(m_st);
}

void SqliteStatement::bind(int index, const QVariant& value) {
    int rc = SQLITE_OK;
    if (value.isNull() || !value.isValid()) {
        rc = sqlite3_bind_null(m_st, index);
    } else {
        // Integer-like types, Bool included, bind as 64-bit integers, so true binds as 1.
        // QByteArray binds as a blob, and every other type binds its string form as UTF-8 text.
        switch (value.typeId()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::Bool:
                rc = sqlite3_bind_int64(m_st, index, value.toLongLong());
                break;
            case QMetaType::Double:
                rc = sqlite3_bind_double(m_st, index, value.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray b = value.toByteArray();
                // SQLITE_TRANSIENT makes SQLite copy the bytes, because the local QByteArray is
                // freed at the end of this block.
                rc = sqlite3_bind_blob(m_st, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QByteArray t = value.toString().toUtf8();
                rc = sqlite3_bind_text(m_st, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
                break;
            }
        }
    }
    if (rc != SQLITE_OK)
        fail();
}

void SqliteStatement::bindInt(int index, qint64 value) {
    if (sqlite3_bind_int64(m_st, index, value) != SQLITE_OK)
        fail();
}

void SqliteStatement::bindDouble(int index, double value) {
    if (sqlite3_bind_double(m_st, index, value) != SQLITE_OK)
        fail();
}

void SqliteStatement::bindNull(int index) {
    if (sqlite3_bind_null(m_st, index) != SQLITE_OK)
        fail();
}

void SqliteStatement::bindValue(int index, sqlite3_value* value) {
    if (sqlite3_bind_value(m_st, index, value) != SQLITE_OK)
        fail();
}

void SqliteStatement::bindStaticText(int index, std::string_view utf8) {
    if (sqlite3_bind_text(m_st, index, utf8.data(), int(utf8.size()), SQLITE_STATIC) != SQLITE_OK)
        fail();
}

void SqliteStatement::bindStaticBlob(int index, std::string_view bytes) {
    if (sqlite3_bind_blob(m_st, index, bytes.data(), int(bytes.size()), SQLITE_STATIC) != SQLITE_OK)
        fail();
}

int SqliteStatement::columnCount() const {
    return sqlite3_column_count(m_st);
}

void SqliteStatement::reset() {
    sqlite3_reset(m_st);
}

bool SqliteStatement::step() {
    const int rc = sqlite3_step(m_st);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Any result other than a row or done, SQLITE_BUSY for example, throws; fail never returns, so
    // no value is needed after it.
    fail();
}

qint64 SqliteStatement::integer(int column) const {
    return sqlite3_column_int64(m_st, column);
}

double SqliteStatement::number(int column) const {
    return sqlite3_column_double(m_st, column);
}

QString SqliteStatement::text(int column) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_st, column));
    // A NULL column gives a null pointer and so a null QString. The byte count is taken after the
    // text call so that it measures the converted UTF-8 text.
    return p ? QString::fromUtf8(p, sqlite3_column_bytes(m_st, column)) : QString();
}

std::string_view SqliteStatement::utf8(int column) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_st, column));
    return p ? std::string_view(p, size_t(sqlite3_column_bytes(m_st, column))) : std::string_view();
}

bool SqliteStatement::isNull(int column) const {
    return sqlite3_column_type(m_st, column) == SQLITE_NULL;
}

QVariant SqliteStatement::value(int column) const {
    switch (sqlite3_column_type(m_st, column)) {
        case SQLITE_INTEGER:
            return QVariant(qint64(sqlite3_column_int64(m_st, column)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(m_st, column));
        case SQLITE_BLOB: {
            const auto* p = static_cast<const char*>(sqlite3_column_blob(m_st, column));
            return QVariant(QByteArray(p, sqlite3_column_bytes(m_st, column)));
        }
        case SQLITE_TEXT:
            return QVariant(text(column));
        default:
            return QVariant();
    }
}

void SqliteStatement::fail() const {
    // The message and code are read before the reset so that they describe the failing call; the
    // reset leaves the statement ready to run again.
    const QString msg = QString::fromUtf8(sqlite3_errmsg(m_h));
    const int code = sqlite3_extended_errcode(m_h);
    sqlite3_reset(m_st);
    throw db::DbError(msg, m_sql, sqliteConnectionLost(code));
}

SqliteWriteTransaction::SqliteWriteTransaction(sqlite3* h) : m_h(h) {
    if (!h)
        throw db::DbError::closedConnection(QStringLiteral("BEGIN"));
    // sqlite3_get_autocommit returns 0 while a transaction is open; a nested BEGIN would then
    // fail, so a savepoint is used instead.
    m_savepoint = sqlite3_get_autocommit(h) == 0;
    run(m_savepoint ? "SAVEPOINT ap_islem" : "BEGIN IMMEDIATE");
}

SqliteWriteTransaction::~SqliteWriteTransaction() {
    if (m_done)
        return;
    // A failed statement may already have ended the transaction (SQLite rolls back on some
    // errors by itself); then there is nothing left to undo.
    if (m_savepoint) {
        // ROLLBACK TO undoes the savepoint's work but keeps it open, and RELEASE then removes it,
        // leaving the outer transaction as it was; errors are ignored because a destructor must
        // not throw.
        sqlite3_exec(m_h, "ROLLBACK TO ap_islem", nullptr, nullptr, nullptr);
        sqlite3_exec(m_h, "RELEASE ap_islem", nullptr, nullptr, nullptr);
    } else if (sqlite3_get_autocommit(m_h) == 0) {
        sqlite3_exec(m_h, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void SqliteWriteTransaction::commit() {
    run(m_savepoint ? "RELEASE ap_islem" : "COMMIT");
    // m_done is set only after the commit succeeds, so if COMMIT throws, the destructor still
    // rolls back.
    m_done = true;
}

void SqliteWriteTransaction::run(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(m_h, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const QString msg = error ? QString::fromUtf8(error) : QString::fromUtf8(sqlite3_errmsg(m_h));
        const int code = sqlite3_extended_errcode(m_h);
        sqlite3_free(error);
        throw db::DbError(msg, QString::fromLatin1(sql), sqliteConnectionLost(code));
    }
}

}  // namespace embedded
