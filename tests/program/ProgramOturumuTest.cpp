#include "app/KabukMesajlari.h"
#include "app/windows/ProgramOturumu.h"
#include "app/windows/TfrmGirisEkrani.h"
#include "basket/ISiparisEkle.h"
#include "basket/SepetModulu.h"
#include "basket/SepetSayfaAdlari.h"
#include "basket/SepetSayfasi.h"
#include "basket/SiparisEkleFormu.h"
#include "basket/SiparisEkleIslemi.h"
#include "basket/SiparisGonderme.h"
#include "basket/TStokBilgi.h"
#include "catalog/windows/KatalogSayfaAdlari.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "embedded/EmbeddedDatabase.h"
#include "finance/FinansModulu.h"
#include "finance/FinansSayfaAdlari.h"
#include "finance/pos/SanalPosIslem.h"
#include "finance/vade/IVadeKontrol.h"
#include "orders/SiparisSayfaAdlari.h"
#include "orders/takip/MusteriSiparisSayfasi.h"
#include "program/Baglantilar.h"
#include "program/Moduller.h"
#include "program/demo/DemoSetup.h"
#include "program/demo/odeme/OdemeSunucusu.h"
#include "support/ModalBekleme.h"
#include "support/TempDir.h"
#include "ui/core/KolonDuzenleri.h"
#include "ui/grid/TGrid.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QAbstractItemModel>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

namespace {

// The start-up runs modal windows one after another, like a user would meet them; each step
// acts on the next one as soon as it is open, and a window that does not come fails the test.
using modaltest::onNextModal;

void login(QWidget* modal, const QString& password) {
    auto* giris = qobject_cast<app::TfrmGirisEkrani*>(modal);
    ASSERT_NE(giris, nullptr) << "the first modal window is not the login window";
    giris->edtKullaniciSifre()->setText(password);
    giris->btnEvet()->click();
}

// The demo installation in a temporary folder (a small catalogue keeps it quick).
class ProgramOturumuTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(app::ensureDemoInstallation(dir.path(), {}), QString());
        // The demo dealer owes overdue debt and has a cheque due today; the start-up tests here
        // meet no due-date warning unless they ask for it.
        centralSwitch("VADE_UYARI", false);
        centralSwitch("CEKSENET_BUGUN_UYARI", false);
    }

    std::unique_ptr<app::ProgramOturumu> session(const char* workstation,
                                                 app::ProgramOturumu::MusteriSecici sec) {
        const app::Installation installation(QDir(dir.path()).filePath(QLatin1String(workstation)));
        const app::KurulumOkumaSonucu k = installation.readIdentity();
        EXPECT_TRUE(k.kimlik.has_value()) << k.hata.toStdString();
        auto s = std::make_unique<app::ProgramOturumu>(
            installation, *k.kimlik, program::kurulumBaglantilari(*k.kimlik), std::move(sec));
        // Every subsystem of the program, as the program installs them.
        moduller = program::programModulleri();
        for (const std::unique_ptr<app::Modul>& m : moduller)
            m->kur(s->oturum(), s->anaPencere());
        return s;
    }

    void centralSwitch(const char* column, bool off) {
        embedded::EmbeddedDatabase db(
            embedded::EmbeddedFiles{QDir(dir.path()).filePath(QStringLiteral("veri/Sirket.db")), QString()});
        db.open();
        db.native().execute(QStringLiteral("UPDATE TB_AYARLAR SET %1 = :V").arg(QLatin1String(column)),
                            {{QStringLiteral("V"), off}});
    }

    TempFolder dir;
    std::vector<std::unique_ptr<app::Modul>> moduller;
};

}  // namespace

TEST_F(ProgramOturumuTest, CustomerLoginPreparesTheMainWindow) {
    auto s = session("musteri", {});
    QSignalSpy shown(&s->anaPencere(), &app::TfrmListeMain::pageShown);
    onNextModal([](QWidget* m) { login(m, QStringLiteral("1234")); });
    ASSERT_TRUE(s->baslat());
    EXPECT_TRUE(s->girisDurumu().girisYapildi);
    // The start tabs are chosen without showing their pages: the search page was shown first;
    // the demo shows a customer's open order balances at start, and 120.01.001 has some.
    ASSERT_EQ(shown.count(), 2);
    EXPECT_EQ(shown.at(0).at(0).toString(), QLatin1String(catalog::sayfa::Arama));
    EXPECT_EQ(shown.at(1).at(0).toString(), QLatin1String(orders::sayfa::Siparis));
    EXPECT_EQ(s->anaPencere().pageTabs(QLatin1String(orders::sayfa::Siparis))->currentWidget()->objectName(),
              QStringLiteral("tabSiparisBakiyeleri"));
    EXPECT_EQ(s->anaPencere().pageTabs(QLatin1String(finance::sayfa::Finans))->currentWidget()->objectName(),
              QStringLiteral("tabCariHareket"));
    EXPECT_EQ(s->anaPencere().statusPanelText(0), QStringLiteral("Kodu : 120.01.001"));
    EXPECT_EQ(s->kullanici().Plasiyermi, QStringLiteral("H"));
    EXPECT_TRUE(s->TimerVersiyonKontrol().isActive());
}

