#pragma once

#include "ui/core/KolonDuzenleri.h"

#include <QObject>
#include <functional>

namespace ui {

class TGrid;

// A grid as the column layouts see it: a field names the grid's column bound to it (or the one
// `kolonAdi` names), as TGrid finds columns by name or field. It lives as a child of the grid.
class GridKolonHedefi final : public QObject, public KolonDuzeniHedefi {
public:
    using KolonAdi = std::function<QString(const QString& alan)>;
    // `ayarlanir` may keep fields out of the layout's reach (their visibility stays the grid's).
    explicit GridKolonHedefi(TGrid& grid, KolonAdi kolonAdi = {},
                             std::function<bool(const QString& alan)> ayarlanir = {});

    void setKolonGorunur(const QString& alan, bool gorunur) override;
    void setKolonBasligi(const QString& alan, const QString& baslik) override;
    bool kolonGorunur(const QString& alan) const override;
    QString kolonBasligi(const QString& alan) const override;

private:
    QString ad(const QString& alan) const { return m_kolonAdi ? m_kolonAdi(alan) : alan; }

    TGrid& m_grid;
    KolonAdi m_kolonAdi;
    std::function<bool(const QString& alan)> m_ayarlanir;
};

}  // namespace ui
