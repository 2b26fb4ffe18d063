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
// The second payment system's entry: the customer and a form that records his direct payment.
QString ikinciSistemSayfasi(const QString& cariKodu, const QString& kullanici);

// The page of a request: "/Home/IndexNewLite?SiparisOnNo=N&Anahtar=KEY".
QString odemeSayfasiYolu(const IstekAdresi& adres);

}  // namespace demo::odeme
