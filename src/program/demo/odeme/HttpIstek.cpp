/*
 * Parses one HTTP request fed in pieces from a connection. ekle buffers bytes until the blank line
 * after the headers, then hands the header block to basliklariOku, which checks the request line,
 * headers, Host and Content-Length and fills HttpIstek. ekle then waits for exactly the announced
 * body and, for a POST, decodes it with formCoz. Once the state leaves Eksik it stays there and
 * later bytes are ignored. yuzdeCoz does the percent-decoding for the path, the query and the
 * form.
 */
#include "HttpIstek.h"

#include <QStringDecoder>

namespace demo::odeme {

namespace {

// HTTP token characters; a header name made of anything else is refused.
bool tokenKarakteri(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

// Visible ASCII only: space, control bytes and bytes from 0x7f up fail, including chars that are
// negative when char is signed.
bool gorunur(char c) {
    return c > 0x20 && c < 0x7f;
}

// The value of one hex digit, or -1, which yuzdeCoz treats as a bad escape.
int onaltilik(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Percent escapes (and '+' for a space in form values) to bytes, then strict UTF-8.
bool yuzdeCoz(QByteArrayView metin, bool artiBosluk, QString& sonuc) {
    QByteArray bayt;
    bayt.reserve(metin.size());
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const char c = metin[i];
        if (c == '%') {
            // A % needs two more bytes after it; in "a%4" (size 3), i = 1 gives i + 2 = 3, which
            // is not below the size, so decoding fails.
            if (i + 2 >= metin.size())
                return false;
            const int a = onaltilik(metin[i + 1]), b = onaltilik(metin[i + 2]);
            if (a < 0 || b < 0)
                return false;
            // "%C3" gives 12 * 16 + 3 = 195, appended as one raw byte for the UTF-8 decoding
            // below.
            bayt.append(char(a * 16 + b));
            i += 2;
        } else if (c == '+' && artiBosluk) {
            bayt.append(' ');
        } else {
            bayt.append(c);
        }
    }
    // A stateless decoder over the whole buffer sets hasError on invalid UTF-8, and a decoded NUL,
    // for example from %00, is refused as well.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    sonuc = utf8.decode(bayt);
    return !utf8.hasError() && !sonuc.contains(QChar(0));
}

bool hostKabul(const QByteArray& host) {
    QByteArray ad = host;
    // The last colon separates the port, so "localhost:8080" gives the name localhost and the port
    // 8080. An explicit leading + is refused even when the number parses.
    const qsizetype iki = host.lastIndexOf(':');
    if (iki >= 0) {
        const QByteArray port = host.mid(iki + 1);
        bool ok = false;
        const int p = port.toInt(&ok);
        if (!ok || p <= 0 || p > 65535 || port.startsWith('+'))
            return false;
        ad = host.left(iki);
    }
    // Only these two loopback names pass, localhost in any letter case.
    return ad == "127.0.0.1" || ad.compare("localhost", Qt::CaseInsensitive) == 0;
}

}  // namespace

bool formCoz(const QByteArray& metin, QHash<QString, QString>& alanlar) {
    alanlar.clear();
    // An empty body or query gives no fields and still counts as valid.
    if (metin.isEmpty())
        return true;
    for (const QByteArray& parca : metin.split('&')) {
        const qsizetype esit = parca.indexOf('=');
        // A part with no '=' or beginning with '=' fails, while "a=" is valid with an empty value.
        if (esit <= 0)
            return false;
        QString ad, deger;
        if (!yuzdeCoz(QByteArrayView(parca).first(esit), true, ad) ||
            !yuzdeCoz(QByteArrayView(parca).sliced(esit + 1), true, deger) || ad.isEmpty() ||
            alanlar.contains(ad))
            return false;
        alanlar.insert(ad, deger);
    }
    return true;
}

HttpIstekOkuyucu::Durum HttpIstekOkuyucu::ekle(const QByteArray& veri) {
    // A finished or failed reader keeps its result; further data changes nothing.
    if (m_durum != Durum::Eksik)
        return m_durum;
    m_tampon += veri;
    if (m_govdeBasi < 0) {
        const qsizetype son = m_tampon.indexOf("\r\n\r\n");
        if (son < 0) {
            // Without the blank line yet, more than kBaslikSiniri buffered bytes is an error
            // rather than more waiting.
            if (m_tampon.size() > kBaslikSiniri)
                return m_durum = Durum::Hatali;
            return m_durum;
        }
        // The header block with its closing CR LF CR LF must fit the limit even when one chunk
        // brings headers and body together.
        if (son + 4 > kBaslikSiniri)
            return m_durum = Durum::Hatali;
        // m_govdeBasi becomes non-negative only here, so the headers are parsed once however many
        // calls follow.
        m_govdeBasi = son + 4;
        if (basliklariOku(m_tampon.left(son)) == Durum::Hatali)
            return m_durum = Durum::Hatali;
    }
    // m_govdeBoyu stays 0 without Content-Length, so any byte after the headers of a GET, such as
    // a second pipelined request, makes it invalid.
    if (m_tampon.size() - m_govdeBasi > m_govdeBoyu)
        return m_durum = Durum::Hatali;  // more than the request announced
    if (m_tampon.size() - m_govdeBasi < m_govdeBoyu)
        return m_durum;
    // Only a POST's body is decoded into form; a GET reaching here has an empty body.
    if (m_istek.yontem == "POST" && !formCoz(m_tampon.mid(m_govdeBasi), m_istek.form))
        return m_durum = Durum::Hatali;
    return m_durum = Durum::Tamam;
}

HttpIstekOkuyucu::Durum HttpIstekOkuyucu::basliklariOku(const QByteArray& blok) {
    if (blok.contains('\0'))
        return Durum::Hatali;
    const QList<QByteArray> satirlar = blok.split('\n');
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        // Every line but the last ends in CR LF; the last one's CR LF was cut off with the blank line.
        const QByteArray& s = satirlar[i];
        const bool sonSatir = i + 1 == satirlar.size();
        // Each line but the last must end in exactly one CR as its final byte; a CR anywhere else
        // rejects the request.
        if (sonSatir ? s.contains('\r') : (!s.endsWith('\r') || s.chopped(1).contains('\r')))
            return Durum::Hatali;
    }
    // The line count minus the request line is the header count.
    if (satirlar.size() - 1 > kBaslikSayisi)
        return Durum::Hatali;

