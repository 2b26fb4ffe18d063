/*
 * Tests the customer movement statement tab of the finance page. The fixture fills in the session
 * user and settings, connects, inserts customer C1 with a password hashed by Md5Hex, adds a search
 * page with its button, and builds the shell. It also replaces the tab's print and address-opening
 * hooks with recorders (basilan, acilan). Tests write movements straight into erp.TBLCAHAR through
 * hareketler, call tab methods, and compare widget texts, prompter records and the text of the
 * printed PDF. The behaviour covered includes totals and balances, statement and previous-year
 * prints, opening by double click, the account password and when its window appears, the monthly
 * debt panel and the customer information window. A last test builds a tab over a fake database
 * whose totals cannot be read.
 */
#include "FinansOturumu.h"
#include "finance/FinansSayfaAdlari.h"
#include "finance/IFaturaDetay.h"
#include "finance/ekstre/CariHareket.h"
#include "finance/ekstre/CariHareketSekmesi.h"
#include "finance/ekstre/TfrmMusteriBilgi.h"
#include "finance/ekstre/TfrmNetsisSifre.h"
#include "textcoding/Md5Hex.h"
#include "ui/core/KisayolKaydi.h"
#include "ui/grid/TGrid.h"
#include "ui/report/RaporYazici.h"

#include "support/ModalBekleme.h"
#include "support/PdfOkuma.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <optional>

namespace {

using finance::ekstre::CariHareketSekmesi;
using finance::ekstre::SifreDurumu;

// Object name of the search page the fixture adds; tests show it to leave the finance page.
const QString kArama = QStringLiteral("tabArama");

// Midnight of the given day, counted from the current year, so movements always fall in this year
// or in earlier ones; for example, gun(-1, 3, 10) is 10 March of last year.
QString gun(int yilFarki, int ay, int gun) {
    return QDate(QDate::currentDate().year() + yilFarki, ay, gun)
        .toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
}

struct Hareket {
    const char* belge;
    const char* tur;
    const char* borc;
    const char* alacak;
    int yilFarki = 0;  // 0: this year
};

// Writes each invoice detail request as "no|kod|ISO date|isim", so a case can compare one string.
class FaturaDetayKaydi final : public finance::IFaturaDetay {
public:
    void faturaDetayGoster(const QString& no, const QString& kod, const QDate& tarih, const QString& isim,
                           QWidget*) override {
        acilan << (no + QLatin1Char('|') + kod + QLatin1Char('|') + tarih.toString(Qt::ISODate) +
                   QLatin1Char('|') + isim);
    }
    QStringList acilan;
};

// The finance module in a main window with a stand-in search page, serving customer C1 of a
// small company file. C1's account password on terminal 1 is "1234".
class CariHareketTesti : public FinansOturumu {
protected:
    void SetUp() override {
        user.KullaniciKodu = QStringLiteral("C1");
        user.CariKodu = QStringLiteral("C1");
        user.Plasiyermi = QStringLiteral("H");
        user.TerninalNo = 1;
        user.Cariisim = QStringLiteral("Oturumdaki Kaya Oto");
        user.CariAdres = QStringLiteral("Sanayi Sitesi 4");
        user.CariIl = QStringLiteral("BURSA");
        user.CariIlce = QStringLiteral("Nilüfer");
        user.CariTel = QStringLiteral("0224 000 00 00");
        // With this on, a customer who is not a representative is asked for the password when
        // pressing Finans.
        properties.IsHesapPassword = true;
        baglan();
        // Stops the setup when the connection failed, so tests do not run on a missing database.
        if (HasFatalFailure())
            return;
        sql("INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM, ADRES1, IL, ILCE, TEL1, BAKIYE, sifre1) "
            "VALUES ('C1', 'Kaya Oto', 'Sanayi Sitesi 4', 'BURSA', 'Nilüfer', '0224 000 00 00', 0, :S)",
            {{QStringLiteral("S"), textcoding::Md5Hex(QStringLiteral("1234"))}});
        // A page and button outside finance, so tests can leave the finance page and come back.
        kabuk.addPage({kArama, QStringLiteral("pgcAna"), QStringLiteral("Arama"), 10});
        kabuk.addToolButton({QStringLiteral("actArama"),
                             QStringLiteral("Arama"),
                             QStringLiteral("Arama"),
                             {},
                             kArama,
                             app::ToolBarId::Pages,
                             10,
                             true});
        kur();
        // The tab is found only after kur; its hooks are replaced so printing and opening
        // addresses are only recorded.
        sekme()->setYazdir([this](const ui::rapor::Belge& b) { basilan = b; });
        sekme()->setAdresAcici([this](const QUrl& u) { acilan << u.toString(QUrl::FullyEncoded); });
    }

