#include "SqlDialect.h"

#include "SqlDialectSyntax.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace db {
namespace {

// Statements are mostly the same few hundred texts; remember their translations. Texts that
// carry literals vary without end, so the cache is simply emptied when it grows too big.
constexpr qsizetype kCacheLimit = 2000;

struct Cache {
    QMutex mutex;
    QHash<QString, QString> map;
};

Cache& cache() {
    static Cache c;
    return c;
}

bool isExec(const dialect::NodeList& nodes) {
    for (const dialect::Node& n : nodes) {
        if (n.isSpace())
            continue;
        return n.isWord(u"EXEC") || n.isWord(u"EXECUTE");
    }
    return false;
}

QString translate(const QString& tsql) {
    dialect::NodeList nodes = dialect::parse(tsql);
    // Procedure calls are answered by the embedded procedure registry, as written.
    if (isExec(nodes))
        return tsql;
    dialect::rewriteStatement(nodes, tsql);
    return dialect::render(nodes);
}

}  // namespace

QString translateToSqlite(const QString& tsql) {
    Cache& c = cache();
    {
        QMutexLocker lock(&c.mutex);
        auto it = c.map.constFind(tsql);
        if (it != c.map.constEnd())
            return *it;
    }
    QString sqlite = translate(tsql);
    QMutexLocker lock(&c.mutex);
    if (c.map.size() >= kCacheLimit)
        c.map.clear();
    c.map.insert(tsql, sqlite);
    return sqlite;
}

}  // namespace db
