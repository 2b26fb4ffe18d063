/*
 * Tests the ageing of customer debts. YaslandirmaBelgesi builds the printed ageing statement from
 * a customer's ERP debits, and its PDF lines are checked along with its no-debt and error paths.
 * The Yaslandirma fixture fills one company database with four customers of two representatives,
 * with debits dated from the real today, so every expected day count and date is computed from
 * QDate::currentDate. YaslandirmaPenceresi adds a logged-in session and reaches the ageing
 * service, the statement tab's button, the representative's region list and the on-screen ageing
 * page. A connection wrapper that drops the delay output shows that a failed output read still
 * yields a print.
 */
#include "FinansOturumu.h"
#include "finance/FinansSayfaAdlari.h"
#include "finance/ICariHareket.h"
#include "finance/IYaslandirmaRaporu.h"
#include "finance/yaslandirma/BolgeYaslandirmaListesi.h"
#include "finance/yaslandirma/YaslandirmaHesaplama.h"
#include "finance/yaslandirma/YaslandirmaKurulumu.h"
#include "finance/yaslandirma/YaslandirmaRaporu.h"
#include "marketing/PazarlamaSayfaAdlari.h"
#include "ui/grid/TGrid.h"
#include "ui/report/RaporOnizleme.h"
#include "ui/report/RaporYazici.h"

#include "support/ModalBekleme.h"
#include "support/PdfOkuma.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace {

using finance::yaslandirma::YaslandirmaBelgesi;

// Formats today plus `fark` days at midnight, the way the database stores dates.
QString gun(int fark) {
    return QDate::currentDate().addDays(fark).toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
}

// Customers of two representatives:
//   C1 (P1, terms K2) owes 0,10 due 30 days ago and 0,20 due 10 days ago;
//   C2 (P1) owes nothing: a debit of 100 paid back in full;
//   C3 (P2) owes 50, not due for another 10 days;
//   C4 (P2) owes 70 due 400 days ago and 5 due 100 days ago.
class Yaslandirma : public FinansOturumu {
protected:
    // When connecting fails fatally, nothing is inserted.
    void SetUp() override {
        baglan();
        if (HasFatalFailure())
            return;
        cari("C1", "P1", 0.30, "K2");
        borc("C1", "F1", 0.10, 30);
        borc("C1", "F2", 0.20, 10);
        cari("C2", "P1", 0, "K1");
        // C2's debit is paid back five days ago by a credit movement of 100, so it nets to
        // nothing.
        borc("C2", "F3", 100, 20);
        sql(QStringLiteral(
                "INSERT INTO erp.TBLCAHAR (CARI_KOD, TARIH, BELGE_NO, ACIKLAMA, HAREKET_TURU, BORC, "
                "ALACAK) VALUES ('C2', :T, 'T1', 'Tahsilat', 'D', 0, 100)"),
            {{QStringLiteral("T"), gun(-5)}});
        cari("C3", "P2", 50, "K3");
        borc("C3", "F4", 50, -10);
        cari("C4", "P2", 75, "K4");
        borc("C4", "F5", 70, 400);
        borc("C4", "F6", 5, 100);
        user.CariKodu = QStringLiteral("C1");
        user.KullaniciKodu = QStringLiteral("C1");
        user.Plasiyermi = QStringLiteral("H");
        // A title with double quotes and an apostrophe, which the layout test expects printed as
        // plain text.
        properties.FirmaUnvan = QStringLiteral("Kaya \"Yedek\" Parça'nın Deposu");
    }

