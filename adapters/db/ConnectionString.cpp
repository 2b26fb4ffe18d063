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

QString buildOdbcConnectionString(const ConnectionSettings& s, const QString& driver) {
    QStringList parts;
    parts << QStringLiteral("DRIVER=") + odbcValue(driver);
    parts << QStringLiteral("SERVER=") + odbcValue(s.host);
    if (s.withPort) parts << QStringLiteral("PORT=") + QString::number(s.port);
    parts << QStringLiteral("DATABASE=") + odbcValue(s.database);
    parts << QStringLiteral("UID=") + odbcValue(s.user);
    parts << QStringLiteral("PWD=") + odbcValue(s.password);
    parts << QStringLiteral("APP=") + odbcValue(s.applicationName);
    // FreeTDS: a TDS version with proper Unicode, and UTF-8 on the client side.
    parts << QStringLiteral("TDS_Version=7.4");
    parts << QStringLiteral("ClientCharset=UTF-8");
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
