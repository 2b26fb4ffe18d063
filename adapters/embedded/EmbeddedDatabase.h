#pragma once

#include "ProcedureRegistry.h"
#include "db/QtSqlDatabase.h"

#include <QString>
#include <memory>

struct sqlite3;

namespace embedded {

// Where the embedded company database and its ERP companion live.
// With `companyFile` empty, the ERP file alone is opened (the Netsis connection).
struct EmbeddedFiles {
    QString companyFile;  // the company database (tb_/VW_ tables, ap_ procedures)
    QString erpFile;      // the ERP company tables (TBL...), attached as schema "erp"; may be empty
    // "<user>.t<terminal>.v<version>" as SQL Server would see it; while a company connection with
    // such a name is open, TB_OTURUM holds a row for it (the server's process list stands in here).
    QString applicationName = {};
};

// The company database as a local SQLite file. Statements arrive in T-SQL and are translated;
// "EXEC ap_X ..." and the procedure form are answered by the procedure registry. The ERP
// file is attached so ERP tables are reachable by their plain names. WAL mode and a busy
// time-out let several program instances share the files.
class EmbeddedDatabase final : public db::QtSqlDatabase {
public:
    explicit EmbeddedDatabase(EmbeddedFiles files,
                              const ProcedureRegistry& procedures = ProcedureRegistry::standard());
    ~EmbeddedDatabase() override;

    db::ResultSet query(const QString& sql, const db::Params& params = {},
                        int timeoutSeconds = db::kDefaultCommandTimeout) override;
    int execute(const QString& sql, const db::Params& params = {},
                int timeoutSeconds = db::kDefaultCommandTimeout) override;
    db::ResultSet callProcedure(db::ProcedureCall& call,
                                int timeoutSeconds = db::kDefaultCommandTimeout) override;
    // The registry's declaration of the procedure.
    QList<db::DeclaredParam> declaredParameters(const QString& procedure) override;

    // The same connection without translation, for the procedures and the schema.
    db::Database& native();

    const EmbeddedFiles& files() const { return m_files; }
    sqlite3* sqliteHandle() const;
    bool erpOnly() const { return m_files.companyFile.isEmpty(); }

    // Runs several SQLite statements separated by ';' (schema scripts).
    void executeScript(const QString& script);

protected:
    void afterOpen() override;
    void beforeClose() override;
    void beginCommand(int timeoutSeconds) override;
    void endCommand() override;
    bool connectionLost(const QSqlError& error) const override;

private:
    class NativeView;
    friend class NativeView;

    db::ResultSet dispatchExec(const QString& sql, const db::Params& params, int timeoutSeconds);
    db::ResultSet runProcedure(const ProcedureDef& def, db::ProcedureCall& call, int timeoutSeconds);
    void recordSession();
    void removeSession();
    void noteActivity();

    EmbeddedFiles m_files;
    const ProcedureRegistry& m_procedures;
    std::unique_ptr<NativeView> m_native;
    qint64 m_deadlineMs = 0;
    int m_commandDepth = 0;
    bool m_sessionRecorded = false;
};

}  // namespace embedded
