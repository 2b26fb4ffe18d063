/*
 * Fills the main window's top and bottom banner frames. The top frame gets two fixed-width picture
 * labels and a stretching blank label that holds a hidden representative card. The bottom frame
 * gets one footer picture. Each area has back and forward arrow buttons handed to
 * RightEdgeButtons. Three timers, one per place, are set up with a default interval, and each
 * timeout emits bannerZamani with its place. Loading pictures is left to whoever listens to that
 * signal. No timer runs until zamanlayiciBaslat, and durdur stops all three.
 */
#include "BannerAlani.h"

#include "app/windows/TfrmListeMainGorunum.h"
#include "app/windows/TfrmListeMainYardimcilar.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

namespace marketing {

namespace {

// 18000 ms, 18 seconds: the interval set at construction, which zamanlayiciBaslat replaces with
// its own.
constexpr int kBannerAraligiMs = 18000;

// The buttons are 22×22; the stylesheet's 11px radius, half of that, makes them round.
QToolButton* okDugmesi(QWidget* parent, const char* ad, const char* simge, const QString& ipucu) {
    auto* dugme = new QToolButton(parent);
    dugme->setObjectName(QLatin1String(ad));
    dugme->setIcon(QIcon(QLatin1String(simge)));
    dugme->setIconSize(QSize(14, 14));
    dugme->setFixedSize(22, 22);
    dugme->setToolTip(ipucu);
    dugme->setCursor(Qt::PointingHandCursor);
    dugme->setAutoRaise(true);
    return dugme;
}

}  // namespace

// Picture backgrounds are the form colour darkened to 108 and their borders darker still (120).
// The representative card uses the pane and border colours.
QString bannerStili(const app::Gorunum& g) {
    using app::hex;
    return QStringLiteral(
               "QLabel#imgBannerLeft, QLabel#imgBannerRight, QLabel#imgFooter { background: %1;"
               " border: 1px solid %2; }\n")
               .arg(hex(g.formColor.darker(108)), hex(g.formColor.darker(120))) +
           QStringLiteral(
               "QToolButton#btnBannerGeri, QToolButton#btnBannerIleri, QToolButton#btnFooterGeri,"
               " QToolButton#btnFooterIleri { background: rgba(255, 255, 255, 170); border: 1px solid %1;"
               " border-radius: 11px; }\n")
               .arg(hex(g.border())) +
           QStringLiteral(
               "QFrame#grpTemsilci { background: %1; border: 1px solid %2; border-radius: 6px; }\n"
               "QFrame#grpTemsilci QLabel { background: transparent; }\n")
               .arg(hex(g.pane()), hex(g.border()));
}

BannerAlani::BannerAlani(QFrame* ustAlan, QFrame* altAlan, const app::Gorunum& gorunum, QObject* parent)
    : QObject(parent), m_altAlan(altAlan) {
    setObjectName(QStringLiteral("BannerAlani"));
    // The areas' own frame rules stay with the main window; these cover what is put inside them.
    for (QFrame* alan : {ustAlan, altAlan})
        alan->setStyleSheet(bannerStili(gorunum));
    // The picture height comes from the top area's maximum height, so that height must be set
    // before construction.
    const int yukseklik = ustAlan->maximumHeight();
    auto* duzen = new QHBoxLayout(ustAlan);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);

    const QString ipucu = QStringLiteral("Detaylar için çift tıklayınız..");
    const auto yer = [&](const char* ad) {
        auto* resim = new QLabel(ustAlan);
        resim->setObjectName(QLatin1String(ad));
        resim->setFixedSize(kBannerGenisligi, yukseklik);
        resim->setAlignment(Qt::AlignCenter);
        resim->setScaledContents(true);
        resim->setToolTip(ipucu);
        duzen->addWidget(resim);
        return resim;
    };
    m_sol = yer("imgBannerLeft");
    m_sag = yer("imgBannerRight");

    // The rest of the area is an empty picture; the representative card sits at its right,
    // clear of the arrows.
    auto* kalan = new QLabel(ustAlan);
    kalan->setObjectName(QStringLiteral("imgBannerBos"));
    auto* kalanDuzen = new QHBoxLayout(kalan);
    // The 80-pixel right margin keeps the card clear of the arrow buttons on that edge.
    kalanDuzen->setContentsMargins(12, 12, 80, 12);
    kalanDuzen->addStretch(1);

    m_temsilciKarti = new QFrame(kalan);
    m_temsilciKarti->setObjectName(QStringLiteral("grpTemsilci"));
    auto* kart = new QGridLayout(m_temsilciKarti);
    kart->setContentsMargins(12, 8, 12, 8);
    kart->setHorizontalSpacing(8);
    const auto satir = [&](int sira, const char* simge, const char* ad) {
        auto* resim = new QLabel(m_temsilciKarti);
        resim->setPixmap(QIcon(QLatin1String(simge)).pixmap(16, 16));
        auto* metin = new QLabel(m_temsilciKarti);
        metin->setObjectName(QLatin1String(ad));
        metin->setTextInteractionFlags(Qt::TextSelectableByMouse);
        kart->addWidget(resim, sira, 0);
        kart->addWidget(metin, sira, 1);
        return metin;
    };
    m_temsilciAd = satir(0, ":/icons/temsilci.svg", "lblTemsilciAd");
    m_temsilciAd->setStyleSheet(QStringLiteral("font-weight: bold;"));
    m_temsilciCep = satir(1, ":/icons/telefon.svg", "lblTemsilciCep");
    m_temsilciEmail = satir(2, ":/icons/eposta.svg", "lblTemsilciEmail");
    auto* mesaj = new QToolButton(m_temsilciKarti);
    mesaj->setObjectName(QStringLiteral("btnTemsilciMesaj"));
    mesaj->setIcon(QIcon(QStringLiteral(":/icons/mesaj.svg")));
    mesaj->setIconSize(QSize(24, 24));
    mesaj->setAutoRaise(true);
    mesaj->setCursor(Qt::PointingHandCursor);
    connect(mesaj, &QToolButton::clicked, this, &BannerAlani::temsilciMesajiTiklandi);
    kart->addWidget(mesaj, 1, 2);
    // The card stays hidden until temsilciKartiGoster fills it.
    m_temsilciKarti->hide();
    kalanDuzen->addWidget(m_temsilciKarti, 0, Qt::AlignVCenter);
    duzen->addWidget(kalan, 1);

