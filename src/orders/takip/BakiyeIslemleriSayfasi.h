#pragma once

#include "orders/takip/TakipBaglami.h"
#include "orders/windows/BirlestirmeAcilisi.h"

#include <QWidget>

namespace ui {
class TGrid;
}

namespace orders::takip {

// The sales-support tab "Sipariş Bakiye İşlemleri": the waiting requests to cancel or ship the
// rest of ERP order lines. A request is worked off in the order closing or merging window of its
// customer; "İşlemleri Kapat" closes every listed request at once.
class BakiyeIslemleriSayfasi final : public QWidget {
    Q_OBJECT
public:
    struct Pencereler {
        std::function<void(const BirlestirmeAcilisi&)> birlestir;     // "SEVK"
        std::function<void(const QString& cariKodu)> siparisKapat;    // "IPTAL"
    };
    BakiyeIslemleriSayfasi(TakipBaglami baglam, Pencereler pencereler, QWidget* parent = nullptr);

    // "Yenile".
    void yenile();
    // "İşlemleri Kapat".
    void islemleriKapat();
    // A double click on a request: the window of its operation, then the list again.
    void talebiAc();

    ui::TGrid* grid() const { return m_grid; }

private:
    TakipBaglami m_baglam;
    Pencereler m_pencereler;
    ui::TGrid* m_grid;
};

}  // namespace orders::takip
