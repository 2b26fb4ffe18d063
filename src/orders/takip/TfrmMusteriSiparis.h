#pragma once

#include "db/Database.h"

#include <QDialog>

namespace ui {
class TGrid;
}

namespace orders::takip {

// "Müşteri Sipariş Bakiyeleri": every customer's open ERP order lines of one product.
class TfrmMusteriSiparis final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMusteriSiparis(QWidget* parent = nullptr);
    // Reads the lines of the product on the main branch (0).
    void ac(db::Database& db, const QString& stokKodu);
    ui::TGrid* grid() const { return m_grid; }

private:
    ui::TGrid* m_grid;
};

// "Müşteri bazında sipariş bakiyeleri": the open ERP order lines of one customer, of any date.
class TfrmMusteriSiparisCari final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMusteriSiparisCari(QWidget* parent = nullptr);
    void ac(db::Database& db, const QString& cariKodu);
    ui::TGrid* grid() const { return m_grid; }

private:
    ui::TGrid* m_grid;
};

}  // namespace orders::takip
