#include "catalog/windows/KatalogSayfalari.h"

#include "app/AyarlariYukle.h"
#include "app/Baslangic.h"
#include "app/KisayolKaydi.h"
#include "app/windows/ProgramOturumu.h"
#include "app/windows/TfrmListeMain.h"
#include "catalog/KolonDuzeni.h"
#include "catalog/windows/AramaKolonlari.h"
#include "catalog/windows/AramaSayfasi.h"
#include "catalog/windows/AramaSorgulamaSayfasi.h"
#include "catalog/windows/TfrmKolonAyar.h"
#include "ui/grid/TGrid.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace catalog {

namespace {

QString arama() {
    return QLatin1String(app::sayfa::Arama);
}

QAction* pencereEylemi(QWidget& pencere, const QString& ad, const QString& metin,
                       const QList<QKeySequence>& tuslar) {
    auto* eylem = new QAction(metin, &pencere);
    eylem->setObjectName(ad);
    eylem->setShortcuts(tuslar);
    eylem->setShortcutContext(Qt::WindowShortcut);
    pencere.addAction(eylem);
    return eylem;
}

// The caption of the "3ARA" legend entry: the presets may have changed it, and the hints of the
// state columns follow it.
QString arayinizMetni(const app::TfrmListeMain& pencere) {
    if (const auto* giris = pencere.findChild<QWidget*>(QStringLiteral("lblStokDurumInfoArayiniz")))
        for (const QLabel* etiket : giris->findChildren<QLabel*>())
            if (!etiket->text().isEmpty())
                return etiket->text();
    return kArayinizMetni;
}

}  // namespace

KatalogSayfalari::KatalogSayfalari(app::TfrmListeMain& anaPencere, KatalogBaglami baglam)
    : QObject(&anaPencere), m_anaPencere(anaPencere), m_baglam(std::move(baglam)) {
    setObjectName(QStringLiteral("KatalogSayfalari"));
    const app::TProperties& p = *m_baglam.properties;
    const app::TProgramUser& u = *m_baglam.user;

    QWidget* stokListesi = anaPencere.tab(arama(), QStringLiteral("tabStokListesi"));
    m_sonuc = new AramaSonucu(m_baglam.dbSirket, u, p, stokListesi);
    stokListesi->layout()->addWidget(m_sonuc);
    static_cast<QVBoxLayout*>(stokListesi->layout())->setStretchFactor(m_sonuc, 1);

    QWidget* sayfa = anaPencere.page(arama());
    m_arama = new AramaSayfasi(anaPencere, *m_sonuc, m_baglam.dbSirket, p, u, *m_baglam.prompter, sayfa);
    m_arama->baglantiKontrol = m_baglam.baglantiKontrol;
    m_arama->mesgulPenceresi = m_baglam.mesgulPenceresi;
    static_cast<QVBoxLayout*>(sayfa->layout())->insertWidget(0, m_arama);

    if (QWidget* sorgu =
            anaPencere.tab(QLatin1String(app::sayfa::Finans), QStringLiteral("tabAramaSorgulama"))) {
        m_sorgulama = new AramaSorgulamaSayfasi(m_baglam.dbSirket, u, sorgu);
        sorgu->layout()->addWidget(m_sorgulama);
    }

    m_sonuc->alanAyarlari = [this] { alanAyarlari(); };
    eylemleriKur();

    // Saved widths come back as the window is made and are written again when the program ends.
    if (const std::unique_ptr<QSettings> depo = ayarDeposu())
        m_sonuc->grid()->genislikleriYukle(*depo, p.CompanyBr);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &KatalogSayfalari::genislikleriKaydet);

    // The activity stopwatch ticks once a second while the program is the active application.
    connect(&anaPencere.tmrAktif(), &QTimer::timeout, this,
            [this] { m_arama->setAktifSaniye(m_arama->aktifSaniye() + 1); });
    connect(&anaPencere, &app::TfrmListeMain::pageShown, this, [this](const QString& ad) {
        if (ad == arama())
            m_arama->edtHizliArama()->setFocus();
    });
}