    void sql(const char* metin, const db::Params& p = {}) {
        oturum.dbSirket()->execute(QString::fromUtf8(metin), p);
    }

    // Deletes every movement first, then inserts the list with months counting up from January on
    // day 10, so list order is date order and the due date equals the date.
    void hareketler(const QList<Hareket>& liste, const char* cari = "C1") {
        sql("DELETE FROM erp.TBLCAHAR");
        int ay = 1;
        for (const Hareket& h : liste) {
            sql("INSERT INTO erp.TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, HAREKET_TURU, "
                "BORC, "
                "ALACAK, PLASIYER_KODU) VALUES (:C, :T, :T, :B, 'Hareket', :TUR, :BORC, :ALACAK, 'P1')",
                {{QStringLiteral("C"), QLatin1String(cari)},
                 {QStringLiteral("T"), gun(h.yilFarki, ay++, 10)},
                 {QStringLiteral("B"), QLatin1String(h.belge)},
                 {QStringLiteral("TUR"), QLatin1String(h.tur)},
                 {QStringLiteral("BORC"), QString::fromLatin1(h.borc).toDouble()},
                 {QStringLiteral("ALACAK"), QString::fromLatin1(h.alacak).toDouble()}});
        }
    }

    CariHareketSekmesi* sekme() const { return kabuk.findChild<CariHareketSekmesi*>(); }
    QString finans() const { return QLatin1String(finance::sayfa::Finans); }
    void finansDugmesi() { kabuk.toolAction(QStringLiteral("actFinans"))->trigger(); }
    // Object name of the tab currently shown on the finance page.
    QString guncelSekme() const { return kabuk.pageTabs(finans())->currentWidget()->objectName(); }

    // The PDF of the last print, as pdftotext reads it.
    QString pdfMetni() {
        // Fails the test when nothing was printed, and then returns empty text.
        EXPECT_TRUE(basilan.has_value());
        if (!basilan)
            return {};
        const QString dosya = dir.file(QStringLiteral("ekstre.pdf"));
        QString hata;
        // The last printed document is written to a PDF in the test folder and read back as text.
        EXPECT_TRUE(ui::rapor::pdfKaydet(*basilan, dosya, &hata)) << hata.toStdString();
        return pdfokuma::metin(dosya);
    }

    // Answers the next account-password window with each password in turn, "Tamam" after each.
    void sifreler(QStringList girilecek, int* soruldu) {
        // Each window counts once in soruldu; every password is typed and confirmed in that same
        // window, so a wrong one must leave it open for the next.
        modaltest::onNextModalOf<finance::ekstre::TfrmNetsisSifre>(
            [girilecek, soruldu](finance::ekstre::TfrmNetsisSifre* p) {
                ++*soruldu;
                EXPECT_EQ(p->windowTitle(), QStringLiteral("Şifrenizi giriniz.."));
                EXPECT_EQ(p->edtKullaniciAdi()->text(), QStringLiteral("C1"));
                for (const QString& s : girilecek) {
                    p->edtSifre()->setText(s);
                    p->btnTamam()->click();
                }
            });
    }

    std::optional<ui::rapor::Belge> basilan;
    QStringList acilan;
};

}  // namespace

