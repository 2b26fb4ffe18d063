/*
 * Builds the sales-support page in the shell: the page, its "İşlemler" and "Online Müşteri" tabs
 * and its tool button. It then hands the tabs to the page builder and installs the window's small
 * tools. The database goes in as a getter, so each use asks the session for its current company
 * database. The button's visibility is set again whenever the session reports its settings loaded.
 */
#include "DestekModulu.h"

#include "app/Oturum.h"
#include "app/windows/TfrmListeMain.h"
#include "salessupport/AnaPencereAraclari.h"
#include "salessupport/DestekSayfaAdlari.h"
#include "salessupport/SatisDestekSayfasi.h"

#include <QAction>

namespace destek {

void DestekModulu::kur(app::Oturum& oturum, app::TfrmListeMain& kabuk) {
    const QString sayfaAdi = QLatin1String(sayfa::SatisDestek);
    kabuk.addPage({sayfaAdi, QStringLiteral("pgcSatisDestek"), QStringLiteral("Satış Destek"), 70});
    QWidget* islemler = kabuk.addTab(sayfaAdi, {QLatin1String(sekme::Islemler), QStringLiteral("İşlemler"), 30});
    QWidget* online = kabuk.addTab(sayfaAdi, {QStringLiteral("tabOnlineMusteri"), QStringLiteral("Online Müşteri"), 40});
    QAction* dugme = kabuk.addToolButton({QStringLiteral("actSatisDestek"), QStringLiteral("Satış\nDestek"),
                                          QStringLiteral("Satış Destek"), QStringLiteral(":/icons/satis-destek.svg"),
                                          sayfaAdi, app::ToolBarId::Pages, 70, false});

    // Errors raised inside the page are passed on to the session's reporter.
    const auto hata = [&oturum](const std::exception& e) {
        oturum.hataBildir(e);
    };
    satisDestekSayfasiniKur(
        kabuk, online, islemler, [&oturum] { return oturum.dbSirket(); }, oturum.kullanici(), oturum.ayarlar(),
        oturum.uyarici(), hata);
    anaPencereAraclariniKur(kabuk, oturum.kullanici());

    // The button is the connection's context, so the handler stops once the button is destroyed;
    // until the first signal the button keeps its initial visibility.
    QObject::connect(&oturum, &app::Oturum::ayarlarYuklendi, dugme,
                     [dugme, &oturum] { dugme->setVisible(oturum.kullanici().isSalesSupport()); });
}

}  // namespace destek
