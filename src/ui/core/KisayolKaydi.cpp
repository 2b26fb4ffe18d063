/*
 * Holds the shortcut window's two lists in one program-wide registry; kaydet appends a line only
 * if no equal key-and-meaning pair is already there, and satirlar hands the list back by
 * reference.
 */
#include "KisayolKaydi.h"

namespace ui {

KisayolKaydi& KisayolKaydi::program() {
    static KisayolKaydi kayit;
    return kayit;
}

void KisayolKaydi::kaydet(KisayolListesi liste, const QString& tus, const QString& anlam) {
    // Any list other than Plasiyer goes to the general list.
    QList<KisayolSatiri>& satirlar = liste == KisayolListesi::Plasiyer ? m_plasiyer : m_genel;
    const KisayolSatiri satir{tus, anlam};
    if (!satirlar.contains(satir))
        satirlar.append(satir);
}

const QList<KisayolSatiri>& KisayolKaydi::satirlar(KisayolListesi liste) const {
    return liste == KisayolListesi::Plasiyer ? m_plasiyer : m_genel;
}

}  // namespace ui
