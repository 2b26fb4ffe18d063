/*
 * Connects the catalogue pages to the session and the main window: it builds a KatalogBaglami of
 * callbacks, creates the pages, offers StokIpuclari as the IStokIpuclari service, registers the
 * start-up steps and connects session and window signals. The callbacks capture the session and
 * the shell by reference, so both must outlive the pages. The basket and order-balance services
 * are looked up each time a hook runs, so a subsystem that offers nothing makes its hook do
 * nothing instead of failing at set-up.
 */
#include "catalog/KatalogModulu.h"

#include "app/ProgramAktif.h"
#include "app/Oturum.h"
#include "app/windows/TfrmListeMain.h"
#include "app/windows/TfrmPreloader.h"
#include "basket/ISiparisEkle.h"
#include "catalog/windows/AramaSayfasi.h"
#include "catalog/windows/KatalogSayfaAdlari.h"
#include "catalog/windows/KatalogSayfalari.h"
#include "catalog/StokIpuclari.h"
#include "orders/ISiparisBakiyeGorunumleri.h"

#include <QAction>

namespace catalog {

// Defined here rather than in the header so that the unique_ptr member is destroyed where
// StokIpuclari is a complete type; the header only declares it.
KatalogModulu::KatalogModulu() = default;
KatalogModulu::~KatalogModulu() = default;

void KatalogModulu::kur(app::Oturum& oturum, app::TfrmListeMain& kabuk) {
    KatalogBaglami b;
    // The connection is fetched on every call, not stored, so a connection the session opens later
    // is still reached.
    b.dbSirket = [&oturum] { return oturum.dbSirket(); };
    b.properties = &oturum.ayarlar();
    b.user = &oturum.kullanici();
    b.prompter = &oturum.uyarici();
    b.baglantiKontrol = [&oturum] { return oturum.baglantiKontrol(); };
    b.mesgulPenceresi = [&kabuk](bool goster) {
        if (goster)
            kabuk.busyWindow().goster();
        else
            kabuk.busyWindow().gizle();
    };
    b.aktifSaniye = [&oturum] { return oturum.aktifSaniye(); };
    // The context is moved into the pages; from here on its callbacks belong to them.
    m_sayfalar = new KatalogSayfalari(kabuk, std::move(b));
    KatalogSayfalari* s = m_sayfalar;

    // The other product grids (the basket, the order balances) word their stock hints as the
    // search grid does.
    m_ipuclari = std::make_unique<StokIpuclari>([&oturum]() -> db::Database& { return *oturum.dbSirket(); },
                                                oturum.kullanici(), oturum.ayarlar());
    // Only a raw pointer is handed over; the module's unique_ptr keeps the object alive for as
    // long as the module exists.
    oturum.hizmetler().sun<IStokIpuclari>(m_ipuclari.get());

    using app::BaslangicYeri;
    oturum.adimEkle(BaslangicYeri::EkranHazirla, [s] { s->ekranHazirla(); });
    oturum.adimEkle(BaslangicYeri::AramaListeleri, [s] { s->aramaListeleri(); });
    oturum.adimEkle(BaslangicYeri::KolonAyarlari, [s] { s->kolonAyarlari(); });
    oturum.adimEkle(BaslangicYeri::KurulumAyarlari, [s] { s->kurulumAyarlari(); });
    // The pages act as the connection's context object, so under Qt's rules the connection is
    // removed when the pages are destroyed.
    QObject::connect(&oturum, &app::Oturum::ayarlarYuklendi, s, [s] { s->ayarlariUygula(); });
    QObject::connect(&oturum, &app::Oturum::yetkilerYuklendi, s,
                     [s](const app::YetkiSatiri& satir) { s->yetkileriUygula(katalogYetkileri(satir)); });
    QObject::connect(&oturum, &app::Oturum::musteriDegisti, s,
                     [s](const app::MusteriDegisimi& d) { s->musteriDegisti(d); });
    // A customer change starts from a clean search.
    QObject::connect(&oturum, &app::Oturum::musteriSecimiBasladi, s, [s] { s->aramaSayfasi().Temizle(); });
    // Enter on a product opens the basket's add-to-basket dialog.
    s->kancalar().SiparisEkle = [&oturum](const QString& kod, const QString& yer) {
        // Looked up at each Enter; without a basket service the key does nothing.
        if (auto* ekle = oturum.hizmetler().hizmet<basket::ISiparisEkle>())
            ekle->SiparisEkle(kod, yer);
    };
    // The order-balance views are the orders subsystem's; representatives get them in the menu
    // when it offers them.
    s->kancalar().stokSiparisBakiyeleri = [&oturum](const QString& kod) {
        if (auto* g = oturum.hizmetler().hizmet<orders::ISiparisBakiyeGorunumleri>())
            g->StokSiparisBakiyeleri(kod);
    };
    // The customer-balance view takes no product, so the code is ignored.
    s->kancalar().cariSiparisBakiyeleri = [&oturum](const QString&) {
        if (auto* g = oturum.hizmetler().hizmet<orders::ISiparisBakiyeGorunumleri>())
            g->CariSiparisBakiyeleri();
    };
    // A second handler on the same signal: both actions show only for a representative and only
    // when the orders subsystem offers its views; an action the pages do not have is skipped.
    QObject::connect(&oturum, &app::Oturum::ayarlarYuklendi, s, [s, &oturum] {
        const bool goster = oturum.kullanici().isRepresentative() &&
                            oturum.hizmetler().hizmet<orders::ISiparisBakiyeGorunumleri>() != nullptr;
        for (const char* ad : {"actStokSiparisBakiyeleri", "actCariSiparisBakiyeleri"})
            if (QAction* eylem = s->eylem(QLatin1String(ad)))
                eylem->setVisible(goster);
    });

    // Showing the search page while logged in asks whether the program is still switched on.
    QObject::connect(&kabuk, &app::TfrmListeMain::pageShown, s, [&oturum](const QString& ad) {
        // Any other page, or any page before login, triggers no check.
        if (ad != QLatin1String(sayfa::Arama) || !oturum.girisYapildi())
            return;
        db::Database* db = oturum.dbSirket();
        // Without a company connection nothing is checked; when ProgramAktifMi reports false, the
        // session ends the program.
        if (db != nullptr && !app::ProgramAktifMi(*db, oturum.kullanici().KullaniciTipi, oturum.uyarici()))
            oturum.programiBitir();
    });
}

}  // namespace catalog
