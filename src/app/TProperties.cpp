#include "TProperties.h"

#include "IniFile.h"
#include "SettingsCipher.h"

#include <stdexcept>

#ifdef Q_OS_WIN
#include <QSettings>
#endif

namespace app {

namespace {

const QString kConnect = QStringLiteral("Connect");

// Used when Ayarlar.ini has no Connect/Port: enciphered with the installation's own key at run
// time, so it travels the same decipher path as a stored value and needs no per-key constant.
constexpr char kVarsayilanPort[] = "1433";

void kurulumDegeri(QString& alan, const QString& deger) {
    if (!deger.isEmpty())
        alan = deger;
}

#ifdef Q_OS_WIN
// Port of the maker's central database server that the SQL Server client alias points to.
constexpr int kMerkezSunucuPortu = 2500;

// Lets the SQL Server client reach the central server over TCP/IP by name. The server's address
// is an installation value ([Veritabani] MerkezSunucu of Kurulum.ini); without it no alias is
// written. Missing rights on HKEY_LOCAL_MACHINE are expected on locked-down desks and ignored.
void istemciTakmaAdiYaz(const Installation& installation) {
    const QString adres = IniFile::read(installation.identityPath())
                              .value(QStringLiteral("Veritabani"), QStringLiteral("MerkezSunucu"))
                              .trimmed();
    if (adres.isEmpty())
        return;
    const QString sunucu = adres + QLatin1Char(',') + QString::number(kMerkezSunucuPortu);
    QSettings kayit(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\MSSQLServer\\Client\\ConnectTo"),
                    QSettings::NativeFormat);
    kayit.setValue(sunucu, QStringLiteral("DBMSSOCN,") + sunucu);
    kayit.sync();
}
#endif

}  // namespace

TProperties::TProperties(Installation installation, const KurulumKimligi& kimlik)
    : m_installation(std::move(installation)) {
    kurulumDegeri(UserName, kimlik.userName);
    kurulumDegeri(Password, kimlik.password);
    kurulumDegeri(DataBase, kimlik.dataBase);
    kurulumDegeri(ProgramKey, kimlik.programKey);
    kurulumDegeri(EmailPass, kimlik.emailPass);
    kurulumDegeri(GuncellemeKullanici, kimlik.guncellemeKullanici);
    kurulumDegeri(GuncellemeSifre, kimlik.guncellemeSifre);
    kurulumDegeri(NetsisVtKullanici, kimlik.netsisVtKullanici);
    OnAyar = kimlik.onAyar;
    EBelgePortali = kimlik.eBelgePortali;
#ifdef Q_OS_WIN
    istemciTakmaAdiYaz(m_installation);
#endif
}

QString TProperties::iniValue(const QString& key, const QString& defaultValue) const {
    // Read afresh on every call: an installer or a support person may edit Ayarlar.ini while the
    // login window is open, and the next attempt should use the new host.
    return IniOku(m_installation.folder(), QLatin1String(Installation::kAyarDosyasi), kConnect, key,
                  defaultValue, m_iniError);
}

QString TProperties::HostName() const {
    const QString key = m_localConnection ? QStringLiteral("Host_Local") : QStringLiteral("Host");
    return AyarCoz(iniValue(key, QString()), ProgramKey, AyarTuru::Ini);
}

QString TProperties::ServisHost() const {
    // The maker's services live on the database host; kept apart so callers say which they mean.
    return HostName();
}

int TProperties::Port() const {
    // An unreadable file gives an empty text, not the default, so the conversion below fails.
    const QString sifreli = iniValue(QStringLiteral("Port"),
                                     AyarKodla(QLatin1String(kVarsayilanPort), ProgramKey, AyarTuru::Ini));
    const QString metin = AyarCoz(sifreli, ProgramKey, AyarTuru::Ini).trimmed();
    bool ok = false;
    const int port = metin.toInt(&ok, 10);
    if (!ok) {
        throw std::invalid_argument(
            QStringLiteral("'%1' geçerli bir tamsayı değeri değil (Ayarlar.ini, Connect/Port)")
                .arg(metin)
                .toStdString());
    }
    return port;
}

QString TProperties::decipherCredential(const QString& cipherText) const {
    return AyarCoz(cipherText, ProgramKey, AyarTuru::Credential);
}

}  // namespace app
