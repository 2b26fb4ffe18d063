/*
 * Wraps a table view on a GridModeli and adds a footer, an optional navigator bar, a context menu
 * with export and copy actions, and an optional detail grid in a vertical splitter. Row numbers in
 * the public API are data rows; the model maps them to and from view rows, which change when
 * sorting. setVeri fills the model, recalculates the footer, focuses the first row and emits
 * veriDegisti. Each focus change passes through Ozel::odakDegisti, which emits odakSatirDegisti
 * with the data row and reloads the detail grid. While the model sorts, that path is muted, and
 * the focus is restored afterwards.
 */
#include "TGrid.h"

#include "GridDelegeleri.h"
#include "GridFooter.h"
#include "GridGezgini.h"
#include "GridModeli.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QSet>
#include <QSettings>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

// Gives a null QVariant for a row outside the data or a field the data lacks, and looks the column
// up by name on each call.
QVariant GridSatiri::deger(const QString& alan) const {
    if (m_satir < 0 || m_satir >= m_veri.rowCount() || !m_veri.hasColumn(alan))
        return {};
    return m_veri.at(m_satir, m_veri.columnIndex(alan));
}

namespace {

constexpr int kVarsayilanSatirYuksekligi = 22;
// The vertical header is fixed to this width, wide enough only for the row marker.
constexpr int kGostergeGenisligi = 18;

// The view itself: Enter raises the list's action and Ctrl+C copies the focused cell, both
// handed back to the grid.
class GridTablo final : public QTableView {
public:
    using QTableView::QTableView;
    std::function<bool()> enter;  // false: nobody acts on rows, the key goes to the window
    std::function<void()> kopyala;

protected:
    // Enter counts only with no modifier other than the keypad one, so keypad Enter also
    // qualifies. It is skipped while an editor is open, so Enter can still commit the edit.
    void keyPressEvent(QKeyEvent* olay) override {
        if ((olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) && state() != EditingState &&
            (olay->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (enter && enter()) {
                olay->accept();
                return;
            }
        }
        // Copy is consumed even when no copier is set, so the base view's own copy handling never
        // runs.
        if (olay->matches(QKeySequence::Copy)) {
            if (kopyala)
                kopyala();
            olay->accept();
            return;
        }
        QTableView::keyPressEvent(olay);
    }
};

bool esitDeger(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    bool sa = false, sb = false;
    const double da = a.toDouble(&sa);
    const double db_ = b.toDouble(&sb);
    if (sa && sb)
        return da == db_;
    return a.toString() == b.toString();
}

// Guesses a display kind from the type of the first non-null value down the column and stops
// there. A column that is empty or entirely null, or whose first value is of another type such as
// bool, falls back to Metin.
Gosterim alanGosterimi(const db::ResultSet& veri, int kolon) {
    for (int satir = 0; satir < veri.rowCount(); ++satir) {
        const QVariant& v = veri.at(satir, kolon);
        if (v.isNull())
            continue;
        switch (v.typeId()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::ULongLong:
                return Gosterim::Tamsayi;
            case QMetaType::Double:
            case QMetaType::Float:
                return Gosterim::Sayi;
            case QMetaType::QDateTime:
                return Gosterim::TarihSaat;
            case QMetaType::QDate:
                return Gosterim::Tarih;
            default:
                return Gosterim::Metin;
        }
    }
    return Gosterim::Metin;
}

}  // namespace

// Private state of TGrid. The model, view, footer and delegates are Qt children of the grid or its
// table, so only these pointers are kept here.
struct TGrid::Ozel {
    TGrid* q = nullptr;
    GridModeli* model = nullptr;
    GridTablo* tablo = nullptr;
    GridFooter* footer = nullptr;
    GridGezgini* gezgini = nullptr;
    QVBoxLayout* ustDuzen = nullptr;
    QSplitter* bolme = nullptr;
    TGrid* detay = nullptr;
    std::function<db::ResultSet(const GridSatiri&)> detayGetir;
    QMenu* menu = nullptr;
    QAction* excel = nullptr;
    QAction* kopyala = nullptr;
    MetinDelegesi* metinDelegesi = nullptr;
    OnayKutusuDelegesi* onayDelegesi = nullptr;
    KodDelegesi* kodDelegesi = nullptr;
    ResimDelegesi* resimDelegesi = nullptr;
    bool siralanabilir = false;
    // True only while model->sort runs, so that odakDegisti ignores the focus loss the model reset
    // causes.
    bool siralaniyor = false;
    QString hatirlaAlan;
    QVariant hatirlaDeger;
    // False when nothing was focused at remember time; hatirlananSatiraGit then goes straight to
    // the first row.
    bool hatirlaVar = false;

