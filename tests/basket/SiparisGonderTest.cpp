/*
 * Drives the order-sending step against an embedded database whose procedures are registered by
 * the test. Each procedure logs the values it received into T_CAGRI and answers from T_CEVAP, so a
 * test sets answers with cevapla and reads back the exact calls with cagrilar. Gonderim wires
 * SiparisGonderIslemi to that database, a user, settings and a ScriptedPrompter. It replaces the
 * page and the outside subsystems with lambdas over plain fields that log every side effect into
 * olaylar. The tests cover the checks before sending, the payment decision and the order save, the
 * payment-wait timer, and the shipping dialog, which reads its choices from T_SEVK.
 */
#include "basket/SiparisGonderme.h"
#include "basket/windows/TfrmSiparisBilgi.h"
#include "db/DbError.h"
#include "embedded/EmbeddedDatabase.h"
#include "embedded/ProcedureRegistry.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {

using basket::SiparisGonderIslemi;
using db::ParamType;
using embedded::ProcedureContext;
using embedded::ProcedureParam;
using embedded::ProcedureRegistry;
using Sonuc = SiparisGonderIslemi::Sonuc;

// What SQL Server receives as NULL: a null value, and a null QString as well (the ODBC driver
// sends it so), though an empty one is "".
bool sqlNull(const QVariant& v) {
    return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isNull());
}

// Each stand-in writes what it received into T_CAGRI ("NAME=value" in the declared order) and
// answers from T_CEVAP, so a test sees exactly what the client sent.
db::ResultSet kaydet(ProcedureContext& c, const QString& ad, const QList<ProcedureParam>& params) {
    // Only Input and InputOutput parameters are logged, in declaration order. So MESAJ appears as
    // "MESAJ=" with its empty text, while the output ODEMENO never appears. A null is written as
    // the word NULL to keep it apart from an empty string.
    QStringList degerler;
    for (const ProcedureParam& p : params)
        if (p.direction != db::Direction::Output)
            degerler << p.name + QLatin1Char('=') +
                            (sqlNull(c.in(p.name)) ? QStringLiteral("NULL") : c.text(p.name));
    c.db().execute(QStringLiteral("INSERT INTO T_CAGRI (PROSEDUR, DEGERLER) VALUES (:P, :D)"),
                   {{QStringLiteral("P"), ad}, {QStringLiteral("D"), degerler.join(QLatin1Char(';'))}});
    // The empty result set is discarded; callers that need rows build them after logging.
    return {};
}

QVariant cevap(ProcedureContext& c, const char* ad) {
    // Reads the first column of the first row for that name; Gonderim seeds each name once.
    return c.db().query(QStringLiteral("SELECT DEGER FROM T_CEVAP WHERE AD = :A"), {{QStringLiteral("A"), QLatin1String(ad)}})
        .at(0, 0);
}

// Builds Input parameters from name/type pairs. Output and InputOutput parameters are appended
// separately by the callers.
QList<ProcedureParam> girdiler(std::initializer_list<std::pair<const char*, ParamType>> liste) {
    QList<ProcedureParam> out;
    for (const auto& [ad, tur] : liste)
        out.append({QLatin1String(ad), tur, db::Direction::Input});
    return out;
}

