#pragma once

#include "app/BaglantiUretici.h"
#include "app/ErrorHandler.h"
#include "app/Installation.h"
#include "app/Oturum.h"
#include "app/TDataListeModul.h"
#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "app/windows/TfrmListeMain.h"
#include "app/windows/WindowPrompter.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

namespace app {

// One run of the program from the main window's creation to its close: the login, the forced
// password change, the settings load, the customer choice, the page preparation, the version
// checks, the close confirmation and ProgramClose. The subsystems take part through the
// session's events and start-up places; this class names none of them.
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

    // `baglantilar`: what the data module opens the installation's connections and ERP kernels
    // with (the program chooses them for the installation's engine).
    ProgramOturumu(Installation installation, KurulumKimligi kimlik, BaglantiUretici baglantilar,
                   MusteriSecici musteriSec);
    ~ProgramOturumu() override;

    Oturum& oturum() { return *m_oturum; }
    TfrmListeMain& anaPencere() { return *m_anaPencere; }
    TProperties& ayarlar() { return *m_properties; }
    TProgramUser& kullanici() { return m_user; }
    TDataListeModul& veriModulu() { return *m_dataModule; }
    WindowPrompter& uyarici() { return m_prompter; }
    ErrorHandler& hataIsleyici() { return *m_hataIsleyici; }
    const GirisDurumu& girisDurumu() const { return m_oturum->girisDurumu(); }
    QTimer& TimerVersiyonKontrol() { return m_timerVersiyonKontrol; }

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
    void cekirdekDugmeleriniKur();

    Installation m_installation;
    KurulumKimligi m_kimlik;
    MusteriSecici m_musteriSecici;
    std::unique_ptr<TProperties> m_properties;
    TProgramUser m_user;
    std::unique_ptr<TfrmListeMain> m_anaPencere;
    WindowPrompter m_prompter;
    std::unique_ptr<TDataListeModul> m_dataModule;
    std::unique_ptr<ErrorHandler> m_hataIsleyici;
    std::unique_ptr<Oturum> m_oturum;
    QTimer m_timerVersiyonKontrol;
    bool m_kapaniyor = false;
};

}  // namespace app
