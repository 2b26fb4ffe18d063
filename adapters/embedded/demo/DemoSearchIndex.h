#pragma once

#include "embedded/SqliteStatement.h"

#include <QString>
#include <QtGlobal>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;

namespace embedded::demo {

// Builds the products' trigram search index (TB_STOKARAMA) on a thread of its own, in a private
// in-memory database, while the company connection writes the products and their indexes; then
// writes the finished index into the company file. Building it in the company file after the
// load would put the largest single piece of work of a big catalogue behind everything else on
// one core.
//
// The private table is declared with the company file's own definition and settings and fed
// the same texts in the same order as a 'rebuild' reads them, so it holds what 'rebuild' would
// have written (in fewer, larger segments: see kHashBytes).
class SearchIndexBuilder final {
public:
    // On the company connection, before the load: reads the index definition and settings.
    // `expectedRows` only spaces out the texts kept for the check of install().
    SearchIndexBuilder(sqlite3* company, qint64 expectedRows);
    ~SearchIndexBuilder();
    SearchIndexBuilder(const SearchIndexBuilder&) = delete;
    SearchIndexBuilder& operator=(const SearchIndexBuilder&) = delete;

    // On the builder's thread, in rising rowid order: one product's search text, folded, as
    // TB_STOKSABIT.ARAMA holds it.
    void add(qint64 rowid, std::string_view text);
    // On the builder's thread, after the last add.
    void finish();

    // Once the builder's thread has ended and no connection holds a lock on the company file:
    // replaces the file's (empty) index by the built one through a connection of its own.
    // Returns false, leaving the file alone, when a sample of the texts does not match the
    // ARAMA column of the file; the caller then builds the index there.
    bool install(const QString& companyFile);

private:
    void exec(const char* sql);

    sqlite3* m_db = nullptr;
    std::optional<SqliteStatement> m_insert;
    qint64 m_sampleStep = 1;
    qint64 m_rows = 0;
    qint64 m_lastRowid = 0;
    std::vector<std::pair<qint64, std::string>> m_samples;
};

}  // namespace embedded::demo
