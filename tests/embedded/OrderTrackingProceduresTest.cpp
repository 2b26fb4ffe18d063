/*
 * Checks the order tracking procedures, which read the ERP file's customer order lines, the
 * company's own orders and balance requests, and turn an order back into basket lines. The
 * OrderTracking fixture opens fresh database files for each test and seeds customer and product
 * cards both in the company tables and in the erp-prefixed ERP tables, so tests can see which card
 * a procedure prefers. erpSatir writes one ERP order line, with its header, from an ErpSatir whose
 * defaults describe an open line. Tests change one field per case with designated initializers and
 * compare the document numbers or columns a procedure returns.
 */
#include "embedded/EmbeddedDatabase.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QDate>

#include <algorithm>
#include <memory>

using embedded::EmbeddedDatabase;
using embedded::EmbeddedFiles;

namespace {

// An ERP customer order line and, unless it is already there, its header. The defaults make an
// open line of customer C1 for 10 of A1 at 12.50 net, nothing delivered.
struct ErpSatir {
    // Document number; it has no default, so every case names one.
    const char* fisno;
    const char* cari = "C1";
    const char* tarih = "2024-03-10 10:00:00";
    const char* stok = "A1";
    double miktar = 10;
    double teslim = 0;
    int sube = 0;
    const char* htur = "H";
    // 'C' marks an outgoing line; the incoming case uses 'G'.
    const char* gckod = "C";
    // These are null by default, and metin() turns null into a null parameter rather than an empty
    // string.
    const char* yedek6 = nullptr;
    const char* updateKodu = nullptr;
    int tipi = 2;
    // Free goods owed on the line; they are written to STHAR_MALFISK.
    double malFazlasi = 0;
};

// A null pointer becomes a null QVariant, so optional fields bind as SQL NULL.
QVariant metin(const char* s) {
    return s ? QVariant(QString::fromUtf8(s)) : QVariant();
}

// One column, looked up by name once, read as text row by row.
QStringList sutun(const db::ResultSet& rs, const char* ad) {
    QStringList out;
    const int c = rs.columnIndex(QLatin1String(ad));
    for (int r = 0; r < rs.rowCount(); ++r)
        out << rs.at(r, c).toString();
    return out;
}

// Customers: C1 (representative PK1) and C3 (PK2 on the company card, PK1 on its ERP card) are in
// both files, C2 (PK1) and C4 (PK2) in the ERP only. Products A1 and B2 are in the catalogue; ESKI
// has left it and lives on as an ERP card.
class OrderTracking : public ::testing::Test {
protected:
    // Two cards per customer let tests see which name and representative a procedure takes: C1's
    // company name differs from its ERP name, and C3's two cards name different representatives.
    void SetUp() override {
        d = std::make_unique<EmbeddedDatabase>(
            EmbeddedFiles{dir.file(QStringLiteral("Sirket.db")), dir.file(QStringLiteral("Netsis.db"))});
        d->open();
        sql("INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM, PLASIYER_KODU) VALUES "
            "('C1', 'Yılmaz Oto', 'PK1'), ('C3', 'Demir Yedek Parça', 'PK2')");
        sql("INSERT INTO erp.TBLCASABIT (CARI_KOD, CARI_ISIM, PLASIYER_KODU) VALUES "
            "('C1', 'YILMAZ OTO (ERP)', 'PK1'), ('C2', 'Kaya Rulman', 'PK1'), ('C3', 'DEMIR (ERP)', 'PK1'), "
            "('C4', 'Ege Oto', 'PK2')");
        sql("INSERT INTO TB_STOKSABIT (STOK_ID, STOK_KODU, STOK_ADI) VALUES "
            "(1, 'A1', 'FREN BALATASI'), (2, 'B2', 'YAĞ FİLTRESİ')");
        sql("INSERT INTO erp.TBLSTSABIT (STOK_KODU, STOK_ADI) VALUES ('ESKI', 'ESKİ RULMAN')");
    }

    void sql(const char* text, const db::Params& params = {}) {
        d->native().execute(QString::fromUtf8(text), params);
    }

