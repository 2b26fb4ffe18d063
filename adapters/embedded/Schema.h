#pragma once

#include <QString>
#include <QStringList>

struct sqlite3;

namespace embedded {

// The two kinds of file the embedded installation keeps.
enum class FileKind { Company, Erp };

// Schema scripts live as resources: ":/schema/company/NNN_name.sql" and ":/schema/erp/NNN_name.sql",
// run once each in name order; the file's user_version is the number of the last one applied.
// ":/schema/company/session.sql" is run on every company connection after the ERP file is attached
// (TEMP views that join both files; SQLite keeps such views out of a file's own schema).
namespace schema {

int applicationId(FileKind kind);    // stamped into the file's header
QStringList migrations(FileKind kind);  // resource paths, in order
int latestVersion(FileKind kind);

// Makes the file at `h`'s main schema ready: refuses a foreign or newer file (DbError with a
// Turkish message, the file untouched), then applies missing scripts, each in a transaction.
// Existing data is never dropped.
void prepare(sqlite3* h, FileKind kind, const QString& fileName);

// Runs a script of statements separated by ';'. Throws DbError with SQLite's text.
void runScript(sqlite3* h, const QString& script, const QString& name);

QString readResource(const QString& path);

}  // namespace schema
}  // namespace embedded
