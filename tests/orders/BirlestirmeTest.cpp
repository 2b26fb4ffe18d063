/*
 * Covers SiparisBirlestirme, which lists a customer's open ERP order lines together with the
 * quantity that can be delivered now and turns a selection into one ERP waybill. It then updates
 * the company database: shipment requests are closed and temporary order lines removed. Each test
 * follows the same order of calls: cariKontrol, then stoklariGetir to fill liste(), then
 * irsaliyeOlustur with row indices of that list. The answer each test enqueues on the prompter
 * lets the waybill go ahead. The fixture wires the class to the company database, the embedded ERP
 * file, a scripted prompter and a print recorder through an Ortam. The tests cover validation
 * failures, an ERP refusal, a crash between the two databases' commits with later recovery, and
 * two users racing on the same line.
 */
#include "orders/KontrolFisi.h"
#include "orders/SiparisBirlestirme.h"
#include "ui/report/RaporYazici.h"

#include "SiparisOrtami.h"
#include "support/PdfOkuma.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <mutex>
#include <thread>

using orders::SiparisBirlestirme;

namespace {

// Two company orders of C1 transferred into the ERP (S1 × 10 and S2 × 3 on one, S3_K2 × 2 on the
// other), with stock S1 4, S2 8, S3 0 in warehouse 1 (and the same in the company's stock table).
class BirlestirmeTest : public ::testing::Test {
protected:
    SiparisOrtami o;
    // Opened by an immediately run lambda during construction. It relies on `o` being declared
    // first, so that netsisDosyasi already names the ERP file.
    std::unique_ptr<embedded::EmbeddedDatabase> netsis = [this] {
        auto d = std::make_unique<embedded::EmbeddedDatabase>(embedded::EmbeddedFiles{QString(), o.netsisDosyasi});
        d->open();
        return d;
    }();
    QStringList basilanFisler;
    QString ilkErpSiparisi, ikinciErpSiparisi;

    void SetUp() override {
        // Stock is S1 4, S2 8 and S3 0. These numbers drive every "Kesilecek Miktar" check below.
        o.sql(QStringLiteral("INSERT INTO erp.TBLSTOKPH (STOK_KODU, DEPO_KODU, TOP_GIRIS_MIK) VALUES ('S1', 1, 4), "
                             "('S2', 1, 8), ('S3', 1, 0)"));
        // The company's copy of the stock, which the list of balance requests reads.
        o.sql(QStringLiteral("INSERT INTO TB_STOKBAKIYE (STOK_ID, STOK_BAKIYE) SELECT STOK_ID, CASE STOK_KODU "
                             "WHEN 'S1' THEN 4 WHEN 'S2' THEN 8 ELSE 0 END FROM TB_STOKSABIT"));
        // Gives C1 the representative P01, which later appears as the waybill's PLA_KODU and on
        // the check sheet.
        o.sql(QStringLiteral("UPDATE erp.TBLCASABIT SET PLASIYER_KODU = 'P01' WHERE CARI_KOD = 'C1'"));
        orders::NetsisAktarim aktarim(o.ortam(*o.db));
        const int a = o.siparisEkle({QStringLiteral("S1:10:100:10"), QStringLiteral("S2:3:50:0")});
        const int b = o.siparisEkle({QStringLiteral("S3_K2:2:40:0")});
        // Both orders must transfer; ENTEGRE_NO then holds the ERP order number assigned to each
        // company order.
        ASSERT_EQ(aktarim.topluAktar({{a, QStringLiteral("H")}, {b, QStringLiteral("H")}}), 2);
        ilkErpSiparisi = o.deger(QStringLiteral("SELECT ENTEGRE_NO FROM TB_SIPARIS WHERE SIPARIS_NO = :N"),
                                 {{QStringLiteral("N"), a}}).toString();
        ikinciErpSiparisi = o.deger(QStringLiteral("SELECT ENTEGRE_NO FROM TB_SIPARIS WHERE SIPARIS_NO = :N"),
                                    {{QStringLiteral("N"), b}}).toString();
        // Records left by the transfer are cleared so each test sees only its own printouts and
        // warnings.
        o.baski.belgeler.clear();
        o.prompter.kayitlar.clear();
    }

