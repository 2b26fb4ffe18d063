#pragma once

#include "app/windows/Modul.h"
#include "orders/windows/BirlestirmeAcilisi.h"

#include <QTimer>

#include <functional>
#include <memory>

namespace app {
class Oturum;
}

namespace orders {

class NetsisAktarim;
class SiparisBaskiServisi;
class SiparisOnaySayfasi;

// The orders: the orders page, the returns page and button, the order tabs of the sales-support
// and representative pages, and the order-approval timer.
class SiparisModulu final : public app::Modul {
public:
    SiparisModulu();
    ~SiparisModulu() override;

    void kur(app::Oturum& oturum, app::TfrmListeMain& kabuk) override;

    QTimer& tmrSiparisOnay() { return m_tmrSiparisOnay; }
    SiparisOnaySayfasi* siparisOnay() const { return m_siparisOnay; }
    SiparisBaskiServisi& baski() { return *m_baski; }

    // The transfer of the served session's orders, with the ERP kernel of the installation.
    std::unique_ptr<NetsisAktarim> aktarimOlustur(app::Oturum& oturum);
    // After a transfer from the detail window the order may go on a waybill at once; while
    // nobody offers that, nothing is asked.
    void setIrsaliyeTeklifi(std::function<void(const QString& cariKodu)> teklif) { m_irsaliyeTeklifi = std::move(teklif); }
    // Opens the waybill merge window modally.
    void siparisBirlestir(const BirlestirmeAcilisi& acilis);

private:
    void siparisDetayAc(app::Oturum& oturum, app::TfrmListeMain& kabuk, int siparisNo);
    void birlestirmeAc(app::Oturum& oturum, app::TfrmListeMain& kabuk, const BirlestirmeAcilisi& acilis);

    QTimer m_tmrSiparisOnay;
    std::unique_ptr<SiparisBaskiServisi> m_baski;
    SiparisOnaySayfasi* m_siparisOnay = nullptr;
    std::function<void(const QString&)> m_irsaliyeTeklifi;
    std::function<void(const BirlestirmeAcilisi&)> m_birlestir;
};

}  // namespace orders
