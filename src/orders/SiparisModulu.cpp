#include "SiparisModulu.h"

#include "app/Oturum.h"
#include "app/windows/TfrmListeMain.h"
#include "destek/DestekSayfaAdlari.h"
#include "marketing/PazarlamaSayfaAdlari.h"
#include "orders/SiparisSayfaAdlari.h"

#include <QAction>
#include <QLabel>
#include <QLayout>

namespace orders {

namespace {
constexpr int kSiparisOnayAraligiMs = 60000;
}  // namespace

void SiparisModulu::kur(app::Oturum& oturum, app::TfrmListeMain& kabuk) {
    using app::TabDef;
    using app::ToolBarId;
    const QString siparis = QLatin1String(sayfa::Siparis);
    kabuk.addPage({siparis, QStringLiteral("pgcSiparis"), QStringLiteral("Sipariş"), 30});
    kabuk.addTab(siparis, TabDef{QStringLiteral("tabOnaylanmamisSiparisler"), QStringLiteral("Onaylanmamış Siparişler"), 10});
    kabuk.addTab(siparis, TabDef{QStringLiteral("tabOnaylanmisSiparisler"), QStringLiteral("Onaylanmış Siparişler"), 20});
    kabuk.addTab(siparis, TabDef{QStringLiteral("tabSiparisBakiyeleri"), QStringLiteral("Sipariş Bakiyeleri"), 30});
    kabuk.addToolButton({QStringLiteral("actSiparis"), QStringLiteral("Sipariş"), QStringLiteral("Sipariş"),
                         QStringLiteral(":/icons/siparis.svg"), siparis, ToolBarId::Pages, 30, true});

    // The returns page never shows the returns application itself; it only says where it went.
    const QString iade = QLatin1String(sayfa::Iade);
    kabuk.addPage({iade, QStringLiteral("pgcIade"), QStringLiteral("İade"), 100});
    QWidget* iadeBilgi = kabuk.addTab(iade, TabDef{QStringLiteral("tabIadeBilgi"), QStringLiteral("İade")});
    auto* bilgi =
        new QLabel(QStringLiteral("İade işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz.."), iadeBilgi);
    bilgi->setObjectName(QStringLiteral("lblIadeBilgi"));
    bilgi->setAlignment(Qt::AlignCenter);
    bilgi->setStyleSheet(QStringLiteral("font-size: 12pt;"));
    iadeBilgi->layout()->addWidget(bilgi);
    QAction* iadeDugmesi = kabuk.addToolButton({QStringLiteral("actIade"), QStringLiteral("İade"),
                                                QStringLiteral("İade"), QStringLiteral(":/icons/iade.svg"), iade,
                                                ToolBarId::Catalogues, 40, false});

    const QString destek = QLatin1String(destek::sayfa::SatisDestek);
    kabuk.addTab(destek, TabDef{QStringLiteral("tabSiparisOnay"), QStringLiteral("Sipariş Onay"), 10});
    kabuk.addTab(destek, TabDef{QStringLiteral("tabSiparisBakiyeIslemleri"), QStringLiteral("Sipariş Bakiye İşlemleri"), 20});
    kabuk.addTab(destek, TabDef{QStringLiteral("tabSevkEdilemeyen"), QStringLiteral("Sevk Edilemeyen"), 60});
    kabuk.addTab(destek, TabDef{QStringLiteral("tabSevkeHazir"), QStringLiteral("Sevke Hazır"), 70});
    const QString plasiyer = QLatin1String(marketing::sayfa::Plasiyer);
    kabuk.addTab(plasiyer, TabDef{QStringLiteral("tabMusteriSiparisBakiyeleri"), QStringLiteral("Müşteri Sipariş Bakiyeleri"), 90});
    kabuk.addTab(plasiyer, TabDef{QStringLiteral("tabBekleyenIrsaliyeler"), QStringLiteral("Bekleyen İrsaliyeler"), 100});

    m_tmrSiparisOnay.setObjectName(QStringLiteral("tmrSiparisOnay"));
    m_tmrSiparisOnay.setInterval(kSiparisOnayAraligiMs);

    oturum.adimEkle(app::BaslangicYeri::EkranHazirla, [&kabuk, siparis, destek] {
        kabuk.selectTab(siparis, QStringLiteral("tabOnaylanmamisSiparisler"));
        kabuk.selectTab(destek, QStringLiteral("tabSiparisOnay"));
    });
    QObject::connect(&oturum, &app::Oturum::ayarlarYuklendi, iadeDugmesi, [this, iadeDugmesi, &oturum] {
        iadeDugmesi->setVisible(oturum.properties().IadeAktif);
        // Sales support hears of new orders.
        const app::TProgramUser& u = oturum.user();
        if (u.isSalesSupport() && u.SiparisMessage)
            m_tmrSiparisOnay.start();
    });
    // A click on the desktop alert of a new order opens the order approval.
    QObject::connect(&oturum, &app::Oturum::bildirimTiklandi, iadeDugmesi,
                     [&kabuk, destek] { kabuk.showTab(destek, QStringLiteral("tabSiparisOnay")); });
    QObject::connect(&oturum, &app::Oturum::kapaniyor, &m_tmrSiparisOnay, &QTimer::stop);
}

}  // namespace orders
