/*
 * Tests the main list window: its catalogue of pages, tabs and tool buttons, page switching, the
 * setters that show or hide controls, its timers, status panels, legend strip, style sheet,
 * dimming overlay, wheel redirection and arrow placement. Most tests use the fixture's frame,
 * which gtest builds anew for every test; the effects table builds a fresh window for each row
 * instead. Many tests are table-driven: a local Row array pairs an input with its expected
 * outcome, and a loop checks each row, labelling failures with SCOPED_TRACE or a streamed name.
 * Tests that need real geometry, exposure or event delivery call showFrame first.
 */
#include "app/TProperties.h"
#include "app/windows/TfrmListeMain.h"
#include "app/windows/TfrmListeMainYardimcilar.h"
#include "support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include <functional>
#include <set>

#include <gtest/gtest.h>

using namespace app;

namespace {

// Captions hold Turkish letters written as UTF-8 bytes; QLatin1String would read each byte as its
// own character, so those literals go through fromUtf8 instead.
QString str(const char* utf8) {
    return QString::fromUtf8(utf8);
}

class MainFrameTest : public ::testing::Test {
protected:
    // A failed ASSERT inside this void helper returns only from the helper, so the calling test
    // keeps running after it.
    void showFrame() {
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }

    // Searches every descendant by object name and yields nullptr when none has it.
    QWidget* child(const char* name) { return frame.findChild<QWidget*>(QLatin1String(name)); }

    TfrmListeMain frame;
};

// Counts the wheel events that reach a widget.
class WheelCounter final : public QObject {
public:
    int count = 0;

protected:
    // Returns false so the event still reaches the watched widget; a count of zero therefore means
    // no wheel event was delivered to it.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Wheel) {
            ++count;
        }
        return false;
    }
};

}  // namespace

// ---- The page and tab catalogue

TEST_F(MainFrameTest, EveryPageAndTabIsBuiltOnceAndFoundByName) {
    // A single set gathers page, tab-control, tab and action names, so any name used twice
    // anywhere in the catalogues makes an insert return false.
    std::set<QString> names;
    for (const PageDef& page : pageCatalogue()) {
        const QString pageName = QLatin1String(page.objectName);
        EXPECT_TRUE(names.insert(pageName).second) << pageName.toStdString();
        EXPECT_TRUE(names.insert(QLatin1String(page.tabControlName)).second) << page.tabControlName;
        // ASSERT stops this test before the lookups below dereference a missing page.
        ASSERT_NE(frame.page(pageName), nullptr) << page.objectName;
        EXPECT_NE(toolButtonForPage(pageName), nullptr) << "no tool button shows " << page.objectName;
        QTabWidget* tabs = frame.pageTabs(pageName);
        ASSERT_NE(tabs, nullptr) << page.objectName;
        // An exact count means a page carries no tabs beyond those its definition lists.
        EXPECT_EQ(tabs->count(), static_cast<int>(page.tabs.size()));

        for (const TabDef& tab : page.tabs) {
            const QString tabName = QLatin1String(tab.objectName);
            EXPECT_TRUE(names.insert(tabName).second) << tab.objectName;
            QWidget* widget = frame.tab(pageName, tabName);
            ASSERT_NE(widget, nullptr) << tab.objectName;
            // Unique in the whole window, so a feature can find its tab without knowing the page.
            EXPECT_EQ(frame.findChildren<QWidget*>(tabName).size(), 1) << tab.objectName;
            EXPECT_EQ(tabs->tabText(tabs->indexOf(widget)), str(tab.caption));
            // Features add their controls to the tab's layout.
            EXPECT_NE(widget->layout(), nullptr) << tab.objectName;
        }
    }
    // Action names go into the same set, so an action may not reuse any page or tab name.
    for (const ToolButtonDef& button : toolButtonCatalogue()) {
        const QString name = QLatin1String(button.actionName);
        EXPECT_TRUE(names.insert(name).second) << button.actionName;
        ASSERT_NE(frame.toolAction(name), nullptr) << button.actionName;
        ASSERT_NE(frame.toolButton(name), nullptr) << button.actionName;
        // The icon is rendered at 32 by 32; a null pixmap means the resource could not be loaded.
        EXPECT_FALSE(frame.toolAction(name)->icon().pixmap(32, 32).isNull())
            << "icon missing from the resources: " << button.icon;
    }
}

