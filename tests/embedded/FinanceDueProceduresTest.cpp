/*
 * Tests the finance procedures ap_VadeKontrolSistemi, ap_CekSenet and ap_CekSenet_BuGun against
 * dates counted from the day the test runs. The fixture writes customers into TB_CARISABIT, debits
 * into erp.TBLCAHAR, and cheques and notes into TB_CEKSENET, all through native(). Each test then
 * calls the procedures with EXEC text through query. A last test builds the demo databases and
 * checks that their first customer gets both login warnings.
 */
#include "embedded/EmbeddedDatabase.h"
#include "embedded/demo/DemoGenerator.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QDate>

#include <memory>

using embedded::EmbeddedDatabase;
using embedded::EmbeddedFiles;

namespace {

// Gives the date fark days from today as 'yyyy-MM-dd' plus a time, midnight unless saat is given;
// gun(-40) is forty days ago at 00:00:00.
QString gun(int fark, const char* saat = "00:00:00") {
    return QDate::currentDate().addDays(fark).toString(QStringLiteral("yyyy-MM-dd ")) + QLatin1String(saat);
}

// Customer C1 owes 180: debits of 100 due 40 days ago, 50 due 5 days ago and 30 due in 10 days.
// C2 owes nothing. The cheque and note table holds documents of both around today, some already
// collected or returned.
class FinanceDueProcedures : public ::testing::Test {
protected:
    void SetUp() override {
        // No procedure registry is passed, so the finance procedures under test must come from
        // EmbeddedDatabase itself.
        d = std::make_unique<EmbeddedDatabase>(
            EmbeddedFiles{dir.file(QStringLiteral("Sirket.db")), dir.file(QStringLiteral("Netsis.db"))});
        d->open();
        sql("INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM, BAKIYE) VALUES ('C1', 'Kaya Oto', 180), "
            "('C2', 'Yıldız Rulman', 0)");
        const auto borc = [this](double tutar, int belge, int vade) {
            // Debits go into the ERP file through the erp. prefix on the company connection.
            d->native().execute(QStringLiteral("INSERT INTO erp.TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, "
                                               "BORC) VALUES ('C1', :T, :V, :B)"),
                                {{QStringLiteral("T"), gun(belge)},
                                 {QStringLiteral("V"), gun(vade)},
                                 {QStringLiteral("B"), tutar}});
        };
        borc(100, -70, -40);
        borc(50, -35, -5);
        borc(30, -20, 10);
        // CK-TAHSIL with status T and CK-IADE with status K are the collected and returned
        // documents, and no list may show them. SN-GECE, at the last second of today, checks that
        // all of today counts.
        evrak("C1", "Çek", "CK-BUGUN", gun(0), 'A');
        evrak("C1", "Senet", "SN-GECE", gun(0, "23:59:59"), 'A');
        evrak("C1", "Çek", "CK-DUN", gun(-1), 'A');
        evrak("C1", "Çek", "CK-YARIN", gun(1), 'A');
        evrak("C1", "Çek", "CK-TAHSIL", gun(0), 'T');
        evrak("C1", "Çek", "CK-IADE", gun(0), 'K');
        evrak("C2", "Çek", "CK-BASKA", gun(0), 'A');
    }

    void sql(const char* metin) { d->native().execute(QString::fromUtf8(metin)); }

    // Every document has the same amount and bank text, so the tests tell documents apart by
    // EVRAKNO alone.
    void evrak(const char* cari, const char* tip, const char* no, const QString& vade, char durum) {
        d->native().execute(
            QStringLiteral(
                "INSERT INTO TB_CEKSENET (CARI_KOD, EVRAK_TIPI, EVRAKNO, SERINO, VADETARIH, ASIL_BORCLU, "
                "TUTAR, EVRAK_BILGI, CIRO_TARIH, CIRO_ISIM, DURUM) "
                "VALUES (:C, :TIP, :NO, 'A', :V, 'Asıl Borçlu', 1250.5, 'İŞ BANKASI', NULL, NULL, :D)"),
            {{QStringLiteral("C"), QString::fromUtf8(cari)},
             {QStringLiteral("TIP"), QString::fromUtf8(tip)},
             {QStringLiteral("NO"), QString::fromUtf8(no)},
             {QStringLiteral("V"), vade},
             {QStringLiteral("D"), QString(QLatin1Char(durum))}});
    }

    // Binds CARIKOD, runs the EXEC text and collects EVRAKNO in the order the rows come back, so a
    // test checks both which documents appear and their order.
    QStringList evrakNolari(const char* ifade, const char* cari) {
        db::ResultSet rs =
            d->query(QString::fromUtf8(ifade), {{QStringLiteral("CARIKOD"), QString::fromUtf8(cari)}});
        QStringList out;
        for (rs.first(); !rs.atEnd(); rs.next())
            out << rs.text(QStringLiteral("EVRAKNO"));
        return out;
    }

    TempFolder dir;
    std::unique_ptr<EmbeddedDatabase> d;
};

}  // namespace

