/*
 * Sets up the catalogue tests' fake back end and their users. A set of named test procedures is
 * built once into a shared registry; search procedures record their inputs in a process-wide
 * record and answer from T_URUN, while the others read small tables or echo their inputs as rows.
 * KatalogDb creates a temporary database file pair served by that registry and adds the tables
 * those procedures read. The settings and user builders return ready values that tests adjust
 * before handing them to the code under test.
 */
#pragma once

#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "db/DbError.h"
#include "embedded/EmbeddedDatabase.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <QHash>
#include <memory>

namespace katalogtest {

using db::ParamType;
using embedded::ProcedureContext;
using embedded::ProcedureDef;
using embedded::ProcedureParam;
using embedded::ProcedureRegistry;

// What the last search procedure call received, for checking the parameters sent.
struct SonArama {
    // Name of the procedure that ran last, so a test can tell ap_Liste from ap_ListeNew.
    QString prosedur;
    QHash<QString, QVariant> degerler;  // upper-case name -> value
};
// One function-local static shared by every search procedure and every test in the process; each
// call overwrites it, so a test must read it right after the call it checks.
inline SonArama& sonArama() {
    static SonArama s;
    return s;
}

// Builds a search procedure under the given name with 14 parameters: 11 strings, then 3 booleans.
inline ProcedureDef aramaProseduru(const QString& ad) {
    QList<ProcedureParam> params;
    for (const char* n : {"METIN", "MARKA", "CARIKOD", "ANAGRUP", "ALTGRUP1", "ALTGRUP2", "ARACMARKA",
                          "ARACMODEL", "MUADIL", "TAMAMLAYICI", "STOKDURUM"})
        params.append({QString::fromLatin1(n), ParamType::String});
    for (const char* n : {"KMP", "YENI", "ISPLASIYER"})
        params.append({QString::fromLatin1(n), ParamType::Boolean});
    // The closure captures the name and parameter list by value, so it still holds them after this
    // function returns.
    return {ad, params, [ad, params](ProcedureContext& c) {
                SonArama& s = sonArama();
                s.prosedur = ad;
                // Cleared first so that no value from an earlier call is left behind.
                s.degerler.clear();
                for (const ProcedureParam& p : params)
                    s.degerler.insert(p.name, c.in(p.name));
                // The inputs are recorded before this check, so a test can inspect the parameters
                // of a call that fails. Quick text "62" finds "6204" but not "1620"; an empty text
                // finds nothing because of the `:METIN <> ''` condition.
                if (c.text(QStringLiteral("METIN")) == QLatin1String("HATA"))
                    throw db::DbError(QStringLiteral("arama bozuldu"), ad);
                // Products whose code starts with the quick text; a quick text is needed to find any.
                return c.db().query(QStringLiteral("SELECT stok_kodu FROM T_URUN WHERE :METIN <> '' AND "
                                                   "stok_kodu LIKE :METIN || '%' ORDER BY stok_kodu"),
                                    {{QStringLiteral("METIN"), c.text(QStringLiteral("METIN"))}});
            }};
}

// Small stand-ins for the company database's procedures: each answers from a test table or
// echoes what it got, so the tests see exactly what the client sent and read.
inline const ProcedureRegistry& testProsedurleri() {
    // The immediately invoked lambda fills the registry once, the first time this function runs.
    // Every database made by KatalogDb shares the same const instance.
    static const ProcedureRegistry r = [] {
        ProcedureRegistry reg;
        // Both search names share one definition, so only sonArama().prosedur shows which one the
        // client called.
        reg.add(aramaProseduru(QStringLiteral("ap_Liste")));
        reg.add(aramaProseduru(QStringLiteral("ap_ListeNew")));
        // Returns the T_STOKBILGI rows whose STOK_KODU equals the given stock code; no matching
        // row gives an empty result.
        reg.add({QStringLiteral("ap_StokBilgiGetir"),
                 {{QStringLiteral("STOK_KODU"), ParamType::String},
                  {QStringLiteral("CARIKOD"), ParamType::String}},
                 [](ProcedureContext& c) {
                     return c.db().query(QStringLiteral("SELECT * FROM T_STOKBILGI WHERE STOK_KODU = :K"),
                                         {{QStringLiteral("K"), c.text(QStringLiteral("STOK_KODU"))}});
                 }});
        // Returns MIKTAR for a stock and customer pair from T_BEKLEYEN; a pair with no row gives
        // an empty result.
        reg.add(
            {QStringLiteral("ap_BekleyenSiparisMiktar"),
             {{QStringLiteral("STOKKODU"), ParamType::String},
              {QStringLiteral("CARIKODU"), ParamType::String}},
             [](ProcedureContext& c) {
                 return c.db().query(
                     QStringLiteral("SELECT MIKTAR FROM T_BEKLEYEN WHERE STOK_KODU = :S AND CARI_KODU = :C"),
                     {{QStringLiteral("S"), c.text(QStringLiteral("STOKKODU"))},
                      {QStringLiteral("C"), c.text(QStringLiteral("CARIKODU"))}});
             }});
        // Returns one ACIKLAMA row that echoes its inputs, with the boolean written as 1 or 0. For
        // example, 6204 with false gives "Fabrika 6204 0".
        reg.add({QStringLiteral("ap_TedarikciStokAciklama"),
                 {{QStringLiteral("STOKKODU"), ParamType::String},
                  {QStringLiteral("PLASIYERMI"), ParamType::Boolean}},
                 [](ProcedureContext& c) {
                     return c.db().query(
                         QStringLiteral("SELECT 'Fabrika ' || :S || ' ' || :P AS ACIKLAMA"),
                         {{QStringLiteral("S"), c.text(QStringLiteral("STOKKODU"))},
                          {QStringLiteral("P"), c.boolean(QStringLiteral("PLASIYERMI")) ? 1 : 0}});
                 }});
        // Stock code "HATA" throws a DbError; any other code gives one NOTU row, for example "Not
        // 6204".
        reg.add({QStringLiteral("ap_GetStokBilgi"),
                 {{QStringLiteral("STOKKODU"), ParamType::String}},
                 [](ProcedureContext& c) {
                     if (c.text(QStringLiteral("STOKKODU")) == QLatin1String("HATA"))
                         throw db::DbError(QStringLiteral("not bozuldu"), QStringLiteral("ap_GetStokBilgi"));
                     return c.db().query(QStringLiteral("SELECT 'Not ' || :S AS NOTU"),
                                         {{QStringLiteral("S"), c.text(QStringLiteral("STOKKODU"))}});
                 }});
        reg.add({QStringLiteral("ap_AltKategori"),
                 {{QStringLiteral("KOD"), ParamType::String}},
                 [](ProcedureContext& c) {
                     return c.db().query(QStringLiteral("SELECT :K AS KOD, 'Alt' AS ACIKLAMA"),
                                         {{QStringLiteral("K"), c.text(QStringLiteral("KOD"))}});
                 }});
        // Returns the SQL typeof of PLAKODU and the two dates unchanged, so a test can see what
        // type the client bound for each parameter.
        reg.add({QStringLiteral("ap_AramaSorgulama"),
                 {{QStringLiteral("PLAKODU"), ParamType::String},
                  {QStringLiteral("BASTARIH"), ParamType::DateTime},
                  {QStringLiteral("BITTARIH"), ParamType::DateTime}},
                 [](ProcedureContext& c) {
                     return c.db().query(
                         QStringLiteral("SELECT typeof(:P) AS PLAKODU_TIPI, :B AS BAS, :E AS BIT"),
                         {{QStringLiteral("P"), c.in(QStringLiteral("PLAKODU"))},
                          {QStringLiteral("B"), c.in(QStringLiteral("BASTARIH"))},
                          {QStringLiteral("E"), c.in(QStringLiteral("BITTARIH"))}});
                 }});
        return reg;
    }();
    return r;
}

// A fresh company database (with its ERP file) answering the procedures above, plus the small
// tables they read.
struct KatalogDb {
    // Declared before db: members are built in declaration order, so the folder exists when db's
    // initializer asks it for file paths. It is also destroyed after db.
    TempFolder dir;
    std::unique_ptr<embedded::EmbeddedDatabase> db = [this] {
        auto d = std::make_unique<embedded::EmbeddedDatabase>(
            embedded::EmbeddedFiles{dir.file(QStringLiteral("Sirket.db")),
                                    dir.file(QStringLiteral("Netsis.db"))},
            testProsedurleri());
        // The database must be opened before native() runs the table creation below.
        d->open();
        d->native().execute(QStringLiteral("CREATE TABLE T_URUN (stok_kodu TEXT)"));
        d->native().execute(QStringLiteral(
            "CREATE TABLE T_STOKBILGI (STOK_KODU TEXT, STOK_ADI TEXT, LISTE_FIAT REAL, NETMALIYET REAL, "
            "KDVNETMALIYET REAL, STOK_DURUM TEXT, STOK_DURUM1 TEXT, STOK_DURUM2 TEXT, TSTOKDURUM INTEGER, "
            "BR1_PAYDA INTEGER, KISIT INTEGER, OLCU_BR1 TEXT, BR2_PAYDA INTEGER, IMG INTEGER, UYARI TEXT)"));
        d->native().execute(
            QStringLiteral("CREATE TABLE T_BEKLEYEN (STOK_KODU TEXT, CARI_KODU TEXT, MIKTAR REAL)"));
        return d;
    }();

