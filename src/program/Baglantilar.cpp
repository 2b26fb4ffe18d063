/*
 * Builds the three factories an installation uses: the company database, the ERP database and the
 * ERP kernel, chosen by the engine in the installation's identity. Each factory copies the values
 * it needs, so it does not depend on kimlik after the call.
 */
#include "Baglantilar.h"

#include "db/DbError.h"
#include "db/OdbcDatabase.h"
#include "embedded/EmbeddedDatabase.h"
#include "erp/GomuluKernel.h"

#include <QFileInfo>

namespace program {

namespace {

app::DatabaseFactory odbcBaglantisi(const app::KurulumKimligi& kimlik) {
    // An empty driver name falls back to the application's default ODBC driver.
    const QString surucu = kimlik.odbcSurucu.isEmpty() ? app::varsayilanOdbcSurucusu() : kimlik.odbcSurucu;
    const db::OdbcEncryption sifreleme{kimlik.sifrelemeZorunlu, kimlik.sertifikayaGuven};
    // Only the connection settings come from the caller; the driver and encryption are fixed when
    // the factory is made.
    return [surucu, sifreleme](const db::ConnectionSettings& s) -> std::unique_ptr<db::Database> {
        return std::make_unique<db::OdbcDatabase>(s, surucu, sifreleme);
    };
}

app::DatabaseFactory gomuluSirket(const app::KurulumKimligi& kimlik) {
    const QString sirket = kimlik.sirketDosyasi;
    const QString netsis = kimlik.netsisDosyasi;
    return [sirket, netsis](const db::ConnectionSettings& s) -> std::unique_ptr<db::Database> {
        // SQLite would create an empty company file where the real one is missing, and the login
        // would then report unknown terminal settings instead of a connection failure.
        if (!QFileInfo(sirket).isFile())
            throw db::DbError(QStringLiteral("Şirket veritabanı bulunamadı: ") + sirket,
                              QStringLiteral("open"));
        return std::make_unique<embedded::EmbeddedDatabase>(
            embedded::EmbeddedFiles{sirket, netsis, s.applicationName});
    };
}

app::DatabaseFactory gomuluNetsis(const app::KurulumKimligi& kimlik) {
    const QString netsis = kimlik.netsisDosyasi;
    // The settings are unused: the ERP file is opened alone, with no company file.
    return [netsis](const db::ConnectionSettings&) -> std::unique_ptr<db::Database> {
        if (!QFileInfo(netsis).isFile())
            throw db::DbError(QStringLiteral("Netsis veritabanı bulunamadı: ") + netsis,
                              QStringLiteral("open"));
        return std::make_unique<embedded::EmbeddedDatabase>(embedded::EmbeddedFiles{QString(), netsis});
    };
}

}  // namespace

app::BaglantiUretici kurulumBaglantilari(const app::KurulumKimligi& kimlik) {
    if (kimlik.motor == app::VeritabaniMotoru::SqlServer) {
        // Company and ERP both get the same ODBC factory and differ only by the settings passed at
        // call time. The kernel factory throws whenever it is called.
        return {odbcBaglantisi(kimlik), odbcBaglantisi(kimlik), []() -> std::unique_ptr<erp::Kernel> {
                    throw erp::ErpHatasi(
                        QStringLiteral("Bu iş istasyonunda Netsis bağlantı bileşeni kurulu değil."));
                }};
    }
    const QString netsis = kimlik.netsisDosyasi;
    return {gomuluSirket(kimlik), gomuluNetsis(kimlik),
            [netsis] { return erp::gomuluKernelOlustur(netsis); }};
}

}  // namespace program
