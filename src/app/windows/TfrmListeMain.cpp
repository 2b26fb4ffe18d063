/*
 * Builds the main window's frame: a tool bar band, banner, customer name bar, a stacked work area
 * of pages, a hidden footer and a status bar. Subsystems register tool buttons, pages, tabs and
 * per-tab button columns by name, in any order. Each item carries an order value, and each
 * insertion searches the current list so that the display follows that order, not the order of
 * registration. pageEntry creates a page on first mention, so tabs can come before their page, but
 * a page joins the work area only through addPage. Button areas are keyed "page/tab" and either
 * sit at the top of their tab or are handed to an owner who lays them out.
 */
#include "TfrmListeMain.h"

#include "app/windows/TfrmListeMainYardimcilar.h"
#include "app/windows/TfrmPreloader.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

// Resources live in a static library, so their registration has to be pulled in by name.
static void initOrdaviaResources() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, which is why this wrapper sits at file
    // scope.
    Q_INIT_RESOURCE(resources);
}

namespace app {

TfrmListeMain::TfrmListeMain(QWidget* parent) : QMainWindow(parent) {
    initOrdaviaResources();
    setObjectName(QStringLiteral("TfrmListeMain"));
    setWindowTitle(QStringLiteral("Ordavia"));
    resize(1280, 800);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("pnlMerkez"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildToolBars());

    m_bannerArea = new QFrame(central);
    m_bannerArea->setObjectName(QStringLiteral("pnlBanner"));
    m_bannerArea->setFixedHeight(kBannerHeight);
    layout->addWidget(m_bannerArea);

    m_nameBar = new QLabel(central);
    m_nameBar->setObjectName(QStringLiteral("pnlMusteriIsim"));
    m_nameBar->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_nameBar->setMinimumHeight(28);
    layout->addWidget(m_nameBar);

    m_workArea = new QStackedWidget(central);
    m_workArea->setObjectName(QStringLiteral("pgcWorkArea"));
    layout->addWidget(m_workArea, 1);
    // The lambda keeps the previous page's name in its own mutable capture, so pageHidden names
    // the page that was left. On the first change onceki is empty and nothing is emitted.
    connect(m_workArea, &QStackedWidget::currentChanged, this, [this, onceki = QString()](int) mutable {
        if (!onceki.isEmpty())
            Q_EMIT pageHidden(onceki);
        onceki = currentPageName();
    });

    m_footerArea = new QFrame(central);
    m_footerArea->setObjectName(QStringLiteral("pnlFooter"));
    m_footerArea->setFixedHeight(kFooterHeight);
    m_footerArea->hide();
    layout->addWidget(m_footerArea);
    setCentralWidget(central);

    buildStatusBar();

    m_busyWindow = new TfrmPreloader(this);
    m_overlay = new DimmingOverlay(this);
    m_wheelFilter = new GridWheelFilter(this);
    // The filter watches the whole application, so the destructor has to remove it from qApp,
    // which outlives the window.
    qApp->installEventFilter(m_wheelFilter);

    GorunumUygula(m_gorunum);
}

TfrmListeMain::~TfrmListeMain() {
    qApp->removeEventFilter(m_wheelFilter);
}

QWidget* TfrmListeMain::buildToolBars() {
    auto* band = new QFrame(this);
    band->setObjectName(QStringLiteral("pnlAracCubuklari"));
    auto* layout = new QHBoxLayout(band);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);

    for (int i = 0; i < kToolBarCount; ++i) {
        const auto id = static_cast<ToolBarId>(i);
        auto* bar = new QToolBar(band);
        bar->setObjectName(QLatin1String(toolBarObjectName(id)));
        bar->setMovable(false);
        bar->setFloatable(false);
        // SmallTools gets 22-pixel icon-only buttons; every other bar gets 32-pixel icons with
        // text below.
        if (id == ToolBarId::SmallTools) {
            bar->setIconSize(QSize(22, 22));
            bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        } else {
            bar->setIconSize(QSize(32, 32));
            bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        }
        // A bar whose buttons are all hidden (or that has none yet) would leave an empty stub.
        bar->hide();
        m_toolBars[i] = bar;
    }
    // Pages and customer work on the left, help and program commands on the right.
    layout->addWidget(toolBar(ToolBarId::Pages));
    layout->addWidget(toolBar(ToolBarId::Catalogues));
    layout->addWidget(toolBar(ToolBarId::Customer));
    layout->addStretch(1);
    layout->addWidget(toolBar(ToolBarId::Communication));
    layout->addWidget(toolBar(ToolBarId::Program));
    layout->addWidget(toolBar(ToolBarId::SmallTools), 0, Qt::AlignVCenter);

