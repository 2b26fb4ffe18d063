/*
 * Tests TProperties built from an installation folder and an enciphered installation identity,
 * plus values read from the [Connect] section of Ayarlar.ini. The fixture enciphers the user name,
 * password and database with the program key as credentials, and the mail password with
 * MetinKodla. Helper methods write raw or ini-enciphered keys into the ini file. The tests cover
 * deciphering, choosing the local host, rereading the file on every call, converting the port, and
 * reporting an unreadable ini.
 */
#include "app/IniFile.h"
#include "app/SettingsCipher.h"
#include "app/TProperties.h"

#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace {

using app::AyarTuru;

// The key itself is kept in MetinKodla form, the same form that KurulumKimligi::programKey is
// given below.
const QString kKey = app::MetinKodla(QStringLiteral("AnahtarMetni-15"));

class TPropertiesTest : public ::testing::Test {
protected:
    // Builds a new TProperties on each call, so a test can write the ini file first and then
    // build.
    app::TProperties properties() const {
        app::KurulumKimligi kimlik;
        kimlik.programKey = kKey;
        kimlik.userName = app::AyarKodla(QStringLiteral("ordavia"), kKey, AyarTuru::Credential);
        kimlik.password = app::AyarKodla(QStringLiteral("gizli"), kKey, AyarTuru::Credential);
        kimlik.dataBase = app::AyarKodla(QStringLiteral("BELMORA"), kKey, AyarTuru::Credential);
        kimlik.emailPass = app::MetinKodla(QStringLiteral("posta"));
        return app::TProperties(app::Installation(dir.path(), QStringLiteral("Ordavia")), kimlik);
    }

    // ASSERT_TRUE inside a void helper only ends the helper. The calling test keeps running after
    // a failed write.
    void setConnect(const char* key, const QString& value) const {
        ASSERT_TRUE(app::IniYaz(dir.path(), QStringLiteral("Ayarlar.ini"), QStringLiteral("Connect"),
                                QLatin1String(key), value));
    }
    // Ini-kind enciphering, the form HostName and Port expect to find in the file.
    void setEnciphered(const char* key, const char* plain) const {
        setConnect(key, app::AyarKodla(QLatin1String(plain), kKey, AyarTuru::Ini));
    }

    TempFolder dir;
};

// Credential and ini enciphering are not interchangeable: decipherCredential returns an empty
// string for a value made for the ini file.
TEST_F(TPropertiesTest, InstallationValuesAreKeptEncipheredAndDecipherWithTheProgramKey) {
    const app::TProperties p = properties();
    EXPECT_EQ(p.decipherCredential(p.UserName), QStringLiteral("ordavia"));
    EXPECT_EQ(p.decipherCredential(p.Password), QStringLiteral("gizli"));
    EXPECT_EQ(p.decipherCredential(p.DataBase), QStringLiteral("BELMORA"));
    EXPECT_EQ(app::MetinCoz(p.EmailPass), QStringLiteral("posta"));
    // A value enciphered for the ini file is not a credential.
    EXPECT_EQ(p.decipherCredential(app::AyarKodla(QStringLiteral("ordavia"), kKey, AyarTuru::Ini)),
              QString());
}

// HostName and ServisHost both follow the local flag. The third case switches it back to show that
// the flag can be cleared again.
TEST_F(TPropertiesTest, LocalBoxChoosesHostLocalForBothHosts) {
    setEnciphered("Host", "sunucu.belmora.local");
    setEnciphered("Host_Local", "192.168.1.5");
    app::TProperties p = properties();

    const struct {
        bool local;
        const char* host;
    } cases[] = {{false, "sunucu.belmora.local"}, {true, "192.168.1.5"}, {false, "sunucu.belmora.local"}};
    for (const auto& c : cases) {
        p.setLocalConnection(c.local);
        EXPECT_EQ(p.HostName(), QLatin1String(c.host)) << "local=" << c.local;
        EXPECT_EQ(p.ServisHost(), QLatin1String(c.host)) << "local=" << c.local;
    }
}

// The value written after construction is seen, so nothing is cached between calls.
TEST_F(TPropertiesTest, HostIsReadAfreshOnEveryCall) {
    setEnciphered("Host", "eski.sunucu");
    const app::TProperties p = properties();
    EXPECT_EQ(p.HostName(), QStringLiteral("eski.sunucu"));
    setEnciphered("Host", "yeni.sunucu");
    EXPECT_EQ(p.HostName(), QStringLiteral("yeni.sunucu"));
}

// Only an enciphered number converts. A missing Port key falls back to 1433. A plain "1433" is an
// error even though it equals the default, because it is not enciphered, and so is an empty value.
TEST_F(TPropertiesTest, PortDeciphersConvertsOrFallsBackToTheDefault) {
    const struct {
        const char* name;
        std::optional<QString> stored;  // nullopt: no Port key at all
        std::optional<int> expected;    // nullopt: conversion error
    } cases[] = {
        {"enciphered number", app::AyarKodla(QStringLiteral("2500"), kKey, AyarTuru::Ini), 2500},
        {"missing key", std::nullopt, 1433},
        {"enciphered text", app::AyarKodla(QStringLiteral("14a3"), kKey, AyarTuru::Ini), std::nullopt},
        {"plain number", QStringLiteral("1433"), std::nullopt},
        {"empty value", QString(), std::nullopt},
    };
    for (const auto& c : cases) {
        // Removed each round so that one case's Port key cannot reach the next.
        QFile::remove(dir.file(QStringLiteral("Ayarlar.ini")));
        setEnciphered("Host", "sunucu");  // the file exists even when Port does not
        if (c.stored)
            setConnect("Port", *c.stored);
        const app::TProperties p = properties();
        if (c.expected) {
            EXPECT_EQ(p.Port(), *c.expected) << c.name;
        } else {
            // A bad value throws std::invalid_argument, and its message says the text is not a
            // valid integer.
            try {
                p.Port();
                ADD_FAILURE() << c.name << ": no error";
            } catch (const std::invalid_argument& e) {
                EXPECT_TRUE(
                    QString::fromUtf8(e.what()).contains(QStringLiteral("geçerli bir tamsayı değeri değil")))
                    << c.name << ": " << e.what();
            }
        }
    }
}

TEST_F(TPropertiesTest, UnreadableIniIsReportedAndLeavesPortUnconvertible) {
    // A folder with the ini's name cannot be read as a file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Ayarlar.ini")));  // a folder cannot be read
    app::TProperties p = properties();
    QStringList reported;
    p.setIniErrorHandler([&](const QString& message) { reported << message; });

    // Each read reports once through the handler, so HostName and Port together give two messages.
    // The failed read does not fall back to the default port.
    EXPECT_EQ(p.HostName(), QString());
    EXPECT_THROW(p.Port(), std::invalid_argument);  // not the built-in default
    EXPECT_EQ(reported, QStringList({QStringLiteral("Ini dosyadan okunamadı"),
                                     QStringLiteral("Ini dosyadan okunamadı")}));
}

}  // namespace