    // Both inserts share one parameter set, and FTIRSIP '6' is written on header and line alike.
    void erpSatir(const ErpSatir& s) {
        const db::Params p{{QStringLiteral("FIS"), metin(s.fisno)},
                           {QStringLiteral("CARI"), metin(s.cari)},
                           {QStringLiteral("TARIH"), metin(s.tarih)},
                           {QStringLiteral("STOK"), metin(s.stok)},
                           {QStringLiteral("MIKTAR"), s.miktar},
                           {QStringLiteral("TESLIM"), s.teslim},
                           {QStringLiteral("SUBE"), s.sube},
                           {QStringLiteral("HTUR"), metin(s.htur)},
                           {QStringLiteral("GCKOD"), metin(s.gckod)},
                           {QStringLiteral("YEDEK6"), metin(s.yedek6)},
                           {QStringLiteral("UPD"), metin(s.updateKodu)},
                           {QStringLiteral("TIPI"), s.tipi},
                           {QStringLiteral("MF"), s.malFazlasi}};
        // INSERT OR IGNORE lets several lines share one document number without failing on the
        // header.
        sql("INSERT OR IGNORE INTO erp.TBLSIPAMAS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, "
            "UPDATE_KODU) VALUES (:SUBE, '6', :FIS, :CARI, :TARIH, :TIPI, :UPD)",
            p);
        // STRA_SIPKONT gets the line count plus one as a running number. FIRMA_DOVTUT holds the
        // delivered quantity, STHAR_MALFISK the free goods, STHAR_NF the fixed net price 12.5 and
        // STHAR_ACIKLAMA the customer code.
        sql("INSERT INTO erp.TBLSIPATRA (SUBE_KODU, STOK_KODU, FISNO, STHAR_FTIRSIP, STRA_SIPKONT, "
            "STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, FIRMA_DOVTUT, STHAR_MALFISK, STHAR_NF, "
            "STHAR_ACIKLAMA, C_YEDEK6) VALUES (:SUBE, :STOK, :FIS, '6', "
            "(SELECT COUNT(*) + 1 FROM erp.TBLSIPATRA), :TARIH, :GCKOD, :HTUR, :MIKTAR, :TESLIM, :MF, 12.5, "
            ":CARI, :YEDEK6)",
            p);
    }

    // Procedures go through d->query, while sql() uses the native connection for seeding.
    db::ResultSet exec(const char* statement, const db::Params& params = {}) {
        return d->query(QString::fromUtf8(statement), params);
    }

