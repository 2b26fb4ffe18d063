/*
 * Serves a db::ResultSet to a table view as the columns described by GridKolonu. It formats each
 * value by the column's Gosterim, applies row and cell style rules, and sorts through a row
 * permutation. Accepted edits are kept as per-cell overrides. View rows map to data rows through
 * m_sira (view to data) and m_ters (data to view); when both are empty the order is unchanged.
 * Rows reach the view in blocks through satiraKadarGetir and fetchMore, so rowCount (m_gorunen)
 * can be below the data's row count. The one-row style cache (m_stilSatiri, m_stil) is emptied by
 * onbellegiBosalt whenever data, columns, sorting, edits or the row rule change.
 */
#include "GridModeli.h"

#include "TGrid.h"
#include "ui/core/Bicim.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace ui {

namespace {

// The row goes in the upper bits and the source column in the low 16 bits. Example: row 3, column
// 2 → 196610.
qint64 duzeltmeAnahtari(int veriSatiri, int veriKolonu) {
    return (qint64(veriSatiri) << 16) | qint64(veriKolonu);
}

// Columns of these kinds sort text that parses as a number by its numeric value.
bool sayiGosterimi(Gosterim g) {
    return g == Gosterim::Tamsayi || g == Gosterim::Tutar || g == Gosterim::Sayi;
}

}  // namespace

