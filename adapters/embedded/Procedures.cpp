#include "ProcedureRegistry.h"

namespace embedded {

// Each group lives in procedures/<Group>.cpp and registers its contracts.
void registerLoginProcedures(ProcedureRegistry& r);
void registerSessionProcedures(ProcedureRegistry& r);
void registerCatalogProcedures(ProcedureRegistry& r);
void registerBasketProcedures(ProcedureRegistry& r);
void registerOrderSendProcedures(ProcedureRegistry& r);
void registerFinanceDueProcedures(ProcedureRegistry& r);
void registerPosProcedures(ProcedureRegistry& r);
void registerOrderApprovalProcedures(ProcedureRegistry& r);
void registerOrderTrackingProcedures(ProcedureRegistry& r);

// The procedure groups are added here as their features arrive.
void registerCoreProcedures(ProcedureRegistry& r) {
    registerLoginProcedures(r);
    registerSessionProcedures(r);
    registerCatalogProcedures(r);
    registerBasketProcedures(r);
    registerOrderSendProcedures(r);
    registerFinanceDueProcedures(r);
    registerPosProcedures(r);
    registerOrderApprovalProcedures(r);
    registerOrderTrackingProcedures(r);
}

}  // namespace embedded
