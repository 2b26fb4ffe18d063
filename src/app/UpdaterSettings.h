#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace app {

// The update settings of an installation, from Kurulum.ini:
//   [Guncelleme]
//   Sunucu=ftpes://guncelleme.example.com    (FTP over explicit TLS; or https://...; a plain
//                                             ftp:// only for a server read without an account)
//   AcikAnahtar=<Base64 of the 32-byte Ed25519 public key of the maker's release key>
// The account is [Gizli] GuncellemeKullanici/GuncellemeSifre; it never travels without TLS.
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
