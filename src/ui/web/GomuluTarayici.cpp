/*
 * Drives the payment-page widget: a host and certificate line, an info label and, when built with
 * ORDAVIA_WEBENGINE, a QWebEngineView created on first use whose page asks a TarayiciPolitikasi
 * about every navigation. yukle records the address and makes it the policy's site, then ac either
 * loads it into the view or, when the engine is not usable, passes it to disariAc. disariAc calls
 * the injected opener, emits disariAcildi and shows the fallback text. A load requested while the
 * widget is hidden waits in m_bekliyor until showEvent. An abnormal end of the render process
 * switches the widget to the default browser for good through motordanVazgec.
 */
#include "GomuluTarayici.h"

#include <QDesktopServices>
#include <QLabel>
#include <QVBoxLayout>

#ifdef ORDAVIA_WEBENGINE
#include <QWebEngineCertificateError>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <unistd.h>
#endif

namespace ui::web {

// Shown in m_bilgi once pages go to the default browser instead of the view.
const QString kDisaridaAcildi = QStringLiteral("Ödeme sayfası varsayılan tarayıcıda açıldı.");

#ifdef ORDAVIA_WEBENGINE
namespace {

// A page that keeps the user on the payment site: a link to another site and a new window go to
// the default browser; redirects and form posts (a bank's card check) stay, the address line
// shows where they went.
class OdemeSayfasi final : public QWebEnginePage {
public:
    OdemeSayfasi(const TarayiciPolitikasi& politika, std::function<void(const QUrl&)> disari, QObject* parent)
        : QWebEnginePage(parent), m_politika(politika), m_disari(std::move(disari)) {}

protected:
    // Refused schemes are dropped first, in any frame. Only a main-frame link click to another
    // site goes out; redirects, form posts and sub-frame loads of another site return true and
    // stay here. Returning false cancels the navigation in this page.
    bool acceptNavigationRequest(const QUrl& url, NavigationType tur, bool anaCerceve) override {
        const TarayiciPolitikasi::Karar k = m_politika.karar(url);
        if (k == TarayiciPolitikasi::Karar::Reddet)
            return false;
        if (anaCerceve && tur == NavigationTypeLinkClicked && k == TarayiciPolitikasi::Karar::Disarida) {
            m_disari(url);
            return false;
        }
        return true;
    }
    // The returned page is never shown: its first urlChanged sends that address out unless the
    // policy refuses it, then deleteLater frees the page, so later address changes of the same
    // window are not followed.
    QWebEnginePage* createWindow(WebWindowType) override {
        // The new window's first address goes to the default browser; the page is thrown away.
        auto* gecici = new QWebEnginePage(this);
        connect(gecici, &QWebEnginePage::urlChanged, this, [this, gecici](const QUrl& url) {
            if (m_politika.karar(url) != TarayiciPolitikasi::Karar::Reddet)
                m_disari(url);
            gecici->deleteLater();
        });
        return gecici;
    }

private:
    // A reference to the widget's policy, so a later setSiteAdresi from yukle applies to this
    // page's next navigations without rebuilding it.
    const TarayiciPolitikasi& m_politika;
    std::function<void(const QUrl&)> m_disari;
};

}  // namespace

struct GomuluTarayici::Motor {
    QWebEngineView* gorunum = nullptr;
};

bool GomuluTarayici::motorDerlendi() { return true; }
#else
// Without the engine Motor is empty and m_motor is never created.
struct GomuluTarayici::Motor {};
bool GomuluTarayici::motorDerlendi() { return false; }
#endif

// The address line sits on top and the info label takes the remaining height until the view is
// added below it in ac; the label stays hidden until a fallback. The default opener is
// QDesktopServices::openUrl.
GomuluTarayici::GomuluTarayici(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("GomuluTarayici"));
    m_satir = new QLabel(this);
    m_satir->setObjectName(QStringLiteral("lblAdresSatiri"));
    m_satir->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_bilgi = new QLabel(this);
    m_bilgi->setObjectName(QStringLiteral("lblTarayiciBilgi"));
    m_bilgi->setAlignment(Qt::AlignCenter);
    m_bilgi->setWordWrap(true);
    m_bilgi->hide();
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(2);
    duzen->addWidget(m_satir);
    duzen->addWidget(m_bilgi, 1);
    m_disAcici = [](const QUrl& adres) { return QDesktopServices::openUrl(adres); };
}

GomuluTarayici::~GomuluTarayici() = default;

// The certificate state belongs to the previous load, so it is cleared and the line redrawn before
// anything else. The first-load check refuses only non-web addresses; another host is still
// loaded. It loads at once when visible or when the default browser will be used, which needs no
// visible widget; otherwise showEvent does it.
void GomuluTarayici::yukle(const QUrl& adres) {
    m_adres = adres;
    m_politika.setSiteAdresi(adres);
    m_sertifikaHatasi = false;
    m_sertifikaHata.clear();
    satiriGuncelle();
    if (m_politika.karar(adres, true) == TarayiciPolitikasi::Karar::Reddet)
        return;
    m_bekliyor = true;
    if (isVisible() || !m_motorKullanilir)
        ac();
}

