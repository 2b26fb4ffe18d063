#include "FinansOturumu.h"
#include "app/ErrorHandler.h"
#include "app/Oturum.h"
#include "app/TDataListeModul.h"
#include "app/windows/TfrmListeMain.h"
#include "embedded/EmbeddedDatabase.h"
#include "embedded/ProcedureRegistry.h"
#include "finance/FinansModulu.h"
#include "finance/FinansSayfaAdlari.h"
#include "finance/pos/IOdemeSayfasiHazirlayici.h"
#include "finance/pos/ISanalPos.h"
#include "finance/pos/PosListeleri.h"
#include "finance/pos/SanalPosIslem.h"
#include "ui/web/GomuluTarayici.h"
#include "ui/grid/TGrid.h"
#include "ui/report/RaporYazici.h"

#include "support/ScriptedPrompter.h"
#include "support/PdfOkuma.h"
#include "support/TempDir.h"

#include "db/DbError.h"

#include <gtest/gtest.h>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

namespace {

using finance::pos::SanalPosSekmesi;

// Notes each preparation of a payment page among the pages opened.
struct SayfaHazirlayici final : finance::pos::IOdemeSayfasiHazirlayici {
    explicit SayfaHazirlayici(QStringList& acilan) : acilan(acilan) {}
    void odemeSayfasiniHazirla() override { acilan << QStringLiteral("hazırla"); }
    QStringList& acilan;
};

// The finance module in a main window over a small embedded company database; the payment pages
// it opens are collected instead of going to a browser.
class SanalPos : public FinansOturumu {
protected:
    void SetUp() override {
        properties.SanalPosUrl = QStringLiteral("http://127.0.0.1:18473/");
        user.KullaniciKodu = QStringLiteral("C1");
        user.CariKodu = QStringLiteral("C1");
        user.Plasiyermi = QStringLiteral("H");
        user.TerninalNo = 2;
        baglan();
        if (HasFatalFailure())
            return;
        oturum.dbSirket()->execute(
            QStringLiteral("INSERT INTO TB_CARISABIT (CARI_KOD, CARI_ISIM) VALUES ('C1', 'Kaya Oto')"));
        kur();
        modul.sanalPosSekmesi()->setAdresAcici([this](const QUrl& u) { acilan << u.toString(); });
        kabuk.resize(900, 600);
        kabuk.show();
        kabuk.showPage(QLatin1String(finance::sayfa::Finans));
    }

    // The notes of the recorded requests, in order.
    QStringList istekler() {
        db::ResultSet rs = oturum.dbSirket()->query(
            QStringLiteral("SELECT ODEMENO, SIPARIS_NOT FROM TB_SNLPS_ODEMEISTEK ORDER BY ODEMENO"));
        QStringList out;
        for (; !rs.atEnd(); rs.next())
            out << rs.text(QStringLiteral("ODEMENO")) + QLatin1Char(':') + rs.text(QStringLiteral("SIPARIS_NOT"));
        return out;
    }
    QString anahtar(int odemeNo) {
        return oturum.dbSirket()
            ->query(QStringLiteral("SELECT ANAHTAR FROM TB_SNLPS_ODEMEISTEK WHERE ODEMENO = :N"),
                    {{QStringLiteral("N"), odemeNo}})
            .text("ANAHTAR");
    }
    QString posSekmesi() const {
        const QTabWidget* t = kabuk.pageTabs(QLatin1String(finance::sayfa::SanalPos));
        return t->currentWidget()->objectName();
    }