const ProcedureRegistry& testProsedurleri() {
    // Built once as a function-local static and shared by every Gonderim, so the procedures hold
    // no test's state. Per-test behaviour comes only from the rows in T_CEVAP.
    static const ProcedureRegistry r = [] {
        ProcedureRegistry reg;
        const QList<ProcedureParam> yonlendir = girdiler(
            {{"CARIKOD", ParamType::String}, {"TUTAR", ParamType::Float}, {"NAKLIYE", ParamType::Boolean},
             {"PLASIYERMI", ParamType::Boolean}});
        // Logs the call, then returns one row with ODE and TUTAR taken from the ONCE and TUTAR
        // answers. With ONCE 1 and TUTAR 150 the tests send the order to payment; with the seeded
        // 0 it is saved directly.
        reg.add({QStringLiteral("ap_OdemeyeYonlendir"), yonlendir, [yonlendir](ProcedureContext& c) {
                     kaydet(c, QStringLiteral("ap_OdemeyeYonlendir"), yonlendir);
                     // SATIR: "YOK" answers without a row, "TEK" with one column only.
                     const QString satir = cevap(c, "SATIR").toString();
                     if (satir == QLatin1String("YOK"))
                         return c.db().query(QStringLiteral("SELECT 1 AS ODE, 2 AS TUTAR WHERE 0"));
                     if (satir == QLatin1String("TEK"))
                         return c.db().query(QStringLiteral("SELECT 1 AS ODE"));
                     return c.db().query(QStringLiteral("SELECT :O AS ODE, :T AS TUTAR"),
                                         {{QStringLiteral("O"), cevap(c, "ONCE")}, {QStringLiteral("T"), cevap(c, "TUTAR")}});
                 }});
        // Reports the payment state from the DURUM answer and echoes the requested number. It does
        // not log, so polling adds nothing to T_CAGRI.
        reg.add(
            {QStringLiteral("ap_OdemeIstekDurum"), girdiler({{"ODEMENO", ParamType::Integer}}),
             [](ProcedureContext& c) {
                 return c.db().query(
                     QStringLiteral("SELECT DEGER AS DURUM, :N AS ODEMENO FROM T_CEVAP WHERE AD = 'DURUM'"),
                     {{QStringLiteral("N"), c.in(QStringLiteral("ODEMENO"))}});
             }});
        QList<ProcedureParam> istek = girdiler(
            {{"CARIKOD", ParamType::String}, {"PLASIYERMI", ParamType::String}, {"PLASIYERKODU", ParamType::String},
             {"TERMINALNO", ParamType::Integer}, {"TUMU", ParamType::Boolean}, {"SIPARISNOT", ParamType::String},
             {"SEVKTIPI", ParamType::String}, {"SEVKFIRMA", ParamType::String}, {"GONDERENID", ParamType::String},
             {"NAKLIYE", ParamType::Float}, {"SUBEKODU", ParamType::String}, {"DEPOKODU", ParamType::String},
             {"TUTAR", ParamType::Float}});
        // ODEMENO is output only, set from the ODEMENO answer (17 by default). The client opens
        // the virtual POS with it, and 0 opens nothing.
        istek.append({QStringLiteral("ODEMENO"), ParamType::Integer, db::Direction::Output});
        reg.add({QStringLiteral("ap_OdemeIstekKaydet"), istek, [istek](ProcedureContext& c) {
                     kaydet(c, QStringLiteral("ap_OdemeIstekKaydet"), istek);
                     c.setOut(QStringLiteral("ODEMENO"), cevap(c, "ODEMENO"));
                     return db::ResultSet();
                 }});
        // Declared in another order than the client sets them: the call goes by name.
        QList<ProcedureParam> kayit = girdiler(
            {{"GONDERENID", ParamType::String}, {"CARIKOD", ParamType::String}, {"PLASIYERMI", ParamType::String},
             {"PLASIYERKODU", ParamType::String}, {"TERMINALNO", ParamType::Integer}, {"TUMU", ParamType::Boolean},
             {"SIPARISNOT", ParamType::String}, {"SEVKTIPI", ParamType::String}, {"SEVKFIRMA", ParamType::String},
             {"NAKLIYE", ParamType::Boolean}, {"SUBEKODU", ParamType::String}, {"DEPOKODU", ParamType::Integer}});
        kayit.append({QStringLiteral("MESAJ"), ParamType::String, db::Direction::InputOutput});
        reg.add({QStringLiteral("ap_SiparisKaydetDepo"), kayit, [kayit](ProcedureContext& c) {
                     // The HATA note throws before logging, so a failed save leaves no
                     // ap_SiparisKaydetDepo row. Otherwise MESAJ carries the text that the success
                     // message ends with.
                     if (c.text(QStringLiteral("SIPARISNOT")) == QLatin1String("HATA"))
                         throw db::DbError(QStringLiteral("kayıt bozuldu"), QStringLiteral("ap_SiparisKaydetDepo"));
                     kaydet(c, QStringLiteral("ap_SiparisKaydetDepo"), kayit);
                     c.setOut(QStringLiteral("MESAJ"), QStringLiteral(" Sipariş No : 41"));
                     return db::ResultSet();
                 }});
        reg.add({QStringLiteral("ap_CariSepetSevkTipiGetir"),
                 girdiler({{"CARIKOD", ParamType::String}, {"TIP", ParamType::Boolean}}), [](ProcedureContext& c) {
                     // Returns the shipping choices in SIRA order. The TfrmSiparisBilgi test fills
                     // T_SEVK and later empties it.
                     return c.db().query(QStringLiteral("SELECT SEVK_TIPI, SEVK_ACIKLAMA, SEVK_DETAY FROM T_SEVK ORDER BY SIRA"));
                 }});
        return reg;
    }();
    return r;
}

