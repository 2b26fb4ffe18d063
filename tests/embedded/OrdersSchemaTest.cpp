/*
 * Tests the order-related views, triggers and SQL functions on two temporary SQLite files built by
 * OrdersDatabases. Each test gets a fresh fixture: SetUp fills the company file and the ERP file,
 * and the tests then query the views over the company connection with the ERP file attached, or
 * the ERP views on their own connection. Results go through the rows and scalar helpers, so a
 * statement that fails to prepare or step surfaces as a thrown DbError. Several tests are
 * table-driven and report the case name on each failed expectation.
 */
#include "OrdersFixture.h"

#include <QSet>
#include <QStringList>

using namespace orders_test;

namespace {

// A customer with a representative, two products with list prices, a basket with a line of the
// representative and one of the customer, ERP customer orders in several states, an account
// with dated debit movements and one electronic invoice.
class OrdersSchema : public ::testing::Test {
protected:
    // Runs before every test on a new fixture, so no test sees rows another test added or dropped.
    void SetUp() override {
        // Customers, products, basket lines and the e-document live in the company file; stock and
        // orders go to the ERP file, which the company views read through the attachment.
        exec(db.company(), QStringLiteral(R"(
            INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM, IL, ILCE, PLASIYER_KODU, BAKIYE)
                VALUES ('C1', 'Kaya Oto', 'Ankara', 'Çankaya', 'P01', 180),
                       ('C2', 'Yıldız Rulman', 'İzmir', 'Bornova', 'P02', 40);
            INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, SATIS_FIAT1)
                VALUES ('S1', 'Rulman 6204', 100), ('S2', 'Yağ Filtresi', 30);
            INSERT INTO TB_SEPET (CARI_KODU, STOK_KODU, MIKTAR, PLASIYERMI, PLASIYER_KODU, TERMINAL_NO, CEP_ISK,
                                  OZELFIYAT, KAYIT_ZAMANI)
                VALUES ('C1', 'S1', 2, 'E', 'P01', 1, 10, 0, '2024-03-01 10:00:00'),
                       ('C1', 'S2', 1, 'H', '', 1, 0, 50, '2024-03-02 11:00:00');
            INSERT INTO TB_EBELGE (BELGENO, CARI_KOD, UUID, TIP) VALUES ('F1', 'C1', 'u-1', 'EFATURA');
        )"));
        // The four orders differ in one respect each from ACIK, the one open order: KAPALI's line
        // is closed, GUNCEL's header is marked updated, and SATICI has the other FTIRSIP value. S1
        // nets 10 − 6 = 4 in depot 1 and 5 in depot 2.
        exec(db.erp(), QStringLiteral(R"(
            INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI) VALUES ('S1', 'Rulman 6204'), ('S2', 'Yağ Filtresi');
            INSERT INTO TBLSTOKPH (STOK_KODU, DEPO_KODU, TOP_GIRIS_MIK, TOP_CIKIS_MIK)
                VALUES ('S1', 1, 10, 6), ('S1', 2, 5, 0), ('S2', 3, 8, 0);
            INSERT INTO TBLSIPAMAS (FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, UPDATE_KODU)
                VALUES ('6', 'ACIK', 'C1', '2024-01-10 00:00:00', 2, NULL),
                       ('6', 'KAPALI', 'C1', '2024-01-11 00:00:00', 2, NULL),
                       ('6', 'GUNCEL', 'C1', '2024-01-12 00:00:00', 2, 'Y'),
                       ('7', 'SATICI', 'C1', '2024-01-13 00:00:00', 2, NULL);
            INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_TARIH, STHAR_ACIKLAMA, STHAR_HTUR,
                                    STHAR_GCMIK, FIRMA_DOVTUT)
                VALUES ('S1', 'ACIK', '6', '2024-01-10 00:00:00', 'C1', 'H', 10, 4),
                       ('S1', 'KAPALI', '6', '2024-01-11 00:00:00', 'C1', 'K', 10, 0),
                       ('S1', 'GUNCEL', '6', '2024-01-12 00:00:00', 'C1', 'H', 10, 0),
                       ('S1', 'SATICI', '7', '2024-01-13 00:00:00', 'C1', 'H', 10, 0);
        )"));
    }

    // Dates are offsets from today, so the overdue arithmetic does not depend on the day the test
    // runs. A null dueDay binds NULL, because bind maps an empty QVariant to SQL NULL.
    void debit(const QString& cari, double borc, int documentDay, const QVariant& dueDay) {
        rows(db.erp(),
             QStringLiteral(
                 "INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BORC) VALUES (:c, :t, :v, :b)"),
             {{"c", cari},
              {"t", dayFromToday(documentDay)},
              {"v", dueDay.isNull() ? QVariant() : dayFromToday(dueDay.toInt())},
              {"b", borc}});
    }

    // Owns the temporary folder and both connections, which are released when the test ends.
    OrdersDatabases db;
};

