#pragma once

#include "app/ErrorHandler.h"
#include "app/Oturum.h"
#include "app/TDataListeModul.h"
#include "app/windows/TfrmListeMain.h"
#include "embedded/EmbeddedDatabase.h"
#include "finance/FinansModulu.h"

#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

// The finance module alone in a main window, with a session whose company connection is a small
// embedded database in a folder of its own.
class FinansOturumu : public ::testing::Test {
protected:
    // Hands the session its company connection: a small embedded database in the test's folder.
    // Fill the database, then call kur().
    void baglan() {
        auto sirket = std::make_unique<embedded::EmbeddedDatabase>(embedded::EmbeddedFiles{
            dir.file(QStringLiteral("Sirket.db")), dir.file(QStringLiteral("Netsis.db"))});
        sirket->open();
        dataModule.setDbSirket(std::move(sirket));
        ASSERT_NE(oturum.dbSirket(), nullptr);
    }
    void kur() { modul.kur(oturum, kabuk); }

    TempFolder dir;
    app::TProperties properties{app::Installation(dir.path()), app::KurulumKimligi{}};
    app::TProgramUser user;
    app::TDataListeModul dataModule{properties, user, app::BaglantiUretici{}};
    ScriptedPrompter prompter;
    app::ErrorHandler hataIsleyici{dir.file(QStringLiteral("Ordavia.log")), QStringLiteral("1.0.0.0"), {}};
    app::Oturum oturum{properties, user, dataModule, prompter, hataIsleyici};
    app::TfrmListeMain kabuk;
    finance::FinansModulu modul;
};
