/*
 * Checks the session bookkeeping of embedded databases opened on one company file. Each program
 * opens its own EmbeddedDatabase under an application name, and the ap_OnlineMusteri procedure,
 * run through the admin connection, lists the customer sessions that are open. The fixture seeds
 * two customer cards and one salesperson login. online() turns the procedure's rows into sorted
 * "code/terminal" strings, and the second test reads the TB_OTURUM query counter directly to see
 * which calls are counted.
 */
#include "embedded/EmbeddedDatabase.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

using embedded::EmbeddedDatabase;
using embedded::EmbeddedFiles;

namespace {

class OnlineMusteriTest : public ::testing::Test {
protected:
    // The admin connection opens with an empty application name. The customer rows tie 120.01.001
    // to salesperson P01 and 120.01.002 to P02, which is what the P01 filter below relies on.
    void SetUp() override {
        admin = open(QString());
        admin->native().execute(QStringLiteral(
            "INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM, PLASIYER_KODU) VALUES "
            "('120.01.001', 'Şahin Ticaret', 'P01'), ('120.01.002', 'Güney Kardeşler', 'P02')"));
        admin->native().execute(QStringLiteral(
            "INSERT INTO TB_PLASIYER (PLASIYER_GIRIS_KODU, PLASIYER_KODU) VALUES ('P01', 'P01')"));
    }

    // Every connection points at the same Sirket.db in the temporary folder, so sessions opened
    // here are visible to admin. The returned pointer keeps its session open until it is
    // destroyed.
    std::unique_ptr<EmbeddedDatabase> open(const QString& applicationName) {
        auto d = std::make_unique<EmbeddedDatabase>(
            EmbeddedFiles{dir.file(QStringLiteral("Sirket.db")), QString(), applicationName});
        d->open();
        return d;
    }

    // A null QVariant asks for the customers of every salesperson. Each row must carry all eight
    // listed columns, but only cari_kod and UTERM go into the result.
    QStringList online(const QVariant& plasiyer) {
        db::ResultSet rs = admin->query(QStringLiteral("EXEC ap_OnlineMusteri :PLASIYERKODU,:COMPANY"),
                                        {{QStringLiteral("PLASIYERKODU"), plasiyer},
                                         {QStringLiteral("COMPANY"), QStringLiteral("Belmora")}});
        QStringList out;
        for (rs.first(); !rs.atEnd(); rs.next()) {
            for (const char* col :
                 {"cari_isim", "UIP", "UTERM", "UVERSIYON", "SORGU_SAYISI", "AKTIF_SURE", "UTIME", "PERIOD"})
                EXPECT_TRUE(rs.hasColumn(QLatin1String(col))) << col;
            out << rs.text(QStringLiteral("cari_kod")) + QLatin1Char('/') + rs.text(QStringLiteral("UTERM"));
        }
        // Sorting makes the comparison independent of the order in which the procedure returns
        // rows.
        out.sort();
        return out;
    }

    TempFolder dir;
    std::unique_ptr<EmbeddedDatabase> admin;
};

}  // namespace

TEST_F(OnlineMusteriTest, ListsTheCustomersWhoseProgramIsConnected) {
    // The listed pair comes from the leading code and the t-part of the application name:
    // "120.01.001.t2..." is expected as "120.01.001/2".
    auto musteri1 = open(QStringLiteral("120.01.001.t2.v1.0.0.0"));
    auto musteri2 = open(QStringLiteral("120.01.002.t1.v1.0.0.0"));
    // The salesperson's own session does not show up in the lists below, which hold only
    // customers.
    auto plasiyer = open(QStringLiteral("P01.t1.v1.0.0.0"));

    EXPECT_EQ(online(QVariant()),
              (QStringList{QStringLiteral("120.01.001/2"), QStringLiteral("120.01.002/1")}));
    EXPECT_EQ(online(QStringLiteral("P01")), QStringList{QStringLiteral("120.01.001/2")});
    EXPECT_EQ(online(QStringLiteral("P09")), QStringList{});

    // Closing the program takes its customer off the list.
    musteri1.reset();
    // Once musteri1 is reset its session no longer appears, and only the other customer is left.
    EXPECT_EQ(online(QVariant()), QStringList{QStringLiteral("120.01.002/1")});
}

// Each procedure a program calls counts as one query of its own session; other sessions and plain
// statements do not count.
TEST_F(OnlineMusteriTest, ProcedureCallsCountAsQueriesOfTheirSession) {
    auto musteri = open(QStringLiteral("120.01.001.t2.v1.0.0.0"));
    auto diger = open(QStringLiteral("120.01.002.t1.v1.0.0.0"));
    // Reads the counter through admin's native connection and takes the first column of the first
    // row for the given user code.
    const auto sayi = [this](const char* kod) {
        return admin->native()
            .query(QStringLiteral("SELECT SORGU_SAYISI FROM TB_OTURUM WHERE KULLANICI_KODU = :K"),
                   {{QStringLiteral("K"), QLatin1String(kod)}})
            .at(0, 0)
            .toInt();
    };
    for (int i = 0; i < 2; ++i)
        musteri->query(QStringLiteral("EXEC ap_OnlineMusteri :PLASIYERKODU,:COMPANY"),
                       {{QStringLiteral("PLASIYERKODU"), QVariant()},
                        {QStringLiteral("COMPANY"), QStringLiteral("Belmora")}});
    // The plain SELECT runs through the same session but must leave that session's count at 2.
    musteri->query(QStringLiteral("SELECT 1"));
    EXPECT_EQ(sayi("120.01.001"), 2);
    EXPECT_EQ(sayi("120.01.002"), 0);
}
