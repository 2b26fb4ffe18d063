/*
 * Reads the served customer's view row by code, copies its fields into the user record, and builds
 * the name bar and the five status-bar texts from the new values.
 */
#include "MusteriYukle.h"

namespace app {

MusteriGorunumu MusteriYukle(db::Database& db, TProgramUser& user, const QString& cariKodu) {
    const db::ResultSet rs =
        db.query(QLatin1String(kMusteriSorgusu), {{QStringLiteral("cari_kod"), cariKodu}});
    // The code is stored even when no row matches.
    user.CariKodu = cariKodu;

    const bool satirVar = !rs.isEmpty();
    // With no row every text is empty, so the previous customer's values are cleared rather than
    // kept.
    const auto text = [&](const char* column) {
        return satirVar ? rs.text(QLatin1String(column)) : QString();
    };
    user.Cariisim = text("cari_isim");
    user.CariAdres = text("adres1");
    user.CariIl = text("il");
    user.CariIlce = text("ilce");
    user.CariTel = text("tel1");
    user.Durumu = text("cari_durumu");
    user.AyniCari = text("AYNICARI");
    // With no row the cargo limit counts as inactive.
    user.KargoLimitAktif = satirVar && rs.boolean(QStringLiteral("IS_KARGOLIMIT"));

    MusteriGorunumu g;
    g.isim = user.Cariisim;
    // The terminal number comes from the user record, not from the row.
    g.durumPanelleri = {QStringLiteral("Kodu : ") + user.CariKodu, QStringLiteral("Ünvanı : ") + user.Cariisim,
                        QStringLiteral("Terminal No: ") + QString::number(user.TerninalNo),
                        QStringLiteral("K1 : ") + text("kosul_kodu"), QStringLiteral("Tel: ") + text("tel1")};
    return g;
}

}  // namespace app
