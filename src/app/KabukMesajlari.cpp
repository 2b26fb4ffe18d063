/*
 * Chooses the main window's texts: the lock message, which depends on whether the user is a
 * representative and on the customer state, and the question asked before closing.
 */
#include "KabukMesajlari.h"

namespace app {

QString kilitMesaji(const TProgramUser& user, const TProperties& properties) {
    if (!user.isRepresentative()) {
        if (properties.FaturaKilit && user.Durumu == QLatin1String("B"))
            return properties.FaturaMesaj;
        return {};
    }
    // For a representative the FaturaKilit setting is not consulted. State "B" locks invoicing,
    // "C" locks everything, and any other state gives no message.
    if (user.Durumu == QLatin1String("B"))
        return QStringLiteral("Müşteri Fatura işlemlerine kilitli");
    if (user.Durumu == QLatin1String("C"))
        return QStringLiteral("Müşteri Tüm işlemlere Kilitli");
    return {};
}

QString kapanisSorusu(const QString& bekleyenIsUyarisi) {
    if (!bekleyenIsUyarisi.isEmpty())
        return bekleyenIsUyarisi;
    return QStringLiteral("Programdan çıkılacak eminmisiniz?.");
}

}  // namespace app
