/*
 * Tests how app::Installation maps an installation folder to its settings, identity and log files,
 * how readIdentity turns Kurulum.ini into a KurulumKimligi or a named error, and that
 * writeDemoInstallation writes files that readIdentity accepts. Each InstallationTest works in its
 * own QTemporaryDir. The set helper writes single keys through IniYaz, and writeValidIdentity lays
 * down the three [Kimlik] keys that every other case builds on. Table-driven tests delete the
 * identity file before each row so that no row inherits keys from the one before. Credentials are
 * coded with AyarKodla under kKey, which is itself stored as [Gizli] ProgramKey.
 */
#include "program/demo/DemoInstallation.h"
#include "app/IniFile.h"
#include "app/Installation.h"
#include "app/SettingsCipher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using app::AyarTuru;

// kKey is written as [Gizli] ProgramKey, and every credential below is coded under it, so
// readIdentity can decode them with the key it reads from the same file.
const QString kKey = app::MetinKodla(QStringLiteral("AnahtarMetni-15"));

// Codes a text as a Credential-kind setting under kKey, the form that [Gizli] values take in
// Kurulum.ini.
QString credential(const char* text) {
    return app::AyarKodla(QString::fromUtf8(text), kKey, AyarTuru::Credential);
}

class InstallationTest : public ::testing::Test {
protected:
    // Every path in the tests is built on this folder, so a failed creation ends the test before
    // anything is written.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // A fresh Installation on each call makes every read see the files as they are on disk at that
    // moment; the second argument becomes the log file's base name, as FilesLiveInTheFolder
    // checks.
    app::Installation installation() const {
        return app::Installation(dir_.path(), QStringLiteral("Ordavia"));
    }

    // A fatal assertion inside a helper only returns from the helper, so a failed write shows as a
    // failure but the calling test goes on.
    void set(const char* section, const char* key, const QString& value) const {
        ASSERT_TRUE(app::IniYaz(dir_.path(), QStringLiteral("Kurulum.ini"), QString::fromUtf8(section),
                                QString::fromUtf8(key), value));
    }

    // The smallest identity that readIdentity accepts; TerminalNo is stored as " 3 " and reads
    // back as 3, so spaces around numbers are trimmed.
    void writeValidIdentity() const {
        set("Kimlik", "GirisModu", QStringLiteral("1"));
        set("Kimlik", "TerminalNo", QStringLiteral(" 3 "));
        set("Kimlik", "KullaniciKodu", QStringLiteral("120.01.001"));
    }

    // Removed together with everything written into it when the fixture is destroyed, so each test
    // starts with an empty folder.
    QTemporaryDir dir_;
};

// All three file names are fixed relative to the folder, and only the log file name takes the name
// given to the constructor.
TEST_F(InstallationTest, FilesLiveInTheFolder) {
    const app::Installation inst = installation();
    const QDir dir(dir_.path());
    EXPECT_EQ(inst.settingsPath(), dir.filePath(QStringLiteral("Ayarlar.ini")));
    EXPECT_EQ(inst.identityPath(), dir.filePath(QStringLiteral("Kurulum.ini")));
    EXPECT_EQ(inst.logPath(), dir.filePath(QStringLiteral("Ordavia.log")));
    // Backslashes are taken as separators and ".." is collapsed, so the result is the cleaned path
    // of a Veri folder beside the installation folder, not a file name that contains backslashes.
    EXPECT_EQ(inst.resolve(QStringLiteral("..\\Veri\\Sirket.db")),
              QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("../Veri/Sirket.db"))));
    // An absolute path comes back unchanged rather than being joined to the folder.
    EXPECT_EQ(inst.resolve(QStringLiteral("/srv/ortak/Sirket.db")), QStringLiteral("/srv/ortak/Sirket.db"));
}

