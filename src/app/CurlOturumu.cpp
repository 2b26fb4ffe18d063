#include "CurlOturumu.h"

#include <QByteArray>

#include <mutex>

namespace app {

CurlOturumu::CurlOturumu() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    curl_.reset(curl_easy_init());
    if (!curl_)
        return;
    curl_easy_setopt(curl_.get(), CURLOPT_ERRORBUFFER, hata_);
    // The program has threads; libcurl must not use signals for its time-outs.
    curl_easy_setopt(curl_.get(), CURLOPT_NOSIGNAL, 1L);
}

void CurlOturumu::baglantiSuresi(int saniye) {
    curl_easy_setopt(curl_.get(), CURLOPT_CONNECTTIMEOUT, static_cast<long>(saniye));
}

void CurlOturumu::toplamSure(int saniye) {
    curl_easy_setopt(curl_.get(), CURLOPT_TIMEOUT, static_cast<long>(saniye));
}

void CurlOturumu::durgunlukSiniri(int saniye) {
    curl_easy_setopt(curl_.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl_.get(), CURLOPT_LOW_SPEED_TIME, static_cast<long>(saniye));
}

void CurlOturumu::sertifikaDenetle(const QString& caDosyasi) {
    curl_easy_setopt(curl_.get(), CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl_.get(), CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caDosyasi.isEmpty()) {
        // libcurl keeps its own copy of the text.
        curl_easy_setopt(curl_.get(), CURLOPT_CAINFO, caDosyasi.toLocal8Bit().constData());
    }
}

void CurlOturumu::tlsZorunlu(const QString& caDosyasi) {
    curl_easy_setopt(curl_.get(), CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    sertifikaDenetle(caDosyasi);
}

void CurlOturumu::hesap(const QString& kullanici, const QString& sifre) {
    curl_easy_setopt(curl_.get(), CURLOPT_USERNAME, kullanici.toUtf8().constData());
    curl_easy_setopt(curl_.get(), CURLOPT_PASSWORD, sifre.toUtf8().constData());
}

CURLcode CurlOturumu::calistir() {
    hata_[0] = '\0';
    return curl_easy_perform(curl_.get());
}

QString CurlOturumu::hataMetni(CURLcode kod) const {
    return QString::fromUtf8(hata_[0] ? hata_ : curl_easy_strerror(kod));
}

}  // namespace app
