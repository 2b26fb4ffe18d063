#pragma once

#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "db/Database.h"
#include "ui/report/Belge.h"
#include "ui/tools/TarihAraligiSecici.h"

#include <QWidget>
#include <functional>

namespace ui {
class TGrid;
}

namespace finance::pos {

// "Pos Makbuzları": the customer's card receipts (ap_BankaMakbuz), read each time the tab is
// shown and opened on the newest; a double click or "Sanal Pos Makbuz" prints the receipt of the
// current row through the report module.
class PosMakbuzlari final : public QWidget {
    Q_OBJECT
public:
    PosMakbuzlari(std::function<db::Database*()> dbSirket, const app::TProgramUser& user,
                  const app::TProperties& properties, QWidget* parent = nullptr);

    // Replaces the preview window (tests write the PDF instead).
    void setYazdir(std::function<void(const ui::rapor::Belge&)> yazdir) { m_yazdir = std::move(yazdir); }

    void yenile();
    // The receipt of the current row; nothing on an empty list.
    void makbuzYazdir();
    ui::TGrid* grid() const { return m_grid; }

private:
    std::function<db::Database*()> m_db;
    const app::TProgramUser& m_user;
    const app::TProperties& m_properties;
    std::function<void(const ui::rapor::Belge&)> m_yazdir;
    ui::TGrid* m_grid = nullptr;
};

// "Banka Hesapları": the distributor's bank accounts (ap_BankaBilgileri), read each time the tab
// is shown.
class BankaHesaplari final : public QWidget {
    Q_OBJECT
public:
    BankaHesaplari(std::function<db::Database*()> dbSirket, QWidget* parent = nullptr);
    void yenile();
    ui::TGrid* grid() const { return m_grid; }

private:
    std::function<db::Database*()> m_db;
    ui::TGrid* m_grid = nullptr;
};

// "Sanal POS Raporu": the card payments of the representative's customers between two days
// ("Getir", only while a user is logged in), with their sum.
class SanalPosRaporu final : public QWidget {
    Q_OBJECT
public:
    SanalPosRaporu(std::function<db::Database*()> dbSirket, const app::TProgramUser& user,
                   std::function<bool()> girisYapildi, QWidget* parent = nullptr);
    void setHataBildir(std::function<void(const std::exception&)> bildir) { m_hata = std::move(bildir); }
    void Getir();
    ui::TGrid* grid() const { return m_grid; }
    QDateEdit* baslama() const { return m_aralik->baslangicKutusu(); }
    QDateEdit* bitis() const { return m_aralik->bitisKutusu(); }

private:
    std::function<db::Database*()> m_db;
    const app::TProgramUser& m_user;
    std::function<bool()> m_girisYapildi;
    std::function<void(const std::exception&)> m_hata;
    ui::TarihAraligiSecici* m_aralik = nullptr;
    ui::TGrid* m_grid = nullptr;
};

}  // namespace finance::pos
