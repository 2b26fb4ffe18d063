/*
 * Tests the order approval procedures of the embedded database. They cover the waiting list of
 * ap_BekleyenSiparis and its lock filter, the lines of ap_SiparisDetayKalem, the representative
 * list of ap_GetPlasiyer, and that a rate edit undone on a saved line restores the net
 * ap_SiparisKaydetDepo wrote. SetUp opens a company file and an ERP file, reached through the erp
 * schema, and seeds customers, products, stock and eight orders. Every test therefore starts from
 * the same data. Results are read by column name, moving through the rows with first, next and
 * atEnd.
 */
#include "embedded/EmbeddedDatabase.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QDate>

#include <memory>

using embedded::EmbeddedDatabase;
using embedded::EmbeddedFiles;

namespace {

// Date fark days from today as "yyyy-MM-dd" plus the given time; for example gun(-1, "23:59:59")
// is yesterday's last second. Using the clock at run time keeps the today-only rule testable.
QString gun(int fark, const char* saat = "00:00:00") {
    return QDate::currentDate().addDays(fark).toString(QStringLiteral("yyyy-MM-dd ")) + QLatin1String(saat);
}

// Customer C1 (representative PK1) is in both files, C2 in the ERP only. Products A1 and B2 are in
// the catalogue, ESKI has left it and lives on as an ERP card; only A1 has a shelf code and stock
// (13 in two warehouses). Orders, one per state the approval list tells apart:
//   1 waiting, by the customer himself, with lines ESKI, A1, B2 stored out of SIRA order;
//   2 transfer failed; 3 transferred at today's first second; 4 transferred yesterday at its last;
//   5 cancelled; 6 waiting and locked (branch 1); 7 waiting, unlocked after a lock (its old reason
//   stays behind); 8 waiting for C2 on branch 2, by representative PK2.
class OrderApproval : public ::testing::Test {
protected:
    void SetUp() override {
        // The company file and a separate ERP file, whose tables the statements below reach with
        // the erp prefix.
        d = std::make_unique<EmbeddedDatabase>(
            EmbeddedFiles{dir.file(QStringLiteral("Sirket.db")), dir.file(QStringLiteral("Netsis.db"))});
        d->open();
        // C1's company card has two phones, which the list joins into YETKILI.
        sql("INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM, PLASIYER_KODU, IL, ILCE, TEL1, TEL2) VALUES "
            "('C1', 'Yılmaz Oto', 'PK1', 'ANKARA', 'Ostim', '0312 111 22 33', '0532 000 11 22')");
        // The ERP also has C1 under another name, city and representative, and the list must still
        // show the company card's values. C2 exists only here, so its name, city and phone come
        // from the ERP.
        sql("INSERT INTO erp.TBLCASABIT (CARI_KOD, CARI_ISIM, CARI_IL, CARI_ILCE, CARI_TEL, PLASIYER_KODU) "
            "VALUES "
            "('C1', 'YILMAZ OTO (ERP)', 'X', 'Y', 'Z', 'PK9'), "
            "('C2', 'Kaya Rulman', 'İZMİR', 'Bornova', '0232 444 55 66', 'PK2')");
        // Representative cards, which ap_GetPlasiyer returns sorted by KOD; DESTEK is on no order.
        sql("INSERT INTO TB_PLSKAYIT (KOD, ACIKLAMA) VALUES ('PK2', 'Ayşe Demir'), ('DESTEK', 'Satış "
            "Destek'), "
            "('PK1', 'Ali Kaya')");
        // The catalogue gives A1 a BR2_PAYDA of 24, but the line shows 12 from the ERP's PAYDA_1.
        // B2, with no ERP card, shows its 6.
        sql("INSERT INTO TB_STOKSABIT (STOK_ID, STOK_KODU, STOK_ADI, URETICI_KODU, MARKA, BR2_PAYDA) VALUES "
            "(1, 'A1', 'FREN BALATASI', 'R-100', 'ROTAŞ', 24), (2, 'B2', 'YAĞ FİLTRESİ', 'N-200', 'NOVAFİL', "
            "6)");
        // ESKI has an ERP card only, which must still name it on the order line.
        sql("INSERT INTO erp.TBLSTSABIT (STOK_KODU, STOK_ADI, URETICI_KODU, GRUP_KODU, PAYDA_1) VALUES "
            "('A1', 'BALATA (ERP)', 'R-100E', 'ROTAS', 12), ('ESKI', 'ESKİ RULMAN', 'E-1', 'FAG', 10)");
        // The only shelf code, so only A1 gets a RAF_KODU.
        sql("INSERT INTO erp.TBLSTSABITEK (STOK_KODU, KULL1S) VALUES ('A1', 'A-12')");
        // Stock is entries less issues summed over warehouses: (10 - 2) + (5 - 0) = 13.
        sql("INSERT INTO erp.TBLSTOKPH (STOK_KODU, DEPO_KODU, TOP_GIRIS_MIK, TOP_CIKIS_MIK) VALUES "
            "('A1', 1, 10, 2), ('A1', 2, 5, 0)");
        // Only branch 1 has a name row. Branch 0 shows MERKEZ, and branch 2 gets a name built from
        // its code.
        sql("INSERT INTO erp.TBLNETSISSUBE (SUBE_KODU, UNVAN) VALUES (1, 'ANKARA ŞUBESİ')");

        // ONAYLANMIS H means waiting, X a failed transfer, E transferred and S cancelled. Order 3
        // at today 00:00:00 is listed, order 4 at yesterday 23:59:59 and order 5 are not. Order
        // 1's empty PLASIYER_KODU makes the list show the customer's own representative. Order 6's
        // KILIT_SIFRE must never appear in a list column.
        sql("INSERT INTO TB_SIPARIS (SIPARIS_NO, CARI_KODU, PLASIYER_KODU, ONAYLANMIS, ONAY_TARIH, KILITLI, "
            "KILIT_SIFRE, KILIT_ACIKLAMA, SUBE_KODU, MUHASEBE_ONAY, GENEL_TOPLAM, SIPARIS_NOT, KOSUL_KODU, "
            "SEVKTIPI, SEVKFIRMA) VALUES "
            "(1, 'C1', '', 'H', NULL, 'H', '', NULL, 0, 'E', 1200.5, 'Acil', 'K1', 'BVAR', 'ARAS'), "
            "(2, 'C1', 'PK1', 'X', NULL, 'H', '', NULL, 0, 'H', 10, NULL, NULL, NULL, NULL), "
            "(3, 'C1', 'PK1', 'E', :BUGUN, 'H', '', NULL, 0, 'H', 10, NULL, NULL, NULL, NULL), "
            "(4, 'C1', 'PK1', 'E', :DUN, 'H', '', NULL, 0, 'H', 10, NULL, NULL, NULL, NULL), "
            "(5, 'C1', 'PK1', 'S', :BUGUN, 'H', '', NULL, 0, 'H', 10, NULL, NULL, NULL, NULL), "
            "(6, 'C1', 'PK1', 'H', NULL, 'E', 'gizli', 'Ödeme bekleniyor', 1, 'H', 10, NULL, NULL, NULL, "
            "NULL), "
            "(7, 'C1', 'PK1', 'H', NULL, 'H', '', 'eski kilit', 0, 'H', 10, NULL, NULL, NULL, NULL), "
            "(8, 'C2', 'PK2', 'H', NULL, 'H', '', NULL, 2, 'H', 10, NULL, NULL, NULL, NULL)",
            {{QStringLiteral("BUGUN"), gun(0)}, {QStringLiteral("DUN"), gun(-1, "23:59:59")}});
        // SIRA is stored out of order (ESKI 3, A1 1, B2 2) so that the detail test checks the
        // sort. Order 8 has no lines, so its KALEMADEDI is 0.
        sql("INSERT INTO TB_SIPARISDETAY (INCKEYNO, SIPARIS_NO, SIRA, CARI_KODU, STOK_KODU, MIKTAR, "
            "BRUTFIYAT, "
            "NETFIYAT, GENEL_ISK1, ISK1, ISK4, KDV_ORANI, DEPO_KODU, SP_NOT) VALUES "
            "(10, 1, 3, 'C1', 'ESKI', 1, 50, 45, 0, 10, 0, 20, 1, NULL), "
            "(11, 1, 1, 'C1', 'A1', 4, 100, 76.95, 10, 10, 5, 20, 1, 'sağ taraf'), "
            "(12, 1, 2, 'C1', 'B2', 3, 40, 40, 0, 0, 0, 10, 1, NULL), "
            "(13, 6, 1, 'C1', 'A1', 1, 100, 100, 0, 0, 0, 20, 3, NULL)");
    }