// An absent file and a path that cannot be read as a file give the same message, so the text does
// not tell the two apart.
TEST_F(InstallationTest, MissingOrUnreadableIdentityCannotLogIn) {
    const QString expected = QStringLiteral("Kurulum kimliği bulunamadı: Kurulum.ini eksik veya okunamıyor.");
    app::KurulumOkumaSonucu r = installation().readIdentity();
    EXPECT_FALSE(r.kimlik);
    EXPECT_EQ(r.hata, expected);

    // A directory named Kurulum.ini exists at the file's path but cannot be opened as a file.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Kurulum.ini")));
    r = installation().readIdentity();
    EXPECT_FALSE(r.kimlik);
    EXPECT_EQ(r.hata, expected);
}

// Only the three [Kimlik] keys are written; the engine, both data files, the ODBC driver, the
// encryption flags and the empty ProgramKey all come from defaults, with both data files placed in
// the installation folder.
TEST_F(InstallationTest, ReadsTheIdentityWithDefaults) {
    writeValidIdentity();
    const app::KurulumOkumaSonucu r = installation().readIdentity();
    ASSERT_TRUE(r.kimlik) << r.hata.toStdString();
    const app::KurulumKimligi& k = *r.kimlik;
    EXPECT_EQ(k.girisModu, 1);
    EXPECT_EQ(k.terminalNo, 3);
    EXPECT_EQ(k.kullaniciKodu, QStringLiteral("120.01.001"));
    EXPECT_EQ(k.motor, app::VeritabaniMotoru::Gomulu);
    EXPECT_EQ(k.sirketDosyasi, QDir(dir_.path()).filePath(QStringLiteral("Sirket.db")));
    EXPECT_EQ(k.netsisDosyasi, QDir(dir_.path()).filePath(QStringLiteral("Netsis.db")));
    EXPECT_EQ(k.odbcSurucu, app::varsayilanOdbcSurucusu());
    // An installation that says nothing gets an encrypted connection with a checked certificate.
    EXPECT_TRUE(k.sifrelemeZorunlu);
    EXPECT_FALSE(k.sertifikayaGuven);
    EXPECT_TRUE(k.programKey.isEmpty());
}

// Sifreleme is matched without regard to case or surrounding spaces, and both the dotted "Kapalı"
// and plain "Kapali" spellings count as off; SertifikayaGuven "1" turns trust on, while "0" or an
// absent key leaves it off.
TEST_F(InstallationTest, ReadsTheConnectionEncryption) {
    const struct {
        const char* sifreleme;  // nullptr: the key is not written
        const char* guven;
        bool zorunlu;
        bool sertifikayaGuven;
    } cases[] = {
        {nullptr, nullptr, true, false},   {"Zorunlu", "0", true, false}, {"zorunlu", "1", true, true},
        {"Kapali", nullptr, false, false}, {"Kapalı", "1", false, true},  {" KAPALI ", "0", false, false},
    };
    for (const auto& c : cases) {
        // Labels each row with its two inputs, "-" standing for a key that is not written, so a
        // failure names the row.
        SCOPED_TRACE(std::string(c.sifreleme ? c.sifreleme : "-") + "/" + (c.guven ? c.guven : "-"));
        // Without this removal, a Sifreleme written by an earlier row would still be on disk when
        // a later row leaves the key out, and that row would read the old value.
        QFile::remove(installation().identityPath());
        // A server engine with all four [Gizli] values makes the identity valid apart from the two
        // keys under test.
        writeValidIdentity();
        set("Veritabani", "Motor", QStringLiteral("SqlServer"));
        set("Gizli", "UserName", credential("sa"));
        set("Gizli", "Password", credential("p"));
        set("Gizli", "DataBase", credential("BELMORA"));
        set("Gizli", "ProgramKey", kKey);
        if (c.sifreleme)
            set("Veritabani", "Sifreleme", QString::fromUtf8(c.sifreleme));
        if (c.guven)
            set("Veritabani", "SertifikayaGuven", QString::fromUtf8(c.guven));
        const app::KurulumOkumaSonucu r = installation().readIdentity();
        ASSERT_TRUE(r.kimlik) << r.hata.toStdString();
        EXPECT_EQ(r.kimlik->sifrelemeZorunlu, c.zorunlu);
        EXPECT_EQ(r.kimlik->sertifikayaGuven, c.sertifikayaGuven);
    }
}

