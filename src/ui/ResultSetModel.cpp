/*
 * Shows the rows of one db::ResultSet as a read-only Qt table whose columns are bound to result
 * columns by name through addColumn. setResultSet looks up every bound column before the reset, so
 * an unknown name throws while the old rows and index list stay in place. data() then reads each
 * cell through the stored indices in m_kaynak. With a block size, only the first block counts as
 * visible after a load, and the view pulls the rest through canFetchMore and fetchMore, while
 * rawValue reaches every loaded row whether shown or not.
 */
#include "ResultSetModel.h"

#include <QLocale>

namespace ui {

ResultSetModel::ResultSetModel(QObject* parent) : QAbstractTableModel(parent) {}

// Adding a column drops any loaded rows, because m_kaynak holds one result index per column and
// would be one short; add every column before the first setResultSet.
void ResultSetModel::addColumn(GridKolon kolon) {
    beginResetModel();
    m_kolonlar.append(std::move(kolon));
    m_rows = db::ResultSet();
    m_kaynak.clear();
    m_gorunen = 0;
    m_acik = false;
    endResetModel();
}

void ResultSetModel::setResultSet(db::ResultSet rows) {
    QList<int> kaynak;
    for (const GridKolon& k : m_kolonlar)
        kaynak.append(rows.columnIndex(k.alan));  // throws before anything changes
    beginResetModel();
    m_rows = std::move(rows);
    m_kaynak = std::move(kaynak);
    // With a block of 100 and 250 rows, 100 are visible after the load; with block 0 all 250 are.
    m_gorunen = m_blok > 0 ? std::min(m_blok, m_rows.rowCount()) : m_rows.rowCount();
    m_acik = true;
    endResetModel();
}

void ResultSetModel::clear() {
    beginResetModel();
    m_rows = db::ResultSet();
    m_kaynak.clear();
    m_gorunen = 0;
    m_acik = false;
    endResetModel();
}

QVariant ResultSetModel::rawValue(int row, const QString& alan) const {
    if (row < 0 || row >= m_rows.rowCount())
        return {};
    // This also reaches rows not yet handed to the view. The name is looked up on each call, so an
    // unknown name fails in columnIndex just as it does in setResultSet.
    return m_rows.at(row, m_rows.columnIndex(alan));
}

int ResultSetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_gorunen;
}

int ResultSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_kolonlar.size());
}

QString ResultSetModel::gosterim(const QVariant& value, KolonBicimi bicim) {
    if (value.isNull())
        return {};
    switch (bicim) {
        // A value at exactly 00:00 shows as a date only; any other time adds HH:mm. A value that
        // cannot be read as a date shows as its plain text.
        case KolonBicimi::Tarih: {
            const QDateTime t = db::variantToDateTime(value);
            if (!t.isValid())
                return value.toString();
            return t.time() == QTime(0, 0) ? t.toString(QStringLiteral("dd.MM.yyyy"))
                                           : t.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
        }
        case KolonBicimi::Tutar: {
            bool ok = false;
            const double d = value.toDouble(&ok);
            if (!ok)
                return value.toString();
            // Built once and shared by every call; 1234.5 becomes "1.234,50".
            static const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
            return turkce.toString(d, 'f', 2);
        }
        case KolonBicimi::Metin:
            break;
    }
    return value.toString();
}

QVariant ResultSetModel::data(const QModelIndex& index, int role) const {
    // Rows beyond m_gorunen are not yet known to the view. After clear(), m_kaynak is empty, so
    // every column is refused here even though columnCount still counts them.
    if (!index.isValid() || index.row() >= m_gorunen || index.column() >= m_kaynak.size())
        return {};
    const GridKolon& kolon = m_kolonlar[index.column()];
    const QVariant& ham = m_rows.at(index.row(), m_kaynak[index.column()]);
    switch (role) {
        case Qt::DisplayRole:
            return gosterim(ham, kolon.bicim);
        case Qt::EditRole:
            // The edit role gives the unformatted value, so a caller gets the number or date
            // rather than the display text.
            return ham;
        case Qt::TextAlignmentRole:
            if (kolon.bicim == KolonBicimi::Tutar)
                return int(Qt::AlignRight | Qt::AlignVCenter);
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant ResultSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < m_kolonlar.size())
        return m_kolonlar[section].baslik;
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool ResultSetModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && m_gorunen < m_rows.rowCount();
}

void ResultSetModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent))
        return;
    // With 250 rows, a block of 100 and 100 shown, kalan is 150 and ekle is 100, so rows 100..199
    // are inserted; the next call adds rows 200..249 and then canFetchMore turns false.
    const int kalan = m_rows.rowCount() - m_gorunen;
    const int ekle = m_blok > 0 ? std::min(m_blok, kalan) : kalan;
    beginInsertRows({}, m_gorunen, m_gorunen + ekle - 1);
    m_gorunen += ekle;
    endInsertRows();
}

}  // namespace ui
