/*
 * Exercises the embedded database's account statement and ageing procedures on small ledgers whose
 * expected figures are worked out by hand. The AccountStatement fixture opens fresh database files
 * in a temporary folder for each test. Its helpers write customer cards and movements dated
 * relative to today, call a procedure, and read its rows and output parameters. The Ageing fixture
 * adds a fixed set of debts and payments on top. ayniYaslandirma checks that the overdue warning,
 * the printed and on-screen ageing and the region row agree for one customer, and the last test
 * runs that check over a generated demo installation.
 */
#include "db/Tutar.h"
#include "embedded/EmbeddedDatabase.h"
#include "embedded/demo/DemoGenerator.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QDate>

#include <cmath>
#include <map>
#include <memory>

using db::ParamType;
using db::Tutar;
using embedded::EmbeddedDatabase;
using embedded::EmbeddedFiles;

namespace {

// Every date in these tests is built from the current day, so the fixtures keep the same ages and
// due distances whenever they run.
QDate bugun() {
    return QDate::currentDate();
}

QString gunMetni(const QDate& d) {
    // Dates are written as text at midnight in this layout. Expected values such as the ageing
    // VADE column are compared against strings built the same way.
    return d.toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
}

// A day `fark` days from today.
QString gun(int fark) {
    // Negative offsets lie in the past: gun(-100) is the day a hundred days ago, and gun(10) is
    // ten days ahead.
    return gunMetni(bugun().addDays(fark));
}

// A day of this year (yilFarki 0) or of an earlier one.
QString yilGunu(int yilFarki, int ay, int gun) {
    // Month and day are taken literally, so yilGunu(-1, 3, 1) is the first of March of last year.
    return gunMetni(QDate(bugun().year() + yilFarki, ay, gun));
}

Tutar tutar(const QVariant& v) {
    // Turns a result cell or output parameter into a Tutar, so equality checks compare Tutar
    // values rather than raw doubles.
    return Tutar::degerden(v);
}

Tutar tl(const char* metin) {
    // Expected amounts are written as decimal text with a point, such as "1000.10", and parsed
    // here.
    return Tutar::metinden(QLatin1String(metin));
}

// Reads one named column of every row as text, in the result's row order, so a whole column can be
// compared with one QStringList.
QStringList sutun(const db::ResultSet& rs, const char* ad) {
    QStringList out;
    const int c = rs.columnIndex(QLatin1String(ad));
    for (int r = 0; r < rs.rowCount(); ++r)
        out << rs.at(r, c).toString();
    return out;
}

// Like sutun, but converts each cell to Tutar, giving a vector that compares element by element
// with the expected amounts.
std::vector<Tutar> tutarlar(const db::ResultSet& rs, const char* ad) {
    std::vector<Tutar> out;
    const int c = rs.columnIndex(QLatin1String(ad));
    for (int r = 0; r < rs.rowCount(); ++r)
        out.push_back(tutar(rs.at(r, c)));
    return out;
}

// One ledger movement for hareket(), which converts the C strings. A credit of "0" is the default,
// and an empty due date is written as NULL.
struct Hareket {
    const char* cari;
    QString tarih;
    const char* belge;
    const char* tur;
    const char* borc;
    const char* alacak = "0";
    QString vade = {};
};

// Base fixture: every test gets its own temporary folder and two newly opened database files, so
// no rows leak between tests.
class AccountStatement : public ::testing::Test {
protected:
    // The company file comes first and the ERP file second. d is opened here, before any helper
    // uses it.
    void SetUp() override {
        d = std::make_unique<EmbeddedDatabase>(
            EmbeddedFiles{dir.file(QStringLiteral("Sirket.db")), dir.file(QStringLiteral("Netsis.db"))});
        d->open();
    }

    // Writes straight through the native connection, outside the procedure layer, for setup
    // statements whose result is not needed. Parameters bind by name.
    void sql(const char* metin, const db::Params& p = {}) {
        d->native().execute(QString::fromUtf8(metin), p);
    }

    // Each card gets the same address, city and region BURSA, condition code K2 and a 60-day term,
    // and the print, ageing and region tests expect those values back. A null plasiyer writes a
    // NULL representative code. The balance text becomes a double.
    void cari(const char* kod, const char* plasiyer, const char* bakiye, const char* isim = "Kaya Oto") {
        sql("INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM, ADRES1, IL, ILCE, TEL1, PLASIYER_KODU, "
            "KOSUL_KODU, "
            "BOLGE_KODU, VADE_GUNU, CARI_DURUMU, BAKIYE) VALUES (:K, :I, 'Sanayi Sitesi 4', 'BURSA', "
            "'Nilüfer', "
            "'0224 000 00 00', :P, 'K2', 'BURSA', 60, '', :B)",
            {{QStringLiteral("K"), QLatin1String(kod)},
             {QStringLiteral("I"), QString::fromUtf8(isim)},
             {QStringLiteral("P"), plasiyer ? QVariant(QLatin1String(plasiyer)) : QVariant()},
             {QStringLiteral("B"), QString::fromLatin1(bakiye).toDouble()}});
    }