TEST_F(MainFrameTest, PagesStartOnTheirDesignatedTabWithTheNamesOtherFeaturesUse) {
    struct Row {
        const char* page;
        const char* tab;
        const char* caption;
        bool startTab;
    };
    // startTab marks the tab that is current when the window is built; on the virtual POS page
    // neither listed tab is current at start.
    const Row rows[] = {
        {sayfa::Arama, "tabStokListesi", "Stok Listesi", true},
        {sayfa::Arama, "tabOemNumaralari", "OEM Numaraları", false},
        {sayfa::Siparis, "tabOnaylanmamisSiparisler", "Onaylanmamış Siparişler", true},
        {sayfa::Siparis, "tabSiparisBakiyeleri", "Sipariş Bakiyeleri", false},
        {sayfa::Finans, "tabCariHareket", "Cari Hareket", true},
        {sayfa::Finans, "tabBankaHesaplari", "Banka Hesapları", false},
        {sayfa::Stok, "tabBugunGiren", "Bugün Giren Ürünler", true},
        {sayfa::Plasiyer, "tabPlasiyerSiparisAnaliz", "Plasiyer Sipariş Analiz", true},
        {sayfa::SatisDestek, "tabSiparisOnay", "Sipariş Onay", true},
        {sayfa::SatisDestek, "tabOnlineMusteri", "Online Müşteri", false},
        {sayfa::SatisDestek, "tabIslemler", "İşlemler", false},
        {sayfa::SatisDestek, "tabTumPlasiyerMarkaAnalizi", "Marka Satiş Analizi", false},
        {sayfa::SanalPos, "tabPos", "Sanal Pos İşlem", false},
        {sayfa::SanalPos, "tabPosMakbuz", "Pos Makbuzları", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tab);
        QTabWidget* tabs = frame.pageTabs(QLatin1String(row.page));
        ASSERT_NE(tabs, nullptr);
        QWidget* tab = frame.tab(QLatin1String(row.page), QLatin1String(row.tab));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tabs->tabText(tabs->indexOf(tab)), str(row.caption));
        // Each row checks its tab against the page's current widget, so a true row also means no
        // other tab of that page is current.
        EXPECT_EQ(tabs->currentWidget() == tab, row.startTab);
    }
    // Unknown names answer nothing instead of failing.
    EXPECT_EQ(frame.tab(QLatin1String(sayfa::Arama), QStringLiteral("tabYok")), nullptr);
    // A name that is not a page, even one shaped like a tab name, yields nullptr.
    EXPECT_EQ(frame.pageTabs(QStringLiteral("tabYok")), nullptr);
}

// ---- Tool buttons and pages

TEST_F(MainFrameTest, ToolButtonsSwitchPagesAndStayPressed) {
    // Mouse clicks need an exposed window to reach the buttons.
    showFrame();
    QSignalSpy shown(&frame, &TfrmListeMain::pageShown);
    for (const ToolButtonDef& def : toolButtonCatalogue()) {
        // Buttons with no page run commands and are checked elsewhere.
        if (def.page == nullptr) {
            continue;
        }
        SCOPED_TRACE(def.actionName);
        const QString name = QLatin1String(def.actionName);
        // Some page buttons start hidden, as the virtual POS test below asserts, so each is made
        // visible before the click.
        frame.setToolButtonVisible(name, true);
        QTest::mouseClick(frame.toolButton(name), Qt::LeftButton);
        EXPECT_EQ(frame.currentPageName(), QLatin1String(def.page));
        EXPECT_TRUE(frame.toolAction(name)->isChecked());
        ASSERT_FALSE(shown.isEmpty());
        // takeLast removes the newest pageShown emission; its first argument is the page name.
        EXPECT_EQ(shown.takeLast().at(0).toString(), QLatin1String(def.page));
    }
    // Only one page button is pressed at a time.
    int pressed = 0;
    // Every catalogued action is counted, command buttons included, so a command left checked
    // would fail this too.
    for (const ToolButtonDef& def : toolButtonCatalogue()) {
        pressed += frame.toolAction(QLatin1String(def.actionName))->isChecked() ? 1 : 0;
    }
    EXPECT_EQ(pressed, 1);
}

