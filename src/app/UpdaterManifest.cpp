/*
 * Checks and parses the signed update description. guncellemeTanimiOku verifies the Ed25519
 * signature over the exact JSON bytes with ed25519Dogrula before parsing anything, then checks the
 * version format, the channel and that the version is newer than the installed one, and then each
 * file entry: its path through guvenliYolMu, case-insensitive uniqueness, a whole non-negative
 * size and a 64-digit hex SHA-256. The first failing check returns a TanimOkumaSonucu without a
 * description and with a Turkish message. acikAnahtarCoz turns the Base64 key from the settings
 * into the raw bytes the verification takes.
 */
#include "UpdaterManifest.h"

#include "UpdaterVersion.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringList>

#include <openssl/evp.h>

#include <memory>

namespace app {

namespace {

constexpr qsizetype kEd25519KeySize = 32;
constexpr qsizetype kEd25519SignatureSize = 64;
constexpr qsizetype kSha256Size = 32;

// Deleters for std::unique_ptr, so the OpenSSL key and context are freed on every return path of
// ed25519Dogrula.
struct PkeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

TanimOkumaSonucu hata(const QString& text) {
    return {std::nullopt, text};
}

QString bozukTanim(const QString& detail) {
    return QStringLiteral("Güncelleme tanımı bozuk: ") + detail;
}

// Only the part before the first dot is compared, upper-cased. Example: "con.txt" gives "CON" and
// "Com1.dll" gives "COM1", both refused; "COM10" has five characters and passes.
bool windowsAygitAdi(const QString& part) {
    // CON, NUL, COM1 ... stay device names on Windows whatever extension follows.
    static const QStringList names = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                      QStringLiteral("NUL")};
    const QString stem = part.section(QLatin1Char('.'), 0, 0).toUpper();
    if (names.contains(stem))
        return true;
    return stem.size() == 4 &&
           (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))) &&
           stem[3].isDigit();
}

}  // namespace

// Sizes are checked before OpenSSL sees the bytes. Ed25519 is verified in one shot with no digest;
// any result other than 1, errors included, counts as not valid.
bool ed25519Dogrula(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey) {
    if (signature.size() != kEd25519SignatureSize || publicKey.size() != kEd25519KeySize)
        return false;
    std::unique_ptr<EVP_PKEY, PkeyFree> key(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(publicKey.constData()),
        static_cast<size_t>(publicKey.size())));
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    if (!key || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                            static_cast<size_t>(signature.size()),
                            reinterpret_cast<const unsigned char*>(data.constData()),
                            static_cast<size_t>(data.size())) == 1;
}

// Trimming lets the ini value carry surrounding spaces or a newline; any invalid Base64 character
// or a decoded length other than 32 bytes gives nothing.
std::optional<QByteArray> acikAnahtarCoz(const QString& base64) {
    const QByteArray text = base64.trimmed().toLatin1();
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != kEd25519KeySize)
        return std::nullopt;
    return decoded.decoded;
}

// Backslash and colon are refused as characters, which excludes Windows separators and drives such
// as "C:". "." and ".." parts end in a dot and are caught by the trailing-dot rule; an empty part
// catches "a//b" and a trailing '/'.
bool guvenliYolMu(const QString& path) {
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')))
        return false;
    static const QString forbidden = QStringLiteral("\\:*?\"<>|");
    for (const QChar c : path) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || forbidden.contains(c))
            return false;
    }
    const QStringList parts = path.split(QLatin1Char('/'));
    for (const QString& part : parts) {
        // Windows drops trailing dots and spaces, so "..." or "x " would name another file there.
        if (part.isEmpty() || part.endsWith(QLatin1Char('.')) || part.endsWith(QLatin1Char(' ')) ||
            windowsAygitAdi(part))
            return false;
    }
    const QString first = parts.first();
    // Only the first part is compared, case-insensitively, so every path inside the updater's own
    // folders is refused.
    for (const char* own : {kIndirmeKlasoru, kYedekKlasoru}) {
        if (first.compare(QLatin1String(own), Qt::CaseInsensitive) == 0)
            return false;
    }
    // The two ini names are refused only at the top level; "resources/Ayarlar.ini" is allowed.
    if (parts.size() == 1) {
        for (const char* own : {"Kurulum.ini", "Ayarlar.ini"}) {
            if (first.compare(QLatin1String(own), Qt::CaseInsensitive) == 0)
                return false;
        }
    }
    return true;
}

