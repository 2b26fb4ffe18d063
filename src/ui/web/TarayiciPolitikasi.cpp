/*
 * Decides for each address whether the embedded browser shows it, hands it to the default browser
 * or refuses it, and builds the text of the line above the page. The site is the lower-cased host
 * plus the effective port of the address given to setSiteAdresi; a site address that is not a web
 * address leaves the host empty, so every navigation after the first load goes out.
 */
#include "TarayiciPolitikasi.h"

#include <QHostAddress>

namespace ui::web {

namespace {
// The scheme is compared lower-cased, and a host is required, so an address such as https: with no
// host is refused.
bool webAdresi(const QUrl& adres) {
    const QString sema = adres.scheme().toLower();
    return adres.isValid() && (sema == QLatin1String("http") || sema == QLatin1String("https")) && !adres.host().isEmpty();
}
int varsayilanPort(const QUrl& adres) {
    return adres.port(adres.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
}
}  // namespace

TarayiciPolitikasi::TarayiciPolitikasi(const QUrl& siteAdresi) { setSiteAdresi(siteAdresi); }

void TarayiciPolitikasi::setSiteAdresi(const QUrl& siteAdresi) {
    m_host = webAdresi(siteAdresi) ? siteAdresi.host().toLower() : QString();
    m_port = webAdresi(siteAdresi) ? varsayilanPort(siteAdresi) : -1;
}

TarayiciPolitikasi::Karar TarayiciPolitikasi::karar(const QUrl& adres, bool ilkYukleme) const {
    if (!webAdresi(adres))
        return Karar::Reddet;
    if (ilkYukleme)
        return Karar::Goster;
    // Host and port must both match; a missing site host makes every address Disarida.
    const bool site = !m_host.isEmpty() && adres.host().toLower() == m_host && varsayilanPort(adres) == m_port;
    return site ? Karar::Goster : Karar::Disarida;
}

QString TarayiciPolitikasi::adresSatiri(const QUrl& adres, bool sertifikaHatasi, const QString& hata) {
    if (!adres.isValid() || adres.host().isEmpty())
        return {};
    QString host = adres.host();
    // The port is shown only when the address spells one out; QUrl::port() is -1 otherwise.
    if (adres.port() > 0)
        host += QLatin1Char(':') + QString::number(adres.port());
    if (sertifikaHatasi)
        return host + QStringLiteral("  —  Sertifika doğrulanamadı, sayfa gösterilmedi") +
               (hata.isEmpty() ? QString() : QStringLiteral(": ") + hata);
    if (adres.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
        return host + QStringLiteral("  —  Güvenli bağlantı (sertifika geçerli)");
    // A page served by this computer itself (the demo's payment page) never crosses the network.
    const QHostAddress ip(adres.host());
    if (adres.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || ip.isLoopback())
        return host + QStringLiteral("  —  Bu bilgisayardaki deneme sayfası (şifresiz bağlantı)");
    return host + QStringLiteral("  —  Şifresiz bağlantı: kart bilgisi girmeyiniz");
}

}  // namespace ui::web