// The Motor value is matched without regard to case ("sqlserver"), while OdbcSurucu is kept
// exactly as written.
TEST_F(InstallationTest, ReadsAServerInstallation) {
    writeValidIdentity();
    set("Kimlik", "GirisModu", QStringLiteral("0"));
    set("Veritabani", "Motor", QStringLiteral("sqlserver"));
    set("Veritabani", "OdbcSurucu", QStringLiteral("ODBC Driver 18 for SQL Server"));
    set("Gizli", "UserName", credential("sa"));
    set("Gizli", "Password", credential("Gizli.Şifre"));
    set("Gizli", "DataBase", credential("BELMORA"));
    set("Gizli", "ProgramKey", kKey);
    const app::KurulumOkumaSonucu r = installation().readIdentity();
    ASSERT_TRUE(r.kimlik) << r.hata.toStdString();
    EXPECT_EQ(r.kimlik->girisModu, 0);
    EXPECT_EQ(r.kimlik->motor, app::VeritabaniMotoru::SqlServer);
    EXPECT_EQ(r.kimlik->odbcSurucu, QStringLiteral("ODBC Driver 18 for SQL Server"));
    // The identity keeps the password coded; decoding it with the identity's own programKey gives
    // back the original text, non-ASCII letters included.
    EXPECT_EQ(app::AyarCoz(r.kimlik->password, r.kimlik->programKey, AyarTuru::Credential),
              QStringLiteral("Gizli.Şifre"));
}

// Each row overwrites one key of an otherwise valid identity. Problems in [Kimlik] are reported as
// an invalid identity and all others as an invalid setting, each naming the file, section and key.
// Examples: GirisModu 2 is refused while 0 and 1 are accepted; TerminalNo 0 and 13 are refused
// while 3 is accepted; a KullaniciKodu of only spaces counts as empty.
TEST_F(InstallationTest, InvalidValuesAreNamed) {
    const struct {
        const char* section;
        const char* key;
        QString value;
        const char* expected;  // start of the error text
    } cases[] = {
        {"Kimlik", "GirisModu", QString(), "Kurulum kimliği geçersiz: Kurulum.ini [Kimlik] GirisModu"},
        {"Kimlik", "GirisModu", QStringLiteral("2"),
         "Kurulum kimliği geçersiz: Kurulum.ini [Kimlik] GirisModu"},
        {"Kimlik", "GirisModu", QStringLiteral("evet"),
         "Kurulum kimliği geçersiz: Kurulum.ini [Kimlik] GirisModu"},
        {"Kimlik", "TerminalNo", QString(), "Kurulum kimliği geçersiz: Kurulum.ini [Kimlik] TerminalNo"},
        {"Kimlik", "TerminalNo", QStringLiteral("0"),
         "Kurulum kimliği geçersiz: Kurulum.ini [Kimlik] TerminalNo"},
        {"Kimlik", "TerminalNo", QStringLiteral("13"),
         "Kurulum kimliği geçersiz: Kurulum.ini [Kimlik] TerminalNo"},
        {"Kimlik", "TerminalNo", QStringLiteral("-1"),
         "Kurulum kimliği geçersiz: Kurulum.ini [Kimlik] TerminalNo"},
        {"Kimlik", "TerminalNo", QStringLiteral("1a"),
         "Kurulum kimliği geçersiz: Kurulum.ini [Kimlik] TerminalNo"},
        {"Kimlik", "KullaniciKodu", QStringLiteral("  "),
         "Kurulum kimliği geçersiz: Kurulum.ini [Kimlik] KullaniciKodu"},
        {"Veritabani", "Motor", QStringLiteral("Oracle"),
         "Kurulum ayarı geçersiz: Kurulum.ini [Veritabani] Motor"},
        {"Veritabani", "Sifreleme", QStringLiteral("Evet"),
         "Kurulum ayarı geçersiz: Kurulum.ini [Veritabani] Sifreleme \"Zorunlu\" ya da \"Kapali\" olmalı."},
        {"Veritabani", "SertifikayaGuven", QStringLiteral("evet"),
         "Kurulum ayarı geçersiz: Kurulum.ini [Veritabani] SertifikayaGuven 0 ya da 1 olmalı."},
        {"Gizli", "UserName", QStringLiteral("c2E="), "Kurulum ayarı geçersiz: Kurulum.ini [Gizli] UserName"},
        {"Gizli", "DataBase", credential("x").left(23) + QStringLiteral("!"),
         "Kurulum ayarı geçersiz: Kurulum.ini [Gizli] DataBase"},
        {"Gizli", "ProgramKey", kKey.left(19), "Kurulum ayarı geçersiz: Kurulum.ini [Gizli] ProgramKey"},
        {"Gizli", "ProgramKey", kKey.left(19) + QStringLiteral("="),
         "Kurulum ayarı geçersiz: Kurulum.ini [Gizli] ProgramKey"},
    };
    // The file is removed for the same reason as in ReadsTheConnectionEncryption: each row must
    // see only its own bad key.
    for (const auto& c : cases) {
        QFile::remove(installation().identityPath());
        writeValidIdentity();
        set(c.section, c.key, c.value);
        const app::KurulumOkumaSonucu r = installation().readIdentity();
        EXPECT_FALSE(r.kimlik) << c.key << "=" << c.value.toStdString();
        // Only the start of the message is fixed, so the reader may add details after the key
        // name, as the Sifreleme and SertifikayaGuven rows show.
        EXPECT_TRUE(r.hata.startsWith(QString::fromUtf8(c.expected))) << r.hata.toStdString();
    }
}

