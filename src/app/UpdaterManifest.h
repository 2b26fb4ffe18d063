#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace app {

// The update description the maker publishes in the installation's folder on the update server:
// a JSON file and beside it the Ed25519 signature of its exact bytes, in Base64. Nothing in the
// JSON is read before the signature has been checked.
//
//   { "surum": "1.0.0.5", "kanal": "Belmora",
//     "dosyalar": [ { "yol": "Ordavia", "boyut": 123, "sha256": "<64 hex>", "calistirilabilir": true },
//                   { "yol": "resources/DElsttrk.ini", "boyut": 45, "sha256": "<64 hex>" } ] }
inline constexpr char kGuncellemeTanimi[] = "guncelleme.json";
inline constexpr char kGuncellemeImzasi[] = "guncelleme.json.sig";

// Folders of the program folder that belong to the updater itself.
inline constexpr char kIndirmeKlasoru[] = ".guncelleme-indirilen";
inline constexpr char kYedekKlasoru[] = ".guncelleme-eski";

struct GuncellemeDosyasi {
    QString yol;  // relative, '/'-separated, checked by guvenliYolMu
    qint64 boyut = 0;
    QByteArray sha256;  // 32 bytes
    bool calistirilabilir = false;
};

struct GuncellemeTanimi {
    QString surum;
    QString kanal;  // the installation key the release was made for
    std::vector<GuncellemeDosyasi> dosyalar;
};

struct TanimOkumaSonucu {
    std::optional<GuncellemeTanimi> tanim;
    QString hata;  // Turkish text for the user when there is no description
};

// True when `signature` (64 bytes) is the Ed25519 signature of `data` by `publicKey` (32 bytes).
bool ed25519Dogrula(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey);

// The 32 bytes of a Base64 public key; nothing for anything else.
std::optional<QByteArray> acikAnahtarCoz(const QString& base64);

// A path the update may write: relative, '/'-separated, no empty, "." or ".." parts, no drive,
// no characters Windows refuses in a name, not inside the updater's own folders, and not one of
// the installation's own files (Kurulum.ini holds the very key that checks updates).
bool guvenliYolMu(const QString& path);

// Checks the signature, then the contents: a version newer than `mevcutSurum`, the channel of
// this installation, safe and distinct paths, sizes and SHA-256 sums well formed.
TanimOkumaSonucu guncellemeTanimiOku(const QByteArray& json, const QByteArray& signatureBase64,
                                     const QByteArray& publicKey, const QString& kanal,
                                     const QString& mevcutSurum);

}  // namespace app
