/*
 * Builds a grid's navigator bar and moves the table view's current index over view rows. The move
 * buttons call gez, which picks a target through gorunur so rows the filter hid are skipped; git
 * then has the model hand over rows up to the target and selects that whole row. The bookmark
 * stores a data row through veriSatiri and maps it back through gorunumSatiri, so it follows the
 * record across sorting. The filter hides view rows with setRowHidden, runs again on every model
 * reset, and ends each run with filtrelendi.
 */
#include "GridGezgini.h"

#include "GridModeli.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

#include <algorithm>

namespace ui {

GridGezgini::GridGezgini(QTableView& tablo, GridModeli& model, QWidget* parent)
    : QWidget(parent), m_tablo(tablo), m_model(model) {
    setObjectName(QStringLiteral("gezgini"));
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 2, 0, 2);
    l->setSpacing(1);
    // Each button is made by dugme, wired to its action and added to the layout in call order, so
    // the order of the ekle calls below is the left-to-right order of the bar.
    const auto ekle = [this, l](const char* ad, const char* ipucu, const char* metin, auto eylem) {
        QToolButton* b = dugme(ad, QString::fromUtf8(ipucu), QString::fromUtf8(metin));
        connect(b, &QToolButton::clicked, this, eylem);
        l->addWidget(b);
    };
    ekle("btnIlk", "İlk Kayıt", "|◀", [this] { gez(Gezinti::Ilk); });
    ekle("btnOncekiSayfa", "Önceki Sayfa", "◀◀", [this] { gez(Gezinti::OncekiSayfa); });
    ekle("btnOnceki", "Önceki Kayıt", "◀", [this] { gez(Gezinti::Onceki); });
    ekle("btnSonraki", "Sonraki Kayıt", "▶", [this] { gez(Gezinti::Sonraki); });
    ekle("btnSonrakiSayfa", "Sonraki Sayfa", "▶▶", [this] { gez(Gezinti::SonrakiSayfa); });
    ekle("btnSon", "Son Kayıt", "▶|", [this] { gez(Gezinti::Son); });
    l->addSpacing(8);
    ekle("btnYerImiKaydet", "Yer İmi Kaydet", "☆", [this] { yerImiKaydet(); });
    ekle("btnYerImineGit", "Yer İmine Git", "★", [this] { yerImineGit(); });
    l->addSpacing(8);
    m_filtreKutusu = new QLineEdit(this);
    m_filtreKutusu->setObjectName(QStringLiteral("edtFiltre"));
    m_filtreKutusu->setPlaceholderText(QStringLiteral("Filtre"));
    m_filtreKutusu->setToolTip(QStringLiteral("Filtre"));
    m_filtreKutusu->setClearButtonEnabled(true);
    m_filtreKutusu->setMaximumWidth(220);
    // When setFiltre writes the box itself, the resulting textChanged comes back here and stops at
    // setFiltre's equality check.
    connect(m_filtreKutusu, &QLineEdit::textChanged, this,
            [this](const QString& metin) { setFiltre(metin); });
    l->addWidget(m_filtreKutusu);
    l->addStretch(1);

    // New data and sorting lay the rows out anew: the filter is applied again to what the view
    // now holds.
    connect(&m_model, &QAbstractItemModel::modelReset, this, [this] { filtreyiUygula(); });
}

