#pragma once

#include "app/Prompter.h"
#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "catalog/AramaGecmisi.h"
#include "catalog/AramaKriterleri.h"
#include "db/Database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <functional>

namespace catalog {

// The two view modes of the result grid: what the picture column binds and what the view
// button (btnGorunum) and the search say in each.
struct GorunumAyari {
    QString resimAlani;     // "IMG" (icon editor) or "STOK_IMG" (JPEG picture editor)
    int resimGenisligi;     // 42 or 200
    bool resimDuzenleyici;  // true: the JPEG picture editor; false: the picture-flag icon
    QString butonBasligi;   // "Katalog Görünüm" in list view, "Liste Görünüm" in catalogue view
    int tag;                // 0 list view, 1 catalogue view
    QString prosedur;       // "ap_Liste" or "ap_ListeNew"
};
GorunumAyari listeGorunumu();
GorunumAyari katalogGorunumu();

// What the search logic asks of the search page. The window implements it; tests record it.
class AramaEkrani {
public:
    virtual ~AramaEkrani() = default;

    // The criteria as the controls hold them now.
    virtual AramaKriterleri kriterler() const = 0;

    virtual void setBulEnabled(bool enabled) = 0;  // btnBul
    virtual void bekleyinGoster() {}               // the busy window "Lütfen Bekleyin..."
    virtual void bekleyinGizle() {}

    // Whether the work area shows the search page ("Arama").
    virtual bool aramaSayfasiGorunuyor() const = 0;
    // Shows the search page, presses the "Arama" tool button and focuses edtHizliArama.
    virtual void aramaSayfasiniGoster() = 0;
    virtual void stokListesiSec() = 0;  // the "Stok Listesi" sub-page

    // Hands over the rows of a search; the grid shows them until the next search or Temizle.
    virtual void sonucuAc(db::ResultSet sonuc) = 0;
    virtual void sonucuKapat() = 0;  // the grid empties
    virtual void hizliAramayaOdaklan() = 0;
    virtual void sonucaOdaklan() = 0;  // the result grid

    // Elapsed time of the main window's activity stopwatch (tmrAktif) as a time of day.
    virtual QTime aktifSure() const = 0;

    // Temizle's effect on the controls: empties edtHizliArama, edtMuadil, edtTamamlayici,
    // cmbMarka, cmbAracMarka, edtGrupKodu, edtOrjinalKodu; unticks chkKmp, chkYeni,
    // chkLDYedek; item index -1 for cmbModel, cmbAna, cmbDurum, cmbAlt2; removes all items of
    // cmbAlt1 and cmbModel. The loaded lists of cmbAna, cmbAracMarka, cmbMarka, cmbAlt2 stay.
    virtual void kriterleriTemizle() = 0;
    virtual void setMuadil(const QString& text) = 0;    // edtMuadil
    virtual void setGrupKodu(const QString& text) = 0;  // edtGrupKodu

    // RestoreSearchHistory: writes a saved search back into edtHizliArama, chkKmp, chkYeni,
    // cmbMarka, cmbAracMarka, cmbModel, cmbDurum (index), edtGrupKodu, edtOrjinalKodu.
    virtual void aramaGeriYukle(const TArama& arama) = 0;

    // Binds the picture column and the view button for a view mode (see GorunumAyari).
    virtual void gorunumUygula(const GorunumAyari& ayar) { (void)ayar; }
};

// The search page's operations: Bul and everything that runs it (equivalents search,
// opportunity button, view toggle), Temizle and the "<" history step.
class AramaIslemi final {
public:
    // `baglantiKontrol` is the data module's BaglantiKontrol (run before every search unless
    // TezgoHost is set; false: the connection is lost and the program ends); it may be empty.
    AramaIslemi(db::Database& db, const app::TProperties& properties, const app::TProgramUser& user,
                app::Prompter& prompter, AramaEkrani& ekran, std::function<bool()> baglantiKontrol = {});

