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

// Whether the traffic of an ODBC connection to SQL Server is encrypted. The defaults are those
// of an installation that says nothing: encryption required, the server's certificate checked.
struct OdbcEncryption {
    bool required = true;
    bool trustServerCertificate = false;  // accept a certificate that cannot be verified
};

// FreeTDS, by its odbcinst.ini name or its library file. Any other driver is taken for one of
// Microsoft's, which spell the encryption keywords differently.
bool isFreeTdsDriver(const QString& driver);

// The same connection for ODBC (FreeTDS on Linux, the vendor driver on Windows), with that
// driver's encryption keywords: FreeTDS "Encryption=require", Microsoft's
// "Encrypt=yes|no;TrustServerCertificate=yes|no".
QString buildOdbcConnectionString(const ConnectionSettings& s, const QString& driver,
                                  const OdbcEncryption& encryption = {});

// FreeTDS checks a certificate only when its configuration file names the authorities to check
// it against ("ca file"); no connection-string keyword carries that, and its ODBC driver reads
// the file only for a server named with SERVERNAME. Where the certificate is to be checked the
// connection string names the server that way, and this is the text of the file FreeTDS must
// find then (see FreeTdsConfigFile): the host's section asking for the system's authorities and
// the host-name check. Empty where no file is needed.
QString freeTdsConfig(const ConnectionSettings& s, const QString& driver,
                      const OdbcEncryption& encryption = {});

// Reads the values back out of a connection string built by buildConnectionString.
ConnectionSettings parseConnectionString(const QString& text);

}  // namespace db
