/*
 * Fills a lookup dialog from its kind's RehberTanimi, runs it modally and returns the chosen code.
 * RehberHazirla sets the width but keeps the dialog's current height.
 */
#include "TRehber.h"

#include <memory>

namespace ui {

void TRehber::RehberHazirla(TBaseRehberForm& form, TRehberListType tur, const QList<RehberKisit>& kisit) {
    const RehberTanimi& t = rehberTanimi(tur);
    form.setWindowTitle(t.baslik);
    form.setTableName(t.kaynak);
    form.setReturnField(t.donusAlani);
    form.setSortField(t.siralama);
    form.setFocusControlName(t.odakKutusu);
    form.resize(t.genislik, form.height());
    for (const GridKolonu& k : t.kutular)
        form.AddFilterBox(k);
    for (const RehberKisit& k : kisit)
        form.KisitEkle(k);
}

bool TRehber::RehberCreate(TRehberListType tur, bool /*zorunlu*/, QString& kod,
                           const QList<RehberKisit>& kisit) {
    // Through QPointer, a main window that is already destroyed gives a null parent. The dialog
    // itself is destroyed when this returns.
    auto form = std::make_unique<TBaseRehberForm>(m_db, m_anaPencere.data());
    form->setHataIsleyici(m_hata);
    RehberHazirla(*form, tur, kisit);
    form->exec();
    kod = form->ReturnValue();
    // Both cancelling and choosing a row whose value is empty give false.
    return !kod.isEmpty();
}

}  // namespace ui