// The due-date warnings come after the login, overdue debt first, each a modal message.
TEST_F(ProgramOturumuTest, DemoDealerIsWarnedOfOverdueDebtThenOfTodaysChequeAtLogin) {
    centralSwitch("VADE_UYARI", true);
    centralSwitch("CEKSENET_BUGUN_UYARI", true);
    auto s = session("musteri", {});
    QStringList shown;
    std::function<void(QWidget*)> tamam = [&shown, &tamam](QWidget* msg) {
        QString text;
        for (QLabel* l : msg->findChildren<QLabel*>())
            text += l->text();
        shown << text;
        if (shown.size() < 2)
            onNextModal(tamam, msg);
        for (QPushButton* b : msg->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Tamam"))
                b->click();
    };
    onNextModal([&tamam](QWidget* m) {
        login(m, QStringLiteral("1234"));
        onNextModal(tamam, m);
    });
    ASSERT_TRUE(s->baslat());
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız "))) << shown[0].toStdString();
    EXPECT_TRUE(shown[1].contains(QStringLiteral("Ödemesi gelen Çek Bulunmaktadır."))) << shown[1].toStdString();

    // The order sending's entry gives the overdue warning alone.
    shown.clear();
    onNextModal([&shown](QWidget* msg) {
        QString text;
        for (QLabel* l : msg->findChildren<QLabel*>())
            text += l->text();
        shown << text;
        for (QPushButton* b : msg->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Tamam"))
                b->click();
    });
    auto* vade = s->oturum().hizmetler().hizmet<finance::vade::IVadeKontrol>();
    ASSERT_NE(vade, nullptr);
    vade->VadeKontrol();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız "))) << shown[0].toStdString();
}

TEST_F(ProgramOturumuTest, RepresentativeWhoChoosesNoCustomerEndsTheProgram) {
    QStringList restriction;
    auto s = session("plasiyer", [&restriction](const app::ProgramOturumu::MusteriSecimi& secim) {
        restriction = secim.plasiyerKisit;
        return QString();
    });
    onNextModal([](QWidget* m) { login(m, QStringLiteral("1234")); });
    EXPECT_FALSE(s->baslat());
    EXPECT_FALSE(s->girisDurumu().girisYapildi);
    // The lookup was offered with the representative's own restriction line.
    ASSERT_EQ(restriction.size(), 1);
    EXPECT_TRUE(restriction[0].startsWith(QStringLiteral("AND"), Qt::CaseInsensitive));
}

TEST_F(ProgramOturumuTest, RepresentativeServesTheChosenCustomer) {
    auto s = session("plasiyer", [](const app::ProgramOturumu::MusteriSecimi&) { return QStringLiteral("120.01.001"); });
    onNextModal([](QWidget* m) { login(m, QStringLiteral("1234")); });
    // The demo customer is open, so no lock message interrupts.
    ASSERT_TRUE(s->baslat());
    EXPECT_EQ(s->kullanici().CariKodu, QStringLiteral("120.01.001"));
    EXPECT_EQ(s->kullanici().PlasiyerKodu, QStringLiteral("P01"));
}

// The basket and the order balances are product grids too: the user's column layout reaches
// them by their names and their stock hints are worded as the search grid's.
TEST_F(ProgramOturumuTest, OtherProductGridsFollowTheCataloguesLayoutAndHints) {
    auto s = session("plasiyer", [](const app::ProgramOturumu::MusteriSecimi&) { return QStringLiteral("120.01.001"); });
    onNextModal([](QWidget* m) { login(m, QStringLiteral("1234")); });
    ASSERT_TRUE(s->baslat());
    s->oturum().ayarlar().MuadilVarYok = false;

    const ui::KolonDuzenleri& duzen = s->anaPencere().kolonDuzenleri();
    for (const char* grid : {"grdAramaView", "grdSepetView", "grdSiparisBakiye"})
        EXPECT_TRUE(duzen.kayitli(QLatin1String(grid))) << grid;
    const bool bakiye = duzen.kolonGorunur(QStringLiteral("grdAramaView"), QStringLiteral("stok_bakiye"));
    EXPECT_EQ(duzen.kolonGorunur(QStringLiteral("grdSepetView"), QStringLiteral("STOK_BAKIYE")), bakiye);
    EXPECT_EQ(duzen.kolonGorunur(QStringLiteral("grdSiparisBakiye"), QStringLiteral("STOK_BAKIYE")), bakiye);

    // The basket always tells whether the equivalents are in stock, whatever the setting says.
    basket::SepetModulu* sepet = nullptr;
    for (const std::unique_ptr<app::Modul>& m : moduller)
        if (auto* b = dynamic_cast<basket::SepetModulu*>(m.get()))
            sepet = b;
    ASSERT_NE(sepet, nullptr);
    s->anaPencere().showPage(QLatin1String(basket::sayfa::Sepet));
    ui::TGrid& grid = *sepet->sayfa()->grid();
    ASSERT_GT(grid.satirSayisi(), 0);
    QAbstractItemModel* model = grid.tablo()->model();
    const int kolon = grid.kolonIndeksi(QStringLiteral("muadil"));
    int muadilli = 0;
    for (int r = 0; r < grid.satirSayisi(); ++r) {
        const int k = grid.deger(r, QStringLiteral("muadil")).toInt();
        const QString ipucu = model->data(model->index(r, kolon), Qt::ToolTipRole).toString();
        if (k == 1 || k == 2) {
            EXPECT_TRUE(ipucu.startsWith(QStringLiteral("Muadili var, stokta"))) << ipucu.toStdString();
            ++muadilli;
        } else {
            EXPECT_TRUE(ipucu.isEmpty()) << ipucu.toStdString();
        }
    }
    EXPECT_GT(muadilli, 0);
}

TEST_F(ProgramOturumuTest, CentralSwitchOffForCustomersEndsTheirProgramWithItsMessage) {
    centralSwitch("PROGRAMMUSTERI_ISPASSIVE", true);
    auto s = session("musteri", {});
    QString shown;
    onNextModal([&shown](QWidget* m) {
        login(m, QStringLiteral("1234"));
        // The next modal window is the switch-off message; close it like the user would.
        onNextModal([&shown](QWidget* msg) {
            for (QLabel* l : msg->findChildren<QLabel*>())
                if (!l->text().isEmpty())
                    shown += l->text();
            for (QPushButton* b : msg->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("Tamam"))
                    b->click();
        });
    });
    EXPECT_FALSE(s->baslat());
    EXPECT_FALSE(shown.isEmpty());
}

TEST_F(ProgramOturumuTest, WrongPasswordKeepsTheLoginOpenAndCancelEndsTheProgram) {
    auto s = session("musteri", {});
    onNextModal([](QWidget* m) {
        // "Şifreniz yanlış tekrar deneyiniz..." opens while the login is being tried: be ready for
        // it first, acknowledge it, then give up with "Vazgeç".
        onNextModal(
            [](QWidget* msg) {
                // Once the message is gone the login window must be the modal one again.
                onNextModal(
                    [](QWidget* again) {
                        auto* giris = qobject_cast<app::TfrmGirisEkrani*>(again);
                        ASSERT_NE(giris, nullptr) << "the login window closed after a wrong password";
                        giris->btnHayir()->click();
                    },
                    msg);
                for (QPushButton* b : msg->findChildren<QPushButton*>())
                    if (b->text() == QStringLiteral("Tamam"))
                        b->click();
            },
            m);
        login(m, QStringLiteral("yanlis"));
    });
    EXPECT_FALSE(s->baslat());
    EXPECT_FALSE(s->girisDurumu().girisYapildi);
}

namespace {

// Answers every message window with "Tamam" and records its text, until stopped.
class MessageCollector final {
public:
    MessageCollector() {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || qobject_cast<app::TfrmGirisEkrani*>(modal))
                return;
            QPushButton* tamam = nullptr;
            QString text;
            for (QPushButton* b : modal->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("Tamam"))
                    tamam = b;
            for (QLabel* l : modal->findChildren<QLabel*>())
                text += l->text();
            if (!tamam)
                return;
            texts << text;
            tamam->click();
        });
        m_timer.start();
    }
    QStringList texts;

private:
    QTimer m_timer;
    // A window it cannot answer (no "Tamam") ends the test instead of holding it.
    modaltest::ModalNobeti m_watch;
};

}  // namespace

