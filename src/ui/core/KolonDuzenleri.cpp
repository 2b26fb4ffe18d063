/*
 * Keeps each grid's column visibility and captions by grid name, recording every value set so that
 * a grid registering later still receives it. A write updates the recorded state first, then the
 * live target if its owner still exists. A read asks only the live target. Fields on the
 * permission list are forced hidden on each live grid when the list changes and when a grid
 * registers.
 */
#include "ui/core/KolonDuzenleri.h"

namespace ui {

namespace {

// Matches the field case-insensitively and takes the newest spelling, so "stok_kodu" then
// "STOK_KODU" leaves one entry at its first position; an unmatched field is appended.
template <typename T>
void hatirla(QList<QPair<QString, T>>& liste, const QString& alan, const T& deger) {
    for (auto& [a, d] : liste) {
        if (a.compare(alan, Qt::CaseInsensitive) == 0) {
            a = alan;
            d = deger;
            return;
        }
    }
    liste.append({alan, deger});
}

}  // namespace

void KolonDuzenleri::kaydet(const QString& grid, QObject* sahip, KolonDuzeniHedefi* hedef) {
    if (hedef == nullptr)
        return;
    // Registering the same name again replaces the earlier target.
    m_kayitlar.insert(grid, {sahip, hedef});
    yetkiDisiGizle(*hedef);
    const Durum durum = m_durumlar.value(grid);
    for (const auto& [alan, baslik] : durum.baslik)
        hedef->setKolonBasligi(alan, baslik);
    // Recorded visibility is ANDed with the permission check, so a saved true never shows a
    // forbidden field.
    for (const auto& [alan, gorunur] : durum.gorunur)
        hedef->setKolonGorunur(alan, gorunur && !yetkiDisi(alan));
}

KolonDuzeniHedefi* KolonDuzenleri::hedef(const QString& grid) const {
    const auto it = m_kayitlar.constFind(grid);
    // A destroyed owner makes the grid count as unregistered, though its entry stays in the hash.
    if (it == m_kayitlar.constEnd() || it->sahip.isNull())
        return nullptr;
    return it->hedef;
}

bool KolonDuzenleri::kayitli(const QString& grid) const {
    return hedef(grid) != nullptr;
}

void KolonDuzenleri::setKolonGorunur(const QString& grid, const QString& alan, bool gorunur) {
    hatirla(m_durumlar[grid].gorunur, alan, gorunur);
    if (KolonDuzeniHedefi* h = hedef(grid))
        h->setKolonGorunur(alan, gorunur && !yetkiDisi(alan));
}

void KolonDuzenleri::setKolonBasligi(const QString& grid, const QString& alan, const QString& baslik) {
    hatirla(m_durumlar[grid].baslik, alan, baslik);
    if (KolonDuzeniHedefi* h = hedef(grid))
        h->setKolonBasligi(alan, baslik);
}

bool KolonDuzenleri::kolonGorunur(const QString& grid, const QString& alan) const {
    const KolonDuzeniHedefi* h = hedef(grid);
    return h != nullptr && h->kolonGorunur(alan);
}

QString KolonDuzenleri::kolonBasligi(const QString& grid, const QString& alan) const {
    const KolonDuzeniHedefi* h = hedef(grid);
    return h != nullptr ? h->kolonBasligi(alan) : QString();
}

void KolonDuzenleri::setYetkiDisiAlanlar(const QStringList& alanlar) {
    m_yetkiDisi = alanlar;
    for (const Kayit& k : std::as_const(m_kayitlar))
        if (!k.sahip.isNull())
            yetkiDisiGizle(*k.hedef);
}

bool KolonDuzenleri::yetkiDisi(const QString& alan) const {
    return m_yetkiDisi.contains(alan, Qt::CaseInsensitive);
}

void KolonDuzenleri::yetkiDisiGizle(KolonDuzeniHedefi& hedef) const {
    for (const QString& alan : m_yetkiDisi)
        hedef.setKolonGorunur(alan, false);
}

}  // namespace ui
