#include "app/Installation.h"
#include "app/SettingsCipher.h"
#include "app/TMailSend.h"
#include "support/TempDir.h"
#include "textcoding/Windows1254.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>
#include <memory>

namespace {

// A loopback SMTP server (aiosmtpd) that offers STARTTLS with the test's own certificate,
// requires a login after it, and writes what a mail reader makes of each message to a JSON
// file. Arguments: mode (tls | plain), certificate, key, output folder, user, password.
const char kSunucu[] = R"PY(
import email, email.utils, json, os, socket, ssl, sys, threading
from email.header import decode_header, make_header
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

mode, cert, key, outdir, user, password = sys.argv[1:7]

class Auth:
    def __call__(self, server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword) and auth_data.login.decode() == user
              and auth_data.password.decode() == password)
        return AuthResult(success=ok, handled=False)  # let the server answer 535

def decoded(value):
    return str(make_header(decode_header(value))) if value is not None else None

class Handler:
    async def handle_DATA(self, server, session, envelope):
        msg = email.message_from_bytes(envelope.content)
        info = {
            "tls": session.ssl is not None,
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "from": decoded(msg["From"]),
            "to": msg["To"],
            "subject_raw": msg["Subject"],
            "subject": decoded(msg["Subject"]),
            "date_ok": email.utils.parsedate_to_datetime(msg["Date"]) is not None,
            "content_type": msg.get_content_type(),
            "charset": msg.get_content_charset(),
            "transfer_encoding": msg["Content-Transfer-Encoding"],
            "longest_line": max(len(l) for l in envelope.content.split(b"\r\n")),
            "body_hex": msg.get_payload(decode=True).hex(),
        }
        n = len(os.listdir(outdir))
        with open(os.path.join(outdir, "mail%d.json" % n), "w") as f:
            json.dump(info, f)
        return "250 OK"

s = socket.socket()
s.bind(("127.0.0.1", 0))
port = s.getsockname()[1]
s.close()
kwargs = dict(authenticator=Auth(), auth_required=True)
if mode == "tls":
    ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    ctx.load_cert_chain(cert, key)
    kwargs.update(tls_context=ctx, require_starttls=True, auth_require_tls=True)
else:
    kwargs.update(auth_require_tls=False)
controller = Controller(Handler(), hostname="127.0.0.1", port=port, **kwargs)
controller.start()
print(port, flush=True)
sys.stdin.read()
controller.stop()
)PY";

