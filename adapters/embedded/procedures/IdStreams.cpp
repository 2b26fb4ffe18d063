/*
 * Lazy id streams for the product search, and their intersection. SqlStream keeps one prepared
 * statement open and moves forward by stepping a few rows, re-running it from the target when the
 * target is farther. VectorStream binary-searches a sorted list, and UnionStream returns the
 * smallest answer of its parts. intersect leapfrogs all streams upward until they agree on an id,
 * and relies on targets never decreasing, since each stream only moves forward.
 */
#include "IdStreams.h"

#include "embedded/SqliteStatement.h"

#include <algorithm>

namespace embedded {

namespace {

// Stepping past a few rows is cheaper than running the statement again.
constexpr int kStepsBeforeSeek = 8;
// Rows read to estimate a stream's density.
constexpr int kDensitySample = 128;

}  // namespace

SqlStream::SqlStream(sqlite3* h, const QString& sql, const QVariantList& values)
    : m_h(h), m_sql(sql), m_values(values), m_st(std::make_unique<SqliteStatement>(h, sql)) {
    for (int i = 0; i < values.size(); ++i)
        m_st->bind(i + 2, values[i]);
}

SqlStream::~SqlStream() = default;

qint64 SqlStream::seek(qint64 target) {
    if (m_done)
        return kEnd;
    if (m_started && m_current >= target)
        return m_current;
    // Up to eight rows are stepped first; a stream that ends here stays ended for all later calls.
    if (m_started) {
        for (int i = 0; i < kStepsBeforeSeek; ++i) {
            if (!m_st->step()) {
                m_done = true;
                return kEnd;
            }
            m_current = m_st->integer(0);
            if (m_current >= target)
                return m_current;
        }
    }
    m_st->reset();
    m_st->bindInt(1, target);
    m_started = true;
    if (!m_st->step()) {
        m_done = true;
        return kEnd;
    }
    m_current = m_st->integer(0);
    return m_current;
}

// A separate probe statement reads from the lowest id, leaving the seek position untouched.
// Example: 128 rows ending at id 1024 give 0.125; a stream of 50 rows in all, with lastId 1000,
// gives 0.05.
double SqlStream::density(qint64 lastId) {
    SqliteStatement probe(m_h, m_sql);
    for (int i = 0; i < m_values.size(); ++i)
        probe.bind(i + 2, m_values[i]);
    probe.bindInt(1, std::numeric_limits<qint64>::min());
    int rows = 0;
    qint64 last = 0;
    while (rows < kDensitySample && probe.step()) {
        ++rows;
        last = probe.integer(0);
    }
    if (rows < kDensitySample)
        return lastId > 0 ? double(rows) / double(lastId) : 0;
    return double(rows) / double(std::max<qint64>(1, last));
}

double UnionStream::density(qint64 lastId) {
    double sum = 0;
    for (const auto& part : m_parts)
        sum += part->density(lastId);
    return std::min(1.0, sum);
}

qint64 VectorStream::seek(qint64 target) {
    if (m_pos < m_ids.size() && m_ids[m_pos] < target)
        m_pos =
            size_t(std::lower_bound(m_ids.begin() + qsizetype(m_pos), m_ids.end(), target) - m_ids.begin());
    return m_pos < m_ids.size() ? m_ids[m_pos] : kEnd;
}

qint64 UnionStream::seek(qint64 target) {
    qint64 best = kEnd;
    for (const auto& part : m_parts)
        best = std::min(best, part->seek(target));
    return best;
}

void intersect(std::vector<std::unique_ptr<IdStream>>& streams, const std::function<bool(qint64)>& found) {
    if (streams.empty())
        return;
    qint64 x = std::numeric_limits<qint64>::min();
    for (;;) {
        bool agreed = true;
        for (const auto& s : streams) {
            const qint64 y = s->seek(x);
            if (y == IdStream::kEnd)
                return;
            if (y != x) {
                x = y;
                agreed = false;
            }
        }
        if (!agreed)
            continue;
        // The kEnd - 1 check keeps ++x from producing kEnd, which would read as the end of a
        // stream.
        if (!found(x) || x == IdStream::kEnd - 1)
            return;
        ++x;
    }
}

}  // namespace embedded
