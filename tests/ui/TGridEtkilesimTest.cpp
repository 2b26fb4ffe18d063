/*
 * Checks TGrid behaviour that needs live input or kept state: row-action signals from keys and
 * double clicks, copying to the clipboard, in-place editing through a save callback, finding a
 * remembered row again after a reload, mapping a sorted selection back to data rows, fetching rows
 * in blocks, storing column widths in settings, detail grids that follow the focused row, and the
 * export entry in the context menu. EkrandakiGrid shows a two-column grid offscreen so mouse and
 * key events land on laid-out cells. Tests that only read the model use grids that are never
 * shown.
 */
#include "ui/GridSatirlari.h"
#include "ui/grid/TGrid.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QTabWidget>
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

namespace {

using ui::Gosterim;
using ui::GridKolonu;

using uitest::kolon;
using uitest::satirlar;

// The TUTAR values 10, 1234.5 and 7.25 give a known descending order, which the selection test
// relies on.
db::ResultSet urunler() {
    return satirlar(
        {QStringLiteral("stok_kodu"), QStringLiteral("TUTAR")},
        {{QStringLiteral("A-1"), 10.0}, {QStringLiteral("B-2"), 1234.5}, {QStringLiteral("C-3"), 7.25}});
}

// A grid on screen (offscreen), with two columns over urunler().
struct EkrandakiGrid {
    ui::TGrid grid;
    // The grid waits until its window is exposed before data arrives, so visualRect and the
    // synthetic mouse events later map to real cell positions.
    EkrandakiGrid() {
        grid.setKolonlar({kolon(QStringLiteral("stok_kodu"), Gosterim::Metin, {}, QStringLiteral("grdStokKodu")),
                          kolon(QStringLiteral("TUTAR"), Gosterim::Tutar)});
        grid.resize(500, 300);
        grid.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
        grid.setVeri(urunler());
    }
    QModelIndex hucre(int r, int c) const { return grid.tablo()->model()->index(r, c); }
    // The table gets the focus first so the key events sent to it afterwards are handled as
    // keyboard input on the current cell.
    void odakla(int r, int c) {
        grid.tablo()->setFocus();
        grid.tablo()->setCurrentIndex(hucre(r, c));
    }
};

// Return and keypad Enter each raise satirEylemi, but Shift+Return does not, which is why exactly
// two signals are expected. Each signal carries the data row and the column's name: grdStokKodu
// for the named column, and the field TUTAR for the column without a name.
TEST(TGridKlavye, EnterAndDoubleClickRaiseTheRowActionWithTheColumnName) {
    EkrandakiGrid e;
    QSignalSpy eylem(&e.grid, &ui::TGrid::satirEylemi);
    e.odakla(1, 0);
    QTest::keyClick(e.grid.tablo(), Qt::Key_Return);
    QTest::keyClick(e.grid.tablo(), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(e.grid.tablo(), Qt::Key_Return, Qt::ShiftModifier);
    ASSERT_EQ(eylem.size(), 2);
    for (const QList<QVariant>& e1 : eylem) {
        EXPECT_EQ(e1[0].toInt(), 1);
        EXPECT_EQ(e1[1].toString(), QStringLiteral("grdStokKodu"));
    }

    QWidget* alan = e.grid.tablo()->viewport();
    const QPoint nokta = e.grid.tablo()->visualRect(e.hucre(2, 1)).center();
    QTest::mousePress(alan, Qt::LeftButton, {}, nokta);  // the view acts on the cell pressed first
    QTest::mouseDClick(alan, Qt::LeftButton, {}, nokta);
    ASSERT_EQ(eylem.size(), 3);
    EXPECT_EQ(eylem[2][0].toInt(), 2);
    EXPECT_EQ(eylem[2][1].toString(), QStringLiteral("TUTAR"));

    // Once closed, the grid has no current row, so Enter raises no signal.
    e.grid.kapat();  // no row: nothing to act on
    QTest::keyClick(e.grid.tablo(), Qt::Key_Return);
    EXPECT_EQ(eylem.size(), 3);
}

// The copy uses the shown text rather than the raw value, so 1234.5 reaches the clipboard as
// 1.234,50.
TEST(TGridKlavye, CtrlCCopiesTheFocusedCellAsShown) {
    EkrandakiGrid e;
    e.odakla(1, 1);
    QApplication::clipboard()->clear();
    QTest::keyClick(e.grid.tablo(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1.234,50"));
    e.odakla(2, 0);
    e.grid.kopyalaEylemi()->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("C-3"));
}

TEST(TGridDuzenleme, AcceptedValuesStayRejectedOnesAreDropped) {
    EkrandakiGrid e;
    GridKolonu miktar = kolon(QStringLiteral("MIKTAR"), Gosterim::Tamsayi);
    miktar.duzenleyici = ui::Duzenleyici::SpinMiktar;
    GridKolonu onay = kolon(QStringLiteral("ONAY"), Gosterim::OnayKutusu);
    onay.duzenleyici = ui::Duzenleyici::OnayKutusu;
    e.grid.setKolonlar({kolon(QStringLiteral("KOD")), miktar, onay});
    // The footer adds up MIKTAR over every row. After row 0 changes from 2 to 5, the total is 5 +
    // 3 = 8.
    e.grid.addOzet(
        {QStringLiteral("MIKTAR"), QStringLiteral("Toplam"), ui::OzetTuru::Toplam, QStringLiteral(",0.")});
    e.grid.setVeri(satirlar(
        {QStringLiteral("KOD"), QStringLiteral("MIKTAR"), QStringLiteral("ONAY")},
        {{QStringLiteral("A"), 2, QStringLiteral("H")}, {QStringLiteral("B"), 3, QStringLiteral("E")}}));
    QList<std::tuple<int, QString, QVariant>> gonderilen;
    // The save callback sees every committed edit. A false return drops the new value, so the grid
    // keeps the old one.
    e.grid.setKaydetme([&](int satir, const QString& alan, const QVariant& yeni) {
        gonderilen.append({satir, alan, yeni});
        // A MIKTAR above 100 is refused. So 500 reaches the callback, as recorded in gonderilen,
        // but row 1 keeps 3 and the footer stays at 8.
        return !(alan == QLatin1String("MIKTAR") && yeni.toInt() > 100);  // the list's own check
    });

    const auto miktarGir = [&](int satir, int deger) {
        e.odakla(satir, 1);
        e.grid.tablo()->edit(e.hucre(satir, 1));
        auto* spin = e.grid.tablo()->viewport()->findChild<QSpinBox*>();
        ASSERT_NE(spin, nullptr);
        spin->setValue(deger);
        QTest::keyClick(spin, Qt::Key_Return);  // commits and closes the editor, queued
        // processEvents delivers the queued commit. Flushing DeferredDelete then destroys the old
        // editor, so the next findChild cannot pick up a stale spin box.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    miktarGir(0, 5);
    EXPECT_EQ(e.grid.deger(0, QStringLiteral("MIKTAR")), QVariant(5));
    EXPECT_EQ(e.grid.metin(0, QStringLiteral("MIKTAR")), QStringLiteral("5"));
    EXPECT_EQ(e.grid.footerMetni(QStringLiteral("MIKTAR")), QStringLiteral("Toplam 8"));
    miktarGir(1, 500);
    EXPECT_EQ(e.grid.deger(1, QStringLiteral("MIKTAR")), QVariant(3));
    EXPECT_EQ(e.grid.footerMetni(QStringLiteral("MIKTAR")), QStringLiteral("Toplam 8"));

    // Space toggles a check box and posts the value in the column's own style.
    e.odakla(0, 2);
    // The check box column stores its codes as E and H, so Space turns H into E.
    QTest::keyClick(e.grid.tablo(), Qt::Key_Space);
    EXPECT_EQ(e.grid.deger(0, QStringLiteral("ONAY")).toString(), QStringLiteral("E"));

    ASSERT_EQ(gonderilen.size(), 3);
    EXPECT_EQ(gonderilen[0], std::make_tuple(0, QStringLiteral("MIKTAR"), QVariant(5)));
    EXPECT_EQ(gonderilen[1], std::make_tuple(1, QStringLiteral("MIKTAR"), QVariant(500)));
    EXPECT_EQ(gonderilen[2], std::make_tuple(0, QStringLiteral("ONAY"), QVariant(QStringLiteral("E"))));

    // Columns without an editor cannot be edited, and new data drops the accepted values.
    EXPECT_FALSE(e.hucre(0, 0).flags() & Qt::ItemIsEditable);
    // Loading new data replaces the values accepted by editing, so MIKTAR reads 2 again.
    e.grid.setVeri(satirlar({QStringLiteral("KOD"), QStringLiteral("MIKTAR"), QStringLiteral("ONAY")},
                            {{QStringLiteral("A"), 2, QStringLiteral("H")}}));
    EXPECT_EQ(e.grid.deger(0, QStringLiteral("MIKTAR")), QVariant(2));
}

// The grid remembers the stok_kodu of focused row 2, C-3. In the next data C-3 is at row 1, so
// hatirlananSatiraGit moves the focus there. In the third data no row has C-3, so it returns false
// and the focus stays on row 0.
TEST(TGridOdak, TheRememberedRowIsFoundAgainAfterReload) {
    ui::TGrid grid;
    grid.setKolonlar({kolon(QStringLiteral("stok_kodu")), kolon(QStringLiteral("TUTAR"), Gosterim::Tutar)});
    grid.setVeri(urunler());
    grid.setOdakSatir(2);
    grid.satiriHatirla(QStringLiteral("stok_kodu"));

    grid.setVeri(
        satirlar({QStringLiteral("stok_kodu"), QStringLiteral("TUTAR")},
                 {{QStringLiteral("X-0"), 1}, {QStringLiteral("C-3"), 2}, {QStringLiteral("A-1"), 3}}));
    EXPECT_EQ(grid.odakSatir(), 0);  // new data starts on the first row
    EXPECT_TRUE(grid.hatirlananSatiraGit());
    EXPECT_EQ(grid.odakSatir(), 1);

    grid.setVeri(
        satirlar({QStringLiteral("stok_kodu"), QStringLiteral("TUTAR")}, {{QStringLiteral("Z-9"), 1}}));
    EXPECT_FALSE(grid.hatirlananSatiraGit());
    EXPECT_EQ(grid.odakSatir(), 0);
}

// With multiple selection and sorting on, the selection is made on view rows but reported as data
// rows.
TEST(TGridOdak, MultipleSelectionGivesDataRows) {
    ui::TGrid grid;
    grid.setKolonlar({kolon(QStringLiteral("stok_kodu")), kolon(QStringLiteral("TUTAR"), Gosterim::Tutar)});
    grid.setCokluSecim(true);
    grid.setSiralanabilir(true);
    grid.setVeri(urunler());
    grid.tablo()->horizontalHeader()->setSortIndicator(1, Qt::DescendingOrder);  // B-2, A-1, C-3
    QItemSelectionModel* secim = grid.tablo()->selectionModel();
    const QAbstractItemModel* m = grid.tablo()->model();
    secim->select(m->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    secim->select(m->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // View rows 0 and 2 hold B-2 and C-3, which are data rows 1 and 2 in urunler().
    EXPECT_EQ(grid.seciliSatirlar(), (QList<int>{1, 2}));
}

// The view's model receives rows 256 at a time, while satirSayisi counts all 1000. fetchMore adds
// one more block, bringing it to 512. Focusing row 900 fetches as far as needed, here the rest, so
// nothing is left to fetch.
TEST(TGridBloklar, RowsReachTheViewInBlocksAndFocusFetchesWhatItNeeds) {
    ui::TGrid grid;
    grid.setKolonlar({kolon(QStringLiteral("N"), Gosterim::Tamsayi)});
    QList<QVariantList> veri;
    for (int i = 0; i < 1000; ++i)
        veri.append(QVariantList{i});
    grid.setVeri(satirlar({QStringLiteral("N")}, veri));
    QAbstractItemModel* m = grid.tablo()->model();
    EXPECT_EQ(grid.satirSayisi(), 1000);
    EXPECT_EQ(m->rowCount(), 256);
    ASSERT_TRUE(m->canFetchMore({}));
    m->fetchMore({});
    EXPECT_EQ(m->rowCount(), 512);
    grid.setOdakSatir(900);
    EXPECT_EQ(m->rowCount(), 1000);
    EXPECT_FALSE(m->canFetchMore({}));
    EXPECT_EQ(grid.odakDeger(QStringLiteral("N")), QVariant(900));
    EXPECT_EQ(grid.tablo()->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
}

// Widths are stored under the key made of the installation, the grid's objectName and the column's
// name, or its field when the column has no name.
TEST(TGridGenislik, WidthsAreStoredPerGridUnderTheInstallationKey) {
    TempFolder dir;
    QSettings ayarlar(dir.file(QStringLiteral("kullanici.ini")), QSettings::IniFormat);
    const QList<GridKolonu> kolonlar = {
        kolon(QStringLiteral("stok_kodu"), Gosterim::Metin, {}, QStringLiteral("grdStokKodu")),
        kolon(QStringLiteral("TUTAR"), Gosterim::Tutar)};
    {
        ui::TGrid grid;
        grid.setObjectName(QStringLiteral("grdAramaView"));
        grid.setKolonlar(kolonlar);
        grid.tablo()->horizontalHeader()->resizeSection(0, 123);  // the user's drag
        grid.setKolonGenislik(QStringLiteral("TUTAR"), 77);
        // The list limits the save to the named columns, so TUTAR is not written until the second
        // call saves all columns.
        grid.genislikleriKaydet(ayarlar, QStringLiteral("Belmora"), {QStringLiteral("grdStokKodu")});
        EXPECT_EQ(ayarlar.value(QStringLiteral("Belmora/grdAramaView/grdStokKodu")).toInt(), 123);
        EXPECT_FALSE(ayarlar.contains(QStringLiteral("Belmora/grdAramaView/TUTAR")));
        grid.genislikleriKaydet(ayarlar, QStringLiteral("Belmora"));
    }
    ui::TGrid grid;
    grid.setObjectName(QStringLiteral("grdAramaView"));
    grid.setKolonlar(kolonlar);
    grid.genislikleriYukle(ayarlar, QStringLiteral("Belmora"));
    EXPECT_EQ(grid.kolonGenislik(QStringLiteral("grdStokKodu")), 123);
    EXPECT_EQ(grid.tablo()->horizontalHeader()->sectionSize(1), 77);

    // Loading under another installation key finds nothing stored, so the column keeps its
    // unloaded width of 80.
    ui::TGrid baska;  // another installation's widths are not this one's
    baska.setObjectName(QStringLiteral("grdAramaView"));
    baska.setKolonlar(kolonlar);
    baska.genislikleriYukle(ayarlar, QStringLiteral("Varnel"));
    EXPECT_EQ(baska.kolonGenislik(QStringLiteral("grdStokKodu")), 80);
}

// The reader runs once per focused row. setVeri focuses row 0 and reads S1, then setOdakSatir(1)
// reads S2, which gives two reads. Closing the master grid closes the detail grid too.
TEST(TGridDetay, TheDetailGridFollowsTheFocusedRow) {
    ui::TGrid siparisler;
    siparisler.setKolonlar({kolon(QStringLiteral("SIPNO"))});
    int okuma = 0;
    siparisler.setDetay({kolon(QStringLiteral("STOK"))}, [&okuma](const ui::GridSatiri& s) {
        ++okuma;
        const QString no = s.deger(QStringLiteral("SIPNO")).toString();
        return satirlar({QStringLiteral("STOK")},
                        {{QString(no + QStringLiteral("-1"))}, {QString(no + QStringLiteral("-2"))}});
    });
    ui::TGrid* kalemler = siparisler.detayGrid();
    ASSERT_NE(kalemler, nullptr);
    EXPECT_FALSE(kalemler->acik());

    siparisler.setVeri(satirlar({QStringLiteral("SIPNO")}, {{QStringLiteral("S1")}, {QStringLiteral("S2")}}));
    EXPECT_EQ(kalemler->deger(1, QStringLiteral("STOK")).toString(), QStringLiteral("S1-2"));
    siparisler.setOdakSatir(1);
    EXPECT_EQ(kalemler->deger(0, QStringLiteral("STOK")).toString(), QStringLiteral("S2-1"));
    EXPECT_EQ(okuma, 2);
    siparisler.kapat();
    EXPECT_FALSE(kalemler->acik());
}

TEST(TGridDetay, ACaptionPutsTheDetailOnATabOfThatName) {
    ui::TGrid siparisler;
    siparisler.setKolonlar({kolon(QStringLiteral("SIPNO"))});
    siparisler.setDetay({kolon(QStringLiteral("STOK"))}, [](const ui::GridSatiri&) { return db::ResultSet(); },
                        QStringLiteral("Stok Bilgileri"));
    // QTabWidget places its pages inside an internal stacked widget, so the tab widget is the
    // detail grid's grandparent.
    auto* sekmeler = qobject_cast<QTabWidget*>(siparisler.detayGrid()->parentWidget()->parentWidget());
    ASSERT_NE(sekmeler, nullptr);
    EXPECT_EQ(sekmeler->tabText(0), QStringLiteral("Stok Bilgileri"));
    EXPECT_EQ(sekmeler->widget(0), siparisler.detayGrid());
}

// Every grid has the export action in its context menu, but the action stays hidden unless the
// grid's owner makes it visible, as the lookup window does.
TEST(TGridMenu, ExportIsHiddenUntilAListShowsIt) {
    ui::TGrid grid;
    ASSERT_NE(grid.excelAktarEylemi(), nullptr);
    EXPECT_EQ(grid.excelAktarEylemi()->text(), QStringLiteral("Excel'e Aktar"));
    EXPECT_FALSE(grid.excelAktarEylemi()->isVisible());
    EXPECT_TRUE(grid.baglamMenusu()->actions().contains(grid.excelAktarEylemi()));
}

}  // namespace