Qt::Alignment kolonHizasi(const GridKolonu& kolon) {
    // A default-constructed (empty) alignment means the column sets none, so one is chosen from
    // the Gosterim.
    if (kolon.hiza != Qt::Alignment())
        return kolon.hiza;
    switch (kolon.gosterim) {
        case Gosterim::Tamsayi:
        case Gosterim::Tutar:
        case Gosterim::Sayi:
            return Qt::AlignRight | Qt::AlignVCenter;
        case Gosterim::OnayKutusu:
        case Gosterim::KodIkonu:
        case Gosterim::Resim:
            return Qt::AlignCenter;
        default:
            return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

QString etkinBicim(const GridKolonu& kolon) {
    // A column's own format wins. Kinds other than the three numeric ones get an empty format.
    if (!kolon.bicim.isEmpty())
        return kolon.bicim;
    switch (kolon.gosterim) {
        case Gosterim::Tamsayi:
            return bicim::kTamsayi;
        case Gosterim::Tutar:
            return bicim::kPara;
        case Gosterim::Sayi:
            return QStringLiteral("%g");
        default:
            return {};
    }
}

// Null is unchecked, numbers are checked when non-zero, and trimmed text is checked only for "E",
// "1" or "true" in any case. So "0", "H" and "yes" stay unchecked.
bool onayliMi(const QVariant& deger) {
    if (deger.isNull())
        return false;
    if (sayiTuru(deger))
        return deger.toDouble() != 0;
    const QString metin = deger.toString().trimmed();
    return metin == QLatin1String("E") || metin == QLatin1String("1") ||
           metin.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

GridModeli::GridModeli(QObject* parent) : QAbstractTableModel(parent) {
    // The font starts out bold; it is what FontRole returns for cells a style marks bold.
    m_kalinFont.setBold(true);
}

// Gives one source column index per grid column, with -1 for columns without a field. Without
// `kesin`, a field the data lacks also gives -1, and that column shows empty.
QList<int> GridModeli::cozumle(const db::ResultSet& veri, bool kesin) const {
    QList<int> kaynak;
    kaynak.reserve(m_kolonlar.size());
    for (const GridKolonu& k : m_kolonlar) {
        if (k.alan.isEmpty())
            kaynak.append(-1);
        else if (kesin)
            kaynak.append(veri.columnIndex(k.alan));  // throws before anything changes
        else
            kaynak.append(veri.hasColumn(k.alan) ? veri.columnIndex(k.alan) : -1);
    }
    return kaynak;
}

// Fields are resolved against the current data, not strictly. Sorting is dropped because the
// stored column index may now name another column.
void GridModeli::setKolonlar(QList<GridKolonu> kolonlar) {
    beginResetModel();
    m_kolonlar = std::move(kolonlar);
    m_kaynak = cozumle(m_veri, false);
    m_siraKolonu = -1;
    m_sira.clear();
    m_ters.clear();
    onbellegiBosalt();
    endResetModel();
}

void GridModeli::kolonuDegistir(int kolon, const std::function<void(GridKolonu&)>& degisiklik) {
    if (kolon < 0 || kolon >= m_kolonlar.size())
        return;
    degisiklik(m_kolonlar[kolon]);
    const GridKolonu& k = m_kolonlar[kolon];
    // Only this column's source is resolved again, and only the rows already handed to the view
    // are refreshed.
    m_kaynak[kolon] = !k.alan.isEmpty() && m_veri.hasColumn(k.alan) ? m_veri.columnIndex(k.alan) : -1;
    onbellegiBosalt();
    Q_EMIT headerDataChanged(Qt::Horizontal, kolon, kolon);
    if (m_gorunen > 0)
        Q_EMIT dataChanged(index(0, kolon), index(m_gorunen - 1, kolon));
}

void GridModeli::setVeri(db::ResultSet veri) {
    // Resolving strictly before beginResetModel means a missing field fails while the model still
    // holds its old data.
    QList<int> kaynak = cozumle(veri, true);
    beginResetModel();
    m_veri = std::move(veri);
    m_kaynak = std::move(kaynak);
    m_acik = true;
    m_gorunen = std::min(m_blok, m_veri.rowCount());
    // Edits are keyed by the old data's rows and are dropped. The sort column is kept and applied
    // to the new rows.
    m_duzeltmeler.clear();
    m_sira.clear();
    m_ters.clear();
    onbellegiBosalt();
    if (m_siraKolonu >= 0)
        siralamayiUygula();
    endResetModel();
}

// Every column resolves to -1 against the empty result. The sort column is not reset, so the next
// setVeri sorts again.
void GridModeli::kapat() {
    beginResetModel();
    m_veri = db::ResultSet();
    m_kaynak = cozumle(m_veri, false);
    m_acik = false;
    m_gorunen = 0;
    m_duzeltmeler.clear();
    m_sira.clear();
    m_ters.clear();
    onbellegiBosalt();
    endResetModel();
}

int GridModeli::veriSatiri(int gorunumSatiri) const {
    // The range check uses the data's row count, not the fetched count.
    if (gorunumSatiri < 0 || gorunumSatiri >= m_veri.rowCount())
        return -1;
    return m_sira.empty() ? gorunumSatiri : m_sira[size_t(gorunumSatiri)];
}

int GridModeli::gorunumSatiri(int veriSatiri) const {
    if (veriSatiri < 0 || veriSatiri >= m_veri.rowCount())
        return -1;
    return m_ters.empty() ? veriSatiri : m_ters[size_t(veriSatiri)];
}

// Only grows, to the end of the block holding the requested row. Example with a block of 100: 100
// rows fetched and row 250 asked for → rows 100..299 are inserted, capped at the data's row count.
// Rows already fetched, or past the data, change nothing.
void GridModeli::satiraKadarGetir(int gorunumSatiri) {
    if (gorunumSatiri < m_gorunen || gorunumSatiri >= m_veri.rowCount())
        return;
    const int yeni = std::min(m_veri.rowCount(), (gorunumSatiri / m_blok + 1) * m_blok);
    beginInsertRows({}, m_gorunen, yeni - 1);
    m_gorunen = yeni;
    endInsertRows();
}

QVariant GridModeli::ham(int veriSatiri, int kolon) const {
    // An out-of-range column gets source -1 and so an empty value.
    return hamKaynak(veriSatiri, m_kaynak.value(kolon, -1));
}

QVariant GridModeli::hamKaynak(int veriSatiri, int kaynak) const {
    // An accepted edit for this cell takes priority over the result set's value; the lookup is
    // skipped while there are no edits.
    if (kaynak < 0 || kaynak >= m_veri.columnCount() || veriSatiri < 0 || veriSatiri >= m_veri.rowCount())
        return {};
    if (!m_duzeltmeler.isEmpty()) {
        auto it = m_duzeltmeler.constFind(duzeltmeAnahtari(veriSatiri, kaynak));
        if (it != m_duzeltmeler.constEnd())
            return *it;
    }
    return m_veri.at(veriSatiri, kaynak);
}

// Reads any field of the result set by name, even one no grid column shows; edits to that field
// are still seen.
QVariant GridModeli::alanDegeri(int veriSatiri, const QString& alan) const {
    if (veriSatiri < 0 || veriSatiri >= m_veri.rowCount() || !m_veri.hasColumn(alan))
        return {};
    return hamKaynak(veriSatiri, m_veri.columnIndex(alan));
}

QString GridModeli::gosterimMetni(const QVariant& ham, const GridKolonu& kolon) const {
    // Null gives empty text for every kind. Numbers that do not convert and dates that are not
    // valid fall back to their raw text.
    if (ham.isNull())
        return {};
    switch (kolon.gosterim) {
        case Gosterim::Tamsayi:
        case Gosterim::Tutar:
        case Gosterim::Sayi: {
            double d = 0;
            return sayiyaCevir(ham, &d) ? BicimliSayi(d, etkinBicim(kolon)) : ham.toString();
        }
        case Gosterim::Tarih:
        case Gosterim::TarihSaat: {
            const QDateTime t = db::variantToDateTime(ham);
            if (!t.isValid())
                return ham.toString();
            return kolon.gosterim == Gosterim::Tarih ? BicimliTarih(t) : BicimliTarihSaat(t);
        }
        case Gosterim::Memo: {
            // One line in the cell; the hint carries the whole text.
            QString metin = ham.toString();
            metin.replace(QLatin1String("\r\n"), QLatin1String(" "));
            metin.replace(QLatin1Char('\n'), QLatin1Char(' '));
            return metin;
        }
        case Gosterim::Resim:
            return {};
        case Gosterim::Metin:
            // The text comes from kodMetni for this column.
            return kodMetni(kolon, ham).toString();
        case Gosterim::OnayKutusu:
        case Gosterim::KodIkonu:
            break;
    }
    return ham.toString();
}

// Takes a data row, unlike hucre and the model roles, which take view rows.
QString GridModeli::metin(int veriSatiri, int kolon) const {
    if (kolon < 0 || kolon >= m_kolonlar.size())
        return {};
    return gosterimMetni(ham(veriSatiri, kolon), m_kolonlar[kolon]);
}

QString GridModeli::ipucu(int veriSatiri, int kolon) const {
    if (kolon < 0 || kolon >= m_kolonlar.size() || veriSatiri < 0 || veriSatiri >= m_veri.rowCount())
        return {};
    const GridKolonu& k = m_kolonlar[kolon];
    // A hint rule set on the model replaces the built-in hints below for every column. Memo
    // columns give their full text, with line breaks kept.
    if (m_ipucu) {
        try {
            return m_ipucu(GridSatiri(m_veri, veriSatiri), k);
        } catch (...) {
            // A hint that cannot be built is no reason to disturb the user.
            return {};
        }
    }
    if (k.gosterim == Gosterim::KodIkonu && k.kodlar) {
        const KodGorunumu* kod = k.kodlar->bul(ham(veriSatiri, kolon));
        return kod ? kod->ipucu : QString();
    }
    if (k.gosterim == Gosterim::Memo)
        return ham(veriSatiri, kolon).toString();
    return {};
}

void GridModeli::setSatirStili(SatirStiliKurali kural) {
    // The cached style came from the old rule, so the cache is emptied and all fetched rows are
    // refreshed. The cell rule is never cached, so setHucreStili has nothing to empty.
    m_satirStili = std::move(kural);
    onbellegiBosalt();
    if (m_gorunen > 0)
        Q_EMIT dataChanged(index(0, 0), index(m_gorunen - 1, columnCount() - 1));
}

void GridModeli::setHucreStili(HucreStiliKurali kural) {
    m_hucreStili = std::move(kural);
    if (m_gorunen > 0)
        Q_EMIT dataChanged(index(0, 0), index(m_gorunen - 1, columnCount() - 1));
}

void GridModeli::setCiftSatirRengi(const QColor& renk) {
    m_ciftSatir = renk;
    if (m_gorunen > 0)
        Q_EMIT dataChanged(index(0, 0), index(m_gorunen - 1, columnCount() - 1));
}

void GridModeli::setYaziTipi(const QFont& font) {
    // The copy stays bold whatever font is passed in, since it is used only for bold cells.
    m_kalinFont = font;
    m_kalinFont.setBold(true);
}

// Must run after any change that could alter a row rule's result. Otherwise a stale style would
// stay on the row last painted.
void GridModeli::onbellegiBosalt() const {
    m_stilSatiri = -1;
    m_stil.reset();
}

// Caches the result for one data row. The cells of a row are asked for one after another, so the
// rule runs about once per row. The returned reference stays valid only until the next call for
// another row. Callers must first check that a row rule is set.
const std::optional<HucreStili>& GridModeli::satirStili(int veriSatiri) const {
    if (m_stilSatiri != veriSatiri) {
        m_stilSatiri = veriSatiri;
        m_stil.reset();
        try {
            m_stil = m_satirStili(GridSatiri(m_veri, veriSatiri));
        } catch (...) {
            // A rule that fails leaves the default look, as a bad colour value must not stop a list.
            m_stil.reset();
        }
    }
    return m_stil;
}

// Layers run in order: odd view rows (second, fourth…) get the alternate colour, which keeps
// alternating after sorting. The row rule then replaces the colours it sets, and its bold replaces
// the default. The cell rule replaces colours too but can only add bold: row bold and cell not
// bold stays bold. `kolon` must be in range.
GridModeli::Stil GridModeli::hucreStili(int gorunumSatiri, int kolon) const {
    Stil s;
    const int satir = veriSatiri(gorunumSatiri);
    if (m_ciftSatir.isValid() && gorunumSatiri % 2 == 1)
        s.arka = m_ciftSatir;
    if (m_satirStili) {
        const std::optional<HucreStili>& satirinki = satirStili(satir);
        if (satirinki) {
            if (satirinki->arka.isValid())
                s.arka = satirinki->arka;
            if (satirinki->yazi.isValid())
                s.yazi = satirinki->yazi;
            s.kalin = satirinki->kalin;
        }
    }
    if (m_hucreStili) {
        try {
            const std::optional<HucreStili> hucre =
                m_hucreStili(GridSatiri(m_veri, satir), m_kolonlar[kolon]);
            if (hucre) {
                if (hucre->arka.isValid())
                    s.arka = hucre->arka;
                if (hucre->yazi.isValid())
                    s.yazi = hucre->yazi;
                s.kalin = s.kalin || hucre->kalin;
            }
        } catch (...) {
            // As for rows: the cell keeps the look it had without the rule.
        }
    }
    return s;
}

GridModeli::Hucre GridModeli::hucre(int gorunumSatiri, int kolon, bool metinIle) const {
    Hucre h;
    // Rows not handed to the view, and bad columns, give a default cell.
    if (gorunumSatiri < 0 || gorunumSatiri >= m_gorunen || kolon < 0 || kolon >= m_kolonlar.size())
        return h;
    const Stil s = hucreStili(gorunumSatiri, kolon);
    h.arka = s.arka;
    h.yazi = s.yazi;
    h.kalin = s.kalin;
    // Formatting is skipped when only the look is asked for.
    if (metinIle)
        h.metin = gosterimMetni(ham(veriSatiri(gorunumSatiri), kolon), m_kolonlar[kolon]);
    return h;
}

int GridModeli::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_gorunen;
}

int GridModeli::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_kolonlar.size());
}