// The Python that has aiosmtpd: the one on the PATH, else Debian's own (a PATH python from a
// version manager does not see Debian's python3-* packages). Empty when none has it.
QString aiosmtpdPython() {
    // The PATH python3 is tried first, then the one in /usr/bin; both may be the same file, in
    // which case it is simply checked twice, and empty lookups are skipped.
    QStringList adaylar = {QStandardPaths::findExecutable(QStringLiteral("python3"))};
    adaylar << QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    for (const QString& aday : adaylar) {
        if (aday.isEmpty())
            continue;
        QProcess p;
        // A zero exit from "import aiosmtpd" is the test for the module; the 20-second wait allows
        // for a slow interpreter start.
        p.start(aday, {QStringLiteral("-c"), QStringLiteral("import aiosmtpd")});
        if (p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            return aday;
    }
    // An empty result makes SetUp skip the test instead of failing it.
    return {};
}

class MailSend : public ::testing::Test {
protected:
    void SetUp() override {
        m_python = aiosmtpdPython();
        // GTEST_SKIP in SetUp marks the test as skipped, and its body does not run.
        if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty() || m_python.isEmpty())
            GTEST_SKIP() << "python3-aiosmtpd ve openssl gerekli (Debian: python3-aiosmtpd openssl)";
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                       QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
                       QStringLiteral("-addext"), QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1"),
                       QStringLiteral("-keyout"), m_dir.file(QStringLiteral("key.pem")),
                       QStringLiteral("-out"), m_dir.file(QStringLiteral("cert.pem"))});
        // Generating the 2048-bit RSA key can take a while, hence the long wait; on a non-zero
        // exit, openssl's stderr is shown.
        ASSERT_TRUE(openssl.waitForFinished(60000));
        ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
        QFile betik(m_dir.file(QStringLiteral("smtp_sunucu.py")));
        ASSERT_TRUE(betik.open(QIODevice::WriteOnly));
        // Writes the script text up to its terminating NUL.
        betik.write(kSunucu);
        betik.close();
        // The server names each file mailN.json, with N the number of files already in the folder,
        // so the folder must start empty.
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("gelen")));
    }

    void TearDown() override { sunucuDurdur(); }

    // The server stops when its standard input closes.
    void sunucuDurdur() {
        // Returns at once when no server runs, so TearDown after a test that already stopped its
        // server does nothing.
        if (!m_sunucu)
            return;
        // Closing stdin ends the script's sys.stdin.read(), after which it stops the controller
        // and exits.
        m_sunucu->closeWriteChannel();
        // If the server has not exited within five seconds it is killed, and the second wait
        // collects the process before the object is released.
        if (!m_sunucu->waitForFinished(5000))
            m_sunucu->kill();
        m_sunucu->waitForFinished(5000);
        m_sunucu.reset();
    }

    // Starts the server; returns its port, or 0.
    int sunucuBaslat(const char* mod) {
        // Replaces any earlier server object, so a test that starts several servers stops each one
        // first, as RefusedSendsGiveFalse does.
        m_sunucu = std::make_unique<QProcess>();
        // The arguments follow the script's sys.argv[1:7] order: mode, certificate, key, output
        // folder, user and password.
        m_sunucu->start(m_python,
                        {m_dir.file(QStringLiteral("smtp_sunucu.py")), QString::fromLatin1(mod), cert(),
                         m_dir.file(QStringLiteral("key.pem")), m_dir.file(QStringLiteral("gelen")),
                         QString::fromLatin1(kKullanici), QString::fromUtf8(kSifre)});
        if (!m_sunucu->waitForStarted(10000))
            return 0;
        // The script prints the port only after controller.start(), so once a whole line is in,
        // the server accepts connections; the loop waits until the full line has arrived.
        while (!m_sunucu->canReadLine()) {
            if (!m_sunucu->waitForReadyRead(20000)) {
                // The server's stderr, where a Python traceback would appear, is recorded as a
                // failure, and the caller then sees port 0.
                ADD_FAILURE() << m_sunucu->readAllStandardError().toStdString();
                return 0;
            }
        }
        // The line "34567\n" is trimmed and gives 34567; a line that is not a number gives 0.
        return m_sunucu->readLine().trimmed().toInt();
    }

    QString cert() const { return m_dir.file(QStringLiteral("cert.pem")); }

    // Reads every JSON file in name order; a file that cannot be opened is skipped.
    QList<QJsonObject> gelenler() const {
        QList<QJsonObject> out;
        const QDir gelen(m_dir.file(QStringLiteral("gelen")));
        for (const QString& ad : gelen.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
            QFile f(gelen.filePath(ad));
            if (f.open(QIODevice::ReadOnly))
                out.append(QJsonDocument::fromJson(f.readAll()).object());
        }
        return out;
    }

    // The only login the server accepts; the password holds a non-ASCII letter so its coding
    // matters.
    static constexpr char kKullanici[] = "destek@ornek.test";
    static constexpr char kSifre[] = "Şifre-587";

    TempFolder m_dir;
    QString m_python;
    std::unique_ptr<QProcess> m_sunucu;
};

