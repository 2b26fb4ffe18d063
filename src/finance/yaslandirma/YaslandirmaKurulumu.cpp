/*
 * Wires the ageing features into the session and the main window. yaslandirmaKur offers a
 * YaslandirmaHizmeti as the IYaslandirmaRaporu service and reads the OzelYaslandirma switch from
 * the installation file. It adds the "Yaşlandırma Hesapla" button to the statement tab and puts
 * the regional list on the representative page, then calls hesaplamaKur. hesaplamaKur puts a
 * YaslandirmaHesaplama on its finance tab. That widget is read again each time the tab is shown,
 * and it is brought forward for a customer at login or for a representative at each customer
 * change. The service is parented to the main window, so the lambdas that capture it live no
 * longer than the window.
 */
#include "YaslandirmaKurulumu.h"

#include "app/ErrorHandler.h"
#include "app/IniFile.h"
#include "app/Oturum.h"
#include "app/windows/OrdaviaApplication.h"
#include "app/windows/TfrmListeMain.h"
#include "finance/FinansSayfaAdlari.h"
#include "finance/FinansYetkileri.h"
#include "finance/ICariHareket.h"
#include "finance/IYaslandirmaRaporu.h"
#include "ui/tools/SekmeGosterimi.h"
#include "finance/yaslandirma/BolgeYaslandirmaListesi.h"
#include "finance/yaslandirma/YaslandirmaHesaplama.h"
#include "finance/yaslandirma/YaslandirmaRaporu.h"
#include "marketing/PazarlamaSayfaAdlari.h"
#include "ui/report/RaporOnizleme.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace finance::yaslandirma {

namespace {

const QString kCariHareket = QStringLiteral("tabCariHareket");
const QString kHesaplama = QStringLiteral("tabYaslandirmaHesaplama");

// The ageing report as the session offers it; lives as long as the main window.
class YaslandirmaHizmeti final : public QObject, public IYaslandirmaRaporu {
public:
    YaslandirmaHizmeti(app::Oturum& oturum, app::TfrmListeMain& kabuk)
        : QObject(&kabuk), m_oturum(oturum), m_kabuk(kabuk) {}

    // Without a company database nothing happens. When the customer owes nothing,
    // YaslandirmaBelgesi has already said so and returns no document, so no preview opens. Any
    // error raised while building it goes to the session's error handler.
    void YaslandirmaRaporu(const QString& kod) override {
        db::Database* db = m_oturum.dbSirket();
        if (db == nullptr)
            return;
        try {
            const std::optional<ui::rapor::Belge> belge =
                YaslandirmaBelgesi({*db, m_oturum.uyarici(), m_oturum.ayarlar(), m_oturum.kullanici()}, kod);
            if (belge)
                ui::rapor::RaporOnizleme::goster(*belge, &m_kabuk);
        } catch (const std::exception& e) {
            m_oturum.hataBildir(e);
        }
    }

private:
    app::Oturum& m_oturum;
    app::TfrmListeMain& m_kabuk;
};

void hesaplamaKur(app::Oturum& oturum, app::TfrmListeMain& kabuk) {
    const QString finans = QLatin1String(sayfa::Finans);
    // Without the tab nothing of the on-screen ageing is set up, not even the login and
    // customer-change hooks.
    QWidget* sekme = kabuk.tab(finans, kHesaplama);
    if (sekme == nullptr)
        return;
    auto* hesaplama = new YaslandirmaHesaplama([&oturum] { return oturum.dbSirket(); }, oturum.uyarici());
    // If the tab does not take the widget, nothing owns it, so it is deleted here.
    if (!kabuk.setTabContent(finans, kHesaplama, hesaplama)) {
        delete hesaplama;
        return;
    }
    const auto hata = [&oturum](const std::exception& e) {
        oturum.hataBildir(e);
    };
    // Brought to the front, the tab's showing would read the same customer again.
    auto onde = std::make_shared<bool>(false);
    ui::gosterildikce(
        sekme,
        [&oturum, hesaplama, onde] {
            // On each showing while logged in, the user's customer is read again, unless calistir
            // is itself bringing the tab forward.
            if (!*onde && oturum.girisYapildi())
                hesaplama->YaslandirmaRaporu2(oturum.kullanici().CariKodu);
        },
        hata);
    const auto calistir = [&oturum, &kabuk, hesaplama, finans, hata, onde] {
        // Does nothing while the installation switch is off or the user has no customer code.
        if (!oturum.ayarlar().OzelYaslandirma || oturum.kullanici().CariKodu.isEmpty())
            return;
        // The tab is made visible before the read, so it stays visible even when the read finds no
        // rows.
        kabuk.setTabVisible(finans, kHesaplama, true);
        try {
            // No rows: the current page stays in front.
            if (!hesaplama->YaslandirmaRaporu2(oturum.kullanici().CariKodu))
                return;
        } catch (const std::exception& e) {
            hata(e);
            return;
        }
        *onde = true;
        kabuk.showPage(finans);
        kabuk.showTab(finans, kHesaplama);
        *onde = false;
    };
    // A customer at his login; a representative whenever he serves another customer.
    oturum.adimEkle(app::BaslangicYeri::Uyarilar, [&oturum, calistir] {
        if (!oturum.kullanici().isRepresentative())
            calistir();
    });
    // hesaplama is the connection's context, so the slot is dropped when the widget is destroyed.
    QObject::connect(&oturum, &app::Oturum::musteriDegisti, hesaplama,
                     [&oturum, calistir](const app::MusteriDegisimi&) {
                         if (oturum.kullanici().isRepresentative())
                             calistir();
                     });
}

}  // namespace