    // Runs the search. Returns true when the rows were opened (false: refused, connection lost,
    // no criterion). The busy window is shown from the start of the work to its end.
    // A database error propagates after btnBul is enabled again and the busy window hidden;
    // then neither the log row nor the history is written.
    bool Bul();
    void Temizle();
    // "<": steps back through the history and restores that search; does not search.
    void Onceki();
    // Lists an equivalence group: Temizle, MUADIL = `muadilKod`, Bul, then MUADIL is emptied.
    void MuadilAra(const QString& muadilKod);
    // "FIRSAT ÜRÜNLERİNİ GETİR": Temizle, "E" into edtGrupKodu, Bul, edtGrupKodu emptied.
    void FirsatUrunleriniGetir();
    // btnGorunum: needs a criterion (else the "En az bir kriter" message and nothing else);
    // switches between list and catalogue view, applies the bindings and runs Bul.
    void GorunumDegistir();
    // The start-up switch of KATALOG_GORUNUM: catalogue view without a search.
    void katalogGorunumuneGec();

    const QString& SearchProcedureName() const { return m_procedureName; }
    int gorunumTag() const { return m_tag; }
    AramaGecmisi& gecmis() { return m_gecmis; }
    const AramaGecmisi& gecmis() const { return m_gecmis; }

private:
    void gorunumeGec(const GorunumAyari& ayar);

    db::Database& m_db;
    const app::TProperties& m_properties;
    const app::TProgramUser& m_user;
    app::Prompter& m_prompter;
    AramaEkrani& m_ekran;
    std::function<bool()> m_baglantiKontrol;
    AramaGecmisi m_gecmis;
    QString m_procedureName = QStringLiteral("ap_Liste");
    int m_tag = 0;
};

// The statement of the search log row.
inline constexpr char kAramaLogKomutu[] =
    "INSERT INTO TB_ARAMA(KULLID,TERMINALNO,KISIT1,SONUC,AKTIFSURE)\r\n\r\nVALUES(:KULLID,:TERMINALNO,:KISIT1,:SONUC,:AKTIFSURE)";

// Writes the TB_ARAMA row of one search: KULLID the customer code for a customer, the
// representative code for a representative; AKTIFSURE the active time in whole minutes.
void LogSearch(db::Database& db, const app::TProgramUser& user, const AramaKriterleri& k, int sonucSayisi,
               const QTime& aktifSure);

// ---- The criteria lists

// The three lists loaded at start-up, in this order: suppliers (ap_Marka), vehicle makes
// (ap_AracMarka), main categories (ap_AnaKategori). Plain lists begin with an empty entry;
// the main categories are appended after cmbAna's blank item by the window.
struct AramaListeleri {
    QStringList markalar;
    QStringList aracMarkalari;
    QList<DegerAciklama> anaKategoriler;
};
AramaListeleri aramaListeleriniYukle(db::Database& db);

// Sub-categories of a main category value (sent as value + "%"); appended to cmbAlt1.
QList<DegerAciklama> altKategoriler(db::Database& db, const QString& anaDeger);
// Models of a vehicle make: an empty first entry, then the models. An empty make loads
// nothing and gives an empty list (cmbModel is only cleared).
QStringList aracModelleri(db::Database& db, const QString& aracMarka);
// Second-level groups (ap_AltKategori2), only where the installation presets ask for them.
QList<DegerAciklama> altKategoriler2(db::Database& db);
// The supplier list window's suppliers: distinct non-empty MARKA of VW_LISTE, sorted.
QStringList tedarikciListesi(db::Database& db);

// ---- The search log page

// The default date range of the log page: 1 January and 31 December of `bugun`'s year.
struct TarihAraligi {
    QDate baslangic;
    QDate bitis;
};
TarihAraligi varsayilanSorguAraligi(const QDate& bugun);

// ap_AramaSorgulama for the user's CariPlasiyerKodu (NULL when empty) and the date range.
// Columns KULLID, cari_isim, ZAMANI, KISIT1, SONUC.
db::ResultSet aramaSorgulama(db::Database& db, const app::TProgramUser& user, const TarihAraligi& aralik);

}  // namespace catalog