    // Inserts one row per code using a bound parameter. T_URUN has no unique constraint, so a
    // repeated code gives repeated rows.
    void urunler(const QStringList& kodlar) {
        for (const QString& k : kodlar)
            db->native().execute(QStringLiteral("INSERT INTO T_URUN VALUES (:K)"),
                                 {{QStringLiteral("K"), k}});
    }
};

inline app::TProperties ayarlar() {
    return app::TProperties(app::Installation(QStringLiteral(".")), app::KurulumKimligi{});
}

// The same code is used as both CariKodu and KullaniciKodu, so the default customer is "C1" in
// both places.
inline app::TProgramUser musteri(const QString& kod = QStringLiteral("C1")) {
    app::TProgramUser u;
    u.Plasiyermi = QStringLiteral("H");
    u.CariKodu = kod;
    u.KullaniciKodu = kod;
    u.TerninalNo = 3;
    u.Aramayapsin = true;
    return u;
}

// PlasiyerKodu is the user code with "PLS-" in front; for example, "P1" becomes "PLS-P1".
inline app::TProgramUser plasiyer(const QString& kullanici = QStringLiteral("P1"),
                                  const QString& cari = QStringLiteral("C1")) {
    app::TProgramUser u;
    u.Plasiyermi = QStringLiteral("E");
    u.KullaniciTipi = 1;
    u.KullaniciKodu = kullanici;
    u.PlasiyerKodu = QStringLiteral("PLS-") + kullanici;
    u.CariKodu = cari;
    u.TerninalNo = 1;
    return u;
}

}  // namespace katalogtest