// A file that cannot be read counts as off. The value is upper-cased first, so "true", "True", "e"
// and "1" all turn it on, while any other text turns it off.
bool ozelYaslandirmaAcik(const QString& kurulumDosyasi) {
    const app::IniFile ini = app::IniFile::read(kurulumDosyasi);
    if (ini.status() != app::IniFile::Status::Ok)
        return false;
    const QString deger = ini.value(QStringLiteral("Finans"), QStringLiteral("OzelYaslandirma")).toUpper();
    return deger == QLatin1String("1") || deger == QLatin1String("E") || deger == QLatin1String("TRUE");
}

void yaslandirmaKur(app::Oturum& oturum, app::TfrmListeMain& kabuk) {
    // The service is created first because the button, the list and the service registry all
    // capture it.
    auto* hizmet = new YaslandirmaHizmeti(oturum, kabuk);
    oturum.hizmetler().sun<IYaslandirmaRaporu>(hizmet);
    // calistir reads this setting each time it runs, not just once at setup.
    oturum.ayarlar().OzelYaslandirma =
        ozelYaslandirmaAcik(oturum.ayarlar().installation().identityPath());

    // "Yaşlandırma Hesapla" on the statement tab: the current customer's ageing print.
    const QString finans = QLatin1String(sayfa::Finans);
    QPushButton* hesapla = kabuk.addTabButton(
        finans, kCariHareket,
        {QStringLiteral("btnYaslandirmaHesapla"), QStringLiteral("Yaşlandırma Hesapla"), 40});
    // The customer code is read at click time, so the button always uses the session's current
    // customer.
    QObject::connect(hesapla, &QPushButton::clicked, hizmet,
                     [&oturum, hizmet] { hizmet->YaslandirmaRaporu(oturum.kullanici().CariKodu); });
    // Visibility is set again each time permissions load, so the button follows the latest
    // permission row.
    QObject::connect(&oturum, &app::Oturum::yetkilerYuklendi, hesapla,
                     [hesapla](const app::YetkiSatiri& satir) {
                         hesapla->setVisible(finansYetkileri(satir).yaslandirma);
                     });

    const QString plasiyer = QLatin1String(marketing::sayfa::Plasiyer);
    auto* liste = new BolgeYaslandirmaListesi([&oturum] { return oturum.dbSirket(); }, oturum.kullanici(),
                                              [&oturum] { return oturum.girisYapildi(); });
    liste->setMesgulPencere(&kabuk.busyWindow());
    liste->setHataBildir(
        [&oturum](const std::exception& e) { oturum.hataBildir(e); });
    liste->setYaslandirmaGoster([hizmet](const QString& kod) { hizmet->YaslandirmaRaporu(kod); });
    // The statement print is the account-statement side's; nothing happens until it is offered.
    liste->setCariHareketGoster([&oturum](const QString& kod) {
        auto* cari = oturum.hizmetler().hizmet<ICariHareket>();
        if (cari == nullptr)
            return;
        try {
            cari->cariHareketGoster(kod);
        } catch (const std::exception& e) {
            oturum.hataBildir(e);
        }
    });
    // If the representative tab does not take the list, the list is deleted. The service and the
    // button stay.
    if (!kabuk.setTabContent(plasiyer, QStringLiteral("tabBolgeYaslandirma"), liste))
        delete liste;

    hesaplamaKur(oturum, kabuk);
}

}  // namespace finance::yaslandirma
