/*
 * Exercises the order-sending stored procedures against a small seeded basket: saving an order
 * from one scope of the basket, deciding whether a customer must pay before ordering because of
 * his risk, recording and reading payment requests, and listing shipping types. Each test builds
 * its own Fixture, which opens a fresh pair of database files in a temporary folder and seeds
 * catalogue, stock balances, customers and basket lines. Procedures are reached through
 * ProcedureCall objects, bound by name or by position, or through EXEC statements with named
 * parameters. Results are checked against the basket totals procedure and against direct SQL
 * reads. Failure cases check that a thrown db::DbError leaves the basket and order tables exactly
 * as they were.
 */
#include "db/DbError.h"
#include "embedded/EmbeddedDatabase.h"
#include "support/TempDir.h"
#include "SepetKapsami.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <memory>

using embedded::EmbeddedDatabase;
using embedded::EmbeddedFiles;

namespace {

using sepettest::kMusteriT2;
using sepettest::kTemsilciP1;
using sepettest::kTumSepet;
using sepettest::Scope;

// Gross, total discount and VAT as the basket totals procedure reports them; sepet() fills all
// three fields.
struct Totals {
    double brut = -1, toplamIsk = -1, kdv = -1;
};

// Result of one save: the procedure's MESAJ text and the order number parsed out of it, which is 0
// when the text carries no number.
struct Kayit {
    QString mesaj;
    int siparisNo = 0;
};

// Rounds to two decimals so the detail window's unrounded sums can be compared with the stored
// header; e.g. 29.997 becomes round(2999.7) / 100 = 30.00.
double round2(double v) {
    return std::round(v * 100.0) / 100.0;
}

// Products A1 (list 100), B2 (40, a 10 % campaign), C3 (250, VAT 10 %), D4 (33.33, whose net
// 29.997 is rounded to 30.00) and E5 (50); customer C1 (condition K2, 60 days) gets 10 % on
// everything. C1's basket: A1 (5 % extra discount) and C3 (special price 200) by representative
// P1 on terminal 1; B2, D4 and the unticked E5 by the customer on terminal 2; a product no longer
// in the catalogue by P2. C2 has one line of his own.
struct Fixture {
    // Owns the folder of both database files; because it is declared before d, it is destroyed
    // after the database.
    TempFolder dir;
    std::unique_ptr<EmbeddedDatabase> d;

    Fixture() {
        // A fresh company file and ERP file for every fixture, so each case starts from the seed
        // below.
        d = std::make_unique<EmbeddedDatabase>(
            EmbeddedFiles{dir.file(QStringLiteral("Sirket.db")), dir.file(QStringLiteral("Netsis.db"))});
        d->open();
        // Only B2 has a non-zero KAMPANYA and KMP_ORAN, which shows up as the 10 % ISK5 of its
        // saved line.
        run("INSERT INTO TB_STOKSABIT (STOK_ID, STOK_KODU, STOK_ADI, MARKA, SATIS_FIAT1, KDV_ORANI, "
            "KAMPANYA, "
            "KMP_ORAN) VALUES "
            "(1, 'A1', 'FREN BALATASI', 'ROTAŞ', 100, 20, 0, 0), "
            "(2, 'B2', 'YAĞ FİLTRESİ', 'NOVAFİL', 40, 20, 2, 10), "
            "(3, 'C3', 'TRİGER SETİ', 'ROTAŞ', 250, 10, 0, 0), "
            "(4, 'D4', 'BUJİ', 'DEMSA', 33.33, 20, 0, 0), "
            "(5, 'E5', 'SİLECEK', 'DEMSA', 50, 20, 0, 0)");
        // Only A1 and C3 get balance rows; the saved lines of B2 and D4, which have none, still
        // read 5YOK.
        run("INSERT INTO TB_STOKBAKIYE (STOK_ID, STOK_BAKIYE, STOK_DURUM) VALUES (1, 12, '1VAR'), (3, 0, "
            "'5YOK')");
        // C1's K2 and 60 days are what the order header copies as KOSUL_KODU and VADE; C2 has no
        // condition code.
        run("INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM, PLASIYER_KODU, KOSUL_KODU, VADE_GUNU) VALUES "
            "('C1', 'Yılmaz Oto', 'PK1', 'K2', 60), ('C2', 'Kaya Oto', 'PK1', NULL, 30)");
        run("INSERT INTO TB_CARIISKONTO (CARI_KOD, ORAN1) VALUES ('C1', 10)");
        // Rows with PLASIYERMI 'E' carry the representative's code and 'H' rows an empty one;
        // SP_ONAY 0 leaves E5 unticked. KAYIT_ZAMANI gives the saved lines their order: B2 at
        // 09:00, D4 at 09:30, then A1 and C3 both at 10:00, with A1 first as the expectations
        // show.
        run("INSERT INTO TB_SEPET (INCKEYNO, CARI_KODU, STOK_KODU, MIKTAR, PLASIYERMI, PLASIYER_KODU, "
            "TERMINAL_NO, CEP_ISK, KAYIT_ID, SP_NOT, OZELFIYAT, SP_ONAY, KAYIT_ZAMANI) VALUES "
            "(1, 'C1', 'A1', 2, 'E', 'P1', 1, 5, 'P1', 'Acil', 0, 1, '2026-01-10 10:00:00'), "
            "(2, 'C1', 'B2', 3, 'H', '', 2, 0, 'C1', NULL, 0, 1, '2026-01-10 09:00:00'), "
            "(3, 'C1', 'C3', 1, 'E', 'P1', 1, 0, 'P1', NULL, 200, 1, '2026-01-10 10:00:00'), "
            "(4, 'C1', 'D4', 3, 'H', '', 2, 0, 'C1', NULL, 0, 1, '2026-01-10 09:30:00'), "
            "(5, 'C1', 'E5', 4, 'H', '', 2, 0, 'C1', NULL, 0, 0, '2026-01-11 08:00:00'), "
            "(6, 'C1', 'YOK-9', 1, 'E', 'P2', 1, 0, 'P2', NULL, 0, 1, '2026-01-09 13:00:00'), "
            "(7, 'C2', 'A1', 1, 'H', '', 1, 0, 'C2', NULL, 0, 1, '2026-01-10 11:00:00')");
    }

