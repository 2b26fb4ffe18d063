#pragma once

namespace app {
class TfrmListeMain;
class TProgramUser;
}  // namespace app

namespace destek {

// Puts the small tools into the main window: the calculator action "ackCalculator" (Ctrl+H,
// anywhere in the window, and listed in the shortcut window), the about box behind its tool
// button actHakkinda and the shortcut window behind actKisayolTuslari. The user record is read
// each time the shortcut window opens, so it must live as long as the window.
void anaPencereAraclariniKur(app::TfrmListeMain& pencere, const app::TProgramUser& kullanici);

}  // namespace destek