    void hareket(const Hareket& h) {
        // Every movement carries the description 'Hareket' and representative P1, so only the
        // customer, dates, document, type and amounts vary. In these tests type B marks a debit
        // and D a credit.
        sql("INSERT INTO erp.TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, HAREKET_TURU, BORC, "
            "ALACAK, "
            "PLASIYER_KODU) VALUES (:C, :T, :V, :B, 'Hareket', :TUR, :BORC, :ALACAK, 'P1')",
            {{QStringLiteral("C"), QLatin1String(h.cari)},
             {QStringLiteral("T"), h.tarih},
             {QStringLiteral("V"), h.vade.isEmpty() ? QVariant() : QVariant(h.vade)},
             {QStringLiteral("B"), QLatin1String(h.belge)},
             {QStringLiteral("TUR"), QLatin1String(h.tur)},
             {QStringLiteral("BORC"), QString::fromLatin1(h.borc).toDouble()},
             {QStringLiteral("ALACAK"), QString::fromLatin1(h.alacak).toDouble()}});
    }

    // A debit of `borc` issued `yas` days ago and due `gecikme` days ago (negative: not yet due).
    void borc(const char* cariKod, const char* belge, const char* tutar, int yas, int gecikme) {
        // A plain debit: borc("C1", "F1", "300", 130, 100) writes an invoice of 300 dated 130 days
        // ago and due 100 days ago.
        hareket({cariKod, gun(-yas), belge, "B", tutar, "0", gun(-gecikme)});
    }

    // Calls ap_CariHareket with the customer code and reads TBORC and TALACAK only after the call
    // has run. Callers that pass no pointer get just the rows.
    db::ResultSet cariHareket(const char* kod, Tutar* borcToplami = nullptr, Tutar* alacakToplami = nullptr) {
        db::ProcedureCall call(QStringLiteral("ap_CariHareket"));
        call.in(QStringLiteral("CARIKOD"), ParamType::String, QLatin1String(kod))
            .out(QStringLiteral("TBORC"), ParamType::Float)
            .out(QStringLiteral("TALACAK"), ParamType::Float);
        db::ResultSet rs = d->callProcedure(call, 90);
        if (borcToplami)
            *borcToplami = tutar(call.output(QStringLiteral("TBORC")));
        if (alacakToplami)
            *alacakToplami = tutar(call.output(QStringLiteral("TALACAK")));
        return rs;
    }

    // Declares every output the ageing procedure fills. When disari is given, the finished call is
    // copied into it, so the caller can read GECIKMEGUN, ODEMEVADE and the card fields afterwards.
    db::ResultSet yaslandirma(const char* kod, db::ProcedureCall* disari = nullptr) {
        db::ProcedureCall call(QStringLiteral("ap_GetYaslandirma"));
        call.in(QStringLiteral("CARIKOD"), ParamType::String, QString::fromUtf8(kod))
            .out(QStringLiteral("GECIKMEGUN"), ParamType::Integer)
            .out(QStringLiteral("ODEMEVADE"), ParamType::DateTime);
        for (const char* o : {"CARIISIM", "CARIADRES", "CARIL", "CARIILCE", "CARITEL", "CARIKOSULKOD"})
            call.out(QLatin1String(o), ParamType::String);
        db::ResultSet rs = d->callProcedure(call, 90);
        if (disari)
            *disari = call;
        return rs;
    }

    // Goes through an EXEC text so that a null QVariant reaches the procedure as a NULL
    // representative code, which the region tests rely on.
    db::ResultSet bolge(const QVariant& plasiyer) {
        return d->query(QStringLiteral("EXEC ap_BolgeYaslandirmaListesi :PLASIYERKODU"),
                        {{QStringLiteral("PLASIYERKODU"), plasiyer}});
    }

    // Declared before d, so d is destroyed first, while the folder object still exists.
    TempFolder dir;
    std::unique_ptr<EmbeddedDatabase> d;
};

}  // namespace

// Each case runs under its own customer code, so the cases cannot mix. The running BAKIYE is the
// cumulative debit minus credit. In the first case it goes 1000.10, then 1000.10 - 999.90 = 0.20,
// then 0.20 - 0.20 = 0, with both totals at 1000.10.
TEST_F(AccountStatement, RunningBalanceAndTotalsAreExact) {
    struct Durum {
        const char* ad;
        std::vector<std::pair<const char*, const char*>> hareketler;  // debit, credit
        std::vector<const char*> bakiyeler;
        const char* borc;
        const char* alacak;
    } const durumlar[] = {
        {"equal debit and credit",
         {{"1000.10", "0"}, {"0", "999.90"}, {"0", "0.20"}},
         {"1000.10", "0.20", "0"},
         "1000.10",
         "1000.10"},
        {"0,10 + 0,20", {{"0.10", "0"}, {"0.20", "0"}}, {"0.10", "0.30"}, "0.30", "0"},
        {"a credit surplus", {{"100", "0"}, {"0", "350"}}, {"100", "-250"}, "100", "350"},
    };
    int n = 0;
    for (const Durum& c : durumlar) {
        // Codes are C1, C2 and C3 in case order.
        const QByteArray kod = QStringLiteral("C%1").arg(++n).toLatin1();
        int sira = 0;
        // Movements go on consecutive days from the second day of this year, in list order. A
        // movement is typed D when its debit is "0" and B otherwise.
        for (const auto& [b, a] : c.hareketler)
            hareket(
                {kod.constData(), yilGunu(0, 1, 2 + sira++), "E1", qstrcmp(b, "0") == 0 ? "D" : "B", b, a});
        Tutar borcT, alacakT;
        const db::ResultSet rs = cariHareket(kod.constData(), &borcT, &alacakT);
        // The ASSERT stops the test before the row loop can read past the rows that exist.
        ASSERT_EQ(rs.rowCount(), int(c.bakiyeler.size())) << c.ad;
        for (int r = 0; r < rs.rowCount(); ++r)
            EXPECT_EQ(tutar(rs.at(r, rs.columnIndex(QStringLiteral("BAKIYE")))), tl(c.bakiyeler[size_t(r)]))
                << c.ad << " row " << r;
        EXPECT_EQ(borcT, tl(c.borc)) << c.ad;
        EXPECT_EQ(alacakT, tl(c.alacak)) << c.ad;
        // The values leave as the exact amounts' doubles: no float noise, no negative zero.
        const double son = rs.at(rs.rowCount() - 1, rs.columnIndex(QStringLiteral("BAKIYE"))).toDouble();
        // The last balance as a double must equal the exact amount's own double. In the second
        // case that is 0.30, not the floating-point sum 0.1 + 0.2.
        EXPECT_EQ(son, tl(c.bakiyeler.back()).ondalik()) << c.ad;
        // The first case ends at zero. A -0.0 there would still pass the equality above, so the
        // sign bit is checked separately.
        EXPECT_FALSE(son == 0 && std::signbit(son)) << c.ad;
    }
}