TEST_F(MainFrameTest, ShowingAPageInCodePressesItsButtonEvenWhenHiddenAndCommandsKeepThePage) {
    ASSERT_FALSE(frame.toolAction(QStringLiteral("actSanalPos"))->isVisible());
    // showTab switches both the page and its tab, and checks the page's button though that button
    // stays hidden.
    frame.showTab(QLatin1String(sayfa::SanalPos), QStringLiteral("tabPos"));
    EXPECT_EQ(frame.currentPageName(), QLatin1String(sayfa::SanalPos));
    EXPECT_TRUE(frame.toolAction(QStringLiteral("actSanalPos"))->isChecked());
    EXPECT_EQ(frame.pageTabs(QLatin1String(sayfa::SanalPos))->currentWidget()->objectName(),
              QStringLiteral("tabPos"));

    // Triggering these two command actions must not change the current page.
    frame.toolAction(QStringLiteral("actSifreDegistir"))->trigger();
    frame.toolAction(QStringLiteral("actHakkinda"))->trigger();
    EXPECT_EQ(frame.currentPageName(), QLatin1String(sayfa::SanalPos));

    // An unknown page name leaves the current page as it was.
    frame.showPage(QStringLiteral("tabYok"));
    EXPECT_EQ(frame.currentPageName(), QLatin1String(sayfa::SanalPos));
}

TEST_F(MainFrameTest, FrameOpensOnTheSearchPage) {
    EXPECT_EQ(frame.currentPageName(), QLatin1String(sayfa::Arama));
    EXPECT_TRUE(frame.toolAction(QStringLiteral("actArama"))->isChecked());
    // The customer bar starts with no visible buttons, so it is hidden.
    EXPECT_TRUE(frame.toolBar(ToolBarId::Customer)->isHidden()) << "a bar without visible buttons shows";
}

// ---- What settings, customer load and permissions change

