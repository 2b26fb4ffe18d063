/*
 * Exercises the catalogue procedures of the embedded company database: the product search ap_Liste
 * and ap_ListeNew, the C++ search findProducts on its Index and Scan paths, CustomerPricing, and
 * the category, vehicle, supplier, search-log and stock-information procedures. Each test builds
 * its own Fixture, which opens an EmbeddedDatabase on a company file and an ERP file in a
 * temporary folder and seeds a small catalogue. Arama holds one set of search criteria and turns
 * it both into the named parameters of the EXEC statement and into ProductCriteria. That lets a
 * case run through the procedure and the scan path and require the same codes in the same order.
 */
#include "db/DbError.h"
#include "embedded/EmbeddedDatabase.h"
#include "embedded/demo/DemoGenerator.h"
#include "embedded/procedures/ProductPricing.h"
#include "embedded/procedures/ProductSearch.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QRandomGenerator>
#include <memory>
#include <optional>

using embedded::EmbeddedDatabase;
using embedded::EmbeddedFiles;

namespace {

// The procedure name is put in for %1 by liste, so ap_Liste and ap_ListeNew share the same
// fourteen parameters in this order.
const char* const kListeSql =
    "EXEC %1 :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,:ARACMODEL,:MUADIL,:TAMAMLAYICI,"
    ":STOKDURUM,:KMP,:YENI,:ISPLASIYER";

// Criteria as the search page sends them: every text present, empty when unset.
struct Arama {
    // Unset criteria stay empty strings rather than null, matching what the page sends.
    QString metin, marka, cari, anaGrup, alt1, alt2, aracMarka, aracModel, muadil, tamamlayici, durum;
    bool kmp = false;
    bool yeni = false;

    // ISPLASIYER is bound false here, so every search in these tests runs as a customer rather
    // than as a representative.
    db::Params params() const {
        return {{QStringLiteral("METIN"), metin},         {QStringLiteral("MARKA"), marka},
                {QStringLiteral("CARIKOD"), cari},        {QStringLiteral("ANAGRUP"), anaGrup},
                {QStringLiteral("ALTGRUP1"), alt1},       {QStringLiteral("ALTGRUP2"), alt2},
                {QStringLiteral("ARACMARKA"), aracMarka}, {QStringLiteral("ARACMODEL"), aracModel},
                {QStringLiteral("MUADIL"), muadil},       {QStringLiteral("TAMAMLAYICI"), tamamlayici},
                {QStringLiteral("STOKDURUM"), durum},     {QStringLiteral("KMP"), kmp},
                {QStringLiteral("YENI"), yeni},           {QStringLiteral("ISPLASIYER"), false}};
    }
    // The customer code has no counterpart here, so findProducts selects products independently of
    // the customer; prices and purchase marks can only be checked through the procedure.
    embedded::ProductCriteria criteria() const {
        embedded::ProductCriteria c;
        c.metin = metin;
        c.marka = marka;
        c.anaGrup = anaGrup;
        c.altGrup1 = alt1;
        c.altGrup2 = alt2;
        c.aracMarka = aracMarka;
        c.aracModel = aracModel;
        c.muadil = muadil;
        c.tamamlayici = tamamlayici;
        c.stokDurum = durum;
        c.kampanya = kmp;
        c.yeni = yeni;
        return c;
    }
};

// The time is fixed text in the format, so each stamp is the given day at ten in the morning,
// whatever the current time.
QString stamp(const QDate& d) {
    return d.toString(QStringLiteral("yyyy-MM-dd 10:00:00"));
}

// Six products (one passive), two customers of representative PK1, a discount for everybody,
// the vehicles FIAT DOBLO / FIAT EGEA / FORD FOCUS and the ERP file attached.
struct Fixture {
    // Declared before d, so the folder outlives the database: members are destroyed in reverse
    // order and d closes its files first.
    TempFolder dir;
    std::unique_ptr<EmbeddedDatabase> d;