// Earlier years fold into one DEVIR line on the first day of this year. For C1 that is 100 + 500 -
// 200 = 400 as a debit, and for C2 it is 100 - 350 = -250, shown as a credit of 250. A customer
// with nothing before this year (C3) gets no DEVIR line, and an unknown one (C9) gets no rows and
// zero totals.
TEST_F(AccountStatement, StatementStartsWithTheCarryOverOfEarlierYears) {
    // C1: two years back 100 debit, last year 500 debit and 200 credit, this year 50 debit.
    hareket({"C1", yilGunu(-2, 6, 1), "ESKI", "B", "100"});
    hareket({"C1", yilGunu(-1, 3, 1), "GECEN", "B", "500"});
    hareket({"C1", yilGunu(-1, 4, 1), "ODEME", "D", "0", "200"});
    hareket({"C1", yilGunu(0, 2, 1), "YENI", "B", "50"});
    // C2: a credit carried over and nothing this year; C3: this year only.
    hareket({"C2", yilGunu(-1, 5, 1), "F1", "B", "100"});
    hareket({"C2", yilGunu(-1, 6, 1), "K1", "D", "0", "350"});
    hareket({"C3", yilGunu(0, 1, 5), "F2", "B", "75"});

    struct Durum {
        const char* cari;
        QStringList belgeler;
        std::vector<const char*> borclar, alacaklar, bakiyeler;
    } const durumlar[] = {
        {"C1", {"DEVIR", "YENI"}, {"400", "50"}, {"0", "0"}, {"400", "450"}},
        {"C2", {"DEVIR"}, {"0"}, {"250"}, {"-250"}},
        {"C3", {"F2"}, {"75"}, {"0"}, {"75"}},
        {"C9", {}, {}, {}, {}},
    };
    for (const Durum& c : durumlar) {
        Tutar borcT, alacakT;
        const db::ResultSet rs = cariHareket(c.cari, &borcT, &alacakT);
        EXPECT_EQ(sutun(rs, "BELGE_NO"), c.belgeler) << c.cari;
        std::vector<Tutar> borclar, alacaklar, bakiyeler;
        Tutar toplamBorc, toplamAlacak;
        // Builds the expected columns and their sums together, so TBORC and TALACAK must equal the
        // sums of the shown lines, carry-over included.
        for (size_t i = 0; i < c.borclar.size(); ++i) {
            borclar.push_back(tl(c.borclar[i]));
            alacaklar.push_back(tl(c.alacaklar[i]));
            bakiyeler.push_back(tl(c.bakiyeler[i]));
            toplamBorc += borclar.back();
            toplamAlacak += alacaklar.back();
        }
        EXPECT_EQ(tutarlar(rs, "BORC"), borclar) << c.cari;
        EXPECT_EQ(tutarlar(rs, "ALACAK"), alacaklar) << c.cari;
        EXPECT_EQ(tutarlar(rs, "BAKIYE"), bakiyeler) << c.cari;
        EXPECT_EQ(borcT, toplamBorc) << c.cari;
        EXPECT_EQ(alacakT, toplamAlacak) << c.cari;
    }
    const db::ResultSet c1 = cariHareket("C1");
    // The carry-over line's date and type A, and the full column order, are checked on C1 alone.
    EXPECT_EQ(c1.at(0, c1.columnIndex(QStringLiteral("TARIH"))).toString(), yilGunu(0, 1, 1));
    EXPECT_EQ(c1.at(0, c1.columnIndex(QStringLiteral("HAREKET_TURU"))).toString(), QStringLiteral("A"));
    EXPECT_EQ(c1.columns(),
              (QStringList{"TARIH", "BELGE_NO", "ACIKLAMA", "PLASIYER_KODU", "VADE_TARIHI", "BORC", "ALACAK",
                           "BAKIYE", "EBELGE", "KARGO", "UUID", "TIP", "KARGOHTML", "HAREKET_TURU"}));

    // The previous year's print: its own carry-over and rows, and totals of exactly those rows.
    struct Onceki {
        const char* cari;
        QStringList belgeler;
        std::vector<const char*> bakiyeler;
        const char* borc;
        const char* alacak;
    } const oncekiler[] = {
        {"C1", {"DEVIR", "GECEN", "ODEME"}, {"100", "600", "400"}, "600", "200"},
        {"C2", {"F1", "K1"}, {"100", "-250"}, "100", "350"},
        {"C3", {}, {}, "0", "0"},
    };
    // Last year's statement starts from its own carry-over. For C1 the DEVIR is the 100 from two
    // years back, the balances are then 600 and 400, and the totals of 600 and 200 include that
    // DEVIR. C2 has nothing older, so it has no DEVIR line. C3 has nothing last year but still
    // gets one totals row of zeros.
    for (const Onceki& c : oncekiler) {
        const db::Params p{{QStringLiteral("CARIKOD"), QLatin1String(c.cari)}};
        const db::ResultSet rs = d->query(QStringLiteral("EXEC ap_OncekiSeneCariHareket :CARIKOD"), p);
        EXPECT_EQ(rs.columns(),
                  (QStringList{"TARIH", "BELGE_NO", "ACIKLAMA", "VADE_TARIHI", "BORC", "ALACAK", "BAKIYE"}));
        EXPECT_EQ(sutun(rs, "BELGE_NO"), c.belgeler) << c.cari;
        std::vector<Tutar> bakiyeler;
        for (const char* b : c.bakiyeler)
            bakiyeler.push_back(tl(b));
        EXPECT_EQ(tutarlar(rs, "BAKIYE"), bakiyeler) << c.cari;
        const db::ResultSet t = d->query(QStringLiteral("EXEC ap_OncekiSeneCariToplam :CARIKOD"), p);
        ASSERT_EQ(t.rowCount(), 1) << c.cari;
        // The totals procedure returns the debit in the first column and the credit in the second.
        EXPECT_EQ(tutar(t.at(0, 0)), tl(c.borc)) << c.cari;
        EXPECT_EQ(tutar(t.at(0, 1)), tl(c.alacak)) << c.cari;
    }
}

