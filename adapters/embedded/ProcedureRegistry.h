#pragma once

#include "db/Database.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

struct sqlite3;

namespace embedded {

// What a stored procedure of the embedded company database gets when it runs.
class ProcedureContext final {
public:
    ProcedureContext(db::Database& native, const db::ProcedureCall& call, sqlite3* handle = nullptr)
        : m_db(native), m_call(call), m_handle(handle) {}

    // The same connection, in SQLite's own dialect (no translation, no procedure dispatch).
    db::Database& db() { return m_db; }
    // The connection's SQLite handle, for procedures that step their own statements (the product
    // search seeks through several indexes row by row); null when the caller has none.
    sqlite3* sqliteHandle() const { return m_handle; }

    // Input value by declared name (case-insensitive); NULL is an invalid/null QVariant.
    QVariant in(const QString& name) const;
    QString text(const QString& name) const { return in(name).toString(); }
    qint64 integer(const QString& name) const { return in(name).toLongLong(); }
    double number(const QString& name) const { return in(name).toDouble(); }
    bool boolean(const QString& name) const;
    bool isNull(const QString& name) const { return in(name).isNull(); }

    void setOut(const QString& name, const QVariant& value);
    const QHash<QString, QVariant>& outputs() const { return m_out; }

private:
    db::Database& m_db;
    const db::ProcedureCall& m_call;
    sqlite3* m_handle = nullptr;
    QHash<QString, QVariant> m_out;  // lower-cased name -> value
};

using ProcedureBody = std::function<db::ResultSet(ProcedureContext&)>;

struct ProcedureParam {
    QString name;  // without '@'
    db::ParamType type = db::ParamType::String;
    db::Direction direction = db::Direction::Input;
};

// A procedure's contract: parameters in call order, and the body that answers it.
struct ProcedureDef {
    QString name;
    QList<ProcedureParam> params;
    ProcedureBody body;
};

// The `ap_` procedures the embedded database answers, found by name case-insensitively.
class ProcedureRegistry final {
public:
    // Throws std::logic_error naming the procedure when one of that name (in any case) is
    // already registered.
    void add(ProcedureDef def);
    const ProcedureDef* find(const QString& name) const;
    QStringList names() const;

    // Every procedure this program implements.
    static const ProcedureRegistry& standard();

private:
    QHash<QString, ProcedureDef> m_defs;  // lower-cased name
};

// Registers every group of procedures (procedures/<Group>Procedures.cpp; see Procedures.cpp).
void registerCoreProcedures(ProcedureRegistry& r);

}  // namespace embedded
