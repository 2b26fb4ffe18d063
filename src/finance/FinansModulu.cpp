/*
 * Builds the finance part of the main window. kur adds the Finans and Sanal POS pages, extra tabs
 * on the representative and sales-support pages, and toolbar buttons, then passes the new tab
 * widgets to vadeKur, sanalPosKur, listeleriKur and ikinciSanalPosKur, which fill them with list
 * and payment widgets. Most behaviour runs later: lambdas are queued as session start-up steps or
 * connected to session signals for settings, permissions, customer selection and shutdown. The
 * module registers itself as three services, and odemeSayfasinaGec and SanalPosAc only act once
 * kur has stored the shell and the POS tab. A poll timer, restarted after each run until shutdown,
 * checks for card-payment notifications.
 */
#include "FinansModulu.h"
#include "finance/FinansYetkileri.h"

#include "ui/web/GomuluTarayici.h"

#include "app/Oturum.h"
#include "app/windows/TfrmListeMain.h"
#include "salessupport/DestekSayfaAdlari.h"
#include "finance/FinansSayfaAdlari.h"
#include "finance/ekstre/CariHareketKurulumu.h"
#include "finance/pos/IOdemeSayfasiHazirlayici.h"
#include "finance/pos/PosListeleri.h"
#include "finance/pos/SanalPosIslem.h"
#include "finance/vade/VadeUyarilari.h"
#include "finance/vade/windows/BeklemedekiEvrakListesi.h"
#include "finance/vade/windows/TFrmVade.h"
#include "finance/yaslandirma/YaslandirmaKurulumu.h"
#include "marketing/PazarlamaSayfaAdlari.h"
#include "ui/tools/SekmeGosterimi.h"

#include <QAction>
#include <QLabel>
#include <QPixmap>
#include <QLayout>
#include <QVBoxLayout>

#include <utility>