TEST_F(MainFrameTest, ScreenEffectsLandOnTheirControls) {
    // Each row names an effect, applies it through a setter and then states a condition that must
    // hold.
    struct Row {
        const char* what;
        std::function<void(TfrmListeMain&)> apply;
        std::function<bool(TfrmListeMain&)> holds;
    };
    // These builders capture pointers to string literals, which live for the whole program, so the
    // returned predicates can run later.
    auto actionVisible = [](const char* name) {
        return [name](TfrmListeMain& f) { return f.toolAction(QLatin1String(name))->isVisible(); };
    };
    auto tabVisible = [](const char* page, const char* tab) {
        return
            [page, tab](TfrmListeMain& f) { return f.isTabVisible(QLatin1String(page), QLatin1String(tab)); };
    };
    const Row rows[] = {
        {"catalogue button with its caption",
         [](TfrmListeMain& f) { f.setCatalogButton(true, QStringLiteral("TecDoc")); },
         [](TfrmListeMain& f) {
             QAction* a = f.toolAction(QStringLiteral("actRepxpert"));
             // One setter both shows the catalogue button and renames it.
             return a->isVisible() && a->text() == QStringLiteral("TecDoc");
         }},
        {"returns button", [](TfrmListeMain& f) { f.setIadeButonuVisible(true); }, actionVisible("actIade")},
        {"sales-support button", [](TfrmListeMain& f) { f.setSatisDestekButonuVisible(true); },
         actionVisible("actSatisDestek")},
        {"representative button", [](TfrmListeMain& f) { f.setPlasiyerButonuVisible(true); },
         actionVisible("actPlasiyer")},
        {"customer information shown and enabled",
         [](TfrmListeMain& f) { f.setMusteriBilgileriEnabled(true); },
         [](TfrmListeMain& f) {
             // The customer bar was hidden while none of its buttons showed; making one visible
             // must bring the bar back.
             QAction* a = f.toolAction(QStringLiteral("actMusteriBilgileri"));
             // Its bar had no visible button before and was hidden with them.
             return a->isVisible() && a->isEnabled() && !f.toolBar(ToolBarId::Customer)->isHidden();
         }},
        {"account movements hidden", [](TfrmListeMain& f) { f.setCariHareketVisible(false); },
         [](TfrmListeMain& f) {
             return !f.isTabVisible(QLatin1String(sayfa::Finans), QStringLiteral("tabCariHareket"));
         }},
        {"pending documents hidden", [](TfrmListeMain& f) { f.setBeklemedekiEvrakVisible(false); },
         [](TfrmListeMain& f) {
             return !f.isTabVisible(QLatin1String(sayfa::Finans), QStringLiteral("tabBeklemedekiEvrak"));
         }},
        {"best sellers hidden", [](TfrmListeMain& f) { f.setEnCokSatanVisible(false); },
         [](TfrmListeMain& f) {
             return !f.isTabVisible(QLatin1String(sayfa::Stok), QStringLiteral("tabEnCokSatan"));
         }},
        // Three pages carry a brand analysis; the permission is about the customer's own one.
        {"customer brand analysis hidden, the representative's stays",
         [](TfrmListeMain& f) { f.setMarkaSatisAnaliziVisible(false); },
         [](TfrmListeMain& f) {
             // The representative page's brand analysis must stay visible, so the setter affects
             // only the customer's tab.
             return !f.isTabVisible(QLatin1String(sayfa::Stok), QStringLiteral("tabCariMarkaAnalizi")) &&
                    f.isTabVisible(QLatin1String(sayfa::Plasiyer), QStringLiteral("tabPlasiyerMarkaAnalizi"));
         }},
        {"virtual POS tab and button", [](TfrmListeMain& f) { f.setSanalPosVisible(true); },
         [tabVisible](TfrmListeMain& f) {
             // A single call shows both the tool button and the tab on its page.
             return f.toolAction(QStringLiteral("actSanalPos"))->isVisible() &&
                    tabVisible(sayfa::SanalPos, "tabPos")(f);
         }},
        {"virtual POS withdrawn", [](TfrmListeMain& f) { f.setSanalPosVisible(false); },
         [](TfrmListeMain& f) {
             return !f.toolAction(QStringLiteral("actSanalPos"))->isVisible() &&
                    !f.isTabVisible(QLatin1String(sayfa::SanalPos), QStringLiteral("tabPos"));
         }},
        {"customer-name bar hidden", [](TfrmListeMain& f) { f.setMusteriIsimCubuguVisible(false); },
         [](TfrmListeMain& f) { return f.findChild<QLabel*>(QStringLiteral("pnlMusteriIsim"))->isHidden(); }},
        {"customer name", [](TfrmListeMain& f) { f.setMusteriIsmi(QStringLiteral("ÖZGÜR OTO YEDEK PARÇA")); },
         [](TfrmListeMain& f) {
             return f.findChild<QLabel*>(QStringLiteral("pnlMusteriIsim"))->text() ==
                    QStringLiteral("ÖZGÜR OTO YEDEK PARÇA");
         }},
        {"footer shown", [](TfrmListeMain& f) { f.setFooterVisible(true); },
         [](TfrmListeMain& f) { return !f.footerPanel()->isHidden(); }},
        {"representative card",
         [](TfrmListeMain& f) {
             f.showTemsilciKarti(QStringLiteral("Ayşe Kaya"), QStringLiteral("0532 111 22 33"),
                                 QStringLiteral("ayse@belmora.com.tr"));
         },
         [](TfrmListeMain& f) {
             return !f.findChild<QFrame*>(QStringLiteral("grpTemsilci"))->isHidden() &&
                    f.findChild<QLabel*>(QStringLiteral("lblTemsilciAd"))->text() ==
                        QStringLiteral("Ayşe Kaya") &&
                    f.findChild<QLabel*>(QStringLiteral("lblTemsilciCep"))->text() ==
                        QStringLiteral("0532 111 22 33") &&
                    f.findChild<QLabel*>(QStringLiteral("lblTemsilciEmail"))->text() ==
                        QStringLiteral("ayse@belmora.com.tr");
         }},
        {"right banner timer alone", [](TfrmListeMain& f) { f.startBannerTimer(BannerYeri::Sag, 5000); },
         [](TfrmListeMain& f) {
             // The interval is in milliseconds; only the right banner's timer may start, so with
             // 5000 it fires every five seconds while the left and footer timers stay off.
             return f.tmrBannerRight().isActive() && f.tmrBannerRight().interval() == 5000 &&
                    !f.tmrBannerLeft().isActive() && !f.tmrFooter().isActive();
         }},
        {"order-approval timer on", [](TfrmListeMain& f) { f.setSiparisOnayTimerEnabled(true); },
         [](TfrmListeMain& f) { return f.tmrSiparisOnay().isActive(); }},
        {"card-payment timer off again",
         [](TfrmListeMain& f) {
             // Enabling and then disabling must leave the timer stopped, not running from the
             // first call.
             f.setPosBildirimTimerEnabled(true);
             f.setPosBildirimTimerEnabled(false);
         },
         [](TfrmListeMain& f) { return !f.TimerPos().isActive(); }},
        {"basket page is the active page", [](TfrmListeMain& f) { f.showPage(QLatin1String(sayfa::Sepet)); },
         [](TfrmListeMain& f) { return f.sepetSayfasiAktif(); }},
    };
    // A fresh window per row keeps one row's effects, such as POS shown and then withdrawn, from
    // reaching the next row.
    for (const Row& row : rows) {
        // This window is never shown, so widgets are checked with isHidden, which reflects
        // explicit hiding, rather than isVisible, which stays false for an unshown window;
        // QAction::isVisible is the action's own flag and works either way.
        TfrmListeMain fresh;
        row.apply(fresh);
        EXPECT_TRUE(row.holds(fresh)) << row.what;
    }
}