// EditRole and HamRol give the raw value, including accepted edits, so editors start from the
// stored value and not the formatted text. VeriSatiriRol gives the data row behind the view row.
QVariant GridModeli::rolDegeri(int gorunumSatiri, int kolon, int role) const {
    const int satir = veriSatiri(gorunumSatiri);
    switch (role) {
        case Qt::DisplayRole:
            return gosterimMetni(ham(satir, kolon), m_kolonlar[kolon]);
        case Qt::EditRole:
        case HamRol:
            return ham(satir, kolon);
        case VeriSatiriRol:
            return satir;
        case Qt::TextAlignmentRole:
            return int(kolonHizasi(m_kolonlar[kolon]));
        case Qt::ToolTipRole: {
            const QString metin = ipucu(satir, kolon);
            return metin.isEmpty() ? QVariant() : QVariant(metin);
        }
        default:
            return {};
    }
}

QVariant GridModeli::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_gorunen || index.column() >= m_kolonlar.size())
        return {};
    switch (role) {
        case Qt::BackgroundRole: {
            // Each style role runs the style rules on its own; multiData runs them once for all
            // roles.
            const Stil s = hucreStili(index.row(), index.column());
            return s.arka.isValid() ? QVariant(s.arka) : QVariant();
        }
        case Qt::ForegroundRole: {
            const Stil s = hucreStili(index.row(), index.column());
            return s.yazi.isValid() ? QVariant(s.yazi) : QVariant();
        }
        case Qt::FontRole: {
            const Stil s = hucreStili(index.row(), index.column());
            return s.kalin ? QVariant(m_kalinFont) : QVariant();
        }
        default:
            return rolDegeri(index.row(), index.column(), role);
    }
}