    m_bannerGeri = okDugmesi(ustAlan, "btnBannerGeri", ":/icons/geri.svg", QStringLiteral("Geri"));
    m_bannerIleri = okDugmesi(ustAlan, "btnBannerIleri", ":/icons/ileri.svg", QStringLiteral("İleri"));
    // Only the vertical place is fixed here: 30 pixels above the bottom of the top area.
    m_bannerGeri->move(0, yukseklik - 30);
    m_bannerIleri->move(0, yukseklik - 30);
    new app::RightEdgeButtons(ustAlan, 250, m_bannerIleri, 40, m_bannerGeri, 64);

    auto* altDuzen = new QHBoxLayout(altAlan);
    altDuzen->setContentsMargins(0, 0, 0, 0);
    m_footer = new QLabel(altAlan);
    m_footer->setObjectName(QStringLiteral("imgFooter"));
    m_footer->setScaledContents(true);
    m_footer->setToolTip(ipucu);
    altDuzen->addWidget(m_footer);
    m_footerGeri = okDugmesi(m_footer, "btnFooterGeri", ":/icons/geri.svg", QStringLiteral("Geri"));
    m_footerIleri = okDugmesi(m_footer, "btnFooterIleri", ":/icons/ileri.svg", QStringLiteral("İleri"));
    // The footer arrows are centred vertically. For example, with a maximum height of 60 and
    // 22-pixel buttons, y = (60 − 22) / 2 = 19.
    const int y = (altAlan->maximumHeight() - m_footerGeri->height()) / 2;
    m_footerGeri->move(0, y);
    m_footerIleri->move(0, y);
    new app::RightEdgeButtons(m_footer, 900, m_footerGeri, 64, m_footerIleri, 40);

    const struct {
        QTimer* zamanlayici;
        const char* ad;
        BannerYeri yer;
    } zamanlayicilar[] = {
        {&m_tmrBannerLeft, "tmrBannerLeft", BannerYeri::Sol},
        {&m_tmrBannerRight, "tmrBannerRight", BannerYeri::Sag},
        {&m_tmrFooter, "tmrFooter", BannerYeri::Alt},
    };
    for (const auto& z : zamanlayicilar) {
        // The timers are members; here they get this object as parent, a name and the default
        // interval.
        z.zamanlayici->setParent(this);
        z.zamanlayici->setObjectName(QLatin1String(z.ad));
        z.zamanlayici->setInterval(kBannerAraligiMs);
        // The place is copied into the lambda so that each timer emits its own place.
        const BannerYeri yerDegeri = z.yer;
        connect(z.zamanlayici, &QTimer::timeout, this, [this, yerDegeri] { Q_EMIT bannerZamani(yerDegeri); });
    }
}

QLabel* BannerAlani::resim(BannerYeri yer) const {
    switch (yer) {
        case BannerYeri::Sol:
            return m_sol;
        case BannerYeri::Sag:
            return m_sag;
        case BannerYeri::Alt:
            return m_footer;
    }
    // Reached only for a value outside the three enumerators.
    return nullptr;
}

void BannerAlani::temsilciKartiGoster(const QString& ad, const QString& cepTel, const QString& email) {
    m_temsilciAd->setText(ad);
    m_temsilciCep->setText(cepTel);
    m_temsilciEmail->setText(email);
    // The texts are set before the card is shown, so it never appears with old values.
    m_temsilciKarti->show();
}

void BannerAlani::setFooterGorunur(bool gorunur) {
    // Hides or shows the whole bottom frame, footer arrows included.
    m_altAlan->setVisible(gorunur);
}

QTimer& BannerAlani::zamanlayici(BannerYeri yer) {
    switch (yer) {
        case BannerYeri::Sol:
            return m_tmrBannerLeft;
        case BannerYeri::Sag:
            return m_tmrBannerRight;
        case BannerYeri::Alt:
            break;
    }
    // Unlike resim, any value that is not Sol or Sag falls back to the footer timer, so this never
    // fails to return a timer.
    return m_tmrFooter;
}

void BannerAlani::zamanlayiciBaslat(BannerYeri yer, int aralikMs) {
    // start with an interval also sets it, which replaces the 18-second default from then on.
    zamanlayici(yer).start(aralikMs);
}

void BannerAlani::olayCalistir(BannerYeri yer) {
    // Emits the same signal as a timeout straight away, without starting or resetting the timer.
    Q_EMIT bannerZamani(yer);
}

void BannerAlani::durdur() {
    for (QTimer* z : {&m_tmrBannerLeft, &m_tmrBannerRight, &m_tmrFooter})
        z->stop();
}

}  // namespace marketing
