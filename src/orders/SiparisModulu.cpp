/*
 * Wires the orders feature into the main window: pages, tabs and tool buttons, the order-approval
 * page with its polling timer, the print service for order documents, and the modal detail and
 * waybill-merge windows. `kur` must run first. It creates the print service that `aktarimOlustur`
 * dereferences and sets `m_birlestir`, without which `siparisBirlestir` does nothing. Settings
 * loads then fill in the firm header, the returns button's visibility and the timer start. Modal
 * windows opened from here can suspend the main window's dimming veil for their lifetime through a
 * scoped guard.
 */
#include "SiparisModulu.h"

#include "app/Oturum.h"
#include "app/windows/TfrmListeMain.h"
#include "salessupport/DestekSayfaAdlari.h"
#include "marketing/PazarlamaSayfaAdlari.h"
#include "orders/KontrolFisi.h"
#include "orders/NetsisAktarim.h"
#include "orders/windows/TfrmSiparisBirlestirme.h"
#include "ui/TRehber.h"
#include "app/ErrorHandler.h"
#include "orders/SiparisFormu.h"
#include "orders/SiparisSayfaAdlari.h"
#include "orders/takip/TakipKurulumu.h"
#include "finance/IBildirimSesi.h"
#include "finance/IYaslandirmaRaporu.h"
#include "orders/windows/SiparisOnaySayfasi.h"
#include "orders/windows/TFrmSiparisDetay.h"
#include "app/windows/TfrmListeMainYardimcilar.h"
#include "app/windows/TfrmPreloader.h"
#include "ui/grid/TGrid.h"
#include "ui/report/RaporOnizleme.h"

#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <QBoxLayout>
#include <QPushButton>
#include <QLabel>
#include <QLayout>