// Only C1's F1 invoice line gets an e-document: the payment that reuses F1's number and C2's own
// F1 stay empty. Of the two e-documents written for F1, the expected one is U-1 of type EFATURA,
// the second one written. The cargo page belongs to F2 alone.
TEST_F(AccountStatement, InvoicesCarryTheirEDocumentAndCargoPage) {
    hareket({"C1", yilGunu(0, 1, 2), "F1", "B", "100"});
    hareket({"C1", yilGunu(0, 1, 3), "F2", "B", "200"});
    hareket({"C1", yilGunu(0, 1, 4), "F1", "D", "0", "100"});  // a payment under the invoice's number
    hareket({"C2", yilGunu(0, 1, 2), "F1", "B", "50"});        // another customer's invoice F1
    sql("INSERT INTO TB_EBELGE (BELGENO, CARI_KOD, UUID, TIP) VALUES ('F1', 'C1', 'U-ESKI', 'EARSIV'), "
        "('F1', 'C1', 'U-1', 'EFATURA')");
    sql("INSERT INTO TB_KARGOTAKIP (BELGE_NO, CARI_KOD, KARGO_NO, KARGOHTML) VALUES "
        "('F2', 'C1', '123', 'https://kargo.example/takip?no=123')");

    const db::ResultSet rs = cariHareket("C1");
    // A line with an e-document shows Getir in EBELGE, and the other lines show an empty string.
    EXPECT_EQ(sutun(rs, "EBELGE"), (QStringList{"Getir", "", ""}));
    EXPECT_EQ(sutun(rs, "UUID"), (QStringList{"U-1", "", ""}));
    EXPECT_EQ(sutun(rs, "TIP"), (QStringList{"EFATURA", "", ""}));
    EXPECT_EQ(sutun(rs, "KARGO"), (QStringList{"", "Getir", ""}));
    EXPECT_EQ(sutun(rs, "KARGOHTML"), (QStringList{"", "https://kargo.example/takip?no=123", ""}));
    EXPECT_EQ(sutun(cariHareket("C2"), "EBELGE"), QStringList{""});
}

// C1 has a card in both tables, and its outputs come from TB_CARISABIT (Kaya Oto, not KAYA (ERP)).
// C2 exists only in erp.TBLCASABIT and is read from there. C9 has neither and gets empty strings.
// Only C1 has a movement, hence its single row.
TEST_F(AccountStatement, PrintCarriesTheCustomersCardFromEitherFile) {
    cari("C1", "P1", "0", "Kaya Oto");
    sql("INSERT INTO erp.TBLCASABIT (CARI_KOD, CARI_ISIM, CARI_ADRES, CARI_IL, CARI_ILCE, CARI_TEL) VALUES "
        "('C1', 'KAYA (ERP)', 'x', 'x', 'x', 'x'), ('C2', 'Deniz Rulman', 'Liman Cad. 5', 'İZMİR', 'Konak', "
        "'0232')");
    hareket({"C1", yilGunu(0, 1, 2), "F1", "B", "10"});
    struct Durum {
        const char* cari;
        QStringList disari;
        int satir;
    } const durumlar[] = {
        {"C1", {"Kaya Oto", "Sanayi Sitesi 4", "BURSA", "Nilüfer", "0224 000 00 00"}, 1},
        {"C2", {"Deniz Rulman", "Liman Cad. 5", "İZMİR", "Konak", "0232"}, 0},
        {"C9", {"", "", "", "", ""}, 0},
    };
    for (const Durum& c : durumlar) {
        db::ProcedureCall call(QStringLiteral("ap_CariHareketDokumu"));
        call.in(QStringLiteral("CARIKOD"), ParamType::String, QLatin1String(c.cari))
            .out(QStringLiteral("TBORC"), ParamType::Float)
            .out(QStringLiteral("TALACAK"), ParamType::Float);
        // The print declares five card outputs, without the CARIKOSULKOD that the ageing call
        // adds.
        for (const char* o : {"CARIISIM", "CARIADRES", "CARIL", "CARIILCE", "CARITEL"})
            call.out(QLatin1String(o), ParamType::String);
        const db::ResultSet rs = d->callProcedure(call, 90);
        EXPECT_EQ(rs.rowCount(), c.satir) << c.cari;
        QStringList disari;
        for (const char* o : {"CARIISIM", "CARIADRES", "CARIL", "CARIILCE", "CARITEL"})
            disari << call.output(QLatin1String(o)).toString();
        EXPECT_EQ(disari, c.disari) << c.cari;
    }
}