    // Exclusive, so checking one page button unchecks the others.
    m_pageActions = new QActionGroup(this);
    m_pageActions->setExclusive(true);
    return band;
}

QAction* TfrmListeMain::addToolButton(const ToolButtonDef& def) {
    // Registration is idempotent by actionName: a repeat call returns the first action and ignores
    // the new definition.
    if (QAction* existing = toolAction(def.actionName))
        return existing;
    auto* action = new QAction(QIcon(def.icon), def.caption, this);
    action->setObjectName(def.actionName);
    action->setToolTip(def.hint);
    action->setVisible(def.visible);
    // Buttons bound to a page become checkable members of the page group and switch to that page.
    if (!def.page.isEmpty()) {
        action->setCheckable(true);
        m_pageActions->addAction(action);
        const QString pageName = def.page;
        connect(action, &QAction::triggered, this, [this, pageName] { showPage(pageName); });
    }
    // The bar keeps its buttons in their declared order, whoever registered them when.
    QToolBar* bar = toolBar(def.toolBar);
    QAction* before = nullptr;
    // For example, with buttons of order 10 and 30 on the bar, a new 20 goes before the 30. An
    // equal order goes after the existing one, because only a strictly greater order stops the
    // search.
    for (QAction* a : bar->actions()) {
        if (m_buttonDefs.value(a->objectName()).order > def.order) {
            before = a;
            break;
        }
    }
    bar->insertAction(before, action);
    if (QWidget* button = bar->widgetForAction(action)) {
        button->setObjectName(def.actionName);
        button->setCursor(Qt::PointingHandCursor);
    }
    m_actions.insert(def.actionName, action);
    m_buttonDefs.insert(def.actionName, def);
    // Each change to any of the bar's actions re-checks the bar, which is shown while at least one
    // action is visible.
    connect(action, &QAction::changed, bar, [bar] {
        const auto actions = bar->actions();
        bar->setVisible(std::any_of(actions.begin(), actions.end(), [](QAction* a) { return a->isVisible(); }));
    });
    // The connection only sees later changes, so it is fired once by hand to apply this button's
    // visibility now.
    Q_EMIT action->changed();
    // A page registered before its button shows pressed as soon as the button is there.
    if (!def.page.isEmpty() && def.page == currentPageName())
        action->setChecked(true);
    return action;
}

// A page first named by addTab gets a def holding only its objectName, so its order is the default
// until addPage sets it.
TfrmListeMain::Page& TfrmListeMain::pageEntry(const QString& pageName) {
    auto it = m_pages.find(pageName);
    if (it != m_pages.end())
        return *it;
    Page p;
    p.def.objectName = pageName;
    p.widget = new QWidget(m_workArea);
    p.widget->setObjectName(pageName);
    auto* pageLayout = new QVBoxLayout(p.widget);
    pageLayout->setContentsMargins(6, 6, 6, 6);
    pageLayout->setSpacing(4);
    p.tabs = new QTabWidget(p.widget);
    // A page with one tab needs no tab bar.
    p.tabs->setTabBarAutoHide(true);
    p.tabs->setUsesScrollButtons(true);
    pageLayout->addWidget(p.tabs, 1);
    // Not in the work area until its page is registered.
    p.widget->hide();
    return *m_pages.insert(pageName, p);
}

void TfrmListeMain::placePage(const Page& p) {
    // Removing the page first lets a re-registration move it to its new position instead of adding
    // it twice.
    if (m_workArea->indexOf(p.widget) >= 0)
        m_workArea->removeWidget(p.widget);
    int index = 0;
    // The index ends up one past the last page whose order is less than or equal to this one's:
    // with pages 10 and 20 in place, a 15 goes to index 1.
    for (int i = 0; i < m_workArea->count(); ++i) {
        const Page& other = m_pages[m_workArea->widget(i)->objectName()];
        if (other.def.order <= p.def.order)
            index = i + 1;
    }
    const bool first = m_workArea->count() == 0;
    m_workArea->insertWidget(index, p.widget);
    // The work area opens on the first page in order.
    if (first || index == 0)
        m_workArea->setCurrentIndex(0);
}