namespace finance {

namespace {
// 65000 ms is 65 seconds between card-payment polls. The timeout handler stops and restarts the
// timer, so the gap is counted from the end of each poll.
constexpr int kPosBildirimAraligiMs = 65000;

// Asked at each opening: whoever serves the payment page may have offered it after finance.
void odemeSayfasiniHazirla(app::Oturum& oturum) {
    // A null lookup means nobody provides the service, and the payment page then opens without
    // this preparation.
    if (auto* hazirlayici = oturum.hizmetler().hizmet<pos::IOdemeSayfasiHazirlayici>())
        hazirlayici->odemeSayfasiniHazirla();
}
}  // namespace

// The constructor and destructor are defaulted here rather than in the header, where VadeUyarilari
// is only forward-declared, so the unique_ptr is destroyed where that type is complete.
FinansModulu::FinansModulu() = default;
FinansModulu::~FinansModulu() = default;

void FinansModulu::vadeKur(app::Oturum& oturum, QWidget* sekme) {
    // Every method builds its own handler that sends exceptions to the session's error reporter.
    // The handlers capture the session by reference, so the session must outlive the widgets that
    // hold them.
    const auto hata = [&oturum](const std::exception& e) {
        oturum.hataBildir(e);
    };
    // The list gets a callable rather than a database pointer, so each use asks the session for
    // the company database it has at that moment.
    auto* liste =
        new vade::BeklemedekiEvrakListesi([&oturum] { return oturum.dbSirket(); }, oturum.kullanici(), hata);
    // An existing tab layout is reused. Otherwise, constructing a QVBoxLayout with the tab as
    // parent installs it on the tab.
    QLayout* l = sekme->layout();
    if (!l)
        l = new QVBoxLayout(sekme);
    l->addWidget(liste);

    // The module owns the warnings object. Its rows reach the list only through the callback set
    // on the next line, which moves the result set into the list.
    m_vadeUyarilari = std::make_unique<vade::VadeUyarilari>(oturum, hata);
    m_vadeUyarilari->setEvrakListesi([liste](db::ResultSet rows) { liste->setEvraklar(std::move(rows)); });
    // Runs the overdue check and then the cheque/note warning. The same pair runs at the warnings
    // start-up step and after a representative's customer change.
    const auto uyar = [this] {
        m_vadeUyarilari->VadeKontrol();
        m_vadeUyarilari->CekSenetUyari();
    };
    oturum.adimEkle(app::BaslangicYeri::Uyarilar, uyar);
    // Each settings load passes the current user to the list again. Because the list is the
    // context object, the connection ends when the list is destroyed.
    QObject::connect(&oturum, &app::Oturum::ayarlarYuklendi, liste,
                     [liste, &oturum] { liste->kullaniciyaGore(oturum.kullanici()); });
    // A representative's customer change ends with the warnings, whether or not he picked another
    // customer. The basket's quick panel also ends a change, without them: only a change that
    // the customer-change action began counts.
    QObject::connect(&oturum, &app::Oturum::musteriSecimiBasladi, liste, [this] { m_cariSecimi = true; });
    QObject::connect(&oturum, &app::Oturum::musteriSecimiBitti, liste, [this, &oturum, uyar] {
        // std::exchange reads and clears the flag in one step. Start then finish gives true, and
        // the warnings run. A later finish from the quick panel, with no start before it, reads
        // false, so no stale flag carries over.
        const bool cariSecimi = std::exchange(m_cariSecimi, false);
        if (cariSecimi && oturum.kullanici().isRepresentative())
            uyar();
    });
}

void FinansModulu::sanalPosKur(app::Oturum& oturum, app::TfrmListeMain& kabuk, QWidget* tabPos) {
    // The tab widget is parented to tabPos, so Qt deletes it with the tab. The module keeps only a
    // raw pointer in m_sanalPos.
    auto* sekme = new pos::SanalPosSekmesi([&oturum] { return oturum.dbSirket(); }, oturum.kullanici(),
                                           oturum.ayarlar(), tabPos);
    const auto hata = [&oturum](const std::exception& e) {
        oturum.hataBildir(e);
    };
    sekme->setHataBildir(hata);
    sekme->setHazirla([&oturum] { odemeSayfasiniHazirla(oturum); });
    sekme->tarayici()->setBildirim([&oturum](const QString& m) { oturum.uyarici().UyariGoster(m, app::Dikkat); });
    // A paid request: the lists it changed are read again, then the user is told.
    sekme->setOdendi([this, &oturum](int odemeNo) {
        oturum.odemeAlindiBildir(odemeNo);
        // m_makbuzlar is still null when this lambda is made, because kur calls listeleriKur after
        // sanalPosKur, so the check covers that as well as a hidden tab. A hidden list reloads on
        // its next showing anyway. A failed refresh is reported but caught, so the closing message
        // still appears.
        if (m_makbuzlar && m_makbuzlar->isVisible()) {
            try {
                m_makbuzlar->yenile();
            } catch (const std::exception& e) {
                oturum.hataBildir(e);
            }
        }
        oturum.uyarici().UyariGoster(QStringLiteral("Ödeme alındı"), 0);
    });
    QObject::connect(&oturum, &app::Oturum::kapaniyor, sekme,
                     [sekme] { sekme->kontrolZamanlayicisi().stop(); });
    QLayout* l = tabPos->layout();
    if (!l)
        l = new QVBoxLayout(tabPos);
    l->addWidget(sekme);
    // Every showing of the tab, however it came: the page, the tab, or the order sending.
    ui::gosterildikce(tabPos, [sekme] { sekme->goruntulendi(); }, hata);
    m_sanalPos = sekme;
    // The page opens on "Pos Makbuzları" whenever it is left, so that its tool button registers
    // nothing; only the order sending and a click on the tab open "Sanal Pos İşlem".
    const QString posSayfasi = QLatin1String(sayfa::SanalPos);
    // This is done once at setup as well, so the very first opening through the tool button also
    // lands on the receipts tab.
    kabuk.selectTab(posSayfasi, QStringLiteral("tabPosMakbuz"));
    // Hiding any other page is ignored. posSayfasi is captured by value, so the lambda does not
    // depend on this function's locals.
    QObject::connect(&kabuk, &app::TfrmListeMain::pageHidden, sekme, [&kabuk, posSayfasi](const QString& ad) {
        if (ad == posSayfasi)
            kabuk.selectTab(posSayfasi, QStringLiteral("tabPosMakbuz"));
    });
}

void FinansModulu::VadeKontrol() {
    if (m_vadeUyarilari)
        m_vadeUyarilari->VadeKontrol();
}

void FinansModulu::odemeSayfasinaGec() {
    // Does nothing before kur has stored the shell and sanalPosKur has made the tab.
    if (m_sanalPos == nullptr || m_kabuk == nullptr)
        return;
    const QString sayfaAdi = QLatin1String(sayfa::SanalPos);
    // The tab is marked first, then tabPos is selected, then the page is shown. Selecting before
    // showing keeps the page from opening on the receipts tab that pageHidden selected last.
    m_sanalPos->isaretle();
    m_kabuk->selectTab(sayfaAdi, QStringLiteral("tabPos"));
    m_kabuk->showPage(sayfaAdi);
}

void FinansModulu::SanalPosAc(int odemeNo) {
    // Does nothing before sanalPosKur has run.
    if (m_sanalPos != nullptr)
        m_sanalPos->SanalPosAc(odemeNo);
}

void FinansModulu::bildirimSesiCal() {
    m_ses.cal();
}

void FinansModulu::listeleriKur(app::Oturum& oturum, QWidget* posMakbuz, QWidget* bankaHesaplari) {
    const auto hata = [&oturum](const std::exception& e) {
        oturum.hataBildir(e);
    };
    // Both lists are parented to their tabs and placed with placeInTab. Each reloads on every
    // showing, and errors go to the session reporter.
    m_makbuzlar = new pos::PosMakbuzlari([&oturum] { return oturum.dbSirket(); }, oturum.kullanici(),
                                         oturum.ayarlar(), posMakbuz);
    app::TfrmListeMain::placeInTab(posMakbuz, m_makbuzlar);
    // Each showing of the tab reads the list again.
    ui::gosterildikce(posMakbuz, [m = m_makbuzlar] { m->yenile(); }, hata);
    auto* hesaplar = new pos::BankaHesaplari([&oturum] { return oturum.dbSirket(); }, bankaHesaplari);
    app::TfrmListeMain::placeInTab(bankaHesaplari, hesaplar);
    ui::gosterildikce(bankaHesaplari, [hesaplar] { hesaplar->yenile(); }, hata);
}

void FinansModulu::ikinciSanalPosKur(app::Oturum& oturum, app::TfrmListeMain& kabuk, QWidget* tabPos2) {
    // Unlike the first POS tab, this one gets no database getter and no error handler.
    m_ikinciSanalPos = new pos::IkinciSanalPosSekmesi(oturum.kullanici(), oturum.ayarlar(), tabPos2);
    m_ikinciSanalPos->setHazirla([&oturum] { odemeSayfasiniHazirla(oturum); });
    m_ikinciSanalPos->tarayici()->setBildirim(
        [&oturum](const QString& m) { oturum.uyarici().UyariGoster(m, app::Dikkat); });
    app::TfrmListeMain::placeInTab(tabPos2, m_ikinciSanalPos);
    // No error handler is passed here, unlike the other showing handlers in this file.
    ui::gosterildikce(tabPos2, [w = m_ikinciSanalPos] { w->ac(); });
    // DigerSanalPos, after the warnings: the tab shows once the system is found. Only the page's
    // own errors are ignored; the statement's go to the error handler.
    oturum.adimEkle(app::BaslangicYeri::Uyarilar, [&oturum, &kabuk] {
        db::Database* db = oturum.dbSirket();
        // Without a company database, this step ends quietly and the tab stays hidden.
        if (db == nullptr)
            return;
        QString adres;
        try {
            // If the lookup throws, the error is reported and the tab stays hidden.
            adres = pos::digerSanalPosAdresi(*db, oturum.ayarlar().DigerSanalPosAdi);
        } catch (const std::exception& e) {
            oturum.hataBildir(e);
            return;
        }
        // An empty address means no second payment system, so tabPos2 keeps the hidden state it
        // was added with.
        if (adres.isEmpty())
            return;
        // The address goes into the session settings as SanalPOsUrl2 before the tab is made
        // visible.
        oturum.ayarlar().SanalPOsUrl2 = adres;
        kabuk.setTabVisible(QLatin1String(sayfa::SanalPos), QStringLiteral("tabPos2"), true);
    });
}

void FinansModulu::kur(app::Oturum& oturum, app::TfrmListeMain& kabuk) {
    // Stored first, because odemeSayfasinaGec returns early while m_kabuk is null.
    m_kabuk = &kabuk;
    // The order sending asks for the overdue warning and the card payment; the approval list
    // plays the chime for new orders.
    oturum.hizmetler().sun<vade::IVadeKontrol>(this);
    // The module registers itself under each interface, so it must outlive every service user that
    // calls through these pointers.
    oturum.hizmetler().sun<pos::ISanalPos>(this);
    oturum.hizmetler().sun<IBildirimSesi>(this);
    using app::TabDef;
    using app::ToolBarId;
    const QString finans = QLatin1String(sayfa::Finans);
    kabuk.addPage({finans, QStringLiteral("pgcFinans"), QStringLiteral("Finans"), 40});
    kabuk.addTab(finans, TabDef{QStringLiteral("tabCariHareket"), QStringLiteral("Cari Hareket"), 10});
    // Only shown while the installation's on-screen ageing switch is on.
    kabuk.addTab(finans, TabDef{QStringLiteral("tabYaslandirmaHesaplama"), QStringLiteral("Yaşlandırma Hesaplama"), 20, false});
    QWidget* beklemedekiEvrak =
        kabuk.addTab(finans, TabDef{QStringLiteral("tabBeklemedekiEvrak"), QStringLiteral("Beklemedeki Evrak Listesi"), 30});
    kabuk.addTab(finans, TabDef{QStringLiteral("tabBaBs"), QStringLiteral("BA / BS"), 40});
    QWidget* bankaHesaplari =
        kabuk.addTab(finans, TabDef{QStringLiteral("tabBankaHesaplari"), QStringLiteral("Banka Hesapları"), 50});
    kabuk.addTab(finans, TabDef{QStringLiteral("tabKazanilanPuanlar"), QStringLiteral("Kazanılan Puanlar"), 60, false});
    kabuk.addToolButton({QStringLiteral("actFinans"), QStringLiteral("Finans"), QStringLiteral("Finans"),
                         QStringLiteral(":/icons/finans.svg"), finans, ToolBarId::Pages, 40, true});

    const QString pos = QLatin1String(sayfa::SanalPos);
    kabuk.addPage({pos, QStringLiteral("pgcSanalPos"), QStringLiteral("Sanal POS"), 80});
    QWidget* duyuru = kabuk.addTab(pos, TabDef{QStringLiteral("tabSanalPosDuyuru"), QStringLiteral("Sanal Pos Duyuru"), 10});
    // The announcement picture of the central settings, whole and centred.
    auto* duyuruResmi = new QLabel(duyuru);
    duyuruResmi->setObjectName(QStringLiteral("imgSanalPosDuyuru"));
    duyuruResmi->setAlignment(Qt::AlignCenter);
    app::TfrmListeMain::placeInTab(duyuru, duyuruResmi);
    QObject::connect(&oturum, &app::Oturum::ayarlarYuklendi, duyuruResmi, [duyuruResmi, &oturum] {
        // A null picture clears the label rather than keeping the previous one.
        const QImage& resim = oturum.ayarlar().PosResmi;
        duyuruResmi->setPixmap(resim.isNull() ? QPixmap() : QPixmap::fromImage(resim));
    });
    QWidget* tabPos = kabuk.addTab(pos, TabDef{QStringLiteral("tabPos"), QStringLiteral("Sanal Pos İşlem"), 20});
    // Shown once the second payment system has been found at start-up.
    QWidget* tabPos2 = kabuk.addTab(pos, TabDef{QStringLiteral("tabPos2"), QStringLiteral("Sanal Pos 2"), 30, false});
    QWidget* posMakbuz = kabuk.addTab(pos, TabDef{QStringLiteral("tabPosMakbuz"), QStringLiteral("Pos Makbuzları"), 40});
    // This button's visibility is set later by both the EkranHazirla step and the permission
    // signal, and whichever runs last decides it.
    QAction* posDugmesi = kabuk.addToolButton({QStringLiteral("actSanalPos"), QStringLiteral("Sanal\nPos"),
                                               QStringLiteral("Sanal Pos"), QStringLiteral(":/icons/sanal-pos.svg"),
                                               pos, ToolBarId::Pages, 80, false});

    const QString plasiyer = QLatin1String(marketing::sayfa::Plasiyer);
    kabuk.addTab(plasiyer, TabDef{QStringLiteral("tabTahsilatListesi"), QStringLiteral("Tahsilat Listesi"), 40});
    kabuk.addTab(plasiyer, TabDef{QStringLiteral("tabTahsilatIadeAnalizi"), QStringLiteral("Tahsilat ve İade Analizi"), 50});
    kabuk.addTab(plasiyer, TabDef{QStringLiteral("tabBolgeYaslandirma"), QStringLiteral("Bölge Yaşlandırma Listesi"), 60});
    QWidget* sanalPosRaporu =
        kabuk.addTab(plasiyer, TabDef{QStringLiteral("tabSanalPosRaporu"), QStringLiteral("Sanal POS Raporu"), 70});
    kabuk.addTab(QLatin1String(destek::sayfa::SatisDestek),
                 TabDef{QStringLiteral("tabSatisDestekBaBs"), QStringLiteral("BA - BS"), 80});

    QAction* musteriBilgileri = kabuk.addToolButton(
        {QStringLiteral("actMusteriBilgileri"), QStringLiteral("Müşteri\nBilgileri"), QStringLiteral("Müşteri Bilgileri"),
         QStringLiteral(":/icons/musteri-bilgileri.svg"), {}, ToolBarId::Customer, 20, false});
    QAction* ortalamaVade =
        kabuk.addToolButton({QStringLiteral("actOrtalamaVade"), {}, QStringLiteral("Ortalama Vade Hesabı"),
                             QStringLiteral(":/icons/ortalama-vade.svg"), {}, ToolBarId::SmallTools, 10, true});
    QObject::connect(ortalamaVade, &QAction::triggered, &kabuk, [&kabuk] {
        // A modal dialog on the stack: exec blocks until it closes, and it is destroyed when the
        // lambda returns.
        vade::TFrmVade pencere(&kabuk);
        pencere.exec();
    });
    vadeKur(oturum, beklemedekiEvrak);
    sanalPosKur(oturum, kabuk, tabPos);
    listeleriKur(oturum, posMakbuz, bankaHesaplari);
    ikinciSanalPosKur(oturum, kabuk, tabPos2);
    ekstre::cariHareketKur(oturum, kabuk);
    yaslandirma::yaslandirmaKur(oturum, kabuk);
    auto* rapor = new pos::SanalPosRaporu([&oturum] { return oturum.dbSirket(); }, oturum.kullanici(),
                                          [&oturum] { return oturum.girisYapildi(); }, sanalPosRaporu);
    rapor->setHataBildir([&oturum](const std::exception& e) {
        oturum.hataBildir(e);
    });
    // This tab gets a QVBoxLayout before placeInTab if it has none.
    if (!sanalPosRaporu->layout())
        new QVBoxLayout(sanalPosRaporu);
    app::TfrmListeMain::placeInTab(sanalPosRaporu, rapor);

    m_timerPos.setObjectName(QStringLiteral("TimerPos"));
    // The interval is set here, but the timer is only started at the Bitis step.
    m_timerPos.setInterval(kPosBildirimAraligiMs);
    // Sales support hears card payments arrive.
    oturum.adimEkle(app::BaslangicYeri::BildirimSesi, [this, &oturum] {
        if (oturum.kullanici().isSalesSupport())
            m_ses.yukle(QStringLiteral(":/ses/ses_wav"));
    });
    // Stopped while it runs, so a slow poll never overlaps the next.
    QObject::connect(&m_timerPos, &QTimer::timeout, &m_timerPos, [this, &oturum] {
        m_timerPos.stop();
        // Without a company database the poll is skipped, but the timer is still restarted.
        if (db::Database* db = oturum.dbSirket())
            pos::odemeBildirimi(*db, oturum.uyarici(), [this] { m_ses.cal(); });
        // The flag is checked after the poll, so a shutdown signalled during it leaves the timer
        // stopped.
        if (!m_kapaniyor)
            m_timerPos.start();
    });

    oturum.adimEkle(app::BaslangicYeri::EkranHazirla, [&kabuk, &oturum, finans, posDugmesi] {
        kabuk.selectTab(finans, QStringLiteral("tabCariHareket"));
        // The button follows the SanalPos setting here. The permission handler below may override
        // it later.
        posDugmesi->setVisible(oturum.ayarlar().SanalPos);
    });
    QObject::connect(&oturum, &app::Oturum::ayarlarYuklendi, musteriBilgileri,
                     [this, &oturum, musteriBilgileri] {
                         const app::TProgramUser& u = oturum.kullanici();
                         // Only representatives get the button turned on. For anyone else, the
                         // state set when the button was added stays.
                         if (u.isRepresentative()) {
                             musteriBilgileri->setVisible(true);
                             musteriBilgileri->setEnabled(true);
                         }
                     });
    // Sales support hears of card payments once the start-up is over (a representative may still
    // be choosing his customer before that).
    oturum.adimEkle(app::BaslangicYeri::Bitis, [this, &oturum] {
        const app::TProgramUser& u = oturum.kullanici();
        // All three conditions must hold: sales-support role, the user's PosMessage switch, and no
        // shutdown under way.
        if (u.isSalesSupport() && u.PosMessage && !m_kapaniyor)
            m_timerPos.start();
    });
    QObject::connect(&oturum, &app::Oturum::yetkilerYuklendi, posDugmesi,
                     [&kabuk, finans, pos, posDugmesi](const app::YetkiSatiri& satir) {
                         // The Cari Hareket and pending-documents tabs, the tabPos tab and the POS
                         // button all follow the permission row.
                         const FinansYetkileri y = finansYetkileri(satir);
                         kabuk.setTabVisible(finans, QStringLiteral("tabCariHareket"), y.cariHareket);
                         kabuk.setTabVisible(finans, QStringLiteral("tabBeklemedekiEvrak"), y.beklemedekiEvrak);
                         kabuk.setTabVisible(pos, QStringLiteral("tabPos"), y.sanalPos);
                         posDugmesi->setVisible(y.sanalPos);
                     });
    QObject::connect(&oturum, &app::Oturum::kapaniyor, &m_timerPos, [this] {
        // The flag is set before stopping, so a poll already in its handler will not restart the
        // timer.
        m_kapaniyor = true;
        m_timerPos.stop();
    });
}

}  // namespace finance
