#pragma once

#include "app/AyarlariYukle.h"
#include "app/MusteriYukle.h"
#include "app/Prompter.h"
#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "catalog/windows/AramaSonucu.h"
#include "db/Database.h"

#include <QObject>
#include <QSettings>
#include <functional>
#include <memory>

class QAction;

namespace app {
class ProgramOturumu;
class TfrmListeMain;
}  // namespace app

namespace catalog {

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
};

// The search page, its result grid and panel, the search-log page and the main window's
// search actions (actBul Enter, actTemizle F3, ackHizliArama Ctrl+F, actUrunBilgileri F12,
// actStokKoduKopyala Ctrl+C), built into the main window it belongs to.
class KatalogSayfalari final : public QObject, public app::AyarlarEkrani, public app::MusteriEkrani {
    Q_OBJECT
public:
    KatalogSayfalari(app::TfrmListeMain& anaPencere, KatalogBaglami baglam);
    ~KatalogSayfalari() override;

    AramaSayfasi& aramaSayfasi() const { return *m_arama; }
    AramaSonucu& sonuc() const { return *m_sonuc; }
    AramaSorgulamaSayfasi* sorgulamaSayfasi() const { return m_sorgulama; }
    // The hooks other parts of the program fill (SiparisEkle, the picture window, ...).
    AramaKancalari& kancalar() const { return m_sonuc->kancalar(); }
    QAction* eylem(const QString& ad) const;

    // ---- Start-up steps (ProgramOturumu's hooks)
    // Page preparation from the settings: captions, legend, row colours, the catalogue-view
    // switch; then the supplier, vehicle-make and main-category lists.
    void aramaListeleri();
    // GetGridValues for the user.
    void kolonAyarlari();
    // The installation presets.
    void kurulumAyarlari();

    // "Alan Ayarları": the column-settings dialog, run modally (or by `pencereCalistir` when set).
    void alanAyarlari();
    std::function<void(QDialog&)> pencereCalistir;

    void genislikleriKaydet() const;

    // ---- The central settings that land on the search grid (through the main window)
    // The start-up catalogue view: the procedure name carries the whole switch, the picture
    // column and the view button follow from it.
    void setSearchProcedureName(const QString& ad) override;
    void setRenkStili(int sira, const QColor& renk) override;
    void setUrunBilgileriVisible(bool gorunur) override;
    void setAramaExcelAktarVisible(bool gorunur) override;

    // ---- Another customer is served: the search runs again for him, or empties
    bool vrtkontrol() const override;
    void aramayiTekrarla() override;
    void aramaSonuclariniTemizle() override;

private:
    void eylemleriKur();
    std::unique_ptr<QSettings> ayarDeposu() const;

    app::TfrmListeMain& m_anaPencere;
    KatalogBaglami m_baglam;
    AramaSonucu* m_sonuc = nullptr;
    AramaSayfasi* m_arama = nullptr;
    AramaSorgulamaSayfasi* m_sorgulama = nullptr;
    SatirRenkleri m_renkler;
};

// Builds the search pages into the session's main window and fills the session's start-up hooks
// (aramaListeleri, kolonAyarlari, kurulumAyarlari). The pages live as long as the window.
KatalogSayfalari& katalogSayfalariniKur(app::ProgramOturumu& oturum);

}  // namespace catalog