    Fixture() {
        d = std::make_unique<EmbeddedDatabase>(
            EmbeddedFiles{dir.file(QStringLiteral("Sirket.db")), dir.file(QStringLiteral("Netsis.db"))});
        // Must open before run, which goes through the native connection.
        d->open();
        // Product 4 is passive (IS_AKTIF 0), so searches never return KAYIŞ ESKİ even where it
        // matches. Code A'1 carries a quote for the quoting cases. Products 1 and 2 share
        // equivalence group 7. Product 1 has campaign type 2 with a 10 % rate, and product 5 has
        // campaign type 1 with no rate.
        run("INSERT INTO TB_STOKSABIT (STOK_ID, STOK_KODU, STOK_ADI, URETICI_KODU, MARKA, KOD_1, KOD_2, "
            "KOD_3, "
            "ARAC_MARKA, OEM_KODLARI, SATIS_FIAT1, KDV_ORANI, KAMPANYA, KMP_ACIKLAMA, KMP_ORAN, MUADILID, "
            "YENI, "
            "STOK_NOT, IS_AKTIF, BR1_PAYDA, BR2_PAYDA, UYARI, ISKONTO_KISIT) VALUES "
            "(1, 'RTS.0001', 'KAYIŞ GERGİ RULMANI', 'AB 1234', 'ROTAŞ', '03', '0302', '030201', 'FIAT "
            "DOBLO', NULL, "
            "100, 20, 2, '%10 indirim', 10, 7, 1, 'Çift taraflı değiştiriniz.', 1, 2, 20, 'Dikkat', 5), "
            "(2, 'A''1', 'TRİGER KAYIŞI', 'ZZ 1', 'DEMSA', '03', '0301', '030101', 'FORD FOCUS', NULL, "
            "200, 20, 0, NULL, 0, 7, 0, NULL, 1, 1, 10, NULL, 0), "
            "(3, 'ÇAK-12', 'FREN DİSKİ', 'XY-9', 'DEMSA', '04', '0402', '040201', 'FIAT EGEA', NULL, "
            "50, 10, 0, NULL, 0, 0, 0, NULL, 1, 1, 1, NULL, 0), "
            "(4, 'PASİF-1', 'KAYIŞ ESKİ', NULL, 'ROTAŞ', '03', '0301', '030101', NULL, NULL, "
            "10, 20, 0, NULL, 0, 0, 0, NULL, 0, 1, 1, NULL, 0), "
            "(5, 'BX.0005', 'YAĞ FİLTRESİ', 'bx 77', 'NOVAFİL', '02', '0201', '020101', 'FIAT DOBLO', "
            "'1234 567', 40, 20, 1, 'Net fiyat', 0, 0, 0, NULL, 1, 1, 1, NULL, 0), "
            "(6, 'RX_9', 'HAVA FİLTRESİ', NULL, 'NOVAFİL', '02', '0202', '020201', NULL, NULL, "
            "30, 20, 0, NULL, 0, 0, 0, NULL, 1, 1, 1, NULL, 0)");
        // Product 2 has no stock row, which is what the "state none" case and the 5YOK check rely
        // on. Product 1's supplier text and update time feed ap_TedarikciStokAciklama.
        run("INSERT INTO TB_STOKBAKIYE (STOK_ID, STOK_BAKIYE, STOK_DURUM, TSTOKDURUM, TEDARIKCI_ACIKLAMA, "
            "GUNCELLEME_ZAMANI) VALUES (1, 12, '1VAR', 1, 'Fabrikada var', '2026-03-04 09:30:00'), "
            "(3, 0, '5YOK', 0, NULL, NULL), (4, 5, '1VAR', 0, NULL, NULL), (5, 3, '3MAL', 0, NULL, NULL), "
            "(6, 1, '2KRT', 0, NULL, NULL)");
        run("INSERT INTO TB_ARAC (ARAC_ID, ARAC_MARKA, ARAC_MODEL) VALUES (1, 'FIAT', 'DOBLO'), (2, 'FIAT', "
            "'EGEA'), "
            "(3, 'FORD', 'FOCUS')");
        // Passive product 4 is linked to FIAT DOBLO, yet the vehicle-make case must still leave it
        // out.
        run("INSERT INTO TB_STOKARAC (STOK_ID, ARAC_ID) VALUES (1, 1), (5, 1), (3, 2), (2, 3), (4, 1)");
        // BOŞMARKA has no product, so ap_Marka must not offer it.
        run("INSERT INTO TB_MARKA (MARKA) VALUES ('ROTAŞ'), ('DEMSA'), ('NOVAFİL'), ('BOŞMARKA')");
        // Categories link level to level through UST_KOD; only one level-3 row exists.
        run("INSERT INTO TB_KATEGORI (SEVIYE, KOD, ACIKLAMA, UST_KOD) VALUES (1, '03', 'KAYIŞ VE GERGİ', "
            "NULL), "
            "(1, '04', 'FREN', NULL), (2, '0301', 'KAYIŞLAR', '03'), (2, '0302', 'GERGİLER', '03'), "
            "(2, '0402', 'DİSKLER', '04'), (3, '030101', 'TRİGER', '0301')");
        // A rate of 30 turns C1's 10-dollar special price for ÇAK-12 into a net of 300.
        run("INSERT INTO TB_DOVIZ (DOVIZ_ID, DOVIZ_KODU, DOVIZ_ACIKLAMA, DOVIZ_DEGER) VALUES (1, 'USD', "
            "'DOLAR', 30)");
        // The representative's name is what ap_AramaSorgulama shows as cari_isim for PK1's own
        // searches.
        run("INSERT INTO TB_PLSKAYIT (KOD, ACIKLAMA) VALUES ('PK1', 'Ali Temsilci')");
        // C1 has multipliers 1.5 and 2, C2 has none (NULL), and C3 belongs to PK2 with multipliers
        // of 1.
        run("INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM, PLASIYER_KODU, KOSUL_KODU, kl_carpan, "
            "kl_iskcarpan) "
            "VALUES ('C1', 'Yılmaz Oto', 'PK1', 'K1', 1.5, 2), ('C2', 'Kaya Oto', 'PK1', NULL, NULL, NULL), "
            "('C3', 'Başka Oto', 'PK2', NULL, 1, 1)");
    }

    // Seeding goes straight to the native connection; the procedures under test are called through
    // query.
    void run(const char* sql, const db::Params& params = {}) {
        d->native().execute(QString::fromUtf8(sql), params);
    }

    db::ResultSet liste(const Arama& a, const QString& procedure = QStringLiteral("ap_Liste")) {
        return d->query(QString::fromLatin1(kListeSql).arg(procedure), a.params());
    }

    // The codes come back in the procedure's row order, which the cases compare exactly.
    QStringList codes(const Arama& a) {
        db::ResultSet rs = liste(a);
        QStringList out;
        for (int r = 0; r < rs.rowCount(); ++r)
            out << rs.at(r, rs.columnIndex(QStringLiteral("stok_kodu"))).toString();
        return out;
    }