    void sql(const char* text, const db::Params& params = {}) {
        // Runs on the native handle, so statements bypass the procedure layer; the text is read as
        // UTF-8 for the Turkish letters.
        d->native().execute(QString::fromUtf8(text), params);
    }

    // Passes the lock filter through: a null value or an empty string lists every lock, 'H' only
    // unlocked orders and 'E' only locked ones.
    db::ResultSet bekleyen(const QVariant& kilit) {
        return d->query(QStringLiteral("EXEC ap_BekleyenSiparis :KILIT"), {{QStringLiteral("KILIT"), kilit}});
    }

    TempFolder dir;
    std::unique_ptr<EmbeddedDatabase> d;
};

}  // namespace

// Each expected list is in ascending order number, so the test also checks the list's order.
TEST_F(OrderApproval, ListHoldsWaitingFailedAndTodaysTransfersNarrowedByLock) {
    const struct {
        const char* ad;
        QVariant kilit;
        QList<int> siparisler;
    } durumlar[] = {
        {"every lock", QVariant(), {1, 2, 3, 6, 7, 8}},
        {"an empty filter counts as none", QStringLiteral(""), {1, 2, 3, 6, 7, 8}},
        {"unlocked only", QStringLiteral("H"), {1, 2, 3, 7, 8}},
        {"locked only", QStringLiteral("E"), {6}},
    };
    for (const auto& c : durumlar) {
        // Each filter is a fresh call on the same seeded data.
        db::ResultSet rs = bekleyen(c.kilit);
        QList<int> got;
        for (rs.first(); !rs.atEnd(); rs.next())
            got << rs.integer(QStringLiteral("siparis_no"));
        EXPECT_EQ(got, c.siparisler) << c.ad;
    }
}

