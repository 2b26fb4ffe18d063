/*
 * Drives the demo installation through a real program session to check the region ageing list. A
 * representative's workstation lists only his own representative code, and the sales-support
 * workstation lists several. A row's statement action prints that row's customer rather than the
 * served one, and the order detail's ageing button shows only when the finance module is
 * installed. Each test builds a fresh demo in SetUp, may change its data through sql, then calls
 * baslat to log in at one workstation. baslat must come before bolgeListesi or any page lookup,
 * since both go through the session s.
 */
#include "app/windows/ProgramOturumu.h"
#include "app/windows/TfrmGirisEkrani.h"
#include "salessupport/DestekSayfaAdlari.h"
#include "embedded/EmbeddedDatabase.h"
#include "finance/FinansModulu.h"
#include "finance/yaslandirma/BolgeYaslandirmaListesi.h"
#include "marketing/PazarlamaSayfaAdlari.h"
#include "orders/windows/SiparisOnaySayfasi.h"
#include "orders/windows/TFrmSiparisDetay.h"
#include "program/Baglantilar.h"
#include "program/Moduller.h"
#include "program/demo/DemoSetup.h"
#include "support/ModalBekleme.h"
#include "support/PdfOkuma.h"
#include "support/TempDir.h"
#include "ui/grid/TGrid.h"
#include "ui/report/RaporOnizleme.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QSet>

#include <memory>

namespace {

// The demo installation, logged in at one of its workstations with every subsystem installed as
// the program installs them (finance left out when asked).
class BolgeYaslandirmaProgrami : public ::testing::Test {
protected:
    void SetUp() override {
        // An empty string from ensureDemoInstallation means the demo was set up; any other text is
        // its error and stops the test before any session exists.
        ASSERT_EQ(app::ensureDemoInstallation(dir.path(), {}), QString());
        // No due-date warning interrupts the start-up.
        sql(QStringLiteral("UPDATE TB_AYARLAR SET VADE_UYARI = 0, CEKSENET_BUGUN_UYARI = 0"));
    }

    void sql(const QString& metin) {
        // Opens its own connection on both demo files for each statement and drops it on return,
        // so the change is written before a session started later reads the same files.
        embedded::EmbeddedDatabase db(
            embedded::EmbeddedFiles{QDir(dir.path()).filePath(QStringLiteral("veri/Sirket.db")),
                                    QDir(dir.path()).filePath(QStringLiteral("veri/Netsis.db"))});
        db.open();
        db.native().execute(metin);
    }

    void baslat(const char* istasyon, bool finansla = true) {
        // istasyon names a workstation folder of the demo (plasiyer or destek here), and the
        // identity read from it decides who logs in.
        const app::Installation kurulum(QDir(dir.path()).filePath(QLatin1String(istasyon)));
        const app::KurulumOkumaSonucu k = kurulum.readIdentity();
        ASSERT_TRUE(k.kimlik.has_value()) << k.hata.toStdString();
        // The customer-selection callback always answers 120.01.001, so that is the customer being
        // served in every test.
        s = std::make_unique<app::ProgramOturumu>(
            kurulum, *k.kimlik, program::kurulumBaglantilari(*k.kimlik),
            [](const app::ProgramOturumu::MusteriSecimi&) { return QStringLiteral("120.01.001"); });
        // Modules are installed before start-up; with finansla false the finance module is neither
        // installed nor kept in moduller, so it goes away with the temporary vector when the loop
        // ends.
        for (std::unique_ptr<app::Modul>& m : program::programModulleri()) {
            if (!finansla && dynamic_cast<finance::FinansModulu*>(m.get()))
                continue;
            m->kur(s->oturum(), s->anaPencere());
            moduller.push_back(std::move(m));
        }
        // Armed before baslat because the login window opens modally during start-up; it is
        // answered with the demo password.
        modaltest::onNextModalOf<app::TfrmGirisEkrani>([](app::TfrmGirisEkrani* g) {
            g->edtKullaniciSifre()->setText(QStringLiteral("1234"));
            g->btnEvet()->click();
        });
        ASSERT_TRUE(s->baslat());
    }

    // Plasiyer → "Bölge Yaşlandırma Listesi" → "Yenile": the representatives of the rows.
    QSet<QString> bolgeListesi() {
        const QString plasiyer = QLatin1String(marketing::sayfa::Plasiyer);
        s->anaPencere().showPage(plasiyer);
        s->anaPencere().showTab(plasiyer, QStringLiteral("tabBolgeYaslandirma"));
        QWidget* sekme = s->anaPencere().tab(plasiyer, QStringLiteral("tabBolgeYaslandirma"));
        // The list is looked up under the tab each time; if the tab or list is not found, the
        // function returns an empty set after the failed expectation.
        auto* liste = sekme ? sekme->findChild<finance::yaslandirma::BolgeYaslandirmaListesi*>() : nullptr;
        EXPECT_NE(liste, nullptr);
        if (!liste)
            return {};
        EXPECT_FALSE(liste->grid()->acik());  // not read by showing the tab
        // The rows are read right after the click, so the refresh must fill the grid before click
        // returns.
        liste->findChild<QPushButton*>(QStringLiteral("btnBolgeYaslandirmaYenile"))->click();
        // A set collapses rows by representative code, e.g. three rows for P1 and one for P2 give
        // {P1, P2}.
        QSet<QString> plasiyerler;
        for (int r = 0; r < liste->grid()->satirSayisi(); ++r)
            plasiyerler << liste->grid()->deger(r, QStringLiteral("PLASIYER_KODU")).toString();
        return plasiyerler;
    }

