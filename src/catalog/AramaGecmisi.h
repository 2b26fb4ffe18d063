#pragma once

#include "catalog/AramaKriterleri.h"

#include <QString>
#include <QtGlobal>
#include <array>

namespace catalog {

// One saved search: what "<" writes back into the criteria panel.
struct TArama {
    QString Hizli;
    bool Kmp = false;
    bool Yeni = false;
    qint32 StokDurumu = 0;  // item index of cmbDurum
    QString Tedarikci;
    QString AracMarka;
    QString AracModel;
    QString OrjinalKodu;
    QString GrupKodu;

    bool operator==(const TArama&) const = default;
};

// The saved search for the current criteria.
TArama aramaKaydi(const AramaKriterleri& k);

// The last 21 searches: slot 0 the oldest, slot 20 the newest. The cursor is the slot the "<"
// button shows next; it goes back to 0 at every search and at Temizle.
class AramaGecmisi final {
public:
    static constexpr int kSlotSayisi = 21;

    // Shifts every slot one place older (slot 0 is lost) and stores `k` in slot 20.
    void PushSearchHistory(const AramaKriterleri& k);
    // "<": steps the cursor (cursor - 1, or 20 when it was 0) and gives the slot to restore.
    const TArama& geriAdim();

    int HistoryCursor() const { return m_cursor; }
    void resetCursor() { m_cursor = 0; }
    const std::array<TArama, kSlotSayisi>& SearchHistory() const { return m_slots; }

private:
    std::array<TArama, kSlotSayisi> m_slots{};
    int m_cursor = 0;
};

}  // namespace catalog
