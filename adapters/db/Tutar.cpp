/*
 * Fixed-point money arithmetic: a Tutar holds an amount as a qint64 count of ten-thousandths.
 * Text, double and QVariant inputs are mostly read through ondalikMetniOku, so a double is taken
 * from its 15-digit decimal text rather than its binary value. Products that need rounding are
 * formed in __int128 at a finer unit, rounded once by bolYuvarla and narrowed by sigdir. The
 * operators and rounding helpers raise TutarTasmasi through tasma when a result leaves range.
 * KdvToplami keeps its VAT sum in 10^-10 TL across ekle and icindenEkle calls and rounds only when
 * toplam is called.
 */
#include "Tutar.h"

#include <QtNumeric>

#include <cmath>

namespace db {

namespace {

// Never returns; the message names the operation text passed in, e.g. "1.0000 + 2.0000".
[[noreturn]] void tasma(const QString& islem) {
    throw TutarTasmasi(QStringLiteral("Tutar hesaplanamadı: %1 işleminin sonucu izin verilen tutar "
                                      "aralığının dışında.")
                           .arg(islem));
}

// a / b to the nearest integer in the given way; b > 0.
__int128 bolYuvarla(__int128 a, __int128 b, Yuvarlama kip) {
    // Rounds the magnitude and then restores the sign, so ties break symmetrically. With b = 10,
    // 25 gives 3 under SifirdanUzaga and 2 under any other mode (even quotient). 35 gives 4 either
    // way, and -25 gives -3 or -2.
    const bool negatif = a < 0;
    const __int128 mutlak = negatif ? -a : a;
    __int128 bolum = mutlak / b;
    const __int128 kalan = mutlak % b;
    if (kalan * 2 > b || (kalan * 2 == b && (kip == Yuvarlama::SifirdanUzaga || bolum % 2 != 0)))
        ++bolum;
    return negatif ? -bolum : bolum;
}

qint64 sigdir(__int128 deger, const QString& islem) {
    // Only ±qint64 max is accepted, so the most negative qint64 is refused as well; the check runs
    // on the 128-bit value before narrowing.
    if (deger > __int128(std::numeric_limits<qint64>::max()) ||
        deger < -__int128(std::numeric_limits<qint64>::max()))
        tasma(islem);
    return qint64(deger);
}

// "123.45678" → ten-thousandths, rounded half away from zero at the fifth decimal.
bool ondalikMetniOku(const QString& metin, qint64& sonuc) {
    QString t = metin.trimmed();
    if (t.isEmpty())
        return false;
    bool negatif = false;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negatif = t.startsWith(QLatin1Char('-'));
        t.remove(0, 1);
    }
    // Exponent forms (from a double's text) are expanded first.
    if (t.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return false;
    const qsizetype nokta = t.indexOf(QLatin1Char('.'));
    const QString tam = nokta < 0 ? t : t.left(nokta);
    const QString kesir = nokta < 0 ? QString() : t.mid(nokta + 1);
    // A lone "." or a bare sign has neither part and is refused; "5." and ".5" are accepted.
    if (tam.isEmpty() && kesir.isEmpty())
        return false;
    qint64 deger = 0;
    for (const QChar c : tam) {
        // Only ASCII 0-9 count; other Unicode digits would pass isDigit but are refused.
        if (!c.isDigit() || c.unicode() > 0x7F)
            return false;
        // Checked before each digit, this caps the integer part at 922337203685469, so scaling it
        // and adding the fraction stays within qint64; longer text is refused, not clamped.
        if (deger > (Q_INT64_C(922337203685477) - 9) / 10)
            return false;
        deger = deger * 10 + (c.unicode() - '0');
    }
    qint64 onbinde = 0;
    int basamak = 0;
    bool yukariYuvarla = false;
    for (const QChar c : kesir) {
        if (!c.isDigit() || c.unicode() > 0x7F)
            return false;
        // Only the first four decimals are kept and only the fifth decides rounding: "12.34567"
        // gives 3456 plus one, 123457 in all, while "0.000049" gives 0.
        if (basamak < 4)
            onbinde = onbinde * 10 + (c.unicode() - '0');
        else if (basamak == 4)
            yukariYuvarla = c.unicode() >= '5';
        ++basamak;
    }
    // Pads short fractions, e.g. ".5" becomes 5000.
    for (; basamak < 4; ++basamak)
        onbinde *= 10;
    sonuc = deger * Tutar::kOlcek + onbinde + (yukariYuvarla ? 1 : 0);
    if (negatif)
        sonuc = -sonuc;
    return true;
}

}  // namespace

Tutar Tutar::ondaliktan(double deger) {
    // Non-finite input gives a zero amount instead of throwing.
    if (!std::isfinite(deger))
        return {};
    // The 15 significant digits a double carries exactly, written without an exponent.
    const QString metin = QString::number(deger, 'g', 15);
    qint64 sonuc = 0;
    if (ondalikMetniOku(metin, sonuc))
        return Tutar(sonuc);
    // Very small or very large values come back with an exponent.
    const double onbinde = std::round(deger * double(kOlcek));
    if (std::fabs(onbinde) >= 9.2e18)
        tasma(QStringLiteral("%1 tutarı").arg(metin));
    return Tutar(qint64(onbinde));
}

Tutar Tutar::degerden(const QVariant& deger) {
    // Null and invalid values give zero. Integer types are scaled exactly, text goes through
    // metinden (unreadable text also gives zero), and everything else goes through its double.
    if (deger.isNull() || !deger.isValid())
        return {};
    switch (deger.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            return Tutar(deger.toLongLong() * kOlcek);
        case QMetaType::QString:
        case QMetaType::QByteArray:
            return metinden(deger.toString());
        default:
            return ondaliktan(deger.toDouble());
    }
}

Tutar Tutar::metinden(const QString& metin, bool* ok) {
    qint64 sonuc = 0;
    const bool okundu = ondalikMetniOku(metin, sonuc);
    if (ok)
        *ok = okundu;
    // On failure the amount is zero, so a caller that must tell zero from bad text passes ok.
    return okundu ? Tutar(sonuc) : Tutar();
}

Tutar Tutar::yuvarla(int ondalik, Yuvarlama kip) const {
    // Four or more decimals is already the stored precision, and a negative count acts as zero.
    // E.g. ondalik 2: bolen 100, and 123456 (12.3456) gives 1235, then 123500 (12.35).
    if (ondalik >= 4)
        return *this;
    qint64 bolen = 1;
    for (int i = qMax(ondalik, 0); i < 4; ++i)
        bolen *= 10;
    return Tutar(sigdir(bolYuvarla(m_deger, bolen, kip) * bolen, QStringLiteral("yuvarlama")));
}

Tutar Tutar::operator+(Tutar o) const {
    qint64 sonuc = 0;
    if (qAddOverflow(m_deger, o.m_deger, &sonuc))
        tasma(metin() + QStringLiteral(" + ") + o.metin());
    return Tutar(sonuc);
}

Tutar Tutar::operator-(Tutar o) const {
    qint64 sonuc = 0;
    if (qSubOverflow(m_deger, o.m_deger, &sonuc))
        tasma(metin() + QStringLiteral(" - ") + o.metin());
    return Tutar(sonuc);
}

Tutar Tutar::operator-() const {
    // Negation goes through the checked subtraction from zero, so it throws instead of wrapping.
    return Tutar() - *this;
}

Tutar Tutar::operator*(qint64 carpan) const {
    qint64 sonuc = 0;
    if (qMulOverflow(m_deger, carpan, &sonuc))
        tasma(metin() + QStringLiteral(" x ") + QString::number(carpan));
    return Tutar(sonuc);
}

QString Tutar::metin() const {
    const qint64 mutlak = m_deger < 0 ? -m_deger : m_deger;
    // Always four decimals, with the sign written separately: -120345 gives "-12.0345" and 5 gives
    // "0.0005".
    return QStringLiteral("%1%2.%3")
        .arg(m_deger < 0 ? QStringLiteral("-") : QString())
        .arg(mutlak / kOlcek)
        .arg(mutlak % kOlcek, 4, 10, QLatin1Char('0'));
}

Tutar Tutar::carp(double carpan) const {
    // The product through the exact forms of both sides as far as a long double carries them.
    const long double urun = static_cast<long double>(m_deger) * static_cast<long double>(carpan);
    // roundl rounds halves away from zero; carpan has no scale, so the result stays in
    // ten-thousandths.
    const long double yuvarlanmis = std::roundl(urun);
    if (!std::isfinite(yuvarlanmis) || std::fabs(yuvarlanmis) >= 9.2e18L)
        tasma(metin() + QStringLiteral(" x ") + QString::number(carpan, 'g', 15));
    return Tutar(static_cast<qint64>(yuvarlanmis));
}

Tutar Tutar::carpYuvarla(double carpan, int ondalik, Yuvarlama kip) const {
    // carpan is first read as an amount rounded at its fifth decimal. E.g. 2.5 x 0.05 at ondalik
    // 2: 25000 x 500 = 12,500,000, and bolen 10^6 gives the tie 12.5. kip rounds that to 13 or 12,
    // and multiplying by geri 100 gives 1300 or 1200 (0.13 or 0.12).
    const __int128 urun = __int128(m_deger) * ondaliktan(carpan).m_deger;  // in 10^-8
    __int128 bolen = 1;
    for (int i = qBound(0, ondalik, 4); i < 8; ++i)
        bolen *= 10;
    const __int128 geri = bolen / kOlcek;  // the kept unit in ten-thousandths
    return Tutar(sigdir(bolYuvarla(urun, bolen, kip) * geri, metin() + QStringLiteral(" x ") +
                                                                  QString::number(carpan, 'g', 15)));
}

Tutar Tutar::yuzdesi(Tutar oran, int ondalik, Yuvarlama kip) const {
    // 10^-4 TL × 10^-4 percent is 10^-10 TL.
    const __int128 urun = __int128(m_deger) * oran.m_deger;
    // E.g. 200 TL at 18%: 2,000,000 x 180,000 = 3.6e11 in 10^-10 TL. With ondalik 2, bolen is
    // 10^8, the rounded quotient is 3600, and times 100 that is 360000, i.e. 36.0000.
    __int128 bolen = 1;
    for (int i = qBound(0, ondalik, 4); i < 10; ++i)
        bolen *= 10;
    const __int128 geri = bolen / 1000000;  // the kept unit in ten-thousandths
    return Tutar(
        sigdir(bolYuvarla(urun, bolen, kip) * geri, oran.metin() + QStringLiteral(" % x ") + metin()));
}

void KdvToplami::ekle(Tutar net, double oranYuzde) {
    // Net in 10^-4 TL times rate in 10^-4 percent is VAT in 10^-10 TL, added without rounding.
    m_toplam += __int128(net.onbindeBirler()) * Tutar::ondaliktan(oranYuzde).onbindeBirler();
}

void KdvToplami::icindenEkle(Tutar kdvDahilTutar, double oranYuzde) {
    // VAT = A x R / (10^6 + R) in 10^-4 TL for A in 10^-4 TL and R in 10^-4 percent; kept here
    // in 10^-10 TL.
    const __int128 oran = Tutar::ondaliktan(oranYuzde).onbindeBirler();
    // A zero rate contributes nothing and skips the division.
    if (oran == 0)
        return;
    // E.g. 118 TL at 18%: 1,180,000 x 180,000 x 10^6 / 1,180,000 = 1.8e11, i.e. 18 TL; each
    // addition is rounded to the 10^-10 unit.
    m_toplam += bolYuvarla(__int128(kdvDahilTutar.onbindeBirler()) * oran * 1000000, 1000000 + oran,
                           Yuvarlama::SifirdanUzaga);
}

Tutar KdvToplami::toplam() const {
    // 10^-10 TL to kuruş (10^-8 of the sum's unit), then back to ten-thousandths.
    return Tutar::onbindeBirlerden(sigdir(bolYuvarla(m_toplam, 100000000, Yuvarlama::SifirdanUzaga) * 100,
                                          QStringLiteral("KDV toplamı")));
}

}  // namespace db
