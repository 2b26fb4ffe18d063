/*
 * Tests MusteriYukle, which looks up a customer code in the company database, copies the
 * customer's fields into a TProgramUser and returns the name along with the status-bar texts.
 * BosSirket supplies the database; SetUp adds one customer row and sets terminal 3 on the user.
 * The cases cover a known code, an unknown code after a known one, and a view without the AYNICARI
 * column, where the error is thrown but the fields already read stay set.
 */
#include "app/MusteriYukle.h"
#include "db/DbError.h"
#include "embedded/EmbeddedDatabase.h"

#include "support/BosSirket.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class MusteriYukleTest : public ::testing::Test, public BosSirket {
protected:
    void SetUp() override {
        db->native().execute(QStringLiteral(
            "INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM, ADRES1, IL, ILCE, TEL1, CARI_DURUMU, KOSUL_KODU, "
            "AYNICARI, IS_KARGOLIMIT) VALUES ('120.01.001', 'Özkan Oto Yedek Parça', 'Sanayi Sitesi 4. "
            "Blok', "
            "'İZMİR', 'Bornova', '0232 555 44 33', 'B', 'K2', 'GRUP1', 1)"));
        // Terminal 3 shows up as "Terminal No: 3" among the status panels.
        user.TerninalNo = 3;
    }

    app::TProgramUser user;
};

TEST_F(MusteriYukleTest, KnownCustomerFillsTheRecordAndTheStatusBar) {
    const app::MusteriGorunumu g = app::MusteriYukle(*db, user, QStringLiteral("120.01.001"));

    EXPECT_EQ(user.CariKodu, QStringLiteral("120.01.001"));
    EXPECT_EQ(user.Cariisim, QStringLiteral("Özkan Oto Yedek Parça"));
    EXPECT_EQ(user.CariAdres, QStringLiteral("Sanayi Sitesi 4. Blok"));
    EXPECT_EQ(user.CariIl, QStringLiteral("İZMİR"));
    EXPECT_EQ(user.CariIlce, QStringLiteral("Bornova"));
    EXPECT_EQ(user.CariTel, QStringLiteral("0232 555 44 33"));
    EXPECT_EQ(user.Durumu, QStringLiteral("B"));
    EXPECT_EQ(user.AyniCari, QStringLiteral("GRUP1"));
    EXPECT_TRUE(user.KargoLimitAktif);

    EXPECT_EQ(g.isim, QStringLiteral("Özkan Oto Yedek Parça"));
    // Five panels in a fixed order: code, title, terminal, KOSUL_KODU under the label "K1", then
    // phone.
    EXPECT_EQ(g.durumPanelleri, QStringList({"Kodu : 120.01.001", "Ünvanı : Özkan Oto Yedek Parça",
                                           "Terminal No: 3", "K1 : K2", "Tel: 0232 555 44 33"}));
}

// Loading a known customer first shows that an unknown code clears every field, not just those it
// would set.
TEST_F(MusteriYukleTest, UnknownCodeLeavesAnOpenCustomerWithEmptyTexts) {
    // Values of the previous customer must not survive the change.
    app::MusteriYukle(*db, user, QStringLiteral("120.01.001"));
    // The code is stored even though no row matches, and the panels still show it with empty
    // values.
    const app::MusteriGorunumu g = app::MusteriYukle(*db, user, QStringLiteral("999.99.999"));

    EXPECT_EQ(user.CariKodu, QStringLiteral("999.99.999"));
    for (const QString* field : {&user.Cariisim, &user.CariAdres, &user.CariIl, &user.CariIlce, &user.CariTel,
                                 &user.Durumu, &user.AyniCari})
        EXPECT_EQ(*field, QString());
    EXPECT_FALSE(user.KargoLimitAktif);
    EXPECT_EQ(g.isim, QString());
    EXPECT_EQ(g.durumPanelleri,
              QStringList({"Kodu : 999.99.999", "Ünvanı : ", "Terminal No: 3", "K1 : ", "Tel: "}));
}

// The error reaches the caller as db::DbError; the code and Durumu are already set, while
// KargoLimitAktif stays false.
TEST_F(MusteriYukleTest, MissingColumnPropagatesAndKeepsWhatWasRead) {
    // An older server view without the linked-accounts key.
    db->native().execute(QStringLiteral("DROP VIEW VW_CARI"));
    db->native().execute(
        QStringLiteral("CREATE VIEW VW_CARI AS SELECT CARI_KOD, CARI_ISIM, ADRES1, IL, ILCE, "
                       "TEL1, CARI_DURUMU, KOSUL_KODU, IS_KARGOLIMIT FROM TB_CARISABIT"));

    EXPECT_THROW(app::MusteriYukle(*db, user, QStringLiteral("120.01.001")), db::DbError);
    EXPECT_EQ(user.CariKodu, QStringLiteral("120.01.001"));
    EXPECT_EQ(user.Durumu, QStringLiteral("B"));
    EXPECT_FALSE(user.KargoLimitAktif);
}

}  // namespace
