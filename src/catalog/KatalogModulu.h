#pragma once

#include "app/windows/Modul.h"

#include <memory>

namespace catalog {

class KatalogSayfalari;
class StokIpuclari;

// The catalogue subsystem in the running program: the search pages, their start-up steps, and
// the stock hints it offers the other product grids (IStokIpuclari).
class KatalogModulu final : public app::Modul {
public:
    KatalogModulu();
    ~KatalogModulu() override;
    void kur(app::Oturum& oturum, app::TfrmListeMain& kabuk) override;
    KatalogSayfalari* sayfalar() const { return m_sayfalar; }

private:
    KatalogSayfalari* m_sayfalar = nullptr;  // owned by the main window
    std::unique_ptr<StokIpuclari> m_ipuclari;
};

}  // namespace catalog
