#include "FinansOturumu.h"
#include "app/ErrorHandler.h"
#include "app/IniFile.h"
#include "app/Oturum.h"
#include "app/SettingsCipher.h"
#include "app/TDataListeModul.h"
#include "app/windows/TfrmListeMain.h"
#include "embedded/EmbeddedDatabase.h"
#include "finance/FinansModulu.h"
#include "finance/FinansSayfaAdlari.h"
#include "finance/pos/PosListeleri.h"
#include "finance/pos/SanalPosIslem.h"
#include "ui/grid/TGrid.h"
#include "ui/report/RaporYazici.h"
#include "program/demo/DemoInstallation.h"

#include "support/ScriptedPrompter.h"
#include "support/PdfOkuma.h"
#include "support/TempDir.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

using finance::pos::SanalPosSekmesi;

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
        baglan(QStringLiteral("C1"));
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
    EXPECT_EQ(acilan[1], QStringLiteral("http://127.0.0.1:18473/Home/IndexNewLite?SiparisOnNo=") + ikinci);
}

// The order sending marks the tab: showing it for the order's payment registers nothing of its
// own; the payment page opens once, for the order's request.
TEST_F(SanalPos, TheOrderPaymentOpensItsPageOnce) {
    oturum.odemeSayfasinaGec();
    EXPECT_EQ(kabuk.currentPageName(), QLatin1String(finance::sayfa::SanalPos));
    EXPECT_EQ(posSekmesi(), QStringLiteral("tabPos"));
    EXPECT_FALSE(modul.sanalPosSekmesi()->isaretli());  // cleared by that showing
    EXPECT_TRUE(istekler().isEmpty());
    oturum.SanalPosAc(0);
    EXPECT_TRUE(acilan.isEmpty());
    oturum.setOdemeSayfasiHazirlayici([this] { acilan << QStringLiteral("hazırla"); });
    oturum.SanalPosAc(41);
    EXPECT_EQ(acilan, (QStringList{QStringLiteral("hazırla"),
                                   QStringLiteral("http://127.0.0.1:18473/Home/IndexNewLite?SiparisOnNo=41")}));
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

