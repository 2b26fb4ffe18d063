#include "TakipKurulumu.h"

#include "app/Oturum.h"
#include "app/windows/TfrmListeMain.h"
#include "catalog/KolonDuzeni.h"
#include "catalog/StokIpuclari.h"
#include "catalog/windows/AramaSonucu.h"
#include "catalog/windows/KatalogSayfalari.h"
#include "destek/DestekSayfaAdlari.h"
#include "marketing/PazarlamaSayfaAdlari.h"
#include "orders/ISiparisBakiyeGorunumleri.h"
#include "orders/SiparisSayfaAdlari.h"
#include "orders/takip/BakiyeIslemleriSayfasi.h"
#include "orders/takip/MusteriSiparisSayfasi.h"
#include "orders/takip/PlasiyerSiparisSayfalari.h"
#include "orders/takip/TfrmMusteriSiparis.h"
#include "ui/grid/TGrid.h"
#include "ui/tools/SekmeGosterimi.h"

#include <QLayout>
#include <QVBoxLayout>

#include <memory>
#include <utility>

namespace orders {

namespace {

// The order-balance views the product search's menu opens: every customer's of one product, and
// the served customer's.
class BakiyeGorunumleri final : public QObject, public ISiparisBakiyeGorunumleri {
public:
    BakiyeGorunumleri(app::Oturum& oturum, app::TfrmListeMain& kabuk, takip::TakipBaglami baglam)
        : QObject(&kabuk), m_oturum(oturum), m_kabuk(kabuk), m_baglam(std::move(baglam)) {}

    void StokSiparisBakiyeleri(const QString& stokKodu) override {
        db::Database* db = m_oturum.dbSirket();
        if (db == nullptr)
            return;
        m_baglam.yakala([&] {
            takip::TfrmMusteriSiparis pencere(&m_kabuk);
            pencere.ac(*db, stokKodu);
            m_baglam.calistir(pencere);
        });
    }

