/*
 * Reads the update settings from Kurulum.ini in the installation folder and gives back either a
 * server URL with the decoded public key, or a user-facing reason why updates are off. The checks
 * run in a fixed order: the file could be read, a key is present and decodes, a server is present,
 * and its address is acceptable. The first failure fills hata and leaves sunucu and acikAnahtar
 * empty.
 */
#include "UpdaterSettings.h"

#include "IniFile.h"
#include "Installation.h"
#include "UpdaterCurl.h"
#include "UpdaterManifest.h"

namespace app {

namespace {

QString kapali(const QString& neden) {
    return QStringLiteral("Otomatik güncelleme kapalı: ") + neden;
}

}  // namespace

GuncellemeKurulumu guncellemeKurulumuOku(const QString& kurulumKlasoru) {
    GuncellemeKurulumu k;
    QString okumaHatasi;
    // All four reads run before any check; a failing read only leaves its message in okumaHatasi,
    // which holds the last one.
    const auto oku = [&](const char* section, const char* key) {
        return IniOku(kurulumKlasoru, QLatin1String(Installation::kKurulumDosyasi), QLatin1String(section),
                      QLatin1String(key), {}, [&okumaHatasi](const QString& m) { okumaHatasi = m; })
            .trimmed();
    };
    const QString anahtar = oku("Guncelleme", "AcikAnahtar");
    const QString sunucu = oku("Guncelleme", "Sunucu");
    // The account the program logs in with (coded texts; only whether there is one matters here).
    const bool hesapVar =
        !oku("Gizli", "GuncellemeKullanici").isEmpty() || !oku("Gizli", "GuncellemeSifre").isEmpty();
    if (!okumaHatasi.isEmpty()) {
        k.hata = kapali(QStringLiteral("Kurulum.ini okunamadı (%1).").arg(okumaHatasi));
        return k;
    }
    if (anahtar.isEmpty()) {
        k.hata = kapali(QStringLiteral("Kurulum.ini [Guncelleme] AcikAnahtar tanımlı değil."));
        return k;
    }
    const auto key = acikAnahtarCoz(anahtar);
    if (!key) {
        k.hata = kapali(
            QStringLiteral("Kurulum.ini [Guncelleme] AcikAnahtar geçerli bir Ed25519 açık anahtarı değil."));
        return k;
    }
    if (sunucu.isEmpty()) {
        k.hata = kapali(QStringLiteral("Kurulum.ini [Guncelleme] Sunucu tanımlı değil."));
        return k;
    }
    // StrictMode makes malformed text an invalid URL instead of being repaired, and adresSorunu
    // then refuses it.
    const QUrl url(sunucu, QUrl::StrictMode);
    // Plain http is never allowed from the settings, so false is passed for duzHttpIzni.
    const QString sorun = CurlGuncellemeKaynagi::adresSorunu(url, hesapVar, false);
    if (!sorun.isEmpty()) {
        k.hata = kapali(sorun);
        return k;
    }
    k.sunucu = url;
    k.acikAnahtar = *key;
    return k;
}

}  // namespace app
