/*
 * Writes the two INI files of one demo workstation. writeDemoInstallation picks the user code and
 * data folder from the workstation kind. It builds two lists of section, key and value rows,
 * enciphering connection values and credentials with AyarKodla under the demo program key. Each
 * list goes to yaz, but only for a file that does not exist yet. The outcome comes back in
 * DemoKurulumSonucu as a success flag, the names of the files written, or a Turkish error text.
 */
#include "DemoInstallation.h"

#include "app/IniFile.h"
#include "app/Installation.h"
#include "app/SettingsCipher.h"

#include <QDir>
#include <QFileInfo>

#include <utility>
#include <vector>

namespace app {

namespace {

// Demo values only; a real installation gets its own key and credentials from the installer.
constexpr char kDemoAnahtar[] = "OrdaviaDemo2024";  // 15 bytes: codes to exactly 20 characters
constexpr char kDemoHost[] = "127.0.0.1";
constexpr char kDemoPort[] = "1433";

// One key of an INI file. Section and key are string literals here, so only the value needs
// storage of its own.
struct Satir {
    const char* section;
    const char* key;
    QString value;
};

// Builds the whole file in memory and writes it in one step, so a failure leaves no half file.
bool yaz(const QString& path, const std::vector<Satir>& satirlar) {
    // Any status other than Missing makes yaz refuse, so an existing or unreadable file is never
    // merged into. The caller checks existence first and treats false as an error.
    IniFile ini = IniFile::read(path);
    if (ini.status() != IniFile::Status::Missing)
        return false;
    for (const Satir& s : satirlar) {
        // A failed setValue returns before save, so nothing reaches the disk.
        if (!ini.setValue(QLatin1String(s.section), QLatin1String(s.key), s.value))
            return false;
    }
    return ini.save(path);
}

}  // namespace

QString demoProgramKey() {
    // Every enciphered value in both files uses this same coded text, and it is also stored as
    // Gizli/ProgramKey in the identity file.
    return MetinKodla(QLatin1String(kDemoAnahtar));
}

DemoKurulumSonucu writeDemoInstallation(const QString& folder, DemoWorkstation workstation,
                                        const QString& sharedDataFolder) {
    DemoKurulumSonucu sonuc;
    // mkpath also succeeds when the folder already exists, so a second run goes on to the per-file
    // checks.
    if (!QDir().mkpath(folder)) {
        sonuc.hata = QStringLiteral("Kurulum klasörü oluşturulamadı: ") + folder;
        return sonuc;
    }
    const Installation kurulum(folder);
    const QString key = demoProgramKey();
    const bool musteri = workstation == DemoWorkstation::Customer;
    // A customer workstation signs in with a dealer account code, a representative's with a
    // representative code. The same code goes into both files.
    const QString kullanici = musteri ? QStringLiteral("120.01.001") : QStringLiteral("P01");
    // An empty shared folder means the workstation folder itself, so both database paths resolve
    // inside it.
    const QString veri = sharedDataFolder.isEmpty() ? QStringLiteral(".") : sharedDataFolder;
    // The two lambdas differ only in the AyarTuru they pass, so settings and credentials are
    // enciphered as different kinds under one key.
    const auto ini = [&key](const char* text) { return AyarKodla(QLatin1String(text), key, AyarTuru::Ini); };
    const auto kimlik = [&key](const char* text) {
        return AyarKodla(QLatin1String(text), key, AyarTuru::Credential);
    };

    // The Connect values are enciphered, while the Giris values, including the empty Pass, are
    // written as plain text.
    const std::vector<Satir> ayarlar = {
        {"Connect", "Host", ini(kDemoHost)},        {"Connect", "Host_Local", ini(kDemoHost)},
        {"Connect", "Port", ini(kDemoPort)},        {"Giris", "bayi_kodu", kullanici},
        {"Giris", "Terminal", QStringLiteral("1")}, {"Giris", "local", QStringLiteral("0")},
        {"Giris", "PassChk", QStringLiteral("0")},  {"Giris", "Pass", QString()},
    };
    // GirisModu is 1 for a customer workstation and 0 for a representative's. The database paths
    // are joined onto the shared folder, so a relative folder stays relative to the workstation.
    const std::vector<Satir> kimlikDosyasi = {
        {"Kimlik", "GirisModu", musteri ? QStringLiteral("1") : QStringLiteral("0")},
        {"Kimlik", "TerminalNo", QStringLiteral("1")},
        {"Kimlik", "KullaniciKodu", kullanici},
        // The maker's e-document portal, which the statement's "E-Belge" cells open.
        {"Adresler", "EBelgePortali", QStringLiteral("https://ebelge.belmora.com.tr/")},
        {"Veritabani", "Motor", QStringLiteral("Gomulu")},
        {"Veritabani", "SirketDosyasi", QDir(veri).filePath(QStringLiteral("Sirket.db"))},
        {"Veritabani", "NetsisDosyasi", QDir(veri).filePath(QStringLiteral("Netsis.db"))},
        {"Veritabani", "OdbcSurucu", varsayilanOdbcSurucusu()},
        {"Gizli", "UserName", kimlik("ordavia")},
        {"Gizli", "Password", kimlik("demo")},
        {"Gizli", "DataBase", kimlik("BELMORA")},
        {"Gizli", "ProgramKey", key},
        {"Gizli", "EmailPass", MetinKodla(QStringLiteral("demo.posta1"))},
        {"Gizli", "GuncellemeKullanici", MetinKodla(QStringLiteral("demo"))},
        {"Gizli", "GuncellemeSifre", MetinKodla(QStringLiteral("demo"))},
    };

    // The settings file is handled before the identity file. A failure on the second leaves the
    // first already written and reports only the second path.
    const std::pair<QString, const std::vector<Satir>*> dosyalar[] = {
        {kurulum.settingsPath(), &ayarlar}, {kurulum.identityPath(), &kimlikDosyasi}};
    for (const auto& [path, satirlar] : dosyalar) {
        // An existing file is skipped and not listed, so a repeated run succeeds with an empty
        // list.
        if (QFileInfo::exists(path))
            continue;
        if (!yaz(path, *satirlar)) {
            sonuc.hata = QStringLiteral("Kurulum dosyası yazılamadı: ") + path;
            return sonuc;
        }
        sonuc.yazilanlar << QFileInfo(path).fileName();
    }
    // ok is set only after both files exist, whether written now or before.
    sonuc.ok = true;
    return sonuc;
}

}  // namespace app
