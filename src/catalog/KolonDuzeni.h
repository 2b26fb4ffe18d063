#pragma once

#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "app/Yetkiler.h"
#include "db/Database.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace catalog {

// The grids whose columns the user's layout governs, by the names their owners register them
// under (ui::KolonDuzenleri): the search grid, the basket grid and the order-balances grid.
namespace KolonGridi {
inline const QString Arama = QStringLiteral("grdAramaView");
inline const QString Sepet = QStringLiteral("grdSepetView");
inline const QString SiparisBakiye = QStringLiteral("grdSiparisBakiye");
}  // namespace KolonGridi

// The discount boxes under the result grid and on the basket page: "Genel1".."Genel3" (the
// general discounts, IskKolon1..3) and "Satir1".."Satir4" (the line discounts, IskKolon4..7).
enum class IskontoKutusu { Genel, Satir };

// Keys of the columns that have no field: the result grid's "KAMPANYA FIYATI".
inline const QString kKampanyaFiyatiKolonu = QStringLiteral("KAMPANYA_FIYATI");
// The picture column is named "IMG" in both view modes (it binds STOK_IMG in catalogue view);
// the order-balances grid's "Bakiye" column is named "STOK_BAKIYE".

// What applying a layout changes on the main window. Columns are named by their grid and field
// (matched case-insensitively) or by the keys above; the grid's owner maps them to its columns.
class KolonEkrani {
public:
    virtual ~KolonEkrani() = default;
    virtual void setKolonGorunur(const QString& grid, const QString& alan, bool gorunur) = 0;
    virtual void setKolonBasligi(const QString& grid, const QString& alan, const QString& baslik) = 0;
    // `sira` 1..3 for Genel, 1..4 for Satir: the label and its box together.
    virtual void setIskontoKutusuGorunur(IskontoKutusu tur, int sira, bool gorunur) = 0;
    virtual void setIskontoEtiketi(IskontoKutusu tur, int sira, const QString& metin) {
        (void)tur, (void)sira, (void)metin;
    }
    // Both panels of a kind (the search page's and the basket page's).
    virtual void setIskontoPanelleriGorunur(IskontoKutusu tur, bool gorunur) = 0;
    virtual void setPuanSekmesiGorunur(bool gorunur) = 0;
};

// One governed code of the layout and the columns it drives (status and balance codes are
// applied by their own rule and are not in this table).
struct KolonKodu {
    QString kod;                // kl_ column of tb_carisabit / tb_plasiyer
    QStringList aramaAlanlari;  // result-grid columns
    QStringList sepetAlanlari;  // basket-grid columns
    int genelKutu = 0;          // general-discount box 1..3, 0 none
    int satirKutu = 0;          // line-discount box 1..4, 0 none
};
const QList<KolonKodu>& kolonKodlari();

// A code shows its columns exactly when it is 1; 0, 2 and NULL hide; any other value shows.
bool kolonGosterilir(const QVariant& kod);

// What the workstation's permission row allows of the catalogue.
struct KatalogYetkileri {
    bool resimler = true;           // RESIM_GOSTER
    bool muadiller = true;          // MUADIL_GOSTER
    bool stokMiktarlari = true;     // MIKTAR_GOSTERME (the column says "hide")
    bool enCokSatan = true;         // ENCOKSATAN_GORME
    bool markaSatisAnalizi = true;  // REPXPERT_GORME
};
KatalogYetkileri katalogYetkileri(const app::YetkiSatiri& satir);

// The product-grid fields that the workstation's permission row keeps hidden whatever the layout
// says: the stock quantities (stok_bakiye .. stok_bakiye3), the pictures (IMG) and the
// equivalents (muadil). Every product grid applies the same list.
QStringList yetkiDisiAlanlar(const KatalogYetkileri& yetkiler);
// Whether `alan` is one of `yasak`, whatever the letter case (the grids spell fields differently).
bool alanYasak(const QStringList& yasak, const QString& alan);

