#pragma once

#include "app/Prompter.h"
#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "db/Database.h"

#include <QString>

namespace app {

// The start-up and close rules of the main window that need no window of their own.

// The statements of these rules.
inline constexpr char kProgramAktifSorgusu[] =
    "SELECT PROGRAMMUSTERI_ISPASSIVE,PROGRAMPLASIYER_ISPASSIVE,PROGRAMPASSIVE_MESSAGE FROM TB_AYARLAR";
inline constexpr char kBagliHesapSorgusu[] =
    "select count(*) AS ADET from VW_CARI where AYNICARI <> '' AND AYNICARI =:AYNIKOD";
inline constexpr char kAyniGrupSorgusu[] =
    "select count(*) AS ADET from VW_CARI where AYNICARI <> '' AND AYNICARI =:AYNIKOD AND CARI_KOD =:CARIKOD";
inline constexpr char kDovizSorgusu[] = "SELECT DOVIZ_DEGER FROM TB_DOVIZ WHERE DOVIZ_ID = :DOVIZ_ID";
inline constexpr char kSunucuSurumuSorgusu[] = "select VERSIYON from tb_ayarlar";

// Central switch-off: nothing for user type 2; for customers (0) and representatives (1) a set
// switch shows its message and the program must end. Returns false when it must end.
bool ProgramAktifMi(db::Database& database, int kullaniciTipi, Prompter& prompter);

// A customer has linked accounts when more than one account shares his AYNICARI key.
bool bagliHesapVar(db::Database& database, const QString& ayniCari);
// Whether `cariKodu` is one of the accounts of the AYNICARI group `ayniCari` (never for an
// empty group key).
bool ayniGruptaMi(db::Database& database, const QString& ayniCari, const QString& cariKodu);

// The rate of one currency of TB_DOVIZ; 0 when there is no row.
double dovizDegeri(db::Database& database, int dovizId);

// The lock message shown after start-up (empty when there is none): for a customer the
// invoicing lock message when invoicing locks are enforced; for a representative the state of
// the customer he serves.
QString kilitMesaji(const TProgramUser& user, const TProperties& properties);

// The confirmation asked before the program closes: the sentence about unsent work a subsystem
// gives, or the plain question when it gives none.
QString kapanisSorusu(const QString& bekleyenIsUyarisi);

// The program version the server asks for; empty when tb_ayarlar has no row.
QString sunucuSurumu(db::Database& database);

// Minutes of a time of day (hours × 60 + minutes; seconds dropped).
int TimeToMinute(const QTime& time);

// True when the server asks for another program version than this one.
bool surumFarkli(const QString& sunucuSurumu);

}  // namespace app
