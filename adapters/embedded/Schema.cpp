#include "Schema.h"

#include "SqliteStatement.h"
#include "db/DbError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <sqlite3.h>

namespace embedded::schema {

namespace {

const char* folder(FileKind kind) { return kind == FileKind::Company ? "company" : "erp"; }

QString kindName(FileKind kind) {
    return kind == FileKind::Company ? QStringLiteral("Şirket veritabanı") : QStringLiteral("Netsis veritabanı");
}

// The failure names the file, since the same pragmas run on the company and the ERP file.
qint64 pragmaValue(sqlite3* h, const char* pragma, const QString& fileName) {
    try {
        SqliteStatement st(h, QString::fromLatin1(pragma));
        return st.step() ? st.integer(0) : 0;
    } catch (const db::DbError& e) {
        throw db::DbError(e.serverText(),
                          QString::fromLatin1(pragma) + QStringLiteral(" (") + fileName + QStringLiteral(")"));
    }
}

// Migration number from a resource name such as "003_returns.sql".
int scriptNumber(const QString& path) {
    // For example, "003_returns.sql" gives 3, while "session.sql" does not match and gives 0, so
    // it is never treated as a migration.
    static const QRegularExpression rx(QStringLiteral(R"((\d+)_[^/]*\.sql$)"));
    const QRegularExpressionMatch m = rx.match(path);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

}  // namespace

int applicationId(FileKind kind) {
    // "ORDV" and "ORNX": marks a file as ours, so a foreign SQLite file is never written to.
    return kind == FileKind::Company ? 0x4F524456 : 0x4F524E58;
}

QStringList migrations(FileKind kind) {
    QDir dir(QStringLiteral(":/schema/") + QLatin1String(folder(kind)));
    QStringList out;
    const QStringList names = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    // Files without a positive number, such as session.sql, are left out of the list.
    for (const QString& n : names)
        if (scriptNumber(n) > 0) out << dir.filePath(n);
    // QDir::Name sorts as text, so "10_x" would come before "9_x"; sorting by the parsed number
    // keeps numeric order.
    std::sort(out.begin(), out.end(),
              [](const QString& a, const QString& b) { return scriptNumber(a) < scriptNumber(b); });
    return out;
}

int latestVersion(FileKind kind) {
    const QStringList m = migrations(kind);
    // The list is sorted, so its last entry has the highest number; with no scripts the latest
    // version is 0.
    return m.isEmpty() ? 0 : scriptNumber(m.last());
}

QString readResource(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

void runScript(sqlite3* h, const QString& script, const QString& name) {
    const QByteArray sql = script.toUtf8();
    char* err = nullptr;
    if (sqlite3_exec(h, sql.constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        // sqlite3_exec fills err for most failures; when it does not, the connection's last
        // message is used instead.
        const QString msg = err ? QString::fromUtf8(err) : QString::fromUtf8(sqlite3_errmsg(h));
        sqlite3_free(err);
        throw db::DbError(msg, name);
    }
}

void prepare(sqlite3* h, FileKind kind, const QString& fileName) {
    const QString shown = QDir::toNativeSeparators(fileName);
    qint64 appId = 0;
    qint64 tables = 0;
    try {
        appId = pragmaValue(h, "PRAGMA application_id", fileName);
        tables = pragmaValue(h, "SELECT count(*) FROM sqlite_master", fileName);
    } catch (const db::DbError& e) {
        // Not an SQLite file at all ("file is not a database").
        throw db::DbError(QStringLiteral("%1 dosyası bu programa ait değil, açılmadı: %2 (%3)")
                              .arg(kindName(kind), shown, e.serverText()),
                          e.statement());
    }
    // Accepted are a file carrying this kind's id, or a file with id 0 and no tables, which is a
    // new empty file; a file with the other kind's id, or with id 0 and tables, is refused.
    if (appId != applicationId(kind) && (appId != 0 || tables > 0))
        throw db::DbError(
            QStringLiteral("%1 dosyası bu programa ait değil, açılmadı: %2").arg(kindName(kind), shown),
            QStringLiteral("PRAGMA application_id"));

    const qint64 version = pragmaValue(h, "PRAGMA user_version", fileName);
    const int latest = latestVersion(kind);
    // A version above every script here means tables this build may not know, so the file is
    // refused before anything is written.
    if (version > latest)
        throw db::DbError(QStringLiteral("%1 dosyası programın bu sürümünden daha yeni (dosya sürümü %2, "
                                         "desteklenen en yüksek sürüm %3), açılmadı: %4")
                              .arg(kindName(kind))
                              .arg(version)
                              .arg(latest)
                              .arg(shown),
                          QStringLiteral("PRAGMA user_version"));

    for (const QString& path : migrations(kind)) {
        const int number = scriptNumber(path);
        // For example, with user_version 2 and scripts 1, 2 and 3, only script 3 runs.
        if (number <= version) continue;
        const QString script = readResource(path);
        // Each script and its version stamp land together or not at all.
        runScript(h, QStringLiteral("BEGIN IMMEDIATE"), path);
        try {
            // Another program instance may have migrated while we waited for the lock.
            if (pragmaValue(h, "PRAGMA user_version", fileName) >= number) {
                runScript(h, QStringLiteral("COMMIT"), path);
                continue;
            }
            runScript(h, script, path);
            runScript(h,
                      QStringLiteral("PRAGMA application_id=%1; PRAGMA user_version=%2;")
                          .arg(applicationId(kind))
                          .arg(number),
                      path);
            runScript(h, QStringLiteral("COMMIT"), path);
        } catch (...) {
            // Errors from ROLLBACK are ignored so the original exception is the one that
            // propagates.
            sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }
}

}  // namespace embedded::schema
