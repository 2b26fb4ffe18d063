#include "ProcedureRegistry.h"

namespace embedded {

// Every group of procedures lives in procedures/<Group>Procedures.cpp and registers its contracts
// in register<Group>Procedures(ProcedureRegistry&). The build lists those files in
// ProcedureGroups.inc (adapters/CMakeLists.txt), one ORDAVIA_PROCEDURE_GROUP(<Group>) a line, so a
// new group is only its file. The calls below are what keep the groups in the program: a group
// registering itself from a static object would sit in an object file nothing refers to, which
// the linker leaves out of the static library's users. A group whose function is named otherwise
// fails the link.
#define ORDAVIA_PROCEDURE_GROUP(group) void register##group##Procedures(ProcedureRegistry& r);
#include "ProcedureGroups.inc"
#undef ORDAVIA_PROCEDURE_GROUP

void registerCoreProcedures(ProcedureRegistry& r) {
#define ORDAVIA_PROCEDURE_GROUP(group) register##group##Procedures(r);
#include "ProcedureGroups.inc"
#undef ORDAVIA_PROCEDURE_GROUP
}

}  // namespace embedded
