/*
 * Covers the error path. `HataKontrol` recognises fixed connection phrases,
 * `gizliBilgileriTemizle` hides password values, `ErrorHandler::isle` decides between
 * reconnecting, logging and reporting, `korumaliTeslim` turns escaping exceptions into
 * `HataBilgisi` values, and `hataRaporuSatirlari` lays out the HTML report. `isle` first closes
 * the busy window through its hook. A lost connection, by phrase or by the `baglantiKoptu` flag,
 * only calls the reconnect hook. Any other error is appended to the log and then shown as a
 * report. An error raised while a report is on screen is only logged, and a log write failure ends
 * the call before any report. `Kayit` and `kancalar` record every hook call so each test can count
 * them.
 */
#include "app/ErrorHandler.h"
#include "app/HataRaporu.h"
#include "db/DbError.h"
#include "support/TempDir.h"

#include <QFile>
#include <QLocale>
#include <QObject>

#include <gtest/gtest.h>
#include <stdexcept>

namespace ornek {
// A namespaced QObject class, as the program's windows are.
class frmSepet final : public QObject {
    Q_OBJECT
};
}  // namespace ornek

namespace {

using app::ErrorHandler;
using app::HataBilgisi;
using app::HataRaporu;

// Each phrase is matched as an exact, case-sensitive substring, punctuation included.
const QStringList kBaglantiIfadeleri = {
    QStringLiteral("Parametre nesnesi hatalı tanımlanmış."),
    QStringLiteral("cannot perform this operation on a closed dataset"),
    QStringLiteral("[DBNETLIB][Connection"),
    QStringLiteral("Bağlantı başarısız oldu"),
    QStringLiteral("Socket Error # 10053"),
    QStringLiteral("Socket Error # 10054"),
};

// Every phrase is found whether it stands alone or sits between other words.
TEST(HataKontrol, RecognisesEachConnectionPhraseAnywhereInTheText) {
    for (const QString& ifade : kBaglantiIfadeleri) {
        SCOPED_TRACE(ifade.toStdString());
        EXPECT_TRUE(app::HataKontrol(QStringLiteral("Önce ") + ifade + QStringLiteral(" sonra")));
        EXPECT_TRUE(app::HataKontrol(ifade));
    }
}

// Changing the letter case, dropping the full stop, using another socket error number, other
// connection wording, or an empty text all give false.
TEST(HataKontrol, OtherWordingsAndOtherCaseAreNotConnectionErrors) {
    const QStringList metinler = {
        QStringLiteral("[dbnetlib][connection"),  // case matters
        QStringLiteral("CANNOT PERFORM THIS OPERATION ON A CLOSED DATASET"),
        QStringLiteral("Parametre nesnesi hatalı tanımlanmış"),  // without the full stop
        QStringLiteral("Socket Error # 10061"),                  // connection refused
        QStringLiteral("[Microsoft][ODBC Driver 17] TCP Provider: Connection refused"),
        QStringLiteral("Bağlantı kesildi"),
        QString(),
    };
    for (const QString& metin : metinler) {
        SCOPED_TRACE(metin.toStdString());
        EXPECT_FALSE(app::HataKontrol(metin));
    }
}

// The value after a password key (Password, PWD, pwd, Database Password) becomes *** up to the
// next ';' or the end of the line. The rest of the text is kept, including the spaces around '='.
// A braced value is replaced whole, with the ';' and doubled '}}' inside it. A quoted value with
// spaces is also replaced whole. "Password expired" has no '=', so it is left as it is.
TEST(GizliBilgiler, PasswordValuesAreReplacedAndTheRestKept) {
    struct Durum {
        QString girdi, beklenen;
    };
    const Durum durumlar[] = {
        {QStringLiteral("Provider=SQLOLEDB.1;Password=Gizli123;User ID=sa;Initial Catalog=X"),
         QStringLiteral("Provider=SQLOLEDB.1;Password=***;User ID=sa;Initial Catalog=X")},
        {QStringLiteral("DRIVER={FreeTDS};UID=sa;PWD={a;b}}c};Server=h"),
         QStringLiteral("DRIVER={FreeTDS};UID=sa;PWD=***;Server=h")},
        {QStringLiteral("pwd = 'boşluklu şifre';x=1"), QStringLiteral("pwd = ***;x=1")},
        {QStringLiteral("Bağlanamadı: Jet OLEDB:Database Password=abc\nikinci satır"),
         QStringLiteral("Bağlanamadı: Jet OLEDB:Database Password=***\nikinci satır")},
        {QStringLiteral("Password expired for user sa"), QStringLiteral("Password expired for user sa")},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.girdi.toStdString());
        EXPECT_EQ(app::gizliBilgileriTemizle(d.girdi), d.beklenen);
    }
}

