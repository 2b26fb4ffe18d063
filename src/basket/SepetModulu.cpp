#include "SepetModulu.h"

#include "app/Baslangic.h"
#include "app/KisayolKaydi.h"
#include "app/MusteriYukle.h"
#include "app/Oturum.h"
#include "app/windows/TfrmListeMain.h"
#include "basket/SepetSayfaAdlari.h"
#include "basket/SepetSayfasi.h"
#include "basket/SiparisEkleIslemi.h"
#include "basket/SiparisGonderme.h"
#include "basket/windows/TfrmSiparisBilgi.h"
#include "basket/windows/TfrmSiparisEkle.h"
#include "catalog/TStokBilgi.h"
#include "catalog/windows/AramaKolonlari.h"
#include "catalog/windows/KatalogSayfalari.h"
#include "finance/pos/ISanalPos.h"
#include "finance/vade/IVadeKontrol.h"
#include "ui/grid/TGrid.h"
#include "ui/TRehber.h"

#include <QAction>
#include <QLayout>
#include <QLineEdit>
#include "marketing/PazarlamaSayfaAdlari.h"
#include "orders/SiparisSayfaAdlari.h"

namespace basket {

namespace {
constexpr int kTakipListesiAraligiMs = 3600000;
}  // namespace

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
    const auto db = [&oturum]() -> db::Database& { return *oturum.dbSirket(); };
    m_stokBilgi = std::make_unique<catalog::TStokBilgi>(db, oturum.user(), oturum.prompter());
    m_siparisEkle = std::make_unique<SiparisEkleIslemi>(db, oturum.properties(), oturum.user(), oturum.prompter(),
                                                        *m_stokBilgi);
    m_siparisEkle->setDiyalogAcici(TfrmSiparisEkle::acici(&kabuk));
    // The dialog's price and warehouse fields follow the search grid's columns as they are now.
    if (auto* katalog = kabuk.findChild<catalog::KatalogSayfalari*>()) {
        m_siparisEkle->setSonucGridi([katalog] {
            const ui::TGrid& g = *katalog->sonuc().grid();
            const auto gorunur = [&g](const char* alan) {
                return g.kolonGorunur(catalog::aramaKolonAdi(QLatin1String(alan)));
            };
            const auto baslik = [&g](const char* alan) {
                const ui::GridKolonu* k = g.kolon(catalog::aramaKolonAdi(QLatin1String(alan)));
                return k ? k->baslik : QString();
            };
            SonucGridiBilgisi b;
            b.listeFiyati = gorunur("LISTE_FIAT");
            b.netMaliyet = gorunur("netmaliyet");
            b.kdvDahilNetMaliyet = gorunur("KDVNETMALIYET");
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
}

void SepetModulu::SiparisEkle(const QString& stokKodu, const QString& gonderimYeri) {
    if (m_siparisEkle && m_oturum != nullptr && m_oturum->dbSirket() != nullptr)
        m_siparisEkle->SiparisEkle(stokKodu, gonderimYeri);
}

bool SepetModulu::bekleyenIsVar() {
    if (m_oturum == nullptr)
        return false;
    db::Database* db = m_oturum->dbSirket();
    return db != nullptr && sepetteSatirVar(*db, m_oturum->user().CariKodu);
}

void SepetModulu::bekleyenIsiGoster() {
    if (m_kabuk != nullptr)
        m_kabuk->showPage(QLatin1String(sayfa::Sepet));
}

void SepetModulu::kur(app::Oturum& oturum, app::TfrmListeMain& kabuk) {
    m_oturum = &oturum;
    m_kabuk = &kabuk;
    // The product lists open the add-to-basket dialog; a close asks about an unsent basket.
    oturum.hizmetler().sun<ISiparisEkle>(this);
    oturum.hizmetler().sun<app::IBekleyenIs>(this);
    const QString sepet = QLatin1String(sayfa::Sepet);
    app::PageDef sayfaTanimi{sepet, QStringLiteral("pgcSepet"), QStringLiteral("Sepet"), 20};
    sayfaTanimi.followsCustomer = true;
    kabuk.addPage(sayfaTanimi);
    QWidget* sekme = kabuk.addTab(sepet, {QStringLiteral("tabSepetListesi"), QStringLiteral("Sepet")});
    m_sayfa = new SepetSayfasi([&oturum] { return oturum.dbSirket(); }, oturum.user(), oturum.properties(),
                               oturum.prompter(), sekme);
    sekme->layout()->addWidget(m_sayfa);
    SepetSayfasi* s = m_sayfa;
    s->kancalar().SiparisEkle = [this](const QString& kod, const QString& yer) { SiparisEkle(kod, yer); };
    s->kancalar().musteriSec = [&oturum](const QString& kod) {
        oturum.musteriYukle(kod);
        const QString kilit = app::kilitMesaji(oturum.user(), oturum.properties());
        if (!kilit.isEmpty())
            oturum.prompter().UyariGoster(kilit, app::Dikkat);
        oturum.musteriSecimiBittiBildir();
    };
    kabuk.addTab(QLatin1String(orders::sayfa::Siparis),
                 {QStringLiteral("tabTakipListesi"), QStringLiteral("Takip Edilecek Stok Listesi"), 40});
    kabuk.addTab(QLatin1String(marketing::sayfa::Plasiyer),
                 {QStringLiteral("tabTakipListesiKontrol"), QStringLiteral("Takip Listesi Kontrol"), 110});
    kabuk.addToolButton({QStringLiteral("actSepet"), QStringLiteral("Sepet"), QStringLiteral("Sepet"),
                         QStringLiteral(":/icons/sepet.svg"), sepet, app::ToolBarId::Pages, 20, true});

    // The page shown while logged in: the central switch-off check, then the basket, and for a
    // representative with the quick panel its customers; leaving it posts a pending tick.
    QObject::connect(&kabuk, &app::TfrmListeMain::pageShown, s, [s, &oturum, sepet](const QString& ad) {
        if (ad != sepet || !oturum.girisYapildi())
            return;
        db::Database* db = oturum.dbSirket();
        if (db != nullptr && !app::ProgramAktifMi(*db, oturum.user().KullaniciTipi, oturum.prompter())) {
            oturum.programiBitir();
            return;
        }
        s->actSepetOpen();
        if (oturum.user().isRepresentative() && oturum.properties().SepetRehber_HizliCari)
            s->yanPaneliYukle(s->yanPanelFiltresi());
    });
    QObject::connect(&kabuk, &app::TfrmListeMain::pageHidden, s, [s, sepet](const QString& ad) {
        if (ad == sepet)
            s->onayiKaydet();
    });
    QObject::connect(&oturum, &app::Oturum::yetkilerYuklendi, s,
                     [s](const app::Yetkiler& y) { s->setYetkiler(y); });
    QObject::connect(&oturum, &app::Oturum::musteriDegisti, s, [s](const app::MusteriDegisimi& d) {
        if (d.musteriSayfasiGorunuyor)
            s->actSepetOpen();
    });
    QObject::connect(&oturum, &app::Oturum::ayarlarYuklendi, s, [s, &oturum] {
        const app::TProperties& p = oturum.properties();
        s->setSatirRenkleri({p.P_GridKmpColor, {p.Renk1, p.Renk2, p.Renk3}});
        const app::TProgramUser& u = oturum.user();
        // Sales support exports the basket; representatives with special prices see them.
        if (u.isSalesSupport())
            s->grid()->excelAktarEylemi()->setVisible(true);
        if (u.isRepresentative() && u.IsOzelFiyat)
            s->grid()->setKolonGorunur(QStringLiteral("grdSepetViewOZELFIYAT"), true);
    });
    oturum.adimEkle(app::BaslangicYeri::HizliCariPaneli, [s] { s->setYanPanelGorunur(true); });
    kisayollariKur(oturum, kabuk);
    siparisEkleyiKur(oturum, kabuk);
    siparisGondermeyiKur(oturum, kabuk);
    // The column layout of the search grid carries the basket grid's too.
    if (auto* katalog = kabuk.findChild<catalog::KatalogSayfalari*>())
        katalog->sonuc().addDigerKolonEkrani(s);

    m_tmrTakipListesi.setObjectName(QStringLiteral("tmrTakipListesi"));
    m_tmrTakipListesi.setInterval(kTakipListesiAraligiMs);
    oturum.adimEkle(app::BaslangicYeri::TakipListesi, [this] { m_tmrTakipListesi.start(); });
    QObject::connect(&oturum, &app::Oturum::kapaniyor, &m_tmrTakipListesi, &QTimer::stop);
}

void SepetModulu::siparisGondermeyiKur(app::Oturum& oturum, app::TfrmListeMain& kabuk) {
    SepetSayfasi* s = m_sayfa;
    m_siparisGonder = std::make_unique<SiparisGonderIslemi>([&oturum]() -> db::Database& { return *oturum.dbSirket(); },
                                                            oturum.user(), oturum.properties(), oturum.prompter());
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
        if (db::Database* db = oturum.dbSirket())
            app::MusteriYukle(*db, oturum.user(), oturum.user().CariKodu);
    };
    // Finance's overdue warning and card payment, asked for when an order is sent.
    disari.vadeKontrol = [&oturum] {
        if (auto* vade = oturum.hizmetler().hizmet<finance::vade::IVadeKontrol>())
            vade->VadeKontrol();
    };
    disari.siparisBilgiAl = [&oturum, &kabuk] {
        return TfrmSiparisBilgi::SiparisBilgiAl(*oturum.dbSirket(), oturum.user(), oturum.properties(),
                                                oturum.prompter(), &kabuk);
    };
    disari.posSayfasinaGec = [&oturum] {
        if (auto* pos = oturum.hizmetler().hizmet<finance::pos::ISanalPos>())
            pos->odemeSayfasinaGec();
    };
    disari.sanalPosAc = [&oturum](int no) {
        if (auto* pos = oturum.hizmetler().hizmet<finance::pos::ISanalPos>())
            pos->SanalPosAc(no);
    };

    SiparisGonderIslemi* islem = m_siparisGonder.get();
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
        const bool coklu = oturum.properties().IsCokluSube;
        s->setSevkiyatYeriVisible(coklu);
        if (db::Database* db = oturum.dbSirket())
            s->SevkiyatYeriDoldur(sevkiyatYerleri(*db, coklu));
    });
}

