#pragma once

#include <QString>

namespace orders {

// The order-balance views, offered by the orders module: the product search's menu shows them to
// representatives.
class ISiparisBakiyeGorunumleri {
public:
    virtual ~ISiparisBakiyeGorunumleri() = default;
    // Every customer's open-order balances of one product.
    virtual void StokSiparisBakiyeleri(const QString& stokKodu) = 0;
    // The served customer's open-order balances.
    virtual void CariSiparisBakiyeleri() = 0;
};

}  // namespace orders