// GetGridValues: reads the user's row (tb_carisabit by CariKodu for a customer, tb_plasiyer by
// KullaniciKodu for a representative) and applies it. No row: every code 0 and caption "".
// The user code is bound as a parameter. Database errors propagate before anything changes.
void GetGridValues(db::Database& db, const app::TProgramUser& user, const app::TProperties& properties,
                   KolonEkrani& ekran);

// The captions the settings give at start-up: status and balance columns of both grids
// (StokDurumCaption..3), the seven discount columns of both grids and the discount labels
// (IskKolon1..7).
void kolonBasliklariniUygula(const app::TProperties& properties, KolonEkrani& ekran);

// ---- The column-settings dialog ("Ayarlar")

// One check-box row of the dialog, in the dialog's order.
struct KolonAyarSatiri {
    QString baslik;
    QString kod;
};
// "Resim", "Stok Kodu", ..., the seven discount rows captioned IskKolon1..7, ..., "Raf Kodu".
QList<KolonAyarSatiri> kolonAyarSatirlari(const app::TProperties& properties);

// The values the dialog edits. `kodlar` holds every row's code by its kl_ name (as listed by
// kolonAyarSatirlari); a row starts at 2 (hidden) until read.
struct KolonAyarlari {
    bool satirVar = false;
    QString baslik;
    double carpan = 0;
    double iskCarpan = 0;
    QHash<QString, int> kodlar;

    int kod(const QString& kolon) const { return kodlar.value(kolon, 2); }
};
// Reads the user's whole row ("select * from ..." with :kodu). No row: satirVar false, codes 2.
// NULL codes read as 0.
KolonAyarlari kolonAyarlariniOku(db::Database& db, const app::TProgramUser& user);
// "Kaydet": one UPDATE of the user's row (a representative's tb_plasiyer only) with every value
// as a named parameter; locked rows keep their 2.
void kolonAyarlariniKaydet(db::Database& db, const app::TProgramUser& user, const KolonAyarlari& ayarlar);

// ---- Installation presets

// The adjustments of one installation key.
struct KurulumAyari {
    QString anahtar;                   // the installation key (TProperties::KurulumAnahtari)
    bool gorunumButonu = false;        // show btnGorunum
    int hizliAramaGenisligi = 0;       // width of edtHizliArama; 0 leaves it
    bool plasiyerStokHareket = false;  // representative: "Stok Hareket" menu item shown
    bool plasiyerExcelAktar = false;   // representative: search grid's "Excel'e Aktar" shown
    // The optional search controls the installation's search rules read.
    bool orjinalKodu = false;   // edtOrjinalKodu
    bool grupKodu = false;      // edtGrupKodu
    bool ldYedek = false;       // chkLDYedek
    bool firsatButonu = false;  // btnFirsat
    bool altKategori2 = false;  // cmbAlt2 loaded (ap_AltKategori2) and shown
};
// The preset of a key; nullptr for a key not in the table.
const KurulumAyari* kurulumAyari(const QString& kurulumAnahtari);

class KurulumEkrani {
public:
    virtual ~KurulumEkrani() = default;
    virtual void setGorunumButonuGorunur(bool) {}
    virtual void setHizliAramaGenisligi(int) {}
    virtual void setStokHareketMenusuGorunur(bool) {}
    virtual void setAramaExcelAktarGorunur(bool) {}
    virtual void setOrjinalKoduGorunur(bool) {}
    virtual void setGrupKoduGorunur(bool) {}
    virtual void setLDYedekGorunur(bool) {}
    virtual void setFirsatButonuGorunur(bool) {}
    // Clears cmbAlt2, fills it with the second-level groups and shows it.
    virtual void altKategori2Yukle() {}
};
// Applies the preset of the installation's key (KurulumAnahtari); an unknown key changes nothing.
void KurulumAyarlari(const app::TProperties& properties, const app::TProgramUser& user, KurulumEkrani& ekran);

// ---- Saved widths

// The result-grid columns (by field, or the keys above) whose widths are kept per workstation.
const QStringList& kayitliGenislikAlanlari();

}  // namespace catalog