// One case per view: the view name, which connection reads it, and the columns it must expose.
struct ViewColumns {
    const char* view;
    // ERP views are not reachable by these names from the company connection.
    bool erpOnly;  // read on the ERP connection
    QStringList columns;
};

// Preparing the statement is enough to learn the column names. Stepping once then checks that the
// fixture data yields at least one row.
TEST_F(OrdersSchema, ViewsAnswerWithTheColumnsTheirReadersUse) {
    const ViewColumns cases[] = {
        {"VW_MUSTERI_ACIKSEPET",
         false,
         {"CARI_KODU", "CARI_ISIM", "ILCE", "IL", "PLASIYER_KODU", "KAYITTARIH", "KALEMADET", "TUTAR"}},
        {"VW_PLS_ACIKSEPET",
         false,
         {"CARI_KODU", "CARI_ISIM", "ILCE", "IL", "PLASIYER_KODU", "KALEMADET", "TUTAR"}},
        {"VW_MUSTERI_SIPARIS", false, {"FATIRS_NO", "CARI_KOD", "CARI_ISIM", "TARIH"}},
        {"VW_SIPARIS_TESLIM", false, {"SIPNO", "CARI_KOD", "CARI_ISIM", "TARIH"}},
        {"Tezgo_VW_STOKSABIT", true, {"STOK_KODU", "STOK_ADI", "STOK_BAKIYE"}},
        {"Tezgo_VW_STOKBAKIYE", true, {"STOK_KODU", "DEPO1", "STOK_BAKIYE"}},
    };
    for (const ViewColumns& c : cases) {
        sqlite3* h = c.erpOnly ? db.erp() : db.company();
        QString error;
        StatementPtr st = prepare(h, QStringLiteral("SELECT * FROM %1").arg(QLatin1String(c.view)), &error);
        ASSERT_TRUE(st) << c.view << ": " << error.toStdString();
        QSet<QString> have;
        // Names are upper-cased before matching, so a view whose column differs only in case still
        // passes.
        for (int i = 0; i < sqlite3_column_count(st.get()); ++i)
            have.insert(QString::fromUtf8(sqlite3_column_name(st.get(), i)).toUpper());
        for (const QString& col : c.columns)
            EXPECT_TRUE(have.contains(col)) << c.view << " has no column " << col.toStdString();
        // Only the first step is checked; its result is not read further.
        EXPECT_EQ(sqlite3_step(st.get()), SQLITE_ROW) << c.view << " gives no row for the fixture";
    }
}

