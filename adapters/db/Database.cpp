/*
 * Lets a procedure be called with parameters set by name. callByName asks the backend for the
 * declared list, inDeclaredOrder rebuilds the call in that order, callProcedure runs the rebuilt
 * copy, and the non-input values are copied back by name. The base backend cannot list parameters
 * and always refuses.
 */
#include "Database.h"

#include "DbError.h"

namespace db {

QList<DeclaredParam> Database::declaredParameters(const QString& procedure) {
    throw DbError(QStringLiteral("Yordamın parametreleri okunamıyor: ") + procedure, procedure);
}

ResultSet Database::callByName(ProcedureCall& call, int timeoutSeconds) {
    ProcedureCall sirali = inDeclaredOrder(call, declaredParameters(call.name()));
    ResultSet rs = callProcedure(sirali, timeoutSeconds);
    // Only the caller's own non-input parameters are filled; outputs added for unset declared
    // parameters stay in the copy.
    for (ProcParam& p : call.params()) {
        if (p.direction != Direction::Input)
            p.value = sirali.output(p.name);
    }
    return rs;
}

ProcedureCall inDeclaredOrder(const ProcedureCall& call, const QList<DeclaredParam>& declared) {
    // Every given name is checked first, case-insensitively, so an unknown name throws before
    // anything is built or sent.
    for (const ProcParam& p : call.params()) {
        bool var = false;
        for (const DeclaredParam& d : declared)
            var = var || d.name.compare(p.name, Qt::CaseInsensitive) == 0;
        if (!var)
            throw DbError(QStringLiteral("'%1' yordamında @%2 parametresi yok.").arg(call.name(), p.name), call.name());
    }
    ProcedureCall out(call.name());
    for (const DeclaredParam& d : declared) {
        const ProcParam* verilen = nullptr;
        for (const ProcParam& p : call.params())
            if (p.name.compare(d.name, Qt::CaseInsensitive) == 0)
                verilen = &p;
        // Names are taken from the declaration, and when a name is given twice the last one wins.
        // Unset declared outputs go as null String in/out parameters.
        if (verilen)
            out.params().append({d.name, verilen->type, verilen->direction, verilen->value});
        else if (d.output)
            out.inOut(d.name, ParamType::String, QVariant());
        else
            out.in(d.name, ParamType::String, QVariant());
    }
    return out;
}

}  // namespace db
