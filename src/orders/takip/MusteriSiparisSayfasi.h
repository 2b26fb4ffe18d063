#pragma once

#include "orders/takip/TakipBaglami.h"
#include "ui/tools/TarihAraligiSecici.h"

#include <QWidget>

class QAction;
class QPushButton;

namespace ui {
class TGrid;
}

namespace orders::takip {

// "Onaylanmamış Siparişler" / "Onaylanmış Siparişler": the served customer's orders of one state
// with the lines of the focused order under them ("Stok Bilgileri"); the menu puts an order's
// lines back into the basket.
class SiparisListesiSekmesi final : public QWidget {
    Q_OBJECT
public:
    // `onaylanmis`: the orders transferred to the ERP ("E"), else those waiting ("H").
    SiparisListesiSekmesi(TakipBaglami baglam, bool onaylanmis, QWidget* parent = nullptr);

    // Reads the orders, and their lines when there are any.
    void yenile();
    // "Sipariş içeriğini sepete ekle".
    void sepeteEkle();

    ui::TGrid* grid() const { return m_grid; }
    ui::TGrid* detay() const;
    QAction* sepeteEkleEylemi() const { return m_sepeteEkle; }

private:
    TakipBaglami m_baglam;
    QString m_onay;
    db::ResultSet m_satirlar;  // the lines of every listed order
    ui::TGrid* m_grid;
    QAction* m_sepeteEkle;
};

// "Sipariş Bakiyeleri": the open balances of the served customer's ERP orders between two days,
// from which a representative asks for the rest of order lines to be cancelled or shipped.
class SiparisBakiyeleriSekmesi final : public QWidget {
    Q_OBJECT
public:
    SiparisBakiyeleriSekmesi(TakipBaglami baglam, QWidget* parent = nullptr);

    // "Getir".
    void Getir();
    // "Sipariş İşlemleri": the request dialog over the listed balances.
    void siparisIslemleri();
    void setSiparisIslemleriGorunur(bool gorunur);
    // The equivalents column shows availability marks or one mark.
    void setMuadilVarYok(bool muadilVarYok);

    // What a double click on "Muadil" of a row with equivalents opens. The column shows once
    // someone offers the equivalents window.
    void setMuadilGoster(std::function<void(const QString& stokKodu)> goster);

    // A column as the user's layout wants it, unless the permission row forbids it.
    void setKolonGorunur(const QString& alan, bool gorunur);
    // Which fields the workstation's permission row forbids (the column layouts know): those
    // columns stay hidden whatever shows them. Without it nothing is forbidden.
    void setYetkiDisi(std::function<bool(const QString& alan)> yetkiDisi) { m_yetkiDisi = std::move(yetkiDisi); }

    ui::TGrid* grid() const { return m_grid; }
    QDateEdit* baslangic() const { return m_aralik->baslangicKutusu(); }
    QDateEdit* bitis() const { return m_aralik->bitisKutusu(); }
    QPushButton* siparisIslemleriDugmesi() const { return m_islemler; }

private:
    TakipBaglami m_baglam;
    ui::TarihAraligiSecici* m_aralik;
    QPushButton* m_islemler;
    ui::TGrid* m_grid;
    std::function<void(const QString& stokKodu)> m_muadilGoster;
    std::function<bool(const QString& alan)> m_yetkiDisi;
};

}  // namespace orders::takip
