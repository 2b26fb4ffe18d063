#pragma once

#include "app/Prompter.h"
#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "db/Database.h"
#include "db/Tutar.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

namespace basket {

// One entry of the shipping-place choice "Sevkiyat Yeri".
struct SevkiyatYeri {
    QString ad;     // SUBE_ADI
    QString deger;  // SUBE_KODU followed by DEPO_KODU
    int depo = 0;   // DEPO_KODU
    // The branch code sent with an order: the value's first character ("12…" sends "1").
    QString subeKodu() const { return deger.left(1); }
};

// The shipping information the dialog "Sipariş Bilgi" gives.
struct SiparisBilgisi {
    QString sevkTipi;      // SEVK_TIPI of the chosen row, or the typed text
    QString bakiyeTakibi;  // "BVAR" / "BYOK" under balance tracking, else ""
};

// The statements of the order sending.
inline constexpr char kSubeSorgusu[] = "SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_SUBELER";
inline constexpr char kAyarSubeSorgusu[] = "SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_AYARLAR";
inline constexpr char kOdemeyeYonlendirSorgusu[] = "EXEC ap_OdemeyeYonlendir :CARIKOD,:TUTAR,:NAKLIYE,:PLASIYERMI";
inline constexpr char kSevkTipiSorgusu[] = "EXEC ap_CariSepetSevkTipiGetir :CARIKOD,:TIP";
inline constexpr char kOdemeDurumSorgusu[] = "EXEC ap_OdemeIstekDurum :ODEMENO";

// SevkiyatYeriDoldur's rows: the branches under several branches, else the settings' one row.
QList<SevkiyatYeri> sevkiyatYerleri(db::Database& db, bool cokluSube);

struct OdemeKarari {
    bool onceOdeme = false;
    double tutar = 0;
};
// OdemeYonlendir: whether the order is paid by card first, and how much (read by position). An
// answer without a row of two columns is an error: nothing may be sent without it.
OdemeKarari OdemeYonlendir(db::Database& db, const app::TProgramUser& user, double genelToplam, bool nakliye);

// What one order sending hands to the database besides the user.
struct GonderimBilgisi {
    bool tumu = false;
    QString siparisNot;
    bool nakliye = false;
    SevkiyatYeri yer;
};
// ap_OdemeIstekKaydet (90 s): records the payment request and gives its number.
int odemeIstekKaydet(db::Database& db, const app::TProgramUser& user, const GonderimBilgisi& g, double tutar);
// ap_SiparisKaydetDepo, its parameters set by name: the server's text @MESAJ.
QString siparisKaydet(db::Database& db, const app::TProgramUser& user, const GonderimBilgisi& g,
                      const SiparisBilgisi& bilgi);

// "Sipariş Gönder" (actHemenSiparisExecute): the checks in their order, then the card payment or
// the shipping dialog and the save. An order sent to the card payment is saved when its request is
// paid, in whatever browser: while the request waits its state is read every few seconds (at most
// half an hour), and once paid the note is cleared and the basket read again, as after a save.
class SiparisGonderIslemi final {
public:
    // What the basket page offers.
    struct Sayfa {
        std::function<void()> duzenlemeyiKaydet;  // posts a pending edit of the current line
        std::function<bool()> doluMu;             // the basket is open and has lines
        std::function<db::Tutar()> genelToplam;   // "Genel Toplam"
        std::function<bool()> tumSepet;           // the scope is "Tüm Sepet"
        std::function<QString()> siparisNot;      // edtNot
        std::function<std::optional<SevkiyatYeri>()> sevkiyatYeri;
        std::function<void()> notuTemizle;
        std::function<void()> sepetiYenile;
    };
    // What other parts of the program do for it; an empty hook does nothing.
    struct Disari {
        std::function<void()> vadeKontrol;
        std::function<std::optional<SiparisBilgisi>()> siparisBilgiAl;
        std::function<void()> posSayfasinaGec;  // marks tabPos and shows it
        std::function<void(int)> sanalPosAc;
        std::function<void()> musteriYukle;     // reloads the user record
    };
    enum class Sonuc { Yok, Durdu, OdemeyeYonlendirildi, Kaydedildi, Kaydedilemedi };

    SiparisGonderIslemi(std::function<db::Database&()> dbSirket, app::TProgramUser& user,
                        const app::TProperties& properties, app::Prompter& prompter);

    Sayfa& sayfa() { return m_sayfa; }
    Disari& disari() { return m_disari; }

    Sonuc actHemenSiparisExecute();

    static constexpr int kOdemeKontrolAraligiMs = 5000;
    static constexpr qint64 kOdemeEnUzunBeklemeMs = 30 * 60 * 1000;
    void setOdemeKontrolSureleri(int aralikMs, qint64 enUzunMs);
    QTimer& odemeKontrolu() { return m_odemeKontrolu; }
    // The request of the order waiting for its payment, 0 when none.
    int bekleyenOdeme() const { return m_bekleyenOdeme; }
    // One reading of its state; an error is not reported (the next reading tries again).
    void odemeyiKontrolEt();

private:
    std::function<db::Database&()> m_db;
    app::TProgramUser& m_user;
    const app::TProperties& m_properties;
    app::Prompter& m_prompter;
    Sayfa m_sayfa;
    Disari m_disari;
    int m_bekleyenOdeme = 0;
    qint64 m_odemeEnUzunMs = kOdemeEnUzunBeklemeMs;
    QTimer m_odemeKontrolu;
    QElapsedTimer m_odemeBeklemesi;
};

}  // namespace basket