QWidget* TfrmListeMain::addPage(const PageDef& def) {
    Page& p = pageEntry(def.objectName);
    p.def = def;
    p.tabs->setObjectName(def.tabControlName);
    placePage(p);
    // The tab control's start tab is the first in order until a subsystem chooses another.
    if (p.tabs->count() > 0 && p.tabs->currentIndex() < 0)
        p.tabs->setCurrentIndex(0);
    // Buttons registered before their page is current are pressed here, once the page is known.
    if (currentPageName() == def.objectName) {
        for (const auto& [name, buttonDef] : m_buttonDefs.asKeyValueRange())
            if (buttonDef.page == def.objectName)
                m_actions.value(name)->setChecked(true);
    }
    return p.widget;
}

QWidget* TfrmListeMain::addTab(const QString& pageName, const TabDef& def) {
    // Idempotent by tab name within the page.
    if (QWidget* existing = tab(pageName, def.objectName))
        return existing;
    Page& p = pageEntry(pageName);
    auto* t = new QWidget(p.tabs);
    t->setObjectName(def.objectName);
    auto* tabLayout = new QVBoxLayout(t);
    tabLayout->setContentsMargins(6, 6, 6, 6);
    int index = 0;
    // tabDefs mirrors the tab control's order; the index counts tabs whose order is less than or
    // equal to this one, so equal orders keep their registration order.
    for (const TabDef& other : p.tabDefs)
        if (other.order <= def.order)
            ++index;
    p.tabDefs.insert(index, def);
    const bool startsHere = index == 0;
    p.tabs->insertTab(index, t, def.caption);
    p.tabs->setTabVisible(index, def.visible);
    if (startsHere)
        p.tabs->setCurrentIndex(0);
    // A button area requested before this tab existed is put into it now.
    placeButtonAreaInTab(pageName, def.objectName);
    return t;
}

QWidget* TfrmListeMain::addTab(const QString& pageName, const TabDef& def, QWidget* content) {
    QWidget* t = addTab(pageName, def);
    setTabContent(pageName, def.objectName, content);
    return t;
}

bool TfrmListeMain::setTabContent(const QString& pageName, const QString& tabName, QWidget* content) {
    QWidget* t = tab(pageName, tabName);
    // Returns false for an unknown tab or a null content.
    if (t == nullptr || content == nullptr)
        return false;
    placeInTab(t, content);
    return true;
}

void TfrmListeMain::placeInTab(QWidget* tab, QWidget* content) {
    if (tab == nullptr || content == nullptr)
        return;
    QLayout* l = tab->layout();
    if (l == nullptr)
        l = new QVBoxLayout(tab);
    content->setParent(tab);
    // Content goes after what the layout already holds; the button area is inserted at position 0,
    // so it stays above the content whichever came first.
    l->addWidget(content);
}

TfrmListeMain::ButtonArea& TfrmListeMain::buttonArea(const QString& pageName, const QString& tabName) {
    // operator[] creates an empty entry the first time a page/tab pair is named.
    ButtonArea& area = m_buttonAreas[pageName + QLatin1Char('/') + tabName];
    if (area.widget.isNull()) {
        // Its owner may have deleted it with his page: the tab starts over.
        area = ButtonArea();
        // Parented to the window, so it exists before its tab does and until it is placed.
        area.widget = new QWidget(this);
        area.widget->setObjectName(tabName + QStringLiteral("Dugmeleri"));
        // As wide as the widest button, whatever room the owner's layout offers.
        area.widget->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
        auto* column = new QVBoxLayout(area.widget);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(6);
        // Not on the screen until it stands in a tab or in its owner's layout.
        area.widget->hide();
        placeButtonAreaInTab(pageName, tabName);
    }
    return area;
}

