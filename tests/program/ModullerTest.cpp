/*
 * Checks how the program's modules assemble the main window before start-up. This covers the
 * pages, tabs and tool buttons they register, the services they offer each other, what loaded
 * settings, user kind and permission rows change on controls and timers, and where the banner
 * arrows sit. Program builds one installation per test, with its members in dependency order, and
 * its constructor installs every module into one shell, optionally in reverse order. Tests then
 * change properties or user, emit ayarlarYuklendi or yetkilerYuklendi or run start-up steps, and
 * read the widgets back.
 */
#include "app/ErrorHandler.h"
#include "app/IBekleyenIs.h"
#include "app/Oturum.h"
#include "app/TDataListeModul.h"
#include "app/windows/TfrmListeMain.h"
#include "basket/ISiparisEkle.h"
#include "basket/SepetModulu.h"
#include "basket/SepetSayfasi.h"
#include "catalog/KolonDuzeni.h"
#include "catalog/windows/AramaKolonlari.h"
#include "catalog/windows/AramaSonucu.h"
#include "catalog/windows/KatalogSayfalari.h"
#include "orders/takip/MusteriSiparisSayfasi.h"
#include "ui/grid/TGrid.h"
#include "finance/FinansModulu.h"
#include "finance/IBildirimSesi.h"
#include "finance/pos/IOdemeSayfasiHazirlayici.h"
#include "finance/pos/ISanalPos.h"
#include "finance/vade/IVadeKontrol.h"
#include "orders/ISiparisBakiyeGorunumleri.h"
#include "orders/SiparisModulu.h"
#include "embedded/EmbeddedDatabase.h"
#include "marketing/BannerAlani.h"
#include "marketing/PazarlamaModulu.h"
#include "program/Moduller.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

namespace {

// Every subsystem installed into one main window and a session without a connection, as the
// program installs them before its start-up.
// A permission row that allows everything but what `degisen` changes.
app::YetkiSatiri yetkiSatiri(const QHash<QString, QVariant>& degisen) {
    // Each listed right starts at 1. For MIKTAR_GOSTERME the test sets 1 where quantities must be
    // hidden, so it starts at 0.
    QHash<QString, QVariant> satir;
    for (const char* kolon : {"SIPARIS_GECME", "ARAMA_YAPSIN", "HAREKET_GORME", "YASLANDIRMA_GORME", "POS_KULLANIM",
                              "BEKLEMEVRAK_GORME", "ENCOKSATAN_GORME", "REPXPERT_GORME", "RESIM_GOSTER",
                              "MUADIL_GOSTER"})
        satir.insert(QLatin1String(kolon), 1);
    satir.insert(QStringLiteral("MIKTAR_GOSTERME"), 0);
    // QHash::insert replaces an existing key, so an entry of degisen overrides the default or adds
    // a column.
    for (auto it = degisen.cbegin(); it != degisen.cend(); ++it)
        satir.insert(it.key(), it.value());
    return app::YetkiSatiri(satir);
}

// Members are initialised in declaration order: properties uses dir, dataModule uses properties
// and user, and oturum uses all of those, so none may move above what it uses.
struct Program {
    TempFolder dir;
    app::TProperties properties{app::Installation(dir.path()), app::KurulumKimligi{}};
    app::TProgramUser user;
    app::TDataListeModul dataModule{properties, user, app::BaglantiUretici{}};
    ScriptedPrompter prompter;
    app::ErrorHandler hataIsleyici{dir.file(QStringLiteral("Ordavia.log")), QStringLiteral("1.0.0.0"), {}};
    app::Oturum oturum{properties, user, dataModule, prompter, hataIsleyici};
    app::TfrmListeMain kabuk;
    // Declared last, so the modules are destroyed first, before the shell and session they were
    // installed into.
    std::vector<std::unique_ptr<app::Modul>> moduller = program::programModulleri();