// C1 owes 1000: invoices of 300 (due 100 days ago), 400 (due 20 days ago), 500 (due in 10
// days) and an opening debit of 200 two years back, less a payment of 400. Payments settle the
// oldest first, so the open items are the newest debits: 500, 400 and 100 of the 300.
class Ageing : public AccountStatement {
protected:
    // Trace for C1: debits of 200 + 300 + 400 + 500 = 1400, less 400 paid, leave 1000, which
    // matches the card. The payment clears ACILIS's 200 and 200 of F1. C2's only debit of 80 is
    // paid in full, so C2 has no open items.
    void SetUp() override {
        AccountStatement::SetUp();
        cari("C1", "P1", "1000");
        borc("C1", "ACILIS", "200", 730, 700);
        borc("C1", "F1", "300", 130, 100);
        borc("C1", "F2", "400", 50, 20);
        borc("C1", "F3", "500", 20, -10);
        hareket({"C1", gun(-60), "ODEME", "D", "0", "400"});
        cari("C2", "P1", "0");
        borc("C2", "F9", "80", 40, 10);
        hareket({"C2", gun(-5), "ODEME2", "D", "0", "80"});
    }
};

// GUN is the number of days past due, negative when not yet due. ADAT is TUTAR times GUN: 100 x
// 100 = 10000, 400 x 20 = 8000 and 500 x -10 = -5000. TOPLAM is the running sum 100, 500, 1000.
TEST_F(Ageing, OpenItemsOldestFirstWithDaysAndRunningTotal) {
    db::ProcedureCall call(QStringLiteral("x"));
    // The copy that yaslandirma makes overwrites call, so its placeholder name never reaches the
    // database.
    const db::ResultSet rs = yaslandirma("C1", &call);
    EXPECT_EQ(rs.columns(),
              (QStringList{"FISNO", "ACIKLAMA", "VADE", "TUTAR", "ADAT", "GUN", "TOPLAM", "TARIH"}));
    EXPECT_EQ(sutun(rs, "FISNO"), (QStringList{"F1", "F2", "F3"}));
    EXPECT_EQ(tutarlar(rs, "TUTAR"), (std::vector<Tutar>{tl("100"), tl("400"), tl("500")}));
    EXPECT_EQ(sutun(rs, "GUN"), (QStringList{"100", "20", "-10"}));
    EXPECT_EQ(tutarlar(rs, "ADAT"), (std::vector<Tutar>{tl("10000"), tl("8000"), tl("-5000")}));
    EXPECT_EQ(tutarlar(rs, "TOPLAM"), (std::vector<Tutar>{tl("100"), tl("500"), tl("1000")}));
    EXPECT_EQ(sutun(rs, "VADE"), (QStringList{gun(-100), gun(-20), gun(10)}));
    // Past due: 100 for 100 days and 400 for 20 days, 36 days on the amount.
    EXPECT_EQ(call.output(QStringLiteral("GECIKMEGUN")).toInt(), 36);
    // The weighted days, (100 x 100 + 400 x 20) / 500 = 36, leave out F3, which is not yet due.
    // ODEMEVADE is today moved back by those 36 days.
    EXPECT_EQ(db::variantToDateTime(call.output(QStringLiteral("ODEMEVADE"))).date(), bugun().addDays(-36));
    EXPECT_EQ(call.output(QStringLiteral("CARIISIM")).toString(), QStringLiteral("Kaya Oto"));
    EXPECT_EQ(call.output(QStringLiteral("CARIKOSULKOD")).toString(), QStringLiteral("K2"));

    // The open debt by the month it falls due in.
    const db::ResultSet aylik = d->query(QStringLiteral("EXEC ap_GetAylikBorc :CARIKOD"),
                                         {{QStringLiteral("CARIKOD"), QStringLiteral("C1")}});
    std::map<QString, Tutar> beklenen;
    // Each open item's due date maps to the label of its calendar month, first to last day, as
    // "dd.MM.yyyy - dd.MM.yyyy". Amounts add up when two items share a month, so the expected map
    // stays right whatever today is.
    for (const auto& [fark, t] :
         std::initializer_list<std::pair<int, const char*>>{{-100, "100"}, {-20, "400"}, {10, "500"}}) {
        const QDate v = bugun().addDays(fark);
        const QDate ilk(v.year(), v.month(), 1);
        beklenen[ilk.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - ") +
                 ilk.addMonths(1).addDays(-1).toString(QStringLiteral("dd.MM.yyyy"))] += tl(t);
    }
    // The rows are compared as maps keyed by label, so the procedure's row order is not under
    // test.
    std::map<QString, Tutar> gelen;
    for (int r = 0; r < aylik.rowCount(); ++r)
        gelen[aylik.at(r, 0).toString()] = tutar(aylik.at(r, 1));
    EXPECT_EQ(gelen, beklenen);
}