// The demo's dealer over his risk limit has a workstation of his own; his orders go to the card
// payment first.
TEST_F(ProgramOturumuTest, TheDealerOverHisRiskHasHisOwnWorkstation) {
    auto s = session("musteri3", {});
    onNextModal([](QWidget* m) { login(m, QStringLiteral("1234")); });
    ASSERT_TRUE(s->baslat());
    EXPECT_EQ(s->kullanici().CariKodu, QStringLiteral("120.01.003"));
    const db::ResultSet karar = s->veriModulu().dbSirket()->query(
        QStringLiteral("EXEC ap_OdemeyeYonlendir :CARIKOD,:TUTAR,:NAKLIYE,:PLASIYERMI"),
        {{QStringLiteral("CARIKOD"), s->kullanici().CariKodu}, {QStringLiteral("TUTAR"), 100.0},
         {QStringLiteral("NAKLIYE"), false}, {QStringLiteral("PLASIYERMI"), false}});
    ASSERT_EQ(karar.rowCount(), 1);
    EXPECT_TRUE(db::variantToBool(karar.at(0, 0)));
}

// The dealer over his risk sends his basket: the card payment of the order opens, he pays it on
// the demo page on the loopback (a browser of his own, the program only reads the database), and
// the program notices it, reads the basket again and says so; the order saved is for the amount paid.
TEST_F(ProgramOturumuTest, AnOrderPaidOnThePaymentPageIsNoticedByTheProgram) {
    auto s = session("musteri3", {});
    onNextModal([](QWidget* m) { login(m, QStringLiteral("1234")); });
    ASSERT_TRUE(s->baslat());
    db::Database& db = *s->veriModulu().dbSirket();
    const QString dealer = QStringLiteral("120.01.003");
    db.execute(QStringLiteral("DELETE FROM TB_SEPET WHERE CARI_KODU = :C"), {{QStringLiteral("C"), dealer}});
    db.execute(
        QStringLiteral("INSERT INTO TB_SEPET (CARI_KODU, STOK_KODU, MIKTAR, PLASIYERMI, PLASIYER_KODU, "
                       "TERMINAL_NO, KAYIT_ID, SP_ONAY) SELECT :C, STOK_KODU, 2, 'H', '', 1, :C, 1 "
                       "FROM TB_STOKSABIT WHERE SATIS_FIAT1 > 0 ORDER BY STOK_ID LIMIT 1"),
        {{QStringLiteral("C"), dealer}});

    demo::odeme::OdemeSunucusu sayfa(
        embedded::EmbeddedFiles{QDir(dir.path()).filePath(QStringLiteral("veri/Sirket.db")),
                                QDir(dir.path()).filePath(QStringLiteral("veri/Netsis.db"))});
    ASSERT_TRUE(sayfa.dinle(0));
    const QString taban = QStringLiteral("http://127.0.0.1:%1/").arg(sayfa.port());
    s->ayarlar().SanalPosUrl = taban;
    basket::SepetModulu* sepet = nullptr;
    finance::FinansModulu* finans = nullptr;
    for (const std::unique_ptr<app::Modul>& m : moduller) {
        if (auto* b = dynamic_cast<basket::SepetModulu*>(m.get()))
            sepet = b;
        if (auto* f = dynamic_cast<finance::FinansModulu*>(m.get()))
            finans = f;
    }
    ASSERT_TRUE(sepet && finans);
    QString acilan;
    finans->sanalPosSekmesi()->setAdresAcici([&acilan](const QUrl& u) { acilan = u.toString(); });
    finans->sanalPosSekmesi()->setKontrolSureleri(20, finance::pos::SanalPosSekmesi::kEnUzunBeklemeMs);
    sepet->siparisGonder()->setOdemeKontrolSureleri(20, basket::SiparisGonderIslemi::kOdemeEnUzunBeklemeMs);

    app::TfrmListeMain& w = s->anaPencere();
    w.show();
    w.showPage(QLatin1String(basket::sayfa::Sepet));
    ASSERT_GT(sepet->sayfa()->grid()->satirSayisi(), 0);
    sepet->sayfa()->edtNot()->setText(QStringLiteral("kartla"));
    // Every message is taken with "Tamam", a question (the shipping charge) with "Evet".
    struct {
        QStringList texts;
    } messages;
    QTimer yanitla;
    yanitla.setInterval(20);
    QObject::connect(&yanitla, &QTimer::timeout, [&messages] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        QString text;
        for (QLabel* l : modal->findChildren<QLabel*>())
            text += l->text();
        for (QPushButton* b : modal->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Tamam") || b->text() == QStringLiteral("Evet")) {
                messages.texts << text;
                b->click();
                return;
            }
    });
    yanitla.start();
    sepet->sayfa()->btnSiparisGonder()->click();
    ASSERT_TRUE(acilan.startsWith(taban + QStringLiteral("Home/IndexNewLite?SiparisOnNo=")))
        << acilan.toStdString();
    EXPECT_TRUE(acilan.contains(QStringLiteral("&Anahtar=")));
    EXPECT_TRUE(messages.texts.contains(QStringLiteral("Ödeme için Sanal pos'a yönlendiriliyorsunuz.")));

    // The dealer looks at his waiting orders while he pays.
    w.showTab(QLatin1String(orders::sayfa::Siparis), QStringLiteral("tabOnaylanmamisSiparisler"));
    auto* bekleyenler =
        w.tab(QLatin1String(orders::sayfa::Siparis), QStringLiteral("tabOnaylanmamisSiparisler"))
            ->findChild<orders::takip::SiparisListesiSekmesi*>();
    ASSERT_NE(bekleyenler, nullptr);
    const int siparisler = bekleyenler->grid()->satirSayisi();

    // The card form, sent as a browser sends it from the page.
    const QUrl adres(acilan);
    const QByteArray govde =
        "kartSahibi=AYSE+KAYA&kartNo=4111111111111111&sonKullanma=" +
        QUrl::toPercentEncoding(QDate::currentDate().addMonths(1).toString(QStringLiteral("MM/yy"))) +
        "&cvv=123&taksit=1";
    QTcpSocket baglanti;
    baglanti.connectToHost(QHostAddress::LocalHost, sayfa.port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return baglanti.state() == QAbstractSocket::ConnectedState; }, 5000));
    baglanti.write("POST " + adres.path(QUrl::FullyEncoded).toUtf8() + '?' +
                   adres.query(QUrl::FullyEncoded).toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1:" +
                   QByteArray::number(sayfa.port()) + "\r\nOrigin: " + taban.chopped(1).toUtf8() +
                   "\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                   "Content-Length: " +
                   QByteArray::number(govde.size()) + "\r\n\r\n" + govde);
    QByteArray yanit;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            yanit += baglanti.readAll();
            return baglanti.state() == QAbstractSocket::UnconnectedState;
        },
        10000));
    yanit += baglanti.readAll();
    ASSERT_TRUE(yanit.startsWith("HTTP/1.1 200")) << yanit.toStdString();

    ASSERT_TRUE(
        QTest::qWaitFor([&] { return messages.texts.contains(QStringLiteral("Ödeme alındı")); }, 5000));
    EXPECT_EQ(messages.texts.count(QStringLiteral("Ödeme alındı")), 1);
    EXPECT_EQ(sepet->sayfa()->grid()->satirSayisi(), 0);
    EXPECT_TRUE(sepet->sayfa()->edtNot()->text().isEmpty());
    EXPECT_EQ(bekleyenler->grid()->satirSayisi(), siparisler + 1);
    const db::ResultSet odeme = db.query(
        QStringLiteral("SELECT o.TUTAR AS ODENEN, s.GENEL_TOPLAM, s.SIPARIS_NOT FROM TB_SNLPS_ODEME o "
                       "JOIN TB_SNLPS_ODEMEISTEK i ON i.ODEMENO = o.ODEMENO "
                       "JOIN TB_SIPARIS s ON s.SIPARIS_NO = i.SIPARIS_NO WHERE o.CARI_KOD = :C"),
        {{QStringLiteral("C"), dealer}});
    ASSERT_EQ(odeme.rowCount(), 1);
    EXPECT_GT(odeme.number("ODENEN"), 0);
    EXPECT_EQ(odeme.number("ODENEN"), odeme.number("GENEL_TOPLAM"));
    EXPECT_EQ(odeme.text("SIPARIS_NOT"), QStringLiteral("kartla"));
}

