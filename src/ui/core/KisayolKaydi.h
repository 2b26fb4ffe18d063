#pragma once

#include <QList>
#include <QString>

namespace ui {

// The two lists of the shortcut window: every user's keys, and the representative's own.
enum class KisayolListesi { Genel, Plasiyer };

// One line of a shortcut list: the key as the window writes it ("Ctrl + H") and what it does.
struct KisayolSatiri {
    QString tus;
    QString anlam;

    bool operator==(const KisayolSatiri&) const = default;
};

// The keys the shortcut window lists. A list starts empty; the code that connects a key's
// action registers its line there, so the window never names a key that does nothing. Lines
// keep their registration order.
class KisayolKaydi final {
public:
    // The program's registry, the one the shortcut window reads.
    static KisayolKaydi& program();

    // A line registered again (its owner built a second time) is kept once, in its first place.
    void kaydet(KisayolListesi liste, const QString& tus, const QString& anlam);
    const QList<KisayolSatiri>& satirlar(KisayolListesi liste) const;

private:
    QList<KisayolSatiri> m_genel;
    QList<KisayolSatiri> m_plasiyer;
};

// Registers a line in the program's registry.
inline void kisayolKaydet(KisayolListesi liste, const QString& tus, const QString& anlam) {
    KisayolKaydi::program().kaydet(liste, tus, anlam);
}

}  // namespace ui
