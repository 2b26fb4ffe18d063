#pragma once

#include "app/IBekleyenIs.h"
#include "app/windows/Modul.h"
#include "basket/ISiparisEkle.h"
#include "db/Database.h"

#include <QString>
#include <QTimer>

#include <memory>

namespace basket {

class SepetSayfasi;
class TStokBilgi;
class SiparisEkleIslemi;
class SiparisGonderIslemi;

// Whether the customer's basket holds lines; any error reading it counts as empty.
bool sepetteSatirVar(db::Database& database, const QString& cariKodu);

// The basket: its page (the one that follows the served customer) with the representatives' side
// panel, the shortcuts to it and to the open-basket lookups, the follow-up list's tabs and timer,
// and the close question about an unsent basket. It offers the add-to-basket dialog to the
// product lists and the open basket as the work a close would leave unsent.
class SepetModulu final : public app::Modul, public ISiparisEkle, public app::IBekleyenIs {
public:
    void kur(app::Oturum& oturum, app::TfrmListeMain& kabuk) override;

    SepetModulu();
    ~SepetModulu() override;

    QTimer& tmrTakipListesi() { return m_tmrTakipListesi; }
    SepetSayfasi* sayfa() const { return m_sayfa; }
    SiparisEkleIslemi* siparisEkle() const { return m_siparisEkle.get(); }
    SiparisGonderIslemi* siparisGonder() const { return m_siparisGonder.get(); }

    void SiparisEkle(const QString& stokKodu, const QString& gonderimYeri) override;
    QString kapanisUyarisi() override;
    void bekleyenIsiGoster() override;

private:
    void kisayollariKur(app::Oturum& oturum, app::TfrmListeMain& kabuk);

    void siparisEkleyiKur(app::Oturum& oturum, app::TfrmListeMain& kabuk);
    void siparisGondermeyiKur(app::Oturum& oturum, app::TfrmListeMain& kabuk);

    app::Oturum* m_oturum = nullptr;
    app::TfrmListeMain* m_kabuk = nullptr;
    QTimer m_tmrTakipListesi;
    SepetSayfasi* m_sayfa = nullptr;  // owned by its tab
    // The product information the add-to-basket entry fills, one for the main window.
    std::unique_ptr<TStokBilgi> m_stokBilgi;
    std::unique_ptr<SiparisEkleIslemi> m_siparisEkle;
    std::unique_ptr<SiparisGonderIslemi> m_siparisGonder;
};

}  // namespace basket
