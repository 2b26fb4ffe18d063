#pragma once

#include <QString>

namespace app {
class Oturum;
class TfrmListeMain;
}  // namespace app

namespace finance::yaslandirma {

// The ageing side of finance: offers the ageing report (IYaslandirmaRaporu), puts "Yaşlandırma
// Hesapla" on "Cari Hareket" as the permission row allows, fills "Bölge Yaşlandırma Listesi" and,
// while the installation's OzelYaslandirma switch is on, "Yaşlandırma Hesaplama". The tabs are
// the finance module's; it registers them before this runs.
void yaslandirmaKur(app::Oturum& oturum, app::TfrmListeMain& kabuk);

// Kurulum.ini [Finans] OzelYaslandirma: "1", "E" or "true" turns the on-screen ageing on; off
// when missing.
bool ozelYaslandirmaAcik(const QString& kurulumDosyasi);

}  // namespace finance::yaslandirma