namespace orders {

namespace {
// One minute between approval-list polls while the timer runs.
constexpr int kSiparisOnayAraligiMs = 60000;

// Builds the print header from the settings' firm title, address and telephone, in that order.
ui::rapor::FirmaBasligi firmaBasligi(const app::TProperties& p) {
    return {p.FirmaUnvan, p.FirmaAdres, p.FirmaTelefon};
}
}  // namespace

namespace {
// Keeps the veil of modal windows off for one window.
struct VeilAskida {
    // May be null, in which case the guard does nothing.
    app::DimmingOverlay* o;
    // Only when true is the veil suspended and later resumed.
    bool askida;
    VeilAskida(app::DimmingOverlay* overlay, bool a) : o(overlay), askida(a) {
        if (o && askida)
            o->setSuspended(true);
    }
    // Resuming in the destructor restores the veil however the guarded scope ends, an exception
    // included.
    ~VeilAskida() {
        if (o && askida)
            o->setSuspended(false);
    }
};
}  // namespace

// Defined here rather than in the header because the `unique_ptr` members point to types only
// forward-declared there.
SiparisModulu::SiparisModulu() = default;
SiparisModulu::~SiparisModulu() = default;

// Needs `kur` to have run, since `*m_baski` is dereferenced, and needs a company database. The
// kernel factory captures the session by reference, so the session must outlive the returned
// transfer.
std::unique_ptr<NetsisAktarim> SiparisModulu::aktarimOlustur(app::Oturum& oturum) {
    auto aktarim = std::make_unique<NetsisAktarim>(NetsisAktarim::Ortam{
        *oturum.dbSirket(), oturum.uyarici(), oturum.ayarlar(), oturum.kullanici(),
        [&oturum] { return oturum.veriModulu().kernelOlustur(); }, *m_baski});
    // With no offer set, the fallback opens the merge window for that customer through
    // `siparisBirlestir`. That call does nothing until `kur` has set `m_birlestir`.
    aktarim->setIrsaliyeTeklifi(m_irsaliyeTeklifi ? m_irsaliyeTeklifi : [this](const QString& cari) {
        siparisBirlestir({cari, false, false});
    });
    return aktarim;
}

void SiparisModulu::siparisDetayAc(app::Oturum& oturum, app::TfrmListeMain& kabuk, int siparisNo) {
    // Declared before the window, so it is destroyed after it; the window's reference to the
    // transfer stays valid for its whole life.
    const std::unique_ptr<NetsisAktarim> aktarim = aktarimOlustur(oturum);
    // The customer's ageing report, while finance offers it.
    std::function<void(const QString&)> yaslandirma;
    // When finance registers no ageing service, the callback stays empty.
    if (auto* rapor = oturum.hizmetler().hizmet<finance::IYaslandirmaRaporu>())
        yaslandirma = [rapor](const QString& cariKodu) { rapor->YaslandirmaRaporu(cariKodu); };
    TFrmSiparisDetay pencere(
        {*oturum.dbSirket(), oturum.uyarici(), oturum.ayarlar(), oturum.kullanici(), *aktarim, std::move(yaslandirma)},
        &kabuk);
    pencere.SiparisNo = siparisNo;
    // The detail window goes without the modal notifications: no veil over the main window.
    VeilAskida askida(kabuk.dimmingOverlay(), true);
    pencere.setWindowState(Qt::WindowMaximized);
    pencere.exec();
}


// Returns silently when the session has no company database.
void SiparisModulu::birlestirmeAc(app::Oturum& oturum, app::TfrmListeMain& kabuk, const BirlestirmeAcilisi& acilis) {
    db::Database* db = oturum.dbSirket();
    if (!db)
        return;
    app::TDataListeModul& veri = oturum.veriModulu();
    SiparisBirlestirme::Ortam ortam{
        *db,
        [&veri, &oturum]() -> db::Database* { return veri.NetsisBaglan(oturum.uyarici()) ? veri.dbNetsis() : nullptr; },
        oturum.uyarici(),
        oturum.ayarlar(),
        oturum.kullanici(),
        [&oturum] { return oturum.veriModulu().kernelOlustur(); },
        *m_baski,
        [&oturum, &veri, &kabuk](const QString& no, const QString& cari) {
            // Without an ERP connection the control slip is skipped quietly.
            if (!veri.NetsisBaglan(oturum.uyarici()))
                return;
            const std::optional<ui::rapor::Belge> fis =
                SiparisKontrolFisi(*veri.dbNetsis(), oturum.uyarici(), no, cari, oturum.kullanici().KullaniciKodu,
                                   firmaBasligi(oturum.ayarlar()));
            // No preview when the slip builder returns nothing.
            if (fis)
                ui::rapor::RaporOnizleme::goster(*fis, &kabuk);
        }};
    // Each call runs a fresh lookup dialog, reports its errors to the session, and returns the
    // code it wrote into `kod`, which starts empty.
    const auto rehber = [&oturum, &kabuk](ui::TRehberListType tur) {
        QString kod;
        ui::TRehber r(*oturum.dbSirket(), &kabuk, [&oturum](const std::exception& e) {
            oturum.hataBildir(e);
        });
        r.RehberCreate(tur, false, kod);
        return kod;
    };
    TfrmSiparisBirlestirme pencere(std::move(ortam), rehber, &kabuk);
    // With an empty customer code the window is opened without calling `cariIleAc`.
    if (!acilis.cariKodu.isEmpty())
        pencere.cariIleAc(acilis.cariKodu, acilis.bakiyeIslemleri);
    // Here the veil is suspended only when the opening asks for it.
    VeilAskida askida(kabuk.dimmingOverlay(), acilis.bildirimlerAskida);
    pencere.exec();
}

void SiparisModulu::siparisBirlestir(const BirlestirmeAcilisi& acilis) {
    // A no-op before `kur` has assigned the hook.
    if (m_birlestir)
        m_birlestir(acilis);
}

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
    // The returns page only holds this centred notice.
    auto* bilgi = new QLabel(QStringLiteral("İade işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz.."));
    bilgi->setObjectName(QStringLiteral("lblIadeBilgi"));
    bilgi->setAlignment(Qt::AlignCenter);
    bilgi->setStyleSheet(QStringLiteral("font-size: 12pt;"));
    kabuk.addTab(iade, TabDef{QStringLiteral("tabIadeBilgi"), QStringLiteral("İade")}, bilgi);
    // Kept so each settings load can show or hide the button by `IadeAktif`.
    QAction* iadeDugmesi = kabuk.addToolButton({QStringLiteral("actIade"), QStringLiteral("İade"),
                                                QStringLiteral("İade"), QStringLiteral(":/icons/iade.svg"), iade,
                                                ToolBarId::Catalogues, 40, false});

