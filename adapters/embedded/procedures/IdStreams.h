#pragma once

#include <QString>
#include <QVariantList>
#include <QtGlobal>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;

namespace embedded {

class SqliteStatement;

// Product ids in rising order from one source (an index range, the full-text index, a list),
// read lazily so that a search can stop as soon as it has its rows.
class IdStream {
public:
    static constexpr qint64 kEnd = std::numeric_limits<qint64>::max();
    virtual ~IdStream() = default;
    // The smallest id >= target, or kEnd. Targets never decrease between calls.
    virtual qint64 seek(qint64 target) = 0;
    // About which share of the ids up to `lastId` the stream holds, from its first rows; read
    // before the first seek.
    virtual double density(qint64 lastId) = 0;
};

// A statement "SELECT id ... WHERE id >= ?1 ... ORDER BY id" with its other values bound from
// ?2 on. Near targets are reached by stepping, far ones by running the statement again from the
// target, which the index answers with one seek.
class SqlStream final : public IdStream {
public:
    SqlStream(sqlite3* h, const QString& sql, const QVariantList& values);
    ~SqlStream() override;
    qint64 seek(qint64 target) override;
    double density(qint64 lastId) override;

private:
    sqlite3* m_h;
    QString m_sql;
    QVariantList m_values;
    std::unique_ptr<SqliteStatement> m_st;
    qint64 m_current = -1;
    bool m_started = false;
    bool m_done = false;
};

class VectorStream final : public IdStream {
public:
    explicit VectorStream(std::vector<qint64> sortedIds) : m_ids(std::move(sortedIds)) {}
    qint64 seek(qint64 target) override;
    double density(qint64 lastId) override { return lastId > 0 ? double(m_ids.size()) / double(lastId) : 0; }

private:
    std::vector<qint64> m_ids;
    size_t m_pos = 0;
};

// Ids in any of the parts.
class UnionStream final : public IdStream {
public:
    explicit UnionStream(std::vector<std::unique_ptr<IdStream>> parts) : m_parts(std::move(parts)) {}
    qint64 seek(qint64 target) override;
    double density(qint64 lastId) override;

private:
    std::vector<std::unique_ptr<IdStream>> m_parts;
};

// Calls `found` for every id that all streams hold, in rising order, until it returns false or
// a stream ends. Each stream jumps straight to the largest id another one has reached, so the
// work follows the sparsest stream rather than the densest.
void intersect(std::vector<std::unique_ptr<IdStream>>& streams, const std::function<bool(qint64)>& found);

}  // namespace embedded