KatalogSayfalari::~KatalogSayfalari() = default;

void KatalogSayfalari::eylemleriKur() {
    // Enter runs Bul anywhere in the criteria panel; in the grid it belongs to the grid.
    auto* bul = new QAction(QStringLiteral("Bul"), &m_anaPencere);
    bul->setObjectName(QStringLiteral("actBul"));
    bul->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    bul->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_arama->addAction(bul);
    connect(bul, &QAction::triggered, m_arama, [this] {
        if (m_arama->btnBul()->isEnabled())
            m_arama->Bul();
    });

    connect(pencereEylemi(m_anaPencere, QStringLiteral("actTemizle"), QStringLiteral("Temizle"),
                          {QKeySequence(Qt::Key_F3)}),
            &QAction::triggered, m_arama, [this] { m_arama->Temizle(); });
    connect(pencereEylemi(m_anaPencere, QStringLiteral("ackHizliArama"), QStringLiteral("Hızlı Arama"),
                          {QKeySequence(Qt::CTRL | Qt::Key_F)}),
            &QAction::triggered, m_arama, [this] {
                m_anaPencere.showPage(arama());
                m_arama->edtHizliArama()->setFocus();
            });
    connect(pencereEylemi(m_anaPencere, QStringLiteral("actUrunBilgileri"), QStringLiteral("Ürün Bilgileri"),
                          {QKeySequence(Qt::Key_F12)}),
            &QAction::triggered, m_sonuc, [this] { m_sonuc->urunBilgileriniDegistir(); });

    using app::KisayolListesi;
    app::kisayolKaydet(KisayolListesi::Genel, QStringLiteral("Enter"), QStringLiteral("Bul"));
    app::kisayolKaydet(KisayolListesi::Genel, QStringLiteral("F3"), QStringLiteral("Temizle"));
    app::kisayolKaydet(KisayolListesi::Genel, QStringLiteral("F12"), QStringLiteral("İskonto Ekranı"));
    app::kisayolKaydet(KisayolListesi::Genel, QStringLiteral("Ctrl + F"), QStringLiteral("Hızlı Arama"));
}

QAction* KatalogSayfalari::eylem(const QString& ad) const {
    if (QAction* a = m_sonuc->eylem(ad))
        return a;
    return m_anaPencere.findChild<QAction*>(ad);
}

std::unique_ptr<QSettings> KatalogSayfalari::ayarDeposu() const {
    if (m_baglam.ayarDeposu)
        return m_baglam.ayarDeposu();
    return std::make_unique<QSettings>();
}

void KatalogSayfalari::genislikleriKaydet() const {
    QStringList adlar;
    for (const QString& alan : kayitliGenislikAlanlari())
        adlar.append(aramaKolonAdi(alan));
    if (const std::unique_ptr<QSettings> depo = ayarDeposu())
        m_sonuc->grid()->genislikleriKaydet(*depo, m_baglam.properties->CompanyBr, adlar);
}

void KatalogSayfalari::setSearchProcedureName(const QString& ad) {
    if (ad == katalogGorunumu().prosedur)
        m_arama->islem().katalogGorunumuneGec();
}

void KatalogSayfalari::setRenkStili(int sira, const QColor& renk) {
    if (sira < 1 || sira > int(m_renkler.renk.size()))
        return;
    m_renkler.renk[size_t(sira - 1)] = renk;
    m_sonuc->setSatirRenkleri(m_renkler);
}

void KatalogSayfalari::setUrunBilgileriVisible(bool gorunur) {
    if (QAction* f12 = eylem(QStringLiteral("actUrunBilgileri")))
        f12->setEnabled(gorunur);
}

void KatalogSayfalari::setAramaExcelAktarVisible(bool gorunur) {
    m_sonuc->grid()->excelAktarEylemi()->setVisible(gorunur);
}

