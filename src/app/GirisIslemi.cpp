/*
 * Decides what a close request of the login window leads to. girisSonucuDavranisi turns a
 * login-test result code into a message and a GirisKarari. GirisIslemi guards against re-entry
 * with m_kurulu, runs the update check and the login test, and records a success in GirisHafizasi
 * and the shared GirisDurumu. On a failure it warns through the Prompter. kapandiktanSonra then
 * hands the check boxes and password to GirisHafizasi::kapanis.
 */
#include "GirisIslemi.h"

#include "app/TDataListeModul.h"


namespace app {

// The demo accounts are handed out with the server's initial password; both sides must agree.

GirisSonucuDavranisi girisSonucuDavranisi(int sonucKodu) {
    // Only GirisBaglantiYok and GirisSifreYanlis keep the window open. Codes not listed close it
    // and show nothing.
    switch (sonucKodu) {
        case GirisKabul:
            return {{}, GirisKarari::Kapat};
        case GirisBaglantiYok:
            return {QStringLiteral("Veritabanına bağlanılamadı,Daha sonra tekrar deneyiniz..."),
                    GirisKarari::AcikKal};
        case GirisTanimHatali:
            return {QStringLiteral("Tanımlamalarınızla ilgili bir problem var. Satıcınızı arayın"),
                    GirisKarari::Kapat};
        case GirisPortKapali:
            return {QStringLiteral("Ana makinaya ulaşılamadı... Internet bağlantınızı kontrol edin,yada "
                                   "Satıcı firma ile görüşünüz.."),
                    GirisKarari::Kapat};
        case GirisKodGecersiz:
            return {QStringLiteral("Bu kullanıcı kodu ile giriş yapamazsınız..."), GirisKarari::Kapat};
        case GirisSifreYanlis:
            return {QStringLiteral("Şifreniz yanlış tekrar deneyiniz..."), GirisKarari::SifreyeOdaklan};
        case GirisTerminalYok:
            return {QStringLiteral("Terminal Ayarları bulunamadı..."), GirisKarari::Kapat};
        default:
            return {{}, GirisKarari::Kapat};
    }
}

GirisIslemi::GirisIslemi(Prompter& prompter, GirisTesti girisTesti, const GirisHafizasi& hafiza,
                         GirisDurumu& durum, int girisSekli, int terminalNo)
    : m_prompter(prompter),
      m_girisTesti(std::move(girisTesti)),
      m_hafiza(hafiza),
      m_durum(durum),
      m_girisSekli(girisSekli),
      m_terminalNo(terminalNo) {}

namespace {

// Rearms the guard and hides the busy window however the run ends.
class CalismaKapsami final {
public:
    // Holds a reference to the hook, not a copy, so whatever mesgulGizle holds when the scope ends
    // is what runs.
    CalismaKapsami(bool& kurulu, const std::function<void()>& gizle) : m_kurulu(kurulu), m_gizle(gizle) {}
    // Runs on every return and also when the login test throws, so the guard is never left
    // disarmed.
    ~CalismaKapsami() {
        m_kurulu = true;
        if (m_gizle)
            m_gizle();
    }
    CalismaKapsami(const CalismaKapsami&) = delete;
    CalismaKapsami& operator=(const CalismaKapsami&) = delete;

private:
    bool& m_kurulu;
    const std::function<void()>& m_gizle;
};

}  // namespace

GirisKarari GirisIslemi::kapatmaIstegi(bool giris, const GirisBilgileri& bilgiler) {
    // Not armed yet, or a run is already in progress: the request passes through without touching
    // state.
    if (!m_kurulu)
        return GirisKarari::Kapat;

    // Disarmed before any hook runs, because the busy window, the update wizard or the login test
    // can deliver a nested close request.
    m_kurulu = false;
    CalismaKapsami kapsam(m_kurulu, mesgulGizle);
    // Cleared first, so a cancelled or failed attempt never leaves an earlier success standing.
    m_durum.girisYapildi = false;
    if (mesgulGoster)
        mesgulGoster();
    // Applied for a cancel as well as for a login.
    if (localBaglanti)
        localBaglanti(bilgiler.local);

    if (!giris)
        return GirisKarari::Kapat;
    return girisYap(bilgiler);
}

GirisKarari GirisIslemi::girisYap(const GirisBilgileri& bilgiler) {
    // The update check comes before the login test, so an available update means the test never
    // runs.
    if (yeniSurumVar && yeniSurumVar()) {
        // The program ends after the update; the login does not count.
        if (guncellemeSihirbazi)
            guncellemeSihirbazi();
        return GirisKarari::Kapat;
    }

    // An exception leaves here uncaught. CalismaKapsami still rearms and hides the busy window.
    const int sonuc = m_girisTesti(bilgiler.kullaniciKodu, bilgiler.sifre, m_girisSekli);
    if (sonuc == GirisKabul) {
        m_hafiza.girisBasarili(bilgiler.kullaniciKodu, m_terminalNo);
        m_durum.girisYapildi = true;
        // musteriYukle runs only when girisSekli is 1.
        if (m_girisSekli == 1 && musteriYukle)
            musteriYukle(bilgiler.kullaniciKodu);
        // Only ever set here, never cleared.
        if (bilgiler.sifre == QLatin1String(kIlkSifre))
            m_durum.ilkSifreDegisimi = true;
        return GirisKarari::Kapat;
    }

    const GirisSonucuDavranisi davranis = girisSonucuDavranisi(sonuc);
    if (!davranis.mesaj.isEmpty())
        m_prompter.UyariGoster(davranis.mesaj, Dikkat);
    return davranis.karar;
}

void GirisIslemi::kapandiktanSonra(const GirisBilgileri& bilgiler) const {
    m_hafiza.kapanis(bilgiler.local, bilgiler.sifreHatirla, bilgiler.sifre);
}

}  // namespace app
