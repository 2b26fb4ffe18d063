/*
 * Presents a TGrid to column layouts. Each call turns a field into a column name through ad, which
 * uses the kolonAdi function when one is given and the field itself otherwise, and then calls the
 * grid's by-name column methods.
 */
#include "ui/grid/GridKolonHedefi.h"

#include "ui/grid/TGrid.h"

namespace ui {

GridKolonHedefi::GridKolonHedefi(TGrid& grid, KolonAdi kolonAdi, std::function<bool(const QString& alan)> ayarlanir)
    : QObject(&grid), m_grid(grid), m_kolonAdi(std::move(kolonAdi)), m_ayarlanir(std::move(ayarlanir)) {}

void GridKolonHedefi::setKolonGorunur(const QString& alan, bool gorunur) {
    // Only visibility passes through `ayarlanir`; headings below are set for every field.
    if (!m_ayarlanir || m_ayarlanir(alan))
        m_grid.setKolonGorunur(ad(alan), gorunur);
}

void GridKolonHedefi::setKolonBasligi(const QString& alan, const QString& baslik) {
    m_grid.setKolonBaslik(ad(alan), baslik);
}

bool GridKolonHedefi::kolonGorunur(const QString& alan) const {
    return m_grid.kolonGorunur(ad(alan));
}

QString GridKolonHedefi::kolonBasligi(const QString& alan) const {
    // An empty heading when the grid has no column of that name.
    const GridKolonu* k = m_grid.kolon(ad(alan));
    return k ? k->baslik : QString();
}

}  // namespace ui
