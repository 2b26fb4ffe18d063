/*
 * Tests the connection-string helpers against exact expected text. buildConnectionString yields
 * the OLE DB form, with fixed provider options followed by the settings in a fixed order.
 * parseConnectionString must read that form back field by field. buildOdbcConnectionString yields
 * the ODBC form, whose keywords depend on the driver name and on OdbcEncryption. freeTdsConfig
 * yields the FreeTDS configuration text that goes with the SERVERNAME form.
 */
#include "db/ConnectionString.h"

#include <gtest/gtest.h>

using db::ConnectionSettings;

// The host keeps its instance suffix, and the port follows it after a comma. The password is
// written exactly as given, even though it holds a semicolon and non-ASCII letters.
TEST(ConnectionString, BuiltExactlyAsTheCompanyDatabaseExpects) {
    ConnectionSettings s;
    s.user = QStringLiteral("sa");
    s.database = QStringLiteral("ORDAVIA");
    s.host = QStringLiteral("10.0.0.5\\SQL2019");
    s.port = 2500;
    s.password = QStringLiteral("gizli;şifre");
    s.applicationName = QStringLiteral("120.01.001.t3.v1.0.0.0");
    EXPECT_EQ(db::buildConnectionString(s).toStdString(),
              "Provider=SQLOLEDB.1;Persist Security Info=True;Auto Translate=False;User ID=sa;"
              "Initial Catalog=ORDAVIA;Data Source=10.0.0.5\\SQL2019,2500;Password=gizli;şifre;"
              "Application Name=120.01.001.t3.v1.0.0.0");
}

// withPort false drops the comma and the port, even though port is set.
TEST(ConnectionString, NetsisConnectionHasNoPort) {
    ConnectionSettings s;
    s.user = QStringLiteral("u");
    s.database = QStringLiteral("NETSIS2026");
    s.host = QStringLiteral("erp-host");
    s.port = 1433;
    s.withPort = false;
    s.password = QStringLiteral("p");
    s.applicationName = QStringLiteral("B2B");
    EXPECT_EQ(db::buildConnectionString(s).toStdString(),
              "Provider=SQLOLEDB.1;Persist Security Info=True;Auto Translate=False;User ID=u;"
              "Initial Catalog=NETSIS2026;Data Source=erp-host;Password=p;Application Name=B2B");
}

TEST(ConnectionString, ParsesBackWhatItBuilt) {
    // The braced fields go in the order user, database, host, port, withPort, password,
    // application name. The password holds both a semicolon and an equals sign, and the parse must
    // still return it whole.
    ConnectionSettings s{QStringLiteral("user"), QStringLiteral("db"), QStringLiteral("host"), 2500, true,
                         QStringLiteral("p;w=d"), QStringLiteral("banner")};
    const ConnectionSettings back = db::parseConnectionString(db::buildConnectionString(s));
    EXPECT_EQ(back.user, s.user);
    EXPECT_EQ(back.database, s.database);
    EXPECT_EQ(back.host, s.host);
    EXPECT_EQ(back.port, 2500);
    EXPECT_TRUE(back.withPort);
    EXPECT_EQ(back.password, s.password);
    EXPECT_EQ(back.applicationName, s.applicationName);
}

TEST(ConnectionString, OdbcFormCarriesTheSameValuesAndBracesSpecialOnes) {
    // A value with a special character is wrapped in braces, and any closing brace inside it is
    // doubled: a;b}c becomes {a;b}}c}.
    ConnectionSettings s{QStringLiteral("sa"), QStringLiteral("ORDAVIA"), QStringLiteral("srv"), 2500, true,
                         QStringLiteral("a;b}c"), QStringLiteral("P01.t1.v1.0.0.0")};
    const QString odbc = db::buildOdbcConnectionString(s, QStringLiteral("FreeTDS"));
    EXPECT_TRUE(
        odbc.startsWith(QStringLiteral("DRIVER=FreeTDS;SERVERNAME=srv;PORT=2500;DATABASE=ORDAVIA;UID=sa;")))
        << odbc.toStdString();
    EXPECT_TRUE(odbc.contains(QStringLiteral(";PWD={a;b}}c};"))) << odbc.toStdString();
    EXPECT_TRUE(odbc.contains(QStringLiteral(";APP=P01.t1.v1.0.0.0;")));
    // Without withPort the PORT keyword is left out entirely.
    s.withPort = false;
    EXPECT_FALSE(db::buildOdbcConnectionString(s, QStringLiteral("FreeTDS")).contains(QStringLiteral("PORT=")));
}

