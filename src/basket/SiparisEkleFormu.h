#pragma once

#include "app/Prompter.h"
#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "basket/SepetSorgulari.h"
#include "basket/TStokBilgi.h"
#include "db/Database.h"
#include "db/Tutar.h"

#include <QString>
#include <QVariant>

namespace basket {

// What the product-search result grid shows at the moment: the dialog shows a price or a
// warehouse only where the grid does, under the grid's captions. The caller fills it from the
// grid; the defaults are the grid's own column captions with every column visible.
struct SonucGridiBilgisi {
    bool listeFiyati = true;         // "LİSTE FİYATI"
    bool netMaliyet = true;          // "NET MALİYET"
    bool kdvDahilNetMaliyet = true;  // "KDV DAHİL NET MALİYET"
    bool durum2 = true;              // the second and third stock-state columns
    bool durum3 = true;
    bool depo2 = true;  // the balance columns "DEPO" and "DEPO 3"
    bool depo3 = true;
    bool fabrikaStok = true;  // "Fabrika Stok"
    QString durumBasliklari[3] = {QStringLiteral("Stok "), QStringLiteral("2"), QStringLiteral("3")};
    QString fabrikaBasligi = QStringLiteral("Fabrika Stok");
};

// Everything the add-to-basket dialog shows when it opens: which fields are visible, its texts
// and colours, and the values it starts with.
struct SiparisEkleHazirligi {
    // The product (read-only part).
    QString stokKodu;
    QString stokAdi;
    double listeFiyati = 0;
    double netFiyat = 0;
    double kdvliNetFiyat = 0;
    QString durumlar[3];  // the three warehouses' state codes
    int fabrikaDurum = 0;
    int minSiparis = 0;
    int koliAdedi = 0;
    QString birim;

    // The line (editable part).
    double miktar = 0;
    double cepIsk = 0;
    db::Tutar fiyat;  // the net price after the extra discount
    double ozelFiyat = 0;
    QString satirNot;

    // Which fields show.
    bool listeFiyatiGorunur = false;
    bool netFiyatGorunur = false;
    bool kdvliNetFiyatGorunur = false;
    bool depo2Gorunur = false;  // cmbDurum1 and pnlDepo1
    bool depo3Gorunur = false;  // cmbDurum2 and pnlDepo2
    QString depoBasliklari[3];
    bool fabrikaGorunur = false;
    QString fabrikaBasligi;
    bool puanGorunur = false;
    bool puanDegeriGorunur = false;
    bool notGorunur = false;
    bool ozelFiyatGorunur = false;
    bool iskontoGorunur = false;  // the extra discount and the price after it
    bool koliGorunur = false;
    bool resimGorunur = false;

    // Texts and state.
    bool guncelleme = false;    // the product already has a line in the basket
    QString baslik;             // lblSepet
    QString dugmeMetni;         // btnSepeteEkle
    QString stokEtiketi;        // lblStok
    bool durumKirmizi = false;  // the first warehouse has no stock
    bool miktarKirmizi = false;
};

// What the user typed in the dialog when he confirms.
struct SiparisGirdisi {
    double miktar = 0;
    double cepIsk = 0;
    double ozelFiyat = 0;
    QString satirNot;
};

enum class OnaySonucu {
    Yazildi,     // the line is written; the dialog closes
    MiktaraDon,  // the quantity is refused; the dialog stays open with the focus on it
    AcikKal,     // another check failed; the dialog stays open
};

// ---- The dialog's rules as plain functions

// The dialog's rounding: to 2 decimals, a half going to the even neighbour (0.125 → 0.12,
// 0.135 → 0.14).
db::Tutar ikiHaneyeYuvarla(db::Tutar deger);
// The price after an extra discount: net × (100 − discount) / 100, rounded as above; a
// discount outside 0..100 counts as its nearer end, so the price never goes below zero.
db::Tutar iskontoluFiyat(double netFiyat, double cepIsk);
// The extra discount that gives `fiyat`: 100 − fiyat × 100 / net, rounded as above and kept
// within 0..100 (a price above the net gives 0). With a net price of 0 no discount gives a
// price, so `mevcutIskonto` stays.
db::Tutar fiyattanIskonto(double netFiyat, double fiyat, double mevcutIskonto);

// Whether the quantity is offered to be completed to whole packages: packages of 2 or more, a
// quantity that is not one package, not a whole number of packages once rounded up, and at
// least half a package.
bool koliTeklifi(int koliAdedi, double miktar);
// The quantity completed to whole packages.
qint64 koliyeTamamla(double miktar, int koliAdedi);
// Whether the quantity, rounded up, is a multiple of the minimum order; a minimum under 1
// counts as 1.
bool minimumunKati(double miktar, int minSiparis);

// The dialog's start state from the settings, the user, the stock information (after
// SepetKotrol) and the result grid.
SiparisEkleHazirligi siparisEkleHazirligi(const app::TProperties& properties, const app::TProgramUser& user,
                                          const TStokBilgi& bilgi, const SonucGridiBilgisi& grid);

// What the confirm says about an extra discount outside 0..100 and a special price below zero;
// the company database refuses such lines with the same words.
inline constexpr char kCepIskontoAraligi[] = "Cep iskonto 0 ile 100 arasında olmalıdır.";
inline constexpr char kOzelFiyatAraligi[] = "Özel fiyat sıfırdan küçük olamaz.";

// The add-to-basket dialog without its widgets: it prepares what the dialog shows and checks
// and writes the line when the user confirms. Made for one product by the entry SiparisEkle;
// everything it is given must outlive it.
class SiparisEkleFormu final {
public:
    SiparisEkleFormu(db::Database& dbSirket, const app::TProperties& properties,
                     const app::TProgramUser& user, app::Prompter& prompter, TStokBilgi& bilgi,
                     SonucGridiBilgisi grid);

    // Looks the product up in the basket (SepetKotrol, which may announce an existing line) and
    // works out the dialog's start state. Called once, when the dialog is shown; whether the
    // line is new or existing is decided here.
    const SiparisEkleHazirligi& hazirla();
    const SiparisEkleHazirligi& hazirlik() const { return m_hazirlik; }

    // The checks of the confirm, then the insert or update of the line. A database error
    // propagates; nothing is written before it.
    OnaySonucu onayla(const SiparisGirdisi& girdi);

    const TStokBilgi& bilgi() const { return m_bilgi; }

private:
    void satiriYaz(const QVariant& miktar, const SiparisGirdisi& girdi);

    db::Database& m_db;
    const app::TProperties& m_properties;
    const app::TProgramUser& m_user;
    app::Prompter& m_prompter;
    TStokBilgi& m_bilgi;
    SonucGridiBilgisi m_grid;
    SiparisEkleHazirligi m_hazirlik;
    // Copied from the stock information when the dialog is shown.
    int m_koliAdedi = 0;  // fKoliAdedi
    QString m_birim;      // fBirim
    bool m_yeni = true;
    qint32 m_kayitNumarasi = 0;
    int m_iskontoKisit = 0;
};

}  // namespace basket