TEST_F(CariHareketTesti, LoadShowsExactTotalsAndTheBalanceUnderItsCaption) {
    // In "credit 250", the caption shows an unsigned 250 under "Alacak Bakiye", while the last
    // row's running balance is -250. In "no float noise", 1000.10 − 999.90 must print exactly
    // 0,20. Equal totals show a zero balance under "Alacak Bakiye".
    struct Durum {
        const char* ad;
        QList<Hareket> hareketler;
        const char* borc;
        const char* alacak;
        const char* baslik;
        const char* bakiye;
        const char* sonBakiye;  // the last row's running balance
    } const durumlar[] = {
        {"equal totals",
         {{"F1", "B", "100", "0"}, {"T1", "A", "0", "100"}},
         "100,00",
         "100,00",
         "Alacak Bakiye",
         "0,00",
         "0,00"},
        {"credit 250",
         {{"F1", "B", "100", "0"}, {"T1", "A", "0", "350"}},
         "100,00",
         "350,00",
         "Alacak Bakiye",
         "250,00",
         "-250,00"},
        {"no float noise",
         {{"F1", "B", "1000.10", "0"}, {"T1", "A", "0", "999.90"}},
         "1.000,10",
         "999,90",
         "Borç Bakiye",
         "0,20",
         "0,20"},
        {"tenths",
         {{"F1", "B", "0.10", "0"}, {"F2", "C", "0.20", "0"}},
         "0,30",
         "0,00",
         "Borç Bakiye",
         "0,30",
         "0,30"},
    };
    for (const Durum& d : durumlar) {
        hareketler(d.hareketler);
        sekme()->Getir();
        EXPECT_EQ(sekme()->grid()->satirSayisi(), d.hareketler.size()) << d.ad;
        EXPECT_EQ(sekme()->borcToplami()->text(), QString::fromUtf8(d.borc)) << d.ad;
        EXPECT_EQ(sekme()->alacakToplami()->text(), QString::fromUtf8(d.alacak)) << d.ad;
        EXPECT_EQ(sekme()->bakiyeBasligi()->text(), QString::fromUtf8(d.baslik)) << d.ad;
        EXPECT_EQ(sekme()->bakiye()->text(), QString::fromUtf8(d.bakiye)) << d.ad;
        EXPECT_EQ(sekme()->grid()->metin(sekme()->grid()->satirSayisi() - 1, QStringLiteral("BAKIYE")),
                  QString::fromUtf8(d.sonBakiye))
            << d.ad;
    }
    // No load may show a message.
    EXPECT_TRUE(prompter.kayitlar.isEmpty());
}

TEST_F(CariHareketTesti, AnEmptyLoadAndAnotherCustomerEmptyTheStatement) {
    const auto yukle = [this] {
        hareketler({{"F1", "B", "100", "0"}});
        sekme()->Getir();
        // ASSERT inside the lambda only returns from the lambda, so a failed load still lets the
        // test go on.
        ASSERT_EQ(sekme()->grid()->satirSayisi(), 1);
    };
    yukle();
    hareketler({});
    sekme()->Getir();
    EXPECT_EQ(sekme()->grid()->satirSayisi(), 0);
    EXPECT_EQ(sekme()->borcToplami()->text(), QStringLiteral("0,00"));
    EXPECT_EQ(sekme()->bakiye()->text(), QStringLiteral("0,00"));
    EXPECT_TRUE(prompter.kayitlar.isEmpty());

    yukle();
    // Switching to another customer empties the statement without loading it.
    Q_EMIT oturum.musteriDegisti(app::MusteriDegisimi{QStringLiteral("C2"), {}, {}, false});
    EXPECT_EQ(sekme()->grid()->satirSayisi(), 0);
    EXPECT_EQ(sekme()->alacakToplami()->text(), QStringLiteral("0,00"));
    yukle();
    // Finishing the customer selection also empties the statement.
    oturum.musteriSecimiBittiBildir();
    EXPECT_EQ(sekme()->grid()->satirSayisi(), 0);

    // Showing the tab again reads nothing.
    yukle();
    hareketler({});
    // The movements are deleted and the password is off, so Finans opens the page without a
    // window; the row still being there shows the statement was not reloaded.
    properties.IsHesapPassword = false;
    finansDugmesi();
    EXPECT_EQ(sekme()->grid()->satirSayisi(), 1);
}

