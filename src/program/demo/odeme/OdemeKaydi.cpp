/*
 * Handles the demo card payment against the embedded SQLite database. istegiOku finds a request
 * row only by its number and key, and direkIstekKaydet creates a direct-payment request.
 * kartiKontrolEt checks the typed card form and fixes the amount to charge. odemeyiKaydet then, in
 * one write transaction, re-reads the request. For an order payment it saves the order from the
 * basket and checks its total, then writes the masked card row and marks the request paid. Small
 * helpers cover the Luhn check, card masking and Turkish amount text.
 */
#include "OdemeKaydi.h"

#include "db/DbError.h"
#include "embedded/SqliteStatement.h"
#include "embedded/procedures/OrderSave.h"
#include "embedded/procedures/PaymentRequests.h"

#include <sqlite3.h>
#include <QDateTime>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace demo::odeme {

using db::Tutar;

namespace {

// Matching the key in the WHERE clause means a number alone finds nothing. The LEFT JOIN still
// returns a request whose customer row is missing, only without a name.
const QString kIstekSecimi = QStringLiteral(
    "SELECT i.ODEMENO, i.CARI_KODU, c.CARI_ISIM, i.PLASIYERMI, i.PLASIYER_KODU, i.TERMINAL_NO, i.TUMU, "
    "i.SIPARIS_NOT, i.SEVKTIPI, i.SEVKFIRMA, i.GONDEREN_ID, i.NAKLIYE, i.SUBE_KODU, i.DEPO_KODU, i.TUTAR, "
    "i.DURUM, i.SIPARIS_NO, i.ODEME_TURU, i.ANAHTAR, i.SON_GECERLILIK, i.SEPET_SATIRLARI "
    "FROM TB_SNLPS_ODEMEISTEK i LEFT JOIN TB_CARISABIT c ON c.CARI_KOD = i.CARI_KODU "
    "WHERE i.ODEMENO = ?1 AND i.ANAHTAR = ?2");

// Random decimal digits from the system generator; the count is exact, leading zeros included.
QString rakamlar(int adet) {
    QString s;
    for (int i = 0; i < adet; ++i)
        s += QChar(u'0' + QRandomGenerator::system()->bounded(10));
    return s;
}

}  // namespace

