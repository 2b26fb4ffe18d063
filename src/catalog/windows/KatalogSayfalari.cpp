/*
 * Builds the catalogue's part of the main window and keeps it in step with the session. The
 * constructor first registers pages, tabs and tool buttons. It then places the legend and result
 * grid in the search page's stock-list tab, the search panel at the top of the search page and the
 * search-log page in the sales-support tab, wires the actions and loads saved column widths. The
 * result grid, search panel and legend are children of main-window widgets; the later start-up
 * steps and the session handlers all work through them. Column widths are written back by
 * genislikleriKaydet when the application is about to quit.
 */
#include "catalog/windows/KatalogSayfalari.h"

#include "app/ProgramAktif.h"
#include "app/windows/TfrmPreloader.h"
#include "catalog/windows/AramaLejanti.h"
#include "catalog/windows/KatalogSayfaAdlari.h"
#include "salessupport/DestekSayfaAdlari.h"
#include "app/windows/TfrmListeMain.h"
#include "catalog/KolonDuzeni.h"
#include "catalog/windows/AramaKolonlari.h"
#include "catalog/windows/AramaSayfasi.h"
#include "catalog/windows/AramaSorgulamaSayfasi.h"
#include "catalog/windows/TfrmKolonAyar.h"
#include "ui/core/KisayolKaydi.h"
#include "ui/grid/TGrid.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace catalog {

namespace {

// Builds the search page's name from the shared constant on each call, so page lookups, the tool
// button and the pageShown comparison all use the same string as the other subsystems.
QString arama() {
    return QLatin1String(sayfa::Arama);
}

// Creates an action owned by and added to the main window; Qt::WindowShortcut makes its keys fire
// anywhere in that window, not only while one widget has focus. The caller connects triggered.
QAction* pencereEylemi(QWidget& pencere, const QString& ad, const QString& metin,
                       const QList<QKeySequence>& tuslar) {
    auto* eylem = new QAction(metin, &pencere);
    eylem->setObjectName(ad);
    eylem->setShortcuts(tuslar);
    eylem->setShortcutContext(Qt::WindowShortcut);
    pencere.addAction(eylem);
    return eylem;
}

}  // namespace

