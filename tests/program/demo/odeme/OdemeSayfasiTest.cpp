/*
 * Exercises the payment page server over real loopback TCP by writing raw HTTP bytes and reading
 * the reply until the server closes the connection. Each test builds a Fixture, which seeds a
 * fresh embedded database, starts an OdemeSunucusu on a free port, and records payment requests
 * through the same stored procedure the client uses. Pages are then fetched or forms posted
 * against the request's number and key. The tests judge the outcome from the reply's status,
 * headers and HTML and from the database rows, comparing snapshots taken with durum before and
 * after to prove that a refused payment wrote nothing.
 */
#include "embedded/EmbeddedDatabase.h"
#include "program/demo/odeme/OdemeKaydi.h"
#include "program/demo/odeme/OdemeSunucusu.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

using demo::odeme::IstekAdresi;
using demo::odeme::OdemeSunucusu;
using embedded::EmbeddedDatabase;
using embedded::EmbeddedFiles;

namespace {

// The card number in digits only; used to check what is stored and what reaches the files on disk,
// while the form itself sends the spaced form in Kart.
constexpr char kKart[] = "4111111111111111";
constexpr char kCvv[] = "918";

// The parsed reply: status code, the raw header block without the blank line, and the body decoded
// as UTF-8.
struct Yanit {
    int kod = 0;
    QByteArray baslik;
    QString govde;
};

// Sends raw bytes over a real loopback connection and reads until the server closes it.
Yanit gonder(quint16 port, const QByteArray& ham) {
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, port);
    // Waits up to 5 s for the connection; a failed wait is recorded as a test failure, but the
    // write below still runs.
    EXPECT_TRUE(QTest::qWaitFor([&s] { return s.state() == QAbstractSocket::ConnectedState; }, 5000));
    s.write(ham);
    QByteArray gelen;
    // Data is gathered while waiting, because the server may send everything and close before the
    // final state is seen; the extra readAll afterwards picks up any bytes left in the buffer.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            gelen += s.readAll();
            return s.state() == QAbstractSocket::UnconnectedState;
        },
        10000));
    gelen += s.readAll();
    Yanit y;
    // The header block ends at the first empty line; everything after the four separator bytes is
    // the body.
    const qsizetype son = gelen.indexOf("\r\n\r\n");
    y.baslik = gelen.left(son);
    // The status code sits right after "HTTP/1.1 ", so bytes 9 to 11 of a reply such as "HTTP/1.1
    // 409 Conflict" give 409.
    y.kod = gelen.mid(9, 3).toInt();
    y.govde = QString::fromUtf8(gelen.mid(son + 4));
    return y;
}

// Builds an application/x-www-form-urlencoded body in the given order, percent-encoding both names
// and values, so {("cvv","1"),("taksit","3")} becomes "cvv=1&taksit=3" and a space in a holder's
// name becomes %20.
QByteArray formKodla(const QList<QPair<QString, QString>>& alanlar) {
    QByteArray govde;
    for (const auto& [ad, deger] : alanlar) {
        if (!govde.isEmpty())
            govde += '&';
        govde += QUrl::toPercentEncoding(ad) + '=' + QUrl::toPercentEncoding(deger);
    }
    return govde;
}

// An expiry in MM/yy form one month ahead, so the default card is never expired whenever the test
// runs; a December date rolls over to 01 of the next year.
QString gelecekAy() {
    return QDate::currentDate().addMonths(1).toString(QStringLiteral("MM/yy"));
}

// The default is a form that should pass every check; tests change one field with a designated
// initializer and keep the rest, so each refused case has exactly one fault.
struct Kart {
    QString sahibi = QStringLiteral("AYŞE YILMAZ");
    QString no = QStringLiteral("4111 1111 1111 1111");
    QString skt = gelecekAy();
    QString cvv = QString::fromLatin1(kCvv);
    QString taksit = QStringLiteral("3");
    QString tutar = QString();  // null: no amount field sent
};

// Products A1 (100, VAT 20) and B2 (40, VAT 10); customer C1 gets 10 % on everything. C1's basket:
// A1 x2 and B2 x1 ticked by representative P1 on terminal 1, an unticked A1 of the same scope and
// one ticked line of the customer's own. C2's name would run a script if a page printed it as it is.
struct Fixture {
    // Member order matters: the folder exists before the file paths, and the server is built on
    // those paths before the constructor body fills the database; destruction runs the other way,
    // so the server stops first.
    TempFolder dir;
    EmbeddedFiles dosyalar{dir.file(QStringLiteral("Sirket.db")), dir.file(QStringLiteral("Netsis.db"))};
    std::unique_ptr<EmbeddedDatabase> d;
    OdemeSunucusu sunucu{dosyalar};
    quint16 port = 0;

    // Seeding happens before dinle, so the first request the server answers already sees the data.
    Fixture() {
        d = std::make_unique<EmbeddedDatabase>(dosyalar);
        d->open();
        // The numbers fit the order page's 255,60 TL: 2 × 100 + 40 = 240 gross, less 10 % gives
        // 180 + 36 = 216, plus VAT 36 + 3.6 = 255.60.
        run("INSERT INTO TB_STOKSABIT (STOK_ID, STOK_KODU, STOK_ADI, MARKA, SATIS_FIAT1, KDV_ORANI) VALUES "
            "(1, 'A1', 'FREN BALATASI', 'ROTAŞ', 100, 20), (2, 'B2', 'YAĞ FİLTRESİ', 'NOVAFİL', 40, 10)");
        run("INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM, PLASIYER_KODU, VADE_GUNU) VALUES "
            "('C1', 'Yılmaz Oto', 'P1', 60), ('C2', 'Kaya <script>alert(1)</script> & Oğulları', 'P1', 30)");
        run("INSERT INTO TB_CARIISKONTO (CARI_KOD, ORAN1) VALUES ('C1', 10)");
        // Rows 1 and 2 form the representative's ticked part that an order takes; row 3 has
        // SP_ONAY 0 and row 4 has PLASIYERMI 'H' on terminal 2, so both must survive a paid order.
        run("INSERT INTO TB_SEPET (INCKEYNO, CARI_KODU, STOK_KODU, MIKTAR, PLASIYERMI, PLASIYER_KODU, "
            "TERMINAL_NO, KAYIT_ID, SP_ONAY, KAYIT_ZAMANI) VALUES "
            "(1, 'C1', 'A1', 2, 'E', 'P1', 1, 'P1', 1, '2026-01-10 10:00:00'), "
            "(2, 'C1', 'B2', 1, 'E', 'P1', 1, 'P1', 1, '2026-01-10 10:01:00'), "
            "(3, 'C1', 'A1', 5, 'E', 'P1', 1, 'P1', 0, '2026-01-10 10:02:00'), "
            "(4, 'C1', 'B2', 7, 'H', '', 2, 'C1', 1, '2026-01-10 10:03:00')");
        // Port 0 lets the system pick a free port, so tests can run side by side; port() then
        // gives the one actually bound.
        EXPECT_TRUE(sunucu.dinle(0));
        port = sunucu.port();
    }

