#pragma once

#include "app/BaglantiUretici.h"
#include "app/Installation.h"

namespace program {

// The connections of an installation, as its Kurulum.ini names the engine:
// - SQL Server: the company and the ERP company database through ODBC with the installation's
//   driver and encryption; no ERP kernel, since the ERP's own automation library exists only on
//   the distributor's Windows desks (a kernel asked for fails with the reason);
// - the embedded engine: the company file with the ERP file attached, the ERP file alone, and the
//   embedded ERP kernel over it. A missing file fails the open instead of being created empty.
app::BaglantiUretici kurulumBaglantilari(const app::KurulumKimligi& kimlik);

}  // namespace program