void GridModeli::multiData(const QModelIndex& index, QModelRoleDataSpan roleDataSpan) const {
    // For an index outside the fetched rows, every requested role is cleared.
    if (!index.isValid() || index.row() >= m_gorunen || index.column() >= m_kolonlar.size()) {
        for (QModelRoleData& r : roleDataSpan)
            r.clearData();
        return;
    }
    // The delegate asks for every role of a cell at once: the style rules run once for all.
    std::optional<Stil> stil;
    for (QModelRoleData& r : roleDataSpan) {
        const int role = r.role();
        if (role == Qt::BackgroundRole || role == Qt::ForegroundRole || role == Qt::FontRole) {
            if (!stil)
                stil = hucreStili(index.row(), index.column());
            if (role == Qt::BackgroundRole)
                r.setData(stil->arka.isValid() ? QVariant(stil->arka) : QVariant());
            else if (role == Qt::ForegroundRole)
                r.setData(stil->yazi.isValid() ? QVariant(stil->yazi) : QVariant());
            else
                r.setData(stil->kalin ? QVariant(m_kalinFont) : QVariant());
        } else if (role == Qt::ToolTipRole) {
            r.clearData();  // hints are built only when the mouse rests on a cell
        } else {
            r.setData(rolDegeri(index.row(), index.column(), role));
        }
    }
}