    // findProducts yields product ids; each is turned back into its code here so the scan result
    // compares with codes in the same order.
    QStringList scanCodes(const Arama& a) {
        QStringList out;
        for (const qint64 id :
             embedded::findProducts(d->sqliteHandle(), a.criteria(), embedded::SearchPath::Scan))
            out << d->native()
                       .query(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE STOK_ID = :ID"),
                              {{QStringLiteral("ID"), id}})
                       .text(QStringLiteral("STOK_KODU"));
        return out;
    }

    // The first row of a search for one product code, for the price columns.
    db::ResultSet row(const QString& metin, const QString& cari) {
        // Callers pass a single product code, so more or fewer than one row fails the test while
        // the rows are still returned.
        Arama a;
        a.metin = metin;
        a.cari = cari;
        db::ResultSet rs = liste(a);
        EXPECT_EQ(rs.rowCount(), 1) << metin.toStdString();
        return rs;
    }
};

Arama metin(const char* m) {
    Arama a;
    a.metin = QString::fromUtf8(m);
    return a;
}

}  // namespace

// The cases also cover three text-search rules: every word must match, Turkish letters fold to
// plain Latin, and one- or two-letter words match only as prefixes of the product or manufacturer
// code.
TEST(ApListe, EachCriterionSelectsItsProducts) {
    Fixture fx;
    struct Case {
        const char* name;
        Arama arama;
        QStringList expected;
    };
    // Starts from an empty Arama and applies one setter, so each case changes only the criteria it
    // names.
    const auto with = [](auto set) {
        Arama a;
        set(a);
        return a;
    };
    // KAYIŞ ESKİ contains "kayış" but is missing from the first cases because it is passive.
    const Case cases[] = {
        {"Turkish word as typed", metin("KAYIŞ"), {"RTS.0001", "A'1"}},
        {"lower case Turkish", metin("kayış"), {"RTS.0001", "A'1"}},
        {"without Turkish letters", metin("kayis"), {"RTS.0001", "A'1"}},
        {"every word must match", metin("kayis  gergi"), {"RTS.0001"}},
        {"words match in any piece", metin("doblo filtre"), {"BX.0005"}},
        {"code without separators", metin("cak12"), {"ÇAK-12"}},
        {"OEM code without blanks", metin("1234567"), {"BX.0005"}},
        {"LIKE wildcards are plain letters", metin("rx_9"), {"RX_9"}},
        {"one letter: code prefix", metin("r"), {"RTS.0001", "RX_9"}},
        {"one Turkish letter folds", metin("ç"), {"ÇAK-12"}},
        {"two letters: manufacturer code prefix", metin("xy"), {"ÇAK-12"}},
        {"manufacturer code ignores case", metin("BX"), {"BX.0005"}},
        {"short word is a prefix, not a substring", metin("ts"), {}},
        {"short and long words together", metin("r kayış"), {"RTS.0001"}},
        {"nothing found", metin("yokboyle"), {}},
        {"supplier", with([](Arama& a) { a.marka = QStringLiteral("DEMSA"); }), {"A'1", "ÇAK-12"}},
        {"main category pattern",
         with([](Arama& a) { a.anaGrup = QStringLiteral("03%"); }),
         {"RTS.0001", "A'1"}},
        {"sub-category", with([](Arama& a) { a.alt1 = QStringLiteral("0301"); }), {"A'1"}},
        {"second sub-category", with([](Arama& a) { a.alt2 = QStringLiteral("040201"); }), {"ÇAK-12"}},
        {"vehicle make",
         with([](Arama& a) { a.aracMarka = QStringLiteral("FIAT"); }),
         {"RTS.0001", "ÇAK-12", "BX.0005"}},
        {"vehicle model",
         with([](Arama& a) {
             // Model is given together with its make; EGEA alone of the FIAT models leaves only
             // ÇAK-12.
             a.aracMarka = QStringLiteral("FIAT");
             a.aracModel = QStringLiteral("EGEA");
         }),
         {"ÇAK-12"}},
        {"unknown vehicle", with([](Arama& a) { a.aracMarka = QStringLiteral("VOLVO"); }), {}},
        {"equivalence group", with([](Arama& a) { a.muadil = QStringLiteral("7"); }), {"RTS.0001", "A'1"}},
        {"group 0 is no group", with([](Arama& a) { a.muadil = QStringLiteral("0"); }), {}},
        {"complementary list with a quote in a code",
         with([](Arama& a) { a.tamamlayici = QStringLiteral(" ('A''1','BX.0005')"); }),
         {"A'1", "BX.0005"}},
        {"complementary code in Western look-alikes",
         with([](Arama& a) { a.tamamlayici = QStringLiteral("('ÇAK-12','PASÝF-1')"); }),
         {"ÇAK-12"}},
        {"blank state is no state filter",
         with([](Arama& a) { a.durum = QStringLiteral(" "); }),
         {"RTS.0001", "A'1", "ÇAK-12", "BX.0005", "RX_9"}},
        {"state none includes products without a stock row",
         with([](Arama& a) { a.durum = QStringLiteral("S5"); }),
         {"A'1", "ÇAK-12"}},
        {"state goods receipt", with([](Arama& a) { a.durum = QStringLiteral("S7"); }), {"BX.0005"}},
        {"campaign", with([](Arama& a) { a.kmp = true; }), {"RTS.0001", "BX.0005"}},
        {"new", with([](Arama& a) { a.yeni = true; }), {"RTS.0001"}},
        {"criteria together",
         with([](Arama& a) {
             // Criteria combine with AND: NOVAFİL has two filters, and only BX.0005 also has a
             // campaign.
             a.metin = QStringLiteral("filtre");
             a.marka = QStringLiteral("NOVAFİL");
             a.kmp = true;
         }),
         {"BX.0005"}},
    };
    // Both paths must agree with the same expected list.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fx.codes(c.arama), c.expected);
        EXPECT_EQ(fx.scanCodes(c.arama), c.expected);
    }
}