    // Declared before d, so the database is destroyed before the folder.
    TempFolder dir;
    std::unique_ptr<EmbeddedDatabase> d;
};

TEST_F(OrderTracking, CustomerBalanceListsOpenLinesOfTheCustomerWithinBothDays) {
    const struct {
        const char* ad;
        ErpSatir satir;
        bool listed;
    } durumlar[] = {
        {"open line", {.fisno = "S01"}, true},
        {"closed line", {.fisno = "S02", .htur = "K"}, false},
        {"fully delivered", {.fisno = "S03", .teslim = 10}, false},
        {"delivered but free goods still owed", {.fisno = "S04", .teslim = 10, .malFazlasi = 2}, true},
        {"set aside", {.fisno = "S05", .yedek6 = "P"}, false},
        {"finished header", {.fisno = "S06", .updateKodu = "Y"}, false},
        {"header of type 1", {.fisno = "S07", .tipi = 1}, false},
        {"header of type 3", {.fisno = "S08", .tipi = 3}, false},
        {"incoming line", {.fisno = "S09", .gckod = "G"}, false},
        {"first day at midnight", {.fisno = "S10", .tarih = "2024-03-01 00:00:00"}, true},
        {"the day before the first", {.fisno = "S11", .tarih = "2024-02-29 23:59:59"}, false},
        {"last day in the afternoon", {.fisno = "S12", .tarih = "2024-03-31 15:30:00"}, true},
        {"the day after the last", {.fisno = "S13", .tarih = "2024-04-01 00:00:00"}, false},
        {"another customer's line", {.fisno = "S14", .cari = "C2"}, false},
        {"partly delivered", {.fisno = "S15", .tarih = "2024-03-20 09:00:00", .teslim = 4}, true},
    };
    // All fifteen lines go in first, so each case is checked with the others present. S04 is
    // listed although fully delivered, because 2 free goods are still owed.
    for (const auto& c : durumlar)
        erpSatir(c.satir);

    // The window covers whole days from 1 to 31 March: midnight of the first day counts, and so
    // does any time on the last day.
    const db::ResultSet rs = exec("EXEC ap_MSiparisBak :CARKODS,:ILKTARIH,:SONTARIH",
                                  {{QStringLiteral("CARKODS"), QStringLiteral("C1")},
                                   {QStringLiteral("ILKTARIH"), QDate(2024, 3, 1)},
                                   {QStringLiteral("SONTARIH"), QDate(2024, 3, 31)}});
    const QStringList fisler = sutun(rs, "FISNO");
    for (const auto& c : durumlar)
        EXPECT_EQ(fisler.contains(QLatin1String(c.satir.fisno)), c.listed) << c.ad;

    // S15: 10 ordered and 4 delivered, so 6 remain and NETTUTAR is 6 × 12.5 = 75.
    const int r = int(fisler.indexOf(QStringLiteral("S15")));
    ASSERT_GE(r, 0);
    // A copy is moved with seek, because rs is const.
    db::ResultSet satir = rs;
    satir.seek(r);
    EXPECT_EQ(satir.text(QStringLiteral("STOK_ADI")), QStringLiteral("FREN BALATASI"));
    // The ordered 10 comes back as STHAR_GCMIK and the delivered 4, written to FIRMA_DOVTUT, as
    // TESLIMMIK.
    EXPECT_DOUBLE_EQ(satir.number(QStringLiteral("STHAR_GCMIK")), 10);
    EXPECT_DOUBLE_EQ(satir.number(QStringLiteral("TESLIMMIK")), 4);
    EXPECT_DOUBLE_EQ(satir.number(QStringLiteral("KALANMIK")), 6);
    EXPECT_DOUBLE_EQ(satir.number(QStringLiteral("NETTUTAR")), 75);
}

// C1's orders: 1 waiting, 2 transfer failed (newest), 3 transferred, 4 cancelled; 5 waits for C2.
TEST_F(OrderTracking, OrdersOfOneStateNewestFirstWithTheLinesOfThoseOrdersOnly) {
    // Order 2 has state X and is the newest; under 'H' it is listed together with the waiting
    // order 1.
    sql("INSERT INTO TB_SIPARIS (SIPARIS_NO, CARI_KODU, TARIH, ONAYLANMIS) VALUES "
        "(1, 'C1', '2024-03-01 10:00:00', 'H'), (2, 'C1', '2024-03-05 10:00:00', 'X'), "
        "(3, 'C1', '2024-03-03 10:00:00', 'E'), (4, 'C1', '2024-03-04 10:00:00', 'S'), "
        "(5, 'C2', '2024-03-06 10:00:00', 'H')");
    // Order 2's lines are inserted with SIRA 2 first, so the expected 2-1, 2-2 shows that lines
    // come sorted by SIRA and not in insertion order.
    sql("INSERT INTO TB_SIPARISDETAY (SIPARIS_NO, SIRA, CARI_KODU, STOK_KODU, MIKTAR) VALUES "
        "(1, 1, 'C1', 'A1', 1), (2, 2, 'C1', 'B2', 1), (2, 1, 'C1', 'A1', 1), (3, 1, 'C1', 'A1', 1), "
        "(4, 1, 'C1', 'A1', 1), (5, 1, 'C2', 'A1', 1)");

    const struct {
        const char* onay;
        QStringList siparisler;
        QStringList satirlar;  // order-line
    } durumlar[] = {
        {"H", {"2", "1"}, {"2-1", "2-2", "1-1"}},
        {"E", {"3"}, {"3-1"}},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.onay);
        const db::Params p{{QStringLiteral("CARIKOD"), QStringLiteral("C1")},
                           {QStringLiteral("ONAY"), QLatin1String(c.onay)}};
        // Orders come newest first, 2 (5 March) before 1 (1 March); the cancelled order 4 and C2's
        // order 5 do not appear.
        EXPECT_EQ(sutun(exec("EXEC ap_Siparis :CARIKOD,:ONAY", p), "siparis_no"), c.siparisler);
        db::ResultSet detay = exec("EXEC ap_SiparisDetay :CARIKOD,:ONAY", p);
        QStringList satirlar;
        // Lines come grouped by order, in the same newest-first order.
        for (detay.first(); !detay.atEnd(); detay.next())
            satirlar << detay.text(QStringLiteral("siparis_no")) + QLatin1Char('-') +
                            detay.text(QStringLiteral("SIRA"));
        EXPECT_EQ(satirlar, c.satirlar);
    }
}

