/*
 * Checks that Md5Hex turns text into Windows-1254 bytes before hashing and returns upper-case hex.
 * It also checks that fromWindows1254 and toWindows1254 convert all 256 byte values both ways, and
 * that a character outside the basic plane becomes a single '?'.
 */
#include "textcoding/Md5Hex.h"
#include "textcoding/Windows1254.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct Md5Case {
    const char* utf8;
    const char* digest;  // hashlib.md5(text.encode('cp1254', 'replace')).hexdigest().upper()
};

TEST(Md5HexTest, HashesWindows1254Bytes) {
    const Md5Case cases[] = {Md5Case{"", "D41D8CD98F00B204E9800998ECF8427E"},
                             Md5Case{"abc", "900150983CD24FB0D6963F7D28E17F72"},
                             // One byte 0xFE; as UTF-8 it would be F77D0141628DBEE6C01939F685637C85.
                             Md5Case{"ş", "403AE091D3BE6ACF1181148527F1E0AE"},
                             Md5Case{"Şifre123", "FE8ADEE2DC076775C7E595AC3D22E447"},
                             Md5Case{"İğüşöçı", "0503397A75328DAC885A1AD71D6D9810"},
                             Md5Case{"ĞÜŞİÖÇ", "32055C5F5C225A5934BE1366BEF5567B"},
                             Md5Case{"a€b", "06A26156CCC45A9D9271564EA4ACC53A"},
                             // Not in the code page: 'ā', and the Latin-1 letters 1254 gave up for Ğ and ğ.
                             Md5Case{"xāy", "FE04B5CFB4BC0265CA6E9A57FB5C0FD9"},
                             Md5Case{"Ðð", "EA03FCB8C47822BCE772CF6C07D0EBBB"}};
    // Digests are compared exactly, so the output must be upper case with no separators.
    for (const Md5Case& c : cases)
        EXPECT_EQ(textcoding::Md5Hex(QString::fromUtf8(c.utf8)), QLatin1String(c.digest)) << c.utf8;
}

// Every byte value has to decode to one character and encode back to the same byte, giving a round
// trip over the whole code page.
TEST(Windows1254Test, EveryByteDecodesAndEncodesBack) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = textcoding::fromWindows1254(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text.at(0xFE), QChar(0x015F));  // ş
    EXPECT_EQ(text.at(0xDD), QChar(0x0130));  // İ
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));  // €
    EXPECT_EQ(textcoding::toWindows1254(text), all);
}

// The emoji is two UTF-16 units in a QString, yet it must encode as one '?', not two.
TEST(Windows1254Test, CharacterOutsideTheBasicPlaneIsOneQuestionMark) {
    EXPECT_EQ(textcoding::toWindows1254(QString::fromUtf8("a\xF0\x9F\x98\x80"
                                                          "b")),
              QByteArray("a?b"));
}

}  // namespace