TEST(ApListe, MalformedComplementaryListOrStateIsAnError) {
    Fixture fx;
    // In order: no parentheses, unclosed, unquoted code, missing comma, trailing comma,
    // unterminated quote, and trailing text. Each must make the procedure throw DbError rather
    // than return rows.
    for (const char* text : {"'A1'", "('A1'", "(A1)", "('A1' 'B2')", "('A1',)", "('A1''", "('A1') x"}) {
        SCOPED_TRACE(text);
        Arama a;
        a.tamamlayici = QString::fromUtf8(text);
        EXPECT_THROW(fx.liste(a), db::DbError);
    }
    // Blanks around parentheses and commas are allowed, and a doubled quote becomes one quote in
    // the code.
    EXPECT_EQ(embedded::parseCodeList(QStringLiteral("( 'A''1' , 'B' )")),
              (QStringList{QStringLiteral("A'1"), QStringLiteral("B")}));
    // An empty list parses to no codes instead of failing.
    EXPECT_TRUE(embedded::parseCodeList(QStringLiteral("()")).isEmpty());
    Arama a;
    // S5 and S7 were accepted above, but S9 is not a known state and fails the call.
    a.durum = QStringLiteral("S9");
    EXPECT_THROW(fx.liste(a), db::DbError);
}

TEST(ApListe, ReturnsEveryGridColumnAndListNewThePicture) {
    Fixture fx;
    // Two files are attached to RTS.0001, so ap_ListeNew has to pick one.
    fx.run(
        "INSERT INTO erp.TBLEVRAK (KOD, DOSYAADI, BILGI) VALUES ('RTS.0001', 'a.jpg', x'FFD8FF01'), "
        "('RTS.0001', 'b.jpg', x'FFD8FF02')");
    // The order of the grid columns is checked as well as their names.
    const QStringList columns = {"IMG",          "stok_kodu",     "stok_adi",       "STOKNOT",
                                 "uretici_kodu", "Marka",         "ACIKLAMA",       "ACIKLAMA1",
                                 "ACIKLAMA2",    "STOKICON",      "arac_marka",     "muadil",
                                 "tamamlayici",  "KMP_ACIKLAMA",  "olcu_br1",       "br1_payda",
                                 "br2_payda",    "stok_durum",    "stok_durum1",    "stok_durum2",
                                 "stok_durum3",  "TSTOKDURUM",    "GIRISMIK",       "CIKISMIK",
                                 "stok_bakiye",  "stok_bakiye1",  "stok_bakiye2",   "stok_bakiye3",
                                 "KAMPANYA",     "DOV_FIAT",      "DOVIZ_ACIKLAMA", "LISTE_FIAT",
                                 "STOKPUAN",     "STOKPUANDEGER", "oran1",          "oran2",
                                 "oran3",        "oran4",         "ORAN5",          "ORAN6",
                                 "ORAN7",        "netmaliyet",    "KDVNETMALIYET",  "sizin_fiat",
                                 "ISKFIAT",      "raf_kodu",      "RENK1",          "muadil_kod"};
    // "kayış" matches RTS.0001 and then A'1, in that order.
    db::ResultSet rs = fx.liste(metin("kayış"));
    EXPECT_EQ(rs.columns(), columns);
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.text("muadil_kod"), QStringLiteral("7"));
    EXPECT_EQ(rs.integer("muadil"), 2);  // its equivalent has no stock
    // Both columns come back as the integer 1 for a product that has campaign text and a note, not
    // as the text itself.
    EXPECT_EQ(rs.integer("KMP_ACIKLAMA"), 1);
    EXPECT_EQ(rs.integer("STOKNOT"), 1);
    // The second row is A'1, which has no stock row and still reports 5YOK.
    rs.next();
    EXPECT_EQ(rs.text("stok_durum"), QStringLiteral("5YOK"));  // no stock row

    // Same rows, with STOK_IMG appended as the last column.
    db::ResultSet neu = fx.liste(metin("kayış"), QStringLiteral("ap_ListeNew"));
    EXPECT_EQ(neu.columns().last(), QStringLiteral("STOK_IMG"));
    // The bytes of the first inserted file are returned for RTS.0001.
    EXPECT_EQ(neu.value(QStringLiteral("STOK_IMG")).toByteArray(), QByteArray::fromHex("FFD8FF01"));
    neu.next();
    // A'1 has no attached file, so STOK_IMG is null rather than empty.
    EXPECT_TRUE(neu.isNull(QStringLiteral("STOK_IMG")));
}

