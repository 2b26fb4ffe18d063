/*
 * Locks and unlocks an order with one conditional update each, tells the user the outcome, and
 * lets the affected row count choose the result.
 */
#include "SiparisKilidi.h"

#include "orders/SiparisSorgulari.h"

namespace orders {

KilitSonucu siparisiKilitle(db::Database& db, app::Prompter& prompter, int siparisNo, const QString& sifre,
                            const QString& aciklama, const QString& kullanici) {
    // The update only matches an unlocked row, and the note is cut to its first 150 characters.
    const int n = db.execute(
        QLatin1String(sorgu::kSiparisKilitle),
        {{QStringLiteral("sifre"), sifre},
         {QStringLiteral("aciklama"), aciklama.left(150)},
         {QStringLiteral("kullanici"), kullanici},
         {QStringLiteral("siparis_no"), siparisNo}});
    // Zero rows, whether the order is already locked or no row has that number, is reported as
    // already locked.
    if (n == 0) {
        prompter.UyariGoster(QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız..."), app::Dikkat);
        return KilitSonucu::ZatenKilitli;
    }
    prompter.UyariGoster(QStringLiteral("Sipariş İşleme Kilitlenmiştir.."), app::Olumlu);
    return KilitSonucu::Kilitlendi;
}

KilitSonucu siparisKilidiniAc(db::Database& db, app::Prompter& prompter, int siparisNo, const QString& sifre) {
    const int n = db.execute(
        QLatin1String(sorgu::kSiparisKilidiAc),
        {{QStringLiteral("siparis_no"), siparisNo}, {QStringLiteral("sifre"), sifre}});
    // Zero rows covers a wrong password, an order that is not locked and an unknown number; all
    // three are reported as a wrong password.
    if (n == 0) {
        prompter.UyariGoster(QStringLiteral("Girdiğiniz şifre hatalı"), app::Dikkat);
        return KilitSonucu::SifreHatali;
    }
    prompter.UyariGoster(QStringLiteral("Sipariş Kilidi Açılmıştır.."), app::Olumlu);
    return KilitSonucu::Acildi;
}

}  // namespace orders