TEST_F(ProgramOturumuTest, NoSettingsRowLeadsToTheUpdateAndEndsWhenItFails) {
    {
        embedded::EmbeddedDatabase db(
            embedded::EmbeddedFiles{QDir(dir.path()).filePath(QStringLiteral("veri/Sirket.db")), QString()});
        db.open();
        db.native().execute(QStringLiteral("DELETE FROM TB_AYARLAR"));
    }
    auto s = session("musteri", {});
    onNextModal([](QWidget* m) { login(m, QStringLiteral("1234")); });
    MessageCollector messages;
    EXPECT_FALSE(s->baslat());
    // The demo installation has no update key, so the update cannot run and the program ends.
    ASSERT_FALSE(messages.texts.isEmpty());
    EXPECT_TRUE(messages.texts.last().contains(QStringLiteral("Güncelleme başarısız..")));
}

TEST_F(ProgramOturumuTest, CloseAsksFirstAndNoKeepsTheProgramOpen) {
    auto s = session("musteri", {});
    onNextModal([](QWidget* m) { login(m, QStringLiteral("1234")); });
    ASSERT_TRUE(s->baslat());
    app::TfrmListeMain& w = s->anaPencere();
    w.show();

    QString question;
    const auto answer = [&question](const QString& button) {
        onNextModal([&question, button](QWidget* q) {
            for (QLabel* l : q->findChildren<QLabel*>())
                question += l->text();
            for (QPushButton* b : q->findChildren<QPushButton*>())
                if (b->text() == button)
                    b->click();
        });
    };
    const QString sepetSorusu =
        QStringLiteral("Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz.");
    const QString duzSoru = QStringLiteral("Programdan çıkılacak eminmisiniz?.");
    // The demo asks about the basket, and the customer has lines in it; saying no shows them.
    ASSERT_TRUE(s->ayarlar().IsSepetSorgu);
    ASSERT_TRUE(basket::sepetteSatirVar(*s->veriModulu().dbSirket(), QStringLiteral("120.01.001")));
    answer(QStringLiteral("Hayır"));
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(question.contains(sepetSorusu)) << question.toStdString();
    EXPECT_EQ(w.currentPageName(), QLatin1String(basket::sayfa::Sepet));

    // Settings that do not ask about the basket get the plain question.
    s->oturum().ayarlar().IsSepetSorgu = false;
    question.clear();
    answer(QStringLiteral("Hayır"));
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(question.contains(duzSoru)) << question.toStdString();
    EXPECT_FALSE(question.contains(sepetSorusu));
    s->oturum().ayarlar().IsSepetSorgu = true;

    answer(QStringLiteral("Evet"));
    EXPECT_TRUE(w.close());
    // ProgramClose stopped the timers and closed the connection.
    EXPECT_FALSE(s->TimerVersiyonKontrol().isActive());
    EXPECT_FALSE(s->veriModulu().dbSirket()->isOpen());
}

