#pragma once

#include "BasketLines.h"
#include "db/Tutar.h"

#include <QString>

struct sqlite3;

namespace embedded {

// The ticked lines of a basket scope that an order would take (their product still in the
// catalogue), written down as a payment request keeps them, with the total of the order they make.
struct SepetOzeti {
    QString satirlar;  // "key|product|quantity|net|VAT" per line, ';' between lines
    int satirSayisi = 0;
    db::Tutar toplam;  // gross less discounts plus VAT, as the order's GENEL_TOPLAM
};
SepetOzeti sepetOzeti(sqlite3* h, const BasketScope& scope);

// How long a payment request can be paid (TB_AYARLAR.SANALPOS_ISTEK_SURESI, hours; 24 without it).
int odemeIstekSuresiSaat(sqlite3* h);

// A fresh random key for a payment request's page: 32 hexadecimal digits.
QString yeniOdemeAnahtari();

}  // namespace embedded
