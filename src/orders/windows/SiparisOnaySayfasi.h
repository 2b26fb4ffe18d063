#pragma once

#include "app/Prompter.h"
#include "db/Database.h"
#include "orders/NetsisAktarim.h"
#include "orders/SiparisFormu.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QPushButton;
class QTimer;

namespace app {
class TfrmPreloader;
}
namespace ui {
class TGrid;
}

namespace orders {

// The sales-support tab "Sipariş Onay": the orders waiting for approval; an order is opened in
// the detail window or several are sent to the ERP at once.
class SiparisOnaySayfasi final : public QWidget {
    Q_OBJECT
public:
    struct Baglam {
        std::function<db::Database*()> db;
        app::Prompter& prompter;
        std::function<std::unique_ptr<NetsisAktarim>()> aktarim;
        std::function<void(int siparisNo)> detayAc;
        SiparisBaskiServisi& baski;
        QTimer& zamanlayici;
        app::TfrmPreloader* mesgul = nullptr;
        // Whether the user looks at this list now (the program active, this tab on the screen):
        // then a refresh raises no sound and no alert.
        std::function<bool()> bakiliyor = {};
        std::function<void()> sesCal = {};
        // Where the ticks are remembered for the workstation (the installation folder); empty:
        // not remembered.
        QString ayarKlasoru = {};
        std::function<QString()> kullaniciKodu = {};
    };
    SiparisOnaySayfasi(Baglam baglam, QWidget* parent = nullptr);

    // Reads the list again; a failure keeps what was shown.
    void yenile();
    // "Sipariş Aç", Enter or a double click on a row.
    void siparisAc();
    // "Netsis'e Aktar ve Yazdır" for the selected rows.
    void mmNetsisAktarClick();
    // "Kilitle / Aç" for the current row.
    void kilitleAc();
    // "Hata  Göster" for the current row when its transfer failed.
    void hataGoster();

    QCheckBox* ses() const { return m_ses; }
    QCheckBox* mesaj() const { return m_mesaj; }

    ui::TGrid* grid() const { return m_grid; }
    QCheckBox* kilitlilerGelmesin() const { return m_kilitliler; }

private:
    void bildir();
    void ayarYaz(const char* anahtar, bool deger);

    Baglam m_baglam;
    ui::TGrid* m_grid;
    QCheckBox* m_ses;
    QCheckBox* m_mesaj;
    QCheckBox* m_kilitliler;
};

}  // namespace orders