struct Gonderim {
    // Member order matters. dir is built before db, which needs its path. db, user, props and
    // prompter are all built before islem, which captures them. The constructor's lambdas only
    // read fields declared here.
    TempFolder dir;
    std::unique_ptr<embedded::EmbeddedDatabase> db = [this] {
        auto d = std::make_unique<embedded::EmbeddedDatabase>(
            embedded::EmbeddedFiles{dir.file(QStringLiteral("Sirket.db")), QString()}, testProsedurleri());
        d->open();
        d->native().execute(QStringLiteral("CREATE TABLE T_CAGRI (PROSEDUR TEXT, DEGERLER TEXT)"));
        d->native().execute(QStringLiteral("CREATE TABLE T_CEVAP (AD TEXT, DEGER)"));
        d->native().execute(QStringLiteral("CREATE TABLE T_SEVK (SIRA INTEGER, SEVK_TIPI TEXT, SEVK_ACIKLAMA TEXT, SEVK_DETAY TEXT)"));
        // The default answers: ONCE 0 saves without payment, and ODEMENO 17 is the payment number.
        // An empty SATIR gives the normal two-column row. DURUM B is a state the payment check
        // keeps waiting on.
        d->native().execute(
            QStringLiteral("INSERT INTO T_CEVAP VALUES ('ONCE', 0), ('TUTAR', 0), ('ODEMENO', 17), ('SATIR', "
                           "''), ('DURUM', 'B')"));
        return d;
    }();
    app::TProperties props{app::Installation(dir.path()), app::KurulumKimligi{}};
    app::TProgramUser user;
    ScriptedPrompter prompter;
    SiparisGonderIslemi islem{[this]() -> db::Database& { return *db; }, user, props, prompter};

    // The page and the other subsystems, as plain values and a log of what was asked of them.
    bool dolu = true;
    // The 150.00 total is the reference for every limit. A minimum of 150 passes and 150.01 does
    // not. A shipping limit of 200 or 150.01 raises the charge question, while 150 does not.
    db::Tutar toplam = db::Tutar::metinden(QStringLiteral("150.00"));
    QString siparisNot = QStringLiteral("acil");
    basket::SevkiyatYeri yer{QStringLiteral("Merkez"), QStringLiteral("12") + QStringLiteral("3"), 3};
    // The shipping dialog's answer; resetting it acts as a dialog closed without Tamam. The
    // expected save sends BVAR as SEVKTIPI and ARAS as SEVKFIRMA.
    std::optional<basket::SiparisBilgisi> bilgi = basket::SiparisBilgisi{QStringLiteral("ARAS"), QStringLiteral("BVAR")};
    QStringList olaylar;

    Gonderim() {
        // The default sender is a customer (H) on terminal 2 who may send orders.
        user.CariKodu = QStringLiteral("120.01.001");
        user.Plasiyermi = QStringLiteral("H");
        user.TerninalNo = 2;
        user.SiparisGecebilme = true;
        SiparisGonderIslemi::Sayfa& s = islem.sayfa();
        // Every page and outside call either returns a field above or appends a fixed word to
        // olaylar, so the order of side effects compares as one list.
        s.doluMu = [this] { return dolu; };
        s.genelToplam = [this] { return toplam; };
        s.tumSepet = [] { return false; };
        s.siparisNot = [this] { return siparisNot; };
        s.sevkiyatYeri = [this] { return std::optional<basket::SevkiyatYeri>(yer); };
        s.notuTemizle = [this] { olaylar << QStringLiteral("not temizlendi"); };
        s.sepetiYenile = [this] { olaylar << QStringLiteral("sepet yenilendi"); };
        SiparisGonderIslemi::Disari& d = islem.disari();
        // The due-date check is logged first in each test that gets past the checks, even when the
        // payment decision then stops the sending.
        d.vadeKontrol = [this] { olaylar << QStringLiteral("vade"); };
        d.siparisBilgiAl = [this] {
            olaylar << QStringLiteral("sevk penceresi");
            return bilgi;
        };
        d.posSayfasinaGec = [this] { olaylar << QStringLiteral("pos sayfası"); };
        d.sanalPosAc = [this](int no) { olaylar << QStringLiteral("sanal pos %1").arg(no); };
    }

