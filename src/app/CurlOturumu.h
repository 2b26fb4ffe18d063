#pragma once

#include <QString>

#include <curl/curl.h>

#include <memory>

namespace app {

// One libcurl transfer: the library set up once per process, an easy handle that is cleaned up
// with the object, an error text buffer and the settings every transfer of the program shares
// (no signals, a connect time-out, checked TLS). What is particular to a transfer (address,
// callbacks, mail envelope) is set on handle() directly.
class CurlOturumu final {
public:
    CurlOturumu();
    CurlOturumu(const CurlOturumu&) = delete;
    CurlOturumu& operator=(const CurlOturumu&) = delete;

    // False when libcurl could not make a handle; nothing else may be called then.
    explicit operator bool() const { return m_curl != nullptr; }
    CURL* handle() const { return m_curl.get(); }

    void baglantiSuresi(int saniye);
    // Ends the whole exchange after this long, however it goes.
    void toplamSure(int saniye);
    // Ends a transfer that has received nothing for this long; a slow one may take its time.
    void durgunlukSiniri(int saniye);

    // The server's certificate is checked against the system's authorities, or against
    // `caDosyasi` where one is given (tests with their own certificate).
    void sertifikaDenetle(const QString& caDosyasi = {});
    // FTP and SMTP: the connection is upgraded to TLS before anything else is said, or the
    // transfer fails; never a silent fall-back to the clear. Checks the certificate as above.
    void tlsZorunlu(const QString& caDosyasi = {});

    void hesap(const QString& kullanici, const QString& sifre);

    CURLcode calistir();

    // libcurl's own words for why the last transfer failed.
    QString hataMetni(CURLcode kod) const;

private:
    struct Kapat {
        void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
    };
    std::unique_ptr<CURL, Kapat> m_curl;
    char m_hata[CURL_ERROR_SIZE] = {};
};

}  // namespace app