    // `tersten`: the subsystems installed in the reverse order, which must change nothing.
    explicit Program(bool tersten = false) {
        // Reversing only changes install order; every module is still installed.
        if (tersten)
            std::reverse(moduller.begin(), moduller.end());
        for (const std::unique_ptr<app::Modul>& m : moduller)
            m->kur(oturum, kabuk);
    }
    // Returns the first installed module whose dynamic type is T or derives from it, or nullptr.
    template <typename T>
    T* modul() const {
        for (const std::unique_ptr<app::Modul>& m : moduller)
            if (auto* t = dynamic_cast<T*>(m.get()))
                return t;
        return nullptr;
    }
    QAction* eylem(const char* ad) const { return kabuk.toolAction(QLatin1String(ad)); }
    bool sekmeGorunur(const char* sayfa, const char* sekme) const {
        return kabuk.isTabVisible(QLatin1String(sayfa), QLatin1String(sekme));
    }
    // A subsystem's timer by its name.
    QTimer* zamanlayici(const char* ad) const {
        // Looks first at timers that are children of the shell with that name. It then adds the
        // timers the modules hold themselves, which findChildren on the shell does not return. The
        // first whose objectName equals ad wins, and the result is nullptr when none matches.
        const QString isim = QLatin1String(ad);
        QList<QTimer*> hepsi = kabuk.findChildren<QTimer*>(isim);
        hepsi << &modul<basket::SepetModulu>()->tmrTakipListesi() << &modul<orders::SiparisModulu>()->tmrSiparisOnay()
              << &modul<finance::FinansModulu>()->TimerPos() << &modul<marketing::PazarlamaModulu>()->tmrReklam()
              << &modul<marketing::PazarlamaModulu>()->tmrReklam2()
              << &modul<marketing::PazarlamaModulu>()->tmrYuruyenYazi();
        for (QTimer* t : hepsi)
            if (t->objectName() == isim)
                return t;
        return nullptr;
    }
};

// ---- The pages, tabs and buttons the subsystems register

TEST(Moduller, EveryPageAndTabIsBuiltOnceInTheProgramsOrder) {
    Program p;
    const struct {
        const char* sayfa;
        const char* sekmeKontrolu;
        std::vector<std::pair<const char*, const char*>> sekmeler;
    } sayfalar[] = {
        {"tabArama", "pgcAna", {{"tabStokListesi", "Stok Listesi"}, {"tabOemNumaralari", "OEM Numaraları"}}},
        {"tabSepet", "pgcSepet", {{"tabSepetListesi", "Sepet"}}},
        {"tabSiparis",
         "pgcSiparis",
         {{"tabOnaylanmamisSiparisler", "Onaylanmamış Siparişler"},
          {"tabOnaylanmisSiparisler", "Onaylanmış Siparişler"},
          {"tabSiparisBakiyeleri", "Sipariş Bakiyeleri"},
          {"tabTakipListesi", "Takip Edilecek Stok Listesi"}}},
        {"tabFinans",
         "pgcFinans",
         {{"tabCariHareket", "Cari Hareket"},
          {"tabYaslandirmaHesaplama", "Yaşlandırma Hesaplama"},
          {"tabBeklemedekiEvrak", "Beklemedeki Evrak Listesi"},
          {"tabBaBs", "BA / BS"},
          {"tabBankaHesaplari", "Banka Hesapları"},
          {"tabKazanilanPuanlar", "Kazanılan Puanlar"}}},
        {"tabStok",
         "pgcStok",
         {{"tabBugunGiren", "Bugün Giren Ürünler"},
          {"tabBugunCikan", "Bugün Çıkanlar"},
          {"tabEnCokSatan", "En Çok Satan Ürünler"},
          {"tabFiyatiDegisen", "Fiyatı Değişen Ürünler"},
          {"tabHareketsizStok", "Hareketsiz Stok"},
          {"tabAlinanUrunler", "Alınan Ürünler"},
          {"tabCariMarkaAnalizi", "Marka Satış Analizi"}}},
        {"tabPlasiyer",
         "pgcPlasiyer",
         {{"tabPlasiyerSiparisAnaliz", "Plasiyer Sipariş Analiz"},
          {"tabPlasiyerPrim", "Plasiyer Prim Hesabı"},
          {"tabPlasiyerMarkaAnalizi", "Marka Satış Analizi"},
          {"tabTahsilatListesi", "Tahsilat Listesi"},
          {"tabTahsilatIadeAnalizi", "Tahsilat ve İade Analizi"},
          {"tabBolgeYaslandirma", "Bölge Yaşlandırma Listesi"},
          {"tabSanalPosRaporu", "Sanal POS Raporu"},
          {"tabPlasiyerBildirim", "Plasiyer Bildirim Ekranı"},
          {"tabMusteriSiparisBakiyeleri", "Müşteri Sipariş Bakiyeleri"},
          {"tabBekleyenIrsaliyeler", "Bekleyen İrsaliyeler"},
          {"tabTakipListesiKontrol", "Takip Listesi Kontrol"}}},
        {"tabSatisDestek",
         "pgcSatisDestek",
         {{"tabSiparisOnay", "Sipariş Onay"},
          {"tabSiparisBakiyeIslemleri", "Sipariş Bakiye İşlemleri"},
          {"tabIslemler", "İşlemler"},
          {"tabOnlineMusteri", "Online Müşteri"},
          {"tabKritikStok", "Kritik Stok Raporu"},
          {"tabSevkEdilemeyen", "Sevk Edilemeyen"},
          {"tabSevkeHazir", "Sevke Hazır"},
          {"tabSatisDestekBaBs", "BA - BS"},
          {"tabTumPlasiyerPrim", "Tüm Plasiyer Prim Hesabı"},
          {"tabTumPlasiyerMarkaAnalizi", "Marka Satiş Analizi"},
          {"tabAramaSorgulama", "Arama Sorgulama"}}},
        {"tabSanalPOS",
         "pgcSanalPos",
         {{"tabSanalPosDuyuru", "Sanal Pos Duyuru"},
          {"tabPos", "Sanal Pos İşlem"},
          {"tabPos2", "Sanal Pos 2"},
          {"tabPosMakbuz", "Pos Makbuzları"}}},
        {"tabKataloglar", "pgcKataloglar", {{"tabKatalogListesi", "Kataloglar"}}},
        {"tabIade", "pgcIade", {{"tabIadeBilgi", "İade"}}},
        {"tabOemFiyatlar", "pgcOemFiyatlar", {{"tabOemFiyatListesi", "Oem Fiyatlar"}}},
        {"tabRepxpert", "pgcRepxpert", {{"tabRepxpertSayfa", "Repxpert"}}},
    };
    // The work area must hold exactly one widget per table row, so a page count that differs from
    // the table fails before the per-page checks.
    ASSERT_EQ(p.kabuk.workArea()->count(), int(std::size(sayfalar)));
    std::set<QString> adlar;
    int sira = 0;
    for (const auto& s : sayfalar) {
        SCOPED_TRACE(s.sayfa);
        const QString sayfa = QLatin1String(s.sayfa);
        // sira walks the work area in table order, so pages must be added in exactly this order.
        EXPECT_EQ(p.kabuk.workArea()->widget(sira++)->objectName(), sayfa);
        QTabWidget* sekmeler = p.kabuk.pageTabs(sayfa);
        ASSERT_NE(sekmeler, nullptr);
        EXPECT_EQ(sekmeler->objectName(), QLatin1String(s.sekmeKontrolu));
        ASSERT_EQ(sekmeler->count(), int(s.sekmeler.size()));
        for (int i = 0; i < sekmeler->count(); ++i) {
            const QString ad = QLatin1String(s.sekmeler[size_t(i)].first);
            EXPECT_EQ(sekmeler->widget(i)->objectName(), ad);
            // Captions are decoded as UTF-8, since the table holds Turkish letters in plain char
            // literals.
            EXPECT_EQ(sekmeler->tabText(i), QString::fromUtf8(s.sekmeler[size_t(i)].second));
            // Unique in the whole window, so a feature can find its tab without knowing the page.
            EXPECT_TRUE(adlar.insert(ad).second) << s.sekmeler[size_t(i)].first;
            // Counts every descendant with that object name, not only tabs, so no other widget may
            // reuse a tab's name.
            EXPECT_EQ(p.kabuk.findChildren<QWidget*>(ad).size(), 1) << s.sekmeler[size_t(i)].first;
        }
    }
}

TEST(Moduller, ToolButtonsStandInTheirBarsInOrderWithTheirIcons) {
    Program p;
    const struct {
        app::ToolBarId bar;
        QStringList eylemler;
    } cubuklar[] = {
        {app::ToolBarId::Pages,
         {"actArama", "actSepet", "actSiparis", "actFinans", "actStok", "actPlasiyer", "actSatisDestek",
          "actSanalPos"}},
        {app::ToolBarId::Catalogues, {"actKataloglar", "actOemFiyatlar", "actRepxpert", "actIade"}},
        {app::ToolBarId::Customer, {"actMusteriBilgileri"}},
        {app::ToolBarId::Communication, {"actIstekOneri"}},
        {app::ToolBarId::SmallTools, {"actOrtalamaVade", "actHakkinda"}},
        {app::ToolBarId::Program, {"actKisayolTuslari"}},
    };
    for (const auto& c : cubuklar) {
        QStringList bulunan;
        // Each bar must list exactly these actions in this order, and each icon must render a
        // non-null 32×32 pixmap.
        for (QAction* a : p.kabuk.toolBar(c.bar)->actions()) {
            bulunan << a->objectName();
            EXPECT_FALSE(a->icon().pixmap(32, 32).isNull()) << a->objectName().toStdString();
        }
        EXPECT_EQ(bulunan, c.eylemler);
    }
    // Each page button shows its page.
    for (const char* ad : {"actSepet", "actFinans", "actSanalPos", "actIade"}) {
        // The page actions are checkable; after the four triggers the returns page, the last one,
        // is current.
        p.eylem(ad)->trigger();
        EXPECT_TRUE(p.eylem(ad)->isChecked()) << ad;
    }
    EXPECT_EQ(p.kabuk.currentPageName(), QStringLiteral("tabIade"));
    // The basket page is the one that follows the served customer.
    p.kabuk.showPage(QStringLiteral("tabSepet"));
    EXPECT_TRUE(p.kabuk.customerPageShown());
    p.kabuk.showPage(QStringLiteral("tabArama"));
    EXPECT_FALSE(p.kabuk.customerPageShown());
}

TEST(Moduller, PagesStartOnTheirDesignatedTab) {
    Program p;
    // Another tab is made current first, so the check shows the screen-preparation step moves each
    // page to its start tab.
    p.kabuk.showTab(QStringLiteral("tabSiparis"), QStringLiteral("tabSiparisBakiyeleri"));
    p.oturum.adimlariCalistir(app::BaslangicYeri::EkranHazirla);
    const std::pair<const char*, const char*> baslangic[] = {
        {"tabArama", "tabStokListesi"},     {"tabSiparis", "tabOnaylanmamisSiparisler"},
        {"tabFinans", "tabCariHareket"},    {"tabStok", "tabBugunGiren"},
        {"tabPlasiyer", "tabPlasiyerSiparisAnaliz"}, {"tabSatisDestek", "tabSiparisOnay"},
    };
    for (const auto& [sayfa, sekme] : baslangic)
        EXPECT_EQ(p.kabuk.pageTabs(QLatin1String(sayfa))->currentWidget()->objectName(), QLatin1String(sekme))
            << sayfa;
}

TEST(Moduller, SalesSupportOperationsShareOneColumnWhateverTheInstallOrder) {
    for (const bool tersten : {false, true}) {
        SCOPED_TRACE(tersten ? "reverse order" : "program order");
        Program p(tersten);
        QWidget* islemler = p.kabuk.tab(QStringLiteral("tabSatisDestek"), QStringLiteral("tabIslemler"));
        ASSERT_NE(islemler, nullptr);
        QStringList dugmeler;
        for (const char* ad : {"btnSiparisIrsaliyelestirme", "btnRobot"}) {
            auto* d = islemler->findChild<QPushButton*>(QLatin1String(ad));
            ASSERT_NE(d, nullptr) << ad;
            dugmeler << d->text();
        }
        EXPECT_EQ(dugmeler, (QStringList{QStringLiteral("Sipariş İrsaliyeleştirme"),
                                         QStringLiteral("Robot Kelime Kayıtları")}));
        // The two buttons must share one parent whose layout holds exactly these two, irrigation
        // first and robot second, in both install orders.
        QWidget* alan = islemler->findChild<QPushButton*>(QStringLiteral("btnRobot"))->parentWidget();
        ASSERT_NE(alan->layout(), nullptr);
        ASSERT_EQ(alan->layout()->count(), 2);
        EXPECT_EQ(alan->layout()->itemAt(0)->widget()->objectName(), QStringLiteral("btnSiparisIrsaliyelestirme"));
        EXPECT_EQ(alan->layout()->itemAt(1)->widget()->objectName(), QStringLiteral("btnRobot"));
        // The sales-support page placed it in its own content, not left at the top of the tab.
        EXPECT_EQ(islemler->layout()->indexOf(alan), -1);
        // indexOf of -1 only says the column is not directly in the tab's layout; isAncestorOf
        // confirms it still lies inside the tab.
        EXPECT_TRUE(islemler->isAncestorOf(alan));
    }
}

// ---- The services the subsystems offer each other

// Each service is there once every subsystem is installed, offered by its own subsystem, in
// either install order; the payment-page preparation is the program's own (the demo's), so no
// subsystem offers it.
TEST(Moduller, EveryServiceIsOfferedByItsSubsystemWhateverTheInstallOrder) {
    for (const bool tersten : {false, true}) {
        SCOPED_TRACE(tersten ? "reverse order" : "program order");
        Program p(tersten);
        const app::Hizmetler& h = p.oturum.hizmetler();
        auto* sepet = p.modul<basket::SepetModulu>();
        auto* finans = p.modul<finance::FinansModulu>();
        // Compared as interface pointers, because static_cast applies the base-class offset; for a
        // second base class the raw module pointer would compare unequal.
        EXPECT_EQ(h.hizmet<basket::ISiparisEkle>(), static_cast<basket::ISiparisEkle*>(sepet));
        EXPECT_EQ(h.hizmet<app::IBekleyenIs>(), static_cast<app::IBekleyenIs*>(sepet));
        EXPECT_EQ(h.hizmet<finance::vade::IVadeKontrol>(), static_cast<finance::vade::IVadeKontrol*>(finans));
        EXPECT_EQ(h.hizmet<finance::pos::ISanalPos>(), static_cast<finance::pos::ISanalPos*>(finans));
        EXPECT_EQ(h.hizmet<finance::IBildirimSesi>(), static_cast<finance::IBildirimSesi*>(finans));
        // Only presence is checked for the balance views; which module offers them is not compared
        // here.
        EXPECT_NE(h.hizmet<orders::ISiparisBakiyeGorunumleri>(), nullptr);
        EXPECT_EQ(h.hizmet<finance::pos::IOdemeSayfasiHazirlayici>(), nullptr);
    }
}

// The search grid's order-balance views are offered by the orders module: a representative gets
// them in the menu, a customer does not, and without the orders module nobody does.
TEST(Moduller, TheSearchMenuShowsTheOrderBalanceViewsOnlyWhenOffered) {
    const struct {
        const char* ne;
        bool plasiyer;
        bool siparisModuluYok;
        bool gorunur;
    } satirlar[] = {
        {"representative", true, false, true},
        {"customer", false, false, false},
        {"representative without the orders module", true, true, false},
    };
    for (const auto& d : satirlar) {
        SCOPED_TRACE(d.ne);
        // Each row builds its installation by hand instead of using Program, because Program
        // installs every module unconditionally.
        TempFolder dir;
        app::TProperties properties{app::Installation(dir.path()), app::KurulumKimligi{}};
        app::TProgramUser user;
        user.Plasiyermi = QLatin1String(d.plasiyer ? "E" : "H");
        app::TDataListeModul dataModule{properties, user, app::BaglantiUretici{}};
        ScriptedPrompter prompter;
        app::ErrorHandler hataIsleyici{dir.file(QStringLiteral("Ordavia.log")), QStringLiteral("1.0.0.0"), {}};
        app::Oturum oturum{properties, user, dataModule, prompter, hataIsleyici};
        app::TfrmListeMain kabuk;
        std::vector<std::unique_ptr<app::Modul>> moduller = program::programModulleri();
        // With siparisModuluYok the orders module is still created and owned by moduller, only
        // never installed.
        for (const std::unique_ptr<app::Modul>& m : moduller)
            if (!d.siparisModuluYok || dynamic_cast<orders::SiparisModulu*>(m.get()) == nullptr)
                m->kur(oturum, kabuk);
        // Visibility is read after the settings-loaded signal, which the installed modules react
        // to.
        Q_EMIT oturum.ayarlarYuklendi();
        auto* katalog = kabuk.findChild<catalog::KatalogSayfalari*>();
        ASSERT_NE(katalog, nullptr);
        for (const char* ad : {"actStokSiparisBakiyeleri", "actCariSiparisBakiyeleri"}) {
            QAction* eylem = katalog->eylem(QLatin1String(ad));
            ASSERT_NE(eylem, nullptr) << ad;
            EXPECT_EQ(eylem->isVisible(), d.gorunur) << ad;
        }
    }
}

// ---- What the loaded settings, the user and the permissions change

TEST(Moduller, LoadedSettingsAndTheUserKindLandOnTheirControls) {
    const struct {
        const char* ne;
        std::function<void(Program&)> hazirla;
        std::function<bool(Program&)> tutar;
    } satirlar[] = {
        {"returns button", [](Program& p) { p.properties.IadeAktif = true; },
         [](Program& p) { return p.eylem("actIade")->isVisible(); }},
        {"no returns button", [](Program&) {}, [](Program& p) { return !p.eylem("actIade")->isVisible(); }},
        {"catalogue button with its caption",
         [](Program& p) {
             // The caption comes from KatalogName, so the button's text must equal it.
             p.properties.IsKatalog = true;
             p.properties.KatalogName = QStringLiteral("TecDoc");
         },
         [](Program& p) {
             return p.eylem("actRepxpert")->isVisible() && p.eylem("actRepxpert")->text() == QStringLiteral("TecDoc");
         }},
        {"sales support: its button and order timer",
         [](Program& p) {
             p.user.Plasiyermi = QStringLiteral("E");
             p.user.KullaniciTipi = app::KullaniciSatisDestek;
             p.user.SiparisMessage = true;
             p.user.PosMessage = true;
         },
         // The card-payment timer waits for the end of the start-up.
         [](Program& p) {
             // With SiparisMessage the order timer runs right after the signal; TimerPos stays off
             // although PosMessage is set.
             return p.eylem("actSatisDestek")->isVisible() && p.zamanlayici("tmrSiparisOnay")->isActive() &&
                    !p.zamanlayici("TimerPos")->isActive();
         }},
        {"sales support without notifications: no timers",
         [](Program& p) {
             p.user.Plasiyermi = QStringLiteral("E");
             p.user.KullaniciTipi = app::KullaniciSatisDestek;
         },
         [](Program& p) {
             // Without the two message flags, neither timer starts.
             return !p.zamanlayici("tmrSiparisOnay")->isActive() && !p.zamanlayici("TimerPos")->isActive();
         }},
        {"representative: his page and the customer information",
         [](Program& p) { p.user.Plasiyermi = QStringLiteral("E"); },
         [](Program& p) {
             QAction* bilgi = p.eylem("actMusteriBilgileri");
             // The customer toolbar itself must not be hidden, besides its action being visible
             // and enabled; a representative gets no sales-support button.
             return p.eylem("actPlasiyer")->isVisible() && bilgi->isVisible() && bilgi->isEnabled() &&
                    !p.kabuk.toolBar(app::ToolBarId::Customer)->isHidden() && !p.eylem("actSatisDestek")->isVisible();
         }},
        {"a customer sees neither", [](Program& p) { p.user.Plasiyermi = QStringLiteral("H"); },
         [](Program& p) { return !p.eylem("actPlasiyer")->isVisible() && !p.eylem("actMusteriBilgileri")->isVisible(); }},
        {"footer shown with its timer",
         [](Program& p) {
             p.properties.FooterIsActive = true;
             p.properties.BannerSure = 7;
         },
         [](Program& p) {
             // BannerSure is in seconds: 7 gives a 7000 ms interval. UstBanner is left off, so the
             // left banner timer stays off.
             return !p.kabuk.footerArea()->isHidden() && p.zamanlayici("tmrFooter")->isActive() &&
                    p.zamanlayici("tmrFooter")->interval() == 7000 && !p.zamanlayici("tmrBannerLeft")->isActive();
         }},
        {"scrolling text timer", [](Program& p) { p.properties.YuruyenYazi = true; },
         [](Program& p) { return p.zamanlayici("tmrYuruyenYazi")->isActive(); }},
    };
    // Each row gets a fresh Program, and hazirla runs before the signal so the modules see the
    // changed properties and user when it fires.
    for (const auto& s : satirlar) {
        Program p;
        s.hazirla(p);
        Q_EMIT p.oturum.ayarlarYuklendi();
        EXPECT_TRUE(s.tutar(p)) << s.ne;
    }
}

TEST(Moduller, TopBannersStartBothTimersThenFillTheRightPlaceFirst) {
    Program p;
    p.properties.UstBanner = true;
    p.properties.FooterIsActive = true;
    p.properties.BannerSure = 5;
    // The slot records each event's place and whether both side timers were running at that
    // moment.
    marketing::BannerAlani* banner = p.modul<marketing::PazarlamaModulu>()->banner();
    QList<marketing::BannerYeri> olaylar;
    QList<bool> ikisiDeCalisiyor;
    QObject::connect(banner, &marketing::BannerAlani::bannerZamani, [&](marketing::BannerYeri yer) {
        olaylar << yer;
        ikisiDeCalisiyor << (banner->zamanlayici(marketing::BannerYeri::Sol).isActive() &&
                             banner->zamanlayici(marketing::BannerYeri::Sag).isActive());
    });
    Q_EMIT p.oturum.ayarlarYuklendi();
    using marketing::BannerYeri;
    // Footer first, then right, then left. At the footer's event the two side timers are not yet
    // both running; from the right's event on, they are.
    EXPECT_EQ(olaylar, (QList<BannerYeri>{BannerYeri::Alt, BannerYeri::Sag, BannerYeri::Sol}));
    EXPECT_EQ(ikisiDeCalisiyor, (QList<bool>{false, true, true}));
    // BannerSure 5 gives 5000 ms.
    EXPECT_EQ(banner->zamanlayici(BannerYeri::Sag).interval(), 5000);
}

TEST(Moduller, PermissionsHideTheirTabsAndButtons) {
    Program p;
    p.properties.SanalPos = true;
    // The screen step runs first so the POS button is visible before the permission row hides it.
    p.oturum.adimlariCalistir(app::BaslangicYeri::EkranHazirla);
    ASSERT_TRUE(p.eylem("actSanalPos")->isVisible());

    // Five rights are denied in one row; each must hide its own tab or button.
    Q_EMIT p.oturum.yetkilerYuklendi(yetkiSatiri({{QStringLiteral("HAREKET_GORME"), 0},
                                                  {QStringLiteral("BEKLEMEVRAK_GORME"), 0},
                                                  {QStringLiteral("ENCOKSATAN_GORME"), 0},
                                                  {QStringLiteral("REPXPERT_GORME"), 0},
                                                  {QStringLiteral("POS_KULLANIM"), 0}}));
    EXPECT_FALSE(p.sekmeGorunur("tabFinans", "tabCariHareket"));
    EXPECT_FALSE(p.sekmeGorunur("tabFinans", "tabBeklemedekiEvrak"));
    EXPECT_FALSE(p.sekmeGorunur("tabStok", "tabEnCokSatan"));
    // Three pages carry a brand analysis; the permission is about the customer's own one.
    EXPECT_FALSE(p.sekmeGorunur("tabStok", "tabCariMarkaAnalizi"));
    EXPECT_TRUE(p.sekmeGorunur("tabPlasiyer", "tabPlasiyerMarkaAnalizi"));
    EXPECT_FALSE(p.sekmeGorunur("tabSanalPOS", "tabPos"));
    EXPECT_FALSE(p.eylem("actSanalPos")->isVisible());

    // An empty row brings the hidden tab and button back.
    Q_EMIT p.oturum.yetkilerYuklendi(app::YetkiSatiri{});
    EXPECT_TRUE(p.sekmeGorunur("tabFinans", "tabCariHareket"));
    EXPECT_TRUE(p.eylem("actSanalPos")->isVisible());
}

// The permission row reaches every product grid with quantity, picture or equivalent columns:
// the search list, the basket and the order balances hide them, and neither the column layout
// nor an equivalents window offered later shows them again; a row with every right lets the
// layout show them.
TEST(Moduller, PermissionsHideProductColumnsOnEveryGrid) {
    namespace KolonGridi = catalog::KolonGridi;
    // Turns a list of literals into a QStringList of column names.
    const auto L = [](std::initializer_list<const char*> alanlar) {
        QStringList out;
        for (const char* a : alanlar)
            out << QLatin1String(a);
        return out;
    };
    const struct {
        const char* ne;
        app::YetkiSatiri yetkiler;
        QStringList arama, sepet, bakiye;
    } durumlar[] = {
        {"quantities", yetkiSatiri({{QStringLiteral("MIKTAR_GOSTERME"), 1}}),
         L({"stok_bakiye", "stok_bakiye1", "stok_bakiye2"}),
         L({"STOK_BAKIYE", "STOK_BAKIYE1", "STOK_BAKIYE2", "STOK_BAKIYE3"}), L({"STOK_BAKIYE"})},
        {"pictures", yetkiSatiri({{QStringLiteral("RESIM_GOSTER"), 0}}), L({"IMG"}), L({"IMG"}), {}},
        {"equivalents", yetkiSatiri({{QStringLiteral("MUADIL_GOSTER"), 0}}), L({"muadil"}),
         L({"muadil"}), L({"muadil"})},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        Program p;
        auto* katalog = p.kabuk.findChild<catalog::KatalogSayfalari*>();
        // The order-balances tab is found by type anywhere under the shell.
        auto* bakiyeler = p.kabuk.findChild<orders::takip::SiparisBakiyeleriSekmesi*>();
        ASSERT_NE(katalog, nullptr);
        ASSERT_NE(bakiyeler, nullptr);
        catalog::AramaSonucu& sonuc = katalog->sonuc();
        const ui::TGrid& arama = *sonuc.grid();
        const ui::TGrid& sepet = *p.modul<basket::SepetModulu>()->sayfa()->grid();
        const ui::TGrid& bakiye = *bakiyeler->grid();
        // The layout shows every column of the grids; an equivalents window is offered.
        const auto duzenGoster = [&] {
            for (const QString& a : d.arama)
                sonuc.setKolonGorunur(KolonGridi::Arama, a, true);
            for (const QString& a : d.sepet)
                sonuc.setKolonGorunur(KolonGridi::Sepet, a, true);
            for (const QString& a : d.bakiye)
                sonuc.setKolonGorunur(KolonGridi::SiparisBakiye, a, true);
            // Offering an equivalents window with a no-op callback must not bring the equivalents
            // column back.
            bakiyeler->setMuadilGoster([](const QString&) {});
        };
        // Lists the columns still visible, prefixed by grid and joined by spaces, so a failure
        // names them; an empty result means all are hidden. Search columns are looked up under
        // aramaKolonAdi's name for the field, the others as listed.
        const auto gorunurler = [&]() -> std::string {
            QStringList out;
            for (const QString& a : d.arama)
                if (arama.kolonGorunur(catalog::aramaKolonAdi(a)))
                    out << QStringLiteral("arama:") + a;
            for (const QString& a : d.sepet)
                if (sepet.kolonGorunur(a))
                    out << QStringLiteral("sepet:") + a;
            for (const QString& a : d.bakiye)
                if (bakiye.kolonGorunur(a))
                    out << QStringLiteral("bakiye:") + a;
            return out.join(QLatin1Char(' ')).toStdString();
        };
        // The expected text when every column is visible, built in the same order gorunurler uses.
        QStringList hepsi;
        for (const QString& a : d.arama)
            hepsi << QStringLiteral("arama:") + a;
        for (const QString& a : d.sepet)
            hepsi << QStringLiteral("sepet:") + a;
        for (const QString& a : d.bakiye)
            hepsi << QStringLiteral("bakiye:") + a;

        Q_EMIT p.oturum.yetkilerYuklendi(d.yetkiler);
        // Hidden at once by the permission row, and still hidden after the layout asks to show
        // them.
        EXPECT_EQ(gorunurler(), "");
        duzenGoster();
        EXPECT_EQ(gorunurler(), "");

        // After the empty row, duzenGoster runs again, and only then must every listed column be
        // visible.
        Q_EMIT p.oturum.yetkilerYuklendi(app::YetkiSatiri{});
        duzenGoster();
        EXPECT_EQ(gorunurler(), hepsi.join(QLatin1Char(' ')).toStdString());
    }
}

TEST(Moduller, BasketKeysBelongToTheirKindOfUser) {
    const struct {
        const char* ne;
        const char* plasiyermi;
        int tip;
        bool sepetSecim, tumSepetSecim, musteriSepetSecim;
    } durumlar[] = {
        {"customer", "H", app::KullaniciMusteri, false, false, false},
        {"representative", "E", app::KullaniciPlasiyer, true, false, true},
        {"sales support", "E", app::KullaniciSatisDestek, true, true, true},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        Program p;
        p.user.Plasiyermi = QLatin1String(d.plasiyermi);
        p.user.KullaniciTipi = d.tip;
        // IsOzelFiyat is set for every kind, so the special-price column follows the user kind:
        // hidden for the customer, shown for the other two.
        p.user.IsOzelFiyat = true;
        Q_EMIT p.oturum.ayarlarYuklendi();
        // An action counts as enabled only if it is found, so a name with no action reads as
        // disabled.
        const auto etkin = [&p](const char* ad) {
            QAction* a = p.kabuk.findChild<QAction*>(QLatin1String(ad));
            return a != nullptr && a->isEnabled();
        };
        EXPECT_TRUE(etkin("ackSepet"));
        EXPECT_EQ(p.kabuk.findChild<QAction*>(QStringLiteral("ackSepet"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        EXPECT_EQ(etkin("ackSepetSecim"), d.sepetSecim);
        EXPECT_EQ(etkin("ackTumSepetSecim"), d.tumSepetSecim);
        EXPECT_EQ(etkin("ackMusteriSepetSecim"), d.musteriSepetSecim);
        ui::TGrid* sepet = p.modul<basket::SepetModulu>()->sayfa()->grid();
        // The Excel export action of the basket grid is visible only to sales support.
        EXPECT_EQ(sepet->excelAktarEylemi()->isVisible(), d.tip == app::KullaniciSatisDestek);
        // The special-price column for a representative whose record allows special prices.
        EXPECT_EQ(sepet->kolonGorunur(QStringLiteral("grdSepetViewOZELFIYAT")), d.sepetSecim);
    }
}

TEST(Moduller, TheSearchGridsLayoutReachesTheBasketGrid) {
    Program p;
    p.properties.IskKolon1 = QStringLiteral("Bayi İsk.");
    p.properties.StokDurumCaption = QStringLiteral("Merkez");
    // Only the search-lists step runs; the captions set on properties must reach the basket grid's
    // matching columns through it.
    p.oturum.adimlariCalistir(app::BaslangicYeri::AramaListeleri);
    ui::TGrid* sepet = p.modul<basket::SepetModulu>()->sayfa()->grid();
    EXPECT_EQ(sepet->kolon(QStringLiteral("grdSepetViewORAN1"))->baslik, QStringLiteral("Bayi İsk."));
    EXPECT_EQ(sepet->kolon(QStringLiteral("grdSepetViewstok_durum"))->baslik, QStringLiteral("Merkez"));
}

// ---- Timers

TEST(Moduller, NoTimerRunsBeforeStartUpAndClosingStopsThemAll) {
    Program p;
    // Nine timers, taken from both the shell's children and the modules themselves.
    const char* const adlar[] = {"tmrTakipListesi", "tmrReklam", "tmrReklam2", "tmrSiparisOnay", "TimerPos",
                                 "tmrYuruyenYazi", "tmrBannerLeft", "tmrBannerRight", "tmrFooter"};
    QList<QTimer*> hepsi;
    for (const char* ad : adlar) {
        QTimer* t = p.zamanlayici(ad);
        ASSERT_NE(t, nullptr) << ad;
        // None runs right after installation.
        EXPECT_FALSE(t->isActive()) << ad;
        hepsi << t;
    }
    p.user.Plasiyermi = QStringLiteral("E");
    p.user.KullaniciTipi = app::KullaniciSatisDestek;
    p.user.SiparisMessage = p.user.PosMessage = true;
    // Every flag that starts one of the nine is switched on.
    p.properties.UstBanner = p.properties.FooterIsActive = p.properties.YuruyenYazi = true;
    Q_EMIT p.oturum.ayarlarYuklendi();
    // The later start-up steps run after the signal, because some timers start only there (the
    // card-payment timer waits for the end of start-up).
    p.oturum.adimlariCalistir(app::BaslangicYeri::TakipListesi);
    p.oturum.adimlariCalistir(app::BaslangicYeri::Bitis);
    for (QTimer* t : hepsi)
        EXPECT_TRUE(t->isActive()) << t->objectName().toStdString();

    // The close notice must stop all nine.
    p.oturum.kapanisBildir();
    for (QTimer* t : hepsi)
        EXPECT_FALSE(t->isActive()) << t->objectName().toStdString();
}

// ---- Banner and footer arrows

TEST(Moduller, ArrowsKeepTheirDistanceFromTheRightEdgeOnceThePanelIsWideEnough) {
    Program p;
    marketing::BannerAlani* banner = p.modul<marketing::PazarlamaModulu>()->banner();
    banner->setFooterGorunur(true);
    p.kabuk.show();
    // Waits until the window is shown, so later resizes lay out the arrows.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.kabuk));
    struct Adim {
        int genislik;
        int geriX;
        int ileriX;
    };
    struct Panel {
        const char* ne;
        QWidget* panel;
        QWidget* geri;
        QWidget* ileri;
        std::vector<Adim> adimlar;
    };
    // Banner: next at 40 and previous at 64 from the right from 250 wide on; footer picture:
    // previous at 64 and next at 40 from 900 on. Narrower panels leave the arrows in place.
    const Panel paneller[] = {
        {"banner",
         p.kabuk.bannerArea(),
         banner->bannerGeri(),
         banner->bannerIleri(),
         {{600, 536, 560}, {250, 186, 210}, {249, 186, 210}, {100, 186, 210}, {1000, 936, 960}}},
        {"footer",
         banner->resim(marketing::BannerYeri::Alt),
         banner->footerGeri(),
         banner->footerIleri(),
         {{1280, 1216, 1240}, {900, 836, 860}, {899, 836, 860}, {300, 836, 860}, {1100, 1036, 1060}}},
    };
    for (const Panel& panel : paneller) {
        // Steps run in sequence on one panel, so each starts from the previous size.
        for (const Adim& a : panel.adimlar) {
            SCOPED_TRACE(std::string(panel.ne) + " " + std::to_string(a.genislik));
            // At 600 wide the banner's next arrow sits at 600-40=560 and previous at 600-64=536.
            // At 249 and 100 they keep 186 and 210 from the 250 step, then follow again at 1000.
            // The footer works the same way with 900 as its threshold.
            panel.panel->resize(a.genislik, panel.panel->height());
            EXPECT_EQ(panel.geri->x(), a.geriX);
            EXPECT_EQ(panel.ileri->x(), a.ileriX);
        }
    }
}

// ---- Reads of the subsystems that need the database

TEST(Moduller, BasketLinesAndTheRepresentativeCardAreReadFromTheDatabase) {
    TempFolder dir;
    embedded::EmbeddedDatabase db(embedded::EmbeddedFiles{dir.file(QStringLiteral("Sirket.db")), QString()});
    db.open();
    // In a freshly created database the customer has no basket line.
    EXPECT_FALSE(basket::sepetteSatirVar(db, QStringLiteral("120.01.001")));
    db.native().execute(QStringLiteral(
        "INSERT INTO TB_SEPET (CARI_KODU, STOK_KODU, MIKTAR) VALUES ('120.01.001', '6204-2RS', 2)"));
    EXPECT_TRUE(basket::sepetteSatirVar(db, QStringLiteral("120.01.001")));
    // A line counts only for its own customer code.
    EXPECT_FALSE(basket::sepetteSatirVar(db, QStringLiteral("120.01.002")));

    db.native().execute(QStringLiteral("INSERT INTO TB_PLSKAYIT (KOD, ACIKLAMA, CEPTEL, EMAIL) "
                                       "VALUES ('P01', 'Ayşe Yılmaz', '0532 111 22 33', 'ayse@belmora.com.tr')"));
    const struct {
        const char* kod;
        bool var;
    } kartlar[] = {{"P01", true}, {"P99", false}, {"", false}};
    // Only P01 is inserted, so the other codes must report no card; fields are compared only for a
    // card that was found.
    for (const auto& k : kartlar) {
        app::TProgramUser u;
        u.CariPlasiyerKodu = QLatin1String(k.kod);
        const marketing::TemsilciKarti kart = marketing::temsilciKarti(db, u);
        EXPECT_EQ(kart.var, k.var) << k.kod;
        if (k.var) {
            EXPECT_EQ(kart.ad, QStringLiteral("Ayşe Yılmaz"));
            EXPECT_EQ(kart.cepTel, QStringLiteral("0532 111 22 33"));
            EXPECT_EQ(kart.email, QStringLiteral("ayse@belmora.com.tr"));
        }
    }

    // A basket that cannot be read counts as empty.
    db.native().execute(QStringLiteral("DROP TABLE TB_SEPET"));
    EXPECT_FALSE(basket::sepetteSatirVar(db, QStringLiteral("120.01.001")));
}

}  // namespace
