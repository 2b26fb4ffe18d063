#pragma once

#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "catalog/KolonDuzeni.h"
#include "db/Database.h"

#include <QDialog>
#include <functional>

class QDoubleSpinBox;
class QLineEdit;
class QTableWidget;

namespace catalog {

// "Ayarlar": the user's own column layout. One check-box row per governed column; a row whose
// code is 2 (locked by the distributor) is not offered and keeps its 2 when saved.
class TfrmKolonAyar final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kGenislik = 491;
    static constexpr int kYukseklik = 492;

    // `uygula` is GetGridValues for the main window; it runs after a save.
    TfrmKolonAyar(db::Database& db, const app::TProgramUser& user, const app::TProperties& properties,
                  std::function<void()> uygula, QWidget* parent = nullptr);

    QLineEdit* baslik() const { return m_baslik; }
    QDoubleSpinBox* carpan() const { return m_carpan; }
    QDoubleSpinBox* iskCarpan() const { return m_iskCarpan; }
    QTableWidget* liste() const { return m_liste; }
    // The list row of a kl_ code; -1 when the dialog has none.
    int satir(const QString& kod) const;

    // "Kaydet": one UPDATE of the user's row, GetGridValues, close.
    void Kaydet();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    void oku();

    db::Database& m_db;
    const app::TProgramUser& m_user;
    std::function<void()> m_uygula;
    QList<KolonAyarSatiri> m_satirlar;
    KolonAyarlari m_ayarlar;
    QLineEdit* m_baslik = nullptr;
    QDoubleSpinBox* m_carpan = nullptr;
    QDoubleSpinBox* m_iskCarpan = nullptr;
    QTableWidget* m_liste = nullptr;
};

}  // namespace catalog
