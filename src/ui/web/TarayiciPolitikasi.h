#pragma once

#include <QString>
#include <QUrl>

namespace ui::web {

// What the embedded browser does with an address: a card page is where a user must be able to
// check whom he pays, so it shows only the payment site's own pages and sends everything else away.
class TarayiciPolitikasi final {
public:
    enum class Karar {
        Goster,    // a page of the payment site: shown here
        Disarida,  // another site's http(s) page: the default browser opens it
        Reddet,    // anything but http/https (file:, javascript:, data: ...): never opened
    };

    // `siteAdresi`: the payment site's base address; its host (and port) make the site.
    explicit TarayiciPolitikasi(const QUrl& siteAdresi = {});
    void setSiteAdresi(const QUrl& siteAdresi);

    // `ilkYukleme`: the address the program itself loads (always the site's when the settings
    // are right; an address of another host is still shown so that the user sees where he is).
    Karar karar(const QUrl& adres, bool ilkYukleme = false) const;

    // The line above the page: the host and whether the connection can be trusted.
    static QString adresSatiri(const QUrl& adres, bool sertifikaHatasi, const QString& hata = {});

private:
    QString m_host;
    int m_port = -1;
};

}  // namespace ui::web