    // Runs SQL on the native connection rather than through d->query; it is used for seeding and
    // for changing data between calls.
    void run(const char* sql) { d->native().execute(QString::fromUtf8(sql)); }
    db::ResultSet rows(const QString& sql) { return d->native().query(sql); }
    // First column of every row as text, in result order; the list is empty when nothing matches.
    QStringList texts(const char* sql) {
        const db::ResultSet rs = rows(QString::fromUtf8(sql));
        QStringList out;
        for (int r = 0; r < rs.rowCount(); ++r)
            out << rs.at(r, 0).toString();
        return out;
    }
    // The basket as 'customer/product' in key order, so that before and after lists compare line
    // by line.
    QStringList sepetSatirlari() {
        return texts("SELECT CARI_KODU || '/' || STOK_KODU FROM TB_SEPET ORDER BY INCKEYNO");
    }
    // Everything a save writes or removes, to compare before and after.
    QStringList durum() {
        QStringList out = sepetSatirlari();
        // Header and detail counts are appended as text, so a header written without lines, or
        // lines without a header, also changes the snapshot.
        out << texts("SELECT COUNT(*) FROM TB_SIPARIS") << texts("SELECT COUNT(*) FROM TB_SIPARISDETAY");
        return out;
    }

    // Totals for the same scope a save uses, read from the procedure's output parameters; the
    // saved header must match them.
    Totals sepet(const Scope& s) {
        db::ProcedureCall call = sepettest::sepetCagrisi(s);
        d->callProcedure(call);
        return {call.output(QStringLiteral("BRUTTUTAR")).toDouble(),
                call.output(QStringLiteral("TOPLAMISK")).toDouble(),
                call.output(QStringLiteral("KDV")).toDouble()};
    }

    // The order save as the sending flow makes it: parameters set by name, in its own order.
    Kayit kaydet(const Scope& s, const QString& sube = QStringLiteral("1"), int depo = 3) {
        // The parameters are added in their own order, not the procedure's, so callByName below
        // binds them by name.
        db::ProcedureCall call(QStringLiteral("ap_SiparisKaydetDepo"));
        const QString plasiyermi = QString::fromUtf8(s.plasiyermi);
        // GONDERENID is the representative's code for a scope with PLASIYERMI 'E' and the
        // customer's code otherwise. MESAJ starts empty and comes back filled. NAKLIYE true is
        // stored as ISNAKLIYE 1, and the text branch '1' as the integer 1.
        call.in(QStringLiteral("CARIKOD"), db::ParamType::String, QString::fromUtf8(s.cari))
            .in(QStringLiteral("PLASIYERMI"), db::ParamType::String, plasiyermi)
            .in(QStringLiteral("PLASIYERKODU"), db::ParamType::String, QString::fromUtf8(s.plasiyerKodu))
            .in(QStringLiteral("TERMINALNO"), db::ParamType::Integer, s.terminal)
            .in(QStringLiteral("TUMU"), db::ParamType::Boolean, s.tumu)
            .in(QStringLiteral("SIPARISNOT"), db::ParamType::String, QStringLiteral("Öğleden önce"))
            .in(QStringLiteral("SEVKTIPI"), db::ParamType::String, QStringLiteral("BVAR"))
            .in(QStringLiteral("SEVKFIRMA"), db::ParamType::String, QStringLiteral("ARAS"))
            .in(QStringLiteral("NAKLIYE"), db::ParamType::Boolean, true)
            .in(QStringLiteral("SUBEKODU"), db::ParamType::String, sube)
            .in(QStringLiteral("DEPOKODU"), db::ParamType::Integer, depo)
            .inOut(QStringLiteral("MESAJ"), db::ParamType::String, QString())
            .in(QStringLiteral("GONDERENID"), db::ParamType::String,
                plasiyermi == QLatin1String("E") ? QString::fromUtf8(s.plasiyerKodu)
                                                 : QString::fromUtf8(s.cari));
        // A failing save throws db::DbError here, so no Kayit is returned for it; the failure
        // tests rely on this.
        d->callByName(call);
        Kayit k;
        k.mesaj = call.output(QStringLiteral("MESAJ")).toString();
        // For ' Sipariş No : 17 (...)' the text after the first ':' is ' 17 (...)', the part
        // before '(' is ' 17 ', and trimmed and parsed it gives 17. A message without ':' gives an
        // empty string and 0.
        k.siparisNo = k.mesaj.section(QLatin1Char(':'), 1).section(QLatin1Char('('), 0, 0).trimmed().toInt();
        return k;
    }
};

}  // namespace

