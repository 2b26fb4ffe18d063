#pragma once

#include "app/TProgramUser.h"
#include "db/Database.h"

#include <QString>
#include <QStringList>

namespace app {

// What the main window shows of the served customer: the customer-name bar and the status-bar
// panels 0-4 ("Kodu : ", "Ünvanı : ", "Terminal No: ", "K1 : ", "Tel: ").
struct MusteriGorunumu {
    QString isim;
    QStringList durumPanelleri;
};

// The statement that reads the served customer's row.
inline constexpr char kMusteriSorgusu[] = "select * from VW_CARI where cari_kod=:cari_kod";

// Loads the customer `cariKodu` into the user record from VW_CARI and gives what the window
// shows of him. Without a row the customer counts as open with empty texts. A database error
// propagates; fields read before it keep their new values.
MusteriGorunumu MusteriYukle(db::Database& db, TProgramUser& user, const QString& cariKodu);

}  // namespace app