TEST_F(MailSend, ReportArrivesAsHtmlInTurkishLatinOverStartTls) {
    const int port = sunucuBaslat("tls");
    ASSERT_NE(port, 0);
    // Server, mailbox and recipient come from Kurulum.ini; the password is stored coded from its
    // Windows Turkish bytes, as the settings row has always held it.
    QFile ini(m_dir.file(QStringLiteral("Kurulum.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Written by hand with CRLF lines; the port read back must match the one the server chose.
    ini.write(
        QStringLiteral("[Posta]\r\nSunucu=localhost\r\nPort=%1\r\nKullanici=%2\r\nAlici=hata@ornek.test\r\n")
            .arg(port)
            .arg(QString::fromLatin1(kKullanici))
            .toUtf8());
    ini.close();
    const app::PostaAyarlari posta = app::postaAyarlariOku(app::Installation(m_dir.path()));
    ASSERT_EQ(posta.port, port);

    // The 120 x's make a line longer than the 78-character limit, so the quoted-printable coding
    // has to break it; the Turkish letters cover every letter the expected bytes list.
    const QString uzun =
        QStringLiteral("Uzun satır=") + QString(120, QLatin1Char('x')) + QStringLiteral(" ğüşiöçĞÜŞİÖÇı");
    // A line that starts with "." must survive SMTP's end-of-data rule and arrive intact.
    const QStringList govde = {QStringLiteral("<html>"), QStringLiteral("<H4>Tezgo Yazılım"),
                               QStringLiteral(".nokta ile başlayan"), uzun, QStringLiteral("</html>")};
    // The password is turned into Windows-1254 bytes, each byte is widened to one character by
    // fromLatin1, and the result is coded with MetinKodla, which works on the low byte of each
    // character.
    const QString kodluSifre =
        app::MetinKodla(QString::fromLatin1(textcoding::toWindows1254(QString::fromUtf8(kSifre))));
    QString hata;
    // The test certificate is passed as the CA file so the self-signed server certificate is
    // accepted.
    ASSERT_TRUE(app::hataRaporuGonder(posta, QStringLiteral("Belmora"), kodluSifre, govde, cert(), &hata))
        << hata.toStdString();

    const QList<QJsonObject> gelen = gelenler();
    ASSERT_EQ(gelen.size(), 1);
    const QJsonObject m = gelen.front();
    EXPECT_TRUE(m[QStringLiteral("tls")].toBool());
    EXPECT_EQ(m[QStringLiteral("mail_from")].toString(), QString::fromLatin1(kKullanici));
    EXPECT_EQ(m[QStringLiteral("rcpt_tos")].toArray(), QJsonArray({QStringLiteral("hata@ornek.test")}));
    // The sender's display name joins the name passed in with a fixed suffix, and the address is
    // the login user.
    EXPECT_EQ(m[QStringLiteral("from")].toString(),
              QStringLiteral("\"Belmora - Ordavia\" <destek@ornek.test>"));
    EXPECT_EQ(m[QStringLiteral("to")].toString(), QStringLiteral("hata@ornek.test"));
    EXPECT_EQ(m[QStringLiteral("subject")].toString(), QStringLiteral("Hata Kaydı"));
    // The raw header is an encoded-word in iso-8859-9, while the decoded subject equals the
    // original text.
    EXPECT_TRUE(m[QStringLiteral("subject_raw")].toString().startsWith(QStringLiteral("=?iso-8859-9?")));
    EXPECT_TRUE(m[QStringLiteral("date_ok")].toBool());
    EXPECT_EQ(m[QStringLiteral("content_type")].toString(), QStringLiteral("text/html"));
    EXPECT_EQ(m[QStringLiteral("charset")].toString(), QStringLiteral("iso-8859-9"));
    EXPECT_EQ(m[QStringLiteral("transfer_encoding")].toString(), QStringLiteral("quoted-printable"));
    // No line of the raw message, headers included, may be longer than 78 characters.
    EXPECT_LE(m[QStringLiteral("longest_line")].toInt(), 78);

    // The Turkish letters at their ISO-8859-9 positions: ğ F0 ü FC ş FE i 69 ö F6 ç E7
    // Ğ D0 Ü DC Ş DE İ DD Ö D6 Ç C7 ı FD.
    const QByteArray beklenen =
        QByteArray("<html>\r\n<H4>Tezgo Yaz\xFDl\xFDm\r\n.nokta ile ba\xFElayan\r\nUzun sat\xFDr=") +
        QByteArray(120, 'x') +
        QByteArray(" \xF0\xFC\xFEi\xF6\xE7\xD0\xDC\xDE\xDD\xD6\xC7\xFD\r\n</html>\r\n");
    // The decoded body ends every line, the last included, with CRLF.
    EXPECT_EQ(QByteArray::fromHex(m[QStringLiteral("body_hex")].toString().toLatin1()), beklenen);
}

// Each row starts its own server, tries one send, expects false with an error text, and checks
// that no message arrived.
TEST_F(MailSend, RefusedSendsGiveFalse) {
    struct Durum {
        const char* ad;
        const char* mod;
        const char* sifre;
        bool caDosyasi;
    };
    // In order: a wrong password over TLS, a server that does not offer STARTTLS, and a valid
    // login without the CA file, so the self-signed certificate is not trusted.
    const Durum durumlar[] = {
        {"server refuses the login", "tls", "yanlış", true},
        {"server offers no STARTTLS", "plain", kSifre, true},
        {"certificate not trusted", "tls", kSifre, false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const int port = sunucuBaslat(d.mod);
        ASSERT_NE(port, 0);
        app::TMailSend gonderici(QStringLiteral("localhost"), QStringLiteral("Belmora - Ordavia"),
                                 QString::fromUtf8(d.sifre), QString::fromLatin1(kKullanici), port);
        if (d.caDosyasi)
            gonderici.setCaFile(cert());
        EXPECT_FALSE(gonderici.SendMesaj({QStringLiteral("hata@ornek.test")}, QStringLiteral("Hata Kaydı"),
                                         {QStringLiteral("<html></html>")}));
        EXPECT_FALSE(gonderici.lastError().isEmpty());
        // An empty folder means the server never got as far as accepting message data.
        EXPECT_TRUE(gelenler().isEmpty());
        // Stopping the server here lets the next row start a fresh one in its own mode.
        sunucuDurdur();
    }
}

}  // namespace