void GridModeli::setGostergeSatiri(int gorunumSatiri) {
    const int onceki = m_gostergeSatiri;
    m_gostergeSatiri = gorunumSatiri;
    // Only the old and new indicator rows are refreshed; -1 or a row outside the fetched ones is
    // skipped.
    for (const int satir : {onceki, gorunumSatiri})
        if (satir >= 0 && satir < rowCount())
            Q_EMIT headerDataChanged(Qt::Vertical, satir, satir);
}

QVariant GridModeli::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        // The row indicator: the marker on its row, never row numbers.
        switch (role) {
            case Qt::DisplayRole:
                return section == m_gostergeSatiri ? QString(QChar(kGosterge)) : QString();
            case Qt::TextAlignmentRole:
                return int(Qt::AlignCenter);
            default:
                return {};
        }
    }
    if (section < 0 || section >= m_kolonlar.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const GridKolonu& k = m_kolonlar[section];
    switch (role) {
        case Qt::DisplayRole:
            return k.baslik;
        case Qt::ToolTipRole:
            // The alternate heading, when present, serves as the column's tooltip.
            return k.alternatifBaslik.isEmpty() ? QVariant() : QVariant(k.alternatifBaslik);
        default:
            return {};
    }
}

Qt::ItemFlags GridModeli::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Cells can be edited only while a save callback is set, and only for the three editor kinds
    // listed.
    if (m_kaydet && index.column() < m_kolonlar.size()) {
        switch (m_kolonlar[index.column()].duzenleyici) {
            case Duzenleyici::SpinMiktar:
            case Duzenleyici::SecimListesi:
            case Duzenleyici::Memo:
                f |= Qt::ItemIsEditable;
                break;
            case Duzenleyici::OnayKutusu:  // toggled by the check-box delegate, no editor
            case Duzenleyici::Yok:
                break;
        }
    }
    return f;
}

bool GridModeli::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.row() >= m_gorunen || !m_kaydet)
        return false;
    const int kolon = index.column();
    const int kaynak = m_kaynak.value(kolon, -1);
    // Columns with no source (no field, or a field the data lacks) cannot be edited.
    if (kaynak < 0 || m_kolonlar[kolon].duzenleyici == Duzenleyici::Yok)
        return false;
    const int satir = veriSatiri(index.row());
    // The callback gets the data row and the field name. Only after it accepts is the value stored
    // as an override that ham and sorting then read.
    if (!m_kaydet(satir, m_kolonlar[kolon].alan, value))
        return false;  // refused: the cell keeps the value it had
    m_duzeltmeler.insert(duzeltmeAnahtari(satir, kaynak), value);
    onbellegiBosalt();
    // The whole row is refreshed and the style cache emptied, not only the edited cell.
    Q_EMIT dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    Q_EMIT degerKaydedildi();
    return true;
}