// A customer whose debt is paid (C2) and one without a card or movements (C9) both give no lines,
// zero days, a NULL due date and no monthly rows.
TEST_F(Ageing, CustomerWithoutDebtHasNoLinesAndNoDueDate) {
    for (const char* kod : {"C2", "C9"}) {
        db::ProcedureCall call(QStringLiteral("x"));
        EXPECT_TRUE(yaslandirma(kod, &call).isEmpty()) << kod;
        EXPECT_EQ(call.output(QStringLiteral("GECIKMEGUN")).toInt(), 0) << kod;
        EXPECT_TRUE(call.output(QStringLiteral("ODEMEVADE")).isNull()) << kod;
        EXPECT_TRUE(d->query(QStringLiteral("EXEC ap_GetAylikBorc :CARIKOD"),
                             {{QStringLiteral("CARIKOD"), QLatin1String(kod)}})
                        .isEmpty())
            << kod;
    }
}

// The ranges are S1 from 60 days before due up to the due day, S2 for 1-15 days past due, S3 for
// 16-30, S4 for 31-45, S5 for 46-90 and S6 for 91-360. Each pair of items sits on the two edges of
// one range, while -61 (1.01) and 361 (0.20) fall outside all of them.
TEST_F(Ageing, RegionRowSpreadsTheOpenItemsOverTheSixRanges) {
    // C3 has one open item on each edge of the ranges, and two outside them.
    struct Kalem {
        int gecikme;
        const char* tutar;
        const char* aralik;
    } const kalemler[] = {
        {-61, "1.01", nullptr}, {-60, "2.02", "S1"},    {0, "3.03", "S1"},   {1, "4.04", "S2"},
        {15, "5.05", "S2"},     {16, "6.06", "S3"},     {30, "7.07", "S3"},  {31, "8.08", "S4"},
        {45, "9.09", "S4"},     {46, "10.10", "S5"},    {90, "11.11", "S5"}, {91, "12.12", "S6"},
        {360, "0.10", "S6"},    {361, "0.20", nullptr},
    };
    std::map<QString, Tutar> beklenen;
    Tutar bakiye;
    int n = 0;
    for (const Kalem& k : kalemler) {
        const QByteArray belge = QStringLiteral("K%1").arg(++n).toLatin1();
        // Issued in order, the oldest due date first.
        borc("C3", belge.constData(), k.tutar, 400 - n, k.gecikme);
        // Items outside the ranges still count toward the balance, but toward no expected range.
        if (k.aralik)
            beklenen[QLatin1String(k.aralik)] += tl(k.tutar);
        bakiye += tl(k.tutar);
    }
    // C3's card is written after the movements. Its balance is then set to the sum of every item,
    // so nothing counts as paid and all fourteen items stay open.
    cari("C3", "P2", "0");
    sql("UPDATE TB_CARISABIT SET BAKIYE = :B WHERE CARI_KOD = 'C3'",
        {{QStringLiteral("B"), bakiye.ondalik()}});
    // Every card from cari() carries the region code BURSA, which this row describes.
    sql("INSERT INTO TB_BOLGE (BOLGE_KODU, KOD_ACIKLAMA) VALUES ('BURSA', 'MARMARA BÖLGESİ')");

    // Only C3 has representative P2, because the fixture's C1 and C2 belong to P1.
    const db::ResultSet rs = bolge(QStringLiteral("P2"));
    EXPECT_EQ(rs.columns(),
              (QStringList{"KOD_ACIKLAMA", "PLASIYER_KODU", "IL", "ILCE", "CARI_KOD", "CARI_ISIM",
                           "KOSUL_KODU", "VADE", "BAKIYE", "KILIT", "S1", "S2", "S3", "S4", "S5", "S6"}));
    ASSERT_EQ(sutun(rs, "CARI_KOD"), QStringList{"C3"});
    EXPECT_EQ(rs.text(QStringLiteral("KOD_ACIKLAMA")), QStringLiteral("MARMARA BÖLGESİ"));
    EXPECT_EQ(rs.integer(QStringLiteral("VADE")), 60);
    EXPECT_EQ(tutar(rs.value(QStringLiteral("BAKIYE"))), bakiye);
    Tutar araliklar;
    for (const char* s : {"S1", "S2", "S3", "S4", "S5", "S6"}) {
        EXPECT_EQ(tutar(rs.value(QLatin1String(s))), beklenen[QLatin1String(s)]) << s;
        araliklar += tutar(rs.value(QLatin1String(s)));
    }
    // What lies outside the ranges shows only in BAKIYE.
    EXPECT_EQ(bakiye - araliklar, tl("1.21"));
}

// C4 has no representative code. A NULL or empty code lists every customer, with C4 first in the
// expected order, and an unknown code lists none.
TEST_F(Ageing, RegionListOfARepresentativeOrOfEveryone) {
    cari("C3", "P2", "0");
    cari("C4", nullptr, "0");
    struct Durum {
        const char* ad;
        QVariant plasiyer;
        QStringList cariler;
    } const durumlar[] = {
        {"one representative", QStringLiteral("P1"), {"C1", "C2"}},
        {"NULL lists every customer", QVariant(), {"C4", "C1", "C2", "C3"}},
        {"an empty code as NULL", QString(""), {"C4", "C1", "C2", "C3"}},
        {"a code no customer carries", QStringLiteral("DESTEK"), {}},
    };
    for (const Durum& c : durumlar)
        EXPECT_EQ(sutun(bolge(c.plasiyer), "CARI_KOD"), c.cariler) << c.ad;
}

// The day range of the region list a number of days past due falls into (0 for S1), -1 for none.
static int aralik(int gun) {
    // These are the upper bounds of S1 to S6 in days past due, and S1 also needs at least -60. So
    // aralik(-60) is 0, aralik(16) is 2 (S3), and aralik(-61) and aralik(361) are both -1.
    static const int ust[] = {0, 15, 30, 45, 90, 360};
    // The gun >= -60 test sits in the loop condition, so any earlier day skips the loop and
    // returns -1.
    for (int s = 0; gun >= -60 && s < 6; ++s) {
        if (gun <= ust[s])
            return s;
    }
    return -1;
}

