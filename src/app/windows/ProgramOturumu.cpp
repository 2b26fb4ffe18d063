/*
 * Owns one program run from login to close. The constructor builds the settings, main window, data
 * module, error handler and Oturum in dependency order and wires their hooks. baslat then runs the
 * login and the start-up sequence under the error handler. Every close of the main window passes
 * through eventFilter, which asks for confirmation while a user is logged in and then releases the
 * timers, the presence channel and the database through ProgramClose. programiBitir closes the
 * window with m_kapaniyor set, so the question is skipped.
 */
#include "ProgramOturumu.h"

#include "app/AyarlariYukle.h"
#include "app/BagliHesaplar.h"
#include "app/DovizDegeri.h"
#include "app/IBekleyenIs.h"
#include "app/KabukMesajlari.h"
#include "app/ProgramAktif.h"
#include "app/ProgramVersion.h"
#include "app/SurumKontrolu.h"
#include "app/TMailSend.h"
#include "app/UzakDestek.h"
#include "app/windows/OrdaviaApplication.h"
#include "app/windows/TfrmGirisEkrani.h"
#include "app/windows/TfrmGuncelleme.h"
#include "app/windows/TfrmHata.h"
#include "app/windows/TfrmPreloader.h"
#include "app/windows/TfrmUserPasswordChange.h"
#include "ui/core/KisayolKaydi.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>

