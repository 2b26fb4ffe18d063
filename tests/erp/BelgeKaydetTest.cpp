/*
 * Exercises saving ERP documents through the embedded kernel. Each test opens a fresh AcikSirket,
 * builds an order or waybill, calls kaydet() and then reads the written tables straight from the
 * file. The tests cover header and line columns, totals computed from the lines, numbering and
 * refusal of a used number, all-or-nothing rollback on failure, waybill delivery against order
 * lines and stock, line defaults, and condition codes. The parameterised suites use each case's ad
 * field as the test name.
 */
#include "ErpFixture.h"

#include "db/Tutar.h"

#include <gtest/gtest.h>

#include <functional>

using erp::BelgeTuru;
using erptest::AcikSirket;
using erptest::ErpDosyasi;

namespace {

// Enough stock of the sample document's products in the warehouses its lines name.
void stokVer(ErpDosyasi& d) {
    // Gives 100 of A1 in warehouse 1 and 100 of B2 in warehouse 0, the warehouses the sample lines
    // draw from when saved as a waybill.
    d.sql("INSERT INTO TBLSTOKPH (STOK_KODU, DEPO_KODU, TOP_GIRIS_MIK) VALUES ('A1', 1, 100), ('B2', 0, 100)");
}

// Line 4 of customer C1's order A00000000000009: A1 × `miktar`, `teslim` of it delivered.
void siparisSatiri(ErpDosyasi& d, double miktar, double teslim, const char* durum = "H") {
    // FIRMA_DOVTUT holds the amount already delivered and STHAR_HTUR the line's state: "H" by
    // default for open, with callers passing "K" for a closed line.
    d.sql("INSERT INTO TBLSIPATRA (SUBE_KODU, STOK_KODU, FISNO, STHAR_FTIRSIP, STRA_SIPKONT, STHAR_GCMIK, "
          "FIRMA_DOVTUT, STHAR_HTUR, STHAR_GCKOD, STHAR_ACIKLAMA, STHAR_CARIKOD, DEPO_KODU, STHAR_TARIH) "
          "VALUES (0, 'A1', 'A00000000000009', '6', 4, :M, :T, :D, 'C', 'C1', 'C1', 1, '2026-03-01 00:00:00')",
          {{QStringLiteral("M"), miktar}, {QStringLiteral("T"), teslim}, {QStringLiteral("D"), QString::fromUtf8(durum)}});
}

// Formats a money column through db::Tutar, so the comparisons see fixed four-decimal text such as
// "320.0000".
QString tutar(const db::ResultSet& rs, const char* sutun) {
    return db::Tutar::ondaliktan(rs.number(QLatin1String(sutun))).metin();
}

TEST(ErpBelge, OrderWritesHeaderLinesAndExtraTexts) {
    AcikSirket s;
    auto b = s.ornekSiparis();
    // A number set before saving is kept as it is rather than drawn from a counter.
    b->baslik().belgeNo = QStringLiteral("S00000000000010");
    b->kaydet();
    EXPECT_EQ(b->baslik().belgeNo, QStringLiteral("S00000000000010"));

    db::ResultSet h = s.dosya.oku(QStringLiteral("SELECT * FROM TBLSIPAMAS"));
    ASSERT_EQ(h.rowCount(), 1);
    EXPECT_EQ(h.text("FTIRSIP"), "6");
    EXPECT_EQ(h.integer("SUBE_KODU"), 0);
    EXPECT_EQ(h.text("FATIRS_NO"), "S00000000000010");
    EXPECT_EQ(h.text("CARI_KODU"), "C1");
    EXPECT_EQ(h.text("TARIH"), "2026-03-02 00:00:00");
    EXPECT_EQ(h.text("ACIKLAMA"), "SIP-000123");
    EXPECT_EQ(h.text("PLA_KODU"), "PK1");
    EXPECT_EQ(h.text("PROJE_KODU"), "PRJ");
    EXPECT_EQ(h.text("KDV_DAHILMI"), "H");
    EXPECT_EQ(h.text("C_YEDEK1"), "E");
    // With no condition applied, the header's condition code is written as NULL.
    EXPECT_TRUE(h.isNull("KOSULKODU"));
    EXPECT_EQ(h.integer("ODEMEGUNU"), 30);
    EXPECT_EQ(h.text("ODEMETARIHI"), "2026-04-01 00:00:00");
    EXPECT_EQ(h.integer("FATKALEM_ADEDI"), 2);
    EXPECT_EQ(h.integer("TIPI"), 2);
    EXPECT_EQ(h.text("KAYITYAPANKUL"), "AHMET");
    EXPECT_FALSE(h.text("KAYITTARIHI").isEmpty());
    // 2 × 100 less 10 % and 5 % = 171 (VAT 34.2); 3 × 40 at 35 = 105 (VAT 10.5).
    EXPECT_EQ(tutar(h, "BRUTTUTAR"), "320.0000");
    EXPECT_EQ(tutar(h, "SAT_ISKT"), "44.0000");
    EXPECT_EQ(tutar(h, "KDV"), "44.7000");
    EXPECT_EQ(tutar(h, "NAKLIYETUTAR"), "15.5000");
    EXPECT_EQ(tutar(h, "GENELTOPLAM"), "336.2000");

    // Ordering by STRA_SIPKONT returns the lines in entry order, numbered from 1.
    db::ResultSet k = s.dosya.oku(QStringLiteral("SELECT * FROM TBLSIPATRA ORDER BY STRA_SIPKONT"));
    ASSERT_EQ(k.rowCount(), 2);
    EXPECT_EQ(k.text("STOK_KODU"), "A1");
    EXPECT_EQ(k.text("FISNO"), "S00000000000010");
    EXPECT_EQ(k.text("STHAR_FTIRSIP"), "6");
    EXPECT_EQ(k.integer("STRA_SIPKONT"), 1);
    EXPECT_DOUBLE_EQ(k.number("STHAR_GCMIK"), 2);
    EXPECT_DOUBLE_EQ(k.number("STHAR_BF"), 100);
    // 85.5 is 100 less 10 % and then less 5 %: 100 × 0.9 × 0.95.
    EXPECT_DOUBLE_EQ(k.number("STHAR_NF"), 85.5);
    EXPECT_DOUBLE_EQ(k.number("STHAR_KDV"), 20);
    // The first discount rate is expected in STHAR_SATISK as 10 / 100000, while the second rate
    // stays 5 in STHAR_SATISK2.
    EXPECT_DOUBLE_EQ(k.number("STHAR_SATISK"), 10 / 100000.0);
    EXPECT_DOUBLE_EQ(k.number("STHAR_SATISK2"), 5);
    // The sample's extra line fields land here: ekAciklama in EKALAN1, tamsayiAlan1 in
    // STHAR_DOVTIP, tamsayiAlan2 in LISTE_NO and tutarAlan in STHAR_DOVFIAT.
    EXPECT_EQ(k.text("EKALAN1"), "Acil");
    // STHAR_ACIKLAMA carries the customer code.
    EXPECT_EQ(k.text("STHAR_ACIKLAMA"), "C1");
    EXPECT_EQ(k.text("STHAR_CARIKOD"), "C1");
    EXPECT_EQ(k.text("PLASIYER_KODU"), "PK1");
    EXPECT_EQ(k.text("PROJE_KODU"), "PRJ");
    EXPECT_EQ(k.text("STHAR_TARIH"), "2026-03-02 00:00:00");
    EXPECT_EQ(k.text("STHAR_HTUR"), "H");
    EXPECT_EQ(k.text("STHAR_GCKOD"), "C");
    EXPECT_EQ(k.integer("DEPO_KODU"), 1);
    EXPECT_EQ(k.integer("STHAR_ODEGUN"), 30);
    EXPECT_EQ(k.text("VADE_TARIHI"), "2026-04-01 00:00:00");
    EXPECT_EQ(k.integer("STHAR_DOVTIP"), 1);
    EXPECT_EQ(k.integer("LISTE_NO"), 3);
    EXPECT_DOUBLE_EQ(k.number("STHAR_DOVFIAT"), 95.5);
    k.next();
    EXPECT_EQ(k.text("STOK_KODU"), "B2");
    EXPECT_EQ(k.integer("STRA_SIPKONT"), 2);
    // B2's given net price of 35 is kept as is, and no discount rate is stored for it.
    EXPECT_DOUBLE_EQ(k.number("STHAR_NF"), 35);
    EXPECT_DOUBLE_EQ(k.number("STHAR_SATISK"), 0);
    // The B2 line had no ekAciklama, so EKALAN1 is NULL.
    EXPECT_TRUE(k.isNull("EKALAN1"));

    // There is one extra-text row per document. Slots 1 and 14 hold the texts set through acik(),
    // and unset slots such as 2 stay NULL.
    db::ResultSet e = s.dosya.oku(QStringLiteral("SELECT * FROM TBLFATUEK"));
    ASSERT_EQ(e.rowCount(), 1);
    EXPECT_EQ(e.text("FKOD"), "6");
    EXPECT_EQ(e.text("FATIRSNO"), "S00000000000010");
    EXPECT_EQ(e.text("CKOD"), "C1");
    EXPECT_EQ(e.text("ACIK1"), "Teslim: depo");
    EXPECT_TRUE(e.isNull("ACIK2"));
    EXPECT_EQ(e.text("ACIK14"), "son");
}

// One totals case: the quantity, gross and net price, VAT rate and up to six chained discount
// rates of a single A1 line, the shipping amount, and the four expected header totals as
// four-decimal text.
struct ToplamDurumu {
    const char* ad;
    bool kdvDahil;
    double miktar, brutFiyat, netFiyat, kdvOrani;
    std::array<double, 6> iskonto;
    double nakliye;
    const char *brut, *iskontoToplami, *kdv, *genel;
};

class BelgeToplami : public ::testing::TestWithParam<ToplamDurumu> {};

// Builds a one-line order from the case, saves it and compares the header's totals with the case.
TEST_P(BelgeToplami, HeaderTotalsFromTheLines) {
    const ToplamDurumu& d = GetParam();
    AcikSirket s;
    auto b = s.belge();
    b->baslik().kdvDahil = d.kdvDahil;
    b->baslik().nakliyeTutari = db::Tutar::ondaliktan(d.nakliye);
    erp::Kalem& k = b->kalemEkle(QStringLiteral("A1"));
    k.miktar = d.miktar;
    k.brutFiyat = db::Tutar::ondaliktan(d.brutFiyat);
    // Most cases pass 0 here, and the net price then comes from the gross price and the discounts.
    // A non-zero value is used in place of the discounts.
    k.netFiyat = db::Tutar::ondaliktan(d.netFiyat);
    k.kdvOrani = d.kdvOrani;
    k.iskonto = d.iskonto;
    b->kaydet();
    db::ResultSet h = s.dosya.oku(QStringLiteral("SELECT * FROM TBLSIPAMAS"));
    EXPECT_EQ(h.text("KDV_DAHILMI"), d.kdvDahil ? "E" : "H");
    EXPECT_EQ(tutar(h, "BRUTTUTAR"), d.brut);
    EXPECT_EQ(tutar(h, "SAT_ISKT"), d.iskontoToplami);
    EXPECT_EQ(tutar(h, "KDV"), d.kdv);
    EXPECT_EQ(tutar(h, "GENELTOPLAM"), d.genel);
}

// Worked cases. kdv_haric: 2×100 less 10 % is 180, VAT 36, total 216. alti_iskonto_zincirleme: 100
// × 0.9⁶ = 53.1441, so the discounts are 46.8559. verilen_net_fiyat: 4 × 42.5 = 170 takes the
// place of the 10 % rate, giving a discount of 30 and VAT of 34. kurus_ve_nakliye: 3 × 33.3333 =
// 99.9999, and its 18 % VAT of 17.999982 rounds to 18.00, so adding 7.25 shipping gives 125.2499.
// VAT is rounded to the kuruş while amounts keep four decimals.
INSTANTIATE_TEST_SUITE_P(
    Erp, BelgeToplami,
    ::testing::Values(
        ToplamDurumu{
            "kdv_haric", false, 2, 100, 0, 20, {10}, 0, "200.0000", "20.0000", "36.0000", "216.0000"},
        // The prices carry VAT: the customer pays the discounted 108; 18 of it is VAT.
        ToplamDurumu{"kdv_dahil", true, 1, 120, 0, 20, {10}, 0, "100.0000", "10.0000", "18.0000", "108.0000"},
        ToplamDurumu{"alti_iskonto_zincirleme",
                     false,
                     1,
                     100,
                     0,
                     0,
                     {10, 10, 10, 10, 10, 10},
                     0,
                     "100.0000",
                     "46.8559",
                     "0.0000",
                     "53.1441"},
        ToplamDurumu{"verilen_net_fiyat",
                     false,
                     4,
                     50,
                     42.5,
                     20,
                     {10},
                     0,
                     "200.0000",
                     "30.0000",
                     "34.0000",
                     "204.0000"},
        ToplamDurumu{"kurus_ve_nakliye",
                     false,
                     3,
                     33.3333,
                     0,
                     18,
                     {},
                     7.25,
                     "99.9999",
                     "0.0000",
                     "18.0000",
                     "125.2499"},
        // 1.005 of VAT is 1.01, once, to the kuruş.
        ToplamDurumu{"kdv_kurusa", false, 1, 10.05, 0, 10, {}, 0, "10.0500", "0.0000", "1.0100", "11.0600"},
        // 0.10 with VAT holds 0.01666..: 0.02 of VAT, 0.08 net.
        ToplamDurumu{"kdv_dahil_kurusa", true, 1, 0.1, 0, 20, {}, 0, "0.0800", "0.0000", "0.0200", "0.1000"},
        // 1.0001 less 50 % twice is 0.250025: 0.2500, where rounding after each rate gives 0.2501.
        ToplamDurumu{"zincir_bir_kez_yuvarlanir",
                     false,
                     1,
                     1.0001,
                     0,
                     0,
                     {50, 50},
                     0,
                     "1.0001",
                     "0.7501",
                     "0.0000",
                     "0.2500"}),
    [](const ::testing::TestParamInfo<ToplamDurumu>& i) { return std::string(i.param.ad); });

// Two saves with an empty number draw A…1 and then A…2 from the same series. The query confirms
// that the first stored row carries the first number.
TEST(ErpBelge, EmptyNumberIsNumberedOnSave) {
    AcikSirket s;
    auto ilk = s.ornekSiparis();
    ilk->kaydet();
    auto ikinci = s.ornekSiparis();
    ikinci->kaydet();
    EXPECT_EQ(ilk->baslik().belgeNo, QStringLiteral("A00000000000001"));
    EXPECT_EQ(ikinci->baslik().belgeNo, QStringLiteral("A00000000000002"));
    EXPECT_EQ(
        s.dosya.oku(QStringLiteral("SELECT FATIRS_NO FROM TBLSIPAMAS ORDER BY FATIRS_NO")).text("FATIRS_NO"),
        "A00000000000001");
}

// A number already used by an order is refused for another order, and the message names the
// number.
TEST(ErpBelge, UsedNumberOfTheSameKindIsRefused) {
    AcikSirket s;
    auto ilk = s.ornekSiparis();
    ilk->baslik().belgeNo = QStringLiteral("X00000000000007");
    ilk->kaydet();

    auto tekrar = s.ornekSiparis();
    tekrar->baslik().belgeNo = QStringLiteral("X00000000000007");
    try {
        tekrar->kaydet();
        FAIL() << "saved twice";
    } catch (const erp::ErpHatasi& e) {
        EXPECT_TRUE(
            e.mesaj().contains(QStringLiteral("X00000000000007 belge numarası daha önce kullanılmış")))
            << e.mesaj().toStdString();
    }
    // The refused save added nothing: only the first order's header and its two lines remain.
    EXPECT_EQ(s.dosya.say("TBLSIPAMAS"), 1);
    EXPECT_EQ(s.dosya.say("TBLSIPATRA"), 2);

    // A waybill is another kind: the same number is free there.
    stokVer(s.dosya);
    // stokVer runs first because a waybill checks the stock of the warehouses its lines take from.
    auto irsaliye = s.ornekSiparis(BelgeTuru::Irsaliye);
    irsaliye->baslik().belgeNo = QStringLiteral("X00000000000007");
    irsaliye->kaydet();
    EXPECT_EQ(s.dosya.say("TBLFATUIRS"), 1);

    auto uzun = s.ornekSiparis();
    // Sixteen characters, one more than the fifteen of the numbers above, is refused.
    uzun->baslik().belgeNo = QStringLiteral("X000000000000071");
    EXPECT_THROW(uzun->kaydet(), erp::ErpHatasi);
}

// A failure case: hazirla changes the sample order or the file before saving, and hata is a part
// that the error message must contain.
struct HataDurumu {
    const char* ad;
    std::function<void(ErpDosyasi&, erp::Belge&)> hazirla;
    const char* hata;
};

class BasarisizKayit : public ::testing::TestWithParam<HataDurumu> {};

// Nothing of a refused document stays in the ERP, not even the number it was given.
TEST_P(BasarisizKayit, LeavesNoRowAtAll) {
    AcikSirket s;
    auto b = s.ornekSiparis();
    GetParam().hazirla(s.dosya, *b);
    try {
        b->kaydet();
        FAIL() << "saved";
    } catch (const erp::ErpHatasi& e) {
        EXPECT_TRUE(e.mesaj().contains(QString::fromUtf8(GetParam().hata))) << e.mesaj().toStdString();
    }
    // After the failure the document still has no number and none of the four tables holds a row,
    // the counter table TBLBELGENO included.
    EXPECT_TRUE(b->baslik().belgeNo.isEmpty());
    for (const char* tablo : {"TBLSIPAMAS", "TBLSIPATRA", "TBLFATUEK", "TBLBELGENO"})
        EXPECT_EQ(s.dosya.say(tablo), 0) << tablo;

    // A fresh order still gets A…1, so the failed save used up no number.
    auto sonraki = s.ornekSiparis();
    sonraki->kaydet();
    EXPECT_EQ(sonraki->baslik().belgeNo, QStringLiteral("A00000000000001"));
}

INSTANTIATE_TEST_SUITE_P(
    Erp, BasarisizKayit,
    ::testing::Values(
        HataDurumu{"ucuncu_kalemin_stoku_yok",
                   [](ErpDosyasi&, erp::Belge& b) { b.kalemEkle(QStringLiteral("YOK-9")).miktar = 1; },
                   "Stok kartı bulunamadı: YOK-9"},
        // The header and two lines are already written when the database refuses the third.
        HataDurumu{"ucuncu_kalemi_veritabani_reddeder",
                   [](ErpDosyasi& d, erp::Belge& b) {
                       d.sql(
                           "CREATE TRIGGER T_RED BEFORE INSERT ON TBLSIPATRA WHEN NEW.STRA_SIPKONT = 3 "
                           "BEGIN SELECT RAISE(ABORT, 'kalem reddedildi'); END");
                       b.kalemEkle(QStringLiteral("A1")).miktar = 1;
                   },
                   "kalem reddedildi"},
        HataDurumu{"cari_yok", [](ErpDosyasi&, erp::Belge& b) { b.baslik().cariKodu = QStringLiteral("C9"); },
                   "Cari kartı bulunamadı: C9"},
        HataDurumu{"kalemsiz", [](ErpDosyasi&, erp::Belge& b) { b.kalemler().clear(); }, "kalem yok"}),
    [](const ::testing::TestParamInfo<HataDurumu>& i) { return std::string(i.param.ad); });

TEST(ErpBelge, WaybillWritesItsOwnTables) {
    AcikSirket s;
    stokVer(s.dosya);
    // The order line is for 5, of which 1 is already delivered.
    siparisSatiri(s.dosya, 5, 1);
    auto b = s.ornekSiparis(BelgeTuru::Irsaliye);
    b->kalemler()[0].siparisNo = QStringLiteral("A00000000000009");
    b->kalemler()[0].siparisSira = 4;
    b->kaydet();
    EXPECT_EQ(b->baslik().belgeNo, QStringLiteral("A00000000000001"));

    EXPECT_EQ(s.dosya.say("TBLSIPAMAS"), 0);
    EXPECT_EQ(s.dosya.say("TBLSIPATRA"), 1);  // only the order line it delivers
    db::ResultSet h = s.dosya.oku(QStringLiteral("SELECT * FROM TBLFATUIRS"));
    ASSERT_EQ(h.rowCount(), 1);
    EXPECT_EQ(h.text("FTIRSIP"), "3");
    EXPECT_EQ(h.text("FATIRS_NO"), "A00000000000001");
    // The lines are the sample order's, so the waybill has the same 336.2 total.
    EXPECT_EQ(tutar(h, "GENELTOPLAM"), "336.2000");

    db::ResultSet k = s.dosya.oku(QStringLiteral("SELECT * FROM TBLSTHAR ORDER BY SIRA"));
    ASSERT_EQ(k.rowCount(), 2);
    EXPECT_EQ(k.text("STHAR_FTIRSIP"), "3");
    EXPECT_EQ(k.text("STHAR_BGTIP"), "I");
    EXPECT_EQ(k.integer("SIRA"), 1);
    // Only the first waybill line is tied to an order; the second has a NULL order number.
    EXPECT_EQ(k.text("STHAR_SIPNUM"), "A00000000000009");
    EXPECT_EQ(k.integer("STRA_SIPKONT"), 4);
    EXPECT_EQ(k.text("IRSALIYE_NO"), "A00000000000001");
    EXPECT_EQ(k.text("IRSALIYE_TARIH"), "2026-03-02 00:00:00");
    EXPECT_DOUBLE_EQ(k.number("STHAR_SATISK"), 10 / 100000.0);
    EXPECT_DOUBLE_EQ(k.number("STHAR_NF"), 85.5);
    EXPECT_EQ(k.integer("LISTE_NO"), 3);
    EXPECT_EQ(k.text("EKALAN1"), "Acil");
    k.next();
    EXPECT_EQ(k.integer("SIRA"), 2);
    EXPECT_TRUE(k.isNull("STHAR_SIPNUM"));

    EXPECT_EQ(s.dosya.oku(QStringLiteral("SELECT FKOD FROM TBLFATUEK")).text("FKOD"), "3");
    // The counter row is kept per document kind, here 3 for waybills.
    EXPECT_EQ(s.dosya.oku(QStringLiteral("SELECT BELGE_TIPI FROM TBLBELGENO")).integer("BELGE_TIPI"), 3);

    // The order line got its delivery (1 of 5 was already delivered, 2 more now) and stays open;
    // the stock left the warehouses.
    db::ResultSet sip = s.dosya.oku(QStringLiteral("SELECT FIRMA_DOVTUT, STHAR_HTUR FROM TBLSIPATRA"));
    // 1 already delivered plus 2 now makes 3 of 5, so the line stays open with "H".
    EXPECT_DOUBLE_EQ(sip.number("FIRMA_DOVTUT"), 3);
    EXPECT_EQ(sip.text("STHAR_HTUR"), "H");
    db::ResultSet ph = s.dosya.oku(QStringLiteral("SELECT TOP_CIKIS_MIK FROM TBLSTOKPH ORDER BY STOK_KODU"));
    // A1's 2 leave warehouse 1 and B2's 3 leave warehouse 0.
    EXPECT_DOUBLE_EQ(ph.number("TOP_CIKIS_MIK"), 2);
    ph.next();
    EXPECT_DOUBLE_EQ(ph.number("TOP_CIKIS_MIK"), 3);
}

// What a waybill may deliver of an order line: no more than its open rest and the warehouse's
// stock; all of it closes the line. A refused waybill leaves nothing behind.
TEST(ErpBelge, WaybillDeliversWithinTheOpenRestAndTheStock) {
    // Each case gives the ordered quantity, the amount already delivered, the warehouse stock, the
    // waybill quantity, the expected state and a part of the error. For example,
    // kalan_kadar_kapatir: 3 + 2 = 5 closes the line with "K". kalani_asar: only 1 is open, fewer
    // than the 2 asked. stogu_asar: stock of 1 is below 2.
    const struct {
        const char* ad;
        double siparis, teslim, stok, irsaliye;
        const char* durum;  // "" refused, else the order line's state afterwards
        const char* hata;
    } durumlar[] = {
        {"kalan_kadar_kapatir", 5, 3, 10, 2, "K", ""},
        {"kalandan_az_acik_kalir", 5, 0, 10, 2, "H", ""},
        {"kalani_asar", 5, 4, 10, 2, "", "kalanını aşıyor"},
        {"stogu_asar", 5, 0, 1, 2, "", "stoğu aşıyor"},
        {"kapali_satir", 5, 5, 10, 2, "", "sipariş satırı"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Each case gets its own fresh file, so one case's writes never reach the next.
        AcikSirket s;
        s.dosya.sql("INSERT INTO TBLSTOKPH (STOK_KODU, DEPO_KODU, TOP_GIRIS_MIK) VALUES ('A1', 1, :S)",
                    {{QStringLiteral("S"), d.stok}});
        // A line fully delivered beforehand is stored as closed, which is what kapali_satir relies
        // on.
        siparisSatiri(s.dosya, d.siparis, d.teslim, d.teslim >= d.siparis ? "K" : "H");
        auto b = s.belge(BelgeTuru::Irsaliye);
        erp::Kalem& k = b->kalemEkle(QStringLiteral("A1"));
        k.miktar = d.irsaliye;
        k.brutFiyat = db::Tutar::ondaliktan(100);
        k.depoKodu = 1;
        k.siparisNo = QStringLiteral("A00000000000009");
        k.siparisSira = 4;
        // An empty durum marks a case that must be refused.
        if (*d.durum == 0) {
            try {
                b->kaydet();
                ADD_FAILURE() << "saved";
            } catch (const erp::ErpHatasi& e) {
                EXPECT_TRUE(e.mesaj().contains(QString::fromUtf8(d.hata))) << e.mesaj().toStdString();
            }
            // A refused waybill writes no header or line, leaves the delivered amount unchanged
            // and takes no stock out.
            EXPECT_EQ(s.dosya.say("TBLFATUIRS"), 0);
            EXPECT_EQ(s.dosya.say("TBLSTHAR"), 0);
            EXPECT_DOUBLE_EQ(s.dosya.oku(QStringLiteral("SELECT FIRMA_DOVTUT FROM TBLSIPATRA")).number("FIRMA_DOVTUT"),
                             d.teslim);
            EXPECT_DOUBLE_EQ(s.dosya.oku(QStringLiteral("SELECT TOP_CIKIS_MIK FROM TBLSTOKPH")).number("TOP_CIKIS_MIK"), 0);
            // continue skips the success checks for a refused case.
            continue;
        }
        b->kaydet();
        db::ResultSet sip = s.dosya.oku(QStringLiteral("SELECT FIRMA_DOVTUT, STHAR_HTUR FROM TBLSIPATRA"));
        EXPECT_DOUBLE_EQ(sip.number("FIRMA_DOVTUT"), d.teslim + d.irsaliye);
        EXPECT_EQ(sip.text("STHAR_HTUR"), QString::fromUtf8(d.durum));
        // The waybill line's STHAR_SIP_TURU copies the new state of the order line.
        EXPECT_EQ(s.dosya.oku(QStringLiteral("SELECT STHAR_SIP_TURU FROM TBLSTHAR")).text("STHAR_SIP_TURU"),
                  QString::fromUtf8(d.durum));
    }
}

// Defaults are looked up by line index. Index 0 is B2 and index 1 is YOK-9, which has no product
// card; 2 and −1 fall outside the list.
TEST(ErpBelge, LineDefaultsPlainAndByConditions) {
    AcikSirket s;
    auto b = s.belge();
    b->kalemEkle(QStringLiteral("B2"));
    b->kalemEkle(QStringLiteral("YOK-9"));

    const erp::KalemVarsayilani duz = b->varsayilan(0);
    EXPECT_EQ(duz.tamsayi, 0);
    // Plain defaults carry B2's price of 40 but no payment days and no due date.
    EXPECT_EQ(duz.tutar, db::Tutar::ondaliktan(40));
    EXPECT_EQ(duz.odemeGunu, 0);
    EXPECT_FALSE(duz.vadeTarihi.isValid());

    // Conditional defaults add C1's 30 days, with a due date 30 days after the document date, and
    // tamsayi 1.
    const erp::KalemVarsayilani kosullu = b->kosulluVarsayilan(0);
    EXPECT_EQ(kosullu.tamsayi, 1);
    EXPECT_EQ(kosullu.tutar, db::Tutar::ondaliktan(40));
    EXPECT_EQ(kosullu.odemeGunu, 30);
    EXPECT_EQ(kosullu.vadeTarihi, QDate(2026, 4, 1));

    EXPECT_THROW(b->varsayilan(1), erp::ErpHatasi);  // no product card
    EXPECT_THROW(b->varsayilan(2), erp::ErpHatasi);
    EXPECT_THROW(b->kosulluVarsayilan(-1), erp::ErpHatasi);
    // With an unknown customer the conditional defaults fail as well.
    b->baslik().cariKodu = QStringLiteral("C9");
    EXPECT_THROW(b->kosulluVarsayilan(0), erp::ErpHatasi);
}

// A condition case: the steps run on the sample order before saving, and kosulKodu is the code
// that the header and lines should end up with.
struct KosulDurumu {
    const char* ad;
    std::function<void(erp::Belge&)> adimlar;
    const char* kosulKodu;  // empty: NULL
};

class KosulluFiyat : public ::testing::TestWithParam<KosulDurumu> {};

// A file whose customer cards carry a condition code.
TEST_P(KosulluFiyat, ConditionCodeReachesTheDocument) {
    AcikSirket s;
    // Adds a KOSULKODU column to the customer cards and gives C1 the code K7.
    s.dosya.sql("ALTER TABLE TBLCASABIT ADD COLUMN KOSULKODU TEXT");
    s.dosya.sql("UPDATE TBLCASABIT SET KOSULKODU = 'K7' WHERE CARI_KOD = 'C1'");
    auto b = s.ornekSiparis();
    GetParam().adimlar(*b);
    b->kaydet();
    const QString beklenen = QString::fromUtf8(GetParam().kosulKodu);
    db::ResultSet h = s.dosya.oku(QStringLiteral("SELECT KOSULKODU FROM TBLSIPAMAS"));
    db::ResultSet k = s.dosya.oku(QStringLiteral("SELECT KOSULKODU FROM TBLSIPATRA"));
    // The header value must be NULL exactly when no code is expected.
    EXPECT_EQ(h.isNull("KOSULKODU"), beklenen.isEmpty());
    EXPECT_EQ(h.text("KOSULKODU"), beklenen);
    // Only the first line row is checked here.
    EXPECT_EQ(k.text("KOSULKODU"), beklenen);
}

INSTANTIATE_TEST_SUITE_P(Erp, KosulluFiyat,
                         ::testing::Values(KosulDurumu{"kosulsuz", [](erp::Belge&) {}, ""},
                                           KosulDurumu{"kosul_uygulandi",
                                                       [](erp::Belge& b) {
                                                           // kosulBelirle followed by kosulUygula carries K7
                                                           // onto the header and the lines.
                                                           b.kosulBelirle();
                                                           b.kosulUygula();
                                                       },
                                                       "K7"},
                                           KosulDurumu{"sonra_kosulsuz",
                                                       [](erp::Belge& b) {
                                                           b.kosulBelirle();
                                                           b.kosulUygula();
                                                           // Calling setKosulsuz(true) after the condition is
                                                           // applied drops the code again, so both are written
                                                           // as NULL.
                                                           b.setKosulsuz(true);
                                                       },
                                                       ""}),
                         [](const ::testing::TestParamInfo<KosulDurumu>& i) {
                             return std::string(i.param.ad);
                         });

}  // namespace
