#include "Bicim.h"

#include <QDate>
#include <QHash>
#include <QLocale>
#include <QMetaType>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ui {

namespace {

constexpr QChar kBinlik = QLatin1Char('.');
constexpr QChar kOndalik = QLatin1Char(',');

// One section of a format, split into the literal text around the number and the shape of the
// number itself.
struct Bolum {
    QString onEk;
    QString sonEk;
    int enAzTamHane = 0;   // '0's from the first '0' up to the point
    int enAzOndalik = 0;   // up to the last '0' after the point
    int enCokOndalik = 0;  // every placeholder after the point
    bool binlik = false;
    bool sayiVar = false;  // the section has a digit placeholder at all
};

bool yerTutucu(QChar c) {
    return c == QLatin1Char('0') || c == QLatin1Char('#');
}

bool sayiKarakteri(QChar c) {
    return yerTutucu(c) || c == QLatin1Char('.') || c == QLatin1Char(',');
}

// Quoted text is written without its quotes; everything else stands as written.
QString literal(const QString& parca) {
    QString sonuc;
    QChar tirnak;
    for (QChar c : parca) {
        if (!tirnak.isNull()) {
            if (c == tirnak)
                tirnak = QChar();
            else
                sonuc += c;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            tirnak = c;
        } else {
            sonuc += c;
        }
    }
    return sonuc;
}

Bolum bolumCoz(const QString& metin) {
    Bolum b;
    // The number is the first run of placeholders, points and commas outside quotes.
    int bas = -1;
    QChar tirnak;
    for (int i = 0; i < metin.size(); ++i) {
        const QChar c = metin[i];
        if (!tirnak.isNull()) {
            if (c == tirnak)
                tirnak = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            tirnak = c;
            continue;
        }
        if (sayiKarakteri(c)) {
            bas = i;
            break;
        }
    }
    if (bas < 0) {
        b.onEk = literal(metin);
        return b;
    }
    int son = bas;
    while (son < metin.size() && sayiKarakteri(metin[son]))
        ++son;
    b.onEk = literal(metin.left(bas));
    b.sonEk = literal(metin.mid(son));

    const QString sayi = metin.mid(bas, son - bas);
    const int nokta = sayi.indexOf(QLatin1Char('.'));
    const QString tam = nokta < 0 ? sayi : sayi.left(nokta);
    const QString ondalik = nokta < 0 ? QString() : sayi.mid(nokta + 1);
    b.binlik = tam.contains(QLatin1Char(','));
    int ilkSifir = -1;
    int tamYer = 0;
    for (QChar c : tam) {
        if (!yerTutucu(c))
            continue;
        if (c == QLatin1Char('0') && ilkSifir < 0)
            ilkSifir = tamYer;
        ++tamYer;
    }
    b.enAzTamHane = ilkSifir < 0 ? 0 : tamYer - ilkSifir;
    for (QChar c : ondalik) {
        if (!yerTutucu(c))
            continue;
        ++b.enCokOndalik;
        if (c == QLatin1Char('0'))
            b.enAzOndalik = b.enCokOndalik;
    }
    b.sayiVar = tamYer > 0 || b.enCokOndalik > 0;
    return b;
}

// The decimal digits of |deger| rounded half away from zero to `ondalik` places. Fifteen
// significant digits are taken first, so a value stored as 1.00499999... rounds as the 1.005
// the user typed.
void basamaklar(double deger, int ondalik, QString* tam, QString* kesir) {
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.14e", std::fabs(deger));
    QString rakamlar;
    const char* p = tampon;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            rakamlar += QLatin1Char(*p);
    const int us = *p == 'e' ? std::atoi(p + 1) : 0;
    // rakamlar = d0 d1 ... with the point after d0; move it to after `us + 1` digits.
    int noktaYeri = us + 1;
    if (noktaYeri <= 0) {
        rakamlar.prepend(QString(1 - noktaYeri, QLatin1Char('0')));
        noktaYeri = 1;
    }
    if (rakamlar.size() < noktaYeri + ondalik + 1)
        rakamlar.append(QString(noktaYeri + ondalik + 1 - rakamlar.size(), QLatin1Char('0')));

    const int kes = noktaYeri + ondalik;
    const bool yukari = rakamlar[kes].unicode() >= '5';
    rakamlar.truncate(kes);
    if (yukari) {
        int i = kes - 1;
        for (; i >= 0; --i) {
            if (rakamlar[i] == QLatin1Char('9')) {
                rakamlar[i] = QLatin1Char('0');
            } else {
                rakamlar[i] = QChar(rakamlar[i].unicode() + 1);
                break;
            }
        }
        if (i < 0) {
            rakamlar.prepend(QLatin1Char('1'));
            ++noktaYeri;
        }
    }
    *tam = rakamlar.left(noktaYeri);
    *kesir = rakamlar.mid(noktaYeri);
    int ilk = 0;
    while (ilk < tam->size() && (*tam)[ilk] == QLatin1Char('0'))
        ++ilk;
    tam->remove(0, ilk);
}

bool sifirMi(const QString& tam, const QString& kesir) {
    for (QChar c : QString(tam + kesir))
        if (c != QLatin1Char('0'))
            return false;
    return true;
}

QString sayiYaz(const Bolum& b, const QString& tamRakam, const QString& kesirRakam) {
    QString tam = tamRakam;
    if (tam.size() < b.enAzTamHane)
        tam.prepend(QString(b.enAzTamHane - tam.size(), QLatin1Char('0')));
    if (b.binlik) {
        for (int i = tam.size() - 3; i > 0; i -= 3)
            tam.insert(i, kBinlik);
    }
    QString kesir = kesirRakam;
    while (kesir.size() > b.enAzOndalik && kesir.endsWith(QLatin1Char('0')))
        kesir.chop(1);
    return kesir.isEmpty() ? tam : tam + kOndalik + kesir;
}

QString genelBicim(double deger) {
    // Fifteen significant digits, the shortest text that keeps them, in the Turkish style.
    QString s = QString::number(deger, 'g', 15);
    s.replace(QLatin1Char('.'), kOndalik);
    return s;
}

}  // namespace