// For each scope a fresh fixture is saved once. The result is compared three ways: the header
// totals against the basket procedure, the line products and the remaining basket against the
// lists below, and the header against the sums that the order detail window computes from the
// lines.
TEST(ApSiparisKaydetDepo, OrdersTheTickedLinesOfTheScopeWithTheBasketsTotals) {
    const struct {
        const char* name;
        Scope scope;
        QStringList lines;  // in the basket's order
        QStringList left;
    } cases[] = {
        // The unknown product stays behind; the unticked E5 too.
        {"whole basket", kTumSepet, {"B2", "D4", "A1", "C3"}, {"C1/E5", "C1/YOK-9", "C2/A1"}},
        {"the representative's own lines",
         kTemsilciP1,
         {"A1", "C3"},
         {"C1/B2", "C1/D4", "C1/E5", "C1/YOK-9", "C2/A1"}},
        {"the customer's own lines",
         kMusteriT2,
         {"B2", "D4"},
         {"C1/A1", "C1/C3", "C1/E5", "C1/YOK-9", "C2/A1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture fx;
        // Totals must be read before the save, because the save removes the saved lines from the
        // basket.
        const Totals sepet = fx.sepet(c.scope);
        const Kayit k = fx.kaydet(c.scope);
        // The message is streamed so that a failed parse shows what the procedure answered.
        ASSERT_GT(k.siparisNo, 0) << k.mesaj.toStdString();

        const db::ResultSet head =
            fx.rows(QStringLiteral("SELECT * FROM TB_SIPARIS WHERE SIPARIS_NO = %1").arg(k.siparisNo));
        ASSERT_EQ(head.rowCount(), 1);
        // Compared exactly, so the header must hold the very amounts the basket reports and not a
        // recomputation of them.
        EXPECT_EQ(head.number("BRUT_TOPLAM"), sepet.brut);
        EXPECT_EQ(head.number("ISKONTO"), sepet.toplamIsk);
        EXPECT_EQ(head.number("KDV"), sepet.kdv);
        // For the whole basket: 669.99 − 111.79 + 91.64 = 649.84.
        EXPECT_DOUBLE_EQ(head.number("GENEL_TOPLAM"), sepet.brut - sepet.toplamIsk + sepet.kdv);

        EXPECT_EQ(
            fx.texts(qPrintable(QStringLiteral("SELECT STOK_KODU FROM TB_SIPARISDETAY WHERE SIPARIS_NO = %1 "
                                               "ORDER BY SIRA")
                                    .arg(k.siparisNo))),
            c.lines);
        EXPECT_EQ(fx.sepetSatirlari(), c.left);

        // The order detail window recomputes the header from the lines; it finds the same totals.
        const db::ResultSet again = fx.d->query(
            QStringLiteral(
                "SELECT sum(brutfiyat*miktar) as Bruttutar,\n"
                "sum(miktar * brutfiyat * (1-(1)*(1-isk1/100)*(1-isk2/100)*(1-isk3/100)*(1-isk4/100)*(1-isk5/"
                "100)*(1-isk6/100))) as iskonto,\n"
                "sum(miktar * brutfiyat * "
                "(1)*(1-isk1/100)*(1-isk2/100)*(1-isk3/100)*(1-isk4/100)*(1-isk5/100)*(1-"
                "isk6/100)*(kdv_orani/100)) as kdv\n"
                " from tb_siparisdetay\nWHERE cari_kodu=:cari_kodu and siparis_no=:siparis_no"),
            {{QStringLiteral("cari_kodu"), QStringLiteral("C1")},
             {QStringLiteral("siparis_no"), QString::number(k.siparisNo)}});
        // Each line's discount is its gross times one minus the product of (1 − ISKn/100). D4's
        // small negative ISK6 brings its net to exactly 30.00, so the rounded sums meet the header
        // to the cent.
        EXPECT_EQ(round2(again.number("Bruttutar")), head.number("BRUT_TOPLAM"));
        EXPECT_EQ(round2(again.number("iskonto")), head.number("ISKONTO"));
        EXPECT_EQ(round2(again.number("kdv")), head.number("KDV"));
    }
}

// The whole-basket scope saves as representative P1 on terminal 1, as the header shows, with
// branch '1' and depot 3. The test checks every header field and every line as the order pages
// read them.
TEST(ApSiparisKaydetDepo, WritesTheHeaderAndLinesAsTheOrderPagesReadThem) {
    Fixture fx;
    const Kayit k = fx.kaydet(kTumSepet, QStringLiteral("1"), 3);
    // The one catalogue-less line, YOK-9, stays in the basket, and the message says so after the
    // number.
    EXPECT_EQ(
        k.mesaj,
        QStringLiteral(" Sipariş No : %1 (Katalogda bulunmayan 1 ürün sepette bırakıldı.)").arg(k.siparisNo));

    const db::ResultSet h =
        fx.rows(QStringLiteral("SELECT * FROM TB_SIPARIS WHERE SIPARIS_NO = %1").arg(k.siparisNo));
    EXPECT_EQ(h.text("CARI_KODU"), QStringLiteral("C1"));
    EXPECT_EQ(h.text("KAYIT_CARIKODU"), QStringLiteral("C1"));
    EXPECT_EQ(h.text("PLASIYERMI"), QStringLiteral("E"));
    EXPECT_EQ(h.text("PLASIYER_KODU"), QStringLiteral("P1"));
    EXPECT_EQ(h.integer("TERMINAL_NO"), 1);
    EXPECT_EQ(h.text("GONDEREN_ID"), QStringLiteral("P1"));
    // Condition code and term come from C1's card; the call passes neither.
    EXPECT_EQ(h.text("KOSUL_KODU"), QStringLiteral("K2"));
    EXPECT_EQ(h.integer("VADE"), 60);
    EXPECT_EQ(h.text("SIPARIS_NOT"), QStringLiteral("Öğleden önce"));
    EXPECT_EQ(h.text("SEVKTIPI"), QStringLiteral("BVAR"));
    EXPECT_EQ(h.text("SEVKFIRMA"), QStringLiteral("ARAS"));
    EXPECT_EQ(h.integer("ISNAKLIYE"), 1);
    // SUBEKODU is sent as the text '1' and stored as the integer 1.
    EXPECT_EQ(h.integer("SUBE_KODU"), 1);
    EXPECT_EQ(h.integer("DEPO_KODU"), 3);
    EXPECT_EQ(h.text("ONAYLANMIS"), QStringLiteral("H"));
    EXPECT_EQ(h.text("MUHASEBE_ONAY"), QStringLiteral("H"));
    EXPECT_EQ(h.text("KILITLI"), QStringLiteral("H"));
    // 669.99 gross, 111.79 discount, 91.64 VAT.
    EXPECT_EQ(h.number("BRUT_TOPLAM"), 669.99);
    EXPECT_EQ(h.number("GENEL_TOPLAM"), 649.84);

    db::ResultSet lines = fx.rows(
        QStringLiteral("SELECT * FROM TB_SIPARISDETAY WHERE SIPARIS_NO = %1 ORDER BY SIRA").arg(k.siparisNo));
    // Expected lines in SIRA order, with their gross and net prices and the rates that lead from
    // one to the other; e.g. for B2, 40 × 0.90 (customer ISK1) × 0.90 (campaign ISK5) = 32.40.
    const struct {
        const char* kod;
        double miktar, brut, net, isk1, isk5, isk6, kdvOrani;
        const char* durum;
        const char* kayitId;
    } cases[] = {
        {"B2", 3, 40, 32.4, 10, 10, 0, 20, "5YOK", "C1"},
        // The rates give 29.997, the basket 30.00: the rest is a small negative rate.
        {"D4", 3, 33.33, 30, 10, 0, 100.0 * (1 - 90.0 / 89.991), 20, "5YOK", "C1"},
        // The extra discount of 5 % after the customer's 10 %.
        {"A1", 2, 100, 85.5, 10, 0, 5, 20, "1VAR", "P1"},
        // A special price is no result of rates.
        {"C3", 1, 250, 200, 0, 0, 20, 10, "5YOK", "P1"},
    };
    ASSERT_EQ(lines.rowCount(), 4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kod);
        EXPECT_EQ(lines.text("STOK_KODU"), QLatin1String(c.kod));
        // SIRA follows the cursor position: 1, 2, 3, 4.
        EXPECT_EQ(lines.integer("SIRA"), lines.position() + 1);
        EXPECT_EQ(lines.text("CARI_KODU"), QStringLiteral("C1"));
        EXPECT_EQ(lines.number("MIKTAR"), c.miktar);
        EXPECT_EQ(lines.number("BRUTFIYAT"), c.brut);
        EXPECT_EQ(lines.number("NETFIYAT"), c.net);
        EXPECT_DOUBLE_EQ(lines.number("ISK1"), c.isk1);
        EXPECT_DOUBLE_EQ(lines.number("ISK5"), c.isk5);
        // EXPECT_NEAR is used because D4's ISK6, 100 × (1 − 30 / 29.997) ≈ −0.01, comes out of a
        // division and is not exact.
        EXPECT_NEAR(lines.number("ISK6"), c.isk6, 1e-9);
        EXPECT_EQ(lines.number("KDV_ORANI"), c.kdvOrani);
        EXPECT_EQ(lines.integer("DEPO_KODU"), 3);
        // A1's balance row says '1VAR' and C3's says '5YOK'; B2 and D4 have no row and also read
        // '5YOK'.
        EXPECT_EQ(lines.text("STOK_DURUM"), QLatin1String(c.durum));
        EXPECT_EQ(lines.text("KAYIT_ID"), QLatin1String(c.kayitId));
        // Every line carries the header's sender, P1, even B2 and D4 that the customer put in;
        // KAYIT_ID still names who added each line.
        EXPECT_EQ(lines.text("GONDEREN_ID"), QStringLiteral("P1"));
        lines.next();
    }
    // The third line is A1, with its note and extra discount; the fourth is C3, with its special
    // price.
    lines.seek(2);
    EXPECT_EQ(lines.text("SP_NOT"), QStringLiteral("Acil"));
    EXPECT_EQ(lines.number("CEP_ISK"), 5);
    lines.seek(3);
    EXPECT_EQ(lines.number("OZELFIYAT"), 200);

    // The next order gets the next number.
    EXPECT_EQ(fx.kaydet({"C2", "H", "", 1, true}).siparisNo, k.siparisNo + 1);
}

TEST(ApSiparisKaydetDepo, WithoutATickedLineWritesNothing) {
    const QString noLine = QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz...");
    const struct {
        const char* name;
        Scope scope;
        QString error;
    } cases[] = {
        {"empty basket", {"C2", "H", "", 5, false}, noLine},
        {"only an unticked line", {"C1", "H", "", 2, false}, noLine},
        {"only a product no longer in the catalogue",
         {"C1", "E", "P2", 1, false},
         QStringLiteral("İşaretli ürünler katalogda bulunamadı, sipariş oluşturulamadı.")},
    };
    // With B2 and D4 unticked, C1's customer part on terminal 2 holds only the unticked E5. C2's
    // only line is on terminal 1, so terminal 5 holds nothing for him. P2's part holds only YOK-9.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture fx;
        fx.run("UPDATE TB_SEPET SET SP_ONAY = 0 WHERE STOK_KODU IN ('B2', 'D4')");
        const QStringList before = fx.durum();
        try {
            fx.kaydet(c.scope);
            // Reached only if the save returned without throwing.
            ADD_FAILURE() << "no error";
        } catch (const db::DbError& e) {
            // serverText is the message the procedure raised, and it is compared word for word.
            EXPECT_EQ(e.serverText(), c.error);
        }
        EXPECT_EQ(fx.durum(), before);
    }
}

