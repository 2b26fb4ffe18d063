#pragma once

#include "app/windows/Modul.h"

namespace destek {

// The sales-support page with its own tabs ("İşlemler", "Online Müşteri"), its tool button,
// and the small tools of the window (calculator, about box, shortcut window).
class DestekModulu final : public app::Modul {
public:
    void kur(app::Oturum& oturum, app::TfrmListeMain& kabuk) override;
};

}  // namespace destek
