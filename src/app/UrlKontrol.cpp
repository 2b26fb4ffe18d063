#include "UrlKontrol.h"

#include <QDir>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>

#include <memory>

namespace app {

namespace {

// A login picture larger than this is not a login picture; stop before it fills the disk.
constexpr qint64 kEnBuyukResim = 16 * 1024 * 1024;

QString tamAdres(const QString& adres) {
    const QString kucuk = adres.toLower();
    if (!kucuk.contains(QLatin1String("https://")) && !kucuk.contains(QLatin1String("http://")))
        return QStringLiteral("http://") + adres;
    return adres;
}

QNetworkRequest istek(const QUrl& url, bool yonlendirmeyiIzle) {
    QNetworkRequest r(url);
    r.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("InetURL:/1.0"));
    r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    r.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Proxies between us and the server must not answer from their cache either.
    r.setRawHeader(QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-cache"));
    r.setRawHeader(QByteArrayLiteral("Pragma"), QByteArrayLiteral("no-cache"));
    // The check must see a 302 itself; the download may follow it, but never from https to http.
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, yonlendirmeyiIzle
                                                                 ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                                 : QNetworkRequest::ManualRedirectPolicy);
    return r;
}

void bekle(QEventLoop& loop, const QNetworkReply& reply, int beklemeMs) {
    if (reply.isFinished())
        return;
    QTimer sure;
    sure.setSingleShot(true);
    QObject::connect(&sure, &QTimer::timeout, &loop, &QEventLoop::quit);
    sure.start(beklemeMs);
    // The caller is often a window that must not react to clicks while it waits.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

bool UrlKontrol(const QString& adres, int beklemeMs) {
    const QUrl url(tamAdres(adres));
    if (!url.isValid() || url.host().isEmpty())
        return false;

    QNetworkAccessManager erisim;
    QEventLoop loop;
    QString durum;
    std::unique_ptr<QNetworkReply> cevap(erisim.get(istek(url, false)));
    // Only the status line matters; stop as soon as the headers are in rather than reading a body.
    const auto durumuOku = [&] {
        const QVariant kod = cevap->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (kod.isValid()) {
            durum = QString::number(kod.toInt());
            loop.quit();
        }
    };
    QObject::connect(cevap.get(), &QNetworkReply::metaDataChanged, &loop, durumuOku);
    QObject::connect(cevap.get(), &QNetworkReply::finished, &loop, [&] {
        durumuOku();
        loop.quit();
    });
    if (!cevap->isFinished())
        durumuOku();
    if (durum.isEmpty())
        bekle(loop, *cevap, beklemeMs);
    cevap->abort();
    return durum == QLatin1String("200") || durum == QLatin1String("302");
}

QString GirisResmiIndir(bool girisResmi, const QString& companyWeb, const QString& programKlasoru,
                        int beklemeMs) {
    if (!girisResmi)
        return {};
    const QString adres = companyWeb + QStringLiteral("/tezgo/giris.jpg");
    if (!UrlKontrol(adres, beklemeMs))
        return {};
    QDir klasor(programKlasoru);
    if (!klasor.mkpath(QStringLiteral("Media")))
        return {};

    QNetworkAccessManager erisim;
    QEventLoop loop;
    std::unique_ptr<QNetworkReply> cevap(erisim.get(istek(QUrl(tamAdres(adres)), true)));
    QObject::connect(cevap.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(cevap.get(), &QNetworkReply::downloadProgress, &loop, [&](qint64 alinan, qint64) {
        if (alinan > kEnBuyukResim)
            cevap->abort();
    });
    bekle(loop, *cevap, beklemeMs);
    if (!cevap->isFinished()) {
        cevap->abort();
        return {};
    }
    const int kod = cevap->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (cevap->error() != QNetworkReply::NoError || kod != 200)
        return {};
    const QByteArray veri = cevap->readAll();
    if (veri.isEmpty())
        return {};

    // Written in one step: a half-written picture from an interrupted run would be shown next time.
    const QString yol = klasor.filePath(QStringLiteral("Media/Giris.jpg"));
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(veri) != veri.size() || !dosya.commit())
        return {};
    return yol;
}

}  // namespace app
