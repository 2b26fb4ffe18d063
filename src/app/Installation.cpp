/*
 * Locates the installation folder and program name, builds paths to the files kept there, and
 * reads Kurulum.ini into a KurulumKimligi. readIdentity reads the ini once, then checks the keys
 * in a fixed order and stops at the first bad one. In that case it returns only the Turkish
 * message in hata, with kimlik left empty. When every check passes it sets kimlik and leaves hata
 * empty. Relative data-file paths go through resolve, so they are taken from the installation
 * folder rather than the working directory. The [Gizli] values are checked for shape only; nothing
 * here deciphers them.
 */
#include "Installation.h"

#include "IniFile.h"
#include "SettingsCipher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace app {

namespace {

constexpr int kEnBuyukTerminal = 12;  // the customer table keeps passwords sifre1..sifre12
// A 16-byte block in canonical base64 takes 24 characters: five full 3-byte groups make 20, and
// the last byte is padded to four characters with "==".
constexpr qsizetype kKimlikBilgisiUzunlugu = 24;
constexpr qsizetype kProgramKeyUzunlugu = 20;

// Builds the message as prefix, place, space, then the fault, e.g. ("boş olamaz.", "[Kimlik]
// KullaniciKodu") gives "Kurulum kimliği geçersiz: Kurulum.ini [Kimlik] KullaniciKodu boş
// olamaz.".
QString kurulumHatasi(const QString& ne, const QString& yer) {
    return QStringLiteral("Kurulum kimliği geçersiz: Kurulum.ini ") + yer + QLatin1Char(' ') + ne;
}

// Same layout as kurulumHatasi, with the prefix used for the [Veritabani] and [Gizli] keys.
QString ayarHatasi(const QString& ne, const QString& yer) {
    return QStringLiteral("Kurulum ayarı geçersiz: Kurulum.ini ") + yer + QLatin1Char(' ') + ne;
}

// Strict decimal: "1", " 3 " yes; "1a", "0x1", "" no.
std::optional<int> ondalik(const QString& text) {
    bool ok = false;
    const QString trimmed = text.trimmed();
    // isDigit also accepts non-ASCII digits; the 0x7F test refuses them, so only 0-9 pass. Signs
    // fail here too, so "-1" and "+1" are refused. An empty text passes the loop and then fails in
    // toInt.
    for (const QChar c : trimmed) {
        if (!c.isDigit() || c.unicode() > 0x7F)
            return std::nullopt;
    }
    // toInt reports failure on overflow, so "99999999999" gives nullopt rather than a wrapped
    // number.
    const int value = trimmed.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

bool kimlikBilgisiGecerli(const QString& text) {
    if (text.size() != kKimlikBilgisiUzunlugu)
        return false;
    // Characters outside Latin-1 become '?', which is not base64, so such a text is refused.
    const QByteArray ascii = text.toLatin1();
    const auto decoded = QByteArray::fromBase64Encoding(ascii, QByteArray::AbortOnBase64DecodingErrors);
    // Decoding and then re-encoding must give back the same bytes. This refuses forms that decode
    // but are not canonical, such as missing padding or spaces. The decoded length must also be
    // exactly one 16-byte block.
    return decoded && decoded.decoded.size() == 16 && decoded.decoded.toBase64() == ascii;
}

bool programKeyGecerli(const QString& text) {
    // 20 characters carry exactly 15 bytes, so a clean text codes back to itself.
    return text.size() == kProgramKeyUzunlugu && MetinKodla(MetinCoz(text)) == text;
}

}  // namespace

QString varsayilanOdbcSurucusu() {
#ifdef Q_OS_WIN
    return QStringLiteral("ODBC Driver 17 for SQL Server");
#else
    return QStringLiteral("FreeTDS");
#endif
}

Installation::Installation(const QString& folder, const QString& programName) {
    // Without a QCoreApplication instance the application paths cannot be asked for, so the
    // working directory and the fixed name are used instead.
    const bool running = QCoreApplication::instance() != nullptr;
    QString dir = folder;
    if (dir.isEmpty())
        dir = running ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    // Stored absolute and cleaned, so every later path built from it is absolute too.
    m_folder = QDir::cleanPath(QDir(dir).absolutePath());

    m_programName = programName;
    if (m_programName.isEmpty() && running)
        m_programName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    if (m_programName.isEmpty())
        m_programName = QStringLiteral("Ordavia");
}

QString Installation::filePath(const QString& name) const {
    return QDir(m_folder).filePath(name);
}

QString Installation::settingsPath() const {
    return filePath(QLatin1String(kAyarDosyasi));
}

QString Installation::identityPath() const {
    return filePath(QLatin1String(kKurulumDosyasi));
}

QString Installation::logPath() const {
    return filePath(m_programName + QStringLiteral(".log"));
}

QString Installation::resolve(const QString& path) const {
    // The files may have been written on Windows.
    QString portable = path.trimmed();
    // Together with the next line: "..\shared\S.db" with folder /opt/p becomes "../shared/S.db",
    // then /opt/p/../shared/S.db, and cleanPath makes it /opt/shared/S.db. An absolute path is
    // kept as it is.
    portable.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(QDir(m_folder).absoluteFilePath(portable));
}

KurulumOkumaSonucu Installation::readIdentity() const {
    KurulumOkumaSonucu sonuc;
    const IniFile ini = IniFile::read(identityPath());
    // A missing file and an unreadable one give the same message.
    if (ini.status() != IniFile::Status::Ok) {
        sonuc.hata = QStringLiteral("Kurulum kimliği bulunamadı: Kurulum.ini eksik veya okunamıyor.");
        return sonuc;
    }
    const auto oku = [&ini](const char* section, const char* key) {
        return ini.value(QLatin1String(section), QLatin1String(key)).trimmed();
    };

    KurulumKimligi k;
    // An absent GirisModu is an error, despite the struct's default of 1: the empty text fails
    // ondalik.
    const std::optional<int> mod = ondalik(oku("Kimlik", "GirisModu"));
    if (!mod || (*mod != 0 && *mod != 1)) {
        sonuc.hata = kurulumHatasi(QStringLiteral("1 (müşteri) ya da 0 (plasiyer) olmalı."),
                                   QStringLiteral("[Kimlik] GirisModu"));
        return sonuc;
    }
    k.girisModu = *mod;

    const std::optional<int> terminal = ondalik(oku("Kimlik", "TerminalNo"));
    // 0 and 13 are refused; the range is inclusive at both ends.
    if (!terminal || *terminal < 1 || *terminal > kEnBuyukTerminal) {
        sonuc.hata = kurulumHatasi(QStringLiteral("1 ile %1 arasında bir sayı olmalı.").arg(kEnBuyukTerminal),
                                   QStringLiteral("[Kimlik] TerminalNo"));
        return sonuc;
    }
    k.terminalNo = *terminal;

    k.kullaniciKodu = oku("Kimlik", "KullaniciKodu");
    if (k.kullaniciKodu.isEmpty()) {
        sonuc.hata = kurulumHatasi(QStringLiteral("boş olamaz."), QStringLiteral("[Kimlik] KullaniciKodu"));
        return sonuc;
    }

    // OnAyar and EBelgePortali are optional and are taken as they stand.
    k.onAyar = oku("Kimlik", "OnAyar");
    k.eBelgePortali = oku("Adresler", "EBelgePortali");

    const QString motor = oku("Veritabani", "Motor");
    // An absent Motor means the embedded engine. The names compare case-insensitively, so
    // "sqlserver" is accepted.
    if (motor.isEmpty() || motor.compare(QLatin1String("Gomulu"), Qt::CaseInsensitive) == 0) {
        k.motor = VeritabaniMotoru::Gomulu;
    } else if (motor.compare(QLatin1String("SqlServer"), Qt::CaseInsensitive) == 0) {
        k.motor = VeritabaniMotoru::SqlServer;
    } else {
        sonuc.hata = ayarHatasi(QStringLiteral("\"Gomulu\" ya da \"SqlServer\" olmalı."),
                                QStringLiteral("[Veritabani] Motor"));
        return sonuc;
    }
    const QString sirket = oku("Veritabani", "SirketDosyasi");
    const QString netsis = oku("Veritabani", "NetsisDosyasi");
    // When a file is not named, a default name in the installation folder is used.
    k.sirketDosyasi = resolve(sirket.isEmpty() ? QStringLiteral("Sirket.db") : sirket);
    k.netsisDosyasi = resolve(netsis.isEmpty() ? QStringLiteral("Netsis.db") : netsis);
    k.odbcSurucu = oku("Veritabani", "OdbcSurucu");
    if (k.odbcSurucu.isEmpty())
        k.odbcSurucu = varsayilanOdbcSurucusu();

    const QString sifreleme = oku("Veritabani", "Sifreleme");
    // Encryption is on unless it is explicitly turned off. Both the ASCII and the Turkish spelling
    // of Kapali turn it off.
    if (sifreleme.isEmpty() || sifreleme.compare(QLatin1String("Zorunlu"), Qt::CaseInsensitive) == 0) {
        k.sifrelemeZorunlu = true;
    } else if (sifreleme.compare(QLatin1String("Kapali"), Qt::CaseInsensitive) == 0 ||
               sifreleme.compare(QStringLiteral("Kapalı"), Qt::CaseInsensitive) == 0) {
        k.sifrelemeZorunlu = false;
    } else {
        sonuc.hata = ayarHatasi(QStringLiteral("\"Zorunlu\" ya da \"Kapali\" olmalı."),
                                QStringLiteral("[Veritabani] Sifreleme"));
        return sonuc;
    }
    const QString guven = oku("Veritabani", "SertifikayaGuven");
    // Compared exactly after trimming, so "01" or "yes" is an error rather than a guess.
    if (guven.isEmpty() || guven == QLatin1String("0")) {
        k.sertifikayaGuven = false;
    } else if (guven == QLatin1String("1")) {
        k.sertifikayaGuven = true;
    } else {
        sonuc.hata =
            ayarHatasi(QStringLiteral("0 ya da 1 olmalı."), QStringLiteral("[Veritabani] SertifikayaGuven"));
        return sonuc;
    }

    k.netsisVtKullanici = oku("Netsis", "VtKullanici");

    // Kept in their stored enciphered form; only the shape of some of them is checked below.
    k.userName = oku("Gizli", "UserName");
    k.password = oku("Gizli", "Password");
    k.dataBase = oku("Gizli", "DataBase");
    k.programKey = oku("Gizli", "ProgramKey");
    k.emailPass = oku("Gizli", "EmailPass");
    k.guncellemeKullanici = oku("Gizli", "GuncellemeKullanici");
    k.guncellemeSifre = oku("Gizli", "GuncellemeSifre");

    // The embedded database needs none of the server credentials; SQL Server cannot do without.
    const bool sunucu = k.motor == VeritabaniMotoru::SqlServer;
    // Pointer pairs let one loop check all three fields and name the failing key in the message.
    const std::pair<const char*, const QString*> kimlikBilgileri[] = {
        {"UserName", &k.userName}, {"Password", &k.password}, {"DataBase", &k.dataBase}};
    for (const auto& [ad, deger] : kimlikBilgileri) {
        // With SQL Server all three must be well formed. With the embedded engine an empty value
        // passes, but a non-empty one must still be well formed. For example, UserName "abc" fails
        // either way.
        if ((sunucu || !deger->isEmpty()) && !kimlikBilgisiGecerli(*deger)) {
            sonuc.hata = ayarHatasi(QStringLiteral("24 karakterlik şifreli bir metin olmalı."),
                                    QStringLiteral("[Gizli] ") + QLatin1String(ad));
            return sonuc;
        }
    }
    // Same rule for ProgramKey as for the credentials above.
    if ((sunucu || !k.programKey.isEmpty()) && !programKeyGecerli(k.programKey)) {
        sonuc.hata = ayarHatasi(QStringLiteral("20 karakterlik kodlu bir metin olmalı."),
                                QStringLiteral("[Gizli] ProgramKey"));
        return sonuc;
    }

    // Reached only after every check has passed, so hata stays empty here.
    sonuc.kimlik = k;
    return sonuc;
}

}  // namespace app