void TfrmListeMain::placeButtonAreaInTab(const QString& pageName, const QString& tabName) {
    const auto it = m_buttonAreas.constFind(pageName + QLatin1Char('/') + tabName);
    QWidget* t = tab(pageName, tabName);
    // Does nothing when there is no area, it was deleted, the owner has taken it, or the tab does
    // not exist yet.
    if (it == m_buttonAreas.constEnd() || it->widget.isNull() || it->placedByOwner || t == nullptr)
        return;
    // Tabs made by addTab have a QVBoxLayout; any other layout leaves the area unplaced but shown.
    if (auto* column = qobject_cast<QBoxLayout*>(t->layout()))
        column->insertWidget(0, it->widget, 0, Qt::AlignLeft | Qt::AlignTop);
    it->widget->show();
}

QWidget* TfrmListeMain::tabButtonArea(const QString& pageName, const QString& tabName) {
    ButtonArea& area = buttonArea(pageName, tabName);
    // Once taken by the owner, it is never put back into the tab by placeButtonAreaInTab.
    if (!area.placedByOwner) {
        area.placedByOwner = true;
        if (QWidget* t = tab(pageName, tabName); t != nullptr && t->layout() != nullptr)
            t->layout()->removeWidget(area.widget);
        // The owner's layout shows it.
        area.widget->setVisible(true);
    }
    return area.widget;
}

QPushButton* TfrmListeMain::addTabButton(const QString& pageName, const QString& tabName, const TabButtonDef& def) {
    ButtonArea& area = buttonArea(pageName, tabName);
    // Idempotent by objectName among the area's direct children.
    if (auto* existing = area.widget->findChild<QPushButton*>(def.objectName, Qt::FindDirectChildrenOnly))
        return existing;
    auto* button = new QPushButton(def.caption, area.widget);
    button->setObjectName(def.objectName);
    button->setMinimumHeight(32);
    button->setAutoDefault(false);
    int index = 0;
    // A new button goes after those of equal order; defs and the column hold the buttons in the
    // same sequence, so the index serves both.
    while (index < area.defs.size() && area.defs[index].order <= def.order)
        ++index;
    area.defs.insert(index, def);
    static_cast<QBoxLayout*>(area.widget->layout())->insertWidget(index, button);
    return button;
}

void TfrmListeMain::buildStatusBar() {
    // One initial caption for each status panel; the last one is empty and is filled with program
    // information.
    static const char* const kInitial[kStatusPanelCount] = {
        "Kodu : ", "Ünvanı : ", "Terminal No: ", "K1 : ", "Tel: ", ""};
    for (int i = 0; i < kStatusPanelCount; ++i) {
        auto* panel = new QLabel(QString::fromUtf8(kInitial[i]), statusBar());
        panel->setObjectName(QStringLiteral("pnlDurum%1").arg(i));
        // The program information takes whatever room the customer panels leave.
        statusBar()->addWidget(panel, i == kStatusPanelCount - 1 ? 1 : 0);
        m_statusPanels[i] = panel;
    }
    // The currency panel stays hidden until it is shown from elsewhere.
    m_currencyPanel = new QFrame(statusBar());
    m_currencyPanel->setObjectName(QStringLiteral("pnlDovizKurlari"));
    auto* doviz = new QHBoxLayout(m_currencyPanel);
    doviz->setContentsMargins(0, 0, 0, 0);
    doviz->setSpacing(6);
    auto* baslik = new QLabel(QStringLiteral("Döviz Kurları"), m_currencyPanel);
    baslik->setStyleSheet(QStringLiteral("font-weight: bold;"));
    doviz->addWidget(baslik);
    doviz->addWidget(new QLabel(QStringLiteral("Euro :"), m_currencyPanel));
    m_euroRate = new QLabel(m_currencyPanel);
    m_euroRate->setObjectName(QStringLiteral("lblEuroKur"));
    doviz->addWidget(m_euroRate);
    doviz->addWidget(new QLabel(QStringLiteral("Dolar :"), m_currencyPanel));
    m_dollarRate = new QLabel(m_currencyPanel);
    m_dollarRate->setObjectName(QStringLiteral("lblDolarKur"));
    doviz->addWidget(m_dollarRate);
    m_currencyPanel->hide();
    // Rates matter on every page, so they sit at the right of the status bar.
    statusBar()->addPermanentWidget(m_currencyPanel);
    statusBar()->setSizeGripEnabled(true);
}

}  // namespace app