namespace app {

namespace {
// The version check's period.
constexpr int kSurumKontrolAraligiMs = 600000;
}  // namespace

ProgramOturumu::ProgramOturumu(Installation installation, KurulumKimligi kimlik, BaglantiUretici baglantilar,
                               MusteriSecici musteriSec)
    : m_installation(std::move(installation)),
      m_kimlik(std::move(kimlik)),
      m_musteriSecici(std::move(musteriSec)) {
    // The order matters. Later members take references to earlier ones: the window needs the
    // properties, and the data module needs the properties and the user.
    m_properties = std::make_unique<TProperties>(m_installation, m_kimlik);
    m_properties->setIniErrorHandler([](const QString& metin) {
        QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Hata"), metin);
    });
    m_user.TerninalNo = m_kimlik.terminalNo;
    m_user.KullaniciKodu = m_kimlik.kullaniciKodu;

    m_anaPencere = std::make_unique<TfrmListeMain>();
    m_anaPencere->GorunumUygula(*m_properties);
    // Installed here so that a close of the main window, by any path, reaches eventFilter.
    m_anaPencere->installEventFilter(this);
    m_prompter.setAnaPencere(m_anaPencere.get());

    m_dataModule = std::make_unique<TDataListeModul>(*m_properties, m_user, std::move(baglantilar));

    // These hooks reach m_oturum and the busy window only when the handler calls them. That is why
    // they can be built before m_oturum exists.
    ErrorHandler::Kancalar kancalar = pencereKancalari(
        m_anaPencere.get(), TfrmHata::Baglam{}, [this] { return m_oturum->baglantiKontrol(); },
        [this] { m_anaPencere->busyWindow().gizle(); });
    // The report names the customer served at the moment of the error, not at start-up.
    kancalar.raporuGoster = [this](const HataRaporu& rapor) {
        TfrmHata::Baglam baglam;
        baglam.prompter = &m_prompter;
        baglam.musteri = {m_properties->Company, m_user.CariKodu, m_user.Cariisim};
        baglam.gonder = [this](const QStringList& satirlar) {
            return hataRaporuGonder(postaAyarlariOku(m_installation), m_properties->Company,
                                    m_properties->EmailPass, satirlar);
        };
        // Ending through programiBitir clears the login first, so closing from the report window
        // skips the close question.
        baglam.cikis = [this] { programiBitir(); };
        TfrmHata::goster(rapor, baglam, m_anaPencere.get());
    };
    // The handler copies the hooks as they are at this point, so raporuGoster must be replaced
    // before this line.
    m_hataIsleyici = std::make_unique<ErrorHandler>(m_installation.logPath(), programVersion(), kancalar);

    m_oturum = std::make_unique<Oturum>(*m_properties, m_user, *m_dataModule, m_prompter, *m_hataIsleyici);
    m_oturum->setProgramiBitir([this] { programiBitir(); });
    m_oturum->setHataBildirimi([this](const HataBilgisi& hata) { hatayiIsle(*m_hataIsleyici, hata); });
    m_oturum->setMusteriSayfasiGorunuyor([this] { return m_anaPencere->customerPageShown(); });
    m_prompter.setPopupTiklandi([this] { m_oturum->bildirimTiklandiBildir(); });

    // What every run shows of the settings and of the served customer.
    connect(m_oturum.get(), &Oturum::ayarlarYuklendi, this, [this] {
        // The last status panel, at index kStatusPanelCount - 1, holds the program information
        // text.
        m_anaPencere->setStatusPanel(TfrmListeMain::kStatusPanelCount - 1, m_properties->PrgBilgi);
        m_anaPencere->setCustomerNameBarVisible(m_properties->MusteriIsim);
    });
    connect(m_oturum.get(), &Oturum::musteriDegisti, this, [this](const MusteriDegisimi& d) {
        m_anaPencere->setCustomerName(d.isim);
        // Panels are filled from index 0 up to the size of durumPanelleri; panels beyond that keep
        // their earlier text.
        for (int i = 0; i < d.durumPanelleri.size(); ++i)
            m_anaPencere->setStatusPanel(i, d.durumPanelleri[i]);
    });

    m_timerVersiyonKontrol.setObjectName(QStringLiteral("TimerVersiyonKontrol"));
    // 600000 ms is ten minutes between periodic version checks.
    m_timerVersiyonKontrol.setInterval(kSurumKontrolAraligiMs);
    connect(&m_timerVersiyonKontrol, &QTimer::timeout, this, [this] { periyodikSurumKontrolu(); });
    cekirdekDugmeleriniKur();
}

ProgramOturumu::~ProgramOturumu() {
    // The window is a member, so it is destroyed after this body has run but before the QObject
    // part of this object. The filter is removed first so that nothing from the window's
    // destruction reaches eventFilter.
    if (m_anaPencere)
        m_anaPencere->removeEventFilter(this);
}

void ProgramOturumu::cekirdekDugmeleriniKur() {
    TfrmListeMain& w = *m_anaPencere;
    QAction* cariSecim = w.addToolButton({QStringLiteral("ackCariSecim"), QStringLiteral("Müşteri\nDeğiştir"),
                                          QStringLiteral("Müşteri Değiştirme Rehberi"),
                                          QStringLiteral(":/icons/cari-secim.svg"), {}, ToolBarId::Customer, 10,
                                          false});
    // Two key combinations trigger the same action, but only "Ctrl + 1" is registered in the
    // representatives' shortcut list.
    cariSecim->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_1)});
    // The shortcuts work only while the main window is the active window.
    cariSecim->setShortcutContext(Qt::WindowShortcut);
    connect(cariSecim, &QAction::triggered, this, [this] { musteriDegistir(); });
    ui::kisayolKaydet(ui::KisayolListesi::Plasiyer, QStringLiteral("Ctrl + 1"),
                      QStringLiteral("Müşteri Değiştirme Rehberi"));
    QAction* yardim = w.addToolButton({QStringLiteral("actUzaktanYardim"), QStringLiteral("Uzaktan\nYardım"),
                                       QStringLiteral("Uzaktan Yardım"), QStringLiteral(":/icons/uzaktan-yardim.svg"),
                                       {}, ToolBarId::Communication, 20, true});
    // applicationDirPath is the executable's folder, which is where uzakDestekYolu looks before
    // the system path. Its result is ignored.
    connect(yardim, &QAction::triggered, this, [] { uzakDestekBaslat(QCoreApplication::applicationDirPath()); });
    QAction* sifre = w.addToolButton({QStringLiteral("actSifreDegistir"), QStringLiteral("Şifre\ndeğiştir"),
                                      QStringLiteral("Şifre değiştir"), QStringLiteral(":/icons/sifre.svg"), {},
                                      ToolBarId::Program, 20, true});
    connect(sifre, &QAction::triggered, this, [this] { sifreDegistir(false); });
}

