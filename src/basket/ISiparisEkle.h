#pragma once

#include <QString>

namespace basket {

// The add-to-basket dialog ("Sipariş Ekle"), offered by the basket: the product lists open it
// with the product code and their origin ("liste", "sepet").
class ISiparisEkle {
public:
    virtual ~ISiparisEkle() = default;
    virtual void SiparisEkle(const QString& stokKodu, const QString& gonderimYeri) = 0;
};

}  // namespace basket
