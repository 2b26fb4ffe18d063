#pragma once

#include <QString>

namespace app {

// The remote-support program the "Yardım" link and the main window's help button start. The
// distributor places it beside the program or installs it on the system path.
#ifdef Q_OS_WIN
inline constexpr char kUzakDestekProgrami[] = "OrdaviaDestek.exe";
#else
inline constexpr char kUzakDestekProgrami[] = "OrdaviaDestek";
#endif

// Where the program is: beside the program first, then the system path. Empty when absent.
QString uzakDestekYolu(const QString& programKlasoru);

// Starts it detached in its own folder; false when it is missing or does not start. Callers
// ignore the result, as there is nothing the user could do about it from the login window.
bool uzakDestekBaslat(const QString& programKlasoru);

}  // namespace app