    // The ERP getter returns whichever connection it is given, so threads can pass their own. The
    // kernel factory captures the file path by value. The print callback records each printed
    // check sheet as "number/customer".
    SiparisBirlestirme::Ortam ortam(db::Database& sirket, db::Database* erp, app::Prompter& prompter) {
        const QString dosya = o.netsisDosyasi;
        return {sirket,
                [erp] { return erp; },
                prompter,
                o.ayarlar,
                o.kullanici,
                [dosya] { return erp::gomuluKernelOlustur(dosya); },
                o.baski,
                [this](const QString& no, const QString& cari) { basilanFisler << no + QLatin1Char('/') + cari; }};
    }

    // The rows of the list whose stock code is one of `kodlar`.
    static QList<int> satirlar(const SiparisBirlestirme& b, const QStringList& kodlar) {
        // Returns row indices into the current liste(), the same indices that
        // IrsaliyeGirdisi::secili expects.
        QList<int> out;
        const db::ResultSet& l = b.liste();
        for (int r = 0; r < l.rowCount(); ++r)
            if (kodlar.contains(l.at(r, l.columnIndex(QStringLiteral("STOK_KODU"))).toString()))
                out << r;
        return out;
    }
    // Returns the list's KESILECEKMIK for the first row with that stock code, or -1 when the code
    // is no longer listed, for example after its order line closed.
    static double kesilecek(const SiparisBirlestirme& b, const QString& kod) {
        const db::ResultSet& l = b.liste();
        for (int r = 0; r < l.rowCount(); ++r)
            if (l.at(r, l.columnIndex(QStringLiteral("STOK_KODU"))).toString() == kod)
                return l.at(r, l.columnIndex(QStringLiteral("KESILECEKMIK"))).toDouble();
        return -1;
    }
    // Fills the input the way the screen would: customer C1, series I, a fixed date and the rows
    // of the given codes. The waybill number is left empty.
    SiparisBirlestirme::IrsaliyeGirdisi girdi(const SiparisBirlestirme& b, const QStringList& kodlar) {
        SiparisBirlestirme::IrsaliyeGirdisi g;
        g.cariKodu = QStringLiteral("C1");
        g.seri = QStringLiteral("I");
        g.tarih = QDate(2026, 12, 13);
        g.secili = satirlar(b, kodlar);
        return g;
    }
};

TEST_F(BirlestirmeTest, ListeStokKadarKesilecekMiktarVerir) {
    SiparisBirlestirme b(ortam(*o.db, netsis.get(), o.prompter));
    EXPECT_EQ(b.siparisNoKontrol(ilkErpSiparisi), QStringLiteral("C1"));
    EXPECT_TRUE(b.siparisNoKontrol(QStringLiteral("B99999999999999")).isEmpty());
    // With no customer checked yet, listing refuses and asks for focus on the customer box.
    EXPECT_EQ(b.stoklariGetir(QString(), QString(), false, 0), SiparisBirlestirme::Getir::CariOdak);
    ASSERT_TRUE(b.cariKontrol(QStringLiteral("C1")));
    ASSERT_EQ(b.stoklariGetir(QString(), QStringLiteral("C1"), false, 0), SiparisBirlestirme::Getir::Listelendi);
    EXPECT_EQ(b.liste().rowCount(), 3);
    // The deliverable amount is the smaller of the open and the stocked quantity: S1 gives min(10,
    // 4) = 4, S2 gives min(3, 8) = 3, and S3 gives 0.
    EXPECT_EQ(kesilecek(b, QStringLiteral("S1")), 4);  // 10 open, 4 in stock
    EXPECT_EQ(kesilecek(b, QStringLiteral("S2")), 3);  // 3 open, 8 in stock
    EXPECT_EQ(kesilecek(b, QStringLiteral("S3")), 0);
    // One order only.
    ASSERT_EQ(b.stoklariGetir(ilkErpSiparisi, QStringLiteral("C1"), false, 0), SiparisBirlestirme::Getir::Listelendi);
    // Limiting the list to the first ERP order leaves its two lines, S1 and S2.
    EXPECT_EQ(b.liste().rowCount(), 2);
    // The net amount of the selection: S1 10 × 90 and S2 3 × 50.
    EXPECT_EQ(SiparisBirlestirme::tutarMetni(b.seciliTutar(satirlar(b, {QStringLiteral("S1"), QStringLiteral("S2")}))),
              QStringLiteral("1050,00"));
}

TEST_F(BirlestirmeTest, SecimKontrolleri) {
    SiparisBirlestirme b(ortam(*o.db, netsis.get(), o.prompter));
    b.cariKontrol(QStringLiteral("C1"));
    b.stoklariGetir(QString(), QStringLiteral("C1"), false, 0);
    const struct {
        const char* ad;
        QStringList kodlar;
        QString irsaliyeNo;
        SiparisBirlestirme::Odak odak;
        const char* mesaj;
    } durumlar[] = {
        {"seçim yok", {}, {}, SiparisBirlestirme::Odak::Dur, "İrsaliye'ye çevirilecek satırları seçmelisiniz..."},
        {"yalnız stoksuz", {QStringLiteral("S3")}, {}, SiparisBirlestirme::Odak::Dur, "Teslim edilecek stok bulunamadı......"},
        {"14 karakter", {QStringLiteral("S1")}, QStringLiteral("I0000000000001"), SiparisBirlestirme::Odak::IrsaliyeNo, nullptr},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        o.prompter.kayitlar.clear();
        SiparisBirlestirme::IrsaliyeGirdisi g = girdi(b, d.kodlar);
        g.irsaliyeNo = d.irsaliyeNo;
        EXPECT_EQ(b.irsaliyeOlustur(g), d.odak);
        EXPECT_EQ(o.prompter.uyarilar(), d.mesaj ? QStringList{QString::fromUtf8(d.mesaj)} : QStringList{});
    }
    // None of the rejected selections reached the ERP.
    EXPECT_EQ(o.deger(QStringLiteral("SELECT COUNT(*) FROM erp.TBLFATUIRS")).toInt(), 0);
    // An empty list sends the focus to the order number.
    b.stoklariGetir(QString(), QStringLiteral("C2"), false, 0);
    SiparisBirlestirme::IrsaliyeGirdisi g = girdi(b, {});
    EXPECT_EQ(b.irsaliyeOlustur(g), SiparisBirlestirme::Odak::SiparisNo);
}

TEST_F(BirlestirmeTest, IrsaliyeSeciliStokluSatirlariTeslimEder) {
    // With SeriOtomatik on and no number typed, the waybill takes the next number of series I.
    o.ayarlar.SeriOtomatik = true;
    SiparisBirlestirme b(ortam(*o.db, netsis.get(), o.prompter));
    b.cariKontrol(QStringLiteral("C1"));
    b.stoklariGetir(QString(), QStringLiteral("C1"), false, 0);
    SiparisBirlestirme::IrsaliyeGirdisi g = girdi(b, {QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3")});
    g.basim = true;
    // With custom printing on, the check sheet goes through the fixture's print callback, which
    // records it in basilanFisler.
    o.ayarlar.IrsaliyeOzelBasim = true;
    QString gosterilen;
    g.numaraGoster = [&](const QString& n) { gosterilen = n; };
    // Answers the confirmation question with yes so the waybill is created.
    o.prompter.cevaplar.enqueue(true);
    EXPECT_EQ(b.irsaliyeOlustur(g), SiparisBirlestirme::Odak::Yok);
    // The number given to numaraGoster is the series letter followed by enough characters to make
    // 15.
    EXPECT_TRUE(gosterilen.startsWith(QLatin1Char('I')) && gosterilen.size() == 15) << gosterilen.toStdString();
    EXPECT_EQ(o.prompter.uyarilar(), QStringList{QStringLiteral("Sipariş hatasız bir şekilde irsaliyeye çevrildi...")});
    EXPECT_EQ(basilanFisler, QStringList{gosterilen + QStringLiteral("/C1")});

    const db::ResultSet satir = o.db->native().query(
        QStringLiteral("SELECT STOK_KODU, STHAR_GCMIK, STHAR_SIPNUM, STHAR_BGTIP FROM erp.TBLSTHAR WHERE FISNO = :F "
                       "ORDER BY STOK_KODU"),
        {{QStringLiteral("F"), gosterilen}});
    // S3 was selected but has no stock, so only S1 with 4 and S2 with 3 were delivered.
    ASSERT_EQ(satir.rowCount(), 2);  // S3 had no stock
    EXPECT_EQ(satir.at(0, 0).toString(), QStringLiteral("S1"));
    EXPECT_EQ(satir.at(0, 1).toDouble(), 4);
    EXPECT_EQ(satir.at(1, 1).toDouble(), 3);
    EXPECT_EQ(satir.at(0, 2).toString(), ilkErpSiparisi);
    EXPECT_EQ(satir.at(0, 3).toString(), QStringLiteral("I"));
    // Without condition pricing, the waybill's representative comes from the customer, which is
    // P01 from SetUp.
    EXPECT_EQ(o.deger(QStringLiteral("SELECT PLA_KODU FROM erp.TBLFATUIRS WHERE FATIRS_NO = :F"),
                      {{QStringLiteral("F"), gosterilen}}).toString(),
              QStringLiteral("P01"));  // no condition pricing: the customer's representative
    // The shipped lines left the company's waiting lines; the unshipped one stays.
    EXPECT_EQ(o.deger(QStringLiteral("SELECT GROUP_CONCAT(STOK_KODU) FROM TB_SIPARIS_TEMP")).toString(),
              QStringLiteral("S3_K2"));

    // What is left open: S1 6 (no stock any more), S2 closed.
    b.stoklariGetir(QString(), QStringLiteral("C1"), false, 0);
    // After delivering 4, S1 still has 6 open but no stock left, so it shows 0. S2's 3 were all
    // delivered, so its line is gone and the helper returns -1.
    EXPECT_EQ(kesilecek(b, QStringLiteral("S1")), 0);
    EXPECT_EQ(kesilecek(b, QStringLiteral("S2")), -1);
}

TEST_F(BirlestirmeTest, BosNumaraSeriOtomatikKapaliykenDeSeridenAyrilir) {
    // The company's steps are written down under the waybill's number before the ERP saves it,
    // so an empty box takes the series' next number whether numbers are automatic or not.
    o.ayarlar.SeriOtomatik = false;
    SiparisBirlestirme b(ortam(*o.db, netsis.get(), o.prompter));
    b.cariKontrol(QStringLiteral("C1"));
    b.stoklariGetir(QString(), QStringLiteral("C1"), false, 0);
    SiparisBirlestirme::IrsaliyeGirdisi g = girdi(b, {QStringLiteral("S2")});
    o.prompter.cevaplar.enqueue(true);
    EXPECT_EQ(b.irsaliyeOlustur(g), SiparisBirlestirme::Odak::Yok);
    // irsaliyeOlustur writes the number it took back into the input, which is why g is checked
    // after the call.
    EXPECT_TRUE(g.irsaliyeNo.startsWith(QLatin1Char('I')) && g.irsaliyeNo.size() == 15) << g.irsaliyeNo.toStdString();
    EXPECT_EQ(o.deger(QStringLiteral("SELECT COUNT(*) FROM erp.TBLFATUIRS WHERE FATIRS_NO = :F"),
                      {{QStringLiteral("F"), g.irsaliyeNo}}).toInt(),
              1);
}

// "Kesilecek Miktar" is what the ERP will deliver: the stock of the line's own warehouse, shared
// by the selected lines of one product; a shortage is told before anything is sent.
TEST_F(BirlestirmeTest, KesilecekMiktarSatirinDeposundanVeSeciliSatirlarPaylasir) {
    // Twenty more S1 sit in warehouse 2. The line is from warehouse 1, so they must not raise its
    // deliverable amount.
    o.sql(QStringLiteral("INSERT INTO erp.TBLSTOKPH (STOK_KODU, DEPO_KODU, TOP_GIRIS_MIK) VALUES ('S1', 2, 20)"));
    orders::NetsisAktarim aktarim(o.ortam(*o.db));
    // A third order adds another S2 line of 6, so two S2 lines with 3 and 6 open compete for the 8
    // in stock.
    const int ucuncu = o.siparisEkle({QStringLiteral("S2:6:50:0")});
    ASSERT_EQ(aktarim.topluAktar({{ucuncu, QStringLiteral("H")}}), 1);

    SiparisBirlestirme b(ortam(*o.db, netsis.get(), o.prompter));
    b.cariKontrol(QStringLiteral("C1"));
    b.stoklariGetir(QString(), QStringLiteral("C1"), false, 0);
    EXPECT_EQ(kesilecek(b, QStringLiteral("S1")), 4);  // 20 more in warehouse 2, which the line is not from
    const db::ResultSet& l = b.liste();
    QList<int> s2;
    for (int r = 0; r < l.rowCount(); ++r)
        if (l.at(r, l.columnIndex(QStringLiteral("STOK_KODU"))).toString() == QLatin1String("S2")) {
            s2 << r;
            // BAKIYE shows the full warehouse stock on each row, not a share of it.
            EXPECT_EQ(l.at(r, l.columnIndex(QStringLiteral("BAKIYE"))).toDouble(), 8);
        }
    ASSERT_EQ(s2.size(), 2);  // 3 and 6 open, 8 in stock

    SiparisBirlestirme::IrsaliyeGirdisi g = girdi(b, {});
    g.secili = s2;
    // 6 + 3 = 9 exceeds 8, so the waybill is stopped before anything reaches the ERP.
    EXPECT_EQ(b.irsaliyeOlustur(g), SiparisBirlestirme::Odak::Dur);
    ASSERT_EQ(o.prompter.uyarilar().size(), 1);
    // The list holds the newest order first: its 6 fit, the older order's 3 do not.
    const QString ikinci = QStringLiteral("%1 numaralı siparişin %2. satırı (S2)")
                               .arg(l.at(s2[1], l.columnIndex(QStringLiteral("FISNO"))).toString())
                               .arg(l.at(s2[1], l.columnIndex(QStringLiteral("STRA_SIPKONT"))).toInt());
    EXPECT_TRUE(o.prompter.uyarilar().first().startsWith(ikinci)) << o.prompter.uyarilar().first().toStdString();
    EXPECT_TRUE(o.prompter.uyarilar().first().contains(QStringLiteral("kalan stok 2"))) << o.prompter.uyarilar().first().toStdString();
    EXPECT_EQ(o.deger(QStringLiteral("SELECT COUNT(*) FROM erp.TBLFATUIRS")).toInt(), 0);
}

// A customer check that finds nothing forgets the customer checked before it: his representative
// must not reach another customer's waybill.
TEST_F(BirlestirmeTest, BasarisizCariKontroluOncekiCariyiUnutur) {
    SiparisBirlestirme b(ortam(*o.db, netsis.get(), o.prompter));
    ASSERT_TRUE(b.cariKontrol(QStringLiteral("C1")));
    // The failed check must clear C1. The waybill below is then for C1 without its representative,
    // so PLA_KODU stays empty.
    EXPECT_FALSE(b.cariKontrol(QStringLiteral("YOK")));
    b.stoklariGetir(QString(), QStringLiteral("C1"), false, 0);
    SiparisBirlestirme::IrsaliyeGirdisi g = girdi(b, {QStringLiteral("S2")});
    o.prompter.cevaplar.enqueue(true);
    ASSERT_EQ(b.irsaliyeOlustur(g), SiparisBirlestirme::Odak::Yok);
    // IFNULL makes an unset and an empty representative compare the same.
    EXPECT_EQ(o.deger(QStringLiteral("SELECT IFNULL(PLA_KODU, '') FROM erp.TBLFATUIRS")).toString(), QString());
}

// The program dies between the ERP's save and the company's commit: the next opening closes the
// requests the saved waybill shipped and removes its temporary lines.
TEST_F(BirlestirmeTest, KesilenIrsaliyeninSirketAdimlariSonradanTamamlanir) {
    // A waiting shipment request for S2, which the waybill should close by setting DURUM to K.
    o.sql(QStringLiteral("INSERT INTO TB_SIPARISBAKIYEISLEM (CARI_KOD, ISLEM_TARIH, STOK_KODU, SIPARIS_NO, KALAN_MIKTAR, "
                         "ISLEM, DURUM, ACIKLAMA) VALUES ('C1', '2026-12-01', 'S2', :F, 3, 'SEVK', 'A', 'gönder')"),
          {{QStringLiteral("F"), ilkErpSiparisi}});
    // The trigger aborts the request's status update, which stands in for the program dying after
    // the ERP saved the waybill but before the company's steps committed.
    o.sql(QStringLiteral("CREATE TRIGGER TR_KES BEFORE UPDATE OF DURUM ON TB_SIPARISBAKIYEISLEM "
                         "BEGIN SELECT RAISE(ABORT, 'program kapandı'); END"));
    SiparisBirlestirme b(ortam(*o.db, netsis.get(), o.prompter));
    b.cariKontrol(QStringLiteral("C1"));
    b.stoklariGetir(QString(), QStringLiteral("C1"), true, 0);
    SiparisBirlestirme::IrsaliyeGirdisi g = girdi(b, {QStringLiteral("S2")});
    g.bakiyeIslemleri = true;
    o.prompter.cevaplar.enqueue(true);
    EXPECT_THROW(b.irsaliyeOlustur(g), orders::AktarimHatasi);
    // The company transaction is rolled back and not left open, while the ERP keeps its saved
    // waybill. This is the half-finished state the recovery must handle.
    EXPECT_FALSE(o.db->inTransaction());
    EXPECT_EQ(o.deger(QStringLiteral("SELECT COUNT(*) FROM erp.TBLFATUIRS")).toInt(), 1);
    EXPECT_EQ(o.deger(QStringLiteral("SELECT DURUM FROM TB_SIPARISBAKIYEISLEM")).toString(), QStringLiteral("A"));
    EXPECT_EQ(o.deger(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARIS_TEMP WHERE STOK_KODU = 'S2'")).toInt(), 1);

    o.sql(QStringLiteral("DROP TRIGGER TR_KES"));
    SiparisBirlestirme sonraki(ortam(*o.db, netsis.get(), o.prompter));
    // The new instance finishes the one half-done waybill recorded in TB_IRSALIYE_ADIM and clears
    // the record. A second call then finds nothing to do.
    EXPECT_EQ(sonraki.yarimKalanlariTamamla(), 1);
    EXPECT_EQ(o.deger(QStringLiteral("SELECT DURUM FROM TB_SIPARISBAKIYEISLEM")).toString(), QStringLiteral("K"));
    EXPECT_EQ(o.deger(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARIS_TEMP WHERE STOK_KODU = 'S2'")).toInt(), 0);
    EXPECT_EQ(o.deger(QStringLiteral("SELECT COUNT(*) FROM TB_IRSALIYE_ADIM")).toInt(), 0);
    EXPECT_EQ(sonraki.yarimKalanlariTamamla(), 0);
}

TEST_F(BirlestirmeTest, BakiyeIslemiTalepleriListelenirVeKapanir) {
    // The closing user is taken from the user's PlasiyerKodu; the test checks it in
    // KAPATAN_KULLANICI.
    o.kullanici.PlasiyerKodu = QStringLiteral("DESTEK");
    // Three requests: a waiting shipment, a waiting cancellation and an already closed shipment.
    // With requests listed, only the first appears.
    o.sql(QStringLiteral("INSERT INTO TB_SIPARISBAKIYEISLEM (CARI_KOD, ISLEM_TARIH, STOK_KODU, SIPARIS_NO, KALAN_MIKTAR, "
                         "ISLEM, DURUM, ACIKLAMA) VALUES ('C1', '2026-12-01', 'S2', :F, 3, 'SEVK', 'A', 'gönder'), "
                         "('C1', '2026-12-01', 'S1', :F, 10, 'IPTAL', 'A', 'iptal'), "
                         "('C1', '2026-12-01', 'S1', :F, 10, 'SEVK', 'K', 'eski')"),
          {{QStringLiteral("F"), ilkErpSiparisi}});
    SiparisBirlestirme b(ortam(*o.db, netsis.get(), o.prompter));
    b.cariKontrol(QStringLiteral("C1"));
    ASSERT_EQ(b.stoklariGetir(QString(), QStringLiteral("C1"), true, 0), SiparisBirlestirme::Getir::Listelendi);
    ASSERT_EQ(b.liste().rowCount(), 1);  // only the waiting shipment request
    SiparisBirlestirme::IrsaliyeGirdisi g = girdi(b, {QStringLiteral("S2")});
    g.bakiyeIslemleri = true;
    o.prompter.cevaplar.enqueue(true);
    EXPECT_EQ(b.irsaliyeOlustur(g), SiparisBirlestirme::Odak::Yok);
    // DURUM and KAPATAN_KULLANICI are concatenated, so "KDESTEK" means closed (K) by DESTEK.
    EXPECT_EQ(o.deger(QStringLiteral("SELECT DURUM || KAPATAN_KULLANICI FROM TB_SIPARISBAKIYEISLEM WHERE ISLEM = 'SEVK' "
                                     "AND ACIKLAMA = 'gönder'")).toString(),
              QStringLiteral("KDESTEK"));
    // Delivering a line closes only its shipment request; the cancellation request stays waiting.
    EXPECT_EQ(o.deger(QStringLiteral("SELECT DURUM FROM TB_SIPARISBAKIYEISLEM WHERE ISLEM = 'IPTAL'")).toString(),
              QStringLiteral("A"));
}

TEST_F(BirlestirmeTest, ErpReddederseHicbirSeyKalmaz) {
    // The ERP refuses a waybill beyond the stock: the request stays waiting, the temporary
    // lines stay, no waybill is written.
    o.sql(QStringLiteral("INSERT INTO TB_SIPARISBAKIYEISLEM (CARI_KOD, ISLEM_TARIH, STOK_KODU, SIPARIS_NO, KALAN_MIKTAR, "
                         "ISLEM, DURUM, ACIKLAMA) VALUES ('C1', '2026-12-01', 'S2', :F, 3, 'SEVK', 'A', 'gönder')"),
          {{QStringLiteral("F"), ilkErpSiparisi}});
    SiparisBirlestirme b(ortam(*o.db, netsis.get(), o.prompter));
    b.cariKontrol(QStringLiteral("C1"));
    b.stoklariGetir(QString(), QStringLiteral("C1"), true, 0);
    // The list was built while 8 were in stock. Seven leave afterwards, so the 3 shown no longer
    // fit when the ERP saves.
    o.sql(QStringLiteral("UPDATE erp.TBLSTOKPH SET TOP_CIKIS_MIK = 7 WHERE STOK_KODU = 'S2'"));  // 1 left
    SiparisBirlestirme::IrsaliyeGirdisi g = girdi(b, {QStringLiteral("S2")});
    g.bakiyeIslemleri = true;
    o.prompter.cevaplar.enqueue(true);
    try {
        b.irsaliyeOlustur(g);
        ADD_FAILURE() << "no error";
    } catch (const orders::AktarimHatasi& e) {
        // The ERP's refusal arrives as AktarimHatasi, its text prefixed with the ERP warning
        // label.
        EXPECT_TRUE(e.metin().startsWith(QStringLiteral("Netsis Uyari Mesajı: "))) << e.metin().toStdString();
    }
    EXPECT_EQ(o.deger(QStringLiteral("SELECT COUNT(*) FROM erp.TBLFATUIRS")).toInt(), 0);
    EXPECT_EQ(o.deger(QStringLiteral("SELECT DURUM FROM TB_SIPARISBAKIYEISLEM")).toString(), QStringLiteral("A"));
    EXPECT_EQ(o.deger(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARIS_TEMP WHERE STOK_KODU = 'S2'")).toInt(), 1);
    // No company step was left behind, so recovery would have nothing to finish for this refusal.
    EXPECT_EQ(o.deger(QStringLiteral("SELECT COUNT(*) FROM TB_IRSALIYE_ADIM")).toInt(), 0);
    EXPECT_FALSE(o.db->inTransaction());
}

TEST_F(BirlestirmeTest, IkiKullaniciAyniSatirlariBirKezSevkeder) {
    // Each thread opens its own company and ERP connections and uses its own prompter, so the only
    // shared state is the data in the files. The mutex guards the error list.
    std::atomic<int> basarili{0};
    QStringList hatalar;
    std::mutex kilit;
    // The latch lets both threads list S2 before either ships it, so both try to deliver the same
    // 3.
    std::latch listelendi(2);
    const auto calis = [&] {
        auto sirket = o.baglan();
        embedded::EmbeddedDatabase erp(embedded::EmbeddedFiles{QString(), o.netsisDosyasi});
        erp.open();
        ScriptedPrompter prompter;
        prompter.cevaplar.enqueue(true);
        SiparisBirlestirme b(ortam(*sirket, &erp, prompter));
        b.cariKontrol(QStringLiteral("C1"));
        b.stoklariGetir(QString(), QStringLiteral("C1"), false, 0);
        SiparisBirlestirme::IrsaliyeGirdisi g = girdi(b, {QStringLiteral("S2")});
        // Both users have the line on the screen before either ships it.
        listelendi.arrive_and_wait();
        try {
            b.irsaliyeOlustur(g);
            ++basarili;
        } catch (const orders::AktarimHatasi& e) {
            std::lock_guard<std::mutex> l(kilit);
            hatalar << e.metin();
        }
    };
    std::thread t1(calis), t2(calis);
    t1.join();
    t2.join();
    // Exactly one waybill succeeds. The other is refused by the ERP, and total delivered S2 stays
    // 3.
    EXPECT_EQ(basarili.load(), 1);
    ASSERT_EQ(hatalar.size(), 1) << hatalar.join(u'\n').toStdString();
    EXPECT_TRUE(hatalar.first().startsWith(QStringLiteral("Netsis Uyari Mesajı: "))) << hatalar.first().toStdString();
    EXPECT_EQ(o.deger(QStringLiteral("SELECT SUM(STHAR_GCMIK) FROM erp.TBLSTHAR WHERE STOK_KODU = 'S2'")).toDouble(), 3);
}

TEST_F(BirlestirmeTest, KontrolFisiPdfOkunur) {
    // KULL1S carries each stock item's extra field, which the check sheet prints next to the item
    // as A-01 and B-07.
    o.sql(QStringLiteral("INSERT INTO erp.TBLSTSABITEK (STOK_KODU, KULL1S) VALUES ('S1', 'A-01'), ('S2', 'B-07')"));
    SiparisBirlestirme b(ortam(*o.db, netsis.get(), o.prompter));
    b.cariKontrol(QStringLiteral("C1"));
    b.stoklariGetir(QString(), QStringLiteral("C1"), false, 0);
    SiparisBirlestirme::IrsaliyeGirdisi g = girdi(b, {QStringLiteral("S1"), QStringLiteral("S2")});
    g.irsaliyeNo = QStringLiteral("I00000000000042");
    o.prompter.cevaplar.enqueue(true);
    ASSERT_EQ(b.irsaliyeOlustur(g), SiparisBirlestirme::Odak::Yok);

    // An unknown waybill number gives no sheet and warns the user.
    EXPECT_FALSE(orders::SiparisKontrolFisi(*netsis, o.prompter, QStringLiteral("I99"), QStringLiteral("C1"),
                                            QStringLiteral("DESTEK")));
    EXPECT_EQ(o.prompter.uyarilar().last(), QStringLiteral("Sipariş bulunamadı tekrar kontrol ediniz..."));
    const std::optional<ui::rapor::Belge> fis = orders::SiparisKontrolFisi(
        *netsis, o.prompter, QStringLiteral("I00000000000042"), QStringLiteral("C1"), QStringLiteral("DESTEK"));
    ASSERT_TRUE(fis);
    EXPECT_EQ(fis->sayfa().kenarlar, QMarginsF(10, 10, 10, 10));
    // The spaced-out caption and the representative's line as they are printed.
    QStringList yazilar;
    // The caption is stored with its letters spaced out; the representative line shows P01 from
    // SetUp.
    for (const ui::rapor::Bant& bant : fis->bantlar()) {
        if (const auto* b = std::get_if<ui::rapor::Baslik>(&bant))
            yazilar << b->satirlar;
        else if (const auto* p = std::get_if<ui::rapor::Paragraf>(&bant))
            yazilar << p->metin;
    }
    EXPECT_TRUE(yazilar.contains(QStringLiteral("S İ P A R İ Ş  K O N T R O L  F İ Ş İ"))) << yazilar.join(u'|').toStdString();
    EXPECT_TRUE(yazilar.contains(QStringLiteral("PLASİYER   :  P01"))) << yazilar.join(u'|').toStdString();
    // The checks on the document itself run even without the poppler tools; only the PDF text
    // check is skipped.
    if (!pdfokuma::araclarVar())
        GTEST_SKIP() << "pdftotext yok";
    TempFolder dir;
    const QString dosya = dir.file(QStringLiteral("fis.pdf"));
    ASSERT_TRUE(ui::rapor::pdfKaydet(*fis, dosya));
    const QString metin = pdfokuma::metin(dosya);
    for (const QString& parca :
         {QStringLiteral("SİPARİŞ KONTROL FİŞİ"), QStringLiteral("Birinci Oto"), QStringLiteral("PLASİYER"), QStringLiteral("P01"),
          QStringLiteral("S1 4 Rulman"), QStringLiteral("A-01"), QStringLiteral("B-07"), ilkErpSiparisi,
          QStringLiteral("NOTLAR:"), QStringLiteral("Sayfa 1 / 1"), QStringLiteral("13.12.2026")})
        EXPECT_TRUE(metin.contains(parca)) << parca.toStdString() << "\n" << metin.toStdString();
}

TEST(GenelSayi, TurkceVirgul) {
    EXPECT_EQ(orders::genelSayi(4), QStringLiteral("4"));
    EXPECT_EQ(orders::genelSayi(2.5), QStringLiteral("2,5"));
    EXPECT_EQ(orders::genelSayi(0.125), QStringLiteral("0,125"));
}

}  // namespace
