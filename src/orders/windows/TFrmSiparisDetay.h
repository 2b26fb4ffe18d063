#pragma once

#include "app/Prompter.h"
#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "orders/NetsisAktarim.h"
#include "orders/SiparisDetayi.h"
#include "orders/windows/TfrmSepetStokGuncel.h"

#include <QDialog>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class TGrid;
}

namespace orders {

// What the detail window works with.
struct SiparisDetayBaglami {
    db::Database& db;
    app::Prompter& prompter;
    const app::TProperties& ayarlar;
    const app::TProgramUser& kullanici;
    NetsisAktarim& aktarim;
    // The customer's ageing report; while none is set its button stays hidden and the approval
    // goes without it.
    std::function<void(const QString& cariKodu)> yaslandirma;
};

// "Sipariş Detay": one company order with its lines, totals, the customer's balance and the
// margin grade; lines are changed or deleted, the order approved, cancelled or sent to the ERP.
class TFrmSiparisDetay final : public QDialog {
    Q_OBJECT
public:
    TFrmSiparisDetay(SiparisDetayBaglami baglam, QWidget* parent = nullptr);
    ~TFrmSiparisDetay() override;

    int SiparisNo = 0;

    // The window's actions; the buttons and the grid's menu run them.
    void actSiparisSil();
    void actMuhasebeOnay();
    void actTicariExecute();
    void satirSil();
    void satirDuzenle();

    SiparisDetayi& detay() { return m_detay; }
    ui::TGrid* grid() const { return m_grid; }
    // The line dialog's run; tests answer it themselves.
    using SatirPenceresi = std::function<bool(TFrmSiparisDetay& pencere, const SiparisSatiri& satir,
                                              SatirDegisikligi* degisiklik)>;
    void setSatirPenceresi(SatirPenceresi p) { m_satirPenceresi = std::move(p); }

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void gosterilirken();
    void baslikGoster();
    void finansGoster();
    SiparisSatiri odakSatiri() const;
    QLineEdit* saltKutu(QWidget* ebeveyn, const char* ad, bool sayi = false);

    SiparisDetayBaglami m_baglam;
    SiparisDetayi m_detay;
    bool m_gosterildi = false;
    SatirPenceresi m_satirPenceresi;

    // Sipariş Bilgileri
    QLineEdit *m_siparisNo, *m_cariKodu, *m_cariIsim, *m_tarih, *m_plasiyerKodu, *m_sevkFirma, *m_sube, *m_depo;
    QCheckBox* m_plasiyer;
    QComboBox* m_sevkTipi;
    QPlainTextEdit* m_not;
    // Finans
    QLineEdit *m_bakiye, *m_alacak, *m_borc, *m_puan;
    QPushButton* m_yaslandirma;
    ui::TGrid* m_grid;
    QAction* m_satirSil;
    // Alt Toplamlar
    QLineEdit *m_brut, *m_iskonto, *m_araToplam, *m_kdv, *m_genelToplam;
    // Netsis Bilgi Ekranı
    QLineEdit *m_seri, *m_belgeNo;
    QDateEdit* m_belgeTarihi;
    QComboBox* m_plasiyerSecimi;
    QWidget* m_plasiyerEtiketi;
    QCheckBox* m_basim;
    QPlainTextEdit* m_cevap;
    QPushButton *m_muhasebeOnay, *m_siparisSil, *m_netsiseAktar;
};

}  // namespace orders