bool GridModeli::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && m_gorunen < m_veri.rowCount();
}

void GridModeli::fetchMore(const QModelIndex& parent) {
    // Fetches from the first row not yet handed over, i.e. the next block.
    if (canFetchMore(parent))
        satiraKadarGetir(m_gorunen);
}

void GridModeli::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= m_kolonlar.size())
        return;
    // A reset because every row may move. Column and order are stored so that setVeri can sort new
    // data the same way.
    beginResetModel();
    m_siraKolonu = column;
    m_siraYonu = order;
    siralamayiUygula();
    onbellegiBosalt();
    endResetModel();
}

void GridModeli::siralamayiUygula() {
    const int n = m_veri.rowCount();
    const int kolon = m_siraKolonu;
    m_sira.resize(size_t(n));
    for (int i = 0; i < n; ++i)
        m_sira[size_t(i)] = i;
    m_ters.clear();
    // With no rows, a bad column or a column without a source, the permutation is cleared and rows
    // keep data order.
    if (n == 0 || kolon < 0 || kolon >= m_kolonlar.size() || m_kaynak.value(kolon, -1) < 0) {
        m_sira.clear();
        return;
    }

    // Keys are built once per row: NULLs first, then numbers by value, then dates, then texts in
    // Turkish order. Numbers written as text still sort as numbers in number and date columns.
    const GridKolonu& k = m_kolonlar[kolon];
    struct Anahtar {
        int sinif = 0;
        double sayi = 0;
        int metin = -1;
    };
    std::vector<Anahtar> anahtarlar(static_cast<size_t>(n));
    std::vector<QCollatorSortKey> metinler;
    QCollator harmanlayici{QLocale(QLocale::Turkish, QLocale::Turkey)};
    harmanlayici.setCaseSensitivity(Qt::CaseInsensitive);
    const bool tarih = k.gosterim == Gosterim::Tarih || k.gosterim == Gosterim::TarihSaat;
    // Class 0 is null, class 1 a number (dates as milliseconds, check boxes as 0/1), class 2 text.
    // In a date column a value that is not a valid date falls through to text. Outside number and
    // date columns only values of a numeric type sort as numbers.
    for (int i = 0; i < n; ++i) {
        const QVariant v = ham(i, kolon);
        Anahtar& a = anahtarlar[size_t(i)];
        if (v.isNull())
            continue;
        double d = 0;
        if (tarih) {
            const QDateTime t = db::variantToDateTime(v);
            if (t.isValid()) {
                a.sinif = 1;
                a.sayi = double(t.toMSecsSinceEpoch());
                continue;
            }
        } else if (k.gosterim == Gosterim::OnayKutusu) {
            a.sinif = 1;
            a.sayi = onayliMi(v) ? 1 : 0;
            continue;
        } else if (sayiTuru(v) || (sayiGosterimi(k.gosterim) && sayiyaCevir(v, &d))) {
            a.sinif = 1;
            a.sayi = sayiTuru(v) ? v.toDouble() : d;
            continue;
        }
        a.sinif = 2;
        a.metin = int(metinler.size());
        // Collator keys are built once per text row, so comparisons during the sort do not collate
        // the strings again.
        metinler.push_back(harmanlayici.sortKey(v.toString()));
    }
    const auto once = [&](int x, int y) {
        const Anahtar& a = anahtarlar[size_t(x)];
        const Anahtar& b = anahtarlar[size_t(y)];
        if (a.sinif != b.sinif)
            return a.sinif < b.sinif;
        if (a.sinif == 1)
            return a.sayi < b.sayi;
        if (a.sinif == 2)
            return metinler[size_t(a.metin)].compare(metinler[size_t(b.metin)]) < 0;
        return false;
    };
    // Descending swaps the comparator's arguments, so NULLs come last. Since the sort is stable,
    // rows with equal keys keep data order in both directions.
    if (m_siraYonu == Qt::AscendingOrder)
        std::stable_sort(m_sira.begin(), m_sira.end(), once);
    else
        std::stable_sort(m_sira.begin(), m_sira.end(), [&](int x, int y) { return once(y, x); });
    // Inverse of m_sira: m_sira [2,0,1] gives m_ters [1,2,0].
    m_ters.resize(size_t(n));
    for (int i = 0; i < n; ++i)
        m_ters[size_t(m_sira[size_t(i)])] = i;
}

}  // namespace ui
