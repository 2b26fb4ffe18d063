#include "app/ErrorHandler.h"
#include "app/Installation.h"
#include "app/Oturum.h"
#include "app/TDataListeModul.h"
#include "embedded/EmbeddedDatabase.h"
#include "program/Baglantilar.h"
#include "program/demo/DemoInstallation.h"
#include "program/demo/odeme/OdemeSunucusu.h"
#include "program/demo/odeme/OdemeSunucusuHazirla.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QTcpServer>

#include <memory>

namespace {

// One demo workstation folder whose data both sessions share, with the dealer who logs in.
struct Kurulum {
    TempFolder dir;
    app::KurulumKimligi kimlik;

    Kurulum() {
        EXPECT_TRUE(
            app::writeDemoInstallation(dir.path(), app::DemoWorkstation::Customer, QStringLiteral(".")).ok);
        // The identity read back supplies the database files opened below and the user code and
        // terminal number that each Program copies into its user.
        kimlik = *app::Installation(dir.path()).readIdentity().kimlik;
        embedded::EmbeddedDatabase d({kimlik.sirketDosyasi, kimlik.netsisDosyasi});
        d.open();
        // The password is stored as the upper-case hex MD5 of "1234", so the login with the plain
        // text "1234" in Program is expected to be accepted.
        const QString sifre =
            QString::fromLatin1(QCryptographicHash::hash("1234", QCryptographicHash::Md5).toHex()).toUpper();
        d.native().execute(
            QStringLiteral("INSERT INTO TB_CARISABIT (CARI_KOD, PLASIYER_KODU, IS_AKTIF, sifre1) "
                           "VALUES ('120.01.001', 'P01', 1, :S)"),
            {{QStringLiteral("S"), sifre}});
        // Terminal 1 for the same account matches the terminal number passed to
        // KullaniciGirisTest.
        d.native().execute(
            QStringLiteral("INSERT INTO TB_TERMINAL (KULLANICI_KODU, ISPLASIYER, TERMINAL_NO, "
                           "SIPARIS_GECME, ARAMA_YAPSIN) VALUES ('120.01.001', 0, 1, 1, 1)"));
    }
};

// A logged-in program's session on the shared data.
struct Program {
    app::TProperties properties;
    app::TProgramUser user;
    app::TDataListeModul dataModule;
    ScriptedPrompter prompter;
    app::ErrorHandler hataIsleyici;
    // Declared last because members are built in declaration order, and the session takes
    // references to the five members above it.
    app::Oturum oturum{properties, user, dataModule, prompter, hataIsleyici};

    Program(const Kurulum& k, const QString& sanalPosUrl)
        : properties(app::Installation(k.dir.path()), k.kimlik),
          dataModule(properties, user, program::kurulumBaglantilari(k.kimlik)),
          hataIsleyici(k.dir.file(QStringLiteral("Ordavia.log")), QStringLiteral("1.0.0.0"), {}) {
        user.KullaniciKodu = k.kimlik.kullaniciKodu;
        user.TerninalNo = k.kimlik.terminalNo;
        EXPECT_EQ(dataModule.KullaniciGirisTest(QStringLiteral("120.01.001"), QStringLiteral("1234"), 1),
                  app::GirisKabul);
        // Set after the login, so each test chooses the address per session.
        properties.SanalPosUrl = sanalPosUrl;
    }

    bool dinliyor() const {
        // The server is looked up as a child of the session; no child, or one that is not
        // listening, counts as not serving.
        auto* s = oturum.findChild<demo::odeme::OdemeSunucusu*>();
        return s && s->dinliyor();
    }
};

// Asks the system for a free loopback port; the probe server closes when s goes out of scope, so
// the port is open for the server under test.
quint16 bosPort() {
    QTcpServer s;
    EXPECT_TRUE(s.listen(QHostAddress::LocalHost));
    return s.serverPort();
}

}  // namespace

TEST(OdemeSunucusunuHazirla, OneOfTwoProgramsServesThePageAndTheOtherTakesOverWhenItCloses) {
    Kurulum k;
    const QString adres = QStringLiteral("http://127.0.0.1:%1/").arg(bosPort());
    // Kept on the heap so that reset() can end the first session partway through the test.
    auto ilk = std::make_unique<Program>(k, adres);
    Program ikinci(k, adres);

    EXPECT_TRUE(demo::odemeSunucusunuHazirla(ilk->oturum));
    EXPECT_TRUE(ilk->dinliyor());
    EXPECT_TRUE(demo::odemeSunucusunuHazirla(ilk->oturum));  // again: nothing changes

    // The call succeeds even though this session does not listen, because the first session
    // already serves the page.
    EXPECT_TRUE(demo::odemeSunucusunuHazirla(ikinci.oturum));
    EXPECT_FALSE(ikinci.dinliyor());

    // Destroying the first session releases the port, so the next call in the second session can
    // bind it.
    ilk.reset();
    EXPECT_TRUE(demo::odemeSunucusunuHazirla(ikinci.oturum));
    EXPECT_TRUE(ikinci.dinliyor());
}

TEST(OdemeSunucusunuHazirla, ServesNothingForAnotherAddress) {
    Kurulum k;
    const QString port = QString::number(bosPort());
    for (const QString& adres :
         {QStringLiteral("https://sanalpos.belmora.com.tr/odeme/"), QStringLiteral("http://127.0.0.1/"),
          QStringLiteral("https://127.0.0.1:%1/").arg(port), QStringLiteral("http://10.1.2.3:%1/").arg(port),
          QString()}) {
        SCOPED_TRACE(adres.toStdString());
        Program p(k, adres);
        EXPECT_FALSE(demo::odemeSunucusunuHazirla(p.oturum));
        EXPECT_FALSE(p.dinliyor());
    }
}
