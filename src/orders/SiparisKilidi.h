#pragma once

#include "app/Prompter.h"
#include "db/Database.h"

#include <QString>

namespace orders {

// Locking an order against work and unlocking it with the locker's password. The password is
// compared by the database, exactly (letter case too), and never leaves it; the affected rows
// decide. A locked order cannot be locked again, so nobody replaces another's password.
enum class KilitSonucu { Kilitlendi, ZatenKilitli, Acildi, SifreHatali };

KilitSonucu siparisiKilitle(db::Database& db, app::Prompter& prompter, int siparisNo, const QString& sifre,
                            const QString& aciklama, const QString& kullanici);
KilitSonucu siparisKilidiniAc(db::Database& db, app::Prompter& prompter, int siparisNo, const QString& sifre);

}  // namespace orders