// C3 is the second line the representative's order writes: the header, A1's line and A1's removal
// from the basket have happened when it fails.
TEST(ApSiparisKaydetDepo, AFailingSaveLeavesEverythingAsItWas) {
    // RAISE(ABORT) makes the insert of the C3 line fail inside the save; the unchanged snapshot
    // after the throw shows that the whole save was undone.
    Fixture fx;
    fx.run(
        "CREATE TRIGGER TR_HATA BEFORE INSERT ON TB_SIPARISDETAY WHEN NEW.STOK_KODU = 'C3' "
        "BEGIN SELECT RAISE(ABORT, 'satır yazılamadı'); END");
    const QStringList before = fx.durum();
    EXPECT_THROW(fx.kaydet(kTemsilciP1), db::DbError);
    EXPECT_EQ(fx.durum(), before);

    // Inside the caller's transaction only the save's own work is undone.
    ASSERT_TRUE(fx.d->beginTransaction());
    fx.run("INSERT INTO TB_SEVKTIPI (SEVK_TIPI, SIRA) VALUES ('MNG', 1)");
    EXPECT_THROW(fx.kaydet(kTemsilciP1), db::DbError);
    fx.d->commit();
    EXPECT_EQ(fx.durum(), before);
    EXPECT_EQ(fx.texts("SELECT SEVK_TIPI FROM TB_SEVKTIPI"), QStringList{"MNG"});

    // The connection is usable afterwards.
    fx.run("DROP TRIGGER TR_HATA");
    EXPECT_GT(fx.kaydet(kTemsilciP1).siparisNo, 0);

    // Unknown customer and a branch code that is no number fail before writing.
    fx.run("DELETE FROM TB_SIPARIS");
    // This snapshot is taken after the successful save, so that save's lines and basket removals
    // are part of the baseline.
    const QStringList now = fx.durum();
    EXPECT_THROW(fx.kaydet({"C9", "H", "", 1, true}), db::DbError);
    // The branch 'A' is the only wrong value in this call; the same scope saves when the branch is
    // '1'.
    EXPECT_THROW(fx.kaydet(kMusteriT2, QStringLiteral("A")), db::DbError);
    EXPECT_EQ(fx.durum(), now);
}

