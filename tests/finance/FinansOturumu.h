#pragma once

#include "app/ErrorHandler.h"
#include "app/IniFile.h"
#include "app/Oturum.h"
#include "app/SettingsCipher.h"
#include "app/TDataListeModul.h"
#include "app/windows/TfrmListeMain.h"
#include "embedded/EmbeddedDatabase.h"
#include "finance/FinansModulu.h"
#include "program/demo/DemoInstallation.h"

#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

// The finance module alone in a main window, with a session whose company connection is a small
// embedded database in a folder of its own.
class FinansOturumu : public ::testing::Test {
protected:
    // Opens the company connection as `kullanici`; the login itself fails (no terminal row) but
    // leaves the connection open. Fill the database, then call kur().
    void baglan(const QString& kullanici) {
        properties.TezgoHost = true;
        properties.ProgramKey = app::demoProgramKey();
        ASSERT_TRUE(app::IniYaz(
            dir.path(), QStringLiteral("Ayarlar.ini"), QStringLiteral("Connect"), QStringLiteral("Port"),
            app::AyarKodla(QStringLiteral("1433"), properties.ProgramKey, app::AyarTuru::Ini)));
        dataModule.KullaniciGirisTest(kullanici, QString(), 0);
        ASSERT_NE(oturum.dbSirket(), nullptr);
    }
    void kur() { modul.kur(oturum, kabuk); }

    TempFolder dir;
    app::TProperties properties{app::Installation(dir.path()), app::KurulumKimligi{}};
    app::TProgramUser user;
    app::TDataListeModul dataModule{
        properties, user, app::BaglantiUretici{[this](const db::ConnectionSettings&) {
            return std::make_unique<embedded::EmbeddedDatabase>(embedded::EmbeddedFiles{
                dir.file(QStringLiteral("Sirket.db")), dir.file(QStringLiteral("Netsis.db"))});
        }}};
    ScriptedPrompter prompter;
    app::ErrorHandler hataIsleyici{dir.file(QStringLiteral("Ordavia.log")), QStringLiteral("1.0.0.0"), {}};
    app::Oturum oturum{properties, user, dataModule, prompter, hataIsleyici};
    app::TfrmListeMain kabuk;
    finance::FinansModulu modul;
};