// The QObject parent is the main window, so this object is deleted along with it; the context is
// moved in and kept for the later steps.
KatalogSayfalari::KatalogSayfalari(app::TfrmListeMain& anaPencere, KatalogBaglami baglam)
    : QObject(&anaPencere), m_anaPencere(anaPencere), m_baglam(std::move(baglam)) {
    setObjectName(QStringLiteral("KatalogSayfalari"));
    const app::TProperties& p = *m_baglam.properties;
    const app::TProgramUser& u = *m_baglam.user;
    // Runs before the tab() and page() lookups below, so the pages and tabs they ask for are
    // already registered.
    sayfalariKaydet();

    QWidget* stokListesi = anaPencere.tab(arama(), QLatin1String(sayfa::StokListesi));
    m_lejant = new AramaLejanti(stokListesi);
    // darker(118) divides the form colour's value by 1.18, so the legend sits on a slightly darker
    // band than the form.
    m_lejant->gorunumUygula(anaPencere.gorunum().pane(), anaPencere.gorunum().formColor.darker(118));
    m_lejant->setKampanyaRengi(p.P_GridKmpColor);
    stokListesi->layout()->addWidget(m_lejant);
    // The result grid gets the connection getter rather than a connection, so it asks for the
    // database each time it needs one.
    m_sonuc = new AramaSonucu(m_baglam.dbSirket, u, p, stokListesi);
    m_sonuc->setKolonDuzenleri(anaPencere.kolonDuzenleri());
    stokListesi->layout()->addWidget(m_sonuc);
    // Stretch factor 1 gives the result grid the tab's spare height while the legend keeps its
    // own; the static_cast relies on the tab's layout being a vertical box layout.
    static_cast<QVBoxLayout*>(stokListesi->layout())->setStretchFactor(m_sonuc, 1);

    QWidget* sayfaWidget = anaPencere.page(arama());
    m_arama = new AramaSayfasi(anaPencere, *m_sonuc, m_baglam.dbSirket, p, u, *m_baglam.prompter, sayfaWidget);
    m_arama->baglantiKontrol = m_baglam.baglantiKontrol;
    m_arama->mesgulPenceresi = m_baglam.mesgulPenceresi;
    m_arama->aktifSaniye = m_baglam.aktifSaniye;
    // Index 0 puts the criteria panel above whatever the search page widget already holds.
    static_cast<QVBoxLayout*>(sayfaWidget->layout())->insertWidget(0, m_arama);

    // This tab name must match the one registered on the sales-support page in sayfalariKaydet.
    QWidget* sorgu = anaPencere.tab(QLatin1String(destek::sayfa::SatisDestek), QStringLiteral("tabAramaSorgulama"));
    m_sorgulama = new AramaSorgulamaSayfasi(m_baglam.dbSirket, u, sorgu);
    sorgu->layout()->addWidget(m_sorgulama);

    // The grid's "Alan Ayarları" request comes back here, because this object holds the
    // connection, user and properties the column dialog needs.
    m_sonuc->alanAyarlari = [this] { alanAyarlari(); };
    // Needs m_arama and m_sonuc to exist, since the actions are added to and connected against
    // them.
    eylemleriKur();

    // Saved widths come back as the window is made and are written again when the program ends.
    if (const std::unique_ptr<QSettings> depo = ayarDeposu())
        m_sonuc->grid()->genislikleriYukle(*depo, p.CompanyBr);
    // Widths are saved at aboutToQuit, while the grid still exists, under the same company branch
    // they were loaded with.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &KatalogSayfalari::genislikleriKaydet);

    // Each time the search page is shown, focus goes to the quick-search box.
    connect(&anaPencere, &app::TfrmListeMain::pageShown, this, [this](const QString& ad) {
        if (ad == arama())
            m_arama->edtHizliArama()->setFocus();
    });
}

KatalogSayfalari::~KatalogSayfalari() = default;

