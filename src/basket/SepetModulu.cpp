/*
 * Wires the basket into the main window and the session. kur stores both, offers the module as the
 * add-to-basket entry and as the pending-work check, and adds the basket page with its tab,
 * toolbar button and the two follow-up-list tabs. It then connects the page to the page-shown,
 * page-hidden, customer-change and settings-loaded signals, and finally calls kisayollariKur,
 * siparisEkleyiKur and siparisGondermeyiKur in that order. Database access goes through lambdas
 * that ask the session for the company database at each call, so every object built here works on
 * whatever database the session holds at that moment. SiparisEkle, kapanisUyarisi and
 * bekleyenIsiGoster do nothing before kur has stored the session and window.
 */
#include "SepetModulu.h"

#include "app/KabukMesajlari.h"
#include "app/MusteriYukle.h"
#include "app/Oturum.h"
#include "app/ProgramAktif.h"
#include "app/windows/TfrmListeMain.h"
#include "basket/SepetSayfaAdlari.h"
#include "basket/SepetSayfasi.h"
#include "basket/SiparisEkleIslemi.h"
#include "basket/SiparisGonderme.h"
#include "basket/windows/TfrmSiparisBilgi.h"
#include "basket/windows/TfrmSiparisEkle.h"
#include "basket/TStokBilgi.h"
#include "catalog/IStokIpuclari.h"
#include "finance/pos/ISanalPos.h"
#include "finance/vade/IVadeKontrol.h"
#include "ui/core/KisayolKaydi.h"
#include "ui/grid/TGrid.h"
#include "ui/TRehber.h"

#include "marketing/PazarlamaSayfaAdlari.h"
#include "orders/SiparisSayfaAdlari.h"

#include <QAction>
#include <QLayout>
#include <QLineEdit>

