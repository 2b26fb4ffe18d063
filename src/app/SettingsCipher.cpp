#include "SettingsCipher.h"

#include "textcoding/MetinKodlama.h"

#include <QCryptographicHash>
#include <QStringDecoder>

#include <openssl/evp.h>

#include <memory>

namespace app {

namespace {

constexpr int kBlock = 16;

// Proves on deciphering that the key and the mode were the right ones: an ini value carries this
// block first, and it makes every ini value at least two blocks long, which no credential is.
constexpr char kIniHeader[kBlock + 1] = "Ordavia-Ayar-v1:";

struct CipherKey {
    QByteArray key;  // 16 bytes
    QByteArray iv;   // 16 bytes, used by the ini mode only
};

// Key text -> MetinCoz -> first 16 hex digits of its MD5 -> those 16 ASCII characters are the
// AES key. The decoded text's characters are byte values, so they are hashed as Latin-1.
bool deriveKey(const QString& keyText, CipherKey& out) {
    const QString decoded = MetinCoz(keyText);
    if (decoded.isEmpty())
        return false;
    const QByteArray hex =
        QCryptographicHash::hash(decoded.toLatin1(), QCryptographicHash::Md5).toHex().toUpper();
    out.key = hex.left(kBlock);
    out.iv = QCryptographicHash::hash(out.key, QCryptographicHash::Md5);
    return true;
}

struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// One whole AES-128 run with PKCS#7 padding; false on any failure, bad padding included.
bool runCipher(AyarTuru tur, const CipherKey& k, bool encrypt, const QByteArray& in, QByteArray& out) {
    std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return false;
    const EVP_CIPHER* cipher = tur == AyarTuru::Credential ? EVP_aes_128_ecb() : EVP_aes_128_cbc();
    const auto* key = reinterpret_cast<const unsigned char*>(k.key.constData());
    const auto* iv =
        tur == AyarTuru::Ini ? reinterpret_cast<const unsigned char*>(k.iv.constData()) : nullptr;
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key, iv, encrypt ? 1 : 0) != 1)
        return false;

    out.resize(in.size() + kBlock);
    int written = 0;
    int finalWritten = 0;
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), dst, &written, reinterpret_cast<const unsigned char*>(in.constData()),
                         static_cast<int>(in.size())) != 1)
        return false;
    if (EVP_CipherFinal_ex(ctx.get(), dst + written, &finalWritten) != 1)
        return false;
    out.resize(written + finalWritten);
    return true;
}

// Only the canonical form is accepted: padded, no spaces, no stray characters.
bool decodeBase64(const QString& text, QByteArray& out) {
    const QByteArray ascii = text.toLatin1();
    const auto result = QByteArray::fromBase64Encoding(ascii, QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return false;
    if (result.decoded.toBase64() != ascii)
        return false;
    out = result.decoded;
    return true;
}

bool decodeUtf8(const QByteArray& bytes, QString& out) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    out = decoder.decode(bytes);
    return !decoder.hasError();
}

}  // namespace

// The coding itself lives with the other text codings, where the demo data can reach it too.
QString MetinKodla(const QString& text) {
    return textcoding::MetinKodla(text);
}

QString MetinCoz(const QString& coded) {
    return textcoding::MetinCoz(coded);
}

QString AyarCoz(const QString& cipherText, const QString& keyText, AyarTuru tur) {
    CipherKey key;
    QByteArray cipherBytes;
    if (!deriveKey(keyText, key) || !decodeBase64(cipherText, cipherBytes))
        return {};
    const qsizetype size = cipherBytes.size();
    const bool sizeOk =
        tur == AyarTuru::Credential ? size == kBlock : size >= 2 * kBlock && size % kBlock == 0;
    if (!sizeOk)
        return {};

    QByteArray plain;
    if (!runCipher(tur, key, false, cipherBytes, plain))
        return {};
    if (tur == AyarTuru::Ini) {
        if (!plain.startsWith(QByteArrayView(kIniHeader, kBlock)))
            return {};
        plain.remove(0, kBlock);
    }
    QString text;
    if (!decodeUtf8(plain, text))
        return {};
    return text;
}

QString AyarKodla(const QString& plainText, const QString& keyText, AyarTuru tur) {
    CipherKey key;
    if (!deriveKey(keyText, key))
        return {};
    QByteArray plain = plainText.toUtf8();
    if (tur == AyarTuru::Credential && plain.size() >= kBlock)
        return {};
    if (tur == AyarTuru::Ini)
        plain.prepend(QByteArrayView(kIniHeader, kBlock));

    QByteArray cipherBytes;
    if (!runCipher(tur, key, true, plain, cipherBytes))
        return {};
    return QString::fromLatin1(cipherBytes.toBase64());
}

}  // namespace app
