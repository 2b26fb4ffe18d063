#pragma once

#include "ui/core/GridKolonu.h"

#include <QColor>
#include <QString>
#include <QVariant>
#include <array>
#include <functional>

namespace ui {

// The cell and row colours every product grid shares (the search result, the basket, the
// order balances), so a product looks the same wherever it is listed.

// The balance cells (STOK_BAKIYE..3): above 0 green RGB(121,255,121) with black text; zero,
// negative or empty red RGB(255,91,91) with white text; a value that cannot be read (the reader
// throws, or a text that is no number) keeps the default (invalid colours).
HucreStili bakiyeStili(const std::function<QVariant()>& oku);
HucreStili bakiyeStili(const QVariant& deger);

// The colours of the row styles: the campaign style (P_GridKmpColor) and the three RENK
// styles (an invalid colour is the platform's default).
struct SatirRenkleri {
    QColor kampanya;
    std::array<QColor, 3> renk;
};
// KAMPANYA above 0 gives the campaign style; RENK1 1, 2, 3 the colour styles; a later rule
// wins. No rule or any error (the reader may throw for a field the row lacks): the default
// style (invalid colours).
HucreStili satirStili(const std::function<QVariant(const QString& alan)>& satir, const SatirRenkleri& renkler);

}  // namespace ui
