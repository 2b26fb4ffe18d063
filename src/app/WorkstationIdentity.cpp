#include "WorkstationIdentity.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QSysInfo>

namespace app {

namespace {

// The system volume: on Windows its device text is already the volume GUID; on Linux the device
// node name can change between boots, so the file-system UUID that names it is preferred.
QString diskKimligi() {
    const QStorageInfo kok = QStorageInfo::root();
    const QString aygit = QString::fromLocal8Bit(kok.device());
#ifdef Q_OS_LINUX
    const QString hedef = QFileInfo(aygit).canonicalFilePath();
    if (!hedef.isEmpty()) {
        const QFileInfoList uuidler = QDir(QStringLiteral("/dev/disk/by-uuid"))
                                          .entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo& u : uuidler)
            if (u.canonicalFilePath() == hedef)
                return u.fileName();
    }
#endif
    if (aygit.isEmpty())
        return QString::fromLatin1(kok.fileSystemType());
    return aygit + QLatin1Char(':') + QString::fromLatin1(kok.fileSystemType());
}

QString makineKimligi() {
    const QByteArray id = QSysInfo::machineUniqueId();
    return id.isEmpty() ? QSysInfo::machineHostName() : QString::fromLatin1(id);
}

QString isletimSistemi() {
    const QString ad = QSysInfo::prettyProductName();
    if (!ad.isEmpty())
        return ad;
    return QSysInfo::productType() + QLatin1Char(' ') + QSysInfo::productVersion();
}

}  // namespace

IsIstasyonuKimligi isIstasyonuKimligi() {
    static const IsIstasyonuKimligi kimlik{diskKimligi(), makineKimligi(), isletimSistemi()};
    return kimlik;
}

}  // namespace app