bool ProgramOturumu::girisYap() {
    // The dialog tests the credentials through the data module and may load a customer or offer an
    // update. Oturum's login state records the outcome, and that state is read after exec returns.
    TfrmGirisEkrani giris(
        *m_properties, m_user, m_kimlik, m_prompter, m_oturum->girisDurumu(),
        [this](const QString& kod, const QString& sifre, int sekil) {
            return m_dataModule->KullaniciGirisTest(kod, sifre, sekil);
        },
        m_anaPencere.get());
    giris.setMesgulPenceresi(&m_anaPencere->busyWindow());
    giris.setMusteriYukle([this](const QString& kod) { m_oturum->musteriYukle(kod); });
    // A newer release on the update server is installed instead of logging in.
    giris.setGuncelleme(
        [this] {
            return YeniSurumVar(m_installation.folder(), m_properties->CompanyBr,
                                m_properties->GuncellemeKullanici, m_properties->GuncellemeSifre);
        },
        [this] { guncellemeCalistir(); });
    giris.exec();
    // The result comes from the session's state rather than from the dialog's return code.
    return m_oturum->girisYapildi();
}

void ProgramOturumu::sifreDegistir(bool zorunlu) {
    // While the data module has no company database, there is nothing to change the password in,
    // so no window is shown.
    if (!m_dataModule->dbSirket())
        return;
    TfrmUserPasswordChange pencere(*m_dataModule->dbSirket(), m_user, m_prompter, m_anaPencere.get());
    // A mandatory change comes from the first login with the initial password; see
    // baslatmaAdimlari.
    pencere.setZorunlu(zorunlu);
    pencere.exec();
}

bool ProgramOturumu::musteriSec() {
    // When there is no picker, or it returns an empty code, no customer is loaded and false is
    // returned. The start-up then stops.
    const QString kod = m_musteriSecici ? m_musteriSecici({false, m_user.PlasiyerCariKisit, {}}) : QString();
    if (kod.isEmpty())
        return false;
    m_oturum->musteriYukle(kod);
    return true;
}

