#pragma once

namespace app {

class Oturum;
class TfrmListeMain;

// One subsystem of the program. Installed once, before the start-up sequence runs, it registers
// its pages, tabs and tool buttons with the main window, owns its timers, adds its start-up steps
// at their places, and follows the session's events (settings loaded, permissions loaded,
// customer changed, closing) to change its own controls. Nothing outside the subsystem calls it.
class Modul {
public:
    virtual ~Modul() = default;
    virtual void kur(Oturum& oturum, TfrmListeMain& kabuk) = 0;
};

}  // namespace app
