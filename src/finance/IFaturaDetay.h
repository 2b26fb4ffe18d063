#pragma once

#include <QDate>
#include <QString>

class QWidget;

namespace finance {

// The detail of one invoice, shown modally: what the account statement opens for an invoice row.
// Absent while nobody offers it; the statement's invoice rows then open nothing.
class IFaturaDetay {
public:
    virtual ~IFaturaDetay() = default;
    // `cariIsim` is the text the customer box of the detail shows (the main window's customer
    // name). The window is destroyed when it closes.
    virtual void faturaDetayGoster(const QString& faturaNo, const QString& cariKod, const QDate& faturaTarihi,
                                   const QString& cariIsim, QWidget* sahip) = 0;
};

}  // namespace finance
