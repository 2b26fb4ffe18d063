/*
 * Checks the startup rules: whether the settings row switches the program off for a given user
 * kind, whether a linked-account key is shared by more than one account, how the currency rate and
 * server version are read, which lock message a user gets, how a time becomes a minute of the day,
 * and how the server version is compared. The database tests run on the fixture's embedded company
 * database (`db`, from `BosSirket`) and write the rows each case needs before calling the function
 * under test. The rule tests need no database and build the user and settings records in memory.
 */
#include "app/BagliHesaplar.h"
#include "app/Dakika.h"
#include "app/DovizDegeri.h"
#include "app/KabukMesajlari.h"
#include "app/ProgramAktif.h"
#include "app/ProgramVersion.h"
#include "app/SurumKontrolu.h"
#include "embedded/EmbeddedDatabase.h"

#include "support/ScriptedPrompter.h"
#include "support/BosSirket.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QTime>

#include <memory>

namespace {

// Joins the gtest fixture with `BosSirket`, whose `db` member is the database every `TEST_F` here
// reads and writes.
class BaslangicTest : public ::testing::Test, public BosSirket {
protected:
    // Deletes every settings row before inserting one, so each loop case sees only the row it
    // wrote and never a row left by an earlier case.
    void ayarlar(bool musteriKapali, bool plasiyerKapali) {
        db->native().execute(QStringLiteral("DELETE FROM TB_AYARLAR"));
        db->native().execute(
            QStringLiteral("INSERT INTO TB_AYARLAR (PROGRAMMUSTERI_ISPASSIVE, "
                           "PROGRAMPLASIYER_ISPASSIVE, PROGRAMPASSIVE_MESSAGE) VALUES (:M, :P, :T)"),
            {{QStringLiteral("M"), musteriKapali},
             {QStringLiteral("P"), plasiyerKapali},
             {QStringLiteral("T"), QStringLiteral("Sistem bakımda, lütfen daha sonra giriniz.")}});
    }

};

}  // namespace

// The cases show that the customer switch stops only kind 0 and the representative switch stops
// only kind 1. Kinds 2 and 3 go on even when both switches are set. A stopped user gets exactly
// one warning of kind 1 carrying the stored passive message. A user who goes on gets no warning at
// all.
TEST_F(BaslangicTest, SwitchOffStopsOnlyTheUserKindItNames) {
    struct Case {
        bool musteriKapali, plasiyerKapali;
        int kullaniciTipi;
        bool devam;
    };
    // Example: {true, false, 0, false} sets the customer switch, logs in as kind 0 and expects
    // `ProgramAktifMi` to return false; the same settings with kind 1 return true.
    const Case cases[] = {
        {true, false, 0, false}, {true, false, 1, true},  {true, false, 2, true},
        {false, true, 0, true},  {false, true, 1, false}, {false, true, 2, true},
        {true, true, 2, true},   {false, false, 0, true}, {true, true, 3, true},
    };
    for (const Case& c : cases) {
        ayarlar(c.musteriKapali, c.plasiyerKapali);
        ScriptedPrompter prompter;
        EXPECT_EQ(app::ProgramAktifMi(*db, c.kullaniciTipi, prompter), c.devam) << c.kullaniciTipi;
        if (c.devam) {
            EXPECT_TRUE(prompter.kayitlar.isEmpty());
        } else {
            ASSERT_EQ(prompter.kayitlar.size(), 1);
            EXPECT_EQ(prompter.kayitlar[0].metin,
                      QStringLiteral("Sistem bakımda, lütfen daha sonra giriniz."));
            EXPECT_EQ(prompter.kayitlar[0].kind, 1);
        }
    }
}

// The fixture starts with an empty settings table, and no row means nothing is switched off.
TEST_F(BaslangicTest, NoSettingsRowSwitchesNothingOff) {
    ScriptedPrompter prompter;
    EXPECT_TRUE(app::ProgramAktifMi(*db, 0, prompter));
}

