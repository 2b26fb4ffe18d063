#include "OdemeSunucusuHazirla.h"

#include "OdemeSunucusu.h"
#include "app/Oturum.h"
#include "embedded/EmbeddedDatabase.h"

#include <QUrl>

namespace demo {

bool odemeSunucusunuHazirla(app::Oturum& oturum) {
    auto* gomulu = dynamic_cast<embedded::EmbeddedDatabase*>(oturum.dbSirket());
    if (!gomulu || gomulu->erpOnly())
        return false;
    const QUrl adres(oturum.ayarlar().SanalPosUrl);
    if (adres.scheme() != QLatin1String("http") || adres.host() != QLatin1String("127.0.0.1") ||
        adres.port() <= 0)
        return false;

    // The server stays a direct child of the session, so later calls reuse it and retry listening
    // on the same object.
    auto* sunucu = oturum.findChild<odeme::OdemeSunucusu*>(QString(), Qt::FindDirectChildrenOnly);
    if (!sunucu)
        sunucu = new odeme::OdemeSunucusu(gomulu->files(), &oturum);
    if (sunucu->dinle(quint16(adres.port())))
        return true;
    // Another copy of the program on the same data answers there.
    return sunucu->hata() == QAbstractSocket::AddressInUseError;
}

}  // namespace demo
