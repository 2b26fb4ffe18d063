/*
 * Wires the statement tab into the main window's finance page. It builds a CariHareketSekmesi
 * inside the existing tab, registers its grid with the column layouts, and adds three buttons
 * whose work reports exceptions through the session's error handler. It offers the tab to other
 * modules as the ICariHareket service and connects session signals that empty the statement or
 * show and hide the monthly debt panel. FinansAcilisi asks for the account password when the
 * statement tab comes up and remembers it until the finance page is hidden or "Finans" is pressed
 * again. Nothing is built when the finance page has no statement tab.
 */
#include "CariHareketKurulumu.h"

#include "app/Oturum.h"
#include "app/windows/OrdaviaApplication.h"
#include "app/windows/TfrmListeMain.h"
#include "app/windows/TfrmPreloader.h"
#include "catalog/windows/KatalogSayfaAdlari.h"
#include "finance/FinansSayfaAdlari.h"
#include "finance/ICariHareket.h"
#include "finance/IFaturaDetay.h"
#include "finance/ekstre/CariHareketSekmesi.h"
#include "finance/ekstre/TfrmMusteriBilgi.h"
#include "finance/ekstre/TfrmNetsisSifre.h"
#include "ui/core/GridKolonu.h"
#include "ui/core/KisayolKaydi.h"
#include "ui/core/KolonDuzenleri.h"
#include "ui/grid/GridKolonHedefi.h"
#include "ui/grid/TGrid.h"

#include <QAction>
#include <QPushButton>
#include <QTabWidget>

namespace finance::ekstre {

namespace {

// Object names of the finance page's tabs as the shell looks them up; kCariHareket is the tab this
// file fills, kBankaHesaplari the fallback target of "Finans".
const QString kCariHareket = QStringLiteral("tabCariHareket");
const QString kBankaHesaplari = QStringLiteral("tabBankaHesaplari");

// The opening of the finance page by its button and the account password. The flag says the
// password was given in this visit of the page; leaving the page or pressing "Finans" clears it.
class FinansAcilisi final : public QObject {
public:
    FinansAcilisi(app::Oturum& oturum, app::TfrmListeMain& kabuk, QObject* sahip)
        : QObject(sahip), m_oturum(oturum), m_kabuk(kabuk), m_finans(QLatin1String(sayfa::Finans)) {}

    // "Finans": the statement tab when it is visible, otherwise the bank accounts; the chosen
    // tab's showing runs again even when it was the current one.
    void finansDugmesi() {
        // Cleared before anything else, so each press of "Finans" asks for the password again once
        // the statement tab is shown, even within the same visit.
        m_sifreVerildi = false;
        QTabWidget* sekmeler = m_kabuk.pageTabs(m_finans);
        if (sekmeler == nullptr)
            return;
        // When the statement tab is hidden, the bank accounts tab is the target and no password is
        // asked.
        const QString hedef = m_kabuk.isTabVisible(m_finans, kCariHareket) ? kCariHareket : kBankaHesaplari;
        QWidget* sekme = m_kabuk.tab(m_finans, hedef);
        if (sekme == nullptr)
            return;
        // selectTab changes the current tab, which emits currentChanged and reaches sekmeDegisti;
        // returning here avoids running the showing twice. A tab that is already current emits
        // nothing, so the branch below runs the showing by hand.
        if (sekmeler->currentWidget() != sekme) {
            m_kabuk.selectTab(m_finans, hedef);  // its showing follows the tab change
            return;
        }
        if (hedef == kCariHareket) {
            cariHareketGosterildi();
        } else if (sekme->isVisible()) {
            // Hiding and showing a visible tab delivers its hide and show events again, so the
            // bank accounts tab redoes its work on show; a tab that is not visible is left alone.
            sekme->hide();
            sekme->show();
        }
    }

    // Only the finance page's own hiding clears the flag; hiding any other page keeps the given
    // password.
    void sayfaGizlendi(const QString& ad) {
        if (ad == m_finans)
            m_sifreVerildi = false;
    }

