#pragma once

#include "db/ConnectionString.h"
#include "db/Database.h"
#include "erp/Erp.h"

#include <functional>
#include <memory>

namespace app {

// Makes a database connection for a connection's values, not yet open; throws db::DbError (or
// anything else) when it cannot.
using DatabaseFactory = std::function<std::unique_ptr<db::Database>(const db::ConnectionSettings&)>;

// Makes the ERP's automation kernel for one piece of work; throws erp::ErpHatasi when none can be
// made.
using KernelFactory = std::function<std::unique_ptr<erp::Kernel>()>;

// What the data module opens its connections with. The core decides when a connection opens and
// with which values; which engine stands behind it (SQL Server through ODBC, the embedded files,
// the embedded ERP kernel) is chosen by the program for the installation, and tests hand in their
// own. A maker left empty means the installation has none: the login reports no connection, the
// ERP work tells the user why it cannot go on.
struct BaglantiUretici {
    DatabaseFactory sirket;  // the company database, dbSirket
    DatabaseFactory netsis;  // the ERP company database, dbNetsis
    KernelFactory kernel;    // the ERP's automation kernel
};

}  // namespace app