// The overdue warning, the ageing print, the on-screen ageing and the region row read one
// customer's open items alike, whatever grace the warning is given.
static void ayniYaslandirma(EmbeddedDatabase& d, const QString& kod, const db::ResultSet& bolgeSatiri,
                            int satir) {
    // Builds the same call as the fixture's yaslandirma, but on any database, so the demo test can
    // use it too.
    db::ProcedureCall call(QStringLiteral("ap_GetYaslandirma"));
    call.in(QStringLiteral("CARIKOD"), ParamType::String, kod)
        .out(QStringLiteral("GECIKMEGUN"), ParamType::Integer)
        .out(QStringLiteral("ODEMEVADE"), ParamType::DateTime);
    for (const char* o : {"CARIISIM", "CARIADRES", "CARIL", "CARIILCE", "CARITEL", "CARIKOSULKOD"})
        call.out(QLatin1String(o), ParamType::String);
    const db::ResultSet rs = d.callProcedure(call, 90);

    // The on-screen variant declares extra outputs and names its columns in lower case (fisno,
    // tutar). Its lines, amounts and GECIKMEGUN must match the print's.
    db::ProcedureCall rnk(QStringLiteral("ap_GetYaslandirmaRNK"));
    rnk.in(QStringLiteral("CARIKOD"), ParamType::String, kod)
        .out(QStringLiteral("GECIKMEGUN"), ParamType::Integer)
        .out(QStringLiteral("ODEMEVADE"), ParamType::DateTime);
    for (const char* o : {"CARIISIM", "CARIADRES", "CARIL", "CARIILCE", "CARITEL", "CARIKOSULKOD", "KULL2S",
                          "KULL3S", "KULL4S", "KULL6S", "KULL8S"})
        rnk.out(QLatin1String(o), ParamType::String);
    rnk.out(QStringLiteral("KULL8N"), ParamType::Float);
    const db::ResultSet ekran = d.callProcedure(rnk, 90);
    EXPECT_EQ(sutun(ekran, "fisno"), sutun(rs, "FISNO")) << kod.toStdString();
    EXPECT_EQ(tutarlar(ekran, "tutar"), tutarlar(rs, "TUTAR")) << kod.toStdString();
    EXPECT_EQ(rnk.output(QStringLiteral("GECIKMEGUN")), call.output(QStringLiteral("GECIKMEGUN")));

    Tutar araliklar[6];
    std::map<int, Tutar> gecikmis;  // grace -> amount more than that many days past due
    // These are the grace days tried against the warning procedure, and each gets its own expected
    // overdue sum.
    const int graces[] = {0, 15, 30, 90};
    Tutar toplam;
    for (int r = 0; r < rs.rowCount(); ++r) {
        const Tutar t = tutar(rs.at(r, rs.columnIndex(QStringLiteral("TUTAR"))));
        toplam += t;
        const QVariant g = rs.at(r, rs.columnIndex(QStringLiteral("GUN")));
        // KirmiziMi is read at the same row index, so the screen rows must line up one to one with
        // the print's.
        const bool kirmizi = ekran.at(r, ekran.columnIndex(QStringLiteral("KirmiziMi"))).toBool();
        if (g.isNull()) {  // the balance no movement explains: overdue, in no range
            for (int grace : graces)
                gecikmis[grace] += t;
            EXPECT_TRUE(kirmizi);
            continue;
        }
        // A line is red from its due day on (GUN >= 0). It counts as overdue for a grace only when
        // it is strictly past it, so GUN 15 is overdue for grace 0 but not for grace 15.
        const int gun = g.toInt();
        EXPECT_EQ(kirmizi, gun >= 0) << kod.toStdString();
        for (int grace : graces) {
            if (gun > grace)
                gecikmis[grace] += t;
        }
        const int s = aralik(gun);
        if (s >= 0)
            araliklar[s] += t;
    }
    if (!rs.isEmpty()) {
        // The last running total must equal the sum of all the lines.
        EXPECT_EQ(toplam, tutar(rs.at(rs.rowCount() - 1, rs.columnIndex(QStringLiteral("TOPLAM")))));
    }
    for (int grace : graces) {
        // The warning must return one row whose S1 is the overdue amount for that grace, compared
        // with the expected sum rounded to two places.
        const db::ResultSet uyari =
            d.query(QStringLiteral("EXEC ap_VadeKontrolSistemi :CARIKOD,:VADE"),
                    {{QStringLiteral("CARIKOD"), kod}, {QStringLiteral("VADE"), grace}});
        ASSERT_EQ(uyari.rowCount(), 1);
        EXPECT_EQ(tutar(uyari.value(QStringLiteral("S1"))), gecikmis[grace].yuvarla(2))
            << kod.toStdString() << " grace " << grace;
    }
    const Tutar bakiye = tutar(bolgeSatiri.at(satir, bolgeSatiri.columnIndex(QStringLiteral("BAKIYE"))));
    // A credit balance leaves no open items, so the region BAKIYE is clamped at zero before the
    // comparison. For C6, -20 becomes 0 against a total of 0.
    EXPECT_EQ(bakiye > Tutar() ? bakiye : Tutar(), toplam) << kod.toStdString();
    for (int s = 0; s < 6; ++s) {
        EXPECT_EQ(tutar(bolgeSatiri.at(satir, bolgeSatiri.columnIndex(QStringLiteral("S%1").arg(s + 1)))),
                  araliklar[s])
            << kod.toStdString() << " S" << s + 1;
    }
}

