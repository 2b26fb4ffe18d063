/*
 * Adapts the Qt SQL backend to SQL Server over ODBC. The constructor turns the settings into an
 * ODBC connection string and, for FreeTDS with certificate checking, into the text of a
 * configuration file. open exposes that file only while connecting. statementPrepared sets each
 * statement's time-out, and connectionLost classifies errors for DbError.
 */
#include "OdbcDatabase.h"

#include "FreeTdsConfigFile.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>
#include <sql.h>
#include <sqlext.h>

namespace db {

// The checks run in order: the reported SQLSTATE, then a state written into the text, then the
// known phrases, matched case-insensitively. E.g. "08S01" returns true at once, and an empty state
// with text "[08001] ..." matches the pattern.
bool odbcConnectionLost(const QString& sqlState, const QString& text) {
    if (sqlState.size() == 5 && sqlState.startsWith(QLatin1String("08")))
        return true;
    // Drivers that put the state into the text write it as "[08S01]" or "SQLSTATE=08S01".
    static const QRegularExpression kDurum(QStringLiteral(R"((?:\[|SQLSTATE[ =:]*)08[0-9A-Z]{3}\b)"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (kDurum.match(text).hasMatch())
        return true;
    static const char* const kIfadeler[] = {
        "Communication link failure",
        "Unable to connect",
        "Adaptive Server connection failed",
        "Adaptive Server connection timed out",
        "Adaptive Server is unavailable",
        "Write to the server failed",
        "Read from the server failed",
        "Server closed the connection",
        "TCP Provider",
        "Named Pipes Provider",
        "SQL Server Network Interfaces",
        "General network error",
        "connection is broken",
        "Login timeout expired",
        "Client unable to establish connection",
        "Connection reset by peer",
        "Broken pipe",
    };
    for (const char* ifade : kIfadeler) {
        if (text.contains(QLatin1String(ifade), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// The database and driver texts are joined with a space so that a phrase in either one is found.
bool OdbcDatabase::connectionLost(const QSqlError& error) const {
    return odbcConnectionLost(error.nativeErrorCode(),
                              error.databaseText() + QLatin1Char(' ') + error.driverText());
}

// kOpenTimeout fills both options, giving
// "SQL_ATTR_LOGIN_TIMEOUT=5;SQL_ATTR_CONNECTION_TIMEOUT=5".
OdbcDatabase::OdbcDatabase(const ConnectionSettings& settings, const QString& driver,
                           const OdbcEncryption& encryption)
    : QtSqlDatabase(
          QStringLiteral("QODBC"), buildOdbcConnectionString(settings, driver, encryption),
          QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1").arg(kOpenTimeout)),
      m_settings(settings),
      m_freeTdsConfig(freeTdsConfig(settings, driver, encryption)) {}

void OdbcDatabase::open() {
    // With no configuration text, or with a connection already open (the base open returns early
    // then), no file is written.
    if (m_freeTdsConfig.isEmpty() || isOpen()) {
        QtSqlDatabase::open();
        return;
    }
    // FreeTDS reads the file while it connects, on every open.
    const FreeTdsConfigFile config(m_freeTdsConfig);
    // The file and the variable last only until this open returns.
    QtSqlDatabase::open();
}

void OdbcDatabase::statementPrepared(QSqlQuery& q, int timeoutSeconds) {
    // QtSql has no per-statement time-out; set it on the ODBC statement handle itself.
    const QVariant h = q.result() ? q.result()->handle() : QVariant();
    if (!h.isValid() || h.typeId() != QMetaType::VoidStar) return;
    // ODBC passes integer attributes in the pointer argument itself, so the seconds are cast to a
    // pointer value.
    SQLHANDLE stmt = h.value<void*>();
    if (stmt)
        SQLSetStmtAttr(stmt, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(timeoutSeconds)),
                       SQL_IS_UINTEGER);
}

}  // namespace db
