/*
 * Tests the basket helpers directly, with no page involved: the totals record, the identity taken
 * from a program user, the tick writes over a basket scope and the side panel's customer query.
 * The database tests build on BosSirket, an empty company database that each test fills with raw
 * SQL. IkiKullanici seeds three tb_sepet rows. Its onaylar joins their sp_onay flags in inckeyno
 * order into a string such as "110", so one comparison checks every row.
 */
#include "basket/SepetIslemleri.h"
#include "support/BosSirket.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace {

using basket::SepetKimligi;

TEST(SepetToplamlari, SubtotalsIgnoreTheLineDiscountsAndNothingIsRounded) {
    // With 100, 10, 15 and 17, the 10 comes back only as satirIsk and is not taken off again:
    // araToplam is 100 − 15 = 85 and genelToplam is 85 + 17 = 102, all at four decimals.
    const basket::SepetToplamlari t = basket::sepetToplamlari(100.0, 10.0, 15.0, 17.0);
    EXPECT_EQ(t.brut.metin(), QStringLiteral("100.0000"));
    EXPECT_EQ(t.iskonto.metin(), QStringLiteral("15.0000"));
    EXPECT_EQ(t.araToplam.metin(), QStringLiteral("85.0000"));
    EXPECT_EQ(t.kdv.metin(), QStringLiteral("17.0000"));
    EXPECT_EQ(t.genelToplam.metin(), QStringLiteral("102.0000"));
    EXPECT_EQ(t.satirIsk.metin(), QStringLiteral("10.0000"));
    // Amounts as the server stores them add up exactly.
    const basket::SepetToplamlari u = basket::sepetToplamlari(0.3, 0.0, 0.1, 0.2);
    // 0.3 − 0.1 + 0.2 must come out as exactly 0.4000.
    EXPECT_EQ(u.genelToplam.metin(), QStringLiteral("0.4000"));
    // Null values count as zero.
    EXPECT_EQ(basket::sepetToplamlari(QVariant(), QVariant(), QVariant(), QVariant()).genelToplam.metin(),
              QStringLiteral("0.0000"));
}

TEST(SepetKimligi, ACustomerSendsAnEmptyRepresentativeCode) {
    app::TProgramUser u;
    u.CariKodu = QStringLiteral("120.01.001");
    u.Plasiyermi = QStringLiteral("H");
    u.TerninalNo = 2;
    // With Plasiyermi "H" the representative code is an empty string, not a null one; the terminal
    // number is passed through and the second argument sets tumu.
    const SepetKimligi k = basket::sepetKimligi(u, false);
    EXPECT_FALSE(k.plasiyerKodu.isNull());
    EXPECT_TRUE(k.plasiyerKodu.isEmpty());
    EXPECT_EQ(k.terminalNo, 2);
    EXPECT_FALSE(k.tumu);
}

// Two users' lines in one customer basket.
struct IkiKullanici : BosSirket {
    IkiKullanici() {
        sql(QStringLiteral(
            "INSERT INTO tb_sepet (inckeyno, cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, "
            "sp_onay) VALUES (1, 'C1', 'A', 1, 'E', 'P01', 1, 0), (2, 'C1', 'B', 1, 'H', '', 1, 0), "
            "(3, 'C2', 'A', 1, 'E', 'P01', 1, 0)"));
    }
    QString onaylar() {
        QString s;
        // Reads through native() so that the raw stored flags are seen.
        const db::ResultSet rs = db->native().query(QStringLiteral("SELECT sp_onay FROM tb_sepet ORDER BY inckeyno"));
        for (int r = 0; r < rs.rowCount(); ++r)
            s += rs.at(r, 0).toString();
        return s;
    }
};

// Only C1's rows are in either scope, so the third row (customer C2) stays 0 throughout. Unticking
// with tumu true clears both C1 rows again before the single-line write is checked.
TEST(SepetIslemleri, SelectAllCoversTheScopeOnly) {
    const struct {
        const char* ne;
        bool tumu;
        const char* beklenen;
    } durumlar[] = {
        {"whole customer basket", true, "110"},
        {"the representative's own lines", false, "100"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        IkiKullanici b;
        basket::tumunuSec(*b.db, {QStringLiteral("C1"), QStringLiteral("E"), QStringLiteral("P01"), 1, d.tumu}, true);
        EXPECT_EQ(b.onaylar(), QLatin1String(d.beklenen));
        basket::tumunuSec(*b.db, {QStringLiteral("C1"), QStringLiteral("E"), QStringLiteral("P01"), 1, true}, false);
        EXPECT_EQ(b.onaylar(), QStringLiteral("000"));
    }
    IkiKullanici b;
    // onayYaz writes the tick of one line, found by its inckeyno.
    basket::onayYaz(*b.db, 2, true);
    EXPECT_EQ(b.onaylar(), QStringLiteral("010"));
}

// kisit is the representative's restriction, appended to the query as given. The Sepet case runs
// without it, so it finds the P02 customer whose line is in tb_sepet.
TEST(SepetIslemleri, SidePanelFiltersRunAndTheSearchTextIsAValue) {
    BosSirket b;
    b.sql(QStringLiteral(
        "INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM, PLASIYER_KODU) VALUES "
        "('120.01.001', 'ŞAHİN TİCARET', 'P01'), ('120.01.002', 'O''NEIL OTO', 'P01'), ('120.01.003', 'GÜNEY', 'P02')"));
    b.sql(QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar) VALUES ('120.01.003', 'A', 1)"));
    const QStringList kisit{QStringLiteral("AND PLASIYER_KODU='P01'")};
    const struct {
        const char* ne;
        basket::CariFiltresi filtre;
        const char* metin;
        QStringList kisit;
        QStringList beklenen;
    } durumlar[] = {
        {"all of his customers", basket::CariFiltresi::Tumu, "", kisit, {"120.01.001", "120.01.002"}},
        {"with a basket", basket::CariFiltresi::Sepet, "", {}, {"120.01.003"}},
        {"Turkish letters typed in lower case", basket::CariFiltresi::Ara, "şahin", kisit, {"120.01.001"}},
        {"an apostrophe", basket::CariFiltresi::Ara, "O'NEIL", kisit, {"120.01.002"}},
        {"a quote that would end a literal", basket::CariFiltresi::Ara, "' OR 1=1 --", kisit, {}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        const basket::YanPanelSorgusu s =
            basket::yanPanelSorgusu(d.filtre, QString::fromUtf8(d.metin), d.kisit, 30, QStringLiteral("BELMORA"));
        EXPECT_TRUE(s.sql.endsWith(QStringLiteral("ORDER BY CARI_KOD")));
        // The search text must never appear in the SQL, which shows it is sent as a parameter.
        // When the text is empty, "\x01" is checked instead, because contains("") is always true.
        EXPECT_FALSE(s.sql.contains(QString::fromUtf8(d.metin).isEmpty() ? QStringLiteral("\x01") : QString::fromUtf8(d.metin)));
        const db::ResultSet rs = b.db->query(s.sql, s.parametreler);
        QStringList kodlar;
        for (int r = 0; r < rs.rowCount(); ++r)
            kodlar << rs.at(r, rs.columnIndex(QStringLiteral("CARI_KOD"))).toString();
        EXPECT_EQ(kodlar, d.beklenen);
    }
}

}  // namespace
