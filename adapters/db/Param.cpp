/*
 * Looks up procedure parameters by name and converts values to the forms bound to statements. Both
 * lookups use the first parameter whose name matches case-insensitively.
 */
#include "Param.h"

#include "DbError.h"

#include <QDate>
#include <QDateTime>

namespace db {

QVariant ProcedureCall::output(const QString& name) const {
    for (const ProcParam& p : m_params)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0) return p.value;
    throw DbError(QStringLiteral("Parametre bulunamadı: @") + name, m_name);
}

void ProcedureCall::setOutput(const QString& name, const QVariant& value) {
    for (ProcParam& p : m_params)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0) {
            p.value = value;
            return;
        }
    throw DbError(QStringLiteral("Parametre bulunamadı: @") + name, m_name);
}

// A QDate is taken at the start of its day, so its text ends in 00:00:00; other types pass through
// unchanged.
QVariant toBindValue(const QVariant& value) {
    if (value.isNull() || !value.isValid()) return QVariant();
    switch (value.typeId()) {
        case QMetaType::QDateTime:
            return value.toDateTime().toString(QLatin1String(kDateTimeFormat));
        case QMetaType::QDate:
            return value.toDate().startOfDay().toString(QLatin1String(kDateTimeFormat));
        default:
            return value;
    }
}

// Converts by the declared type rather than the value's own type, e.g. "42" under Integer binds as
// qlonglong 42. DateTime defers to the one-argument form, so a non-date value passes through
// unchanged.
QVariant toBindValue(const QVariant& value, ParamType type) {
    if (value.isNull() || !value.isValid()) return QVariant();
    switch (type) {
        case ParamType::String:
            return value.toString();
        case ParamType::Integer:
            return value.toLongLong();
        case ParamType::Boolean:
            return value.toBool();
        case ParamType::Float:
            return value.toDouble();
        case ParamType::DateTime:
            return toBindValue(value);
    }
    // Reached only for a value outside the five listed types.
    return value;
}

}  // namespace db
