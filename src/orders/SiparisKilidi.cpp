#include "SiparisKilidi.h"

namespace orders {

KilitSonucu siparisiKilitle(db::Database& db, app::Prompter& prompter, int siparisNo, const QString& sifre,
                            const QString& aciklama, const QString& kullanici) {
    const int n = db.execute(
        QStringLiteral("update tb_siparis set kilitli='E',kilit_sifre=:sifre,kilit_aciklama=:aciklama,"
                       "kilit_kullanici=:kullanici where siparis_no=:siparis_no and kilitli='H'"),
        {{QStringLiteral("sifre"), sifre},
         {QStringLiteral("aciklama"), aciklama.left(150)},
         {QStringLiteral("kullanici"), kullanici},
         {QStringLiteral("siparis_no"), siparisNo}});
    if (n == 0) {
        prompter.UyariGoster(QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız..."), app::Dikkat);
        return KilitSonucu::ZatenKilitli;
    }
    prompter.UyariGoster(QStringLiteral("Sipariş İşleme Kilitlenmiştir.."), app::Olumlu);
    return KilitSonucu::Kilitlendi;
}

KilitSonucu siparisKilidiniAc(db::Database& db, app::Prompter& prompter, int siparisNo, const QString& sifre) {
    const int n = db.execute(
        QStringLiteral("update tb_siparis set kilitli='H',kilit_sifre='' where siparis_no=:siparis_no "
                       "and kilitli='E' and kilit_sifre=:sifre COLLATE Latin1_General_BIN"),
        {{QStringLiteral("siparis_no"), siparisNo}, {QStringLiteral("sifre"), sifre}});
    if (n == 0) {
        prompter.UyariGoster(QStringLiteral("Girdiğiniz şifre hatalı"), app::Dikkat);
        return KilitSonucu::SifreHatali;
    }
    prompter.UyariGoster(QStringLiteral("Sipariş Kilidi Açılmıştır.."), app::Olumlu);
    return KilitSonucu::Acildi;
}

}  // namespace orders
