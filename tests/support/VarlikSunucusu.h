#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

// The presence service on 127.0.0.1: takes the program's connections and reads the CR LF lines
// it sends.
class VarlikSunucusu final {
public:
    VarlikSunucusu() { EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost)); }

    quint16 port() const { return m_server.serverPort(); }

    // The next connection of the client, or nullptr after five seconds.
    QTcpSocket* baglantiBekle() {
        (void)QTest::qWaitFor([&] { return m_server.hasPendingConnections(); }, 5000);
        return m_server.nextPendingConnection();
    }

    // One CR LF line the client sent, pumping events so the client side runs too.
    static QByteArray satirOku(QTcpSocket& s) {
        QByteArray buf;
        (void)QTest::qWaitFor(
            [&] {
                buf += s.readAll();
                return buf.contains("\r\n") || s.state() != QAbstractSocket::ConnectedState;
            },
            5000);
        const int end = buf.indexOf("\r\n");
        return end < 0 ? buf : buf.left(end + 2);
    }

    // A loopback port nobody listens on.
    static quint16 kapaliPort() {
        QTcpServer s;
        EXPECT_TRUE(s.listen(QHostAddress::LocalHost));
        const quint16 port = s.serverPort();
        s.close();
        return port;
    }

private:
    QTcpServer m_server;
};
