#pragma once

#include "erp/Erp.h"

#include <QString>
#include <memory>

namespace erp {

// The ERP kernel of the embedded installation: the automation interface over the ERP's own
// SQLite file, opened through a connection of its own. Throws ErpHatasi when the file does not
// exist or cannot be opened.
std::unique_ptr<Kernel> gomuluKernelOlustur(const QString& erpDosyasi);

}  // namespace erp