    void cevapla(const char* ad, const QVariant& deger) {
        db->native().execute(QStringLiteral("UPDATE T_CEVAP SET DEGER = :D WHERE AD = :A"),
                             {{QStringLiteral("D"), deger}, {QStringLiteral("A"), QLatin1String(ad)}});
    }
    // "procedure(values)" per call, in order.
    QStringList cagrilar() {
        // rowid order is insertion order here, so the list follows the order of the calls.
        db::ResultSet rs = db->native().query(QStringLiteral("SELECT PROSEDUR, DEGERLER FROM T_CAGRI ORDER BY rowid"));
        QStringList out;
        for (; !rs.atEnd(); rs.next())
            out << rs.text(QStringLiteral("PROSEDUR")) + QLatin1Char('(') + rs.text(QStringLiteral("DEGERLER")) +
                       QLatin1Char(')');
        return out;
    }
    QStringList prosedurler() {
        QStringList out;
        // Cuts each entry at its first '(' to keep only the procedure name.
        for (const QString& c : cagrilar())
            out << c.left(c.indexOf(QLatin1Char('(')));
        return out;
    }
    // "!text/kind" for a message, "?text" for a question.
    QStringList mesajlar() const {
        QStringList out;
        for (const ScriptedPrompter::Kayit& k : prompter.kayitlar)
            out << (k.tur == ScriptedPrompter::Tur::Sorgu ? QStringLiteral("?") + k.metin
                                                          : QStringLiteral("!%1/%2").arg(k.metin).arg(k.kind));
        return out;
    }
};