// NoFocus keeps keyboard focus on the grid when a button is clicked. The tooltip doubles as the
// accessible name because the button text is only symbols.
QToolButton* GridGezgini::dugme(const char* ad, const QString& ipucu, const QString& metin) {
    auto* b = new QToolButton(this);
    b->setObjectName(QLatin1String(ad));
    b->setText(metin);
    b->setToolTip(ipucu);
    b->setAccessibleName(ipucu);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

int GridGezgini::odak() const {
    const QModelIndex i = m_tablo.currentIndex();
    return i.isValid() ? i.row() : -1;
}

// Steps from `bas` by `yon` (±1) while inside 0..toplamSatir-1. Rows the view has not received yet
// (at or past rowCount) cannot be hidden, so they count as shown. Example: bas 5, yon -1, rows 5
// and 4 hidden → 3. A start outside the range gives -1 at once.
int GridGezgini::gorunur(int bas, int yon) const {
    const int n = m_model.toplamSatir();
    for (int r = bas; r >= 0 && r < n; r += yon) {
        if (r >= m_model.rowCount() || !m_tablo.isRowHidden(r))
            return r;
    }
    return -1;
}

int GridGezgini::sayfaBoyu() const {
    // A section size of at least 1 keeps the division defined. The page is the number of
    // default-height rows in the viewport less one, and at least 1: a 400 px viewport with 20 px
    // rows gives 19.
    const int satir = std::max(1, m_tablo.verticalHeader()->defaultSectionSize());
    return std::max(1, m_tablo.viewport()->height() / satir - 1);
}

// Targets outside the data are ignored. Rows up to the target are fetched first so the model index
// exists. The current column is kept; without a current index the first column not hidden, in the
// header's visual order, is used, or 0 if all are hidden.
void GridGezgini::git(int gorunumSatiri) {
    if (gorunumSatiri < 0 || gorunumSatiri >= m_model.toplamSatir())
        return;
    m_model.satiraKadarGetir(gorunumSatiri);
    const QModelIndex simdiki = m_tablo.currentIndex();
    int kolon = simdiki.isValid() ? simdiki.column() : 0;
    if (!simdiki.isValid()) {
        const QHeaderView* h = m_tablo.horizontalHeader();
        for (int v = 0; v < h->count(); ++v)
            if (!h->isSectionHidden(h->logicalIndex(v))) {
                kolon = h->logicalIndex(v);
                break;
            }
    }
    const QModelIndex hedef = m_model.index(gorunumSatiri, kolon);
    m_tablo.selectionModel()->setCurrentIndex(
        hedef, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_tablo.scrollTo(hedef);
}

// With no focus (simdi -1), Onceki searches from -2 and finds nothing, while Sonraki starts at row
// 0. Son fetches every row first, so the walk back from n-1 reads real hidden flags.
void GridGezgini::gez(Gezinti gezinti) {
    const int n = m_model.toplamSatir();
    if (n == 0)
        return;
    const int simdi = odak();
    int hedef = -1;
    switch (gezinti) {
        case Gezinti::Ilk:
            hedef = gorunur(0, 1);
            break;
        case Gezinti::Son:
            m_model.satiraKadarGetir(n - 1);
            hedef = gorunur(n - 1, -1);
            break;
        case Gezinti::Onceki:
            hedef = gorunur(simdi - 1, -1);
            break;
        case Gezinti::Sonraki:
            hedef = gorunur(simdi + 1, 1);
            break;
        case Gezinti::OncekiSayfa:
        case Gezinti::SonrakiSayfa: {
            // A page of shown rows; at the end of the rows, the last shown one.
            const int yon = gezinti == Gezinti::SonrakiSayfa ? 1 : -1;
            // Only shown rows use up a step; hidden ones are skipped by gorunur. Example: focus
            // 10, page 19, nothing hidden, next page → 29. If the end is reached first, r stays on
            // the last shown row. From no focus, a previous page finds nothing and leaves hedef at
            // -1.
            int r = simdi;
            for (int adim = sayfaBoyu(); adim > 0; --adim) {
                // Before each step the row after r is fetched, so the walk reads the view's own
                // hidden flags and not the "not fetched means shown" fallback.
                m_model.satiraKadarGetir(std::min(n - 1, r + 1));
                const int sonraki = gorunur(r + yon, yon);
                if (sonraki < 0)
                    break;
                r = sonraki;
            }
            hedef = r;
            break;
        }
    }
    // No move when nothing was found or the target is the focused row.
    if (hedef >= 0 && hedef != simdi)
        git(hedef);
}

void GridGezgini::yerImiKaydet() {
    // Stores a data row, not a view row, so re-sorting does not move the bookmark to another
    // record. Without focus the bookmark is cleared to -1.
    m_yerImi = odak() >= 0 ? m_model.veriSatiri(odak()) : -1;
}

bool GridGezgini::yerImineGit() {
    // gorunumSatiri gives -1 for an unset bookmark and for a data row beyond the current data's
    // rows.
    const int r = m_model.gorunumSatiri(m_yerImi);
    if (r < 0)
        return false;
    git(r);
    return true;
}

void GridGezgini::setFiltre(const QString& metin) {
    // The early return also breaks the loop through the box's textChanged when setText is called
    // below.
    if (metin == m_filtre)
        return;
    m_filtre = metin;
    if (m_filtreKutusu->text() != metin)
        m_filtreKutusu->setText(metin);
    filtreyiUygula();
}

// Data rows with no view row, or not fetched yet, count as shown.
bool GridGezgini::gosteriliyor(int veriSatiri) const {
    const int r = m_model.gorunumSatiri(veriSatiri);
    return r < 0 || r >= m_model.rowCount() || !m_tablo.isRowHidden(r);
}

int GridGezgini::gorunenSatirSayisi() const {
    // Without a filter the data's full row count is given, with no need to fetch rows.
    if (m_filtre.isEmpty())
        return m_model.toplamSatir();
    int n = 0;
    for (int r = 0; r < m_model.rowCount(); ++r)
        n += m_tablo.isRowHidden(r) ? 0 : 1;
    return n;
}

// Matching uses the model's display text for the data row behind each view row, so values are
// compared as they are formatted. Columns hidden in the table never match. The focused row is read
// before any row is hidden, so a focus on a row that has now been hidden can be detected.
// filtrelendi is emitted on every run, even when nothing changed.
void GridGezgini::filtreyiUygula() {
    const int n = m_model.toplamSatir();
    const QString aranan = m_filtre.trimmed();
    if (!aranan.isEmpty())
        m_model.satiraKadarGetir(n - 1);  // a filter looks at every row
    const int kolonlar = m_model.columnCount();
    const int odakSatiri = odak();
    for (int r = 0; r < m_model.rowCount(); ++r) {
        bool uyar = aranan.isEmpty();
        const int veri = m_model.veriSatiri(r);
        for (int k = 0; !uyar && k < kolonlar; ++k)
            uyar = !m_tablo.isColumnHidden(k) && m_model.metin(veri, k).contains(aranan, Qt::CaseInsensitive);
        m_tablo.setRowHidden(r, !uyar);
    }
    // The focus leaves a row the filter hid for the first row it shows.
    if (odakSatiri >= 0 && m_tablo.isRowHidden(odakSatiri)) {
        const int ilk = gorunur(0, 1);
        if (ilk >= 0)
            git(ilk);
        else
            m_tablo.selectionModel()->clearCurrentIndex();
    }
    Q_EMIT filtrelendi();
}

}  // namespace ui
