#include "VadeHesabi.h"

namespace finance::vade {

namespace {
constexpr qint64 kGunSaniye = 86400;

// a / b (b > 0) to the nearest integer, halves to the even neighbour; floor division first, so
// the remainder is never negative whatever the sign of a.
__int128 yuvarlaCifte128(__int128 a, __int128 b) {
    __int128 q = a / b;
    __int128 r = a % b;
    if (r < 0) {
        --q;
        r += b;
    }
    const __int128 ikiKalan = 2 * r;
    if (ikiKalan > b || (ikiKalan == b && (q % 2 != 0)))
        ++q;
    return q;
}
}  // namespace

db::Tutar VadeHesabi::enBuyukTutar() {
    return db::Tutar::metinden(QStringLiteral("999999999.99"));
}

QString VadeHesabi::sinirDisi(const QDateTime& vade, db::Tutar tutar) const {
    if (tutar > enBuyukTutar())
        return QStringLiteral("Tutar en fazla 999.999.999,99 TL olabilir.");
    const qint64 gun = m_baz.secsTo(vade) / kGunSaniye;
    if (!vade.isValid() || gun > kEnCokGun || gun < -kEnCokGun)
        return QStringLiteral("Vade tarihi baz tarihinden en fazla %1 gün önce ya da sonra olabilir.")
            .arg(kEnCokGun);
    return {};
}

VadeHesabi::VadeHesabi(std::function<QDate()> bugun) : m_bugun(std::move(bugun)) {
    m_baz = m_bugun().startOfDay();
}

void VadeHesabi::setBazTarihi(const QDateTime& baz) {
    m_baz = baz;
    yenidenHesapla();
}

qint64 VadeHesabi::yuvarlaCifte(qint64 a, qint64 b) {
    return qint64(yuvarlaCifte128(a, b));
}

void VadeHesabi::hesapla(VadeSatiri& s) {
    m_toplam += s.VD_TUTAR;
    s.VD_TOPLAM = m_toplam;
    // Whole days, truncated toward zero (C++ division does exactly that).
    // Amount × days in 128 bits: a base date moved far from the payments cannot overflow it.
    const qint64 gun = m_baz.secsTo(s.VD_VADE) / kGunSaniye;
    m_agirlik += __int128(s.VD_TUTAR.onbindeBirler()) * gun;
    s.VD_GUN = int(yuvarlaCifte128(m_agirlik, m_toplam.onbindeBirler()));
    s.VD_ORTVADE = m_baz.date().addDays(s.VD_GUN);
}

bool VadeHesabi::ekle(const QDateTime& vade, db::Tutar tutar) {
    if (!(tutar > db::Tutar()))
        return false;
    const QString sinir = sinirDisi(vade, tutar);
    if (!sinir.isEmpty())
        throw VadeSinirHatasi(sinir);
    VadeSatiri s;
    s.INC_KEYNO = ++m_sayac;
    s.VD_VADE = vade;
    s.VD_TUTAR = tutar;
    hesapla(s);
    m_satirlar.append(s);
    return true;
}

void VadeHesabi::satirSil(int satir) {
    if (satir < 0 || satir >= m_satirlar.size())
        return;
    m_satirlar.removeAt(satir);
    yenidenHesapla();
}

void VadeHesabi::temizle() {
    m_satirlar.clear();
    m_toplam = {};
    m_agirlik = 0;
}

void VadeHesabi::yenidenHesapla() {
    m_toplam = {};
    m_agirlik = 0;
    for (VadeSatiri& s : m_satirlar)
        hesapla(s);
}

VadeOzeti VadeHesabi::ozet() const {
    if (m_satirlar.isEmpty())
        return {db::Tutar(), 0, m_bugun()};
    const VadeSatiri& son = m_satirlar.constLast();
    return {son.VD_TOPLAM, son.VD_GUN, son.VD_ORTVADE};
}

}  // namespace finance::vade