    // Any display kind other than the three listed here is drawn by the text delegate.
    QAbstractItemDelegate* delege(Gosterim g) const {
        switch (g) {
            case Gosterim::OnayKutusu:
                return onayDelegesi;
            case Gosterim::KodIkonu:
                return kodDelegesi;
            case Gosterim::Resim:
                return resimDelegesi;
            default:
                return metinDelegesi;
        }
    }

    // Pushes column i's delegate, visibility and stored width onto the view. i must be a valid
    // index into the model's columns.
    void kolonuUygula(int i) {
        const GridKolonu& k = model->kolonlar()[i];
        tablo->setItemDelegateForColumn(i, delege(k.gosterim));
        tablo->setColumnHidden(i, !k.gorunur);
        tablo->horizontalHeader()->resizeSection(i, k.genislik);
    }

    // Walks sections in visual order, since the user may have moved them, and returns the logical
    // index of the first one shown, or 0 when all are hidden.
    int ilkGorunurKolon() const {
        const QHeaderView* h = tablo->horizontalHeader();
        for (int v = 0; v < h->count(); ++v) {
            const int l = h->logicalIndex(v);
            if (!h->isSectionHidden(l))
                return l;
        }
        return 0;
    }

    // The bound check uses all data rows, not only the blocks fetched so far. The needed blocks
    // are fetched first so the target index exists. The current column is kept, and ClearAndSelect
    // with Rows replaces the selection by the whole target row.
    void gorunumSatirinaGit(int gorunumSatiri) {
        if (gorunumSatiri < 0 || gorunumSatiri >= model->toplamSatir())
            return;
        model->satiraKadarGetir(gorunumSatiri);
        const QModelIndex simdiki = tablo->currentIndex();
        const int kolon = simdiki.isValid() ? simdiki.column() : ilkGorunurKolon();
        const QModelIndex hedef = model->index(gorunumSatiri, kolon);
        tablo->selectionModel()->setCurrentIndex(
            hedef, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        tablo->scrollTo(hedef);
    }

    // The detail grid is closed when nothing is focused or no fetch function is set; otherwise it
    // is refilled from the focused data row.
    void detayYenile() {
        if (!detay)
            return;
        const int satir = q->odakSatir();
        if (satir < 0 || !detayGetir)
            detay->kapat();
        else
            detay->setVeri(detayGetir(GridSatiri(model->veri(), satir)));
    }

    // Converts the view row to a data row and reports -1 for an invalid index.
    void odakDegisti(const QModelIndex& simdiki) {
        if (siralaniyor)
            return;
        const int satir = simdiki.isValid() ? model->veriSatiri(simdiki.row()) : -1;
        Q_EMIT q->odakSatirDegisti(satir);
        detayYenile();
    }

    // Ignores invalid indexes and empty lists, and emits the data row together with the key of the
    // column that was activated.
    void satirEylemi(const QModelIndex& index) {
        if (!index.isValid() || model->rowCount() == 0)
            return;
        Q_EMIT q->satirEylemi(model->veriSatiri(index.row()), model->kolonlar()[index.column()].anahtar());
    }

    // Ignored unless sorting was enabled. The focused data row is read before the sort. For
    // example, data row 7 shown at view row 0 may land at view row 40 after a descending sort, so
    // focus moves to row 40. Setting the current index anew afterwards reports the focus through
    // the usual signal.
    void sirala(int kolon, Qt::SortOrder yon) {
        if (!siralanabilir)
            return;
        const int odak = q->odakSatir();
        siralaniyor = true;
        model->sort(kolon, yon);
        siralaniyor = false;
        // The same record stays focused, now at its sorted place.
        if (odak >= 0)
            gorunumSatirinaGit(model->gorunumSatiri(odak));
    }
};

// The delegates are parented to the table and share the model; the text delegate is the default
// for columns without one of their own.
TGrid::TGrid(QWidget* parent) : QWidget(parent), d(std::make_unique<Ozel>()) {
    d->q = this;
    d->model = new GridModeli(this);
    d->tablo = new GridTablo(this);
    d->tablo->setModel(d->model);
    d->tablo->setObjectName(QStringLiteral("tablo"));
    d->metinDelegesi = new MetinDelegesi(*d->model, d->tablo);
    d->onayDelegesi = new OnayKutusuDelegesi(*d->model, d->tablo);
    d->kodDelegesi = new KodDelegesi(*d->model, d->tablo);
    d->resimDelegesi = new ResimDelegesi(*d->model, d->tablo);
    d->tablo->setItemDelegate(d->metinDelegesi);

    // Fixed row heights and no sizing to contents: the view never measures rows it does not show.
    QHeaderView* satirlar = d->tablo->verticalHeader();
    satirlar->setSectionResizeMode(QHeaderView::Fixed);
    // Row heights can be set as low as 8 pixels.
    satirlar->setMinimumSectionSize(8);
    satirlar->setDefaultSectionSize(kVarsayilanSatirYuksekligi);
    // The vertical header is the row indicator, shown when a list asks for it. The header padding
    // of the window's style sheet would leave the narrow sections no room for the marker.
    satirlar->setFixedWidth(kGostergeGenisligi);
    satirlar->setStyleSheet(QStringLiteral("QHeaderView::section { padding: 0px; }"));
    satirlar->setHighlightSections(false);
    // Hidden until setSatirGostergesi(true).
    satirlar->hide();
    QHeaderView* baslik = d->tablo->horizontalHeader();
    baslik->setSectionResizeMode(QHeaderView::Interactive);
    // Narrow code columns carry two-word captions ("Alım / Sepet"): they break over two lines
    // in a header tall enough, instead of being cut.
    baslik->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
    baslik->setHighlightSections(false);
    // Headers stay unclickable, with no column marked as sorted (-1), until setSiralanabilir turns
    // sorting on.
    baslik->setSectionsClickable(false);
    baslik->setSortIndicator(-1, Qt::AscendingOrder);
    baslik->setStretchLastSection(false);
    d->tablo->setWordWrap(false);
    d->tablo->setSelectionBehavior(QAbstractItemView::SelectRows);
    d->tablo->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing stays off until setKaydetme installs a save handler.
    d->tablo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    d->tablo->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A custom context menu lets the grid show its menu only when some action in it is visible.
    d->tablo->setContextMenuPolicy(Qt::CustomContextMenu);

    // The footer reads the table and model directly. Like the table, it is moved into the upper
    // pane just below.
    d->footer = new GridFooter(*d->tablo, *d->model, this);

    // The upper pane stacks the table, the footer and later the navigator. It is the splitter's
    // first pane, and setDetay adds the detail grid as the second.
    auto* ust = new QWidget(this);
    auto* ustDuzen = new QVBoxLayout(ust);
    ustDuzen->setContentsMargins(0, 0, 0, 0);
    ustDuzen->setSpacing(0);
    d->tablo->setParent(ust);
    d->footer->setParent(ust);
    ustDuzen->addWidget(d->tablo);
    ustDuzen->addWidget(d->footer);
    d->ustDuzen = ustDuzen;
    d->bolme = new QSplitter(Qt::Vertical, this);
    d->bolme->addWidget(ust);
    d->bolme->setChildrenCollapsible(false);
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(d->bolme);

    d->menu = new QMenu(this);
    d->excel = d->menu->addAction(QStringLiteral("Excel'e Aktar"));
    d->excel->setObjectName(QStringLiteral("actExcelAktar"));
    // Hidden by default; callers reveal it through excelAktarEylemi.
    d->excel->setVisible(false);
    connect(d->excel, &QAction::triggered, this, [this] { SaveToExcel(*this, window()); });
    d->kopyala = new QAction(QStringLiteral("Kopyala"), this);
    d->kopyala->setObjectName(QStringLiteral("actKopyala"));
    d->kopyala->setShortcut(QKeySequence::Copy);
    d->kopyala->setShortcutContext(Qt::WidgetShortcut);
    // The shortcut is bound to the table widget only. Both this action and GridTablo's Copy key
    // end in kopyala.
    d->tablo->addAction(d->kopyala);
    connect(d->kopyala, &QAction::triggered, this, [this] { kopyala(); });

    // Enter acts only when something is connected to satirEylemi; otherwise it returns false and
    // the key goes on to the window.
    d->tablo->enter = [this] {
        if (!isSignalConnected(QMetaMethod::fromSignal(&TGrid::satirEylemi)))
            return false;
        d->satirEylemi(d->tablo->currentIndex());
        return true;
    };
    d->tablo->kopyala = [this] { kopyala(); };
    connect(d->tablo, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { d->satirEylemi(i); });
    // The menu pops up only if at least one visible action other than a separator exists;
    // otherwise the right click does nothing.
    connect(d->tablo, &QWidget::customContextMenuRequested, this, [this](const QPoint& konum) {
        for (QAction* a : d->menu->actions())
            if (a->isVisible() && !a->isSeparator()) {
                d->menu->popup(d->tablo->viewport()->mapToGlobal(konum));
                return;
            }
    });
    connect(d->tablo->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& simdiki) { d->odakDegisti(simdiki); });
    // The indicator follows the focused row. New data and sorting reset the model, which drops
    // the focus without a change signal (the selection model has dropped it by then).
    const auto gostergeyiGuncelle = [this] { d->model->setGostergeSatiri(d->tablo->currentIndex().row()); };
    connect(d->tablo->selectionModel(), &QItemSelectionModel::currentRowChanged, this, gostergeyiGuncelle);
    connect(d->model, &QAbstractItemModel::modelReset, this, gostergeyiGuncelle);
    connect(baslik, &QHeaderView::sortIndicatorChanged, this,
            [this](int kolon, Qt::SortOrder yon) { d->sirala(kolon, yon); });
    // Records user resizes into the column so that genislikleriKaydet can store them. Zero widths,
    // hidden columns and sections beyond the column list are ignored, so a hidden column keeps its
    // last width.
    connect(baslik, &QHeaderView::sectionResized, this, [this](int kolon, int, int yeni) {
        if (yeni > 0 && !d->tablo->isColumnHidden(kolon) && kolon < d->model->kolonlar().size())
            d->model->setGenislikKaydi(kolon, yeni);
    });
    // An accepted edit changes values the footer sums, so the footer is recalculated.
    connect(d->model, &GridModeli::degerKaydedildi, this, [this] { d->footer->hesapla(); });
}

TGrid::~TGrid() = default;

// ---- Columns

void TGrid::setKolonlar(QList<GridKolonu> kolonlar) {
    // The model is updated first because kolonuUygula reads the columns back from it.
    d->model->setKolonlar(std::move(kolonlar));
    for (int i = 0; i < d->model->kolonlar().size(); ++i)
        d->kolonuUygula(i);
    d->footer->hesapla();
}

const QList<GridKolonu>& TGrid::kolonlar() const {
    return d->model->kolonlar();
}

// All column names are tried before any field, case-insensitively, and empty names or fields never
// match. If column 0 has field "TUTAR" and column 3 has name "tutar", the result is 3.
int TGrid::kolonIndeksi(const QString& adVeyaAlan) const {
    const QList<GridKolonu>& kolonlar = d->model->kolonlar();
    for (int i = 0; i < kolonlar.size(); ++i)
        if (!kolonlar[i].ad.isEmpty() && kolonlar[i].ad.compare(adVeyaAlan, Qt::CaseInsensitive) == 0)
            return i;
    for (int i = 0; i < kolonlar.size(); ++i)
        if (!kolonlar[i].alan.isEmpty() && kolonlar[i].alan.compare(adVeyaAlan, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const GridKolonu* TGrid::kolon(const QString& adVeyaAlan) const {
    const int i = kolonIndeksi(adVeyaAlan);
    // The pointer goes into the model's list and is valid only until the columns are replaced.
    return i < 0 ? nullptr : &d->model->kolonlar()[i];
}

void TGrid::setKolonGorunur(const QString& adVeyaAlan, bool gorunur) {
    const int i = kolonIndeksi(adVeyaAlan);
    if (i < 0)
        return;
    // The model record and the view are both updated; the footer is repainted to follow the hidden
    // or shown column.
    d->model->kolonuDegistir(i, [gorunur](GridKolonu& k) { k.gorunur = gorunur; });
    d->tablo->setColumnHidden(i, !gorunur);
    d->footer->update();
}

bool TGrid::kolonGorunur(const QString& adVeyaAlan) const {
    const GridKolonu* k = kolon(adVeyaAlan);
    return k && k->gorunur;
}

void TGrid::setKolonBaslik(const QString& adVeyaAlan, const QString& baslik) {
    d->model->kolonuDegistir(kolonIndeksi(adVeyaAlan), [&baslik](GridKolonu& k) { k.baslik = baslik; });
}

void TGrid::setKolonGenislik(const QString& adVeyaAlan, int genislik) {
    const int i = kolonIndeksi(adVeyaAlan);
    // Non-positive widths are ignored; the width is stored in the model and applied to the header.
    if (i < 0 || genislik <= 0)
        return;
    d->model->setGenislikKaydi(i, genislik);
    d->tablo->horizontalHeader()->resizeSection(i, genislik);
}

int TGrid::kolonGenislik(const QString& adVeyaAlan) const {
    const GridKolonu* k = kolon(adVeyaAlan);
    return k ? k->genislik : 0;
}

void TGrid::setKolonAlan(const QString& adVeyaAlan, const QString& alan, Gosterim gosterim) {
    const int i = kolonIndeksi(adVeyaAlan);
    if (i < 0)
        return;
    // The model binds the new field again, the delegate is swapped for the new display kind, and
    // the footer is recalculated because the column's values changed.
    d->model->kolonuDegistir(i, [&](GridKolonu& k) {
        k.alan = alan;
        k.gosterim = gosterim;
    });
    d->tablo->setItemDelegateForColumn(i, d->delege(gosterim));
    d->footer->hesapla();
}

void TGrid::setKolonKodlari(const QString& adVeyaAlan, const KodTablosu* kodlar) {
    d->model->kolonuDegistir(kolonIndeksi(adVeyaAlan), [kodlar](GridKolonu& k) { k.kodlar = kodlar; });
}

// ---- Data

void TGrid::setVeri(db::ResultSet veri) {
    d->model->setVeri(std::move(veri));  // a missing field throws here and nothing changes
    d->footer->hesapla();
    // Focusing the first row reports the focus and reloads the detail; an empty result reports -1
    // instead.
    if (d->model->rowCount() > 0)
        d->gorunumSatirinaGit(0);
    else
        d->odakDegisti({});
    Q_EMIT veriDegisti();
}

// Reporting an empty focus also closes the detail grid through detayYenile.
void TGrid::kapat() {
    d->model->kapat();
    d->footer->hesapla();
    d->odakDegisti({});
    Q_EMIT veriDegisti();
}

bool TGrid::acik() const {
    return d->model->acik();
}

int TGrid::satirSayisi() const {
    return d->model->toplamSatir();
}

const db::ResultSet& TGrid::veri() const {
    return d->model->veri();
}

// satir is a data row, not a view row.
QVariant TGrid::deger(int satir, const QString& alan) const {
    return d->model->alanDegeri(satir, alan);
}

// ---- Focus and selection

int TGrid::odakSatir() const {
    const QModelIndex i = d->tablo->currentIndex();
    return i.isValid() ? d->model->veriSatiri(i.row()) : -1;
}

// Takes a data row. gorunumSatirinaGit ignores the mapped row when it falls outside the data.
void TGrid::setOdakSatir(int satir) {
    d->gorunumSatirinaGit(d->model->gorunumSatiri(satir));
}

QString TGrid::odakKolon() const {
    const QModelIndex i = d->tablo->currentIndex();
    return i.isValid() ? d->model->kolonlar()[i.column()].anahtar() : QString();
}

QVariant TGrid::odakDeger(const QString& alan) const {
    return d->model->alanDegeri(odakSatir(), alan);
}

void TGrid::setCokluSecim(bool coklu) {
    d->tablo->setSelectionMode(coklu ? QAbstractItemView::ExtendedSelection
                                     : QAbstractItemView::SingleSelection);
}

// Selection ranges are in view rows and are mapped to data rows. The set drops duplicates, and the
// result is sorted by data row, not by view order. For example, view rows 2 and 3 holding data
// rows 10 and 4 give [4, 10].
QList<int> TGrid::seciliSatirlar() const {
    QSet<int> satirlar;
    for (const QItemSelectionRange& aralik : d->tablo->selectionModel()->selection())
        for (int r = aralik.top(); r <= aralik.bottom(); ++r)
            satirlar.insert(d->model->veriSatiri(r));
    QList<int> sonuc(satirlar.begin(), satirlar.end());
    std::sort(sonuc.begin(), sonuc.end());
    return sonuc;
}

// Stores the key field's value in the focused row so the same record can be found after the data
// is reloaded.
void TGrid::satiriHatirla(const QString& anahtarAlan) {
    d->hatirlaAlan = anahtarAlan;
    d->hatirlaVar = odakSatir() >= 0;
    d->hatirlaDeger = odakDeger(anahtarAlan);
}

// Scans data rows in order with esitDeger, so a key that came back as another numeric type still
// matches. Without a match, or without a remembered row, it focuses the first view row and returns
// false.
bool TGrid::hatirlananSatiraGit() {
    if (d->hatirlaVar) {
        for (int satir = 0; satir < satirSayisi(); ++satir) {
            if (esitDeger(d->model->alanDegeri(satir, d->hatirlaAlan), d->hatirlaDeger)) {
                setOdakSatir(satir);
                return true;
            }
        }
    }
    if (satirSayisi() > 0)
        d->gorunumSatirinaGit(0);
    return false;
}

// ---- Display

void TGrid::setSiralanabilir(bool siralanabilir) {
    // The flag gates Ozel::sirala; the header becomes clickable and shows the indicator to match.
    d->siralanabilir = siralanabilir;
    QHeaderView* baslik = d->tablo->horizontalHeader();
    baslik->setSectionsClickable(siralanabilir);
    baslik->setSortIndicatorShown(siralanabilir);
}

void TGrid::setBlokBoyutu(int satir) {
    d->model->setBlokBoyutu(satir);
}

void TGrid::setSatirGostergesi(bool goster) {
    d->tablo->verticalHeader()->setVisible(goster);
}

bool TGrid::satirGostergesi() const {
    return !d->tablo->verticalHeader()->isHidden();
}

void TGrid::setSatirYuksekligi(int piksel) {
    d->tablo->verticalHeader()->setDefaultSectionSize(piksel);
}

void TGrid::setBaslikYuksekligi(int piksel) {
    d->tablo->horizontalHeader()->setFixedHeight(piksel);
}

// The alternating row color always goes to the model; the selection color is applied only when
// valid. Text on it is black when its lightness is above 150, so 200 gives black and 100 gives
// white. Setting both Active and Inactive keeps the color when the table loses focus.
void TGrid::setRenkler(const QColor& ciftSatir, const QColor& seciliSatir) {
    d->model->setCiftSatirRengi(ciftSatir);
    if (seciliSatir.isValid()) {
        QPalette p = d->tablo->palette();
        const QColor yazi = seciliSatir.lightness() > 150 ? QColor(Qt::black) : QColor(Qt::white);
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
            p.setColor(g, QPalette::Highlight, seciliSatir);
            p.setColor(g, QPalette::HighlightedText, yazi);
        }
        d->tablo->setPalette(p);
    }
}

void TGrid::setSatirStili(std::function<std::optional<HucreStili>(const GridSatiri&)> kural) {
    d->model->setSatirStili(std::move(kural));
}

void TGrid::setHucreStili(
    std::function<std::optional<HucreStili>(const GridSatiri&, const GridKolonu&)> kural) {
    d->model->setHucreStili(std::move(kural));
}

void TGrid::setIpucuSaglayici(std::function<QString(const GridSatiri&, const GridKolonu&)> saglayici) {
    d->model->setIpucuSaglayici(std::move(saglayici));
}

// satir is a data row, and an unknown column name passes -1 on to the model.
QString TGrid::ipucu(int satir, const QString& adVeyaAlan) const {
    return d->model->ipucu(satir, kolonIndeksi(adVeyaAlan));
}

QString TGrid::metin(int satir, const QString& adVeyaAlan) const {
    return d->model->metin(satir, kolonIndeksi(adVeyaAlan));
}

// ---- Navigator

void TGrid::setGezgini(bool goster) {
    // The navigator is created once and placed below the footer. New data makes it drop its
    // bookmark, and each filtering recalculates the footer.
    if (goster && !d->gezgini) {
        d->gezgini = new GridGezgini(*d->tablo, *d->model, d->tablo->parentWidget());
        d->ustDuzen->addWidget(d->gezgini);
        connect(this, &TGrid::veriDegisti, d->gezgini, &GridGezgini::yerIminiBirak);
        connect(d->gezgini, &GridGezgini::filtrelendi, this, [this] { d->footer->hesapla(); });
    }
    if (d->gezgini) {
        d->gezgini->setVisible(goster);
        // The footer sums the rows the filter shows; without the bar, every row.
        GridGezgini* g = d->gezgini;
        d->footer->setSatirSuzgeci(goster ? std::function<bool(int)>([g](int r) { return g->gosteriliyor(r); })
                                          : std::function<bool(int)>());
        d->footer->hesapla();
    }
}

GridGezgini* TGrid::gezgini() const {
    // Null both when the navigator was never created and when it is hidden.
    return d->gezgini && !d->gezgini->isHidden() ? d->gezgini : nullptr;
}

// ---- Footer

void TGrid::addOzet(FooterOzeti ozet) {
    // setOzetler replaces the whole list, so the current summaries are copied and extended.
    QList<FooterOzeti> ozetler = d->footer->ozetler();
    ozetler.append(std::move(ozet));
    d->footer->setOzetler(std::move(ozetler));
}

void TGrid::clearOzetler() {
    d->footer->setOzetler({});
}

QString TGrid::footerMetni(const QString& adVeyaAlan) const {
    return d->footer->metin(kolonIndeksi(adVeyaAlan));
}

// ---- Editing

void TGrid::setKaydetme(std::function<bool(int satir, const QString& alan, const QVariant& yeni)> kaydet) {
    // With a handler, editing starts on a click in the selected cell, the edit key, or typing;
    // without one, all editing is turned off.
    const bool var = bool(kaydet);
    d->model->setKaydetme(std::move(kaydet));
    d->tablo->setEditTriggers(var ? QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                                        QAbstractItemView::AnyKeyPressed
                                  : QAbstractItemView::NoEditTriggers);
}

// ---- Master/detail

void TGrid::setDetay(QList<GridKolonu> kolonlar, std::function<db::ResultSet(const GridSatiri&)> getir,
                     const QString& sekmeBasligi) {
    // The detail grid is created only once, and later calls only replace its columns and fetch
    // function. With a tab title it is wrapped in a tab widget. The name suffix gives its saved
    // widths a settings group of their own.
    if (!d->detay) {
        d->detay = new TGrid(d->bolme);
        d->detay->setObjectName(objectName() + QStringLiteral("Detay"));
        if (sekmeBasligi.isEmpty()) {
            d->bolme->addWidget(d->detay);
        } else {
            auto* sekmeler = new QTabWidget(d->bolme);
            sekmeler->addTab(d->detay, sekmeBasligi);
            d->bolme->addWidget(sekmeler);
        }
    }
    d->detay->setKolonlar(std::move(kolonlar));
    d->detayGetir = std::move(getir);
    // Loads the detail for the currently focused row right away.
    d->detayYenile();
}

TGrid* TGrid::detayGrid() const {
    return d->detay;
}

// ---- Menu and export

QMenu* TGrid::baglamMenusu() const {
    return d->menu;
}

QAction* TGrid::excelAktarEylemi() const {
    return d->excel;
}

QAction* TGrid::kopyalaEylemi() const {
    return d->kopyala;
}

// Copies the current cell as text from model->metin, not as the raw value.
void TGrid::kopyala() const {
    const QModelIndex i = d->tablo->currentIndex();
    if (!i.isValid())
        return;
    QGuiApplication::clipboard()->setText(d->model->metin(d->model->veriSatiri(i.row()), i.column()));
}

// Lists the visible columns in visual order and all data rows in view order, so the export follows
// the user's sort. The value function keeps a pointer to the grid's model. Column values pass
// through kodMetni, except for an out-of-range column, which is given as is.
AktarimTablosu TGrid::aktarimTablosu() const {
    AktarimTablosu t;
    QList<int> kolonlar;
    const QHeaderView* baslik = d->tablo->horizontalHeader();
    for (int v = 0; v < baslik->count(); ++v) {
        const int l = baslik->logicalIndex(v);
        if (baslik->isSectionHidden(l))
            continue;
        const GridKolonu& k = d->model->kolonlar()[l];
        kolonlar.append(l);
        t.kolonlar.append(AktarimKolonu{k.baslik, k.gosterim, etkinBicim(k)});
    }
    t.satirSayisi = d->model->toplamSatir();
    const GridModeli* model = d->model;
    t.deger = [model, kolonlar](int satir, int kolon) -> QVariant {
        const int l = kolonlar.value(kolon, -1);
        const QVariant deger = model->ham(model->veriSatiri(satir), l);
        return l < 0 ? deger : kodMetni(model->kolonlar()[l], deger);
    };
    return t;
}

// Lists every data column, bound or not. A field takes the display of the first grid column bound
// to it, matched case-insensitively; an unbound one is guessed by alanGosterimi. Values are raw,
// taken by data column, in view row order.
AktarimTablosu TGrid::tumAlanlarTablosu() const {
    AktarimTablosu t;
    const db::ResultSet& veri = d->model->veri();
    for (int c = 0; c < veri.columnCount(); ++c) {
        const QString& alan = veri.columns()[c];
        const GridKolonu* bagli = nullptr;
        for (const GridKolonu& k : d->model->kolonlar())
            if (k.alan.compare(alan, Qt::CaseInsensitive) == 0) {
                bagli = &k;
                break;
            }
        if (bagli)
            t.kolonlar.append(AktarimKolonu{alan, bagli->gosterim, etkinBicim(*bagli)});
        else
            t.kolonlar.append(AktarimKolonu{alan, alanGosterimi(veri, c), QString()});
    }
    t.satirSayisi = veri.rowCount();
    const GridModeli* model = d->model;
    t.deger = [model](int satir, int kolon) { return model->hamKaynak(model->veriSatiri(satir), kolon); };
    return t;
}

// ---- Saved widths

void TGrid::genislikleriKaydet(QSettings& ayarlar, const QString& anahtar,
                               const QStringList& kolonAdlari) const {
    // Widths are grouped under the key and the grid's object name and stored by column key. An
    // empty name list stores every column.
    ayarlar.beginGroup(anahtar + QLatin1Char('/') + objectName());
    ayarlar.remove(QString());  // what was stored before is replaced, not merged
    for (const GridKolonu& k : d->model->kolonlar())
        if (kolonAdlari.isEmpty() || kolonAdlari.contains(k.anahtar(), Qt::CaseInsensitive))
            ayarlar.setValue(k.anahtar(), k.genislik);
    ayarlar.endGroup();
}

// Missing or non-numeric entries fail toInt and are skipped, as are non-positive widths; the rest
// go to both the model and the header.
void TGrid::genislikleriYukle(QSettings& ayarlar, const QString& anahtar) {
    ayarlar.beginGroup(anahtar + QLatin1Char('/') + objectName());
    for (int i = 0; i < d->model->kolonlar().size(); ++i) {
        bool sayi = false;
        const int genislik = ayarlar.value(d->model->kolonlar()[i].anahtar()).toInt(&sayi);
        if (!sayi || genislik <= 0)
            continue;
        d->model->setGenislikKaydi(i, genislik);
        d->tablo->horizontalHeader()->resizeSection(i, genislik);
    }
    ayarlar.endGroup();
}

QTableView* TGrid::tablo() const {
    return d->tablo;
}

}  // namespace ui
