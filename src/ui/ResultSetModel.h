#pragma once

#include "db/ResultSet.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

namespace ui {

// How a grid column shows its raw value.
enum class KolonBicimi { Metin, Tarih, Tutar };

// One grid column bound to a result column by name.
struct GridKolon {
    QString alan;    // result column, matched case-insensitively
    QString baslik;  // header caption
    int genislik = 80;
    KolonBicimi bicim = KolonBicimi::Metin;
};

// A read-only table over the rows of one statement. Kept deliberately small: the program's
// shared grid component will take its place, so nothing here knows about any window.
// With a block size the view is handed the rows in blocks (fetchMore), as a list that may grow
// long should not lay out every row at once.
class ResultSetModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ResultSetModel(QObject* parent = nullptr);

    void addColumn(GridKolon kolon);
    const QList<GridKolon>& columns() const { return m_kolonlar; }
    void setBlockSize(int rows) { m_blok = rows; }

    // Takes the rows; every bound column must be in the result (db::DbError otherwise, and the
    // model keeps what it showed before).
    void setResultSet(db::ResultSet rows);
    void clear();
    bool isOpen() const { return m_acik; }
    const db::ResultSet& resultSet() const { return m_rows; }
    int totalRows() const { return m_rows.rowCount(); }

    // The raw value of a result column (bound to a grid column or not) in a row.
    QVariant rawValue(int row, const QString& alan) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    static QString gosterim(const QVariant& value, KolonBicimi bicim);

private:
    QList<GridKolon> m_kolonlar;
    QList<int> m_kaynak;  // result column of each grid column
    db::ResultSet m_rows;
    int m_gorunen = 0;  // rows handed to the view so far
    int m_blok = 0;     // 0: all at once
    bool m_acik = false;
};

}  // namespace ui
