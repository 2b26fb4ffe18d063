/*
 * Runs the calculator's state machine on a text entry. Digits and the comma edit m_giris as text,
 * which giris() reads as a double after swapping the comma for a dot. islem folds the entry into
 * m_birikim using the pending operator. esittir applies that operator and remembers it with its
 * right-hand value for repeats. All arithmetic goes through hesapla, which sets m_hata on failure.
 */
#include "HesapMakinasi.h"

#include <cmath>

namespace ui {

namespace {

// Enough digits for money sums, few enough that 0,1+0,2 shows 0,3.
constexpr int kHane = 15;
// Counts digits only, so the sign and the comma do not count: an entry may hold 16 digits, and a
// 17th is ignored.
constexpr int kEnUzunGiris = 16;

}  // namespace

QString HesapMakinasi::metin(double deger) {
    if (deger == 0.0)
        return QStringLiteral("0");  // never "-0"
    // The 'g' format with 15 significant digits turns very large or small values into exponent
    // form; such text contains 'e', which is why virgul adds no comma to it.
    QString s = QString::number(deger, 'g', kHane);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

double HesapMakinasi::giris() const {
    QString s = m_giris;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    return s.toDouble();
}

void HesapMakinasi::girisYap(double deger) {
    m_giris = metin(deger);
}

void HesapMakinasi::hatadanCik() {
    if (hataVar())
        temizle();
}

void HesapMakinasi::rakam(int rakam) {
    hatadanCik();
    const QChar c = QLatin1Char(char('0' + rakam));
    m_islenenVar = true;
    // After an operator, "=" or a recalled value, the first digit replaces the display instead of
    // being appended.
    if (m_yeniGiris) {
        m_giris = c;
        m_yeniGiris = false;
        return;
    }
    int hane = 0;
    for (const QChar ch : m_giris)
        hane += ch.isDigit() ? 1 : 0;
    if (hane >= kEnUzunGiris)
        return;
    if (m_giris == QLatin1String("0"))
        m_giris = c;
    else if (m_giris == QLatin1String("-0"))
        m_giris = QLatin1Char('-') + c;
    else
        m_giris += c;
}

void HesapMakinasi::virgul() {
    hatadanCik();
    m_islenenVar = true;
    if (m_yeniGiris) {
        m_giris = QStringLiteral("0,");
        m_yeniGiris = false;
    } else if (!m_giris.contains(QLatin1Char(',')) && !m_giris.contains(QLatin1Char('e'))) {
        m_giris += QLatin1Char(',');
    }
}

bool HesapMakinasi::hesapla(double sol, Islem islem, double sag, double& sonuc) {
    switch (islem) {
        case Islem::Topla:
            sonuc = sol + sag;
            break;
        case Islem::Cikar:
            sonuc = sol - sag;
            break;
        case Islem::Carp:
            sonuc = sol * sag;
            break;
        case Islem::Bol:
            if (sag == 0.0) {
                m_hata = QStringLiteral("Sıfıra bölünemez");
                return false;
            }
            sonuc = sol / sag;
            break;
        case Islem::Yok:
            sonuc = sag;
            break;
    }
    if (!std::isfinite(sonuc)) {
        m_hata = QStringLiteral("Sonuç çok büyük");
        return false;
    }
    return true;
}

void HesapMakinasi::islem(Islem islem) {
    if (hataVar())
        return;
    // A second operator in a row only replaces the first.
    if (m_bekleyen != Islem::Yok && m_islenenVar) {
        double sonuc = 0.0;
        if (!hesapla(m_birikim, m_bekleyen, giris(), sonuc))
            return;
        m_birikim = sonuc;
        girisYap(sonuc);
    } else if (m_bekleyen == Islem::Yok) {
        m_birikim = giris();
    }
    m_bekleyen = islem;
    m_yeniGiris = true;
    m_islenenVar = false;
}

void HesapMakinasi::esittir() {
    if (hataVar())
        return;
    double sol = 0.0;
    if (m_bekleyen != Islem::Yok) {
        // "5+=" uses the shown value as the right-hand side, as pocket calculators do.
        sol = m_birikim;
        m_sonIslem = m_bekleyen;
        m_sonDeger = giris();
    } else if (m_sonIslem != Islem::Yok) {
        // Repeated "=": the shown result becomes the left side, and the remembered operator and
        // value apply again. For example, "5+3=" gives 8, and a further "=" gives 11.
        sol = giris();
    } else {
        m_yeniGiris = true;
        return;
    }
    double sonuc = 0.0;
    // State is reset before computing, so after a failed division no operator is pending and the
    // next digit starts a fresh entry.
    m_bekleyen = Islem::Yok;
    m_yeniGiris = true;
    m_islenenVar = false;
    if (!hesapla(sol, m_sonIslem, m_sonDeger, sonuc))
        return;
    m_birikim = sonuc;
    girisYap(sonuc);
}

void HesapMakinasi::yuzde() {
    if (hataVar())
        return;
    const double oran = giris() / 100.0;
    const bool payi = m_bekleyen == Islem::Topla || m_bekleyen == Islem::Cikar;
    girisYap(payi ? m_birikim * oran : oran);
    m_yeniGiris = true;
    // Marking the entry as given lets the next operator or "=" use the percentage as its
    // right-hand value.
    m_islenenVar = true;
}

void HesapMakinasi::isaretDegistir() {
    if (hataVar())
        return;
    if (m_giris == QLatin1String("0"))
        return;
    if (m_giris.startsWith(QLatin1Char('-')))
        m_giris.remove(0, 1);
    else
        m_giris.prepend(QLatin1Char('-'));
    // Negating the shown value right after an operator makes it the right-hand value.
    m_islenenVar = true;
}

void HesapMakinasi::geriSil() {
    if (hataVar()) {
        temizle();
        return;
    }
    if (m_yeniGiris)
        return;  // results are not edited digit by digit
    m_giris.chop(1);
    if (m_giris.isEmpty() || m_giris == QLatin1String("-"))
        m_giris = QStringLiteral("0");
}

void HesapMakinasi::girisiTemizle() {
    if (hataVar()) {
        temizle();
        return;
    }
    m_giris = QStringLiteral("0");
    m_yeniGiris = true;
    // m_islenenVar is set so that an operator after CE calculates with the cleared 0 instead of
    // only replacing the pending operator.
    m_islenenVar = true;
}

void HesapMakinasi::temizle() {
    m_giris = QStringLiteral("0");
    m_hata.clear();
    m_birikim = 0.0;
    m_bekleyen = Islem::Yok;
    m_sonIslem = Islem::Yok;
    m_sonDeger = 0.0;
    m_yeniGiris = true;
    m_islenenVar = false;
}

void HesapMakinasi::bellekOku() {
    hatadanCik();
    girisYap(m_bellek);
    m_yeniGiris = true;
    m_islenenVar = true;
}

void HesapMakinasi::bellegeYaz() {
    if (!hataVar())
        m_bellek = giris();
    m_yeniGiris = true;
}

void HesapMakinasi::bellegeEkle() {
    if (!hataVar())
        m_bellek += giris();
    m_yeniGiris = true;
}

}  // namespace ui
