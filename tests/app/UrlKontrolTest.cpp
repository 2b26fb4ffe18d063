/*
 * Tests app::UrlKontrol and app::GirisResmiIndir against a local TestHttpSunucu: cevaplar maps a
 * request path to a status, a body, a Location target and a flag, and istekler records each raw
 * request received. The checks pin down that only 200 and 302 pass and that a 302 is not followed.
 * They also cover the headers sent, an added http scheme, and false results for closed ports,
 * silent servers and empty addresses. GirisResmiIndir must save the picture into Media/Giris.jpg
 * and return that path, or return empty.
 */
#include "app/UrlKontrol.h"
#include "support/TempDir.h"
#include "support/TestHttpSunucu.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTcpServer>

TEST(UrlKontrol, AcceptsOnly200And302) {
    TestHttpSunucu sunucu;
    sunucu.cevaplar.insert("/ok", {200, "merhaba", {}, false});
    // /yok has no entry, so a result of true here proves the 302 is accepted without fetching its
    // target.
    sunucu.cevaplar.insert("/tasi", {302, {}, "/yok", false});
    // A 301 to a working page still gives false, so only 302 counts as a good redirect.
    sunucu.cevaplar.insert("/kalici", {301, {}, "/ok", false});
    sunucu.cevaplar.insert("/hata", {500, "x", {}, false});

    struct Case {
        const char* yol;
        bool beklenen;
    };
    for (const Case& c : {Case{"/ok", true}, Case{"/tasi", true}, Case{"/kalici", false}, Case{"/yok", false},
                          Case{"/hata", false}}) {
        SCOPED_TRACE(c.yol);
        EXPECT_EQ(app::UrlKontrol(sunucu.adres(c.yol), 3000), c.beklenen);
    }
    // The 302 is answered itself, not the page it points to (which would be a 404 here).
    ASSERT_EQ(sunucu.istekler.size(), 5);

    // Lowercasing makes the header checks ignore the case the client used.
    const QByteArray ilk = sunucu.istekler.first().toLower();
    EXPECT_TRUE(ilk.contains("user-agent: ineturl:/1.0\r\n"));
    EXPECT_TRUE(ilk.contains("cache-control: no-cache"));
}

TEST(UrlKontrol, AddressWithoutSchemeGetsHttp) {
    TestHttpSunucu sunucu;
    sunucu.cevaplar.insert("/ok", {200, {}, {}, false});
    // Dropping the first seven characters leaves host:port/ok with no scheme.
    const QString adres = sunucu.adres("/ok").mid(int(qstrlen("http://")));
    EXPECT_TRUE(app::UrlKontrol(adres, 3000));
    // An uppercase scheme must still be accepted.
    EXPECT_TRUE(app::UrlKontrol(
        sunucu.adres("/ok").replace(QStringLiteral("http://"), QStringLiteral("HTTP://")), 3000));
}

TEST(UrlKontrol, UnreachableOrSilentServersGiveFalseWithinTheWait) {
    // The port comes from a server that closes at the end of the block, so nothing listens there
    // and the connection is refused.
    quint16 kapaliPort = 0;
    {
        QTcpServer gecici;
        ASSERT_TRUE(gecici.listen(QHostAddress::LocalHost));
        kapaliPort = gecici.serverPort();
    }
    EXPECT_FALSE(app::UrlKontrol(QStringLiteral("http://127.0.0.1:%1/ok").arg(kapaliPort), 3000));

    TestHttpSunucu sunucu;
    sunucu.cevaplar.insert("/bekle", {200, {}, {}, true});
    // With the last field true the server never answers, and a 300 wait must end in false rather
    // than blocking.
    EXPECT_FALSE(app::UrlKontrol(sunucu.adres("/bekle"), 300));

    EXPECT_FALSE(app::UrlKontrol(QString(), 300));
}

TEST(GirisResmiIndir, DownloadsIntoMediaBesideTheProgram) {
    TempFolder dir;
    TestHttpSunucu sunucu;
    // The explicit size of 20 takes the 19 characters plus the literal's terminating zero byte, so
    // the file is compared byte for byte.
    const QByteArray resim("\xFF\xD8\xFF\xE0 resim baytlari", 20);
    sunucu.cevaplar.insert("/tezgo/giris.jpg", {200, resim, {}, false});

    // The base address has an empty path; the function adds /tezgo/giris.jpg itself.
    const QString yol = app::GirisResmiIndir(true, sunucu.adres(""), dir.path(), 3000);
    EXPECT_EQ(yol, dir.file(QStringLiteral("Media/Giris.jpg")));
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), resim);
}

TEST(GirisResmiIndir, FallsBackWhenSwitchedOffOrRefused) {
    TempFolder dir;
    TestHttpSunucu sunucu;
    sunucu.cevaplar.insert("/tezgo/giris.jpg", {200, "resim", {}, false});

    EXPECT_TRUE(app::GirisResmiIndir(false, sunucu.adres(""), dir.path(), 3000).isEmpty());
    // When switched off, not even the check reaches the server.
    EXPECT_TRUE(sunucu.istekler.isEmpty());

    sunucu.cevaplar.insert("/tezgo/giris.jpg", {404, "yok", {}, false});
    EXPECT_TRUE(app::GirisResmiIndir(true, sunucu.adres(""), dir.path(), 3000).isEmpty());
    // A refused download must leave no file behind.
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("Media/Giris.jpg"))));

    // Accepted by the check, but the picture itself is empty.
    sunucu.cevaplar.insert("/tezgo/giris.jpg", {200, {}, {}, false});
    EXPECT_TRUE(app::GirisResmiIndir(true, sunucu.adres(""), dir.path(), 3000).isEmpty());
}
