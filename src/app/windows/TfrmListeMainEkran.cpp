// What the settings, the customer load and the permissions change on the main window.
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

void TfrmListeMain::GorunumUygula(const TProperties& properties) {
    applyAppearance(Gorunum::fromProperties(properties));
}

void TfrmListeMain::applyAppearance(const Gorunum& gorunum) {
    m_gorunum = gorunum;
    // The skin of the old look-and-feel controller has no counterpart; every skin is Fusion,
    // coloured by the style sheet.
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    // Grids and editors that paint from the palette get the same colours as the sheet.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, gorunum.formColor);
    palette.setColor(QPalette::WindowText, gorunum.formTextColor);
    palette.setColor(QPalette::Base, gorunum.gridFirst);
    palette.setColor(QPalette::AlternateBase, gorunum.gridNext);
    palette.setColor(QPalette::Highlight, gorunum.gridActive);
    palette.setColor(QPalette::HighlightedText, gorunum.gridActiveText);
    setPalette(palette);
    setStyleSheet(mainWindowStyleSheet(gorunum));
    setCampaignLegendColor(gorunum.gridCampaign);
}

// ---- Pages and tabs

QWidget* TfrmListeMain::page(const QString& pageName) const {
    return m_pages.value(pageName);
}

QTabWidget* TfrmListeMain::pageTabs(const QString& pageName) const {
    const PageDef* def = findPageDef(pageName);
    QWidget* p = page(pageName);
    if (def == nullptr || p == nullptr) {
        return nullptr;
    }
    return p->findChild<QTabWidget*>(QLatin1String(def->tabControlName), Qt::FindDirectChildrenOnly);
}

QWidget* TfrmListeMain::tab(const QString& pageName, const QString& tabName) const {
    QTabWidget* tabs = pageTabs(pageName);
    if (tabs == nullptr) {
        return nullptr;
    }
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->objectName() == tabName) {
            return tabs->widget(i);
        }
    }
    return nullptr;
}

QString TfrmListeMain::currentPageName() const {
    QWidget* current = m_workArea->currentWidget();
    return current == nullptr ? QString() : current->objectName();
}

void TfrmListeMain::showPage(const QString& pageName) {
    QWidget* p = page(pageName);
    if (p == nullptr) {
        return;
    }
    if (const ToolButtonDef* def = toolButtonForPage(pageName)) {
        toolAction(QLatin1String(def->actionName))->setChecked(true);
    }
    m_workArea->setCurrentWidget(p);
    Q_EMIT pageShown(pageName);
}

void TfrmListeMain::selectTab(const QString& pageName, const QString& tabName) {
    QTabWidget* tabs = pageTabs(pageName);
    QWidget* t = tab(pageName, tabName);
    if (tabs != nullptr && t != nullptr) {
        tabs->setCurrentWidget(t);
    }
}

void TfrmListeMain::showTab(const QString& pageName, const QString& tabName) {
    if (tab(pageName, tabName) == nullptr) {
        return;
    }
    selectTab(pageName, tabName);
    showPage(pageName);
}

void TfrmListeMain::setTabVisible(const QString& pageName, const QString& tabName, bool visible) {
    QTabWidget* tabs = pageTabs(pageName);
    QWidget* t = tab(pageName, tabName);
    if (tabs != nullptr && t != nullptr) {
        tabs->setTabVisible(tabs->indexOf(t), visible);
    }
}

bool TfrmListeMain::isTabVisible(const QString& pageName, const QString& tabName) const {
    QTabWidget* tabs = pageTabs(pageName);
    QWidget* t = tab(pageName, tabName);
    return tabs != nullptr && t != nullptr && tabs->isTabVisible(tabs->indexOf(t));
}

// ---- Tool buttons

QToolButton* TfrmListeMain::toolButton(const QString& actionName) const {
    const ToolButtonDef* def = findToolButtonDef(actionName);
    QAction* action = toolAction(actionName);
    if (def == nullptr || action == nullptr) {
        return nullptr;
    }
    return qobject_cast<QToolButton*>(toolBar(def->toolBar)->widgetForAction(action));
}

void TfrmListeMain::setToolButtonVisible(const QString& actionName, bool visible) {
    if (QAction* action = toolAction(actionName)) {
        action->setVisible(visible);
    }
}

void TfrmListeMain::setCatalogButton(bool visible, const QString& caption) {
    setKatalogButonuVisible(visible);
    setKatalogButonuCaption(caption);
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
    if (index >= 0 && index < kStatusPanelCount) {
        m_statusPanels[index]->setText(text);
    }
}

QString TfrmListeMain::statusPanelText(int index) const {
    return index >= 0 && index < kStatusPanelCount ? m_statusPanels[index]->text() : QString();
}

// ---- Legend strip

void TfrmListeMain::setCurrencyRates(double euro, double dollar) {
    m_euroKur->setText(kurMetni(euro));
    m_dolarKur->setText(kurMetni(dollar));
}

void TfrmListeMain::setCurrencyPanelVisible(bool visible) {
    m_dovizPanel->setVisible(visible);
}

void TfrmListeMain::setEquivalentsLegend(bool muadilVarYok) {
    m_muadilStokVar->setVisible(muadilVarYok);
    m_muadilStokYok->setVisible(muadilVarYok);
    m_muadilTek->setVisible(!muadilVarYok);
}