TEST_F(OrderApproval, ListRowShowsOrderCustomerBranchAndLockWithoutThePassword) {
    db::ResultSet rs = bekleyen(QVariant());
    // The exact columns in their order; KILIT_SIFRE is not among them.
    EXPECT_EQ(rs.columns(),
              (QStringList{"KILIT_SEBEP", "siparis_no",   "SUBEADI",        "tarih",         "SEVKTIPI",
                           "SEVKFIRMA",   "kilitli",      "KILIT_ACIKLAMA", "cari_kodu",     "cari_isim",
                           "kosul_kodu",  "KALEMADEDI",   "plasiyer_kodu",  "muhasebe_onay", "ilce",
                           "il",          "genel_toplam", "siparis_not",    "ONAYLANMIS",    "YETKILI",
                           "SUBE_KODU"}));

    // Moves the cursor onto the row of the given order, so the checks after each call read that
    // row, and reports a failure if the order is absent.
    const auto satir = [&](int no) {
        for (rs.first(); !rs.atEnd(); rs.next())
            if (rs.integer(QStringLiteral("siparis_no")) == no)
                return;
        FAIL() << "order " << no << " missing";
    };
    satir(1);
    // Order 1 is unlocked, so there is no lock reason.
    EXPECT_EQ(rs.text(QStringLiteral("KILIT_SEBEP")), QString());
    // Branch 0 has no name row, yet it is shown as MERKEZ.
    EXPECT_EQ(rs.text(QStringLiteral("SUBEADI")), QStringLiteral("MERKEZ"));
    // The company card's name wins over the ERP's name for the same code.
    EXPECT_EQ(rs.text(QStringLiteral("cari_isim")), QStringLiteral("Yılmaz Oto"));
    EXPECT_EQ(rs.integer(QStringLiteral("KALEMADEDI")), 3);
    // The customer's own order shows his representative.
    EXPECT_EQ(rs.text(QStringLiteral("plasiyer_kodu")), QStringLiteral("PK1"));
    EXPECT_EQ(rs.text(QStringLiteral("il")), QStringLiteral("ANKARA"));
    EXPECT_EQ(rs.text(QStringLiteral("ilce")), QStringLiteral("Ostim"));
    // TEL1 and TEL2 joined with " / ".
    EXPECT_EQ(rs.text(QStringLiteral("YETKILI")), QStringLiteral("0312 111 22 33 / 0532 000 11 22"));
    EXPECT_DOUBLE_EQ(rs.number(QStringLiteral("genel_toplam")), 1200.5);
    EXPECT_EQ(rs.text(QStringLiteral("muhasebe_onay")), QStringLiteral("E"));
    EXPECT_EQ(rs.text(QStringLiteral("ONAYLANMIS")), QStringLiteral("H"));

    satir(6);
    // For a locked order the lock description becomes the reason.
    EXPECT_EQ(rs.text(QStringLiteral("KILIT_SEBEP")), QStringLiteral("Ödeme bekleniyor"));
    EXPECT_EQ(rs.text(QStringLiteral("kilitli")), QStringLiteral("E"));
    // Branch 1's name comes from the ERP branch table.
    EXPECT_EQ(rs.text(QStringLiteral("SUBEADI")), QStringLiteral("ANKARA ŞUBESİ"));
    EXPECT_EQ(rs.integer(QStringLiteral("SUBE_KODU")), 1);

    // Unlocking leaves the old description; it is no reason any more.
    satir(7);
    // KILITLI is H, so the leftover description gives no reason but still shows in its own column.
    EXPECT_EQ(rs.text(QStringLiteral("KILIT_SEBEP")), QString());
    EXPECT_EQ(rs.text(QStringLiteral("KILIT_ACIKLAMA")), QStringLiteral("eski kilit"));

    // A customer known only to the ERP, on a branch without a name of its own.
    satir(8);
    EXPECT_EQ(rs.text(QStringLiteral("cari_isim")), QStringLiteral("Kaya Rulman"));
    EXPECT_EQ(rs.text(QStringLiteral("plasiyer_kodu")), QStringLiteral("PK2"));
    EXPECT_EQ(rs.text(QStringLiteral("il")), QStringLiteral("İZMİR"));
    // With only one phone there is no separator.
    EXPECT_EQ(rs.text(QStringLiteral("YETKILI")), QStringLiteral("0232 444 55 66"));
    // A branch without a name row shows "ŞUBE" followed by its code.
    EXPECT_EQ(rs.text(QStringLiteral("SUBEADI")), QStringLiteral("ŞUBE 2"));
    // An order with no lines counts 0, and the order is still listed.
    EXPECT_EQ(rs.integer(QStringLiteral("KALEMADEDI")), 0);
}