// With the server engine, a missing Password is refused even when the other three [Gizli] values
// are present, and the message names the absent key.
TEST_F(InstallationTest, ServerInstallationNeedsItsCredentials) {
    writeValidIdentity();
    set("Veritabani", "Motor", QStringLiteral("SqlServer"));
    set("Gizli", "UserName", credential("sa"));
    set("Gizli", "DataBase", credential("BELMORA"));
    set("Gizli", "ProgramKey", kKey);
    const app::KurulumOkumaSonucu r = installation().readIdentity();
    EXPECT_FALSE(r.kimlik);
    EXPECT_TRUE(r.hata.contains(QStringLiteral("[Gizli] Password"))) << r.hata.toStdString();
}

// One demo workstation kind, with the GirisModu and KullaniciKodu its written identity must read
// back as.
struct DemoCase {
    const char* name;
    app::DemoWorkstation workstation;
    int girisModu;
    const char* kullaniciKodu;
};

class DemoInstallationTest : public ::testing::TestWithParam<DemoCase> {
protected:
    void SetUp() override { ASSERT_TRUE(root_.isValid()); }
    QTemporaryDir root_;
};

// The target subfolder "istasyon" does not exist yet, so the writer must create it. Both files are
// reported, in the order Ayarlar.ini then Kurulum.ini. The data folder "../Veri" is relative to
// the installation folder, so from root/istasyon it resolves to root/Veri, where the identity's
// two data files are expected.
TEST_P(DemoInstallationTest, WritesFilesThatReadBack) {
    const DemoCase& c = GetParam();
    const QString folder = root_.filePath(QStringLiteral("istasyon"));
    const app::DemoKurulumSonucu written =
        app::writeDemoInstallation(folder, c.workstation, QStringLiteral("../Veri"));
    ASSERT_TRUE(written.ok) << written.hata.toStdString();
    EXPECT_EQ(written.yazilanlar,
              QStringList({QStringLiteral("Ayarlar.ini"), QStringLiteral("Kurulum.ini")}));

    const app::Installation inst(folder);
    const app::KurulumOkumaSonucu r = inst.readIdentity();
    ASSERT_TRUE(r.kimlik) << r.hata.toStdString();
    const app::KurulumKimligi& k = *r.kimlik;
    EXPECT_EQ(k.girisModu, c.girisModu);
    EXPECT_EQ(k.terminalNo, 1);
    EXPECT_EQ(k.kullaniciKodu, QLatin1String(c.kullaniciKodu));
    EXPECT_EQ(k.motor, app::VeritabaniMotoru::Gomulu);
    EXPECT_EQ(k.sirketDosyasi, root_.filePath(QStringLiteral("Veri/Sirket.db")));
    EXPECT_EQ(k.netsisDosyasi, root_.filePath(QStringLiteral("Veri/Netsis.db")));
    // Only presence is checked: the coded DataBase decodes under the stored ProgramKey, and
    // emailPass decodes with MetinCoz to a text that is not empty.
    EXPECT_FALSE(app::AyarCoz(k.dataBase, k.programKey, AyarTuru::Credential).isEmpty());
    EXPECT_FALSE(app::MetinCoz(k.emailPass).isEmpty());

    // A missing key returns "<yok>", which differs from every expected value, so an absent key
    // fails the check even where an empty value is expected (Pass).
    const auto ayar = [&](const char* section, const char* key) {
        return app::IniOku(folder, QStringLiteral("Ayarlar.ini"), QString::fromUtf8(section),
                           QString::fromUtf8(key), QStringLiteral("<yok>"));
    };
    // Connect values are Ini-coded with the identity's ProgramKey, so Ayarlar.ini can only be read
    // together with Kurulum.ini.
    EXPECT_EQ(app::AyarCoz(ayar("Connect", "Host"), k.programKey, AyarTuru::Ini),
              QStringLiteral("127.0.0.1"));
    EXPECT_EQ(app::AyarCoz(ayar("Connect", "Host_Local"), k.programKey, AyarTuru::Ini),
              QStringLiteral("127.0.0.1"));
    EXPECT_EQ(app::AyarCoz(ayar("Connect", "Port"), k.programKey, AyarTuru::Ini), QStringLiteral("1433"));
    // The Giris values are stored as plain text, and bayi_kodu repeats the identity's user code.
    EXPECT_EQ(ayar("Giris", "bayi_kodu"), QLatin1String(c.kullaniciKodu));
    EXPECT_EQ(ayar("Giris", "local"), QStringLiteral("0"));
    EXPECT_EQ(ayar("Giris", "PassChk"), QStringLiteral("0"));
    EXPECT_EQ(ayar("Giris", "Pass"), QString());
}

