/*
 * Tests TfrmListeMain, the main frame into which subsystems register pages, the tabs on each page,
 * tool buttons and columns of tab buttons. Registration does not depend on arrival order. Each
 * item carries an order number, and a tab or button that arrives before its page waits for it. The
 * file also checks the status panels, the rate panel and customer-name bar, the style sheet built
 * from Gorunum and applied in Fusion, the dimming overlay shown while modal dialogs are open, and
 * the wheel redirection that scrolls a grid under the pointer.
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
#include <QPushButton>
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
#include <QVBoxLayout>
#include <QWheelEvent>

#include <functional>
#include <set>

#include <gtest/gtest.h>

using namespace app;

namespace {

// Turns UTF-8 literals with Turkish letters into QString for comparison.
QString str(const char* utf8) {
    return QString::fromUtf8(utf8);
}

class MainFrameTest : public ::testing::Test {
protected:
    // Waits until the window is really exposed, so the geometry and visibility checks reflect a
    // laid-out window.
    void showFrame() {
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }

    QWidget* child(const char* name) { return frame.findChild<QWidget*>(QLatin1String(name)); }

    // Two pages with buttons and one command, registered out of their order.
    void registerPages() {
        frame.addTab(QStringLiteral("tabIkinci"), {QStringLiteral("tabIkinciB"), QStringLiteral("İkinci B"), 20});
        frame.addPage({QStringLiteral("tabIkinci"), QStringLiteral("pgcIkinci"), QStringLiteral("İkinci"), 20, true});
        frame.addTab(QStringLiteral("tabIkinci"), {QStringLiteral("tabIkinciA"), QStringLiteral("İkinci A"), 10});
        frame.addPage({QStringLiteral("tabBirinci"), QStringLiteral("pgcBirinci"), QStringLiteral("Birinci"), 10});
        frame.addTab(QStringLiteral("tabBirinci"), {QStringLiteral("tabBirinciA"), QStringLiteral("Birinci A")});
        frame.addToolButton({QStringLiteral("actIkinci"), QStringLiteral("İkinci"), QStringLiteral("İkinci"),
                             QStringLiteral(":/icons/sepet.svg"), QStringLiteral("tabIkinci"), ToolBarId::Pages, 20,
                             false});
        frame.addToolButton({QStringLiteral("actBirinci"), QStringLiteral("Birinci"), QStringLiteral("Birinci"),
                             QStringLiteral(":/icons/arama.svg"), QStringLiteral("tabBirinci"), ToolBarId::Pages, 10,
                             true});
        frame.addToolButton({QStringLiteral("actKomut"), QStringLiteral("Komut"), QStringLiteral("Komut"),
                             QStringLiteral(":/icons/sifre.svg"), {}, ToolBarId::Program, 10, true});
    }

    // A fresh frame is built for each test.
    TfrmListeMain frame;
};

// Counts the wheel events that reach a widget.
class WheelCounter final : public QObject {
public:
    int count = 0;

protected:
    // Counts each wheel event and returns false, so the event still goes on to the widget.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Wheel) {
            ++count;
        }
        return false;
    }
};

}  // namespace

// ---- Pages, tabs and tool buttons the subsystems register

TEST_F(MainFrameTest, RegisteredPagesAndTabsTakeTheirOrderWhoeverComesFirst) {
    // With nothing registered, the work area has no pages and every toolbar stays hidden.
    EXPECT_EQ(frame.workArea()->count(), 0);
    for (int i = 0; i < kToolBarCount; ++i)
        EXPECT_TRUE(frame.toolBar(static_cast<ToolBarId>(i))->isHidden()) << "an empty bar shows";
    registerPages();

    ASSERT_EQ(frame.workArea()->count(), 2);
    // Pages are placed by their order: tabBirinci (10) comes before tabIkinci (20), though it was
    // registered later.
    EXPECT_EQ(frame.workArea()->widget(0)->objectName(), QStringLiteral("tabBirinci"));
    EXPECT_EQ(frame.workArea()->widget(1)->objectName(), QStringLiteral("tabIkinci"));
    QTabWidget* tabs = frame.pageTabs(QStringLiteral("tabIkinci"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->objectName(), QStringLiteral("pgcIkinci"));
    // The tab registered before its page waited for it; order decides the place and the start tab.
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->widget(0)->objectName(), QStringLiteral("tabIkinciA"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("İkinci B"));
    EXPECT_EQ(tabs->currentWidget()->objectName(), QStringLiteral("tabIkinciA"));
    // Features add their controls to the tab's layout.
    EXPECT_NE(frame.tab(QStringLiteral("tabIkinci"), QStringLiteral("tabIkinciB"))->layout(), nullptr);
    // Registering again returns what is there.
    EXPECT_EQ(frame.addTab(QStringLiteral("tabBirinci"), {QStringLiteral("tabBirinciA"), QStringLiteral("x")}),
              frame.tab(QStringLiteral("tabBirinci"), QStringLiteral("tabBirinciA")));

    // Program commands go on their own bar, so the pages bar holds only the two page buttons,
    // ordered 10 before 20.
    QToolBar* bar = frame.toolBar(ToolBarId::Pages);
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions().at(0)->objectName(), QStringLiteral("actBirinci"));
    EXPECT_FALSE(bar->isHidden());
    EXPECT_NE(frame.toolButton(QStringLiteral("actKomut")), nullptr);

    // A tab registered with its content holds it; content for a tab nobody registered is refused.
    auto* icerik = new QLabel(QStringLiteral("içerik"));
    QWidget* ucuncu = frame.addTab(QStringLiteral("tabBirinci"), {QStringLiteral("tabBirinciC"), QStringLiteral("C"), 30},
                                   icerik);
    EXPECT_EQ(icerik->parentWidget(), ucuncu);
    EXPECT_EQ(ucuncu->layout()->indexOf(icerik), 0);
    QLabel yetim;
    EXPECT_FALSE(frame.setTabContent(QStringLiteral("tabBirinci"), QStringLiteral("tabYok"), &yetim));
    EXPECT_EQ(yetim.parentWidget(), nullptr);

    // Unknown names answer nothing instead of failing.
    EXPECT_EQ(frame.tab(QStringLiteral("tabBirinci"), QStringLiteral("tabYok")), nullptr);
    EXPECT_EQ(frame.pageTabs(QStringLiteral("tabYok")), nullptr);
    EXPECT_EQ(frame.toolAction(QStringLiteral("actYok")), nullptr);
}

// Clicking a page button switches the work area and keeps only that button pressed. One pageHidden
// and one pageShown signal carry the names of the old and new pages.
TEST_F(MainFrameTest, ToolButtonsSwitchPagesAndStayPressed) {
    registerPages();
    // showFirstPage picks the page with the lowest order, tabBirinci, and presses its button.
    frame.showFirstPage();
    showFrame();
    QSignalSpy shown(&frame, &TfrmListeMain::pageShown);
    QSignalSpy hidden(&frame, &TfrmListeMain::pageHidden);
    EXPECT_EQ(frame.currentPageName(), QStringLiteral("tabBirinci"));
    EXPECT_TRUE(frame.toolAction(QStringLiteral("actBirinci"))->isChecked());

    // actIkinci was registered hidden, so it is shown before it can be clicked.
    frame.setToolButtonVisible(QStringLiteral("actIkinci"), true);
    QTest::mouseClick(frame.toolButton(QStringLiteral("actIkinci")), Qt::LeftButton);
    EXPECT_EQ(frame.currentPageName(), QStringLiteral("tabIkinci"));
    EXPECT_TRUE(frame.toolAction(QStringLiteral("actIkinci"))->isChecked());
    EXPECT_FALSE(frame.toolAction(QStringLiteral("actBirinci"))->isChecked());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString(), QStringLiteral("tabIkinci"));
    ASSERT_EQ(hidden.size(), 1);
    EXPECT_EQ(hidden.at(0).at(0).toString(), QStringLiteral("tabBirinci"));
    // The second page follows the served customer.
    EXPECT_TRUE(frame.customerPageShown());

    // Commands keep the page; unknown pages change nothing.
    frame.toolAction(QStringLiteral("actKomut"))->trigger();
    frame.showPage(QStringLiteral("tabYok"));
    EXPECT_EQ(frame.currentPageName(), QStringLiteral("tabIkinci"));
}

// Showing a tab from code switches to its page and presses the page's button even while that
// button is hidden. Hiding one tab leaves its neighbours visible.
TEST_F(MainFrameTest, ShowingAPageInCodePressesItsButtonEvenWhenHidden) {
    registerPages();
    ASSERT_FALSE(frame.toolAction(QStringLiteral("actIkinci"))->isVisible());
    frame.showTab(QStringLiteral("tabIkinci"), QStringLiteral("tabIkinciB"));
    EXPECT_EQ(frame.currentPageName(), QStringLiteral("tabIkinci"));
    EXPECT_TRUE(frame.toolAction(QStringLiteral("actIkinci"))->isChecked());
    EXPECT_EQ(frame.pageTabs(QStringLiteral("tabIkinci"))->currentWidget()->objectName(), QStringLiteral("tabIkinciB"));

    frame.setTabVisible(QStringLiteral("tabIkinci"), QStringLiteral("tabIkinciA"), false);
    EXPECT_FALSE(frame.isTabVisible(QStringLiteral("tabIkinci"), QStringLiteral("tabIkinciA")));
    EXPECT_TRUE(frame.isTabVisible(QStringLiteral("tabIkinci"), QStringLiteral("tabIkinciB")));
}

// ---- Buttons on a tab

namespace {
// Lists the object names in layout order. Every layout item is taken to hold a widget.
QStringList buttonsIn(const QWidget* area) {
    QStringList names;
    for (int i = 0; i < area->layout()->count(); ++i)
        names << area->layout()->itemAt(i)->widget()->objectName();
    return names;
}
}  // namespace

// Buttons are sorted by order, and equal orders keep the order of arrival: btnB (20) comes before
// btnB2 (20). The area is created by the first button, waits in the tab until an owner moves it
// into its own layout, and stays the same widget afterwards.
TEST_F(MainFrameTest, TabButtonsStandInOneColumnInTheirOrderWhoeverAddsThemWhen) {
    const QString page = QStringLiteral("tabBirinci");
    const QString tabName = QStringLiteral("tabIslem");
    // Another subsystem comes first, before the tab is even registered.
    QPushButton* b = frame.addTabButton(page, tabName, {QStringLiteral("btnB"), QStringLiteral("İkinci işlem"), 20});
    frame.addPage({page, QStringLiteral("pgcBirinci"), QStringLiteral("Birinci"), 10});
    QWidget* tab = frame.addTab(page, {tabName, QStringLiteral("İşlem")});
    QWidget* area = b->parentWidget();
    // Nobody placed the area yet: it waits at the top of the tab.
    EXPECT_EQ(tab->layout()->itemAt(0)->widget(), area);

    // The owner puts the area into his own layout; buttons keep coming from both sides.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->addWidget(new QLabel(QStringLiteral("Başlık"), content));
    EXPECT_EQ(frame.tabButtonArea(page, tabName), area);
    // Adding the area to another layout reparents it to content and takes it out of the tab's
    // layout.
    column->addWidget(area, 0, Qt::AlignLeft);
    tab->layout()->addWidget(content);
    frame.addTabButton(page, tabName, {QStringLiteral("btnC"), QStringLiteral("Üçüncü"), 30});
    frame.addTabButton(page, tabName, {QStringLiteral("btnA"), QStringLiteral("Birinci işlem uzun başlıklı"), 10});
    frame.addTabButton(page, tabName, {QStringLiteral("btnB2"), QStringLiteral("Aynı sırada sonra gelen"), 20});

    EXPECT_EQ(buttonsIn(area), (QStringList{"btnA", "btnB", "btnB2", "btnC"}));
    EXPECT_EQ(area->parentWidget(), content);
    EXPECT_EQ(tab->layout()->indexOf(area), -1) << "the tab's own layout let it go";
    EXPECT_EQ(frame.tabButtonArea(page, tabName), area);
    // Adding a name again gives the button that is there.
    EXPECT_EQ(frame.addTabButton(page, tabName, {QStringLiteral("btnB"), QStringLiteral("x"), 99}), b);
    EXPECT_EQ(b->text(), QStringLiteral("İkinci işlem"));

    // On the screen they line up: one left edge and one width.
    frame.showTab(page, tabName);
    showFrame();
    const auto buttons = area->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 4);
    for (QPushButton* button : buttons) {
        EXPECT_TRUE(button->isVisible()) << button->objectName().toStdString();
        EXPECT_EQ(button->mapTo(&frame, QPoint()).x(), b->mapTo(&frame, QPoint()).x());
        EXPECT_EQ(button->width(), b->width());
    }
}

// ---- Status bar

TEST_F(MainFrameTest, StatusPanelsStartWithTheirLabelsAndTakeNewTexts) {
    // There are six panels, each starting with its label; the last one is empty.
    const char* const initial[] = {"Kodu : ", "Ünvanı : ", "Terminal No: ", "K1 : ", "Tel: ", ""};
    for (int i = 0; i < TfrmListeMain::kStatusPanelCount; ++i) {
        EXPECT_EQ(frame.statusPanelText(i), str(initial[i])) << i;
    }
    frame.setStatusPanel(0, QStringLiteral("Kodu : 120.01.003"));
    frame.setStatusPanel(4, QStringLiteral("Tel: 0216 555 44 33"));
    frame.setStatusPanel(5, QStringLiteral("Belmora Sipariş Sistemi"));
    // Index 6 and index -1 are outside the panels and are ignored, so reading index 6 gives an
    // empty string.
    frame.setStatusPanel(6, QStringLiteral("yok"));
    frame.setStatusPanel(-1, QStringLiteral("yok"));
    EXPECT_EQ(frame.statusPanelText(0), QStringLiteral("Kodu : 120.01.003"));
    EXPECT_EQ(frame.statusPanelText(1), QStringLiteral("Ünvanı : "));
    EXPECT_EQ(frame.statusPanelText(4), QStringLiteral("Tel: 0216 555 44 33"));
    EXPECT_EQ(frame.statusPanelText(5), QStringLiteral("Belmora Sipariş Sistemi"));
    EXPECT_EQ(frame.statusPanelText(6), QString());
}

// ---- Rate panel and customer-name bar

TEST_F(MainFrameTest, RatePanelAndNameBarFollowTheirSettings) {
    // The rate panel starts hidden and appears only when switched on. The rates are written by
    // kurMetni, so a zero rate shows as ",0000".
    QWidget* doviz = child("pnlDovizKurlari");
    ASSERT_NE(doviz, nullptr);
    EXPECT_TRUE(doviz->isHidden());
    frame.setCurrencyRates(35.5, 0);
    frame.setCurrencyPanelVisible(true);
    EXPECT_FALSE(doviz->isHidden());
    EXPECT_EQ(frame.findChild<QLabel*>(QStringLiteral("lblEuroKur"))->text(), QStringLiteral("35,5000"));
    EXPECT_EQ(frame.findChild<QLabel*>(QStringLiteral("lblDolarKur"))->text(), QStringLiteral(",0000"));

    // The name bar keeps the name it is given; hiding the bar only hides the label.
    frame.setCustomerName(QStringLiteral("ÖZGÜR OTO YEDEK PARÇA"));
    EXPECT_EQ(frame.customerName(), QStringLiteral("ÖZGÜR OTO YEDEK PARÇA"));
    frame.setCustomerNameBarVisible(false);
    EXPECT_TRUE(child("pnlMusteriIsim")->isHidden());
}

// Rates are written with four decimals, a comma and no grouping, and a whole part of zero is
// dropped. For example, 0.25 gives ",2500", 1234.56789 rounds to "1234,5679", and -0.5 gives
// "-,5000".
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
    // The colours differ only in their last byte, so each one can be found only in its own rule.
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

    // Splits the sheet at each '}' and returns the first rule whose comma-separated selectors
    // include the given one. It returns an empty string when no rule matches.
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
        // Colour names are looked for in upper case. For example, 0x3A in the last byte is
        // expected as "#10203A".
        EXPECT_TRUE(r.contains(row.colour.name().toUpper()))
            << row.selector << " lacks " << row.colour.name().toStdString();
    }
}

// GorunumUygula switches the application to the Fusion style and sets exactly the sheet built from
// the properties. Polished widgets then show those colours in their palettes: the name-bar text in
// WindowText, the next grid row in AlternateBase and the active row in Highlight.
TEST_F(MainFrameTest, GorunumUygulaColoursTheWindowInFusion) {
    TempFolder folder;
    TProperties properties(Installation(folder.path()), KurulumKimligi{});
    properties.P_NameBarTextColor = QColor(0x12, 0x34, 0x56);
    properties.P_GridNextColor = QColor(0xAB, 0xCD, 0xEF);
    properties.P_GridActiveColor = QColor(0x20, 0x40, 0x80);
    frame.GorunumUygula(properties);
    registerPages();

    EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
    EXPECT_EQ(frame.styleSheet(), mainWindowStyleSheet(Gorunum::fromProperties(properties)));

    // The sheet must parse: the polished widgets carry its colours.
    auto* nameBar = frame.findChild<QLabel*>(QStringLiteral("pnlMusteriIsim"));
    nameBar->ensurePolished();
    EXPECT_EQ(nameBar->palette().color(QPalette::WindowText), QColor(0x12, 0x34, 0x56));
    // A grid created on a tab of the frame takes the frame's sheet when it is polished.
    auto* grid = new QTableView(frame.tab(QStringLiteral("tabBirinci"), QStringLiteral("tabBirinciA")));
    grid->ensurePolished();
    EXPECT_EQ(grid->palette().color(QPalette::AlternateBase), QColor(0xAB, 0xCD, 0xEF));
    EXPECT_EQ(grid->palette().color(QPalette::Highlight), QColor(0x20, 0x40, 0x80));
}

// ---- Dimming

TEST_F(MainFrameTest, OverlayDimsOnlyWhileAModalWindowIsOpenAndDimmingIsOn) {
    showFrame();
    struct Row {
        const char* what;
        bool dimming;
        bool suspended;
        bool modal;
        bool expectShown;
    };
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
            // A zero-delay timer fires inside the event loop of exec(), so the overlay is
            // inspected while the dialog is still modal.
            QTimer::singleShot(0, &dialog, [&] {
                shownDuring = overlay->isVisible();
                geometryDuring = overlay->geometry();
                dialog.accept();
            });
            dialog.exec();
        } else {
            // A modeless dialog is shown, and events are processed before the overlay is read, so
            // any reaction to the dialog has already run.
            dialog.show();
            QApplication::processEvents();
            shownDuring = overlay->isVisible();
            dialog.hide();
        }
        EXPECT_EQ(shownDuring, row.expectShown);
        if (row.expectShown) {
            EXPECT_EQ(geometryDuring, frame.rect());
        }
        EXPECT_FALSE(overlay->isVisible()) << "still dimmed after the dialog closed";
    }
    // Leaves the overlay unsuspended after the last case.
    frame.dimmingOverlay()->setSuspended(false);
}

// ---- Mouse wheel

TEST_F(MainFrameTest, WheelOverAGridScrollsItOneStepWhileALineEditHasTheFocus) {
    registerPages();
    frame.showFirstPage();
    QWidget* tab = frame.tab(QStringLiteral("tabBirinci"), QStringLiteral("tabBirinciA"));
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
    // The model's 200 rows give the scroll bar room to move both ways from 5.
    ASSERT_GT(bar->maximum(), 10);
    bar->setValue(5);
    const QPoint overGrid = grid->viewport()->mapToGlobal(grid->viewport()->rect().center());
    // itemViewAt finds the item view under a global screen point, so the grid must be the one
    // found under its own centre.
    ASSERT_EQ(GridWheelFilter::itemViewAt(overGrid), grid);

    // Delivered to the focused box as another toolkit would; the grid under the pointer moves.
    auto wheel = [&](int delta, const QPoint& globalPos) {
        // The event carries the pointer's global position and a vertical angle delta, as an event
        // for the focused box.
        QWheelEvent event(edit->mapFromGlobal(globalPos), globalPos, QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent returns true when the event was handled, which the redirection must do.
        return QApplication::sendEvent(edit, &event);
    };
    struct Row {
        int delta;
        int expected;
    };
    const Row rows[] = {{-120, 6}, {-360, 7}, {0, 8}, {120, 7}, {480, 6}};
    for (const Row& row : rows) {
        EXPECT_TRUE(wheel(row.delta, overGrid)) << row.delta;
        EXPECT_EQ(bar->value(), row.expected) << row.delta;
    }
    EXPECT_EQ(counter.count, 0) << "the line edit saw a wheel meant for the grid";

    // Elsewhere the wheel goes its normal way.
    const QPoint overEdit = edit->mapToGlobal(edit->rect().center());
    // Over the line edit, the wheel reaches it as usual: the grid stays at 6 and the counter rises
    // to 1.
    wheel(-120, overEdit);
    EXPECT_EQ(bar->value(), 6);
    EXPECT_EQ(counter.count, 1);
}
