#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace demo::odeme {

// One request of the demo payment page, as the reader accepted it.
struct HttpIstek {
    QByteArray yontem;                     // "GET" or "POST"
    QString yol;                           // the decoded path
    QHash<QString, QString> sorgu;         // the query's parameters
    QHash<QByteArray, QByteArray> baslik;  // header names in lower case
    QHash<QString, QString> form;          // a POST's form fields
};

// Reads one HTTP/1.1 request from the bytes of a connection. Strict on purpose: the page only
// has to understand a browser's GET and its form POST, and anything else is answered with 400
// rather than guessed at. Only Host names of the loopback are accepted, so a page of another site
// cannot reach this one through a name that resolves to 127.0.0.1.
class HttpIstekOkuyucu final {
public:
    enum class Durum { Eksik, Tamam, Hatali };

    static constexpr qsizetype kBaslikSiniri = 8 * 1024;
    static constexpr qsizetype kGovdeSiniri = 16 * 1024;
    static constexpr int kBaslikSayisi = 64;

    Durum ekle(const QByteArray& veri);
    Durum durum() const { return m_durum; }
    const HttpIstek& istek() const { return m_istek; }

private:
    Durum basliklariOku(const QByteArray& blok);

    QByteArray m_tampon;
    qsizetype m_govdeBasi = -1;
    qsizetype m_govdeBoyu = 0;
    Durum m_durum = Durum::Eksik;
    HttpIstek m_istek;
};

// "a=1&b=x+y%C3%A7" into its fields; false on a bad escape, invalid UTF-8, an empty or repeated
// name.
bool formCoz(const QByteArray& metin, QHash<QString, QString>& alanlar);

}  // namespace demo::odeme