// Names each instance after DemoCase::name, so the runs appear as .../Customer and
// .../Representative.
INSTANTIATE_TEST_SUITE_P(
    Workstations, DemoInstallationTest,
    ::testing::Values(DemoCase{"Customer", app::DemoWorkstation::Customer, 1, "120.01.001"},
                      DemoCase{"Representative", app::DemoWorkstation::Representative, 0, "P01"}),
    [](const auto& info) { return std::string(info.param.name); });

// An existing Ayarlar.ini keeps every byte, and only the missing Kurulum.ini is written and
// listed; the second run finds both files present and writes nothing.
TEST(DemoInstallationWriterTest, NeverOverwritesExistingFiles) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.path();
    // The CRLF line ends make the byte comparison below fail if the writer rewrote the file in any
    // form.
    const QByteArray mine = "[Connect]\r\nHost=benim\r\n";
    {
        QFile f(QDir(folder).filePath(QStringLiteral("Ayarlar.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(mine);
    }
    app::DemoKurulumSonucu r =
        app::writeDemoInstallation(folder, app::DemoWorkstation::Customer, QStringLiteral("Veri"));
    ASSERT_TRUE(r.ok) << r.hata.toStdString();
    EXPECT_EQ(r.yazilanlar, QStringList(QStringLiteral("Kurulum.ini")));
    QFile f(QDir(folder).filePath(QStringLiteral("Ayarlar.ini")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), mine);

    // A second run over a complete installation, even for the other kind, changes nothing.
    r = app::writeDemoInstallation(folder, app::DemoWorkstation::Representative, QStringLiteral("Veri"));
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.yazilanlar.isEmpty());
    // The identity still carries the Customer user code, so the Representative run did not touch
    // it.
    EXPECT_EQ(app::Installation(folder).readIdentity().kimlik->kullaniciKodu, QStringLiteral("120.01.001"));
}

}  // namespace