// Because urlChanged rewrites m_adres, this reloads the page currently shown and makes its host
// the site; with no address ever set it does nothing.
void GomuluTarayici::yenile() {
    if (m_adres.isValid())
        yukle(m_adres);
}

void GomuluTarayici::showEvent(QShowEvent* olay) {
    QWidget::showEvent(olay);
    if (m_bekliyor)
        ac();
}

// m_bekliyor is cleared first, so a later show does not load the same address a second time.
void GomuluTarayici::ac() {
    m_bekliyor = false;
    if (!m_motorKullanilir) {
        disariAc(m_adres);
        return;
    }
#ifdef ORDAVIA_WEBENGINE
    // The engine is built once; later calls reuse the same view and page.
    if (!m_motor) {
        // Chromium's sandbox does not run for root; a workstation run as root gets none rather
        // than no browser.
        if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        m_motor = std::make_unique<Motor>();
        m_motor->gorunum = new QWebEngineView(this);
        m_motor->gorunum->setObjectName(QStringLiteral("webTarayici"));
        // The page's parent is the view, so the view owns it; leaving the site goes through
        // disariAc and so through the policy check and fallback text.
        auto* sayfa = new OdemeSayfasi(m_politika, [this](const QUrl& u) { disariAc(u); }, m_motor->gorunum);
        m_motor->gorunum->setPage(sayfa);
        connect(sayfa, &QWebEnginePage::certificateError, this, [this](const QWebEngineCertificateError& hata) {
            // Not accepted: the page is not shown.
            m_sertifikaHatasi = true;
            m_sertifikaHata = hata.description();
            satiriGuncelle();
        });
        // m_adres follows the page, so the line and yenile refer to where the user actually is
        // after redirects.
        connect(sayfa, &QWebEnginePage::urlChanged, this, [this](const QUrl& url) {
            m_adres = url;
            satiriGuncelle();
        });
        // A normal end of the renderer is ignored; a crash or kill makes the widget stop using the
        // engine.
        connect(sayfa, &QWebEnginePage::renderProcessTerminated, this,
                [this](QWebEnginePage::RenderProcessTerminationStatus durum, int) {
                    if (durum != QWebEnginePage::NormalTerminationStatus)
                        motordanVazgec(QStringLiteral("Gömülü tarayıcı durdu; ödeme sayfası varsayılan tarayıcıda "
                                                      "açılacak."));
                });
        // The cast relies on the constructor having installed a QVBoxLayout.
        static_cast<QVBoxLayout*>(layout())->addWidget(m_motor->gorunum, 1);
    }
    m_bilgi->hide();
    m_motor->gorunum->show();
    m_motor->gorunum->load(m_adres);
#endif
}

// m_motorKullanilir is cleared first so disariAc shows the fallback text, and m_bildirildi is set
// before it so the user gets this specific reason and not the generic message as well.
void GomuluTarayici::motordanVazgec(const QString& neden) {
    m_motorKullanilir = false;
#ifdef ORDAVIA_WEBENGINE
    if (m_motor && m_motor->gorunum)
        m_motor->gorunum->hide();
#endif
    if (m_bildirim)
        m_bildirim(neden);
    m_bildirildi = true;
    disariAc(m_adres);
}

// Invalid or refused addresses are ignored entirely, with no signal. The signal is emitted whether
// or not an opener is set and whatever it returns.
void GomuluTarayici::disariAc(const QUrl& adres) {
    if (!adres.isValid() || m_politika.karar(adres, true) == TarayiciPolitikasi::Karar::Reddet)
        return;
    if (m_disAcici)
        m_disAcici(adres);
    Q_EMIT disariAcildi(adres);
    if (!m_motorKullanilir) {
        m_bilgi->setText(kDisaridaAcildi);
        m_bilgi->show();
        if (!m_bildirildi && m_bildirim)
            m_bildirim(QStringLiteral("Gömülü tarayıcı kullanılamıyor; ödeme sayfası varsayılan tarayıcıda açıldı."));
        m_bildirildi = true;
    }
}

QString GomuluTarayici::adresSatiri() const { return m_satir->text(); }

// Any certificate error or non-https address, demo pages on this computer included, gets the first
// (warning) style.
void GomuluTarayici::satiriGuncelle() {
    m_satir->setText(TarayiciPolitikasi::adresSatiri(m_adres, m_sertifikaHatasi, m_sertifikaHata));
    m_satir->setStyleSheet(m_sertifikaHatasi || m_adres.scheme() != QLatin1String("https")
                               ? QStringLiteral("color: #a00000; font-weight: bold;")
                               : QStringLiteral("color: #006000; font-weight: bold;"));
}

}  // namespace ui::web
