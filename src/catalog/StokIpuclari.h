#pragma once

#include "app/TProgramUser.h"
#include "catalog/IStokIpuclari.h"
#include "app/TProperties.h"
#include "db/Database.h"
#include "ui/core/GridKolonu.h"
#include "ui/core/StokStilleri.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>
#include <array>
#include <functional>

namespace catalog {

// Reads a field of the row a hint or a style is asked for (field names case-insensitive, as
// the result sets give them). It may throw db::DbError for a field the row does not have.
using SatirOkuyucu = std::function<QVariant(const QString& alan)>;

// The default caption of the "3ARA" legend label (lblStokDurumInfoArayiniz).
inline const QString kArayinizMetni = QStringLiteral("Arayınız..");

// ---- Texts of the codes

// "1VAR" "Stok Var" ... ; "3ARA" gives `arayinizMetni`; an unknown code gives "".
QString durumMetni(const QString& durumKodu, const QString& arayinizMetni = kArayinizMetni);
// STOKICON "1" "Bu sene almış" ... "123"; unknown gives "".
QString alimSepetMetni(const QString& kod);
// KAMPANYA 1 "Net Fiyat Kampanyası", 2 "Yüzde Kampanyası", else "".
QString kampanyaMetni(int kod);
// muadil 1/2: with availability marks "Muadili var, stokta mevcut" / "... değil", without them
// "Muadili var" for both; 0 and anything else "".
QString muadilMetni(int kod, bool stokDurumuIle);

// ---- The list-price and sales-price hints

// "İskonto : %" followed by the non-zero rates: 1-3 each followed by "+", 4 alone, 5-7 each
// preceded by "+" (rates as plain numbers in the Turkish format).
QString iskontoMetni(const std::array<double, 7>& oranlar);
// The three-line "LİSTE FİYATI" hint: the discount line, two CRs, "Net Fiyat : x TL", a CR,
// "KDV'li Net Fiyat : y TL" (both "###,##0.00").
QString listeFiyatiIpucu(const std::array<double, 7>& oranlar, double netMaliyet, double kdvliNetMaliyet);
// The "SATIŞ FİYATINIZ" hint: the VAT-inclusive net cost formatted "###,##0.00".
QString satisFiyatiIpucu(double kdvliNetMaliyet);

// ---- Hints that ask the database

// The representative's two-line hint of a main state column: supplier orders (date and open
// quantity) and, for a representative, customer orders; joined by a CR.
QString siparisIpucu(db::Database& db, const app::TProgramUser& user, const QString& stokKodu);
// The factory-stock explanation (ap_TedarikciStokAciklama); "" without a row.
QString fabrikaStokIpucu(db::Database& db, const app::TProgramUser& user, const QString& stokKodu);
// The product note (ap_GetStokBilgi); "" without a row and on any error.
QString stokNotIpucu(db::Database& db, const QString& stokKodu);

// The hints of the three product grids, chosen by the hovered column's field name (captions
// change with the settings, field names do not). A column without a hint gives "".
class StokIpuclari final : public IStokIpuclari {
public:
    // The company connection is asked for at each hint; the user and settings must outlive this.
    StokIpuclari(std::function<db::Database&()> dbSirket, const app::TProgramUser& user,
                 const app::TProperties& properties);

    // The "3ARA" text follows the legend label's caption, which the presets may change.
    void setArayinizMetni(const QString& metin) { m_arayiniz = metin; }
    const QString& arayinizMetni() const { return m_arayiniz; }

    // Result grid (grdAramaView): stok_durum, stok_durum1..3, TSTOKDURUM, KAMPANYA, LISTE_FIAT,
    // sizin_fiat, muadil, tamamlayici, STOKNOT, STOKICON.
    QString aramaIpucu(const QString& alan, const SatirOkuyucu& satir) const;
    // Basket grid: stok_durum (main state: customer state text / representative order lines),
    // TSTOKDURUM (statement whatever the value), muadil (with availability marks always).
    QString sepetIpucu(const QString& alan, const SatirOkuyucu& satir) const override;
    // Order-balance grid: its "Stok Durumu" column (field stok_durum), for the row's stok_kodu.
    QString siparisBakiyeIpucu(const QString& alan, const SatirOkuyucu& satir) const override;

private:
    QString anaDurumIpucu(const SatirOkuyucu& satir) const;

    std::function<db::Database&()> m_db;
    const app::TProgramUser& m_user;
    const app::TProperties& m_properties;
    QString m_arayiniz = kArayinizMetni;
};

// ---- Cell and row styles: shared by every product grid
using ui::bakiyeStili;
using ui::SatirRenkleri;
using ui::satirStili;

// ---- Legend strip and the product-information panel


// One entry of the equivalents legend.
struct LejantKalemi {
    QString metin;
    QString ipucu;
};
// With availability marks two "Muadili var" entries (in stock / not in stock), else one.
QList<LejantKalemi> muadilLejanti(bool muadilVarYok);

// The numbers of the "Ürün Bilgileri (F12)" panel, read from the focused result row.
struct UrunBilgileri {
    double listeFiyati = 0;
    std::array<double, 7> oranlar{};  // ORAN1..ORAN7
    double netMaliyet = 0;
    double kdvliNetMaliyet = 0;
};
UrunBilgileri urunBilgileri(const SatirOkuyucu& satir);
// A panel number as its boxes show it (",0.00;-,0.00").
QString panelSayisi(double deger);
// The product's information text (TBLSTOKBIL.BILGI) for a code, looked up with its Turkish
// letters folded; "" without a row. Errors propagate.
QString urunBilgiMetni(db::Database& db, const QString& stokKodu);

}  // namespace catalog
