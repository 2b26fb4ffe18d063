/*
 * Tests IniOku and IniYaz against real files in a QTemporaryDir. The fixture's oku and yaz target
 * Ayarlar.ini in that folder, with "<yok>" as the read default so a missing key shows up.
 * writeFile and fileBytes work at byte level, so the tests can check exactly what a write left on
 * disk, including line ends and byte order mark.
 */
#include "app/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString folder() const { return dir_.path(); }
    QString path() const { return dir_.filePath(QStringLiteral("Ayarlar.ini")); }

    void writeFile(const QByteArray& bytes) const {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray fileBytes() const {
        QFile f(path());
        // A missing file gives empty bytes rather than a failure.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString oku(const char* section, const char* key, const QString& def = QStringLiteral("<yok>")) const {
        return app::IniOku(folder(), QStringLiteral("Ayarlar.ini"), QString::fromUtf8(section),
                           QString::fromUtf8(key), def);
    }
    bool yaz(const char* section, const char* key, const QString& value) const {
        return app::IniYaz(folder(), QStringLiteral("Ayarlar.ini"), QString::fromUtf8(section),
                           QString::fromUtf8(key), value);
    }

    QTemporaryDir dir_;
};

TEST_F(IniFileTest, ReadsLikeWindows) {
    // Exercises the read rules: names match case-insensitively, whitespace around key and value is
    // trimmed, and a value wrapped in matching double or single quotes loses them. An unmatched
    // quote is kept. Lines starting with ';' or '#' are skipped, and keys before the first section
    // are unreachable. For a repeated key, the first occurrence wins across repeated sections,
    // while new keys in a later copy of a section are still found.
    writeFile(
        "orphan=before any section\r\n"
        "; comment=not a key\r\n"
        "[Connect]\r\n"
        "  Host =  sunucu  \r\n"
        "Port=1433\r\n"
        "#Port=9999\r\n"
        "Quoted=\"  spaced  \"\r\n"
        "Single='x'\r\n"
        "Half=\"x\r\n"
        "Inline=a ; b\r\n"
        "Empty=\r\n"
        "[giris]\r\n"
        "bayi_kodu=120.01.001\r\n"
        "bayi_kodu=second\r\n"
        "[Connect]\r\n"
        "Extra=later\r\n"
        "Port=2500\r\n");
    const struct {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"Connect", "Host", "sunucu"},
        {"CONNECT", "host", "sunucu"},
        {"Connect", "Port", "1433"},  // a commented line and a later section do not win
        {"Connect", "Quoted", "  spaced  "},
        {"Connect", "Single", "x"},
        {"Connect", "Half", "\"x"},
        {"Connect", "Inline", "a ; b"},  // no inline comments on Windows
        {"Connect", "Empty", ""},
        {"Connect", "Extra", "later"},  // a repeated section still holds keys
        {"Giris", "BAYI_KODU", "120.01.001"},
        {"Connect", "orphan", "<yok>"},
        {"Connect", "; comment", "<yok>"},
        {"Yok", "Host", "<yok>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(oku(c.section, c.key), QString::fromUtf8(c.expected)) << c.section << "/" << c.key;
    }
}

// A missing file is not an error: the caller's default comes back and the report callback stays
// silent.
TEST_F(IniFileTest, MissingFileGivesDefaultWithoutError) {
    bool reported = false;
    const QString value =
        app::IniOku(folder(), QStringLiteral("Ayarlar.ini"), QStringLiteral("Giris"), QStringLiteral("local"),
                    QStringLiteral("False"), [&](const QString&) { reported = true; });
    EXPECT_EQ(value, QStringLiteral("False"));
    EXPECT_FALSE(reported);
}

TEST_F(IniFileTest, UnreadableFileIsReportedAndGivesEmptyText) {
    // A folder with the file's name makes the read fail, which yields empty text instead of the
    // default, reports "Ini dosyadan okunamadı" and makes writes fail too.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Ayarlar.ini")));  // a folder cannot be read as a file
    QString message;
    const QString value = app::IniOku(folder(), QStringLiteral("Ayarlar.ini"), QStringLiteral("Connect"),
                                      QStringLiteral("Port"), QStringLiteral("default"),
                                      [&](const QString& m) { message = m; });
    EXPECT_EQ(value, QString());
    EXPECT_EQ(message, QStringLiteral("Ini dosyadan okunamadı"));
    EXPECT_EQ(app::iniHataBasligi(), QStringLiteral("Hata"));
    EXPECT_FALSE(yaz("Connect", "Port", QStringLiteral("1")));
}