TEST_F(ProgramOturumuTest, SubsystemStepsRunAtTheirPlaceInOrder) {
    auto s = session("destek", [](const app::ProgramOturumu::MusteriSecimi&) { return QStringLiteral("120.01.001"); });
    QStringList ran;
    using Yer = app::BaslangicYeri;
    const std::pair<Yer, const char*> places[] = {
        {Yer::BaslangicMesaji, "mesaj"}, {Yer::EkranHazirla, "ekran"},       {Yer::PlasiyerListeleri, "plasiyer"},
        {Yer::AramaListeleri, "listeler"}, {Yer::TakipListesi, "takip"},     {Yer::KolonAyarlari, "kolonlar"},
        {Yer::KurulumAyarlari, "kurulum"}, {Yer::Uyarilar, "uyarilar"},     {Yer::HizliCariPaneli, "hizlicari"},
        {Yer::BildirimSesi, "ses"},        {Yer::SiparisBakiyeleri, "bakiyeler"}, {Yer::Bitis, "bitis"},
    };
    // Registered in reverse: the place decides when a step runs, not the order of registration.
    for (auto it = std::rbegin(places); it != std::rend(places); ++it) {
        const char* name = it->second;
        s->oturum().adimEkle(it->first, [&ran, name] { ran << QLatin1String(name); });
    }
    bool ayarlarYuklu = false;
    QObject::connect(&s->oturum(), &app::Oturum::ayarlarYuklendi, [&] {
        ayarlarYuklu = true;
        ran << QStringLiteral("ayarlar");
    });
    onNextModal([](QWidget* m) { login(m, QStringLiteral("1234")); });
    ASSERT_TRUE(s->baslat());
    ASSERT_TRUE(ayarlarYuklu);

    QStringList expected = {QStringLiteral("mesaj"),    QStringLiteral("ayarlar"), QStringLiteral("ekran"),
                            QStringLiteral("plasiyer"), QStringLiteral("listeler"), QStringLiteral("takip"),
                            QStringLiteral("kolonlar"), QStringLiteral("kurulum"), QStringLiteral("uyarilar")};
    if (s->ayarlar().SepetRehber_HizliCari)
        expected << QStringLiteral("hizlicari");
    expected << QStringLiteral("ses");  // DESTEK is sales support (type 2)
    if (s->ayarlar().SiparisBakiyeGorunsun)
        expected << QStringLiteral("bakiyeler");
    expected << QStringLiteral("bitis");
    EXPECT_EQ(ran, expected);
}

