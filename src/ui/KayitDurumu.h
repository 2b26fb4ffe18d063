#pragma once

namespace ui {

// The state of the one dataset a record-editing window works on.
enum class KayitDurumu { Kapali, Gozat, Duzenle, Ekle };

// Which of the four strip buttons may be used in a state: while a record is being written only
// saving or cancelling makes sense; while browsing only adding or deleting.
struct DugmeDurumu {
    bool kayitEkle = false;
    bool kayitSil = false;
    bool kaydet = false;
    bool vazgec = false;
    bool operator==(const DugmeDurumu&) const = default;
};

inline DugmeDurumu dugmeDurumu(KayitDurumu durum) {
    switch (durum) {
        case KayitDurumu::Duzenle:
        case KayitDurumu::Ekle:
            return {false, false, true, true};
        case KayitDurumu::Gozat:
            return {true, true, false, false};
        case KayitDurumu::Kapali:
            break;
    }
    return {};
}

}  // namespace ui