// The representative view counts only the line marked 'E': 2 × 100 less 10 % gives 180, reported
// under P01.
TEST_F(OrdersSchema, OpenBasketViewsCountAndPriceTheLines) {
    // All lines of the customer: 2 × 100 less 10 % and 1 at the special price 50; the
    // representative column is the customer's own representative.
    EXPECT_EQ(
        rows(db.company(), QStringLiteral("SELECT CARI_KODU, CARI_ISIM, PLASIYER_KODU, KALEMADET, TUTAR, "
                                          "KAYITTARIH FROM VW_MUSTERI_ACIKSEPET")),
        (QList<QVariantList>{{"C1", "Kaya Oto", "P01", qint64(2), 230.0, "2024-03-02 11:00:00"}}));
    // Only what the representative wrote, under the writer's code.
    EXPECT_EQ(rows(db.company(),
                   QStringLiteral("SELECT CARI_KODU, PLASIYER_KODU, KALEMADET, TUTAR FROM VW_PLS_ACIKSEPET")),
              (QList<QVariantList>{{"C1", "P01", qint64(1), 180.0}}));

    // Each unit price after the extra discount is a price of whole kuruş, as in the basket and
    // the add-to-basket dialog: 10.05 less 50 % is 5.025, 5.02 to the even kuruş; two of them 10.04.
    exec(db.company(), QStringLiteral("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, SATIS_FIAT1) VALUES "
                                      "('S3', 'Conta', 10.05); "
                                      "INSERT INTO TB_SEPET (CARI_KODU, STOK_KODU, MIKTAR, PLASIYERMI, "
                                      "PLASIYER_KODU, TERMINAL_NO, CEP_ISK, OZELFIYAT, KAYIT_ZAMANI) VALUES "
                                      "('C2', 'S3', 2, 'E', 'P02', 1, 50, 0, '2024-03-03 09:00:00')"));
    // C2 has a single line, so the total shows the rounding of the unit price directly.
    EXPECT_EQ(
        rows(db.company(), QStringLiteral("SELECT TUTAR FROM VW_MUSTERI_ACIKSEPET WHERE CARI_KODU = 'C2'")),
        (QList<QVariantList>{{10.04}}));
    // The representative view must round the same way, because the C2 line is also marked 'E'.
    EXPECT_EQ(rows(db.company(), QStringLiteral("SELECT TUTAR FROM VW_PLS_ACIKSEPET WHERE CARI_KODU = 'C2'")),
              (QList<QVariantList>{{10.04}}));
}

// VW_MUSTERI_SIPARIS drops SATICI, the only order whose FTIRSIP is '7', but keeps the closed and
// updated ones.
TEST_F(OrdersSchema, OrderLookupsListCustomerOrdersAndThoseWaitingForDelivery) {
    EXPECT_EQ(
        rows(db.company(), QStringLiteral("SELECT FATIRS_NO, CARI_ISIM FROM VW_MUSTERI_SIPARIS ORDER BY 1")),
        (QList<QVariantList>{{"ACIK", "Kaya Oto"}, {"GUNCEL", "Kaya Oto"}, {"KAPALI", "Kaya Oto"}}));
    // A closed line, a header marked as updated and a supplier order are not waiting.
    EXPECT_EQ(rows(db.company(), QStringLiteral("SELECT SIPNO FROM VW_SIPARIS_TESLIM")),
              (QList<QVariantList>{{"ACIK"}}));
}

// The per-depot arithmetic: S1 is 4 + 5 + 0 = 9 and S2 is 0 + 0 + 8 = 8. Depots with no movement
// read 0.0, not NULL.
TEST_F(OrdersSchema, ErpStockViewsSumTheWarehouseBalances) {
    EXPECT_EQ(rows(db.erp(), QStringLiteral("SELECT STOK_KODU, DEPO1, DEPO2, DEPO3, STOK_BAKIYE "
                                            "FROM Tezgo_VW_STOKBAKIYE ORDER BY 1")),
              (QList<QVariantList>{{"S1", 4.0, 5.0, 0.0, 9.0}, {"S2", 0.0, 0.0, 8.0, 8.0}}));
    EXPECT_EQ(
        scalar(db.erp(), QStringLiteral("SELECT STOK_BAKIYE FROM Tezgo_VW_STOKSABIT WHERE STOK_KODU='S1'")),
        QVariant(9.0));
}

