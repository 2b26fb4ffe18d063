#pragma once

#include "app/TProgramUser.h"
#include "app/windows/Modul.h"
#include "db/Database.h"

#include <QString>
#include <QTimer>

namespace marketing {

class BannerAlani;

inline constexpr char kTemsilciKartiSorgusu[] = "SELECT * FROM TB_PLSKAYIT WHERE KOD=:KOD";

// The representative card's texts from TB_PLSKAYIT, when the row is there.
struct TemsilciKarti {
    bool var = false;
    QString ad, cepTel, email;
};
TemsilciKarti temsilciKarti(db::Database& db, const app::TProgramUser& user);

// Marketing and the representative's analyses: the banner and footer areas with their timers,
// the representative card, the scrolling-text and message timers, the representative page with
// its button, the analysis tabs of the sales-support page and the suggestions button.
class PazarlamaModulu final : public app::Modul {
public:
    void kur(app::Oturum& oturum, app::TfrmListeMain& kabuk) override;

    BannerAlani* banner() const { return m_banner; }
    QTimer& tmrReklam() { return m_tmrReklam; }
    QTimer& tmrReklam2() { return m_tmrReklam2; }
    QTimer& tmrYuruyenYazi() { return m_tmrYuruyenYazi; }

private:
    void ayarlariUygula(app::Oturum& oturum);

    BannerAlani* m_banner = nullptr;  // owned by the main window
    QTimer m_tmrReklam;
    QTimer m_tmrReklam2;
    QTimer m_tmrYuruyenYazi;
};

}  // namespace marketing