TEST(ApListe, MostSpecificDiscountRowWins) {
    Fixture fx;
    // Rank 1..6 from the most specific; ORAN1 tells which row was taken. Rows of another
    // customer, another condition code and another supplier never apply.
    const char* const rows[] = {"('C1', NULL, 'ROTAŞ', 1)", "('C1', NULL, NULL, 2)",
                                "(NULL, 'K1', 'ROTAŞ', 3)", "(NULL, 'K1', NULL, 4)",
                                "(NULL, NULL, 'ROTAŞ', 5)", "(NULL, NULL, NULL, 6)"};
    // These rows sit in the ORAN1 40 to 42 range so the clearing DELETE keeps them through every
    // round; a result of 40, 41 or 42 would mean a foreign row applied.
    fx.run(
        "INSERT INTO TB_CARIISKONTO (CARI_KOD, KOSUL_KODU, MARKA, ORAN1) VALUES ('C2', NULL, NULL, 40), "
        "(NULL, 'K9', NULL, 41), ('C1', NULL, 'DEMSA', 42)");
    // Round first keeps ranks first+1 to 6. For example, when first is 2 the rows ranked 3 to 6
    // exist, the most specific is (NULL, 'K1', 'ROTAŞ'), and ORAN1 must be 3.
    for (int first = 0; first < 6; ++first) {
        fx.run("DELETE FROM TB_CARIISKONTO WHERE ORAN1 < 40");
        for (int i = 5; i >= first; --i)  // inserted least specific first: the order of rows must not matter
            fx.d->native().execute(
                QStringLiteral("INSERT INTO TB_CARIISKONTO (CARI_KOD, KOSUL_KODU, MARKA, ORAN1) VALUES %1")
                    .arg(QString::fromUtf8(rows[i])));
        SCOPED_TRACE(first);
        EXPECT_EQ(fx.row(QStringLiteral("RTS.0001"), QStringLiteral("C1")).number("oran1"), first + 1);
    }
    // Nobody's rows for an unknown customer but the ones for everybody.
    EXPECT_EQ(fx.row(QStringLiteral("RTS.0001"), QStringLiteral("YOK")).number("oran1"), 6);
    // After the loop only the everybody row (6) and the foreign rows remain, so an unknown or
    // empty customer must take 6.
    EXPECT_EQ(fx.row(QStringLiteral("RTS.0001"), QString()).number("oran1"), 6);
}

TEST(ApListe, PricesFromRatesCampaignSpecialPriceAndMultipliers) {
    Fixture fx;
    // Only C1 gets a discount row; the unset ORAN columns are left to their defaults.
    fx.run("INSERT INTO TB_CARIISKONTO (CARI_KOD, ORAN1, ORAN2, ORAN4) VALUES ('C1', 10, 5, 0)");
    // The lower-case 'çak-12' must still match product ÇAK-12, which the later lookup relies on.
    fx.run(
        "INSERT INTO TB_OZELFIYAT (CARI_KOD, STOK_KODU, FIYAT, DOVIZ_ID) VALUES ('C1', 'çak-12', 10, 1), "
        "('C1', 'BX.0005', 33.5, NULL)");

    // 100 less 10 %, 5 % and the 10 % campaign; VAT 20 %; kl_carpan 1.5, kl_iskcarpan 2.
    db::ResultSet r = fx.row(QStringLiteral("RTS.0001"), QStringLiteral("C1"));
    // The campaign rate comes from KMP_ORAN. Traced: 100 × 0.90 × 0.95 × 0.90 = 76.95 net; ×1.2
    // VAT = 92.34; ×1.5 = 138.51 selling price; 76.95 × 2 = 153.9 for ISKFIAT.
    EXPECT_DOUBLE_EQ(r.number("ORAN5"), 10);
    EXPECT_DOUBLE_EQ(r.number("netmaliyet"), 76.95);
    EXPECT_DOUBLE_EQ(r.number("KDVNETMALIYET"), 92.34);
    EXPECT_DOUBLE_EQ(r.number("sizin_fiat"), 138.51);
    EXPECT_DOUBLE_EQ(r.number("ISKFIAT"), 153.9);

    // A special price in dollars replaces the net, at today's rate.
    r = fx.row(QStringLiteral("cak12"), QStringLiteral("C1"));
    // 10 dollars × 30 = 300, and ÇAK-12's VAT of 10 % gives 330.
    EXPECT_DOUBLE_EQ(r.number("netmaliyet"), 300);
    EXPECT_DOUBLE_EQ(r.number("KDVNETMALIYET"), 330);

    // A net-price campaign has no campaign rate; the special price in TL still wins.
    r = fx.row(QStringLiteral("BX.0005"), QStringLiteral("C1"));
    // BX.0005 has campaign type 1 with no rate. Its special price has no currency, so 33.5 is
    // taken as it stands.
    EXPECT_DOUBLE_EQ(r.number("ORAN5"), 0);
    EXPECT_DOUBLE_EQ(r.number("netmaliyet"), 33.5);

    // Without multipliers the customer's prices are his costs.
    r = fx.row(QStringLiteral("RX_9"), QStringLiteral("C2"));
    // C2 has no discount row and NULL multipliers. The net stays 30, the selling price equals the
    // 36 VAT-inclusive cost, and ISKFIAT equals the net.
    EXPECT_DOUBLE_EQ(r.number("netmaliyet"), 30);
    EXPECT_DOUBLE_EQ(r.number("sizin_fiat"), 36);
    EXPECT_DOUBLE_EQ(r.number("ISKFIAT"), 30);

    // The information of one product uses the same prices.
    db::ResultSet b = fx.d->query(QStringLiteral("EXEC ap_StokBilgiGetir :STOK_KODU,:CARIKOD"),
                                  {{QStringLiteral("STOK_KODU"), QStringLiteral("RTS.0001")},
                                   {QStringLiteral("CARIKOD"), QStringLiteral("C1")}});
    ASSERT_EQ(b.rowCount(), 1);
    EXPECT_DOUBLE_EQ(b.number("LISTE_FIAT"), 100);
    EXPECT_DOUBLE_EQ(b.number("NETMALIYET"), 76.95);
    EXPECT_DOUBLE_EQ(b.number("KDVNETMALIYET"), 92.34);
    EXPECT_EQ(b.text("STOK_DURUM"), QStringLiteral("1VAR"));
    EXPECT_EQ(b.integer("TSTOKDURUM"), 1);
    EXPECT_EQ(b.integer("BR1_PAYDA"), 2);
    EXPECT_EQ(b.integer("BR2_PAYDA"), 20);
    // KISIT reports ISKONTO_KISIT, seeded as 5 for RTS.0001.
    EXPECT_EQ(b.integer("KISIT"), 5);
    EXPECT_EQ(b.text("UYARI"), QStringLiteral("Dikkat"));
}