// C5's card holds 750.55 against one 500.50 debit due 5 days ago, which leaves 250.05 that no
// movement explains. Every customer of the unfiltered region list is passed to ayniYaslandirma
// with its own row index.
TEST_F(Ageing, WarningPrintAndRegionRowAgree) {
    // C5's card holds more than its movements explain; C6 is in credit.
    cari("C5", "P1", "750.55");
    borc("C5", "G1", "500.50", 30, 5);
    cari("C6", "P1", "-20");
    const db::ResultSet liste = bolge(QVariant());
    for (int r = 0; r < liste.rowCount(); ++r)
        ayniYaslandirma(*d, liste.at(r, liste.columnIndex(QStringLiteral("CARI_KOD"))).toString(), liste, r);
}

// The demo installation as the program makes it on its first run: the documented customers have
// statements of this year and the last, e-documents and cargo pages on some invoices, and open
// items in every range; sales support has no representative code and sees every customer.
TEST(AccountStatementDemo, DocumentedCustomersHaveStatementsAndAgeingInEveryRange) {
    TempFolder dir;
    embedded::demo::DemoOptions o;
    // The options ask for 300 products and 12 customers. createDatabases writes both files into
    // the folder before they are opened.
    o.products = 300;
    o.customers = 12;
    embedded::demo::createDatabases(dir.path(), o);
    EmbeddedDatabase d(EmbeddedFiles{dir.file(QString::fromLatin1(embedded::demo::kCompanyFileName)),
                                     dir.file(QString::fromLatin1(embedded::demo::kErpFileName))});
    d.open();

    EXPECT_TRUE(d.native()
                    .query(QStringLiteral("SELECT HDOKUM_ISPASSWORD FROM TB_AYARLAR"))
                    .boolean(QStringLiteral("HDOKUM_ISPASSWORD")));
    EXPECT_TRUE(d.native()
                    .query(QStringLiteral(
                        "SELECT PLASIYER_KODU FROM TB_PLASIYER WHERE PLASIYER_GIRIS_KODU = 'DESTEK'"))
                    .isNull(QStringLiteral("PLASIYER_KODU")));
    EXPECT_EQ(d.native()
                  .query(QStringLiteral(
                      "SELECT COUNT(*) AS N FROM TB_KARGOTAKIP WHERE KARGOHTML NOT LIKE 'http://%' "
                      "AND KARGOHTML NOT LIKE 'https://%'"))
                  .integer(QStringLiteral("N")),
              0);

    const db::ResultSet herkes =
        d.query(QStringLiteral("EXEC ap_BolgeYaslandirmaListesi :P"), {{QStringLiteral("P"), QVariant()}});
    // A NULL representative code lists all twelve generated customers.
    EXPECT_EQ(herkes.rowCount(), 12);
    for (const char* kod : {"120.01.001", "120.01.002", "120.01.003"}) {
        const db::Params p{{QStringLiteral("CARIKOD"), QLatin1String(kod)}};
        db::ProcedureCall call(QStringLiteral("ap_CariHareket"));
        call.in(QStringLiteral("CARIKOD"), ParamType::String, QLatin1String(kod))
            .out(QStringLiteral("TBORC"), ParamType::Float)
            .out(QStringLiteral("TALACAK"), ParamType::Float);
        const db::ResultSet buYil = d.callProcedure(call, 90);
        EXPECT_GT(buYil.rowCount(), 3) << kod;
        EXPECT_TRUE(sutun(buYil, "EBELGE").contains(QStringLiteral("Getir"))) << kod;
        if (qstrcmp(kod, "120.01.001") == 0) {
            EXPECT_TRUE(sutun(buYil, "EBELGE").contains(QString())) << "an invoice without an e-document";
            EXPECT_TRUE(sutun(buYil, "KARGO").contains(QStringLiteral("Getir")));
        }
        EXPECT_FALSE(d.query(QStringLiteral("EXEC ap_OncekiSeneCariHareket :CARIKOD"), p).isEmpty()) << kod;

        // indexOf gives -1 when the code is missing, and the ASSERT stops on that.
        const int satir = int(sutun(herkes, "CARI_KOD").indexOf(QString::fromLatin1(kod)));
        ASSERT_GE(satir, 0) << kod;
        // The third pays his recent invoices, which then stand for his older debt: his oldest
        // range may stay empty.
        for (const char* s : {"S1", "S2", "S3", "S4", "S5", "S6"}) {
            if (qstrcmp(kod, "120.01.003") != 0 || qstrcmp(s, "S6") != 0) {
                EXPECT_GT(tutar(herkes.at(satir, herkes.columnIndex(QLatin1String(s)))), Tutar())
                    << kod << ' ' << s;
            }
        }
        // The region BAKIYE equals this year's TBORC minus TALACAK, which already include the
        // carry-over of earlier years.
        EXPECT_EQ(tutar(herkes.at(satir, herkes.columnIndex(QStringLiteral("BAKIYE")))),
                  tutar(call.output(QStringLiteral("TBORC"))) - tutar(call.output(QStringLiteral("TALACAK"))))
            << kod;
    }

    // Finally, every generated customer goes through the same cross-check as the hand-built ones.
    for (int r = 0; r < herkes.rowCount(); ++r)
        ayniYaslandirma(d, herkes.at(r, herkes.columnIndex(QStringLiteral("CARI_KOD"))).toString(), herkes,
                        r);
}