// Registers every page, tab and tool button with the main window; the trailing number of each
// definition is its ordering value.
void KatalogSayfalari::sayfalariKaydet() {
    using app::PageDef;
    using app::TabDef;
    using app::ToolBarId;
    app::TfrmListeMain& w = m_anaPencere;
    w.addPage(PageDef{arama(), QStringLiteral("pgcAna"), QStringLiteral("Arama"), 10});
    w.addTab(arama(), TabDef{QLatin1String(sayfa::StokListesi), QStringLiteral("Stok Listesi"), 10});
    w.addTab(arama(), TabDef{QStringLiteral("tabOemNumaralari"), QStringLiteral("OEM Numaraları"), 20});

    const QString stok = QLatin1String(sayfa::Stok);
    w.addPage(PageDef{stok, QStringLiteral("pgcStok"), QStringLiteral("Stok"), 50});
    const std::pair<const char*, const char*> stokSekmeleri[] = {
        {"tabBugunGiren", "Bugün Giren Ürünler"},       {"tabBugunCikan", "Bugün Çıkanlar"},
        {"tabEnCokSatan", "En Çok Satan Ürünler"},      {"tabFiyatiDegisen", "Fiyatı Değişen Ürünler"},
        {"tabHareketsizStok", "Hareketsiz Stok"},       {"tabAlinanUrunler", "Alınan Ürünler"},
        {"tabCariMarkaAnalizi", "Marka Satış Analizi"},
    };
    int sira = 0;
    // sira += 10 is evaluated before each call, so the seven stock tabs get 10, 20, ... 70 in the
    // array's order.
    for (const auto& [ad, baslik] : stokSekmeleri)
        w.addTab(stok, TabDef{QLatin1String(ad), QString::fromUtf8(baslik), sira += 10});

    w.addPage(PageDef{QLatin1String(sayfa::Kataloglar), QStringLiteral("pgcKataloglar"),
                      QStringLiteral("Kataloglar"), 90});
    // No ordering value is given here, so this tab takes TabDef's default.
    w.addTab(QLatin1String(sayfa::Kataloglar), TabDef{QStringLiteral("tabKatalogListesi"), QStringLiteral("Kataloglar")});
    w.addPage(PageDef{QLatin1String(sayfa::OemFiyatlar), QStringLiteral("pgcOemFiyatlar"),
                      QStringLiteral("Oem Fiyatlar"), 110});
    w.addTab(QLatin1String(sayfa::OemFiyatlar),
             TabDef{QStringLiteral("tabOemFiyatListesi"), QStringLiteral("Oem Fiyatlar")});
    w.addPage(PageDef{QLatin1String(sayfa::Portal), QStringLiteral("pgcRepxpert"), QStringLiteral("Repxpert"), 120});
    w.addTab(QLatin1String(sayfa::Portal), TabDef{QStringLiteral("tabRepxpertSayfa"), QStringLiteral("Repxpert")});

    // On the sales-support page.
    const QString destek = QLatin1String(destek::sayfa::SatisDestek);
    // These two tabs join the sales-support page registered elsewhere, between that page's own
    // tabs by their values 50 and 110.
    w.addTab(destek, TabDef{QStringLiteral("tabKritikStok"), QStringLiteral("Kritik Stok Raporu"), 50});
    w.addTab(destek, TabDef{QStringLiteral("tabAramaSorgulama"), QStringLiteral("Arama Sorgulama"), 110});

    w.addToolButton({QStringLiteral("actArama"), QStringLiteral("Arama"), QStringLiteral("Arama"),
                     QStringLiteral(":/icons/arama.svg"), arama(), ToolBarId::Pages, 10, true});
    w.addToolButton({QStringLiteral("actStok"), QStringLiteral("Stok"), QStringLiteral("Stok"),
                     QStringLiteral(":/icons/stok.svg"), stok, ToolBarId::Pages, 50, true});
    w.addToolButton({QStringLiteral("actKataloglar"), QStringLiteral("Kataloglar"), QStringLiteral("Kataloglar"),
                     QStringLiteral(":/icons/kataloglar.svg"), QLatin1String(sayfa::Kataloglar),
                     ToolBarId::Catalogues, 10, true});
    // The first caption breaks over two lines through '\n'; the second text keeps it on one.
    w.addToolButton({QStringLiteral("actOemFiyatlar"), QStringLiteral("Oem\nFiyatlar"), QStringLiteral("Oem Fiyatlar"),
                     QStringLiteral(":/icons/oem-fiyatlar.svg"), QLatin1String(sayfa::OemFiyatlar),
                     ToolBarId::Catalogues, 20, false});
    w.addToolButton({QStringLiteral("actRepxpert"), QStringLiteral("Repxpert"), QStringLiteral("Repxpert"),
                     QStringLiteral(":/icons/portal.svg"), QLatin1String(sayfa::Portal), ToolBarId::Catalogues, 30,
                     false});
}

