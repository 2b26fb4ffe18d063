/*
 * Looks up one TB_DOVIZ rate by id with the header's statement, giving 0.0 when no row matches.
 */
#include "DovizDegeri.h"

namespace app {

double dovizDegeri(db::Database& database, int dovizId) {
    db::ResultSet rs = database.query(QLatin1String(kDovizSorgusu), {{QStringLiteral("DOVIZ_ID"), dovizId}});
    return rs.isEmpty() ? 0.0 : rs.number(QStringLiteral("DOVIZ_DEGER"));
}

}  // namespace app
