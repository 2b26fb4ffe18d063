#pragma once

#include "Updater.h"

#include <QString>
#include <QUrl>

namespace app {

struct CurlKaynakAyari {
    QUrl sunucu;        // "ftp://host" (port 21 unless given, passive mode) or "https://host[/path]"
    QString klasor;     // the installation's folder on the server (CompanyBr)
    QString kullanici;  // plain texts, already decoded
    QString sifre;
    // Plain HTTP carries no secret here (the description is signed), but nothing in a real
    // installation needs it; only tests running a local web server turn it on.
    bool duzHttpIzni = false;
    int baglantiSuresiSn = 20;
};

// The update folder on an FTP or HTTPS server, read with libcurl.
class CurlGuncellemeKaynagi final : public GuncellemeKaynagi {
public:
    explicit CurlGuncellemeKaynagi(CurlKaynakAyari ayar);

    // Why this server address cannot be used, or empty.
    static QString adresSorunu(const QUrl& sunucu, bool duzHttpIzni);

    IndirmeSonucu indir(const QString& yol, QIODevice& hedef, qint64 enFazla,
                        const AlinanBildirimi& ilerleme) override;

private:
    QString adres(const QString& yol) const;

    CurlKaynakAyari ayar_;
};

}  // namespace app
