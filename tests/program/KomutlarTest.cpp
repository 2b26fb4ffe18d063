/*
 * Checks each SQL text the program keeps as a constant, plus the one it builds (the customer
 * password change for id 12). After translateToSqlite, every statement must be accepted by
 * SQLite's prepare against a company database freshly opened in a temporary folder. Statements are
 * only prepared, never executed.
 */
#include "app/AyarlariYukle.h"
#include "app/BagliHesaplar.h"
#include "app/DovizDegeri.h"
#include "app/MusteriYukle.h"
#include "app/ProgramAktif.h"
#include "app/SifreDegistirme.h"
#include "app/SurumKontrolu.h"
#include "catalog/AramaIslemi.h"
#include "db/SqlDialect.h"
#include "embedded/EmbeddedDatabase.h"
#include "marketing/PazarlamaModulu.h"
#include "support/TempDir.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace {

// The program's own statements, as the code holds them, prepare against the embedded company
// database once translated.
TEST(ProgramKomutlari, PrepareAgainstTheCompanyDatabase) {
    TempFolder dir;
    embedded::EmbeddedDatabase db(embedded::EmbeddedFiles{dir.file(QStringLiteral("Sirket.db")), QString()});
    db.open();
    // Each entry pairs a label for the failure message with the statement text.
    const std::pair<const char*, QString> komutlar[] = {
        {"settings", QLatin1String(app::kAyarlarSorgusu)},
        {"customer", QLatin1String(app::kMusteriSorgusu)},
        {"switch-off", QLatin1String(app::kProgramAktifSorgusu)},
        {"linked accounts", QLatin1String(app::kBagliHesapSorgusu)},
        {"own group", QLatin1String(app::kAyniGrupSorgusu)},
        {"currency rate", QLatin1String(app::kDovizSorgusu)},
        {"server version", QLatin1String(app::kSunucuSurumuSorgusu)},
        {"customer passwords", QLatin1String(app::kMusteriSifreleriSorgusu)},
        {"customer password change", app::musteriSifresiKomutu(12)},
        {"representative password", QLatin1String(app::kPlasiyerSifresiSorgusu)},
        {"representative password change", QLatin1String(app::kPlasiyerSifresiKomutu)},
        {"search log", QLatin1String(catalog::kAramaLogKomutu)},
        {"representative card", QLatin1String(marketing::kTemsilciKartiSorgusu)},
    };
    for (const auto& [ne, komut] : komutlar) {
        sqlite3_stmt* st = nullptr;
        // The statements are prepared only in their translated form, the one the embedded database
        // runs.
        const QByteArray metin = db::translateToSqlite(komut).toUtf8();
        // A length of -1 makes SQLite read up to the terminating NUL that the QByteArray keeps; on
        // failure the message names the statement and SQLite's error.
        EXPECT_EQ(sqlite3_prepare_v2(db.sqliteHandle(), metin.constData(), -1, &st, nullptr), SQLITE_OK)
            << ne << ": " << sqlite3_errmsg(db.sqliteHandle());
        // Called after a failed prepare too; finalizing a null statement does nothing.
        sqlite3_finalize(st);
    }
}

}  // namespace
