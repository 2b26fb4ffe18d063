#pragma once

#include <QString>

namespace finance {

// A customer's ageing report, offered by finance: the print preview of the customer's open debit
// items by how long they are due, or the message that the customer owes nothing. The order
// detail's "Borç Yaşlandırma Listesi" and its accounting approval show it.
class IYaslandirmaRaporu {
public:
    virtual ~IYaslandirmaRaporu() = default;
    virtual void YaslandirmaRaporu(const QString& kod) = 0;
};

}  // namespace finance
