#pragma once

#include "db/Database.h"

#include <QString>

namespace app {

// The program version the server asks for.
inline constexpr char kSunucuSurumuSorgusu[] = "select VERSIYON from tb_ayarlar";

// The program version the server asks for; empty when tb_ayarlar has no row.
QString sunucuSurumu(db::Database& database);

// True when the server asks for another program version than this one.
bool surumFarkli(const QString& sunucuSurumu);

}  // namespace app