    // Runs a statement straight on the native connection, bypassing the server.
    void run(const char* sql) { d->native().execute(QString::fromUtf8(sql)); }
    // Returns the first column of every row as text, in the order the query yields them.
    QStringList texts(const QString& sql) {
        const db::ResultSet rs = d->native().query(sql);
        QStringList out;
        for (int r = 0; r < rs.rowCount(); ++r)
            out << rs.at(r, 0).toString();
        return out;
    }
    // The first value, or an empty string when the query yields no rows.
    QString text(const QString& sql) { return texts(sql).value(0); }

    // A request as the client records it: the representative's part of C1's basket, or a direct
    // payment (amount 0); with the key of its page.
    IstekAdresi istek(const QString& cari, const QString& not_, double tutar) {
        // The scope is fixed to representative P1 on terminal 1 with TUMU false, matching basket
        // rows 1 and 2; the branch, depot and freight values reappear as SUBE_KODU 1, DEPO_KODU 3
        // and ISNAKLIYE 1 on the saved order.
        db::ProcedureCall call(QStringLiteral("ap_OdemeIstekKaydet"));
        call.in(QStringLiteral("CARIKOD"), db::ParamType::String, cari)
            .in(QStringLiteral("PLASIYERMI"), db::ParamType::String, QStringLiteral("E"))
            .in(QStringLiteral("PLASIYERKODU"), db::ParamType::String, QStringLiteral("P1"))
            .in(QStringLiteral("TERMINALNO"), db::ParamType::Integer, 1)
            .in(QStringLiteral("TUMU"), db::ParamType::Boolean, false)
            .in(QStringLiteral("SIPARISNOT"), db::ParamType::String, not_)
            .in(QStringLiteral("SEVKTIPI"), db::ParamType::String, QString())
            .in(QStringLiteral("SEVKFIRMA"), db::ParamType::String, QString())
            .in(QStringLiteral("GONDERENID"), db::ParamType::String, QStringLiteral("P1"))
            .in(QStringLiteral("NAKLIYE"), db::ParamType::Float, 1.0)
            .in(QStringLiteral("SUBEKODU"), db::ParamType::String, QStringLiteral("1"))
            .in(QStringLiteral("DEPOKODU"), db::ParamType::String, QStringLiteral("3"))
            .in(QStringLiteral("TUTAR"), db::ParamType::Float, tutar)
            .out(QStringLiteral("ODEMENO"), db::ParamType::Integer);
        // The procedure writes the request row and hands back its number through ODEMENO; the key
        // is not an output, so it is read back from the table by that number.
        d->callProcedure(call);
        const qint64 no = call.output(QStringLiteral("ODEMENO")).toLongLong();
        return {no,
                text(QStringLiteral("SELECT ANAHTAR FROM TB_SNLPS_ODEMEISTEK WHERE ODEMENO = %1").arg(no))};
    }
    IstekAdresi siparisIstegi() {
        return istek(QStringLiteral("C1"), QStringLiteral("Öğleden önce"), 255.60);
    }
    // The same scope with amount 0, which the page treats as a payment with a typed amount.
    IstekAdresi direkIstek() { return istek(QStringLiteral("C1"), QStringLiteral("DIREK POS"), 0); }
    // The origin a browser would send for a form served by this server, built from the bound port.
    QByteArray kendiKaynagi() const { return "http://127.0.0.1:" + QByteArray::number(port); }

