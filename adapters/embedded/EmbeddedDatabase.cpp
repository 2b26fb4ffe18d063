/*
 * Serves the company database from local SQLite files: ordinary T-SQL is translated before it
 * runs, while "EXEC ..." text and procedure calls go to the procedure registry, which checks the
 * arguments against the declaration, converts inputs to their declared types, runs the body under
 * a deadline and copies outputs back. Opening prepares each file through a short connection of its
 * own, then registers functions, switches to WAL, attaches the ERP file as "erp" and records a
 * session row, which closing removes. NativeView exposes the same connection without translation
 * or EXEC dispatch, for procedure bodies, scripts and session bookkeeping. Commands nest: only the
 * outermost one sets a deadline, which a progress handler polls.
 */
#include "EmbeddedDatabase.h"

#include "Schema.h"
#include "SqlFunctions.h"
#include "SqliteStatement.h"
#include "db/DbError.h"
#include "db/SqlDialect.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlDriver>
#include <QSysInfo>
#include <sqlite3.h>

#include <optional>

namespace embedded {

// The connection as SQLite sees it: statements run as written, no procedure dispatch.
class EmbeddedDatabase::NativeView final : public db::Database {
public:
    // Holds a reference to its owner, which keeps it in m_native, so the view lives exactly as
    // long as the connection.
    explicit NativeView(EmbeddedDatabase& owner) : m_owner(owner) {}
    void open() override { m_owner.open(); }
    void close() override { m_owner.close(); }
    bool isOpen() const override { return m_owner.isOpen(); }
    db::ResultSet query(const QString& sql, const db::Params& params, int timeoutSeconds) override {
        // Goes straight to run, skipping isExec and translateToSqlite, so the text must already be
        // SQLite; a null count pointer means no affected-row count is wanted.
        return m_owner.run(sql, params, timeoutSeconds, nullptr);
    }
    int execute(const QString& sql, const db::Params& params, int timeoutSeconds) override {
        int affected = -1;
        m_owner.run(sql, params, timeoutSeconds, &affected);
        return affected;
    }
    // Procedure calls still reach the registry through the owner; only plain statements differ
    // from the outer interface.
    db::ResultSet callProcedure(db::ProcedureCall& call, int timeoutSeconds) override {
        return m_owner.callProcedure(call, timeoutSeconds);
    }
    QList<db::DeclaredParam> declaredParameters(const QString& procedure) override {
        return m_owner.declaredParameters(procedure);
    }
    bool beginTransaction() override { return m_owner.beginTransaction(); }
    void commit() override { m_owner.commit(); }
    void rollback() override { m_owner.rollback(); }
    bool inTransaction() const override { return m_owner.inTransaction(); }

private:
    EmbeddedDatabase& m_owner;
};

namespace {

// The query form of a procedure call: "EXEC ap_X ..." (or EXECUTE).
bool isExec(const QString& sql) {
    // Compiled once; the whitespace required after EXEC or EXECUTE keeps words such as "EXECUTED"
    // from being taken as a procedure call.
    static const QRegularExpression execRx(QStringLiteral(R"(^\s*EXEC(UTE)?\s)"),
                                           QRegularExpression::CaseInsensitiveOption);
    return execRx.match(sql).hasMatch();
}

// SQLite calls this every 10000 virtual-machine steps and interrupts the statement on a nonzero
// return; a deadline of 0 means no limit. With a 30 s timeout begun at T ms, the deadline is T +
// 30000.
int progressHandler(void* arg) {
    const qint64 deadline = *static_cast<qint64*>(arg);
    return (deadline > 0 && QDateTime::currentMSecsSinceEpoch() > deadline) ? 1 : 0;
}

// Prepares a database file through a short connection of its own, so that a foreign file is
// refused before anything (even the WAL switch) writes to it.
void prepareFile(const QString& path, FileKind kind) {
    // READWRITE | CREATE makes a missing file; a failed open can still leave a handle, which has
    // to be closed before throwing.
    sqlite3* h = nullptr;
    const QByteArray p = path.toUtf8();
    const int rc = sqlite3_open_v2(p.constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = h ? QString::fromUtf8(sqlite3_errmsg(h)) : QStringLiteral("sqlite3_open_v2");
        sqlite3_close(h);
        throw db::DbError(msg, QStringLiteral("open ") + path, sqliteConnectionLost(rc));
    }
    // Matches the 5000 ms busy timeout of the main Qt connection.
    sqlite3_busy_timeout(h, 5000);
    // Any failure closes this short connection before the exception travels on, so the handle
    // never outlives the call.
    try {
        registerFunctions(h);
        schema::prepare(h, kind, path);
    } catch (...) {
        sqlite3_close(h);
        throw;
    }
    sqlite3_close(h);
}

}  // namespace

// The Qt connection opens the company file, or the ERP file when no company file is given; in the
// company case the ERP file is attached later in afterOpen.
EmbeddedDatabase::EmbeddedDatabase(EmbeddedFiles files, const ProcedureRegistry& procedures)
    : db::QtSqlDatabase(QStringLiteral("QSQLITE"),
                        files.companyFile.isEmpty() ? files.erpFile : files.companyFile,
                        QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000")),
      m_files(std::move(files)),
      m_procedures(procedures),
      m_native(std::make_unique<NativeView>(*this)) {
    setKeepPrepared(true);
}

// Exceptions are swallowed because a destructor must not throw.
EmbeddedDatabase::~EmbeddedDatabase() {
    // The base class closes without the hook; closing here takes the session row away too.
    try {
        close();
    } catch (...) {
    }
}

db::Database& EmbeddedDatabase::native() { return *m_native; }

// Gives null when the driver handle is missing or is not a sqlite3*; every caller here checks for
// that.
sqlite3* EmbeddedDatabase::sqliteHandle() const {
    const QVariant v = handle().driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(v.data());
}

// A native code that is not a number never counts as a lost connection.
bool EmbeddedDatabase::connectionLost(const QSqlError& error) const {
    // QSQLITE reports SQLite's result code as the native code.
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok && sqliteConnectionLost(code);
}

// Any failure closes the connection and rethrows, so no half-prepared connection is left open;
// removeSession does nothing then unless the session row was already written.
void EmbeddedDatabase::afterOpen() {
    try {
        sqlite3* h = sqliteHandle();
        if (!h) throw db::DbError(QStringLiteral("SQLite bağlantısı alınamadı"), QStringLiteral("open"));
        // The company file is checked and brought up to date before this connection touches it.
        if (erpOnly()) {
            prepareFile(m_files.erpFile, FileKind::Erp);
        } else {
            prepareFile(m_files.companyFile, FileKind::Company);
        }
        // The functions go on this connection too, because those registered in prepareFile
        // belonged to a different, now closed, handle.
        registerFunctions(h);
        executeScript(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"));
        // The product search reads pages all over the catalogue: mapped, they cost no copy out
        // of the system's file cache, and a larger page cache keeps index pages between searches.
        executeScript(QStringLiteral("PRAGMA main.mmap_size=1073741824; PRAGMA main.cache_size=-32768;"));
        if (!erpOnly() && !m_files.erpFile.isEmpty()) {
            prepareFile(m_files.erpFile, FileKind::Erp);
            // Run through the native view so the statement is not translated; the path is bound as
            // a parameter, so quotes in it need no escaping.
            native().execute(QStringLiteral("ATTACH DATABASE :path AS erp"),
                             {{QStringLiteral("path"), m_files.erpFile}});
            executeScript(QStringLiteral("PRAGMA erp.journal_mode=WAL; PRAGMA erp.synchronous=NORMAL;"));
            // A missing or empty resource simply skips this script.
            const QString session = schema::readResource(QStringLiteral(":/schema/company/session.sql"));
            if (!session.isEmpty()) executeScript(session);
        }
        // Only company connections keep a session row.
        if (!erpOnly()) recordSession();
    } catch (...) {
        close();
        throw;
    }
}

void EmbeddedDatabase::beforeClose() { removeSession(); }

namespace {

// One parsed application name: user code, terminal number, version text.
struct Oturum {
    QString kod;
    int terminal = 0;
    QString versiyon;
};

// "<user>.t<terminal>.v<version>"; the user code ends at the first ".t", as the on-line list cuts it.
std::optional<Oturum> parseApplicationName(const QString& name) {
    // The lazy first group stops at the first ".t" that is followed by digits and then ".v":
    // "ali.t3.v2.1" gives kod "ali", terminal 3, versiyon "2.1". A name without this shape yields
    // no session.
    static const QRegularExpression rx(QStringLiteral(R"(^(.+?)\.t(\d+)\.v(.*)$)"));
    const QRegularExpressionMatch m = rx.match(name);
    if (!m.hasMatch()) return std::nullopt;
    return Oturum{m.captured(1), m.captured(2).toInt(), m.captured(3)};
}

}  // namespace

// The session row is bookkeeping for the on-line list: a busy or read-only file must not stop the
// user from working, so failures here are dropped.
void EmbeddedDatabase::recordSession() {
    const std::optional<Oturum> o = parseApplicationName(m_files.applicationName);
    if (!o) return;
    const QString now = QDateTime::currentDateTime().toString(QString::fromLatin1(db::kDateTimeFormat));
    try {
        // ISPLASIYER is true when the code is a salesperson login and not a customer code;
        // SORGU_SAYISI starts at 0, and a row clashing on a unique key is replaced rather than
        // refused.
        native().execute(
            QStringLiteral("INSERT OR REPLACE INTO TB_OTURUM (KULLANICI_KODU, TERMINAL_NO, ISPLASIYER, UIP, "
                           "UVERSIYON, BAGLANTI_ZAMANI, SON_ISLEM_ZAMANI, SORGU_SAYISI) "
                           "SELECT :KOD, :TERMINAL, "
                           "EXISTS (SELECT 1 FROM TB_PLASIYER WHERE PLASIYER_GIRIS_KODU = :KOD) "
                           "AND NOT EXISTS (SELECT 1 FROM TB_CARISABIT WHERE CARI_KOD = :KOD), "
                           ":UIP, :VERSIYON, :ZAMAN, :ZAMAN, 0"),
            {{QStringLiteral("KOD"), o->kod},
             {QStringLiteral("TERMINAL"), o->terminal},
             {QStringLiteral("UIP"), QSysInfo::machineHostName()},
             {QStringLiteral("VERSIYON"), o->versiyon},
             {QStringLiteral("ZAMAN"), now}});
        // Set only after the insert succeeds; noteActivity and removeSession do nothing without
        // it.
        m_sessionRecorded = true;
    } catch (const db::DbError&) {
    }
}

// Every procedure the program calls (a search, a list, a lookup) counts as a query of its session,
// as the server's process list counts them for the on-line list.
void EmbeddedDatabase::noteActivity() {
    if (!m_sessionRecorded) return;
    const std::optional<Oturum> o = parseApplicationName(m_files.applicationName);
    if (!o) return;
    try {
        native().execute(
            QStringLiteral("UPDATE TB_OTURUM SET SORGU_SAYISI = SORGU_SAYISI + 1, SON_ISLEM_ZAMANI = :ZAMAN "
                           "WHERE KULLANICI_KODU = :KOD AND TERMINAL_NO = :TERMINAL"),
            {{QStringLiteral("ZAMAN"), QDateTime::currentDateTime().toString(QString::fromLatin1(db::kDateTimeFormat))},
             {QStringLiteral("KOD"), o->kod},
             {QStringLiteral("TERMINAL"), o->terminal}});
    } catch (const db::DbError&) {
    }
}

void EmbeddedDatabase::removeSession() {
    if (!m_sessionRecorded) return;
    // Cleared before the delete, so a failed delete is not retried by a later close.
    m_sessionRecorded = false;
    const std::optional<Oturum> o = parseApplicationName(m_files.applicationName);
    if (!o) return;
    try {
        native().execute(
            QStringLiteral("DELETE FROM TB_OTURUM WHERE KULLANICI_KODU = :KOD AND TERMINAL_NO = :TERMINAL"),
            {{QStringLiteral("KOD"), o->kod}, {QStringLiteral("TERMINAL"), o->terminal}});
    } catch (const db::DbError&) {
    }
}

// Runs through the raw handle with no translation, throwing when the connection is closed.
void EmbeddedDatabase::executeScript(const QString& script) {
    sqlite3* h = sqliteHandle();
    if (!h) throw db::DbError::closedConnection(script.left(200));
    schema::runScript(h, script, QStringLiteral("script"));
}

void EmbeddedDatabase::beginCommand(int timeoutSeconds) {
    // Nested commands (a procedure running statements) keep the outermost deadline.
    if (m_commandDepth++ > 0) return;
    m_deadlineMs = timeoutSeconds > 0 ? QDateTime::currentMSecsSinceEpoch() + qint64(timeoutSeconds) * 1000 : 0;
    if (sqlite3* h = sqliteHandle()) sqlite3_progress_handler(h, 10000, &progressHandler, &m_deadlineMs);
}

void EmbeddedDatabase::endCommand() {
    // An unmatched endCommand at depth 0 is ignored; only the outermost end clears the deadline
    // and removes the handler.
    if (m_commandDepth == 0 || --m_commandDepth > 0) return;
    m_deadlineMs = 0;
    if (sqlite3* h = sqliteHandle()) sqlite3_progress_handler(h, 0, nullptr, nullptr);
}

db::ResultSet EmbeddedDatabase::query(const QString& sql, const db::Params& params, int timeoutSeconds) {
    if (isExec(sql)) return dispatchExec(sql, params, timeoutSeconds);
    return run(db::translateToSqlite(sql), params, timeoutSeconds, nullptr);
}

int EmbeddedDatabase::execute(const QString& sql, const db::Params& params, int timeoutSeconds) {
    if (isExec(sql)) {
        // Procedure calls given as statements report no affected-row count.
        dispatchExec(sql, params, timeoutSeconds);
        return -1;
    }
    int affected = -1;
    run(db::translateToSqlite(sql), params, timeoutSeconds, &affected);
    return affected;
}

db::ResultSet EmbeddedDatabase::callProcedure(db::ProcedureCall& call, int timeoutSeconds) {
    QString name = call.name();
    // A case-insensitive "dbo." prefix is dropped before the registry lookup.
    if (name.startsWith(QLatin1String("dbo."), Qt::CaseInsensitive)) name = name.mid(4);
    const ProcedureDef* def = m_procedures.find(name);
    if (!def) throw db::DbError(QStringLiteral("Could not find stored procedure '%1'.").arg(name), name);
    // The argument count, then each name in order (ignoring case), must match the declaration
    // before anything runs.
    if (call.params().size() != def->params.size())
        throw db::DbError(QStringLiteral("Procedure or function '%1' expects %2 parameters, %3 were supplied.")
                              .arg(def->name)
                              .arg(def->params.size())
                              .arg(call.params().size()),
                          name);
    for (int i = 0; i < def->params.size(); ++i) {
        if (call.params()[i].name.compare(def->params[i].name, Qt::CaseInsensitive) != 0)
            throw db::DbError(QStringLiteral("Procedure '%1': parameter %2 is '@%3', not '@%4'.")
                                  .arg(def->name)
                                  .arg(i + 1)
                                  .arg(def->params[i].name, call.params()[i].name),
                              name);
    }
    return runProcedure(*def, call, timeoutSeconds);
}

QList<db::DeclaredParam> EmbeddedDatabase::declaredParameters(const QString& procedure) {
    QString name = procedure;
    if (name.startsWith(QLatin1String("dbo."), Qt::CaseInsensitive)) name = name.mid(4);
    const ProcedureDef* def = m_procedures.find(name);
    if (!def) throw db::DbError(QStringLiteral("Could not find stored procedure '%1'.").arg(name), name);
    QList<db::DeclaredParam> out;
    // The flag is true for any direction other than Input.
    for (const ProcedureParam& p : def->params) out.append({p.name, p.direction != db::Direction::Input});
    return out;
}

db::ResultSet EmbeddedDatabase::runProcedure(const ProcedureDef& def, db::ProcedureCall& call,
                                             int timeoutSeconds) {
    // Inputs are normalised to their declared types, as the server would convert them.
    for (int i = 0; i < def.params.size(); ++i) {
        db::ProcParam& p = call.params()[i];
        // Every parameter takes its declared type; values are converted for all but pure outputs.
        p.type = def.params[i].type;
        if (def.params[i].direction != db::Direction::Output) p.value = db::toBindValue(p.value, p.type);
    }
    // Bodies get the native view, so their SQL runs untranslated.
    ProcedureContext ctx(native(), call, sqliteHandle());
    beginCommand(timeoutSeconds);
    db::ResultSet rs;
    try {
        rs = def.body(ctx);
    } catch (...) {
        endCommand();
        throw;
    }
    endCommand();
    noteActivity();
    for (int i = 0; i < def.params.size(); ++i) {
        if (def.params[i].direction == db::Direction::Input) continue;
        // Outputs are looked up by lowercased declared name; one the body never set comes back as
        // a null QVariant.
        auto it = ctx.outputs().constFind(def.params[i].name.toLower());
        call.params()[i].value = it == ctx.outputs().constEnd() ? QVariant() : it.value();
    }
    return rs;
}

// "EXEC [dbo.]ap_X :A, :B, 5, 'x', NULL": the arguments map to the declared parameters in order.
db::ResultSet EmbeddedDatabase::dispatchExec(const QString& sql, const db::Params& params, int timeoutSeconds) {
    // Captures the procedure name, optionally prefixed by dbo (with or without brackets), and the
    // argument text with a trailing ';' dropped: "exec [dbo].[ap_X] :A, 5;" gives "ap_X" and ":A,
    // 5".
    static const QRegularExpression headRx(QStringLiteral(R"(^\s*EXEC(?:UTE)?\s+(?:\[?dbo\]?\.)?\[?(\w+)\]?\s*(.*?)\s*;?\s*$)"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = headRx.match(sql);
    if (!m.hasMatch()) throw db::DbError(QStringLiteral("Incorrect syntax near 'EXEC'."), sql);
    const QString name = m.captured(1);
    const ProcedureDef* def = m_procedures.find(name);
    if (!def) throw db::DbError(QStringLiteral("Could not find stored procedure '%1'.").arg(name), sql);

    // Split the argument list at commas outside quotes.
    QStringList args;
    const QString rest = m.captured(2);
    if (!rest.trimmed().isEmpty()) {
        QString cur;
        bool quoted = false;
        for (QChar c : rest) {
            // A doubled quote flips the state twice, so "'a,b'" and "'O''B'" stay single
            // arguments; quotes stay in the text for the literal branch.
            if (c == QLatin1Char('\'')) quoted = !quoted;
            if (c == QLatin1Char(',') && !quoted) {
                args << cur.trimmed();
                cur.clear();
            } else {
                cur += c;
            }
        }
        args << cur.trimmed();
    }
    // Blank argument text means zero arguments.
    if (args.size() != def->params.size())
        throw db::DbError(QStringLiteral("Procedure or function '%1' expects %2 parameters, %3 were supplied.")
                              .arg(def->name)
                              .arg(def->params.size())
                              .arg(args.size()),
                          sql);

    db::ProcedureCall call(def->name);
    for (int i = 0; i < args.size(); ++i) {
        QString a = args[i];
        // "@NAME = :VALUE" names the parameter explicitly; we still go by position.
        const int eq = a.indexOf(QLatin1Char('='));
        // The "@NAME =" part is discarded without checking, so "@B = :x" in first place still
        // binds to the first declared parameter.
        if (a.startsWith(QLatin1Char('@')) && eq > 0) a = a.mid(eq + 1).trimmed();
        QVariant v;
        // ":NAME" takes its value from the supplied params, matched ignoring case; an unmatched
        // name throws.
        if (a.startsWith(QLatin1Char(':'))) {
            const QString pname = a.mid(1);
            bool found = false;
            for (const db::Param& p : params)
                if (p.name.compare(pname, Qt::CaseInsensitive) == 0) {
                    v = p.value;
                    found = true;
                    break;
                }
            if (!found)
                throw db::DbError(QStringLiteral("Parameter ':%1' has no value.").arg(pname), sql);
        } else if (a.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) {
            v = QVariant();
        } else if (a.startsWith(QLatin1String("N'"), Qt::CaseInsensitive) || a.startsWith(QLatin1Char('\''))) {
            // Text after the first quote, minus the last character, with doubled quotes undone:
            // N'O''Brien' gives O'Brien.
            QString lit = a.mid(a.indexOf(QLatin1Char('\'')) + 1);
            lit.chop(1);
            v = lit.replace(QStringLiteral("''"), QStringLiteral("'"));
        } else {
            bool ok = false;
            const double d = a.toDouble(&ok);
            if (!ok) throw db::DbError(QStringLiteral("Incorrect syntax near '%1'.").arg(a), sql);
            // "1.5" becomes a double 1.5 and "5" a 64-bit 5; runProcedure converts either to the
            // declared type.
            v = a.contains(QLatin1Char('.')) ? QVariant(d) : QVariant(a.toLongLong());
        }
        const ProcedureParam& decl = def->params[i];
        // Name, type and direction always come from the declaration, never from the EXEC text.
        call.params().append({decl.name, decl.type, decl.direction, v});
    }
    return runProcedure(*def, call, timeoutSeconds);
}

}  // namespace embedded