// Order 1 of C1: A1 with the representative's extra discount and special price, B2 which C1's
// basket already holds, and ESKI which has left the catalogue. C2's basket also holds B2.
TEST_F(OrderTracking, OrderGoesBackIntoTheBasketOneLinePerProduct) {
    sql("INSERT INTO TB_SIPARIS (SIPARIS_NO, CARI_KODU, ONAYLANMIS) VALUES (1, 'C1', 'E')");
    sql("INSERT INTO TB_SIPARISDETAY (SIPARIS_NO, SIRA, CARI_KODU, STOK_KODU, MIKTAR, CEP_ISK, OZELFIYAT, "
        "SP_NOT) VALUES (1, 1, 'C1', 'A1', 4, 5, 90, 'sağ taraf'), (1, 2, 'C1', 'B2', 2, 0, 0, NULL), "
        "(1, 3, 'C1', 'ESKI', 1, 0, 0, NULL)");

    // The whole basket as 'customer product quantity', sorted, for comparison after each call.
    const auto sepet = [&] {
        QStringList out;
        db::ResultSet rs = d->native().query(QStringLiteral(
            "SELECT CARI_KODU, STOK_KODU, MIKTAR FROM TB_SEPET ORDER BY CARI_KODU, STOK_KODU"));
        for (rs.first(); !rs.atEnd(); rs.next())
            out << QStringLiteral("%1 %2 %3")
                       .arg(rs.text(QStringLiteral("CARI_KODU")), rs.text(QStringLiteral("STOK_KODU")))
                       .arg(rs.number(QStringLiteral("MIKTAR")));
        return out;
    };
    // Returns the result rows, which name the products that could not be put back.
    const auto sepeteAt = [&](int siparis, const char* plasiyermi, const char* plasiyer, int terminal,
                              const char* kayitId) {
        return exec("EXEC ap_SiparisToSepet :SIPNO,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:KAYITID",
                    {{QStringLiteral("SIPNO"), siparis},
                     {QStringLiteral("PLASIYERMI"), metin(plasiyermi)},
                     {QStringLiteral("PLASIYERKODU"), metin(plasiyer)},
                     {QStringLiteral("TERMINALNO"), terminal},
                     {QStringLiteral("KAYITID"), metin(kayitId)}});
    };

    const struct {
        const char* ad;
        const char* plasiyermi;
        const char* plasiyer;
        int terminal;
        const char* kayitId;
        double cepIsk;
        double ozelFiyat;
    } durumlar[] = {
        {"the customer gets the plain price", "H", "", 2, "C1", 0, 0},
        {"a representative keeps his discount and price", "E", "PK1", 1, "PK1", 5, 90},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        // Each case starts from the same basket: C1 already holds 3 of B2 and C2 holds 7.
        sql("DELETE FROM TB_SEPET");
        sql("INSERT INTO TB_SEPET (CARI_KODU, STOK_KODU, MIKTAR) VALUES ('C1', 'B2', 3), ('C2', 'B2', 7)");

        // The product that left the catalogue is named, not put back.
        EXPECT_EQ(sutun(sepeteAt(1, c.plasiyermi, c.plasiyer, c.terminal, c.kayitId), "STOK_KODU"),
                  QStringList{"ESKI"});
        // B2 becomes a single C1 line of 3 + 2 = 5, A1 a new line of 4, and C2's B2 is left alone.
        EXPECT_EQ(sepet(), (QStringList{"C1 A1 4", "C1 B2 5", "C2 B2 7"}));

        db::ResultSet a1 = d->native().query(QStringLiteral(
            "SELECT CEP_ISK, OZELFIYAT, SP_NOT, PLASIYERMI, PLASIYER_KODU, TERMINAL_NO, KAYIT_ID "
            "FROM TB_SEPET WHERE STOK_KODU = 'A1'"));
        // The customer's copy drops the extra discount and the special price, while the
        // representative's copy keeps 5 and 90. The note stays in both.
        EXPECT_DOUBLE_EQ(a1.number(QStringLiteral("CEP_ISK")), c.cepIsk);
        EXPECT_DOUBLE_EQ(a1.number(QStringLiteral("OZELFIYAT")), c.ozelFiyat);
        EXPECT_EQ(a1.text(QStringLiteral("SP_NOT")), QStringLiteral("sağ taraf"));
        EXPECT_EQ(a1.text(QStringLiteral("PLASIYERMI")), QLatin1String(c.plasiyermi));
        EXPECT_EQ(a1.text(QStringLiteral("PLASIYER_KODU")), QLatin1String(c.plasiyer));
        EXPECT_EQ(a1.integer(QStringLiteral("TERMINAL_NO")), c.terminal);
        EXPECT_EQ(a1.text(QStringLiteral("KAYIT_ID")), QLatin1String(c.kayitId));
    }

    // Order 99 does not exist: no rows come back, and the basket from the last case is unchanged.
    EXPECT_TRUE(sepeteAt(99, "E", "PK1", 1, "PK1").isEmpty());
    EXPECT_EQ(sepet(), (QStringList{"C1 A1 4", "C1 B2 5", "C2 B2 7"})) << "an unknown order";
}