TEST_F(MainFrameTest, NoTimerRunsBeforeStartUpStartsIt) {
    // findChildren searches recursively, so timers owned by nested widgets are counted too.
    const auto timers = frame.findChildren<QTimer*>();
    EXPECT_GE(timers.size(), 11);
    for (QTimer* timer : timers) {
        // Only timers named with these prefixes are checked; any other timer may be running.
        if (timer->objectName().startsWith(QLatin1String("tmr")) || timer->objectName().startsWith("Timer")) {
            EXPECT_FALSE(timer->isActive()) << timer->objectName().toStdString();
        }
    }
    // The accessor must return the child timer object itself, not a copy.
    EXPECT_EQ(frame.findChild<QTimer*>(QStringLiteral("tmrFooter")), &frame.tmrFooter());
}

TEST_F(MainFrameTest, BannerTimerEventsNameTheirPlace) {
    QSignalSpy events(&frame, &TfrmListeMain::bannerTimerEvent);
    // Running the event directly emits at once with Sag, so it is recorded before the timed Alt
    // event.
    frame.runBannerTimerEvent(BannerYeri::Sag);
    frame.startBannerTimer(BannerYeri::Alt, 1);
    // The 1 ms timer fires only inside the event loop that wait runs, waiting up to one second.
    ASSERT_TRUE(events.wait(1000));
    frame.stopTimers();
    // At least two, since the 1 ms timer may fire more than once before it is stopped.
    ASSERT_GE(events.size(), 2);
    EXPECT_EQ(events.at(0).at(0).value<BannerYeri>(), BannerYeri::Sag);
    EXPECT_EQ(events.at(1).at(0).value<BannerYeri>(), BannerYeri::Alt);
    // stopTimers must stop the footer timer that startBannerTimer just started for the bottom
    // place.
    EXPECT_FALSE(frame.tmrFooter().isActive());
}

// ---- Status bar

TEST_F(MainFrameTest, StatusPanelsStartWithTheirLabelsAndTakeNewTexts) {
    // Panel 5 starts empty and is the one the information text fills.
    const char* const initial[] = {"Kodu : ", "Ünvanı : ", "Terminal No: ", "K1 : ", "Tel: ", ""};
    for (int i = 0; i < TfrmListeMain::kStatusPanelCount; ++i) {
        EXPECT_EQ(frame.statusPanelText(i), str(initial[i])) << i;
    }
    // Both setters write a panel by index; the panel keeps no label of its own, so the caller
    // passes the label with the value.
    frame.setDurumPaneli(0, QStringLiteral("Kodu : 120.01.003"));
    frame.setStatusPanel(4, QStringLiteral("Tel: 0216 555 44 33"));
    // The information text lands in panel 5, as the check below shows.
    frame.setDurumCubuguBilgi(QStringLiteral("Belmora Sipariş Sistemi"));
    // Indexes 6 and -1 lie outside the panels; they are ignored, and reading index 6 gives an
    // empty string.
    frame.setStatusPanel(6, QStringLiteral("yok"));
    frame.setStatusPanel(-1, QStringLiteral("yok"));
    EXPECT_EQ(frame.statusPanelText(0), QStringLiteral("Kodu : 120.01.003"));
    EXPECT_EQ(frame.statusPanelText(1), QStringLiteral("Ünvanı : "));
    EXPECT_EQ(frame.statusPanelText(4), QStringLiteral("Tel: 0216 555 44 33"));
    EXPECT_EQ(frame.statusPanelText(5), QStringLiteral("Belmora Sipariş Sistemi"));
    EXPECT_EQ(frame.statusPanelText(6), QString());
}

// ---- Legend strip

TEST_F(MainFrameTest, RatePanelAndEquivalentsLegendFollowTheirSettings) {
    QWidget* doviz = child("pnlDovizKurlari");
    ASSERT_NE(doviz, nullptr);
    EXPECT_TRUE(doviz->isHidden());
    // Euro 35.5 and dollar 0 come out as "35,5000" and ",0000" in the format kurMetni is tested
    // for below.
    frame.setCurrencyRates(35.5, 0);
    frame.setCurrencyPanelVisible(true);
    EXPECT_FALSE(doviz->isHidden());
    EXPECT_EQ(frame.findChild<QLabel*>(QStringLiteral("lblEuroKur"))->text(), QStringLiteral("35,5000"));
    EXPECT_EQ(frame.findChild<QLabel*>(QStringLiteral("lblDolarKur"))->text(), QStringLiteral(",0000"));

    // Without stock information only the plain equivalents panel shows; with it, the stock-present
    // and stock-absent panels replace it.
    frame.setEquivalentsLegend(false);
    EXPECT_FALSE(child("pnlMuadilVar")->isHidden());
    EXPECT_TRUE(child("pnlMuadilStokVar")->isHidden());
    EXPECT_TRUE(child("pnlMuadilStokYok")->isHidden());
    frame.setEquivalentsLegend(true);
    EXPECT_TRUE(child("pnlMuadilVar")->isHidden());
    EXPECT_FALSE(child("pnlMuadilStokVar")->isHidden());
    EXPECT_EQ(child("pnlMuadilStokYok")->toolTip(), QStringLiteral("Muadili var Stokta mevcut değil"));
}

