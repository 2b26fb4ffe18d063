#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace db {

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
    static Tutar fromDouble(double deger);
    // From a database value: NULL and empty are 0; text is read as a decimal number.
    static Tutar fromVariant(const QVariant& deger);
    // "1234.5", "-0.0001"; an invalid text gives 0 and `ok` false.
    static Tutar fromString(const QString& metin, bool* ok = nullptr);

    qint64 onbindeBirler() const { return m_deger; }
    double toDouble() const { return double(m_deger) / double(kOlcek); }
    // Rounded half away from zero to `ondalik` (0..4) decimals.
    Tutar yuvarla(int ondalik) const;
    // Plain decimal text with four decimals and '.' ("1234.5000").
    QString toString() const;

    Tutar operator+(Tutar o) const { return Tutar(m_deger + o.m_deger); }
    Tutar operator-(Tutar o) const { return Tutar(m_deger - o.m_deger); }
    Tutar operator-() const { return Tutar(-m_deger); }
    Tutar& operator+=(Tutar o) {
        m_deger += o.m_deger;
        return *this;
    }
    Tutar& operator-=(Tutar o) {
        m_deger -= o.m_deger;
        return *this;
    }
    // Amount × a quantity or rate, rounded half away from zero to ten-thousandths.
    Tutar carp(double carpan) const;
    friend bool operator==(Tutar a, Tutar b) { return a.m_deger == b.m_deger; }
    friend bool operator!=(Tutar a, Tutar b) { return a.m_deger != b.m_deger; }
    friend bool operator<(Tutar a, Tutar b) { return a.m_deger < b.m_deger; }
    friend bool operator>(Tutar a, Tutar b) { return a.m_deger > b.m_deger; }

private:
    constexpr explicit Tutar(qint64 deger) : m_deger(deger) {}
    qint64 m_deger = 0;
};

}  // namespace db
