#include "db/DbError.h"
#include "db/OdbcDatabase.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A loopback stand-in for SQL Server that takes one connection as far as the login packet and
// says what it saw: the encryption the client asked for in its pre-login packet ("istemci N":
// 0 off, 1 on, 2 not supported), then "giris tls", "giris acik" or "giris yok". Mode "tls" offers
// encryption with the given self-signed certificate; mode "yok" says the server cannot encrypt.
// During the pre-login the TLS handshake travels inside TDS packets of type 0x12; the login then
// comes as plain TLS records.
constexpr char kSunucu[] = R"PY(
import socket, ssl, struct, sys
mode, cert, key = sys.argv[1:4]
srv = socket.socket()
srv.bind(("127.0.0.1", 0))
srv.listen(4)
print("port", srv.getsockname()[1], flush=True)

def exact(c, n):
    b = b""
    while len(b) < n:
        d = c.recv(n - len(b))
        if not d:
            raise EOFError
        b += d
    return b

def read_packet(c):
    h = exact(c, 8)
    return h[0], exact(c, struct.unpack(">H", h[2:4])[0] - 8)

def packet(kind, payload):
    return struct.pack(">BBHHBB", kind, 1, len(payload) + 8, 0, 1, 0) + payload

def option(payload, token):
    i = 0
    while payload[i] != 0xFF:
        off, ln = struct.unpack(">HH", payload[i + 1:i + 5])
        if payload[i] == token:
            return payload[off:off + ln]
        i += 5
    return b""

c, _ = srv.accept()
try:
    kind, pre = read_packet(c)
    enc = option(pre, 1)
    print("istemci", enc[0] if enc else -1, flush=True)
    opts = b"\x00" + struct.pack(">HH", 11, 6) + b"\x01" + struct.pack(">HH", 17, 1) + b"\xff"
    c.sendall(packet(4, opts + bytes([15, 0, 7, 208, 0, 0, 1 if mode == "tls" else 2])))
    if mode == "tls":
        ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        ctx.maximum_version = ssl.TLSVersion.TLSv1_2
        ctx.load_cert_chain(cert, key)
        inc, out = ssl.MemoryBIO(), ssl.MemoryBIO()
        tls = ctx.wrap_bio(inc, out, server_side=True)
        while True:
            inc.write(read_packet(c)[1])
            try:
                tls.do_handshake()
                break
            except ssl.SSLWantReadError:
                pass
            finally:
                pending = out.read()
                if pending:
                    c.sendall(packet(0x12, pending))
        while True:
            try:
                login = tls.read(8)
                break
            except ssl.SSLWantReadError:
                d = c.recv(65536)
                if not d:
                    raise EOFError
                inc.write(d)
        print("giris tls" if login[0] == 0x10 else "giris yok", flush=True)
    else:
        kind, _ = read_packet(c)
        print("giris acik" if kind == 0x10 else "giris yok", flush=True)
except (EOFError, OSError, ssl.SSLError):
    print("giris yok", flush=True)
c.close()
)PY";

struct Case {
    const char* name;
    const char* serverMode;
    db::OdbcEncryption encryption;
    const char* asked;  // the pre-login line
    const char* login;  // the login line
};

class OdbcEncryptionOverFreeTds : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
            GTEST_SKIP() << "QODBC driver not installed";
        m_python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (m_python.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
            GTEST_SKIP() << "python3 and openssl are needed for the stand-in server";
        ASSERT_TRUE(m_dir.isValid());
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                       "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                       m_dir.filePath("key.pem"), "-out", m_dir.filePath("cert.pem")});
        ASSERT_TRUE(openssl.waitForFinished(60000));
        ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
    }

    QTemporaryDir m_dir;
    QString m_python;
};

TEST_P(OdbcEncryptionOverFreeTds, TheServerSeesWhatTheSettingAsksFor) {
    const Case& c = GetParam();
    QProcess server;
    server.start(m_python, {"-u", "-c", kSunucu, QString::fromLatin1(c.serverMode),
                            m_dir.filePath("cert.pem"), m_dir.filePath("key.pem")});
    struct Stop {
        QProcess& p;
        ~Stop() {
            p.kill();
            p.waitForFinished();
        }
    } stop{server};
    while (!server.canReadLine() && server.waitForReadyRead(20000)) {
    }
    const QByteArray first = server.readLine().trimmed();
    ASSERT_TRUE(first.startsWith("port ")) << first.toStdString();

    db::ConnectionSettings s;
    s.user = QStringLiteral("sa");
    s.database = QStringLiteral("ORDAVIA");
    s.host = QStringLiteral("127.0.0.1");
    s.port = first.mid(5).toInt();
    s.password = QStringLiteral("gizli");
    s.applicationName = QStringLiteral("test");
    {
        db::OdbcDatabase d(s, QStringLiteral("FreeTDS"), c.encryption);
        try {
            d.open();
            ADD_FAILURE() << "the stand-in server never lets anyone in";
        } catch (const db::DbError& e) {
            if (e.serverText().contains(QStringLiteral("Can't open lib")) ||
                e.serverText().contains(QStringLiteral("not found")))
                GTEST_SKIP() << "FreeTDS not registered: " << e.what();
        }
    }
    // The program's FreeTDS configuration is named only while a connection opens.
    EXPECT_FALSE(qEnvironmentVariableIsSet("FREETDSCONF"));

    ASSERT_TRUE(server.waitForFinished(20000));
    const QList<QByteArray> lines = server.readAll().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2) << server.readAllStandardError().toStdString();
    EXPECT_EQ(lines[0].trimmed(), QByteArray(c.asked));
    EXPECT_EQ(lines[1].trimmed(), QByteArray(c.login));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, OdbcEncryptionOverFreeTds,
    ::testing::Values(
        // The default: encryption required and the self-signed certificate refused before the login.
        Case{"RequiredCertificateChecked", "tls", {}, "istemci 1", "giris yok"},
        Case{"RequiredCertificateTrusted", "tls", {true, true}, "istemci 1", "giris tls"},
        // A server that cannot encrypt never sees the login.
        Case{"RequiredServerWithoutTls", "yok", {}, "istemci 1", "giris yok"},
        Case{"OffServerWithoutTls", "yok", {false, false}, "istemci 0", "giris acik"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
