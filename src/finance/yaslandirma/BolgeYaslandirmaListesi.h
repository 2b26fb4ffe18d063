#pragma once

#include "app/TProgramUser.h"
#include "db/Database.h"

#include <QWidget>
#include <functional>

namespace app {
class TfrmPreloader;
}
namespace ui {
class TGrid;
}

namespace finance::yaslandirma {

// "Bölge Yaşlandırma Listesi": one row per customer of the representative (of every
// representative while the user has no representative code) with the open balance spread over
// six day ranges, read on "Yenile" only and kept until the next one. The grid is read-only with
// a navigator and sums under the amounts; its menu shows the current customer's statement or
// ageing print and exports the list.
class BolgeYaslandirmaListesi final : public QWidget {
    Q_OBJECT
public:
    using CariIslemi = std::function<void(const QString& cariKod)>;

    BolgeYaslandirmaListesi(std::function<db::Database*()> dbSirket, const app::TProgramUser& user,
                            std::function<bool()> girisYapildi, QWidget* parent = nullptr);

    void setHataBildir(std::function<void(const std::exception&)> bildir) { m_hata = std::move(bildir); }
    // "Cari Hareket Göster" and "Yaşlandırma Göster" with the current row's CARI_KOD.
    void setCariHareketGoster(CariIslemi islem) { m_cariHareket = std::move(islem); }
    void setYaslandirmaGoster(CariIslemi islem) { m_yaslandirma = std::move(islem); }
    // The busy window shown while the list is being read.
    void setMesgulPencere(app::TfrmPreloader* pencere) { m_mesgul = pencere; }

    // Reads the list again; nothing while nobody is logged in.
    void Yenile();
    ui::TGrid* grid() const { return m_grid; }

private:
    void odaktakiCari(const CariIslemi& islem);

    std::function<db::Database*()> m_db;
    const app::TProgramUser& m_user;
    std::function<bool()> m_girisYapildi;
    std::function<void(const std::exception&)> m_hata;
    app::TfrmPreloader* m_mesgul = nullptr;
    CariIslemi m_cariHareket;
    CariIslemi m_yaslandirma;
    ui::TGrid* m_grid = nullptr;
};

}  // namespace finance::yaslandirma