    // Declared first, so it is destroyed last, after the session and modules that use files under
    // it.
    TempFolder dir;
    std::unique_ptr<app::ProgramOturumu> s;
    std::vector<std::unique_ptr<app::Modul>> moduller;
};

TEST_F(BolgeYaslandirmaProgrami, RepresentativeSeesHisCustomers) {
    baslat("plasiyer");
    // Without this guard, an empty code would turn the comparison below into a check for one empty
    // code.
    ASSERT_FALSE(s->kullanici().CariPlasiyerKodu.isEmpty());
    EXPECT_EQ(bolgeListesi(), QSet<QString>{s->kullanici().CariPlasiyerKodu});
}

TEST_F(BolgeYaslandirmaProgrami, SalesSupportSeesEveryRepresentative) {
    baslat("destek");
    // More than one distinct code shows the list is not narrowed to the user's own; the user's
    // code is printed on failure.
    EXPECT_GT(bolgeListesi().size(), 1) << s->kullanici().CariPlasiyerKodu.toStdString();
}

// "Cari Hareket Göster" prints the statement of the row's customer, not of the one being served.
TEST_F(BolgeYaslandirmaProgrami, RegionRowShowsItsCustomersStatement) {
    // The saved statement is read back as text with pdftotext.
    if (!pdfokuma::araclarVar())
        GTEST_SKIP() << "pdftotext is not installed";
    baslat("destek");
    ASSERT_FALSE(bolgeListesi().isEmpty());
    const QString plasiyer = QLatin1String(marketing::sayfa::Plasiyer);
    auto* liste = s->anaPencere()
                      .tab(plasiyer, QStringLiteral("tabBolgeYaslandirma"))
                      ->findChild<finance::yaslandirma::BolgeYaslandirmaListesi*>();
    ui::TGrid& grid = *liste->grid();
    // Looks for a row of customer 120.01.002, which differs from the served customer 120.01.001
    // set in baslat, so the two checks at the end can tell them apart.
    int satir = -1;
    for (int r = 0; r < grid.satirSayisi() && satir < 0; ++r)
        if (grid.deger(r, QStringLiteral("CARI_KOD")).toString() == QLatin1String("120.01.002"))
            satir = r;
    ASSERT_GE(satir, 0);
    // The statement action works on the focused row.
    grid.setOdakSatir(satir);

    const QString pdf = dir.file(QStringLiteral("ekstre.pdf"));
    // Armed before the trigger. The preview saves to the temporary path through a stubbed file
    // chooser and is then rejected, so trigger can return.
    modaltest::onNextModalOf<ui::rapor::RaporOnizleme>([&pdf](ui::rapor::RaporOnizleme* o) {
        o->setDosyaSecici([&pdf](QWidget*, const QString&) { return pdf; });
        o->pdfOlarakKaydet();
        o->reject();
    });
    QAction* goster = liste->findChild<QAction*>(QStringLiteral("actCariHareketGoster"));
    ASSERT_NE(goster, nullptr);
    goster->trigger();
    const QString metin = pdfokuma::metin(pdf);
    EXPECT_TRUE(metin.contains(QStringLiteral("120.01.002"))) << metin.left(300).toStdString();
    EXPECT_FALSE(metin.contains(QStringLiteral("120.01.001"))) << metin.left(300).toStdString();
}

// "Borç Yaşlandırma Listesi" of the order detail stands while finance offers the ageing report.
TEST_F(BolgeYaslandirmaProgrami, OrderDetailOffersTheAgeingOnlyWhenFinanceDoes) {
    // An accounting-approved order of 120.01.001 gives the approval list a row to open; it is
    // inserted before any session and serves both passes.
    sql(QStringLiteral(
        "INSERT INTO TB_SIPARIS (CARI_KODU, KAYIT_CARIKODU, SUBE_KODU, DEPO_KODU, MUHASEBE_ONAY, "
        "SEVKTIPI, SEVKFIRMA, CARICARPAN) VALUES ('120.01.001', '120.01.001', 0, 1, 'E', 'BVAR', "
        "'ARAS', 1)"));
    // Each pass gets its own session on the same demo data.
    for (const bool finansla : {true, false}) {
        baslat("destek", finansla);
        QWidget* sekme =
            s->anaPencere().tab(QLatin1String(destek::sayfa::SatisDestek), QStringLiteral("tabSiparisOnay"));
        auto* onay = sekme ? sekme->findChild<orders::SiparisOnaySayfasi*>() : nullptr;
        ASSERT_NE(onay, nullptr);
        onay->yenile();
        ASSERT_GT(onay->grid()->satirSayisi(), 0);
        onay->grid()->setOdakSatir(0);
        int dugme = -1;
        // Records 1 if the ageing button is shown and 0 if hidden; dugme stays -1 if the detail
        // window never opened.
        modaltest::onNextModal([&dugme](QWidget* m) {
            auto* detay = qobject_cast<orders::TFrmSiparisDetay*>(m);
            ASSERT_NE(detay, nullptr);
            auto* b = detay->findChild<QPushButton*>(QStringLiteral("btnYaslandirma"));
            ASSERT_NE(b, nullptr);
            dugme = b->isHidden() ? 0 : 1;
            detay->reject();
        });
        onay->findChild<QPushButton*>(QStringLiteral("btnSiparisAc"))->click();
        EXPECT_EQ(dugme, finansla ? 1 : 0);
        // The first pass is torn down completely before the second builds its own session: first
        // the close notice, then the modules, then the session.
        s->oturum().kapanisBildir();
        moduller.clear();
        s.reset();
    }
}

}  // namespace
