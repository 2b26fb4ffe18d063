/*
 * Tests the basket procedures and the TB_SEPET rules on one seeded basket. Each test builds its
 * own Fixture, which opens fresh database files in a temporary folder and writes products, stock,
 * customers, representatives, a customer discount and seven basket lines. Fixture::sepet runs the
 * basket page's procedure call for a Scope and gathers the rows and four totals into a Sepet.
 * sepetSil runs ap_SepetDelete for a Scope, and kalanSatirlar shows what is left. The expected
 * prices and totals are traced by hand from the seeded values.
 */
#include "db/DbError.h"
#include "embedded/EmbeddedDatabase.h"
#include "support/TempDir.h"
#include "SepetKapsami.h"

#include <gtest/gtest.h>

#include <memory>

using embedded::EmbeddedDatabase;
using embedded::EmbeddedFiles;

namespace {

using sepettest::kMusteriT2;
using sepettest::kTemsilciP1;
using sepettest::kTumSepet;
using sepettest::Scope;

// Holds the result of one basket call: the rows plus the BRUTTUTAR, SATIRISK, TOPLAMISK and KDV
// outputs, where -1 marks a total not yet filled.
struct Sepet {
    db::ResultSet rows;
    double brut = -1, satirIsk = -1, toplamIsk = -1, kdv = -1;

    QStringList column(const char* name) const {
        QStringList out;
        for (int r = 0; r < rows.rowCount(); ++r)
            out << rows.at(r, rows.columnIndex(QLatin1String(name))).toString();
        return out;
    }
    // The row of a product code.
    db::ResultSet line(const char* stokKodu) const {
        db::ResultSet rs = rows;
        const int kod = rs.columnIndex(QStringLiteral("stok_kodu"));
        for (rs.first(); !rs.atEnd(); rs.next())
            if (rs.value(kod).toString() == QLatin1String(stokKodu))
                return rs;
        ADD_FAILURE() << "no line " << stokKodu;
        return rs;
    }
};

// Products A1 (list 100, equivalents in stock), B2 (40, a 10 % campaign), C3 (250, VAT 10 %),
// E5 (50), F6 (80, A1's equivalent); customer C1 of representative PK1 gets 10 % on everything.
// C1's basket: A1 and C3 by representative P1 on terminal 1 (A1 with a 5 % extra discount, C3 at a
// special price of 200), B2 and the unticked E5 by the customer on terminal 2, F6 and a product no
// longer in the catalogue by representative P2. C2 has one line of his own.
struct Fixture {
    TempFolder dir;
    std::unique_ptr<EmbeddedDatabase> d;

