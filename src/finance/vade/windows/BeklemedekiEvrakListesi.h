#pragma once

#include "app/TProgramUser.h"
#include "db/Database.h"

#include <QWidget>
#include <exception>
#include <functional>

class QPushButton;

namespace ui {
class TGrid;
}  // namespace ui

namespace finance::vade {

// The Finance tab "Beklemedeki Evrak Listesi": the served customer's cheques and notes still in
// circulation, fetched with "Getir", their amounts summed under the grid, exported from the
// context menu. The due-today warning puts its rows here too; the list keeps whichever came last.
class BeklemedekiEvrakListesi final : public QWidget {
    Q_OBJECT
public:
    BeklemedekiEvrakListesi(std::function<db::Database*()> database, const app::TProgramUser& user,
                            std::function<void(const std::exception&)> hata, QWidget* parent = nullptr);

    // Runs ap_CekSenet for the served customer.
    void Getir();
    // Shows rows read elsewhere (the due-today statement).
    void setEvraklar(db::ResultSet rows);
    // The endorsement columns: the date for representatives, the endorsee for sales support.
    void kullaniciyaGore(const app::TProgramUser& user);

    ui::TGrid* grid() const { return m_grid; }
    QPushButton* getirDugmesi() const { return m_getir; }

private:
    std::function<db::Database*()> m_database;
    const app::TProgramUser& m_user;
    std::function<void(const std::exception&)> m_hata;
    ui::TGrid* m_grid;
    QPushButton* m_getir;
};

}  // namespace finance::vade