// Records every hook call of the handler.
struct Kayit {
    int mesgulKapatildi = 0;
    int baglantiKontrol = 0;
    QList<HataRaporu> raporlar;
};

// The reconnect hook always succeeds. The clock always returns `saat`, so the log's date field is
// predictable. The active window name becomes the second field of each log line, and the main
// window title becomes the report's `baslik`. `k` is captured by reference and must outlive the
// handler.
ErrorHandler::Kancalar kancalar(Kayit& k, const QDateTime& saat) {
    ErrorHandler::Kancalar h;
    h.mesgulPenceresiniKapat = [&k] { ++k.mesgulKapatildi; };
    h.aktifPencereAdi = [] { return QStringLiteral("frmListeMain"); };
    h.anaPencereBasligi = [] { return QStringLiteral("Belmora"); };
    h.baglantiKontrol = [&k] {
        ++k.baglantiKontrol;
        return true;
    };
    h.raporuGoster = [&k](const HataRaporu& r) { k.raporlar.append(r); };
    h.saat = [saat] { return saat; };
    return h;
}

// A missing log gives an empty list. Empty parts are skipped, so the final newline does not count
// as a line.
QStringList satirlar(const QString& dosya) {
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

const QDateTime kSaat(QDate(2026, 1, 15), QTime(14, 3, 22));

// A phrase inside a longer text is enough: the busy window is closed once, reconnection is tried
// once, nothing is reported, and the log file is never created.
TEST(ErrorHandler, ConnectionErrorReconnectsWithoutLogOrReport) {
    TempFolder dir;
    const QString log = dir.file(QStringLiteral("Ordavia.log"));
    for (const QString& ifade : kBaglantiIfadeleri) {
        SCOPED_TRACE(ifade.toStdString());
        Kayit k;
        ErrorHandler h(log, QStringLiteral("1.0.0.0"), kancalar(k, kSaat));
        const auto sonuc = h.isle({QStringLiteral("db::DbError"), QStringLiteral("TfrmListeMain"),
                                   QStringLiteral("[Microsoft]") + ifade + QStringLiteral("...")});
        EXPECT_EQ(sonuc, ErrorHandler::Sonuc::YenidenBaglanildi);
        EXPECT_EQ(k.mesgulKapatildi, 1);
        EXPECT_EQ(k.baglantiKontrol, 1);
        EXPECT_TRUE(k.raporlar.isEmpty());
        EXPECT_FALSE(QFile::exists(log));
    }
}

// With `baglantiKoptu` set, any wording, even "disk I/O error", takes the reconnect path, so the
// three calls give three reconnects and no log.
TEST(ErrorHandler, BackendVerdictOfALostConnectionReconnectsWhateverTheWording) {
    TempFolder dir;
    const QString log = dir.file(QStringLiteral("Ordavia.log"));
    Kayit k;
    ErrorHandler h(log, QStringLiteral("1.0.0.0"), kancalar(k, kSaat));
    // The texts the drivers really give, none of them one of the fixed phrases.
    for (const char* metin : {"Bağlantı kapalı (connection is closed)",
                              "[FreeTDS][SQL Server]Write to the server failed", "disk I/O error"}) {
        HataBilgisi b{QStringLiteral("db::DbError"), QStringLiteral("TfrmListeMain"), QString::fromUtf8(metin)};
        b.baglantiKoptu = true;
        EXPECT_EQ(h.isle(b), ErrorHandler::Sonuc::YenidenBaglanildi) << metin;
    }
    EXPECT_EQ(k.baglantiKontrol, 3);
    EXPECT_TRUE(k.raporlar.isEmpty());
    EXPECT_FALSE(QFile::exists(log));
}

// The show hook calls `isle` again while the first report is open; `isleniyor` is true at that
// moment. The inner call returns `Loglandi` and only logs, so the log holds the first error and
// then the second. After the outer call returns, `isleniyor` is false. The third error is reported
// again, and its hook's inner error is again only logged, which makes four log lines.
TEST(ErrorHandler, ErrorWhileAReportIsOpenIsLoggedButNotShown) {
    TempFolder dir;
    const QString log = dir.file(QStringLiteral("Ordavia.log"));
    Kayit k;
    ErrorHandler::Kancalar h = kancalar(k, kSaat);
    ErrorHandler* isleyici = nullptr;
    ErrorHandler::Sonuc icteki = ErrorHandler::Sonuc::Raporlandi;
    // While the first report is on the screen, something else fails.
    h.raporuGoster = [&](const HataRaporu& r) {
        k.raporlar.append(r);
        EXPECT_TRUE(isleyici->isleniyor());
        icteki = isleyici->isle({QStringLiteral("std::runtime_error"), QString(), QStringLiteral("ikinci hata")});
    };
    ErrorHandler eh(log, QStringLiteral("1.0.0.0"), h);
    isleyici = &eh;

    EXPECT_EQ(eh.isle({QStringLiteral("std::runtime_error"), QString(), QStringLiteral("birinci hata")}),
              ErrorHandler::Sonuc::Raporlandi);
    EXPECT_EQ(icteki, ErrorHandler::Sonuc::Loglandi);
    EXPECT_FALSE(eh.isleniyor());
    EXPECT_EQ(k.raporlar.size(), 1);
    const QStringList lines = satirlar(log);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("birinci hata")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("ikinci hata")));
    // Once the first report is closed, the next error is reported again.
    eh.isle({QStringLiteral("std::runtime_error"), QString(), QStringLiteral("üçüncü hata")});
    EXPECT_EQ(k.raporlar.size(), 2);
    EXPECT_EQ(satirlar(log).size(), 4);  // the hook's own error again logged only
}