TEST(ApOdemeyeYonlendir, CustomersOverTheirRiskPayTheWholeAmountFirst) {
    Fixture fx;
    // R1 has 600 of room under its 1000 limit, R2 is 200 over its limit, and R3 has limit 0.
    fx.run(
        "INSERT INTO TB_CARISABIT (CARI_KOD, RISK_LIMITI, RISK_TUTARI) VALUES "
        "('R1', 1000, 400), ('R2', 1000, 1200), ('R3', 0, 5000)");
    const struct {
        const char* name;
        const char* cari;
        double tutar;
        bool plasiyer;
        bool odemeli;
    } cases[] = {
        {"exactly the remaining risk", "R1", 600, false, false},
        {"a kuruş above it", "R1", 600.01, false, true},
        {"a representative's order", "R1", 5000, true, false},
        {"risk used up", "R2", 0.01, false, true},
        {"risk used up, representative", "R2", 100, true, false},
        {"nothing to pay", "R2", 0, false, false},
        {"no risk limit followed", "R3", 100000, false, false},
        {"unknown customer", "R9", 100, false, false},
    };
    // An amount up to the room passes, and one kuruş more redirects to payment. Representatives'
    // orders, an amount of 0, a customer with limit 0 and an unknown customer are not redirected
    // in these cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case runs with and without shipping, and the expectation is the same for both.
        for (const bool nakliye : {false, true}) {
            const db::ResultSet rs =
                fx.d->query(QStringLiteral("EXEC ap_OdemeyeYonlendir :CARIKOD,:TUTAR,:NAKLIYE,:PLASIYERMI"),
                            {{QStringLiteral("CARIKOD"), QString::fromUtf8(c.cari)},
                             {QStringLiteral("TUTAR"), c.tutar},
                             {QStringLiteral("NAKLIYE"), nakliye},
                             {QStringLiteral("PLASIYERMI"), c.plasiyer}});
            ASSERT_EQ(rs.rowCount(), 1);
            // Column 0 says whether payment comes first; column 1 is the amount to pay, which is
            // the whole amount when it does and 0 otherwise.
            EXPECT_EQ(db::variantToBool(rs.value(0)), c.odemeli);
            EXPECT_EQ(rs.value(1).toDouble(), c.odemeli ? c.tutar : 0.0);
        }
    }
}

// The room under the limit is used once: the saved order counts against the customer's risk.
TEST(ApOdemeyeYonlendir, ASavedOrderCountsAgainstTheRisk) {
    // Room under the limit: 1000 − 100 = 900.
    Fixture fx;
    fx.run("UPDATE TB_CARISABIT SET RISK_LIMITI = 1000, RISK_TUTARI = 100 WHERE CARI_KOD = 'C1'");
    const auto odemeli = [&](double tutar) {
        const db::ResultSet rs =
            fx.d->query(QStringLiteral("EXEC ap_OdemeyeYonlendir :CARIKOD,:TUTAR,:NAKLIYE,:PLASIYERMI"),
                        {{QStringLiteral("CARIKOD"), QStringLiteral("C1")},
                         {QStringLiteral("TUTAR"), tutar},
                         {QStringLiteral("NAKLIYE"), false},
                         {QStringLiteral("PLASIYERMI"), false}});
        return db::variantToBool(rs.value(0));
    };
    // The customer's own lines: 120 + 99.99 gross, 32.79 discount, 37.44 VAT.
    const double genelToplam = 224.64;
    // 224.64 fits in the 900 of room.
    EXPECT_FALSE(odemeli(genelToplam));
    // Saving the customer's part adds its total to RISK_TUTARI: 100 + 224.64 = 324.64.
    fx.kaydet(kMusteriT2);
    EXPECT_EQ(fx.rows(QStringLiteral("SELECT RISK_TUTARI FROM TB_CARISABIT WHERE CARI_KOD = 'C1'"))
                  .number("RISK_TUTARI"),
              100 + genelToplam);
    // The room left is 1000 − 324.64 = 675.36; exactly that amount passes, and one kuruş more
    // redirects.
    EXPECT_FALSE(odemeli(900 - genelToplam));
    EXPECT_TRUE(odemeli(900 - genelToplam + 0.01));
}

