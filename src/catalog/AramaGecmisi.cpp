#include "catalog/AramaGecmisi.h"

#include <algorithm>

namespace catalog {

TArama aramaKaydi(const AramaKriterleri& k) {
    TArama a;
    a.Hizli = k.hizliArama;
    a.Kmp = k.kmp;
    a.Yeni = k.yeni;
    a.StokDurumu = k.durum.index;
    a.Tedarikci = k.marka;
    a.AracMarka = k.aracMarka;
    a.AracModel = k.aracModel;
    a.OrjinalKodu = k.orjinalKodu;
    a.GrupKodu = k.grupKodu;
    return a;
}

void AramaGecmisi::PushSearchHistory(const AramaKriterleri& k) {
    std::move(m_slots.begin() + 1, m_slots.end(), m_slots.begin());
    m_slots.back() = aramaKaydi(k);
}

const TArama& AramaGecmisi::geriAdim() {
    // From 0 the first step lands on the newest slot, so "<" right after a search shows it.
    m_cursor = m_cursor == 0 ? kSlotSayisi - 1 : m_cursor - 1;
    return m_slots[size_t(m_cursor)];
}

}  // namespace catalog
