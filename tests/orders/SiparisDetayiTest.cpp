#include "orders/SiparisDetayi.h"

#include "SiparisOrtami.h"

#include <QLocale>

#include <gtest/gtest.h>

using db::Tutar;
using orders::SiparisDetayi;

namespace {

Tutar tl(const char* metin) { return Tutar::fromString(QLatin1String(metin)); }

TEST(PuanNotu, SinirlarTablodakiYereDuser) {
    const struct {
        const char* net;
        const char* alis;
        const char* puan;
    } durumlar[] = {
        {"100", "100", "H"},     // no margin
        {"100", "120", "H"},     // negative
        {"0", "50", "H"},        // no net total: nothing to divide by
        {"100", "95", "G"},      // exactly 5
        {"100", "94.99", "F"},   // just above 5
        {"100", "90", "F"},      // exactly 10
        {"100", "80", "D"},      // exactly 20
        {"100", "70", "B"},      // exactly 30
        {"100", "69.99", "A"},   // 30.01
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(orders::puanNotu(tl(d.net), tl(d.alis)), QLatin1String(d.puan)) << d.net << " " << d.alis;
}

TEST(AltToplamlar, GenelIskontolarSirayla) {
    // Rates 10, 10 and 0 on a base of 100: 10, then 9, then 0.
    const orders::AltToplamlar t =
        orders::altToplamlariHesapla(tl("100"), tl("19"), tl("16.2"), tl("0"), 10, 10, 0);
    EXPECT_EQ(t.genelIsk1t, tl("10"));
    EXPECT_EQ(t.genelIsk2t, tl("9"));
    EXPECT_EQ(t.genelIsk3t, tl("0"));
    EXPECT_EQ(t.genelToplam, tl("97.2"));
}

class SiparisDetayiTest : public ::testing::Test {
protected:
    SiparisOrtami o;
    SiparisDetayi detay{*o.db, o.prompter};
    double baslik(const char* alan) { return detay.baslik().number(QLatin1String(alan)); }
};

TEST_F(SiparisDetayiTest, BakiyeIsaretsizGosterilir) {
    const int no = o.siparisEkle({QStringLiteral("S1:1:100:0")});
    for (const auto& [borc, alacak] : {std::pair{500, 250}, std::pair{250, 500}}) {
        o.sql(QStringLiteral("DELETE FROM erp.TBLCAHAR"));
        o.sql(QStringLiteral("INSERT INTO erp.TBLCAHAR (CARI_KOD, TARIH, BORC, ALACAK) VALUES ('C1', '2026-01-01', :B, 0), "
                             "('C1', '2026-02-01', 0, :A)"),
              {{QStringLiteral("B"), borc}, {QStringLiteral("A"), alacak}});
        ASSERT_TRUE(detay.SiparisYukle(no));
        EXPECT_EQ(detay.bakiye().bakiye, tl("250"));
        EXPECT_EQ(detay.bakiye().borc, Tutar::fromDouble(borc));
    }
}

TEST_F(SiparisDetayiTest, KalemsizSiparisSessizceYuklenmez) {
    const int no = o.siparisEkle({});
    EXPECT_FALSE(detay.SiparisYukle(no));
    EXPECT_TRUE(o.prompter.kayitlar.isEmpty());
    EXPECT_TRUE(detay.baslikVar());
    // Totals of an order without lines are 0, not NULL.
    detay.actAltHesap();
    EXPECT_EQ(o.deger(QStringLiteral("SELECT GENEL_TOPLAM FROM TB_SIPARIS WHERE SIPARIS_NO = :N"),
                      {{QStringLiteral("N"), no}}),
              QVariant(0.0));
}

TEST_F(SiparisDetayiTest, YuklemeHatasiSoylenir) {
    const int no = o.siparisEkle({QStringLiteral("S1:1:100:0")});
    o.sql(QStringLiteral("DROP TABLE TB_CARISABIT"));
    EXPECT_FALSE(detay.SiparisYukle(no));
    ASSERT_EQ(o.prompter.uyarilar().size(), 1);
    EXPECT_TRUE(o.prompter.uyarilar().first().startsWith(QStringLiteral("Sipariş Açılamadı : ")));
    EXPECT_EQ(o.prompter.kayitlar.first().kind, 1);
}

TEST_F(SiparisDetayiTest, SatirDegisinceToplamlarVePuanYenilenir) {
    const int no = o.siparisEkle({QStringLiteral("S1:2:100:0"), QStringLiteral("S2:4:50:10")});
    o.sql(QStringLiteral("UPDATE TB_SIPARIS SET GENEL_ISK1O = 10, GENEL_ISK2O = 10 WHERE SIPARIS_NO = :N"),
          {{QStringLiteral("N"), no}});
    // A decimal-comma locale must not change what reaches the statement.
    const QLocale onceki;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_TRUE(detay.SiparisYukle(no));
    const QString ilkPuan = detay.puan();
    const qint64 ikinci = detay.kalemler().at(1, detay.kalemler().columnIndex(QStringLiteral("inckeyno"))).toLongLong();
    orders::SatirDegisikligi d{ikinci, 6, {0, 0, 0, 70, 0, 0}};
    ASSERT_TRUE(detay.satirGuncelle(d));
    detay.satirDegistiktenSonra();
    QLocale::setDefault(onceki);

    // Gross 200 + 300; the second line 300 × 0.3 after its discount; general 10 % then 10 %.
    EXPECT_DOUBLE_EQ(baslik("brut_toplam"), 500);
    const double satirlar = 200 + 90;
    EXPECT_NEAR(baslik("iskonto"), 500 - satirlar * 0.81, 1e-9);
    EXPECT_NEAR(baslik("kdv"), satirlar * 0.81 * 0.2, 1e-9);
    EXPECT_NEAR(baslik("genel_isk1t"), 29, 1e-9);
    EXPECT_NEAR(baslik("genel_isk2t"), 26.1, 1e-9);
    // The edited line's net price followed its discounts, and with it the grade.
    EXPECT_NEAR(detay.kalemler().at(1, detay.kalemler().columnIndex(QStringLiteral("netfiyat"))).toDouble(), 15, 1e-9);
    EXPECT_EQ(ilkPuan, QStringLiteral("A"));
    EXPECT_EQ(detay.puan(), QStringLiteral("D"));  // (290 − 240) × 100 / 290
}

TEST_F(SiparisDetayiTest, SatirGuncellemeHatasiGeriAlinirVeSoylenir) {
    const int no = o.siparisEkle({QStringLiteral("S1:2:100:0")});
    ASSERT_TRUE(detay.SiparisYukle(no));
    o.sql(QStringLiteral("CREATE TRIGGER TR_RED BEFORE UPDATE ON TB_SIPARISDETAY BEGIN SELECT RAISE(ABORT, 'kilitli'); END"));
    EXPECT_FALSE(detay.satirGuncelle({1, 5, {}}));
    EXPECT_EQ(o.prompter.uyarilar(), QStringList{QStringLiteral("İşlem Tamamlanamadı..")});
    EXPECT_FALSE(o.db->inTransaction());
}

TEST_F(SiparisDetayiTest, SatirSilmeSorusu) {
    const int no = o.siparisEkle({QStringLiteral("S1:1:100:0"), QStringLiteral("S2:1:50:0")});
    ASSERT_TRUE(detay.SiparisYukle(no));
    detay.actAltHesap();
    const double brut = baslik("brut_toplam");
    const qint64 ilk = detay.kalemler().at(0, detay.kalemler().columnIndex(QStringLiteral("inckeyno"))).toLongLong();

    // "No": the grade is computed again (here from a price changed meanwhile), the totals are not.
    o.sql(QStringLiteral("UPDATE TB_STOKSABIT SET ALIS_FIAT1 = 200"));
    const QString once = detay.puan();
    o.prompter.cevaplar.enqueue(false);
    detay.satirSil(ilk);
    EXPECT_EQ(detay.puan(), QStringLiteral("H"));
    EXPECT_NE(detay.puan(), once);
    EXPECT_DOUBLE_EQ(baslik("brut_toplam"), brut);
    EXPECT_EQ(detay.kalemler().rowCount(), 2);

    o.prompter.cevaplar.enqueue(true);
    detay.satirSil(ilk);
    EXPECT_EQ(detay.kalemler().rowCount(), 1);
    EXPECT_DOUBLE_EQ(baslik("brut_toplam"), 50);
    EXPECT_EQ(o.prompter.kayitlar.first().metin, QStringLiteral("Satır silinecek eminmisiniz..."));
}

TEST_F(SiparisDetayiTest, MuhasebeOnayi) {
    const int no = o.siparisEkle({QStringLiteral("S1:1:100:0")});
    ASSERT_TRUE(detay.SiparisYukle(no));
    int yaslandirma = 0;
    o.prompter.cevaplar.enqueue(true);
    EXPECT_TRUE(detay.muhasebeOnayla(QStringLiteral("DESTEK"), [&] { ++yaslandirma; }));
    EXPECT_EQ(yaslandirma, 1);
    EXPECT_EQ(o.deger(QStringLiteral("SELECT MUHASEBE_ONAY || ONAYLAYAN FROM TB_SIPARIS")).toString(),
              QStringLiteral("EDESTEK"));

    // Approved already: nothing at all happens, not even a question.
    detay.baslikYenile();
    o.prompter.kayitlar.clear();
    EXPECT_FALSE(detay.muhasebeOnayla(QStringLiteral("DESTEK"), [&] { ++yaslandirma; }));
    EXPECT_TRUE(o.prompter.kayitlar.isEmpty());
    EXPECT_EQ(yaslandirma, 1);
}

TEST_F(SiparisDetayiTest, IptalSiparisiSilmezSadeceBekleyeniIptalEder) {
    const int no = o.siparisEkle({QStringLiteral("S1:1:100:0")});
    ASSERT_TRUE(detay.SiparisYukle(no));
    o.prompter.cevaplar.enqueue(true);
    EXPECT_TRUE(detay.siparisiSil(QStringLiteral("DESTEK")));
    EXPECT_EQ(o.onay(no), QStringLiteral("S"));
    EXPECT_EQ(o.deger(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARISDETAY")).toInt(), 1);

    // A transferred order never turns "S".
    const int aktarilmis = o.siparisEkle({QStringLiteral("S1:1:100:0")});
    o.sql(QStringLiteral("UPDATE TB_SIPARIS SET ONAYLANMIS = 'E' WHERE SIPARIS_NO = :N"), {{QStringLiteral("N"), aktarilmis}});
    SiparisDetayi ikinci(*o.db, o.prompter);
    ASSERT_TRUE(ikinci.SiparisYukle(aktarilmis));
    o.prompter.kayitlar.clear();
    o.prompter.cevaplar.enqueue(true);
    EXPECT_FALSE(ikinci.siparisiSil(QStringLiteral("DESTEK")));
    EXPECT_EQ(o.onay(aktarilmis), QStringLiteral("E"));
    ASSERT_EQ(o.prompter.uyarilar().size(), 1);
    EXPECT_EQ(o.prompter.kayitlar.last().kind, 1);
}

}  // namespace