    QStringList acilan;
};

TEST_F(SanalPos, ThePageButtonOpensTheReceiptsAndRegistersNothing) {
    kabuk.showPage(QLatin1String(finance::sayfa::SanalPos));
    EXPECT_EQ(posSekmesi(), QStringLiteral("tabPosMakbuz"));
    EXPECT_TRUE(istekler().isEmpty());
    EXPECT_TRUE(acilan.isEmpty());
}

TEST_F(SanalPos, EveryShowingOrRefreshRegistersADirectPaymentAndOpensItsPage) {
    kabuk.showTab(QLatin1String(finance::sayfa::SanalPos), QStringLiteral("tabPos"));
    modul.sanalPosSekmesi()->btnYenile()->click();
    const QStringList r = istekler();
    ASSERT_EQ(r.size(), 2);
    EXPECT_TRUE(r[0].endsWith(QStringLiteral(":DIREK POS")));
    const QString ikinci = r[1].section(QLatin1Char(':'), 0, 0);
    ASSERT_EQ(acilan.size(), 2);
    // The page is reached by the request's key.
    EXPECT_EQ(acilan[1], QStringLiteral("http://127.0.0.1:18473/Home/IndexNewLite?SiparisOnNo=%1&Anahtar=%2")
                             .arg(ikinci, anahtar(ikinci.toInt())));
    EXPECT_EQ(oturum.dbSirket()
                  ->query(QStringLiteral("SELECT DISTINCT ODEME_TURU FROM TB_SNLPS_ODEMEISTEK"))
                  .text("ODEME_TURU"),
              QStringLiteral("D"));
}

// Without PosExternal the page opens in the tab's own browser under "Sayfayı Yenile" (here one
// whose engine does not start, so it hands the page on as the program would); with it the
// default browser gets the page and the tab shows only its waiting text.
TEST_F(SanalPos, ThePageOpensInTheTabsBrowserUnlessPosExternal) {
    SanalPosSekmesi* s = modul.sanalPosSekmesi();
    s->setAdresAcici({});
    s->tarayici()->setMotorKullanma(true);
    QList<QUrl> tarayicidan;
    s->tarayici()->setDisAcici([&](const QUrl& u) {
        tarayicidan << u;
        return true;
    });
    s->tarayici()->setBildirim([](const QString&) {});
    properties.PosExternal = false;
    kabuk.showTab(QLatin1String(finance::sayfa::SanalPos), QStringLiteral("tabPos"));
    ASSERT_EQ(tarayicidan.size(), 1);
    EXPECT_TRUE(tarayicidan[0].toString().startsWith(QStringLiteral("http://127.0.0.1:18473/Home/IndexNewLite?SiparisOnNo=")));
    EXPECT_TRUE(s->tarayici()->isVisible());
    EXPECT_TRUE(s->btnYenile()->isVisible());
    EXPECT_FALSE(s->lblBekleyin()->isVisible());
    EXPECT_TRUE(s->tarayici()->adresSatiri().startsWith(QStringLiteral("127.0.0.1:18473")));

    properties.PosExternal = true;
    QList<QUrl> varsayilan;
    s->setVarsayilanTarayici([&](const QUrl& u) { varsayilan << u; });
    s->goruntulendi();
    EXPECT_EQ(varsayilan.size(), 1);
    EXPECT_EQ(tarayicidan.size(), 1);
    EXPECT_FALSE(s->tarayici()->isVisible());
    EXPECT_FALSE(s->btnYenile()->isVisible());
    EXPECT_TRUE(s->lblBekleyin()->isVisible());
}

// The order sending marks the tab: showing it for the order's payment registers nothing of its
// own; the payment page opens once, for the order's request.
TEST_F(SanalPos, TheOrderPaymentOpensItsPageOnce) {
    auto* odeme = oturum.hizmetler().hizmet<finance::pos::ISanalPos>();
    ASSERT_NE(odeme, nullptr);
    odeme->odemeSayfasinaGec();
    EXPECT_EQ(kabuk.currentPageName(), QLatin1String(finance::sayfa::SanalPos));
    EXPECT_EQ(posSekmesi(), QStringLiteral("tabPos"));
    EXPECT_FALSE(modul.sanalPosSekmesi()->isaretli());  // cleared by that showing
    EXPECT_TRUE(istekler().isEmpty());
    odeme->SanalPosAc(0);
    EXPECT_TRUE(acilan.isEmpty());
    oturum.dbSirket()->execute(QStringLiteral(
        "INSERT INTO TB_SNLPS_ODEMEISTEK (ODEMENO, CARI_KODU, TUTAR, ODEME_TURU, ANAHTAR) VALUES "
        "(41, 'C1', 150, 'S', '0123456789abcdef0123456789abcdef')"));
    SayfaHazirlayici hazirlayici{acilan};
    ASSERT_TRUE(oturum.hizmetler().sun<finance::pos::IOdemeSayfasiHazirlayici>(&hazirlayici));
    odeme->SanalPosAc(41);
    EXPECT_EQ(acilan, (QStringList{QStringLiteral("hazırla"),
                                   QStringLiteral("http://127.0.0.1:18473/Home/IndexNewLite?SiparisOnNo=41"
                                                  "&Anahtar=0123456789abcdef0123456789abcdef")}));
    // A number the database does not know opens nothing and is an error.
    acilan.clear();
    EXPECT_THROW(odeme->SanalPosAc(42), db::DbError);
    EXPECT_EQ(acilan, QStringList{QStringLiteral("hazırla")});
    oturum.dbSirket()->execute(QStringLiteral("DELETE FROM TB_SNLPS_ODEMEISTEK"));
    // Leaving and coming back by the button lands on the receipts again.
    kabuk.showPage(QLatin1String(finance::sayfa::Finans));
    kabuk.showPage(QLatin1String(finance::sayfa::SanalPos));
    EXPECT_EQ(posSekmesi(), QStringLiteral("tabPosMakbuz"));
    EXPECT_TRUE(istekler().isEmpty());
}

// The receipts are read each time their tab is shown, the newest current; its receipt prints
// through the report module with the masked card number as stored.
TEST_F(SanalPos, ReceiptsOpenOnTheNewestAndPrintItsReceipt) {
    oturum.dbSirket()->execute(QStringLiteral(
        "INSERT INTO TB_SNLPS_ODEME (CARI_KOD, ISLEMTARIHI, BANKAADI, TAKSITSAYISI, KARTUZERINDEKIISIM, KARTNO, "
        "ONAYKODU, ISLEMNO, TUTAR, KOMISYONLUTUTAR, IPADRES) VALUES "
        "('C1', '2026-11-02 10:00:00', 'İŞ BANKASI', 1, 'AYŞE KAYA', '5400 01** **** 2214', '111111', '9001', 100, 102, '10.0.0.1'), "
        "('C1', '2026-12-01 09:30:00', 'GARANTİ', 3, 'ALİ KAYA', '4111 11** **** 1111', '222222', '9002', 1500.5, 1530.51, '10.0.0.2')"));
    kabuk.showPage(QLatin1String(finance::sayfa::SanalPos));
    ui::TGrid& grid = *modul.posMakbuzlari()->grid();
    ASSERT_EQ(grid.satirSayisi(), 2);
    EXPECT_EQ(grid.odakSatir(), 1);

    std::optional<ui::rapor::Belge> basilan;
    modul.posMakbuzlari()->setYazdir([&basilan](const ui::rapor::Belge& b) { basilan = b; });
    modul.posMakbuzlari()->makbuzYazdir();
    ASSERT_TRUE(basilan.has_value());
    if (!pdfokuma::araclarVar())
        GTEST_SKIP() << "pdftotext yok";
    const QString dosya = dir.file(QStringLiteral("makbuz.pdf"));
    ASSERT_TRUE(ui::rapor::pdfKaydet(*basilan, dosya));
    const QString metin = pdfokuma::metin(dosya);
    for (const char* parca : {"Kredi Kartı Makbuzu", "BELMORA RULMAN", "Kaya Oto", "4111 11** **** 1111", "222222",
                              "10.0.0.2"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca << "\n" << metin.toStdString();

    // An empty list prints nothing.
    oturum.dbSirket()->execute(QStringLiteral("DELETE FROM TB_SNLPS_ODEME"));
    kabuk.showPage(QLatin1String(finance::sayfa::Finans));
    kabuk.showPage(QLatin1String(finance::sayfa::SanalPos));
    basilan.reset();
    modul.posMakbuzlari()->makbuzYazdir();
    EXPECT_FALSE(basilan.has_value());
}

// Each card payment is announced once, oldest first; a failing poll announces nothing.
TEST_F(SanalPos, EachCardPaymentIsAnnouncedOnce) {
    oturum.dbSirket()->execute(QStringLiteral(
        "INSERT INTO TB_SNLPS_ODEME (CARI_KOD, ISLEMTARIHI, TUTAR, KOMISYONLUTUTAR, BILDIRILDI) VALUES "
        "('C1', '2026-12-01 09:00:00', 1500.5, 1500.5, 0), ('C1', '2026-11-01 09:00:00', 20, 20, 1), "
        "('C1', '2026-12-02 09:00:00', 1234567.891, 1234567.891, 0)"));
    QStringList duyurular;
    const auto duyur = [&] {
        prompter.kayitlar.clear();
        const bool oldu = finance::pos::odemeBildirimi(*oturum.dbSirket(), prompter,
                                                       [&duyurular] { duyurular << QStringLiteral("ses"); });
        for (const ScriptedPrompter::Kayit& k : prompter.kayitlar)
            duyurular << k.metin + QStringLiteral(" | ") + k.sayiMetni;
        return oldu;
    };
    EXPECT_TRUE(duyur());
    EXPECT_TRUE(duyur());
    EXPECT_FALSE(duyur());
    EXPECT_EQ(duyurular, (QStringList{QStringLiteral("ses"), QStringLiteral("C1 Kaya Oto | 1.500,50 TL Ödeme"),
                                      QStringLiteral("ses"), QStringLiteral("C1 Kaya Oto | 1.234.567,89 TL Ödeme")}));
    oturum.dbSirket()->execute(QStringLiteral("DROP TABLE TB_SNLPS_ODEME"));
    EXPECT_FALSE(duyur());
}

// The representatives' report: his customers' payments between the two days (both included);
// no code lists everybody's; the footer sums the amounts.
TEST_F(SanalPos, TheRepresentativesReportListsHisCustomersPaymentsBetweenTheDays) {
    oturum.dbSirket()->execute(QStringLiteral(
        "INSERT INTO TB_SNLPS_ODEME (CARI_KOD, PLASIYER_KODU, ISLEMTARIHI, TUTAR, KOMISYONLUTUTAR) VALUES "
        "('C1', 'P01', '2026-12-01 00:00:00', 1000.25, 1000.25), ('C1', 'P01', '2026-12-03 23:59:59', 500.25, 500.25), "
        "('C2', 'P02', '2026-12-02 10:00:00', 70, 70), ('C1', 'P01', '2026-12-04 00:00:00', 9, 9)"));
    auto* rapor = kabuk.findChild<finance::pos::SanalPosRaporu*>();
    ASSERT_NE(rapor, nullptr);
    rapor->baslama()->setDate(QDate(2026, 12, 1));
    rapor->bitis()->setDate(QDate(2026, 12, 3));
    const struct {
        const char* kod;
        int satir;
        const char* toplam;
    } durumlar[] = {{"P01", 2, "Toplam 1.500,5"}, {"", 3, "Toplam 1.570,5"}};
    rapor->Getir();  // nobody logged in: nothing is read
    EXPECT_EQ(rapor->grid()->satirSayisi(), 0);
    oturum.girisDurumu().girisYapildi = true;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.kod);
        user.CariPlasiyerKodu = QLatin1String(d.kod);
        rapor->Getir();
        EXPECT_EQ(rapor->grid()->satirSayisi(), d.satir);
        EXPECT_EQ(rapor->grid()->footerMetni(QStringLiteral("TUTAR")).toStdString(), d.toplam);
    }
}

// The second payment system is looked up by the installation's name (a bound value, so a name
// with a quote is just a name); once found its tab shows, and each showing opens its page.
TEST_F(SanalPos, TheSecondPaymentSystemIsFoundByNameAndOpensItsPage) {
    oturum.dbSirket()->execute(QStringLiteral(
        "INSERT INTO TB_SNLPS_DIGERODEMESISTEMLERI (SISTEM_ADI, URL, ISAKTIF) VALUES "
        "('Belmora', 'http://127.0.0.1:18473/', 0), ('O''Brien', 'http://127.0.0.1:18474/', 1)"));
    const QString sayfa = QLatin1String(finance::sayfa::SanalPos);
    properties.DigerSanalPosAdi = QStringLiteral("Belmora");  // inactive: not found
    oturum.adimlariCalistir(app::BaslangicYeri::Uyarilar);
    EXPECT_FALSE(kabuk.isTabVisible(sayfa, QStringLiteral("tabPos2")));

    properties.DigerSanalPosAdi = QStringLiteral("O'Brien");
    oturum.adimlariCalistir(app::BaslangicYeri::Uyarilar);
    EXPECT_TRUE(kabuk.isTabVisible(sayfa, QStringLiteral("tabPos2")));
    modul.ikinciSanalPos()->setAdresAcici([this](const QUrl& u) { acilan << u.toString(); });
    kabuk.showTab(sayfa, QStringLiteral("tabPos2"));
    modul.ikinciSanalPos()->btnYenile()->click();
    const QString beklenen =
        QStringLiteral("http://127.0.0.1:18474/sanalpos3?Tutar=0&SabitTutar=false&KullId=C1&CariKod=C1&SiparisNo=0");
    EXPECT_EQ(acilan, (QStringList{beklenen, beklenen}));
    EXPECT_TRUE(istekler().isEmpty());
}

// While the request of the page opened last waits, its state is read; once it is paid (in any
// browser: only the database is asked) the program announces it and says so, once.
TEST_F(SanalPos, APaidRequestIsNoticedAndAnnouncedOnce) {
    finance::pos::SanalPosSekmesi& sekme = *modul.sanalPosSekmesi();
    sekme.setKontrolSureleri(10, finance::pos::SanalPosSekmesi::kEnUzunBeklemeMs);
    QSignalSpy alindi(&oturum, &app::Oturum::odemeAlindi);
    kabuk.showTab(QLatin1String(finance::sayfa::SanalPos), QStringLiteral("tabPos"));
    const int no = istekler().value(0).section(QLatin1Char(':'), 0, 0).toInt();
    ASSERT_GT(no, 0);
    EXPECT_EQ(sekme.bekleyenOdeme(), no);
    EXPECT_TRUE(sekme.kontrolZamanlayicisi().isActive());
    QTest::qWait(50);
    EXPECT_EQ(alindi.count(), 0);
    EXPECT_TRUE(prompter.kayitlar.isEmpty());

    oturum.dbSirket()->execute(QStringLiteral("UPDATE TB_SNLPS_ODEMEISTEK SET DURUM = 'O'"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return alindi.count() > 0; }, 2000));
    EXPECT_EQ(alindi.at(0).at(0).toInt(), no);
    QTest::qWait(50);
    EXPECT_EQ(alindi.count(), 1);
    EXPECT_FALSE(sekme.kontrolZamanlayicisi().isActive());
    ASSERT_EQ(prompter.kayitlar.size(), 1);
    EXPECT_EQ(prompter.kayitlar[0].metin, QStringLiteral("Ödeme alındı"));
}

