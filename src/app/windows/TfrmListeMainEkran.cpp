// The shell's queries and displays: pages and tabs, tool buttons, status bar, appearance.
#include "TfrmListeMain.h"

#include "app/windows/TfrmListeMainYardimcilar.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace app {

// Converts the settings and applies them through the `Gorunum` overload, so both paths style the
// window the same way.
void TfrmListeMain::GorunumUygula(const TProperties& properties) {
    GorunumUygula(Gorunum::fromProperties(properties));
}

void TfrmListeMain::GorunumUygula(const Gorunum& gorunum) {
    // Stored first, so `gorunum()` hands the new colours to grids that paint cost and campaign
    // cells themselves.
    m_gorunum = gorunum;
    // Every skin is Fusion, coloured by the style sheet.
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
        // The style is replaced only when it is not Fusion already, so a repeated apply does not
        // rebuild every widget's style. The comparison ignores case.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    // Grids and editors that paint from the palette get the same colours as the sheet.
    QPalette palette = this->palette();
    // The palette mirrors the style sheet for views and editors that paint from palette roles
    // rather than from the sheet.
    palette.setColor(QPalette::Window, gorunum.formColor);
    palette.setColor(QPalette::WindowText, gorunum.formTextColor);
    palette.setColor(QPalette::Base, gorunum.gridFirst);
    palette.setColor(QPalette::AlternateBase, gorunum.gridNext);
    palette.setColor(QPalette::Highlight, gorunum.gridActive);
    palette.setColor(QPalette::HighlightedText, gorunum.gridActiveText);
    setPalette(palette);
    // The sheet is set after the palette and is built from the same colours, so the two cannot
    // disagree.
    setStyleSheet(mainWindowStyleSheet(gorunum));
}

// ---- Pages and tabs

QWidget* TfrmListeMain::page(const QString& pageName) const {
    // A name with an entry whose widget is not in the work area also yields null. Such an entry
    // only holds waiting tabs.
    const auto it = m_pages.constFind(pageName);
    if (it == m_pages.constEnd() || m_workArea->indexOf(it->widget) < 0)
        return nullptr;
    return it->widget;
}

QTabWidget* TfrmListeMain::pageTabs(const QString& pageName) const {
    // Goes through `page`, so the tab control of a page that is not placed is not handed out.
    return page(pageName) == nullptr ? nullptr : m_pages.value(pageName).tabs;
}

// Searches the tab control by object name. Unlike `page`, it also finds tabs on a page that is not
// in the work area yet.
QWidget* TfrmListeMain::tab(const QString& pageName, const QString& tabName) const {
    const auto it = m_pages.constFind(pageName);
    if (it == m_pages.constEnd())
        return nullptr;
    for (int i = 0; i < it->tabs->count(); ++i) {
        if (it->tabs->widget(i)->objectName() == tabName)
            return it->tabs->widget(i);
    }
    return nullptr;
}

QString TfrmListeMain::currentPageName() const {
    QWidget* current = m_workArea->currentWidget();
    // An empty work area yields an empty name.
    return current == nullptr ? QString() : current->objectName();
}

bool TfrmListeMain::customerPageShown() const {
    // An unknown or empty name yields a default `Page`, so the answer is false when no page is
    // shown.
    return m_pages.value(currentPageName()).def.followsCustomer;
}

void TfrmListeMain::showPage(const QString& pageName) {
    QWidget* p = page(pageName);
    if (p == nullptr)
        return;
    // Checks every tool action that shows this page, so a page opened from code shows its button
    // pressed, just as after a click.
    for (const auto& [name, def] : m_buttonDefs.asKeyValueRange()) {
        if (def.page == pageName)
            m_actions.value(name)->setChecked(true);
    }
    m_workArea->setCurrentWidget(p);
    // Emitted after the switch, so a listener already sees `currentPageName() == pageName`.
    Q_EMIT pageShown(pageName);
}

void TfrmListeMain::showFirstPage() {
    // Widget 0 is the first page in the work area's order.
    if (m_workArea->count() > 0)
        showPage(m_workArea->widget(0)->objectName());
}

void TfrmListeMain::selectTab(const QString& pageName, const QString& tabName) {
    QWidget* t = tab(pageName, tabName);
    if (t != nullptr)
        m_pages.value(pageName).tabs->setCurrentWidget(t);
}

void TfrmListeMain::showTab(const QString& pageName, const QString& tabName) {
    // Both checks come first, so a missing tab or an unplaced page changes nothing at all, not
    // even the tab selection.
    if (tab(pageName, tabName) == nullptr || page(pageName) == nullptr)
        return;
    // The tab is selected before the page is shown, so `pageShown` listeners find the requested
    // tab already current.
    selectTab(pageName, tabName);
    showPage(pageName);
}

void TfrmListeMain::setTabVisible(const QString& pageName, const QString& tabName, bool visible) {
    QWidget* t = tab(pageName, tabName);
    if (t != nullptr) {
        QTabWidget* tabs = m_pages.value(pageName).tabs;
        // A hidden tab stays in the tab control, so `tab` still finds it and `setTabVisible(...,
        // true)` can bring it back.
        tabs->setTabVisible(tabs->indexOf(t), visible);
    }
}

bool TfrmListeMain::isTabVisible(const QString& pageName, const QString& tabName) const {
    QWidget* t = tab(pageName, tabName);
    if (t == nullptr)
        return false;
    QTabWidget* tabs = m_pages.value(pageName).tabs;
    return tabs->isTabVisible(tabs->indexOf(t));
}

// ---- Tool buttons

QToolButton* TfrmListeMain::toolButton(const QString& actionName) const {
    QAction* action = toolAction(actionName);
    if (action == nullptr)
        return nullptr;
    // Looks the button up on the bar its definition names; null when the action is not on that
    // bar.
    return qobject_cast<QToolButton*>(toolBar(m_buttonDefs.value(actionName).toolBar)->widgetForAction(action));
}

void TfrmListeMain::setToolButtonVisible(const QString& actionName, bool visible) {
    // Hiding the action hides its button on the bar; an unknown name does nothing.
    if (QAction* action = toolAction(actionName))
        action->setVisible(visible);
}

// ---- Customer-name bar and status bar

void TfrmListeMain::setCustomerName(const QString& name) {
    m_nameBar->setText(name);
}

QString TfrmListeMain::customerName() const {
    return m_nameBar->text();
}

void TfrmListeMain::setCustomerNameBarVisible(bool visible) {
    m_nameBar->setVisible(visible);
}

void TfrmListeMain::setStatusPanel(int index, const QString& text) {
    // Only indexes 0 to 5 are accepted; any other index is ignored.
    if (index >= 0 && index < kStatusPanelCount)
        m_statusPanels[index]->setText(text);
}

QString TfrmListeMain::statusPanelText(int index) const {
    // Any index outside 0 to 5 yields an empty string.
    return index >= 0 && index < kStatusPanelCount ? m_statusPanels[index]->text() : QString();
}

void TfrmListeMain::setCurrencyRates(double euro, double dollar) {
    // Formatted by `kurMetni`, so a rate of 0.5 reads ",5000".
    m_euroRate->setText(kurMetni(euro));
    m_dollarRate->setText(kurMetni(dollar));
}

void TfrmListeMain::setCurrencyPanelVisible(bool visible) {
    m_currencyPanel->setVisible(visible);
}

void TfrmListeMain::setDimmingEnabled(bool on) {
    // Only the switch: the veil still shows just while a modal window is open and the overlay is
    // not suspended.
    m_overlay->setDimming(on);
}

}  // namespace app