TEST(ApListe, PricesRoundHalfAKurusAwayFromZeroOnce) {
    Fixture fx;
    // C3 has multipliers of 1, C1 of 1.5 (selling price) and 2 (ISKFIAT); the rate is a campaign.
    const struct {
        const char* cari;
        double liste, kdv, kampanya;
        const char *net, *kdvliNet, *sizin, *isk;
    } durumlar[] = {
        {"C3", 2.01, 0, 50, "1.0100", "1.0100", "1.0100", "1.0100"},    // 1.005 exactly
        {"C3", 1.005, 0, 0, "1.0100", "1.0100", "1.0100", "1.0100"},
        {"C3", 10.05, 10, 0, "10.0500", "11.0600", "11.0600", "10.0500"},  // VAT-inclusive 11.055
        {"C1", 2.01, 0, 0, "2.0100", "2.0100", "3.0200", "4.0200"},     // 3.015 selling price
        {"C3", 100, 20, 33.333, "66.6700", "80.0000", "80.0000", "66.6700"},
    };
    for (const auto& d : durumlar) {
        embedded::ProductPriceInput in;
        // YOK-1 is not in the catalogue, so no special price can replace the computed net.
        in.stokKodu = QStringLiteral("YOK-1");
        in.listeFiat = d.liste;
        in.kdvOrani = d.kdv;
        // Campaign type 2 carries a rate, as for RTS.0001; 0 means no campaign.
        in.kampanya = d.kampanya != 0 ? 2 : 0;
        in.kmpOran = d.kampanya;
        const embedded::ProductPrice p =
            embedded::CustomerPricing(fx.d->sqliteHandle(), QString::fromLatin1(d.cari)).price(in);
        SCOPED_TRACE(testing::Message() << d.cari << " " << d.liste << " " << d.kampanya);
        EXPECT_EQ(p.netMaliyet.metin(), QLatin1String(d.net));
        EXPECT_EQ(p.kdvNetMaliyet.metin(), QLatin1String(d.kdvliNet));
        EXPECT_EQ(p.sizinFiat.metin(), QLatin1String(d.sizin));
        EXPECT_EQ(p.iskFiat.metin(), QLatin1String(d.isk));
    }
}