    // Writes straight to the embedded database under the session's company connection.
    void sql(const QString& metin, const db::Params& p = {}) {
        static_cast<embedded::EmbeddedDatabase*>(oturum.dbSirket())->native().execute(metin, p);
    }
    // Every customer gets the same name, address, region and 60-day term; only code,
    // representative, terms code and balance differ.
    void cari(const char* kod, const char* plasiyer, double bakiye, const char* kosul) {
        sql(QStringLiteral(
                "INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM, ADRES1, IL, ILCE, TEL1, PLASIYER_KODU, "
                "KOSUL_KODU, BOLGE_KODU, VADE_GUNU, CARI_DURUMU, BAKIYE) VALUES (:K, 'Kaya Oto', "
                "'Sanayi Sitesi 4', 'BURSA', 'Nilüfer', '0224 000 00 00', :P, :KS, 'BURSA', 60, '', :B)"),
            {{QStringLiteral("K"), QLatin1String(kod)},
             {QStringLiteral("P"), QLatin1String(plasiyer)},
             {QStringLiteral("KS"), QLatin1String(kosul)},
             {QStringLiteral("B"), bakiye}});
    }
    // A debit issued ten days before it falls due, `gecikme` days ago (negative: still to come).
    void borc(const char* cariKod, const char* belge, double tutar, int gecikme) {
        // For example, gecikme 30 gives an issue date 40 days ago and a due date 30 days ago.
        sql(QStringLiteral("INSERT INTO erp.TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, "
                           "HAREKET_TURU, BORC, ALACAK) VALUES (:C, :T, :V, :B, 'Fatura', 'B', :BORC, 0)"),
            {{QStringLiteral("C"), QLatin1String(cariKod)},
             {QStringLiteral("T"), gun(-gecikme - 10)},
             {QStringLiteral("V"), gun(-gecikme)},
             {QStringLiteral("B"), QLatin1String(belge)},
             {QStringLiteral("BORC"), tutar}});
    }

    // The ageing print of `kod` as PDF lines; empty when there is none.
    QStringList yazdir(const QString& kod) {
        // An empty optional means no print, as for a customer without debt.
        const std::optional<ui::rapor::Belge> belge =
            YaslandirmaBelgesi({*oturum.dbSirket(), prompter, properties, user}, kod);
        if (!belge)
            return {};
        const QString dosya = dir.file(QStringLiteral("yaslandirma.pdf"));
        EXPECT_TRUE(ui::rapor::pdfKaydet(*belge, dosya));
        QStringList satirlar;
        // Whitespace inside each line is collapsed, so expected texts can use single spaces.
        for (const QString& s : pdfokuma::satirlar(dosya))
            satirlar << s.simplified();
        return satirlar;
    }
    // A line without its spaces: the PDF's reader may or may not see the gap after a colon.
    static QString sikistir(QString s) { return s.remove(u' '); }
    // Returns the first line starting with `bas`, collapsed, or an empty string when none does.
    static QString satiri(const QStringList& satirlar, const QString& bas) {
        for (const QString& s : satirlar)
            if (s.simplified().startsWith(bas))
                return s.simplified();
        return {};
    }
};

TEST_F(Yaslandirma, PrintShowsTheTermsCodeOnlyToARepresentative) {
    // The PDF is read back with an external text extractor; without it the test is skipped.
    if (!pdfokuma::araclarVar())
        GTEST_SKIP() << "pdftotext missing (poppler-utils)";
    struct Durum {
        const char* plasiyermi;
        const char* kosul;
    } const durumlar[] = {{"H", "Sayın : Kaya Oto Koşul :"}, {"E", "Sayın : Kaya Oto Koşul : K2"}};
    for (const Durum& d : durumlar) {
        user.Plasiyermi = QLatin1String(d.plasiyermi);
        const QStringList satirlar = yazdir(QStringLiteral("C1"));
        EXPECT_EQ(satiri(satirlar, QStringLiteral("Sayın")), QString::fromUtf8(d.kosul)) << d.plasiyermi;
    }
    EXPECT_TRUE(prompter.kayitlar.isEmpty());
}

