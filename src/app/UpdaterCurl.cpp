/*
 * Downloads one file of the update folder through libcurl. indir first re-checks the configured
 * address with adresSorunu, builds the percent-encoded URL with adres, then sets up a CurlOturumu
 * session limited to the address's own protocol and runs it. The write callback yaz and the
 * progress callback ilerle share one Aktarim record on indir's stack; it counts the bytes written,
 * enforces the size cap and records why a transfer was stopped. After the run those flags are read
 * before curl's result code, so a cap, a cancel or a disk failure is reported as itself rather
 * than as curl's generic write error.
 */
#include "UpdaterCurl.h"

#include "CurlOturumu.h"

#include <QIODevice>
#include <QStringList>

namespace app {

namespace {

// Passed to the session as its stall limit in seconds.
constexpr int kYavasHizSuresiSn = 60;

// State shared by both callbacks for one indir call; curl gets a pointer to it, so it is only
// valid while oturum.calistir runs.
struct Aktarim {
    QIODevice* hedef = nullptr;
    qint64 enFazla = 0;
    qint64 yazilan = 0;
    bool fazlaBuyuk = false;
    bool yazilamadi = false;
    bool iptal = false;
    const GuncellemeKaynagi::AlinanBildirimi* ilerleme = nullptr;
};

// Returning anything other than the chunk size makes curl abort with a write error, and the flag
// tells indir which cause it was. Example: enFazla 100, yazilan 90, a 20-byte chunk gives 110 >
// 100, so none of that chunk is written and the target never holds more than enFazla bytes.
size_t yaz(char* data, size_t size, size_t count, void* user) {
    auto* a = static_cast<Aktarim*>(user);
    const qint64 n = static_cast<qint64>(size * count);
    if (a->yazilan + n > a->enFazla) {
        a->fazlaBuyuk = true;
        return 0;  // curl stops with a write error
    }
    if (a->hedef->write(data, n) != n) {
        a->yazilamadi = true;
        return 0;
    }
    a->yazilan += n;
    return static_cast<size_t>(n);
}

// curl's own totals are ignored; the callback reports yazilan, the bytes actually written. An
// empty std::function means carry on; a non-zero return makes curl abort the transfer.
int ilerle(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* a = static_cast<Aktarim*>(user);
    if (*a->ilerleme && !(*a->ilerleme)(a->yazilan)) {
        a->iptal = true;
        return 1;
    }
    return 0;
}

}  // namespace

CurlGuncellemeKaynagi::CurlGuncellemeKaynagi(CurlKaynakAyari ayar) : m_ayar(std::move(ayar)) {}

QString CurlGuncellemeKaynagi::adresSorunu(const QUrl& sunucu, bool hesapVar, bool duzHttpIzni) {
    const QString scheme = sunucu.scheme().toLower();
    const bool tlsli = scheme == QLatin1String("ftpes") || scheme == QLatin1String("https");
    const bool duz = scheme == QLatin1String("ftp") || (duzHttpIzni && scheme == QLatin1String("http"));
    // RemoveUserInfo keeps any user name or password in the address out of the text shown to the
    // user.
    const QString gosterilen = sunucu.toString(QUrl::RemoveUserInfo);
    if (!sunucu.isValid() || sunucu.host().isEmpty() || !(tlsli || duz))
        return QStringLiteral(
                   "Güncelleme sunucusu \"%1\" geçerli değil; ftpes:// (TLS'li FTP), https:// "
                   "ya da hesapsız ftp:// ile başlamalı.")
            .arg(gosterilen);
    if (!sunucu.userInfo().isEmpty())
        return QStringLiteral("Güncelleme sunucusunun adresi kullanıcı bilgisi içermemeli.");
    if (hesapVar && !tlsli)
        return QStringLiteral(
                   "Güncelleme sunucusu \"%1\" TLS kullanmıyor; hesabın şifresi ağda açık "
                   "giderdi. Hesapla bağlanılan sunucunun adresi ftpes:// (TLS'li FTP) ya da "
                   "https:// ile başlamalı.")
            .arg(gosterilen);
    return {};
}

QString CurlGuncellemeKaynagi::adres(const QString& yol) const {
    QUrl sunucu = m_ayar.sunucu;
    // libcurl knows explicit TLS as an option of ftp://, not as a scheme of its own.
    if (sunucu.scheme().compare(QLatin1String("ftpes"), Qt::CaseInsensitive) == 0)
        sunucu.setScheme(QStringLiteral("ftp"));
    QString base = sunucu.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment |
                                   QUrl::StripTrailingSlash | QUrl::FullyEncoded);
    QStringList parts{QString::fromLatin1(QUrl::toPercentEncoding(m_ayar.klasor))};
    for (const QString& part : yol.split(QLatin1Char('/')))
        parts << QString::fromLatin1(QUrl::toPercentEncoding(part));
    return base + QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

IndirmeSonucu CurlGuncellemeKaynagi::indir(const QString& yol, QIODevice& hedef, qint64 enFazla,
                                           const AlinanBildirimi& ilerleme) {
    // Either field being non-empty counts as an account, so the TLS rule applies even to a
    // password without a user name.
    const bool hesapVar = !m_ayar.kullanici.isEmpty() || !m_ayar.sifre.isEmpty();
    const QString sorun = adresSorunu(m_ayar.sunucu, hesapVar, m_ayar.duzHttpIzni);
    if (!sorun.isEmpty())
        return {IndirmeSonucu::Durum::Hata, sorun};
    CurlOturumu oturum;
    if (!oturum)
        return {IndirmeSonucu::Durum::Hata, QStringLiteral("İndirme başlatılamadı.")};

    Aktarim aktarim;
    aktarim.hedef = &hedef;
    aktarim.enFazla = enFazla;
    aktarim.ilerleme = &ilerleme;
    const QByteArray url = adres(yol).toUtf8();
    CURL* c = oturum.handle();
    const QString scheme = m_ayar.sunucu.scheme().toLower();
    // Only the address's own protocol: no redirect or odd URL reaches another one.
    const QByteArray protokol =
        scheme == QLatin1String("ftpes") ? QByteArrayLiteral("ftp") : scheme.toLatin1();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, protokol.constData());
    if (scheme == QLatin1String("ftpes"))
        oturum.tlsZorunlu(m_ayar.caDosyasi);  // AUTH TLS before USER, data channel protected too
    else
        oturum.sertifikaDenetle(m_ayar.caDosyasi);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    // With FAILONERROR an HTTP status of 400 or above fails the transfer instead of writing the
    // server's error page into hedef.
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    oturum.baglantiSuresi(m_ayar.baglantiSuresiSn);
    // A stalled transfer ends instead of hanging the wizard.
    oturum.durgunlukSiniri(kYavasHizSuresiSn);
    // Passive mode (no PORT) is curl's default for FTP; it is what firewalls let through.
    curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 1L);
    // Credentials are set only when there is a user name; a password alone is never sent.
    if (!m_ayar.kullanici.isEmpty())
        oturum.hesap(m_ayar.kullanici, m_ayar.sifre);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &yaz);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &aktarim);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &ilerle);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &aktarim);
    // The transfer-info callback is only called once NOPROGRESS is off.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);

    const CURLcode code = oturum.calistir();
    // A cap or a cancel also makes calistir return an error code, so these flags are checked
    // before code.
    if (aktarim.iptal)
        return {IndirmeSonucu::Durum::Iptal, {}};
    if (aktarim.fazlaBuyuk)
        return {IndirmeSonucu::Durum::FazlaBuyuk, {}};
    if (aktarim.yazilamadi)
        return {IndirmeSonucu::Durum::Hata, QStringLiteral("\"%1\" diske yazılamadı.").arg(yol)};
    if (code != CURLE_OK) {
        const QString neden = oturum.hataMetni(code).trimmed();
        return {IndirmeSonucu::Durum::Hata,
                QStringLiteral("Güncelleme sunucusundan \"%1\" alınamadı: %2").arg(yol, neden)};
    }
    // Empty braces give Durum::Tamam with no message.
    return {};
}

}  // namespace app
