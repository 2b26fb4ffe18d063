/*
 * Builds the list-view column set of the result grid. Each column goes through kolon, which takes
 * the definition from ui::kolonTanimi and renames it with aramaKolonAdi, so every column name
 * carries the "grdAramaView" prefix. kodKolonu adds a code table shown as icons, and gizli hides a
 * column while keeping it in the list. aramaKolonlari returns the columns in the order listed.
 * Only the equivalents column depends on muadilVarYok, and the fourth status column and the
 * campaign price are assembled field by field rather than through kolon.
 */
#include "catalog/windows/AramaKolonlari.h"

#include "catalog/KolonDuzeni.h"
#include "ui/core/Bicim.h"
#include "ui/core/KodTablolari.h"

namespace catalog {

namespace {

// References to the shared formats, so these columns follow whatever ui::bicim defines for
// integers and money.
const QString& kTamsayi = ui::bicim::kTamsayi;
const QString& kTutar = ui::bicim::kPara;

// The name set by kolonTanimi is overwritten, so a column is always addressed as
// aramaKolonAdi(alan); for example "stok_kodu" becomes "grdAramaViewstok_kodu".
ui::GridKolonu kolon(const QString& alan, const QString& baslik, int genislik,
                     ui::Gosterim gosterim = ui::Gosterim::Metin, const QString& bicim = {}) {
    ui::GridKolonu k = ui::kolonTanimi(alan, baslik, genislik, gosterim, bicim);
    k.ad = aramaKolonAdi(alan);
    return k;
}

// The code table is kept by address, not copied, so it must outlive every column that points to
// it.
ui::GridKolonu kodKolonu(const QString& alan, const QString& baslik, int genislik,
                         const ui::KodTablosu& kodlar) {
    ui::GridKolonu k = kolon(alan, baslik, genislik, ui::Gosterim::KodIkonu);
    k.kodlar = &kodlar;
    return k;
}

// Takes the column by value and returns the copy with gorunur cleared; the column stays in the
// list, so a layout can still address and show it.
ui::GridKolonu gizli(ui::GridKolonu k) {
    k.gorunur = false;
    return k;
}

}  // namespace

// Plain concatenation with no separator: "muadil" gives "grdAramaViewmuadil", the value of
// kMuadilKolonu.
QString aramaKolonAdi(const QString& anahtar) {
    return QStringLiteral("grdAramaView") + anahtar;
}

QList<ui::GridKolonu> aramaKolonlari(bool muadilVarYok) {
    using ui::Gosterim;
    // The captions hold Turkish letters (e.g. "ÜRÜN ADI"), so literals are read as UTF-8.
    const auto L = [](const char* s) { return QString::fromUtf8(s); };

    // These two are built before the list because alternatifBaslik has to be set after kodKolonu
    // returns, which an element of the brace list cannot do.
    ui::GridKolonu muadil = kodKolonu(L("muadil"), L("MUADİL"), 62, ui::muadilKodlari(muadilVarYok));
    muadil.alternatifBaslik = L("Muadillerin gelmesi için çif tıklayınız..");
    ui::GridKolonu tamamlayici = kodKolonu(L("tamamlayici"), L("T"), 26, ui::tamamlayiciKodlari());
    tamamlayici.alternatifBaslik = L("Tamamlayıcı Ürün");

    // The fourth status column is declared but bound to nothing: the layout and the captions
    // address it, the procedures do not feed it.
    ui::GridKolonu durum4;
    // The name still goes through aramaKolonAdi with the key "stok_durum3", so a layout that
    // addresses the fourth status column finds it even though no field fills it.
    durum4.ad = aramaKolonAdi(L("stok_durum3"));
    durum4.genislik = 64;
    durum4.gosterim = Gosterim::KodIkonu;
    durum4.kodlar = &ui::stokDurumKodlari();
    durum4.gorunur = false;

    ui::GridKolonu kampanyaFiyati;
    // Named through the shared key from KolonDuzeni, with the same money format as LISTE_FIAT.
    kampanyaFiyati.ad = aramaKolonAdi(kKampanyaFiyatiKolonu);
    kampanyaFiyati.baslik = L("KAMPANYA FIYATI");
    kampanyaFiyati.genislik = 90;
    kampanyaFiyati.gosterim = Gosterim::Tutar;
    kampanyaFiyati.bicim = kTutar;

    // Captions are not unique ("KMP" appears twice) and several are empty (IMG, ACIKLAMA1,
    // ACIKLAMA2, stok_bakiye3, ORAN7), so code must tell columns apart by name, never by caption.
    return {
        kodKolonu(L("IMG"), QString(), 42, ui::resimKodlari()),
        kolon(L("stok_kodu"), L("STOK KODU"), 120),
        kolon(L("stok_adi"), L("ÜRÜN ADI"), 240),
        kodKolonu(L("STOKNOT"), L("Not"), 36, ui::notKodlari()),
        kolon(L("uretici_kodu"), L("ORJİNAL KODU"), 110),
        kolon(L("Marka"), L("TEDARİKÇİ"), 100),
        kolon(L("ACIKLAMA"), L("AÇIKLAMA"), 150),
        kolon(L("ACIKLAMA1"), QString(), 100),
        kolon(L("ACIKLAMA2"), QString(), 100),
        kodKolonu(L("STOKICON"), L("Alım / Sepet"), 80, ui::alimSepetKodlari()),
        kolon(L("arac_marka"), L("ARAÇ"), 90),
        muadil,
        tamamlayici,
        kodKolonu(L("KMP_ACIKLAMA"), L("KMP"), 42, ui::kampanyaIsaretKodlari()),
        kolon(L("olcu_br1"), L("BİRİM"), 50),
        kolon(L("br1_payda"), L("MİN. SİP. ADET"), 76, Gosterim::Tamsayi, kTamsayi),
        kolon(L("br2_payda"), L("KOLİ ADET"), 62, Gosterim::Tamsayi, kTamsayi),
        kodKolonu(L("stok_durum"), L("Stok "), 64, ui::stokDurumKodlari()),
        kodKolonu(L("stok_durum1"), L("2"), 64, ui::stokDurumKodlari()),
        kodKolonu(L("stok_durum2"), L("3"), 64, ui::stokDurumKodlari()),
        durum4,
        kodKolonu(L("TSTOKDURUM"), L("Fabrika Stok"), 64, ui::fabrikaStokKodlari()),
        kolon(L("GIRISMIK"), L("GİRİŞ"), 60, Gosterim::Tamsayi, kTamsayi),
        kolon(L("CIKISMIK"), L("ÇIKIŞ"), 60, Gosterim::Tamsayi, kTamsayi),
        kolon(L("stok_bakiye"), L("BAKIYE"), 72, Gosterim::Tamsayi, kTamsayi),
        kolon(L("stok_bakiye1"), L("DEPO"), 72, Gosterim::Tamsayi, kTamsayi),
        kolon(L("stok_bakiye2"), L("DEPO 3"), 72, Gosterim::Tamsayi, kTamsayi),
        kolon(L("stok_bakiye3"), QString(), 72, Gosterim::Tamsayi, kTamsayi),
        kodKolonu(L("KAMPANYA"), L("KMP"), 42, ui::kampanyaKodlari()),
        kolon(L("DOV_FIAT"), L("DÖVİZ FİYATI"), 85, Gosterim::Tutar, kTutar),
        kolon(L("DOVIZ_ACIKLAMA"), L("DÖVİZ TİPİ"), 65),
        kolon(L("LISTE_FIAT"), L("LİSTE FİYATI"), 90, Gosterim::Tutar, kTutar),
        kampanyaFiyati,
        // The points columns show only where the points scheme is on (the layout decides).
        gizli(kolon(L("STOKPUAN"), L("Puan"), 55, Gosterim::Sayi)),
        gizli(kolon(L("STOKPUANDEGER"), L("Stok puan Değeri"), 80, Gosterim::Sayi)),
        kolon(L("oran1"), L("İSK1 %"), 50, Gosterim::Tamsayi, kTamsayi),
        kolon(L("oran2"), L("İSK2 %"), 50, Gosterim::Tamsayi, kTamsayi),
        kolon(L("oran3"), L("İSK3 %"), 50, Gosterim::Tamsayi, kTamsayi),
        kolon(L("oran4"), L("İSK1 %"), 50, Gosterim::Tamsayi, kTamsayi),
        kolon(L("ORAN5"), L("KMP %"), 50, Gosterim::Tamsayi, kTamsayi),
        kolon(L("ORAN6"), L("İSK6 %"), 50, Gosterim::Tamsayi, kTamsayi),
        kolon(L("ORAN7"), QString(), 50, Gosterim::Tamsayi, kTamsayi),
        kolon(L("netmaliyet"), L("NET MALİYET"), 95, Gosterim::Tutar, kTutar),
        kolon(L("KDVNETMALIYET"), L("KDV DAHİL NET MALİYET"), 110, Gosterim::Tutar, kTutar),
        kolon(L("sizin_fiat"), L("SATIŞ FİYATINIZ"), 100, Gosterim::Tutar, kTutar),
        kolon(L("ISKFIAT"), L("İsk. Fiyat"), 90, Gosterim::Tutar, kTutar),
        kolon(L("raf_kodu"), L("Raf Kodu"), 70),
        // The row colour code drives the row style; the user has no use for the number.
        gizli(kolon(L("RENK1"), L("RENK"), 40, Gosterim::Tamsayi, kTamsayi)),
    };
}

}  // namespace catalog