// Binds the search keys to the search panel, result grid and main window, then records the key
// descriptions in the general shortcut list.
void KatalogSayfalari::eylemleriKur() {
    // Enter runs Bul anywhere in the criteria panel; in the grid it belongs to the grid.
    auto* bul = new QAction(QStringLiteral("Bul"), &m_anaPencere);
    bul->setObjectName(QStringLiteral("actBul"));
    bul->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // The action belongs to the main window but is added to the search panel;
    // WidgetWithChildrenShortcut limits Return and Enter to focus inside that panel.
    bul->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_arama->addAction(bul);
    connect(bul, &QAction::triggered, m_arama, [this] {
        // The key does nothing while the Bul button is disabled, so Enter cannot start a search
        // the button would refuse.
        if (m_arama->btnBul()->isEnabled())
            m_arama->Bul();
    });

    connect(pencereEylemi(m_anaPencere, QStringLiteral("actTemizle"), QStringLiteral("Temizle"),
                          {QKeySequence(Qt::Key_F3)}),
            &QAction::triggered, m_arama, [this] { m_arama->Temizle(); });
    connect(pencereEylemi(m_anaPencere, QStringLiteral("ackHizliArama"), QStringLiteral("Hızlı Arama"),
                          {QKeySequence(Qt::CTRL | Qt::Key_F)}),
            &QAction::triggered, m_arama, [this] {
                // The search page is shown first, so Ctrl+F reaches the quick-search box from any
                // page.
                m_anaPencere.showPage(arama());
                m_arama->edtHizliArama()->setFocus();
            });
    connect(pencereEylemi(m_anaPencere, QStringLiteral("actUrunBilgileri"), QStringLiteral("Ürün Bilgileri"),
                          {QKeySequence(Qt::Key_F12)}),
            &QAction::triggered, m_sonuc, [this] { m_sonuc->urunBilgileriniDegistir(); });

    using ui::KisayolListesi;
    // These calls only record the keys with their descriptions; the bindings themselves are the
    // actions above.
    ui::kisayolKaydet(KisayolListesi::Genel, QStringLiteral("Enter"), QStringLiteral("Bul"));
    ui::kisayolKaydet(KisayolListesi::Genel, QStringLiteral("F3"), QStringLiteral("Temizle"));
    ui::kisayolKaydet(KisayolListesi::Genel, QStringLiteral("F12"), QStringLiteral("İskonto Ekranı"));
    ui::kisayolKaydet(KisayolListesi::Genel, QStringLiteral("Ctrl + F"), QStringLiteral("Hızlı Arama"));
}

// The result grid's own actions win over same-named ones in the main window; if neither yields
// one, the result is null.
QAction* KatalogSayfalari::eylem(const QString& ad) const {
    if (QAction* a = m_sonuc->eylem(ad))
        return a;
    return m_anaPencere.findChild<QAction*>(ad);
}

// Uses the context's factory when one is set; otherwise a default-constructed QSettings, which
// takes the application's organisation and name. A factory may still return null, which both
// callers check.
std::unique_ptr<QSettings> KatalogSayfalari::ayarDeposu() const {
    if (m_baglam.ayarDeposu)
        return m_baglam.ayarDeposu();
    return std::make_unique<QSettings>();
}

// Turns each saved field into its search-grid column name, then hands the list to the grid
// together with the company branch used when the widths were loaded.
void KatalogSayfalari::genislikleriKaydet() const {
    QStringList adlar;
    for (const QString& alan : kayitliGenislikAlanlari())
        adlar.append(aramaKolonAdi(alan));
    if (const std::unique_ptr<QSettings> depo = ayarDeposu())
        m_sonuc->grid()->genislikleriKaydet(*depo, m_baglam.properties->CompanyBr, adlar);
}

void KatalogSayfalari::ayarlariUygula() {
    const app::TProperties& p = *m_baglam.properties;
    const app::TProgramUser& u = *m_baglam.user;
    // The start-up catalogue view: the procedure name carries the whole switch, the picture column
    // and the view button follow from it.
    if (p.KatalogGorunum)
        m_arama->islem().katalogGorunumuneGec();
    // Copies at most three colours, stopping at whichever is shorter, the colour slots or the
    // three settings.
    const QColor renkler[] = {p.Renk1, p.Renk2, p.Renk3};
    for (size_t i = 0; i < m_renkler.renk.size() && i < std::size(renkler); ++i)
        m_renkler.renk[i] = renkler[i];
    // The whole SatirRenkleri is passed again, so the campaign colour set in aramaListeleri goes
    // with the new row colours.
    m_sonuc->setSatirRenkleri(m_renkler);
    // F12 follows FiyatSekmesi; eylem finds the action either in the grid or in the main window.
    if (QAction* f12 = eylem(QStringLiteral("actUrunBilgileri")))
        f12->setEnabled(p.FiyatSekmesi);
    // For sales-support users the export item is made visible; for others this leaves it as it is.
    if (u.isSalesSupport())
        m_sonuc->grid()->excelAktarEylemi()->setVisible(true);
    // The portal tool button follows IsKatalog and takes the catalogue name as its caption.
    QAction* portal = m_anaPencere.toolAction(QStringLiteral("actRepxpert"));
    portal->setVisible(p.IsKatalog);
    portal->setText(p.KatalogName);
}

