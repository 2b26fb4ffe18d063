/*
 * Tests the login window TfrmGirisEkrani and the port check window TfrmTransfer. The GirisEkrani
 * fixture builds properties over a temporary installation folder. It replaces the login check with
 * a callable that records "code/password/mode", notes whether the busy window is visible during
 * the check, and returns queued result codes. Remembered values live in Ayarlar.ini under the
 * Giris section, so tests seed them before show() and read them back after the window closes. The
 * port window's tester is also replaced by a callable, so no network is touched there.
 */
#include "app/IniFile.h"
#include "app/ProgramVersion.h"
#include "app/SettingsCipher.h"
#include "app/windows/TfrmGirisEkrani.h"
#include "app/windows/TfrmPreloader.h"
#include "app/windows/TfrmTransfer.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"
#include "support/TestHttpSunucu.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using app::TfrmGirisEkrani;

namespace {

// Encoded once and given to every fixture as its program key.
const QString kProgramKey = app::MetinKodla(QStringLiteral("Giris-Ekrani-Testi"));

// A login window over a temporary installation folder with a scripted login test.
struct GirisEkrani {
    // The mode decides whether the Local box is shown; it appears only in mode 0. The picture flag
    // and the web address feed the login picture test. An empty address keeps the properties' own
    // value.
    explicit GirisEkrani(int girisModu = 1, bool girisResmi = false, const QString& companyWeb = {}) {
        kimlik.girisModu = girisModu;
        kimlik.terminalNo = 3;
        kimlik.kullaniciKodu = QStringLiteral("120.01.001");
        kimlik.programKey = kProgramKey;
        properties = std::make_unique<app::TProperties>(
            app::Installation(dir.path(), QStringLiteral("Ordavia")), kimlik);
        properties->GirisResmi = girisResmi;
        if (!companyWeb.isEmpty())
            properties->CompanyWeb = companyWeb;
        pencere = std::make_unique<TfrmGirisEkrani>(
            *properties, user, kimlik, prompter, durum, [this](const QString& k, const QString& s, int m) {
                testler << QStringLiteral("%1/%2/%3").arg(k, s).arg(m);
                // Read during the check itself, to prove the busy window was showing while the
                // check ran.
                mesgulGorunur = preloader.isVisible();
                return sonuclar.isEmpty() ? 0 : sonuclar.takeFirst();
            });
        pencere->setSifreKasasi(nullptr);
        pencere->setMesgulPenceresi(&preloader);
        pencere->setResimBeklemesi(2000);
    }

    // Writes one key into the Giris section and fails the test at once if the write fails.
    void ini(const char* anahtar, const QString& deger) const {
        ASSERT_TRUE(app::IniYaz(dir.path(), QStringLiteral("Ayarlar.ini"), QStringLiteral("Giris"),
                                QLatin1String(anahtar), deger));
    }
    // The "<yok>" default tells a missing key apart from one that is present but empty.
    QString ini(const char* anahtar) const {
        return app::IniOku(dir.path(), QStringLiteral("Ayarlar.ini"), QStringLiteral("Giris"),
                           QLatin1String(anahtar), QStringLiteral("<yok>"));
    }

    TempFolder dir;
    app::KurulumKimligi kimlik;
    std::unique_ptr<app::TProperties> properties;
    app::TProgramUser user;
    ScriptedPrompter prompter;
    app::GirisDurumu durum;
    app::TfrmPreloader preloader;
    QStringList testler;
    QList<int> sonuclar;
    bool mesgulGorunur = false;
    // Declared last, so it is destroyed first, before the objects it refers to.
    std::unique_ptr<TfrmGirisEkrani> pencere;
};

}  // namespace

// Runs in both modes. The terminal number and user code from the installation identity appear in
// the labels and are also copied into the program user.
TEST(TfrmGirisEkrani, ControlsAndTheInstallationIdentity) {
    for (int mod : {0, 1}) {
        SCOPED_TRACE(mod);
        GirisEkrani g(mod);
        TfrmGirisEkrani& w = *g.pencere;
        w.show();
        EXPECT_EQ(w.size(), QSize(370, 463));
        EXPECT_EQ(w.lblVersiyon()->text(), QStringLiteral("Versiyon: ") + app::programVersion());
        EXPECT_EQ(w.lblTerminal()->text(), QStringLiteral("Terminal : 3"));
        EXPECT_EQ(g.user.TerninalNo, 3);
        EXPECT_EQ(g.user.KullaniciKodu, QStringLiteral("120.01.001"));
        EXPECT_EQ(w.chkLocal()->isVisible(), mod == 0);
        EXPECT_EQ(w.chkLocal()->text(), QStringLiteral("Local"));
        EXPECT_EQ(w.chkSifre()->text(), QStringLiteral("Şifremi Hatırla"));
        EXPECT_TRUE(w.lblPortKontrol()->text().contains(QStringLiteral("Port Kontrol")));
        EXPECT_TRUE(w.LinkLabel()->text().contains(QStringLiteral("Yardım")));
        EXPECT_EQ(w.btnEvet()->text(), QStringLiteral("Giriş"));
        EXPECT_TRUE(w.btnEvet()->isDefault());
        EXPECT_EQ(w.btnHayir()->text(), QStringLiteral("Vazgeç"));
        EXPECT_EQ(w.edtKullaniciSifre()->echoMode(), QLineEdit::Password);
        EXPECT_FALSE(w.ImageLogo()->pixmap().isNull());
    }
}

