#pragma once

#include "RehberSorgu.h"
#include "db/Database.h"

#include <QDialog>
#include <QList>
#include <exception>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ui {

class TGrid;

// Receives the errors a window catches so that the window itself stays usable.
using HataIsleyici = std::function<void(const std::exception&)>;

// The generic lookup window: filter boxes on the left, the result grid on the right. A lookup
// kind fills it through AddFilterBox and the setters; "Bul" lists, "Tamam" / double click /
// Enter in the grid choose the current row, "İptal" closes with nothing chosen.
class TBaseRehberForm final : public QDialog {
    Q_OBJECT
public:
    explicit TBaseRehberForm(db::Database& database, QWidget* parent = nullptr);
    ~TBaseRehberForm() override;

    void setHataIsleyici(HataIsleyici isleyici) { m_hata = std::move(isleyici); }

    void setTableName(const QString& kaynak) { m_sorgu.setKaynak(kaynak); }
    const QString& TableName() const { return m_sorgu.kaynak(); }
    void setReturnField(const QString& alan) { m_returnField = alan; }
    const QString& ReturnField() const { return m_returnField; }
    void setSortField(const QString& alan) { m_sorgu.setSiralama(alan); }
    const QString& SortField() const { return m_sorgu.siralama(); }
    void setFocusControlName(const QString& ad) { m_focusControlName = ad; }
    const QString& FocusControlName() const { return m_focusControlName; }
    // The chosen code; empty until a row is chosen.
    const QString& ReturnValue() const { return m_returnValue; }

    // Adds a label, a text box named after the field and a grid column.
    void AddFilterBox(const GridKolonu& kolon);
    int filterBoxCount() const { return int(m_kutular.size()); }
    QLineEdit* filterBox(const QString& alan) const;
    QLabel* filterLabel(int n) const { return m_etiketler.value(n); }
    void KisitEkle(const RehberKisit& kisit) { m_sorgu.kisitEkle(kisit); }

    // The statement "Bul" would run with the boxes as they are now.
    RehberSorgusu sorgu() const;

    QPushButton* btnBul() const { return m_btnBul; }
    QPushButton* btnTamam() const { return m_btnTamam; }
    QPushButton* btnIptal() const { return m_btnIptal; }
    TGrid* grid() const { return m_grid; }
    QAction* actExcelAktar() const;

public Q_SLOTS:
    void Bul();
    void Sec();

protected:
    void showEvent(QShowEvent* event) override;

private:
    db::Database& m_db;
    HataIsleyici m_hata;
    RehberSorguOlusturucu m_sorgu;
    QString m_returnField;
    QString m_returnValue;
    QString m_focusControlName;
    QList<QLineEdit*> m_kutular;
    QList<QLabel*> m_etiketler;
    QWidget* m_panel = nullptr;
    QPushButton* m_btnBul = nullptr;
    QPushButton* m_btnTamam = nullptr;
    QPushButton* m_btnIptal = nullptr;
    TGrid* m_grid = nullptr;
};

}  // namespace ui
