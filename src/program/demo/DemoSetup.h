#pragma once

#include <QString>
#include <functional>

namespace app {

// Lays out the demo installation under `root`, creating only what is missing:
//   root/veri/Sirket.db, root/veri/Netsis.db   the embedded company and ERP databases
//   root/musteri/, root/musteri2/, root/musteri3/  dealers' workstations (Ayarlar.ini, Kurulum.ini)
//   root/plasiyer/, root/destek/                a representative's and sales support's workstations
// Returns an empty text on success, else the Turkish reason.
QString ensureDemoInstallation(const QString& root, const std::function<void(const QString&)>& progress);

}  // namespace app
