/*
 * Installs the marketing and representative parts into the main window. kur adds the
 * representative page, its tabs and buttons, builds the banner area and names the three marketing
 * timers, then hooks into the session. Startup steps select the first representative tab and start
 * the two advertisement timers. Each settings load shows or hides the representative button and
 * applies the settings to the banner, the scrolling-text timer and the representative card, and
 * closing stops the three marketing timers and the banner. temsilciKarti reads the card texts that
 * ayarlariUygula hands to the banner.
 */
#include "PazarlamaModulu.h"

#include "app/Oturum.h"
#include "app/windows/TfrmListeMain.h"
#include "salessupport/DestekSayfaAdlari.h"
#include "marketing/BannerAlani.h"
#include "marketing/PazarlamaSayfaAdlari.h"

#include <QAction>

namespace marketing {

namespace {
constexpr int kReklamAraligiMs = 405000;
constexpr int kReklam2AraligiMs = 360000;
constexpr int kYuruyenYaziAraligiMs = 30000;
}  // namespace

// An empty result gives a card with var false, so the caller shows nothing; otherwise the texts
// come from the result's current row.
TemsilciKarti temsilciKarti(db::Database& db, const app::TProgramUser& user) {
    const db::ResultSet rs = db.query(QLatin1String(kTemsilciKartiSorgusu),
                                      {{QStringLiteral("KOD"), user.CariPlasiyerKodu}});
    if (rs.isEmpty())
        return {};
    return {true, rs.text(QStringLiteral("ACIKLAMA")), rs.text(QStringLiteral("CEPTEL")),
            rs.text(QStringLiteral("EMAIL"))};
}

void PazarlamaModulu::kur(app::Oturum& oturum, app::TfrmListeMain& kabuk) {
    using app::TabDef;
    using app::ToolBarId;
    const QString plasiyer = QLatin1String(sayfa::Plasiyer);
    kabuk.addPage({plasiyer, QStringLiteral("pgcPlasiyer"), QStringLiteral("Plasiyer"), 60});
    kabuk.addTab(plasiyer, TabDef{QStringLiteral("tabPlasiyerSiparisAnaliz"), QStringLiteral("Plasiyer Sipariş Analiz"), 10});
    kabuk.addTab(plasiyer, TabDef{QStringLiteral("tabPlasiyerPrim"), QStringLiteral("Plasiyer Prim Hesabı"), 20});
    kabuk.addTab(plasiyer, TabDef{QStringLiteral("tabPlasiyerMarkaAnalizi"), QStringLiteral("Marka Satış Analizi"), 30});
    kabuk.addTab(plasiyer, TabDef{QStringLiteral("tabPlasiyerBildirim"), QStringLiteral("Plasiyer Bildirim Ekranı"), 80});
    QAction* plasiyerDugmesi = kabuk.addToolButton({QStringLiteral("actPlasiyer"), QStringLiteral("Plasiyer"),
                                                    QStringLiteral("Plasiyer"), QStringLiteral(":/icons/plasiyer.svg"),
                                                    plasiyer, ToolBarId::Pages, 60, false});
    const QString destek = QLatin1String(destek::sayfa::SatisDestek);
    kabuk.addTab(destek, TabDef{QStringLiteral("tabTumPlasiyerPrim"), QStringLiteral("Tüm Plasiyer Prim Hesabı"), 90});
    // The caption really is written with "Satiş" on this page.
    kabuk.addTab(destek, TabDef{QStringLiteral("tabTumPlasiyerMarkaAnalizi"), QStringLiteral("Marka Satiş Analizi"), 100});
    kabuk.addToolButton({QStringLiteral("actIstekOneri"), QStringLiteral("İstek\nÖneri"), QStringLiteral("İstek Öneri"),
                         QStringLiteral(":/icons/istek-oneri.svg"), {}, ToolBarId::Communication, 10, true});

    // Parented to the main window, which owns it; it is also the context object of both session
    // connections below, so those connections end when it is destroyed.
    m_banner = new BannerAlani(kabuk.bannerArea(), kabuk.footerArea(), kabuk.gorunum(), &kabuk);
    const struct {
        QTimer* zamanlayici;
        const char* ad;
        int aralik;
    } zamanlayicilar[] = {
        {&m_tmrReklam, "tmrReklam", kReklamAraligiMs},
        {&m_tmrReklam2, "tmrReklam2", kReklam2AraligiMs},
        {&m_tmrYuruyenYazi, "tmrYuruyenYazi", kYuruyenYaziAraligiMs},
    };
    // Only names and intervals are set here; nothing starts until the session's end step or, for
    // the scrolling text, a settings load.
    for (const auto& z : zamanlayicilar) {
        z.zamanlayici->setObjectName(QLatin1String(z.ad));
        z.zamanlayici->setInterval(z.aralik);
    }

    oturum.adimEkle(app::BaslangicYeri::EkranHazirla,
                    [&kabuk, plasiyer] { kabuk.selectTab(plasiyer, QStringLiteral("tabPlasiyerSiparisAnaliz")); });
    oturum.adimEkle(app::BaslangicYeri::Bitis, [this] {
        m_tmrReklam.start();
        m_tmrReklam2.start();
    });
    // Runs on every settings load, so the representative button and the banner follow the current
    // user and settings each time.
    QObject::connect(&oturum, &app::Oturum::ayarlarYuklendi, m_banner, [this, &oturum, plasiyerDugmesi] {
        plasiyerDugmesi->setVisible(oturum.kullanici().isRepresentative());
        ayarlariUygula(oturum);
    });
    QObject::connect(&oturum, &app::Oturum::kapaniyor, m_banner, [this] {
        for (QTimer* z : {&m_tmrReklam, &m_tmrReklam2, &m_tmrYuruyenYazi})
            z->stop();
        m_banner->durdur();
    });
}

void PazarlamaModulu::ayarlariUygula(app::Oturum& oturum) {
    const app::TProperties& p = oturum.ayarlar();
    if (p.YuruyenYazi)
        m_tmrYuruyenYazi.start();
    // The footer is shown or hidden before its timer is started, so a disabled footer gets neither
    // a picture nor a running timer.
    m_banner->setFooterGorunur(p.FooterIsActive);
    if (p.FooterIsActive) {
        // BannerSure is taken as seconds: a value of 8 gives an 8000 ms interval for each place.
        m_banner->zamanlayiciBaslat(BannerYeri::Alt, p.BannerSure * 1000);
        m_banner->olayCalistir(BannerYeri::Alt);
    }
    if (p.UstBanner) {
        m_banner->zamanlayiciBaslat(BannerYeri::Sol, p.BannerSure * 1000);
        m_banner->zamanlayiciBaslat(BannerYeri::Sag, p.BannerSure * 1000);
        // Both timers run before the first tick, so a slow first load cannot delay the other
        // timer's start; the right place is filled first.
        m_banner->olayCalistir(BannerYeri::Sag);
        m_banner->olayCalistir(BannerYeri::Sol);
    }
    // The card needs the company database; without it, or without a row for the user's
    // representative code, the card is left as it was.
    if (db::Database* db = oturum.dbSirket()) {
        const TemsilciKarti kart = temsilciKarti(*db, oturum.kullanici());
        if (kart.var)
            m_banner->temsilciKartiGoster(kart.ad, kart.cepTel, kart.email);
    }
}

}  // namespace marketing
