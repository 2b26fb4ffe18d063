#include "ProcedureRegistry.h"

namespace embedded {

// The procedure groups are added here as their features arrive; each group lives in
// procedures/<Group>.cpp and registers its contracts.
void registerCoreProcedures(ProcedureRegistry& r) { Q_UNUSED(r); }

}  // namespace embedded