TEST_F(OrderTracking, ProductBalanceListsEveryCustomerOldestFirstOnOneBranchOrAll) {
    // S1 has 4 of 10 delivered, so 6 remain; S2 is C2's line on branch 1; S3 is another product
    // and S4 is closed, so neither of them is listed.
    erpSatir({.fisno = "S1", .cari = "C1", .tarih = "2024-03-10 10:00:00", .teslim = 4});
    erpSatir({.fisno = "S2", .cari = "C2", .tarih = "2024-03-05 10:00:00", .sube = 1});
    erpSatir({.fisno = "S3", .cari = "C1", .tarih = "2024-03-01 10:00:00", .stok = "B2"});
    erpSatir({.fisno = "S4", .cari = "C1", .tarih = "2024-03-02 10:00:00", .htur = "K"});

    const struct {
        const char* ad;
        QVariant sube;
        QStringList fisler;
    } durumlar[] = {
        {"branch 0 means every branch", 0, {"S2", "S1"}},
        {"no branch means every branch", QVariant(), {"S2", "S1"}},
        {"branch 1 only", 1, {"S2"}},
    };
    // Oldest first: S2 of 5 March before S1 of 10 March.
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        const db::ResultSet rs =
            exec("EXEC ap_StokMusteriSiparis :STOKKODU,:SUBEKODU",
                 {{QStringLiteral("STOKKODU"), QStringLiteral("A1")}, {QStringLiteral("SUBEKODU"), c.sube}});
        EXPECT_EQ(sutun(rs, "FISNO"), c.fisler);
    }

    const db::ResultSet rs =
        exec("EXEC ap_StokMusteriSiparis :STOKKODU,:SUBEKODU",
             {{QStringLiteral("STOKKODU"), QStringLiteral("A1")}, {QStringLiteral("SUBEKODU"), 0}});
    // C1's name comes from the company card, not 'YILMAZ OTO (ERP)'; C2, who is only in the ERP,
    // keeps his ERP name.
    EXPECT_EQ(sutun(rs, "CARI_ISIM"), (QStringList{"Kaya Rulman", "Yılmaz Oto"}));
    EXPECT_EQ(sutun(rs, "KALANMIK"), (QStringList{"10", "6"}));
}

TEST_F(OrderTracking, RepresentativeBalanceListsHisCustomersByTheCompanyCardFirst) {
    // Each of the four customers gets one open line under document number S1.
    for (const char* cari : {"C1", "C2", "C3", "C4"})
        erpSatir({.fisno = "S1", .cari = cari});

    const struct {
        const char* ad;
        QVariant plasiyer;
        QStringList cariler;
    } durumlar[] = {
        // C2 is his by the ERP card; C3's company card names PK2 and wins over its ERP card.
        {"PK1", QStringLiteral("PK1"), {"C1", "C2"}},
        {"PK2", QStringLiteral("PK2"), {"C3", "C4"}},
        {"no representative: everyone", QVariant(), {"C1", "C2", "C3", "C4"}},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        // Sorted because only the set of customers is checked, not their order.
        QStringList cariler = sutun(
            exec("EXEC ap_PlsSiparisBakiye :PLASIYERKODU,:SUBEKODU",
                 {{QStringLiteral("PLASIYERKODU"), c.plasiyer}, {QStringLiteral("SUBEKODU"), QVariant()}}),
            "CARI_KOD");
        cariler.sort();
        EXPECT_EQ(cariler, c.cariler);
    }
}

