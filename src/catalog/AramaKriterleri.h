#pragma once

#include "app/TProgramUser.h"
#include "db/Param.h"

#include <QList>
#include <QString>

namespace catalog {

// What an image combo box (cmbAna, cmbAlt1, cmbAlt2, cmbDurum) holds at the moment of a search:
// the selected item's index (-1 none), value and description. `metin` is the text the box
// shows, which for an image combo box is the selected item's description.
struct KalemSecimi {
    int index = -1;
    QString deger;
    QString metin;

    bool secili() const { return index >= 0; }
};

// The search criteria as read from the controls of the criteria panel, so that the rules can
// be run without the panel.
struct AramaKriterleri {
    QString hizliArama;    // edtHizliArama
    QString marka;         // cmbMarka text (supplier)
    QString aracMarka;     // cmbAracMarka text
    QString aracModel;     // cmbModel text
    KalemSecimi ana;       // cmbAna (index 0 is its blank design-time item)
    KalemSecimi alt1;      // cmbAlt1
    KalemSecimi alt2;      // cmbAlt2
    KalemSecimi durum;     // cmbDurum (index 0 is the blank item, value " ")
    bool kmp = false;      // chkKmp
    bool yeni = false;     // chkYeni
    bool ldYedek = false;  // chkLDYedek
    QString muadil;        // hidden edtMuadil
    QString tamamlayici;   // hidden edtTamamlayici
    QString orjinalKodu;   // edtOrjinalKodu
    QString grupKodu;      // edtGrupKodu
};

// One item of a list filled from a query: value (first column) and description (second).
struct DegerAciklama {
    QString deger;
    QString aciklama;
};

// The eight fixed items of cmbDurum in order: the blank " " item, then "S1" "Var" ... "S7".
// `durumKodu` is the state code whose icon the item carries (empty for the blank item).
struct DurumFiltresiKalemi {
    QString deger;
    QString aciklama;
    QString durumKodu;
};
const QList<DurumFiltresiKalemi>& durumFiltresiKalemleri();

// True when at least one criterion is set (texts, any cmbDurum item, the three check boxes).
bool vrtkontrol(const AramaKriterleri& k);

// The search statement for the procedure in use ("ap_Liste" or "ap_ListeNew").
QString aramaKomutu(const QString& searchProcedureName);

// The fourteen parameters of the search statement, in order: METIN, MARKA, CARIKOD, ANAGRUP,
// ALTGRUP1, ALTGRUP2, ARACMARKA, ARACMODEL, MUADIL, TAMAMLAYICI, STOKDURUM (texts, unset ones
// empty), KMP, YENI, ISPLASIYER (bools). `kurulumAnahtari` (TProperties::KurulumAnahtari)
// selects the installation variant that rewrites the category values ("Varnel", "Tordan",
// "Velsar"; anything else changes nothing).
db::Params aramaParametreleri(const AramaKriterleri& k, const app::TProgramUser& user,
                              const QString& kurulumAnahtari);

// The message shown when a search finds nothing; empty when none of supplier, campaign, new or
// quick text took part (a category-only search leaves the grid simply empty).
QString sonucYokMesaji(const AramaKriterleri& k);

// KISIT1 of the search log: "[Hızlı Arama]->{...} " and the other set criteria in fixed order.
QString aramaKisitOzeti(const AramaKriterleri& k);

}  // namespace catalog
