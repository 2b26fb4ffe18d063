/*
 * Builds the search result tab: a TGrid showing a search's rows with row colours, balance-cell
 * colours and per-cell hints, a context menu whose items call the hooks in m_kancalar, and the
 * product panel below it. A result arrives through sonucuAc, which holds back the focused-row
 * refresh while setVeri runs and then refreshes the panel once. Double clicks come through the
 * grid's satirEylemi signal and are routed by column, while Enter is taken by the event filter and
 * goes to sepeteEkle. Column visibility and titles go through the shared KolonDuzenleri once
 * setKolonDuzenleri has run; until then they reach this grid directly, with the fields from
 * setYetkiler masked.
 */
#include "catalog/windows/AramaSonucu.h"

#include "catalog/windows/AramaKolonlari.h"
#include "catalog/windows/UrunBilgiPaneli.h"
#include "ui/core/KodTablolari.h"
#include "ui/grid/GridKolonHedefi.h"
#include "ui/grid/TGrid.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

namespace catalog {

namespace {

// gorunumUygula switches the row height between kListeSatirYuksekligi and kKatalogSatirYuksekligi,
// depending on the view.
constexpr int kBaslikYuksekligi = 35;
constexpr int kListeSatirYuksekligi = 22;
// A catalogue-view row is tall enough for the product picture in a 200-wide column.
constexpr int kKatalogSatirYuksekligi = 110;

// Any field whose name starts with stok_bakiye, in any letter case, counts as a balance column;
// for example "STOK_BAKIYE2" does.
bool bakiyeAlani(const QString& alan) {
    return alan.startsWith(QLatin1String("stok_bakiye"), Qt::CaseInsensitive);
}

// The reader holds satir by reference, so it is valid only while that row object lives. Each
// caller here uses it within the scope of that row.
SatirOkuyucu okuyucu(const ui::GridSatiri& satir) {
    return [&satir](const QString& alan) { return satir.deger(alan); };
}

}  // namespace

AramaSonucu::AramaSonucu(std::function<db::Database*()> dbSirket, const app::TProgramUser& user,
                         const app::TProperties& properties, QWidget* parent)
    : QWidget(parent), m_db(std::move(dbSirket)), m_user(user), m_properties(properties) {
    setObjectName(QStringLiteral("pnlAramaSonucu"));
    // Hints fetch the database through m_db each time they run, so they follow the current company
    // connection. A hint therefore needs m_db to yield a database at that moment.
    m_ipuclari =
        std::make_unique<StokIpuclari>([this]() -> db::Database& { return *m_db(); }, m_user, m_properties);

    m_grid = new ui::TGrid(this);
    m_grid->setObjectName(QStringLiteral("grdAramaView"));
    m_grid->setKolonlar(aramaKolonlari(properties.MuadilVarYok));
    m_grid->setBaslikYuksekligi(kBaslikYuksekligi);
    m_grid->setSatirYuksekligi(kListeSatirYuksekligi);
    // Returning nullopt when satirStili set neither a background nor a text colour leaves the
    // row's default look in place.
    m_grid->setSatirStili([this](const ui::GridSatiri& satir) -> std::optional<ui::HucreStili> {
        const ui::HucreStili stil = satirStili(okuyucu(satir), m_renkler);
        if (!stil.arka.isValid() && !stil.yazi.isValid())
            return std::nullopt;
        return stil;
    });
    // Only balance columns get a cell style, and only when bakiyeStili produced a background. A
    // text colour on its own is dropped here.
    m_grid->setHucreStili(
        [](const ui::GridSatiri& satir, const ui::GridKolonu& kolon) -> std::optional<ui::HucreStili> {
            if (!bakiyeAlani(kolon.alan))
                return std::nullopt;
            const ui::HucreStili stil = bakiyeStili([&] { return satir.deger(kolon.alan); });
            if (!stil.arka.isValid())
                return std::nullopt;
            return stil;
        });
    m_grid->setIpucuSaglayici([this](const ui::GridSatiri& satir, const ui::GridKolonu& kolon) {
        return m_ipuclari->aramaIpucu(kolon.alan, okuyucu(satir));
    });

    m_panel = new UrunBilgiPaneli(this);
    // The panel stays hidden until urunBilgileriniDegistir shows it. While it is hidden,
    // paneliYenile skips all work.
    m_panel->hide();

    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(4);
    // The stretch factor 1 gives the grid all spare height, while the panel keeps its own size.
    duzen->addWidget(m_grid, 1);
    duzen->addWidget(m_panel);

    // Enter is caught before the grid sees it: on any column it adds to the basket, while a
    // double click is routed by the clicked column.
    m_grid->tablo()->installEventFilter(this);
    connect(m_grid, &ui::TGrid::satirEylemi, this, &AramaSonucu::satirEylemi);
    // Focused-row changes fired during setVeri are ignored through m_veriYukleniyor. sonucuAc
    // refreshes the panel once the rows are in.
    connect(m_grid, &ui::TGrid::odakSatirDegisti, this, [this] {
        if (!m_veriYukleniyor)
            paneliYenile();
    });
    menuyuKur();
}

AramaSonucu::~AramaSonucu() = default;

QAction* AramaSonucu::menuEylemi(const QString& ad, const QString& metin, const QKeySequence& kisayol,
                                 bool gorunur) {
    auto* eylem = new QAction(metin, this);
    eylem->setObjectName(ad);
    // A shortcut fires only for an action added to a widget, so only actions that have a key are
    // added to the table. The others are reached through the menu alone.
    if (!kisayol.isEmpty()) {
        eylem->setShortcut(kisayol);
        // Only while the grid has the focus, so text boxes keep their own keys.
        eylem->setShortcutContext(Qt::WidgetShortcut);
        m_grid->tablo()->addAction(eylem);
    }
    eylem->setVisible(gorunur);
    m_grid->baglamMenusu()->addAction(eylem);
    // Registering each action by name lets owners show or hide it later through eylem. Reusing a
    // name would replace the earlier entry in the hash.
    m_eylemler.insert(ad, eylem);
    return eylem;
}

void AramaSonucu::menuyuKur() {
    QMenu* menu = m_grid->baglamMenusu();
    // The grid's own "Excel'e Aktar" moves to its place among the items.
    menu->removeAction(m_grid->excelAktarEylemi());
    // kodIle calls a hook with the focused row's stock code, but only when the hook is set and the
    // code is not empty. With no focused row, odakKod returns an empty code, so nothing is called.
    const auto kodIle = [this](const std::function<void(const QString&)>& kanca) {
        const QString kod = odakKod();
        if (kanca && !kod.isEmpty())
            kanca(kod);
    };

    // Items whose windows belong to later work stay hidden until their hook is filled and the
    // owner shows them.
    connect(menuEylemi(QStringLiteral("actTakipListesineEkle"), QStringLiteral("Takip Listesine Ekle"), {},
                       false),
            &QAction::triggered, this, [=, this] { kodIle(m_kancalar.takipListesineEkle); });
    // This item is visible from the start and does nothing while alanAyarlari is unset.
    connect(menuEylemi(QStringLiteral("actAlanAyarlari"), QStringLiteral("Alan Ayarları"), {}, true),
            &QAction::triggered, this, [this] {
                if (alanAyarlari)
                    alanAyarlari();
            });
    connect(menuEylemi(QStringLiteral("actResimGoster"), QStringLiteral("Resim Göster"),
                       QKeySequence(Qt::CTRL | Qt::Key_R), false),
            &QAction::triggered, this, [this] {
                // This check tests the focused row instead of the code, so a row whose stock code
                // is empty still opens the picture.
                if (m_kancalar.resimGoster && m_grid->odakSatir() >= 0)
                    m_kancalar.resimGoster(odakKod(),
                                           m_grid->odakDeger(QStringLiteral("stok_adi")).toString());
            });
    connect(menuEylemi(QStringLiteral("actMuadilleriniGoster"), QStringLiteral("Muadillerini Göster"),
                       QKeySequence(Qt::CTRL | Qt::Key_D), false),
            &QAction::triggered, this, [this] {
                if (m_kancalar.muadilPenceresi && m_grid->odakSatir() >= 0)
                    m_kancalar.muadilPenceresi(m_grid->odakDeger(QStringLiteral("muadil_kod")).toString());
            });
    connect(menuEylemi(QStringLiteral("actTamamlayiciUrunleriGoster"),
                       QStringLiteral("Tamamlayıcı Ürünleri Göster"), {}, false),
            &QAction::triggered, this, [=, this] { kodIle(m_kancalar.tamamlayiciPenceresi); });
    // The grid's Excel action is added back here, after the complementary-products item. It is
    // also registered as actExcelAktar so owners can reach it through eylem.
    menu->addAction(m_grid->excelAktarEylemi());
    m_eylemler.insert(QStringLiteral("actExcelAktar"), m_grid->excelAktarEylemi());
    connect(menuEylemi(QStringLiteral("actCariBazdaStokHareket"), QStringLiteral("Cari Bazda Stok Hareket"),
                       QKeySequence(Qt::CTRL | Qt::Key_W), false),
            &QAction::triggered, this, [=, this] { kodIle(m_kancalar.cariBazdaStokHareket); });
    QAction* stokHareket = menuEylemi(QStringLiteral("actStokHareket"), QStringLiteral("Stok Hareket"),
                                      QKeySequence(Qt::CTRL | Qt::Key_Q), false);
    stokHareket->setEnabled(false);  // enabled exactly while it is shown
    connect(stokHareket, &QAction::triggered, this, [=, this] { kodIle(m_kancalar.stokHareket); });

    // The grid's own copy key would collide with this one on the same view.
    m_grid->kopyalaEylemi()->setShortcut(QKeySequence());
    // The standard copy key now belongs to this item, which copies through the grid's own kopyala.
    connect(menuEylemi(QStringLiteral("actStokKoduKopyala"), QStringLiteral("Stok Kodu Kopyala"),
                       QKeySequence::Copy, true),
            &QAction::triggered, this, [this] { m_grid->kopyala(); });
    connect(menuEylemi(QStringLiteral("actStokSiparisBakiyeleri"),
                       QStringLiteral("Stok Bazında Sipariş Bakiyelerini Göster"), {}, false),
            &QAction::triggered, this, [=, this] { kodIle(m_kancalar.stokSiparisBakiyeleri); });
    connect(menuEylemi(QStringLiteral("actCariSiparisBakiyeleri"),
                       QStringLiteral("Cari Bazında Sipariş Bakiyelerini Göster"), {}, false),
            &QAction::triggered, this, [=, this] { kodIle(m_kancalar.cariSiparisBakiyeleri); });
}

QString AramaSonucu::odakKod() const {
    // A negative focused row gives an empty code, which callers treat as "no row".
    return m_grid->odakSatir() < 0 ? QString() : m_grid->odakDeger(QStringLiteral("stok_kodu")).toString();
}

void AramaSonucu::sonucuAc(db::ResultSet sonuc) {
    // The flag is also cleared when setVeri throws, so later row changes are not ignored for good.
    // The error is rethrown, and the panel is not refreshed in that case.
    m_veriYukleniyor = true;
    try {
        m_grid->setVeri(std::move(sonuc));
    } catch (...) {
        m_veriYukleniyor = false;
        throw;
    }
    m_veriYukleniyor = false;
    paneliYenile();
}

void AramaSonucu::kapat() {
    // Both the grid and the panel are emptied, but the panel keeps its shown or hidden state.
    m_grid->kapat();
    m_panel->temizle();
}

void AramaSonucu::urunBilgileriniDegistir() {
    // This toggles the panel: it becomes visible exactly when it was hidden before. It is
    // refreshed only when it has just been shown, because paneliYenile skips a hidden panel.
    m_panel->setVisible(m_panel->isHidden());
    if (!m_panel->isHidden())
        paneliYenile();
}

bool AramaSonucu::urunBilgileriAcik() const {
    return !m_panel->isHidden();
}

void AramaSonucu::paneliYenile() {
    if (m_panel->isHidden())
        return;
    const int satir = m_grid->odakSatir();
    // An empty grid or a missing focused row blanks the panel rather than showing stale data.
    if (satir < 0 || m_grid->satirSayisi() == 0) {
        m_panel->temizle();
        return;
    }
    const ui::GridSatiri okunan(m_grid->veri(), satir);
    const UrunBilgileri bilgi = catalog::urunBilgileri(okuyucu(okunan));
    // With no database, the panel still shows the row's fields but gets an empty text instead of
    // urunBilgiMetni.
    db::Database* db = m_db ? m_db() : nullptr;
    const QString metin =
        db ? urunBilgiMetni(*db, okunan.deger(QStringLiteral("stok_kodu")).toString()) : QString();
    m_panel->goster(bilgi, metin);
}

void AramaSonucu::gorunumUygula(const GorunumAyari& ayar) {
    // Catalogue mode (resimDuzenleyici) shows real pictures bound to resimAlani, with no code
    // table and tall rows. List mode shows an icon chosen through resimKodlari and uses
    // list-height rows. The width comes from ayar in both modes.
    m_grid->setKolonAlan(kResimKolonu, ayar.resimAlani,
                         ayar.resimDuzenleyici ? ui::Gosterim::Resim : ui::Gosterim::KodIkonu);
    m_grid->setKolonKodlari(kResimKolonu, ayar.resimDuzenleyici ? nullptr : &ui::resimKodlari());
    m_grid->setKolonGenislik(kResimKolonu, ayar.resimGenisligi);
    m_grid->setSatirYuksekligi(ayar.resimDuzenleyici ? kKatalogSatirYuksekligi : kListeSatirYuksekligi);
}

void AramaSonucu::setMuadilKodlari(bool muadilVarYok) {
    // The code table for the equivalents column depends on muadilVarYok.
    m_grid->setKolonKodlari(kMuadilKolonu, &ui::muadilKodlari(muadilVarYok));
}

// ---- Row routing

void AramaSonucu::sepeteEkle() {
    // Enter on an empty grid or with no focused row adds nothing.
    if (m_grid->satirSayisi() == 0 || m_grid->odakSatir() < 0)
        return;
    if (m_kancalar.SiparisEkle)
        m_kancalar.SiparisEkle(odakKod(), QStringLiteral("liste"));
}

void AramaSonucu::satirEylemi(int satir, const QString& kolon) {
    if (satir < 0 || m_grid->satirSayisi() == 0)
        return;
    // Values are read from the clicked row index, which need not be the focused row.
    const auto deger = [&](const char* alan) { return m_grid->deger(satir, QLatin1String(alan)); };
    const QString stokKodu = deger("stok_kodu").toString();
    // Column names are compared case-insensitively. The picture opens only when IMG, once trimmed,
    // is "1": " 1 " opens it, while "0" or an empty value does nothing.
    if (kolon.compare(kResimKolonu, Qt::CaseInsensitive) == 0) {
        if (deger("IMG").toString().trimmed() == QLatin1String("1") && m_kancalar.resimGoster)
            m_kancalar.resimGoster(stokKodu, deger("stok_adi").toString());
        return;
    }
    if (kolon.compare(kMuadilKolonu, Qt::CaseInsensitive) == 0) {
        // A muadil count of zero or less means the row has no equivalents, so the click is
        // ignored. A count such as 2 goes on to the window or the search.
        if (deger("muadil").toDouble() <= 0)
            return;
        const QString muadilKod = deger("muadil_kod").toString();
        // Without the equivalents window the group is listed in this grid instead.
        if (m_properties.MuadilUygulama && m_kancalar.muadilPenceresi)
            m_kancalar.muadilPenceresi(muadilKod);
        else if (muadilAra)
            muadilAra(muadilKod);
        return;
    }
    if (kolon.compare(kTamamlayiciKolonu, Qt::CaseInsensitive) == 0) {
        // The complementary window opens only when tamamlayici is exactly 1.
        if (deger("tamamlayici").toInt() == 1 && m_kancalar.tamamlayiciPenceresi)
            m_kancalar.tamamlayiciPenceresi(stokKodu);
        return;
    }
    // A double click on any other column adds the row to the basket with the origin "liste".
    if (m_kancalar.SiparisEkle)
        m_kancalar.SiparisEkle(stokKodu, QStringLiteral("liste"));
}

bool AramaSonucu::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == m_grid->tablo()) {
        if (olay->type() == QEvent::KeyPress) {
            auto* tus = static_cast<QKeyEvent*>(olay);
            // The keypad modifier is masked out, so keypad Enter counts too. Shift+Enter or
            // Ctrl+Enter still pass through to the grid.
            if ((tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) &&
                (tus->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                sepeteEkle();
                // Enter is consumed so that the grid does not also act on it.
                return true;
            }
        } else if (olay->type() == QEvent::FocusIn) {
            // The focus signals only report the change; the event still goes on to the table.
            Q_EMIT gridOdakDegisti(true);
        } else if (olay->type() == QEvent::FocusOut) {
            Q_EMIT gridOdakDegisti(false);
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

// ---- Column layout

void AramaSonucu::setKolonDuzenleri(ui::KolonDuzenleri& duzenler) {
    m_duzenler = &duzenler;
    // Fields map to the result grid's columns by aramaKolonAdi.
    if (m_gridHedefi == nullptr)
        m_gridHedefi = new ui::GridKolonHedefi(*m_grid, [](const QString& alan) { return aramaKolonAdi(alan); });
    duzenler.kaydet(KolonGridi::Arama, m_grid, m_gridHedefi);
}

void AramaSonucu::setYetkiler(const KatalogYetkileri& yetkiler) {
    // The forbidden fields are kept so that later setKolonGorunur calls cannot show them while no
    // layouts are set.
    m_yasakAlanlar = yetkiDisiAlanlar(yetkiler);
    // Every product grid keeps the same fields hidden: the layouts apply them to each of them.
    if (m_duzenler != nullptr)
        m_duzenler->setYetkiDisiAlanlar(m_yasakAlanlar);
    else
        for (const QString& alan : m_yasakAlanlar)
            m_grid->setKolonGorunur(aramaKolonAdi(alan), false);
    // With the equivalents permission off, the item is hidden and disabled. Disabling it also
    // stops its Ctrl+D shortcut.
    if (!yetkiler.muadiller) {
        QAction* muadil = eylem(QStringLiteral("actMuadilleriniGoster"));
        muadil->setVisible(false);
        muadil->setEnabled(false);
    }
}

void AramaSonucu::setKolonGorunur(const QString& grid, const QString& alan, bool gorunur) {
    // Without layouts, only the Arama grid is handled and other grids' requests are dropped. A
    // column shows only when it is asked for and not forbidden.
    if (m_duzenler != nullptr)
        m_duzenler->setKolonGorunur(grid, alan, gorunur);
    else if (grid == KolonGridi::Arama)
        m_grid->setKolonGorunur(aramaKolonAdi(alan), gorunur && !alanYasak(m_yasakAlanlar, alan));
}

void AramaSonucu::setKolonBasligi(const QString& grid, const QString& alan, const QString& baslik) {
    if (m_duzenler != nullptr)
        m_duzenler->setKolonBasligi(grid, alan, baslik);
    else if (grid == KolonGridi::Arama)
        m_grid->setKolonBaslik(aramaKolonAdi(alan), baslik);
}

// Discount-box requests go straight to the product panel.
void AramaSonucu::setIskontoKutusuGorunur(IskontoKutusu tur, int sira, bool gorunur) {
    m_panel->setKutuGorunur(tur, sira, gorunur);
}

void AramaSonucu::setIskontoEtiketi(IskontoKutusu tur, int sira, const QString& metin) {
    m_panel->setEtiket(tur, sira, metin);
}

void AramaSonucu::setIskontoPanelleriGorunur(IskontoKutusu tur, bool gorunur) {
    m_panel->setPanelGorunur(tur, gorunur);
}

void AramaSonucu::setPuanSekmesiGorunur(bool gorunur) {
    // No page of the program carries a points tab yet.
    Q_UNUSED(gorunur);
}

}  // namespace catalog
