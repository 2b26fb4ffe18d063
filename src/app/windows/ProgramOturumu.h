#pragma once

#include "app/ErrorHandler.h"
#include "app/GirisIslemi.h"
#include "app/Installation.h"
#include "app/TDataListeModul.h"
#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "app/windows/TfrmListeMain.h"
#include "app/windows/TfrmPreloader.h"
#include "app/windows/WindowPrompter.h"

#include <QObject>
#include <functional>
#include <memory>

namespace app {

// One run of the program from the main window's creation to its close: the login, the forced
// password change, the settings load, the representative's customer choice, the page
// preparation, the timers, the version checks, the close confirmation and ProgramClose.
class ProgramOturumu final : public QObject {
    Q_OBJECT
public:
    // Whom a customer change may offer: a representative the customer lookup under his
    // restriction lines; a customer with linked accounts the accounts of his own group
    // (`ayniCari`) only.
    struct MusteriSecimi {
        bool bagliHesaplar = false;
        QStringList plasiyerKisit;
        QString ayniCari;
    };
    // The customer choice; an empty code means none was chosen.
    using MusteriSecici = std::function<QString(const MusteriSecimi& secim)>;

    // Steps of the start-up whose work belongs to the pages built later; each runs at its place in
    // the sequence and does nothing while it is empty.
    struct Kancalar {
        std::function<void()> baslangicMesaji;    // the start-up message (notifications)
        std::function<void()> plasiyerListeleri;  // representative choice lists of the analyses
        std::function<void()> aramaListeleri;     // supplier, vehicle-make and main-category lists
        std::function<void()> kolonAyarlari;      // grid column configuration
        std::function<void()> kurulumAyarlari;    // per-installation presets
        std::function<void()> vadeUyarilari;      // overdue-debt and today's-cheques warnings
        std::function<void()> ikinciSanalPos;     // the alternative virtual-POS set-up
        std::function<void()> hizliCariPaneli;    // a representative's quick customer panel
        std::function<void()> bildirimSesi;       // notification sound for sales support
        std::function<void()> siparisBakiyeleri;  // open-order balances shown at start
    };

    ProgramOturumu(Installation installation, KurulumKimligi kimlik, MusteriSecici musteriSec);

    Kancalar& kancalar() { return m_kancalar; }
    ~ProgramOturumu() override;

    TfrmListeMain& anaPencere() { return *m_anaPencere; }
    TProperties& properties() { return *m_properties; }
    TProgramUser& user() { return m_user; }
    TDataListeModul& dataModule() { return *m_dataModule; }
    WindowPrompter& prompter() { return m_prompter; }
    ErrorHandler& hataIsleyici() { return *m_hataIsleyici; }
    TfrmPreloader& mesgulPenceresi() { return *m_mesgul; }
    const GirisDurumu& girisDurumu() const { return m_giris; }

    // The show sequence. False when the program must end (no login, no customer chosen, a
    // central switch-off, a failed update). An error in a step goes to the error handler and
    // ends the sequence there with the window open (true).
    bool baslat();

    // Closes the main window without asking (the error report's "Çıkış", a lost connection).
    void programiBitir();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool baslatmaAdimlari();
    bool girisYap();
    bool musteriSec();
    void EkranHazirla();
    bool surumKontrolu();
    void periyodikSurumKontrolu();
    bool guncellemeCalistir();
    bool kapatmaOnayi();
    void ProgramClose();
    void sifreDegistir(bool zorunlu);
    void musteriDegistir();

    Installation m_installation;
    KurulumKimligi m_kimlik;
    MusteriSecici m_musteriSecici;
    std::unique_ptr<TProperties> m_properties;
    TProgramUser m_user;
    std::unique_ptr<TfrmListeMain> m_anaPencere;
    WindowPrompter m_prompter;
    std::unique_ptr<TDataListeModul> m_dataModule;
    std::unique_ptr<TfrmPreloader> m_mesgul;
    std::unique_ptr<ErrorHandler> m_hataIsleyici;
    GirisDurumu m_giris;
    Kancalar m_kancalar;
    bool m_kapaniyor = false;
};

}  // namespace app
