#include "ConnectionString.h"

#include <QStringList>

namespace db {

QString buildConnectionString(const ConnectionSettings& s) {
    QString dataSource = s.host;
    if (s.withPort) dataSource += QStringLiteral(",") + QString::number(s.port);
    return QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=True;Auto Translate=False;User ID=") +
           s.user + QStringLiteral(";Initial Catalog=") + s.database + QStringLiteral(";Data Source=") +
           dataSource + QStringLiteral(";Password=") + s.password + QStringLiteral(";Application Name=") +
           s.applicationName;
}

namespace {
// ODBC values holding ';', '{' or '}' must be braced, with '}' doubled.
QString odbcValue(const QString& v) {
    if (v.contains(QLatin1Char(';')) || v.contains(QLatin1Char('{')) || v.contains(QLatin1Char('}')) ||
        v.startsWith(QLatin1Char(' ')) || v.endsWith(QLatin1Char(' ')))
        return QStringLiteral("{") + QString(v).replace(QStringLiteral("}"), QStringLiteral("}}")) +
               QStringLiteral("}");
    return v;
}
}  // namespace

bool isFreeTdsDriver(const QString& driver) {
    return driver.contains(QLatin1String("freetds"), Qt::CaseInsensitive) ||
           driver.contains(QLatin1String("tdsodbc"), Qt::CaseInsensitive);
}

namespace {
bool freeTdsChecksCertificate(const QString& driver, const OdbcEncryption& encryption) {
    return isFreeTdsDriver(driver) && encryption.required && !encryption.trustServerCertificate;
}
}  // namespace

QString freeTdsConfig(const ConnectionSettings& s, const QString& driver, const OdbcEncryption& encryption) {
    if (!freeTdsChecksCertificate(driver, encryption))
        return {};
    // "host\instance" as SERVER= takes it; the port stays in the connection string.
    const qsizetype slash = s.host.indexOf(QLatin1Char('\\'));
    QString text = QStringLiteral("; Ordavia: the SQL Server connection, its certificate checked.\n[") +
                   s.host + QStringLiteral("]\n\thost = ") + (slash < 0 ? s.host : s.host.left(slash)) +
                   QStringLiteral("\n");
    if (slash >= 0)
        text += QStringLiteral("\tinstance = ") + s.host.mid(slash + 1) + QStringLiteral("\n");
    // "system": the system's store of certificate authorities (GnuTLS or OpenSSL).
    text += QStringLiteral("\tca file = system\n\tcheck certificate hostname = yes\n");
    return text;
}

QString buildOdbcConnectionString(const ConnectionSettings& s, const QString& driver,
                                  const OdbcEncryption& encryption) {
    QStringList parts;
    parts << QStringLiteral("DRIVER=") + odbcValue(driver);
    // SERVERNAME makes FreeTDS read the server's section of its configuration, which carries the
    // certificate check; with SERVER it reads no configuration at all.
    const bool section = freeTdsChecksCertificate(driver, encryption);
    parts << QLatin1String(section ? "SERVERNAME=" : "SERVER=") + odbcValue(s.host);
    if (s.withPort) parts << QStringLiteral("PORT=") + QString::number(s.port);
    parts << QStringLiteral("DATABASE=") + odbcValue(s.database);
    parts << QStringLiteral("UID=") + odbcValue(s.user);
    parts << QStringLiteral("PWD=") + odbcValue(s.password);
    parts << QStringLiteral("APP=") + odbcValue(s.applicationName);
    // FreeTDS: a TDS version with proper Unicode, and UTF-8 on the client side.
    parts << QStringLiteral("TDS_Version=7.4");
    parts << QStringLiteral("ClientCharset=UTF-8");
    if (isFreeTdsDriver(driver)) {
        // Without the keyword FreeTDS encrypts only where the server insists (the login at least).
        if (encryption.required)
            parts << QStringLiteral("Encryption=require");
    } else {
        parts << QStringLiteral("Encrypt=") + QLatin1String(encryption.required ? "yes" : "no");
        parts << QStringLiteral("TrustServerCertificate=") +
                     QLatin1String(encryption.trustServerCertificate ? "yes" : "no");
    }
    return parts.join(QLatin1Char(';'));
}

ConnectionSettings parseConnectionString(const QString& text) {
    ConnectionSettings s;
    // Password and application name may hold any text; the fixed order of the string lets
    // us cut the fields at their known keys instead of at every ';'.
    auto between = [&](const QString& key, const QString& next) -> QString {
        const int a = text.indexOf(key);
        if (a < 0) return {};
        const int start = a + key.size();
        const int b = next.isEmpty() ? -1 : text.indexOf(next, start);
        return b < 0 ? text.mid(start) : text.mid(start, b - start);
    };
    s.user = between(QStringLiteral(";User ID="), QStringLiteral(";Initial Catalog="));
    s.database = between(QStringLiteral(";Initial Catalog="), QStringLiteral(";Data Source="));
    const QString ds = between(QStringLiteral(";Data Source="), QStringLiteral(";Password="));
    const int comma = ds.lastIndexOf(QLatin1Char(','));
    if (comma >= 0) {
        s.host = ds.left(comma);
        s.port = ds.mid(comma + 1).toInt();
        s.withPort = true;
    } else {
        s.host = ds;
        s.withPort = false;
    }
    s.password = between(QStringLiteral(";Password="), QStringLiteral(";Application Name="));
    s.applicationName = between(QStringLiteral(";Application Name="), QString());
    return s;
}

}  // namespace db