    Yanit get(const QString& hedef) {
        return gonder(port, "GET " + hedef.toUtf8() +
                                " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n\r\n");
    }
    // A form as the browser sends it from the page: with the page's origin unless told otherwise
    // ("-" for none).
    Yanit post(const IstekAdresi& adres, const Kart& k, QByteArray kaynak = {}) {
        // An empty argument means the page's own origin, and "-" means no Origin header at all, so
        // callers can test all three cases through one parameter.
        if (kaynak.isEmpty())
            kaynak = kendiKaynagi();
        else if (kaynak == "-")
            kaynak.clear();
        QList<QPair<QString, QString>> alanlar{{QStringLiteral("kartSahibi"), k.sahibi},
                                               {QStringLiteral("kartNo"), k.no},
                                               {QStringLiteral("sonKullanma"), k.skt},
                                               {QStringLiteral("cvv"), k.cvv},
                                               {QStringLiteral("taksit"), k.taksit}};
        // A null tutar leaves the field out; an empty but non-null string still sends "tutar="
        // with no value.
        if (!k.tutar.isNull())
            alanlar.append({QStringLiteral("tutar"), k.tutar});
        return postForm(sayfaAdresi(adres), formKodla(alanlar), kaynak);
    }
    Yanit postForm(const QString& hedef, const QByteArray& govde, const QByteArray& kaynak) {
        return gonder(port, "POST " + hedef.toUtf8() +
                                " HTTP/1.1\r\nHost: localhost:" + QByteArray::number(port) + "\r\n" +
                                (kaynak.isEmpty() ? QByteArray() : "Origin: " + kaynak + "\r\n") +
                                "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                                QByteArray::number(govde.size()) + "\r\n\r\n" + govde);
    }
    // The page address carries the request number and its key as query parameters.
    static QString sayfaAdresi(const IstekAdresi& a) {
        return QStringLiteral("/Home/IndexNewLite?SiparisOnNo=%1&Anahtar=%2").arg(a.odemeNo).arg(a.anahtar);
    }
    // Everything a payment writes or removes.
    QStringList durum() {
        // A snapshot of everything a payment can change: remaining basket keys, order and payment
        // counts, and every request's status; equal snapshots before and after mean nothing was
        // written.
        QStringList out = texts(QStringLiteral("SELECT INCKEYNO FROM TB_SEPET ORDER BY INCKEYNO"));
        out << texts(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARIS"))
            << texts(QStringLiteral("SELECT COUNT(*) FROM TB_SNLPS_ODEME"))
            << texts(QStringLiteral("SELECT group_concat(DURUM) FROM TB_SNLPS_ODEMEISTEK"));
        return out;
    }
    // The bytes of the database as they are on disk, the write-ahead log included.
    QByteArray dosyaBaytlari() {
        QByteArray b;
        // The main file and its write-ahead log together, so data not yet checkpointed is still
        // seen; a file that cannot be opened is skipped.
        for (const char* ek : {"", "-wal"}) {
            QFile f(dosyalar.companyFile + QLatin1String(ek));
            if (f.open(QIODevice::ReadOnly))
                b += f.readAll();
        }
        return b;
    }
};

// Lets tests build the address without a Fixture instance.
QString sayfaAdresi(const IstekAdresi& a) {
    return Fixture::sayfaAdresi(a);
}

}  // namespace

// The order request's page shows its customer, total and note with the card form, but no amount
// field, because the amount comes from the request.
TEST(OdemeSayfasi, ShowsTheRequestWithTheCardForm) {
    Fixture fx;
    const Yanit siparis = fx.get(sayfaAdresi(fx.siparisIstegi()));
    EXPECT_EQ(siparis.kod, 200);
    EXPECT_TRUE(siparis.baslik.contains("Content-Type: text/html; charset=utf-8"));
    for (const char* beklenen : {"C1", "Yılmaz Oto", "255,60 TL", "Öğleden önce", "Sipariş ödemesi",
                                 "name=\"kartNo\"", "name=\"cvv\"", "4111 1111 1111 1111"})
        EXPECT_TRUE(siparis.govde.contains(QString::fromUtf8(beklenen))) << beklenen;
    // No amount field on an order page; the direct request below must have one.
    EXPECT_FALSE(siparis.govde.contains(QStringLiteral("name=\"tutar\"")));
    EXPECT_FALSE(siparis.govde.contains(QStringLiteral("http")));  // nothing loaded from elsewhere

    // A second request in the same fixture, with amount 0, shows the typed-amount form.
    const Yanit direk = fx.get(sayfaAdresi(fx.direkIstek()));
    EXPECT_EQ(direk.kod, 200);
    EXPECT_TRUE(direk.govde.contains(QStringLiteral("Cari hesaba ödeme")));
    EXPECT_TRUE(direk.govde.contains(QStringLiteral("name=\"tutar\"")));
}

// Names and notes from the database and values typed in the form must come back HTML-escaped.
TEST(OdemeSayfasi, EscapesTheCustomersNameAndTheTypedValues) {
    Fixture fx;
    // C2 has no basket lines in the seed data, so one ticked line is added before a request is
    // recorded for C2.
    fx.run(
        "INSERT INTO TB_SEPET (INCKEYNO, CARI_KODU, STOK_KODU, MIKTAR, PLASIYERMI, PLASIYER_KODU, "
        "TERMINAL_NO, KAYIT_ID, SP_ONAY) VALUES (9, 'C2', 'B2', 1, 'E', 'P1', 1, 'P1', 1)");
    const IstekAdresi no = fx.istek(QStringLiteral("C2"), QStringLiteral("<b>not</b>"), 10);
    const Yanit sayfa = fx.get(sayfaAdresi(no));
    EXPECT_TRUE(
        sayfa.govde.contains(QStringLiteral("Kaya &lt;script&gt;alert(1)&lt;/script&gt; &amp; Oğulları")));
    EXPECT_TRUE(sayfa.govde.contains(QStringLiteral("&lt;b&gt;not&lt;/b&gt;")));
    EXPECT_FALSE(sayfa.govde.contains(QStringLiteral("<script")));

    // A refused form is shown again with the holder's name as typed, escaped too.
    Kart k;
    // The one-digit CVV makes the form fail, so the page is rendered again with this name in it.
    k.sahibi = QStringLiteral("\"><script>x()</script>");
    k.cvv = QStringLiteral("1");
    const Yanit hata = fx.post(no, k);
    EXPECT_TRUE(hata.govde.contains(QStringLiteral("&quot;&gt;&lt;script&gt;x()")));
    EXPECT_FALSE(hata.govde.contains(QStringLiteral("<script")));
}

// Wrong keys give 404 like unknown numbers, while numbers that cannot be parsed give 400; every
// error page has the error class and no form.
TEST(OdemeSayfasi, AMalformedOrUnknownNumberGetsAnErrorPage) {
    Fixture fx;
    const IstekAdresi istek = fx.siparisIstegi();
    const QString no = QString::number(istek.odemeNo);
    // Changes only the first character of the key, picking '1' when it already starts with '0', so
    // the result always differs from the real key.
    const QString baskaAnahtar =
        QString(istek.anahtar).replace(0, 1, istek.anahtar.startsWith(u'0') ? u'1' : u'0');
    // The request is reached only by its number with its key.
    const struct {
        QString hedef;
        int kod;
    } anahtarlar[] = {
        {QStringLiteral("/Home/IndexNewLite?SiparisOnNo=") + no, 404},
        {QStringLiteral("/Home/IndexNewLite?SiparisOnNo=%1&Anahtar=%2").arg(no, baskaAnahtar), 404},
        {QStringLiteral("/Home/IndexNewLite?SiparisOnNo=%1&Anahtar=%2").arg(no, istek.anahtar.toUpper()),
         404},
        {QStringLiteral("/Home/IndexNewLite?SiparisOnNo=%1&Anahtar=%2").arg(no, istek.anahtar.left(31)), 404},
        {QStringLiteral("/Home/IndexNewLite?SiparisOnNo=%1&Anahtar=%2")
             .arg(istek.odemeNo + 1)
             .arg(istek.anahtar),
         404},
        {QStringLiteral("/Home/IndexNewLite?SiparisOnNo=%1&Anahtar=%2").arg(no, istek.anahtar), 200},
    };
    // Each case records its address in the failure message, so a failing row can be told apart
    // from the others.
    for (const auto& c : anahtarlar) {
        SCOPED_TRACE(c.hedef.toStdString());
        EXPECT_EQ(fx.get(c.hedef).kod, c.kod);
    }
    // A 31-character prefix is refused above, and the real key has 32 characters.
    EXPECT_EQ(istek.anahtar.size(), 32);

    // Even a 19-digit number that fits in 64 bits is refused as malformed, as are a trailing
    // escaped space, zero and a sign.
    const struct {
        const char* hedef;
        int kod;
    } cases[] = {
        {"/Home/IndexNewLite?SiparisOnNo=abc", 400},
        {"/Home/IndexNewLite?SiparisOnNo=", 400},
        {"/Home/IndexNewLite?SiparisOnNo=0", 400},
        {"/Home/IndexNewLite?SiparisOnNo=-1", 400},
        {"/Home/IndexNewLite?SiparisOnNo=1%20", 400},
        {"/Home/IndexNewLite?SiparisOnNo=1234567890123456789", 400},
        {"/Home/IndexNewLite", 400},
        {"/Home/IndexNewLite?SiparisOnNo=99999&Anahtar=0123456789abcdef0123456789abcdef", 404},
        {"/Home/Baska?SiparisOnNo=1", 404},
    };
    // A well-formed number with a well-formed key that matches no request gives 404, not 400.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hedef);
        const Yanit y = fx.get(QString::fromLatin1(c.hedef));
        EXPECT_EQ(y.kod, c.kod);
        EXPECT_FALSE(y.govde.contains(QStringLiteral("<form")));
        EXPECT_TRUE(y.govde.contains(QStringLiteral("class=\"hata\"")));
    }
}

