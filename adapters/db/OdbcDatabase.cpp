#include "OdbcDatabase.h"

#include <QSqlQuery>
#include <QSqlResult>
#include <sql.h>
#include <sqlext.h>

namespace db {

OdbcDatabase::OdbcDatabase(const ConnectionSettings& settings, const QString& driver)
    : QtSqlDatabase(QStringLiteral("QODBC"), buildOdbcConnectionString(settings, driver),
                    QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1").arg(kOpenTimeout)),
      m_settings(settings) {}

void OdbcDatabase::statementPrepared(QSqlQuery& q, int timeoutSeconds) {
    // QtSql has no per-statement time-out; set it on the ODBC statement handle itself.
    const QVariant h = q.result() ? q.result()->handle() : QVariant();
    if (!h.isValid() || h.typeId() != QMetaType::VoidStar) return;
    SQLHANDLE stmt = h.value<void*>();
    if (stmt)
        SQLSetStmtAttr(stmt, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(timeoutSeconds)),
                       SQL_IS_UINTEGER);
}

}  // namespace db