// A request given up, expired, or waited for longer than the limit ends the waiting silently.
TEST_F(SanalPos, TheWaitingEndsWithoutAPayment) {
    const struct {
        const char* ne;
        const char* sql;
        qint64 enUzunMs;
    } durumlar[] = {
        {"given up", "UPDATE TB_SNLPS_ODEMEISTEK SET DURUM = 'I'",
         finance::pos::SanalPosSekmesi::kEnUzunBeklemeMs},
        {"expired", "UPDATE TB_SNLPS_ODEMEISTEK SET SON_GECERLILIK = '2000-01-01 00:00:00'",
         finance::pos::SanalPosSekmesi::kEnUzunBeklemeMs},
        {"waited too long", "SELECT 1", -1},
    };
    finance::pos::SanalPosSekmesi& sekme = *modul.sanalPosSekmesi();
    QSignalSpy alindi(&oturum, &app::Oturum::odemeAlindi);
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        sekme.setKontrolSureleri(100000, d.enUzunMs);
        sekme.btnYenile()->click();
        ASSERT_NE(sekme.bekleyenOdeme(), 0);
        oturum.dbSirket()->execute(QString::fromUtf8(d.sql));
        sekme.odemeyiKontrolEt();
        EXPECT_EQ(sekme.bekleyenOdeme(), 0);
        EXPECT_FALSE(sekme.kontrolZamanlayicisi().isActive());
        // Paid afterwards: nobody is waiting for it any more.
        oturum.dbSirket()->execute(QStringLiteral("UPDATE TB_SNLPS_ODEMEISTEK SET DURUM = 'O'"));
        sekme.odemeyiKontrolEt();
    }
    EXPECT_EQ(alindi.count(), 0);
    EXPECT_TRUE(prompter.kayitlar.isEmpty());
}

