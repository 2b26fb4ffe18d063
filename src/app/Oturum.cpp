/*
 * Carries out the session's shared work. Each operation loads or checks something through the data
 * module or company database and then announces the result by a signal. Start-up steps are stored
 * per place and run only when adimlariCalistir asks for that place. Caught errors go to the hook
 * the main window sets, or to the error handler when no hook is set.
 */
#include "Oturum.h"

#include "app/AyarlariYukle.h"
#include "app/MusteriYukle.h"

namespace app {

Oturum::Oturum(TProperties& properties, TProgramUser& user, TDataListeModul& dataModule, Prompter& prompter,
               ErrorHandler& hataIsleyici, QObject* parent)
    : QObject(parent),
      m_properties(properties),
      m_user(user),
      m_dataModule(dataModule),
      m_prompter(prompter),
      m_hataIsleyici(hataIsleyici) {
    m_tmrAktif.setObjectName(QStringLiteral("tmrAktif"));
    m_tmrAktif.setInterval(1000);
    // Only counts ticks. Starting the timer is left to whoever holds tmrAktif(); kapanisBildir
    // stops it.
    connect(&m_tmrAktif, &QTimer::timeout, this, [this] { ++m_aktifSaniye; });
}

void Oturum::hataBildir(const std::exception& hata) {
    const HataBilgisi bilgi = hataBilgisi(hata);
    if (m_hataBildirimi)
        m_hataBildirimi(bilgi);
    else
        m_hataIsleyici.isle(bilgi);
}

void Oturum::adimEkle(BaslangicYeri yer, std::function<void()> adim) {
    // An empty function is dropped, so running the steps never calls an empty std::function, which
    // would throw std::bad_function_call.
    if (adim)
        m_adimlar[yer].push_back(std::move(adim));
}

void Oturum::adimlariCalistir(BaslangicYeri yer) {
    const auto it = m_adimlar.find(yer);
    if (it == m_adimlar.end())
        return;
    // Runs in the order the steps were added. An exception from a step escapes and skips the later
    // steps.
    for (const std::function<void()>& adim : it->second)
        adim();
}

void Oturum::ayarlariYukle() {
    // Without a company connection nothing is loaded, but the signal is still emitted.
    if (db::Database* db = dbSirket())
        AyarlariYukle(*db, m_properties);
    Q_EMIT ayarlarYuklendi();
}

void Oturum::yetkileriYukle() {
    Q_EMIT yetkilerYuklendi(m_dataModule.YetkiYukle(m_user.CariKodu, m_user.TerninalNo));
}

void Oturum::musteriYukle(const QString& cariKodu) {
    db::Database* db = dbSirket();
    // Without a connection nothing changes and no signal is sent.
    if (db == nullptr)
        return;
    const MusteriGorunumu g = MusteriYukle(*db, m_user, cariKodu);
    MusteriDegisimi d;
    d.cariKodu = cariKodu;
    d.isim = g.isim;
    d.durumPanelleri = g.durumPanelleri;
    // An unset question counts as the page not being visible.
    d.musteriSayfasiGorunuyor = m_musteriSayfasiGorunuyor && m_musteriSayfasiGorunuyor();
    Q_EMIT musteriDegisti(d);
}

bool Oturum::baglantiKontrol() {
    // The callback runs only on failure: listeners are told first, then the program ends.
    return m_dataModule.BaglantiKontrol(m_prompter, [this] {
        Q_EMIT baglantiKoptu();
        if (m_programiBitir)
            m_programiBitir();
    });
}

void Oturum::kapanisBildir() {
    m_tmrAktif.stop();
    Q_EMIT kapaniyor();
}

}  // namespace app