namespace basket {

namespace {
// One hour in milliseconds. The follow-up list timer only gets its interval here; it starts at the
// session's TakipListesi start step and stops when the session closes.
constexpr int kTakipListesiAraligiMs = 3600000;
// The search grid, by the name it is registered under in the column layouts.
constexpr char kAramaGridi[] = "grdAramaView";
}  // namespace

// Counts the customer's rows in tb_sepet. An empty result or a count of zero gives false, and any
// exception from the query is also swallowed as false, so a failing database never raises the
// close question.
bool sepetteSatirVar(db::Database& database, const QString& cariKodu) {
    try {
        db::ResultSet rs =
            database.query(QStringLiteral("SELECT COUNT(*) AS ADET FROM tb_sepet WHERE cari_kodu=:CARI"),
                           {{QStringLiteral("CARI"), cariKodu}});
        return !rs.isEmpty() && rs.integer(QStringLiteral("ADET")) > 0;
    } catch (...) {
        return false;
    }
}

SepetModulu::SepetModulu() = default;
SepetModulu::~SepetModulu() = default;

void SepetModulu::siparisEkleyiKur(app::Oturum& oturum, app::TfrmListeMain& kabuk) {
    // Each call dereferences the session's current company database, so the objects built below
    // must not run while the session has none; SiparisEkle checks for this before forwarding.
    const auto db = [&oturum]() -> db::Database& { return *oturum.dbSirket(); };
    // Built before SiparisEkleIslemi, which takes it by reference. Members are destroyed in
    // reverse declaration order, so m_siparisEkle goes before m_stokBilgi and the reference stays
    // valid for its whole life.
    m_stokBilgi = std::make_unique<TStokBilgi>(db, oturum.kullanici(), oturum.uyarici());
    m_siparisEkle = std::make_unique<SiparisEkleIslemi>(db, oturum.ayarlar(), oturum.kullanici(), oturum.uyarici(),
                                                        *m_stokBilgi);
    m_siparisEkle->setDiyalogAcici(TfrmSiparisEkle::acici(&kabuk));
    // The dialog's price and warehouse fields follow the search grid's columns as they are now.
    m_siparisEkle->setSonucGridi([&kabuk] {
        const ui::KolonDuzenleri& d = kabuk.kolonDuzenleri();
        const QString arama = QLatin1String(kAramaGridi);
        // Both helpers look in the search grid's layout, not the basket grid's, by field name as
        // registered there.
        const auto gorunur = [&](const char* alan) { return d.kolonGorunur(arama, QLatin1String(alan)); };
        const auto baslik = [&](const char* alan) { return d.kolonBasligi(arama, QLatin1String(alan)); };
        SonucGridiBilgisi b;
        b.listeFiyati = gorunur("LISTE_FIAT");
        b.netMaliyet = gorunur("netmaliyet");
        b.kdvDahilNetMaliyet = gorunur("KDVNETMALIYET");
        // The flags are shifted by one: stok_durum1 sets durum2 and stok_bakiye1 sets depo2.
        // durumBasliklari, by contrast, takes all three captions, starting at stok_durum for index
        // 0.
        b.durum2 = gorunur("stok_durum1");
        b.durum3 = gorunur("stok_durum2");
        b.depo2 = gorunur("stok_bakiye1");
        b.depo3 = gorunur("stok_bakiye2");
        b.fabrikaStok = gorunur("TSTOKDURUM");
        b.durumBasliklari[0] = baslik("stok_durum");
        b.durumBasliklari[1] = baslik("stok_durum1");
        b.durumBasliklari[2] = baslik("stok_durum2");
        b.fabrikaBasligi = baslik("TSTOKDURUM");
        return b;
    });
}

// Forwards only when the add entry exists and the session has a company database. Before kur, or
// with no database, the call is dropped silently.
void SepetModulu::SiparisEkle(const QString& stokKodu, const QString& gonderimYeri) {
    if (m_siparisEkle && m_oturum != nullptr && m_oturum->dbSirket() != nullptr)
        m_siparisEkle->SiparisEkle(stokKodu, gonderimYeri);
}

QString SepetModulu::kapanisUyarisi() {
    // Asked only when the settings want it and the customer's basket holds lines.
    if (m_oturum == nullptr || !m_oturum->ayarlar().IsSepetSorgu)
        return {};
    db::Database* db = m_oturum->dbSirket();
    if (db == nullptr || !sepetteSatirVar(*db, m_oturum->kullanici().CariKodu))
        return {};
    return QStringLiteral("Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz.");
}

// Brings the basket page forward, and does nothing until kur has stored the main window.
void SepetModulu::bekleyenIsiGoster() {
    if (m_kabuk != nullptr)
        m_kabuk->showPage(QLatin1String(sayfa::Sepet));
}

void SepetModulu::kur(app::Oturum& oturum, app::TfrmListeMain& kabuk) {
    // Stored first, because SiparisEkle, kapanisUyarisi and bekleyenIsiGoster read these pointers
    // and do nothing while they are null.
    m_oturum = &oturum;
    m_kabuk = &kabuk;
    // The product lists open the add-to-basket dialog; a close asks about an unsent basket.
    oturum.hizmetler().sun<ISiparisEkle>(this);
    oturum.hizmetler().sun<app::IBekleyenIs>(this);
    const QString sepet = QLatin1String(sayfa::Sepet);
    app::PageDef sayfaTanimi{sepet, QStringLiteral("pgcSepet"), QStringLiteral("Sepet"), 20};
    sayfaTanimi.followsCustomer = true;
    kabuk.addPage(sayfaTanimi);
    // The page gets a getter rather than the database pointer, so it asks for the current database
    // on each action and must cope with null.
    m_sayfa = new SepetSayfasi([&oturum] { return oturum.dbSirket(); }, oturum.kullanici(), oturum.ayarlar(),
                               oturum.uyarici());
    kabuk.addTab(sepet, {QStringLiteral("tabSepetListesi"), QStringLiteral("Sepet")}, m_sayfa);
    SepetSayfasi* s = m_sayfa;
    // Goes through SiparisEkle so that its database checks apply to additions made from the page.
    s->kancalar().SiparisEkle = [this](const QString& kod, const QString& yer) { SiparisEkle(kod, yer); };
    // Loads the customer, shows the lock message if the user and settings produce one, and only
    // then reports the pick as finished. Listeners therefore see the warning before the selection
    // completes.
    s->kancalar().musteriSec = [&oturum](const QString& kod) {
        oturum.musteriYukle(kod);
        const QString kilit = app::kilitMesaji(oturum.kullanici(), oturum.ayarlar());
        if (!kilit.isEmpty())
            oturum.uyarici().UyariGoster(kilit, app::Dikkat);
        oturum.musteriSecimiBittiBildir();
    };
    // The follow-up list gets tabs on the order page and the representative page, not on the
    // basket page.
    kabuk.addTab(QLatin1String(orders::sayfa::Siparis),
                 {QStringLiteral("tabTakipListesi"), QStringLiteral("Takip Edilecek Stok Listesi"), 40});
    kabuk.addTab(QLatin1String(marketing::sayfa::Plasiyer),
                 {QStringLiteral("tabTakipListesiKontrol"), QStringLiteral("Takip Listesi Kontrol"), 110});
    kabuk.addToolButton({QStringLiteral("actSepet"), QStringLiteral("Sepet"), QStringLiteral("Sepet"),
                         QStringLiteral(":/icons/sepet.svg"), sepet, app::ToolBarId::Pages, 20, true});

    // The page shown while logged in: the central switch-off check, then the basket, and for a
    // representative with the quick panel its customers; leaving it posts a pending tick.
    QObject::connect(&kabuk, &app::TfrmListeMain::pageShown, s, [s, &oturum, sepet](const QString& ad) {
        // Every page change passes through here; only the basket page counts, and only after
        // login.
        if (ad != sepet || !oturum.girisYapildi())
            return;
        db::Database* db = oturum.dbSirket();
        // A switched-off program ends the session and the basket is not opened. With no database
        // the check is skipped, and actSepetOpen itself then returns without reading.
        if (db != nullptr && !app::ProgramAktifMi(*db, oturum.kullanici().KullaniciTipi, oturum.uyarici())) {
            oturum.programiBitir();
            return;
        }
        s->actSepetOpen();
        if (oturum.kullanici().isRepresentative() && oturum.ayarlar().SepetRehber_HizliCari)
            s->yanPaneliYukle(s->yanPanelFiltresi());
    });
    // Leaving the basket page writes a held tick and rereads the basket, so a tick is not lost
    // when the user moves to another page.
    QObject::connect(&kabuk, &app::TfrmListeMain::pageHidden, s, [s, sepet](const QString& ad) {
        if (ad == sepet)
            s->onayiKaydet();
    });
    // After a customer change, the basket is reread only when the customer page is visible.
    QObject::connect(&oturum, &app::Oturum::musteriDegisti, s, [s](const app::MusteriDegisimi& d) {
        if (d.musteriSayfasiGorunuyor)
            s->actSepetOpen();
    });
    // Runs on every settings load, so the row colours and the user-dependent column and export
    // choices follow the latest settings and user record.
    QObject::connect(&oturum, &app::Oturum::ayarlarYuklendi, s, [s, &oturum] {
        const app::TProperties& p = oturum.ayarlar();
        s->setSatirRenkleri({p.P_GridKmpColor, {p.Renk1, p.Renk2, p.Renk3}});
        const app::TProgramUser& u = oturum.kullanici();
        // Sales support exports the basket; representatives with special prices see them.
        if (u.isSalesSupport())
            s->grid()->excelAktarEylemi()->setVisible(true);
        if (u.isRepresentative() && u.IsOzelFiyat)
            s->grid()->setKolonGorunur(QStringLiteral("grdSepetViewOZELFIYAT"), true);
    });
    // A representative's quick customer panel, when the settings ask for it.
    oturum.adimEkle(app::BaslangicYeri::HizliCariPaneli, [s, &oturum] {
        if (oturum.ayarlar().SepetRehber_HizliCari)
            s->setYanPanelGorunur(true);
    });
    // These run after the page exists: siparisGondermeyiKur binds its hooks to m_sayfa and would
    // dereference a null page if called earlier.
    kisayollariKur(oturum, kabuk);
    siparisEkleyiKur(oturum, kabuk);
    siparisGondermeyiKur(oturum, kabuk);
    // The user's column layout reaches the basket grid by its name; its stock hints are the
    // catalogue's when it offers them.
    kabuk.kolonDuzenleri().kaydet(s->grid()->objectName(), s->grid(), &s->kolonDuzeni());
    // The catalogue service is looked up at every hint, so one offered after kur is still found;
    // without it the hint is empty.
    s->kancalar().stokIpucu = [&oturum](const QString& alan, const std::function<QVariant(const QString&)>& satir) {
        const auto* ipuclari = oturum.hizmetler().hizmet<catalog::IStokIpuclari>();
        return ipuclari != nullptr ? ipuclari->sepetIpucu(alan, satir) : QString();
    };

    m_tmrTakipListesi.setObjectName(QStringLiteral("tmrTakipListesi"));
    m_tmrTakipListesi.setInterval(kTakipListesiAraligiMs);
    // The timer starts at the session's TakipListesi start step rather than in kur.
    oturum.adimEkle(app::BaslangicYeri::TakipListesi, [this] { m_tmrTakipListesi.start(); });
    QObject::connect(&oturum, &app::Oturum::kapaniyor, &m_tmrTakipListesi, &QTimer::stop);
}

void SepetModulu::siparisGondermeyiKur(app::Oturum& oturum, app::TfrmListeMain& kabuk) {
    SepetSayfasi* s = m_sayfa;
    // Like the add entry, each call dereferences the current company database. The send hook below
    // checks for one before running.
    m_siparisGonder = std::make_unique<SiparisGonderIslemi>([&oturum]() -> db::Database& { return *oturum.dbSirket(); },
                                                            oturum.kullanici(), oturum.ayarlar(), oturum.uyarici());
    // The send step reaches the basket only through these page hooks: the held tick, whether lines
    // exist, the grand total, the scope, the note and the shipping place. It also clears the note
    // and rereads the basket through them.
    SiparisGonderIslemi::Sayfa& sayfa = m_siparisGonder->sayfa();
    sayfa.duzenlemeyiKaydet = [s] { s->onayiKaydet(); };
    sayfa.doluMu = [s] { return s->acik(); };
    sayfa.genelToplam = [s] { return s->genelToplam(); };
    sayfa.tumSepet = [s] { return s->tumu(); };
    sayfa.siparisNot = [s] { return s->edtNot()->text(); };
    sayfa.sevkiyatYeri = [s] { return s->seciliSevkiyatYeri(); };
    sayfa.notuTemizle = [s] { s->edtNot()->clear(); };
    sayfa.sepetiYenile = [s] { s->actSepetOpen(); };
    SiparisGonderIslemi::Disari& disari = m_siparisGonder->disari();
    // The user record is read again for current rights, limits and status; the pages do not
    // change customer for it.
    disari.musteriYukle = [&oturum] {
        // Reloads the current user record under its own customer code; without a database nothing
        // is reloaded.
        if (db::Database* db = oturum.dbSirket())
            app::MusteriYukle(*db, oturum.kullanici(), oturum.kullanici().CariKodu);
    };
    // Finance's overdue warning and card payment, asked for when an order is sent.
    disari.vadeKontrol = [&oturum] {
        if (auto* vade = oturum.hizmetler().hizmet<finance::vade::IVadeKontrol>())
            vade->VadeKontrol();
    };
    disari.siparisBilgiAl = [&oturum, &kabuk] {
        return TfrmSiparisBilgi::SiparisBilgiAl(*oturum.dbSirket(), oturum.kullanici(), oturum.ayarlar(),
                                                oturum.uyarici(), &kabuk);
    };
    // Both card-payment steps do nothing when finance offers no virtual POS.
    disari.posSayfasinaGec = [&oturum] {
        if (auto* pos = oturum.hizmetler().hizmet<finance::pos::ISanalPos>())
            pos->odemeSayfasinaGec();
    };
    disari.sanalPosAc = [&oturum](int no) {
        if (auto* pos = oturum.hizmetler().hizmet<finance::pos::ISanalPos>())
            pos->SanalPosAc(no);
    };

    SiparisGonderIslemi* islem = m_siparisGonder.get();
    // The send is refused without a database or before login. Any std::exception it throws is
    // reported through the session rather than escaping into the button's click handler.
    s->kancalar().siparisGonder = [islem, &oturum] {
        if (oturum.dbSirket() == nullptr || !oturum.girisYapildi())
            return;
        try {
            islem->actHemenSiparisExecute();
        } catch (const std::exception& e) {
            oturum.hataBildir(e);
        }
    };
    // The shipping places are read once, as the main window is first prepared.
    oturum.adimEkle(app::BaslangicYeri::EkranHazirla, [s, &oturum] {
        // The multi-branch setting decides both whether the radio group is shown and what
        // sevkiyatYerleri is asked for.
        const bool coklu = oturum.ayarlar().IsCokluSube;
        s->setSevkiyatYeriVisible(coklu);
        if (db::Database* db = oturum.dbSirket())
            s->SevkiyatYeriDoldur(sevkiyatYerleri(*db, coklu));
    });
}

void SepetModulu::kisayollariKur(app::Oturum& oturum, app::TfrmListeMain& kabuk) {
    // Each action belongs to the main window with a window-wide shortcut context, so its key works
    // from every page.
    const auto eylem = [&kabuk](const char* ad, const char* metin, const QKeySequence& tus) {
        auto* a = new QAction(QString::fromUtf8(metin), &kabuk);
        a->setObjectName(QLatin1String(ad));
        a->setShortcut(tus);
        a->setShortcutContext(Qt::WindowShortcut);
        kabuk.addAction(a);
        return a;
    };
    const QString sepet = QLatin1String(sayfa::Sepet);
    // Ctrl+S is always enabled and is listed among the general shortcuts at once, unlike the
    // user-specific keys below.
    QObject::connect(eylem("ackSepet", "Sepet", QKeySequence(Qt::CTRL | Qt::Key_S)), &QAction::triggered, &kabuk,
                     [&kabuk, sepet] { kabuk.showPage(sepet); });
    ui::kisayolKaydet(ui::KisayolListesi::Genel, QStringLiteral("Ctrl + S"), QStringLiteral("Sepet"));

    // The open-basket lookups make the picked customer current.
    const auto rehberle = [&oturum, &kabuk](ui::TRehberListType tur, QList<ui::RehberKisit> kisit) {
        db::Database* db = oturum.dbSirket();
        if (db == nullptr || !oturum.girisYapildi())
            return;
        ui::TRehber rehber(*db, &kabuk, [&oturum](const std::exception& e) {
            oturum.hataBildir(e);
        });
        QString kod;
        if (rehber.RehberCreate(tur, true, kod, kisit) && !kod.isEmpty())
            oturum.musteriYukle(kod);
    };
    // One row per lookup key: its action name, caption, key, listed key text, the user kind it is
    // for and what it runs.
    struct Kisayol {
        const char* ad;
        const char* metin;
        QKeySequence tus;
        const char* tusMetni;
        std::function<bool(const app::TProgramUser&)> kimIcin;
        std::function<void()> calistir;
    };
    const Kisayol kisayollar[] = {
        {"ackSepetSecim", "Plasiyer Açık Sepet Rehberi", QKeySequence(Qt::CTRL | Qt::Key_M), "Ctrl + M",
         [](const app::TProgramUser& u) { return u.isRepresentative(); },
         [&oturum, rehberle] {
             // Restricted to the representative's own open baskets by the user code.
             rehberle(ui::rbPlsAcikSepet, {ui::RehberKisit::plasiyer(oturum.kullanici().KullaniciKodu)});
         }},
        {"ackTumSepetSecim", "Tüm Plasiyer Açık Sepet Rehberi", QKeySequence(Qt::CTRL | Qt::Key_N), "Ctrl + N",
         [](const app::TProgramUser& u) { return u.isSalesSupport(); },
         [rehberle] { rehberle(ui::rbTumAcikSepet, {}); }},
        {"ackMusteriSepetSecim", "Müşteri Açık Sepet Rehberi", QKeySequence(Qt::CTRL | Qt::Key_B), "Ctrl + B",
         [](const app::TProgramUser& u) { return u.isRepresentative(); },
         [&oturum, rehberle] {
             // Limited to the customers in the representative's customer restriction.
             rehberle(ui::rbMusteriAcikSepet, ui::RehberKisit::satirlar(oturum.kullanici().PlasiyerCariKisit));
         }},
    };
    for (const Kisayol& k : kisayollar) {
        QAction* a = eylem(k.ad, k.metin, k.tus);
        // Each key belongs to its kind of user only; it works once the user is known.
        a->setEnabled(false);
        QObject::connect(a, &QAction::triggered, &kabuk, k.calistir);
        // Copied out because k lives only for this loop iteration, while the connection outlives
        // it.
        const auto kimIcin = k.kimIcin;
        const QString tusMetni = QLatin1String(k.tusMetni);
        const QString metin = QString::fromUtf8(k.metin);
        // Re-evaluated on every settings load, so a user of another kind who loads later gets the
        // key disabled again.
        QObject::connect(&oturum, &app::Oturum::ayarlarYuklendi, a, [a, kimIcin, &oturum, tusMetni, metin] {
            const bool izin = kimIcin(oturum.kullanici());
            a->setEnabled(izin);
            if (izin)
                ui::kisayolKaydet(ui::KisayolListesi::Plasiyer, tusMetni, metin);
        });
    }
}

}  // namespace basket
