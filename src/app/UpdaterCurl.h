#pragma once

#include "Updater.h"

#include <QString>
#include <QUrl>

namespace app {

struct CurlKaynakAyari {
    // "ftpes://host" (FTP over explicit TLS: port 21 unless given, passive mode),
    // "https://host[/path]", or "ftp://host" for a server read without an account
    QUrl sunucu;
    QString klasor;     // the installation's folder on the server (CompanyBr)
    QString kullanici;  // plain texts, already decoded
    QString sifre;
    // Plain HTTP carries no secret here (the description is signed), but nothing in a real
    // installation needs it; only tests running a local web server turn it on.
    bool duzHttpIzni = false;
    // A CA bundle to trust instead of the system's; only tests with their own certificate use it.
    QString caDosyasi;
    int baglantiSuresiSn = 20;
};

// The update folder on an FTP or HTTPS server, read with libcurl.
class CurlGuncellemeKaynagi final : public GuncellemeKaynagi {
public:
    explicit CurlGuncellemeKaynagi(CurlKaynakAyari ayar);

    // Why this server address cannot be used, or empty. An account (`hesapVar`) is only ever
    // sent over TLS: with one, a plain ftp:// or http:// address is refused.
    static QString adresSorunu(const QUrl& sunucu, bool hesapVar, bool duzHttpIzni);

    IndirmeSonucu indir(const QString& yol, QIODevice& hedef, qint64 enFazla,
                        const AlinanBildirimi& ilerleme) override;

private:
    QString adres(const QString& yol) const;

    CurlKaynakAyari m_ayar;
};

}  // namespace app