TEST(ApListe, PurchaseAndBasketMarks) {
    Fixture fx;
    const QDate today = QDate::currentDate();
    // A sale on the first day of this year, the last day of last year, and two years ago.
    const QString thisYear = stamp(QDate(today.year(), 1, 1));
    const QString lastYear = stamp(QDate(today.year() - 1, 12, 31));
    const QString older = stamp(QDate(today.year() - 2, 6, 1));
    // The STHAR_FTIRSIP '2' / 'G' movement and the sale to C2 are there only to be ignored for C1.
    fx.run(
        "INSERT INTO erp.TBLSTHAR (STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_GCKOD, STHAR_TARIH, STHAR_CARIKOD) "
        "VALUES ('RTS.0001', 'F1', '1', 'C', :BU, 'C1'), ('RTS.0001', 'F0', '1', 'C', :GECEN, 'C1'), "
        "('A''1', 'F0', '1', 'C', :GECEN, 'C1'), ('ÇAK-12', 'F9', '1', 'C', :ESKI, 'C1'), "
        "('RX_9', 'F2', '2', 'G', :BU, 'C1'), ('RX_9', 'F3', '1', 'C', :BU, 'C2')",
        {{QStringLiteral("BU"), thisYear},
         {QStringLiteral("GECEN"), lastYear},
         {QStringLiteral("ESKI"), older}});
    // The basket code 'a''1' differs in case from A'1 yet must still mark it; C2's basket line
    // must not mark ÇAK-12 for C1.
    fx.run(
        "INSERT INTO TB_SEPET (CARI_KODU, STOK_KODU, MIKTAR) VALUES ('C1', 'a''1', 1), ('C1', 'BX.0005', 2), "
        "('C1', 'RTS.0001', 1), ('C2', 'ÇAK-12', 1)");
    const struct {
        const char* code;
        const char* icon;
    } cases[] = {{"RTS.0001", "123"}, {"A'1", "23"}, {"ÇAK-12", ""}, {"BX.0005", "3"}, {"RX_9", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Arama a;
        // A one-code complementary list selects exactly that product; its quotes are doubled as in
        // an SQL literal.
        a.tamamlayici = QStringLiteral("('%1')").arg(
            QString::fromUtf8(c.code).replace(QLatin1Char('\''), QStringLiteral("''")));
        a.cari = QStringLiteral("C1");
        db::ResultSet rs = fx.liste(a);
        ASSERT_EQ(rs.rowCount(), 1);
        EXPECT_EQ(rs.text("STOKICON"), QString::fromUtf8(c.icon));
    }
}

TEST(ApListe, IndexPathAgreesWithScanOnDemoCatalogue) {
    TempFolder dir;
    embedded::demo::DemoOptions options;
    options.products = 400;
    options.customers = 5;
    // A generated catalogue of 400 products, large enough for the Index path to differ from a
    // scan.
    embedded::demo::createDatabases(dir.path(), options);
    EmbeddedDatabase d({QDir(dir.path()).filePath(QString::fromLatin1(embedded::demo::kCompanyFileName)),
                        QDir(dir.path()).filePath(QString::fromLatin1(embedded::demo::kErpFileName))});
    d.open();
    // Words and short prefixes drawn from the catalogue itself, alone and with other criteria.
    const db::ResultSet words = d.native().query(QStringLiteral(
        "SELECT STOK_KODU, STOK_ADI, URETICI_KODU, MARKA, KOD_2 FROM TB_STOKSABIT ORDER BY STOK_ID"));
    // The fixed seed makes the 150 searches the same on every run.
    QRandomGenerator random(7);
    int nonEmpty = 0;
    for (int i = 0; i < 150; ++i) {
        const int r = int(random.bounded(words.rowCount()));
        const QStringList nameWords = words.at(r, 1).toString().split(QLatin1Char(' '));
        Arama a;
        // The searches come in five shapes: a lower-cased name word; a one- or two-letter code
        // prefix; a name word with a manufacturer-code prefix; a name fragment with supplier and
        // state; and a category with the campaign and new flags.
        switch (i % 5) {
            case 0:
                a.metin = nameWords.at(int(random.bounded(nameWords.size()))).toLower();
                break;
            case 1:
                // bounded(1, 3) yields 1 or 2, so these searches use the short-prefix rule.
                a.metin = words.at(r, 0).toString().left(int(random.bounded(1, 3)));
                break;
            case 2:
                a.metin = nameWords.first() + QLatin1Char(' ') + words.at(r, 2).toString().left(2);
                break;
            case 3:
                a.metin = nameWords.last().left(4);
                a.marka = words.at(r, 3).toString();
                a.durum = QStringLiteral("S1");
                break;
            default:
                a.alt1 = words.at(r, 4).toString();
                a.kmp = i % 2 == 0;
                a.yeni = i % 3 == 0;
                break;
        }
        const auto index =
            embedded::findProducts(d.sqliteHandle(), a.criteria(), embedded::SearchPath::Index);
        const auto scan = embedded::findProducts(d.sqliteHandle(), a.criteria(), embedded::SearchPath::Scan);
        // Equality covers both the ids and their order.
        EXPECT_EQ(index, scan) << a.metin.toStdString() << " / " << a.marka.toStdString();
        nonEmpty += index.isEmpty() ? 0 : 1;
    }
    // Requiring more than 80 non-empty results keeps the comparison from passing on empty lists
    // alone.
    EXPECT_GT(nonEmpty, 80);
}

TEST(CatalogLists, CategoriesVehiclesAndSuppliers) {
    Fixture fx;
    const auto column = [&](const char* sql, const db::Params& p = {}) {
        db::ResultSet rs = fx.d->query(QString::fromUtf8(sql), p);
        QStringList out;
        for (int r = 0; r < rs.rowCount(); ++r)
            out << rs.at(r, 0).toString();
        return out;
    };
    EXPECT_EQ(column("EXEC ap_AnaKategori"), (QStringList{"03", "04"}));
    // The pattern 03% gives the level-2 categories under 03.
    EXPECT_EQ(column("EXEC ap_AltKategori :KOD", {{QStringLiteral("KOD"), QStringLiteral("03%")}}),
              (QStringList{"0301", "0302"}));
    // Called without a parameter, it lists the single level-3 category.
    EXPECT_EQ(column("EXEC ap_AltKategori2"), QStringList{"030101"});
    EXPECT_EQ(column("EXEC ap_AracMarka"), (QStringList{"FIAT", "FORD"}));
    EXPECT_EQ(column("EXEC ap_AracModel :MARKA", {{QStringLiteral("MARKA"), QStringLiteral("FIAT")}}),
              (QStringList{"DOBLO", "EGEA"}));
    // ROTAŞ keeps one active product; a supplier without products is not offered.
    fx.run("UPDATE TB_STOKSABIT SET IS_AKTIF = 0 WHERE MARKA = 'DEMSA'");
    db::ResultSet m = fx.d->query(QStringLiteral("EXEC ap_Marka"));
    // The result has exactly one column, named MARKA.
    EXPECT_EQ(m.columns(), QStringList{QStringLiteral("MARKA")});
    EXPECT_EQ(column("EXEC ap_Marka"), (QStringList{"NOVAFİL", "ROTAŞ"}));
    // Suppliers come in Turkish alphabetical order, not in the order of their code points.
    fx.run("INSERT INTO TB_STOKSABIT (STOK_KODU, MARKA) VALUES ('T1', 'ÖZROL'), ('T2', 'OPAR'), "
           "('T3', 'ÇELİK'), ('T4', 'CAN'), ('T5', 'ŞAHİN'), ('T6', 'SERVO')");
    // C sorts before Ç, O before Ö, and S before Ş.
    EXPECT_EQ(column("EXEC ap_Marka"),
              (QStringList{"CAN", "ÇELİK", "NOVAFİL", "OPAR", "ÖZROL", "ROTAŞ", "SERVO", "ŞAHİN"}));
}

TEST(AramaSorgulama, WholeDaysAndRepresentativeFilter) {
    Fixture fx;
    // The rows test whole days: the last second of the end day is included. The last second before
    // the start day and the first second after the end day are not.
    fx.run(
        "INSERT INTO TB_ARAMA (KULLID, KISIT1, SONUC, ZAMANI) VALUES "
        "('C1', 'a', 1, '2026-02-28 23:59:59'), ('C1', 'b', 2, '2026-03-01 00:00:00'), "
        "('C2', 'c', 3, '2026-03-15 12:00:00'), ('PK1', 'd', 4, '2026-03-31 23:59:59'), "
        "('C3', 'e', 5, '2026-03-20 08:00:00'), ('C1', 'f', 6, '2026-04-01 00:00:00')");
    const auto kisitlar = [&](const QVariant& plasiyer) {
        db::ResultSet rs = fx.d->query(QStringLiteral("EXEC ap_AramaSorgulama :PLAKODU,:BASTARIH,:BITTARIH"),
                                       {{QStringLiteral("PLAKODU"), plasiyer},
                                        {QStringLiteral("BASTARIH"), QDate(2026, 3, 1)},
                                        {QStringLiteral("BITTARIH"), QDate(2026, 3, 31)}});
        QStringList out;
        for (int r = 0; r < rs.rowCount(); ++r)
            out << rs.at(r, rs.columnIndex(QStringLiteral("KISIT1"))).toString();
        return std::make_pair(out, rs);
    };
    auto [hepsi, rs] = kisitlar(QVariant());
    // Rows come in time order; a null representative applies no filter.
    EXPECT_EQ(hepsi, (QStringList{"b", "c", "e", "d"}));
    EXPECT_EQ(rs.text("cari_isim"), QStringLiteral("Yılmaz Oto"));
    rs.seek(3);
    // The fourth row is PK1's own search, and its name comes from the representative table.
    EXPECT_EQ(rs.text("cari_isim"), QStringLiteral("Ali Temsilci"));
    for (const char* c : {"KULLID", "cari_isim", "ZAMANI", "KISIT1", "SONUC"})
        EXPECT_TRUE(rs.hasColumn(QString::fromLatin1(c))) << c;
    // PK1's filter keeps its customers C1 and C2 and its own row, and drops C3 of PK2.
    EXPECT_EQ(kisitlar(QStringLiteral("PK1")).first, (QStringList{"b", "c", "d"}));
}

TEST(StockInformation, OpenOrdersNotesAndFactoryText) {
    Fixture fx;
    const auto one = [&](const char* sql, const db::Params& p) {
        return fx.d->query(QString::fromUtf8(sql), p);
    };
    const db::Params unknown{{QStringLiteral("STOK_KODU"), QStringLiteral("YOK-1")},
                             {QStringLiteral("CARIKOD"), QStringLiteral("C1")}};
    // An unknown product gives no row rather than a row of nulls.
    EXPECT_EQ(one("EXEC ap_StokBilgiGetir :STOK_KODU,:CARIKOD", unknown).rowCount(), 0);

    const char* const bekleyen = "EXEC ap_BekleyenSiparisMiktar :STOKKODU,:CARIKODU";
    const db::Params p{{QStringLiteral("STOKKODU"), QStringLiteral("RTS.0001")},
                       {QStringLiteral("CARIKODU"), QStringLiteral("C1")}};
    // With no orders the procedure returns no row, not a zero.
    EXPECT_EQ(one(bekleyen, p).rowCount(), 0);
    // Open: 10 - 4 and 5 - 0; delivered in full and supplier orders do not count.
    fx.run(
        "INSERT INTO erp.TBLSIPATRA (STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_TARIH, STHAR_GCKOD, STHAR_GCMIK, "
        "FIRMA_DOVTUT, STHAR_ACIKLAMA) VALUES ('RTS.0001', 'S1', '6', '2026-01-01', 'C', 10, 4, 'C1'), "
        "('RTS.0001', 'S2', '6', '2026-01-02', 'C', 5, 0, 'C1'), ('RTS.0001', 'S3', '6', '2026-01-03', 'C', "
        "3, 3, 'C1'), "
        "('RTS.0001', 'S4', '7', '2026-01-03', 'G', 50, 0, 'C1'), ('RTS.0001', 'S5', '6', '2026-01-03', 'C', "
        "7, 0, 'C2')");
    db::ResultSet rs = one(bekleyen, p);
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_DOUBLE_EQ(rs.value(0).toDouble(), 11);

    const auto text = [&](const char* sql, const db::Params& params) {
        db::ResultSet r = one(sql, params);
        // <yok> marks an empty result, so a missing row is not confused with empty text.
        return r.isEmpty() ? QStringLiteral("<yok>") : r.value(0).toString();
    };
    const auto stok = [](const char* kod) {
        return db::Params{{QStringLiteral("STOKKODU"), QString::fromUtf8(kod)}};
    };
    EXPECT_EQ(text("EXEC ap_GetStokBilgi :STOKKODU", stok("RTS.0001")),
              QStringLiteral("Çift taraflı değiştiriniz."));
    EXPECT_EQ(text("EXEC ap_GetStokBilgi :STOKKODU", stok("YOK-1")), QStringLiteral("<yok>"));
    db::Params pls = stok("RTS.0001");
    pls.append({QStringLiteral("PLASIYERMI"), false});
    EXPECT_EQ(text("EXEC ap_TedarikciStokAciklama :STOKKODU,:PLASIYERMI", pls),
              QStringLiteral("Fabrikada var"));
    // pls[1] is the PLASIYERMI parameter appended above. For a representative, the supplier text
    // is followed by its update time in day.month.year hour:minute form.
    pls[1].value = true;
    EXPECT_EQ(text("EXEC ap_TedarikciStokAciklama :STOKKODU,:PLASIYERMI", pls),
              QStringLiteral("Fabrikada var (Güncelleme: 04.03.2026 09:30)"));
}