bool KatalogSayfalari::vrtkontrol() const {
    return catalog::vrtkontrol(m_arama->kriterler());
}

void KatalogSayfalari::aramayiTekrarla() {
    m_arama->Bul();
}

void KatalogSayfalari::aramaSonuclariniTemizle() {
    m_arama->sonucuKapat();
}

void KatalogSayfalari::aramaListeleri() {
    const app::TProperties& p = *m_baglam.properties;
    kolonBasliklariniUygula(p, *m_sonuc);
    m_sonuc->ipuclari().setArayinizMetni(arayinizMetni(m_anaPencere));
    m_sonuc->setMuadilKodlari(p.MuadilVarYok);
    m_sonuc->grid()->setKolonGorunur(aramaKolonAdi(QStringLiteral("arac_marka")), p.AracMarka);
    // The campaign colour comes from the appearance settings, applied before the lists load.
    m_renkler.kampanya = p.P_GridKmpColor;
    m_sonuc->setSatirRenkleri(m_renkler);
    m_arama->listeleriYukle();
}

void KatalogSayfalari::kolonAyarlari() {
    if (db::Database* db = m_baglam.dbSirket ? m_baglam.dbSirket() : nullptr)
        GetGridValues(*db, *m_baglam.user, *m_baglam.properties, *m_sonuc);
}

void KatalogSayfalari::kurulumAyarlari() {
    KurulumAyarlari(*m_baglam.properties, *m_baglam.user, *m_arama);
}

void KatalogSayfalari::alanAyarlari() {
    db::Database* db = m_baglam.dbSirket ? m_baglam.dbSirket() : nullptr;
    if (db == nullptr)
        return;
    TfrmKolonAyar pencere(
        *db, *m_baglam.user, *m_baglam.properties, [this] { kolonAyarlari(); }, &m_anaPencere);
    if (pencereCalistir)
        pencereCalistir(pencere);
    else
        pencere.exec();
}

KatalogSayfalari& katalogSayfalariniKur(app::ProgramOturumu& oturum) {
    KatalogBaglami b;
    b.dbSirket = [&oturum] { return oturum.dataModule().dbSirket(); };
    b.properties = &oturum.properties();
    b.user = &oturum.user();
    b.prompter = &oturum.prompter();
    b.baglantiKontrol = [&oturum] {
        return oturum.dataModule().BaglantiKontrol(oturum.prompter(), [&oturum] { oturum.programiBitir(); });
    };
    b.mesgulPenceresi = [&oturum](bool goster) {
        if (goster)
            oturum.mesgulPenceresi().goster();
        else
            oturum.mesgulPenceresi().gizle();
    };
    auto* sayfalar = new KatalogSayfalari(oturum.anaPencere(), std::move(b));
    oturum.anaPencere().addSayfaEkrani(sayfalar);
    oturum.anaPencere().addMusteriSayfasi(sayfalar);

    app::ProgramOturumu::Kancalar& k = oturum.kancalar();
    k.aramaListeleri = [sayfalar] { sayfalar->aramaListeleri(); };
    k.kolonAyarlari = [sayfalar] { sayfalar->kolonAyarlari(); };
    k.kurulumAyarlari = [sayfalar] { sayfalar->kurulumAyarlari(); };

    // Showing the search page while logged in asks whether the program is still switched on.
    QObject::connect(
        &oturum.anaPencere(), &app::TfrmListeMain::pageShown, sayfalar, [&oturum](const QString& ad) {
            if (ad != arama() || !oturum.girisDurumu().girisYapildi)
                return;
            db::Database* db = oturum.dataModule().dbSirket();
            if (db != nullptr && !app::ProgramAktifMi(*db, oturum.user().KullaniciTipi, oturum.prompter()))
                oturum.programiBitir();
        });
    return *sayfalar;
}

}  // namespace catalog
