#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace db {

enum class ParamType { String, Integer, Boolean, Float, DateTime };
enum class Direction { Input, Output, InputOutput };

// A null QVariant (QVariant()) is SQL NULL, whatever the declared type.
struct Param {
    QString name;  // without ':' or '@'
    QVariant value;
};

using Params = QList<Param>;

// One declared parameter of the procedure form: created in call order with name, type and direction.
struct ProcParam {
    QString name;  // without '@'
    ParamType type = ParamType::String;
    Direction direction = Direction::Input;
    QVariant value;  // input value; after the call, the output value
};

// The procedure form of a call: name, then the parameters in call order.
class ProcedureCall final {
public:
    explicit ProcedureCall(QString name) : m_name(std::move(name)) {}

    ProcedureCall& in(const QString& name, ParamType type, const QVariant& value) {
        m_params.append({name, type, Direction::Input, value});
        return *this;
    }
    ProcedureCall& out(const QString& name, ParamType type) {
        m_params.append({name, type, Direction::Output, QVariant()});
        return *this;
    }
    ProcedureCall& inOut(const QString& name, ParamType type, const QVariant& value) {
        m_params.append({name, type, Direction::InputOutput, value});
        return *this;
    }

    const QString& name() const { return m_name; }
    const QList<ProcParam>& params() const { return m_params; }
    QList<ProcParam>& params() { return m_params; }

    // Output value by name (case-insensitive), readable after the call; throws when the
    // call declares no such parameter.
    QVariant output(const QString& name) const;
    void setOutput(const QString& name, const QVariant& value);

private:
    QString m_name;
    QList<ProcParam> m_params;
};

struct DeclaredParam;
// The call rearranged into the declared order (see Database::callByName); throws DbError for a
// parameter the declaration does not have.
ProcedureCall inDeclaredOrder(const ProcedureCall& call, const QList<DeclaredParam>& declared);

// Normalises a value for binding: QDateTime/QDate become the stored text form
// "yyyy-MM-dd HH:mm:ss", bool stays bool, null stays null.
QVariant toBindValue(const QVariant& value, ParamType type);
QVariant toBindValue(const QVariant& value);

// Stored text form of date-times in the embedded database.
inline constexpr const char* kDateTimeFormat = "yyyy-MM-dd HH:mm:ss";

}  // namespace db
