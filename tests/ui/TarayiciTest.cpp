/*
 * Tests the payment browser's address policy and its widget behaviour when the engine is missing
 * or not yet started. The policy is built from the first payment page; each later address is shown
 * inside, sent outside or refused. Address-line texts are checked for each connection state. The
 * widget tests inject an external opener and a notifier, so no real browser is launched.
 */
#include "ui/web/GomuluTarayici.h"
#include "ui/web/TarayiciPolitikasi.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

using ui::web::GomuluTarayici;
using ui::web::TarayiciPolitikasi;
using Karar = TarayiciPolitikasi::Karar;

TEST(TarayiciPolitikasi, YalnizOdemeSitesiGosterilirBaskaSemaAcilmaz) {
    // The policy's reference site is this page's scheme, host and port; an https address with no
    // port counts as port 443.
    const TarayiciPolitikasi p(QUrl(QStringLiteral("https://pos.belmora.com.tr/Home/IndexNewLite?SiparisOnNo=7")));
    // Each row gives the address, whether it is the program's own first load, and the expected
    // decision. Refused schemes stay refused even on the first load.
    const struct {
        const char* adres;
        bool ilk;
        Karar karar;
    } durumlar[] = {
        {"https://pos.belmora.com.tr/Odeme/Onay", false, Karar::Goster},
        {"https://POS.belmora.com.tr:443/x", false, Karar::Goster},
        {"http://pos.belmora.com.tr/x", false, Karar::Disarida},        // another port: another site
        {"https://pos.belmora.com.tr:8443/x", false, Karar::Disarida},
        {"https://www.belmora.com.tr/kvkk", false, Karar::Disarida},
        {"https://baska.example/", true, Karar::Goster},                 // the program's own load
        {"file:///etc/passwd", false, Karar::Reddet},
        {"file:///etc/passwd", true, Karar::Reddet},
        {"javascript:alert(1)", false, Karar::Reddet},
        {"data:text/html,<b>x</b>", false, Karar::Reddet},
        {"ftp://pos.belmora.com.tr/", false, Karar::Reddet},
        {"https:///eksik-host", true, Karar::Reddet},
    };
    // The address is streamed into the failure message so a failing row can be identified.
    for (const auto& d : durumlar)
        EXPECT_EQ(p.karar(QUrl(QLatin1String(d.adres)), d.ilk), d.karar) << d.adres;
}

TEST(TarayiciPolitikasi, AdresSatiriHostuVeGuveniSoyler) {
    const QUrl https(QStringLiteral("https://pos.belmora.com.tr/a"));
    EXPECT_EQ(TarayiciPolitikasi::adresSatiri(https, false),
              QStringLiteral("pos.belmora.com.tr  —  Güvenli bağlantı (sertifika geçerli)"));
    // With the certificate flag set, the given reason is appended to the line.
    EXPECT_EQ(TarayiciPolitikasi::adresSatiri(https, true, QStringLiteral("süresi dolmuş")),
              QStringLiteral("pos.belmora.com.tr  —  Sertifika doğrulanamadı, sayfa gösterilmedi: süresi dolmuş"));
    EXPECT_EQ(TarayiciPolitikasi::adresSatiri(QUrl(QStringLiteral("http://pos.belmora.com.tr/a")), false),
              QStringLiteral("pos.belmora.com.tr  —  Şifresiz bağlantı: kart bilgisi girmeyiniz"));
    // A loopback http address keeps its port in the host part and gets the local test-page
    // wording.
    EXPECT_EQ(TarayiciPolitikasi::adresSatiri(QUrl(QStringLiteral("http://127.0.0.1:8081/sanalpos3")), false),
              QStringLiteral("127.0.0.1:8081  —  Bu bilgisayardaki deneme sayfası (şifresiz bağlantı)"));
}

// Without the engine the page goes to the default browser and the user is told once; an address
// that is no web page is never opened.
TEST(GomuluTarayici, MotorsuzVarsayilanTarayiciyaGiderBirKezSoylenir) {
    GomuluTarayici t;
    // Forces the path without the engine, even in builds where it was compiled.
    t.setMotorKullanma(true);
    QList<QUrl> acilan;
    QStringList soylenen;
    // Records opened addresses instead of launching a browser; returning true reports success.
    t.setDisAcici([&](const QUrl& u) {
        acilan << u;
        return true;
    });
    t.setBildirim([&](const QString& m) { soylenen << m; });
    const QUrl sayfa(QStringLiteral("https://pos.belmora.com.tr/Home/IndexNewLite?SiparisOnNo=7"));
    t.yukle(sayfa);
    // The reload sends the same page outside again, so it appears twice. The file address is
    // refused and adds nothing.
    t.yenile();
    t.yukle(QUrl(QStringLiteral("file:///etc/passwd")));
    EXPECT_EQ(acilan, (QList<QUrl>{sayfa, sayfa}));
    EXPECT_EQ(soylenen.size(), 1);
    EXPECT_FALSE(t.gomulu());
    EXPECT_EQ(t.findChild<QLabel*>(QStringLiteral("lblTarayiciBilgi"))->text(),
              QStringLiteral("Ödeme sayfası varsayılan tarayıcıda açıldı."));
}

// The engine is started only when the browser is first shown: a page loaded while the tab is
// hidden creates nothing.
TEST(GomuluTarayici, MotorIlkGosterimdeKurulur) {
    if (!GomuluTarayici::motorDerlendi())
        GTEST_SKIP() << "tarayıcı motoru derlenmemiş";
    GomuluTarayici t;
    int disari = 0;
    // Any call to the opener would raise the counter above zero.
    t.setDisAcici([&](const QUrl&) { return ++disari > 0; });
    t.yukle(QUrl(QStringLiteral("https://pos.belmora.com.tr/")));
    EXPECT_EQ(t.findChild<QWidget*>(QStringLiteral("webTarayici")), nullptr);
    EXPECT_EQ(disari, 0);
    // The widget reports embedded mode because the engine exists, though it has not been created
    // yet.
    EXPECT_TRUE(t.gomulu());
    EXPECT_TRUE(t.adresSatiri().startsWith(QStringLiteral("pos.belmora.com.tr")));
}

}  // namespace
