// The representative's customer side panel on the basket page: its statement, with each of the
// four filters, run as the client sends it against the embedded company database.

#include "embedded/EmbeddedDatabase.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

using embedded::EmbeddedDatabase;
using embedded::EmbeddedFiles;

namespace {

const char* const kHead =
    "SELECT CARI_KOD,CARI_ISIM,KOSUL_KODU,BAKIYE,dbo.af_YaslandirmaToplami(CARI_KOD,BAKIYE,:VADE,720) as "
    "GECIKME from VW_CARIBAKIYE WHERE 1=1";
const char* const kSepet = "AND CARI_KOD IN (SELECT CARI_KODU FROM TB_SEPET)";
const char* const kAra = "AND dbo.af_EngChange(CARI_KOD + CARI_ISIM) LIKE :ARA";
const char* const kOnline =
    "AND CARI_KOD IN (SELECT CARI_KOD\tfrom master.sys.dm_exec_connections\n"
    "inner join master.sys.sysprocesses on (spid = session_id)\n"
    "INNER JOIN TB_CARISABIT ON (SUBSTRING(program_name,0,PATINDEX ('%.t%',program_name)) = "
    "TB_CARISABIT.CARI_KOD)\n"
    "AND DB_NAME(dbid)=:DBFILTER AND\tdbid>0  AND program_name <> '' AND program_name LIKE '%.t%')";
// Representative PK1's restriction, as set at his login.
const char* const kKisit = "AND PLASIYER_KODU='PK1'";

// Three customers of PK1 and one of PK2, each with a basket line or not; the representative's own
// program is connected.
class SidePanel : public ::testing::Test {
protected:
    void SetUp() override {
        panel = open(QStringLiteral("P01.t1.v1.0.0.0"));
        panel->native().execute(QStringLiteral(
            "INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM, PLASIYER_KODU, KOSUL_KODU) VALUES "
            "('120.01.001', 'ŞAHİN OTO', 'PK1', 'K1'), ('120.01.002', 'DEMİR TİCARET', 'PK1', 'K2'), "
            "('120.01.003', 'KAYA OTOMOTİV', 'PK1', NULL), ('120.02.001', 'ÇELİK OTO', 'PK2', 'K1')"));
        panel->native().execute(QStringLiteral(
            "INSERT INTO TB_PLASIYER (PLASIYER_GIRIS_KODU, PLASIYER_KODU) VALUES ('P01', 'PK1')"));
        panel->native().execute(QStringLiteral(
            "INSERT INTO TB_SEPET (CARI_KODU, STOK_KODU, MIKTAR) VALUES ('120.01.002', 'A1', 1), "
            "('120.02.001', 'A1', 2)"));
    }

    std::unique_ptr<EmbeddedDatabase> open(const QString& applicationName) {
        auto d = std::make_unique<EmbeddedDatabase>(EmbeddedFiles{
            dir.file(QStringLiteral("Sirket.db")), dir.file(QStringLiteral("Netsis.db")), applicationName});
        d->open();
        return d;
    }

    // The customer codes the panel lists with one filter (none for "Tümü").
    QStringList cards(const char* filter, const db::Params& extra = {}) {
        QString sql = QString::fromUtf8(kHead) + QLatin1Char('\n');
        if (filter)
            sql += QString::fromUtf8(filter) + QLatin1Char('\n');
        sql += QString::fromUtf8(kKisit) + QStringLiteral("\nORDER BY CARI_KOD");
        db::Params params{{QStringLiteral("VADE"), 30}};
        params += extra;
        const db::ResultSet rs = panel->query(sql, params);
        for (const char* column : {"CARI_ISIM", "KOSUL_KODU", "BAKIYE", "GECIKME"})
            EXPECT_TRUE(rs.hasColumn(QLatin1String(column))) << column;
        QStringList out;
        for (int r = 0; r < rs.rowCount(); ++r)
            out << rs.at(r, rs.columnIndex(QStringLiteral("CARI_KOD"))).toString();
        return out;
    }

    TempFolder dir;
    std::unique_ptr<EmbeddedDatabase> panel;
};

}  // namespace

TEST_F(SidePanel, AllAndBasketFilters) {
    EXPECT_EQ(cards(nullptr), (QStringList{"120.01.001", "120.01.002", "120.01.003"}));
    EXPECT_EQ(cards(kSepet), QStringList{"120.01.002"});
}

// The client binds the search text folded, with % around it; Turkish letters of the stored
// names compare as their plain Latin letters.
TEST_F(SidePanel, SearchMatchesCodeFollowedByName) {
    const struct {
        const char* ara;
        QStringList expected;
    } cases[] = {
        {"%sahin%", {"120.01.001"}},
        {"%DEMIR TIC%", {"120.01.002"}},
        {"%001SAH%", {"120.01.001"}},  // the code runs into the name
        {"%oto%", {"120.01.001", "120.01.003"}},
        {"%celik%", {}},  // PK2's customer
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ara);
        EXPECT_EQ(cards(kAra, {{QStringLiteral("ARA"), QString::fromUtf8(c.ara)}}), c.expected);
    }
}

TEST_F(SidePanel, OnlineListsTheCustomersWithAProgramConnected) {
    const db::Params dbFilter{{QStringLiteral("DBFILTER"), QStringLiteral("BELMORA")}};
    EXPECT_EQ(cards(kOnline, dbFilter), QStringList{});

    auto sahin = open(QStringLiteral("120.01.001.t2.v1.0.0.0"));
    auto kaya = open(QStringLiteral("120.01.003.t1.v1.0.0.0"));
    auto celik = open(QStringLiteral("120.02.001.t1.v1.0.0.0"));
    EXPECT_EQ(cards(kOnline, dbFilter), (QStringList{"120.01.001", "120.01.003"}));

    kaya.reset();
    EXPECT_EQ(cards(kOnline, dbFilter), QStringList{"120.01.001"});
}
