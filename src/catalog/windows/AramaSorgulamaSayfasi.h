#pragma once

#include "app/TProgramUser.h"
#include "db/Database.h"
#include "ui/tools/TarihAraligiSecici.h"

#include <QWidget>
#include <functional>

class QPushButton;

namespace ui {
class TGrid;
}

namespace catalog {

// "Arama Sorgulama": who searched for what between two dates (ap_AramaSorgulama), with the row
// count in the footer and "Excel'e Aktar" in the grid's menu.
class AramaSorgulamaSayfasi final : public QWidget {
    Q_OBJECT
public:
    // The connection is asked for at each listing: the page exists before the login opens it.
    AramaSorgulamaSayfasi(std::function<db::Database*()> dbSirket, const app::TProgramUser& user,
                          QWidget* parent = nullptr);

    void Listele();

    QDateEdit* baslangic() const { return m_aralik->baslangicKutusu(); }
    QDateEdit* bitis() const { return m_aralik->bitisKutusu(); }
    ui::TGrid* grid() const { return m_grid; }

private:
    std::function<db::Database*()> m_db;
    const app::TProgramUser& m_user;
    ui::TarihAraligiSecici* m_aralik = nullptr;
    QPushButton* m_listele = nullptr;
    ui::TGrid* m_grid = nullptr;
};

}  // namespace catalog
