#pragma once

#include <QString>

namespace orders {

// How the waybill merge window "Sipariş Birleştirme" is opened: empty (the sales-support button),
// or for a customer whose lines are fetched before it shows (the transfer's waybill offer, a
// shipment request, the ready-to-ship list).
struct BirlestirmeAcilisi {
    QString cariKodu;               // empty: the window opens empty
    bool bakiyeIslemleri = false;   // "Sipariş Bakiye İşlemlerindekini getir" ticked
    bool bildirimlerAskida = false; // the modal notifications (the veil) stay off while it is open
};

}  // namespace orders
