#include "db/ConnectionString.h"

#include <gtest/gtest.h>

using db::ConnectionSettings;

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
    ConnectionSettings s{QStringLiteral("sa"), QStringLiteral("ORDAVIA"), QStringLiteral("srv"), 2500, true,
                         QStringLiteral("a;b}c"), QStringLiteral("P01.t1.v1.0.0.0")};
    const QString odbc = db::buildOdbcConnectionString(s, QStringLiteral("FreeTDS"));
    EXPECT_TRUE(odbc.startsWith(QStringLiteral("DRIVER=FreeTDS;SERVER=srv;PORT=2500;DATABASE=ORDAVIA;UID=sa;")));
    EXPECT_TRUE(odbc.contains(QStringLiteral(";PWD={a;b}}c};"))) << odbc.toStdString();
    EXPECT_TRUE(odbc.contains(QStringLiteral(";APP=P01.t1.v1.0.0.0;")));
    s.withPort = false;
    EXPECT_FALSE(db::buildOdbcConnectionString(s, QStringLiteral("FreeTDS")).contains(QStringLiteral("PORT=")));
}
