#pragma once

#include "BasketLines.h"

#include <QString>
#include <QtGlobal>

struct sqlite3;

namespace embedded {

// What an order carries besides its basket lines.
struct SiparisBilgisi {
    QString gonderenId;
    QString siparisNot;
    QString sevkTipi;   // the balance-tracking choice
    QString sevkFirma;  // the shipping type
    bool nakliye = false;
    QString subeKodu;  // the first character of the chosen branch code; empty means branch 0
    qint64 depoKodu = 0;
};

struct KaydedilenSiparis {
    qint64 siparisNo = 0;
    int sepetteKalan = 0;  // ticked lines left in the basket: their product has left the catalogue
};

// Saves the ticked lines of `scope` as one order, as ap_SiparisKaydetDepo does; inside the
// caller's transaction it is a savepoint. Errors throw db::DbError naming `procedure`.
KaydedilenSiparis siparisKaydet(sqlite3* h, const BasketScope& scope, const SiparisBilgisi& bilgi,
                                const QString& procedure);

// ap_SiparisKaydetDepo's answer text: " Sipariş No : N", and the lines left behind.
QString siparisMesaji(const KaydedilenSiparis& siparis);

}  // namespace embedded