// A payment request as the client records it for a scope of C1's basket; amount 0 is a direct payment.
int odemeIstegi(Fixture& fx, const Scope& s, double tutar,
                const QString& not_ = QStringLiteral("Kapıda teslim")) {
    // Unlike the order save, NAKLIYE goes as the number 1.0 and DEPOKODU as text; the request row
    // keeps them as 1 and '3'. The returned ODEMENO is the new request's number, and tests that
    // need one assert it is above 0.
    db::ProcedureCall call(QStringLiteral("ap_OdemeIstekKaydet"));
    call.in(QStringLiteral("CARIKOD"), db::ParamType::String, QString::fromUtf8(s.cari))
        .in(QStringLiteral("PLASIYERMI"), db::ParamType::String, QString::fromUtf8(s.plasiyermi))
        .in(QStringLiteral("PLASIYERKODU"), db::ParamType::String, QString::fromUtf8(s.plasiyerKodu))
        .in(QStringLiteral("TERMINALNO"), db::ParamType::Integer, s.terminal)
        .in(QStringLiteral("TUMU"), db::ParamType::Boolean, s.tumu)
        .in(QStringLiteral("SIPARISNOT"), db::ParamType::String, not_)
        .in(QStringLiteral("SEVKTIPI"), db::ParamType::String, QStringLiteral(""))
        .in(QStringLiteral("SEVKFIRMA"), db::ParamType::String, QStringLiteral(""))
        .in(QStringLiteral("GONDERENID"), db::ParamType::String, QString::fromUtf8(s.cari))
        .in(QStringLiteral("NAKLIYE"), db::ParamType::Float, 1.0)
        .in(QStringLiteral("SUBEKODU"), db::ParamType::String, QStringLiteral("1"))
        .in(QStringLiteral("DEPOKODU"), db::ParamType::String, QStringLiteral("3"))
        .in(QStringLiteral("TUTAR"), db::ParamType::Float, tutar)
        .out(QStringLiteral("ODEMENO"), db::ParamType::Integer);
    fx.d->callProcedure(call, 90);
    return call.output(QStringLiteral("ODEMENO")).toInt();
}

// An order's request keeps its scope's ticked lines and is for the total of the order they make;
// the basket stays the order's until the request is paid.
TEST(ApOdemeIstekKaydet, AnOrdersRequestKeepsItsLinesAndTheirOrdersTotal) {
    Fixture fx;
    // Totals are taken before the request; the amount passed, 1.0, is not what gets stored.
    const Totals t = fx.sepet(kMusteriT2);
    const int no = odemeIstegi(fx, kMusteriT2, 1.0);
    ASSERT_GT(no, 0);
    const db::ResultSet r =
        fx.rows(QStringLiteral("SELECT * FROM TB_SNLPS_ODEMEISTEK WHERE ODEMENO = %1").arg(no));
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.text("CARI_KODU"), QStringLiteral("C1"));
    EXPECT_EQ(r.text("PLASIYERMI"), QStringLiteral("H"));
    EXPECT_EQ(r.integer("TERMINAL_NO"), 2);
    EXPECT_EQ(r.integer("TUMU"), 0);
    EXPECT_EQ(r.text("SIPARIS_NOT"), QStringLiteral("Kapıda teslim"));
    EXPECT_EQ(r.number("NAKLIYE"), 1);
    EXPECT_EQ(r.text("SUBE_KODU"), QStringLiteral("1"));
    EXPECT_EQ(r.text("DEPO_KODU"), QStringLiteral("3"));
    EXPECT_EQ(r.text("DURUM"), QStringLiteral("B"));
    // A non-zero amount makes the request of kind 'S', and a new request has an empty SIPARIS_NO.
    EXPECT_EQ(r.text("ODEME_TURU"), QStringLiteral("S"));
    EXPECT_TRUE(r.isNull("SIPARIS_NO"));
    // The stored amount is the scope's order total rounded to cents, 224.64 here, not the 1.0
    // passed in.
    EXPECT_DOUBLE_EQ(r.number("TUTAR"), round2(t.brut - t.toplamIsk + t.kdv));
    // B2 and D4, the ticked lines of the customer's part; not the unticked E5.
    const QStringList satirlar = r.text("SEPET_SATIRLARI").split(QLatin1Char(';'));
    ASSERT_EQ(satirlar.size(), 2);
    // Each entry begins with the basket key, the product and the quantity: key 2, B2, 3 pieces.
    EXPECT_TRUE(satirlar[0].startsWith(QStringLiteral("2|B2|3|")));
    EXPECT_TRUE(satirlar[1].startsWith(QStringLiteral("4|D4|3|")));
    // All seven basket lines remain; recording a request removes none.
    EXPECT_EQ(fx.sepetSatirlari().size(), 7);

    // The order saved from the same lines is for that amount.
    const Kayit k = fx.kaydet(kMusteriT2);
    // Saving the same scope afterwards gives a header whose total equals the requested amount.
    EXPECT_EQ(
        fx.rows(QStringLiteral("SELECT GENEL_TOPLAM FROM TB_SIPARIS WHERE SIPARIS_NO = %1").arg(k.siparisNo))
            .number("GENEL_TOPLAM"),
        r.number("TUTAR"));
}