// Encryption keywords as each driver spells them; the rest of the string stays as it was.
TEST(ConnectionString, OdbcEncryptionKeywordsPerDriver) {
    const ConnectionSettings s{
        QStringLiteral("sa"), QStringLiteral("ORDAVIA"), QStringLiteral("srv"), 2500, true,
        QStringLiteral("pw"), QStringLiteral("app")};
    const QString common = QStringLiteral(
        "PORT=2500;DATABASE=ORDAVIA;UID=sa;PWD=pw;APP=app;TDS_Version=7.4;ClientCharset=UTF-8");
    const char* const freeTds = "FreeTDS";
    const char* const tdsLibrary = "libtdsodbc.so";
    const char* const ms17 = "ODBC Driver 17 for SQL Server";
    const char* const ms18 = "ODBC Driver 18 for SQL Server";
    // An empty brace gives the default setting, which this table shows as encryption required with
    // the certificate checked. For FreeTDS, named either way (including by its library file), only
    // the default uses SERVERNAME and a configuration section. Trusting the certificate falls back
    // to SERVER with no configuration. Turning encryption off drops the keyword altogether. The
    // other two drivers always spell out both Encrypt and TrustServerCertificate.
    const struct {
        const char* driver;
        db::OdbcEncryption encryption;
        const char* tail;  // what follows the common part
        bool configFile;   // FreeTDS reads the program's section: SERVERNAME instead of SERVER
    } cases[] = {
        {freeTds, {}, ";Encryption=require", true},
        {tdsLibrary, {}, ";Encryption=require", true},
        {freeTds, {true, true}, ";Encryption=require", false},
        {freeTds, {false, false}, "", false},
        {ms18, {}, ";Encrypt=yes;TrustServerCertificate=no", false},
        {ms17, {true, true}, ";Encrypt=yes;TrustServerCertificate=yes", false},
        {ms18, {false, false}, ";Encrypt=no;TrustServerCertificate=no", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.driver) + (c.encryption.required ? " required" : " off") +
                     (c.encryption.trustServerCertificate ? ", trusted" : ""));
        const QString driver = QString::fromUtf8(c.driver);
        EXPECT_EQ(db::buildOdbcConnectionString(s, driver, c.encryption),
                  QStringLiteral("DRIVER=") + driver +
                      QLatin1String(c.configFile ? ";SERVERNAME=srv;" : ";SERVER=srv;") + common +
                      QLatin1String(c.tail));
        // A non-empty configuration goes with exactly the cases that use SERVERNAME.
        EXPECT_EQ(!db::freeTdsConfig(s, driver, c.encryption).isEmpty(), c.configFile);
    }
}

// The section is named by the host as written. Its ca file line and hostname-check line ask the
// driver to verify the certificate. A host without an instance gets no instance line.
TEST(ConnectionString, FreeTdsConfigurationAsksForTheCertificateCheck) {
    ConnectionSettings s{
        QStringLiteral("sa"), QStringLiteral("ORDAVIA"), QStringLiteral("db.example.com"), 1433, true,
        QStringLiteral("pw"), QStringLiteral("app")};
    const QString plain = db::freeTdsConfig(s, QStringLiteral("FreeTDS"));
    EXPECT_TRUE(plain.contains(QStringLiteral("\n[db.example.com]\n\thost = db.example.com\n")))
        << plain.toStdString();
    EXPECT_TRUE(plain.contains(QStringLiteral("\n\tca file = system\n\tcheck certificate hostname = yes\n")));
    EXPECT_FALSE(plain.contains(QStringLiteral("instance")));
    // A named instance: FreeTDS wants host and instance apart.
    s.host = QStringLiteral("10.0.0.5\\SQL2019");
    // For host\instance the section header keeps the full name, while the host and instance lines
    // split it at the backslash.
    const QString named = db::freeTdsConfig(s, QStringLiteral("FreeTDS"));
    EXPECT_TRUE(
        named.contains(QStringLiteral("[10.0.0.5\\SQL2019]\n\thost = 10.0.0.5\n\tinstance = SQL2019\n")))
        << named.toStdString();
}
