#pragma once

#include <QString>

namespace app {

// How long an address may take to answer before it counts as unreachable; the login window
// waits for it on the user-interface thread, so it must stay short.
inline constexpr int kUrlBeklemeMs = 5000;

// True when the address answers over HTTP with status 200 or 302 (redirects are not followed).
// "http://" is put in front when the address names no scheme. The cache is bypassed.
bool UrlKontrol(const QString& adres, int beklemeMs = kUrlBeklemeMs);

// The login picture: with `girisResmi` set, the company's picture at
// `companyWeb` + "/tezgo/giris.jpg" is downloaded into "Media/Giris.jpg" of `programKlasoru`.
// Returns the file's path, or an empty text when the built-in picture is to be shown (switched
// off, address refused, download failed). Failures are silent.
QString GirisResmiIndir(bool girisResmi, const QString& companyWeb, const QString& programKlasoru,
                        int beklemeMs = kUrlBeklemeMs);

}  // namespace app
