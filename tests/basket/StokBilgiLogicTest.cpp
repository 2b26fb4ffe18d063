/*
 * Checks how TStokBilgi loads a stock card, reads the basket line of the current stock code and
 * reports pending orders, each against a test database seeded by direct inserts. Every test sets
 * StokKodu first, because BilgiGetir, SepetKotrol and SiparisKontrol all key on it, and then reads
 * the public fields the call filled. The fixture gives TStokBilgi a lambda that returns the
 * database on each call, the user and a scripted prompter whose recorded messages the tests
 * inspect.
 */
#include "basket/TStokBilgi.h"
#include "catalog/KatalogLogicFixture.h"

#include <gtest/gtest.h>

using namespace basket;
using namespace katalogtest;

namespace {

// ---- TStokBilgi

struct StokBilgiFixture {
    KatalogDb vt;
    app::TProgramUser user = musteri();
    ScriptedPrompter prompter;
    // The lambda captures this, so the fixture must stay where it was built; a copy would leave
    // the object reading the first fixture's database.
    TStokBilgi bilgi{[this]() -> db::Database& { return *vt.db; }, user, prompter};

    // Every line it writes belongs to customer C1 with extra discount 4, owner P7, note 'acil' and
    // special price 12.5. Only the stock code and quantity vary, and the SepetKotrol test expects
    // exactly these values back.
    void sepeteKoy(const QString& stok, double miktar) {
        vt.db->execute(
            QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, cep_isk, kayit_id, sp_not, "
                           "OZELFIYAT) VALUES ('C1', :S, :M, 4, 'P7', 'acil', 12.5)"),
            {{QStringLiteral("S"), stok}, {QStringLiteral("M"), miktar}});
    }
};

TEST(TStokBilgiLogic, BilgiGetirFillsFromTheRowAndKeepsValuesWithoutOne) {
    StokBilgiFixture f;
    // Values go in column order; the fields checked below show which column feeds which, and the
    // '1VAR' text is not asserted.
    f.vt.db->native().execute(
        QStringLiteral("INSERT INTO T_STOKBILGI VALUES ('6204', 'Rulman', 100, 80, 96, '1VAR', '5YOK', "
                       "'3ARA', 1, 10, 15, 'ADET', 50, 1, 'Dikkat')"));
    f.bilgi.StokKodu = QStringLiteral("6204");
    f.bilgi.BilgiGetir();
    EXPECT_EQ(f.bilgi.StokAdi, QStringLiteral("Rulman"));
    EXPECT_DOUBLE_EQ(f.bilgi.ListeFiat, 100);
    EXPECT_DOUBLE_EQ(f.bilgi.NetFiat, 80);
    EXPECT_DOUBLE_EQ(f.bilgi.KdvliNetFiyat, 96);
    EXPECT_EQ(f.bilgi.StokDurum1, QStringLiteral("5YOK"));
    EXPECT_EQ(f.bilgi.StokDurum2, QStringLiteral("3ARA"));
    EXPECT_EQ(f.bilgi.FabrikaDurum, 1);
    EXPECT_EQ(f.bilgi.MinSiparis, 10);
    EXPECT_EQ(f.bilgi.IskontoKisit, 15);
    EXPECT_EQ(f.bilgi.Birim, QStringLiteral("ADET"));
    EXPECT_EQ(f.bilgi.KoliAdedi, 50);
    EXPECT_EQ(f.bilgi.Image, 1);
    EXPECT_EQ(f.bilgi.Uyari, QStringLiteral("Dikkat"));

    // An unknown code finds no row and leaves every field as the previous call left it rather than
    // clearing them.
    f.bilgi.StokKodu = QStringLiteral("YOK");
    f.bilgi.BilgiGetir();
    EXPECT_EQ(f.bilgi.StokAdi, QStringLiteral("Rulman"));
    EXPECT_DOUBLE_EQ(f.bilgi.ListeFiat, 100);
}