TEST_F(OrderApproval, OrderLinesComeInSiraOrderWithCatalogueAndErpFacts) {
    // The statement text ends in a space, and the call must still parse.
    db::ResultSet rs = d->query(QStringLiteral("EXEC ap_SiparisDetayKalem :siparis_no "),
                                {{QStringLiteral("siparis_no"), 1}});
    EXPECT_EQ(rs.columns(),
              (QStringList{"SIRA",         "stok_kodu",  "stok_adi",  "sp_not",    "marka",
                           "URETICI_KODU", "RAF_KODU",   "brutfiyat", "miktar",    "genel_isk1",
                           "genel_isk2",   "genel_isk3", "isk1",      "isk2",      "isk3",
                           "isk4",         "isk5",       "isk6",      "netfiyat",  "nettoplam",
                           "stok_bakiye",  "inckeyno",   "br1_payda", "DEPO_KODU", "KDV_ORANI"}));
    // Order 1's three lines; the loop below expects them in SIRA order A1, B2, ESKI.
    ASSERT_EQ(rs.rowCount(), 3);

    const struct {
        const char* stok;
        const char* adi;
        const char* marka;
        const char* uretici;
        const char* raf;
        double nettoplam;
        double bakiye;
        int anahtar;
        int payda;
    } satirlar[] = {
        // The catalogue names the product; the ERP card gives the shelf, the carton and the stock.
        {"A1", "FREN BALATASI", "ROTAŞ", "R-100", "A-12", 307.8, 13, 11, 12},
        // No ERP card: no shelf, no stock, the catalogue's carton.
        {"B2", "YAĞ FİLTRESİ", "NOVAFİL", "N-200", "", 120, 0, 12, 6},
        // Gone from the catalogue: the ERP card still names it.
        {"ESKI", "ESKİ RULMAN", "FAG", "E-1", "", 45, 0, 10, 10},
    };
    for (const auto& s : satirlar) {
        SCOPED_TRACE(s.stok);
        EXPECT_EQ(rs.text(QStringLiteral("stok_kodu")), QLatin1String(s.stok));
        // The same column read in upper case gives the same value, so column lookup ignores case.
        EXPECT_EQ(rs.text(QStringLiteral("STOK_KODU")), QLatin1String(s.stok));
        EXPECT_EQ(rs.text(QStringLiteral("stok_adi")), QString::fromUtf8(s.adi));
        EXPECT_EQ(rs.text(QStringLiteral("marka")), QString::fromUtf8(s.marka));
        EXPECT_EQ(rs.text(QStringLiteral("URETICI_KODU")), QLatin1String(s.uretici));
        EXPECT_EQ(rs.text(QStringLiteral("RAF_KODU")), QLatin1String(s.raf));
        // nettoplam is quantity times net price, for example 4 × 76.95 = 307.8; this is a
        // floating-point product, hence the tolerance.
        EXPECT_NEAR(rs.number(QStringLiteral("nettoplam")), s.nettoplam, 1e-9);
        EXPECT_DOUBLE_EQ(rs.number(QStringLiteral("stok_bakiye")), s.bakiye);
        EXPECT_EQ(rs.integer(QStringLiteral("inckeyno")), s.anahtar);
        EXPECT_EQ(rs.integer(QStringLiteral("br1_payda")), s.payda);
        // Steps to the next line, which the table above lists in SIRA order.
        rs.next();
    }
    // Back to A1, SIRA 1, to check the values copied straight from its stored line.
    rs.first();
    EXPECT_EQ(rs.integer(QStringLiteral("SIRA")), 1);
    EXPECT_EQ(rs.text(QStringLiteral("sp_not")), QStringLiteral("sağ taraf"));
    // MIKTAR in upper case reads the miktar column.
    EXPECT_DOUBLE_EQ(rs.number(QStringLiteral("MIKTAR")), 4);
    EXPECT_DOUBLE_EQ(rs.number(QStringLiteral("genel_isk1")), 10);
    EXPECT_DOUBLE_EQ(rs.number(QStringLiteral("isk4")), 5);
    EXPECT_DOUBLE_EQ(rs.number(QStringLiteral("netfiyat")), 76.95);

    // An order number with no lines gives an empty result, not an error.
    EXPECT_TRUE(d->query(QStringLiteral("EXEC ap_SiparisDetayKalem :siparis_no "),
                         {{QStringLiteral("siparis_no"), 99}})
                    .isEmpty());
}