namespace {

// Closes the next error report window ("Devam") and keeps what it said.
struct ReportWatcher {
    int shown = 0;
    QString text;
    QTimer timer;
    modaltest::ModalNobeti watch;  // a window nobody answers ends the test instead of holding it
    ReportWatcher() {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || modal->objectName() != QStringLiteral("frmHata"))
                return;
            ++shown;
            for (QPlainTextEdit* e : modal->findChildren<QPlainTextEdit*>())
                text += e->toPlainText();
            for (QPushButton* b : modal->findChildren<QPushButton*>())
                if (b->objectName() == QStringLiteral("btnDevam"))
                    b->click();
        });
        timer.start();
    }
};

QStringList logLines(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

// A database error inside the start-up sequence: the report window, one log line, the window
// stays open and the later steps do not run.
void startUpErrorIsReported(const QString& root, const char* workstation, const char* damage,
                            const char* inReport) {
    {
        embedded::EmbeddedDatabase db(
            embedded::EmbeddedFiles{QDir(root).filePath(QStringLiteral("veri/Sirket.db")), QString()});
        db.open();
        db.native().execute(QLatin1String(damage));
    }
    const app::Installation installation(QDir(root).filePath(QLatin1String(workstation)));
    const app::KurulumOkumaSonucu k = installation.readIdentity();
    ASSERT_TRUE(k.kimlik.has_value());
    app::ProgramOturumu s(
        installation, *k.kimlik, program::kurulumBaglantilari(*k.kimlik),
        [](const app::ProgramOturumu::MusteriSecimi&) { return QStringLiteral("120.01.001"); });
    ReportWatcher report;
    onNextModal([](QWidget* m) { login(m, QStringLiteral("1234")); });
    EXPECT_TRUE(s.baslat());
    EXPECT_EQ(report.shown, 1);
    EXPECT_TRUE(report.text.contains(QLatin1String(inReport))) << report.text.toStdString();
    EXPECT_EQ(logLines(s.hataIsleyici().logDosyasi()).size(), 1);
    EXPECT_FALSE(s.TimerVersiyonKontrol().isActive());
}

TEST_F(ProgramOturumuTest, DamagedSettingsRowIsReportedAndTheWindowStays) {
    startUpErrorIsReported(dir.path(), "musteri", "ALTER TABLE TB_AYARLAR DROP COLUMN IADE_AKTIF", "IADE_AKTIF");
}

TEST_F(ProgramOturumuTest, FailedCustomerLoadIsReportedAndTheWindowStays) {
    startUpErrorIsReported(dir.path(), "plasiyer", "DROP VIEW VW_CARI", "VW_CARI");
}

TEST_F(ProgramOturumuTest, ConnectionLostInAStartUpStepIsReopenedWithoutAReport) {
    auto s = session("musteri", {});
    s->oturum().adimEkle(app::BaslangicYeri::KolonAyarlari, [&s] {
        db::Database& db = *s->veriModulu().dbSirket();
        db.close();
        db.query(QStringLiteral("SELECT 1"));
    });
    ReportWatcher report;
    MessageCollector messages;
    onNextModal([](QWidget* m) { login(m, QStringLiteral("1234")); });
    EXPECT_TRUE(s->baslat());
    EXPECT_EQ(report.shown, 0);
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_TRUE(logLines(s->hataIsleyici().logDosyasi()).isEmpty());
    ASSERT_TRUE(s->veriModulu().dbSirket()->isOpen());
    EXPECT_EQ(s->veriModulu().dbSirket()->query(QStringLiteral("SELECT 1 AS N")).integer(QStringLiteral("N")), 1);
}

// What a subsystem catches itself (a timer, a lookup's callback) and hands to the session is
// handled like an error that escaped an event: the report window and one log line.
TEST_F(ProgramOturumuTest, AnErrorASubsystemCaughtIsReportedAndLogged) {
    auto s = session("musteri", {});
    ReportWatcher report;
    s->oturum().hataBildir(db::DbError(QStringLiteral("no such table: TB_YOK"), QStringLiteral("SELECT 1")));
    EXPECT_EQ(report.shown, 1);
    EXPECT_TRUE(report.text.contains(QLatin1String("TB_YOK"))) << report.text.toStdString();
    EXPECT_EQ(logLines(s->hataIsleyici().logDosyasi()).size(), 1);
}

TEST_F(ProgramOturumuTest, LinkedAccountsDealerChangesOnlyWithinHisGroup) {
    const struct {
        const char* chosen;
        const char* served;  // the customer served afterwards
        bool refused;
    } cases[] = {
        {"120.01.003", "120.01.003", false},  // the firm's other account
        {"120.01.002", "120.01.001", true},   // another dealer, typed or not
        {"", "120.01.001", false},            // nothing chosen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        QList<app::ProgramOturumu::MusteriSecimi> offered;
        auto s = session("musteri", [&offered, &c](const app::ProgramOturumu::MusteriSecimi& secim) {
            offered << secim;
            return QString::fromLatin1(c.chosen);
        });
        onNextModal([](QWidget* m) { login(m, QStringLiteral("1234")); });
        ASSERT_TRUE(s->baslat());
        QAction* change = s->anaPencere().toolAction(QStringLiteral("ackCariSecim"));
        ASSERT_NE(change, nullptr);
        EXPECT_TRUE(change->isVisible());

        MessageCollector messages;
        change->trigger();
        ASSERT_EQ(offered.size(), 1);
        EXPECT_TRUE(offered[0].bagliHesaplar);
        EXPECT_EQ(offered[0].ayniCari, QStringLiteral("G001"));
        EXPECT_TRUE(offered[0].plasiyerKisit.isEmpty());
        EXPECT_EQ(s->kullanici().CariKodu, QLatin1String(c.served));
        EXPECT_EQ(messages.texts.size(), c.refused ? 1 : 0);
        if (c.refused) {
            EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("bağlı hesaplarınızdan biri değil")));
        }
    }
}

