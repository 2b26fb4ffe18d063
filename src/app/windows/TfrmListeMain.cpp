#include "TfrmListeMain.h"

#include "app/windows/TfrmListeMainYardimcilar.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

// Resources live in a static library, so their registration has to be pulled in by name.
static void initOrdaviaResources() {
    Q_INIT_RESOURCE(resources);
}

namespace app {

namespace {

QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

QToolButton* arrowButton(QWidget* parent, const char* name, const char* icon, const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(14, 14));
    button->setFixedSize(22, 22);
    button->setToolTip(hint);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoRaise(true);
    return button;
}

// One entry of the legend strip: a small icon and its text.
QWidget* legendEntry(QWidget* parent, const char* name, const char* icon, const QString& text,
                     const QString& hint = {}) {
    auto* entry = new QWidget(parent);
    entry->setObjectName(QLatin1String(name));
    auto* layout = new QHBoxLayout(entry);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    if (icon != nullptr) {
        auto* picture = new QLabel(entry);
        picture->setPixmap(QIcon(QLatin1String(icon)).pixmap(16, 16));
        layout->addWidget(picture);
    }
    auto* label = new QLabel(text, entry);
    layout->addWidget(label);
    entry->setToolTip(hint.isEmpty() ? text : hint);
    return entry;
}

}  // namespace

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
    layout->addWidget(buildBannerPanel());

    m_nameBar = new QLabel(central);
    m_nameBar->setObjectName(QStringLiteral("pnlMusteriIsim"));
    m_nameBar->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_nameBar->setMinimumHeight(28);
    layout->addWidget(m_nameBar);

    m_workArea = new QStackedWidget(central);
    m_workArea->setObjectName(QStringLiteral("pgcWorkArea"));
    layout->addWidget(m_workArea, 1);
    buildWorkArea();

    layout->addWidget(buildFooterPanel());
    setCentralWidget(central);

    buildStatusBar();
    buildTimers();

    m_overlay = new DimmingOverlay(this);
    m_wheelFilter = new GridWheelFilter(this);
    qApp->installEventFilter(m_wheelFilter);

    applyAppearance(m_gorunum);
    showPage(QLatin1String(sayfa::Arama));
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
        if (id == ToolBarId::SmallTools) {
            bar->setIconSize(QSize(22, 22));
            bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        } else {
            bar->setIconSize(QSize(32, 32));
            bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        }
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

    m_pageActions = new QActionGroup(this);
    m_pageActions->setExclusive(true);
    for (const ToolButtonDef& def : toolButtonCatalogue()) {
        auto* action = new QAction(QIcon(QLatin1String(def.icon)), utf8(def.caption), this);
        action->setObjectName(QLatin1String(def.actionName));
        action->setToolTip(utf8(def.hint));
        action->setVisible(def.visible);
        if (def.page != nullptr) {
            action->setCheckable(true);
            m_pageActions->addAction(action);
            const QString pageName = QLatin1String(def.page);
            connect(action, &QAction::triggered, this, [this, pageName] { showPage(pageName); });
        }
        toolBar(def.toolBar)->addAction(action);
        if (QWidget* button = toolBar(def.toolBar)->widgetForAction(action)) {
            button->setObjectName(QLatin1String(def.actionName));
            button->setCursor(Qt::PointingHandCursor);
        }
        m_actions.insert(action->objectName(), action);
        // A bar whose buttons are all hidden would leave an empty gradient stub.
        QToolBar* bar = toolBar(def.toolBar);
        connect(action, &QAction::changed, bar, [bar] {
            const auto actions = bar->actions();
            bar->setVisible(
                std::any_of(actions.begin(), actions.end(), [](QAction* a) { return a->isVisible(); }));
        });
        Q_EMIT action->changed();
    }
    return band;
}