// The kind of a request is its amount, never its note; each request has a page key of its own and
// is payable for the installation's hours (24 unless set); a new order request of the customer
// gives up his order requests still waiting, not his direct payments nor what is paid.
TEST(ApOdemeIstekKaydet, KindKeyTimeAndTheRequestsItReplaces) {
    // Amount 0 with the note 'Sipariş' still makes a direct request, kind 'D'.
    Fixture fx;
    const int direk = odemeIstegi(fx, kMusteriT2, 0, QStringLiteral("Sipariş"));
    const int odenmis = odemeIstegi(fx, kTemsilciP1, 5, QStringLiteral("DIREK POS"));
    // At this point only the request with amount 5 is of kind S, so only it becomes paid ('O').
    fx.run("UPDATE TB_SNLPS_ODEMEISTEK SET DURUM = 'O' WHERE ODEME_TURU = 'S'");
    const int eski = odemeIstegi(fx, kMusteriT2, 5);
    const int digerCari = odemeIstegi(fx, Scope{"C2", "H", "", 1, false}, 5);
    // From here requests are valid for 2 hours; the earlier ones keep 24.
    fx.run("INSERT INTO TB_AYARLAR (ID, SANALPOS_ISTEK_SURESI) VALUES (1, 2)");
    // P1's scope of C1 gives up the waiting 'eski', although that one came from the customer's own
    // scope. C2's request, the direct request and the paid one keep their state.
    const int yeni = odemeIstegi(fx, kTemsilciP1, 5);

    // SAAT is the validity in whole hours: the julianday difference between SON_GECERLILIK and
    // KAYIT_ZAMANI, times 24, rounded.
    const db::ResultSet r = fx.rows(QStringLiteral(
        "SELECT ODEMENO, ODEME_TURU, DURUM, ANAHTAR, "
        "CAST(round((julianday(SON_GECERLILIK) - julianday(KAYIT_ZAMANI)) * 24) AS INTEGER) AS SAAT "
        "FROM TB_SNLPS_ODEMEISTEK ORDER BY ODEMENO"));
    const struct {
        int no;
        const char* tur;
        const char* durum;
        int saat;
    } beklenen[] = {{direk, "D", "B", 24},
                    {odenmis, "S", "O", 24},
                    {eski, "S", "I", 24},
                    {digerCari, "S", "B", 24},
                    {yeni, "S", "B", 2}};
    ASSERT_EQ(r.rowCount(), 5);
    QSet<QString> anahtarlar;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.at(i, 0).toInt(), beklenen[i].no);
        EXPECT_EQ(r.at(i, 1).toString(), QLatin1String(beklenen[i].tur));
        EXPECT_EQ(r.at(i, 2).toString(), QLatin1String(beklenen[i].durum));
        EXPECT_EQ(r.at(i, 4).toInt(), beklenen[i].saat);
        const QString a = r.at(i, 3).toString();
        EXPECT_EQ(a.size(), 32);
        // Keys are 32 lowercase hex digits; the set must end with five distinct keys.
        EXPECT_FALSE(a.contains(QRegularExpression(QStringLiteral("[^0-9a-f]"))));
        anahtarlar.insert(a);
    }
    EXPECT_EQ(anahtarlar.size(), 5);
}

TEST(ApOdemeIstekKaydet, WithoutACustomerOrATickedLineNothingIsRecorded) {
    Fixture fx;
    // An empty customer code fails, and so does C1 once all his lines are unticked.
    EXPECT_THROW(odemeIstegi(fx, Scope{"", "H", "", 2, false}, 10), db::DbError);
    fx.run("UPDATE TB_SEPET SET SP_ONAY = 0 WHERE CARI_KODU = 'C1'");
    EXPECT_THROW(odemeIstegi(fx, kMusteriT2, 10), db::DbError);
    // Neither failure leaves a request row.
    EXPECT_TRUE(fx.texts("SELECT ODEMENO FROM TB_SNLPS_ODEMEISTEK").isEmpty());
}

// ap_OdemeIstekDurum: the state (an expired waiting request reads S), the page key, the order.
TEST(ApOdemeIstekDurum, TellsWhereARequestStands) {
    Fixture fx;
    const int bekleyen = odemeIstegi(fx, kMusteriT2, 5);
    const int suresiDolan = odemeIstegi(fx, kTemsilciP1, 0);
    // The direct request's validity is moved one second into the past; the order request keeps its
    // own.
    fx.run(
        "UPDATE TB_SNLPS_ODEMEISTEK SET SON_GECERLILIK = datetime('now', 'localtime', '-1 seconds') "
        "WHERE ODEME_TURU = 'D'");
    const auto durum = [&fx](int no) {
        const db::ResultSet rs = fx.d->query(QStringLiteral("EXEC ap_OdemeIstekDurum :ODEMENO"),
                                             {{QStringLiteral("ODEMENO"), no}});
        // An unknown number yields no row and gives '-'; otherwise the result is state and key
        // length, e.g. 'B/32'.
        return rs.rowCount() == 0
                   ? QStringLiteral("-")
                   : rs.text("DURUM") + QLatin1Char('/') + QString::number(rs.text("ANAHTAR").size());
    };
    EXPECT_EQ(durum(bekleyen), QStringLiteral("B/32"));
    // The expired request reads S, although its stored DURUM is still B.
    EXPECT_EQ(durum(suresiDolan), QStringLiteral("S/32"));
    // Marking the order request paid with order 12 makes it read O and report that order.
    fx.run("UPDATE TB_SNLPS_ODEMEISTEK SET DURUM = 'O', SIPARIS_NO = 12 WHERE ODEME_TURU = 'S'");
    EXPECT_EQ(durum(bekleyen), QStringLiteral("O/32"));
    EXPECT_EQ(fx.d->query(QStringLiteral("EXEC ap_OdemeIstekDurum :ODEMENO"),
                          {{QStringLiteral("ODEMENO"), bekleyen}})
                  .integer("SIPARIS_NO"),
              12);
    EXPECT_EQ(durum(999), QStringLiteral("-"));
}