TEST_F(ProgramOturumuTest, EnterOnAProductOpensTheAddToBasketDialogForIt) {
    auto s = session("musteri", {});
    onNextModal([](QWidget* m) { login(m, QStringLiteral("1234")); });
    ASSERT_TRUE(s->baslat());
    basket::SepetModulu* sepet = nullptr;
    for (const std::unique_ptr<app::Modul>& m : moduller)
        if (auto* b = dynamic_cast<basket::SepetModulu*>(m.get()))
            sepet = b;
    ASSERT_NE(sepet, nullptr);
    QStringList acilan;
    sepet->siparisEkle()->setDiyalogAcici([&acilan](basket::SiparisEkleFormu& form) {
        acilan << form.bilgi().StokKodu;
        return false;
    });
    const QString kod = s->veriModulu()
                            .dbSirket()
                            ->query(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE STOK_KODU IN "
                                                   "(SELECT STOK_KODU FROM VW_LISTE WHERE LISTE_FIAT > 0) "
                                                   "ORDER BY STOK_ID LIMIT 1"))
                            .at(0, 0)
                            .toString();
    MessageCollector messages;
    auto* ekle = s->oturum().hizmetler().hizmet<basket::ISiparisEkle>();
    ASSERT_NE(ekle, nullptr);
    ekle->SiparisEkle(kod, QStringLiteral("liste"));
    EXPECT_EQ(acilan, QStringList{kod});
}

