#pragma once

#include "ui/core/GridKolonu.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QTableView;

namespace ui {

class GridModeli;

// The summary line under a grid: one text per column, drawn under that column and following its
// width, order and the horizontal scroll. Values are computed over every row of the data once
// per new data (or accepted edit), never while painting.
class GridFooter final : public QWidget {
public:
    GridFooter(QTableView& tablo, const GridModeli& model, QWidget* parent = nullptr);

    void setOzetler(QList<FooterOzeti> ozetler);
    const QList<FooterOzeti>& ozetler() const { return m_ozetler; }
    void hesapla();
    // Rows (of the data) the summaries count; every row while unset. The navigator's filter
    // sums only the rows it shows.
    void setSatirSuzgeci(std::function<bool(int veriSatiri)> suzgec) { m_suzgec = std::move(suzgec); }
    QString metin(int kolon) const { return m_metinler.value(kolon); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTableView& m_tablo;
    const GridModeli& m_model;
    QList<FooterOzeti> m_ozetler;
    QStringList m_metinler;  // per grid column
    std::function<bool(int)> m_suzgec;
};

}  // namespace ui
