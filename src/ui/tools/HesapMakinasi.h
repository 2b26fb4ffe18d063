#pragma once

#include <QString>

namespace ui {

// The arithmetic of the desk calculator, without widgets. It works like a pocket calculator:
// operators apply in the order they are pressed ("2+3×4=" gives 20), "=" pressed again repeats
// the last operation, and "%" takes the entry as a share of the running value for + and −
// ("200+10%" makes the entry 20) and as hundredths for × and ÷ ("50×10%" makes it 0,1).
class HesapMakinasi final {
public:
    enum class Islem { Yok, Topla, Cikar, Carp, Bol };

    // What the display shows: the entry being typed, a result, or an error text.
    QString ekran() const { return m_hata.isEmpty() ? m_giris : m_hata; }
    bool hataVar() const { return !m_hata.isEmpty(); }
    bool bellekDolu() const { return m_bellek != 0.0; }

    void rakam(int rakam);
    void virgul();
    void islem(Islem islem);
    void esittir();
    void yuzde();
    void isaretDegistir();
    void geriSil();
    void girisiTemizle();  // CE: the entry only, the running operation stays
    void temizle();        // C: everything but the memory

    void bellekTemizle() { m_bellek = 0.0; }
    void bellekOku();
    void bellegeYaz();
    void bellegeEkle();

    static QString metin(double deger);

private:
    double giris() const;
    void girisYap(double deger);
    // Applies `islem` to the two values; false (and the error text set) when it cannot.
    bool hesapla(double sol, Islem islem, double sag, double& sonuc);
    void hatadanCik();

    QString m_giris = QStringLiteral("0");
    QString m_hata;
    double m_birikim = 0.0;
    Islem m_bekleyen = Islem::Yok;
    // A new digit starts a new number (after an operator, "=" or a recalled value).
    bool m_yeniGiris = true;
    // The entry holds a right-hand value given after the operator (typed, recalled, or made by
    // "%" or "±"); without one a new operator only replaces the pending one.
    bool m_islenenVar = false;
    // Repeated "=" applies the last operator with the last right-hand value again.
    Islem m_sonIslem = Islem::Yok;
    double m_sonDeger = 0.0;
    double m_bellek = 0.0;
};

}  // namespace ui