    // The request line ends in CR unless it is the only line.
    const QByteArray ilk = satirlar.size() == 1 ? satirlar[0] : satirlar[0].chopped(1);
    const QList<QByteArray> parcalar = ilk.split(' ');
    // Exactly one space between the three parts; a doubled space makes an extra empty part and
    // fails.
    if (parcalar.size() != 3)
        return Durum::Hatali;
    const QByteArray& yontem = parcalar[0];
    const QByteArray& hedef = parcalar[1];
    const QByteArray& surum = parcalar[2];
    if ((yontem != "GET" && yontem != "POST") || (surum != "HTTP/1.1" && surum != "HTTP/1.0"))
        return Durum::Hatali;
    if (!hedef.startsWith('/') || hedef.size() > 2048)
        return Durum::Hatali;
    // Refusing non-visible bytes also rules out raw spaces and non-ASCII bytes, and '#' refuses a
    // fragment.
    for (const char c : hedef)
        if (!gorunur(c) || c == '#')
            return Durum::Hatali;
    m_istek.yontem = yontem;

    const qsizetype soru = hedef.indexOf('?');
    // The path is decoded with '+' kept as is; the query goes through formCoz, where '+' means a
    // space.
    if (!yuzdeCoz(QByteArrayView(hedef).first(soru < 0 ? hedef.size() : soru), false, m_istek.yol))
        return Durum::Hatali;
    if (soru >= 0 && !formCoz(hedef.mid(soru + 1), m_istek.sorgu))
        return Durum::Hatali;

    for (qsizetype i = 1; i < satirlar.size(); ++i) {
        const QByteArray s = i + 1 == satirlar.size() ? satirlar[i] : satirlar[i].chopped(1);
        const qsizetype iki = s.indexOf(':');
        // A line needs a name before its colon. A folded continuation line fails here or at the
        // token check, because its leading whitespace is not a token character.
        if (iki <= 0)
            return Durum::Hatali;
        const QByteArray ad = s.left(iki).toLower();
        for (const char c : ad)
            if (!tokenKarakteri(c))
                return Durum::Hatali;
        // Surrounding whitespace is trimmed; a tab inside the value is allowed.
        const QByteArray deger = s.mid(iki + 1).trimmed();
        for (const char c : deger)
            if ((uchar(c) < 0x20 && c != '\t') || c == 0x7f)
                return Durum::Hatali;
        // Repeated headers are joined with ", ", except that a repeated host, content-length or
        // content-type rejects the request.
        if (m_istek.baslik.contains(ad)) {
            if (ad == "host" || ad == "content-length" || ad == "content-type")
                return Durum::Hatali;
            m_istek.baslik[ad] += ", " + deger;
        } else {
            m_istek.baslik.insert(ad, deger);
        }
    }

    // Chunked or other transfer codings are not read, so any Transfer-Encoding fails.
    if (m_istek.baslik.contains("transfer-encoding"))
        return Durum::Hatali;
    // HTTP/1.0 may omit Host, but a Host that is present must still be a loopback name.
    if (surum == "HTTP/1.1" && !m_istek.baslik.contains("host"))
        return Durum::Hatali;
    if (m_istek.baslik.contains("host") && !hostKabul(m_istek.baslik.value("host")))
        return Durum::Hatali;

    const bool uzunlukVar = m_istek.baslik.contains("content-length");
    const QByteArray uzunluk = m_istek.baslik.value("content-length");
    if (uzunlukVar) {
        // At most six plain digits, so at most 999999 before the kGovdeSiniri check, with no sign
        // or spaces.
        if (uzunluk.isEmpty() || uzunluk.size() > 6)
            return Durum::Hatali;
        for (const char c : uzunluk)
            if (c < '0' || c > '9')
                return Durum::Hatali;
        m_govdeBoyu = uzunluk.toLongLong();
        if (m_govdeBoyu > kGovdeSiniri)
            return Durum::Hatali;
    }
    // A GET must announce no body. Eksik lets ekle finish it at once, because a zero-length body
    // is already complete.
    if (yontem == "GET")
        return m_govdeBoyu == 0 ? Durum::Eksik : Durum::Hatali;

    // A form POST: its length is given and its body is form-encoded.
    if (!uzunlukVar)
        return Durum::Hatali;
    const QByteArray tur = m_istek.baslik.value("content-type").toLower();
    // Parameters after ';' are dropped, so "application/x-www-form-urlencoded; charset=UTF-8"
    // passes.
    const QByteArray anaTur = tur.left(tur.indexOf(';') < 0 ? tur.size() : tur.indexOf(';')).trimmed();
    if (anaTur != "application/x-www-form-urlencoded")
        return Durum::Hatali;
    return Durum::Eksik;
}

}  // namespace demo::odeme
