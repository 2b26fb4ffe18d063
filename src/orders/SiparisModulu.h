#pragma once

#include "app/windows/Modul.h"

#include <QTimer>

namespace orders {

// The orders: the orders page, the returns page and button, the order tabs of the sales-support
// and representative pages, and the order-approval timer.
class SiparisModulu final : public app::Modul {
public:
    void kur(app::Oturum& oturum, app::TfrmListeMain& kabuk) override;

    QTimer& tmrSiparisOnay() { return m_tmrSiparisOnay; }

private:
    QTimer m_tmrSiparisOnay;
};

}  // namespace orders
