#pragma once

#include "app/windows/Modul.h"
#include "finance/IBildirimSesi.h"
#include "finance/pos/ISanalPos.h"
#include "finance/vade/IVadeKontrol.h"
#include "ui/core/BildirimSesi.h"

#include <QTimer>

#include <memory>

class QWidget;

namespace finance {

namespace vade {
class VadeUyarilari;
}  // namespace vade
namespace pos {
class IkinciSanalPosSekmesi;
class PosMakbuzlari;
class SanalPosSekmesi;
}  // namespace pos

// The finance: the finance and virtual-POS pages with their buttons, the finance tabs of the
// sales-support and representative pages, the customer-information and due-date buttons, and the
// card-payment timer. It offers the overdue warning, the order's card payment and the
// notification chime to the other subsystems.
class FinansModulu final : public app::Modul,
                           public vade::IVadeKontrol,
                           public pos::ISanalPos,
                           public IBildirimSesi {
public:
    FinansModulu();
    ~FinansModulu() override;
    void kur(app::Oturum& oturum, app::TfrmListeMain& kabuk) override;

    QTimer& TimerPos() { return m_timerPos; }
    pos::SanalPosSekmesi* sanalPosSekmesi() const { return m_sanalPos; }
    pos::PosMakbuzlari* posMakbuzlari() const { return m_makbuzlar; }
    pos::IkinciSanalPosSekmesi* ikinciSanalPos() const { return m_ikinciSanalPos; }
    const ui::BildirimSesi& bildirimSesi() const { return m_ses; }

    void VadeKontrol() override;
    void odemeSayfasinaGec() override;
    void SanalPosAc(int odemeNo) override;
    void bildirimSesiCal() override;

private:
    // The pending-documents tab, the overdue and due-today warnings and when they run.
    void vadeKur(app::Oturum& oturum, QWidget* sekme);
    // "Sanal Pos İşlem": direct payments, the order sending's payment page.
    void sanalPosKur(app::Oturum& oturum, app::TfrmListeMain& kabuk, QWidget* tabPos);
    // "Pos Makbuzları" and "Banka Hesapları".
    void listeleriKur(app::Oturum& oturum, QWidget* posMakbuz, QWidget* bankaHesaplari);
    // "Sanal Pos 2" and the start-up look for the second payment system.
    void ikinciSanalPosKur(app::Oturum& oturum, app::TfrmListeMain& kabuk, QWidget* tabPos2);

    app::TfrmListeMain* m_kabuk = nullptr;
    QTimer m_timerPos;
    std::unique_ptr<vade::VadeUyarilari> m_vadeUyarilari;
    bool m_cariSecimi = false;
    pos::SanalPosSekmesi* m_sanalPos = nullptr;
    pos::PosMakbuzlari* m_makbuzlar = nullptr;
    pos::IkinciSanalPosSekmesi* m_ikinciSanalPos = nullptr;
    bool m_kapaniyor = false;
    ui::BildirimSesi m_ses;  // a customer change of the customer-change action is under way
};

}  // namespace finance