// GRUP is held by A1 and A2, so it counts as linked. TEK is held by B1 alone, so it does not. An
// empty key gives false. The text with quotes in it is matched as a literal key, finds no account,
// and gives false.
TEST_F(BaslangicTest, LinkedAccountsNeedMoreThanOneAccountWithTheKey) {
    db->native().execute(
        QStringLiteral("INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM, AYNICARI) VALUES ('A1', 'Bir', "
                       "'GRUP'), ('A2', 'İki', 'GRUP'), "
                       "('B1', 'Üç', 'TEK'), ('C1', 'Dört', '')"));
    EXPECT_TRUE(app::bagliHesapVar(*db, QStringLiteral("GRUP")));
    EXPECT_FALSE(app::bagliHesapVar(*db, QStringLiteral("TEK")));
    EXPECT_FALSE(app::bagliHesapVar(*db, QString()));
    EXPECT_FALSE(app::bagliHesapVar(*db, QStringLiteral("GRUP' OR '1'='1")));
}

// A currency id with no row gives 0.0 rather than an error; id 2 returns the stored DOVIZ_DEGER
// unchanged.
TEST_F(BaslangicTest, CurrencyRateIsZeroWithoutARow) {
    db->native().execute(
        QStringLiteral("INSERT INTO TB_DOVIZ (DOVIZ_ID, DOVIZ_KODU, DOVIZ_ACIKLAMA, DOVIZ_DEGER) VALUES (2, "
                       "'EUR', 'EURO', 48.9132)"));
    EXPECT_DOUBLE_EQ(app::dovizDegeri(*db, 2), 48.9132);
    EXPECT_DOUBLE_EQ(app::dovizDegeri(*db, 1), 0.0);
}

// With no settings row the server version is an empty string. After one row is inserted, the
// VERSIYON text comes back exactly as stored.
TEST_F(BaslangicTest, ServerVersionIsReadFromTheDatabase) {
    EXPECT_EQ(app::sunucuSurumu(*db), QString());
    db->native().execute(QStringLiteral("INSERT INTO TB_AYARLAR (VERSIYON) VALUES ('1.0.0.7')"));
    EXPECT_EQ(app::sunucuSurumu(*db), QStringLiteral("1.0.0.7"));
}

// The result depends only on Plasiyermi, Durumu and FaturaKilit. A customer in state B with the
// invoice lock set gets `FaturaMesaj`; the same customer without the lock, or in state C, gets
// nothing. A representative gets the fixed invoice-lock text for B and the all-operations text for
// C whatever FaturaKilit says, and an empty state gives an empty message.
TEST(BaslangicKurallari, LockMessagesByUserKindAndState) {
    struct Case {
        bool plasiyer;
        bool faturaKilit;
        const char* durum;
        QString mesaj;
    };
    const QString fatura = QStringLiteral("Faturalama kilidi: muhasebeyi arayınız.");
    const Case cases[] = {
        {false, true, "B", fatura},
        {false, false, "B", QString()},
        {false, true, "C", QString()},
        {true, false, "B", QStringLiteral("Müşteri Fatura işlemlerine kilitli")},
        {true, false, "C", QStringLiteral("Müşteri Tüm işlemlere Kilitli")},
        {true, true, "", QString()},
    };
    for (const Case& c : cases) {
        app::TProgramUser user;
        user.Plasiyermi = c.plasiyer ? QStringLiteral("E") : QStringLiteral("H");
        user.Durumu = QString::fromLatin1(c.durum);
        // `TProperties` needs an installation folder and an identity even though only
        // `FaturaKilit` and `FaturaMesaj` matter here, so a "." folder and a default identity are
        // passed.
        app::TProperties props(app::Installation(QStringLiteral(".")), app::KurulumKimligi{});
        props.FaturaKilit = c.faturaKilit;
        props.FaturaMesaj = fatura;
        EXPECT_EQ(app::kilitMesaji(user, props), c.mesaj) << c.plasiyer << c.durum;
    }
}

// The minute is hours × 60 + minutes with the seconds dropped: 01:30:45 gives 90 and 23:59:59
// gives 1439.
TEST(BaslangicKurallari, TimeToMinuteDropsSeconds) {
    EXPECT_EQ(app::TimeToMinute(QTime(0, 0, 59)), 0);
    EXPECT_EQ(app::TimeToMinute(QTime(1, 30, 45)), 90);
    EXPECT_EQ(app::TimeToMinute(QTime(23, 59, 59)), 1439);
}

// Only the program's own version counts as equal. An empty server version is reported as
// different, as is any other text.
TEST(BaslangicKurallari, AnEmptyServerVersionDiffersFromEveryProgramVersion) {
    EXPECT_TRUE(app::surumFarkli(QString()));
    EXPECT_FALSE(app::surumFarkli(app::programVersion()));
    EXPECT_TRUE(app::surumFarkli(QStringLiteral("0.9.0.0")));
}
