#pragma once

#include "Param.h"
#include "ResultSet.h"

#include <QString>

namespace db {

// One parameter of a stored procedure as the database declares it.
struct DeclaredParam {
    QString name;  // without '@'
    bool output = false;
};

inline constexpr int kDefaultCommandTimeout = 30;  // seconds
inline constexpr int kOpenTimeout = 5;             // seconds

// The one way feature code talks to a database. Statements are T-SQL texts with `:NAME`
// placeholders (also "EXEC ap_X :A,:B"); each backend runs them in its own way.
class Database {
public:
    virtual ~Database() = default;

    virtual void open() = 0;  // throws DbError with the driver's text
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Closes and opens again with the same connection settings.
    virtual void reopen() {
        close();
        open();
    }

    // Query form: runs the statement and returns its (first) result set.
    virtual ResultSet query(const QString& sql, const Params& params = {},
                            int timeoutSeconds = kDefaultCommandTimeout) = 0;
    // Runs a statement that returns no rows; gives the number of affected rows (or -1).
    virtual int execute(const QString& sql, const Params& params = {},
                        int timeoutSeconds = kDefaultCommandTimeout) = 0;
    // Procedure form: parameters declared in call order. Output values are written back into
    // `call` once the rows have been read.
    virtual ResultSet callProcedure(ProcedureCall& call, int timeoutSeconds = kDefaultCommandTimeout) = 0;

    // The procedure's parameters in the order the database declares them. Throws DbError when
    // the procedure is unknown or the backend cannot tell.
    virtual QList<DeclaredParam> declaredParameters(const QString& procedure);
    // Named form: the caller sets parameters by name, in any order, as on a parameter list
    // fetched from the server. The call is sent in the declared order; a declared parameter the
    // caller did not set goes as NULL, a name the procedure does not declare is refused before
    // anything runs. Outputs come back into `call` by name.
    ResultSet callByName(ProcedureCall& call, int timeoutSeconds = kDefaultCommandTimeout);

    // Begins a transaction unless one is open; returns true when this call began it.
    virtual bool beginTransaction() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual bool inTransaction() const = 0;
};

// Rolls back on scope exit unless commit() was called. When a transaction was already open
// on entry the guard neither commits nor rolls back: the outer owner decides.
class TransactionGuard final {
public:
    explicit TransactionGuard(Database& db) : m_db(db), m_owner(db.beginTransaction()) {}
    ~TransactionGuard() {
        if (m_owner && !m_done) {
            try {
                m_db.rollback();
            } catch (...) {
            }
        }
    }
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    void commit() {
        if (m_owner && !m_done) m_db.commit();
        m_done = true;
    }

private:
    Database& m_db;
    bool m_owner;
    bool m_done = false;
};

}  // namespace db
