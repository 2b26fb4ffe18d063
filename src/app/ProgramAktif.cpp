/*
 * Reads the central switch-off flags from the settings table for the current user type and answers
 * whether the program may keep running.
 */
#include "ProgramAktif.h"

#include "app/TProgramUser.h"

namespace app {

bool ProgramAktifMi(db::Database& database, int kullaniciTipi, Prompter& prompter) {
    if (kullaniciTipi == KullaniciSatisDestek)
        return true;
    db::ResultSet rs = database.query(QLatin1String(kProgramAktifSorgusu));
    // No settings row means the program stays on.
    if (rs.isEmpty())
        return true;
    bool kapali = false;
    // A type other than customer or representative leaves kapali false, so it is allowed.
    if (kullaniciTipi == KullaniciMusteri)
        kapali = rs.boolean(QStringLiteral("PROGRAMMUSTERI_ISPASSIVE"));
    if (kullaniciTipi == KullaniciPlasiyer)
        kapali = rs.boolean(QStringLiteral("PROGRAMPLASIYER_ISPASSIVE"));
    if (!kapali)
        return true;
    // The stored message is shown with the attention icon.
    prompter.UyariGoster(rs.text(QStringLiteral("PROGRAMPASSIVE_MESSAGE")), Dikkat);
    return false;
}

}  // namespace app
