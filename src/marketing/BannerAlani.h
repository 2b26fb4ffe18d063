#pragma once

#include <QObject>
#include <QTimer>

class QFrame;
class QLabel;
class QToolButton;

namespace app {
struct Gorunum;
}  // namespace app

namespace marketing {

// The style of the banner pictures, their arrows and the representative card in the window's colours.
QString bannerStili(const app::Gorunum& gorunum);

// The three banner places, each with its own timer.
enum class BannerYeri { Sol, Sag, Alt };

// What fills the main window's banner area and footer area: the two top banners with the
// representative card beside them, the footer picture, their arrows, and the timers that turn
// the pictures.
class BannerAlani final : public QObject {
    Q_OBJECT
public:
    static constexpr int kBannerGenisligi = 345;

    BannerAlani(QFrame* ustAlan, QFrame* altAlan, const app::Gorunum& gorunum, QObject* parent = nullptr);

    QLabel* resim(BannerYeri yer) const;
    QToolButton* bannerGeri() const { return m_bannerGeri; }
    QToolButton* bannerIleri() const { return m_bannerIleri; }
    QToolButton* footerGeri() const { return m_footerGeri; }
    QToolButton* footerIleri() const { return m_footerIleri; }

    void temsilciKartiGoster(const QString& ad, const QString& cepTel, const QString& email);
    void setFooterGorunur(bool gorunur);

    QTimer& zamanlayici(BannerYeri yer);
    // Sets the place's timer interval and starts it.
    void zamanlayiciBaslat(BannerYeri yer, int aralikMs);
    // Runs the place's timer event once, so the first picture shows without waiting.
    void olayCalistir(BannerYeri yer);
    void durdur();

Q_SIGNALS:
    // A banner or footer timer fired, or its first event was asked for.
    void bannerZamani(marketing::BannerYeri yer);
    void temsilciMesajiTiklandi();

private:
    QFrame* m_altAlan;
    QLabel* m_sol = nullptr;
    QLabel* m_sag = nullptr;
    QLabel* m_footer = nullptr;
    QFrame* m_temsilciKarti = nullptr;
    QLabel* m_temsilciAd = nullptr;
    QLabel* m_temsilciCep = nullptr;
    QLabel* m_temsilciEmail = nullptr;
    QToolButton* m_bannerGeri = nullptr;
    QToolButton* m_bannerIleri = nullptr;
    QToolButton* m_footerGeri = nullptr;
    QToolButton* m_footerIleri = nullptr;
    QTimer m_tmrBannerLeft;
    QTimer m_tmrBannerRight;
    QTimer m_tmrFooter;
};

}  // namespace marketing
