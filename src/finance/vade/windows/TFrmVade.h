#pragma once

#include "finance/vade/VadeHesabi.h"

#include <QDialog>

class QAction;
class QDateEdit;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;

namespace ui {
class TGrid;
}  // namespace ui

namespace finance::vade {

// "Vade Tarihi Hesaplama": the average due date of payments typed in one after another. The
// figures come from VadeHesabi; the window only moves the values and the focus as the user goes
// from field to field (Enter moves on like Tab). Nothing is stored when it closes.
class TFrmVade final : public QDialog {
    Q_OBJECT
public:
    explicit TFrmVade(QWidget* parent = nullptr, std::function<QDate()> bugun = &QDate::currentDate);

    // What leaving a field does; the focus events call these.
    void tutardanCikildi();
    void bazTarihindenCikildi();
    // The buttons and the grid's menu item.
    void bazTarihDegistir();
    void satirSil();
    void temizle();

    const VadeHesabi& hesap() const { return m_hesap; }
    // Where a refused payment's message goes; a warning box over the window unless set.
    void setUyari(std::function<void(const QString&)> uyari) { m_uyari = std::move(uyari); }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;

private:
    void goster();

    std::function<QDate()> m_bugun;
    std::function<void(const QString&)> m_uyari;
    VadeHesabi m_hesap;
    bool m_bazDegisiyor = false;
    QDateEdit* m_baz;
    QDateEdit* m_vade;
    QDoubleSpinBox* m_tutar;
    ui::TGrid* m_grid;
    QAction* m_satirSil;
    QLineEdit* m_ortGun;
    QLineEdit* m_ortVade;
    QLineEdit* m_toplam;
};

}  // namespace finance::vade
