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

// The approval list's state column in words.
db::ResultSet islemDurumuEkle(db::ResultSet liste);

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
    };
    SiparisOnaySayfasi(Baglam baglam, QWidget* parent = nullptr);

    // Reads the list again; a failure keeps what was shown.
    void yenile();
    // "Sipariş Aç", Enter or a double click on a row.
    void siparisAc();
    // "Netsis'e Aktar ve Yazdır" for the selected rows.
    void mmNetsisAktarClick();

    ui::TGrid* grid() const { return m_grid; }
    QCheckBox* kilitlilerGelmesin() const { return m_kilitliler; }

private:
    Baglam m_baglam;
    ui::TGrid* m_grid;
    QCheckBox* m_ses;
    QCheckBox* m_mesaj;
    QCheckBox* m_kilitliler;
};

}  // namespace orders
