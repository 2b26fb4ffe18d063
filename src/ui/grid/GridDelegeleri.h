#pragma once

#include <QCache>
#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

namespace ui {

class GridModeli;
struct GridKolonu;

// The cell delegates of TGrid, one per kind of value. The base class opens the editors a column
// declares (spin quantity, choice list, memo) and posts through the model, which hands the value
// to the list's handler; the kinds only differ in how they paint.
class GridHucreDelegesi : public QStyledItemDelegate {
public:
    explicit GridHucreDelegesi(const GridModeli& model, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

protected:
    const GridKolonu& kolon(const QModelIndex& index) const;
    // The cell's background: the selection, else the style rules' colour. Cells are painted
    // here rather than through the style's generic item drawing, which lays every text out for
    // wrapping and costs most of a grid's paint time.
    void zeminCiz(QPainter* painter, const QStyleOptionViewItem& option, const QColor& arka) const;

    const GridModeli& m_model;
};

// Text, numbers, dates and memos: the text the model formats, aligned by kind, on one line with
// an ellipsis when it does not fit.
class MetinDelegesi final : public GridHucreDelegesi {
public:
    using GridHucreDelegesi::GridHucreDelegesi;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

// A check box drawn from 0/1, "E"/"H", true/false. Where the column is editable a click or the
// space bar toggles it and posts at once, keeping the value's own style ("E"/"H", 1/0, bool).
class OnayKutusuDelegesi final : public GridHucreDelegesi {
public:
    using GridHucreDelegesi::GridHucreDelegesi;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
};

// The icon of the cell's code, from the column's code table. Icons are loaded and scaled once per
// path and size: a list scrolls through thousands of cells with the same few icons.
class KodDelegesi final : public GridHucreDelegesi {
public:
    using GridHucreDelegesi::GridHucreDelegesi;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    mutable QHash<QString, QPixmap> m_ikonlar;
};

// A picture stored as JPEG/PNG bytes, decoded only when its cell is painted and kept for the
// few rows on screen.
class ResimDelegesi final : public GridHucreDelegesi {
public:
    explicit ResimDelegesi(const GridModeli& model, QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    mutable QCache<qint64, QPixmap> m_resimler;
};

}  // namespace ui
