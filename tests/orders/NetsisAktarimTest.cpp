/*
 * Tests the transfer of company orders to the ERP, both from an order's detail window (detaydan)
 * and as a bulk run over listed orders (topluAktar). The SiparisOrtami fixture supplies the
 * database, a scripted prompter, settings, the user and a recording print service. Each test
 * shapes an order and the ERP tables with SQL, runs a transfer, then reads both sides back. The
 * order's ONAYLANMIS column tells the outcome: H while waiting, A when a cut run leaves the order
 * mid-transfer, E when transferred, and X when it failed with a reason. The tests cover check
 * order, number reservation, resuming cut runs, errors that write nothing, locking, two threads,
 * and the approval list.
 */
#include "orders/NetsisAktarim.h"

#include "orders/SiparisDetayi.h"
#include "orders/SiparisFormu.h"
#include "orders/windows/SiparisOnaySayfasi.h"
#include "ui/grid/TGrid.h"

#include "SiparisOrtami.h"

#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using orders::DetayAktarimGirdisi;
using orders::DetayAktarimSonucu;
using orders::NetsisAktarim;
using orders::SiparisDetayi;

namespace {

// ReelCode keeps what comes before the first "_K": "AB_K1_K2" gives "AB", and "_K" gives an empty
// code. The match is case-sensitive, so "AB_k1" comes back whole.
TEST(ReelCode, IlkKAyrimindanOncesi) {
    const struct {
        const char* kod;
        const char* erp;
    } durumlar[] = {{"ABC_K2", "ABC"}, {"ABC", "ABC"}, {"AB_K1_K2", "AB"}, {"_K", ""}, {"AB_k1", "AB_k1"}};
    // Streaming the input code names the failing case in the test output.
    for (const auto& d : durumlar)
        EXPECT_EQ(orders::ReelCode(QLatin1String(d.kod)), QLatin1String(d.erp)) << d.kod;
}

// Each test gets a fresh environment, so orders, ERP rows and prompter records never carry over
// between tests.
class NetsisAktarimTest : public ::testing::Test {
protected:
    SiparisOrtami o;
    // Relies on member order: o is declared above, so it is built before its database and services
    // are handed to the transfer.
    NetsisAktarim aktarim{o.ortam(*o.db)};

