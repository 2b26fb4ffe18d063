#include "TfrmListeMainSayfalar.h"

#include <algorithm>

namespace app {

const std::vector<PageDef>& pageCatalogue() {
    // Tab order matters: the first tab of a page is where the page starts.
    static const std::vector<PageDef> pages = {
        {sayfa::Arama,
         "pgcAna",
         "Arama",
         {
             {"tabStokListesi", "Stok Listesi"},
             {"tabOemNumaralari", "OEM Numaraları"},
         }},
        {sayfa::Sepet, "pgcSepet", "Sepet", {{"tabSepetListesi", "Sepet"}}},
        {sayfa::Siparis,
         "pgcSiparis",
         "Sipariş",
         {
             {"tabOnaylanmamisSiparisler", "Onaylanmamış Siparişler"},
             {"tabOnaylanmisSiparisler", "Onaylanmış Siparişler"},
             {"tabSiparisBakiyeleri", "Sipariş Bakiyeleri"},
             {"tabTakipListesi", "Takip Edilecek Stok Listesi"},
         }},
        {sayfa::Finans,
         "pgcFinans",
         "Finans",
         {
             {"tabCariHareket", "Cari Hareket"},
             // Only shown while the on-screen ageing switch is on, which nothing turns on.
             {"tabYaslandirmaHesaplama", "Yaşlandırma Hesaplama", false},
             {"tabBeklemedekiEvrak", "Beklemedeki Evrak Listesi"},
             {"tabBaBs", "BA / BS"},
             {"tabBankaHesaplari", "Banka Hesapları"},
             {"tabKazanilanPuanlar", "Kazanılan Puanlar", false},
         }},
        {sayfa::Stok,
         "pgcStok",
         "Stok",
         {
             {"tabBugunGiren", "Bugün Giren Ürünler"},
             {"tabBugunCikan", "Bugün Çıkanlar"},
             {"tabEnCokSatan", "En Çok Satan Ürünler"},
             {"tabFiyatiDegisen", "Fiyatı Değişen Ürünler"},
             {"tabHareketsizStok", "Hareketsiz Stok"},
             {"tabAlinanUrunler", "Alınan Ürünler"},
             {"tabCariMarkaAnalizi", "Marka Satış Analizi"},
         }},
        {sayfa::Plasiyer,
         "pgcPlasiyer",
         "Plasiyer",
         {
             {"tabPlasiyerSiparisAnaliz", "Plasiyer Sipariş Analiz"},
             {"tabPlasiyerPrim", "Plasiyer Prim Hesabı"},
             {"tabPlasiyerMarkaAnalizi", "Marka Satış Analizi"},
             {"tabTahsilatListesi", "Tahsilat Listesi"},
             {"tabTahsilatIadeAnalizi", "Tahsilat ve İade Analizi"},
             {"tabBolgeYaslandirma", "Bölge Yaşlandırma Listesi"},
             {"tabSanalPosRaporu", "Sanal POS Raporu"},
             {"tabPlasiyerBildirim", "Plasiyer Bildirim Ekranı"},
             {"tabMusteriSiparisBakiyeleri", "Müşteri Sipariş Bakiyeleri"},
             {"tabBekleyenIrsaliyeler", "Bekleyen İrsaliyeler"},
             {"tabTakipListesiKontrol", "Takip Listesi Kontrol"},
         }},
        {sayfa::SatisDestek,
         "pgcSatisDestek",
         "Satış Destek",
         {
             {"tabSiparisOnay", "Sipariş Onay"},
             {"tabSiparisBakiyeIslemleri", "Sipariş Bakiye İşlemleri"},
             {"tabIslemler", "İşlemler"},
             {"tabOnlineMusteri", "Online Müşteri"},
             {"tabKritikStok", "Kritik Stok Raporu"},
             {"tabSevkEdilemeyen", "Sevk Edilemeyen"},
             {"tabSevkeHazir", "Sevke Hazır"},
             {"tabSatisDestekBaBs", "BA - BS"},
             {"tabTumPlasiyerPrim", "Tüm Plasiyer Prim Hesabı"},
             // The caption really is written with "Satiş" on this page.
             {"tabTumPlasiyerMarkaAnalizi", "Marka Satiş Analizi"},
             {"tabAramaSorgulama", "Arama Sorgulama"},
         }},
        {sayfa::SanalPos,
         "pgcSanalPos",
         "Sanal POS",
         {
             {"tabSanalPosDuyuru", "Sanal Pos Duyuru"},
             {"tabPos", "Sanal Pos İşlem"},
             // Shown once the second payment system has been found at start-up.
             {"tabPos2", "Sanal Pos 2", false},
             {"tabPosMakbuz", "Pos Makbuzları"},
         }},
        {sayfa::Kataloglar, "pgcKataloglar", "Kataloglar", {{"tabKatalogListesi", "Kataloglar"}}},
        {sayfa::Iade, "pgcIade", "İade", {{"tabIadeBilgi", "İade"}}},
        {sayfa::OemFiyatlar, "pgcOemFiyatlar", "Oem Fiyatlar", {{"tabOemFiyatListesi", "Oem Fiyatlar"}}},
        {sayfa::Portal, "pgcRepxpert", "Repxpert", {{"tabRepxpertSayfa", "Repxpert"}}},
    };
    return pages;
}

const std::vector<ToolButtonDef>& toolButtonCatalogue() {
    using T = ToolBarId;
    static const std::vector<ToolButtonDef> buttons = {
        {"actArama", "Arama", "Arama", ":/icons/arama.svg", sayfa::Arama, T::Pages, true},
        {"actSepet", "Sepet", "Sepet", ":/icons/sepet.svg", sayfa::Sepet, T::Pages, true},
        {"actSiparis", "Sipariş", "Sipariş", ":/icons/siparis.svg", sayfa::Siparis, T::Pages, true},
        {"actFinans", "Finans", "Finans", ":/icons/finans.svg", sayfa::Finans, T::Pages, true},
        {"actStok", "Stok", "Stok", ":/icons/stok.svg", sayfa::Stok, T::Pages, true},
        {"actPlasiyer", "Plasiyer", "Plasiyer", ":/icons/plasiyer.svg", sayfa::Plasiyer, T::Pages, false},
        {"actSatisDestek", "Satış\nDestek", "Satış Destek", ":/icons/satis-destek.svg", sayfa::SatisDestek,
         T::Pages, false},
        {"actSanalPos", "Sanal\nPos", "Sanal Pos", ":/icons/sanal-pos.svg", sayfa::SanalPos, T::Pages, false},
        {"actKataloglar", "Kataloglar", "Kataloglar", ":/icons/kataloglar.svg", sayfa::Kataloglar,
         T::Catalogues, true},
        {"actOemFiyatlar", "Oem\nFiyatlar", "Oem Fiyatlar", ":/icons/oem-fiyatlar.svg", sayfa::OemFiyatlar,
         T::Catalogues, false},
        {"actRepxpert", "Repxpert", "Repxpert", ":/icons/portal.svg", sayfa::Portal, T::Catalogues, false},
        {"actIade", "İade", "İade", ":/icons/iade.svg", sayfa::Iade, T::Catalogues, false},
        {"ackCariSecim", "Müşteri\nDeğiştir", "Müşteri Değiştirme Rehberi", ":/icons/cari-secim.svg", nullptr,
         T::Customer, false},
        {"actMusteriBilgileri", "Müşteri\nBilgileri", "Müşteri Bilgileri", ":/icons/musteri-bilgileri.svg",
         nullptr, T::Customer, false},
        {"actIstekOneri", "İstek\nÖneri", "İstek Öneri", ":/icons/istek-oneri.svg", nullptr, T::Communication,
         true},
        {"actUzaktanYardim", "Uzaktan\nYardım", "Uzaktan Yardım", ":/icons/uzaktan-yardim.svg", nullptr,
         T::Communication, true},
        {"actOrtalamaVade", "", "Ortalama Vade Hesabı", ":/icons/ortalama-vade.svg", nullptr, T::SmallTools,
         true},
        {"actHakkinda", "", "Tezgo Yazılım", ":/icons/hakkinda.svg", nullptr, T::SmallTools, true},
        {"actKisayolTuslari", "Kısayol\nTuşları", "Kısayol Tuşları", ":/icons/kisayol.svg", nullptr,
         T::Program, true},
        {"actSifreDegistir", "Şifre\ndeğiştir", "Şifre değiştir", ":/icons/sifre.svg", nullptr, T::Program,
         true},
    };
    return buttons;
}

const char* toolBarObjectName(ToolBarId id) {
    switch (id) {
        case ToolBarId::Pages:
            return "tbSayfalar";
        case ToolBarId::Catalogues:
            return "tbKataloglar";
        case ToolBarId::Customer:
            return "tbMusteri";
        case ToolBarId::Communication:
            return "tbIletisim";
        case ToolBarId::SmallTools:
            return "tbAraclar";
        case ToolBarId::Program:
            return "tbProgram";
    }
    return "";
}

const PageDef* findPageDef(const QString& pageName) {
    const auto& pages = pageCatalogue();
    auto it = std::find_if(pages.begin(), pages.end(),
                           [&](const PageDef& p) { return pageName == QLatin1String(p.objectName); });
    return it == pages.end() ? nullptr : &*it;
}

const TabDef* findTabDef(const PageDef& page, const QString& tabName) {
    auto it = std::find_if(page.tabs.begin(), page.tabs.end(),
                           [&](const TabDef& t) { return tabName == QLatin1String(t.objectName); });
    return it == page.tabs.end() ? nullptr : &*it;
}

const ToolButtonDef* findToolButtonDef(const QString& actionName) {
    const auto& buttons = toolButtonCatalogue();
    auto it = std::find_if(buttons.begin(), buttons.end(),
                           [&](const ToolButtonDef& b) { return actionName == QLatin1String(b.actionName); });
    return it == buttons.end() ? nullptr : &*it;
}

const ToolButtonDef* toolButtonForPage(const QString& pageName) {
    const auto& buttons = toolButtonCatalogue();
    auto it = std::find_if(buttons.begin(), buttons.end(), [&](const ToolButtonDef& b) {
        return b.page != nullptr && pageName == QLatin1String(b.page);
    });
    return it == buttons.end() ? nullptr : &*it;
}

}  // namespace app
