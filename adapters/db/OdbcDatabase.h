#pragma once

#include "ConnectionString.h"
#include "QtSqlDatabase.h"

namespace db {

// Microsoft SQL Server through ODBC. Statements go to the server as written (T-SQL); the
// procedure form uses the ODBC call escape so output parameters come back.
class OdbcDatabase final : public QtSqlDatabase {
public:
    OdbcDatabase(const ConnectionSettings& settings, const QString& driver);

    const ConnectionSettings& settings() const { return m_settings; }

protected:
    void statementPrepared(QSqlQuery& q, int timeoutSeconds) override;

private:
    ConnectionSettings m_settings;
};

}  // namespace db