// Text that only resembles a connection failure takes the report path: no reconnect, one log line,
// then one report with title, class, sender and version filled. The description is the fixed
// warning heading, the type line, then the error text.
TEST(ErrorHandler, OtherErrorIsLoggedThenReported) {
    TempFolder dir;
    const QString log = dir.file(QStringLiteral("Ordavia.log"));
    Kayit k;
    ErrorHandler h(log, QStringLiteral("1.2.3.4"), kancalar(k, kSaat));

    const auto sonuc = h.isle({QStringLiteral("std::runtime_error"), QStringLiteral("TfrmSepet"),
                               QStringLiteral("Sunucuya bağlanılamadı")});

    EXPECT_EQ(sonuc, ErrorHandler::Sonuc::Raporlandi);
    EXPECT_EQ(k.mesgulKapatildi, 1);
    EXPECT_EQ(k.baglantiKontrol, 0);
    EXPECT_EQ(satirlar(log).size(), 1);
    ASSERT_EQ(k.raporlar.size(), 1);
    const HataRaporu& r = k.raporlar.front();
    EXPECT_EQ(r.baslik, QStringLiteral("Belmora"));
    EXPECT_EQ(r.sinifAdi, QStringLiteral("std::runtime_error"));
    EXPECT_EQ(r.gonderen, QStringLiteral("TfrmSepet"));
    EXPECT_EQ(r.versiyon, QStringLiteral("1.2.3.4"));
    EXPECT_EQ(r.aciklama,
              QStringLiteral("DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \nSunucuya bağlanılamadı"));
}

// Each line is the date in the system locale's short format, the active window name, an empty
// field, the class name and the text, joined by " : ". Line breaks in the text become single
// spaces. A " : " inside the text is written as it is, so a reader must join every field from the
// fifth on to get the text back.
TEST(ErrorHandler, LogLinesAppendAndParseBackWithTheEmptyField) {
    TempFolder dir;
    const QString log = dir.file(QStringLiteral("Ordavia.log"));
    Kayit k;
    ErrorHandler h(log, QStringLiteral("1.0.0.0"), kancalar(k, kSaat));

    h.isle({QStringLiteral("db::DbError"), QStringLiteral("TfrmSepet"), QStringLiteral("birinci")});
    // A text with the separator inside and several lines stays the last field of one line.
    h.isle({QStringLiteral("std::logic_error"), QString(),
            QStringLiteral("ikinci : hata\r\nçok satırlı\nmetin")});

    const QStringList okunan = satirlar(log);
    ASSERT_EQ(okunan.size(), 2);
    // Formats the fixed hook time the same way the handler does, so the comparison does not depend
    // on the machine's locale.
    const QString tarih = QLocale::system().toString(kSaat, QLocale::ShortFormat);
    struct Beklenen {
        QString sinif, metin;
    };
    const Beklenen beklenen[] = {
        {QStringLiteral("db::DbError"), QStringLiteral("birinci")},
        {QStringLiteral("std::logic_error"), QStringLiteral("ikinci : hata çok satırlı metin")}};
    for (int i = 0; i < 2; ++i) {
        const QStringList alanlar = okunan[i].split(QStringLiteral(" : "));
        ASSERT_GE(alanlar.size(), 5) << okunan[i].toStdString();
        EXPECT_EQ(alanlar[0], tarih);
        EXPECT_EQ(alanlar[1], QStringLiteral("frmListeMain"));
        EXPECT_EQ(alanlar[2], QString());
        EXPECT_EQ(alanlar[3], beklenen[i].sinif);
        EXPECT_EQ(alanlar.mid(4).join(QStringLiteral(" : ")), beklenen[i].metin);
    }
}

