#pragma once

#include "Database.h"
#include "DbError.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

class QSqlError;
class QSqlQuery;

namespace db {

// The T-SQL batch that runs a call with text outputs: each output in a variable, selected last.
QString outputBatchText(const ProcedureCall& call);

// The common QtSql implementation: one named QSqlDatabase connection, statements prepared
// with bound values and read in full. Backends say how to open and may rewrite statements.
class QtSqlDatabase : public Database {
public:
    ~QtSqlDatabase() override;

    void open() override;
    void close() override;
    bool isOpen() const override;

    ResultSet query(const QString& sql, const Params& params = {},
                    int timeoutSeconds = kDefaultCommandTimeout) override;
    int execute(const QString& sql, const Params& params = {},
                int timeoutSeconds = kDefaultCommandTimeout) override;
    ResultSet callProcedure(ProcedureCall& call, int timeoutSeconds = kDefaultCommandTimeout) override;
    // From the server's catalogue, read once per procedure and connection.
    QList<DeclaredParam> declaredParameters(const QString& procedure) override;

    bool beginTransaction() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override { return m_inTransaction; }

    const QString& connectionName() const { return m_connectionName; }
    QSqlDatabase handle() const;

protected:
    // `driver` is a QtSql driver name ("QSQLITE", "QODBC").
    QtSqlDatabase(const QString& driver, QString databaseName, QString connectOptions);

    // Hooks for backends.
    virtual void afterOpen() {}
    virtual void beforeClose() {}
    virtual void beginCommand(int timeoutSeconds) {}
    virtual void endCommand() {}
    // Called once a statement is prepared, before values are bound (per-statement options).
    virtual void statementPrepared(QSqlQuery& q, int timeoutSeconds) {}
    // Whether a driver error means the connection itself is gone (the backend knows its
    // driver's codes and texts).
    virtual bool connectionLost(const QSqlError& error) const { return false; }

    // The DbError of a driver error: the server's text, the statement, the backend's verdict.
    DbError failure(const QSqlError& error, const QString& statement) const;

    // Runs one statement as given (no rewriting) and reads every row.
    ResultSet run(const QString& sql, const Params& params, int timeoutSeconds, int* affected);
    // Procedure form over a driver that speaks ODBC call escapes.
    ResultSet runCallEscape(ProcedureCall& call, int timeoutSeconds);
    ResultSet runOutputBatch(ProcedureCall& call, int timeoutSeconds);

    // Keeps statements prepared on this connection for the next run of the same text. Only for
    // drivers whose prepared statements stay valid across runs and survive an error (SQLite).
    void setKeepPrepared(bool keep) { m_keepPrepared = keep; }

private:
    ResultSet readAll(QSqlQuery& q, const QString& sql);
    QSqlQuery preparedQuery(const QString& sql);
    void dropPrepared();

    QString m_connectionName;
    bool m_inTransaction = false;
    QHash<QString, QList<DeclaredParam>> m_declared;
    bool m_keepPrepared = false;
    QHash<QString, QSqlQuery> m_prepared;
};

}  // namespace db