// Receipts, the staff alert and the representatives' report list successful payments only.
TEST_F(SanalPos, OnlySuccessfulPaymentsAreListed) {
    oturum.dbSirket()->execute(
        QStringLiteral("INSERT INTO TB_SNLPS_ODEME (CARI_KOD, PLASIYER_KODU, ISLEMTARIHI, TUTAR, "
                       "KOMISYONLUTUTAR, BASARILI) VALUES "
                       "('C1', 'P01', '2026-12-01 09:00:00', 77, 77, 0), ('C1', 'P01', '2026-12-01 "
                       "10:00:00', 100, 100, 1)"));
    kabuk.showPage(QLatin1String(finance::sayfa::SanalPos));
    ui::TGrid& makbuzlar = *modul.posMakbuzlari()->grid();
    ASSERT_EQ(makbuzlar.satirSayisi(), 1);
    EXPECT_EQ(makbuzlar.deger(0, QStringLiteral("KOMISYONLUTUTAR")).toDouble(), 100.0);

    EXPECT_TRUE(finance::pos::odemeBildirimi(*oturum.dbSirket(), prompter));
    EXPECT_FALSE(finance::pos::odemeBildirimi(*oturum.dbSirket(), prompter));
    ASSERT_EQ(prompter.kayitlar.size(), 1);
    EXPECT_EQ(prompter.kayitlar[0].sayiMetni, QStringLiteral("100,00 TL Ödeme"));

    auto* rapor = kabuk.findChild<finance::pos::SanalPosRaporu*>();
    ASSERT_NE(rapor, nullptr);
    oturum.girisDurumu().girisYapildi = true;
    rapor->baslama()->setDate(QDate(2026, 12, 1));
    rapor->bitis()->setDate(QDate(2026, 12, 1));
    rapor->Getir();
    EXPECT_EQ(rapor->grid()->satirSayisi(), 1);
}

