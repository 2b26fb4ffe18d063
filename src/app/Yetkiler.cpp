#include "app/Yetkiler.h"

#include "db/ResultSet.h"

namespace app {

YetkiSatiri::YetkiSatiri(const QHash<QString, QVariant>& kolonlar) : m_satirVar(true) {
    for (auto it = kolonlar.cbegin(); it != kolonlar.cend(); ++it)
        m_kolonlar.insert(it.key().toUpper(), it.value());
}

bool YetkiSatiri::izin(const QString& kolon) const {
    // Read as the database layer reads any yes/no column.
    return !m_satirVar || db::variantToBool(m_kolonlar.value(kolon.toUpper()));
}

}  // namespace app