void ProgramOturumu::musteriDegistir() {
    if (!m_oturum->girisYapildi())
        return;
    m_oturum->musteriSecimiBasladiBildir();
    if (!m_oturum->baglantiKontrol())
        return;
    db::Database& db = *m_dataModule->dbSirket();
    // A representative may pick any customer within his restriction; other users go through the
    // linked-accounts branch below.
    if (m_user.isRepresentative()) {
        const QString kod = m_musteriSecici ? m_musteriSecici({false, m_user.PlasiyerCariKisit, {}}) : QString();
        if (!kod.isEmpty())
            m_oturum->musteriYukle(kod);
        // Whether or not another customer was picked, the served one's state is reported and the
        // subsystems refresh what depends on him.
        const QString kilit = kilitMesaji(m_user, *m_properties);
        if (!kilit.isEmpty())
            m_prompter.UyariGoster(kilit, Dikkat);
        m_oturum->musteriSecimiBittiBildir();
        return;
    }
    // A customer switches only between the accounts of his own group; the database decides
    // whether a chosen code belongs to it, whatever the lookup handed back.
    if (!m_properties->CokluCari || m_user.AyniCari.isEmpty())
        return;
    const QString kod = m_musteriSecici ? m_musteriSecici({true, {}, m_user.AyniCari}) : QString();
    if (kod.isEmpty())
        return;
    // The membership check is made in the database against the chosen code, whatever the picker
    // returned.
    if (!ayniGruptaMi(db, m_user.AyniCari, kod)) {
        m_prompter.UyariGoster(QStringLiteral("Seçilen cari bağlı hesaplarınızdan biri değil."), Dikkat);
        return;
    }
    m_oturum->musteriYukle(kod);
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
    Oturum& o = *m_oturum;
    if (!girisYap())
        return false;
    // The user's active time (logged with each search) runs only while the program is the
    // active application.
    connect(qApp, &QGuiApplication::applicationStateChanged, &o, [&o](Qt::ApplicationState durum) {
        if (durum == Qt::ApplicationActive)
            o.tmrAktif().start();
        else
            o.tmrAktif().stop();
    });
    // The signal reports only changes, so the current state is applied once here.
    if (QGuiApplication::applicationState() == Qt::ApplicationActive)
        o.tmrAktif().start();
    db::Database& db = *m_dataModule->dbSirket();
    // A login with the initial password must change it now.
    if (o.girisDurumu().ilkSifreDegisimi)
        sifreDegistir(true);
    // Each adimlariCalistir runs the steps the subsystems registered for that place. The places
    // run in the order written here.
    o.adimlariCalistir(BaslangicYeri::BaslangicMesaji);
    o.ayarlariYukle();
    // The representative chooses whom to serve; linked accounts let a customer switch.
    QAction* cariSecim = w.toolAction(QStringLiteral("ackCariSecim"));
    if (m_user.isRepresentative()) {
        cariSecim->setVisible(true);
        // A representative who picks no customer ends the start-up.
        if (!musteriSec()) {
            // The login is cleared so that closing the window skips the confirmation question in
            // eventFilter.
            o.girisDurumu().girisYapildi = false;
            return false;
        }
    } else if (m_properties->CokluCari && bagliHesapVar(db, m_user.AyniCari)) {
        cariSecim->setVisible(true);
    }
    if (!ProgramAktifMi(db, m_user.KullaniciTipi, m_prompter)) {
        // The login is cleared here for the same reason: the close that follows must not ask for
        // confirmation.
        o.girisDurumu().girisYapildi = false;
        return false;
    }
    EkranHazirla();
    o.adimlariCalistir(BaslangicYeri::PlasiyerListeleri);
    m_dataModule->AppUserKontrol();
    o.adimlariCalistir(BaslangicYeri::AramaListeleri);
    o.adimlariCalistir(BaslangicYeri::TakipListesi);
    o.adimlariCalistir(BaslangicYeri::KolonAyarlari);
    // An empty company name leaves the window title as it was.
    if (!m_properties->Company.isEmpty())
        w.setWindowTitle(m_properties->Company);
    o.adimlariCalistir(BaslangicYeri::KurulumAyarlari);
    o.adimlariCalistir(BaslangicYeri::Uyarilar);
    // Permissions for a customer, the quick panel for a representative, then the lock message.
    if (!m_user.isRepresentative())
        o.yetkileriYukle();
    else
        o.adimlariCalistir(BaslangicYeri::HizliCariPaneli);
    const QString kilit = kilitMesaji(m_user, *m_properties);
    if (!kilit.isEmpty())
        m_prompter.UyariGoster(kilit, Dikkat);
    // Presence keep-alive.
    if (!m_properties->TezgoHost)
        m_dataModule->tmrKontrol().start();
    if (m_user.isSalesSupport())
        o.adimlariCalistir(BaslangicYeri::BildirimSesi);
    // A differing version runs the updater and stops the start-up with the login cleared.
    if (!surumKontrolu())
        return false;
    o.adimlariCalistir(BaslangicYeri::SiparisBakiyeleri);
    // Dimming under modal windows, the pages' own timers and the periodic version check.
    w.setDimmingEnabled(m_properties->EkrarKarartma);
    o.adimlariCalistir(BaslangicYeri::Bitis);
    // The periodic version check starts only after a complete start-up.
    m_timerVersiyonKontrol.start();
    return true;
}

void ProgramOturumu::EkranHazirla() {
    TfrmListeMain& w = *m_anaPencere;
    // The pages choose their start tabs and apply their captions; the program opens on the first page.
    m_oturum->adimlariCalistir(BaslangicYeri::EkranHazirla);
    w.showFirstPage();
    w.setCurrencyPanelVisible(m_properties->DovizVisible);
    if (m_properties->DovizVisible) {
        db::Database& db = *m_dataModule->dbSirket();
        // The first rate passed is the one for EuroID, the second the one for DolarID.
        w.setCurrencyRates(dovizDegeri(db, m_properties->EuroID), dovizDegeri(db, m_properties->DolarID));
    }
}

