#pragma once

#include <QString>

namespace app {

// The program file version as "%d.%d.%d.%d": sent in the connection's application name, the
// presence line, the login window, the version check and the error report.
QString programVersion();

}  // namespace app
