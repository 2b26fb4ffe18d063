#pragma once

#include "app/windows/Modul.h"

#include <QTimer>

namespace finance {

// The finance: the finance and virtual-POS pages with their buttons, the finance tabs of the
// sales-support and representative pages, the customer-information and due-date buttons, and the
// card-payment timer.
class FinansModulu final : public app::Modul {
public:
    void kur(app::Oturum& oturum, app::TfrmListeMain& kabuk) override;

    QTimer& TimerPos() { return m_timerPos; }

private:
    QTimer m_timerPos;
};

}  // namespace finance