TEST_F(OrderApproval, RepresentativesComeFromTheCardsByCode) {
    db::ResultSet rs = d->query(QStringLiteral("EXEC ap_GetPlasiyer"));
    EXPECT_EQ(rs.columns(), (QStringList{"PLASIYER_KODU", "PLASIYER_ACIKLAMA"}));
    QStringList got;
    for (rs.first(); !rs.atEnd(); rs.next())
        got << rs.text(QStringLiteral("PLASIYER_KODU")) + QLatin1Char('=') +
                   rs.text(QStringLiteral("PLASIYER_ACIKLAMA"));
    // Every card is listed in code order, including one that no order uses.
    EXPECT_EQ(got, (QStringList{"DESTEK=Satış Destek", "PK1=Ali Kaya", "PK2=Ayşe Demir"}));
}

// The detail window's rate edit must give the net the order save gave: a rate changed and changed
// back restores every saved line's net to the kuruş, whether it came from rates, from a rounding
// (33.33 less 10 % is 30.00) or from a special price carried in ISK6.
TEST_F(OrderApproval, RateEditUndoneRestoresTheNetTheOrderSaveWrote) {
    // Three new products: P2's price of 33.33 tests the rounding, and P3 is the one bought at a
    // special price.
    sql("INSERT INTO TB_STOKSABIT (STOK_ID, STOK_KODU, STOK_ADI, SATIS_FIAT1, KDV_ORANI) VALUES "
        "(3, 'P1', 'RULMAN', 100, 20), (4, 'P2', 'BUJİ', 33.33, 20), (5, 'P3', 'TRİGER SETİ', 250, 10)");
    // A 10 % customer discount, which lands in ISK1 of every saved line.
    sql("INSERT INTO TB_CARIISKONTO (CARI_KOD, ORAN1) VALUES ('C1', 10)");
    // P1 has an extra 5 % discount, P2 none, and P3 a special price of 200 against a list price of
    // 250.
    sql("INSERT INTO TB_SEPET (CARI_KODU, STOK_KODU, MIKTAR, PLASIYERMI, PLASIYER_KODU, TERMINAL_NO, "
        "CEP_ISK, "
        "OZELFIYAT) VALUES ('C1', 'P1', 2, 'E', 'PK1', 1, 5, 0), ('C1', 'P2', 3, 'E', 'PK1', 1, 0, 0), "
        "('C1', 'P3', 1, 'E', 'PK1', 1, 0, 200)");
    // Saves the C1 basket of terminal 1 as a new order, with MESAJ as an in-out parameter.
    db::ProcedureCall call(QStringLiteral("ap_SiparisKaydetDepo"));
    call.in(QStringLiteral("CARIKOD"), db::ParamType::String, QStringLiteral("C1"))
        .in(QStringLiteral("PLASIYERMI"), db::ParamType::String, QStringLiteral("E"))
        .in(QStringLiteral("PLASIYERKODU"), db::ParamType::String, QStringLiteral("PK1"))
        .in(QStringLiteral("TERMINALNO"), db::ParamType::Integer, 1)
        .in(QStringLiteral("TUMU"), db::ParamType::Boolean, true)
        .in(QStringLiteral("SIPARISNOT"), db::ParamType::String, QString())
        .in(QStringLiteral("SEVKTIPI"), db::ParamType::String, QStringLiteral("BVAR"))
        .in(QStringLiteral("SEVKFIRMA"), db::ParamType::String, QStringLiteral("ARAS"))
        .in(QStringLiteral("NAKLIYE"), db::ParamType::Boolean, false)
        .in(QStringLiteral("SUBEKODU"), db::ParamType::String, QStringLiteral("0"))
        .in(QStringLiteral("DEPOKODU"), db::ParamType::Integer, 1)
        .inOut(QStringLiteral("MESAJ"), db::ParamType::String, QString())
        .in(QStringLiteral("GONDERENID"), db::ParamType::String, QStringLiteral("PK1"));
    d->callByName(call);

    // The fixture's orders are 1 to 8, so SIPARIS_NO > 8 picks the new order. Sorting by code puts
    // P1, P2 and P3 in rows 0, 1 and 2. Columns 0 to 4 are INCKEYNO, STOK_KODU, NETFIYAT, ISK1 and
    // ISK6.
    const db::ResultSet saved = d->native().query(
        QStringLiteral("SELECT INCKEYNO, STOK_KODU, NETFIYAT, ISK1, ISK6 FROM TB_SIPARISDETAY "
                       "WHERE SIPARIS_NO > 8 ORDER BY STOK_KODU"));
    ASSERT_EQ(saved.rowCount(), 3);
    // P2: 33.33 less 10 % is 29.997, saved rounded to 30.00.
    EXPECT_DOUBLE_EQ(saved.at(1, 2).toDouble(), 30.0);
    // P3's special price is carried as a positive ISK6 rate.
    EXPECT_GT(saved.at(2, 4).toDouble(), 0.0);  // the special price
    for (int r = 0; r < saved.rowCount(); ++r) {
        SCOPED_TRACE(saved.at(r, 1).toString().toStdString());
        // Every read and update below targets only this line, by its INCKEYNO.
        const db::Params key{{QStringLiteral("K"), saved.at(r, 0)}};
        const auto net = [&] {
            return d->native()
                .query(QStringLiteral("SELECT NETFIYAT FROM TB_SIPARISDETAY WHERE INCKEYNO = :K"), key)
                .number(QStringLiteral("NETFIYAT"));
        };
        // Only ISK1 is changed, yet NETFIYAT must drop, so the stored net follows the rate change
        // with no write from the test.
        d->native().execute(QStringLiteral("UPDATE TB_SIPARISDETAY SET ISK1 = ISK1 + 20 WHERE INCKEYNO = :K"),
                            key);
        EXPECT_LT(net(), saved.at(r, 2).toDouble());
        d->native().execute(QStringLiteral("UPDATE TB_SIPARISDETAY SET ISK1 = ISK1 - 20 WHERE INCKEYNO = :K"),
                            key);
        // Taking the 20 back must give exactly the net that was saved, including P2's rounded
        // 30.00 and P3's special-price net.
        EXPECT_DOUBLE_EQ(net(), saved.at(r, 2).toDouble());
    }
}