// A stored "-1" checks a box, and a password stored in MetinKodla form is shown decoded in the
// password field. With no stored values, both boxes stay unchecked and the password field stays
// empty.
TEST(TfrmGirisEkrani, ShowingFillsTheRememberedValues) {
    GirisEkrani g(0);
    g.ini("bayi_kodu", QStringLiteral("P01"));
    g.ini("local", QStringLiteral("-1"));
    g.ini("PassChk", QStringLiteral("-1"));
    g.ini("Pass", app::MetinKodla(QStringLiteral("1234")));
    g.pencere->show();
    EXPECT_EQ(g.pencere->edtKullaniciKodu()->text(), QStringLiteral("P01"));
    EXPECT_TRUE(g.pencere->chkLocal()->isChecked());
    EXPECT_TRUE(g.pencere->chkSifre()->isChecked());
    EXPECT_EQ(g.pencere->edtKullaniciSifre()->text(), QStringLiteral("1234"));

    GirisEkrani bos;
    bos.pencere->show();
    EXPECT_FALSE(bos.pencere->chkLocal()->isChecked());
    EXPECT_FALSE(bos.pencere->chkSifre()->isChecked());
    EXPECT_TRUE(bos.pencere->edtKullaniciSifre()->text().isEmpty());
}

// The first check returns 7. The window stays open, shows one warning, returns focus to the
// password field, keeps the code, hides the busy window again and saves nothing. The second check
// returns 0, which accepts the dialog and saves the settings.
TEST(TfrmGirisEkrani, WrongPasswordKeepsTheWindowOpenThenSuccessCloses) {
    GirisEkrani g;
    g.sonuclar = {7, 0};
    TfrmGirisEkrani& w = *g.pencere;
    w.show();
    w.edtKullaniciKodu()->setText(QStringLiteral("120.01.001"));
    w.edtKullaniciSifre()->setText(QStringLiteral("yanlış"));
    w.chkSifre()->setChecked(true);

    w.btnEvet()->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.focusWidget(), w.edtKullaniciSifre());
    EXPECT_EQ(w.edtKullaniciKodu()->text(), QStringLiteral("120.01.001"));
    EXPECT_EQ(g.prompter.uyarilar(), QStringList{QStringLiteral("Şifreniz yanlış tekrar deneyiniz...")});
    EXPECT_FALSE(g.durum.girisYapildi);
    EXPECT_TRUE(g.mesgulGorunur);
    EXPECT_FALSE(g.preloader.isVisible());
    EXPECT_EQ(g.ini("PassChk"), QStringLiteral("<yok>"));  // nothing is remembered before the close

    w.edtKullaniciSifre()->setText(QStringLiteral("1234"));
    w.btnEvet()->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_TRUE(g.durum.girisYapildi);
    EXPECT_EQ(g.testler,
              (QStringList{QStringLiteral("120.01.001/yanlış/1"), QStringLiteral("120.01.001/1234/1")}));
    // The code typed, the terminal number, the Local box (unchecked, so "0") and the remember flag
    // are written when the window closes.
    EXPECT_EQ(g.ini("bayi_kodu"), QStringLiteral("120.01.001"));
    EXPECT_EQ(g.ini("Terminal"), QStringLiteral("3"));
    EXPECT_EQ(g.ini("local"), QStringLiteral("0"));
    EXPECT_EQ(g.ini("PassChk"), QStringLiteral("-1"));
    EXPECT_NE(g.ini("Pass"), QString());
    // A password is saved, but not in the MetinKodla form the window reads back on showing.
    EXPECT_NE(g.ini("Pass"), app::MetinKodla(QStringLiteral("1234")));
}

