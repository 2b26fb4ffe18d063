#pragma once

#include "app/Oturum.h"
#include "app/Prompter.h"
#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "app/windows/Modul.h"
#include "catalog/windows/AramaSonucu.h"
#include "db/Database.h"

#include <QObject>
#include <QSettings>
#include <functional>
#include <memory>

class QAction;
class QDialog;

namespace app {
class TfrmListeMain;
}  // namespace app

namespace catalog {

class AramaLejanti;
class AramaSayfasi;
class AramaSorgulamaSayfasi;

// What the search pages need from the running program.
struct KatalogBaglami {
    std::function<db::Database*()> dbSirket;
    const app::TProperties* properties = nullptr;
    const app::TProgramUser* user = nullptr;
    app::Prompter* prompter = nullptr;
    // Where the column widths live between runs; the per-user default when empty.
    std::function<std::unique_ptr<QSettings>()> ayarDeposu;
    std::function<bool()> baglantiKontrol;
    std::function<void(bool)> mesgulPenceresi;  // the busy window: shown (true) or hidden
    std::function<int()> aktifSaniye;           // the session's active time so far
};

// The catalogue's pages in the main window: the search page with its result grid, panel and
// legend, the stock, catalogue, OEM-price and portal pages, the search-log tab on the
// sales-support page, their tool buttons and the search actions (actBul Enter, actTemizle F3,
// ackHizliArama Ctrl+F, actUrunBilgileri F12, actStokKoduKopyala Ctrl+C).
class KatalogSayfalari final : public QObject {
    Q_OBJECT
public:
    KatalogSayfalari(app::TfrmListeMain& anaPencere, KatalogBaglami baglam);
    ~KatalogSayfalari() override;

    AramaSayfasi& aramaSayfasi() const { return *m_arama; }
    AramaSonucu& sonuc() const { return *m_sonuc; }
    AramaLejanti& lejant() const { return *m_lejant; }
    AramaSorgulamaSayfasi* sorgulamaSayfasi() const { return m_sorgulama; }
    // The hooks other parts of the program fill (SiparisEkle, the picture window, ...).
    AramaKancalari& kancalar() const { return m_sonuc->kancalar(); }
    QAction* eylem(const QString& ad) const;

    // ---- Start-up steps
    // Start tab, legends and the "Araç" column from the settings.
    void ekranHazirla();
    // Captions, hint texts and row colours; then the supplier, vehicle-make and main-category lists.
    void aramaListeleri();
    // GetGridValues for the user.
    void kolonAyarlari();
    // The installation presets.
    void kurulumAyarlari();

    // ---- What the session announces
    // The central settings: catalogue view, row colours, F12, the export item, the portal button.
    void ayarlariUygula();
    void yetkileriUygula(const KatalogYetkileri& yetkiler);
    // Another customer: the search runs again for him, or the list empties. Nothing happens
    // while the page that follows the customer is on the screen.
    void musteriDegisti(const app::MusteriDegisimi& degisim);

    // "Alan Ayarları": the column-settings dialog, run modally (or by `pencereCalistir` when set).
    void alanAyarlari();
    std::function<void(QDialog&)> pencereCalistir;

    void genislikleriKaydet() const;

private:
    void sayfalariKaydet();
    void eylemleriKur();
    std::unique_ptr<QSettings> ayarDeposu() const;

    app::TfrmListeMain& m_anaPencere;
    KatalogBaglami m_baglam;
    AramaSonucu* m_sonuc = nullptr;
    AramaSayfasi* m_arama = nullptr;
    AramaLejanti* m_lejant = nullptr;
    AramaSorgulamaSayfasi* m_sorgulama = nullptr;
    SatirRenkleri m_renkler;
};

}  // namespace catalog