void SepetModulu::kisayollariKur(app::Oturum& oturum, app::TfrmListeMain& kabuk) {
    const auto eylem = [&kabuk](const char* ad, const char* metin, const QKeySequence& tus) {
        auto* a = new QAction(QString::fromUtf8(metin), &kabuk);
        a->setObjectName(QLatin1String(ad));
        a->setShortcut(tus);
        a->setShortcutContext(Qt::WindowShortcut);
        kabuk.addAction(a);
        return a;
    };
    const QString sepet = QLatin1String(sayfa::Sepet);
    QObject::connect(eylem("ackSepet", "Sepet", QKeySequence(Qt::CTRL | Qt::Key_S)), &QAction::triggered, &kabuk,
                     [&kabuk, sepet] { kabuk.showPage(sepet); });
    app::kisayolKaydet(app::KisayolListesi::Genel, QStringLiteral("Ctrl + S"), QStringLiteral("Sepet"));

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
             rehberle(ui::rbPlsAcikSepet, {ui::RehberKisit::plasiyer(oturum.user().KullaniciKodu)});
         }},
        {"ackTumSepetSecim", "Tüm Plasiyer Açık Sepet Rehberi", QKeySequence(Qt::CTRL | Qt::Key_N), "Ctrl + N",
         [](const app::TProgramUser& u) { return u.isSalesSupport(); },
         [rehberle] { rehberle(ui::rbTumAcikSepet, {}); }},
        {"ackMusteriSepetSecim", "Müşteri Açık Sepet Rehberi", QKeySequence(Qt::CTRL | Qt::Key_B), "Ctrl + B",
         [](const app::TProgramUser& u) { return u.isRepresentative(); },
         [&oturum, rehberle] {
             rehberle(ui::rbMusteriAcikSepet, ui::RehberKisit::satirlar(oturum.user().PlasiyerCariKisit));
         }},
    };
    for (const Kisayol& k : kisayollar) {
        QAction* a = eylem(k.ad, k.metin, k.tus);
        // Each key belongs to its kind of user only; it works once the user is known.
        a->setEnabled(false);
        QObject::connect(a, &QAction::triggered, &kabuk, k.calistir);
        const auto kimIcin = k.kimIcin;
        const QString tusMetni = QLatin1String(k.tusMetni);
        const QString metin = QString::fromUtf8(k.metin);
        QObject::connect(&oturum, &app::Oturum::ayarlarYuklendi, a, [a, kimIcin, &oturum, tusMetni, metin] {
            const bool izin = kimIcin(oturum.user());
            a->setEnabled(izin);
            if (izin)
                app::kisayolKaydet(app::KisayolListesi::Plasiyer, tusMetni, metin);
        });
    }
}

}  // namespace basket
