/*
 * Reads VERSIYON from tb_ayarlar and reports any inexact match with programVersion, letter case
 * included, as a different version.
 */
#include "SurumKontrolu.h"

#include "app/ProgramVersion.h"

namespace app {

QString sunucuSurumu(db::Database& database) {
    db::ResultSet rs = database.query(QLatin1String(kSunucuSurumuSorgusu));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("VERSIYON"));
}

bool surumFarkli(const QString& sunucuSurumu) {
    return sunucuSurumu != programVersion();
}

}  // namespace app
