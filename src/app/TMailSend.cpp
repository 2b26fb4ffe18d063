/*
 * Builds an HTML error-report mail and sends it over SMTP through libcurl. mimeMesaji assembles
 * the message: Date, From, To, Subject and Message-ID headers, then the body converted to
 * iso-8859-9 and made quoted-printable. Header text that is not plain printable ASCII becomes RFC
 * 2047 encoded words. SendMesaj first checks the host, the recipients and every address, including
 * the sender. It then hands the finished message to curl through a read callback over an in-memory
 * buffer. hataRaporuGonder decodes the stored mail password, builds a TMailSend from the Posta
 * settings and returns lastError() through its optional out-parameter.
 */
#include "TMailSend.h"

#include "CurlOturumu.h"
#include "IniFile.h"
#include "Installation.h"
#include "SettingsCipher.h"
#include "textcoding/Windows1254.h"

#include <QLocale>
#include <QUuid>

#include <algorithm>
#include <cstring>
#include <memory>

namespace app {

namespace {

// The two limits are handed to the CurlOturumu session just before the transfer runs.
constexpr int kBaglantiSuresi = 20;  // seconds to reach the server
constexpr int kToplamSure = 120;     // seconds for the whole exchange
// The longest encoded line quotedPrintable emits, counting the trailing '=' of a soft break but
// not the CRLF.
constexpr qsizetype kSatirSiniri = 76;
// Names the charset in both the Content-Type header and every encoded word, so it must match what
// iso88599 produces.
const QByteArray kCharset = QByteArrayLiteral("iso-8859-9");
const QByteArray kCrlf = QByteArrayLiteral("\r\n");

// ISO-8859-9 is Latin-1 with six Turkish letters in place of six Icelandic ones. Our own table,
// because a Qt build without ICU has no codec for it.
QByteArray iso88599(const QString& metin) {
    // Each character yields exactly one byte, so the output is as long as the text in code points.
    // Anything the charset cannot hold becomes '?'.
    QByteArray out;
    out.reserve(metin.size());
    for (const char32_t c : metin.toUcs4()) {
        switch (c) {
            case U'Ğ':
                out.append(char(0xD0));
                continue;
            case U'İ':
                out.append(char(0xDD));
                continue;
            case U'Ş':
                out.append(char(0xDE));
                continue;
            case U'ğ':
                out.append(char(0xF0));
                continue;
            case U'ı':
                out.append(char(0xFD));
                continue;
            case U'ş':
                out.append(char(0xFE));
                continue;
            // In Latin-1 these code points would pass straight through as the same bytes. Here
            // those bytes now mean the Turkish letters, so the originals are replaced rather than
            // silently turned into different letters.
            case 0xD0:
            case 0xDD:
            case 0xDE:
            case 0xF0:
            case 0xFD:
            case 0xFE:
                out.append('?');  // the Icelandic letters these positions held in Latin-1
                continue;
            default:
                // Code points below 0x100 are Latin-1 and equal their byte value. Everything
                // above, such as '€' (U+20AC), becomes '?'.
                out.append(c < 0x100 ? char(c) : '?');
        }
    }
    return out;
}

// Gives the three-character "=XY" escape shared by quoted-printable and Q encoding, in upper-case
// hex: 0xFD gives "=FD" and '=' itself gives "=3D".
QByteArray hex(unsigned char b) {
    static const char kHex[] = "0123456789ABCDEF";
    return QByteArray(1, '=') + kHex[b >> 4] + kHex[b & 0x0F];
}

// Quoted-printable (RFC 2045) of text whose lines end in CRLF.
QByteArray quotedPrintable(const QByteArray& veri) {
    QByteArray out;
    // Splitting on '\n' and chopping a trailing '\r' accepts both CRLF and bare LF. Each output
    // line break is re-emitted as CRLF, but not after the last piece, so text without a final
    // newline gains none.
    const QList<QByteArray> satirlar = veri.split('\n');
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        QByteArray satir = satirlar[i];
        if (satir.endsWith('\r'))
            satir.chop(1);
        qsizetype uzunluk = 0;
        for (qsizetype j = 0; j < satir.size(); ++j) {
            const auto b = static_cast<unsigned char>(satir[j]);
            // A space or tab at the end of a line must be escaped ("=20", "=09") because
            // transports may strip trailing whitespace.
            const bool sonda = j == satir.size() - 1;
            QByteArray parca;
            // A '.' in the first column is escaped so that no body line starts with a dot, which
            // SMTP treats specially. '=' is always escaped because it introduces escapes.
            if ((b == ' ' || b == '\t') && !sonda)
                parca = QByteArray(1, char(b));
            else if (b >= 33 && b <= 126 && b != '=' && !(b == '.' && j == 0))
                parca = QByteArray(1, char(b));
            else
                parca = hex(b);
            // Room for the '=' of a soft break.
            if (uzunluk + parca.size() > kSatirSiniri - 1) {
                // The check is done per encoded piece, so an "=XY" escape is never split across a
                // soft break. With 74 characters already on a line, a 3-character escape (77 > 75)
                // starts a new line instead.
                out += "=" + kCrlf;
                uzunluk = 0;
            }
            out += parca;
            uzunluk += parca.size();
        }
        if (i + 1 < satirlar.size())
            out += kCrlf;
    }
    return out;
}

// True only when every character is printable ASCII (space through '~'). An empty text counts as
// plain.
bool yalinAscii(const QString& metin) {
    for (const QChar c : metin) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}

// RFC 2047 "Q" encoded words in iso-8859-9, each within 75 characters, folded onto new lines.
QByteArray kodluKelime(const QString& metin) {
    // The prefix "=?iso-8859-9?Q?" is 16 bytes and "?=" is 2. That leaves 57 bytes of encoded text
    // per word, keeping each word within RFC 2047's 75.
    const QByteArray bas = "=?" + kCharset + "?Q?";
    const QByteArray son = "?=";
    const qsizetype yer = 75 - bas.size() - son.size();
    QList<QByteArray> kelimeler;
    QByteArray simdiki;
    for (const char ch : iso88599(metin)) {
        const auto b = static_cast<unsigned char>(ch);
        QByteArray parca;
        // In Q encoding '_' stands for a space. Only letters, digits and "!*+-/" go literally,
        // which keeps words valid in phrases such as display names. The b != 0 test keeps strchr
        // from matching the string's terminating NUL.
        if (b == ' ')
            parca = "_";
        else if ((b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') ||
                 (b != 0 && std::strchr("!*+-/", b)))
            parca = QByteArray(1, char(b));
        else
            parca = hex(b);
        // As in quotedPrintable, a whole escape moves to the next word rather than being cut.
        // Because each byte of this single-byte charset is one character, no letter is ever split
        // across words.
        if (simdiki.size() + parca.size() > yer) {
            kelimeler.append(bas + simdiki + son);
            simdiki.clear();
        }
        simdiki += parca;
    }
    kelimeler.append(bas + simdiki + son);
    // Words are joined by CRLF plus a space, which folds the header: the receiver unfolds it, and
    // whitespace between adjacent encoded words is ignored when decoding.
    const QByteArray katlama = QByteArrayLiteral("\r\n ");
    return kelimeler.join(katlama);
}

QByteArray basliktaMetin(const QString& metin) {
    return yalinAscii(metin) ? metin.toLatin1() : kodluKelime(metin);
}

QByteArray adres(const QString& ad, const QString& posta) {
    // An empty display name gives the bare "<address>" form.
    if (ad.isEmpty())
        return "<" + posta.toLatin1() + ">";
    QByteArray gorunen;
    if (yalinAscii(ad)) {
        QString kacisli = ad;
        // Backslashes are doubled before quotes are escaped. Done the other way round, the
        // backslash added before each '"' would itself be doubled. For example, Ali "Usta" becomes
        // "Ali \"Usta\"".
        kacisli.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
            .replace(QLatin1Char('"'), QLatin1String("\\\""));
        gorunen = "\"" + kacisli.toLatin1() + "\"";
    } else {
        gorunen = kodluKelime(ad);
    }
    return gorunen + " <" + posta.toLatin1() + ">";
}

QByteArray rfc2822Tarih(const QDateTime& t) {
    // The UTC offset in minutes, split into hours and minutes: +10800 seconds gives 180 and
    // "+0300", and -16200 seconds gives "-0430".
    const int fark = t.offsetFromUtc() / 60;
    const int mutlak = fark < 0 ? -fark : fark;
    // The C locale keeps day and month names in English, as RFC 2822 requires, whatever the user's
    // locale.
    const QString gun = QLocale::c().toString(t, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss"));
    const QString bolge = QString::asprintf("%c%02d%02d", fark < 0 ? '-' : '+', mutlak / 60, mutlak % 60);
    return (gun + QLatin1Char(' ') + bolge).toLatin1();
}

// An address goes into the envelope and a header as it is; anything that could end a line or
// the angle brackets is refused rather than escaped.
bool adresGecerli(const QString& posta) {
    // Control characters, spaces, non-ASCII characters, angle brackets and commas are rejected.
    // That rules out CR and LF, which could start a new header or SMTP command, and commas, which
    // would split the To list.
    if (posta.isEmpty())
        return false;
    for (const QChar c : posta) {
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7F || c == QLatin1Char('<') || c == QLatin1Char('>') ||
            c == QLatin1Char(','))
            return false;
    }
    return true;
}

QString alanAdi(const QString& posta) {
    const qsizetype at = posta.lastIndexOf(QLatin1Char('@'));
    return at < 0 ? QStringLiteral("localhost") : posta.mid(at + 1);
}

struct Okuyucu {
    QByteArray veri;
    qsizetype konum = 0;
};

// The curl read callback hands out the message in chunks of at most size*nitems bytes and advances
// konum. Once konum reaches the end it returns 0, which tells curl the upload is complete.
size_t okuVeriden(char* hedef, size_t boyut, size_t adet, void* kullanici) {
    auto* o = static_cast<Okuyucu*>(kullanici);
    const size_t kalan = size_t(o->veri.size() - o->konum);
    const size_t n = std::min(kalan, boyut * adet);
    std::memcpy(hedef, o->veri.constData() + o->konum, n);
    o->konum += qsizetype(n);
    return n;
}

// Lets unique_ptr free a whole curl_slist with curl_slist_free_all.
struct ListeKapat {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace

PostaAyarlari postaAyarlariOku(const Installation& kurulum) {
    const QString bolum = QStringLiteral("Posta");
    // Every key is read from the installation's Kurulum.ini in section [Posta]. A missing key
    // yields the given default, which is empty unless one is passed.
    auto oku = [&](const char* anahtar, const QString& varsayilan = {}) {
        return IniOku(kurulum.folder(), QString::fromLatin1(Installation::kKurulumDosyasi), bolum,
                      QString::fromLatin1(anahtar), varsayilan);
    };
    PostaAyarlari p;
    p.sunucu = oku("Sunucu");
    bool ok = false;
    const int port = oku("Port", QStringLiteral("587")).toInt(&ok);
    // A port that is not a number or lies outside 1..65535 falls back to 587, so "abc" and "70000"
    // both give 587.
    p.port = ok && port > 0 && port < 65536 ? port : 587;
    p.kullanici = oku("Kullanici");
    p.alici = oku("Alici");
    return p;
}

QByteArray mimeMesaji(const QString& gonderenAdi, const QString& gonderenAdresi, const QStringList& alicilar,
                      const QString& konu, const QStringList& govde, const QDateTime& tarih) {
    // Recipients go into the To header as Latin-1 exactly as given, joined by ", ". SendMesaj has
    // already refused any non-ASCII ones.
    QList<QByteArray> kime;
    for (const QString& a : alicilar)
        kime.append(a.toLatin1());
    QString metin = govde.join(QLatin1String("\r\n"));
    // Lines are first joined with CRLF, then every CRLF and lone CR is turned into LF. Line
    // endings inside the body lines are therefore normalised before quotedPrintable re-emits CRLF.
    metin.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));

    QByteArray m;
    m += "Date: " + rfc2822Tarih(tarih) + kCrlf;
    m += "From: " + adres(gonderenAdi, gonderenAdresi) + kCrlf;
    m += "To: " + kime.join(", ") + kCrlf;
    m += "Subject: " + basliktaMetin(konu) + kCrlf;
    // A fresh UUID makes each Message-ID unique, and the domain is taken from the sender address.
    m += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@" +
         alanAdi(gonderenAdresi).toLatin1() + ">" + kCrlf;
    m += "MIME-Version: 1.0" + kCrlf;
    m += "Content-Type: text/html; charset=\"" + kCharset + "\"" + kCrlf;
    m += "Content-Transfer-Encoding: quoted-printable" + kCrlf;
    m += kCrlf;
    m += quotedPrintable(iso88599(metin));
    // The message ends with a CRLF, so the final body line is terminated.
    m += kCrlf;
    return m;
}

TMailSend::TMailSend(QString host, QString senderName, QString password, QString userName, int port)
    : m_host(std::move(host)),
      m_senderName(std::move(senderName)),
      m_password(std::move(password)),
      m_userName(std::move(userName)),
      m_port(port) {}

bool TMailSend::SendMesaj(const QStringList& recipients, const QString& subject, const QStringList& body) {
    // The error from any previous call is cleared, so lastError() always describes this call only.
    m_lastError.clear();
    if (m_host.isEmpty() || recipients.isEmpty()) {
        m_lastError = QStringLiteral("Posta sunucusu ya da alıcı tanımlı değil");
        return false;
    }
    // The user name is checked along with the recipients because it is sent both as the envelope
    // sender and in the From header.
    for (const QString& a : recipients + QStringList{m_userName}) {
        if (!adresGecerli(a)) {
            m_lastError = QStringLiteral("Geçersiz posta adresi: ") + a;
            return false;
        }
    }
    CurlOturumu oturum;
    if (!oturum) {
        m_lastError = QStringLiteral("curl başlatılamadı");
        return false;
    }
    CURL* c = oturum.handle();

    // The message is built once up front. okuVeriden then reads it from this local buffer, which
    // must outlive the transfer started by calistir.
    Okuyucu okuyucu{
        mimeMesaji(m_senderName, m_userName, recipients, subject, body, QDateTime::currentDateTime())};
    std::unique_ptr<curl_slist, ListeKapat> alicilar;
    for (const QString& a : recipients) {
        const QByteArray r = "<" + a.toUtf8() + ">";
        // curl_slist_append returns the list head, which is the same pointer after the first call.
        // It returns null on failure and leaves the old list untouched, so the old list is still
        // owned and freed.
        curl_slist* yeni = curl_slist_append(alicilar.get(), r.constData());
        if (!yeni) {
            m_lastError = QStringLiteral("bellek yetersiz");
            return false;
        }
        (void)alicilar.release();
        alicilar.reset(yeni);
    }

    const QByteArray url = QStringLiteral("smtp://%1:%2").arg(m_host).arg(m_port).toUtf8();
    const QByteArray gonderen = "<" + m_userName.toUtf8() + ">";

    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    oturum.tlsZorunlu(m_caFile);
    oturum.hesap(m_userName, m_password);
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, gonderen.constData());
    // The recipient list is not copied by curl, so alicilar has to stay alive until calistir
    // returns. It is freed on leaving the function.
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, alicilar.get());
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &okuVeriden);
    curl_easy_setopt(c, CURLOPT_READDATA, &okuyucu);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    oturum.baglantiSuresi(kBaglantiSuresi);
    oturum.toplamSure(kToplamSure);

    // Connecting, login, the mail transaction and disconnecting all happen inside this one call.
    // Any failure comes back as a CURLcode, which is turned into text for lastError().
    const CURLcode sonuc = oturum.calistir();
    if (sonuc != CURLE_OK) {
        m_lastError = oturum.hataMetni(sonuc);
        return false;
    }
    return true;
}

bool hataRaporuGonder(const PostaAyarlari& posta, const QString& company, const QString& kodluSifre,
                      const QStringList& raporSatirlari, const QString& caDosyasi, QString* hata) {
    // The coded text carries the password's Windows Turkish bytes.
    const QString sifre = textcoding::fromWindows1254(MetinCoz(kodluSifre).toLatin1());
    // The display name is the company name with a fixed suffix. The sender address is the support
    // mailbox from the settings.
    TMailSend gonderici(posta.sunucu, company + QStringLiteral(" - Ordavia"), sifre, posta.kullanici,
                        posta.port);
    if (!caDosyasi.isEmpty())
        gonderici.setCaFile(caDosyasi);
    const bool gitti = gonderici.SendMesaj({posta.alici}, QStringLiteral("Hata Kaydı"), raporSatirlari);
    // The error text is copied even after a successful send, when it is empty.
    if (hata)
        *hata = gonderici.lastError();
    return gitti;
}

}  // namespace app
