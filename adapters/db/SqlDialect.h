#pragma once

#include <QString>

namespace db {

// Rewrites one T-SQL statement text, as SQL Server would receive it, into SQLite's dialect
// so that the same text runs against the embedded company database. `:NAME` placeholders and
// string literals pass through unchanged.
QString translateToSqlite(const QString& tsql);

}  // namespace db