// A comma separates the decimals, there are always four and they are rounded (1234.56789 gives
// "1234,5679"), there is no grouping, and a zero integer part is dropped even after a minus sign
// (-0.5 gives "-,5000").
TEST(KurMetni, FourDecimalsWithoutLeadingZeroOrGrouping) {
    struct Row {
        double value;
        const char* text;
    };
    const Row rows[] = {
        {35.5, "35,5000"},         {0, ",0000"},     {0.25, ",2500"},
        {1234.56789, "1234,5679"}, {-0.5, "-,5000"}, {-12.3, "-12,3000"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(kurMetni(row.value), QLatin1String(row.text)) << row.value;
    }
}

// ---- Appearance

TEST(MainFrameStyleSheet, CarriesEveryAppearanceColourInItsRule) {
    // Distinct colours, so a colour found in the wrong rule cannot pass for the right one.
    Gorunum g;
    // The colours differ only in the blue byte, 0x31 to 0x40, so each one appears in the sheet
    // under a text of its own.
    g.formColor = QColor(0x10, 0x20, 0x31);
    g.formTextColor = QColor(0x10, 0x20, 0x32);
    g.topBarStart = QColor(0x10, 0x20, 0x33);
    g.topBarStop = QColor(0x10, 0x20, 0x34);
    g.topBarText = QColor(0x10, 0x20, 0x35);
    g.buttonStart = QColor(0x10, 0x20, 0x36);
    g.buttonStop = QColor(0x10, 0x20, 0x37);
    g.nameBarStart = QColor(0x10, 0x20, 0x38);
    g.nameBarStop = QColor(0x10, 0x20, 0x39);
    g.nameBarText = QColor(0x10, 0x20, 0x3A);
    g.headerText = QColor(0x10, 0x20, 0x3B);
    g.gridFirst = QColor(0x10, 0x20, 0x3C);
    g.gridNext = QColor(0x10, 0x20, 0x3D);
    g.gridActive = QColor(0x10, 0x20, 0x3E);
    g.gridActiveText = QColor(0x10, 0x20, 0x3F);
    g.focusColor = QColor(0x10, 0x20, 0x40);
    const QString sheet = mainWindowStyleSheet(g);

    // Splitting at '}' leaves each piece holding one rule's selectors and body; the text before
    // '{' is split at commas so a selector in a grouped rule is found, and the first matching rule
    // is returned, or an empty string when none matches.
    auto rule = [&](const QString& selector) {
        for (const QString& r : sheet.split(QLatin1Char('}'))) {
            const QString head = r.section(QLatin1Char('{'), 0, 0).trimmed();
            if (head.split(QLatin1Char(',')).contains(selector)) {
                return r;
            }
        }
        return QString();
    };
    struct Row {
        const char* selector;
        QColor colour;
    };
    const Row rows[] = {
        {"QMainWindow#TfrmListeMain", g.formColor},
        {"QMainWindow#TfrmListeMain", g.formTextColor},
        {"QToolBar", g.topBarStart},
        {"QToolBar", g.topBarStop},
        {"QToolBar QToolButton", g.buttonStart},
        {"QToolBar QToolButton", g.buttonStop},
        {"QToolBar#tbSayfalar QToolButton", g.topBarText},
        {"QLabel#pnlMusteriIsim", g.nameBarStart},
        {"QLabel#pnlMusteriIsim", g.nameBarStop},
        {"QLabel#pnlMusteriIsim", g.nameBarText},
        {"QHeaderView::section", g.headerText},
        {"QAbstractItemView", g.gridFirst},
        {"QAbstractItemView", g.gridNext},
        {"QAbstractItemView", g.gridActive},
        {"QAbstractItemView", g.gridActiveText},
        {"QLineEdit:focus", g.focusColor},
    };
    for (const Row& row : rows) {
        const QString r = rule(QLatin1String(row.selector));
        ASSERT_FALSE(r.isEmpty()) << row.selector;
        // QColor::name gives "#rrggbb" in lowercase; upper-casing it expects the sheet to write
        // uppercase hex, so 0x3A is looked for as "#10203A".
        EXPECT_TRUE(r.contains(row.colour.name().toUpper()))
            << row.selector << " lacks " << row.colour.name().toStdString();
    }
}

TEST_F(MainFrameTest, GorunumUygulaColoursTheWindowInFusion) {
    TempFolder folder;
    // Properties are built over a temporary folder with a default installation identity, then four
    // colours are overridden.
    TProperties properties(Installation(folder.path()), KurulumKimligi{});
    properties.P_NameBarTextColor = QColor(0x12, 0x34, 0x56);
    properties.P_GridNextColor = QColor(0xAB, 0xCD, 0xEF);
    properties.P_GridActiveColor = QColor(0x20, 0x40, 0x80);
    properties.P_GridKmpColor = QColor(0x11, 0xEE, 0x11);
    // GorunumUygula must switch the application to the Fusion style as well as set the frame's
    // sheet.
    frame.GorunumUygula(properties);

    EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
    // Equality means the frame's sheet is exactly the one built from these properties, with
    // nothing added.
    EXPECT_EQ(frame.styleSheet(), mainWindowStyleSheet(Gorunum::fromProperties(properties)));

    // The sheet must parse: the polished widgets carry its colours.
    auto* nameBar = frame.findChild<QLabel*>(QStringLiteral("pnlMusteriIsim"));
    // Polishing applies the style sheet to the palette; a sheet that failed to parse would leave
    // the default colours.
    nameBar->ensurePolished();
    EXPECT_EQ(nameBar->palette().color(QPalette::WindowText), QColor(0x12, 0x34, 0x56));
    // The grid is parented into a tab so the frame's sheet reaches it; the frame owns and deletes
    // it.
    auto* grid = new QTableView(frame.tab(QLatin1String(sayfa::Arama), QStringLiteral("tabStokListesi")));
    grid->ensurePolished();
    EXPECT_EQ(grid->palette().color(QPalette::AlternateBase), QColor(0xAB, 0xCD, 0xEF));
    EXPECT_EQ(grid->palette().color(QPalette::Highlight), QColor(0x20, 0x40, 0x80));
    // The campaign legend carries its own sheet, where the colour appears in lowercase hex.
    EXPECT_TRUE(child("pnlKampanyaLejant")->styleSheet().contains(QStringLiteral("#11ee11")));
}

// ---- Dimming

TEST_F(MainFrameTest, OverlayDimsOnlyWhileAModalWindowIsOpenAndDimmingIsOn) {
    // The overlay needs a shown frame to cover, and exec needs a real window to be modal over.
    showFrame();
    struct Row {
        const char* what;
        bool dimming;
        bool suspended;
        bool modal;
        bool expectShown;
    };
    // The overlay may show only when all three hold: dimming on, notifications not suspended and
    // the dialog modal.
    const Row rows[] = {
        {"modal with dimming", true, false, true, true},
        {"modal without dimming", false, false, true, false},
        {"modeless with dimming", true, false, false, false},
        {"modal while notifications are suspended", true, true, true, false},
    };
    QWidget* overlay = frame.dimmingOverlay();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        frame.setDimmingEnabled(row.dimming);
        frame.dimmingOverlay()->setSuspended(row.suspended);
        QDialog dialog(&frame);
        bool shownDuring = false;
        QRect geometryDuring;
        if (row.modal) {
            // A zero-delay single shot runs inside exec's event loop once the dialog is open,
            // samples the overlay and then accepts so exec returns.
            QTimer::singleShot(0, &dialog, [&] {
                shownDuring = overlay->isVisible();
                geometryDuring = overlay->geometry();
                dialog.accept();
            });
            dialog.exec();
        } else {
            dialog.show();
            // Processing events lets the show take effect before the overlay is sampled.
            QApplication::processEvents();
            shownDuring = overlay->isVisible();
            dialog.hide();
        }
        EXPECT_EQ(shownDuring, row.expectShown);
        if (row.expectShown) {
            // While dimming, the overlay covers the whole frame.
            EXPECT_EQ(geometryDuring, frame.rect());
        }
        EXPECT_FALSE(overlay->isVisible()) << "still dimmed after the dialog closed";
    }
    // The last row left the overlay suspended, so suspension is cleared before the test ends.
    frame.dimmingOverlay()->setSuspended(false);
}