// The password is replaced before the text reaches the log line and the report description.
TEST(ErrorHandler, SecretsNeverReachTheLogOrTheReport) {
    TempFolder dir;
    const QString log = dir.file(QStringLiteral("Ordavia.log"));
    Kayit k;
    ErrorHandler h(log, QStringLiteral("1.0.0.0"), kancalar(k, kSaat));
    h.isle({QStringLiteral("db::DbError"), QString(),
            QStringLiteral("Login failed: Provider=SQLOLEDB.1;Password=Sır-9;User ID=sa")});

    const QStringList okunan = satirlar(log);
    ASSERT_EQ(okunan.size(), 1);
    EXPECT_FALSE(okunan[0].contains(QStringLiteral("Sır-9")));
    EXPECT_TRUE(okunan[0].endsWith(QStringLiteral("Password=***;User ID=sa")));
    ASSERT_EQ(k.raporlar.size(), 1);
    EXPECT_FALSE(k.raporlar[0].aciklama.contains(QStringLiteral("Sır-9")));
}

// Creating the log under a regular file fails. `isle` then returns `LogYazilamadi`, writes a
// reason into `neden`, and shows no report.
TEST(ErrorHandler, LogWriteFailureEndsBeforeTheReport) {
    TempFolder dir;
    // A path below a regular file cannot be created, whoever runs the test.
    QFile engel(dir.file(QStringLiteral("dosya")));
    ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
    engel.close();
    Kayit k;
    ErrorHandler h(dir.file(QStringLiteral("dosya/Ordavia.log")), QStringLiteral("1.0.0.0"),
                   kancalar(k, kSaat));

    QString neden;
    const auto sonuc = h.isle({QStringLiteral("std::runtime_error"), QString(), QStringLiteral("x")}, &neden);

    EXPECT_EQ(sonuc, ErrorHandler::Sonuc::LogYazilamadi);
    EXPECT_FALSE(neden.isEmpty());
    EXPECT_TRUE(k.raporlar.isEmpty());
}

// Each exception kind is caught and handed over once, and the call returns false. A `DbError`
// keeps its message, a `std::exception` is named after its type, and anything else becomes
// "Bilinmeyen" with a fixed text. The sender is the receiver's class name without its namespace.
// `baglantiKoptu` is set only for the closed-connection error.
TEST(KorumaliTeslim, EscapingExceptionsBecomeHandlerCalls) {
    struct Durum {
        const char* ad;
        std::function<bool()> teslim;
        QString sinif, metin;
    };
    const Durum durumlar[] = {
        {"DbError",
         []() -> bool {
             throw db::DbError(QStringLiteral("[DBNETLIB][ConnectionRead (recv()).]Genel ağ hatası"),
                               QStringLiteral("EXEC ap_Sepet"));
         },
         QStringLiteral("db::DbError"),
         QStringLiteral("[DBNETLIB][ConnectionRead (recv()).]Genel ağ hatası")},
        {"DbError of a lost connection",
         []() -> bool {
             // `closedConnection` gives the "Bağlantı kapalı" text, and it is the only case
             // expected to set `baglantiKoptu`.
             throw db::DbError::closedConnection(QStringLiteral("EXEC ap_Liste"));
         },
         QStringLiteral("db::DbError"), QStringLiteral("Bağlantı kapalı (connection is closed)")},
        {"std::exception", []() -> bool { throw std::out_of_range("dizin 7 aralık dışı"); },
         QStringLiteral("std::out_of_range"), QStringLiteral("dizin 7 aralık dışı")},
        {"unknown", []() -> bool { throw 42; }, QStringLiteral("Bilinmeyen"),
         QStringLiteral("Bilinmeyen hata")},
    };
    ornek::frmSepet alici;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QList<HataBilgisi> yakalanan;
        const bool sonuc =
            app::korumaliTeslim(&alici, d.teslim, [&](const HataBilgisi& b) { yakalanan.append(b); });
        EXPECT_FALSE(sonuc);
        ASSERT_EQ(yakalanan.size(), 1);
        EXPECT_EQ(yakalanan[0].sinifAdi, d.sinif);
        EXPECT_EQ(yakalanan[0].metin, d.metin);
        EXPECT_EQ(yakalanan[0].gonderen, QStringLiteral("frmSepet"));
        EXPECT_EQ(yakalanan[0].baglantiKoptu, d.metin.startsWith(QStringLiteral("Bağlantı kapalı")));
    }
}

