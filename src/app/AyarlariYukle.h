#pragma once

#include "app/TProperties.h"
#include "db/Database.h"

#include <QColor>
#include <QString>

namespace app {

// The statement of the central settings row.
inline constexpr char kAyarlarSorgusu[] = "select * from tb_ayarlar";

// Loads the central settings row of tb_ayarlar into `properties`, column by column in a fixed
// order. A database error (a missing column, a value that does not convert) propagates and
// leaves the load where it stopped; what was read before it stays. Without a row nothing
// changes. The pages apply what concerns them once the load is announced.
void AyarlariYukle(db::Database& db, TProperties& properties);

// A Windows colour value (blue in bits 16-23, green 8-15, red 0-7) as a colour.
QColor windowsRengi(int value);

// A PNG picture stored in a database column; a value that cannot be read gives an empty picture.
QImage PNGLoadImage(const QByteArray& veri);

}  // namespace app