TEST_F(CariHareketTesti, StatementPrintShowsTheTitleAsWrittenAndSignedExactTotals) {
    if (!pdfokuma::araclarVar())
        GTEST_SKIP() << "pdftotext is not installed";
    // A title with quotes, an ampersand, tag-like text and a plus sign must come out in the PDF
    // literally, not read as markup.
    properties.FirmaUnvan = QStringLiteral("O'NEIL \"BELMORA\" & <b>OTO</b> 1+1");
    // In "tenths to a zero balance", 0.10 + 0.20 = 0.30 against a 0.30 credit must print 0,00,
    // never -0,00, and with two decimals, not four.
    struct Durum {
        const char* ad;
        QList<Hareket> hareketler;
        QStringList var;
        QStringList yok;
    } const durumlar[] = {
        {"credit 250",
         {{"F1", "B", "100", "0"}, {"T1", "A", "0", "350"}},
         {QStringLiteral("100,00 350,00 -250,00 Sayfa 1 / 1")},
         {}},
        {"tenths to a zero balance",
         {{"F1", "B", "0.10", "0"}, {"F2", "B", "0.20", "0"}, {"T1", "A", "0", "0.30"}},
         {QStringLiteral("0,30 0,30 0,00 Sayfa 1 / 1"), QStringLiteral("0,10 0,00 0,10")},
         {QStringLiteral("-0,00"), QStringLiteral("0,3000")}},
    };
    for (const Durum& d : durumlar) {
        hareketler(d.hareketler);
        basilan.reset();
        sekme()->CariHareketRaporu(QStringLiteral("C1"));
        // pdfMetni saves the document from the previous call, which is why basilan is reset before
        // each print.
        const QString metin = pdfMetni();
        for (const QString& s :
             QStringList{properties.FirmaUnvan, QStringLiteral("Kaya Oto"), QStringLiteral("Nilüfer / BURSA"),
                         QStringLiteral("Tarih Fiş No Açıklama Vade Tarihi Borç Alacak Bakiye")})
            EXPECT_TRUE(metin.contains(s))
                << d.ad << ": " << s.toStdString() << " in " << metin.toStdString();
        for (const QString& s : d.var)
            EXPECT_TRUE(metin.contains(s))
                << d.ad << ": " << s.toStdString() << " in " << metin.toStdString();
        for (const QString& s : d.yok)
            EXPECT_FALSE(metin.contains(s)) << d.ad << ": " << s.toStdString();
    }

    // A customer without movements prints nothing and is told nothing.
    basilan.reset();
    // C9 has no movements.
    sekme()->CariHareketRaporu(QStringLiteral("C9"));
    EXPECT_FALSE(basilan.has_value());
    EXPECT_TRUE(prompter.kayitlar.isEmpty());
}

