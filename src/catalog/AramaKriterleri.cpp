/*
 * Turns the criteria read from the search panel into what a search needs: whether any criterion is
 * set, the EXEC statement, its fourteen bound parameters, the no-result message and the TB_ARAMA
 * log summary. Each function depends only on the AramaKriterleri value, plus the user and
 * installation key for the parameters, so the rules can run without the window. The parameter
 * builder maps the plain criteria first and then applies the installation variant, so a variant
 * overrides whatever the category boxes gave.
 */
#include "catalog/AramaKriterleri.h"

namespace catalog {

// Built once on first call and returned by reference, so the list lives as long as the program; an
// item's position in it is its cmbDurum index.
const QList<DurumFiltresiKalemi>& durumFiltresiKalemleri() {
    // The blank item's value is a single space: the search procedures read " " as "any state",
    // yet choosing it still counts as a criterion.
    static const QList<DurumFiltresiKalemi> kalemler{
        {QStringLiteral(" "), QString(), QString()},
        {QStringLiteral("S1"), QStringLiteral("Var"), QStringLiteral("1VAR")},
        {QStringLiteral("S2"), QStringLiteral("Kritik"), QStringLiteral("2KRT")},
        {QStringLiteral("S3"), QStringLiteral("Tedarik Sürecinde"), QStringLiteral("3YOL")},
        {QStringLiteral("S4"), QStringLiteral("Sipariş İle"), QStringLiteral("4SU")},
        {QStringLiteral("S5"), QStringLiteral("Yok"), QStringLiteral("5YOK")},
        {QStringLiteral("S6"), QStringLiteral("Arayınız"), QStringLiteral("3ARA")},
        {QStringLiteral("S7"), QStringLiteral("Mal Kabul Aşamasında"), QStringLiteral("3MAL")},
    };
    return kalemler;
}

bool vrtkontrol(const AramaKriterleri& k) {
    // The eleven texts are checked through pointers without copying, and the first non-empty one
    // ends the check; the category boxes count only through their shown text, not their index.
    for (const QString* metin :
         {&k.hizliArama, &k.ana.metin, &k.alt1.metin, &k.alt2.metin, &k.marka, &k.aracModel, &k.grupKodu,
          &k.orjinalKodu, &k.aracMarka, &k.muadil, &k.tamamlayici})
        if (!metin->isEmpty())
            return true;
    // cmbDurum counts by index, not text, so its blank item (index 0, empty text) alone makes the
    // result true; only -1, no item at all, leaves it unset.
    return k.durum.index != -1 || k.kmp || k.yeni || k.ldYedek;
}

QString aramaKomutu(const QString& searchProcedureName) {
    // Only the procedure name is spliced into the text; the criteria travel as named parameters.
    // For example, "ap_ListeNew" gives "EXEC ap_ListeNew :METIN,:MARKA,...,:ISPLASIYER".
    return QStringLiteral("EXEC ") + searchProcedureName +
           QStringLiteral(
               " :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,:ARACMODEL,:MUADIL,"
               ":TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER");
}

db::Params aramaParametreleri(const AramaKriterleri& k, const app::TProgramUser& user,
                              const QString& kurulumAnahtari) {
    // Index 0 of cmbAna is its blank design-time item, so only a real category gets the "%".
    QString anaGrup = k.ana.index >= 1 ? k.ana.deger + QLatin1Char('%') : QString();
    // Unlike ANAGRUP, the two sub-categories get no "%" and are sent for any selected item, index
    // 0 included.
    QString altGrup1 = k.alt1.secili() ? k.alt1.deger : QString();
    QString altGrup2 = k.alt2.secili() ? k.alt2.deger : QString();
    // The blank cmbDurum item sends its value " ", S3 sends "S3", and no selection gives a null
    // string that the lambda below turns into "".
    const QString stokDurum = k.durum.secili() ? k.durum.deger : QString();

    // Varnel: the reserve tick forces ALTGRUP1 to "E" over any cmbAlt1 choice, and any text in the
    // group box forces ALTGRUP2 to "E"; the group text itself is not sent. The opportunity
    // button's "E" therefore arrives as ALTGRUP2 = "E".
    if (kurulumAnahtari == QLatin1String("Varnel")) {
        if (k.ldYedek)
            altGrup1 = QStringLiteral("E");
        if (!k.grupKodu.isEmpty())
            altGrup2 = QStringLiteral("E");
    } else if (kurulumAnahtari == QLatin1String("Tordan") || kurulumAnahtari == QLatin1String("Velsar")) {
        // Tordan and Velsar send the original-code and group-code texts in place of the main and
        // first sub-category, whatever cmbAna and cmbAlt1 held; ALTGRUP2 still comes from cmbAlt2.
        anaGrup = k.orjinalKodu;
        altGrup1 = k.grupKodu;
    }

    // Texts must never travel as NULL: the procedures compare with '' for "not set".
    auto metin = [](const QString& s) { return QVariant(s.isNull() ? QStringLiteral("") : s); };
    // CARIKOD and ISPLASIYER come from the user, not the panel; the three check boxes go as bools,
    // every other value as a text.
    return {
        {QStringLiteral("METIN"), metin(k.hizliArama)},
        {QStringLiteral("MARKA"), metin(k.marka)},
        {QStringLiteral("CARIKOD"), metin(user.CariKodu)},
        {QStringLiteral("ANAGRUP"), metin(anaGrup)},
        {QStringLiteral("ALTGRUP1"), metin(altGrup1)},
        {QStringLiteral("ALTGRUP2"), metin(altGrup2)},
        {QStringLiteral("ARACMARKA"), metin(k.aracMarka)},
        {QStringLiteral("ARACMODEL"), metin(k.aracModel)},
        {QStringLiteral("MUADIL"), metin(k.muadil)},
        {QStringLiteral("TAMAMLAYICI"), metin(k.tamamlayici)},
        {QStringLiteral("STOKDURUM"), metin(stokDurum)},
        {QStringLiteral("KMP"), QVariant(k.kmp)},
        {QStringLiteral("YENI"), QVariant(k.yeni)},
        {QStringLiteral("ISPLASIYER"), QVariant(user.isRepresentative())},
    };
}

// Only supplier, campaign, new and quick text take part, and each fragment carries its own spaces:
// supplier "ABC" with campaign ticked gives "ABC Markalı  Kampanyalı  ürün bulunamadı.. ".
QString sonucYokMesaji(const AramaKriterleri& k) {
    QString mesaj;
    if (!k.marka.isEmpty())
        mesaj += k.marka + QStringLiteral(" Markalı ");
    if (k.kmp)
        mesaj += QStringLiteral(" Kampanyalı ");
    if (k.yeni)
        mesaj += QStringLiteral(" Yeni ");
    if (!k.hizliArama.isEmpty())
        mesaj += QLatin1Char(' ') + k.hizliArama + QStringLiteral(" aramalı ");
    // The suffix is added only after some fragment, so an empty result means no message at all.
    if (!mesaj.isEmpty())
        mesaj += QStringLiteral(" ürün bulunamadı.. ");
    return mesaj;
}

// Each non-empty value adds "[title]->{value} " in the fixed order below; quick text "fren" with
// campaign ticked gives "[Hızlı Arama]->{fren} [Kampanya]->{x} ".
QString aramaKisitOzeti(const AramaKriterleri& k) {
    QString ozet;
    auto ekle = [&ozet](const char* baslik, const QString& deger) {
        if (!deger.isEmpty())
            ozet += QStringLiteral("[%1]->{%2} ").arg(QString::fromUtf8(baslik), deger);
    };
    ekle("Hızlı Arama", k.hizliArama);
    ekle("Araç Marka", k.aracMarka);
    ekle("Araç Model", k.aracModel);
    // Index 0 is skipped, so the blank cmbDurum item counts as a criterion in vrtkontrol yet never
    // shows in the log summary.
    if (k.durum.index > 0)
        ekle("Stok Durumu", k.durum.metin);
    ekle("Tedarikçi", k.marka);
    ekle("Ana Ürün Grubu", k.ana.metin);
    ekle("Alt Ürün Grubu 1", k.alt1.metin);
    ekle("Alt Ürün Grubu 2", k.alt2.metin);
    if (k.kmp)
        ekle("Kampanya", QStringLiteral("x"));
    if (k.yeni)
        ekle("Yeni", QStringLiteral("x"));
    ekle("Muadil", k.muadil);
    ekle("Orjinal Kodu", k.orjinalKodu);
    ekle("Grup Kodu", k.grupKodu);
    return ozet;
}

}  // namespace catalog
