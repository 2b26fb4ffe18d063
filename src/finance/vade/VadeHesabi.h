#pragma once

#include "db/Tutar.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <stdexcept>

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

// A payment the calculator does not take: an amount or a due date beyond its bounds. The text is
// the one the user is shown.
class VadeSinirHatasi final : public std::out_of_range {
public:
    explicit VadeSinirHatasi(const QString& mesaj) : std::out_of_range(mesaj.toStdString()), m_mesaj(mesaj) {}
    const QString& mesaj() const { return m_mesaj; }

private:
    QString m_mesaj;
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

    // The bounds of one payment: an amount up to kEnBuyukTutar and a due date at most kEnCokGun
    // days before or after the base date.
    static db::Tutar enBuyukTutar();
    static constexpr qint64 kEnCokGun = 36500;
    // The message for a payment beyond the bounds; empty when it is within them.
    QString sinirDisi(const QDateTime& vade, db::Tutar tutar) const;

    // Appends a payment; an amount of zero or less adds nothing (false). A payment beyond the
    // bounds throws VadeSinirHatasi and adds nothing.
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
    __int128 m_agirlik = 0;  // W: the amounts so far in ten-thousandths, each times its days
};

}  // namespace finance::vade
