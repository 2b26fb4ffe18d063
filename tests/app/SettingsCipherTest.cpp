/*
 * Tests the two codings in SettingsCipher. MetinKodla and MetinCoz turn the low byte of each
 * character into a text of letters, digits, '-' and '_' with no fill characters, and decoding
 * stops at the first character outside that set. AyarKodla and AyarCoz code a value under a key,
 * in one of two kinds: Credential, which holds one block stored as 24 characters, or Ini. Wrong
 * keys, a swapped kind, and damaged or cut texts all decode to an empty string rather than raising
 * an error.
 */
#include "app/SettingsCipher.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using app::AyarTuru;

// Each code becomes exactly one UTF-16 unit, so a test controls the low byte the coding sees.
QString bytesText(std::initializer_list<int> codes) {
    QString s;
    for (int c : codes)
        s.append(QChar(static_cast<char16_t>(c)));
    return s;
}

// Example: five bytes are 40 bits, and ceil(40 / 6) gives 7 characters.
struct CodingCase {
    const char* name;
    QString text;
    int codedLength;  // ceil(8 * n / 6): no fill characters
};

class MetinKodlaRoundTrip : public ::testing::TestWithParam<CodingCase> {};

// Checks the coded length, the allowed characters and the round trip for each case.
TEST_P(MetinKodlaRoundTrip, RoundTripsWithoutFill) {
    const QString coded = app::MetinKodla(GetParam().text);
    EXPECT_EQ(coded.size(), GetParam().codedLength);
    for (const QChar c : coded) {
        EXPECT_TRUE(c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_'))
            << int(c.unicode());
    }
    EXPECT_EQ(app::MetinCoz(coded), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MetinKodlaRoundTrip,
    ::testing::Values(CodingCase{"Empty", QString(), 0}, CodingCase{"One", QStringLiteral("a"), 2},
                      CodingCase{"Two", QStringLiteral("ab"), 3},
                      CodingCase{"Three", QStringLiteral("abc"), 4},
                      CodingCase{"Four", QStringLiteral("abcd"), 6},
                      // Turkish letters as the 8-bit codes the coding works on (ş 0xFE, İ 0xDD, ğ 0xF0).
                      CodingCase{"Turkish", bytesText({0xFE, 0xDD, 0xF0, 0xFD, 0xDE}), 7},
                      CodingCase{"Extremes", bytesText({0x00, 0xFF, 0xFF, 0x00, 0x01}), 7},
                      CodingCase{"AllOnes", bytesText({0xFF}), 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MetinKodlaTest, TakesOnlyTheLowEightBitsOfACharacter) {
    // 'ş' is U+015F; its low byte is 0x5F ('_').
    EXPECT_EQ(app::MetinCoz(app::MetinKodla(QStringLiteral("ş"))), QStringLiteral("_"));
}

TEST(MetinCozTest, StopsAtTheFirstForeignCharacter) {
    const QString coded = app::MetinKodla(QStringLiteral("abcdef"));  // 8 characters, 48 bits
    // The first four characters carry "abc"; a '=' there ends decoding, whatever follows.
    EXPECT_EQ(app::MetinCoz(coded.left(4) + QStringLiteral("=") + coded.mid(4)), QStringLiteral("abc"));
    EXPECT_EQ(app::MetinCoz(QStringLiteral("=") + coded), QString());
    // The low byte of 'ş' is '_', which belongs to the alphabet, yet decoding still stops there,
    // so MetinCoz tests the whole character and not its low byte.
    EXPECT_EQ(app::MetinCoz(coded.left(4) + QStringLiteral("ş") + coded.mid(4)), QStringLiteral("abc"));
    // Five characters are 30 bits: three whole bytes, the six bits over are dropped.
    EXPECT_EQ(app::MetinCoz(coded.left(5)), QStringLiteral("abc"));
}

// A second key, used to show that an Ini value coded under kKey does not decode under it.
const QString kKey = app::MetinKodla(QStringLiteral("AnahtarMetni-15"));
const QString kOtherKey = app::MetinKodla(QStringLiteral("BaskaAnahtar-15"));

struct AyarCase {
    const char* name;
    AyarTuru tur;
    QString plain;
};

class AyarCozRoundTrip : public ::testing::TestWithParam<AyarCase> {};

// Coding is deterministic, and decoding needs both the same key and the same kind.
TEST_P(AyarCozRoundTrip, RoundTripsOnlyWithItsOwnKeyAndMode) {
    const AyarCase& c = GetParam();
    const QString cipher = app::AyarKodla(c.plain, kKey, c.tur);
    ASSERT_FALSE(cipher.isEmpty());
    // A Credential always takes 24 characters, whether the value is 2 bytes or 15.
    if (c.tur == AyarTuru::Credential) {
        EXPECT_EQ(cipher.size(), 24);
    }
    EXPECT_EQ(app::AyarCoz(cipher, kKey, c.tur), c.plain);
    // Same value, same key: the stored text is stable, so installers can compare values.
    EXPECT_EQ(app::AyarKodla(c.plain, kKey, c.tur), cipher);

    // Swapping the kind for decoding gives an empty string, so stored values of one kind cannot be
    // read as the other.
    const AyarTuru other = c.tur == AyarTuru::Credential ? AyarTuru::Ini : AyarTuru::Credential;
    EXPECT_EQ(app::AyarCoz(cipher, kKey, other), QString());
    if (c.tur == AyarTuru::Ini) {
        EXPECT_EQ(app::AyarCoz(cipher, kOtherKey, c.tur), QString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AyarCozRoundTrip,
    ::testing::Values(
        AyarCase{"CredentialUser", AyarTuru::Credential, QStringLiteral("sa")},
        AyarCase{"CredentialFifteenBytes", AyarTuru::Credential, QStringLiteral("BELMORA_2024_DB")},
        AyarCase{"CredentialTurkish", AyarTuru::Credential, QStringLiteral("Şifreğİ")},
        AyarCase{"IniHost", AyarTuru::Ini, QStringLiteral("192.168.1.20\\SQLEXPRESS")},
        AyarCase{"IniPort", AyarTuru::Ini, QStringLiteral("1433")},
        AyarCase{"IniEmpty", AyarTuru::Ini, QString()},
        AyarCase{"IniLong", AyarTuru::Ini, QStringLiteral("sunucu.ornek-alan-adi.com.tr,2500")}),
    [](const auto& info) { return std::string(info.param.name); });

// Fifteen bytes still fit in a credential, sixteen do not. An empty key is refused, and so is
// "=bozuk", which MetinCoz decodes to an empty text because it stops at the leading '='.
TEST(AyarKodlaTest, RefusesWhatCannotBeStored) {
    // A credential must fit one block (24 characters stored).
    EXPECT_EQ(app::AyarKodla(QStringLiteral("sixteen-bytes-xx"), kKey, AyarTuru::Credential), QString());
    EXPECT_EQ(app::AyarKodla(QStringLiteral("x"), QString(), AyarTuru::Ini), QString());
    EXPECT_EQ(app::AyarKodla(QStringLiteral("x"), QStringLiteral("=bozuk"), AyarTuru::Credential), QString());
}

// Every damaged input gives an empty string in both kinds, and a good value gives an empty string
// under an empty key.
TEST(AyarCozTest, GarbageGivesEmptyText) {
    const QString good = app::AyarKodla(QStringLiteral("1433"), kKey, AyarTuru::Ini);
    const QString cred = app::AyarKodla(QStringLiteral("sa"), kKey, AyarTuru::Credential);
    const QString garbage[] = {
        QString(),
        QStringLiteral("not base64 at all!"),
        QStringLiteral("QUJD"),                      // valid Base64, 3 bytes
        QStringLiteral("AAAAAAAAAAAAAAAAAAAAAA=="),  // one zero block: padding fails
        good.left(good.size() - 4),                  // cut
        good + QStringLiteral("AAAA"),               // length not a whole block
        cred.left(22),                               // padding characters removed
        QStringLiteral(" ") + cred,                  // stray space
        QString(cred).replace(0, 1, QStringLiteral("ş")),
    };
    for (const QString& g : garbage) {
        EXPECT_EQ(app::AyarCoz(g, kKey, AyarTuru::Ini), QString()) << g.toStdString();
        EXPECT_EQ(app::AyarCoz(g, kKey, AyarTuru::Credential), QString()) << g.toStdString();
    }
    EXPECT_EQ(app::AyarCoz(good, QString(), AyarTuru::Ini), QString());
}

}  // namespace
