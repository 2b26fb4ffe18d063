/*
 * Drives TGrid's optional navigator through its named tool buttons and public calls over a
 * 1000-row result set, checking where focus lands. GezginliGrid builds a shown, sized grid with
 * three columns, a sum summary on BAKIYE and the navigator switched on before data arrives, so
 * each test starts with the first row focused. The tests cover moving by record and by page, a
 * bookmark that survives sorting but not new data, and a text filter that narrows the rows, the
 * footer sum and navigation together.
 */
#include "ui/GridSatirlari.h"
#include "ui/grid/GridGezgini.h"
#include "ui/grid/TGrid.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

namespace {

using ui::Gezinti;
using ui::Gosterim;

// 1000 rows, more than one block of the view: "K0000" ... "K0999", every tenth in "ANKARA".
db::ResultSet kayitlar() {
    // Each row holds a zero-padded code, a city that is ANKARA for every tenth index, and the
    // index as a double. The BAKIYE total is therefore 0+1+…+999 = 499500.
    QList<QVariantList> degerler;
    for (int i = 0; i < 1000; ++i)
        degerler.append({QStringLiteral("K%1").arg(i, 4, 10, QLatin1Char('0')),
                         i % 10 == 0 ? QStringLiteral("ANKARA") : QStringLiteral("BURSA"), double(i)});
    return uitest::satirlar({QStringLiteral("KOD"), QStringLiteral("IL"), QStringLiteral("BAKIYE")},
                            degerler);
}

// The constructor sets columns and the summary before the data and shows the grid at 400×300, so
// the view has a real page height for the page buttons.
struct GezginliGrid {
    ui::TGrid grid;
    GezginliGrid() {
        grid.setKolonlar({uitest::kolon(QStringLiteral("KOD")), uitest::kolon(QStringLiteral("IL")),
                          uitest::kolon(QStringLiteral("BAKIYE"), Gosterim::Tutar)});
        // A sum over BAKIYE with the #,##0.00 format, read back through footerMetni in the filter
        // test.
        grid.addOzet({QStringLiteral("BAKIYE"), QString(), ui::OzetTuru::Toplam, QStringLiteral("#,##0.00")});
        grid.setGezgini(true);
        grid.resize(400, 300);
        grid.show();
        grid.setVeri(kayitlar());
    }
    ui::GridGezgini& gezgini() { return *grid.gezgini(); }
    QString odak() { return grid.odakDeger(QStringLiteral("KOD")).toString(); }
    // Buttons are found by object name. A wrong name yields a null pointer, and the click then
    // crashes instead of failing an expectation.
    void tikla(const char* dugme) { grid.findChild<QToolButton*>(QLatin1String(dugme))->click(); }
};

TEST(GridGezgini, IsOptionalAndOffByDefault) {
    ui::TGrid grid;
    EXPECT_EQ(grid.gezgini(), nullptr);
    EXPECT_EQ(grid.findChild<ui::GridGezgini*>(), nullptr);
    grid.setGezgini(true);
    ASSERT_NE(grid.gezgini(), nullptr);
    // Switching the navigator off removes it again, so gezgini() is back to null.
    grid.setGezgini(false);
    EXPECT_EQ(grid.gezgini(), nullptr);
}

TEST(GridGezgini, ButtonsMoveOverRecordsAndPages) {
    GezginliGrid g;
    EXPECT_EQ(g.odak(), QStringLiteral("K0000"));
    g.tikla("btnSon");  // past the rows the view was handed so far
    EXPECT_EQ(g.odak(), QStringLiteral("K0999"));
    g.tikla("btnOnceki");
    EXPECT_EQ(g.odak(), QStringLiteral("K0998"));
    g.tikla("btnIlk");
    g.tikla("btnSonraki");
    EXPECT_EQ(g.odak(), QStringLiteral("K0001"));
    g.tikla("btnSonrakiSayfa");
    // Page size depends on the view height, so only a lower bound is checked. One page back from
    // there must land on K0001 again.
    const int sayfa = g.grid.odakSatir();
    EXPECT_GT(sayfa, 2);
    g.tikla("btnOncekiSayfa");
    EXPECT_EQ(g.odak(), QStringLiteral("K0001"));
    g.tikla("btnOncekiSayfa");  // the first page stops at the first record
    EXPECT_EQ(g.odak(), QStringLiteral("K0000"));
    // Stepping back from the first record keeps focus there; it does not wrap to the end.
    g.tikla("btnOnceki");
    EXPECT_EQ(g.odak(), QStringLiteral("K0000"));
}

TEST(GridGezgini, BookmarkFollowsTheRecordThroughSortingAndIsDroppedWithNewData) {
    GezginliGrid g;
    g.grid.setSiralanabilir(true);
    // Row 42 is bookmarked, then a descending sort puts K0000 last. Going to the bookmark still
    // finds K0042, so the bookmark follows the record, not the row number.
    g.grid.setOdakSatir(42);
    g.tikla("btnYerImiKaydet");
    g.tikla("btnIlk");
    g.grid.tablo()->sortByColumn(0, Qt::DescendingOrder);
    g.tikla("btnSon");
    EXPECT_EQ(g.odak(), QStringLiteral("K0000"));
    g.tikla("btnYerImineGit");
    EXPECT_EQ(g.odak(), QStringLiteral("K0042"));
    // Reloading the data drops the bookmark, so yerImineGit reports false.
    g.grid.setVeri(kayitlar());
    EXPECT_FALSE(g.gezgini().yerImineGit());
}

TEST(GridGezgini, FilterShowsMatchingRowsAndNavigationSkipsTheOthers) {
    GezginliGrid g;
    g.grid.setOdakSatir(5);
    // Before filtering, the footer sums all 1000 balances: 499500, printed with grouping and two
    // decimals.
    EXPECT_EQ(g.grid.footerMetni(QStringLiteral("BAKIYE")), QStringLiteral("499.500,00"));
    g.gezgini().filtreKutusu()->setText(QStringLiteral("ankara"));
    // The filter ignores case, so lowercase ankara matches ANKARA in 100 rows (indices 0, 10, …,
    // 990). Their balances sum to 10×(0+1+…+99) = 49500.
    EXPECT_EQ(g.gezgini().gorunenSatirSayisi(), 100);
    EXPECT_EQ(g.grid.footerMetni(QStringLiteral("BAKIYE")), QStringLiteral("49.500,00"));  // the shown rows
    EXPECT_EQ(g.odak(), QStringLiteral("K0000"));  // the focused row was hidden
    g.tikla("btnSonraki");
    EXPECT_EQ(g.odak(), QStringLiteral("K0010"));
    g.tikla("btnSon");
    EXPECT_EQ(g.odak(), QStringLiteral("K0990"));
    g.tikla("btnOnceki");
    EXPECT_EQ(g.odak(), QStringLiteral("K0980"));
    // New data is filtered as it comes; no match leaves no focus.
    g.grid.setVeri(kayitlar());
    // The filter text stays in force across setVeri, so the fresh 1000 rows are cut to the same
    // 100 at once.
    EXPECT_EQ(g.gezgini().gorunenSatirSayisi(), 100);
    g.gezgini().setFiltre(QStringLiteral("İZMİR"));
    EXPECT_EQ(g.gezgini().gorunenSatirSayisi(), 0);
    EXPECT_EQ(g.grid.odakSatir(), -1);
    // An empty filter brings back all rows and the full total.
    g.gezgini().setFiltre(QString());
    EXPECT_EQ(g.gezgini().gorunenSatirSayisi(), 1000);
    EXPECT_EQ(g.grid.footerMetni(QStringLiteral("BAKIYE")), QStringLiteral("499.500,00"));
}

}  // namespace
