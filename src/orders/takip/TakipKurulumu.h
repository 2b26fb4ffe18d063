#pragma once

#include "orders/windows/BirlestirmeAcilisi.h"

#include <functional>

namespace app {
class Oturum;
class TfrmListeMain;
}  // namespace app

namespace orders {

// What the order tracking pages ask of other order work; an empty one does nothing.
struct TakipKancalari {
    // The waybill merge window (a "SEVK" balance request).
    std::function<void(const BirlestirmeAcilisi&)> birlestir;
    // The order closing window for a customer (an "IPTAL" balance request); until it exists the
    // list is only reloaded.
    std::function<void(const QString& cariKodu)> siparisKapat;
    // The invoice detail of a waiting waybill: number, customer, date ("yyyy-MM-dd"), customer name.
    std::function<void(const QString& fatirsNo, const QString& cariKodu, const QString& tarih, const QString& cariIsim)>
        faturaDetay;
};

// Fills the tracking tabs the orders module registered: the customer's "Sipariş" page, the
// sales-support "Sipariş Bakiye İşlemleri", the representative's order-balance tabs, and the
// order-balance views of the product search's menu.
void takipSayfalariniKur(app::Oturum& oturum, app::TfrmListeMain& kabuk, TakipKancalari kancalar);

}  // namespace orders