TEST_F(Yaslandirma, PrintLaysOutTheLinesAndTotalsExactly) {
    if (!pdfokuma::araclarVar())
        GTEST_SKIP() << "pdftotext missing (poppler-utils)";
    const QStringList s = yazdir(QStringLiteral("C1"));
    // C1's weighted delay is 17 days, so the acceptable payment date is 17 days back.
    const QString bugun17 = QDate::currentDate().addDays(-17).toString(QStringLiteral("dd.MM.yyyy"));
    // Titles and values print as they stand: quotes and an apostrophe are no expression.
    EXPECT_TRUE(s.contains(QStringLiteral("Kaya \"Yedek\" Parça'nın Deposu"))) << s.join(u'|').toStdString();
    EXPECT_EQ(satiri(s, QStringLiteral("Kod")), QStringLiteral("Kod : C1 Tel : 0224 000 00 00"));
    EXPECT_EQ(satiri(s, QStringLiteral("Adres")), QStringLiteral("Adres : Sanayi Sitesi 4"));
    EXPECT_TRUE(s.contains(QStringLiteral("Nilüfer / BURSA")));
    EXPECT_EQ(satiri(s, QStringLiteral("Tarih")),
              QStringLiteral("Tarih Fiş No Açıklama Vade Tarihi Tutar Gün Tutar"));
    // F1 was issued 40 days ago and was due 30 days ago: 0,10 late 30 days, running total 0,10.
    const QString vade1 = QDate::currentDate().addDays(-30).toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_TRUE(satiri(s, QDate::currentDate().addDays(-40).toString(QStringLiteral("dd.MM.yyyy")))
                    .endsWith(QStringLiteral("F1 Fatura ") + vade1 + QStringLiteral(" 0,10 30 0,10")));
    // F2 was issued 20 days ago: 0,20 late 10 days, running total 0,30.
    EXPECT_TRUE(satiri(s, QDate::currentDate().addDays(-20).toString(QStringLiteral("dd.MM.yyyy")))
                    .endsWith(QStringLiteral(" 0,20 10 0,30")));
    // The closing row: the last line's TOPLAM and the delay, weighted by amount (0,1×30 + 0,2×10) / 0,3.
    EXPECT_TRUE(s.contains(QStringLiteral("0,3 17"))) << s.join(u'|').toStdString();
    EXPECT_EQ(sikistir(satiri(s, QStringLiteral("Toplam Gecikme"))), QStringLiteral("ToplamGecikmeGünü:17"));
    EXPECT_EQ(sikistir(satiri(s, QStringLiteral("Kabul Edilebilir"))),
              QStringLiteral("KabulEdilebilirÖdemeTarihi:") + bugun17);
    EXPECT_EQ(satiri(s, QStringLiteral("Sayfa")), QStringLiteral("Sayfa 1 / 1"));
}

TEST_F(Yaslandirma, NothingDueYetLeavesThePaymentDateEmpty) {
    if (!pdfokuma::araclarVar())
        GTEST_SKIP() << "pdftotext missing (poppler-utils)";
    // C3's only debit falls due in ten days, so it is not late: the delay is 0 and no date follows
    // the label.
    const QStringList s = yazdir(QStringLiteral("C3"));
    EXPECT_EQ(sikistir(satiri(s, QStringLiteral("Toplam Gecikme"))), QStringLiteral("ToplamGecikmeGünü:0"));
    EXPECT_EQ(sikistir(satiri(s, QStringLiteral("Kabul Edilebilir"))),
              QStringLiteral("KabulEdilebilirÖdemeTarihi:"));
}

TEST(YaslandirmaOdemeVadesi, NullZeroAndTheZeroDateAreNoDate) {
    using finance::yaslandirma::odemeVadesi;
    // Null, numeric zero and 1 January 1900 give an invalid date, whether the date comes as
    // QDateTime or text; a real stored date gives its day either way.
    EXPECT_FALSE(odemeVadesi(QVariant()).isValid());
    EXPECT_FALSE(odemeVadesi(0).isValid());
    EXPECT_FALSE(odemeVadesi(0.0).isValid());
    EXPECT_FALSE(odemeVadesi(QDateTime(QDate(1900, 1, 1), QTime(0, 0))).isValid());
    EXPECT_FALSE(odemeVadesi(QStringLiteral("1900-01-01 00:00:00")).isValid());
    EXPECT_EQ(odemeVadesi(QStringLiteral("2026-03-04 00:00:00")), QDate(2026, 3, 4));
    EXPECT_EQ(odemeVadesi(QDateTime(QDate(2026, 3, 4), QTime(0, 0))), QDate(2026, 3, 4));
}

TEST_F(Yaslandirma, CustomerWithoutDebtIsToldSoAndGetsNoPrint) {
    // C2 owes nothing after its payment and YOK is no customer; both get the same message of kind
    // 0 and no print.
    for (const char* kod : {"C2", "YOK"}) {
        prompter.kayitlar.clear();
        EXPECT_FALSE(YaslandirmaBelgesi({*oturum.dbSirket(), prompter, properties, user}, QLatin1String(kod)))
            << kod;
        ASSERT_EQ(prompter.kayitlar.size(), 1) << kod;
        EXPECT_EQ(prompter.kayitlar[0].metin, QStringLiteral("Müşterinin borcu bulunmamaktadır."));
        EXPECT_EQ(prompter.kayitlar[0].kind, 0);
    }
}