    void sekmeDegisti(QWidget* sekme) {
        // The finance page must also be the current page, so the current tab changing while the
        // page is in the background asks for nothing.
        if (sekme != nullptr && sekme == m_kabuk.tab(m_finans, kCariHareket) &&
            m_kabuk.currentPageName() == m_finans)
            cariHareketGosterildi();
    }

    bool sifreVerildi() const { return m_sifreVerildi; }

private:
    void cariHareketGosterildi() {
        const app::TProgramUser& u = m_oturum.kullanici();
        // The password is asked only when Plasiyermi is exactly "H", the settings ask for it, and
        // it has not been given in this visit.
        if (u.Plasiyermi != QLatin1String("H") || !m_oturum.ayarlar().IsHesapPassword || m_sifreVerildi)
            return;
        db::Database* db = m_oturum.dbSirket();
        if (db == nullptr)
            return;
        // When IslemSorgu returns true the flag spares later showings; otherwise the user is sent
        // to the search page, through actArama when the toolbar has it so that action's own
        // connected work runs, else by showing the page directly.
        if (IslemSorgu(*db, u, m_oturum.uyarici(), &m_kabuk)) {
            m_sifreVerildi = true;
            return;
        }
        if (QAction* arama = m_kabuk.toolAction(QStringLiteral("actArama")))
            arama->trigger();
        else
            m_kabuk.showPage(QLatin1String(catalog::sayfa::Arama));
    }

