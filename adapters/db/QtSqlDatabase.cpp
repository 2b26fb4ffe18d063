/*
 * Implements Database over one Qt SQL connection per instance, registered under a unique name. A
 * statement goes through preparedQuery, statementPrepared, binding, beginCommand, exec, readAll
 * and endCommand, and can then be returned to a cache keyed by its text. Procedure calls use the
 * ODBC call escape, or a T-SQL batch when a text output is declared. The transaction flag and the
 * declared-parameter cache are reset on each open, and subclasses hook in through
 * statementPrepared, connectionLost, afterOpen, beforeClose and the command brackets.
 */
#include "QtSqlDatabase.h"

#include "DbError.h"

#include <QAtomicInteger>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace db {

namespace {
QString nextConnectionName() {
    static QAtomicInteger<int> counter;
    // fetchAndAdd returns the old value, so names run ordavia-1, ordavia-2 and on, unique across
    // threads.
    return QStringLiteral("ordavia-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

QString errorText(const QSqlError& e) {
    // The database's own text when it has one; the driver's otherwise.
    QString t = e.databaseText();
    // Falls back from the database text to the driver text, then to the combined text, whenever
    // the earlier one is empty.
    if (t.isEmpty()) t = e.driverText();
    if (t.isEmpty()) t = e.text();
    return t;
}
}  // namespace

// Only registers and configures the connection; nothing connects until open.
QtSqlDatabase::QtSqlDatabase(const QString& driver, QString databaseName, QString connectOptions)
    : m_connectionName(nextConnectionName()) {
    QSqlDatabase d = QSqlDatabase::addDatabase(driver, m_connectionName);
    d.setDatabaseName(databaseName);
    d.setConnectOptions(connectOptions);
}

QtSqlDatabase::~QtSqlDatabase() {
    dropPrepared();
    {
        // The local handle lives in its own scope so that no QSqlDatabase copy remains when
        // removeDatabase runs, as Qt expects.
        QSqlDatabase d = QSqlDatabase::database(m_connectionName, false);
        if (d.isOpen()) {
            d.close();
        }
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

DbError QtSqlDatabase::failure(const QSqlError& error, const QString& statement) const {
    return DbError(errorText(error), statement, connectionLost(error));
}

QSqlDatabase QtSqlDatabase::handle() const { return QSqlDatabase::database(m_connectionName, false); }

void QtSqlDatabase::open() {
    QSqlDatabase d = handle();
    if (d.isOpen()) return;
    if (!d.open()) throw failure(d.lastError(), QStringLiteral("open"));
    // A fresh session has no transaction and may see changed procedures, so the flag and the
    // parameter cache are reset before afterOpen runs.
    m_inTransaction = false;
    m_declared.clear();
    afterOpen();
}

void QtSqlDatabase::close() {
    QSqlDatabase d = handle();
    if (!d.isOpen()) return;
    // beforeClose runs while the connection still works, and kept statements are finished before
    // it goes.
    beforeClose();
    dropPrepared();
    d.close();
    m_inTransaction = false;
}

bool QtSqlDatabase::isOpen() const { return handle().isOpen(); }

ResultSet QtSqlDatabase::readAll(QSqlQuery& q, const QString& sql) {
    QStringList columns;
    const QSqlRecord rec = q.record();
    columns.reserve(rec.count());
    for (int i = 0; i < rec.count(); ++i) columns << rec.fieldName(i);
    ResultSet rs(sql, columns);
    const int n = int(columns.size());
    // With no columns (a statement returning no rows), nothing is fetched and no error is checked.
    if (n > 0) {
        while (q.next()) {
            std::vector<QVariant> row(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i) row[size_t(i)] = q.value(i);
            rs.appendRow(std::move(row));
        }
        // next() returns false both at the end and on a fetch failure, so the query's error tells
        // the two apart.
        if (q.lastError().isValid() && q.lastError().type() != QSqlError::NoError)
            throw failure(q.lastError(), sql);
    }
    return rs;
}

namespace {
// Statement texts that carry literals vary without end; the kept ones are simply dropped when
// there are too many.
constexpr int kKeptPreparedLimit = 128;
}  // namespace

void QtSqlDatabase::dropPrepared() {
    for (QSqlQuery& q : m_prepared) q.finish();
    m_prepared.clear();
}

QSqlQuery QtSqlDatabase::preparedQuery(const QString& sql) {
    // A kept statement is taken out while it runs: a statement run again from inside this run
    // (a procedure reading through the same connection) prepares its own.
    if (m_keepPrepared) {
        const auto it = m_prepared.find(sql);
        if (it != m_prepared.end()) {
            QSqlQuery q = *it;
            m_prepared.erase(it);
            return q;
        }
    }
    // A miss prepares afresh as a forward-only query, so rows are read once and not kept for
    // scrolling.
    QSqlQuery q(handle());
    q.setForwardOnly(true);
    if (!q.prepare(sql)) throw failure(q.lastError(), sql);
    return q;
}

ResultSet QtSqlDatabase::run(const QString& sql, const Params& params, int timeoutSeconds, int* affected) {
    // Checked before preparing, so a closed connection gives the closedConnection error, marked as
    // lost.
    if (!isOpen()) throw DbError::closedConnection(sql);
    QSqlQuery q = preparedQuery(sql);
    // Sakla's destructor returns the query to the cache on every exit from run, throws included,
    // unless keeping is off or the connection has closed meanwhile.
    struct Sakla {
        QtSqlDatabase* db;
        const QString& sql;
        QSqlQuery& q;
        ~Sakla() {
            if (!db->m_keepPrepared || !db->isOpen()) return;
            q.finish();
            // At the limit the whole cache is dropped, not one entry, so after 128 kept texts the
            // next store leaves just one.
            if (db->m_prepared.size() >= kKeptPreparedLimit) db->dropPrepared();
            db->m_prepared.insert(sql, q);
        }
    } sakla{this, sql, q};
    statementPrepared(q, timeoutSeconds);
    // Each parameter binds to ':NAME' by its own value type; date values become the stored text.
    for (const Param& p : params) q.bindValue(QLatin1Char(':') + p.name, toBindValue(p.value));
    // endCommand follows beginCommand on every path: success, exec failure or read failure.
    beginCommand(timeoutSeconds);
    const bool ok = q.exec();
    if (!ok) {
        endCommand();
        throw failure(q.lastError(), sql);
    }
    ResultSet rs;
    try {
        rs = readAll(q, sql);
    } catch (...) {
        endCommand();
        throw;
    }
    endCommand();
    // numRowsAffected may itself be -1 when the driver cannot tell.
    if (affected) *affected = q.numRowsAffected();
    return rs;
}

ResultSet QtSqlDatabase::query(const QString& sql, const Params& params, int timeoutSeconds) {
    return run(sql, params, timeoutSeconds, nullptr);
}

int QtSqlDatabase::execute(const QString& sql, const Params& params, int timeoutSeconds) {
    int affected = -1;
    run(sql, params, timeoutSeconds, &affected);
    return affected;
}

namespace {

// True when any output or in/out parameter is text; such calls take the batch path.
bool metinCiktisiVar(const ProcedureCall& call) {
    for (const ProcParam& p : call.params())
        if (p.direction != Direction::Input && p.type == ParamType::String) return true;
    return false;
}

QString sqlTuru(ParamType t) {
    switch (t) {
        case ParamType::String: return QStringLiteral("nvarchar(4000)");
        case ParamType::Integer: return QStringLiteral("int");
        case ParamType::Boolean: return QStringLiteral("bit");
        case ParamType::Float: return QStringLiteral("float");
        case ParamType::DateTime: return QStringLiteral("datetime");
    }
    // Reached only for a value outside the five listed types.
    return QStringLiteral("sql_variant");
}

}  // namespace

// Inputs stay '?' in the EXEC, and each output becomes a variable named by its position. E.g. in A
// Integer, out B String and inOut C Float on ap_X give DECLARE @p2 nvarchar(4000); DECLARE @p3
// float = ?; EXEC ap_X ?, @p2 OUTPUT, @p3 OUTPUT; SELECT @p2 AS [B], @p3 AS [C]; all after SET
// NOCOUNT ON, which keeps row counts out of the results.
QString outputBatchText(const ProcedureCall& call) {
    QString declare, args, select;
    for (int i = 0; i < call.params().size(); ++i) {
        const ProcParam& p = call.params()[i];
        if (!args.isEmpty()) args += QStringLiteral(", ");
        if (p.direction == Direction::Input) {
            args += QStringLiteral("?");
            continue;
        }
        const QString v = QStringLiteral("@p%1").arg(i + 1);
        declare += QStringLiteral("DECLARE ") + v + QLatin1Char(' ') + sqlTuru(p.type) +
                   (p.direction == Direction::InputOutput ? QStringLiteral(" = ?;\n") : QStringLiteral(";\n"));
        args += v + QStringLiteral(" OUTPUT");
        if (!select.isEmpty()) select += QStringLiteral(", ");
        select += v + QStringLiteral(" AS [") + p.name + QLatin1Char(']');
    }
    return QStringLiteral("SET NOCOUNT ON;\n") + declare + QStringLiteral("EXEC ") + call.name() + QLatin1Char(' ') +
           args + QStringLiteral(";\nSELECT ") + select + QLatin1Char(';');
}

// A text output comes back through a variable the batch selects at its end: the driver sizes an
// in/out text buffer by its input, which would cut the server's message to the length sent.
ResultSet QtSqlDatabase::runOutputBatch(ProcedureCall& call, int timeoutSeconds) {
    const QString sql = outputBatchText(call);
    if (!isOpen()) throw DbError::closedConnection(sql);
    QSqlQuery q(handle());
    q.setForwardOnly(true);
    if (!q.prepare(sql)) throw failure(q.lastError(), sql);
    statementPrepared(q, timeoutSeconds);
    // The in/out variables' initial values come first, then the inputs in call order.
    int pos = 0;
    // In the example above, C's initial value binds at position 0 and A at position 1, matching
    // the order of the '?' markers in the text.
    for (const ProcParam& p : call.params())
        if (p.direction == Direction::InputOutput) q.bindValue(pos++, toBindValue(p.value, p.type));
    for (const ProcParam& p : call.params())
        if (p.direction == Direction::Input) q.bindValue(pos++, toBindValue(p.value, p.type));
    beginCommand(timeoutSeconds);
    if (!q.exec()) {
        endCommand();
        throw failure(q.lastError(), sql);
    }
    QList<ResultSet> sets;
    // Every result that is a select is read in order; the batch's own SELECT of the outputs comes
    // last.
    do {
        if (q.isSelect()) sets.append(readAll(q, sql));
    } while (q.nextResult());
    endCommand();
    if (sets.isEmpty()) throw DbError(QStringLiteral("Çıktı değerleri okunamadı: ") + call.name(), sql);
    const ResultSet ciktilar = sets.takeLast();
    int sutun = 0;
    for (ProcParam& p : call.params()) {
        if (p.direction == Direction::Input) continue;
        // The output columns follow call order with inputs skipped; with no row, every output
        // becomes null.
        p.value = ciktilar.rowCount() > 0 ? ciktilar.at(0, sutun) : QVariant();
        ++sutun;
    }
    // What remains first is the procedure's own first result; with none, an empty set named by the
    // batch text is returned.
    return sets.isEmpty() ? ResultSet(sql, {}) : sets.first();
}

ResultSet QtSqlDatabase::runCallEscape(ProcedureCall& call, int timeoutSeconds) {
    if (metinCiktisiVar(call)) return runOutputBatch(call, timeoutSeconds);
    QStringList marks;
    // One marker per parameter, so three give {call ap_X(?,?,?)}, bound by position.
    for (int i = 0; i < call.params().size(); ++i) marks << QStringLiteral("?");
    const QString sql = QStringLiteral("{call ") + call.name() + QStringLiteral("(") +
                        marks.join(QLatin1Char(',')) + QStringLiteral(")}");
    if (!isOpen()) throw DbError::closedConnection(sql);
    QSqlQuery q(handle());
    q.setForwardOnly(true);
    if (!q.prepare(sql)) throw failure(q.lastError(), sql);
    statementPrepared(q, timeoutSeconds);
    for (int i = 0; i < call.params().size(); ++i) {
        const ProcParam& p = call.params()[i];
        // Call directions map to Qt's In, Out and InOut, and pure outputs get a typed placeholder
        // value instead of their own.
        QSql::ParamType dir = QSql::In;
        if (p.direction == Direction::Output) dir = QSql::Out;
        if (p.direction == Direction::InputOutput) dir = QSql::InOut;
        QVariant v = toBindValue(p.value, p.type);
        if (p.direction == Direction::Output) {
            // The driver sizes an output buffer from the bound value's type.
            switch (p.type) {
                case ParamType::String: v = QString(4000, QLatin1Char(' ')); break;
                case ParamType::Integer: v = 0; break;
                case ParamType::Boolean: v = false; break;
                case ParamType::Float: v = 0.0; break;
                case ParamType::DateTime: v = QDateTime(); break;
            }
        }
        q.bindValue(i, v, dir);
    }
    beginCommand(timeoutSeconds);
    if (!q.exec()) {
        endCommand();
        throw failure(q.lastError(), sql);
    }
    // Only the first result set is returned; later ones are read past and discarded.
    ResultSet rs = readAll(q, sql);
    // Output values arrive only after every result set has been read.
    while (q.nextResult()) {
    }
    endCommand();
    for (int i = 0; i < call.params().size(); ++i) {
        ProcParam& p = call.params()[i];
        // boundValue at each position now holds the driver's output value.
        if (p.direction != Direction::Input) p.value = q.boundValue(i);
    }
    return rs;
}

ResultSet QtSqlDatabase::callProcedure(ProcedureCall& call, int timeoutSeconds) {
    // Every procedure call goes through the call escape, which itself switches to the batch when
    // there are text outputs.
    return runCallEscape(call, timeoutSeconds);
}

namespace {
// The parameters of a procedure in declaration order, with their '@'.
constexpr char kParametreKatalogu[] =
    "SELECT name, is_output FROM sys.parameters WHERE object_id = OBJECT_ID(:YORDAM) AND parameter_id > 0 "
    "ORDER BY parameter_id";
}  // namespace

QList<DeclaredParam> QtSqlDatabase::declaredParameters(const QString& procedure) {
    // The cache key is the lowercased name, so lookups ignore case; the cache is emptied on each
    // open.
    const QString anahtar = procedure.toLower();
    const auto bilinen = m_declared.constFind(anahtar);
    if (bilinen != m_declared.constEnd())
        return bilinen.value();
    ResultSet rs = query(QLatin1String(kParametreKatalogu), {{QStringLiteral("YORDAM"), procedure}});
    QList<DeclaredParam> out;
    for (int r = 0; r < rs.rowCount(); ++r) {
        QString ad = rs.at(r, 0).toString();
        // sys.parameters names carry '@', which is stripped here to match ProcParam names.
        if (ad.startsWith(QLatin1Char('@')))
            ad = ad.mid(1);
        out.append({ad, rs.at(r, 1).toBool()});
    }
    if (out.isEmpty()) {
        // A procedure without parameters and an unknown one look alike in sys.parameters.
        ResultSet var = query(QStringLiteral("SELECT OBJECT_ID(:YORDAM) AS ID"), {{QStringLiteral("YORDAM"), procedure}});
        // A missing row or a null OBJECT_ID means the procedure is unknown. That case throws and
        // is not cached, while a parameterless procedure is cached as an empty list.
        if (var.rowCount() == 0 || var.at(0, 0).isNull())
            throw DbError(QStringLiteral("Could not find stored procedure '%1'.").arg(procedure), procedure);
    }
    m_declared.insert(anahtar, out);
    return out;
}

bool QtSqlDatabase::beginTransaction() {
    // When a transaction is already open this returns false, so a TransactionGuard made inside it
    // neither commits nor rolls back.
    if (m_inTransaction) return false;
    QSqlDatabase d = handle();
    if (!d.transaction()) throw failure(d.lastError(), QStringLiteral("BEGIN TRANSACTION"));
    m_inTransaction = true;
    return true;
}

void QtSqlDatabase::commit() {
    if (!m_inTransaction) return;
    QSqlDatabase d = handle();
    if (!d.commit()) throw failure(d.lastError(), QStringLiteral("COMMIT"));
    // The flag clears only after a successful commit, so a failed one leaves the transaction open
    // for rollback.
    m_inTransaction = false;
}

void QtSqlDatabase::rollback() {
    if (!m_inTransaction) return;
    // The flag clears before the driver call, so even a failed rollback leaves the backend out of
    // its transaction.
    m_inTransaction = false;
    QSqlDatabase d = handle();
    if (!d.rollback()) throw failure(d.lastError(), QStringLiteral("ROLLBACK"));
}

}  // namespace db