// Waybills: W1 of C1 with two lines, W2 of C1 taken over by an invoice line, W3 of C3 (PK2's),
// W4 of C2 (PK1's by the ERP card); F1 is an invoice, not a waybill.
TEST_F(OrderTracking, WaitingWaybillsAreThoseNoInvoiceLineTookOver) {
    // W1 to W4 are type '3' documents, and F1 is type '1'.
    sql("INSERT INTO erp.TBLFATUIRS (FTIRSIP, FATIRS_NO, CARI_KODU, TARIH) VALUES "
        "('3', 'W1', 'C1', '2024-03-01'), ('3', 'W2', 'C1', '2024-03-02'), ('3', 'W3', 'C3', '2024-03-03'), "
        "('3', 'W4', 'C2', '2024-03-04'), ('1', 'F1', 'C1', '2024-03-05')");
    // F1's line names W2 in IRSALIYE_NO, which takes W2 over. W1 has two lines, W3 and W4 have
    // none.
    sql("INSERT INTO erp.TBLSTHAR (STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_TARIH, STHAR_ACIKLAMA, "
        "IRSALIYE_NO) VALUES ('A1', 'W1', '3', '2024-03-01', 'C1', NULL), "
        "('B2', 'W1', '3', '2024-03-01', 'C1', NULL), ('A1', 'W2', '3', '2024-03-02', 'C1', NULL), "
        "('A1', 'F1', '1', '2024-03-05', 'C1', 'W2')");

    const struct {
        const char* ad;
        QVariant plasiyer;
        QStringList irsaliyeler;
        QStringList kalemler;
    } durumlar[] = {
        {"PK1", QStringLiteral("PK1"), {"W4", "W1"}, {"0", "2"}},
        {"no representative: everyone", QVariant(), {"W4", "W3", "W1"}, {"0", "0", "2"}},
    };
    // Newest first by date; KALEMADEDI counts each waybill's lines, 0 for W3 and W4.
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        const db::ResultSet rs =
            exec("EXEC ap_PlsIrsaliye :PLASIYERKODU", {{QStringLiteral("PLASIYERKODU"), c.plasiyer}});
        EXPECT_EQ(sutun(rs, "FATIRS_NO"), c.irsaliyeler);
        EXPECT_EQ(sutun(rs, "KALEMADEDI"), c.kalemler);
    }
}

TEST_F(OrderTracking, WaitingRequestsOldestFirstWithCustomerAndProductNames) {
    // Only rows with DURUM 'A' are listed; the 'K' row of 1 March is left out although it is the
    // oldest.
    sql("INSERT INTO TB_SIPARISBAKIYEISLEM (CARI_KOD, ISLEM_TARIH, STOK_KODU, SIPARIS_NO, ISLEM, DURUM) "
        "VALUES ('C1', '2024-03-05 00:00:00', 'A1', 'S1', 'IPTAL', 'A'), "
        "('C1', '2024-03-01 00:00:00', 'B2', 'S2', 'SEVK', 'K'), "
        "('C2', '2024-03-02 00:00:00', 'ESKI', 'S3', 'SEVK', 'A')");

    const db::ResultSet rs = exec("EXEC ap_SiparisBakiyeIslemleri");
    // S3 of 2 March comes before S1 of 5 March.
    EXPECT_EQ(sutun(rs, "siparis_no"), (QStringList{"S3", "S1"}));
    // C2 and ESKI take their names from their ERP cards, C1 and A1 from the company cards.
    EXPECT_EQ(sutun(rs, "CARI_ISIM"), (QStringList{"Kaya Rulman", "Yılmaz Oto"}));
    EXPECT_EQ(sutun(rs, "STOK_ADI"), (QStringList{"ESKİ RULMAN", "FREN BALATASI"}));
}

}  // namespace
