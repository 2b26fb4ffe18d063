#pragma once

#include <QString>

namespace finance {

// The printed account statement of a customer, offered by the account-statement side of finance;
// the region ageing list's "Cari Hareket Göster" runs it for the customer of its current row.
class ICariHareket {
public:
    virtual ~ICariHareket() = default;
    virtual void cariHareketGoster(const QString& kod) = 0;
};

}  // namespace finance