// A connection that delivers the rows but not the delay (as a driver that lost the outputs).
class CiktisizBaglanti final : public db::Database {
public:
    // Queries and statements are forwarded unchanged to the wrapped connection.
    explicit CiktisizBaglanti(db::Database& asil) : m_asil(asil) {}
    void open() override {}
    void close() override {}
    bool isOpen() const override { return true; }
    db::ResultSet query(const QString& sql, const db::Params& p, int t) override {
        return m_asil.query(sql, p, t);
    }
    int execute(const QString& sql, const db::Params& p, int t) override { return m_asil.execute(sql, p, t); }
    // Runs the procedure on the wrapped connection, then removes GECIKMEGUN from the call's
    // parameters, so the caller finds no delay output.
    db::ResultSet callProcedure(db::ProcedureCall& call, int t) override {
        db::ResultSet rs = m_asil.callProcedure(call, t);
        call.params().removeIf([](const db::ProcParam& p) { return p.name == QLatin1String("GECIKMEGUN"); });
        return rs;
    }
    // No transactions are offered: beginTransaction reports failure and the other calls do
    // nothing.
    bool beginTransaction() override { return false; }
    void commit() override {}
    void rollback() override {}
    bool inTransaction() const override { return false; }

private:
    db::Database& m_asil;
};

TEST_F(Yaslandirma, ErrorReadingTheOutputsIsShownAndThePrintGoesOn) {
    CiktisizBaglanti baglanti(*oturum.dbSirket());
    // The print is built on the wrapper, so its delay output cannot be read.
    const std::optional<ui::rapor::Belge> belge =
        YaslandirmaBelgesi({baglanti, prompter, properties, user}, QStringLiteral("C1"));
    EXPECT_TRUE(belge.has_value());
    ASSERT_EQ(prompter.kayitlar.size(), 1);
    // The failure is shown as a message of kind 1 starting with 'Hata : ', and a document is still
    // returned.
    EXPECT_TRUE(prompter.kayitlar[0].metin.startsWith(QStringLiteral("Hata : ")))
        << prompter.kayitlar[0].metin.toStdString();
    EXPECT_EQ(prompter.kayitlar[0].kind, 1);
}

// ---- In the main window

class YaslandirmaPenceresi : public Yaslandirma {
protected:
    void SetUp() override {
        Yaslandirma::SetUp();
        if (HasFatalFailure())
            return;
        // The region list reads only while this flag is set, as the region test checks by clearing
        // it.
        oturum.girisDurumu().girisYapildi = true;
    }
    // The first region list found among the window's children.
    finance::yaslandirma::BolgeYaslandirmaListesi* liste() const {
        return kabuk.findChild<finance::yaslandirma::BolgeYaslandirmaListesi*>();
    }
    // The customer codes of the grid's rows, in display order.
    QStringList kodlar() const {
        QStringList k;
        for (int r = 0; r < liste()->grid()->satirSayisi(); ++r)
            k << liste()->grid()->deger(r, QStringLiteral("CARI_KOD")).toString();
        return k;
    }
};

TEST_F(YaslandirmaPenceresi, ServiceShowsThePreviewWhichSavesThePdf) {
    kur();
    auto* rapor = oturum.hizmetler().hizmet<finance::IYaslandirmaRaporu>();
    ASSERT_NE(rapor, nullptr);
    const QString dosya = dir.file(QStringLiteral("onizleme.pdf"));
    QString yazilan;
    // The preview opens modally. This handler runs when it appears, replaces its file chooser with
    // one returning `dosya`, saves the PDF and closes it.
    modaltest::onNextModal([&](QWidget* m) {
        auto* onizleme = qobject_cast<ui::rapor::RaporOnizleme*>(m);
        ASSERT_NE(onizleme, nullptr);
        onizleme->setDosyaSecici([&](QWidget*, const QString&) { return dosya; });
        yazilan = onizleme->pdfOlarakKaydet();
        onizleme->reject();
    });
    // C1's preview, whose saved file carries the 17-day delay.
    rapor->YaslandirmaRaporu(QStringLiteral("C1"));
    EXPECT_EQ(yazilan, dosya);
    if (pdfokuma::araclarVar())
        EXPECT_EQ(sikistir(satiri(pdfokuma::satirlar(dosya), QStringLiteral("Toplam Gecikme"))),
                  QStringLiteral("ToplamGecikmeGünü:17"));
    // No debt: the message, no preview.
    rapor->YaslandirmaRaporu(QStringLiteral("C2"));
    ASSERT_FALSE(prompter.kayitlar.isEmpty());
    EXPECT_EQ(prompter.kayitlar.last().metin, QStringLiteral("Müşterinin borcu bulunmamaktadır."));
}

