#pragma once

#include "app/TProperties.h"
#include "app/windows/TfrmListeMainGorunum.h"
#include "app/windows/TfrmListeMainSayfalar.h"
#include "ui/core/KolonDuzenleri.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <array>

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace app {

class DimmingOverlay;
class GridWheelFilter;
class TfrmPreloader;

// The main window's frame, the shell every subsystem builds into: six tool bars that take the
// subsystems' buttons, the banner area, the customer-name bar, the work area that takes their
// pages and tabs, the footer area, the status bar with the customer panels and the rate panel,
// the busy window and the dimming veil. It knows no subsystem: what is on the pages, what the
// settings and permissions change and which timers run belongs to the subsystems.
class TfrmListeMain final : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kStatusPanelCount = 6;
    static constexpr int kBannerHeight = 152;
    static constexpr int kFooterHeight = 54;

    explicit TfrmListeMain(QWidget* parent = nullptr);
    ~TfrmListeMain() override;

    // ---- Appearance
    void GorunumUygula(const TProperties& properties);
    void GorunumUygula(const Gorunum& gorunum);
    const Gorunum& gorunum() const { return m_gorunum; }

    // ---- Pages and tabs
    // A page registered again keeps its tabs and takes the new caption and place. A tab on a page
    // nobody registered yet waits there for it.
    QWidget* addPage(const PageDef& def);
    QWidget* addTab(const QString& pageName, const TabDef& def);
    // Registers the tab (or finds it) and puts `content` into it, under what it already holds.
    QWidget* addTab(const QString& pageName, const TabDef& def, QWidget* content);
    // Puts `content` into a registered tab, under what it already holds (the tab takes it over).
    // False, and `content` left alone, when there is no such tab.
    bool setTabContent(const QString& pageName, const QString& tabName, QWidget* content);
    // The same for a tab at hand; nothing for a null tab or content.
    static void placeInTab(QWidget* tab, QWidget* content);
    QStackedWidget* workArea() const { return m_workArea; }
    QWidget* page(const QString& pageName) const;
    QTabWidget* pageTabs(const QString& pageName) const;
    QWidget* tab(const QString& pageName, const QString& tabName) const;
    QString currentPageName() const;
    // Whether the page on the screen is the one that follows the served customer.
    bool customerPageShown() const;
    // Makes the page current and shows its tool button pressed, as a click on it does.
    void showPage(const QString& pageName);
    // Shows the first page in order (the one the program opens on).
    void showFirstPage();
    void showTab(const QString& pageName, const QString& tabName);
    // Makes the tab the page's current one without showing the page (its start tab).
    void selectTab(const QString& pageName, const QString& tabName);
    void setTabVisible(const QString& pageName, const QString& tabName, bool visible);
    bool isTabVisible(const QString& pageName, const QString& tabName) const;

    // ---- Buttons on a tab
    // Any subsystem may put a button on a tab, also on one another subsystem registers (before or
    // after). A tab's buttons stand in one column in their order, whoever adds them when, in the
    // tab's button area; adding a name again returns the button that is there.
    QPushButton* addTabButton(const QString& pageName, const QString& tabName, const TabButtonDef& def);
    // The tab's button area, for the tab's owner to put into its own layout where the buttons
    // belong (from then on the tab's own layout no longer holds it). Until the owner asks for it,
    // the area stands at the top of the tab. Its layout is a QBoxLayout (a column; an owner that
    // wants a row changes its direction); it keeps the width of its widest button.
    QWidget* tabButtonArea(const QString& pageName, const QString& tabName);

    // ---- Column layouts of the grids on the pages, by grid name
    ui::KolonDuzenleri& kolonDuzenleri() { return m_kolonDuzenleri; }

    // ---- Tool buttons
    QAction* addToolButton(const ToolButtonDef& def);
    QAction* toolAction(const QString& actionName) const { return m_actions.value(actionName); }
    QToolButton* toolButton(const QString& actionName) const;
    QToolBar* toolBar(ToolBarId id) const { return m_toolBars[static_cast<int>(id)]; }
    void setToolButtonVisible(const QString& actionName, bool visible);

    // ---- Customer-name bar and status bar
    void setCustomerName(const QString& name);
    QString customerName() const;
    void setCustomerNameBarVisible(bool visible);
    // Panels 0..5: code, title, terminal, condition code, telephone, program information.
    void setStatusPanel(int index, const QString& text);
    QString statusPanelText(int index) const;
    void setCurrencyRates(double euro, double dollar);
    void setCurrencyPanelVisible(bool visible);

    // ---- The areas above and below the work area; the subsystems fill them
    QFrame* bannerArea() const { return m_bannerArea; }
    QFrame* footerArea() const { return m_footerArea; }

    // ---- The busy window "Lütfen Bekleyin..." and the dimming under modal windows
    TfrmPreloader& busyWindow() const { return *m_busyWindow; }
    void setDimmingEnabled(bool on);
    DimmingOverlay* dimmingOverlay() const { return m_overlay; }

Q_SIGNALS:
    void pageShown(const QString& pageName);
    // The page that was on the screen gave way to another.
    void pageHidden(const QString& pageName);

private:
    struct Page {
        PageDef def;
        QWidget* widget = nullptr;
        QTabWidget* tabs = nullptr;
        QList<TabDef> tabDefs;
    };

    // The buttons other subsystems put on one tab. The tab may not be registered yet.
    struct ButtonArea {
        QPointer<QWidget> widget;
        QList<TabButtonDef> defs;  // in the order the area's layout holds the buttons
        bool placedByOwner = false;
    };

    QWidget* buildToolBars();
    Page& pageEntry(const QString& pageName);
    ButtonArea& buttonArea(const QString& pageName, const QString& tabName);
    // Puts an area nobody placed yet at the top of its tab, once the tab is there.
    void placeButtonAreaInTab(const QString& pageName, const QString& tabName);
    void placePage(const Page& p);
    void buildStatusBar();

    Gorunum m_gorunum;
    ui::KolonDuzenleri m_kolonDuzenleri;
    QStackedWidget* m_workArea = nullptr;
    QHash<QString, Page> m_pages;
    QHash<QString, ButtonArea> m_buttonAreas;  // by page and tab name
    QHash<QString, QAction*> m_actions;
    QHash<QString, ToolButtonDef> m_buttonDefs;
    QActionGroup* m_pageActions = nullptr;
    std::array<QToolBar*, kToolBarCount> m_toolBars{};

    QLabel* m_nameBar = nullptr;
    std::array<QLabel*, kStatusPanelCount> m_statusPanels{};
    QFrame* m_currencyPanel = nullptr;
    QLabel* m_euroRate = nullptr;
    QLabel* m_dollarRate = nullptr;
    QFrame* m_bannerArea = nullptr;
    QFrame* m_footerArea = nullptr;
    TfrmPreloader* m_busyWindow = nullptr;
    DimmingOverlay* m_overlay = nullptr;
    GridWheelFilter* m_wheelFilter = nullptr;
};

}  // namespace app
