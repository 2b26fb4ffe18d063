/*
 * Decides which columns of the search, basket and order-balance grids show and what they are
 * titled, from the user's layout row, the installation properties and the permissions. It also
 * reads and writes that row for the layout dialog and holds the table of installation variants.
 * kolonKodlari maps each layout code to grid fields and discount-box numbers. GetGridValues,
 * kolonBasliklariniUygula and the dialog all rely on that mapping, so a code added there reaches
 * both visibility and titles. A layout code hides its columns when it is NULL, 0 or 2 and shows
 * them for any other value.
 */
#include "catalog/KolonDuzeni.h"

namespace catalog {

namespace {

// Latin-1 decoding, used here only for ASCII table and field names; the Turkish captions use
// QStringLiteral instead.
QString L(const char* s) {
    return QString::fromLatin1(s);
}

bool kullaniciPlasiyer(const app::TProgramUser& user) {
    return user.isRepresentative();
}

// The user's own row: a representative's layout is kept on his login record, a customer's on
// the customer record.
struct KullaniciSatiri {
    QString tablo;
    QString anahtar;
    QString kod;
};

// Every reader and writer of the layout goes through this choice, so the dialog and the grids
// always touch the same row: tb_plasiyer by login code for a representative, tb_carisabit by
// customer code otherwise.
KullaniciSatiri kullaniciSatiri(const app::TProgramUser& user) {
    if (kullaniciPlasiyer(user))
        return {L("tb_plasiyer"), L("plasiyer_giris_kodu"), user.KullaniciKodu};
    return {L("tb_carisabit"), L("cari_kod"), user.CariKodu};
}

// Split once on first call; kl_TedarikciDurum is read here for visibility although the dialog
// never writes it.
const QStringList& okunanKolonlar() {
    static const QStringList kolonlar =
        L("kl_baslik,kl_carpan,kl_iskcarpan,kl_resim,kl_stok_kodu,kl_stok_adi,kl_marka,"
          "kl_arac,kl_TedarikciDurum,kl_birim,kl_min_siparisadet,kl_stok_durumu,kl_bakiye,"
          "kl_liste_fiyati,kl_ureticikodu,kl_stoknot,kl_isk1,kl_isk2,kl_isk3,kl_isk4,kl_isk5,"
          "kl_isk6,kl_isk7,kl_net_maliyet,kl_kdv_dahil_net_maliyet,kl_sizin_fiyatiniz,"
          "kl_isk_fiat,kl_muadil,kl_tamamlayici,kl_kampanya_fiyati,kl_rafkodu,kl_kampanya,"
          "kl_dovizfiat,kl_doviztipi,KL_KOLIADEDI")
            .split(QLatin1Char(','));
    return kolonlar;
}

// The codes the dialog writes back, after the caption and the two multipliers.
const QStringList& yazilanKodlar() {
    // Both the dialog's defaults and the UPDATE's columns come from this list, so a code missing
    // here is neither loaded into the dialog nor saved.
    static const QStringList kodlar = L("kl_resim,kl_stok_kodu,kl_stok_adi,kl_marka,kl_arac,kl_birim,kl_min_"
                                        "siparisadet,kl_stok_durumu,kl_bakiye,"
                                        "kl_liste_fiyati,kl_kampanya_fiyati,kl_isk1,kl_isk2,kl_isk3,kl_isk4,"
                                        "kl_isk5,kl_isk6,kl_isk7,kl_ureticikodu,"
                                        "kl_net_maliyet,kl_kdv_dahil_net_maliyet,kl_sizin_fiyatiniz,kl_isk_"
                                        "fiat,kl_muadil,kl_tamamlayici,kl_rafkodu,"
                                        "kl_kampanya,kl_dovizfiat,kl_doviztipi,kl_stoknot,KL_KOLIADEDI")
                                          .split(QLatin1Char(','));
    return kodlar;
}

// A status or balance column with its two companions, on the search and the basket grid.
void ucluUygula(KolonEkrani& ekran, bool goster, int stokDurum, const QStringList& arama,
                const QStringList& sepet) {
    // The main column always shows, the first companion only when StokDurum is above 1, the second
    // only when it is 3. With StokDurum 2, stok_durum and stok_durum1 show and stok_durum2 hides.
    // The grid is chosen by the list's address, not its content, because the stock-state call
    // passes two equal lists.
    if (goster) {
        for (const QStringList* alanlar : {&arama, &sepet}) {
            const QString& grid = alanlar == &arama ? KolonGridi::Arama : KolonGridi::Sepet;
            ekran.setKolonGorunur(grid, (*alanlar)[0], true);
            ekran.setKolonGorunur(grid, (*alanlar)[1], stokDurum > 1);
            ekran.setKolonGorunur(grid, (*alanlar)[2], stokDurum == 3);
        }
        return;
    }
    // Hiding leaves the basket's companions as they are: only its main column follows the code.
    for (const QString& alan : arama)
        ekran.setKolonGorunur(KolonGridi::Arama, alan, false);
    ekran.setKolonGorunur(KolonGridi::Sepet, sepet[0], false);
}

}  // namespace

// Each entry holds the code, its search-grid fields, its basket fields, then optionally its
// general and line discount-box numbers (0 for none). For example, kl_isk4 drives oran4 and ORAN4
// and line box 1. An empty basket list means the code touches only the search grid.
const QList<KolonKodu>& kolonKodlari() {
    static const QList<KolonKodu> kodlar{
        {L("kl_resim"), {L("IMG")}, {}},
        {L("kl_stok_kodu"), {L("stok_kodu")}, {}},
        {L("kl_stok_adi"), {L("stok_adi")}, {}},
        {L("kl_marka"), {L("Marka")}, {}},
        {L("kl_arac"), {L("arac_marka")}, {}},
        {L("kl_TedarikciDurum"), {L("TSTOKDURUM")}, {L("TSTOKDURUM")}},
        {L("kl_birim"), {L("olcu_br1")}, {L("olcu_br1")}},
        {L("kl_min_siparisadet"), {L("br1_payda")}, {}},
        {L("KL_KOLIADEDI"), {L("br2_payda")}, {}},
        {L("kl_liste_fiyati"), {L("LISTE_FIAT")}, {L("Liste_fiat")}},
        {L("kl_kampanya_fiyati"), {kKampanyaFiyatiKolonu}, {}},
        {L("kl_isk1"), {L("oran1")}, {L("ORAN1")}, 1, 0},
        {L("kl_isk2"), {L("oran2")}, {L("ORAN2")}, 2, 0},
        {L("kl_isk3"), {L("oran3")}, {L("ORAN3")}, 3, 0},
        {L("kl_isk4"), {L("oran4")}, {L("ORAN4")}, 0, 1},
        {L("kl_isk5"), {L("ORAN5")}, {L("ORAN5")}, 0, 2},
        {L("kl_isk6"), {L("ORAN6")}, {L("ORAN6")}, 0, 3},
        {L("kl_isk7"), {L("ORAN7")}, {L("ORAN7")}, 0, 4},
        {L("kl_net_maliyet"), {L("netmaliyet")}, {L("NETMALIYET")}},
        {L("kl_kdv_dahil_net_maliyet"), {L("KDVNETMALIYET")}, {L("KDVNETMALIYET"), L("KDVLINETTOPLAM")}},
        {L("kl_sizin_fiyatiniz"), {L("sizin_fiat")}, {}},
        {L("kl_isk_fiat"), {L("ISKFIAT")}, {}},
        {L("kl_muadil"), {L("muadil")}, {}},
        {L("kl_tamamlayici"), {L("tamamlayici")}, {}},
        {L("kl_ureticikodu"), {L("uretici_kodu")}, {L("uretici_kodu")}},
        {L("kl_rafkodu"), {L("raf_kodu")}, {L("raf_kodu")}},
        {L("kl_kampanya"), {L("KAMPANYA")}, {}},
        {L("kl_stoknot"), {L("STOKNOT")}, {}},
        {L("kl_dovizfiat"), {L("DOV_FIAT")}, {}},
        {L("kl_doviztipi"), {L("DOVIZ_ACIKLAMA")}, {}},
    };
    return kodlar;
}

KatalogYetkileri katalogYetkileri(const app::YetkiSatiri& satir) {
    KatalogYetkileri y;
    // The quantity flag comes from a "do not show" permission and is therefore inverted; the other
    // four are "show" permissions taken as given.
    y.resimler = satir.izin(QStringLiteral("RESIM_GOSTER"));
    y.muadiller = satir.izin(QStringLiteral("MUADIL_GOSTER"));
    // Without a row nothing is hidden.
    y.stokMiktarlari = !satir.satirVar() || !satir.izin(QStringLiteral("MIKTAR_GOSTERME"));
    y.enCokSatan = satir.izin(QStringLiteral("ENCOKSATAN_GORME"));
    y.markaSatisAnalizi = satir.izin(QStringLiteral("REPXPERT_GORME"));
    return y;
}

// With images and quantities both forbidden, this gives IMG, stok_bakiye, stok_bakiye1,
// stok_bakiye2 and stok_bakiye3.
QStringList yetkiDisiAlanlar(const KatalogYetkileri& yetkiler) {
    QStringList alanlar;
    if (!yetkiler.resimler)
        alanlar << QStringLiteral("IMG");
    if (!yetkiler.muadiller)
        alanlar << QStringLiteral("muadil");
    if (!yetkiler.stokMiktarlari)
        alanlar << QStringLiteral("stok_bakiye") << QStringLiteral("stok_bakiye1")
                << QStringLiteral("stok_bakiye2") << QStringLiteral("stok_bakiye3");
    return alanlar;
}

bool alanYasak(const QStringList& yasak, const QString& alan) {
    // The check ignores case, so the basket's "STOK_BAKIYE" also matches the forbidden
    // "stok_bakiye".
    return yasak.contains(alan, Qt::CaseInsensitive);
}

// Traced cases: NULL hides, "0" and "2" hide, "1" shows, and a non-numeric "abc" shows.
bool kolonGosterilir(const QVariant& kod) {
    if (kod.isNull())
        return false;
    bool ok = false;
    const int k = kod.toInt(&ok);
    if (!ok)
        return true;  // an unreadable code is "any other value"
    return k != 0 && k != 2;
}

void GetGridValues(db::Database& db, const app::TProgramUser& user, const app::TProperties& properties,
                   KolonEkrani& ekran) {
    // The code is bound, never spliced into the text, so a quote in a code cannot change the query.
    const KullaniciSatiri s = kullaniciSatiri(user);
    // Reads the layout columns of the user's own row; the table and key names come from
    // kullaniciSatiri, never from input.
    const db::ResultSet rs = db.query(QStringLiteral("SELECT ") + okunanKolonlar().join(QLatin1Char(',')) +
                                          QStringLiteral(" from ") + s.tablo + QStringLiteral(" where ") +
                                          s.anahtar + QStringLiteral("=:kodu"),
                                      {{QStringLiteral("kodu"), s.kod}});
    const bool satirVar = !rs.isEmpty();
    // Without a row, every code reads as hidden.
    auto kod = [&](const QString& kolon) { return satirVar ? kolonGosterilir(rs.value(kolon)) : false; };

    // The price column's caption comes from the row's kl_baslik; without a row it is emptied.
    ekran.setKolonBasligi(KolonGridi::Arama, L("sizin_fiat"), satirVar ? rs.text(L("kl_baslik")) : QString());

    bool genelGorunur = false;
    bool satirGorunur = false;
    // Each code sets all its fields in both grids and its discount box in one pass, while the two
    // flags record whether any box of either kind stayed visible.
    for (const KolonKodu& k : kolonKodlari()) {
        const bool goster = kod(k.kod);
        for (const QString& alan : k.aramaAlanlari)
            ekran.setKolonGorunur(KolonGridi::Arama, alan, goster);
        for (const QString& alan : k.sepetAlanlari)
            ekran.setKolonGorunur(KolonGridi::Sepet, alan, goster);
        if (k.genelKutu > 0) {
            ekran.setIskontoKutusuGorunur(IskontoKutusu::Genel, k.genelKutu, goster);
            genelGorunur = genelGorunur || goster;
        }
        if (k.satirKutu > 0) {
            ekran.setIskontoKutusuGorunur(IskontoKutusu::Satir, k.satirKutu, goster);
            // Only boxes 1-3 decide the panels: box 4 alone does not keep them open.
            if (k.satirKutu <= 3)
                satirGorunur = satirGorunur || goster;
        }
    }

    // The stock-state and balance trios have no entry in kolonKodlari, so they are handled here,
    // where StokDurum picks their companions.
    ucluUygula(ekran, kod(L("kl_stok_durumu")), properties.StokDurum,
               {L("stok_durum"), L("stok_durum1"), L("stok_durum2")},
               {L("stok_durum"), L("stok_durum1"), L("stok_durum2")});
    const bool bakiye = kod(L("kl_bakiye"));
    ucluUygula(ekran, bakiye, properties.StokDurum, {L("stok_bakiye"), L("stok_bakiye1"), L("stok_bakiye2")},
               {L("STOK_BAKIYE"), L("STOK_BAKIYE1"), L("STOK_BAKIYE2")});
    // The order-balance grid has only the main balance column, and it follows kl_bakiye alone.
    ekran.setKolonGorunur(KolonGridi::SiparisBakiye, L("STOK_BAKIYE"), bakiye);

    // The panels are only ever switched off here, when no box of their kind showed; switching them
    // on is left to other code.
    if (!genelGorunur)
        ekran.setIskontoPanelleriGorunur(IskontoKutusu::Genel, false);
    if (!satirGorunur)
        ekran.setIskontoPanelleriGorunur(IskontoKutusu::Satir, false);

    // The point columns follow the installation properties, not the user's row.
    ekran.setKolonGorunur(KolonGridi::Arama, L("STOKPUAN"), properties.PuanUygulamasi);
    ekran.setKolonGorunur(KolonGridi::Arama, L("STOKPUANDEGER"), properties.PuanDeger);
    ekran.setPuanSekmesiGorunur(properties.PuanUygulamasi);
}

// The four stock-state captions title the state and balance columns alike; for i = 2 they title
// stok_durum2 and stok_bakiye2 on the search grid, and stok_durum2 and STOK_BAKIYE2 on the basket
// grid.
void kolonBasliklariniUygula(const app::TProperties& p, KolonEkrani& ekran) {
    const QString durumBasliklari[4] = {p.StokDurumCaption, p.StokDurumCaption1, p.StokDurumCaption2,
                                        p.StokDurumCaption3};
    for (int i = 0; i < 4; ++i) {
        const QString ek = i == 0 ? QString() : QString::number(i);
        ekran.setKolonBasligi(KolonGridi::Arama, L("stok_durum") + ek, durumBasliklari[i]);
        ekran.setKolonBasligi(KolonGridi::Sepet, L("stok_durum") + ek, durumBasliklari[i]);
        ekran.setKolonBasligi(KolonGridi::Arama, L("stok_bakiye") + ek, durumBasliklari[i]);
        ekran.setKolonBasligi(KolonGridi::Sepet, L("STOK_BAKIYE") + ek, durumBasliklari[i]);
    }
    const QString isk[7] = {p.IskKolon1, p.IskKolon2, p.IskKolon3, p.IskKolon4,
                            p.IskKolon5, p.IskKolon6, p.IskKolon7};
    for (const KolonKodu& k : kolonKodlari()) {
        // General box n takes IskKolon n and line box n takes IskKolon 3+n: kl_isk5, in line box
        // 2, gets IskKolon5. Codes with no box are skipped.
        const int sira = k.genelKutu > 0 ? k.genelKutu : (k.satirKutu > 0 ? 3 + k.satirKutu : 0);
        if (sira == 0)
            continue;
        for (const QString& alan : k.aramaAlanlari)
            ekran.setKolonBasligi(KolonGridi::Arama, alan, isk[sira - 1]);
        for (const QString& alan : k.sepetAlanlari)
            ekran.setKolonBasligi(KolonGridi::Sepet, alan, isk[sira - 1]);
        if (k.genelKutu > 0)
            ekran.setIskontoEtiketi(IskontoKutusu::Genel, k.genelKutu, isk[sira - 1]);
        if (k.satirKutu > 0)
            ekran.setIskontoEtiketi(IskontoKutusu::Satir, k.satirKutu, isk[sira - 1]);
    }
}

// The dialog's rows in display order: fixed captions, then seven discount rows titled by the
// installation's IskKolon1 to IskKolon7 for kl_isk1 to kl_isk7, then the cost and price rows.
QList<KolonAyarSatiri> kolonAyarSatirlari(const app::TProperties& p) {
    QList<KolonAyarSatiri> satirlar{
        {QStringLiteral("Resim"), L("kl_resim")},
        {QStringLiteral("Stok Kodu"), L("kl_stok_kodu")},
        {QStringLiteral("Ürün Adı"), L("kl_stok_adi")},
        {QStringLiteral("Marka"), L("kl_marka")},
        {QStringLiteral("Araç"), L("kl_arac")},
        {QStringLiteral("Üretici Kodu"), L("kl_ureticikodu")},
        {QStringLiteral("Muadil"), L("kl_muadil")},
        {QStringLiteral("Stok Not"), L("kl_stoknot")},
        {QStringLiteral("Tamamlayıcı "), L("kl_tamamlayici")},
        {QStringLiteral("Birim"), L("kl_birim")},
        {QStringLiteral("Min Sip. Adet"), L("kl_min_siparisadet")},
        {QStringLiteral("Koli Adet"), L("KL_KOLIADEDI")},
        {QStringLiteral("Stok Durumu"), L("kl_stok_durumu")},
        {QStringLiteral("Bakiye"), L("kl_bakiye")},
        {QStringLiteral("Kampanya"), L("kl_kampanya")},
        {QStringLiteral("Liste Fiyatı"), L("kl_liste_fiyati")},
        {QStringLiteral("Kampanya Fiyatı"), L("kl_kampanya_fiyati")},
        {QStringLiteral("Döviz Fiyatı"), L("kl_dovizfiat")},
        {QStringLiteral("Döviz Tipi"), L("kl_doviztipi")},
    };
    const QString isk[7] = {p.IskKolon1, p.IskKolon2, p.IskKolon3, p.IskKolon4,
                            p.IskKolon5, p.IskKolon6, p.IskKolon7};
    for (int i = 0; i < 7; ++i)
        satirlar.append({isk[i], QStringLiteral("kl_isk%1").arg(i + 1)});
    satirlar.append({QStringLiteral("Net Maliyet"), L("kl_net_maliyet")});
    satirlar.append({QStringLiteral("KDV Dahil Net Maliyet"), L("kl_kdv_dahil_net_maliyet")});
    satirlar.append({QStringLiteral("Sizin Fiyatınız"), L("kl_sizin_fiyatiniz")});
    satirlar.append({QStringLiteral("İsk. Fiyat"), L("kl_isk_fiat")});
    satirlar.append({QStringLiteral("Raf Kodu"), L("kl_rafkodu")});
    return satirlar;
}

// Reads the whole row with the same table and key the grids use.
KolonAyarlari kolonAyarlariniOku(db::Database& db, const app::TProgramUser& user) {
    const KullaniciSatiri s = kullaniciSatiri(user);
    const db::ResultSet rs = db.query(QStringLiteral("select * from ") + s.tablo + QStringLiteral(" where ") +
                                          s.anahtar + QStringLiteral("=:kodu"),
                                      {{QStringLiteral("kodu"), s.kod}});
    KolonAyarlari a;
    // Defaults first: every written code is 2, which hides the column, and satirVar stays false,
    // so without a row the dialog opens with everything hidden and no caption or multipliers.
    for (const QString& kod : yazilanKodlar())
        a.kodlar.insert(kod, 2);
    if (rs.isEmpty())
        return a;
    a.satirVar = true;
    a.baslik = rs.text(L("kl_baslik"));
    a.carpan = rs.number(L("kl_carpan"));
    a.iskCarpan = rs.number(L("kl_iskcarpan"));
    // Reading from the row overwrites each default code.
    for (const QString& kod : yazilanKodlar())
        a.kodlar.insert(kod, rs.integer(kod));
    return a;
}

// Builds one UPDATE with three fixed assignments and then one bound assignment per written code.
// An empty caption goes as "" rather than NULL. When the user has no row, the UPDATE changes
// nothing, and no row is inserted.
void kolonAyarlariniKaydet(db::Database& db, const app::TProgramUser& user, const KolonAyarlari& ayarlar) {
    const KullaniciSatiri s = kullaniciSatiri(user);
    QStringList atamalar{L("kl_baslik=:kl_baslik"), L("kl_carpan=:kl_carpan"),
                         L("kl_iskcarpan=:kl_iskcarpan")};
    db::Params params{{L("kl_baslik"), ayarlar.baslik.isNull() ? QStringLiteral("") : ayarlar.baslik},
                      {L("kl_carpan"), ayarlar.carpan},
                      {L("kl_iskcarpan"), ayarlar.iskCarpan}};
    for (const QString& kod : yazilanKodlar()) {
        atamalar.append(kod + QStringLiteral("=:") + kod);
        params.append({kod, ayarlar.kod(kod)});
    }
    // The key's parameter name "kod" differs from every column parameter, so it cannot collide
    // with them.
    params.append({L("kod"), s.kod});
    db.execute(QStringLiteral("UPDATE ") + s.tablo + QStringLiteral(" SET ") +
                   atamalar.join(QLatin1Char(',')) + QStringLiteral(" WHERE ") + s.anahtar +
                   QStringLiteral("=:kod"),
               params);
}

// The table is built once by the lambda on first call; the returned pointer points into that
// static list and stays valid, and an unknown key gives nullptr.
const KurulumAyari* kurulumAyari(const QString& kurulumAnahtari) {
    // The search rules of Varnel read the reserve tick and the group box (which the opportunity
    // button fills); those of Tordan and Velsar the original-code and group boxes.
    static const QList<KurulumAyari> tablo = [] {
        KurulumAyari belmora;
        belmora.anahtar = QStringLiteral("Belmora");
        belmora.gorunumButonu = true;
        belmora.hizliAramaGenisligi = 400;
        belmora.plasiyerStokHareket = true;
        belmora.plasiyerExcelAktar = true;
        KurulumAyari varnel;
        varnel.anahtar = QStringLiteral("Varnel");
        varnel.grupKodu = true;
        varnel.ldYedek = true;
        varnel.firsatButonu = true;
        KurulumAyari tordan;
        tordan.anahtar = QStringLiteral("Tordan");
        tordan.orjinalKodu = true;
        tordan.grupKodu = true;
        tordan.altKategori2 = true;
        KurulumAyari velsar;
        velsar.anahtar = QStringLiteral("Velsar");
        velsar.orjinalKodu = true;
        velsar.grupKodu = true;
        return QList<KurulumAyari>{belmora, varnel, tordan, velsar};
    }();
    for (const KurulumAyari& a : tablo)
        if (a.anahtar == kurulumAnahtari)
            return &a;
    return nullptr;
}

void KurulumAyarlari(const app::TProperties& properties, const app::TProgramUser& user,
                     KurulumEkrani& ekran) {
    // An unknown key changes nothing, and a known one only switches controls on or loads lists,
    // never switches anything off.
    const KurulumAyari* a = kurulumAyari(properties.KurulumAnahtari());
    if (!a)
        return;
    if (a->gorunumButonu)
        ekran.setGorunumButonuGorunur(true);
    if (a->orjinalKodu)
        ekran.setOrjinalKoduGorunur(true);
    if (a->grupKodu)
        ekran.setGrupKoduGorunur(true);
    if (a->ldYedek)
        ekran.setLDYedekGorunur(true);
    if (a->firsatButonu)
        ekran.setFirsatButonuGorunur(true);
    if (a->altKategori2)
        ekran.altKategori2Yukle();
    if (a->hizliAramaGenisligi > 0)
        ekran.setHizliAramaGenisligi(a->hizliAramaGenisligi);
    // Belmora's stock-movement menu and Excel export show only for a representative.
    if (user.isRepresentative()) {
        if (a->plasiyerStokHareket)
            ekran.setStokHareketMenusuGorunur(true);
        if (a->plasiyerExcelAktar)
            ekran.setAramaExcelAktarGorunur(true);
    }
}

// Independent of kolonKodlari: the list holds fields no layout code drives, such as KMP_ACIKLAMA,
// GIRISMIK and CIKISMIK, and leaves out others such as stok_durum3.
const QStringList& kayitliGenislikAlanlari() {
    static const QStringList alanlar{
        L("IMG"),           L("stok_kodu"),    L("stok_adi"),     L("Marka"),          L("arac_marka"),
        L("olcu_br1"),      L("br1_payda"),    L("stok_durum"),   L("stok_durum1"),    L("stok_durum2"),
        L("stok_bakiye"),   L("stok_bakiye1"), L("stok_bakiye2"), L("LISTE_FIAT"),     kKampanyaFiyatiKolonu,
        L("KAMPANYA"),      L("KMP_ACIKLAMA"), L("oran1"),        L("oran2"),          L("oran3"),
        L("oran4"),         L("ORAN5"),        L("ORAN6"),        L("ORAN7"),          L("netmaliyet"),
        L("KDVNETMALIYET"), L("sizin_fiat"),   L("DOV_FIAT"),     L("DOVIZ_ACIKLAMA"), L("muadil"),
        L("tamamlayici"),   L("uretici_kodu"), L("raf_kodu"),     L("STOKNOT"),        L("GIRISMIK"),
        L("CIKISMIK"),
    };
    return alanlar;
}

}  // namespace catalog
