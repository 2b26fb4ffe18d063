/*
 * Finds the remote-support program and starts it as a detached process. An executable file in the
 * given program folder is preferred over one found on the system path.
 */
#include "UzakDestek.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace app {

QString uzakDestekYolu(const QString& programKlasoru) {
    const QString ad = QString::fromLatin1(kUzakDestekProgrami);
    const QFileInfo yaninda(QDir(programKlasoru), ad);
    if (yaninda.isFile() && yaninda.isExecutable())
        return yaninda.absoluteFilePath();
    return QStandardPaths::findExecutable(ad);
}

bool uzakDestekBaslat(const QString& programKlasoru) {
    const QString yol = uzakDestekYolu(programKlasoru);
    if (yol.isEmpty())
        return false;
    // Detached, the helper keeps running after this program exits, and its working folder is the
    // one it was found in.
    return QProcess::startDetached(yol, {}, QFileInfo(yol).absolutePath());
}

}  // namespace app