    app::Oturum& m_oturum;
    app::TfrmListeMain& m_kabuk;
    const QString m_finans;
    bool m_sifreVerildi = false;
};

// The printed statement of any customer, for the region ageing list's "Cari Hareket Göster".
class CariHareketGosterici final : public QObject, public ICariHareket {
public:
    // Parented to the tab, so the service object is destroyed together with it.
    explicit CariHareketGosterici(CariHareketSekmesi* sekme) : QObject(sekme), m_sekme(sekme) {}
    // Prints the statement of the code it is given, not of the served customer.
    void cariHareketGoster(const QString& kod) override { m_sekme->CariHareketRaporu(kod); }

private:
    CariHareketSekmesi* m_sekme;
};

}  // namespace

CariHareketSekmesi* cariHareketKur(app::Oturum& oturum, app::TfrmListeMain& kabuk) {
    const QString finans = QLatin1String(sayfa::Finans);
    // Without the statement tab the function returns before creating anything or connecting any
    // signal.
    QWidget* tab = kabuk.tab(finans, kCariHareket);
    if (tab == nullptr)
        return nullptr;
    // Captures the session by reference, so the session must outlive the tab and every connection
    // made below.
    const auto hata = [&oturum](const std::exception& e) {
        oturum.hataBildir(e);
    };
    // The database is passed as a getter, so each load reads the session's current company
    // database rather than one fixed here.
    auto* sekme = new CariHareketSekmesi(
        CariHareketBaglami{[&oturum] { return oturum.dbSirket(); }, oturum.kullanici(), oturum.ayarlar(),
                           oturum.uyarici(), &kabuk.busyWindow(), hata},
        tab);
    app::TfrmListeMain::placeInTab(tab, sekme);
    // The presets show "Kargo Nerede" through the column layouts.
    kabuk.kolonDuzenleri().kaydet(sekme->grid()->objectName(), sekme->grid(),
                                  new ui::GridKolonHedefi(*sekme->grid()));

    // The tab's buttons stand in its button area, beside whatever other modules add there.
    const auto dugme = [&](const char* ad, const char* baslik, int sira, std::function<void()> is) {
        QPushButton* b =
            kabuk.addTabButton(finans, kCariHareket, {QLatin1String(ad), QString::fromUtf8(baslik), sira});
        // Each button's work runs inside a try block so a thrown exception goes to the session's
        // error handler instead of leaving a Qt slot; the connection's context is the tab, so it
        // ends with the tab.
        QObject::connect(b, &QPushButton::clicked, sekme, [is = std::move(is), hata] {
            try {
                is();
            } catch (const std::exception& e) {
                hata(e);
            }
        });
    };
    dugme("btnCariHesapGetir", "Cari Hesap Getir", 10, [sekme] { sekme->Getir(); });
    // The customer code is read at click time, so after a customer change the print follows the
    // newly served customer.
    dugme("btnCariHesapYazdir", "Cari Hesap Yazdır", 20,
          [sekme, &oturum] { sekme->CariHareketRaporu(oturum.kullanici().CariKodu); });
    dugme("btnOncekiSene", "Önceki Sene ", 30, [sekme] { sekme->oncekiSene(); });
    sekme->setButonAlani(kabuk.tabButtonArea(finans, kCariHareket));
    // Other modules reach the printed statement of any customer through this service.
    oturum.hizmetler().sun<ICariHareket>(new CariHareketGosterici(sekme));

    sekme->setFaturaAcici([&oturum, &kabuk](const QString& faturaNo, const QDate& tarih) {
        // The invoice detail service is looked up on each double click, so one offered after this
        // setup is still found; without it the opener returns false and nothing opens.
        IFaturaDetay* detay = oturum.hizmetler().hizmet<IFaturaDetay>();
        if (detay == nullptr)
            return false;
        detay->faturaDetayGoster(faturaNo, oturum.kullanici().CariKodu, tarih, kabuk.customerName(), &kabuk);
        return true;
    });

    // Another customer served: his statement is loaded only on request.
    QObject::connect(&oturum, &app::Oturum::musteriSecimiBitti, sekme,
                     [sekme] { sekme->CariHareketTemizle(); });
    // Both the end of a customer selection and a customer change empty the grid and zero the
    // totals; the new customer's rows wait for "Cari Hesap Getir".
    QObject::connect(&oturum, &app::Oturum::musteriDegisti, sekme, [sekme] { sekme->CariHareketTemizle(); });
    // The panel's visibility follows the settings each time they load; Getir checks the same
    // setting on its own before reading the monthly debt.
    QObject::connect(&oturum, &app::Oturum::ayarlarYuklendi, sekme,
                     [sekme, &oturum] { sekme->setAylikBorcGorunur(oturum.ayarlar().AylikBorcGoster); });

    // Parented to the tab, so the password state and its connections end with the tab.
    auto* acilis = new FinansAcilisi(oturum, kabuk, sekme);
    if (QAction* finansDugmesi = kabuk.toolAction(QStringLiteral("actFinans")))
        QObject::connect(finansDugmesi, &QAction::triggered, acilis, [acilis] { acilis->finansDugmesi(); });
    QObject::connect(&kabuk, &app::TfrmListeMain::pageHidden, acilis,
                     [acilis](const QString& ad) { acilis->sayfaGizlendi(ad); });
    // currentChanged gives an index; widget() yields null for an invalid one, which sekmeDegisti
    // ignores.
    if (QTabWidget* sekmeler = kabuk.pageTabs(finans))
        QObject::connect(sekmeler, &QTabWidget::currentChanged, acilis,
                         [acilis, sekmeler](int i) { acilis->sekmeDegisti(sekmeler->widget(i)); });

    if (QAction* bilgi = kabuk.toolAction(QStringLiteral("actMusteriBilgileri"))) {
        // WindowShortcut makes Ctrl+X work anywhere in the main window, not only when the toolbar
        // has focus; it is also listed among the representative's shortcuts.
        bilgi->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
        bilgi->setShortcutContext(Qt::WindowShortcut);
        ui::kisayolKaydet(ui::KisayolListesi::Plasiyer, QStringLiteral("Ctrl + X"),
                          QStringLiteral("Müşteri Bilgileri"));
        QObject::connect(bilgi, &QAction::triggered, sekme, [&oturum, &kabuk] {
            // Users who are not representatives get nothing from the action.
            if (!oturum.kullanici().isRepresentative())
                return;
            // A modal dialog built on the stack from the session's customer fields; it is
            // destroyed when exec returns.
            TfrmMusteriBilgi pencere(oturum.kullanici(), &kabuk);
            pencere.exec();
        });
    }
    return sekme;
}

}  // namespace finance::ekstre
