#pragma once

#include "db/Tutar.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <optional>

struct sqlite3;

namespace demo::odeme {

// The text ap_OdemeIstekKaydet gets as the note of a direct payment: its amount is typed on the page.
inline constexpr char kDirekPos[] = "DIREK POS";

// Where a request is kept: its number and the random key of its page. The page finds a request
// only by both.
struct IstekAdresi {
    qint64 odemeNo = 0;
    QString anahtar;
};

// A payment request of TB_SNLPS_ODEMEISTEK with its customer.
struct OdemeIstegi {
    qint64 odemeNo = 0;
    QString cariKodu;
    QString cariIsim;
    QString plasiyermi;
    QString plasiyerKodu;
    qint64 terminalNo = 0;
    bool tumu = false;
    QString siparisNot;
    QString sevkTipi;
    QString sevkFirma;
    QString gonderenId;
    double nakliye = 0;
    QString subeKodu;
    QString depoKodu;
    db::Tutar tutar;
    QString durum;  // B waiting, O paid, I given up
    qint64 siparisNo = 0;
    QString odemeTuru;  // S an order's payment, D a direct payment
    QString anahtar;
    QDateTime sonGecerlilik;
    QString sepetSatirlari;  // the basket lines an order's payment is for

    bool direkOdeme() const { return odemeTuru == QLatin1String("D"); }
    bool odendi() const { return durum == QLatin1String("O"); }
    bool bekliyor() const { return durum == QLatin1String("B"); }
    bool suresiDoldu(const QDateTime& simdi) const {
        return sonGecerlilik.isValid() && sonGecerlilik < simdi;
    }
};

// The request of that number and key; nothing when there is none.
std::optional<OdemeIstegi> istegiOku(sqlite3* h, const IstekAdresi& adres);

// The second payment system's entry: a direct payment request of the customer, sent by `kullanici`
// (the customer himself or a representative). Number 0 when there is no such customer.
IstekAdresi direkIstekKaydet(sqlite3* h, const QString& cariKodu, const QString& kullanici);

// What the card form sends, as typed.
struct KartFormu {
    QString kartSahibi;
    QString kartNo;
    QString sonKullanma;  // MM/YY
    QString cvv;
    QString taksit;
    QString tutar;  // a direct payment's amount, Turkish format
};

// A checked card payment. The full number lives only here, for the time of the request.
struct KartOdemesi {
    QString kartSahibi;
    QString kartNo;  // digits only
    int taksit = 1;
    db::Tutar tutar;
};

// Checks the form; on an error gives the Turkish message and no payment.
struct KartKontrolu {
    std::optional<KartOdemesi> odeme;
    QString hata;
};
KartKontrolu kartiKontrolEt(const KartFormu& form, const OdemeIstegi& istek, QDate bugun);

bool luhnGecerli(const QString& rakamlar);
// "411111******1111": the first six and the last four digits.
QString maskeliKartNo(const QString& rakamlar);
// "1.234,56", "1234,56", "1234.56", "1234"; nothing for anything else.
std::optional<db::Tutar> turkceTutarOku(const QString& metin);
// "1.234,56 TL"
QString tutarMetni(db::Tutar tutar);

struct OdemeSonucu {
    enum class Durum { Odendi, ZatenOdenmis, Bulunamadi, SiparisHatasi, Kapali, SuresiDoldu, SepetDegisti };
    Durum durum = Durum::Bulunamadi;
    QString islemNo;
    QString onayKodu;
    qint64 siparisNo = 0;
    QString mesaj;  // the order's answer, or why it could not be saved
};

// Takes the payment: the card row (masked number), the request marked paid and, for an order
// payment, the order made from the request's basket scope, all in one write transaction whose
// first step is the check that the request is still waiting and payable. An order's payment is
// taken only while the scope's ticked lines are exactly those the request was made for, and for
// the total of the order they make, which is the request's amount.
OdemeSonucu odemeyiKaydet(sqlite3* h, const IstekAdresi& adres, const KartOdemesi& odeme,
                          const QString& ipAdresi);

}  // namespace demo::odeme
