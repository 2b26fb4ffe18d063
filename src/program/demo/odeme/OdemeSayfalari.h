#pragma once

#include "OdemeKaydi.h"

#include <QByteArray>
#include <QString>

namespace demo::odeme {

// The demo payment page's HTML: Turkish, self-contained (no outside resources), every value escaped.
QString htmlKacis(const QString& metin);

// The request with the card form; `hata` above the form, `form` the values typed so far (never
// the card number or the CVV: those are typed again).
QString formSayfasi(const OdemeIstegi& istek, const QString& hata = {}, const KartFormu& form = {});
QString odenmisSayfasi(const OdemeIstegi& istek);
QString basariSayfasi(const OdemeIstegi& istek, const OdemeSonucu& sonuc, db::Tutar tutar);
QString hataSayfasi(const QString& baslik, const QString& aciklama);

}  // namespace demo::odeme