// A valid card pays an order request: one order is saved from the request's basket scope, one
// masked payment row is written, and a second attempt is refused without changes.
TEST(OdemeSayfasi, AGoodCardPaysAnOrderRequestOnce) {
    Fixture fx;
    const IstekAdresi no = fx.siparisIstegi();
    // The basket's totals of the representative's part, as the basket page shows them.
    db::ProcedureCall sepet(QStringLiteral("ap_Sepet"));
    // Same scope as the request; the totals are in-out parameters seeded with 0 and filled by the
    // procedure, then compared with the saved order's header.
    sepet.in(QStringLiteral("CARIKOD"), db::ParamType::String, QStringLiteral("C1"))
        .in(QStringLiteral("PLASIYERMI"), db::ParamType::String, QStringLiteral("E"))
        .in(QStringLiteral("PLASIYERKODU"), db::ParamType::String, QStringLiteral("P1"))
        .in(QStringLiteral("TERMINALNO"), db::ParamType::Integer, 1)
        .in(QStringLiteral("TUMU"), db::ParamType::Boolean, false);
    for (const char* out : {"BRUTTUTAR", "SATIRISK", "TOPLAMISK", "KDV"})
        sepet.inOut(QString::fromLatin1(out), db::ParamType::Float, 0.0);
    fx.d->callProcedure(sepet);

    // The browser names the page the form came from: this server's own.
    const Yanit y = fx.post(no, Kart{});
    // Later checks read the saved order, so a failed payment stops the test here and prints the
    // page.
    ASSERT_EQ(y.kod, 200) << y.govde.toStdString();
    const QString siparisNo = fx.text(QStringLiteral("SELECT SIPARIS_NO FROM TB_SIPARIS"));
    ASSERT_FALSE(siparisNo.isEmpty());
    EXPECT_TRUE(y.govde.contains(QStringLiteral("Ödemeniz başarıyla alınmıştır.")));
    EXPECT_TRUE(y.govde.contains(QStringLiteral("<th>Sipariş No</th><td>%1</td>").arg(siparisNo)));

    // The order is the one ap_SiparisKaydetDepo makes of the request's scope.
    const db::ResultSet head = fx.d->native().query(QStringLiteral("SELECT * FROM TB_SIPARIS"));
    // Exactly one order, whose header takes the request's customer, representative, note, branch,
    // depot and freight flag.
    ASSERT_EQ(head.rowCount(), 1);
    EXPECT_EQ(head.text("CARI_KODU"), QStringLiteral("C1"));
    EXPECT_EQ(head.text("PLASIYER_KODU"), QStringLiteral("P1"));
    EXPECT_EQ(head.text("SIPARIS_NOT"), QStringLiteral("Öğleden önce"));
    EXPECT_EQ(head.integer("SUBE_KODU"), 1);
    EXPECT_EQ(head.integer("DEPO_KODU"), 3);
    EXPECT_EQ(head.integer("ISNAKLIYE"), 1);
    // Exact equality is expected, so the order's totals must be the same values the basket
    // procedure returns, not a rounded recomputation.
    EXPECT_EQ(head.number("BRUT_TOPLAM"), sepet.output(QStringLiteral("BRUTTUTAR")).toDouble());
    EXPECT_EQ(head.number("ISKONTO"), sepet.output(QStringLiteral("TOPLAMISK")).toDouble());
    EXPECT_EQ(head.number("KDV"), sepet.output(QStringLiteral("KDV")).toDouble());
    EXPECT_EQ(fx.texts(QStringLiteral("SELECT STOK_KODU FROM TB_SIPARISDETAY ORDER BY SIRA")),
              (QStringList{QStringLiteral("A1"), QStringLiteral("B2")}));
    // Rows 1 and 2 went into the order and were removed; row 3 (unticked) and row 4 (customer's
    // own) stay.
    EXPECT_EQ(fx.texts(QStringLiteral("SELECT INCKEYNO FROM TB_SEPET ORDER BY INCKEYNO")),
              (QStringList{QStringLiteral("3"), QStringLiteral("4")}));

    const db::ResultSet odeme = fx.d->native().query(QStringLiteral("SELECT * FROM TB_SNLPS_ODEME"));
    ASSERT_EQ(odeme.rowCount(), 1);
    EXPECT_EQ(odeme.integer("ODEMENO"), no.odemeNo);
    // The stored number keeps the first six and last four digits of the 16 and masks the six
    // between them.
    EXPECT_EQ(odeme.text("KARTNO"), QStringLiteral("411111******1111"));
    EXPECT_EQ(odeme.text("KARTUZERINDEKIISIM"), QStringLiteral("AYŞE YILMAZ"));
    EXPECT_EQ(odeme.integer("TAKSITSAYISI"), 3);
    EXPECT_DOUBLE_EQ(odeme.number("TUTAR"), 255.60);
    EXPECT_EQ(odeme.text("IPADRES"), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(odeme.text("PLASIYER_KODU"), QStringLiteral("P1"));
    EXPECT_EQ(odeme.integer("BILDIRILDI"), 0);
    // The approval code has six characters and the transaction number is shown on the success
    // page.
    EXPECT_EQ(odeme.text("ONAYKODU").size(), 6);
    EXPECT_FALSE(odeme.text("ISLEMNO").isEmpty());
    EXPECT_TRUE(y.govde.contains(odeme.text("ISLEMNO")));
    // The CVV must appear in no column of the payment row.
    for (int c = 0; c < odeme.columnCount(); ++c)
        EXPECT_NE(odeme.at(0, c).toString(), QString::fromLatin1(kCvv)) << c;
    // The request ends with status O and points at the order it produced.
    EXPECT_EQ(fx.text(QStringLiteral("SELECT DURUM || '/' || SIPARIS_NO FROM TB_SNLPS_ODEMEISTEK")),
              QStringLiteral("O/") + siparisNo);

    // Neither the digit-only nor the spaced card number appears anywhere in the raw file bytes.
    const QByteArray baytlar = fx.dosyaBaytlari();
    EXPECT_FALSE(baytlar.contains(kKart));
    EXPECT_FALSE(baytlar.contains("4111 1111 1111 1111"));

    // Paid: a second payment is refused and the page has no form any more.
    const QStringList once = fx.durum();
    // The same form again gets 409, and the snapshot proves no second payment or order was
    // written.
    const Yanit ikinci = fx.post(no, Kart{});
    EXPECT_EQ(ikinci.kod, 409);
    EXPECT_TRUE(ikinci.govde.contains(QStringLiteral("daha önce yapılmıştır")));
    // Once paid, the page reports the earlier payment and shows no form.
    EXPECT_EQ(fx.durum(), once);
    const Yanit sayfa = fx.get(sayfaAdresi(no));
    EXPECT_EQ(sayfa.kod, 200);
    EXPECT_TRUE(sayfa.govde.contains(QStringLiteral("daha önce yapılmıştır")));
    EXPECT_FALSE(sayfa.govde.contains(QStringLiteral("<form")));
}

// A direct request charges the typed amount, and Turkish and plain decimal forms both parse:
// "1.250,50" has a dot for thousands and a comma for decimals, while "12.40" uses the dot as its
// decimal point.
TEST(OdemeSayfasi, ADirectPaymentTakesTheTypedAmountAndMakesNoOrder) {
    const struct {
        const char* tutar;
        double beklenen;
    } cases[] = {{"1.250,50", 1250.50}, {"75,5", 75.50}, {"12.40", 12.40}, {"300", 300.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tutar);
        // A fresh fixture for every case, because a request can be paid only once.
        Fixture fx;
        const IstekAdresi no = fx.direkIstek();
        Kart k;
        k.tutar = QString::fromUtf8(c.tutar);
        // Installments 1, so each case changes only the amount.
        k.taksit = QStringLiteral("1");
        const Yanit y = fx.post(no, k);
        EXPECT_EQ(y.kod, 200);
        EXPECT_DOUBLE_EQ(fx.text(QStringLiteral("SELECT TUTAR FROM TB_SNLPS_ODEME")).toDouble(), c.beklenen);
        EXPECT_EQ(fx.text(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARIS")), QStringLiteral("0"));
        EXPECT_EQ(fx.texts(QStringLiteral("SELECT INCKEYNO FROM TB_SEPET")).size(), 4);
        EXPECT_EQ(fx.text(QStringLiteral("SELECT DURUM FROM TB_SNLPS_ODEMEISTEK")), QStringLiteral("O"));
    }
}

// Every invalid field gives 200 with the form shown again, the matching message in the error div,
// and an unchanged snapshot.
TEST(OdemeSayfasi, AFormWithAnErrorIsShownAgainAndNothingIsWritten) {
    // One month back, so the expiry is well-formed but already past.
    const QString gecenAy = QDate::currentDate().addMonths(-1).toString(QStringLiteral("MM/yy"));
    const struct {
        const char* name;
        bool direk;
        Kart kart;
        const char* mesaj;
    } cases[] = {
        {"Luhn", false, Kart{.no = QStringLiteral("4111 1111 1111 1112")}, "Kart numarası geçersiz."},
        {"too short", false, Kart{.no = QStringLiteral("42")}, "Kart numarası geçersiz."},
        {"letters", false, Kart{.no = QStringLiteral("4111 1111 1111 111a")}, "Kart numarası geçersiz."},
        {"expired", false, Kart{.skt = gecenAy}, "Kartın son kullanma tarihi geçmiş."},
        {"expiry format", false, Kart{.skt = QStringLiteral("13/40")},
         "Son kullanma tarihini AA/YY biçiminde"},
        {"CVV two digits", false, Kart{.cvv = QStringLiteral("12")},
         "Güvenlik kodu (CVV) 3 rakam olmalıdır."},
        {"CVV four digits", false, Kart{.cvv = QStringLiteral("1234")},
         "Güvenlik kodu (CVV) 3 rakam olmalıdır."},
        {"installments", false, Kart{.taksit = QStringLiteral("2")}, "Taksit sayısı 1, 3 ya da 6 olabilir."},
        {"no holder", false, Kart{.sahibi = QStringLiteral("  ")}, "Kart sahibinin adını yazınız"},
        {"no amount", true, Kart{.tutar = QStringLiteral("")}, "Ödenecek tutarı yazınız"},
        {"zero amount", true, Kart{.tutar = QStringLiteral("0,00")}, "Ödenecek tutarı yazınız"},
        {"negative amount", true, Kart{.tutar = QStringLiteral("-5")}, "Ödenecek tutarı yazınız"},
        {"three decimals", true, Kart{.tutar = QStringLiteral("10,505")}, "Ödenecek tutarı yazınız"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture fx;
        // The amount cases need the direct request, because only its form reads tutar.
        const IstekAdresi no = c.direk ? fx.direkIstek() : fx.siparisIstegi();
        const QStringList once = fx.durum();
        const Yanit y = fx.post(no, c.kart);
        EXPECT_EQ(y.kod, 200);
        // The message must start right after the opening tag of the error div.
        EXPECT_TRUE(y.govde.contains(QStringLiteral("<div class=\"hata\">") + QString::fromUtf8(c.mesaj)))
            << y.govde.toStdString();
        EXPECT_TRUE(y.govde.contains(QStringLiteral("<form")));
        // The card number and the CVV are typed again, never sent back.
        for (const QString& gizli : {c.kart.no, c.kart.cvv}) {
            // Blank values are skipped, since an empty value attribute can appear on any form and
            // would prove nothing.
            if (!gizli.trimmed().isEmpty()) {
                EXPECT_FALSE(y.govde.contains(QStringLiteral("value=\"%1\"").arg(gizli)));
            }
        }
        // A refused form must leave the basket, orders, payments and request statuses untouched.
        EXPECT_EQ(fx.durum(), once);
    }
}

// When the order cannot be saved, no payment is recorded and the form is shown again with the save
// error.
TEST(OdemeSayfasi, NoPaymentIsTakenForAnOrderThatCannotBeMade) {
    Fixture fx;
    const IstekAdresi no = fx.siparisIstegi();
    // A branch code the order cannot carry: the save fails, and so the payment.
    fx.run("UPDATE TB_SNLPS_ODEMEISTEK SET SUBE_KODU = 'X'");
    const QStringList once = fx.durum();
    const Yanit y = fx.post(no, Kart{});
    EXPECT_TRUE(
        y.govde.contains(QStringLiteral("Sipariş kaydedilemediği için ödeme alınmadı: Geçersiz şube kodu")))
        << y.govde.toStdString();
    EXPECT_TRUE(y.govde.contains(QStringLiteral("<form")));
    EXPECT_EQ(fx.durum(), once);
}

// A form is refused with 403 when its Origin is another site, the literal "null", missing, or the
// same host on another port.
TEST(OdemeSayfasi, AFormSentFromAnotherSiteIsRefused) {
    Fixture fx;
    const IstekAdresi no = fx.siparisIstegi();
    const QStringList once = fx.durum();
    // A request that does not say where it comes from is no form of the page either.
    for (const QByteArray& kaynak :
         {QByteArray("http://saldirgan.example"), QByteArray("null"), QByteArray("-"),
          QByteArray("http://127.0.0.1:" + QByteArray::number(fx.port + 1))}) {
        SCOPED_TRACE(kaynak.toStdString());
        // The snapshot taken before the loop is compared after all four attempts.
        EXPECT_EQ(fx.post(no, Kart{}, kaynak).kod, 403);
    }
    EXPECT_EQ(fx.durum(), once);
}

// Two programs on the same data paying the same request at the same moment: one pays, the other
// finds it paid, and there is one card row and one order.
TEST(OdemeSayfasi, TwoPaymentsOfOneRequestAtOnceTakeOneOnly) {
    // Two threads pay the same request directly through odemeyiKaydet, each on its own database
    // connection, without going through HTTP.
    Fixture fx;
    const IstekAdresi no = fx.siparisIstegi();
    // The card is filled with only the fields set here and the amount of the request.
    demo::odeme::KartOdemesi kart;
    kart.kartSahibi = QStringLiteral("AYŞE YILMAZ");
    kart.kartNo = QString::fromLatin1(kKart);
    kart.tutar = db::Tutar::ondaliktan(255.60);
    // Counts the threads that have opened their connection; each spins until both are ready, so
    // the two payments start as close together as possible.
    std::atomic<int> hazir{0};
    demo::odeme::OdemeSonucu::Durum sonuclar[2];
    std::vector<std::thread> isler;
    for (int i = 0; i < 2; ++i) {
        // The loop index is captured by value so each thread writes only its own slot in sonuclar.
        isler.emplace_back([&, i] {
            EmbeddedDatabase baglanti(fx.dosyalar);
            baglanti.open();
            ++hazir;
            while (hazir < 2)
                std::this_thread::yield();
            sonuclar[i] =
                demo::odeme::odemeyiKaydet(baglanti.sqliteHandle(), no, kart, QStringLiteral("127.0.0.1"))
                    .durum;
        });
    }
    for (std::thread& t : isler)
        t.join();
    using D = demo::odeme::OdemeSonucu::Durum;
    // Exactly one thread gets Odendi and the other ZatenOdenmis; together with the single payment
    // and order rows this shows that the second one found the request already paid.
    EXPECT_EQ((sonuclar[0] == D::Odendi) + (sonuclar[1] == D::Odendi), 1);
    EXPECT_EQ((sonuclar[0] == D::ZatenOdenmis) + (sonuclar[1] == D::ZatenOdenmis), 1);
    EXPECT_EQ(fx.text(QStringLiteral("SELECT COUNT(*) FROM TB_SNLPS_ODEME")), QStringLiteral("1"));
    EXPECT_EQ(fx.text(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARIS")), QStringLiteral("1"));
}

// Every malformed or unsupported request gets 400 and Connection: close; the request stays unpaid
// and the server still serves the page afterwards.
TEST(OdemeSayfasi, ARequestItCannotReadGets400) {
    Fixture fx;
    const IstekAdresi no = fx.siparisIstegi();
    // The correct Host line for the bound port, reused in most cases so that each case breaks one
    // rule only.
    const QByteArray host = "Host: 127.0.0.1:" + QByteArray::number(fx.port) + "\r\n";
    const QByteArray yol = sayfaAdresi(no).toUtf8();
    const QByteArray form = "Content-Type: application/x-www-form-urlencoded\r\n";
    const struct {
        const char* name;
        QByteArray ham;
    } cases[] = {
        {"another method", "PUT " + yol + " HTTP/1.1\r\n" + host + "\r\n"},
        {"HEAD", "HEAD " + yol + " HTTP/1.1\r\n" + host + "\r\n"},
        {"no version", "GET " + yol + "\r\n" + host + "\r\n"},
        {"HTTP/2", "GET " + yol + " HTTP/2.0\r\n" + host + "\r\n"},
        {"two spaces", "GET  " + yol + " HTTP/1.1\r\n" + host + "\r\n"},
        {"absolute target", "GET http://127.0.0.1" + yol + " HTTP/1.1\r\n" + host + "\r\n"},
        {"no Host", "GET " + yol + " HTTP/1.1\r\n\r\n"},
        {"foreign Host", "GET " + yol + " HTTP/1.1\r\nHost: odeme.example.com\r\n\r\n"},
        {"two Hosts", "GET " + yol + " HTTP/1.1\r\n" + host + host + "\r\n"},
        {"bare LF", "GET " + yol + " HTTP/1.1\n" + host + "\r\n"},
        {"folded header", "GET " + yol + " HTTP/1.1\r\n" + host + " devam\r\n\r\n"},
        {"header without colon", "GET " + yol + " HTTP/1.1\r\n" + host + "Bozuk\r\n\r\n"},
        {"bad escape", "GET /Home/IndexNewLite?SiparisOnNo=%G1 HTTP/1.1\r\n" + host + "\r\n"},
        {"invalid UTF-8", "GET /Home/IndexNewLite?SiparisOnNo=%FF HTTP/1.1\r\n" + host + "\r\n"},
        {"GET with a body", "GET " + yol + " HTTP/1.1\r\n" + host + "Content-Length: 3\r\n\r\nabc"},
        {"POST without length", "POST " + yol + " HTTP/1.1\r\n" + host + form + "\r\ncvv=1"},
        {"chunked", "POST " + yol + " HTTP/1.1\r\n" + host + form +
                        "Transfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n"},
        {"length not a number",
         "POST " + yol + " HTTP/1.1\r\n" + host + form + "Content-Length: -3\r\n\r\nabc"},
        {"more than the length",
         "POST " + yol + " HTTP/1.1\r\n" + host + form + "Content-Length: 2\r\n\r\nabc"},
        {"body over the limit", "POST " + yol + " HTTP/1.1\r\n" + host + form +
                                    "Content-Length: 20000\r\n\r\n" + QByteArray(20000, 'a')},
        {"not a form",
         "POST " + yol + " HTTP/1.1\r\n" + host + "Content-Type: text/plain\r\nContent-Length: 3\r\n\r\nabc"},
        {"field without a name",
         "POST " + yol + " HTTP/1.1\r\n" + host + form + "Content-Length: 4\r\n\r\n=abc"},
        {"repeated field",
         "POST " + yol + " HTTP/1.1\r\n" + host + form + "Content-Length: 11\r\n\r\ncvv=1&cvv=2"},
        {"head over the limit",
         "GET " + yol + " HTTP/1.1\r\n" + host + "X-Dolgu: " + QByteArray(9000, 'x') + "\r\n\r\n"},
        {"endless head", "GET " + yol + " HTTP/1.1\r\n" + host + "X-Dolgu: " + QByteArray(9000, 'x')},
    };
    // Each case uses a new connection, because every reply is expected to close its own.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Yanit y = gonder(fx.port, c.ham);
        // The "endless head" case never sends the blank line, so a reply can only arrive if the
        // server gives up on the header block on its own.
        EXPECT_EQ(y.kod, 400);
        EXPECT_TRUE(y.baslik.contains("Connection: close"));
    }
    // No case may change the request's status, which is still B afterwards.
    EXPECT_EQ(fx.text(QStringLiteral("SELECT DURUM FROM TB_SNLPS_ODEMEISTEK")), QStringLiteral("B"));
    // Still answering after all that.
    EXPECT_EQ(fx.get(QString::fromLatin1(yol)).kod, 200);
}

// Opening the second payment system's address writes nothing (any page could embed it); its
// button's form, sent from the page itself, records the direct payment and goes on to its page.
TEST(OdemeSayfasi, TheSecondPaymentSystemRecordsADirectPaymentOnlyByItsForm) {
    // The second payment entry point: GET renders a form only, and only a POST from the page's own
    // origin records a direct request and redirects to its page.
    Fixture fx;
    const QString adres =
        QStringLiteral("/sanalpos3?Tutar=0&SabitTutar=false&KullId=P1&CariKod=C1&SiparisNo=0");
    // The database files are captured before the GET, so byte equality proves the GET wrote
    // nothing at all, not just no request row.
    const QByteArray once = fx.dosyaBaytlari();
    const Yanit sayfa = fx.get(adres);
    EXPECT_EQ(sayfa.kod, 200);
    EXPECT_TRUE(sayfa.govde.contains(QStringLiteral("<form method=\"post\" action=\"/sanalpos3\">")));
    EXPECT_TRUE(sayfa.govde.contains(QStringLiteral("name=\"CariKod\" value=\"C1\"")));
    // The header forbids embedding the page in frames.
    EXPECT_TRUE(sayfa.baslik.contains("frame-ancestors 'none'"));
    EXPECT_EQ(fx.text(QStringLiteral("SELECT COUNT(*) FROM TB_SNLPS_ODEMEISTEK")), QStringLiteral("0"));
    EXPECT_EQ(fx.dosyaBaytlari(), once);

    // The form carries the customer and user codes the page rendered as hidden fields.
    const QByteArray form = "CariKod=C1&KullId=P1";
    for (const QByteArray& kaynak : {QByteArray(), QByteArray("http://saldirgan.example")}) {
        SCOPED_TRACE(kaynak.toStdString());
        // No Origin header and another site's origin are both refused, and no request row appears.
        EXPECT_EQ(fx.postForm(QStringLiteral("/sanalpos3"), form, kaynak).kod, 403);
    }
    EXPECT_EQ(fx.text(QStringLiteral("SELECT COUNT(*) FROM TB_SNLPS_ODEMEISTEK")), QStringLiteral("0"));

    // With the page's own origin the form records the request and answers 303.
    const Yanit y = fx.postForm(QStringLiteral("/sanalpos3"), form, fx.kendiKaynagi());
    EXPECT_EQ(y.kod, 303);
    const db::ResultSet istek = fx.d->native().query(QStringLiteral("SELECT * FROM TB_SNLPS_ODEMEISTEK"));
    ASSERT_EQ(istek.rowCount(), 1);
    EXPECT_EQ(istek.text("ODEME_TURU"), QStringLiteral("D"));
    EXPECT_EQ(istek.text("PLASIYERMI"), QStringLiteral("E"));
    const IstekAdresi yeni{istek.integer("ODEMENO"), istek.text("ANAHTAR")};
    // The redirect points at the new request's page with its number and key.
    EXPECT_TRUE(y.baslik.contains(("Location: " + sayfaAdresi(yeni)).toUtf8())) << y.baslik.toStdString();
    EXPECT_EQ(fx.get(sayfaAdresi(yeni)).kod, 200);
    // Codes that match no customer give 404.
    EXPECT_EQ(fx.postForm(QStringLiteral("/sanalpos3"), "CariKod=YOK&KullId=YOK", fx.kendiKaynagi()).kod,
              404);
}

// Whether the page takes an order's payment or a typed amount is the request's own field: an
// order whose note happens to read "DIREK POS" is still paid and saved as an order.
TEST(OdemeSayfasi, TheKindOfPaymentIsTheRequestsFieldNotItsNote) {
    // A request recorded with a nonzero amount is an order even though its note reads "DIREK POS",
    // the note the direct request also uses.
    Fixture fx;
    const IstekAdresi siparis = fx.istek(QStringLiteral("C1"), QStringLiteral("DIREK POS"), 255.60);
    const Yanit sayfa = fx.get(sayfaAdresi(siparis));
    EXPECT_TRUE(sayfa.govde.contains(QStringLiteral("Sipariş ödemesi")));
    EXPECT_FALSE(sayfa.govde.contains(QStringLiteral("name=\"tutar\"")));
    // It is paid as an order: one order is saved carrying that note.
    ASSERT_EQ(fx.post(siparis, Kart{}).kod, 200);
    EXPECT_EQ(fx.text(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARIS")), QStringLiteral("1"));
    EXPECT_EQ(fx.text(QStringLiteral("SELECT SIPARIS_NOT FROM TB_SIPARIS")), QStringLiteral("DIREK POS"));
}

// The basket changed after "Sipariş Gönder": nothing is charged, nothing is saved, and the page
// says the order must be sent again; the request stays waiting for a basket made as it was.
TEST(OdemeSayfasi, ABasketChangedAfterTheRequestIsNotCharged) {
    // Each case changes the basket after the request was recorded; the change that re-inserts the
    // same line with the same data under key 7 must count as a change too, so the comparison does
    // not go by line content alone.
    const struct {
        const char* ne;
        const char* degisiklik;
    } cases[] = {
        {"a quantity", "UPDATE TB_SEPET SET MIKTAR = 3 WHERE INCKEYNO = 1"},
        {"a line unticked", "UPDATE TB_SEPET SET SP_ONAY = 0 WHERE INCKEYNO = 2"},
        {"a line ticked", "UPDATE TB_SEPET SET SP_ONAY = 1 WHERE INCKEYNO = 3"},
        {"a line removed and written again",
         "DELETE FROM TB_SEPET WHERE INCKEYNO = 2; "
         "INSERT INTO TB_SEPET (INCKEYNO, CARI_KODU, STOK_KODU, MIKTAR, "
         "PLASIYERMI, PLASIYER_KODU, TERMINAL_NO, KAYIT_ID, SP_ONAY, "
         "KAYIT_ZAMANI) VALUES (7, 'C1', 'B2', 1, 'E', 'P1', 1, 'P1', 1, "
         "'2026-01-10 10:01:00')"},
        {"a price", "UPDATE TB_STOKSABIT SET SATIS_FIAT1 = 110 WHERE STOK_KODU = 'A1'"},
        {"the line's extra discount", "UPDATE TB_SEPET SET CEP_ISK = 5 WHERE INCKEYNO = 1"},
    };
    // A fresh fixture per case, so the changes do not add up.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ne);
        Fixture fx;
        const IstekAdresi no = fx.siparisIstegi();
        // The two-statement case is split so each statement runs on its own execute call.
        for (const QString& sql : QString::fromUtf8(c.degisiklik).split(QStringLiteral("; ")))
            fx.d->native().execute(sql);
        // The snapshot is taken after the change, so it holds the changed basket and the waiting
        // request.
        const QStringList once = fx.durum();
        const Yanit y = fx.post(no, Kart{});
        // 409 with the message, and nothing charged, saved or removed.
        EXPECT_EQ(y.kod, 409);
        EXPECT_TRUE(
            y.govde.contains(QStringLiteral("sepetiniz değişti, ödeme alınmadı. Siparişinizi yeniden "
                                            "gönderiniz.")))
            << y.govde.toStdString();
        EXPECT_EQ(fx.durum(), once);
    }
}

// The amount charged is the request's, which is the total of the order its lines make, whatever
// amount the client sent; the saved order's total is the amount paid.
TEST(OdemeSayfasi, TheSavedOrdersTotalIsTheAmountPaid) {
    // The amount given when recording the request is ignored; the page and the payment use the
    // 255.60 that the basket lines make.
    for (const double gonderilen : {255.60, 999.99}) {
        SCOPED_TRACE(gonderilen);
        Fixture fx;
        const IstekAdresi no = fx.istek(QStringLiteral("C1"), QStringLiteral("not"), gonderilen);
        // Even when 999.99 was recorded, the page shows 255,60 TL.
        EXPECT_TRUE(fx.get(sayfaAdresi(no)).govde.contains(QStringLiteral("255,60 TL")));
        ASSERT_EQ(fx.post(no, Kart{}).kod, 200);
        const QString odenen = fx.text(QStringLiteral("SELECT TUTAR FROM TB_SNLPS_ODEME"));
        EXPECT_EQ(odenen.toDouble(), 255.60);
        // The order's total is compared as text with the paid amount, so both must be stored as
        // the same value.
        EXPECT_EQ(fx.text(QStringLiteral("SELECT GENEL_TOPLAM FROM TB_SIPARIS")), odenen);
    }
}

// A request superseded by a newer "Sipariş Gönder", or past its time, takes no payment.
TEST(OdemeSayfasi, AGivenUpOrExpiredRequestTakesNoPayment) {
    // A request replaced by a newer one for the same scope, or past SON_GECERLILIK, shows its
    // message with no form and refuses a posted form.
    const struct {
        const char* ne;
        std::function<void(Fixture&, const IstekAdresi&)> kur;
        const char* mesaj;
    } cases[] = {
        {"sent again", [](Fixture& fx, const IstekAdresi&) { fx.siparisIstegi(); },
         "Bu ödeme isteği artık geçerli değil."},
        {"expired",
         [](Fixture& fx, const IstekAdresi& a) {
             // Sets the request's deadline one minute before the local current time, using
             // SQLite's date functions.
             fx.d->native().execute(
                 QStringLiteral("UPDATE TB_SNLPS_ODEMEISTEK SET SON_GECERLILIK = "
                                "datetime('now', 'localtime', '-1 minutes') WHERE ODEMENO = %1")
                     .arg(a.odemeNo));
         },
         "Bu ödeme isteğinin süresi dolmuştur, ödeme alınmadı."},
    };
    // Each case gets its own fixture, and kur runs before the snapshot, so a newer request
    // recorded by kur is part of the baseline.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ne);
        Fixture fx;
        const IstekAdresi no = fx.siparisIstegi();
        c.kur(fx, no);
        // Both the GET and the POST must leave the snapshot unchanged.
        const QStringList once = fx.durum();
        const Yanit sayfa = fx.get(sayfaAdresi(no));
        EXPECT_TRUE(sayfa.govde.contains(QString::fromUtf8(c.mesaj))) << sayfa.govde.toStdString();
        EXPECT_FALSE(sayfa.govde.contains(QStringLiteral("<form")));
        const Yanit y = fx.post(no, Kart{});
        EXPECT_TRUE(y.govde.contains(QString::fromUtf8(c.mesaj)));
        EXPECT_EQ(fx.durum(), once);
    }
}

// A second server cannot bind a port already in use and reports AddressInUseError instead of
// taking it over.
TEST(OdemeSayfasi, ASecondServerOnTheSamePortStepsBack) {
    Fixture fx;
    OdemeSunucusu ikinci(fx.dosyalar);
    EXPECT_FALSE(ikinci.dinle(fx.port));
    EXPECT_EQ(ikinci.hata(), QAbstractSocket::AddressInUseError);
}

TEST(OdemeSayfasi, ADatabaseItCannotOpenGetsAnErrorPageAndTheServerGoesOn) {
    TempFolder dir;
    // The company file lies under folders that do not exist, so the database cannot be opened.
    OdemeSunucusu sunucu(EmbeddedFiles{dir.file(QStringLiteral("yok/klasor/Sirket.db")), QString()});
    ASSERT_TRUE(sunucu.dinle(0));
    const QByteArray istek = "GET /Home/IndexNewLite?SiparisOnNo=1 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    // Two requests in a row both get 500 with the message, showing that the server keeps answering
    // after a failed open.
    for (int i = 0; i < 2; ++i) {
        const Yanit y = gonder(sunucu.port(), istek);
        EXPECT_EQ(y.kod, 500);
        EXPECT_TRUE(y.govde.contains(QStringLiteral("Ödeme sistemine şu anda ulaşılamıyor.")));
    }
}
