#pragma once

#include "db/Tutar.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <functional>

namespace finance::vade {

// One payment of the calculator with the running figures up to and including it.
struct VadeSatiri {
    int INC_KEYNO = 0;    // running number of the entry since the calculator opened
    QDateTime VD_VADE;    // due date of the payment
    db::Tutar VD_TUTAR;   // its amount
    db::Tutar VD_TOPLAM;  // amounts up to here
    int VD_GUN = 0;       // amount-weighted average days from the base date up to here
    QDate VD_ORTVADE;     // base date + VD_GUN
};

// What the lower row of the calculator shows.
struct VadeOzeti {
    db::Tutar toplam;
    int ortGun = 0;
    QDate ortVade;
};

// The amount-weighted average due date of several payments. Each payment counts with its whole
// days from the base date (truncated toward zero, so a payment before the base date counts
// negatively); the average of the days is rounded to the nearest day, halves to the even one.
// Changing the base date or deleting a payment recomputes every line in order.
class VadeHesabi final {
public:
    explicit VadeHesabi(std::function<QDate()> bugun = &QDate::currentDate);

    QDateTime bazTarihi() const { return m_baz; }
    // Takes a new base date and recomputes every line with it.
    void setBazTarihi(const QDateTime& baz);
    void setBazTarihi(const QDate& baz) { setBazTarihi(baz.startOfDay()); }

    // Appends a payment; an amount of zero or less adds nothing (false).
    bool ekle(const QDateTime& vade, db::Tutar tutar);
    bool ekle(const QDate& vade, db::Tutar tutar) { return ekle(vade.startOfDay(), tutar); }
    // Deletes a line and recomputes the rest; an index outside the lines does nothing.
    void satirSil(int satir);
    // Empties the lines; the running number goes on.
    void temizle();

    const QList<VadeSatiri>& satirlar() const { return m_satirlar; }
    // The last line's figures; with no line: 0, 0 and today.
    VadeOzeti ozet() const;

    // Rounds a / b (b > 0) to the nearest integer, halves going to the even neighbour.
    static qint64 yuvarlaCifte(qint64 a, qint64 b);

private:
    void hesapla(VadeSatiri& s);
    void yenidenHesapla();

    std::function<QDate()> m_bugun;
    QDateTime m_baz;
    QList<VadeSatiri> m_satirlar;
    int m_sayac = 0;
    db::Tutar m_toplam;   // T: the amounts so far
    db::Tutar m_agirlik;  // W: the amounts so far, each times its days
};

}  // namespace finance::vade