bool ProgramOturumu::guncellemeCalistir() {
    const GuncellemeSonucu sonuc =
        GuncellemeSihirbazi(m_anaPencere.get(), m_prompter, m_installation.folder(), m_properties->CompanyBr,
                            m_properties->GuncellemeKullanici, m_properties->GuncellemeSifre);
    // Any result other than Kuruldu gives false, so surumKontrolu can warn the user.
    if (sonuc.durum != GuncellemeSonucu::Durum::Kuruldu)
        return false;
    // The new program takes over; this one ends.
    QProcess::startDetached(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    // The new instance is started with the same arguments minus the program name. Ending this
    // instance is left to the caller.
    return true;
}

bool ProgramOturumu::surumKontrolu() {
    if (!surumFarkli(m_properties->Versiyon))
        return true;
    if (!guncellemeCalistir())
        m_prompter.UyariGoster(QStringLiteral("Güncelleme başarısız.."), Dikkat);
    // The login is cleared whether the update succeeded or not, so the close question is skipped.
    m_oturum->girisDurumu().girisYapildi = false;
    return false;
}

void ProgramOturumu::periyodikSurumKontrolu() {
    // The timer is stopped during the check so a slow query or the modal warning cannot stack
    // another timeout. It is restarted only when the versions match.
    m_timerVersiyonKontrol.stop();
    if (!surumFarkli(sunucuSurumu(*m_dataModule->dbSirket()))) {
        m_timerVersiyonKontrol.start();
        return;
    }
    m_prompter.UyariGoster(QStringLiteral("Uygulamada yeni versiyon güncellemesi yapılacak.."), Dikkat);
    guncellemeCalistir();
    // The program ends after the update attempt, whether or not the attempt succeeded.
    programiBitir();
}

bool ProgramOturumu::kapatmaOnayi() {
    // The subsystem holding unsent work words the question; any error reading it counts as none.
    IBekleyenIs* is = m_oturum->hizmetler().hizmet<IBekleyenIs>();
    QString uyari;
    if (is != nullptr) {
        try {
            uyari = is->kapanisUyarisi();
        } catch (...) {
            uyari.clear();
        }
    }
    const bool evet = m_prompter.SorguOnay(kapanisSorusu(uyari));
    // uyari can be non-empty only when it came from is, so is is not null here.
    if (!evet && !uyari.isEmpty())
        is->bekleyenIsiGoster();
    return evet;
}

void ProgramOturumu::programiBitir() {
    m_oturum->girisDurumu().girisYapildi = false;
    // With m_kapaniyor set, eventFilter lets the close through without asking.
    m_kapaniyor = true;
    if (m_anaPencere)
        m_anaPencere->close();
}

bool ProgramOturumu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_anaPencere.get() && event->type() == QEvent::Close) {
        // The question is asked only while a user is logged in and the program is not already
        // ending. A "no" ignores the event, and returning true keeps the window open.
        if (m_oturum->girisYapildi() && !m_kapaniyor && !kapatmaOnayi()) {
            event->ignore();
            return true;
        }
        // For an accepted close, the filter then returns false, so the window still receives its
        // close event.
        ProgramClose();
    }
    return QObject::eventFilter(watched, event);
}

void ProgramOturumu::ProgramClose() {
    // The timers and the presence channel stop before the database closes, so none of them runs
    // against a closed connection.
    m_dataModule->tmrKontrol().stop();
    m_dataModule->varlikKanaliniKapat();
    m_timerVersiyonKontrol.stop();
    m_oturum->kapanisBildir();
    // Only an open database is closed; a null company database is skipped.
    if (db::Database* db = m_dataModule->dbSirket(); db && db->isOpen())
        db->close();
}

}  // namespace app