// Without an exception, the delivery's own result is returned and the handler is never called,
// even with a null receiver.
TEST(KorumaliTeslim, NormalDeliveryPassesItsResultThrough) {
    int cagri = 0;
    EXPECT_TRUE(app::korumaliTeslim(
        nullptr, [] { return true; }, [&](const HataBilgisi&) { ++cagri; }));
    EXPECT_FALSE(app::korumaliTeslim(
        nullptr, [] { return false; }, [&](const HataBilgisi&) { ++cagri; }));
    EXPECT_EQ(cagri, 0);
}

// Only the description is HTML-escaped: < > & and " become entities. The title, class, sender and
// version lines are written unescaped. The program type line and the customer line ("code - name")
// come from the three texts passed beside the report.
TEST(HataRaporu, HtmlLinesAsTheReportLaysThemOut) {
    HataRaporu r;
    r.zaman = QStringLiteral("15.01.2026 14:03");
    r.baslik = QStringLiteral("Belmora");
    r.sinifAdi = QStringLiteral("db::DbError");
    r.gonderen = QStringLiteral("TfrmSepet");
    r.versiyon = QStringLiteral("1.0.0.0");
    // `hataAciklamasi` puts the fixed warning heading and type line in front of the raw text,
    // which is escaped later when the report lines are built.
    r.aciklama = app::hataAciklamasi(QStringLiteral("ISNULL(a,0) <> 0 & \"b\""));
    const QStringList beklenen = {
        QStringLiteral("<html>"),
        QStringLiteral("<Title>Hata Bildirim Raporu</Title>"),
        QStringLiteral("<Body style=\"font-family: verdana;\">"),
        QStringLiteral("<Center>"),
        QStringLiteral("<H4>Tezgo Yazılım"),
        QStringLiteral("<br>Hata Bildirim Raporu<br><H4>"),
        QStringLiteral("<HR Style=\"Color: Red;\">"),
        QStringLiteral("<Table Width=\"100%\">"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD Width='17%'><b>Program Türü"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><b>Belmora Müşteri Ordavia<b>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD Width='17%'><b>Hata Alan Müşteri<b>"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><b>120.01.001 - Şahin Oto Yedek Parça<b>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD Width='17%'><b>Program Versiyonu"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><b>1.0.0.0<b>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Tarih"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><B>15.01.2026 14:03"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Başlık<TD>"),
        QStringLiteral("Belmora"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Sınf Adı<TD>"),
        QStringLiteral("db::DbError"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Hatayı oluşturan<TD>"),
        QStringLiteral("TfrmSepet"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Hata açıklaması<TD>"),
        QStringLiteral("DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \n"
                       "ISNULL(a,0) &lt;&gt; 0 &amp; &quot;b&quot;"),
        QStringLiteral("</Table>"),
        QStringLiteral("<BR><HR Style=\"Color: navy;\"> "),
        QStringLiteral("</Center>"),
        QStringLiteral("</Body>"),
        QStringLiteral("</html>"),
    };
    // The three texts are the program title, the customer code and the customer name, in that
    // order.
    const QStringList satirlar = app::hataRaporuSatirlari(
        r,
        {QStringLiteral("Belmora"), QStringLiteral("120.01.001"), QStringLiteral("Şahin Oto Yedek Parça")});
    // Comparing the line counts first keeps the index loop inside both lists.
    ASSERT_EQ(satirlar.size(), beklenen.size());
    for (qsizetype i = 0; i < beklenen.size(); ++i)
        EXPECT_EQ(satirlar[i], beklenen[i]) << "satır " << i + 1;
}

}  // namespace

#include "ErrorHandlerTest.moc"
