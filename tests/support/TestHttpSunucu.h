/*
 * Serves canned HTTP replies chosen by request path from a loopback listener and records each
 * request head. Every accepted socket is wired to oku, which buffers its bytes until the head is
 * complete, looks the path up in cevaplar and writes one reply, then closes the connection. A path
 * with no entry gets a 404 with body "yok", and an entry marked sessiz is never answered.
 */
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

// A small HTTP server on 127.0.0.1 answering by path; it runs in the event loop that
// UrlKontrol spins while it waits.
class TestHttpSunucu final {
public:
    struct Cevap {
        int kod = 200;
        QByteArray govde;
        QByteArray konum;     // Location header
        bool sessiz = false;  // accept the connection and never answer
    };

    TestHttpSunucu() {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            // One newConnection signal can stand for several waiting sockets, so all of them are
            // drained here.
            while (QTcpSocket* s = m_server.nextPendingConnection())
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { oku(s); });
        });
    }

    QString adres(const char* yol) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(QLatin1String(yol));
    }

    QHash<QByteArray, Cevap> cevaplar;
    QList<QByteArray> istekler;  // the request heads, in order

private:
    // Bytes are kept per socket because a head can arrive over several readyRead calls; any
    // request body is never waited for.
    void oku(QTcpSocket* s) {
        QByteArray& tampon = m_tampon[s];
        tampon += s->readAll();
        if (!tampon.contains("\r\n\r\n"))
            return;
        istekler << tampon;
        // The path is the second space-separated token, so "GET /a?b HTTP/1.1" is looked up as
        // "/a?b", query included.
        const QByteArray yol = tampon.split(' ').value(1);
        tampon.clear();
        const Cevap c = cevaplar.value(yol, Cevap{404, "yok", {}, false});
        // The socket stays open with no reply, so the client reaches its own timeout.
        if (c.sessiz)
            return;
        QByteArray cevap = "HTTP/1.1 " + QByteArray::number(c.kod) +
                           " X\r\nContent-Length: " + QByteArray::number(c.govde.size()) +
                           "\r\nConnection: close\r\n";
        if (!c.konum.isEmpty())
            cevap += "Location: " + c.konum + "\r\n";
        s->write(cevap + "\r\n" + c.govde);
        s->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_tampon;
};
