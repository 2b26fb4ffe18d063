#pragma once

#include "app/GirisHafizasi.h"
#include "app/Prompter.h"

#include <QString>

#include <functional>

namespace app {

// The fixed password given to new accounts; a login with it must change it at once.
inline constexpr char kIlkSifre[] = "ilk";

// Program-wide login state; the main window reads it after the login window has closed.
struct GirisDurumu {
    bool girisYapildi = false;      // true only after a successful login
    bool ilkSifreDegisimi = false;  // the successful login used the initial password
};

// What the login window holds when a close is requested.
struct GirisBilgileri {
    QString kullaniciKodu;
    QString sifre;
    bool local = false;
    bool sifreHatirla = false;
};

// What the window does with a close request.
enum class GirisKarari {
    Kapat,           // let the window close
    AcikKal,         // refuse the close; the user tries again
    SifreyeOdaklan,  // refuse the close and put the focus in the password box
};

// How the login window answers one result code of the login test.
struct GirisSonucuDavranisi {
    QString mesaj;  // shown with UyariGoster kind 1; empty: nothing is shown
    GirisKarari karar = GirisKarari::Kapat;
};
GirisSonucuDavranisi girisSonucuDavranisi(int sonucKodu);

// The close algorithm of the login window, without the window: runs the login test, tells the
// user what went wrong and says whether the window may close. Every close request comes here;
// a request that arrives while a run is in progress (the update wizard closing the window, a
// close from inside the login test) passes straight through.
class GirisIslemi final {
public:
    using GirisTesti = std::function<int(const QString& kullaniciKodu, const QString& sifre, int girisSekli)>;

    GirisIslemi(Prompter& prompter, GirisTesti girisTesti, const GirisHafizasi& hafiza, GirisDurumu& durum,
                int girisSekli, int terminalNo);

    // Optional hooks; unset ones are skipped.
    std::function<void(bool)> localBaglanti;           // TProperties::setLocalConnection
    std::function<void(const QString&)> musteriYukle;  // MusteriYukle for a customer login
    std::function<bool()> yeniSurumVar;                // the update service has a newer version
    std::function<void()> guncellemeSihirbazi;         // runs the update wizard
    std::function<void()> mesgulGoster;                // busy window, painted at once
    std::function<void()> mesgulGizle;

    // Armed when the window is shown; until then close requests pass through.
    void kur() { m_kurulu = true; }
    bool kurulu() const { return m_kurulu; }

    // `giris`: closed with "Giriş" (result OK) rather than "Vazgeç"/Esc/close box. An exception
    // from the login test reaches the caller with the guard rearmed and the busy window hidden;
    // the window then stays open.
    GirisKarari kapatmaIstegi(bool giris, const GirisBilgileri& bilgiler);

    // After the window has closed, accepted or not: the remembered values.
    void kapandiktanSonra(const GirisBilgileri& bilgiler) const;

private:
    GirisKarari girisYap(const GirisBilgileri& bilgiler);

    Prompter& m_prompter;
    GirisTesti m_girisTesti;
    const GirisHafizasi& m_hafiza;
    GirisDurumu& m_durum;
    int m_girisSekli;
    int m_terminalNo;
    bool m_kurulu = false;
};

}  // namespace app
