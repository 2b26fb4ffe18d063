#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <stdexcept>

namespace db {

// An amount that does not fit into the 64 bits of Tutar: a sum, difference or product that would
// wrap around is refused instead.
class TutarTasmasi final : public std::overflow_error {
public:
    explicit TutarTasmasi(const QString& mesaj) : std::overflow_error(mesaj.toStdString()), m_mesaj(mesaj) {}
    const QString& mesaj() const { return m_mesaj; }

private:
    QString m_mesaj;
};

// How a half of the last kept digit goes.
enum class Yuvarlama {
    SifirdanUzaga,  // away from zero: 1.005 -> 1.01, -1.005 -> -1.01
    Cifte,          // to the even neighbour: 0.125 -> 0.12, 0.135 -> 0.14
};

// An exact amount of money: a count of ten-thousandths in 64 bits. Every sum, difference and
// total that is shown or printed is formed with it, so no binary-float drift reaches a total.
// A stored float (a SQL Server money or float column read as a double) becomes an amount through
// its 15-significant-digit form, which is the value the server meant.
class Tutar final {
public:
    static constexpr qint64 kOlcek = 10000;

    constexpr Tutar() = default;
    static constexpr Tutar onbindeBirlerden(qint64 adet) { return Tutar(adet); }
    // From a double through its 15-significant-digit decimal form, rounded half away from zero to
    // four decimals.
    static Tutar ondaliktan(double deger);
    // From a database value: NULL and empty are 0; text is read as a decimal number.
    static Tutar degerden(const QVariant& deger);
    // "1234.5", "-0.0001"; an invalid text gives 0 and `ok` false.
    static Tutar metinden(const QString& metin, bool* ok = nullptr);

    qint64 onbindeBirler() const { return m_deger; }
    double ondalik() const { return double(m_deger) / double(kOlcek); }
    // Rounded to `ondalik` (0..4) decimals, a half away from zero unless told otherwise.
    Tutar yuvarla(int ondalik, Yuvarlama kip = Yuvarlama::SifirdanUzaga) const;
    // Plain decimal text with four decimals and '.' ("1234.5000").
    QString metin() const;

    // Sums, differences and products outside the 64 bits throw TutarTasmasi.
    Tutar operator+(Tutar o) const;
    Tutar operator-(Tutar o) const;
    Tutar operator-() const;
    Tutar& operator+=(Tutar o) { return *this = *this + o; }
    Tutar& operator-=(Tutar o) { return *this = *this - o; }
    // Amount × a whole number (a count of pieces, of days).
    Tutar operator*(qint64 carpan) const;
    // Amount × a quantity or rate, rounded half away from zero to ten-thousandths.
    Tutar carp(double carpan) const;
    // Amount × a factor of up to four decimals (the factor's 15-digit form, as ondaliktan reads
    // it), formed exactly and rounded once to `ondalik` decimals: 2.0099 × 0.5 is 1.00495 and
    // gives 1.00, where rounding to ten-thousandths first would make it 1.0050 and then 1.01.
    Tutar carpYuvarla(double carpan, int ondalik, Yuvarlama kip = Yuvarlama::SifirdanUzaga) const;
    // `oran` percent of the amount (a rate as an amount: four decimals), formed exactly and rounded
    // once to `ondalik` decimals: 0.25 at 50 % is 0.125, 0.12 to the even neighbour.
    Tutar yuzdesi(Tutar oran, int ondalik, Yuvarlama kip = Yuvarlama::SifirdanUzaga) const;
    friend bool operator==(Tutar a, Tutar b) { return a.m_deger == b.m_deger; }
    friend bool operator!=(Tutar a, Tutar b) { return a.m_deger != b.m_deger; }
    friend bool operator<(Tutar a, Tutar b) { return a.m_deger < b.m_deger; }
    friend bool operator>(Tutar a, Tutar b) { return a.m_deger > b.m_deger; }
    friend bool operator<=(Tutar a, Tutar b) { return a.m_deger <= b.m_deger; }
    friend bool operator>=(Tutar a, Tutar b) { return a.m_deger >= b.m_deger; }

private:
    constexpr explicit Tutar(qint64 deger) : m_deger(deger) {}
    qint64 m_deger = 0;
};

// The VAT of several net amounts, each at its own rate: the products are summed exactly (rates
// with up to four decimals) and the sum is rounded once, to the kuruş, half away from zero. Every
// VAT total of ours (the basket, the saved order, the ERP's documents) is formed this way, so the
// same lines give the same VAT wherever they are added up.
class KdvToplami final {
public:
    void ekle(Tutar net, double oranYuzde);
    // The VAT contained in an amount that includes it (net = tutar × 100 / (100 + oran)); the
    // share is exact to 10^-10 TL before the sum is rounded.
    void icindenEkle(Tutar kdvDahilTutar, double oranYuzde);
    Tutar toplam() const;

private:
    // Σ net × rate in 10^-4 TL × 10^-4 percent, i.e. VAT in 10^-10 TL.
    __int128 m_toplam = 0;
};

}  // namespace db