TEST(ApCariSepetSevkTipiGetir, NoChoiceRowFirstThenTheCustomersTypesWithTheirLastOrder) {
    Fixture fx;
    // SIRA orders the list. SEÇİNİZ at 0 is the no-choice row, ELDEN appears only for
    // representatives, AMBAR only for C2, and the inactive MNG never appears.
    fx.run(
        "INSERT INTO TB_SEVKTIPI (SEVK_TIPI, SEVK_ACIKLAMA, SEVK_DETAY, SIRA, CARI_KOD, PLASIYERE_OZEL, "
        "AKTIF) "
        "VALUES ('ARAS', 'ARAS KARGO', 'Alıcı ödemeli', 2, NULL, 0, 1), "
        "('SEÇİNİZ', 'Sevk şeklini seçiniz', '', 0, NULL, 0, 1), "
        "('KENDI', 'Kendi Aracımız', '', 1, NULL, 0, 1), "
        "('ELDEN', 'Plasiyer elden', '', 3, NULL, 1, 1), "
        "('AMBAR', 'Ankara ambarı', '', 4, 'C2', 0, 1), "
        "('MNG', 'MNG KARGO', '', 5, NULL, 0, 0)");
    // Orders that went with ARAS; they supply the last-order text in ARAS's detail.
    fx.run(
        "INSERT INTO TB_SIPARIS (SIPARIS_NO, CARI_KODU, TARIH, ONAYLANMIS, SEVKFIRMA) VALUES "
        "(10, 'C1', '2026-01-05 10:00:00', 'E', 'ARAS'), (11, 'C1', '2026-01-08 09:00:00', 'H', 'ARAS'), "
        "(12, 'C1', '2026-01-09 09:00:00', 'S', 'ARAS'), (13, 'C2', '2026-01-10 09:00:00', 'H', 'ARAS')");
    const auto tipler = [&](const char* cari, bool plasiyer) {
        const db::ResultSet rs = fx.d->query(
            QStringLiteral("EXEC ap_CariSepetSevkTipiGetir :CARIKOD,:TIP"),
            {{QStringLiteral("CARIKOD"), QString::fromUtf8(cari)}, {QStringLiteral("TIP"), plasiyer}});
        QStringList out;
        for (int r = 0; r < rs.rowCount(); ++r)
            out << rs.at(r, rs.columnIndex(QStringLiteral("SEVK_TIPI"))).toString() + QLatin1Char('|') +
                       rs.at(r, rs.columnIndex(QStringLiteral("SEVK_ACIKLAMA"))).toString() +
                       QLatin1Char('|') + rs.at(r, rs.columnIndex(QStringLiteral("SEVK_DETAY"))).toString();
        return out;
    };
    // ARAS's stored detail is replaced by 'dd.MM.yyyy - Sipariş No : n' of C1's last order. Order
    // 12 is newer but in state S, so order 11 of 08.01.2026 is named.
    EXPECT_EQ(tipler("C1", false), (QStringList{"SEÇİNİZ|Sevk şeklini seçiniz|", "KENDI|Kendi Aracımız|",
                                                "ARAS|ARAS KARGO|08.01.2026 - Sipariş No : 11"}));
    // With TIP true, the representative-only ELDEN joins at its SIRA; mid(1) skips the no-choice
    // row.
    EXPECT_EQ(tipler("C1", true).mid(1),
              (QStringList{"KENDI|Kendi Aracımız|", "ARAS|ARAS KARGO|08.01.2026 - Sipariş No : 11",
                           "ELDEN|Plasiyer elden|"}));
    // C3 has no order, so ARAS keeps its stored detail.
    EXPECT_EQ(tipler("C3", false).mid(1),
              (QStringList{"KENDI|Kendi Aracımız|", "ARAS|ARAS KARGO|Alıcı ödemeli"}));
    // C2 also sees his own AMBAR: the no-choice row, KENDI, ARAS and AMBAR.
    EXPECT_EQ(tipler("C2", false).size(), 4);

    // Without a no-choice row of its own the list still starts with one; without real types it is
    // empty, so the dialog takes a typed shipping type.
    fx.run("DELETE FROM TB_SEVKTIPI WHERE SIRA = 0");
    // The generated no-choice row carries a description text of its own.
    EXPECT_EQ(tipler("C1", false).value(0), QStringLiteral("SEÇİNİZ|Lütfen sevk şeklini seçiniz|"));
    fx.run("DELETE FROM TB_SEVKTIPI WHERE SIRA > 0");
    fx.run("INSERT INTO TB_SEVKTIPI (SEVK_TIPI, SIRA) VALUES ('SEÇİNİZ', 0)");
    // With only a no-choice row left, nothing is returned at all.
    EXPECT_TRUE(tipler("C1", false).isEmpty());
}