// The checks before anything is sent, in their order; each stops the sending on its own.
TEST(SiparisGonder, ChecksStopBeforeAnythingIsSent) {
    const QString kIsaretle = QStringLiteral("!Sipariş geçmek için en az bir tane stok işaretlemelisiniz.../1");
    // The checks run in this order. An empty basket returns silently, even before the terminal
    // permission. Then come the terminal permission, the customer minimum (representatives are
    // exempt and an equal total passes), the shipping-charge question, the branch question naming
    // the shipping place, the invoice lock for status B, and the full lock for status C. A zero
    // total, meaning nothing is ticked, is checked last. Each lock applies only with its flag on.
    const struct {
        const char* ne;
        std::function<void(Gonderim&)> kur;
        QList<bool> cevaplar;
        QStringList mesajlar;
        bool gonderildi;
    } durumlar[] = {
        {"empty basket does nothing at all", [](Gonderim& g) { g.dolu = false; g.user.SiparisGecebilme = false; }, {}, {}, false},
        {"terminal may not send", [](Gonderim& g) { g.user.SiparisGecebilme = false; }, {},
         {QStringLiteral("!Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır../1")}, false},
        {"customer below the minimum",
         [](Gonderim& g) {
             g.props.SiparisLimitAktif = true;
             g.props.SiparisLimitTutar = 150.01;
             g.props.SiparisLimitMesaj = QStringLiteral("En az 150,01 TL");
         },
         {}, {QStringLiteral("!En az 150,01 TL/1")}, false},
        {"customer at the minimum passes",
         [](Gonderim& g) {
             g.props.SiparisLimitAktif = true;
             g.props.SiparisLimitTutar = 150;
         },
         {}, {}, true},
        {"representative below the minimum passes",
         [](Gonderim& g) {
             g.user.Plasiyermi = QStringLiteral("E");
             g.props.SiparisLimitAktif = true;
             g.props.SiparisLimitTutar = 1000;
         },
         {}, {}, true},
        {"shipping charge declined",
         [](Gonderim& g) {
             g.user.KargoLimitAktif = true;
             g.props.KargoLimitTutar = 200;
             g.props.KargoLimitMesaj = QStringLiteral("Kargo ücreti eklenecek");
         },
         {false}, {QStringLiteral("?Kargo ücreti eklenecek")}, false},
        {"branch declined", [](Gonderim& g) { g.props.IsCokluSube = true; }, {false},
         {QStringLiteral("?Sipariş Merkez geçilecek eminmisiniz?")}, false},
        {"invoice lock", [](Gonderim& g) {
             g.props.FaturaKilit = true;
             g.props.FaturaMesaj = QStringLiteral("Fatura kilidi");
             g.user.Durumu = QStringLiteral("B");
         }, {}, {QStringLiteral("!Fatura kilidi/1")}, false},
        {"status B without the invoice lock passes", [](Gonderim& g) { g.user.Durumu = QStringLiteral("B"); }, {}, {}, true},
        {"full lock", [](Gonderim& g) {
             g.props.TumKilit = true;
             g.props.TumMesaj = QStringLiteral("Tüm kilit");
             g.user.Durumu = QStringLiteral("C");
         }, {}, {QStringLiteral("!Tüm kilit/1")}, false},
        {"status C without the full lock passes", [](Gonderim& g) { g.user.Durumu = QStringLiteral("C"); }, {}, {}, true},
        {"nothing ticked", [](Gonderim& g) { g.toplam = db::Tutar(); }, {}, {kIsaretle}, false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        Gonderim g;
        d.kur(g);
        for (bool c : d.cevaplar)
            g.prompter.cevaplar.enqueue(c);
        // The return value is not checked here. Success is judged by the final message and by both
        // procedures appearing in the log.
        g.islem.actHemenSiparisExecute();
        QStringList beklenen = d.mesajlar;
        // A passing case ends with the kind-0 success message, whose tail comes from MESAJ.
        if (d.gonderildi)
            beklenen << QStringLiteral("!Sipariş Başarıyla Kaydedildi . Sipariş No : 41/0");
        EXPECT_EQ(g.mesajlar(), beklenen);
        EXPECT_EQ(g.prosedurler().contains(QStringLiteral("ap_SiparisKaydetDepo")), d.gonderildi);
        EXPECT_EQ(g.prosedurler().contains(QStringLiteral("ap_OdemeyeYonlendir")), d.gonderildi);
    }
}

TEST(SiparisGonder, TheSaveGoesByNameWithTheShippingChoices) {
    Gonderim g;
    g.user.KargoLimitAktif = true;
    g.props.KargoLimitTutar = 150;  // equal: no shipping charge
    EXPECT_EQ(g.islem.actHemenSiparisExecute(), Sonuc::Kaydedildi);
    // Parameters are bound by name. ap_SiparisKaydetDepo declares GONDERENID first, and the log
    // follows that declaration order. TUTAR prints as 150, without decimals.
    EXPECT_EQ(g.cagrilar().join(QLatin1Char('\n')).toStdString(),
              (QStringList{QStringLiteral("ap_OdemeyeYonlendir(CARIKOD=120.01.001;TUTAR=150;NAKLIYE=false;PLASIYERMI=false)"),
                           QStringLiteral("ap_SiparisKaydetDepo(GONDERENID=120.01.001;CARIKOD=120.01.001;PLASIYERMI=H;"
                                          "PLASIYERKODU=;TERMINALNO=2;TUMU=false;SIPARISNOT=acil;SEVKTIPI=BVAR;"
                                          "SEVKFIRMA=ARAS;NAKLIYE=false;SUBEKODU=1;DEPOKODU=3;MESAJ=)")})
                  .join(QLatin1Char('\n'))
                  .toStdString());
    // Side effects run in this order: due check, shipping dialog, note cleared, basket reloaded.
    EXPECT_EQ(g.olaylar, (QStringList{QStringLiteral("vade"), QStringLiteral("sevk penceresi"),
                                      QStringLiteral("not temizlendi"), QStringLiteral("sepet yenilendi")}));

    // The shipping charge accepted travels to both procedures.
    Gonderim k;
    k.user.KargoLimitAktif = true;
    k.props.KargoLimitTutar = 150.01;
    // Yes to the shipping-charge question that a limit of 150.01 raises.
    k.prompter.cevaplar.enqueue(true);
    EXPECT_EQ(k.islem.actHemenSiparisExecute(), Sonuc::Kaydedildi);
    const QStringList c = k.cagrilar();
    ASSERT_EQ(c.size(), 2);
    EXPECT_TRUE(c[0].contains(QStringLiteral("NAKLIYE=true"))) << c[0].toStdString();
    EXPECT_TRUE(c[1].contains(QStringLiteral("NAKLIYE=true"))) << c[1].toStdString();
}

TEST(SiparisGonder, AFailedSaveKeepsTheNoteAndOnlyItsOwnErrorSaysSo) {
    Gonderim g;
    // The HATA note makes the save throw. The procedure's error text is appended to the kind-1
    // failure message, and the result is Kaydedilemedi rather than an exception.
    g.siparisNot = QStringLiteral("HATA");
    EXPECT_EQ(g.islem.actHemenSiparisExecute(), Sonuc::Kaydedilemedi);
    EXPECT_EQ(g.mesajlar(), QStringList{QStringLiteral("!Sipariş Kaydedilemedi kayıt bozuldu/1")});
    EXPECT_FALSE(g.olaylar.contains(QStringLiteral("not temizlendi")));
    EXPECT_FALSE(g.olaylar.contains(QStringLiteral("sepet yenilendi")));

    // Saved, then the reload fails: the order is not reported as failed (a retry would send it
    // again); the reload's error goes on to the program's handler.
    Gonderim y;
    y.islem.sayfa().sepetiYenile = [] { throw db::DbError(QStringLiteral("bağlantı koptu"), QStringLiteral("ap_Sepet")); };
    EXPECT_THROW(y.islem.actHemenSiparisExecute(), db::DbError);
    EXPECT_EQ(y.mesajlar(), QStringList{QStringLiteral("!Sipariş Başarıyla Kaydedildi . Sipariş No : 41/0")});

    // The dialog closed without "Tamam": nothing is sent.
    Gonderim v;
    v.bilgi.reset();
    EXPECT_EQ(v.islem.actHemenSiparisExecute(), Sonuc::Durdu);
    // Only the payment decision is logged, because it runs before the shipping dialog.
    EXPECT_EQ(v.prosedurler(), QStringList{QStringLiteral("ap_OdemeyeYonlendir")});
}

TEST(SiparisGonder, PayFirstRecordsARequestAndOpensThePaymentPage) {
    const struct {
        const char* ne;
        int odemeNo;
        QStringList mesajlar;
        QStringList olaylar;
    } durumlar[] = {
        {"request recorded", 17, {QStringLiteral("!Ödeme için Sanal pos'a yönlendiriliyorsunuz./0")},
         {QStringLiteral("vade"), QStringLiteral("pos sayfası"), QStringLiteral("sanal pos 17")}},
        {"number 0: the page stays, nothing opens", 0, {}, {QStringLiteral("vade"), QStringLiteral("pos sayfası")}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        Gonderim g;
        // ONCE 1 sends the order to payment. ap_OdemeIstekKaydet is called instead of the save.
        // Its shipping fields are empty since no shipping dialog opens, NAKLIYE is 0 because the
        // request declares it Float, and TUTAR comes from the decision row. With number 17 an info
        // message precedes the virtual POS. With 0 the POS page still shows, but nothing opens and
        // no message appears.
        g.cevapla("ONCE", 1);
        g.cevapla("TUTAR", 150);
        g.cevapla("ODEMENO", d.odemeNo);
        EXPECT_EQ(g.islem.actHemenSiparisExecute(), Sonuc::OdemeyeYonlendirildi);
        EXPECT_EQ(g.mesajlar(), d.mesajlar);
        EXPECT_EQ(g.olaylar, d.olaylar);  // no shipping dialog, the note and basket stay
        const QStringList c = g.cagrilar();
        ASSERT_EQ(c.size(), 2);
        EXPECT_EQ(c[1].toStdString(), QStringLiteral("ap_OdemeIstekKaydet(CARIKOD=120.01.001;PLASIYERMI=H;PLASIYERKODU=;"
                                       "TERMINALNO=2;TUMU=false;SIPARISNOT=acil;SEVKTIPI=;SEVKFIRMA=;"
                                       "GONDERENID=120.01.001;NAKLIYE=0;SUBEKODU=1;DEPOKODU=3;TUTAR=150)").toStdString());
    }
}

// Without a row of two columns nobody knows whether the order must be paid first: the sending
// stops with an error and neither the payment request nor the order is written.
TEST(SiparisGonder, APaymentDecisionWithoutItsRowStopsTheSending) {
    // YOK gives the columns with no row, and TEK gives a row with ODE only. Either makes the
    // sending throw DbError after the due check, before any prompt or second procedure.
    for (const char* satir : {"YOK", "TEK"}) {
        SCOPED_TRACE(satir);
        Gonderim g;
        g.cevapla("SATIR", QString::fromLatin1(satir));
        EXPECT_THROW(g.islem.actHemenSiparisExecute(), db::DbError);
        EXPECT_EQ(g.prosedurler(), QStringList{QStringLiteral("ap_OdemeyeYonlendir")});
        EXPECT_TRUE(g.mesajlar().isEmpty());
        EXPECT_EQ(g.olaylar, QStringList{QStringLiteral("vade")});
    }
}

// While the order's payment request waits its state is read; once paid the order is saved from
// the basket: the note is cleared and the basket read again, as after a save. A request given up
// or expired ends the waiting without that.
TEST(SiparisGonder, APaidOrderClearsTheNoteAndReadsTheBasketAgain) {
    const struct {
        const char* durum;
        QStringList sonra;
    } durumlar[] = {
        {"O", {QStringLiteral("not temizlendi"), QStringLiteral("sepet yenilendi")}},
        {"I", {}},
        {"S", {}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.durum);
        Gonderim g;
        g.cevapla("ONCE", 1);
        g.cevapla("TUTAR", 150);
        ASSERT_EQ(g.islem.actHemenSiparisExecute(), Sonuc::OdemeyeYonlendirildi);
        // After the redirection, 17 is held as the pending payment and the check timer is running.
        EXPECT_EQ(g.islem.bekleyenOdeme(), 17);
        EXPECT_TRUE(g.islem.odemeKontrolu().isActive());
        g.olaylar.clear();
        // DURUM is still the seeded B, which leaves everything as it was.
        g.islem.odemeyiKontrolEt();  // still waiting
        EXPECT_TRUE(g.olaylar.isEmpty());
        EXPECT_EQ(g.islem.bekleyenOdeme(), 17);
        g.cevapla("DURUM", QString::fromLatin1(d.durum));
        g.islem.odemeyiKontrolEt();
        EXPECT_EQ(g.olaylar, d.sonra);
        EXPECT_EQ(g.islem.bekleyenOdeme(), 0);
        EXPECT_FALSE(g.islem.odemeKontrolu().isActive());
    }

    // Waited for longer than the limit: the timer stops, nothing is read any more.
    Gonderim u;
    u.cevapla("ONCE", 1);
    u.cevapla("TUTAR", 150);
    // A negative second value puts the wait past its limit already. The next check then stops the
    // timer without acting on the O answer.
    u.islem.setOdemeKontrolSureleri(10, -1);
    u.islem.actHemenSiparisExecute();
    u.cevapla("DURUM", QStringLiteral("O"));
    u.olaylar.clear();
    u.islem.odemeyiKontrolEt();
    EXPECT_TRUE(u.olaylar.isEmpty());
    EXPECT_FALSE(u.islem.odemeKontrolu().isActive());
}

// "Sipariş Bilgi": the first row of the list is no choice; an empty list takes typed text.
TEST(TfrmSiparisBilgi, TheFirstRowIsNoChoiceAndAnEmptyListTakesText) {
    const QString kSecin = QStringLiteral("!Lüften Sevk Şeklini seçiniz.../1");
    // The first SIRA row is a placeholder. Accepting while it is selected shows the choose message
    // and leaves the result at 0.
    Gonderim g;
    g.db->native().execute(QStringLiteral(
        "INSERT INTO T_SEVK VALUES (1, 'SEÇİNİZ', '', ''), (2, 'ARAS KARGO', 'Ertesi gün teslim', '12.01.2026'), "
        "(3, 'ARAÇ', 'Kendi aracımız', '')"));
    // BakiyeTakibi shows the balance-tracking group, whose index 1 maps to BYOK.
    g.props.BakiyeTakibi = true;
    {
        basket::TfrmSiparisBilgi d(*g.db, g.user, g.props, g.prompter);
        d.sevkTipleriniYukle();
        EXPECT_EQ(d.cmbSevkTipi()->currentIndex(), 0);
        EXPECT_FALSE(d.grpBakiyeTakibi()->isHidden());
        d.done(QDialog::Accepted);
        EXPECT_EQ(g.mesajlar(), QStringList{kSecin});
        EXPECT_EQ(d.result(), 0);  // stays open
        // The fields follow the first row starting with the text, case ignored.
        d.cmbSevkTipi()->setCurrentIndex(1);
        // The last-order field takes SEVK_DETAY and the description takes SEVK_ACIKLAMA from the
        // matching row.
        EXPECT_EQ(d.edtSonSiparis()->text(), QStringLiteral("12.01.2026"));
        EXPECT_EQ(d.memAciklama()->toPlainText(), QStringLiteral("Ertesi gün teslim"));
        d.cmbBakiyeTakibi()->setCurrentIndex(1);
        d.done(QDialog::Accepted);
        EXPECT_EQ(d.result(), int(QDialog::Accepted));
        EXPECT_EQ(d.bilgi().sevkTipi, QStringLiteral("ARAS KARGO"));
        EXPECT_EQ(d.bilgi().bakiyeTakibi, QStringLiteral("BYOK"));
    }
    // Dorvik's installation starts on the second row: its own key, or the preset a workstation
    // chose, which also overrides the key.
    const struct {
        const char* companyBr;
        const char* onAyar;
        const char* secili;
    } kurulumlar[] = {
        {"Dorvik", "", "ARAS KARGO"}, {"Belmora", "Dorvik", "ARAS KARGO"}, {"Dorvik", "Varnel", "SEÇİNİZ"}};
    // With BakiyeTakibi off, the tracking value stays a null string.
    g.props.BakiyeTakibi = false;
    for (const auto& k : kurulumlar) {
        SCOPED_TRACE(std::string(k.companyBr) + "/" + k.onAyar);
        // CompanyBr is the installation key and OnAyar the workstation preset. A preset naming the
        // installation selects the second row even under another key. A preset naming any other
        // installation keeps the first row even under that key.
        g.props.CompanyBr = QString::fromUtf8(k.companyBr);
        g.props.OnAyar = QString::fromUtf8(k.onAyar);
        basket::TfrmSiparisBilgi d(*g.db, g.user, g.props, g.prompter);
        d.sevkTipleriniYukle();
        EXPECT_EQ(d.cmbSevkTipi()->currentText(), QString::fromUtf8(k.secili));
        EXPECT_EQ(d.bilgi().bakiyeTakibi, QString());
    }
    // With no rows the combo becomes editable. An empty entry is refused with the same message,
    // and typed text is taken as the shipping type.
    g.db->native().execute(QStringLiteral("DELETE FROM T_SEVK"));
    g.prompter.kayitlar.clear();
    basket::TfrmSiparisBilgi d(*g.db, g.user, g.props, g.prompter);
    d.sevkTipleriniYukle();
    ASSERT_TRUE(d.cmbSevkTipi()->isEditable());
    d.done(QDialog::Accepted);
    EXPECT_EQ(g.mesajlar(), QStringList{kSecin});
    d.cmbSevkTipi()->setEditText(QStringLiteral("Müşteri alacak"));
    d.done(QDialog::Accepted);
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    EXPECT_EQ(d.bilgi().sevkTipi, QStringLiteral("Müşteri alacak"));
}

}  // namespace

