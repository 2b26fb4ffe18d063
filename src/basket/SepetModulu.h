#pragma once

#include "app/windows/Modul.h"
#include "db/Database.h"

#include <QString>
#include <QTimer>

namespace basket {

// Whether the customer's basket holds lines; any error reading it counts as empty.
bool sepetteSatirVar(db::Database& database, const QString& cariKodu);

// The basket: its page (the one that follows the served customer), the follow-up list's tabs and
// timer, and the close question about an unsent basket.
class SepetModulu final : public app::Modul {
public:
    void kur(app::Oturum& oturum, app::TfrmListeMain& kabuk) override;

    QTimer& tmrTakipListesi() { return m_tmrTakipListesi; }

private:
    QTimer m_tmrTakipListesi;
};

}  // namespace basket