// Only the amount changes in this update, yet KAYIT_ZAMANI must move to today's date.
TEST_F(OrdersSchema, RewritingABasketLineMovesItsTime) {
    const QString before =
        scalar(db.company(), QStringLiteral("SELECT KAYIT_ZAMANI FROM TB_SEPET WHERE STOK_KODU='S1'"))
            .toString();
    rows(db.company(), QStringLiteral("UPDATE TB_SEPET SET MIKTAR = 3 WHERE STOK_KODU='S1'"));
    const QString after =
        scalar(db.company(), QStringLiteral("SELECT KAYIT_ZAMANI FROM TB_SEPET WHERE STOK_KODU='S1'"))
            .toString();
    // Both values use the same "yyyy-MM-dd HH:mm:ss" layout, so text order is time order.
    EXPECT_GT(after, before);
    EXPECT_TRUE(after.startsWith(QDate::currentDate().toString(QLatin1String("yyyy-MM-dd"))))
        << after.toStdString();
    // Ticking a line is not a rewrite of it.
    rows(db.company(), QStringLiteral("UPDATE TB_SEPET SET KAYIT_ZAMANI='2024-01-01 00:00:00', SP_ONAY=0"));
    EXPECT_EQ(scalar(db.company(), QStringLiteral("SELECT MAX(KAYIT_ZAMANI) FROM TB_SEPET")),
              QVariant(QStringLiteral("2024-01-01 00:00:00")));
}

// One call of af_YaslandirmaToplami. QVariant fields let a case pass NULL for any argument, and
// expected is the overdue total.
struct AgeingCase {
    const char* name;
    QVariant cari;
    QVariant bakiye;
    QVariant vade;
    QVariant ufuk;
    double expected;
};

// The balance is matched against debits from newest to oldest. With balance 80, the 30 not yet due
// and the 50 due five days ago make it up, so 50 is overdue. With 130, the next 50 comes out of
// the 100, giving 100 overdue. With 200, the 20 not covered by any debit is treated as overdue,
// giving 170.
TEST_F(OrdersSchema, OverdueTotalTakesTheNewestDebitsAsTheOpenBalance) {
    // C1: debits of 100 (dated 70 days ago, due 40 days ago), 50 (35 ago, due 5 ago) and
    // 30 (20 ago, due in 10 days), and a payment, which the ageing does not read.
    debit(QStringLiteral("C1"), 100, -70, -40);
    debit(QStringLiteral("C1"), 50, -35, -5);
    debit(QStringLiteral("C1"), 30, -20, 10);
    // This payment is an ALACAK row, which the ageing must ignore.
    rows(db.erp(), QStringLiteral("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, ALACAK) VALUES ('C1', :t, 60)"),
         {{"t", dayFromToday(-10)}});
    // C2: one debit without a due date, dated 3 days ago.
    debit(QStringLiteral("C2"), 40, -3, QVariant());
    // C3: half a kuruş over 10 TL, overdue; 0.10 not yet due over it.
    debit(QStringLiteral("C3"), 10.005, -50, -40);
    // With balance 10.105, the 0.1 is not yet due and 10.005 is overdue; 10.005 is expected to
    // round to 10.01.
    debit(QStringLiteral("C3"), 0.1, -2, 10);

    // The horizon case works like this: with a 60-day horizon, the 100 dated 70 days ago counts as
    // overdue. With 45 grace days, the 50 due five days ago does not, so the result is 100.
    // Without a horizon, every debit is read and nothing is past the grace days, so the result is
    // 0.
    const AgeingCase cases[] = {
        {"no customer", QVariant(), 180, 0, 720, 0},
        {"no balance", "C1", QVariant(), 0, 720, 0},
        {"credit balance", "C1", -50, 0, 720, 0},
        {"balance made of a debit not yet due", "C1", 30, 0, 720, 0},
        {"the next older debit is overdue", "C1", 80, 0, 720, 50},
        {"within the grace days", "C1", 80, 7, 720, 0},
        {"every debit open", "C1", 180, 0, 720, 150},
        {"part of the oldest debit open", "C1", 130, 0, 720, 100},
        {"balance older than every movement", "C1", 200, 0, 720, 170},
        {"movements beyond the horizon count as overdue", "C1", 180, 45, 60, 100},
        {"no grace days given", "C1", 80, QVariant(), 720, 50},
        {"no horizon given reads everything", "C1", 180, 45, QVariant(), 0},
        {"document date stands for a missing due date", "C2", 40, 0, 720, 40},
        {"document date within the grace days", "C2", 40, 5, 720, 0},
        {"customer without movements", "C9", 25.5, 0, 720, 25.5},
        {"a half kuruş rounds away from zero", "C3", 10.105, 0, 720, 10.01},
        {"balance given as text", "C3", "10.1050", 0, 720, 10.01},
        {"the newest debit explains the balance exactly", "C3", 0.1, 0, 720, 0},
    };
    for (const AgeingCase& c : cases) {
        const QVariant v =
            scalar(db.company(), QStringLiteral("SELECT af_YaslandirmaToplami(:c, :b, :v, :u)"),
                   {{"c", c.cari}, {"b", c.bakiye}, {"v", c.vade}, {"u", c.ufuk}});
        EXPECT_DOUBLE_EQ(v.toDouble(), c.expected) << c.name;
    }
}