TEST_F(CariHareketTesti, PreviousYearPrintsTheSessionsCustomerOrTellsThereIsNone) {
    hareketler({{"F1", "B", "100", "0"}});
    // Only a movement of this year exists, so the previous-year print finds none and tells so with
    // a kind 0 message.
    sekme()->oncekiSene();
    EXPECT_FALSE(basilan.has_value());
    ASSERT_EQ(prompter.kayitlar.size(), 1);
    EXPECT_EQ(prompter.kayitlar[0].metin, QStringLiteral("Önceki seneden cari hareketi bulunmamaktadır."));
    EXPECT_EQ(prompter.kayitlar[0].kind, 0);

    if (!pdfokuma::araclarVar())
        GTEST_SKIP() << "pdftotext is not installed";
    // Last year has 80 debit and 30 credit, a balance of 50; this year's F1 must not appear.
    hareketler({{"F0", "B", "80", "0", -1}, {"T0", "A", "0", "30", -1}, {"F1", "B", "100", "0"}});
    sekme()->oncekiSene();
    const QString metin = pdfMetni();
    // The header carries the session user's customer name, not the name stored in TB_CARISABIT.
    EXPECT_TRUE(metin.contains(QStringLiteral("Oturumdaki Kaya Oto"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("80,00 30,00 50,00"))) << metin.toStdString();
    EXPECT_FALSE(metin.contains(QStringLiteral("F1"))) << metin.toStdString();
}

TEST_F(CariHareketTesti, DoubleClickOpensByColumnAndRow) {
    properties.EBelgePortali = QStringLiteral("https://ebelge.example.com/portal");
    hareketler({{"F1", "B", "100", "0"}, {"T1", "A", "0", "40"}, {"F2", "C", "10", "0"}});
    // The UUID holds an ampersand and a plus sign, which must be percent-encoded in the portal
    // address.
    sql("INSERT INTO TB_EBELGE (BELGENO, CARI_KOD, UUID, TIP, TARIH) VALUES ('F1', 'C1', 'AB&C+1', 'E "
        "FATURA', '2020-01-01')");
    // One cargo link with spaces that must be encoded, and one javascript link that must be
    // refused with a message.
    sql("INSERT INTO TB_KARGOTAKIP (BELGE_NO, CARI_KOD, KARGO_NO, KARGOHTML) VALUES "
        "('F1', 'C1', 'K1', 'https://kargo.example.com/takip?no=K 1&ad=Kaya Oto'), "
        "('F2', 'C1', 'K2', 'javascript:alert(1)')");
    sekme()->Getir();
    ASSERT_EQ(sekme()->grid()->satirSayisi(), 3);
    // The cargo column is hidden, yet a double click still acts on its column index.
    EXPECT_FALSE(sekme()->grid()->kolonGorunur(QStringLiteral("KARGO")));
    EXPECT_EQ(sekme()->grid()->ipucu(0, QStringLiteral("EBELGE")), QStringLiteral("Yazdır"));
    FaturaDetayKaydi detay;

    struct Durum {
        // "movement A" is a type A row that opens no invoice even with the service offered;
        // "invoice C" shows a type C row opening one from the date column; "hidden column" shows
        // the UUID column opening nothing on an invoice row.
        const char* ad;
        int satir;
        int kolon;
        QString adres;   // opened, or empty
        bool mesaj;      // the address was refused with a message
        bool detayVar;   // the invoice detail is offered
        QString fatura;  // the invoice detail opened, or empty
    } const durumlar[] = {
        {"e-document",
         0,
         CariHareketSekmesi::EBELGE,
         QStringLiteral(
             "https://ebelge.example.com/portal/home/index?MusteriId=37&uuid=AB%26C%2B1&Tip=E%20FATURA"),
         false,
         false,
         {}},
        {"e-document not Getir", 1, CariHareketSekmesi::EBELGE, {}, false, false, {}},
        {"cargo page",
         0,
         CariHareketSekmesi::KARGO,
         QStringLiteral("https://kargo.example.com/takip?no=K%201&ad=Kaya%20Oto"),
         false,
         false,
         {}},
        {"cargo page not http", 2, CariHareketSekmesi::KARGO, {}, true, false, {}},
        // The registry keeps an offer: the cases without it come first.
        {"invoice without the service", 0, CariHareketSekmesi::ACIKLAMA, {}, false, false, {}},
        {"movement A", 1, CariHareketSekmesi::ACIKLAMA, {}, false, true, {}},
        {"invoice",
         0,
         CariHareketSekmesi::BORC,
         {},
         false,
         true,
         QStringLiteral("F1|C1|%1|").arg(QDate(QDate::currentDate().year(), 1, 10).toString(Qt::ISODate))},
        {"invoice C",
         2,
         CariHareketSekmesi::TARIH,
         {},
         false,
         true,
         QStringLiteral("F2|C1|%1|").arg(QDate(QDate::currentDate().year(), 3, 10).toString(Qt::ISODate))},
        {"hidden column", 0, CariHareketSekmesi::UUID, {}, false, true, {}},
    };
    for (const Durum& d : durumlar) {
        acilan.clear();
        prompter.kayitlar.clear();
        detay.acilan.clear();
        if (d.detayVar)
            oturum.hizmetler().sun<finance::IFaturaDetay>(&detay);
        sekme()->satirAc(d.satir, d.kolon);
        EXPECT_EQ(acilan, d.adres.isEmpty() ? QStringList() : QStringList{d.adres}) << d.ad;
        EXPECT_EQ(prompter.kayitlar.size(), d.mesaj ? 1 : 0) << d.ad;
        EXPECT_EQ(detay.acilan, d.fatura.isEmpty() ? QStringList() : QStringList{d.fatura}) << d.ad;
    }

    // A portal that is not a web address opens nothing.
    for (const char* portal : {"", "ftp://ebelge.example.com/", "javascript:alert(1)//", "file:///etc/"}) {
        acilan.clear();
        properties.EBelgePortali = QLatin1String(portal);
        // Row 0 has an e-document, so only the portal address decides whether anything opens.
        sekme()->satirAc(0, CariHareketSekmesi::EBELGE);
        EXPECT_TRUE(acilan.isEmpty()) << portal;
    }
}

// Terminal 1 reads sifre1 and terminal 12 reads sifre12, while 0 and 13 have no column. A NULL
// password gives SifreYok and an unknown customer gives KayitYok.
TEST_F(CariHareketTesti, AccountPasswordIsCheckedAgainstTheTerminalsColumn) {
    sql("INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM, sifre1, sifre12) VALUES ('C2', 'Boş', NULL, :S)",
        {{QStringLiteral("S"), textcoding::Md5Hex(QStringLiteral("şifre"))}});
    struct Durum {
        const char* kod;
        int terminal;
        const char* sifre;
        SifreDurumu beklenen;
    } const durumlar[] = {
        {"C1", 1, "1234", SifreDurumu::Dogru},       {"C1", 1, "12345", SifreDurumu::Yanlis},
        {"C2", 12, "şifre", SifreDurumu::Dogru},     {"C2", 1, "", SifreDurumu::SifreYok},
        {"C1", 0, "1234", SifreDurumu::TerminalYok}, {"C1", 13, "1234", SifreDurumu::TerminalYok},
        {"C9", 1, "1234", SifreDurumu::KayitYok},
    };
    for (const Durum& d : durumlar) {
        app::TProgramUser u;
        u.KullaniciKodu = QLatin1String(d.kod);
        u.TerninalNo = d.terminal;
        const SifreDurumu sonuc =
            finance::ekstre::hesapSifresiniDenetle(*oturum.dbSirket(), u, QString::fromUtf8(d.sifre));
        EXPECT_EQ(sonuc, d.beklenen) << d.kod << " " << d.terminal << " " << d.sifre;
        // All results except Dogru and KayitYok come with a message.
        const bool mesajli = d.beklenen != SifreDurumu::Dogru && d.beklenen != SifreDurumu::KayitYok;
        EXPECT_EQ(finance::ekstre::sifreMesaji(sonuc).isEmpty(), !mesajli) << d.kod << " " << d.terminal;
    }
    // The message text as the code shows it, spelling included.
    EXPECT_EQ(finance::ekstre::sifreMesaji(SifreDurumu::Yanlis),
              QStringLiteral("Gridiğiniz bilgiler yanlış tekrar deneyiniz.."));
}

TEST_F(CariHareketTesti, CustomerIsAskedForThePasswordOncePerVisitOfTheFinancePage) {
    int soruldu = 0;
    // A wrong password is told and the window stays open for the right one.
    sifreler({QStringLiteral("9999"), QStringLiteral("1234")}, &soruldu);
    finansDugmesi();
    EXPECT_EQ(soruldu, 1);
    EXPECT_EQ(kabuk.currentPageName(), finans());
    EXPECT_EQ(guncelSekme(), QStringLiteral("tabCariHareket"));
    EXPECT_EQ(prompter.uyarilar(),
              QStringList{QStringLiteral("Gridiğiniz bilgiler yanlış tekrar deneyiniz..")});
    // The wrong-password warning is of kind 1.
    EXPECT_EQ(prompter.kayitlar.value(0).kind, 1);

    // Other tabs and back within the visit: not asked.
    kabuk.selectTab(finans(), QStringLiteral("tabBankaHesaplari"));
    kabuk.selectTab(finans(), QStringLiteral("tabCariHareket"));
    EXPECT_EQ(soruldu, 1);

    // Left and come back: asked again; closing the window returns to the search page.
    kabuk.showPage(kArama);
    modaltest::onNextModalOf<finance::ekstre::TfrmNetsisSifre>(
        [&soruldu](finance::ekstre::TfrmNetsisSifre* p) {
            ++soruldu;
            // Closing the window without a password returns to the search page and checks its
            // button again.
            p->reject();
        });
    finansDugmesi();
    EXPECT_EQ(soruldu, 2);
    EXPECT_EQ(kabuk.currentPageName(), kArama);
    EXPECT_TRUE(kabuk.toolAction(QStringLiteral("actArama"))->isChecked());

    // Every press of "Finans" asks again, also from the finance page itself.
    sifreler({QStringLiteral("1234")}, &soruldu);
    finansDugmesi();
    sifreler({QStringLiteral("1234")}, &soruldu);
    finansDugmesi();
    EXPECT_EQ(soruldu, 4);
    EXPECT_EQ(kabuk.currentPageName(), finans());
}

TEST_F(CariHareketTesti,
       NoPasswordForRepresentativesOrWithoutTheSettingAndBankAccountsWhenTheStatementIsHidden) {
    // No answer is queued for a password window in this test; the guard is given two seconds.
    modaltest::ModalNobeti nobet(std::chrono::seconds(2));
    // A representative is never asked, and Finans moves from the bank tab to the statement tab.
    user.Plasiyermi = QStringLiteral("E");
    kabuk.selectTab(finans(), QStringLiteral("tabBankaHesaplari"));
    finansDugmesi();
    EXPECT_EQ(guncelSekme(), QStringLiteral("tabCariHareket"));

    user.Plasiyermi = QStringLiteral("H");
    properties.IsHesapPassword = false;
    kabuk.showPage(kArama);
    finansDugmesi();
    EXPECT_EQ(kabuk.currentPageName(), finans());

    properties.IsHesapPassword = true;
    // With the statement tab hidden, Finans shows the bank accounts tab, and no password is asked
    // even though the setting is on.
    kabuk.setTabVisible(finans(), QStringLiteral("tabCariHareket"), false);
    kabuk.showPage(kArama);
    finansDugmesi();
    EXPECT_EQ(guncelSekme(), QStringLiteral("tabBankaHesaplari"));
    EXPECT_EQ(kabuk.currentPageName(), finans());
}

TEST_F(CariHareketTesti, MonthlyDebtFollowsTheSettingAndLoadsWithTheStatement) {
    sql("UPDATE TB_CARISABIT SET BAKIYE = 100 WHERE CARI_KOD = 'C1'");
    hareketler({{"F1", "B", "100", "0"}});
    Q_EMIT oturum.ayarlarYuklendi();
    // The panel follows the setting only when ayarlarYuklendi is emitted; while it is off, Getir
    // loads no monthly debt.
    EXPECT_TRUE(sekme()->aylikBorcPaneli()->isHidden());
    sekme()->Getir();
    EXPECT_EQ(sekme()->aylikBorcGrid()->satirSayisi(), 0);

    properties.AylikBorcGoster = true;
    Q_EMIT oturum.ayarlarYuklendi();
    EXPECT_FALSE(sekme()->aylikBorcPaneli()->isHidden());
    sekme()->Getir();
    ASSERT_EQ(sekme()->aylikBorcGrid()->satirSayisi(), 1);
    // The fake-free case: C1's balance of 100 comes back as one monthly debt row.
    EXPECT_EQ(sekme()->aylikBorcGrid()->metin(0, QStringLiteral("BORCT")), QStringLiteral("100,00"));
}

TEST_F(CariHareketTesti, CustomerInformationOpensForRepresentativesOnCtrlX) {
    QAction* bilgi = kabuk.toolAction(QStringLiteral("actMusteriBilgileri"));
    ASSERT_NE(bilgi, nullptr);
    EXPECT_EQ(bilgi->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    // Ctrl+X is listed among the representative shortcuts as "Müşteri Bilgileri".
    EXPECT_TRUE(
        ui::KisayolKaydi::program()
            .satirlar(ui::KisayolListesi::Plasiyer)
            .contains(ui::KisayolSatiri{QStringLiteral("Ctrl + X"), QStringLiteral("Müşteri Bilgileri")}));
    user.Plasiyermi = QStringLiteral("E");
    QStringList gorulen;
    modaltest::onNextModalOf<finance::ekstre::TfrmMusteriBilgi>(
        [&gorulen](finance::ekstre::TfrmMusteriBilgi* p) {
            // The window shows the session user's fields, with the city before the district, the
            // reverse of the printed statement.
            gorulen << p->windowTitle() << p->unvan() << p->adres() << p->ilIlce() << p->telefon();
            p->accept();
        });
    bilgi->trigger();
    EXPECT_EQ(gorulen, (QStringList{QStringLiteral("Müşteri Bilgileri"),
                                    QStringLiteral("Oturumdaki Kaya Oto"), QStringLiteral("Sanayi Sitesi 4"),
                                    QStringLiteral("BURSA / Nilüfer"), QStringLiteral("0224 000 00 00")}));
}

namespace {

// A server whose statement has one row and totals that cannot be read.
class OkunmazToplamlar final : public db::Database {
public:
    // Value returned as the TBORC output; each loop pass sets it to something that cannot be read
    // as a total.
    QVariant borc;
    // Every SQL text passed to query, in call order.
    QStringList sorgular;

    void open() override {}
    void close() override {}
    bool isOpen() const override { return true; }
    // Answers any query with one monthly debt row, SURE and BORCT.
    db::ResultSet query(const QString& sql, const db::Params&, int) override {
        sorgular << sql;
        db::ResultSet rs(sql, {QStringLiteral("SURE"), QStringLiteral("BORCT")});
        rs.appendRow({QStringLiteral("Devir"), 10.0});
        return rs;
    }
    int execute(const QString&, const db::Params&, int) override { return 0; }
    // Returns a statement with one row that has only a date and a debit; the other columns stay
    // null.
    db::ResultSet callProcedure(db::ProcedureCall& call, int) override {
        const QStringList kolonlar = QStringLiteral(
                                         "TARIH BELGE_NO ACIKLAMA PLASIYER_KODU VADE_TARIHI BORC ALACAK "
                                         "BAKIYE EBELGE KARGO UUID TIP KARGOHTML "
                                         "HAREKET_TURU")
                                         .split(QLatin1Char(' '));
        db::ResultSet rs(call.name(), kolonlar);
        std::vector<QVariant> satir(size_t(kolonlar.size()));
        satir[0] = QStringLiteral("2026-01-10 00:00:00");
        satir[5] = 10.0;
        rs.appendRow(std::move(satir));
        call.setOutput(QStringLiteral("TBORC"), borc);
        call.setOutput(QStringLiteral("TALACAK"), 0.0);
        return rs;
    }
    // Transactions are not supported, and each transaction call does nothing.
    bool beginTransaction() override { return false; }
    void commit() override {}
    void rollback() override {}
    bool inTransaction() const override { return false; }
};

}  // namespace

TEST_F(CariHareketTesti, UnreadableTotalsAreToldAndTheLoadGoesOn) {
    OkunmazToplamlar sunucu;
    properties.AylikBorcGoster = true;
    // A separate tab built over the fake server, with the fixture's user, settings and prompter.
    CariHareketSekmesi ayri({[&sunucu] { return &sunucu; }, user, properties, prompter, nullptr, {}});
    // Text that is not a number, and a number too large, must both be reported.
    for (const QVariant& borc : {QVariant(QStringLiteral("on lira")), QVariant(1e300)}) {
        prompter.kayitlar.clear();
        sunucu.borc = borc;
        ayri.Getir();
        EXPECT_EQ(ayri.grid()->satirSayisi(), 1);
        ASSERT_EQ(prompter.kayitlar.size(), 1) << borc.toString().toStdString();
        EXPECT_TRUE(prompter.kayitlar[0].metin.startsWith(QStringLiteral("Hata : ")))
            << prompter.kayitlar[0].metin.toStdString();
        EXPECT_EQ(prompter.kayitlar[0].kind, 1);
        // The debit total falls back to 0,00 while the loaded row stays in the grid.
        EXPECT_EQ(ayri.borcToplami()->text(), QStringLiteral("0,00"));
    }
    // The monthly debt is read after the message.
    EXPECT_EQ(sunucu.sorgular, (QStringList{QStringLiteral("EXEC ap_GetAylikBorc :CARIKOD"),
                                            QStringLiteral("EXEC ap_GetAylikBorc :CARIKOD")}));
    // The monthly debt row from the fake server is shown after the failed totals.
    EXPECT_EQ(ayri.aylikBorcGrid()->satirSayisi(), 1);
}