// Escape rejects the window without running the check. The Local choice is still applied and saved
// as "-1", and because the remember box is unchecked, PassChk becomes "0".
TEST(TfrmGirisEkrani, EscCancelsWithoutLoggingInAndForgetsThePassword) {
    GirisEkrani g(0);
    g.ini("PassChk", QStringLiteral("-1"));
    g.ini("Pass", app::MetinKodla(QStringLiteral("1234")));
    TfrmGirisEkrani& w = *g.pencere;
    w.show();
    w.chkLocal()->setChecked(true);
    w.chkSifre()->setChecked(false);
    QTest::keyClick(w.edtKullaniciKodu(), Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_TRUE(g.testler.isEmpty());
    EXPECT_FALSE(g.durum.girisYapildi);
    EXPECT_TRUE(g.properties->LocalConnection());
    EXPECT_EQ(g.ini("local"), QStringLiteral("-1"));
    EXPECT_EQ(g.ini("PassChk"), QStringLiteral("0"));
    // Pass is present but empty, rather than missing ("<yok>"), so the stored password is cleared
    // rather than removed.
    EXPECT_EQ(g.ini("Pass"), QString());
}

// Return in the code field moves the focus to the password field. Enter in the password field
// moves it further, and neither key triggers the default Giriş button.
TEST(TfrmGirisEkrani, EnterMovesTheFocusInsteadOfLoggingIn) {
    GirisEkrani g;
    TfrmGirisEkrani& w = *g.pencere;
    w.show();
    w.edtKullaniciKodu()->setFocus();
    QTest::keyClick(w.edtKullaniciKodu(), Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), w.edtKullaniciSifre());
    QTest::keyClick(w.edtKullaniciSifre(), Qt::Key_Enter);
    EXPECT_NE(w.focusWidget(), w.edtKullaniciSifre());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(g.testler.isEmpty());
}

// A JPEG served under the company address replaces the logo with its own 64 by 32 pixels. A body
// that is not an image leaves the built-in picture, which is still not empty.
TEST(TfrmGirisEkrani, LoginPictureIsDownloadedOrTheBuiltInOneShown) {
    QImage resim(64, 32, QImage::Format_RGB32);
    resim.fill(Qt::darkBlue);
    QByteArray jpeg;
    QBuffer tampon(&jpeg);
    // The picture is encoded in memory, so the test server can serve real JPEG bytes.
    ASSERT_TRUE(resim.save(&tampon, "JPG"));

    struct Case {
        const char* ad;
        QByteArray govde;
        bool indirilen;
    };
    for (const Case& c : {Case{"jpeg", jpeg, true}, Case{"bozuk", "resim degil", false}}) {
        SCOPED_TRACE(c.ad);
        TestHttpSunucu sunucu;
        // The picture is requested under this path on the address given as CompanyWeb, and the
        // server answers with status 200 and the case's body.
        sunucu.cevaplar.insert("/tezgo/giris.jpg", {200, c.govde, {}, false});
        GirisEkrani g(1, true, sunucu.adres(""));
        g.pencere->show();
        const QSize boyut = g.pencere->ImageLogo()->pixmap().size();
        // Only the downloaded picture has exactly this size, so size equality shows which picture
        // is being displayed.
        EXPECT_EQ(boyut == QSize(64, 32), c.indirilen);
        EXPECT_FALSE(boyut.isEmpty());
    }
}

// Port 10255 is checked first, then the given port. Each result shows either the open or the
// closed lamp of its pair. Port 0 is never tried and shows closed.
TEST(TfrmTransfer, LampsFollowThePortTests) {
    struct Case {
        bool tezgo, sql;
        int port;
    };
    for (const Case& c : {Case{true, false, 1433}, Case{false, true, 1433}, Case{true, true, 0}}) {
        SCOPED_TRACE(c.port);
        QStringList cagrilar;
        app::TfrmTransfer w(QStringLiteral("sunucu"), c.port, [&](const QString& host, int port) {
            cagrilar << QStringLiteral("%1:%2").arg(host).arg(port);
            // The fake tester answers for 10255 with one flag and for every other port with the
            // other, so the two lamps can disagree.
            return port == 10255 ? c.tezgo : c.sql;
        });
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Port Kontrol"));
        EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        w.show();
        // Right after show() every lamp is still hidden, so the tests have not run yet.
        for (QLabel* l : {w.imgTezgoAcik(), w.imgTezgoKapali(), w.imgSqlAcik(), w.imgSqlKapali()})
            EXPECT_FALSE(l->isVisible());
        // The tests complete after show() returns, so the check waits until the first pair has a
        // lamp lit.
        QTRY_VERIFY(w.imgTezgoAcik()->isVisible() || w.imgTezgoKapali()->isVisible());
        EXPECT_EQ(w.imgTezgoAcik()->isVisible(), c.tezgo);
        EXPECT_EQ(w.imgTezgoKapali()->isVisible(), !c.tezgo);
        // The second lamp shows open only when its test passes and the port is above zero.
        const bool sqlAcik = c.sql && c.port > 0;
        EXPECT_EQ(w.imgSqlAcik()->isVisible(), sqlAcik);
        EXPECT_EQ(w.imgSqlKapali()->isVisible(), !sqlAcik);
        // One after the other; an unreadable port is not tried.
        QStringList beklenen{QStringLiteral("sunucu:10255")};
        if (c.port > 0)
            beklenen << QStringLiteral("sunucu:%1").arg(c.port);
        EXPECT_EQ(cagrilar, beklenen);
        // Only the two caption labels carry text; the lamps are labels without text.
        QStringList satirlar;
        for (QLabel* l : w.findChildren<QLabel*>())
            if (!l->text().isEmpty())
                satirlar << l->text();
        EXPECT_EQ(satirlar, (QStringList{QStringLiteral("Tezgo Port"), QStringLiteral("SQL Port")}));
    }
}