std::optional<OdemeIstegi> istegiOku(sqlite3* h, const IstekAdresi& adres) {
    // A zero or negative number, or an empty key, is answered without a query.
    if (adres.odemeNo <= 0 || adres.anahtar.isEmpty())
        return std::nullopt;
    embedded::SqliteStatement st(h, kIstekSecimi);
    st.bindInt(1, adres.odemeNo);
    st.bind(2, adres.anahtar);
    if (!st.step())
        return std::nullopt;
    OdemeIstegi i;
    i.odemeNo = st.integer(0);
    i.cariKodu = st.text(1);
    i.cariIsim = st.text(2);
    i.plasiyermi = st.text(3);
    i.plasiyerKodu = st.text(4);
    i.terminalNo = st.integer(5);
    i.tumu = st.integer(6) != 0;
    i.siparisNot = st.text(7);
    i.sevkTipi = st.text(8);
    i.sevkFirma = st.text(9);
    i.gonderenId = st.text(10);
    i.nakliye = st.number(11);
    i.subeKodu = st.text(12);
    i.depoKodu = st.text(13);
    i.tutar = Tutar::ondaliktan(st.number(14));
    i.durum = st.text(15);
    i.siparisNo = st.integer(16);
    i.odemeTuru = st.text(17);
    i.anahtar = st.text(18);
    // Text in any other format gives an invalid QDateTime, which suresiDoldu treats as never
    // expiring.
    i.sonGecerlilik = QDateTime::fromString(st.text(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    i.sepetSatirlari = st.text(20);
    return i;
}

IstekAdresi direkIstekKaydet(sqlite3* h, const QString& cariKodu, const QString& kullanici) {
    const QString anahtar = embedded::yeniOdemeAnahtari();
    // The INSERT takes its row from a SELECT on TB_CARISABIT, so an unknown customer code inserts
    // nothing, and sqlite3_changes then reports 0.
    embedded::SqliteStatement ins(
        h, QStringLiteral(
               "INSERT INTO TB_SNLPS_ODEMEISTEK (CARI_KODU, PLASIYERMI, PLASIYER_KODU, GONDEREN_ID, "
               "SIPARIS_NOT, TUTAR, DURUM, ODEME_TURU, ANAHTAR, KAYIT_ZAMANI, SON_GECERLILIK) "
               "SELECT CARI_KOD, CASE WHEN ?2 = CARI_KOD THEN 'H' ELSE 'E' END, '', ?2, ?3, 0, 'B', 'D', ?4, "
               "datetime('now', 'localtime'), datetime('now', 'localtime', ?5) "
               "FROM TB_CARISABIT WHERE CARI_KOD = ?1"));
    ins.bind(1, cariKodu);
    // An empty sender counts as the customer himself, so the CASE writes 'H' for PLASIYERMI; any
    // other sender gives 'E'.
    ins.bind(2, kullanici.isEmpty() ? cariKodu : kullanici);
    ins.bind(3, QString::fromLatin1(kDirekPos));
    ins.bind(4, anahtar);
    // The expiry is now plus the configured hours as an SQLite modifier; 24 would give '+24
    // hours'.
    ins.bind(5, QStringLiteral("+%1 hours").arg(embedded::odemeIstekSuresiSaat(h)));
    ins.step();
    // A default IstekAdresi, number 0 with an empty key, is what callers receive for a missing
    // customer.
    if (sqlite3_changes(h) != 1)
        return {};
    return {sqlite3_last_insert_rowid(h), anahtar};
}

bool luhnGecerli(const QString& r) {
    if (r.isEmpty())
        return false;
    int toplam = 0;
    bool ikile = false;
    // Starting at the rightmost digit, every second digit is doubled and reduced by 9 when over 9.
    // For "18", 8 plus 1 doubled to 2 gives 10, so it is valid.
    for (qsizetype i = r.size() - 1; i >= 0; --i) {
        // isDigit accepts other Unicode digits, and the test against '9' leaves only ASCII 0 to 9.
        if (!r[i].isDigit() || r[i].unicode() > u'9')
            return false;
        int d = r[i].unicode() - u'0';
        if (ikile) {
            d *= 2;
            if (d > 9)
                d -= 9;
        }
        toplam += d;
        ikile = !ikile;
    }
    return toplam % 10 == 0;
}

QString maskeliKartNo(const QString& r) {
    // Under ten digits everything is masked; otherwise the first six and last four stay, so a
    // 16-digit number shows 10 digits and 6 stars.
    if (r.size() < 10)
        return QString(r.size(), u'*');
    return r.left(6) + QString(r.size() - 10, u'*') + r.right(4);
}

std::optional<Tutar> turkceTutarOku(const QString& metin) {
    static const QRegularExpression gruplu(QStringLiteral(R"(^(\d{1,3}(?:\.\d{3})+)(?:,(\d{1,2}))?$)"));
    static const QRegularExpression virgullu(QStringLiteral(R"(^(\d{1,9})(?:,(\d{1,2}))?$)"));
    static const QRegularExpression noktali(QStringLiteral(R"(^(\d{1,9})\.(\d{1,2})$)"));
    const QString t = metin.trimmed();
    // The patterns are tried in order: dotted thousands, a decimal comma, then a decimal dot. Dots
    // are stripped from the whole part and the fraction is joined with '.', so "1.234,5" becomes
    // "1234.5" and "1.234" is read as 1234.
    for (const QRegularExpression* rx : {&gruplu, &virgullu, &noktali}) {
        const QRegularExpressionMatch m = rx->match(t);
        if (!m.hasMatch())
            continue;
        QString tam = m.captured(1);
        tam.remove(u'.');
        bool ok = false;
        const Tutar tutar = Tutar::metinden(
            tam + (m.captured(2).isEmpty() ? QString() : QStringLiteral(".") + m.captured(2)), &ok);
        if (ok)
            return tutar;
    }
    return std::nullopt;
}

QString tutarMetni(Tutar tutar) {
    // The amount is rounded to two places and formatted with Turkish separators, so 1234.5 is
    // shown as "1.234,50 TL".
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(tutar.yuvarla(2).ondalik(), 'f', 2) +
           QStringLiteral(" TL");
}

KartKontrolu kartiKontrolEt(const KartFormu& form, const OdemeIstegi& istek, QDate bugun) {
    KartKontrolu k;
    // hata stores the message and returns the result with no payment, so each failed check ends
    // the function at once.
    const auto hata = [&k](const char* metin) {
        k.hata = QString::fromUtf8(metin);
        return k;
    };
    KartOdemesi o;
    // simplified collapses inner whitespace, so the 50-character limit counts the cleaned name.
    o.kartSahibi = form.kartSahibi.simplified();
    if (o.kartSahibi.isEmpty() || o.kartSahibi.size() > 50)
        return hata("Kart sahibinin adını yazınız (en çok 50 karakter).");

    QString no = form.kartNo;
    // Spaces and dashes typed between digit groups are dropped before the 12 to 19 digit and Luhn
    // checks.
    no.remove(u' ');
    no.remove(u'-');
    static const QRegularExpression numara(QStringLiteral("^[0-9]{12,19}$"));
    if (!numara.match(no).hasMatch() || !luhnGecerli(no))
        return hata("Kart numarası geçersiz.");
    o.kartNo = no;

    static const QRegularExpression skt(QStringLiteral(R"(^(0[1-9]|1[0-2])/(\d{2})$)"));
    const QRegularExpressionMatch m = skt.match(form.sonKullanma.trimmed());
    if (!m.hasMatch())
        return hata("Son kullanma tarihini AA/YY biçiminde yazınız.");
    const int ay = m.captured(1).toInt();
    // Two-digit years are read as 20YY. Comparing year * 12 + month means a card that expires in
    // the current month compares equal, not smaller, and is accepted.
    const int yil = 2000 + m.captured(2).toInt();
    // A card is good through the last day of its month.
    if (yil * 12 + ay < bugun.year() * 12 + bugun.month())
        return hata("Kartın son kullanma tarihi geçmiş.");

    static const QRegularExpression cvv(QStringLiteral("^[0-9]{3}$"));
    // The CVV is not trimmed, so it must be exactly three digits with nothing around them.
    if (!cvv.match(form.cvv).hasMatch())
        return hata("Güvenlik kodu (CVV) 3 rakam olmalıdır.");

    const QString taksit = form.taksit.trimmed();
    if (taksit != QLatin1String("1") && taksit != QLatin1String("3") && taksit != QLatin1String("6"))
        return hata("Taksit sayısı 1, 3 ya da 6 olabilir.");
    o.taksit = taksit.toInt();

    // A direct payment charges the typed amount, which must be above zero and at most 1,000,000.
    // An order payment ignores the form's amount and uses the request's.
    if (istek.direkOdeme()) {
        const std::optional<Tutar> t = turkceTutarOku(form.tutar);
        if (!t || !(*t > Tutar()) || *t > Tutar::ondaliktan(1000000.0))
            return hata("Ödenecek tutarı yazınız (ör. 1.250,50).");
        o.tutar = *t;
    } else {
        o.tutar = istek.tutar;
    }
    k.odeme = o;
    return k;
}

OdemeSonucu odemeyiKaydet(sqlite3* h, const IstekAdresi& adres, const KartOdemesi& odeme,
                          const QString& ipAdresi) {
    const QString ad = QStringLiteral("SanalPosOdeme");
    const qint64 odemeNo = adres.odemeNo;
    OdemeSonucu sonuc;
    embedded::SqliteWriteTransaction tx(h);
    // Read inside the write transaction: a second payment of the same request, from another page
    // or another program, waits here and then finds it paid.
    const std::optional<OdemeIstegi> istek = istegiOku(h, adres);
    if (!istek) {
        sonuc.durum = OdemeSonucu::Durum::Bulunamadi;
        return sonuc;
    }
    // Paid is checked before waiting, so a paid request reports ZatenOdenmis with its order number
    // rather than Kapali.
    if (istek->odendi()) {
        sonuc.durum = OdemeSonucu::Durum::ZatenOdenmis;
        sonuc.siparisNo = istek->siparisNo;
        return sonuc;
    }
    if (!istek->bekliyor()) {
        sonuc.durum = OdemeSonucu::Durum::Kapali;
        return sonuc;
    }
    // Expiry is checked only for a request still waiting.
    if (istek->suresiDoldu(QDateTime::currentDateTime())) {
        sonuc.durum = OdemeSonucu::Durum::SuresiDoldu;
        return sonuc;
    }

    if (!istek->direkOdeme()) {
        embedded::BasketScope scope;
        scope.cariKod = istek->cariKodu;
        scope.plasiyermi = istek->plasiyermi;
        scope.plasiyerKodu = istek->plasiyerKodu;
        scope.terminalNo = istek->terminalNo;
        scope.tumu = istek->tumu;
        embedded::SiparisBilgisi bilgi;
        bilgi.gonderenId = istek->gonderenId;
        bilgi.siparisNot = istek->siparisNot;
        bilgi.sevkTipi = istek->sevkTipi;
        bilgi.sevkFirma = istek->sevkFirma;
        bilgi.nakliye = istek->nakliye != 0;
        bilgi.subeKodu = istek->subeKodu;
        const QString depo = istek->depoKodu.trimmed();
        bool depoOk = true;
        // An empty warehouse code becomes 0, while a non-numeric one stops the payment before any
        // order is written.
        bilgi.depoKodu = depo.isEmpty() ? 0 : depo.toLongLong(&depoOk);
        if (!depoOk) {
            sonuc.durum = OdemeSonucu::Durum::SiparisHatasi;
            sonuc.mesaj = QStringLiteral("Geçersiz depo kodu : %1").arg(depo);
            return sonuc;
        }
        // The basket may have changed since the order was sent: then nothing is charged.
        const embedded::SepetOzeti simdiki = embedded::sepetOzeti(h, scope);
        // The current basket lines and total must match the request, and the card amount from
        // kartiKontrolEt must equal the request amount too.
        if (simdiki.satirlar != istek->sepetSatirlari || simdiki.toplam != istek->tutar ||
            odeme.tutar != istek->tutar) {
            sonuc.durum = OdemeSonucu::Durum::SepetDegisti;
            return sonuc;
        }
        try {
            const embedded::KaydedilenSiparis s = embedded::siparisKaydet(h, scope, bilgi, ad);
            embedded::SqliteStatement toplam(
                h, QStringLiteral("SELECT GENEL_TOPLAM FROM TB_SIPARIS WHERE SIPARIS_NO = ?1"));
            toplam.bindInt(1, s.siparisNo);
            // The saved order's own total must still equal the request amount; otherwise the
            // function returns SepetDegisti without reaching tx.commit().
            if (!toplam.step() || Tutar::ondaliktan(toplam.number(0)) != istek->tutar) {
                sonuc.durum = OdemeSonucu::Durum::SepetDegisti;
                return sonuc;
            }
            sonuc.siparisNo = s.siparisNo;
            sonuc.mesaj = embedded::siparisMesaji(s);
        } catch (const db::DbError& e) {
            // No order, no payment: the card is not charged for an order that cannot be made.
            sonuc.durum = OdemeSonucu::Durum::SiparisHatasi;
            sonuc.mesaj = e.serverText();
            return sonuc;
        }
    }

    sonuc.onayKodu = rakamlar(6);
    // The transaction number is today's yyMMdd followed by eight random digits, fourteen
    // characters in all.
    sonuc.islemNo = QDate::currentDate().toString(QStringLiteral("yyMMdd")) + rakamlar(8);
    // ?10 fills both TUTAR and KOMISYONLUTUTAR, so no commission is added, and PLASIYER_KODU is
    // taken from the customer's row rather than the request.
    embedded::SqliteStatement ins(
        h,
        QStringLiteral(
            "INSERT INTO TB_SNLPS_ODEME (ODEMENO, CARI_KOD, PLASIYER_KODU, ISLEMTARIHI, BANKAADI, "
            "TAKSITSAYISI, KARTUZERINDEKIISIM, KARTNO, ONAYKODU, ISLEMNO, TUTAR, KOMISYONLUTUTAR, IPADRES, "
            "IS3D, BASARILI, BILDIRILDI) VALUES (?1, ?2, (SELECT PLASIYER_KODU FROM TB_CARISABIT WHERE "
            "CARI_KOD = ?2), ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?10, ?11, 0, 1, 0)"));
    ins.bindInt(1, odemeNo);
    ins.bind(2, istek->cariKodu);
    ins.bind(3, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    ins.bind(4, QStringLiteral("DEMO BANKASI"));
    ins.bindInt(5, odeme.taksit);
    ins.bind(6, odeme.kartSahibi);
    // Only the masked number is stored; the full number never reaches the database.
    ins.bind(7, maskeliKartNo(odeme.kartNo));
    ins.bind(8, sonuc.onayKodu);
    ins.bind(9, sonuc.islemNo);
    ins.bind(10, odeme.tutar.yuvarla(2).ondalik());
    ins.bind(11, ipAdresi);
    ins.step();

    embedded::SqliteStatement isaretle(
        h, QStringLiteral("UPDATE TB_SNLPS_ODEMEISTEK SET DURUM = 'O', SIPARIS_NO = ?2 "
                          "WHERE ODEMENO = ?1 AND DURUM = 'B'"));
    isaretle.bindInt(1, odemeNo);
    // A direct payment has no order, so its SIPARIS_NO is set to NULL rather than 0.
    isaretle.bind(2, sonuc.siparisNo > 0 ? QVariant(sonuc.siparisNo) : QVariant());
    isaretle.step();
    // The DURUM = 'B' condition with this count allows exactly one marking; zero rows changed
    // throws out of the function before the commit.
    if (sqlite3_changes(h) != 1)
        throw db::DbError(QStringLiteral("Ödeme isteği işaretlenemedi."), ad);
    tx.commit();
    sonuc.durum = OdemeSonucu::Durum::Odendi;
    return sonuc;
}

}  // namespace demo::odeme