void TfrmListeMain::setCampaignLegendColor(const QColor& color) {
    // An own sheet on the panel outranks the window's sheet, so a colour set later stays.
    m_kampanyaLejant->setStyleSheet(
        QStringLiteral("QFrame#pnlKampanyaLejant { background: %1; border-radius: 3px; }").arg(color.name()));
}

// ---- Banner area and footer

QLabel* TfrmListeMain::bannerPicture(BannerYeri yer) const {
    switch (yer) {
        case BannerYeri::Sol:
            return m_bannerLeft;
        case BannerYeri::Sag:
            return m_bannerRight;
        case BannerYeri::Alt:
            return m_footerPicture;
    }
    return nullptr;
}

QTimer& TfrmListeMain::bannerTimer(BannerYeri yer) {
    switch (yer) {
        case BannerYeri::Sol:
            return m_tmrBannerLeft;
        case BannerYeri::Sag:
            return m_tmrBannerRight;
        case BannerYeri::Alt:
            break;
    }
    return m_tmrFooter;
}

void TfrmListeMain::setDimmingEnabled(bool on) {
    m_overlay->setDimming(on);
}

void TfrmListeMain::stopTimers() {
    for (QTimer* timer :
         {&m_tmrAktif, &m_tmrTakipListesi, &m_tmrReklam, &m_tmrReklam2, &m_tmrSiparisOnay, &m_TimerPos,
          &m_tmrYuruyenYazi, &m_tmrBannerLeft, &m_tmrBannerRight, &m_tmrFooter, &m_TimerVersiyonKontrol}) {
        timer->stop();
    }
}

// ---- AyarlarEkrani

void TfrmListeMain::setKatalogButonuVisible(bool visible) {
    setToolButtonVisible(QStringLiteral("actRepxpert"), visible);
}

void TfrmListeMain::setKatalogButonuCaption(const QString& caption) {
    toolAction(QStringLiteral("actRepxpert"))->setText(caption);
}

void TfrmListeMain::setDurumCubuguBilgi(const QString& text) {
    setStatusPanel(kStatusPanelCount - 1, text);
}

void TfrmListeMain::setIadeButonuVisible(bool visible) {
    setToolButtonVisible(QStringLiteral("actIade"), visible);
}

void TfrmListeMain::setMusteriIsimCubuguVisible(bool visible) {
    setCustomerNameBarVisible(visible);
}

void TfrmListeMain::startYuruyenYaziTimer() {
    m_tmrYuruyenYazi.start();
}

void TfrmListeMain::setFooterVisible(bool visible) {
    m_footerPanel->setVisible(visible);
}

void TfrmListeMain::startBannerTimer(BannerYeri yer, int intervalMs) {
    bannerTimer(yer).start(intervalMs);
}

void TfrmListeMain::runBannerTimerEvent(BannerYeri yer) {
    Q_EMIT bannerTimerEvent(yer);
}

void TfrmListeMain::setSatisDestekButonuVisible(bool visible) {
    setToolButtonVisible(QStringLiteral("actSatisDestek"), visible);
}

void TfrmListeMain::setSiparisOnayTimerEnabled(bool enabled) {
    enabled ? m_tmrSiparisOnay.start() : m_tmrSiparisOnay.stop();
}

void TfrmListeMain::setPosBildirimTimerEnabled(bool enabled) {
    enabled ? m_TimerPos.start() : m_TimerPos.stop();
}

void TfrmListeMain::setPlasiyerButonuVisible(bool visible) {
    setToolButtonVisible(QStringLiteral("actPlasiyer"), visible);
}

void TfrmListeMain::setMusteriBilgileriEnabled(bool enabled) {
    QAction* action = toolAction(QStringLiteral("actMusteriBilgileri"));
    action->setVisible(enabled);
    action->setEnabled(enabled);
}

void TfrmListeMain::showTemsilciKarti(const QString& ad, const QString& cepTel, const QString& email) {
    m_temsilciAd->setText(ad);
    m_temsilciCep->setText(cepTel);
    m_temsilciEmail->setText(email);
    m_temsilciKarti->show();
}

// ---- YetkiEkrani

void TfrmListeMain::setCariHareketVisible(bool visible) {
    setTabVisible(QLatin1String(sayfa::Finans), QStringLiteral("tabCariHareket"), visible);
}

void TfrmListeMain::setSanalPosVisible(bool visible) {
    setTabVisible(QLatin1String(sayfa::SanalPos), QStringLiteral("tabPos"), visible);
    setToolButtonVisible(QStringLiteral("actSanalPos"), visible);
}

void TfrmListeMain::setBeklemedekiEvrakVisible(bool visible) {
    setTabVisible(QLatin1String(sayfa::Finans), QStringLiteral("tabBeklemedekiEvrak"), visible);
}

void TfrmListeMain::setEnCokSatanVisible(bool visible) {
    setTabVisible(QLatin1String(sayfa::Stok), QStringLiteral("tabEnCokSatan"), visible);
}

void TfrmListeMain::setMarkaSatisAnaliziVisible(bool visible) {
    setTabVisible(QLatin1String(sayfa::Stok), QStringLiteral("tabCariMarkaAnalizi"), visible);
}

}  // namespace app
