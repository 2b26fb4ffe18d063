#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace app {

// The update settings of an installation, from Kurulum.ini:
//   [Guncelleme]
//   Sunucu=ftp://guncelleme.example.com      (or https://...)
//   AcikAnahtar=<Base64 of the 32-byte Ed25519 public key of the maker's release key>
// Without a valid key and server the installation does not update itself (the demo one has
// neither); `hata` then says why, for the user.
struct GuncellemeKurulumu {
    QUrl sunucu;
    QByteArray acikAnahtar;
    QString hata;
    bool etkin() const { return hata.isEmpty(); }
};

GuncellemeKurulumu guncellemeKurulumuOku(const QString& kurulumKlasoru);

}  // namespace app
