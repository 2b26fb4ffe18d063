/*
 * Answers two AYNICARI questions by counting VW_CARI rows with the header's statements:
 * bagliHesapVar needs more than one account on the key, and ayniGruptaMi needs at least one match
 * for the given code.
 */
#include "BagliHesaplar.h"

namespace app {

bool bagliHesapVar(db::Database& database, const QString& ayniCari) {
    db::ResultSet rs =
        database.query(QLatin1String(kBagliHesapSorgusu), {{QStringLiteral("AYNIKOD"), ayniCari}});
    return !rs.isEmpty() && rs.integer(QStringLiteral("ADET")) > 1;
}

bool ayniGruptaMi(db::Database& database, const QString& ayniCari, const QString& cariKodu) {
    // An empty key returns false before any query.
    if (ayniCari.isEmpty())
        return false;
    db::ResultSet rs =
        database.query(QLatin1String(kAyniGrupSorgusu),
                       {{QStringLiteral("AYNIKOD"), ayniCari}, {QStringLiteral("CARIKOD"), cariKodu}});
    return !rs.isEmpty() && rs.integer(QStringLiteral("ADET")) > 0;
}

}  // namespace app
