/*
 * Wraps one libcurl easy handle with the settings shared by the program's transfers. The
 * constructor initialises the library once per process and creates the handle. The setters apply
 * options to that handle, and calistir runs the transfer after clearing the error buffer that
 * hataMetni reads.
 */
#include "CurlOturumu.h"

#include <QByteArray>

#include <mutex>

namespace app {

CurlOturumu::CurlOturumu() {
    static std::once_flag once;
    // std::call_once runs the global initialisation a single time, even when several threads build
    // sessions at once.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_curl.reset(curl_easy_init());
    // Without a handle no option is set, and the object then tests false.
    if (!m_curl)
        return;
    curl_easy_setopt(m_curl.get(), CURLOPT_ERRORBUFFER, m_hata);
    // The program has threads; libcurl must not use signals for its time-outs.
    curl_easy_setopt(m_curl.get(), CURLOPT_NOSIGNAL, 1L);
}

void CurlOturumu::baglantiSuresi(int saniye) {
    curl_easy_setopt(m_curl.get(), CURLOPT_CONNECTTIMEOUT, static_cast<long>(saniye));
}

void CurlOturumu::toplamSure(int saniye) {
    curl_easy_setopt(m_curl.get(), CURLOPT_TIMEOUT, static_cast<long>(saniye));
}

void CurlOturumu::durgunlukSiniri(int saniye) {
    // A speed under one byte per second for `saniye` seconds aborts the transfer.
    curl_easy_setopt(m_curl.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_curl.get(), CURLOPT_LOW_SPEED_TIME, static_cast<long>(saniye));
}

void CurlOturumu::sertifikaDenetle(const QString& caDosyasi) {
    curl_easy_setopt(m_curl.get(), CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(m_curl.get(), CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caDosyasi.isEmpty()) {
        // libcurl keeps its own copy of the text.
        curl_easy_setopt(m_curl.get(), CURLOPT_CAINFO, caDosyasi.toLocal8Bit().constData());
    }
}

void CurlOturumu::tlsZorunlu(const QString& caDosyasi) {
    curl_easy_setopt(m_curl.get(), CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    sertifikaDenetle(caDosyasi);
}

void CurlOturumu::hesap(const QString& kullanici, const QString& sifre) {
    curl_easy_setopt(m_curl.get(), CURLOPT_USERNAME, kullanici.toUtf8().constData());
    curl_easy_setopt(m_curl.get(), CURLOPT_PASSWORD, sifre.toUtf8().constData());
}

CURLcode CurlOturumu::calistir() {
    // The buffer is cleared before each run so hataMetni never shows text left from an earlier
    // transfer; when libcurl writes nothing, the generic text for the code is used.
    m_hata[0] = '\0';
    return curl_easy_perform(m_curl.get());
}

QString CurlOturumu::hataMetni(CURLcode kod) const {
    return QString::fromUtf8(m_hata[0] ? m_hata : curl_easy_strerror(kod));
}

}  // namespace app
