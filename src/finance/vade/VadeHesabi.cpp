#include "VadeHesabi.h"

namespace finance::vade {

namespace {
constexpr qint64 kGunSaniye = 86400;
}  // namespace

VadeHesabi::VadeHesabi(std::function<QDate()> bugun) : m_bugun(std::move(bugun)) {
    m_baz = m_bugun().startOfDay();
}

void VadeHesabi::setBazTarihi(const QDateTime& baz) {
    m_baz = baz;
    yenidenHesapla();
}

qint64 VadeHesabi::yuvarlaCifte(qint64 a, qint64 b) {
    // Floor division first, so the remainder is never negative whatever the sign of a.
    qint64 q = a / b;
    qint64 r = a % b;
    if (r < 0) {
        --q;
        r += b;
    }
    const qint64 ikiKalan = 2 * r;
    if (ikiKalan > b || (ikiKalan == b && (q % 2 != 0)))
        ++q;
    return q;
}

void VadeHesabi::hesapla(VadeSatiri& s) {
    m_toplam += s.VD_TUTAR;
    s.VD_TOPLAM = m_toplam;
    // Whole days, truncated toward zero (C++ division does exactly that).
    const qint64 gun = m_baz.secsTo(s.VD_VADE) / kGunSaniye;
    m_agirlik += db::Tutar::onbindeBirlerden(s.VD_TUTAR.onbindeBirler() * gun);
    s.VD_GUN = int(yuvarlaCifte(m_agirlik.onbindeBirler(), m_toplam.onbindeBirler()));
    s.VD_ORTVADE = m_baz.date().addDays(s.VD_GUN);
}

bool VadeHesabi::ekle(const QDateTime& vade, db::Tutar tutar) {
    if (!(tutar > db::Tutar()))
        return false;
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
    m_agirlik = {};
}

void VadeHesabi::yenidenHesapla() {
    m_toplam = {};
    m_agirlik = {};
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
