#include "TakipKurulumu.h"

#include "app/Oturum.h"
#include "app/windows/TfrmListeMain.h"
#include "catalog/IStokIpuclari.h"
#include "salessupport/DestekSayfaAdlari.h"
#include "marketing/PazarlamaSayfaAdlari.h"
#include "orders/ISiparisBakiyeGorunumleri.h"
#include "orders/SiparisSayfaAdlari.h"
#include "orders/takip/BakiyeIslemleriSayfasi.h"
#include "orders/takip/MusteriSiparisSayfasi.h"
#include "orders/takip/PlasiyerSiparisSayfalari.h"
#include "orders/takip/TfrmMusteriSiparis.h"
#include "ui/grid/GridKolonHedefi.h"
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
            pencere.ac(*db, m_oturum.kullanici().CariKodu);
            m_baglam.calistir(pencere);
        });
    }

private:
    app::Oturum& m_oturum;
    app::TfrmListeMain& m_kabuk;
    takip::TakipBaglami m_baglam;
};

}  // namespace

void takipSayfalariniKur(app::Oturum& oturum, app::TfrmListeMain& kabuk, TakipKancalari kancalar) {
    using takip::TakipBaglami;
    const auto hata = [&oturum](const std::exception& e) {
        oturum.hataBildir(e);
    };
    const TakipBaglami musteriBaglami{[&oturum] { return oturum.dbSirket(); }, oturum.uyarici(), oturum.kullanici(),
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
    app::TfrmListeMain::placeInTab(onaylanmamis, bekleyenler);
    yenilendikce(onaylanmamis, [bekleyenler] { bekleyenler->yenile(); });
    QWidget* onaylanmis = kabuk.tab(siparis, QStringLiteral("tabOnaylanmisSiparisler"));
    auto* aktarilanlar = new takip::SiparisListesiSekmesi(musteriBaglami, true, onaylanmis);
    app::TfrmListeMain::placeInTab(onaylanmis, aktarilanlar);
    yenilendikce(onaylanmis, [aktarilanlar] { aktarilanlar->yenile(); });
    QWidget* bakiyeSekmesi = kabuk.tab(siparis, QStringLiteral("tabSiparisBakiyeleri"));
    auto* bakiyeler = new takip::SiparisBakiyeleriSekmesi(musteriBaglami, bakiyeSekmesi);
    app::TfrmListeMain::placeInTab(bakiyeSekmesi, bakiyeler);
    yenilendikce(bakiyeSekmesi, [bakiyeler] { bakiyeler->Getir(); });

    // The stock state's hint as the product grids give it (the catalogue's, when it offers
    // them); the balance column as the user's layout says, by the grid's name.
    bakiyeler->grid()->setIpucuSaglayici([&oturum](const ui::GridSatiri& s, const ui::GridKolonu& k) {
        const auto* ipuclari = oturum.hizmetler().hizmet<catalog::IStokIpuclari>();
        if (ipuclari == nullptr)
            return QString();
        return ipuclari->siparisBakiyeIpucu(k.alan, [&s](const QString& alan) { return s.deger(alan); });
    });
    ui::KolonDuzenleri& duzenler = kabuk.kolonDuzenleri();
    bakiyeler->setYetkiDisi([&duzenler](const QString& alan) { return duzenler.yetkiDisi(alan); });
    duzenler.kaydet(bakiyeler->grid()->objectName(), bakiyeler, new ui::GridKolonHedefi(*bakiyeler->grid()));

    QObject::connect(&oturum, &app::Oturum::ayarlarYuklendi, bakiyeler, [bakiyeler, &oturum] {
        bakiyeler->setSiparisIslemleriGorunur(oturum.kullanici().isRepresentative());
        bakiyeler->setMuadilVarYok(oturum.ayarlar().MuadilVarYok);
    });
    // The settings may ask for the open balances at start; when there are any, the user sees them.
    oturum.adimEkle(app::BaslangicYeri::SiparisBakiyeleri, [bakiyeler, &kabuk, &oturum, siparis, musteriBaglami] {
        if (!oturum.ayarlar().SiparisBakiyeGorunsun)
            return;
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
    app::TfrmListeMain::placeInTab(islemSekmesi, new takip::BakiyeIslemleriSayfasi(musteriBaglami, {kancalar.birlestir, kancalar.siparisKapat},
                                                             islemSekmesi));

    const QString plasiyer = QLatin1String(marketing::sayfa::Plasiyer);
    QWidget* plsBakiye = kabuk.tab(plasiyer, QStringLiteral("tabMusteriSiparisBakiyeleri"));
    app::TfrmListeMain::placeInTab(plsBakiye, new takip::MusteriSiparisBakiyeleriSekmesi(musteriBaglami, plsBakiye));
    QWidget* plsIrsaliye = kabuk.tab(plasiyer, QStringLiteral("tabBekleyenIrsaliyeler"));
    app::TfrmListeMain::placeInTab(plsIrsaliye, new takip::BekleyenIrsaliyelerSekmesi(musteriBaglami, kancalar.faturaDetay, plsIrsaliye));

    // The search grid's order-balance views; the object lives with the main window.
    oturum.hizmetler().sun<ISiparisBakiyeGorunumleri>(new BakiyeGorunumleri(oturum, kabuk, musteriBaglami));
}

}  // namespace orders