    // A1 and F6 share MUADILID 3 and F6 has 5 in stock, which the grid test reads as A1's
    // equivalent flag. B2 carries KAMPANYA 2 with KMP_ORAN 10, and YOK-9 has no product row. E5
    // has SP_ONAY 0, so it is unticked. A1 and C3 share a write time, so their keys order them.
    // Key 7 is C2's line, which the TbSepet test updates.
    Fixture() {
        d = std::make_unique<EmbeddedDatabase>(
            EmbeddedFiles{dir.file(QStringLiteral("Sirket.db")), dir.file(QStringLiteral("Netsis.db"))});
        d->open();
        run("INSERT INTO TB_STOKSABIT (STOK_ID, STOK_KODU, STOK_ADI, URETICI_KODU, MARKA, SATIS_FIAT1, "
            "KDV_ORANI, KAMPANYA, KMP_ORAN, MUADILID, RESIM_VAR, RAF_KODU, RENK) VALUES "
            "(1, 'A1', 'FREN BALATASI', 'X-1', 'ROTAŞ', 100, 20, 0, 0, 3, 1, 'R-01', 2), "
            "(2, 'B2', 'YAĞ FİLTRESİ', NULL, 'NOVAFİL', 40, 20, 2, 10, 0, 0, NULL, 0), "
            "(3, 'C3', 'TRİGER SETİ', NULL, 'ROTAŞ', 250, 10, 0, 0, 0, 0, NULL, 0), "
            "(5, 'E5', 'SİLECEK', NULL, 'DEMSA', 50, 20, 0, 0, 0, 0, NULL, 0), "
            "(6, 'F6', 'BALATA MUADİL', NULL, 'DEMSA', 80, 20, 0, 0, 3, 0, NULL, 0)");
        run("INSERT INTO TB_STOKBAKIYE (STOK_ID, STOK_BAKIYE, STOK_BAKIYE1, STOK_DURUM, STOK_DURUM1) VALUES "
            "(1, 12, 3, '1VAR', '2KRT'), (6, 5, 0, '1VAR', '5YOK')");
        run("INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM, PLASIYER_KODU) VALUES ('C1', 'Yılmaz Oto', "
            "'PK1'), "
            "('C2', 'Kaya Oto', 'PK1')");
        run("INSERT INTO TB_PLASIYER (PLASIYER_GIRIS_KODU, PLASIYER_KODU, PLASIYER_ADI) VALUES "
            "('P1', 'PK1', 'Ali Temsilci'), ('P2', 'PK2', 'Veli Temsilci')");
        run("INSERT INTO TB_CARIISKONTO (CARI_KOD, ORAN1) VALUES ('C1', 10)");
        run("INSERT INTO TB_SEPET (INCKEYNO, CARI_KODU, STOK_KODU, MIKTAR, PLASIYERMI, PLASIYER_KODU, "
            "TERMINAL_NO, CEP_ISK, KAYIT_ID, SP_NOT, OZELFIYAT, SP_ONAY, KAYIT_ZAMANI) VALUES "
            "(1, 'C1', 'A1', 2, 'E', 'P1', 1, 5, 'P1', 'Acil', 0, 1, '2026-01-10 10:00:00'), "
            "(2, 'C1', 'B2', 3, 'H', '', 2, 0, 'C1', NULL, 0, 1, '2026-01-10 09:00:00'), "
            "(3, 'C1', 'C3', 1, 'E', 'P1', 1, 0, 'P1', NULL, 200, 1, '2026-01-10 10:00:00'), "
            "(4, 'C1', 'E5', 4, 'H', '', 2, 0, 'C1', NULL, 0, 0, '2026-01-11 08:00:00'), "
            "(5, 'C1', 'F6', 1, 'E', 'P2', 1, 0, 'P2', NULL, 0, 1, '2026-01-09 12:00:00'), "
            "(6, 'C1', 'YOK-9', 1, 'E', 'P2', 1, 0, 'P2', NULL, 0, 1, '2026-01-09 13:00:00'), "
            "(7, 'C2', 'A1', 1, 'H', '', 1, 0, 'C2', NULL, 0, 1, '2026-01-10 11:00:00')");
    }

    // Raw SQL through the native connection, for setup and checks that bypass the procedures.
    void run(const char* sql) { d->native().execute(QString::fromUtf8(sql)); }

    // The basket page's call: the procedure form with the nine declared parameters.
    Sepet sepet(const Scope& s) {
        // The totals are read from the call's outputs only after callProcedure has returned.
        db::ProcedureCall call = sepettest::sepetCagrisi(s);
        Sepet out;
        out.rows = d->callProcedure(call);
        out.brut = call.output(QStringLiteral("BRUTTUTAR")).toDouble();
        out.satirIsk = call.output(QStringLiteral("SATIRISK")).toDouble();
        out.toplamIsk = call.output(QStringLiteral("TOPLAMISK")).toDouble();
        out.kdv = call.output(QStringLiteral("KDV")).toDouble();
        return out;
    }

    void sepetSil(const Scope& s) {
        // The arguments are positional in the EXEC text: customer, E or H for a representative's
        // or a customer's line, representative code, terminal, and whether to take the whole
        // basket.
        d->execute(QStringLiteral("EXEC ap_SepetDelete :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU"),
                   {{QStringLiteral("CARIKOD"), QString::fromUtf8(s.cari)},
                    {QStringLiteral("PLASIYERMI"), QString::fromUtf8(s.plasiyermi)},
                    {QStringLiteral("PLASIYERKODU"), QString::fromUtf8(s.plasiyerKodu)},
                    {QStringLiteral("TERMINALNO"), s.terminal},
                    {QStringLiteral("TUMU"), s.tumu}});
    }

