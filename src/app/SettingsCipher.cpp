#include "SettingsCipher.h"

#include <QCryptographicHash>
#include <QStringDecoder>

#include <openssl/evp.h>

#include <memory>

namespace app {

namespace {

// Our own order of the coding alphabet; '-' and '_' are the two signs because they need no
// quoting in an ini file and never end a key or a section.
constexpr char kAlphabet[] = "j5qY7RaD9yZgdQNpKG3-lc_CBn40Lf1EkMe86rxoJUVzXhImsPbS2uATwOiWvHFt";
static_assert(sizeof(kAlphabet) == 65);

int alphabetIndex(QChar c) {
    if (c.unicode() > 0x7F)
        return -1;
    for (int i = 0; i < 64; ++i) {
        if (kAlphabet[i] == c.toLatin1())
            return i;
    }
    return -1;
}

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

QString MetinKodla(const QString& text) {
    QString out;
    out.reserve(text.size() * 4 / 3 + 1);
    quint32 acc = 0;
    int bits = 0;
    for (const QChar c : text) {
        acc = (acc << 8) | (c.unicode() & 0xFF);
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out.append(QLatin1Char(kAlphabet[(acc >> bits) & 0x3F]));
        }
        acc &= (1u << bits) - 1;
    }
    if (bits > 0)
        out.append(QLatin1Char(kAlphabet[(acc << (6 - bits)) & 0x3F]));
    return out;
}

QString MetinCoz(const QString& coded) {
    QString out;
    out.reserve(coded.size() * 3 / 4);
    quint32 acc = 0;
    int bits = 0;
    for (const QChar c : coded) {
        const int index = alphabetIndex(c);
        if (index < 0)
            break;
        acc = (acc << 6) | static_cast<quint32>(index);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.append(QChar(static_cast<char16_t>((acc >> bits) & 0xFF)));
        }
        acc &= (1u << bits) - 1;
    }
    return out;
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
