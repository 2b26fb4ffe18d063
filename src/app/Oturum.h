#pragma once

#include "app/ErrorHandler.h"
#include "app/GirisIslemi.h"
#include "app/Hizmetler.h"
#include "app/Prompter.h"
#include "app/TDataListeModul.h"
#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "app/Yetkiler.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <map>
#include <vector>

namespace app {

// Another customer is served. `musteriSayfasiGorunuyor` tells whether the page that follows the
// served customer (the one registered as such) was on the screen when he changed: that page
// then takes the change over, the others stay as they are.
struct MusteriDegisimi {
    QString cariKodu;
    QString isim;
    QStringList durumPanelleri;  // the status-bar panels 0-4
    bool musteriSayfasiGorunuyor = false;
};

// The places of the start-up sequence where the subsystems add their own work, in the order
// the sequence reaches them. Several steps may share a place; they run in the order they were
// added.
enum class BaslangicYeri {
    BaslangicMesaji,    // after the forced password change
    EkranHazirla,       // the pages' own preparation from the settings (start tabs, captions)
    PlasiyerListeleri,  // the representative choice lists
    AramaListeleri,     // the criteria lists, after the presence channel
    TakipListesi,       // the follow-up check, right after the lists
    KolonAyarlari,      // the grid column configuration
    KurulumAyarlari,    // the installation presets, after the caption
    Uyarilar,           // the overdue and cheque warnings, the second payment system
    HizliCariPaneli,    // a representative's, after the warnings (the quick customer panel)
    BildirimSesi,       // sales support's notification sound
    SiparisBakiyeleri,  // after the version check (the open-order balances at start)
    Bitis,              // the end of the sequence: the pages' own timers start
};

// The running program without its windows: the settings, the user, the company connection, the
// error handler, the events every subsystem follows, and the registry of the services the
// subsystems offer each other. A subsystem never reaches another's controls: it hears what
// happened and acts on its own, or asks for a service by its interface.
class Oturum final : public QObject {
    Q_OBJECT
public:
    Oturum(TProperties& properties, TProgramUser& user, TDataListeModul& dataModule, Prompter& prompter,
           ErrorHandler& hataIsleyici, QObject* parent = nullptr);

    TProperties& ayarlar() { return m_properties; }
    const TProperties& ayarlar() const { return m_properties; }
    TProgramUser& kullanici() { return m_user; }
    const TProgramUser& kullanici() const { return m_user; }
    TDataListeModul& veriModulu() { return m_dataModule; }
    db::Database* dbSirket() const { return m_dataModule.dbSirket(); }
    Prompter& uyarici() { return m_prompter; }
    ErrorHandler& hataIsleyici() { return m_hataIsleyici; }
    // Hands an error the caller caught (in a timer, a callback, a shared window) to the program's
    // error handling, as if it had escaped an event: logged and reported.
    void hataBildir(const std::exception& hata);
    // How a caught error is handled; the main window's program sets it (its report window, and a
    // plain message box when even the log cannot be written). Without it the handler alone runs.
    void setHataBildirimi(std::function<void(const HataBilgisi&)> bildirim) {
        m_hataBildirimi = std::move(bildirim);
    }
    GirisDurumu& girisDurumu() { return m_giris; }
    bool girisYapildi() const { return m_giris.girisYapildi; }

    // ---- Start-up steps
    void adimEkle(BaslangicYeri yer, std::function<void()> adim);
    void adimlariCalistir(BaslangicYeri yer);

    // ---- What the program does for everyone
    // Loads the central settings and announces them.
    void ayarlariYukle();
    // Loads the permission row of the customer's terminal and announces it.
    void yetkileriYukle();
    // Loads another customer and announces him.
    void musteriYukle(const QString& cariKodu);
    // The data module's reconnect; on failure the user is told and the program closes.
    bool baglantiKontrol();
    // The active-time stopwatch: ticks each second while the program is the active application.
    QTimer& tmrAktif() { return m_tmrAktif; }
    int aktifSaniye() const { return m_aktifSaniye; }

    // Answers whether the page that follows the served customer is on the screen; the shell
    // knows, the session only asks.
    void setMusteriSayfasiGorunuyor(std::function<bool()> soru) { m_musteriSayfasiGorunuyor = std::move(soru); }
    // What ends the program (the main window closes).
    void setProgramiBitir(std::function<void()> bitir) { m_programiBitir = std::move(bitir); }
    void programiBitir() {
        if (m_programiBitir)
            m_programiBitir();
    }

    // The services the subsystems offer each other (see Hizmetler.h).
    Hizmetler& hizmetler() { return m_hizmetler; }
    const Hizmetler& hizmetler() const { return m_hizmetler; }

    // The customer change announces its start (the search is cleared) and its end (whether or not
    // a customer was picked).
    void musteriSecimiBasladiBildir() { Q_EMIT musteriSecimiBasladi(); }
    void musteriSecimiBittiBildir() { Q_EMIT musteriSecimiBitti(); }

    // A card payment the program opened a page for has been paid: the lists it changes (the
    // basket, the orders, the receipts) are read again.
    void odemeAlindiBildir(int odemeNo) { Q_EMIT odemeAlindi(odemeNo); }

    // The program is closing: every subsystem stops its timers.
    void kapanisBildir();
    // A click on a desktop alert.
    void bildirimTiklandiBildir() { Q_EMIT bildirimTiklandi(); }

Q_SIGNALS:
    void ayarlarYuklendi();
    void yetkilerYuklendi(const app::YetkiSatiri& yetkiler);
    void musteriDegisti(const app::MusteriDegisimi& degisim);
    void baglantiKoptu();
    void kapaniyor();
    void bildirimTiklandi();
    void musteriSecimiBasladi();
    void musteriSecimiBitti();
    void odemeAlindi(int odemeNo);

private:
    TProperties& m_properties;
    TProgramUser& m_user;
    TDataListeModul& m_dataModule;
    Prompter& m_prompter;
    ErrorHandler& m_hataIsleyici;
    GirisDurumu m_giris;
    std::map<BaslangicYeri, std::vector<std::function<void()>>> m_adimlar;
    std::function<bool()> m_musteriSayfasiGorunuyor;
    std::function<void()> m_programiBitir;
    std::function<void(const HataBilgisi&)> m_hataBildirimi;
    Hizmetler m_hizmetler;
    QTimer m_tmrAktif;
    int m_aktifSaniye = 0;
};

}  // namespace app
