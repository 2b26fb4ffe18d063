#include "Tutar.h"

#include <cmath>

namespace db {

namespace {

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
    if (tam.isEmpty() && kesir.isEmpty())
        return false;
    qint64 deger = 0;
    for (const QChar c : tam) {
        if (!c.isDigit() || c.unicode() > 0x7F)
            return false;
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
        if (basamak < 4)
            onbinde = onbinde * 10 + (c.unicode() - '0');
        else if (basamak == 4)
            yukariYuvarla = c.unicode() >= '5';
        ++basamak;
    }
    for (; basamak < 4; ++basamak)
        onbinde *= 10;
    sonuc = deger * Tutar::kOlcek + onbinde + (yukariYuvarla ? 1 : 0);
    if (negatif)
        sonuc = -sonuc;
    return true;
}

}  // namespace

Tutar Tutar::fromDouble(double deger) {
    if (!std::isfinite(deger))
        return {};
    // The 15 significant digits a double carries exactly, written without an exponent.
    const QString metin = QString::number(deger, 'g', 15);
    qint64 sonuc = 0;
    if (ondalikMetniOku(metin, sonuc))
        return Tutar(sonuc);
    // Very small or very large values come back with an exponent.
    return Tutar(qint64(std::llround(deger * double(kOlcek))));
}

Tutar Tutar::fromVariant(const QVariant& deger) {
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
            return fromString(deger.toString());
        default:
            return fromDouble(deger.toDouble());
    }
}

Tutar Tutar::fromString(const QString& metin, bool* ok) {
    qint64 sonuc = 0;
    const bool okundu = ondalikMetniOku(metin, sonuc);
    if (ok)
        *ok = okundu;
    return okundu ? Tutar(sonuc) : Tutar();
}

Tutar Tutar::yuvarla(int ondalik) const {
    if (ondalik >= 4)
        return *this;
    qint64 bolen = 1;
    for (int i = ondalik; i < 4; ++i)
        bolen *= 10;
    const qint64 mutlak = m_deger < 0 ? -m_deger : m_deger;
    const qint64 yuvarlanmis = (mutlak + bolen / 2) / bolen * bolen;
    return Tutar(m_deger < 0 ? -yuvarlanmis : yuvarlanmis);
}

QString Tutar::toString() const {
    const qint64 mutlak = m_deger < 0 ? -m_deger : m_deger;
    return QStringLiteral("%1%2.%3")
        .arg(m_deger < 0 ? QStringLiteral("-") : QString())
        .arg(mutlak / kOlcek)
        .arg(mutlak % kOlcek, 4, 10, QLatin1Char('0'));
}

Tutar Tutar::carp(double carpan) const {
    // The product through the exact forms of both sides as far as a long double carries them.
    const long double urun = static_cast<long double>(m_deger) * static_cast<long double>(carpan);
    return Tutar(static_cast<qint64>(std::llroundl(urun)));
}

}  // namespace db