    // The detail window's transfer of order `no` with the given boxes, the question answered yes.
    DetayAktarimSonucu detaydan(int no, DetayAktarimGirdisi& girdi, bool evet = true) {
        SiparisDetayi detay(*o.db, o.prompter);
        detay.SiparisYukle(no);
        // The answer is queued before the call because the transfer asks its confirmation through
        // the scripted prompter. Passing false makes the run end with Kapat and nothing written.
        o.prompter.cevaplar.enqueue(evet);
        return aktarim.detaydan(detay, girdi);
    }
    // An empty belgeNo makes the transfer take the next number of series "B". The date and the
    // reply text are fixed so that later reads can be compared.
    DetayAktarimGirdisi girdi(const QString& belgeNo = {}) {
        DetayAktarimGirdisi g;
        g.belgeNo = belgeNo;
        g.seri = QStringLiteral("B");
        g.tarih = QDate(2026, 12, 13);
        g.cevap = QStringLiteral("Hazırlanıyor");
        return g;
    }
    // ERP headers store the company order number as text in ACIKLAMA, so :A is bound to the number
    // turned into a string.
    QString erp(const QString& sql, int no) {
        return o.deger(sql, {{QStringLiteral("A"), QString::number(no)}}).toString();
    }
};

// The checks run in a fixed order, and each case stops at a different one. None of them may write
// an ERP order or leave a transaction open.
TEST_F(NetsisAktarimTest, DetayKontrolleriSirayla) {
    struct Durum {
        const char* ad;
        std::function<int()> hazirla;
        QString belgeNo;
        bool soruVar;
        DetayAktarimSonucu sonuc;
        const char* mesaj;
    };
    // Successful numbers are "B" plus 14 digits, 15 characters in all. "B0000000000001" has only
    // 13 digits, so it comes back as NumaraOdak with no warning, meaning the number box should
    // take focus.
    const std::vector<Durum> durumlar = {
        {"muhasebe onayı bekleniyor",
         [&] {
             o.ayarlar.MuhasebeOnay = true;
             return o.siparisEkle({QStringLiteral("S1:1:100:0")});
         },
         {}, false, DetayAktarimSonucu::Kal, "Muhasebe Onayından sonra netsise çevirebilirsiniz...."},
        {"kalem yok", [&] { return o.siparisEkle({}); }, {}, false, DetayAktarimSonucu::Kal,
         "Siparişte Kalem Bilgileri Bulunamadı"},
        {"14 karakterlik numara", [&] { return o.siparisEkle({QStringLiteral("S1:1:100:0")}); },
         QStringLiteral("B0000000000001"), false, DetayAktarimSonucu::NumaraOdak, nullptr},
        {"soru hayır", [&] { return o.siparisEkle({QStringLiteral("S1:1:100:0")}); }, {}, true,
         DetayAktarimSonucu::Kapat, nullptr},
        {"beklemede değil",
         [&] {
             const int no = o.siparisEkle({QStringLiteral("S1:1:100:0")});
             o.sql(QStringLiteral("UPDATE TB_SIPARIS SET ONAYLANMIS = 'X' WHERE SIPARIS_NO = :N"),
                   {{QStringLiteral("N"), no}});
             return no;
         },
         {}, true, DetayAktarimSonucu::Kapat, "Sipariş sisteme aktarılmış tekrar aktaramazsınız.."},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Reset on every pass, because the first case turns accounting approval on and later cases
        // must not see it.
        o.ayarlar.MuhasebeOnay = false;
        o.prompter.kayitlar.clear();
        const int no = d.hazirla();
        DetayAktarimGirdisi g = girdi(d.belgeNo);
        SiparisDetayi detay(*o.db, o.prompter);
        detay.SiparisYukle(no);
        // Only cases that get past the early checks reach the question. "soru hayır" answers no,
        // while "beklemede değil" answers yes and is then refused because its ONAYLANMIS is 'X'.
        if (d.soruVar)
            o.prompter.cevaplar.enqueue(std::string(d.ad) != "soru hayır");
        EXPECT_EQ(aktarim.detaydan(detay, g), d.sonuc);
        // A null message means the case must end without any warning at all.
        EXPECT_EQ(o.prompter.uyarilar(), d.mesaj ? QStringList{QString::fromUtf8(d.mesaj)} : QStringList{});
        EXPECT_EQ(o.erpSiparisSayisi(no), 0);
        EXPECT_FALSE(o.db->inTransaction());
    }
}

// Covers a full successful transfer and checks that a second transfer of the same order is
// refused.
TEST_F(NetsisAktarimTest, DetaydanAktarimVeIkinciAktarimReddi) {
    // The 250-character note is laid out so the ERP's three 100-character fields get 100, 100 and
    // 50 characters.
    const QString not_ = QString(100, QLatin1Char('a')) + QString(100, QLatin1Char('b')) + QString(50, QLatin1Char('c'));
    // The order has two lines, customer C1, branch 0 and the long note. The second stock code
    // carries a "_K2" suffix that the ERP must not see.
    const int no = o.siparisEkle({QStringLiteral("S1:2:100:10"), QStringLiteral("S3_K2:1:40:0")}, QStringLiteral("C1"), 0, not_);
    DetayAktarimGirdisi g = girdi();
    g.basim = true;
    // The number box shows the number before the success message comes up.
    QString gosterilen, mesajdaGorulen;
    g.numaraGoster = [&](const QString& n) { gosterilen = n; };
    o.prompter.uyariGosterilince = [&](const QString&, int) { mesajdaGorulen = gosterilen; };
    EXPECT_EQ(detaydan(no, g), DetayAktarimSonucu::Kapat);
    EXPECT_EQ(mesajdaGorulen, g.belgeNo);

    // The number is taken from series B, so it must be "B" followed by exactly 14 digits.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^B\\d{14}$")).match(g.belgeNo).hasMatch()) << g.belgeNo.toStdString();
    EXPECT_EQ(o.prompter.uyarilar(), QStringList{QStringLiteral("Sipariş hatasız bir şekilde Netsis'e aktarıldı...")});
    EXPECT_EQ(o.prompter.kayitlar.last().kind, 0);
    const db::ResultSet sip = o.db->native().query(
        QStringLiteral("SELECT ONAYLANMIS, ENTEGRE, ENTEGRE_NO, AKTARAN, SIPARIS_YANIT FROM TB_SIPARIS WHERE SIPARIS_NO = :N"),
        {{QStringLiteral("N"), no}});
    EXPECT_EQ(sip.text(QStringLiteral("ONAYLANMIS")), QStringLiteral("E"));
    EXPECT_EQ(sip.text(QStringLiteral("ENTEGRE")), QStringLiteral("E"));
    // The local order keeps the ERP number it was written under.
    EXPECT_EQ(sip.text(QStringLiteral("ENTEGRE_NO")), g.belgeNo);
    EXPECT_EQ(sip.text(QStringLiteral("AKTARAN")), QStringLiteral("DESTEK"));
    EXPECT_EQ(sip.text(QStringLiteral("SIPARIS_YANIT")), QStringLiteral("Hazırlanıyor"));

    // The ERP order: number, customer, description = the company order, the note in three parts,
    // the stock code as the ERP knows it.
    const db::ResultSet ek = o.db->native().query(
        QStringLiteral("SELECT m.FATIRS_NO, m.CARI_KODU, m.PLA_KODU, e.ACIK3, e.ACIK4, e.ACIK8, e.ACIK9, e.ACIK10, e.ACIK11 "
                       "FROM erp.TBLSIPAMAS m JOIN erp.TBLFATUEK e ON e.FATIRSNO = m.FATIRS_NO AND e.CKOD = m.CARI_KODU "
                       "WHERE m.ACIKLAMA = :A"),
        {{QStringLiteral("A"), QString::number(no)}});
    ASSERT_EQ(ek.rowCount(), 1);
    EXPECT_EQ(ek.text(QStringLiteral("FATIRS_NO")), g.belgeNo);
    EXPECT_EQ(ek.text(QStringLiteral("PLA_KODU")), QStringLiteral("P01"));
    EXPECT_EQ(ek.text(QStringLiteral("ACIK3")), QStringLiteral("BVAR"));
    EXPECT_EQ(ek.text(QStringLiteral("ACIK4")), QStringLiteral("ARAS"));
    EXPECT_EQ(ek.text(QStringLiteral("ACIK8")), not_.mid(0, 100));
    EXPECT_EQ(ek.text(QStringLiteral("ACIK9")), not_.mid(100, 100));
    EXPECT_EQ(ek.text(QStringLiteral("ACIK10")), not_.mid(200));
    EXPECT_EQ(ek.text(QStringLiteral("ACIK11")), QStringLiteral("C1"));
    // ERP lines are read in their line order. "S3_K2" arrives as "S3" after passing through
    // ReelCode.
    EXPECT_EQ(o.deger(QStringLiteral("SELECT GROUP_CONCAT(STOK_KODU) FROM (SELECT STOK_KODU FROM erp.TBLSIPATRA "
                                     "ORDER BY STRA_SIPKONT)")).toString(),
              QStringLiteral("S1,S3"));
    // basim was set, so exactly one print document must exist, and it must carry the ERP number.
    ASSERT_EQ(o.baski.belgeler.size(), 1u);
    EXPECT_EQ(o.baski.belgeler[0].belgeNo, g.belgeNo);

    // Again: no longer waiting.
    o.prompter.kayitlar.clear();
    DetayAktarimGirdisi tekrar = girdi();
    // The order is now E rather than waiting, so the second run ends with Kapat and a refusal
    // message.
    EXPECT_EQ(detaydan(no, tekrar), DetayAktarimSonucu::Kapat);
    EXPECT_EQ(o.prompter.uyarilar(), QStringList{QStringLiteral("Sipariş sisteme aktarılmış tekrar aktaramazsınız..")});
    // The refused run added nothing, so the ERP still holds a single order for this company order.
    EXPECT_EQ(o.erpSiparisSayisi(no), 1);
}

TEST_F(NetsisAktarimTest, BosNumaraSeriOtomatikKapaliykenDeSeridenAyrilir) {
    // The order must know its ERP number before the ERP writes it, so an empty box takes the
    // series' next number even when numbers are not taken automatically.
    o.ayarlar.SeriOtomatik = false;
    const int no = o.siparisEkle({QStringLiteral("S1:1:100:0")});
    DetayAktarimGirdisi g = girdi();
    EXPECT_EQ(detaydan(no, g), DetayAktarimSonucu::Kapat);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^B\\d{14}$")).match(g.belgeNo).hasMatch()) << g.belgeNo.toStdString();
    // The ERP header is found by its description, and its number matches the one handed back in
    // the box.
    EXPECT_EQ(erp(QStringLiteral("SELECT FATIRS_NO FROM erp.TBLSIPAMAS WHERE ACIKLAMA = :A"), no), g.belgeNo);
}

// For each failure the order stays H, and neither ERP headers nor ERP lines are written. No
// transaction is left open, yet the box still shows the number that was tried.
TEST_F(NetsisAktarimTest, HatalarHicbirSeyYazmaz) {
    struct Durum {
        const char* ad;
        QStringList satirlar;
        std::function<void()> hazirla;
        const char* hataBaslangici;
    };
    // This number is already held in the ERP by another customer's order, inserted in that case's
    // preparation.
    const QString kullanilan = QStringLiteral("B00000000000007");
    const std::vector<Durum> durumlar = {
        {"ERP'de olmayan ürün", {QStringLiteral("S1:1:100:0"), QStringLiteral("S2:1:50:0")},
         [&] { o.sql(QStringLiteral("DELETE FROM erp.TBLSTSABIT WHERE STOK_KODU = 'S2'")); }, "Netsis Uyari Mesajı: "},
        {"kullanılmış numara", {QStringLiteral("S1:1:100:0")},
         [&] {
             o.sql(QStringLiteral("INSERT INTO erp.TBLSIPAMAS (FTIRSIP, FATIRS_NO, CARI_KODU, TARIH) "
                                  "VALUES ('6', :NO, 'C2', '2026-12-01')"),
                   {{QStringLiteral("NO"), kullanilan}});
         },
         "Netsis Uyari Mesajı: "},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const int no = o.siparisEkle(d.satirlar);
        d.hazirla();
        // Only the used-number case types a number into the box. The other case lets the series
        // supply one.
        DetayAktarimGirdisi g = girdi(std::string(d.ad) == "kullanılmış numara" ? kullanilan : QString());
        try {
            detaydan(no, g);
            ADD_FAILURE() << "no error";
        } catch (const orders::AktarimHatasi& e) {
            // Each failure must surface as AktarimHatasi carrying the ERP warning prefix.
            EXPECT_TRUE(e.metin().startsWith(QString::fromUtf8(d.hataBaslangici))) << e.metin().toStdString();
        }
        EXPECT_EQ(o.onay(no), QStringLiteral("H"));
        EXPECT_EQ(o.erpSiparisSayisi(no), 0);
        EXPECT_EQ(o.deger(QStringLiteral("SELECT COUNT(*) FROM erp.TBLSIPATRA")).toInt(), 0);
        EXPECT_FALSE(o.db->inTransaction());
        EXPECT_FALSE(g.belgeNo.isEmpty());  // the number box shows the document's number
    }
}

// A run cut at any point after the order was taken leaves it "in transfer"; the next run finishes
// it with the number reserved for it and never writes a second ERP order.
TEST_F(NetsisAktarimTest, KesilenAktarimAyrilanNumarayiBitirir) {
    struct Durum {
        const char* ad;
        const char* kesinti;  // a trigger body that fails the step where the run is cut
        int kesikErpSiparisi;  // ERP orders after the cut run
    };
    // The first trigger fails the local update to E, after the ERP has saved the order, so one ERP
    // order exists. The second fails the ERP insert, so none does.
    const Durum durumlar[] = {
        {"ERP kaydından sonra",
         "CREATE TRIGGER TR_KES BEFORE UPDATE OF ONAYLANMIS ON TB_SIPARIS WHEN NEW.ONAYLANMIS = 'E' "
         "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END",
         1},
        {"ERP kaydından önce",
         "CREATE TRIGGER erp.TR_KES BEFORE INSERT ON TBLSIPAMAS BEGIN SELECT RAISE(ABORT, 'bağlantı koptu'); END", 0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const int no = o.siparisEkle({QStringLiteral("S1:2:100:0"), QStringLiteral("S2:1:50:0")});
        o.sql(QString::fromUtf8(d.kesinti));
        DetayAktarimGirdisi ilk = girdi();
        EXPECT_THROW(detaydan(no, ilk), orders::AktarimHatasi);
        // The trigger is dropped before the second run so that run can finish.
        o.sql(QStringLiteral("DROP TRIGGER TR_KES"));
        EXPECT_EQ(o.erpSiparisSayisi(no), d.kesikErpSiparisi);
        const QString ayrilan =
            o.deger(QStringLiteral("SELECT AKTARIM_NO FROM TB_SIPARIS WHERE SIPARIS_NO = :N"), {{QStringLiteral("N"), no}})
                .toString();
        // The number reserved in AKTARIM_NO is the same one the first run showed in the box.
        EXPECT_EQ(ayrilan, ilk.belgeNo);
        // Cut after the save the order stays in transfer; a refused save puts it back to waiting,
        // keeping its number.
        EXPECT_EQ(o.onay(no), d.kesikErpSiparisi ? QStringLiteral("A") : QStringLiteral("H"));

        // Someone changed the ERP order's description meanwhile: it is still this order's.
        o.sql(QStringLiteral("UPDATE erp.TBLSIPAMAS SET ACIKLAMA = 'elle' WHERE FATIRS_NO = :F"),
              {{QStringLiteral("F"), ayrilan}});
        // Records are cleared so the second run's messages are not mixed with the first run's.
        o.prompter.kayitlar.clear();
        DetayAktarimGirdisi ikinci = girdi();
        EXPECT_EQ(detaydan(no, ikinci), DetayAktarimSonucu::Kapat);
        // The resumed run reuses the reserved number instead of taking a new one from the series.
        EXPECT_EQ(ikinci.belgeNo, ayrilan);
        EXPECT_EQ(o.onay(no), QStringLiteral("E"));
        // One row matches either the reserved number or the order's description, so no second ERP
        // order was written.
        EXPECT_EQ(o.deger(QStringLiteral("SELECT COUNT(*) FROM erp.TBLSIPAMAS WHERE FATIRS_NO = :F OR ACIKLAMA = :A"),
                          {{QStringLiteral("F"), ayrilan}, {QStringLiteral("A"), QString::number(no)}})
                      .toInt(),
                  1);
        EXPECT_EQ(o.deger(QStringLiteral("SELECT ENTEGRE_NO FROM TB_SIPARIS WHERE SIPARIS_NO = :N"),
                          {{QStringLiteral("N"), no}})
                      .toString(),
                  ayrilan);
    }
}

// Under the reserved number the ERP holds an order of this customer and company order with other
// lines: never taken as transferred. The order is set failed with the reason for "Hata  Göster".
TEST_F(NetsisAktarimTest, AyrilanNumaradakiFarkliKalemlerKabulEdilmez) {
    // The first run is cut after the ERP save, leaving an ERP order under the reserved number.
    const int no = o.siparisEkle({QStringLiteral("S1:2:100:0")});
    o.sql(QStringLiteral("CREATE TRIGGER TR_KES BEFORE UPDATE OF ONAYLANMIS ON TB_SIPARIS WHEN NEW.ONAYLANMIS = 'E' "
                         "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
    DetayAktarimGirdisi ilk = girdi();
    EXPECT_THROW(detaydan(no, ilk), orders::AktarimHatasi);
    o.sql(QStringLiteral("DROP TRIGGER TR_KES"));
    // The ERP line's quantity is changed to 5, so the saved order no longer matches the company
    // order's lines.
    o.sql(QStringLiteral("UPDATE erp.TBLSIPATRA SET STHAR_GCMIK = 5 WHERE FISNO = :F"), {{QStringLiteral("F"), ilk.belgeNo}});

    DetayAktarimGirdisi ikinci = girdi();
    try {
        detaydan(no, ikinci);
        ADD_FAILURE() << "accepted";
    } catch (const orders::AktarimHatasi& e) {
        // The error text starts with the ERP warning prefix followed by the reserved number.
        EXPECT_TRUE(e.metin().startsWith(QStringLiteral("Netsis Uyari Mesajı: ") + ilk.belgeNo)) << e.metin().toStdString();
    }
    // The order ends as X, and its HATAACK reason mentions the differing quantity 5.
    EXPECT_EQ(o.onay(no), QStringLiteral("X"));
    EXPECT_TRUE(o.deger(QStringLiteral("SELECT HATAACK FROM TB_SIPARIS WHERE SIPARIS_NO = :N"), {{QStringLiteral("N"), no}})
                    .toString()
                    .contains(QStringLiteral("5")));
    // The mismatching ERP order is left in place and not deleted.
    EXPECT_EQ(o.erpSiparisSayisi(no), 1);
}

// An ERP order typed by hand with the company order's number as its description is not this
// order's transfer: the transfer writes its own.
TEST_F(NetsisAktarimTest, ElleYazilanAyniAciklamaliSiparisAlinmaz) {
    const int no = o.siparisEkle({QStringLiteral("S1:2:100:0")});
    const QString elle = QStringLiteral("B00000000000050");
    // The hand-typed header has the same customer and the company order's number as its
    // description, but no transfer reserved its number.
    o.sql(QStringLiteral("INSERT INTO erp.TBLSIPAMAS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, ACIKLAMA) "
                         "VALUES (0, '6', :F, 'C1', '2026-12-01', :A)"),
          {{QStringLiteral("F"), elle}, {QStringLiteral("A"), QString::number(no)}});
    DetayAktarimGirdisi g = girdi();
    ASSERT_EQ(detaydan(no, g), DetayAktarimSonucu::Kapat);
    // The transfer does not adopt the hand-typed order and writes under a number of its own.
    EXPECT_NE(g.belgeNo, elle);
    EXPECT_EQ(o.deger(QStringLiteral("SELECT ENTEGRE_NO FROM TB_SIPARIS WHERE SIPARIS_NO = :N"), {{QStringLiteral("N"), no}})
                  .toString(),
              g.belgeNo);
    // Exactly one ERP line carries the new number.
    EXPECT_EQ(o.deger(QStringLiteral("SELECT COUNT(*) FROM erp.TBLSIPATRA WHERE FISNO = :F"), {{QStringLiteral("F"), g.belgeNo}})
                  .toInt(),
              1);
}

// The list's run reads the order after taking it: what is written is what the order holds then.
TEST_F(NetsisAktarimTest, TopluAktarimSiparisiAldiktanSonraOkur) {
    // The bulk run must write what the order holds once it has been taken, not what it held when
    // it was listed.
    const int no = o.siparisEkle({QStringLiteral("S1:2:100:0")});
    // A change committed just before the order was taken (modelled by a trigger on the taking).
    o.sql(QStringLiteral("CREATE TRIGGER TR_DEGIS AFTER UPDATE OF ONAYLANMIS ON TB_SIPARIS WHEN NEW.ONAYLANMIS = 'A' "
                         "BEGIN UPDATE TB_SIPARISDETAY SET MIKTAR = 7 WHERE SIPARIS_NO = NEW.SIPARIS_NO; END"));
    // topluAktar takes (order number, listed status) pairs and returns how many orders it wrote.
    ASSERT_EQ(aktarim.topluAktar({{no, QStringLiteral("H")}}), 1);
    // The trigger set the quantity to 7 when the order went to A, and 7 is what reaches the ERP
    // line, so the order was read after being taken.
    EXPECT_EQ(o.deger(QStringLiteral("SELECT STHAR_GCMIK FROM erp.TBLSIPATRA")).toDouble(), 7);
}

// Condition pricing needs both the right customer and a non-zero branch. C2 on branch 1 gets it,
// while C1 on branch 1 and C2 on branch 0 do not.
TEST_F(NetsisAktarimTest, KosulluFiyatlandirmaSubeVeKartKoduIster) {
    const struct {
        const char* cari;
        int sube;
        bool kosullu;
    } durumlar[] = {{"C2", 1, true}, {"C1", 1, false}, {"C2", 0, false}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.cari);
        // The third and fourth arguments are the customer and the branch.
        const int no = o.siparisEkle({QStringLiteral("S1:1:100:0")}, QLatin1String(d.cari), d.sube);
        DetayAktarimGirdisi g = girdi();
        ASSERT_EQ(detaydan(no, g), DetayAktarimSonucu::Kapat);
        // The condition defaults put 1 into the line's price-list fields, the plain ones 0.
        EXPECT_EQ(o.deger(QStringLiteral("SELECT STHAR_DOVTIP FROM erp.TBLSIPATRA WHERE FISNO = :F AND SUBE_KODU = :S"),
                          {{QStringLiteral("F"), g.belgeNo}, {QStringLiteral("S"), d.sube}})
                      .toInt(),
                  d.kosullu ? 1 : 0);
    }
}

TEST_F(NetsisAktarimTest, SecilenPlasiyerKarttakiniGecer) {
    const int no = o.siparisEkle({QStringLiteral("S1:1:100:0")});
    DetayAktarimGirdisi g = girdi();
    // A salesperson chosen in the window overrides the card's P01, the code a default transfer
    // writes.
    g.secilenPlasiyer = QStringLiteral("P09");
    ASSERT_EQ(detaydan(no, g), DetayAktarimSonucu::Kapat);
    EXPECT_EQ(erp(QStringLiteral("SELECT PLA_KODU FROM erp.TBLSIPAMAS WHERE ACIKLAMA = :A"), no), QStringLiteral("P09"));
}

// Covers the case where the ERP cannot be opened: the run stays with Kal, writes nothing and shows
// one warning.
TEST_F(NetsisAktarimTest, KernelVeSirketAcilamazsaSessizceDurur) {
    const int no = o.siparisEkle({QStringLiteral("S1:1:100:0")});
    o.kullanici.TicarisetPassword = QStringLiteral("yanlis");
    DetayAktarimGirdisi g = girdi();
    EXPECT_EQ(detaydan(no, g), DetayAktarimSonucu::Kal);
    ASSERT_EQ(o.prompter.uyarilar().size(), 1);
    EXPECT_TRUE(o.prompter.uyarilar().first().startsWith(QStringLiteral("Netsis Hata : ")));
    // The warning must not echo the password that was given.
    EXPECT_FALSE(o.prompter.uyarilar().first().contains(QStringLiteral("yanlis")));
    EXPECT_EQ(o.onay(no), QStringLiteral("H"));
    EXPECT_FALSE(o.db->inTransaction());

    o.prompter.kayitlar.clear();
    // The environment lists the database, prompter, settings, user, kernel factory and print
    // service. This factory throws, standing in for an ERP that cannot be created.
    NetsisAktarim kernelsiz({*o.db, o.prompter, o.ayarlar, o.kullanici,
                             []() -> std::unique_ptr<erp::Kernel> { throw erp::ErpHatasi(QStringLiteral(" yok")); },
                             o.baski});
    SiparisDetayi detay(*o.db, o.prompter);
    detay.SiparisYukle(no);
    o.prompter.cevaplar.enqueue(true);
    EXPECT_EQ(kernelsiz.detaydan(detay, g), DetayAktarimSonucu::Kal);
    // The message is a fixed prefix followed by the error's own text, here " yok".
    EXPECT_EQ(o.prompter.uyarilar(), QStringList{QStringLiteral("NetopenX ayarları bulunamıyor... yok")});
    EXPECT_EQ(o.onay(no), QStringLiteral("H"));
}

// The bulk run skips locked orders, both those listed as locked and those locked after the list
// was read.
TEST_F(NetsisAktarimTest, TopluAktarimKilitlileriAtlar) {
    const int a = o.siparisEkle({QStringLiteral("S1:1:100:0")});
    const int kilitli = o.siparisEkle({QStringLiteral("S2:1:50:0")});
    const int sonradanKilitlenen = o.siparisEkle({QStringLiteral("S2:2:50:0")});
    // Order b goes to customer C2, so the run writes orders for two different customers.
    const int b = o.siparisEkle({QStringLiteral("S1:3:100:0")}, QStringLiteral("C2"));
    o.sql(QStringLiteral("UPDATE TB_SIPARIS SET KILITLI = 'E' WHERE SIPARIS_NO IN (:A, :B)"),
          {{QStringLiteral("A"), kilitli}, {QStringLiteral("B"), sonradanKilitlenen}});
    QList<int> adimlar;
    // The order listed with status E is locked, and so is the one listed as H that was locked
    // afterwards. The run must check the lock again when it takes each order.
    const int yazilan = aktarim.topluAktar({{a, QStringLiteral("H")},
                                            {kilitli, QStringLiteral("E")},
                                            {sonradanKilitlenen, QStringLiteral("H")},  // locked since it was listed
                                            {b, QStringLiteral("H")}},
                                           [&](int n, int toplam) { adimlar << n * 10 + toplam; });
    EXPECT_EQ(yazilan, 2);
    // Progress is reported for all four orders, skipped ones included.
    EXPECT_EQ(adimlar, (QList<int>{14, 24, 34, 44}));
    EXPECT_EQ(o.onay(a), QStringLiteral("E"));
    EXPECT_EQ(o.onay(b), QStringLiteral("E"));
    EXPECT_EQ(o.onay(kilitli), QStringLiteral("H"));
    EXPECT_EQ(o.onay(sonradanKilitlenen), QStringLiteral("H"));
    EXPECT_EQ(o.erpSiparisSayisi(sonradanKilitlenen), 0);
    ASSERT_EQ(o.baski.belgeler.size(), 2u);
    EXPECT_NE(o.baski.belgeler[0].belgeNo, o.baski.belgeler[1].belgeNo);
    EXPECT_TRUE(o.baski.belgeler[0].belgeNo.startsWith(QLatin1Char('B')));
    // The bulk run asks and warns nothing, so no prompter records are left behind.
    EXPECT_TRUE(o.prompter.kayitlar.isEmpty());
}

// Two threads, each with its own connection, prompter, print service and kernel, race to transfer
// one order. Only one of them may write it.
TEST_F(NetsisAktarimTest, IkiIsParcacigiAyniSiparisiBirKezYazar) {
    const int no = o.siparisEkle({QStringLiteral("S1:1:100:0"), QStringLiteral("S2:1:50:0")});
    std::atomic<int> yazilan{0}, hata{0};
    const auto calis = [&] {
        try {
            auto baglanti = o.baglan();
            ScriptedPrompter prompter;
            KayitliBaski baski;
            const QString dosya = o.netsisDosyasi;
            // The kernel file path is captured by value, so each thread builds its own kernel.
            NetsisAktarim kendi({*baglanti, prompter, o.ayarlar, o.kullanici,
                                 [dosya] { return erp::gomuluKernelOlustur(dosya); }, baski});
            // Summing the atomic counter over both threads must come to 1, so the loser returns 0
            // without throwing.
            yazilan += kendi.topluAktar({{no, QStringLiteral("H")}});
        } catch (const std::exception& e) {
            ++hata;
            ADD_FAILURE() << e.what();
        }
    };
    std::thread t1(calis), t2(calis);
    t1.join();
    t2.join();
    EXPECT_EQ(hata.load(), 0);
    EXPECT_EQ(yazilan.load(), 1);
    EXPECT_EQ(o.erpSiparisSayisi(no), 1);
    // The order ends as E and has exactly one ERP order.
    EXPECT_EQ(o.onay(no), QStringLiteral("E"));
}

}  // namespace

namespace {

TEST_F(NetsisAktarimTest, VarsayilanTutarCarpanlaVeVelsarEvetHayir) {
    // Under the Velsar preset the ERP header's C_YEDEK1 is set to E.
    o.ayarlar.OnAyar = QStringLiteral("Velsar");
    const int no = o.siparisEkle({QStringLiteral("S1:1:100:0")});
    // With a customer multiplier of 1.25, the ERP's proposed price of 100 for S1 becomes 100 ×
    // 1.25 = 125 on the line.
    o.sql(QStringLiteral("UPDATE TB_SIPARIS SET CARICARPAN = 1.25 WHERE SIPARIS_NO = :N"), {{QStringLiteral("N"), no}});
    DetayAktarimGirdisi g = girdi();
    ASSERT_EQ(detaydan(no, g), DetayAktarimSonucu::Kapat);
    // The ERP's proposal for S1 is its list price 100.
    EXPECT_DOUBLE_EQ(o.deger(QStringLiteral("SELECT STHAR_DOVFIAT FROM erp.TBLSIPATRA WHERE FISNO = :F"),
                             {{QStringLiteral("F"), g.belgeNo}})
                         .toDouble(),
                     125);
    EXPECT_EQ(erp(QStringLiteral("SELECT C_YEDEK1 FROM erp.TBLSIPAMAS WHERE ACIKLAMA = :A"), no), QStringLiteral("E"));
}

// A waybill is offered only when the setting is on and an offer handler has been set.
TEST_F(NetsisAktarimTest, IrsaliyeTeklifiAncakVarsaSorulur) {
    o.ayarlar.IsIrsaliye = true;
    const int sessiz = o.siparisEkle({QStringLiteral("S1:1:100:0")});
    DetayAktarimGirdisi g = girdi();
    ASSERT_EQ(detaydan(sessiz, g), DetayAktarimSonucu::Kapat);
    // Without a handler no waybill question is asked, so only two records are expected.
    EXPECT_EQ(o.prompter.kayitlar.size(), 2);  // the confirmation and the success message only

    QStringList teklifEdilen;
    // The handler records the customer each offer is made for.
    aktarim.setIrsaliyeTeklifi([&](const QString& cari) { teklifEdilen << cari; });
    const int no = o.siparisEkle({QStringLiteral("S1:1:100:0")});
    o.prompter.kayitlar.clear();
    o.prompter.cevaplar.enqueue(true);  // the waybill question
    DetayAktarimGirdisi ikinci = girdi();
    ASSERT_EQ(detaydan(no, ikinci), DetayAktarimSonucu::Kapat);
    // The waybill question comes last, after the success message, and the yes queued for it leads
    // to an offer for the order's customer C1.
    EXPECT_EQ(o.prompter.kayitlar.last().metin, QStringLiteral("Siparişi ve bakiyeleri irsaliyeye çevirmek istiyormusunuz?"));
    EXPECT_EQ(teklifEdilen, QStringList{QStringLiteral("C1")});
}

}  // namespace

namespace {

// The approval list keeps an order cut on its way to the ERP in view, in words, so that it is
// transferred again; the list's run finishes it without a second ERP order.
TEST(OnayListesi, AktarimdakiSiparisSozleGosterilirVeTopluAktarimBitirir) {
    SiparisOrtami o;
    QTimer zamanlayici;
    // The print service is given a name and a printer that does nothing.
    orders::SiparisBaskiServisi baski{QStringLiteral("BELMORA"), [](const ui::rapor::Belge&) {}};
    // The approval page gets its database through a getter, along with the prompter, the print
    // service and a timer. The remaining slots are null.
    orders::SiparisOnaySayfasi sayfa{{[&o] { return o.db.get(); }, o.prompter, nullptr, nullptr, baski, zamanlayici,
                                      nullptr}};
    const int no = o.siparisEkle({QStringLiteral("S1:1:100:0")});
    o.sql(QStringLiteral("CREATE TRIGGER TR_KES BEFORE UPDATE OF ONAYLANMIS ON TB_SIPARIS WHEN NEW.ONAYLANMIS = 'E' "
                         "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
    NetsisAktarim aktarim(o.ortam(*o.db));
    // The bulk run is cut after the ERP save, leaving the order in transfer.
    EXPECT_THROW(aktarim.topluAktar({{no, QStringLiteral("H")}}), orders::AktarimHatasi);
    o.sql(QStringLiteral("DROP TRIGGER TR_KES"));

    // After a refresh the cut order appears in the list, with its state shown in words as
    // "Aktarılıyor".
    sayfa.yenile();
    ASSERT_EQ(sayfa.grid()->satirSayisi(), 1);
    EXPECT_EQ(sayfa.grid()->metin(0, QStringLiteral("ISLEM_DURUMU")), QStringLiteral("Aktarılıyor"));
    // Running the bulk transfer again finishes the order under its reserved number, adding no
    // second ERP order.
    EXPECT_EQ(aktarim.topluAktar({{no, QStringLiteral("H")}}), 1);
    EXPECT_EQ(o.onay(no), QStringLiteral("E"));
    EXPECT_EQ(o.erpSiparisSayisi(no), 1);
}

}  // namespace
