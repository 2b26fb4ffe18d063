#pragma once

#include "app/windows/Modul.h"
#include "db/Database.h"

#include <QString>
#include <QTimer>

#include <memory>

namespace catalog {
class TStokBilgi;
}

namespace basket {

class SepetSayfasi;
class SiparisEkleIslemi;
class SiparisGonderIslemi;

// Whether the customer's basket holds lines; any error reading it counts as empty.
bool sepetteSatirVar(db::Database& database, const QString& cariKodu);

// The basket: its page (the one that follows the served customer) with the representatives' side
// panel, the shortcuts to it and to the open-basket lookups, the follow-up list's tabs and timer,
// and the close question about an unsent basket.
class SepetModulu final : public app::Modul {
public:
    void kur(app::Oturum& oturum, app::TfrmListeMain& kabuk) override;

    SepetModulu();
    ~SepetModulu() override;

    QTimer& tmrTakipListesi() { return m_tmrTakipListesi; }
    SepetSayfasi* sayfa() const { return m_sayfa; }
    SiparisEkleIslemi* siparisEkle() const { return m_siparisEkle.get(); }
    SiparisGonderIslemi* siparisGonder() const { return m_siparisGonder.get(); }

private:
    void kisayollariKur(app::Oturum& oturum, app::TfrmListeMain& kabuk);

    void siparisEkleyiKur(app::Oturum& oturum, app::TfrmListeMain& kabuk);
    void siparisGondermeyiKur(app::Oturum& oturum, app::TfrmListeMain& kabuk);

    QTimer m_tmrTakipListesi;
    SepetSayfasi* m_sayfa = nullptr;  // owned by its tab
    // The product information the add-to-basket entry fills, one for the main window.
    std::unique_ptr<catalog::TStokBilgi> m_stokBilgi;
    std::unique_ptr<SiparisEkleIslemi> m_siparisEkle;
    std::unique_ptr<SiparisGonderIslemi> m_siparisGonder;
};

}  // namespace basket
