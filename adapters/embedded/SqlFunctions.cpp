/*
 * Registers each group of SQL functions on one connection in turn.
 */
#include "SqlFunctions.h"

namespace embedded {

void registerFunctions(sqlite3* h) {
    registerTsqlFunctions(h);
    registerCompanyFunctions(h);
    registerFinanceFunctions(h);
}

}  // namespace embedded
