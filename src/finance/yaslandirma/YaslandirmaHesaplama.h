#pragma once

#include "app/Prompter.h"
#include "db/Database.h"

#include <QHash>
#include <QWidget>
#include <functional>
#include <vector>

class QLineEdit;

namespace ui {
class TGrid;
}

namespace finance::yaslandirma {

// "Yaşlandırma Hesaplama": the on-screen ageing of one customer (ap_GetYaslandirmaRNK), a
// read-only panel with the customer's card and delay over a grid of the open items, those whose
// due date has come drawn in light red.
class YaslandirmaHesaplama final : public QWidget {
    Q_OBJECT
public:
    YaslandirmaHesaplama(std::function<db::Database*()> dbSirket, app::Prompter& prompter,
                         QWidget* parent = nullptr);

    // Reads the customer's ageing. No rows: false, and the panel and grid keep what they showed.
    // Otherwise the first row's KirmiziMi. Database errors are raised.
    bool YaslandirmaRaporu2(const QString& kod);

    ui::TGrid* grid() const { return m_grid; }
    // The panel's box captioned `baslik` ("Kod:", "Ünvanı :", ...); nullptr for none.
    QLineEdit* alan(const QString& baslik) const { return m_alanlar.value(baslik); }

private:
    std::function<db::Database*()> m_db;
    app::Prompter& m_prompter;
    ui::TGrid* m_grid = nullptr;
    QHash<QString, QLineEdit*> m_alanlar;
    std::vector<char> m_kirmizi;  // per data row of the grid
};

}  // namespace finance::yaslandirma
