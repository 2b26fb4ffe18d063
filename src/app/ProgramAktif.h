#pragma once

#include "app/Prompter.h"
#include "db/Database.h"

namespace app {

// The central switch-off of the settings row.
inline constexpr char kProgramAktifSorgusu[] =
    "SELECT PROGRAMMUSTERI_ISPASSIVE,PROGRAMPLASIYER_ISPASSIVE,PROGRAMPASSIVE_MESSAGE FROM TB_AYARLAR";

// Central switch-off: nothing for user type 2; for customers (0) and representatives (1) a set
// switch shows its message and the program must end. Returns false when it must end.
bool ProgramAktifMi(db::Database& database, int kullaniciTipi, Prompter& prompter);

}  // namespace app
