#pragma once

#include "db/Tutar.h"

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>

struct sqlite3;

namespace demo::odeme {

// The text ap_OdemeIstekKaydet gets as the note of a direct payment: its amount is typed on the page.
inline constexpr char kDirekPos[] = "DIREK POS";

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

    bool direkOdeme() const { return siparisNot == QLatin1String(kDirekPos) || !(tutar > db::Tutar()); }
    bool odendi() const { return durum == QLatin1String("O"); }
};

// The request; nothing when there is no such number.
std::optional<OdemeIstegi> istegiOku(sqlite3* h, qint64 odemeNo);

// The second payment system's entry: a direct payment request of the customer, sent by `kullanici`
// (the customer himself or a representative). 0 when there is no such customer.
qint64 direkIstekKaydet(sqlite3* h, const QString& cariKodu, const QString& kullanici);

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
    enum class Durum { Odendi, ZatenOdenmis, Bulunamadi, SiparisHatasi };
    Durum durum = Durum::Bulunamadi;
    QString islemNo;
    QString onayKodu;
    qint64 siparisNo = 0;
    QString mesaj;  // the order's answer, or why it could not be saved
};

// Takes the payment: the card row (masked number), the request marked paid and, for an order
// payment, the order made from the request's basket scope, all in one write transaction whose
// first step is the check that the request is still waiting.
OdemeSonucu odemeyiKaydet(sqlite3* h, qint64 odemeNo, const KartOdemesi& odeme, const QString& ipAdresi);

}  // namespace demo::odeme