// The rights go to the result grid, and two stock tabs are shown or hidden by their own flags.
void KatalogSayfalari::yetkileriUygula(const KatalogYetkileri& yetkiler) {
    m_sonuc->setYetkiler(yetkiler);
    const QString stok = QLatin1String(sayfa::Stok);
    m_anaPencere.setTabVisible(stok, QStringLiteral("tabEnCokSatan"), yetkiler.enCokSatan);
    m_anaPencere.setTabVisible(stok, QStringLiteral("tabCariMarkaAnalizi"), yetkiler.markaSatisAnalizi);
}

// Skipped while the customer page is on screen. Otherwise, when vrtkontrol accepts the current
// criteria the search runs again for the new customer; when it does not, the result list is
// closed.
void KatalogSayfalari::musteriDegisti(const app::MusteriDegisimi& degisim) {
    if (degisim.musteriSayfasiGorunuyor)
        return;
    if (catalog::vrtkontrol(m_arama->kriterler()))
        m_arama->Bul();
    else
        m_arama->sonucuKapat();
}

// Selects the stock page's "Bugün Giren" tab and refreshes the legend's campaign colour and
// substitute legend from the settings.
void KatalogSayfalari::ekranHazirla() {
    const app::TProperties& p = *m_baglam.properties;
    m_anaPencere.selectTab(QLatin1String(sayfa::Stok), QStringLiteral("tabBugunGiren"));
    m_lejant->setKampanyaRengi(p.P_GridKmpColor);
    m_lejant->setMuadilLejanti(p.MuadilVarYok);
}

void KatalogSayfalari::aramaListeleri() {
    const app::TProperties& p = *m_baglam.properties;
    kolonBasliklariniUygula(p, *m_sonuc);
    const QString arayiniz = m_lejant->arayinizMetni();
    // An empty legend text falls back to kArayinizMetni.
    m_sonuc->ipuclari().setArayinizMetni(arayiniz.isEmpty() ? kArayinizMetni : arayiniz);
    m_sonuc->setMuadilKodlari(p.MuadilVarYok);
    // The vehicle-make column is shown or hidden by AracMarka.
    m_sonuc->grid()->setKolonGorunur(aramaKolonAdi(QStringLiteral("arac_marka")), p.AracMarka);
    // The campaign colour comes from the appearance settings, applied before the lists load.
    m_renkler.kampanya = p.P_GridKmpColor;
    m_sonuc->setSatirRenkleri(m_renkler);
    // The lists load last, after captions, hints and colours are in place.
    m_arama->listeleriYukle();
}

// Does nothing when no getter is set or it yields no connection.
void KatalogSayfalari::kolonAyarlari() {
    if (db::Database* db = m_baglam.dbSirket ? m_baglam.dbSirket() : nullptr)
        GetGridValues(*db, *m_baglam.user, *m_baglam.properties, *m_sonuc);
}

void KatalogSayfalari::kurulumAyarlari() {
    KurulumAyarlari(*m_baglam.properties, *m_baglam.user, *m_arama);
}

// Without a connection no dialog appears. The dialog's apply callback is kolonAyarlari, so a save
// reloads the grid values.
void KatalogSayfalari::alanAyarlari() {
    db::Database* db = m_baglam.dbSirket ? m_baglam.dbSirket() : nullptr;
    if (db == nullptr)
        return;
    // The dialog lives on this stack frame, so pencereCalistir must be done with it before it
    // returns; exec() runs it modally otherwise.
    TfrmKolonAyar pencere(
        *db, *m_baglam.user, *m_baglam.properties, [this] { kolonAyarlari(); }, &m_anaPencere);
    if (pencereCalistir)
        pencereCalistir(pencere);
    else
        pencere.exec();
}

}  // namespace catalog
