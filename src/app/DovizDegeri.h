#pragma once

#include "db/Database.h"

namespace app {

inline constexpr char kDovizSorgusu[] = "SELECT DOVIZ_DEGER FROM TB_DOVIZ WHERE DOVIZ_ID = :DOVIZ_ID";

// The rate of one currency of TB_DOVIZ; 0 when there is no row.
double dovizDegeri(db::Database& database, int dovizId);

}  // namespace app
