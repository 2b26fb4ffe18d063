#include "ComboDoldurma.h"

#include "TImageComboBox.h"
#include "db/ResultSet.h"
#include "ui/core/KodTablolari.h"

#include <QComboBox>
#include <QIcon>

namespace ui {

namespace {

QString metin(const QVariant& deger) {
    return deger.isNull() ? QString() : deger.toString();
}

// Adding to an empty combo box makes Qt select the first item; the lists start with nothing
// chosen, because a chosen item counts as a search criterion.
void secimiKoru(QComboBox& combo, int onceki) {
    if (combo.currentIndex() != onceki)
        combo.setCurrentIndex(onceki < combo.count() ? onceki : -1);
}

void satirlariEkle(TImageComboBox& combo, db::ResultSet& sorgu) {
    if (sorgu.columnCount() == 0)
        return;
    const int aciklamaKolonu = sorgu.columnCount() > 1 ? 1 : 0;
    for (; !sorgu.atEnd(); sorgu.next())
        combo.addItem(metin(sorgu.value(0)), metin(sorgu.value(aciklamaKolonu)));
}

}  // namespace

void FillCombo(QComboBox& combo, const QStringList& items) {
    combo.clear();
    combo.addItems(items);
    secimiKoru(combo, -1);
}

void FillImageCombo(TImageComboBox& combo, db::ResultSet& sorgu) {
    combo.clear();
    sorgu.first();
    satirlariEkle(combo, sorgu);
    secimiKoru(combo, -1);
}

void AppendImageComboItems(TImageComboBox& combo, db::ResultSet& sorgu) {
    const int onceki = combo.currentIndex();
    satirlariEkle(combo, sorgu);
    secimiKoru(combo, onceki);
}

void durumFiltresiDoldur(TImageComboBox& combo) {
    static const struct {
        const char* deger;
        const char* aciklama;
        const char* durumKodu;
    } durumlar[] = {
        {"S1", "Var", "1VAR"},
        {"S2", "Kritik", "2KRT"},
        {"S3", "Tedarik Sürecinde", "3YOL"},
        {"S4", "Sipariş İle", "4SU"},
        {"S5", "Yok", "5YOK"},
        {"S6", "Arayınız", "3ARA"},
        {"S7", "Mal Kabul Aşamasında", "3MAL"},
    };
    combo.clear();
    // The blank item is a real choice: the search sends its single space as the state filter.
    combo.addItem(QStringLiteral(" "), QString());
    for (const auto& d : durumlar) {
        const KodGorunumu* kod = stokDurumKodlari().bul(QString::fromLatin1(d.durumKodu));
        combo.addItem(QString::fromLatin1(d.deger), QString::fromUtf8(d.aciklama),
                      kod ? QIcon(kod->ikon) : QIcon());
    }
    secimiKoru(combo, -1);
}

}  // namespace ui
