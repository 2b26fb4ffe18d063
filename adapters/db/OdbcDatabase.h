#pragma once

#include "ConnectionString.h"
#include "QtSqlDatabase.h"

namespace db {

// Whether an ODBC error means a lost or broken connection: SQLSTATE class 08 (08001, 08S01,
// 08003 ...), where the driver reports it, or the communication-link texts of FreeTDS and of
// Microsoft's drivers, which is all some driver and Qt versions pass on.
bool odbcConnectionLost(const QString& sqlState, const QString& text);

// Microsoft SQL Server through ODBC. Statements go to the server as written (T-SQL); the
// procedure form uses the ODBC call escape so output parameters come back.
class OdbcDatabase final : public QtSqlDatabase {
public:
    OdbcDatabase(const ConnectionSettings& settings, const QString& driver,
                 const OdbcEncryption& encryption = {});

    const ConnectionSettings& settings() const { return m_settings; }

    void open() override;

protected:
    void statementPrepared(QSqlQuery& q, int timeoutSeconds) override;
    bool connectionLost(const QSqlError& error) const override;

private:
    ConnectionSettings m_settings;
    // What FreeTDS must read from its configuration file while it connects, if anything.
    QString m_freeTdsConfig;
};

}  // namespace db
