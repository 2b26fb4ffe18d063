#pragma once

#include <QString>
#include <functional>

namespace app {

// Lays out the demo installation under `root`, creating only what is missing:
//   root/veri/Sirket.db, root/veri/Netsis.db   the embedded company and ERP databases
//   root/musteri/                               a dealer's workstation (Ayarlar.ini, Kurulum.ini)
//   root/plasiyer/                              a sales representative's workstation
// Returns an empty text on success, else the Turkish reason.
QString ensureDemoInstallation(const QString& root, const std::function<void(const QString&)>& progress);

}  // namespace app