QWidget* TfrmListeMain::buildBannerPanel() {
    m_bannerPanel = new QFrame(this);
    m_bannerPanel->setObjectName(QStringLiteral("pnlBanner"));
    m_bannerPanel->setFixedHeight(kBannerHeight);
    auto* layout = new QHBoxLayout(m_bannerPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    const QString hint = QStringLiteral("Detaylar için çift tıklayınız..");
    auto makeSlot = [&](const char* name) {
        auto* slot = new QLabel(m_bannerPanel);
        slot->setObjectName(QLatin1String(name));
        slot->setFixedSize(kBannerWidth, kBannerHeight);
        slot->setAlignment(Qt::AlignCenter);
        slot->setScaledContents(true);
        slot->setToolTip(hint);
        layout->addWidget(slot);
        return slot;
    };
    m_bannerLeft = makeSlot("imgBannerLeft");
    m_bannerRight = makeSlot("imgBannerRight");

    // The rest of the area is an empty picture; the representative card sits at its right,
    // clear of the arrows.
    auto* rest = new QLabel(m_bannerPanel);
    rest->setObjectName(QStringLiteral("imgBannerBos"));
    auto* restLayout = new QHBoxLayout(rest);
    restLayout->setContentsMargins(12, 12, 80, 12);
    restLayout->addStretch(1);

    m_temsilciKarti = new QFrame(rest);
    m_temsilciKarti->setObjectName(QStringLiteral("grpTemsilci"));
    auto* card = new QGridLayout(m_temsilciKarti);
    card->setContentsMargins(12, 8, 12, 8);
    card->setHorizontalSpacing(8);
    auto addLine = [&](int row, const char* icon, const char* name) {
        auto* picture = new QLabel(m_temsilciKarti);
        picture->setPixmap(QIcon(QLatin1String(icon)).pixmap(16, 16));
        auto* text = new QLabel(m_temsilciKarti);
        text->setObjectName(QLatin1String(name));
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        card->addWidget(picture, row, 0);
        card->addWidget(text, row, 1);
        return text;
    };
    m_temsilciAd = addLine(0, ":/icons/temsilci.svg", "lblTemsilciAd");
    m_temsilciAd->setStyleSheet(QStringLiteral("font-weight: bold;"));
    m_temsilciCep = addLine(1, ":/icons/telefon.svg", "lblTemsilciCep");
    m_temsilciEmail = addLine(2, ":/icons/eposta.svg", "lblTemsilciEmail");
    auto* mesaj = new QToolButton(m_temsilciKarti);
    mesaj->setObjectName(QStringLiteral("btnTemsilciMesaj"));
    mesaj->setIcon(QIcon(QStringLiteral(":/icons/mesaj.svg")));
    mesaj->setIconSize(QSize(24, 24));
    mesaj->setAutoRaise(true);
    mesaj->setCursor(Qt::PointingHandCursor);
    connect(mesaj, &QToolButton::clicked, this, &TfrmListeMain::representativeMessageClicked);
    card->addWidget(mesaj, 1, 2);
    m_temsilciKarti->hide();
    restLayout->addWidget(m_temsilciKarti, 0, Qt::AlignVCenter);
    layout->addWidget(rest, 1);

    m_bannerGeri = arrowButton(m_bannerPanel, "btnBannerGeri", ":/icons/geri.svg", QStringLiteral("Geri"));
    m_bannerIleri =
        arrowButton(m_bannerPanel, "btnBannerIleri", ":/icons/ileri.svg", QStringLiteral("İleri"));
    m_bannerGeri->move(0, kBannerHeight - 30);
    m_bannerIleri->move(0, kBannerHeight - 30);
    new RightEdgeButtons(m_bannerPanel, 250, m_bannerIleri, 40, m_bannerGeri, 64);
    return m_bannerPanel;
}

QWidget* TfrmListeMain::buildFooterPanel() {
    m_footerPanel = new QFrame(this);
    m_footerPanel->setObjectName(QStringLiteral("pnlFooter"));
    m_footerPanel->setFixedHeight(kFooterHeight);
    auto* layout = new QHBoxLayout(m_footerPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    m_footerPicture = new QLabel(m_footerPanel);
    m_footerPicture->setObjectName(QStringLiteral("imgFooter"));
    m_footerPicture->setScaledContents(true);
    m_footerPicture->setToolTip(QStringLiteral("Detaylar için çift tıklayınız.."));
    layout->addWidget(m_footerPicture);

    m_footerGeri = arrowButton(m_footerPicture, "btnFooterGeri", ":/icons/geri.svg", QStringLiteral("Geri"));
    m_footerIleri =
        arrowButton(m_footerPicture, "btnFooterIleri", ":/icons/ileri.svg", QStringLiteral("İleri"));
    const int y = (kFooterHeight - m_footerGeri->height()) / 2;
    m_footerGeri->move(0, y);
    m_footerIleri->move(0, y);
    new RightEdgeButtons(m_footerPicture, 900, m_footerGeri, 64, m_footerIleri, 40);
    m_footerPanel->hide();
    return m_footerPanel;
}

void TfrmListeMain::buildWorkArea() {
    for (const PageDef& def : pageCatalogue()) {
        auto* page = new QWidget(m_workArea);
        page->setObjectName(QLatin1String(def.objectName));
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(6, 6, 6, 6);
        pageLayout->setSpacing(4);
        auto* tabs = new QTabWidget(page);
        tabs->setObjectName(QLatin1String(def.tabControlName));
        // A page with one tab needs no tab bar.
        tabs->setTabBarAutoHide(true);
        tabs->setUsesScrollButtons(true);
        for (const TabDef& tabDef : def.tabs) {
            auto* tab = new QWidget(tabs);
            tab->setObjectName(QLatin1String(tabDef.objectName));
            auto* tabLayout = new QVBoxLayout(tab);
            tabLayout->setContentsMargins(6, 6, 6, 6);
            const int index = tabs->addTab(tab, utf8(tabDef.caption));
            tabs->setTabVisible(index, tabDef.visible);
        }
        pageLayout->addWidget(tabs, 1);
        m_workArea->addWidget(page);
        m_pages.insert(page->objectName(), page);
    }

    buildLegend(tab(QLatin1String(sayfa::Arama), QStringLiteral("tabStokListesi")));

    // The returns page never shows the returns application itself; it only says where it went.
    auto* iade =
        new QLabel(QStringLiteral("İade işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz.."));
    iade->setObjectName(QStringLiteral("lblIadeBilgi"));
    iade->setAlignment(Qt::AlignCenter);
    iade->setStyleSheet(QStringLiteral("font-size: 12pt;"));
    tab(QLatin1String(sayfa::Iade), QStringLiteral("tabIadeBilgi"))->layout()->addWidget(iade);
}

void TfrmListeMain::buildLegend(QWidget* stokListesi) {
    auto* strip = new QFrame(stokListesi);
    strip->setObjectName(QStringLiteral("pnlLejant"));
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(8, 3, 8, 3);
    layout->setSpacing(10);
    // The strip shows what fits; it must never widen the window.
    strip->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    layout->addWidget(legendEntry(strip, "lblStokVar", ":/icons/durum-var.svg", QStringLiteral("Stok Var")));
    layout->addWidget(legendEntry(strip, "lblStokYok", ":/icons/durum-yok.svg", QStringLiteral("Stok Yok")));
    layout->addWidget(
        legendEntry(strip, "lblKritikMiktar", ":/icons/durum-kritik.svg", QStringLiteral("Kritik Miktar")));
    layout->addWidget(legendEntry(strip, "lblStokDurumInfoArayiniz", ":/icons/durum-arayiniz.svg",
                                  QStringLiteral("Arayınız..")));
    layout->addWidget(legendEntry(strip, "lblTedarikSurecinde", ":/icons/durum-tedarik.svg",
                                  QStringLiteral("Tedarik Sürecinde")));
    layout->addWidget(
        legendEntry(strip, "lblSiparisIle", ":/icons/durum-siparis-ile.svg", QStringLiteral("Sipariş İle")));

    m_muadilStokVar = legendEntry(strip, "pnlMuadilStokVar", ":/icons/muadil-var.svg",
                                  QStringLiteral("Muadili var"), QStringLiteral("Muadili var Stokta mevcut"));
    m_muadilStokYok =
        legendEntry(strip, "pnlMuadilStokYok", ":/icons/muadil-yok.svg", QStringLiteral("Muadili var"),
                    QStringLiteral("Muadili var Stokta mevcut değil"));
    m_muadilTek = legendEntry(strip, "pnlMuadilVar", ":/icons/muadil-var.svg", QStringLiteral("Muadili var"));
    m_muadilTek->hide();
    layout->addWidget(m_muadilStokVar);
    layout->addWidget(m_muadilStokYok);
    layout->addWidget(m_muadilTek);
    layout->addWidget(
        legendEntry(strip, "lblTamamlayici", ":/icons/tamamlayici.svg", QStringLiteral("Tamamlayıcısı var")));

    m_kampanyaLejant = new QFrame(strip);
    m_kampanyaLejant->setObjectName(QStringLiteral("pnlKampanyaLejant"));
    auto* kampanya = new QHBoxLayout(m_kampanyaLejant);
    kampanya->setContentsMargins(8, 1, 8, 1);
    kampanya->addWidget(new QLabel(QStringLiteral("Kampanyalı ürünler"), m_kampanyaLejant));
    layout->addWidget(m_kampanyaLejant);
    layout->addStretch(1);

    stokListesi->layout()->addWidget(strip);
}

void TfrmListeMain::buildStatusBar() {
    static const char* const kInitial[kStatusPanelCount] = {
        "Kodu : ", "Ünvanı : ", "Terminal No: ", "K1 : ", "Tel: ", ""};
    for (int i = 0; i < kStatusPanelCount; ++i) {
        auto* panel = new QLabel(utf8(kInitial[i]), statusBar());
        panel->setObjectName(QStringLiteral("pnlDurum%1").arg(i));
        // The program information takes whatever room the customer panels leave.
        statusBar()->addWidget(panel, i == kStatusPanelCount - 1 ? 1 : 0);
        m_statusPanels[i] = panel;
    }
    m_dovizPanel = new QFrame(statusBar());
    m_dovizPanel->setObjectName(QStringLiteral("pnlDovizKurlari"));
    auto* doviz = new QHBoxLayout(m_dovizPanel);
    doviz->setContentsMargins(0, 0, 0, 0);
    doviz->setSpacing(6);
    auto* baslik = new QLabel(QStringLiteral("Döviz Kurları"), m_dovizPanel);
    baslik->setStyleSheet(QStringLiteral("font-weight: bold;"));
    doviz->addWidget(baslik);
    doviz->addWidget(new QLabel(QStringLiteral("Euro :"), m_dovizPanel));
    m_euroKur = new QLabel(m_dovizPanel);
    m_euroKur->setObjectName(QStringLiteral("lblEuroKur"));
    doviz->addWidget(m_euroKur);
    doviz->addWidget(new QLabel(QStringLiteral("Dolar :"), m_dovizPanel));
    m_dolarKur = new QLabel(m_dovizPanel);
    m_dolarKur->setObjectName(QStringLiteral("lblDolarKur"));
    doviz->addWidget(m_dolarKur);
    m_dovizPanel->hide();
    // Rates matter on every page, so they sit at the right of the status bar.
    statusBar()->addPermanentWidget(m_dovizPanel);
    statusBar()->setSizeGripEnabled(true);
}

void TfrmListeMain::buildTimers() {
    struct TimerDef {
        QTimer* timer;
        const char* name;
        int intervalMs;
    };
    const TimerDef timers[] = {
        // The stopwatch ticks each second while the program is the active application.
        {&m_tmrAktif, "tmrAktif", 1000},
        {&m_tmrTakipListesi, "tmrTakipListesi", 3600000},
        {&m_tmrReklam, "tmrReklam", 405000},
        {&m_tmrReklam2, "tmrReklam2", 360000},
        {&m_tmrSiparisOnay, "tmrSiparisOnay", 60000},
        {&m_TimerPos, "TimerPos", 65000},
        {&m_tmrYuruyenYazi, "tmrYuruyenYazi", 30000},
        {&m_tmrBannerLeft, "tmrBannerLeft", 18000},
        {&m_tmrBannerRight, "tmrBannerRight", 18000},
        {&m_tmrFooter, "tmrFooter", 18000},
        {&m_TimerVersiyonKontrol, "TimerVersiyonKontrol", 600000},
    };
    for (const TimerDef& def : timers) {
        def.timer->setParent(this);
        def.timer->setObjectName(QLatin1String(def.name));
        def.timer->setInterval(def.intervalMs);
    }
    connect(&m_tmrBannerLeft, &QTimer::timeout, this, [this] { Q_EMIT bannerTimerEvent(BannerYeri::Sol); });
    connect(&m_tmrBannerRight, &QTimer::timeout, this, [this] { Q_EMIT bannerTimerEvent(BannerYeri::Sag); });
    connect(&m_tmrFooter, &QTimer::timeout, this, [this] { Q_EMIT bannerTimerEvent(BannerYeri::Alt); });
}

void TfrmListeMain::addSayfaEkrani(AyarlarEkrani* ekran) {
    if (ekran != nullptr && !m_sayfaEkranlari.contains(ekran))
        m_sayfaEkranlari.append(ekran);
}

void TfrmListeMain::addMusteriSayfasi(MusteriEkrani* sayfa) {
    if (sayfa != nullptr && !m_musteriSayfalari.contains(sayfa))
        m_musteriSayfalari.append(sayfa);
}

bool TfrmListeMain::vrtkontrol() const {
    for (const MusteriEkrani* sayfa : m_musteriSayfalari)
        if (sayfa->vrtkontrol())
            return true;
    return false;
}

void TfrmListeMain::sepetiYenidenAc() {
    for (MusteriEkrani* sayfa : m_musteriSayfalari)
        sayfa->sepetiYenidenAc();
}

void TfrmListeMain::aramayiTekrarla() {
    for (MusteriEkrani* sayfa : m_musteriSayfalari)
        sayfa->aramayiTekrarla();
}

void TfrmListeMain::aramaSonuclariniTemizle() {
    for (MusteriEkrani* sayfa : m_musteriSayfalari)
        sayfa->aramaSonuclariniTemizle();
}

}  // namespace app