TanimOkumaSonucu guncellemeTanimiOku(const QByteArray& json, const QByteArray& signatureBase64,
                                     const QByteArray& publicKey, const QString& kanal,
                                     const QString& mevcutSurum) {
    const auto signature =
        QByteArray::fromBase64Encoding(signatureBase64.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!signature || !ed25519Dogrula(json, signature.decoded, publicKey))
        return hata(QStringLiteral("Güncelleme tanımının imzası geçersiz; güncelleme yapılmadı."));

    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject())
        return hata(bozukTanim(QStringLiteral("JSON okunamadı.")));
    const QJsonObject root = doc.object();

    GuncellemeTanimi tanim;
    // A missing or non-string field reads as an empty string and still has to pass the checks
    // below.
    tanim.surum = root.value(QLatin1String("surum")).toString();
    tanim.kanal = root.value(QLatin1String("kanal")).toString();
    if (!surumParcalari(tanim.surum))
        return hata(bozukTanim(QStringLiteral("sürüm \"%1\" geçerli değil.").arg(tanim.surum)));
    // One maker key may sign the releases of several firms; a release for another firm's
    // installation must not be installed here.
    if (tanim.kanal.compare(kanal, Qt::CaseInsensitive) != 0)
        return hata(QStringLiteral("Güncelleme tanımı bu kuruluma ait değil (%1); güncelleme yapılmadı.")
                        .arg(tanim.kanal));
    // Nothing is returned when the two versions cannot be compared; an equal version is refused
    // like an older one.
    const std::optional<int> order = surumKarsilastir(tanim.surum, mevcutSurum);
    if (!order || *order <= 0)
        return hata(
            QStringLiteral("Sunucudaki sürüm (%1) kurulu sürümden (%2) yeni değil; güncelleme yapılmadı.")
                .arg(tanim.surum, mevcutSurum));

    const QJsonValue files = root.value(QLatin1String("dosyalar"));
    if (!files.isArray() || files.toArray().isEmpty())
        return hata(bozukTanim(QStringLiteral("dosya listesi yok.")));
    QSet<QString> seen;
    for (const QJsonValue& value : files.toArray()) {
        // A non-object entry reads as an empty object, whose empty path fails guvenliYolMu.
        const QJsonObject file = value.toObject();
        GuncellemeDosyasi dosya;
        dosya.yol = file.value(QLatin1String("yol")).toString();
        if (!guvenliYolMu(dosya.yol))
            return hata(QStringLiteral(
                            "Güncelleme tanımında izin verilmeyen dosya yolu: \"%1\"; güncelleme yapılmadı.")
                            .arg(dosya.yol));
        // Windows folders ignore case: two names differing only in case are one file there.
        const QString key = dosya.yol.toLower();
        if (seen.contains(key))
            return hata(bozukTanim(QStringLiteral("\"%1\" iki kez listelenmiş.").arg(dosya.yol)));
        seen.insert(key);
        const QJsonValue size = file.value(QLatin1String("boyut"));
        // JSON numbers are doubles; the round trip through qint64 refuses fractions, e.g. 12.5
        // becomes 12 and 12.0 != 12.5.
        const double sizeValue = size.toDouble(-1);
        if (!size.isDouble() || sizeValue < 0 ||
            sizeValue != static_cast<double>(static_cast<qint64>(sizeValue)))
            return hata(bozukTanim(QStringLiteral("\"%1\" dosyasının boyutu geçerli değil.").arg(dosya.yol)));
        dosya.boyut = static_cast<qint64>(sizeValue);
        const QString hex = file.value(QLatin1String("sha256")).toString();
        dosya.sha256 = QByteArray::fromHex(hex.toLatin1());
        // fromHex skips characters it cannot read, so the length checks and the lower-cased round
        // trip together accept exactly 64 hex digits in either case.
        if (hex.size() != 2 * kSha256Size || dosya.sha256.size() != kSha256Size ||
            dosya.sha256.toHex() != hex.toLower().toLatin1())
            return hata(
                bozukTanim(QStringLiteral("\"%1\" dosyasının SHA-256 değeri geçerli değil.").arg(dosya.yol)));
        // Missing or non-boolean values mean not executable.
        dosya.calistirilabilir = file.value(QLatin1String("calistirilabilir")).toBool(false);
        tanim.dosyalar.push_back(std::move(dosya));
    }
    // "a" and "a/b" cannot both be files; found here rather than half-way through replacing.
    for (const GuncellemeDosyasi& dosya : tanim.dosyalar) {
        const QString key = dosya.yol.toLower();
        for (qsizetype slash = key.indexOf(QLatin1Char('/')); slash >= 0;
             slash = key.indexOf(QLatin1Char('/'), slash + 1)) {
            if (seen.contains(key.left(slash)))
                return hata(bozukTanim(QStringLiteral("\"%1\" hem dosya hem klasör olarak listelenmiş.")
                                           .arg(dosya.yol.left(slash))));
        }
    }
    return {std::move(tanim), {}};
}

}  // namespace app
