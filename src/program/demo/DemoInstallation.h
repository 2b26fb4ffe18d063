#pragma once

#include <QString>
#include <QStringList>

namespace app {

// The two kinds of demo workstation: a dealer's, and a sales representative's.
enum class DemoWorkstation { Customer, Representative };

struct DemoKurulumSonucu {
    bool ok = false;
    QStringList yazilanlar;  // file names written; an existing file is left alone and not listed
    QString hata;
};

// Writes Ayarlar.ini and Kurulum.ini for a demo workstation into `folder` (created when missing),
// with the embedded database files in `sharedDataFolder`, a path relative to `folder` so several
// workstation folders can share one data folder. Existing files are never overwritten.
DemoKurulumSonucu writeDemoInstallation(const QString& folder, DemoWorkstation workstation,
                                        const QString& sharedDataFolder);

// The demo's coded key text; both files are enciphered with it.
QString demoProgramKey();

}  // namespace app
