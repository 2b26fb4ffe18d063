#pragma once

#include "app/Prompter.h"
#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "db/Database.h"

#include <QWidget>
#include <functional>

namespace app {
class TfrmListeMain;
}  // namespace app

namespace ui {
class TGrid;
}  // namespace ui

namespace destek {

using ui::TGrid;

using HataBildir = std::function<void(const std::exception&)>;

// The sales-support tab "Online Müşteri": who is working in the program right now, reloaded with
// "Yenile" through ap_OnlineMusteri.
class OnlineMusteriListesi final : public QWidget {
    Q_OBJECT
public:
    OnlineMusteriListesi(std::function<db::Database*()> database, const app::TProgramUser& user,
                         const app::TProperties& properties, HataBildir hata, QWidget* parent = nullptr);

    void Yenile();
    TGrid* grid() const { return m_grid; }

private:
    std::function<db::Database*()> m_database;
    const app::TProgramUser& m_user;
    const app::TProperties& m_properties;
    HataBildir m_hata;
    TGrid* m_grid;
};

// The sales-support tab "İşlemler": the tab's buttons in one column at its top left, its own
// keyword maintenance and the operations other subsystems add.
class SatisDestekIslemleri final : public QWidget {
    Q_OBJECT
public:
    SatisDestekIslemleri(QWidget* dugmeler, std::function<db::Database*()> database, app::Prompter& prompter,
                         HataBildir hata, QWidget* parent = nullptr);

    // Opens "Robot Kelime Kayıtları".
    void robotKelimeKayitlari();

private:
    std::function<db::Database*()> m_database;
    app::Prompter& m_prompter;
    HataBildir m_hata;
};

// Puts both into their tabs (each tab widget gets the page as its only child); the operations
// take the tab's button area and the keyword maintenance's button.
void satisDestekSayfasiniKur(app::TfrmListeMain& kabuk, QWidget* onlineTab, QWidget* islemlerTab,
                             std::function<db::Database*()> database, const app::TProgramUser& user,
                             const app::TProperties& properties, app::Prompter& prompter, HataBildir hata);

}  // namespace destek