namespace {

struct CozulmusBicim {
    Bolum pozitif;
    Bolum negatif;
    Bolum sifir;
    bool negatifVar = false;
    bool sifirVar = false;
};

CozulmusBicim bicimCoz(const QString& bicim) {
    // Split on ';' outside quotes.
    QStringList bolumler;
    QString parca;
    QChar tirnak;
    for (QChar c : bicim) {
        if (!tirnak.isNull()) {
            if (c == tirnak)
                tirnak = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            tirnak = c;
        } else if (c == QLatin1Char(';')) {
            bolumler.append(parca);
            parca.clear();
            continue;
        }
        parca += c;
    }
    bolumler.append(parca);
    CozulmusBicim b;
    b.pozitif = bolumCoz(bolumler[0]);
    b.negatifVar = bolumler.size() > 1 && !bolumler[1].isEmpty();
    b.sifirVar = bolumler.size() > 2 && !bolumler[2].isEmpty();
    if (b.negatifVar)
        b.negatif = bolumCoz(bolumler[1]);
    if (b.sifirVar)
        b.sifir = bolumCoz(bolumler[2]);
    return b;
}

// Grids format every visible number cell on each paint with a handful of formats: each is
// parsed once per thread.
const CozulmusBicim& cozulmus(const QString& bicim) {
    thread_local QHash<QString, CozulmusBicim> onbellek;
    auto it = onbellek.constFind(bicim);
    if (it != onbellek.constEnd())
        return *it;
    if (onbellek.size() > 256)
        onbellek.clear();
    return *onbellek.insert(bicim, bicimCoz(bicim));
}

}  // namespace

QString BicimliSayi(db::Tutar deger, const QString& bicim) {
    // An amount has four decimals; the fifteen-digit reading of its double gives them back exactly.
    return BicimliSayi(deger.ondalik(), bicim);
}

QString BicimliSayi(double deger, const QString& bicim) {
    if (std::isnan(deger) || std::isinf(deger))
        return {};
    if (bicim.size() == 2 && bicim == QLatin1String("%g"))
        return genelBicim(deger);
    const CozulmusBicim& c = cozulmus(bicim.isEmpty() ? bicim::kIkiOndalik : bicim);
    const bool negatif = deger < 0;
    const Bolum& b = negatif && c.negatifVar ? c.negatif : c.pozitif;

    QString tam, kesir;
    basamaklar(deger, b.enCokOndalik, &tam, &kesir);
    if (sifirMi(tam, kesir)) {
        // A value that rounds to nothing is zero: no minus sign, and the zero section if any.
        if (c.sifirVar) {
            const Bolum& s = c.sifir;
            if (!s.sayiVar)
                return s.onEk;
            basamaklar(0, s.enCokOndalik, &tam, &kesir);
            return s.onEk + sayiYaz(s, tam, kesir) + s.sonEk;
        }
        const Bolum& p = c.pozitif;
        if (negatif && c.negatifVar)
            basamaklar(0, p.enCokOndalik, &tam, &kesir);
        return p.onEk + (p.sayiVar ? sayiYaz(p, tam, kesir) : QString()) + p.sonEk;
    }
    if (!b.sayiVar)
        return b.onEk;
    const QString sayi = b.onEk + sayiYaz(b, tam, kesir) + b.sonEk;
    return negatif && !c.negatifVar ? QLatin1Char('-') + sayi : sayi;
}

QString BicimliTarih(const QDateTime& deger) {
    return deger.isValid() ? deger.toString(bicim::kTarih) : QString();
}

QString BicimliTarihSaat(const QDateTime& deger) {
    return deger.isValid() ? deger.toString(bicim::kTarihSaat) : QString();
}

bool sayiTuru(const QVariant& deger) {
    switch (deger.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Bool:
            return true;
        default:
            return false;
    }
}

bool sayiyaCevir(const QVariant& deger, double* sonuc) {
    if (deger.isNull() || !deger.isValid())
        return false;
    bool tamam = false;
    double d = 0;
    if (sayiTuru(deger)) {
        d = deger.toDouble(&tamam);
    } else {
        const QString metin = deger.toString().trimmed();
        if (metin.isEmpty())
            return false;
        d = metin.toDouble(&tamam);
        if (!tamam) {
            static const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
            d = turkce.toDouble(metin, &tamam);
        }
    }
    if (!tamam)
        return false;
    if (sonuc)
        *sonuc = d;
    return true;
}

}  // namespace ui
