#pragma once

#include <QString>

namespace db {

// The values a company-database connection is made from.
struct ConnectionSettings {
    QString user;
    QString database;
    QString host;
    int port = 0;
    bool withPort = true;  // the Netsis connection names its host without a port
    QString password;
    QString applicationName;
};

// The OLE DB connection string, exactly as the company database has always been reached.
QString buildConnectionString(const ConnectionSettings& s);

// The same connection for ODBC (FreeTDS on Linux, the vendor driver on Windows).
QString buildOdbcConnectionString(const ConnectionSettings& s, const QString& driver);

// Reads the values back out of a connection string built by buildConnectionString.
ConnectionSettings parseConnectionString(const QString& text);

}  // namespace db