// One call of af_EBelge with the document number and customer; expected is the count returned.
struct EBelgeCase {
    const char* name;
    QVariant belge;
    QVariant cari;
    qint64 expected;
};

// A match needs both arguments. A NULL in either one gives 0 rather than NULL.
TEST_F(OrdersSchema, EDocumentCountIsZeroUnlessTheInvoiceOfThatCustomerHasOne) {
    const EBelgeCase cases[] = {
        {"invoice with an e-document", "F1", "C1", 1},
        {"same number, other customer", "F1", "C2", 0},
        {"other number", "F2", "C1", 0},
        {"no number", QVariant(), "C1", 0},
        {"no customer", "F1", QVariant(), 0},
    };
    for (const EBelgeCase& c : cases) {
        const QVariant v =
            scalar(db.company(), QStringLiteral("SELECT af_EBelge(:b, :c)"), {{"b", c.belge}, {"c", c.cari}});
        // The comparison is against a qint64 QVariant, so the function must return an integer, not
        // a float or text.
        EXPECT_EQ(v, QVariant(c.expected)) << c.name;
    }
}

// A table the functions read being gone fails the statement that called them with SQLite's own
// text; nothing is thrown through SQLite.
TEST_F(OrdersSchema, AFunctionWhoseTableIsGoneFailsItsStatement) {
    // Adds a movement before the table is dropped.
    debit(QStringLiteral("C1"), 100, -70, -40);
    // Dropping through the ERP connection removes the table that the company connection reaches
    // through the attachment.
    exec(db.erp(), QStringLiteral("DROP TABLE TBLCAHAR"));
    exec(db.company(), QStringLiteral("DROP TABLE TB_EBELGE"));
    const struct {
        const char* sql;
        const char* table;
    } cases[] = {
        {"SELECT af_YaslandirmaToplami('C1', 100, 0, 720)", "TBLCAHAR"},
        {"SELECT af_EBelge('F1', 'C1')", "TB_EBELGE"},
    };
    // Each call must reach the catch. If scalar returns normally, the case fails.
    for (const auto& c : cases) {
        try {
            scalar(db.company(), QLatin1String(c.sql));
            ADD_FAILURE() << c.sql << " ran";
        } catch (const db::DbError& e) {
            // serverText holds SQLite's message, which must name the missing table.
            EXPECT_TRUE(e.serverText().contains(QLatin1String("no such table"))) << e.serverText().toStdString();
            EXPECT_TRUE(e.serverText().contains(QLatin1String(c.table))) << e.serverText().toStdString();
        }
    }
}

}  // namespace