TEST_F(FinanceDueProcedures, OverdueDebtIsTheBalanceOlderThanTheGivenDays) {
    // With 0 days the debits already due are 100 and 50, giving 150. With 7 days only the one due
    // 40 days ago is old enough, giving 100. With 45 none is, giving 0. The 30 due in ten days
    // never counts.
    struct Durum {
        const char* ad;
        const char* cari;
        int gun;
        double s1;
    } const durumlar[] = {
        {"everything past due", "C1", 0, 150},
        {"a week's grace leaves the oldest debit", "C1", 7, 100},
        {"grace beyond every due date", "C1", 45, 0},
        {"customer without debt", "C2", 0, 0},
    };
    for (const Durum& c : durumlar) {
        db::ResultSet rs =
            d->query(QStringLiteral("EXEC ap_VadeKontrolSistemi :CARIKOD,:VADE"),
                     {{QStringLiteral("CARIKOD"), QLatin1String(c.cari)}, {QStringLiteral("VADE"), c.gun}});
        // C2 has no debt but still gets exactly one row, with S1 at 0; only an unknown customer
        // gets no row.
        ASSERT_EQ(rs.rowCount(), 1) << c.ad;
        EXPECT_DOUBLE_EQ(rs.number(QStringLiteral("S1")), c.s1) << c.ad;
    }
    // An unknown customer has no row; the program reads that as no debt.
    EXPECT_TRUE(d->query(QStringLiteral("EXEC ap_VadeKontrolSistemi :CARIKOD,:VADE"),
                         {{QStringLiteral("CARIKOD"), QStringLiteral("C9")}, {QStringLiteral("VADE"), 0}})
                    .isEmpty());
}

TEST_F(FinanceDueProcedures, PendingDocumentsAreTheCustomersOwnInCirculationEarliestFirst) {
    // Earliest due first: yesterday, then today's two in time order, then tomorrow.
    EXPECT_EQ(evrakNolari("EXEC ap_CekSenet :CARIKOD", "C1"),
              (QStringList{"CK-DUN", "CK-BUGUN", "SN-GECE", "CK-YARIN"}));
    EXPECT_EQ(evrakNolari("EXEC ap_CekSenet :CARIKOD", "C9"), QStringList{});

    const db::ResultSet rs = d->query(QStringLiteral("EXEC ap_CekSenet :CARIKOD"),
                                      {{QStringLiteral("CARIKOD"), QStringLiteral("C2")}});
    // Both the set of columns and their order are checked.
    EXPECT_EQ(rs.columns(), (QStringList{"EVRAK_TIPI", "EVRAKNO", "VADETARIH", "ASIL_BORCLU", "TUTAR",
                                         "EVRAK_BILGI", "CIRO_TARIH", "CIRO_ISIM", "SERINO"}));
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text(QStringLiteral("EVRAK_TIPI")), QStringLiteral("Çek"));
    EXPECT_DOUBLE_EQ(rs.number(QStringLiteral("TUTAR")), 1250.5);
    EXPECT_EQ(rs.dateTime(QStringLiteral("VADETARIH")).date(), QDate::currentDate());
}

TEST_F(FinanceDueProcedures, DueTodayIsEveryPendingDocumentOfTodaysDate) {
    // Only documents due on today's date count; CK-DUN and CK-YARIN fall outside it.
    EXPECT_EQ(evrakNolari("EXEC ap_CekSenet_BuGun :CARIKOD", "C1"), (QStringList{"CK-BUGUN", "SN-GECE"}));
    EXPECT_EQ(evrakNolari("EXEC ap_CekSenet_BuGun :CARIKOD", "C2"), QStringList{"CK-BASKA"});
    EXPECT_EQ(evrakNolari("EXEC ap_CekSenet_BuGun :CARIKOD", "C9"), QStringList{});
}

// The demo installation is made on its first run with that day as its reference day: its first
// customer then hears both warnings at login.
TEST(FinanceDueDemo, FirstCustomerHasOverdueDebtAndAChequeDueOnTheDayTheDemoIsMade) {
    TempFolder dir;
    // referenceDate is left unset, so the demo is made around today, which the due-today check
    // relies on. seed 7 fixes the generated data.
    embedded::demo::DemoOptions o;
    o.products = 300;
    o.customers = 12;
    o.seed = 7;
    embedded::demo::createDatabases(dir.path(), o);
    EmbeddedDatabase d(EmbeddedFiles{dir.file(QString::fromLatin1(embedded::demo::kCompanyFileName)),
                                     dir.file(QString::fromLatin1(embedded::demo::kErpFileName))});
    d.open();

    const db::ResultSet ayar = d.native().query(QStringLiteral(
        "SELECT VADE_UYARI, VADE_ALTLIMIT, VADE_GECMISGUN, CEKSENET_BUGUN_UYARI FROM TB_AYARLAR"));
    ASSERT_EQ(ayar.rowCount(), 1);
    EXPECT_TRUE(ayar.boolean(QStringLiteral("VADE_UYARI")));
    EXPECT_TRUE(ayar.boolean(QStringLiteral("CEKSENET_BUGUN_UYARI")));

    const db::Params musteri{{QStringLiteral("CARIKOD"), QStringLiteral("120.01.001")}};
    const db::ResultSet borc =
        d.query(QStringLiteral("EXEC ap_VadeKontrolSistemi :CARIKOD,:VADE"),
                {musteri.first(), {QStringLiteral("VADE"), ayar.integer(QStringLiteral("VADE_GECMISGUN"))}});
    ASSERT_EQ(borc.rowCount(), 1);
    EXPECT_GT(borc.number(QStringLiteral("S1")), ayar.number(QStringLiteral("VADE_ALTLIMIT")));

    const db::ResultSet bugun = d.query(QStringLiteral("EXEC ap_CekSenet_BuGun :CARIKOD"), musteri);
    // Exactly one pending document falls due today, and it is a cheque.
    ASSERT_EQ(bugun.rowCount(), 1);
    EXPECT_EQ(bugun.text(QStringLiteral("EVRAK_TIPI")), QStringLiteral("Çek"));
}
