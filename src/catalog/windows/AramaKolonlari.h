#pragma once

#include "ui/core/GridKolonu.h"

#include <QList>
#include <QString>

namespace catalog {

// Column names of grdAramaView: "grdAramaView" followed by the key the column layout uses for it
// (the field, or "IMG" for the picture column in both view modes, "KAMPANYA_FIYATI" for the
// unbound campaign price, "stok_durum3" for the fourth status column, which has no field).
QString aramaKolonAdi(const QString& anahtar);

inline const QString kResimKolonu = QStringLiteral("grdAramaViewIMG");
inline const QString kMuadilKolonu = QStringLiteral("grdAramaViewmuadil");
inline const QString kTamamlayiciKolonu = QStringLiteral("grdAramaViewtamamlayici");

// The result grid's columns in list view. `muadilVarYok` picks the equivalents icons: with the
// availability marks the two codes get different icons, without them one and the same.
QList<ui::GridKolonu> aramaKolonlari(bool muadilVarYok);

}  // namespace catalog