    // Lists every remaining line as customer/product in key order, so one QStringList comparison
    // covers the whole table.
    QStringList kalanSatirlar() {
        db::ResultSet rs = d->native().query(
            QStringLiteral("SELECT CARI_KODU || '/' || STOK_KODU FROM TB_SEPET ORDER BY INCKEYNO"));
        QStringList out;
        for (int r = 0; r < rs.rowCount(); ++r)
            out << rs.at(r, 0).toString();
        return out;
    }
};

}  // namespace

// Lines come ordered by write time, then by key. F6 and YOK-9 were written earliest, then B2, then
// A1 and C3 at the same time with keys 1 and 3, and E5 last. Narrowing by writer keeps that order,
// and the unticked E5 is still listed.
TEST(ApSepet, ScopeChoosesTheLinesInTheOrderTheyWereWritten) {
    Fixture fx;
    const struct {
        const char* name;
        Scope scope;
        QStringList codes;
    } cases[] = {
        // Same time for A1 and C3: the line key decides.
        {"whole basket", kTumSepet, {"F6", "YOK-9", "B2", "A1", "C3", "E5"}},
        {"the representative's own lines", kTemsilciP1, {"A1", "C3"}},
        {"a customer without a representative code", kMusteriT2, {"B2", "E5"}},
        {"the same user on another terminal", {"C1", "E", "P1", 2, false}, {}},
        {"whole basket of another customer", {"C2", "H", "", 1, true}, {"A1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fx.sepet(c.scope).column("stok_kodu"), c.codes);
    }
}

TEST(ApSepet, ReturnsEveryColumnOfTheBasketGrid) {
    Fixture fx;
    // P1's scope holds A1 and C3, so A1's full row can be checked here.
    const Sepet s = fx.sepet(kTemsilciP1);
    EXPECT_EQ(s.rows.columns(),
              (QStringList{"sp_onay",     "stok_kodu",    "STOK_ADI",      "IMG",          "sp_not",
                           "sepet_kayit", "uretici_kodu", "kayit_zamani",  "marka",        "muadil",
                           "miktar",      "stok_durum",   "stok_durum1",   "stok_durum2",  "stok_durum3",
                           "TSTOKDURUM",  "STOK_BAKIYE",  "STOK_BAKIYE1",  "STOK_BAKIYE2", "STOK_BAKIYE3",
                           "olcu_br1",    "Liste_fiat",   "ORAN1",         "ORAN2",        "ORAN3",
                           "ORAN4",       "ORAN5",        "ORAN6",         "ORAN7",        "cep_isk",
                           "OZELFIYAT",   "NETMALIYET",   "KDVNETMALIYET", "NETTOPLAM",    "KDVLINETTOPLAM",
                           "raf_kodu",    "KAMPANYA",     "RENK1",         "INCKEYNO",     "muadil_kod"}));
    const db::ResultSet a1 = s.line("A1");
    EXPECT_EQ(a1.integer("sp_onay"), 1);
    EXPECT_EQ(a1.text("STOK_ADI"), QStringLiteral("FREN BALATASI"));
    EXPECT_EQ(a1.integer("IMG"), 1);
    EXPECT_EQ(a1.text("sp_not"), QStringLiteral("Acil"));
    // sepet_kayit joins the writer's code to a name: a representative's from TB_PLASIYER, a
    // customer's from TB_CARISABIT.
    EXPECT_EQ(a1.text("sepet_kayit"), QStringLiteral("P1 - Ali Temsilci"));
    EXPECT_EQ(a1.text("uretici_kodu"), QStringLiteral("X-1"));
    EXPECT_EQ(a1.text("kayit_zamani"), QStringLiteral("2026-01-10 10:00:00"));
    EXPECT_EQ(a1.text("marka"), QStringLiteral("ROTAŞ"));
    EXPECT_EQ(a1.integer("muadil"), 1);  // F6 is in stock
    EXPECT_EQ(a1.text("muadil_kod"), QStringLiteral("3"));
    EXPECT_EQ(a1.text("stok_durum1"), QStringLiteral("2KRT"));
    EXPECT_EQ(a1.number("STOK_BAKIYE1"), 3);
    EXPECT_EQ(a1.text("raf_kodu"), QStringLiteral("R-01"));
    EXPECT_EQ(a1.integer("RENK1"), 2);
    EXPECT_EQ(a1.integer("INCKEYNO"), 1);

    const Sepet musteri = fx.sepet(kMusteriT2);
    EXPECT_EQ(musteri.line("B2").text("sepet_kayit"), QStringLiteral("C1 - Yılmaz Oto"));
    EXPECT_EQ(musteri.line("B2").integer("KAMPANYA"), 2);
    EXPECT_EQ(musteri.line("E5").integer("sp_onay"), 0);
}

// ORAN1 is C1's 10 % from TB_CARIISKONTO and ORAN5 is the campaign's rate. Each net then gets its
// product's VAT rate: B2's 32.40 x 1.20 = 38.88, and three of them give 97.20.
TEST(ApSepet, PricesLinesWithTheCustomerNetExtraDiscountAndSpecialPrice) {
    Fixture fx;
    const Sepet s = fx.sepet(kTumSepet);
    const struct {
        const char* code;
        double liste, oran1, oran5, net, kdvliNet, netToplam, kdvliNetToplam;
    } cases[] = {
        // 100 less 10 % for the customer and the line's 5 %: 85.50; two of them.
        {"A1", 100, 10, 0, 85.5, 102.6, 171, 205.2},
        // The campaign's 10 % after the customer's 10 %; nothing of the line's own.
        {"B2", 40, 10, 10, 32.4, 38.88, 97.2, 116.64},
        // The special price replaces the customer's net of 225; VAT 10 %.
        {"C3", 250, 10, 0, 200, 220, 200, 220},
        {"F6", 80, 10, 0, 72, 86.4, 72, 86.4},
        // A product gone from the catalogue is listed without a price.
        {"YOK-9", 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const db::ResultSet r = s.line(c.code);
        EXPECT_DOUBLE_EQ(r.number("Liste_fiat"), c.liste);
        EXPECT_DOUBLE_EQ(r.number("ORAN1"), c.oran1);
        EXPECT_DOUBLE_EQ(r.number("ORAN5"), c.oran5);
        EXPECT_DOUBLE_EQ(r.number("NETMALIYET"), c.net);
        EXPECT_DOUBLE_EQ(r.number("KDVNETMALIYET"), c.kdvliNet);
        EXPECT_DOUBLE_EQ(r.number("NETTOPLAM"), c.netToplam);
        EXPECT_DOUBLE_EQ(r.number("KDVLINETTOPLAM"), c.kdvliNetToplam);
    }
    EXPECT_DOUBLE_EQ(s.line("A1").number("cep_isk"), 5);
    EXPECT_DOUBLE_EQ(s.line("C3").number("OZELFIYAT"), 200);

    // A line without a discount of its own has the search's prices for the customer.
    db::ResultSet liste = fx.d->query(
        QStringLiteral(
            "EXEC ap_Liste :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,:ARACMODEL,"
            ":MUADIL,:TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER"),
        {{QStringLiteral("METIN"), QString()},
         {QStringLiteral("MARKA"), QString()},
         {QStringLiteral("CARIKOD"), QStringLiteral("C1")},
         {QStringLiteral("ANAGRUP"), QString()},
         {QStringLiteral("ALTGRUP1"), QString()},
         {QStringLiteral("ALTGRUP2"), QString()},
         {QStringLiteral("ARACMARKA"), QString()},
         {QStringLiteral("ARACMODEL"), QString()},
         {QStringLiteral("MUADIL"), QString()},
         {QStringLiteral("TAMAMLAYICI"), QStringLiteral("('B2')")},
         {QStringLiteral("STOKDURUM"), QString()},
         {QStringLiteral("KMP"), false},
         {QStringLiteral("YENI"), false},
         {QStringLiteral("ISPLASIYER"), true}});
    // The product search for C1, narrowed by the TAMAMLAYICI text to B2, must return exactly one
    // row. B2's basket net and VAT-inclusive net must then match its search prices.
    ASSERT_EQ(liste.rowCount(), 1);
    EXPECT_DOUBLE_EQ(s.line("B2").number("NETMALIYET"), liste.number("netmaliyet"));
    EXPECT_DOUBLE_EQ(s.line("B2").number("KDVNETMALIYET"), liste.number("KDVNETMALIYET"));
}

// The outputs are compared exactly: in doubles B2's 32.4 x 3 is 97.19999999999999, which leaves
// 22.80000000000001 of discount and 19.439999999999998 of VAT.
TEST(ApSepet, TotalsCoverTheTickedLinesOfTheScope) {
    Fixture fx;
    // Whole basket: gross is list price times quantity, 200 + 120 + 250 + 80 + 0 = 650. Nets of
    // 171 + 97.2 + 200 + 72 = 540.2 leave 109.8 of total discount, and VAT is 34.2 + 19.44 + 20 +
    // 14.4 = 88.04. P1's lines give a gross of 450, a total discount of 450 - 371 = 79 and VAT of
    // 54.2.
    const struct {
        const char* name;
        Scope scope;
        double brut, satirIsk, toplamIsk, kdv;
    } cases[] = {
        // Ticked: A1, B2, C3, F6 and the unpriced line; E5 is not.
        // Line discounts: A1's 5 % (180 - 171) and C3's special price (225 - 200).
        {"whole basket", kTumSepet, 650, 34, 109.8, 88.04},
        {"the representative's own lines", kTemsilciP1, 450, 34, 79, 54.2},
        {"the customer's own lines", kMusteriT2, 120, 0, 22.8, 19.44},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Sepet s = fx.sepet(c.scope);
        EXPECT_EQ(s.brut, c.brut);
        EXPECT_EQ(s.satirIsk, c.satirIsk);
        EXPECT_EQ(s.toplamIsk, c.toplamIsk);
        EXPECT_EQ(s.kdv, c.kdv);
    }
    // Unticking a line takes it out of the totals, not out of the rows.
    fx.run("UPDATE TB_SEPET SET SP_ONAY = 0 WHERE STOK_KODU = 'C3'");
    // With C3 unticked, P1's scope keeps both rows, but the totals cover A1 alone: gross 200, line
    // discount 9, total discount 200 - 171 = 29 and VAT 34.2.
    const Sepet s = fx.sepet(kTemsilciP1);
    EXPECT_EQ(s.rows.rowCount(), 2);
    EXPECT_EQ(s.brut, 200);
    EXPECT_EQ(s.satirIsk, 9);
    EXPECT_EQ(s.toplamIsk, 29);
    EXPECT_EQ(s.kdv, 34.2);
}

// An unknown customer and a terminal nobody wrote on both return the full 40-column layout with no
// rows and all four totals at zero.
TEST(ApSepet, EmptyBasketGivesNoRowsAndZeroTotals) {
    Fixture fx;
    for (const Scope& scope : {Scope{"C9", "H", "", 1, true}, Scope{"C1", "E", "P1", 3, false}}) {
        SCOPED_TRACE(scope.cari);
        const Sepet s = fx.sepet(scope);
        EXPECT_EQ(s.rows.rowCount(), 0);
        EXPECT_EQ(s.rows.columnCount(), 40);
        EXPECT_EQ(s.brut, 0);
        EXPECT_EQ(s.satirIsk, 0);
        EXPECT_EQ(s.toplamIsk, 0);
        EXPECT_EQ(s.kdv, 0);
    }
}

// Removing the customer's own lines on terminal 2 takes B2 and E5. P2 on terminal 2 then removes
// nothing, because P2's lines are on terminal 1. The whole basket finally clears every C1 line and
// leaves C2's.
TEST(ApSepetDelete, DeletesTheLinesOfTheScopeOnly) {
    Fixture fx;
    fx.sepetSil(kMusteriT2);
    EXPECT_EQ(fx.kalanSatirlar(), (QStringList{"C1/A1", "C1/C3", "C1/F6", "C1/YOK-9", "C2/A1"}));
    fx.sepetSil({"C1", "E", "P2", 2, false});  // P2 wrote on terminal 1
    EXPECT_EQ(fx.kalanSatirlar().size(), 5);
    fx.sepetSil(kTumSepet);
    EXPECT_EQ(fx.kalanSatirlar(), QStringList{"C2/A1"});
}

// Whoever writes a basket line, its extra discount stays within 0..100 and its special price at
// zero or above; the refusal says so in Turkish and changes nothing.
TEST(TbSepet, RefusesADiscountOutsideItsRangeAndANegativeSpecialPrice) {
    Fixture f;
    const QString kIskonto = QStringLiteral("Cep iskonto 0 ile 100 arasında olmalıdır.");
    const QString kOzel = QStringLiteral("Özel fiyat sıfırdan küçük olamaz.");
    // The add-to-basket dialog's insert and update, shortened to the values that matter.
    const QString komutlar[] = {
        QStringLiteral("insert into tb_sepet (cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,"
                       "cep_isk,kayit_id,sp_not,OZELFIYAT) values ('C2','B2',1,'H','',1,:cep_isk,'C2','',"
                       ":OZELFIYAT)"),
        QStringLiteral("update tb_sepet set cep_isk=:cep_isk, OZELFIYAT =:OZELFIYAT where inckeyno =7")};
    // The snapshot lists every line plus key 7's CEP_ISK/OZELFIYAT, so a refused insert must add
    // no row and a refused update must leave key 7 unchanged.
    const auto sepet = [&f]() -> QString {
        return f.kalanSatirlar().join(QLatin1Char(' ')) + QLatin1Char(' ') +
               f.d->native()
                   .query(
                       QStringLiteral("SELECT CEP_ISK || '/' || OZELFIYAT FROM TB_SEPET WHERE INCKEYNO = 7"))
                   .at(0, 0)
                   .toString();
    };
    // The bounds are inclusive: -0.5 and 100.5 are refused while 0 and 100 are accepted. A special
    // price of -1 is refused and 0 is accepted. Each case runs as both the insert and the update.
    const struct {
        double iskonto, ozelFiyat;
        QString hata;  // empty: written
    } durumlar[] = {
        {-0.5, 0, kIskonto}, {100.5, 0, kIskonto}, {0, -1, kOzel}, {0, 0, {}}, {100, 12.5, {}},
    };
    for (const auto& d : durumlar) {
        for (const QString& komut : komutlar) {
            // The trace names the two amounts and the statement's first word, insert or update.
            SCOPED_TRACE(testing::Message()
                         << d.iskonto << " " << d.ozelFiyat << " " << komut.left(6).toStdString());
            // The snapshot is taken anew for each statement, because accepted inserts keep adding
            // rows.
            const QString once = sepet();
            QString hata;
            try {
                f.d->execute(komut, {{QStringLiteral("cep_isk"), d.iskonto},
                                     {QStringLiteral("OZELFIYAT"), d.ozelFiyat}});
            } catch (const db::DbError& e) {
                // serverText holds the database's message, which must contain the expected Turkish
                // sentence.
                hata = e.serverText();
            }
            if (d.hata.isEmpty()) {
                EXPECT_TRUE(hata.isEmpty()) << hata.toStdString();
            } else {
                EXPECT_TRUE(hata.contains(d.hata)) << hata.toStdString();
                EXPECT_EQ(sepet(), once);
            }
        }
    }
}
