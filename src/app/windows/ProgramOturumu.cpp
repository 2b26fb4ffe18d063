#include "ProgramOturumu.h"

#include "app/AyarlariYukle.h"
#include "app/Baslangic.h"
#include "app/MusteriYukle.h"
#include "app/ProgramVersion.h"
#include "app/TMailSend.h"
#include "app/UzakDestek.h"
#include "app/windows/OrdaviaApplication.h"
#include "app/windows/TfrmGirisEkrani.h"
#include "app/windows/TfrmGuncelleme.h"
#include "app/windows/TfrmHata.h"
#include "app/windows/TfrmUserPasswordChange.h"

#include <QAction>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMessageBox>
#include <QProcess>

namespace app {

namespace {
void calistir(const std::function<void()>& kanca) {
    if (kanca)
        kanca();
}
}  // namespace

ProgramOturumu::ProgramOturumu(Installation installation, KurulumKimligi kimlik, MusteriSecici musteriSec)
    : m_installation(std::move(installation)),
      m_kimlik(std::move(kimlik)),
      m_musteriSecici(std::move(musteriSec)) {
    m_properties = std::make_unique<TProperties>(m_installation, m_kimlik);
    m_properties->setIniErrorHandler([](const QString& metin) {
        QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Hata"), metin);
    });
    m_user.TerninalNo = m_kimlik.terminalNo;
    m_user.KullaniciKodu = m_kimlik.kullaniciKodu;

    m_anaPencere = std::make_unique<TfrmListeMain>();
    m_anaPencere->GorunumUygula(*m_properties);
    m_anaPencere->installEventFilter(this);
    m_prompter.setAnaPencere(m_anaPencere.get());
    m_prompter.setPopupTiklandi([this] {
        m_anaPencere->showTab(QLatin1String(sayfa::SatisDestek), QStringLiteral("tabSiparisOnay"));
    });

    m_dataModule = std::make_unique<TDataListeModul>(*m_properties, m_user, makeDatabaseFactory(m_kimlik));
    m_mesgul = std::make_unique<TfrmPreloader>(m_anaPencere.get());

    ErrorHandler::Kancalar kancalar = pencereKancalari(
        m_anaPencere.get(), TfrmHata::Baglam{},
        [this] { return m_dataModule->BaglantiKontrol(m_prompter, [this] { programiBitir(); }); },
        [this] { m_mesgul->gizle(); });
    // The report names the customer served at the moment of the error, not at start-up.
    kancalar.raporuGoster = [this](const HataRaporu& rapor) {
        TfrmHata::Baglam baglam;
        baglam.prompter = &m_prompter;
        baglam.musteri = {m_properties->Company, m_user.CariKodu, m_user.Cariisim};
        baglam.gonder = [this](const QStringList& satirlar) {
            return hataRaporuGonder(postaAyarlariOku(m_installation), m_properties->Company,
                                    m_properties->EmailPass, satirlar);
        };
        baglam.cikis = [this] { programiBitir(); };
        TfrmHata::goster(rapor, baglam, m_anaPencere.get());
    };
    m_hataIsleyici = std::make_unique<ErrorHandler>(m_installation.logPath(), programVersion(), kancalar);

    auto* anaPencere = m_anaPencere.get();
    if (QAction* a = anaPencere->toolAction(QStringLiteral("actSifreDegistir")))
        connect(a, &QAction::triggered, this, [this] { sifreDegistir(false); });
    if (QAction* a = anaPencere->toolAction(QStringLiteral("actUzaktanYardim")))
        connect(a, &QAction::triggered, this,
                [] { uzakDestekBaslat(QCoreApplication::applicationDirPath()); });
    if (QAction* a = anaPencere->toolAction(QStringLiteral("ackCariSecim")))
        connect(a, &QAction::triggered, this, [this] { musteriDegistir(); });
    connect(&anaPencere->TimerVersiyonKontrol(), &QTimer::timeout, this,
            [this] { periyodikSurumKontrolu(); });
}

ProgramOturumu::~ProgramOturumu() {
    if (m_anaPencere)
        m_anaPencere->removeEventFilter(this);
}

bool ProgramOturumu::girisYap() {
    TfrmGirisEkrani giris(
        *m_properties, m_user, m_kimlik, m_prompter, m_giris,
        [this](const QString& kod, const QString& sifre, int sekil) {
            return m_dataModule->KullaniciGirisTest(kod, sifre, sekil);
        },
        m_anaPencere.get());
    giris.setMesgulPenceresi(m_mesgul.get());
    // A newer release on the update server is installed instead of logging in.
    giris.setGuncelleme(
        [this] {
            return YeniSurumVar(m_installation.folder(), m_properties->CompanyBr,
                                m_properties->GuncellemeKullanici, m_properties->GuncellemeSifre);
        },
        [this] { guncellemeCalistir(); });
    giris.setMusteriYukle(
        [this](const QString& kod) { MusteriYukle(*m_dataModule->dbSirket(), m_user, kod, *m_anaPencere); });
    giris.exec();
    return m_giris.girisYapildi;
}

void ProgramOturumu::sifreDegistir(bool zorunlu) {
    if (!m_dataModule->dbSirket())
        return;
    TfrmUserPasswordChange pencere(*m_dataModule->dbSirket(), m_user, m_prompter, m_anaPencere.get());
    pencere.setZorunlu(zorunlu);
    pencere.exec();
}

bool ProgramOturumu::musteriSec() {
    const QString kod = m_musteriSecici ? m_musteriSecici({false, m_user.PlasiyerCariKisit, {}}) : QString();
    if (kod.isEmpty())
        return false;
    MusteriYukle(*m_dataModule->dbSirket(), m_user, kod, *m_anaPencere);
    return true;
}

void ProgramOturumu::musteriDegistir() {
    if (!m_giris.girisYapildi || !m_dataModule->BaglantiKontrol(m_prompter, [this] { programiBitir(); }))
        return;
    db::Database& db = *m_dataModule->dbSirket();
    if (m_user.isRepresentative()) {
        const QString kod = m_musteriSecici ? m_musteriSecici({false, m_user.PlasiyerCariKisit, {}}) : QString();
        if (!kod.isEmpty())
            MusteriYukle(db, m_user, kod, *m_anaPencere);
        return;
    }
    // A customer switches only between the accounts of his own group; the database decides
    // whether a chosen code belongs to it, whatever the lookup handed back.
    if (!m_properties->CokluCari || m_user.AyniCari.isEmpty())
        return;
    const QString kod = m_musteriSecici ? m_musteriSecici({true, {}, m_user.AyniCari}) : QString();
    if (kod.isEmpty())
        return;
    if (!ayniGruptaMi(db, m_user.AyniCari, kod)) {
        m_prompter.UyariGoster(QStringLiteral("Seçilen cari bağlı hesaplarınızdan biri değil."), Dikkat);
        return;
    }
    MusteriYukle(db, m_user, kod, *m_anaPencere);
}

bool ProgramOturumu::baslat() {
    // An error inside the sequence goes to the application's error handler like any later one:
    // the steps after it do not run, and the window stays open.
    bool devam = true;
    korumaliTeslim(
        this,
        [this, &devam] {
            devam = baslatmaAdimlari();
            return true;
        },
        [this](const HataBilgisi& hata) { hatayiIsle(*m_hataIsleyici, hata); });
    return devam;
}

bool ProgramOturumu::baslatmaAdimlari() {
    TfrmListeMain& w = *m_anaPencere;
    // 1-2. Login; without it the program ends.
    if (!girisYap())
        return false;
    // The user's active time (logged with each search) runs only while the program is the
    // active application.
    connect(qApp, &QGuiApplication::applicationStateChanged, &w, [&w](Qt::ApplicationState durum) {
        if (durum == Qt::ApplicationActive)
            w.tmrAktif().start();
        else
            w.tmrAktif().stop();
    });
    if (QGuiApplication::applicationState() == Qt::ApplicationActive)
        w.tmrAktif().start();
    db::Database& db = *m_dataModule->dbSirket();
    // 3. A login with the initial password must change it now.
    if (m_giris.ilkSifreDegisimi)
        sifreDegistir(true);
    // 4. Start-up message.
    calistir(m_kancalar.baslangicMesaji);
    // 5. Central settings.
    AyarlariYukle(db, *m_properties, m_user, w);
    // 6. The representative chooses whom to serve; linked accounts let a customer switch.
    QAction* cariSecim = w.toolAction(QStringLiteral("ackCariSecim"));
    if (m_user.isRepresentative()) {
        if (cariSecim)
            cariSecim->setVisible(true);
        if (!musteriSec()) {
            m_giris.girisYapildi = false;
            return false;
        }
    } else if (m_properties->CokluCari && bagliHesapVar(db, m_user.AyniCari)) {
        if (cariSecim)
            cariSecim->setVisible(true);
    }
    // 7. Central switch-off.
    if (!ProgramAktifMi(db, m_user.KullaniciTipi, m_prompter)) {
        m_giris.girisYapildi = false;
        return false;
    }
    // 8. Pages from the settings.
    EkranHazirla();
    // 9. Representative choice lists of the analysis pages.
    calistir(m_kancalar.plasiyerListeleri);
    // 10. Presence, lists, caption, presets, warnings.
    m_dataModule->AppUserKontrol();
    calistir(m_kancalar.aramaListeleri);
    w.tmrTakipListesi().start();
    calistir(m_kancalar.kolonAyarlari);
    if (!m_properties->Company.isEmpty())
        w.setWindowTitle(m_properties->Company);
    calistir(m_kancalar.kurulumAyarlari);
    calistir(m_kancalar.vadeUyarilari);
    calistir(m_kancalar.ikinciSanalPos);
    // 11. Permissions and lock messages.
    if (!m_user.isRepresentative())
        m_dataModule->YetkiYukle(m_user.CariKodu, m_user.TerninalNo, &w);
    else if (m_properties->SepetRehber_HizliCari)
        calistir(m_kancalar.hizliCariPaneli);
    const QString kilit = kilitMesaji(m_user, *m_properties);
    if (!kilit.isEmpty())
        m_prompter.UyariGoster(kilit, Dikkat);
    // 12. Presence keep-alive.
    if (!m_properties->TezgoHost)
        m_dataModule->tmrKontrol().start();
    // 13. Sales support hears new orders and card payments.
    if (m_user.KullaniciTipi == 2)
        calistir(m_kancalar.bildirimSesi);
    // 14. Version check.
    if (!surumKontrolu())
        return false;
    // 15. Open-order balances at start.
    if (m_properties->SiparisBakiyeGorunsun)
        calistir(m_kancalar.siparisBakiyeleri);
    // 17. Dimming under modal windows, the poll timers and the periodic version check.
    w.setDimmingEnabled(m_properties->EkrarKarartma);
    w.tmrReklam().start();
    w.tmrReklam2().start();
    w.TimerVersiyonKontrol().start();
    return true;
}

void ProgramOturumu::EkranHazirla() {
    TfrmListeMain& w = *m_anaPencere;
    db::Database& db = *m_dataModule->dbSirket();
    w.setToolButtonVisible(QStringLiteral("actSanalPos"), m_properties->SanalPos);
    w.selectTab(QLatin1String(sayfa::Finans), QStringLiteral("tabCariHareket"));
    w.selectTab(QLatin1String(sayfa::Plasiyer), QStringLiteral("tabPlasiyerSiparisAnaliz"));
    w.selectTab(QLatin1String(sayfa::SatisDestek), QStringLiteral("tabSiparisOnay"));
    w.selectTab(QLatin1String(sayfa::Siparis), QStringLiteral("tabOnaylanmamisSiparisler"));
    w.selectTab(QLatin1String(sayfa::Stok), QStringLiteral("tabBugunGiren"));
    w.showPage(QLatin1String(sayfa::Arama));
    w.setCampaignLegendColor(m_properties->P_GridKmpColor);
    w.setCurrencyPanelVisible(m_properties->DovizVisible);
    if (m_properties->DovizVisible)
        w.setCurrencyRates(dovizDegeri(db, m_properties->EuroID), dovizDegeri(db, m_properties->DolarID));
    w.setEquivalentsLegend(m_properties->MuadilVarYok);
}

bool ProgramOturumu::guncellemeCalistir() {
    const GuncellemeSonucu sonuc =
        GuncellemeSihirbazi(m_anaPencere.get(), m_prompter, m_installation.folder(), m_properties->CompanyBr,
                            m_properties->GuncellemeKullanici, m_properties->GuncellemeSifre);
    if (sonuc.durum != GuncellemeSonucu::Durum::Kuruldu)
        return false;
    // The new program takes over; this one ends.
    QProcess::startDetached(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    return true;
}

bool ProgramOturumu::surumKontrolu() {
    if (!surumFarkli(m_properties->Versiyon))
        return true;
    if (!guncellemeCalistir())
        m_prompter.UyariGoster(QStringLiteral("Güncelleme başarısız.."), Dikkat);
    m_giris.girisYapildi = false;
    return false;
}

void ProgramOturumu::periyodikSurumKontrolu() {
    TfrmListeMain& w = *m_anaPencere;
    w.TimerVersiyonKontrol().stop();
    if (!surumFarkli(sunucuSurumu(*m_dataModule->dbSirket()))) {
        w.TimerVersiyonKontrol().start();
        return;
    }
    m_prompter.UyariGoster(QStringLiteral("Uygulamada yeni versiyon güncellemesi yapılacak.."), Dikkat);
    guncellemeCalistir();
    programiBitir();
}

bool ProgramOturumu::kapatmaOnayi() {
    // The basket's contents are asked only when the question depends on them.
    const bool sepetDolu =
        m_properties->IsSepetSorgu && sepetteSatirVar(*m_dataModule->dbSirket(), m_user.CariKodu);
    const bool evet = m_prompter.SorguOnay(kapanisSorusu(*m_properties, sepetDolu));
    if (!evet && sepetDolu)
        m_anaPencere->showPage(QLatin1String(sayfa::Sepet));
    return evet;
}

void ProgramOturumu::programiBitir() {
    m_giris.girisYapildi = false;
    m_kapaniyor = true;
    if (m_anaPencere)
        m_anaPencere->close();
}

bool ProgramOturumu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_anaPencere.get() && event->type() == QEvent::Close) {
        if (m_giris.girisYapildi && !m_kapaniyor && !kapatmaOnayi()) {
            event->ignore();
            return true;
        }
        ProgramClose();
    }
    return QObject::eventFilter(watched, event);
}

void ProgramOturumu::ProgramClose() {
    m_dataModule->tmrKontrol().stop();
    m_dataModule->disconnectPresence();
    m_anaPencere->stopTimers();
    if (db::Database* db = m_dataModule->dbSirket(); db && db->isOpen())
        db->close();
}

}  // namespace app
