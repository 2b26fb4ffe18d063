#pragma once

#include "embedded/EmbeddedDatabase.h"

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <memory>

namespace demo::odeme {

struct HttpIstek;

// The demo's stand-in for the distributor's virtual-POS web application: the payment page of a
// payment request, served on the loopback only, over the embedded company database. One request
// per connection; the connection closes after the answer.
class OdemeSunucusu final : public QObject {
    Q_OBJECT
public:
    explicit OdemeSunucusu(embedded::EmbeddedFiles dosyalar, QObject* parent = nullptr);
    ~OdemeSunucusu() override;

    // Listens on 127.0.0.1:port (0 picks a free one); false when the port is taken.
    bool dinle(quint16 port);
    bool dinliyor() const { return m_sunucu.isListening(); }
    quint16 port() const { return m_sunucu.serverPort(); }
    QAbstractSocket::SocketError hata() const { return m_sunucu.serverError(); }

    static constexpr int kEnCokBaglanti = 32;
    static constexpr int kBaglantiSuresiMs = 15000;

private:
    void yeniBaglantilar();
    QByteArray yanitla(const HttpIstek& istek, const QHostAddress& istemci);
    bool kendiFormu(const HttpIstek& istek) const;
    QByteArray ikinciSistem(const HttpIstek& istek);
    QByteArray odemeSayfasi(const HttpIstek& istek, const QHostAddress& istemci);
    embedded::EmbeddedDatabase& veritabani();

    QTcpServer m_sunucu;
    embedded::EmbeddedFiles m_dosyalar;
    std::unique_ptr<embedded::EmbeddedDatabase> m_db;
    int m_baglantilar = 0;
};

}  // namespace demo::odeme
