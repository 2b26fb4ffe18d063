#pragma once

#include "db/Database.h"

#include <QString>

namespace app {

// A customer's linked accounts: the accounts that share his AYNICARI key.
inline constexpr char kBagliHesapSorgusu[] =
    "select count(*) AS ADET from VW_CARI where AYNICARI <> '' AND AYNICARI =:AYNIKOD";
inline constexpr char kAyniGrupSorgusu[] =
    "select count(*) AS ADET from VW_CARI where AYNICARI <> '' AND AYNICARI =:AYNIKOD AND CARI_KOD =:CARIKOD";

// A customer has linked accounts when more than one account shares his AYNICARI key.
bool bagliHesapVar(db::Database& database, const QString& ayniCari);
// Whether `cariKodu` is one of the accounts of the AYNICARI group `ayniCari` (never for an
// empty group key).
bool ayniGruptaMi(db::Database& database, const QString& ayniCari, const QString& cariKodu);

}  // namespace app
