/*
 * Checks the order detail logic. It first tests the free functions puanNotu and
 * altToplamlariHesapla on plain amounts, then a SiparisDetayi built over the environment's
 * database and prompter. Every fixture test inserts an order and loads it with SiparisYukle before
 * it edits, deletes, approves or cancels. Results are read back through SQL, the header fields,
 * the lines model and the prompter's records. Failures are forced with triggers, a dropped table
 * or a renamed column, to check that nothing half-written stays and no transaction is left open.
 */
#include "orders/SiparisDetayi.h"

#include "SiparisOrtami.h"

#include "db/DbError.h"

#include <QLocale>

#include <gtest/gtest.h>

using db::Tutar;
using orders::SiparisDetayi;

namespace {

// Builds amounts from decimal text through Tutar::metinden, so "94.99" in the tables below is that
// exact amount.
Tutar tl(const char* metin) { return Tutar::metinden(QLatin1String(metin)); }

// Each row pins a grade boundary of the margin (net − cost) × 100 / net. For net 100, cost 95
// gives 5 and G, while cost 94.99 gives 5.01 and F.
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

// Each general discount applies to what the previous one left: 100 − 10 = 90, then 10 % of 90 is
// 9. The 81 left plus the third argument 16.2 gives the 97.2 grand total.
TEST(AltToplamlar, GenelIskontolarSirayla) {
    // Rates 10, 10 and 0 on a base of 100: 10, then 9, then 0.
    const orders::AltToplamlar t =
        orders::altToplamlariHesapla(tl("100"), tl("19"), tl("16.2"), tl("0"), 10, 10, 0);
    EXPECT_EQ(t.genelIsk1t, tl("10"));
    EXPECT_EQ(t.genelIsk2t, tl("9"));
    EXPECT_EQ(t.genelIsk3t, tl("0"));
    EXPECT_EQ(t.genelToplam, tl("97.2"));
}

// Unrounded, the total would be 20.10 + 2.0070 = 22.107. The expected 22.11 shows that the total
// is built from the already rounded 2.01.
TEST(AltToplamlar, KdvBirKezKurusaYuvarlanir) {
    // The statement's exact VAT of 2.0070 is 2.01 on the order, and the grand total follows it.
    const orders::AltToplamlar t =
        orders::altToplamlariHesapla(tl("20.10"), tl("0"), tl("2.0070"), tl("0"), 0, 0, 0);
    EXPECT_EQ(t.kdv, tl("2.01"));
    EXPECT_EQ(t.genelToplam, tl("22.11"));
}

class SiparisDetayiTest : public ::testing::Test {
protected:
    SiparisOrtami o;
    SiparisDetayi detay{*o.db, o.prompter};
    // Reads a numeric header field of the loaded order by name, as a double.
    double baslik(const char* alan) { return detay.baslik().number(QLatin1String(alan)); }
};

// Debit 500 against credit 250 and the reverse both give 250, so the balance loses its sign while
// borc keeps the debit sum.
TEST_F(SiparisDetayiTest, BakiyeIsaretsizGosterilir) {
    const int no = o.siparisEkle({QStringLiteral("S1:1:100:0")});
    for (const auto& [borc, alacak] : {std::pair{500, 250}, std::pair{250, 500}}) {
        o.sql(QStringLiteral("DELETE FROM erp.TBLCAHAR"));
        o.sql(QStringLiteral("INSERT INTO erp.TBLCAHAR (CARI_KOD, TARIH, BORC, ALACAK) VALUES ('C1', '2026-01-01', :B, 0), "
                             "('C1', '2026-02-01', 0, :A)"),
              {{QStringLiteral("B"), borc}, {QStringLiteral("A"), alacak}});
        // Loaded again on each pass so the replaced ledger rows are read.
        ASSERT_TRUE(detay.SiparisYukle(no));
        EXPECT_EQ(detay.bakiye().bakiye, tl("250"));
        EXPECT_EQ(detay.bakiye().borc, Tutar::ondaliktan(borc));
    }
}

// An order without lines makes SiparisYukle return false with no prompt, yet the header is still
// loaded for actAltHesap.
TEST_F(SiparisDetayiTest, KalemsizSiparisSessizceYuklenmez) {
    const int no = o.siparisEkle({});
    EXPECT_FALSE(detay.SiparisYukle(no));
    EXPECT_TRUE(o.prompter.kayitlar.isEmpty());
    EXPECT_TRUE(detay.baslikVar());
    // Totals of an order without lines are 0, not NULL.
    detay.actAltHesap();
    // Compared with QVariant(0.0), so a NULL total does not pass.
    EXPECT_EQ(o.deger(QStringLiteral("SELECT GENEL_TOPLAM FROM TB_SIPARIS WHERE SIPARIS_NO = :N"),
                      {{QStringLiteral("N"), no}}),
              QVariant(0.0));
}

TEST_F(SiparisDetayiTest, YuklemeHatasiSoylenir) {
    const int no = o.siparisEkle({QStringLiteral("S1:1:100:0")});
    // With the customer table gone the load fails. This must show as exactly one warning that
    // carries the load-failure prefix.
    o.sql(QStringLiteral("DROP TABLE TB_CARISABIT"));
    EXPECT_FALSE(detay.SiparisYukle(no));
    ASSERT_EQ(o.prompter.uyarilar().size(), 1);
    EXPECT_TRUE(o.prompter.uyarilar().first().startsWith(QStringLiteral("Sipariş Açılamadı : ")));
    EXPECT_EQ(o.prompter.kayitlar.first().kind, 1);
}

// The lines start as S1 2 × 100 = 200 and S2 4 × 50 less 10 % = 180, a net of 380 against a cost
// of 2 × 60 + 4 × 20 = 200, which is grade A. The edit sets S2 to 6 with only its fourth discount,
// at 70: gross 300, net price 15, line net 90. The lines then sum to 290 against a cost of 240.
TEST_F(SiparisDetayiTest, SatirDegisinceToplamlarVePuanYenilenir) {
    const int no = o.siparisEkle({QStringLiteral("S1:2:100:0"), QStringLiteral("S2:4:50:10")});
    o.sql(QStringLiteral("UPDATE TB_SIPARIS SET GENEL_ISK1O = 10, GENEL_ISK2O = 10 WHERE SIPARIS_NO = :N"),
          {{QStringLiteral("N"), no}});
    // A decimal-comma locale must not change what reaches the statement.
    const QLocale onceki;
    // The default locale is switched around loading and editing and restored afterwards. The
    // totals below must still match point-decimal arithmetic.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_TRUE(detay.SiparisYukle(no));
    const QString ilkPuan = detay.puan();
    // This row's INCKEYNO is the key the change targets; row 1 is the second line loaded.
    const qint64 ikinci = detay.kalemler().at(1, detay.kalemler().columnIndex(QStringLiteral("inckeyno"))).toLongLong();
    // Fields in order are the key, the new quantity 6, and six discount rates that replace the
    // line's own, so its old 10 % is gone (50 × 0.3 = 15).
    orders::SatirDegisikligi d{ikinci, 6, {0, 0, 0, 70, 0, 0}};
    ASSERT_TRUE(detay.satirGuncelle(d));
    detay.satirDegistiktenSonra();
    QLocale::setDefault(onceki);

    // Gross 200 + 300; the second line 300 × 0.3 after its discount; general 10 % then 10 %.
    EXPECT_DOUBLE_EQ(baslik("brut_toplam"), 500);
    // The two lines' nets after their own discounts. The factor 0.81 is what remains after the two
    // general 10 % discounts.
    const double satirlar = 200 + 90;
    EXPECT_NEAR(baslik("iskonto"), 500 - satirlar * 0.81, 1e-9);
    EXPECT_NEAR(baslik("kdv"), satirlar * 0.81 * 0.2, 1e-9);
    // 10 % of 290 is 29, then 10 % of the remaining 261 is 26.1.
    EXPECT_NEAR(baslik("genel_isk1t"), 29, 1e-9);
    EXPECT_NEAR(baslik("genel_isk2t"), 26.1, 1e-9);
    // The edited line's net price followed its discounts, and with it the grade.
    EXPECT_NEAR(detay.kalemler().at(1, detay.kalemler().columnIndex(QStringLiteral("netfiyat"))).toDouble(), 15, 1e-9);
    // The grade uses the 290 of line nets, not the total after general discounts, which gives
    // about 17.2 and D.
    EXPECT_EQ(ilkPuan, QStringLiteral("A"));
    EXPECT_EQ(detay.puan(), QStringLiteral("D"));  // (290 − 240) × 100 / 290
}

TEST_F(SiparisDetayiTest, SatirGuncellemeHatasiGeriAlinirVeSoylenir) {
    const int no = o.siparisEkle({QStringLiteral("S1:2:100:0")});
    ASSERT_TRUE(detay.SiparisYukle(no));
    // The trigger aborts every update of a detail row, so the line write itself fails.
    o.sql(QStringLiteral("CREATE TRIGGER TR_RED BEFORE UPDATE ON TB_SIPARISDETAY BEGIN SELECT RAISE(ABORT, 'kilitli'); END"));
    EXPECT_FALSE(detay.satirGuncelle({1, 5, {}}));
    EXPECT_EQ(o.prompter.uyarilar(), QStringList{QStringLiteral("İşlem Tamamlanamadı..")});
    // The failed write must leave no transaction open on the shared connection.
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
    // On yes the S1 line goes, and the gross drops to the 50 of S2.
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
    // The callback passed in runs once after a yes, and the approval and the approver's name are
    // stored on the order.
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
    // Cancelling marks the order 'S' and keeps its line in TB_SIPARISDETAY.
    EXPECT_TRUE(detay.siparisiSil(QStringLiteral("DESTEK")));
    EXPECT_EQ(o.onay(no), QStringLiteral("S"));
    EXPECT_EQ(o.deger(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARISDETAY")).toInt(), 1);

    // A transferred order never turns "S".
    const int aktarilmis = o.siparisEkle({QStringLiteral("S1:1:100:0")});
    o.sql(QStringLiteral("UPDATE TB_SIPARIS SET ONAYLANMIS = 'E' WHERE SIPARIS_NO = :N"), {{QStringLiteral("N"), aktarilmis}});
    // A second object loads the transferred order. Its refusal is a single warning of kind 1, and
    // the state stays 'E'.
    SiparisDetayi ikinci(*o.db, o.prompter);
    ASSERT_TRUE(ikinci.SiparisYukle(aktarilmis));
    o.prompter.kayitlar.clear();
    o.prompter.cevaplar.enqueue(true);
    EXPECT_FALSE(ikinci.siparisiSil(QStringLiteral("DESTEK")));
    EXPECT_EQ(o.onay(aktarilmis), QStringLiteral("E"));
    ASSERT_EQ(o.prompter.uyarilar().size(), 1);
    EXPECT_EQ(o.prompter.kayitlar.last().kind, 1);
}

// An order that went on to the ERP, is on its way there, was cancelled or locked after the window
// opened is never changed from the window: lines, totals and state stay, the user is told why. A
// failed order ("X") is still the distributor's to correct or cancel.
TEST_F(SiparisDetayiTest, DegisiklikSiparisinSimdikiDurumunaBakar) {
    // Five states times three actions give fifteen runs. Each runs on a fresh order of S1 2 × 100
    // and S2 1 × 50, so gross is 250 and quantity is 3.
    const struct {
        const char* ad;
        const char* durum;  // applied after the window loaded the order
        const char* mesajKoku;  // nullptr: the change is made
    } durumlar[] = {
        {"aktarılmış", "ONAYLANMIS = 'E'", "Sipariş sisteme aktarılmış, "},
        {"aktarılıyor", "ONAYLANMIS = 'A', AKTARIM_NO = 'B00000000000001'", "Sipariş Netsis'e aktarılıyor, "},
        {"iptal", "ONAYLANMIS = 'S'", "Sipariş silinmiş, "},
        {"sonradan kilitlenmiş", "KILITLI = 'E'", "Sipariş Kilitlenmiş işlem yapamazsınız..."},
        {"aktarılamamış", "ONAYLANMIS = 'X'", nullptr},
    };
    const char* islemler[] = {"satır", "sil", "iptal"};
    for (const auto& d : durumlar) {
        for (const char* islem : islemler) {
            SCOPED_TRACE(std::string(d.ad) + " / " + islem);
            const int no = o.siparisEkle({QStringLiteral("S1:2:100:0"), QStringLiteral("S2:1:50:0")});
            SiparisDetayi pencere(*o.db, o.prompter);
            ASSERT_TRUE(pencere.SiparisYukle(no));
            // Totals are written before the state change, so a 250 read later shows they were not
            // rewritten when the action was refused.
            pencere.actAltHesap();
            // The state is set after loading, so the window's own copy still shows the order as
            // open and the action has to check the stored row.
            o.sql(QStringLiteral("UPDATE TB_SIPARIS SET %1 WHERE SIPARIS_NO = :N").arg(QLatin1String(d.durum)),
                  {{QStringLiteral("N"), no}});
            const QString onceki = o.onay(no);
            const qint64 ilk =
                pencere.kalemler().at(0, pencere.kalemler().columnIndex(QStringLiteral("inckeyno"))).toLongLong();
            o.prompter.kayitlar.clear();
            const QString islemAdi = QLatin1String(islem);
            if (islemAdi == QLatin1String("satır")) {
                // Of these states only 'X' lets the edit through, and satirGuncelle then returns
                // true.
                EXPECT_EQ(pencere.satirGuncelle({ilk, 9, {}}), d.mesajKoku == nullptr);
            } else if (islemAdi == QLatin1String("sil")) {
                o.prompter.cevaplar.enqueue(true);
                pencere.satirSil(ilk);
            } else {
                o.prompter.cevaplar.enqueue(true);
                EXPECT_EQ(pencere.siparisiSil(QStringLiteral("DESTEK")), d.mesajKoku == nullptr);
            }
            // Refused and accepted runs alike must leave the connection outside a transaction.
            EXPECT_FALSE(o.db->inTransaction());
            const auto sayi = [&](const char* sql) {
                return o.deger(QString::fromUtf8(sql), {{QStringLiteral("N"), no}}).toDouble();
            };
            if (d.mesajKoku) {
                const QStringList uyarilar = o.prompter.uyarilar();
                ASSERT_EQ(uyarilar.size(), 1);
                EXPECT_TRUE(uyarilar.first().startsWith(QString::fromUtf8(d.mesajKoku))) << uyarilar.first().toStdString();
                EXPECT_EQ(sayi("SELECT SUM(MIKTAR) FROM TB_SIPARISDETAY WHERE SIPARIS_NO = :N"), 3);
                EXPECT_EQ(sayi("SELECT BRUT_TOPLAM FROM TB_SIPARIS WHERE SIPARIS_NO = :N"), 250);
                EXPECT_EQ(o.onay(no), onceki);
            } else if (islemAdi == QLatin1String("satır")) {
                EXPECT_EQ(sayi("SELECT BRUT_TOPLAM FROM TB_SIPARIS WHERE SIPARIS_NO = :N"), 950);
            } else if (islemAdi == QLatin1String("sil")) {
                // With the S1 line deleted, only S2's 50 remains.
                EXPECT_EQ(sayi("SELECT BRUT_TOPLAM FROM TB_SIPARIS WHERE SIPARIS_NO = :N"), 50);
            } else {
                EXPECT_EQ(o.onay(no), QStringLiteral("S"));
            }
        }
    }
}

// A line change and the totals it implies land together: when the totals cannot be written the
// line stays as it was, and the error told is the one that stopped the change.
TEST_F(SiparisDetayiTest, SatirVeToplamlarBirlikteYazilir) {
    const int no = o.siparisEkle({QStringLiteral("S1:2:100:0"), QStringLiteral("S2:1:50:0")});
    ASSERT_TRUE(detay.SiparisYukle(no));
    const qint64 ilk = detay.kalemler().at(0, detay.kalemler().columnIndex(QStringLiteral("inckeyno"))).toLongLong();
    // Fires on any update that sets BRUT_TOPLAM, so the totals write aborts after the line write.
    o.sql(QStringLiteral("CREATE TRIGGER TR_TOPLAM BEFORE UPDATE OF BRUT_TOPLAM ON TB_SIPARIS "
                         "BEGIN SELECT RAISE(ABORT, 'toplam yazılamadı'); END"));
    EXPECT_FALSE(detay.satirGuncelle({ilk, 9, {}}));
    EXPECT_EQ(o.prompter.uyarilar(), QStringList{QStringLiteral("İşlem Tamamlanamadı..")});
    // The quantity is still 2, so the line write was undone along with the failed totals.
    EXPECT_EQ(o.deger(QStringLiteral("SELECT MIKTAR FROM TB_SIPARISDETAY WHERE INCKEYNO = :K"), {{QStringLiteral("K"), ilk}})
                  .toDouble(),
              2);

    // The delete's own error goes on even though reading the lines again fails too.
    o.sql(QStringLiteral("ALTER TABLE TB_SIPARISDETAY RENAME COLUMN SP_NOT TO SP_NOT_ESKI"));
    o.prompter.cevaplar.enqueue(true);
    try {
        detay.satirSil(ilk);
        ADD_FAILURE() << "deleted";
    } catch (const db::DbError& e) {
        // The thrown error carries the trigger's message from the totals write, not the later read
        // failure.
        EXPECT_TRUE(e.serverText().contains(QStringLiteral("toplam yazılamadı"))) << e.serverText().toStdString();
    }
    EXPECT_FALSE(o.db->inTransaction());
    // Both lines remain, so the delete was undone too.
    EXPECT_EQ(o.deger(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARISDETAY WHERE SIPARIS_NO = :N"), {{QStringLiteral("N"), no}})
                  .toInt(),
              2);
}

}  // namespace