    void CariSiparisBakiyeleri() override {
        db::Database* db = m_oturum.dbSirket();
        if (db == nullptr)
            return;
        m_baglam.yakala([&] {
            takip::TfrmMusteriSiparisCari pencere(&m_kabuk);
            pencere.ac(*db, m_oturum.user().CariKodu);
            m_baglam.calistir(pencere);
        });
    }

private:
    app::Oturum& m_oturum;
    app::TfrmListeMain& m_kabuk;
    takip::TakipBaglami m_baglam;
};

// The column layout's part for the order balances: "Bakiye" follows the user's balance code
// where the permission row allows it.
class BakiyeKolonlari final : public QObject, public catalog::KolonEkrani {
public:
    BakiyeKolonlari(takip::SiparisBakiyeleriSekmesi* sekme) : QObject(sekme), m_sekme(sekme) {}
    void setKolonGorunur(catalog::KolonGridi g, const QString& alan, bool gorunur) override {
        if (g == catalog::KolonGridi::SiparisBakiye)
            m_sekme->setKolonGorunur(alan, gorunur);
    }
    void setKolonBasligi(catalog::KolonGridi g, const QString& alan, const QString& baslik) override {
        if (g == catalog::KolonGridi::SiparisBakiye)
            m_sekme->grid()->setKolonBaslik(alan, baslik);
    }
    void setIskontoKutusuGorunur(catalog::IskontoKutusu, int, bool) override {}
    void setIskontoPanelleriGorunur(catalog::IskontoKutusu, bool) override {}
    void setPuanSekmesiGorunur(bool) override {}

private:
    takip::SiparisBakiyeleriSekmesi* m_sekme;
};

void yerlestir(QWidget* sekme, QWidget* icerik) {
    QLayout* l = sekme->layout();
    if (!l)
        l = new QVBoxLayout(sekme);
    l->addWidget(icerik);
}

}  // namespace

void takipSayfalariniKur(app::Oturum& oturum, app::TfrmListeMain& kabuk, TakipKancalari kancalar) {
    using takip::TakipBaglami;
    const auto hata = [&oturum](const std::exception& e) {
        oturum.hataBildir(e);
    };
    const TakipBaglami musteriBaglami{[&oturum] { return oturum.dbSirket(); }, oturum.prompter(), oturum.user(),
                                      [&oturum] { return oturum.girisYapildi(); }, hata, {}};
    // A customer's list is read on every showing of its tab, and again when another customer is
    // served or a card payment is taken while it is on the screen.
    const auto yenilendikce = [&musteriBaglami, &oturum](QWidget* sekme, std::function<void()> yenile) {
        ui::gosterildikce(sekme, [b = musteriBaglami, yenile] { b.yakala(yenile); });
        QObject::connect(&oturum, &app::Oturum::musteriDegisti, sekme, [sekme, b = musteriBaglami, yenile] {
            if (sekme->isVisible())
                b.yakala(yenile);
        });
        // A paid card payment may have made an order.
        QObject::connect(&oturum, &app::Oturum::odemeAlindi, sekme, [sekme, b = musteriBaglami, yenile] {
            if (sekme->isVisible())
                b.yakala(yenile);
        });
    };

    // The customer's orders page: each showing of a tab reads its list again.
    const QString siparis = QLatin1String(sayfa::Siparis);
    QWidget* onaylanmamis = kabuk.tab(siparis, QStringLiteral("tabOnaylanmamisSiparisler"));
    auto* bekleyenler = new takip::SiparisListesiSekmesi(musteriBaglami, false, onaylanmamis);
    yerlestir(onaylanmamis, bekleyenler);
    yenilendikce(onaylanmamis, [bekleyenler] { bekleyenler->yenile(); });
    QWidget* onaylanmis = kabuk.tab(siparis, QStringLiteral("tabOnaylanmisSiparisler"));
    auto* aktarilanlar = new takip::SiparisListesiSekmesi(musteriBaglami, true, onaylanmis);
    yerlestir(onaylanmis, aktarilanlar);
    yenilendikce(onaylanmis, [aktarilanlar] { aktarilanlar->yenile(); });
    QWidget* bakiyeSekmesi = kabuk.tab(siparis, QStringLiteral("tabSiparisBakiyeleri"));
    auto* bakiyeler = new takip::SiparisBakiyeleriSekmesi(musteriBaglami, bakiyeSekmesi);
    yerlestir(bakiyeSekmesi, bakiyeler);
    yenilendikce(bakiyeSekmesi, [bakiyeler] { bakiyeler->Getir(); });

    // The stock state's hint as the product grids give it; the balance column as the user's layout says.
    auto ipuclari = std::make_shared<catalog::StokIpuclari>([&oturum]() -> db::Database& { return *oturum.dbSirket(); },
                                                            oturum.user(), oturum.properties());
    bakiyeler->grid()->setIpucuSaglayici([ipuclari](const ui::GridSatiri& s, const ui::GridKolonu& k) {
        return ipuclari->siparisBakiyeIpucu(k.alan, [&s](const QString& alan) { return s.deger(alan); });
    });
    if (auto* katalog = kabuk.findChild<catalog::KatalogSayfalari*>())
        katalog->sonuc().addDigerKolonEkrani(new BakiyeKolonlari(bakiyeler));
    QObject::connect(&oturum, &app::Oturum::yetkilerYuklendi, bakiyeler,
                     [bakiyeler](const app::Yetkiler& y) { bakiyeler->setYetkiler(y); });

    QObject::connect(&oturum, &app::Oturum::ayarlarYuklendi, bakiyeler, [bakiyeler, &oturum] {
        bakiyeler->setSiparisIslemleriGorunur(oturum.user().isRepresentative());
        bakiyeler->setMuadilVarYok(oturum.properties().MuadilVarYok);
    });
    // The settings may ask for the open balances at start; when there are any, the user sees them.
    oturum.adimEkle(app::BaslangicYeri::SiparisBakiyeleri, [bakiyeler, &kabuk, siparis, musteriBaglami] {
        musteriBaglami.yakala([&] {
            bakiyeler->Getir();
            if (bakiyeler->grid()->satirSayisi() == 0)
                return;
            kabuk.selectTab(siparis, QStringLiteral("tabSiparisBakiyeleri"));
            kabuk.showPage(siparis);
        });
    });

    // Sales support works the balance requests off in the closing and merging windows.
    QWidget* islemSekmesi =
        kabuk.tab(QLatin1String(destek::sayfa::SatisDestek), QStringLiteral("tabSiparisBakiyeIslemleri"));
    yerlestir(islemSekmesi, new takip::BakiyeIslemleriSayfasi(musteriBaglami, {kancalar.birlestir, kancalar.siparisKapat},
                                                             islemSekmesi));

    const QString plasiyer = QLatin1String(marketing::sayfa::Plasiyer);
    QWidget* plsBakiye = kabuk.tab(plasiyer, QStringLiteral("tabMusteriSiparisBakiyeleri"));
    yerlestir(plsBakiye, new takip::MusteriSiparisBakiyeleriSekmesi(musteriBaglami, plsBakiye));
    QWidget* plsIrsaliye = kabuk.tab(plasiyer, QStringLiteral("tabBekleyenIrsaliyeler"));
    yerlestir(plsIrsaliye, new takip::BekleyenIrsaliyelerSekmesi(musteriBaglami, kancalar.faturaDetay, plsIrsaliye));

    // The search grid's order-balance views; the object lives with the main window.
    oturum.hizmetler().sun<ISiparisBakiyeGorunumleri>(new BakiyeGorunumleri(oturum, kabuk, musteriBaglami));
}

}  // namespace orders
