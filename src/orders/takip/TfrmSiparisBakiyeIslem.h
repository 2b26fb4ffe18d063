#pragma once

#include "app/Prompter.h"
#include "app/TProgramUser.h"
#include "db/Database.h"
#include "orders/takip/SiparisTakibi.h"

#include <QDialog>

#include <exception>
#include <functional>

class QLabel;

namespace ui {
class TGrid;
}

namespace orders::takip {

// "Sipariş Bakiye İşlemleri": the balance lines of the customer's orders, each of which may be
// marked to have its rest cancelled or shipped with a description; "Kaydet" writes the marked
// lines as requests for sales support.
class TfrmSiparisBakiyeIslem final : public QDialog {
    Q_OBJECT
public:
    struct Baglam {
        db::Database& db;
        app::Prompter& prompter;
        const app::TProgramUser& user;
        // Where a failed save goes; empty: raised on. The window stays open either way.
        std::function<void(const std::exception&)> hata;
    };
    // `bakiyeler`: the rows of the balance list; `bakiyeGorunur`: whether that list shows "Bakiye".
    TfrmSiparisBakiyeIslem(Baglam baglam, const db::ResultSet& bakiyeler, bool bakiyeGorunur,
                           QWidget* parent = nullptr);

    // "Kaydet": the checks, the question, the requests; the window closes once they are written.
    void kaydet();

    ui::TGrid* grid() const { return m_grid; }
    QLabel* tutarEtiketi() const { return m_tutar; }
    const QList<BakiyeTalebi>& talepler() const { return m_talepler; }

    static constexpr int kAciklamaUzunlugu = 200;

private:
    bool hucreKaydet(int satir, const QString& alan, const QVariant& yeni);
    void tutariGoster();

    Baglam m_baglam;
    QList<BakiyeTalebi> m_talepler;  // one per grid row, in the grid's data order
    ui::TGrid* m_grid;
    QLabel* m_tutar;
};

}  // namespace orders::takip