// The second payment system's statement is no page: its errors reach the error handler.
TEST_F(SanalPos, TheSecondPaymentSystemsStatementErrorsAreReported) {
    oturum.dbSirket()->execute(QStringLiteral("DROP TABLE TB_SNLPS_DIGERODEMESISTEMLERI"));
    oturum.adimlariCalistir(app::BaslangicYeri::Uyarilar);
    QFile log(dir.file(QStringLiteral("Ordavia.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll())
                    .contains(QStringLiteral("DigerOdemeSistemleri"), Qt::CaseInsensitive));
    EXPECT_FALSE(kabuk.isTabVisible(QLatin1String(finance::sayfa::SanalPos), QStringLiteral("tabPos2")));
}

// Sales support's payment alert starts at the end of the start-up, not when the settings are
// loaded (a representative may still be choosing a customer then).
TEST_F(SanalPos, ThePaymentAlertStartsAtTheEndOfTheStartUp) {
    user.KullaniciTipi = app::KullaniciSatisDestek;
    user.PosMessage = true;
    Q_EMIT oturum.ayarlarYuklendi();
    EXPECT_FALSE(modul.TimerPos().isActive());
    oturum.adimlariCalistir(app::BaslangicYeri::Bitis);
    EXPECT_TRUE(modul.TimerPos().isActive());
    oturum.kapanisBildir();
    EXPECT_FALSE(modul.TimerPos().isActive());
}

// The direct payment's empty values go as "", never as a null text (which SQL Server gets as NULL).
TEST(SanalPosIstegi, ADirectPaymentSendsItsEmptyValuesAsEmptyTexts) {
    static const embedded::ProcedureRegistry kayit = [] {
        embedded::ProcedureRegistry r;
        using db::ParamType;
        QList<embedded::ProcedureParam> p;
        for (const auto& [ad, tur] :
             std::initializer_list<std::pair<const char*, ParamType>>{{"CARIKOD", ParamType::String},
                                                                      {"PLASIYERMI", ParamType::String},
                                                                      {"PLASIYERKODU", ParamType::String},
                                                                      {"TERMINALNO", ParamType::Integer},
                                                                      {"TUMU", ParamType::Boolean},
                                                                      {"SIPARISNOT", ParamType::String},
                                                                      {"SEVKTIPI", ParamType::String},
                                                                      {"SEVKFIRMA", ParamType::String},
                                                                      {"GONDERENID", ParamType::String},
                                                                      {"NAKLIYE", ParamType::Float},
                                                                      {"SUBEKODU", ParamType::String},
                                                                      {"DEPOKODU", ParamType::String},
                                                                      {"TUTAR", ParamType::Float}})
            p.append({QLatin1String(ad), tur, db::Direction::Input});
        p.append({QStringLiteral("ODEMENO"), ParamType::Integer, db::Direction::Output});
        r.add({QStringLiteral("ap_OdemeIstekKaydet"), p, [p](embedded::ProcedureContext& c) {
                   QStringList bos;
                   for (const embedded::ProcedureParam& a : p) {
                       const QVariant v = a.direction == db::Direction::Input ? c.in(a.name) : QVariant(0);
                       if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isNull()))
                           bos << a.name;
                   }
                   c.setOut(QStringLiteral("ODEMENO"), bos.isEmpty() ? 5 : -1);
                   if (!bos.isEmpty())
                       ADD_FAILURE() << "NULL: " << bos.join(QLatin1Char(',')).toStdString();
                   return db::ResultSet();
               }});
        return r;
    }();
    TempFolder dir;
    embedded::EmbeddedDatabase d(embedded::EmbeddedFiles{dir.file(QStringLiteral("Sirket.db")), QString()},
                                 kayit);
    d.open();
    app::TProgramUser musteri;  // a customer: no representative code at all
    musteri.CariKodu = QStringLiteral("C1");
    musteri.Plasiyermi = QStringLiteral("H");
    EXPECT_EQ(finance::pos::direkOdemeIstegi(d, musteri), 5);
}

TEST_F(SanalPos, TheAnnouncementTabShowsTheSettingsPicture) {
    auto* resim = kabuk.findChild<QLabel*>(QStringLiteral("imgSanalPosDuyuru"));
    ASSERT_NE(resim, nullptr);
    QImage png(40, 20, QImage::Format_RGB32);
    png.fill(Qt::red);
    properties.PosResmi = png;
    Q_EMIT oturum.ayarlarYuklendi();
    EXPECT_EQ(resim->pixmap().size(), QSize(40, 20));
    properties.PosResmi = QImage();
    Q_EMIT oturum.ayarlarYuklendi();
    EXPECT_TRUE(resim->pixmap().isNull());
}

}  // namespace