// Both places load the same line values; only a call coming from the list warns, with a kind 1
// message naming the owner P7 and the quantity 3.
TEST(TStokBilgiLogic, SepetKotrolAnnouncesAnExistingLineOnlyFromAList) {
    struct Durum {
        const char* yer;
        int mesaj;
    } const durumlar[] = {{"liste", 1}, {"sepet", 0}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.yer);
        StokBilgiFixture f;
        f.sepeteKoy(QStringLiteral("6204"), 3);
        f.bilgi.StokKodu = QStringLiteral("6204");
        f.bilgi.GonderimYeri = QString::fromLatin1(d.yer);
        f.bilgi.SepetKotrol();
        ASSERT_EQ(f.prompter.kayitlar.size(), d.mesaj);
        if (d.mesaj) {
            EXPECT_EQ(
                f.prompter.kayitlar[0].metin,
                QStringLiteral("Bu ürün P7 kullanıcı tarafından 3 adet eklenmiş değiştirmek üzeresiniz.."));
            EXPECT_EQ(f.prompter.kayitlar[0].kind, 1);
        }
        EXPECT_FALSE(f.bilgi.Yeni);
        EXPECT_DOUBLE_EQ(f.bilgi.SiparisMiktar, 3);
        EXPECT_DOUBLE_EQ(f.bilgi.CepIsk, 4);
        EXPECT_DOUBLE_EQ(f.bilgi.OzelFiyat, 12.5);
        EXPECT_EQ(f.bilgi.SatirNot, QStringLiteral("acil"));
        EXPECT_GT(f.bilgi.KayitNumarasi, 0);
    }
}

// The preset values show what SepetKotrol resets when the stock has no basket line: quantity,
// special price, discount and note go to zero or empty and Yeni turns true, while KayitNumarasi
// keeps 41 and no message is shown.
TEST(TStokBilgiLogic, SepetKotrolWithoutALineResetsTheLineValuesButNotItsNumber) {
    StokBilgiFixture f;
    f.bilgi.StokKodu = QStringLiteral("6305");
    f.bilgi.KayitNumarasi = 41;
    f.bilgi.SiparisMiktar = 9;
    f.bilgi.SatirNot = QStringLiteral("eski");
    f.bilgi.OzelFiyat = 3;
    f.bilgi.CepIsk = 2;
    f.bilgi.SepetKotrol();
    EXPECT_TRUE(f.bilgi.Yeni);
    EXPECT_DOUBLE_EQ(f.bilgi.SiparisMiktar, 0);
    EXPECT_DOUBLE_EQ(f.bilgi.OzelFiyat, 0);
    EXPECT_DOUBLE_EQ(f.bilgi.CepIsk, 0);
    EXPECT_TRUE(f.bilgi.SatirNot.isEmpty());
    EXPECT_EQ(f.bilgi.KayitNumarasi, 41);
    EXPECT_TRUE(f.prompter.kayitlar.isEmpty());
}

// A missing T_BEKLEYEN row and a stored zero both come back as 0; only stock B for customer C1
// returns its 7.5.
TEST(TStokBilgiLogic, SiparisKontrolIsZeroWithoutARowAndForZero) {
    StokBilgiFixture f;
    f.vt.db->native().execute(
        QStringLiteral("INSERT INTO T_BEKLEYEN VALUES ('A', 'C1', 0), ('B', 'C1', 7.5)"));
    const struct {
        const char* stok;
        double miktar;
    } durumlar[] = {{"YOK", 0}, {"A", 0}, {"B", 7.5}};
    for (const auto& d : durumlar) {
        f.bilgi.StokKodu = QString::fromLatin1(d.stok);
        EXPECT_DOUBLE_EQ(f.bilgi.SiparisKontrol(QStringLiteral("C1")), d.miktar) << d.stok;
    }
}

}  // namespace