TEST_F(YaslandirmaPenceresi, AgeingButtonOnTheStatementTabFollowsThePermissionRow) {
    kur();
    const QString finans = QLatin1String(finance::sayfa::Finans);
    QWidget* sekme = kabuk.tab(finans, QStringLiteral("tabCariHareket"));
    ASSERT_NE(sekme, nullptr);
    auto* dugme = sekme->findChild<QPushButton*>(QStringLiteral("btnYaslandirmaHesapla"));
    ASSERT_NE(dugme, nullptr);
    EXPECT_EQ(dugme->text(), QStringLiteral("Yaşlandırma Hesapla"));
    EXPECT_FALSE(dugme->isHidden());
    // A permission row with YASLANDIRMA_GORME set to false hides the button.
    Q_EMIT oturum.yetkilerYuklendi(app::YetkiSatiri({{QStringLiteral("YASLANDIRMA_GORME"), false}}));
    EXPECT_TRUE(dugme->isHidden());
    Q_EMIT oturum.yetkilerYuklendi(app::YetkiSatiri());  // no row allows everything
    EXPECT_FALSE(dugme->isHidden());
    // The current customer's ageing: C1 is printed.
    modaltest::onNextModal([](QWidget* m) {
        EXPECT_NE(qobject_cast<ui::rapor::RaporOnizleme*>(m), nullptr);
        static_cast<QDialog*>(m)->reject();
    });
    // The button prints the current customer C1, which opens the preview handled above and raises
    // no message.
    dugme->click();
    EXPECT_TRUE(prompter.kayitlar.isEmpty());
}

TEST_F(YaslandirmaPenceresi, RegionListOfTheRepresentativeOrOfEveryone) {
    kur();
    ASSERT_NE(liste(), nullptr);
    EXPECT_EQ(liste()->parentWidget(),
              kabuk.tab(QLatin1String(marketing::sayfa::Plasiyer), QStringLiteral("tabBolgeYaslandirma")));
    // Logged out: "Yenile" reads nothing.
    oturum.girisDurumu().girisYapildi = false;
    liste()->findChild<QPushButton*>(QStringLiteral("btnBolgeYaslandirmaYenile"))->click();
    // The grid is not opened while logged out.
    EXPECT_FALSE(liste()->grid()->acik());
    oturum.girisDurumu().girisYapildi = true;

    struct Durum {
        const char* plasiyerKodu;
        QStringList kodlar;
        const char* bakiye;
        const char* s1;  // [-60..0]: C3's 50 not yet due
        const char* s6;  // [91..360]: C4's 5; its 70 is older and counts only in the balance
    } const durumlar[] = {
        {"", {"C1", "C2", "C3", "C4"}, "125,30", "50,00", "5,00"},
        {"P2", {"C3", "C4"}, "125,00", "50,00", "5,00"},
        {"P1", {"C1", "C2"}, "0,30", "0,00", "0,00"},
    };
    // With no representative code every customer is listed, otherwise only that representative's.
    // Balances sum to 0,30 + 0 + 50 + 75 = 125,30 for everyone, 125,00 for P2 and 0,30 for P1.
    for (const Durum& d : durumlar) {
        user.CariPlasiyerKodu = QLatin1String(d.plasiyerKodu);
        liste()->findChild<QPushButton*>(QStringLiteral("btnBolgeYaslandirmaYenile"))->click();
        EXPECT_EQ(kodlar(), d.kodlar) << d.plasiyerKodu;
        ui::TGrid* g = liste()->grid();
        EXPECT_EQ(g->footerMetni(QStringLiteral("BAKIYE")), QLatin1String(d.bakiye)) << d.plasiyerKodu;
        EXPECT_EQ(g->footerMetni(QStringLiteral("S1")), QLatin1String(d.s1)) << d.plasiyerKodu;
        EXPECT_EQ(g->footerMetni(QStringLiteral("S6")), QLatin1String(d.s6)) << d.plasiyerKodu;
    }
    ui::TGrid* g = liste()->grid();
    // After the last round the list is P1's; C1 is its first row, with balance 0,30 and the 60-day
    // term every customer was given.
    EXPECT_EQ(g->kolonlar().size(), 16);
    EXPECT_NE(g->gezgini(), nullptr);
    EXPECT_EQ(g->metin(0, QStringLiteral("BAKIYE")), QStringLiteral("0,30"));
    EXPECT_EQ(g->metin(0, QStringLiteral("VADE")), QStringLiteral("60"));
    EXPECT_TRUE(g->excelAktarEylemi()->isVisible());
}