    const QString destek = QLatin1String(destek::sayfa::SatisDestek);
    // The approval tab widget is kept for the visibility check below.
    QWidget* onayTab = kabuk.addTab(destek, TabDef{QStringLiteral("tabSiparisOnay"), QStringLiteral("Sipariş Onay"), 10});
    // Starts with an empty firm title. `setFirma` fills the full header when settings load, and
    // each document goes to a preview parented to the main window.
    m_baski = std::make_unique<SiparisBaskiServisi>(
        QString(), [&kabuk](const ui::rapor::Belge& belge) { ui::rapor::RaporOnizleme::goster(belge, &kabuk); });
    // Parented to the approval tab, which owns it; `m_siparisOnay` is a non-owning pointer.
    m_siparisOnay = new SiparisOnaySayfasi(
        SiparisOnaySayfasi::Baglam{[&oturum] { return oturum.dbSirket(); }, oturum.uyarici(),
                                   [this, &oturum] { return aktarimOlustur(oturum); },
                                   [this, &oturum, &kabuk](int no) { siparisDetayAc(oturum, kabuk, no); }, *m_baski,
                                   m_tmrSiparisOnay, &kabuk.busyWindow(),
                                   [&kabuk, destek, onayTab] {
                                       // True only while the application has an active window and
                                       // the approval tab is the current tab of the sales-support
                                       // page. The `pageTabs` result is null-checked before it is
                                       // dereferenced.
                                       return QApplication::activeWindow() != nullptr &&
                                              kabuk.currentPageName() == destek &&
                                              kabuk.pageTabs(destek) &&
                                              kabuk.pageTabs(destek)->currentWidget() == onayTab;
                                   },
                                   [&oturum] {
                                       // The sound plays only when finance registers the
                                       // notification-sound service.
                                       if (auto* ses = oturum.hizmetler().hizmet<finance::IBildirimSesi>())
                                           ses->bildirimSesiCal();
                                   },
                                   oturum.ayarlar().installation().folder(),
                                   [&oturum] { return oturum.kullanici().KullaniciKodu; }},
        onayTab);
    app::TfrmListeMain::placeInTab(onayTab, m_siparisOnay);
    // The list is read when sales support first comes to it, then by the timer and "Yenile".
    QObject::connect(&kabuk, &app::TfrmListeMain::pageShown, m_siparisOnay, [this, &oturum, destek](const QString& ad) {
        // Reads only on a visit by a logged-in user while the grid is still empty, so later visits
        // keep what is shown.
        if (ad == destek && oturum.girisYapildi() && m_siparisOnay->grid()->satirSayisi() == 0)
            m_siparisOnay->yenile();
    });
    kabuk.addTab(destek, TabDef{QStringLiteral("tabSiparisBakiyeIslemleri"), QStringLiteral("Sipariş Bakiye İşlemleri"), 20});
    kabuk.addTab(destek, TabDef{QStringLiteral("tabSevkEdilemeyen"), QStringLiteral("Sevk Edilemeyen"), 60});
    kabuk.addTab(destek, TabDef{QStringLiteral("tabSevkeHazir"), QStringLiteral("Sevke Hazır"), 70});
    const QString plasiyer = QLatin1String(marketing::sayfa::Plasiyer);
    kabuk.addTab(plasiyer, TabDef{QStringLiteral("tabMusteriSiparisBakiyeleri"), QStringLiteral("Müşteri Sipariş Bakiyeleri"), 90});
    kabuk.addTab(plasiyer, TabDef{QStringLiteral("tabBekleyenIrsaliyeler"), QStringLiteral("Bekleyen İrsaliyeler"), 100});

    m_tmrSiparisOnay.setObjectName(QStringLiteral("tmrSiparisOnay"));
    // The timer is configured here but not started; settings loading starts it.
    m_tmrSiparisOnay.setInterval(kSiparisOnayAraligiMs);

    // At screen preparation, both pages open on their first order tabs.
    oturum.adimEkle(app::BaslangicYeri::EkranHazirla, [&kabuk, siparis, destek] {
        kabuk.selectTab(siparis, QStringLiteral("tabOnaylanmamisSiparisler"));
        kabuk.selectTab(destek, QStringLiteral("tabSiparisOnay"));
    });
    // The button is the connection's context, so the handler goes with it. Each settings load
    // re-applies the returns button's visibility and the print header, and starts polling only for
    // sales-support users with `SiparisMessage` set.
    QObject::connect(&oturum, &app::Oturum::ayarlarYuklendi, iadeDugmesi, [this, iadeDugmesi, &oturum] {
        iadeDugmesi->setVisible(oturum.ayarlar().IadeAktif);
        m_baski->setFirma(firmaBasligi(oturum.ayarlar()));
        // Sales support hears of new orders.
        const app::TProgramUser& u = oturum.kullanici();
        if (u.isSalesSupport() && u.SiparisMessage)
            m_tmrSiparisOnay.start();
    });
    // A click on the desktop alert of a new order opens the order approval.
    QObject::connect(&oturum, &app::Oturum::bildirimTiklandi, iadeDugmesi,
                     [&kabuk, destek] { kabuk.showTab(destek, QStringLiteral("tabSiparisOnay")); });
    // Polling stops when the session closes.
    QObject::connect(&oturum, &app::Oturum::kapaniyor, &m_tmrSiparisOnay, &QTimer::stop);

    // Assigning the hook here is what makes `siparisBirlestir` work from now on.
    m_birlestir = [this, &oturum, &kabuk](const BirlestirmeAcilisi& a) { birlestirmeAc(oturum, kabuk, a); };
    // "Sipariş İrsaliyeleştirme" first among sales support's operations.
    QPushButton* irsaliyelestirme = kabuk.addTabButton(destek, QLatin1String(destek::sekme::Islemler),
                                                       {QStringLiteral("btnSiparisIrsaliyelestirme"),
                                                        QStringLiteral("Sipariş İrsaliyeleştirme"), 10});
    // Opens the merge window with no customer chosen.
    QObject::connect(irsaliyelestirme, &QPushButton::clicked, irsaliyelestirme,
                     [this] { siparisBirlestir({QString(), false, true}); });

    TakipKancalari kancalar;
    // Tracking pages reach the merge window through the same hook.
    kancalar.birlestir = [this](const BirlestirmeAcilisi& a) { siparisBirlestir(a); };
    takipSayfalariniKur(oturum, kabuk, std::move(kancalar));
}

}  // namespace orders