// ---- Mouse wheel

TEST_F(MainFrameTest, WheelOverAGridScrollsItOneStepWhileALineEditHasTheFocus) {
    // The edit and a 200-row grid go into the stock list tab's layout, so the grid has room to
    // scroll.
    QWidget* tab = frame.tab(QLatin1String(sayfa::Arama), QStringLiteral("tabStokListesi"));
    auto* edit = new QLineEdit(tab);
    auto* grid = new QTableView(tab);
    QStandardItemModel model(200, 3);
    grid->setModel(&model);
    tab->layout()->addWidget(edit);
    tab->layout()->addWidget(grid);
    showFrame();
    edit->setFocus();
    WheelCounter counter;
    edit->installEventFilter(&counter);

    QScrollBar* bar = grid->verticalScrollBar();
    // The bar must reach past 10 so the steps below can move freely around 5.
    ASSERT_GT(bar->maximum(), 10);
    bar->setValue(5);
    const QPoint overGrid = grid->viewport()->mapToGlobal(grid->viewport()->rect().center());
    // The point is the centre of the grid's viewport in screen coordinates; the filter must find
    // the grid under it.
    ASSERT_EQ(GridWheelFilter::itemViewAt(overGrid), grid);

    // Delivered to the focused box as another toolkit would; the grid under the pointer moves.
    auto wheel = [&](int delta, const QPoint& globalPos) {
        // The event targets the focused edit while its global position lies over the grid.
        QWheelEvent event(edit->mapFromGlobal(globalPos), globalPos, QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        return QApplication::sendEvent(edit, &event);
    };
    struct Row {
        int delta;
        int expected;
    };
    // From 5 the values run 6, 7, 8, 7, 6: every event moves exactly one step whatever its size, a
    // zero delta moves down like a negative one, and a positive delta moves up.
    const Row rows[] = {{-120, 6}, {-360, 7}, {0, 8}, {120, 7}, {480, 6}};
    for (const Row& row : rows) {
        // sendEvent returns true because the event counts as handled.
        EXPECT_TRUE(wheel(row.delta, overGrid)) << row.delta;
        EXPECT_EQ(bar->value(), row.expected) << row.delta;
    }
    EXPECT_EQ(counter.count, 0) << "the line edit saw a wheel meant for the grid";

    // Elsewhere the wheel goes its normal way.
    const QPoint overEdit = edit->mapToGlobal(edit->rect().center());
    // Over the edit the grid stays at 6 and the edit's counter sees the event.
    wheel(-120, overEdit);
    EXPECT_EQ(bar->value(), 6);
    EXPECT_EQ(counter.count, 1);
}

// ---- Banner and footer arrows

TEST_F(MainFrameTest, ArrowsKeepTheirDistanceFromTheRightEdgeOnceThePanelIsWideEnough) {
    // The footer is shown so its picture is laid out with a real width.
    frame.setFooterVisible(true);
    showFrame();
    struct Step {
        int width;
        int previousX;
        int nextX;
    };
    struct Panel {
        const char* what;
        QWidget* panel;
        QWidget* previous;
        QWidget* next;
        std::vector<Step> steps;
    };
    // Banner: next at 40 and previous at 64 from the right from 250 wide on; footer picture:
    // previous at 64 and next at 40 from 900 on. Narrower panels leave the arrows in place.
    const Panel panels[] = {
        {"banner",
         frame.bannerPanel(),
         frame.bannerPreviousButton(),
         frame.bannerNextButton(),
         {{600, 536, 560}, {250, 186, 210}, {249, 186, 210}, {100, 186, 210}, {1000, 936, 960}}},
        {"footer",
         frame.bannerPicture(BannerYeri::Alt),
         frame.footerPreviousButton(),
         frame.footerNextButton(),
         {{1280, 1216, 1240}, {900, 836, 860}, {899, 836, 860}, {300, 836, 860}, {1100, 1036, 1060}}},
    };
    for (const Panel& p : panels) {
        for (const Step& step : p.steps) {
            SCOPED_TRACE(std::string(p.what) + " " + std::to_string(step.width));
            // Resizing a shown widget delivers its resize event at once, so the arrows have moved
            // by the time they are read; at 600 wide the banner's previous arrow sits at 600 - 64
            // = 536 and next at 600 - 40 = 560, while at 249 and 100 both keep the 186 and 210
            // from the 250 step.
            p.panel->resize(step.width, p.panel->height());
            EXPECT_EQ(p.previous->x(), step.previousX);
            EXPECT_EQ(p.next->x(), step.nextX);
        }
    }
}
