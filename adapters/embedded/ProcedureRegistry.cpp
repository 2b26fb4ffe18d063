/*
 * Looks up a procedure call's input values by name and collects its outputs under lower-cased
 * names. It also keeps the procedure definitions in a hash keyed by lower-cased name, so every
 * lookup ignores case. The standard registry is built once, on first use, by running every group's
 * registration into it.
 */
#include "ProcedureRegistry.h"

#include "db/DbError.h"

#include <stdexcept>

namespace embedded {

QVariant ProcedureContext::in(const QString& name) const {
    // Scans the call's parameters in order and the first whose name matches in any case wins; a
    // name the call lacks throws DbError instead of giving a null value.
    for (const db::ProcParam& p : m_call.params())
        if (p.name.compare(name, Qt::CaseInsensitive) == 0) return p.value;
    throw db::DbError(QStringLiteral("Procedure '%1' has no parameter '@%2'").arg(m_call.name(), name),
                      m_call.name());
}

bool ProcedureContext::boolean(const QString& name) const { return db::variantToBool(in(name)); }

void ProcedureContext::setOut(const QString& name, const QVariant& value) { m_out.insert(name.toLower(), value); }

void ProcedureRegistry::add(ProcedureDef def) {
    const QString key = def.name.toLower();
    // Calls find a procedure by its name in any case: a second definition would silently take
    // the first one's place, whichever group registered last.
    const auto it = m_defs.constFind(key);
    if (it != m_defs.constEnd())
        throw std::logic_error(QStringLiteral("Procedure '%1' is registered twice (first as '%2')")
                                   .arg(def.name, it->name)
                                   .toStdString());
    m_defs.insert(key, std::move(def));
}

const ProcedureDef* ProcedureRegistry::find(const QString& name) const {
    auto it = m_defs.constFind(name.toLower());
    return it == m_defs.constEnd() ? nullptr : &it.value();
}

QStringList ProcedureRegistry::names() const {
    QStringList out;
    for (const ProcedureDef& d : m_defs) out << d.name;
    // Hash order is arbitrary, so the names are sorted case-insensitively to give a stable list.
    out.sort(Qt::CaseInsensitive);
    return out;
}

const ProcedureRegistry& ProcedureRegistry::standard() {
    static const ProcedureRegistry registry = [] {
        ProcedureRegistry r;
        registerCoreProcedures(r);
        return r;
    }();
    return registry;
}

}  // namespace embedded
