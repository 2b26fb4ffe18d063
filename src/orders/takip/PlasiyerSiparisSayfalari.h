#pragma once

#include "orders/takip/TakipBaglami.h"

#include <QWidget>

namespace ui {
class TGrid;
}

namespace orders::takip {

// The representative's "Müşteri Sipariş Bakiyeleri": the open ERP order lines of his customers.
class MusteriSiparisBakiyeleriSekmesi final : public QWidget {
    Q_OBJECT
public:
    MusteriSiparisBakiyeleriSekmesi(TakipBaglami baglam, QWidget* parent = nullptr);
    // "Yenile".
    void yenile();
    ui::TGrid* grid() const { return m_grid; }

private:
    TakipBaglami m_baglam;
    ui::TGrid* m_grid;
};

// The representative's "Bekleyen İrsaliyeler": his customers' waybills not invoiced yet; a double
// click opens the invoice detail of a waybill.
class BekleyenIrsaliyelerSekmesi final : public QWidget {
    Q_OBJECT
public:
    // Number, customer, date (ISO "yyyy-MM-dd"), customer name.
    using FaturaDetay = std::function<void(const QString& fatirsNo, const QString& cariKodu, const QString& tarih,
                                           const QString& cariIsim)>;
    BekleyenIrsaliyelerSekmesi(TakipBaglami baglam, FaturaDetay faturaDetay, QWidget* parent = nullptr);
    // "Yenile". The procedure decides the fields: a column whose field it does not give is left out.
    void yenile();
    void faturaDetayAc();
    ui::TGrid* grid() const { return m_grid; }

private:
    TakipBaglami m_baglam;
    FaturaDetay m_faturaDetay;
    ui::TGrid* m_grid;
};

// The representative's code the representative lists send: the one of the login when there is
// one, else NULL (every customer).
QVariant plasiyerParametresi(const app::TProgramUser& user);

}  // namespace orders::takip