// The demo dealer opens "Finans" as the program does: the account password first (a wrong one
// is told), then "Cari Hesap Getir"; after leaving the page he is asked again, and closing the
// window sends him back to the search page.
TEST_F(ProgramOturumuTest, DemoDealerGivesTheAccountPasswordOncePerVisitOfFinance) {
    centralSwitch("HDOKUM_ISPASSWORD", true);
    auto s = session("musteri", {});
    onNextModal([](QWidget* m) { login(m, QStringLiteral("1234")); });
    ASSERT_TRUE(s->baslat());
    app::TfrmListeMain& w = s->anaPencere();
    EXPECT_EQ(s->oturum().ayarlar().EBelgePortali, QStringLiteral("https://ebelge.belmora.com.tr/"));
    const QString finans = QLatin1String(finance::sayfa::Finans);
    QAction* finansDugmesi = w.toolAction(QStringLiteral("actFinans"));
    ASSERT_NE(finansDugmesi, nullptr);

    int soruldu = 0;
    QStringList mesajlar;
    onNextModal([&](QWidget* pencere) {
        ++soruldu;
        EXPECT_EQ(pencere->windowTitle(), QStringLiteral("Şifrenizi giriniz.."));
        auto* sifre = pencere->findChild<QLineEdit*>(QStringLiteral("edtSifre"));
        auto* tamam = pencere->findChild<QPushButton*>(QStringLiteral("btnTamam"));
        ASSERT_TRUE(sifre && tamam);
        // The wrong password's message is a modal window of its own over the password window.
        onNextModal(
            [&mesajlar](QWidget* msg) {
                for (QLabel* l : msg->findChildren<QLabel*>())
                    if (!l->text().isEmpty())
                        mesajlar << l->text();
                for (QPushButton* b : msg->findChildren<QPushButton*>())
                    if (b->text() == QStringLiteral("Tamam"))
                        b->click();
            },
            pencere);
        sifre->setText(QStringLiteral("yanlis"));
        tamam->click();
        sifre->setText(QStringLiteral("1234"));
        tamam->click();
    });
    finansDugmesi->trigger();
    EXPECT_EQ(soruldu, 1);
    EXPECT_TRUE(mesajlar.contains(QStringLiteral("Gridiğiniz bilgiler yanlış tekrar deneyiniz.."))) << mesajlar.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(w.currentPageName(), finans);
    EXPECT_EQ(w.pageTabs(finans)->currentWidget()->objectName(), QStringLiteral("tabCariHareket"));

    auto* getir = w.tab(finans, QStringLiteral("tabCariHareket"))->findChild<QPushButton*>(QStringLiteral("btnCariHesapGetir"));
    ASSERT_NE(getir, nullptr);
    getir->click();
    auto* grid = w.tab(finans, QStringLiteral("tabCariHareket"))->findChild<ui::TGrid*>(QStringLiteral("grdCariHareket"));
    ASSERT_NE(grid, nullptr);
    EXPECT_GT(grid->satirSayisi(), 0);
    auto* baslik = w.tab(finans, QStringLiteral("tabCariHareket"))->findChild<QLabel*>(QStringLiteral("lblBakiye"));
    ASSERT_NE(baslik, nullptr);
    EXPECT_TRUE(baslik->text() == QStringLiteral("Borç Bakiye") || baslik->text() == QStringLiteral("Alacak Bakiye"))
        << baslik->text().toStdString();

    // Within the visit another tab and back asks nothing; leaving and returning asks again.
    w.selectTab(finans, QStringLiteral("tabBankaHesaplari"));
    w.selectTab(finans, QStringLiteral("tabCariHareket"));
    EXPECT_EQ(soruldu, 1);
    w.toolAction(QStringLiteral("actArama"))->trigger();
    onNextModal([&soruldu](QWidget* pencere) {
        ++soruldu;
        pencere->close();
    });
    finansDugmesi->trigger();
    EXPECT_EQ(soruldu, 2);
    EXPECT_EQ(w.currentPageName(), QLatin1String(catalog::sayfa::Arama));
}