TEST_F(IniFileTest, WritePreservesEverythingElse) {
    writeFile(
        "; Ordavia ayarları\r\n"
        "[Connect]\r\n"
        "HOST = eski\r\n"
        "Port=1433\r\n"
        "\r\n"
        "; giriş değerleri\r\n"
        "[Giris]\r\n"
        "bayi_kodu=120.01.001\r\n");
    EXPECT_TRUE(yaz("connect", "host", QStringLiteral("yeni")));
    EXPECT_TRUE(yaz("Connect", "Host_Local", QStringLiteral("yerel")));
    EXPECT_TRUE(yaz("Yeni", "Anahtar", QStringLiteral("değer")));
    // An existing key keeps its spelling and the text before '=', e.g. "HOST =yeni". A new key
    // goes after its section's last entry, ahead of the blank line, and a new section is appended
    // after a blank line. Comments and CRLF ends stay as they were.
    EXPECT_EQ(fileBytes(), QByteArray("; Ordavia ayarları\r\n"
                                      "[Connect]\r\n"
                                      "HOST =yeni\r\n"
                                      "Port=1433\r\n"
                                      "Host_Local=yerel\r\n"
                                      "\r\n"
                                      "; giriş değerleri\r\n"
                                      "[Giris]\r\n"
                                      "bayi_kodu=120.01.001\r\n"
                                      "\r\n"
                                      "[Yeni]\r\n"
                                      "Anahtar=değer\r\n"));
}

TEST_F(IniFileTest, KeepsUnixLineEndsAndByteOrderMark) {
    // A write keeps LF line ends and the leading byte order mark of an existing file.
    writeFile("\xEF\xBB\xBF[Giris]\nPass=\n");
    EXPECT_TRUE(yaz("Giris", "Pass", QStringLiteral("abc")));
    EXPECT_EQ(fileBytes(), QByteArray("\xEF\xBB\xBF[Giris]\nPass=abc\n"));
    EXPECT_EQ(oku("Giris", "Pass"), QStringLiteral("abc"));
}

TEST_F(IniFileTest, NewFileIsUtf8WithTurkishLettersIntact) {
    const QString turkish = QStringLiteral("Şişli İğdır Çağrı Öğüt");
    EXPECT_TRUE(yaz("Giriş", "Şube", turkish));
    // A new file gets CRLF line ends and UTF-8 text.
    EXPECT_EQ(fileBytes(), (QStringLiteral("[Giriş]\r\nŞube=") + turkish + QStringLiteral("\r\n")).toUtf8());
    // "GIRIŞ" and "ŞUBE" match "Giriş" and "Şube".
    EXPECT_EQ(oku("GIRIŞ", "ŞUBE"), turkish);  // case-insensitive beyond ASCII too
}

TEST_F(IniFileTest, ReadsALegacyAnsiFile) {
    // Bytes that are not valid UTF-8 are read as the legacy code page.
    writeFile("[Giris]\r\nbayi_kodu=\xDE\xDD\xDE\xFE\r\n");  // "ŞİŞş" in Windows-1254
    EXPECT_EQ(oku("Giris", "bayi_kodu"), QStringLiteral("ŞİŞş"));
    EXPECT_TRUE(yaz("Giris", "Terminal", QStringLiteral("1")));
    EXPECT_EQ(oku("Giris", "bayi_kodu"), QStringLiteral("ŞİŞş"));  // now stored as UTF-8
}

TEST_F(IniFileTest, ValuesThatReadingWouldChangeRoundTrip) {
    // Edge spaces, quotes, '=', ';', '#' and the empty value would change under the read rules, so
    // each must be written in a form that IniOku turns back into the exact value.
    for (const QString& value : {QStringLiteral("  edge spaces "), QStringLiteral("\"quoted\""),
                                 QStringLiteral("'single'"), QStringLiteral("a=b;c#d"), QString()}) {
        ASSERT_TRUE(yaz("Giris", "Pass", value));
        EXPECT_EQ(oku("Giris", "Pass"), value);
    }
}

TEST_F(IniFileTest, RefusesWhatAnIniLineCannotHold) {
    writeFile("[Giris]\r\nPass=x\r\n");
    const QByteArray before = fileBytes();
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"", "Pass", "v"},         {"Gi]ris", "Pass", "v"}, {" Giris", "Pass", "v"},
        {"Giris", "", "v"},        {"Giris", "Pa=ss", "v"}, {"Giris", "[Pass", "v"},
        {"Giris", ";Pass", "v"},   {"Giris", "Pass ", "v"}, {"Giris", "Pass", "a\nb"},
        {"Giris", "Pass", "a\rb"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(yaz(c.section, c.key, QString::fromUtf8(c.value))) << c.section << "/" << c.key;
    }
    EXPECT_EQ(fileBytes(), before);
    // A write into a folder that does not exist fails.
    EXPECT_FALSE(app::IniYaz(dir_.filePath(QStringLiteral("yok")), QStringLiteral("Ayarlar.ini"),
                             QStringLiteral("Giris"), QStringLiteral("Pass"), QStringLiteral("v")));
}

}  // namespace