// The menu's "Cari Hareket Göster" is tested where the statement side offers it, with the whole
// program (tests/program/BolgeYaslandirmaTest.cpp).
TEST_F(YaslandirmaPenceresi, RegionListMenuShowsTheRowsAgeing) {
    kur();
    liste()->Yenile();
    ASSERT_NE(liste()->findChild<QAction*>(QStringLiteral("actCariHareketGoster")), nullptr);
    auto* yaslandirma = liste()->findChild<QAction*>(QStringLiteral("actYaslandirmaGoster"));
    ASSERT_NE(yaslandirma, nullptr);
    liste()->grid()->setOdakSatir(1);  // C2 owes nothing
    // The action prints the focused row's customer, so C2's no-debt message shows that row 1 was
    // used.
    yaslandirma->trigger();
    ASSERT_EQ(prompter.kayitlar.size(), 1);
    EXPECT_EQ(prompter.kayitlar[0].metin, QStringLiteral("Müşterinin borcu bulunmamaktadır."));
}

TEST_F(YaslandirmaPenceresi, OnScreenAgeingStaysHiddenWhileTheSwitchIsOff) {
    kur();
    // The switch is off by default, so a customer change does not show the on-screen ageing tab
    // even to a representative.
    EXPECT_FALSE(properties.OzelYaslandirma);
    user.Plasiyermi = QStringLiteral("E");
    Q_EMIT oturum.musteriDegisti(app::MusteriDegisimi{QStringLiteral("C1")});
    EXPECT_FALSE(
        kabuk.isTabVisible(QLatin1String(finance::sayfa::Finans), QStringLiteral("tabYaslandirmaHesaplama")));
}

TEST_F(YaslandirmaPenceresi, OnScreenAgeingComesToTheFrontForADueCustomer) {
    // The switch is written to the installation's identity file before kur(), after which
    // properties carries it.
    QFile ini(properties.installation().identityPath());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Finans]\nOzelYaslandirma=1\n");
    ini.close();
    kur();
    ASSERT_TRUE(properties.OzelYaslandirma);
    kabuk.show();
    const QString finans = QLatin1String(finance::sayfa::Finans);
    user.Plasiyermi = QStringLiteral("E");
    struct Durum {
        const char* kod;
        bool onde;    // KirmiziMi of the first row
        int kirmizi;  // rows drawn red
    } const durumlar[] = {{"C3", false, 0}, {"C1", true, 2}};
    for (const Durum& d : durumlar) {
        // Another page is shown first, so that coming to the front can be seen.
        kabuk.showPage(QLatin1String(finance::sayfa::SanalPos));  // another page of the window
        user.CariKodu = QLatin1String(d.kod);
        Q_EMIT oturum.musteriDegisti(app::MusteriDegisimi{QLatin1String(d.kod)});
        EXPECT_TRUE(kabuk.isTabVisible(finans, QStringLiteral("tabYaslandirmaHesaplama"))) << d.kod;
        EXPECT_EQ(kabuk.currentPageName() == finans, d.onde) << d.kod;
        auto* h = kabuk.findChild<finance::yaslandirma::YaslandirmaHesaplama*>();
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->alan(QStringLiteral("Kod:"))->text(), QLatin1String(d.kod));
        ui::TGrid* g = h->grid();
        int kirmizi = 0;
        // Counts rows whose first cell has the red background.
        for (int r = 0; r < g->satirSayisi(); ++r)
            kirmizi += g->tablo()->model()->index(r, 0).data(Qt::BackgroundRole).value<QColor>() ==
                       QColor(255, 119, 119);
        EXPECT_EQ(kirmizi, d.kirmizi) << d.kod;
    }
    // After C1, the finance page shows the on-screen ageing tab.
    EXPECT_EQ(kabuk.pageTabs(finans)->currentWidget()->objectName(),
              QStringLiteral("tabYaslandirmaHesaplama"));
    auto* h = kabuk.findChild<finance::yaslandirma::YaslandirmaHesaplama*>();
    // The same 17-day weighted delay as in the print.
    EXPECT_EQ(h->alan(QStringLiteral("Toplam Gecikme Günü"))->text(), QStringLiteral("17"));
    EXPECT_EQ(h->grid()->footerMetni(QStringLiteral("tutar")), QStringLiteral("Tutar ,3"));
}

}  // namespace
