/*
 * Tests the updater in three layers. Pure checks cover version comparison, path rules, reading and
 * verifying a signed release description, and reading the update settings from Kurulum.ini. Full
 * updates then run against local HTTP and FTP-over-TLS servers started as Python processes. Last,
 * the release signing command is run and its output read back. A release is a compact JSON
 * description listing version, channel and files (path, size, SHA-256, optional executable flag),
 * plus a base64 Ed25519 signature over those exact bytes. releaseKey is the trusted key
 * throughout, and a second key stands for a wrong signer.
 */
#include "app/SettingsCipher.h"
#include "app/Updater.h"
#include "app/UpdaterCurl.h"
#include "app/UpdaterManifest.h"
#include "app/UpdaterSettings.h"
#include "app/UpdaterVersion.h"

#include "support/TempDir.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <map>
#include <memory>

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using app::GuncellemeSonucu;
using Durum = GuncellemeSonucu::Durum;

// ---- keys and releases, made the way the release process makes them

class Ed25519Key final {
public:
    // EVP_PKEY_Q_keygen makes a new Ed25519 key pair, and the deleter frees it when the object
    // goes.
    Ed25519Key() : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), &EVP_PKEY_free) {}

    // The raw 32-byte public key: the form given to the updater as its trusted key, and the one
    // printed in base64 for Kurulum.ini.
    QByteArray publicKey() const {
        QByteArray out(32, '\0');
        size_t size = 32;
        EVP_PKEY_get_raw_public_key(key_.get(), reinterpret_cast<unsigned char*>(out.data()), &size);
        return out;
    }
    // Ed25519 signs the whole message in one EVP_DigestSign call with no separate digest, giving
    // 64 bytes. They are returned in base64, the form stored in the signature file.
    QByteArray signBase64(const QByteArray& data) const {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        QByteArray sig(64, '\0');
        size_t size = 64;
        EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key_.get());
        EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(sig.data()), &size,
                       reinterpret_cast<const unsigned char*>(data.constData()),
                       static_cast<size_t>(data.size()));
        return sig.toBase64();
    }
    // Writes the private key as PEM with no cipher and no passphrase, for the signing command's
    // --key option.
    bool writePem(const QString& path) const {
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_file(QFile::encodeName(path).constData(), "w"),
                                                      &BIO_free);
        return bio &&
               PEM_write_bio_PrivateKey(bio.get(), key_.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_;
};

// A function-local static: created on first use and shared by every test, so all publications and
// all checks use the same pair.
const Ed25519Key& releaseKey() {
    static const Ed25519Key key;
    return key;
}

// One file entry as a release lists it: size is the byte count and sha256 is lower-case hex.
// "calistirilabilir" is added only when true, so a missing flag means not executable.
QJsonObject entry(const QString& path, const QByteArray& content, bool executable = false) {
    QJsonObject e{{"yol", path},
                  {"boyut", content.size()},
                  {"sha256", QString::fromLatin1(
                                 QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex())}};
    if (executable)
        e.insert("calistirilabilir", true);
    return e;
}

// These exact compact bytes are both signed and published, so the signature covers the file byte
// for byte.
QByteArray signedJson(const QJsonObject& manifest) {
    return QJsonDocument(manifest).toJson(QJsonDocument::Compact);
}

// The installed version. A release must be strictly newer than this to be accepted.
constexpr char kCurrent[] = "1.0.0.4";

// ---- pure checks

TEST(UpdaterVersion, ComparesNumberByNumber) {
    struct Case {
        const char* a;
        const char* b;
        std::optional<int> expected;
    };
    // Parts are compared as numbers, so 10 > 9. Spaces around the text are allowed. Anything other
    // than exactly four non-negative integer parts gives no result: three or five parts, an empty
    // part, a sign, a letter, an empty string, or a part too large.
    const Case cases[] = {
        {"1.0.0.10", "1.0.0.9", 1},
        {"1.0.0.9", "1.0.0.10", -1},
        {"2.0.0.0", "1.9.9.9", 1},
        {"1.2.3.4", "1.2.3.4", 0},
        {" 1.2.3.4 ", "1.2.3.4", 0},
        {"1.2.3", "1.2.3.4", std::nullopt},
        {"1.2.3.4.5", "1.2.3.4", std::nullopt},
        {"1..3.4", "1.2.3.4", std::nullopt},
        {"-1.2.3.4", "1.2.3.4", std::nullopt},
        {"1.2.3.a", "1.2.3.4", std::nullopt},
        {"", "1.2.3.4", std::nullopt},
        {"99999999999.0.0.0", "1.2.3.4", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        const auto got = app::surumKarsilastir(QLatin1String(c.a), QLatin1String(c.b));
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            // Only the sign of the result matters: any negative, zero or positive value is
            // accepted.
            EXPECT_EQ(*got < 0 ? -1 : (*got > 0 ? 1 : 0), *c.expected);
        }
    }
}

TEST(UpdaterManifest, OnlyPathsInsideTheProgramFolderAreWritable) {
    // Writable paths are relative, use '/' and have no empty, '.' or '..' segment. They may not
    // end in '/', '.' or a space, or contain ':' or '\'. Device names such as con and LPT1 are
    // refused even with an extension or inside a folder. The updater's own folders are refused
    // whatever their case. In the root, kurulum.ini and Ayarlar.ini are refused, while
    // sub/Kurulum.ini is allowed.
    const std::pair<const char*, bool> cases[] = {
        {"Ordavia", true},
        {"resources/DElsttrk.ini", true},
        {"sub/Kurulum.ini", true},
        {"../disari.txt", false},
        {"a/../../b", false},
        {"a/./b", false},
        {"/etc/passwd", false},
        {"C:/Windows/x.dll", false},
        {"a\\..\\b", false},
        {"a//b", false},
        {"a/", false},
        {"", false},
        {".guncelleme-eski/x", false},
        {".GUNCELLEME-indirilen/x", false},
        {"kurulum.ini", false},
        {"Ayarlar.ini", false},
        {"con.txt", false},
        {"sub/LPT1", false},
        {"x.", false},
        {"x ", false},
        {"a:b", false},
    };
    for (const auto& [path, ok] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(app::guvenliYolMu(QString::fromUtf8(path)), ok);
    }
}

TEST(UpdaterManifest, SignatureAndContentsAreChecked) {
    // A valid release one step newer than kCurrent. Each case edits a copy and then signs it, so
    // only the edit itself can cause the error, apart from the case signed by another key.
    const QJsonObject good{{"surum", "1.0.0.5"},
                           {"kanal", "Belmora"},
                           {"dosyalar", QJsonArray{entry("Ordavia", "yeni"), entry("data/a.txt", "a")}}};
    const Ed25519Key otherKey;
    struct Case {
        const char* name;
        std::function<void(QJsonObject&)> edit;
        const Ed25519Key* signer;
        const char* errorPart;  // nullptr: accepted
    };
    // Returns an edit that replaces the whole file list.
    const auto files = [](QJsonArray a) { return [a](QJsonObject& m) { m["dosyalar"] = a; }; };
    // The channel is compared without case. A file listed twice is found even when the case
    // differs (A.txt / a.TXT). A path that is both a file and a folder's parent (a and a/b) is
    // refused. A size must be a non-negative integer, and a hash exactly 64 hex digits.
    const Case cases[] = {
        {"good", {}, &releaseKey(), nullptr},
        {"channel compares without case", [](QJsonObject& m) { m["kanal"] = "BELMORA"; }, &releaseKey(),
         nullptr},
        {"other key", {}, &otherKey, "imzası geçersiz"},
        {"other channel", [](QJsonObject& m) { m["kanal"] = "Baska"; }, &releaseKey(),
         "bu kuruluma ait değil"},
        {"equal version", [](QJsonObject& m) { m["surum"] = kCurrent; }, &releaseKey(), "yeni değil"},
        {"older version", [](QJsonObject& m) { m["surum"] = "1.0.0.3"; }, &releaseKey(), "yeni değil"},
        {"bad version", [](QJsonObject& m) { m["surum"] = "1.0.5"; }, &releaseKey(), "geçerli değil"},
        {"no files", files({}), &releaseKey(), "dosya listesi yok"},
        {"escaping path", files({entry("../x", "x")}), &releaseKey(), "izin verilmeyen dosya yolu"},
        {"same file twice", files({entry("A.txt", "a"), entry("a.TXT", "b")}), &releaseKey(), "iki kez"},
        {"file and folder", files({entry("a", "a"), entry("a/b", "b")}), &releaseKey(),
         "hem dosya hem klasör"},
        {"negative size", files({QJsonObject{{"yol", "a"}, {"boyut", -1}, {"sha256", QString(64, '0')}}}),
         &releaseKey(), "boyutu"},
        {"fractional size", files({QJsonObject{{"yol", "a"}, {"boyut", 1.5}, {"sha256", QString(64, '0')}}}),
         &releaseKey(), "boyutu"},
        {"short hash", files({QJsonObject{{"yol", "a"}, {"boyut", 1}, {"sha256", "abcd"}}}), &releaseKey(),
         "SHA-256"},
        {"non-hex hash", files({QJsonObject{{"yol", "a"}, {"boyut", 1}, {"sha256", QString(64, 'g')}}}),
         &releaseKey(), "SHA-256"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject manifest = good;
        if (c.edit)
            c.edit(manifest);
        const QByteArray json = signedJson(manifest);
        // The signature is always checked against releaseKey's public key, whoever signed.
        const auto read = app::guncellemeTanimiOku(json, c.signer->signBase64(json), releaseKey().publicKey(),
                                                   QStringLiteral("Belmora"), QLatin1String(kCurrent));
        if (!c.errorPart) {
            ASSERT_TRUE(read.tanim.has_value()) << read.hata.toStdString();
            EXPECT_EQ(read.tanim->dosyalar.size(), manifest["dosyalar"].toArray().size());
        } else {
            EXPECT_FALSE(read.tanim.has_value());
            EXPECT_TRUE(read.hata.contains(QString::fromUtf8(c.errorPart))) << read.hata.toStdString();
        }
    }

    // Bytes changed after signing: the change itself would be harmless JSON.
    QByteArray json = signedJson(good);
    // The signature is taken before the edit below.
    const QByteArray signature = releaseKey().signBase64(json);
    // The edited JSON is still a valid, newer release, yet verification fails because the bytes
    // differ from what was signed.
    json.replace("1.0.0.5", "1.0.0.6");
    const auto read = app::guncellemeTanimiOku(json, signature, releaseKey().publicKey(),
                                               QStringLiteral("Belmora"), QLatin1String(kCurrent));
    EXPECT_FALSE(read.tanim.has_value());
    // The error names the invalid signature rather than the version, so the signature is checked
    // before the contents are trusted.
    EXPECT_TRUE(read.hata.contains(QStringLiteral("imzası geçersiz")));
}

TEST(UpdaterSettings, UpdatesStayOffWithoutAValidKeyAndServer) {
    const QString key = QString::fromLatin1(releaseKey().publicKey().toBase64());
    // The account in [Gizli] is stored in MetinKodla form, as the program reads it.
    const auto coded = [](const char* text) { return app::MetinKodla(QString::fromUtf8(text)); };
    const QString account = "[Gizli]\r\nGuncellemeKullanici=" + coded("guncelleme") +
                            "\r\nGuncellemeSifre=" + coded("Gizli.123") + "\r\n";
    struct Case {
        const char* name;
        QString ini;
        const char* errorPart;
    };
    // Updates stay off without a public key, with a key that is not a 32-byte Ed25519 key, or
    // without a server. They also stay off with plain http, an account in the address, plain ftp
    // with any account part (even a password alone), or an unknown scheme. Plain ftp without an
    // account, ftpes with one, and https with one are accepted.
    const Case cases[] = {
        {"demo installation", "[Kimlik]\r\nGirisModu=1\r\n", "AcikAnahtar tanımlı değil"},
        {"short key", "[Guncelleme]\r\nAcikAnahtar=AAAA\r\nSunucu=ftp://g.example.com\r\n",
         "geçerli bir Ed25519"},
        {"no server", "[Guncelleme]\r\nAcikAnahtar=" + key + "\r\n", "Sunucu tanımlı değil"},
        {"plain http", "[Guncelleme]\r\nAcikAnahtar=" + key + "\r\nSunucu=http://g.example.com\r\n",
         "https://"},
        {"account in address",
         "[Guncelleme]\r\nAcikAnahtar=" + key + "\r\nSunucu=ftp://u:p@g.example.com\r\n",
         "kullanıcı bilgisi"},
        {"plain ftp with the account",
         "[Guncelleme]\r\nAcikAnahtar=" + key + "\r\nSunucu=ftp://g.example.com\r\n" + account,
         "TLS kullanmıyor; hesabın şifresi ağda açık giderdi"},
        {"plain ftp with only a password",
         "[Guncelleme]\r\nAcikAnahtar=" + key + "\r\nSunucu=ftp://g.example.com\r\n" +
             "[Gizli]\r\nGuncellemeSifre=" + coded("s") + "\r\n",
         "TLS kullanmıyor"},
        {"unknown scheme", "[Guncelleme]\r\nAcikAnahtar=" + key + "\r\nSunucu=sftp://g.example.com\r\n",
         "ftpes://"},
        {"plain ftp without an account",
         "[Guncelleme]\r\nAcikAnahtar=" + key + "\r\nSunucu=ftp://g.example.com\r\n", nullptr},
        {"ftpes with the account",
         "[Guncelleme]\r\nAcikAnahtar=" + key + "\r\nSunucu=ftpes://g.example.com:2121\r\n" + account,
         nullptr},
        {"https with the account",
         "[Guncelleme]\r\nAcikAnahtar=" + key + "\r\nSunucu=https://g.example.com/surumler\r\n" + account,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        QFile file(folder.file(QStringLiteral("Kurulum.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.ini.toUtf8());
        file.close();
        // Read from the folder's Kurulum.ini. Every refusal starts with the fixed prefix and then
        // names its reason.
        const app::GuncellemeKurulumu k = app::guncellemeKurulumuOku(folder.path());
        if (!c.errorPart) {
            EXPECT_TRUE(k.etkin()) << k.hata.toStdString();
            EXPECT_EQ(k.acikAnahtar, releaseKey().publicKey());
        } else {
            EXPECT_FALSE(k.etkin());
            EXPECT_TRUE(k.hata.startsWith(QStringLiteral("Otomatik güncelleme kapalı: ")));
            EXPECT_TRUE(k.hata.contains(QString::fromUtf8(c.errorPart))) << k.hata.toStdString();
        }
    }
}

// ---- against real servers on the loopback

QString pythonWith(const char* module) {
    // Tries python3 on the PATH first, then /usr/bin/python3, and returns the first that can
    // import the module. A text such as "pyftpdlib, OpenSSL" becomes one import of both. The
    // result is empty when none can.
    QStringList candidates;
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (!onPath.isEmpty())
        candidates << onPath;
    candidates << QStringLiteral("/usr/bin/python3");  // Debian's, where python3-* packages go
    for (const QString& python : candidates) {
        QProcess probe;
        probe.start(python, {QStringLiteral("-c"), QStringLiteral("import ") + QLatin1String(module)});
        if (probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit &&
            probe.exitCode() == 0)
            return python;
    }
    return {};
}

// FTP over explicit TLS, required on both channels. libcurl starts the data channel's TLS as soon
// as it connects, before RETR; pyftpdlib's data handler would drop a channel that speaks before
// its transfer command, so it is told to read while the handshake runs.
constexpr char kFtpServer[] = R"(import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer
class DataHandler(TLS_DTPHandler):
    def readable(self):
        return self._ssl_accepting or super().readable()
auth = DummyAuthorizer()
auth.add_user(sys.argv[2], sys.argv[3], sys.argv[1], perm="elr")
TLS_FTPHandler.authorizer = auth
TLS_FTPHandler.certfile = sys.argv[4]
TLS_FTPHandler.keyfile = sys.argv[5]
TLS_FTPHandler.tls_control_required = True
TLS_FTPHandler.tls_data_required = True
TLS_FTPHandler.dtp_handler = DataHandler
server = FTPServer(("127.0.0.1", 0), TLS_FTPHandler)
print("port", server.socket.getsockname()[1], flush=True)
server.serve_forever()
)";
// The same account is given to the FTP server and to the client source, and is used again by the
// refusal test below.
constexpr char kFtpUser[] = "guncelleme";
constexpr char kFtpPassword[] = "Gizli.123";

// A server process serving `root`; its address once it has said on which port it listens.
class ServerProcess final {
public:
    // Both output channels are merged so the port line is found wherever it is printed. Each read
    // waits at most 10 s. If the process ends or never prints a port, url_ stays empty and a
    // failure is added.
    ServerProcess(const QString& python, const QStringList& args, const QString& scheme) {
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(python, args);
        const QRegularExpression portLine(QStringLiteral("port (\\d+)"));
        QByteArray output;
        while (process_.waitForReadyRead(10000)) {
            output += process_.readAll();
            const auto match = portLine.match(QString::fromUtf8(output));
            if (match.hasMatch()) {
                // The server binds port 0, so the port it prints is the only way to know where it
                // listens.
                url_ = QUrl(scheme + QStringLiteral("://127.0.0.1:") + match.captured(1));
                return;
            }
        }
        ADD_FAILURE() << "server did not start: " << output.toStdString();
    }
    // The servers are killed rather than asked to stop; nothing they write is kept.
    ~ServerProcess() {
        process_.kill();
        process_.waitForFinished();
    }
    QUrl url() const { return url_; }

private:
    QProcess process_;
    QUrl url_;
};

enum class Transport { Ftp, Http };

// Parameterised by transport. The servers, their served root and the certificates are static, made
// once per suite and shared by all cases.
class UpdaterOverServer : public ::testing::TestWithParam<Transport> {
public:
    // Both servers serve the same root on 127.0.0.1. "-u" unbuffers Python's output so the port
    // line arrives at once. A missing interpreter, module or certificate leaves its server null,
    // and SetUp then skips that transport.
    static void SetUpTestSuite() {
        root_ = std::make_unique<TempFolder>();
        const QString python = pythonWith("http.server");
        if (!python.isEmpty())
            http_ = std::make_unique<ServerProcess>(python,
                                                    QStringList{"-u", "-m", "http.server", "0", "--bind",
                                                                "127.0.0.1", "--directory", root_->path()},
                                                    QStringLiteral("http"));
        const QString ftpPython = pythonWith("pyftpdlib, OpenSSL");
        certificates_ = std::make_unique<TempFolder>();
        if (!ftpPython.isEmpty() && makeCertificate(*certificates_))
            ftp_ = std::make_unique<ServerProcess>(
                ftpPython,
                QStringList{"-u", "-c", kFtpServer, root_->path(), kFtpUser, kFtpPassword,
                            certificates_->file("cert.pem"), certificates_->file("key.pem")},
                QStringLiteral("ftpes"));
    }
    // Servers are stopped before the folders they serve and the certificates they read are
    // removed.
    static void TearDownTestSuite() {
        ftp_.reset();
        http_.reset();
        certificates_.reset();
        root_.reset();
    }

    // A self-signed certificate for 127.0.0.1, which the client is told to trust.
    static bool makeCertificate(const TempFolder& folder) {
        // Without the openssl command no certificate can be made, and the FTP tests are skipped
        // rather than failed.
        if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
            return false;
        QProcess openssl;
        // Self-signed RSA key without a passphrase, valid for two days. The subjectAltName IP
        // entry lets the client's name check pass when it connects to 127.0.0.1.
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                       "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                       folder.file("key.pem"), "-out", folder.file("cert.pem")});
        const bool ok = openssl.waitForFinished(60000) && openssl.exitStatus() == QProcess::NormalExit &&
                        openssl.exitCode() == 0;
        EXPECT_TRUE(ok) << openssl.readAllStandardError().toStdString();
        return ok;
    }

protected:
    // Each test gets a new program folder: an old program with owner and group permissions set, an
    // old text file in a subfolder, and a Kurulum.ini that no release lists. before_ records all
    // of it, so refusals can be checked as leaving it unchanged.
    void SetUp() override {
        if (GetParam() == Transport::Ftp && !ftp_)
            GTEST_SKIP()
                << "python3-pyftpdlib, python3-openssl and openssl are needed for the FTP update tests";
        if (GetParam() == Transport::Http && !http_)
            GTEST_SKIP() << "python3 is not installed: the HTTP update tests need it";
        program_ = QDir(folder_.path()).filePath(QStringLiteral("program"));
        write(program_ + "/Ordavia", "eski program");
        QFile::setPermissions(program_ + "/Ordavia", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                         QFile::ReadGroup | QFile::ExeGroup);
        write(program_ + "/data/DElsttrk.ini", "eski metinler");
        write(program_ + "/Kurulum.ini", "[Kimlik]\r\n");
        before_ = snapshot();
    }

    static void write(const QString& path, const QByteArray& content) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Every file and folder of the program folder, hidden ones included.
    std::map<QString, QByteArray> snapshot() const {
        std::map<QString, QByteArray> out;
        QDirIterator it(program_, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            // A folder is recorded with a marker and an unreadable file as "?", so a new empty
            // folder or a changed file both alter the snapshot.
            const QByteArray content = it.fileInfo().isDir()
                                           ? QByteArray("<klasör>")
                                           : (file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
            out[QDir(program_).relativeFilePath(path)] = content;
        }
        return out;
    }

    // What a release publishes in its folder: the description as it will be signed, and the files.
    struct Publication {
        QJsonObject manifest;
        std::map<QString, QByteArray> files;
        // Releases are signed with the trusted key unless a case swaps in another signer.
        const Ed25519Key* signer = &releaseKey();
    };

    Publication standardRelease(const QString& channel) const {
        Publication p;
        p.files = {
            {"Ordavia", "yeni program"}, {"data/DElsttrk.ini", "yeni metinler"}, {"yeni/arac", "#!araç"}};
        p.manifest = {{"surum", "1.0.0.5"},
                      {"kanal", channel},
                      {"dosyalar", QJsonArray{entry("Ordavia", p.files["Ordavia"]),
                                              entry("data/DElsttrk.ini", p.files["data/DElsttrk.ini"]),
                                              entry("yeni/arac", p.files["yeni/arac"], true)}}};
        return p;
    }

    // Each release gets a channel (and server folder) of its own, so cases never see each other's.
    QString newChannel() {
        // The counter is static across all tests and both transports, which share one served root.
        // The names Kanal1, Kanal2, … therefore never repeat within a run.
        static int counter = 0;
        return QStringLiteral("Kanal%1").arg(++counter);
    }

    // Writes the description and the signature under the updater's file names, then every file,
    // into root/channel. That is the folder the source is pointed at through klasor.
    void publish(const QString& channel, const Publication& p) const {
        const QString folder = QDir(root_->path()).filePath(channel);
        const QByteArray json = signedJson(p.manifest);
        write(folder + "/" + app::kGuncellemeTanimi, json);
        write(folder + "/" + app::kGuncellemeImzasi, p.signer->signBase64(json));
        for (const auto& [path, content] : p.files)
            write(folder + "/" + path, content);
    }

    // FTP gets the account and the test certificate as its trusted authority. Plain HTTP is
    // allowed only for the HTTP server, which has no TLS.
    app::CurlKaynakAyari source(const QString& channel) const {
        app::CurlKaynakAyari source;
        const bool ftp = GetParam() == Transport::Ftp;
        source.sunucu = ftp ? ftp_->url() : http_->url();
        source.klasor = channel;
        if (ftp) {
            source.kullanici = QLatin1String(kFtpUser);
            source.sifre = QLatin1String(kFtpPassword);
            source.caDosyasi = certificates_->file("cert.pem");
        }
        source.duzHttpIzni = !ftp;
        return source;
    }

    // Runs a full update of the test's program folder from kCurrent on the given channel, trusting
    // only releaseKey.
    GuncellemeSonucu run(const QString& channel, const app::IlerlemeBildirimi& progress = {}) const {
        app::CurlGuncellemeKaynagi kaynak(source(channel));
        return app::guncellemeYap({program_, QLatin1String(kCurrent), channel, releaseKey().publicKey()},
                                  kaynak, progress);
    }

    QByteArray read(const QString& relative) const {
        QFile file(QDir(program_).filePath(relative));
        // "<yok>" stands for a missing file, so a comparison fails visibly instead of matching
        // empty content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<yok>");
    }

    TempFolder folder_;
    QString program_;
    std::map<QString, QByteArray> before_;

    static inline std::unique_ptr<TempFolder> root_;
    static inline std::unique_ptr<TempFolder> certificates_;
    static inline std::unique_ptr<ServerProcess> http_;
    static inline std::unique_ptr<ServerProcess> ftp_;
};

TEST_P(UpdaterOverServer, GoodReleaseReplacesTheFilesAndKeepsTheOldOnesAside) {
    const QString channel = newChannel();
    publish(channel, standardRelease(channel));
    std::vector<app::GuncellemeIlerlemesi> steps;
    const GuncellemeSonucu result = run(channel, [&](const app::GuncellemeIlerlemesi& p) {
        steps.push_back(p);
        return true;
    });

    ASSERT_EQ(result.durum, Durum::Kuruldu) << result.mesaj.toStdString();
    EXPECT_EQ(result.surum, QStringLiteral("1.0.0.5"));
    EXPECT_EQ(read("Ordavia"), "yeni program");
    EXPECT_EQ(read("data/DElsttrk.ini"), "yeni metinler");
    EXPECT_EQ(read("yeni/arac"), "#!araç");
    EXPECT_EQ(read("Kurulum.ini"), "[Kimlik]\r\n");
    // Each replaced file's old copy is kept under .guncelleme-eski with the same relative path.
    // Kurulum.ini, which the release does not list, is left as it was.
    EXPECT_EQ(read(".guncelleme-eski/Ordavia"), "eski program");
    EXPECT_EQ(read(".guncelleme-eski/data/DElsttrk.ini"), "eski metinler");
    // The download folder is gone after installing. In the check below, 0x7077 keeps Qt's owner,
    // group and other permission bits and drops the user bits, which describe the current user
    // rather than the file.
    EXPECT_FALSE(QFileInfo::exists(program_ + "/.guncelleme-indirilen"));
    // A replaced program keeps its permissions; a new one marked executable becomes one.
    EXPECT_EQ(QFile::permissions(program_ + "/Ordavia") & 0x7077,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    EXPECT_TRUE(QFileInfo(program_ + "/yeni/arac").isExecutable());

    // The last report is the install step, and the received count never goes down. It ends at the
    // three files' byte total, 12 + 13 + 7 = 32, since "ç" is two bytes in UTF-8. The description
    // and signature are therefore not counted.
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back().asama, app::GuncellemeAsamasi::Kurulum);
    qint64 last = 0;
    for (const auto& s : steps) {
        EXPECT_GE(s.alinan, last);
        last = s.alinan;
    }
    EXPECT_EQ(last, QByteArray("yeni programyeni metinler#!araç").size());
}

TEST_P(UpdaterOverServer, RefusedReleasesLeaveTheProgramFolderAlone) {
    const Ed25519Key otherKey;
    struct Case {
        const char* name;
        std::function<void(Publication&)> edit;
        Durum expected;
        const char* messagePart;
    };
    // Changes the published bytes but not the listed size or hash, so the download no longer
    // matches its entry.
    const auto setFile = [](QString path, QByteArray content) {
        return [path, content](Publication& p) { p.files[path] = content; };
    };
    const auto setEntries = [](QJsonArray entries) {
        return [entries](Publication& p) { p.manifest["dosyalar"] = entries; };
    };
    // A content mismatch, a foreign signature, a release that is not newer, a forbidden path, or a
    // file where a folder is needed are all refused. A file missing on the server is a failed
    // download instead. In every case the program folder must match before_.
    const Case cases[] = {
        {"tampered file, same size", setFile("data/DElsttrk.ini", "YENI metinler"), Durum::Reddedildi,
         "doğrulanamadı"},
        {"longer file", setFile("data/DElsttrk.ini", "yeni metinler ve fazlası"), Durum::Reddedildi,
         "doğrulanamadı"},
        {"shorter file", setFile("yeni/arac", "#!"), Durum::Reddedildi, "doğrulanamadı"},
        {"signed by another key", [&](Publication& p) { p.signer = &otherKey; }, Durum::Reddedildi,
         "imzası geçersiz"},
        {"older version", [](Publication& p) { p.manifest["surum"] = "1.0.0.3"; }, Durum::Reddedildi,
         "yeni değil"},
        {"same version", [](Publication& p) { p.manifest["surum"] = kCurrent; }, Durum::Reddedildi,
         "yeni değil"},
        {"path up and out", setEntries({entry("../disari.txt", "x")}), Durum::Reddedildi, "izin verilmeyen"},
        {"absolute path", setEntries({entry("/disari.txt", "x")}), Durum::Reddedildi, "izin verilmeyen"},
        {"file where a folder is needed", setEntries({entry("Ordavia/ek", "x")}), Durum::Reddedildi,
         "dosya var"},
        {"file missing on the server", [](Publication& p) { p.files.erase("yeni/arac"); }, Durum::Basarisiz,
         "alınamadı"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString channel = newChannel();
        Publication p = standardRelease(channel);
        c.edit(p);
        publish(channel, p);
        const GuncellemeSonucu result = run(channel);
        EXPECT_EQ(result.durum, c.expected);
        EXPECT_TRUE(result.mesaj.contains(QString::fromUtf8(c.messagePart))) << result.mesaj.toStdString();
        EXPECT_EQ(snapshot(), before_);
        // "../disari.txt" seen from the program folder would land in folder_, so this checks that
        // nothing escaped upward.
        EXPECT_FALSE(QFileInfo::exists(folder_.file("disari.txt")));
    }
}

// yeniSurumVar is true only for a newer release signed with the trusted key. A release with the
// same version, a foreign signature, or no description at all gives false, and asking never
// installs anything.
TEST_P(UpdaterOverServer, TheLoginsQuestionSeesOnlyANewerSignedRelease) {
    const Ed25519Key otherKey;
    const struct {
        const char* name;
        std::function<void(Publication&)> edit;
        bool publish;
        bool newer;
    } cases[] = {
        {"newer release", [](Publication&) {}, true, true},
        {"same version", [](Publication& p) { p.manifest["surum"] = kCurrent; }, true, false},
        {"signed by another key", [&](Publication& p) { p.signer = &otherKey; }, true, false},
        {"nothing published", [](Publication&) {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString channel = newChannel();
        Publication p = standardRelease(channel);
        c.edit(p);
        if (c.publish)
            publish(channel, p);
        app::CurlGuncellemeKaynagi kaynak(source(channel));
        EXPECT_EQ(app::yeniSurumVar({program_, QLatin1String(kCurrent), channel, releaseKey().publicKey()}, kaynak),
                  c.newer);
        // Asking installs nothing.
        EXPECT_EQ(snapshot(), before_);
    }
}

// The callback returns false once a download step reports dosyaSirasi 2 or more. Files fetched
// before that point must not reach the program folder: the result is Iptal and the snapshot is
// unchanged.
TEST_P(UpdaterOverServer, CancelWhileDownloadingReplacesNothing) {
    const QString channel = newChannel();
    publish(channel, standardRelease(channel));
    const GuncellemeSonucu result = run(channel, [](const app::GuncellemeIlerlemesi& p) {
        return p.asama != app::GuncellemeAsamasi::Indirme || p.dosyaSirasi < 2;
    });
    EXPECT_EQ(result.durum, Durum::Iptal);
    EXPECT_EQ(snapshot(), before_);
}

// Of the test servers only the FTP one speaks TLS.
class UpdaterOverTls : public UpdaterOverServer {};

// With no authority file the test certificate cannot be verified, so the download must fail and
// write nothing into the target.
TEST_P(UpdaterOverTls, AServerWhoseCertificateIsNotTrustedIsRefused) {
    const QString channel = newChannel();
    publish(channel, standardRelease(channel));
    app::CurlKaynakAyari untrusted = source(channel);
    untrusted.caDosyasi.clear();  // the system's authorities do not know the test certificate
    app::CurlGuncellemeKaynagi kaynak(untrusted);
    QBuffer target;
    target.open(QIODevice::WriteOnly);
    const app::IndirmeSonucu result =
        kaynak.indir(QLatin1String(app::kGuncellemeTanimi), target, 1 << 20, {});
    EXPECT_EQ(result.durum, app::IndirmeSonucu::Durum::Hata);
    // libcurl says why: the certificate could not be verified.
    EXPECT_TRUE(result.hata.contains(QStringLiteral("certificate"))) << result.hata.toStdString();
    EXPECT_TRUE(target.data().isEmpty());
}

// Test names end in /Ftp or /Http. The TLS suite runs only for FTP, the only test server that
// speaks TLS.
INSTANTIATE_TEST_SUITE_P(Transports, UpdaterOverServer, ::testing::Values(Transport::Ftp, Transport::Http),
                         [](const auto& info) { return info.param == Transport::Ftp ? "Ftp" : "Http"; });
INSTANTIATE_TEST_SUITE_P(Transports, UpdaterOverTls, ::testing::Values(Transport::Ftp),
                         [](const auto&) { return "Ftp"; });

// An account never leaves over a connection without TLS: the source refuses before it connects.
TEST(UpdaterSource, AccountOverAPlainConnectionIsRefusedBeforeConnecting) {
    // The listener only waits. Since waitForNewConnection later returns false, the source refused
    // before even opening a TCP connection.
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    const QString address = QStringLiteral("127.0.0.1:") + QString::number(listener.serverPort());
    const struct {
        const char* name;
        QString sunucu;
        const char* kullanici;
        const char* sifre;
    } cases[] = {
        {"ftp with the account", "ftp://" + address, kFtpUser, kFtpPassword},
        {"ftp with only a password", "ftp://" + address, "", kFtpPassword},
        {"http with the account", "http://" + address, kFtpUser, kFtpPassword},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app::CurlKaynakAyari ayar;
        ayar.sunucu = QUrl(c.sunucu);
        ayar.klasor = QStringLiteral("Belmora");
        ayar.kullanici = QString::fromUtf8(c.kullanici);
        ayar.sifre = QString::fromUtf8(c.sifre);
        // Plain HTTP itself is allowed here, so the refusal can only come from sending an account
        // without TLS.
        ayar.duzHttpIzni = true;
        app::CurlGuncellemeKaynagi kaynak(ayar);
        QBuffer target;
        target.open(QIODevice::WriteOnly);
        const app::IndirmeSonucu result =
            kaynak.indir(QLatin1String(app::kGuncellemeTanimi), target, 1 << 20, {});
        EXPECT_EQ(result.durum, app::IndirmeSonucu::Durum::Hata);
        // The whole message is compared, and it quotes the server address exactly as configured.
        EXPECT_EQ(
            result.hata,
            QStringLiteral("Güncelleme sunucusu \"%1\" TLS kullanmıyor; hesabın şifresi ağda açık giderdi. "
                           "Hesapla bağlanılan sunucunun adresi ftpes:// (TLS'li FTP) ya da https:// ile "
                           "başlamalı.")
                .arg(c.sunucu));
        EXPECT_FALSE(listener.waitForNewConnection(200));
        EXPECT_TRUE(target.data().isEmpty());
    }
}

// ---- the release command

TEST(UpdaterSigningCommand, SignsAReleaseFolderTheProgramAccepts) {
    // Runs scripts/sign-update from the source tree with the release key's PEM on a small release
    // folder. The description and signature it writes must pass guncellemeTanimiOku for the
    // Belmora channel against kCurrent. The run is skipped when the source folder or openssl is
    // unavailable.
    const QString source = qEnvironmentVariable("ORDAVIA_SOURCE_DIR");
    if (source.isEmpty())
        GTEST_SKIP() << "ORDAVIA_SOURCE_DIR is not set (ctest sets it): the signing command is not found";
    if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
        GTEST_SKIP() << "the openssl command is not installed: the signing command needs it";
    const QString python = pythonWith("json");
    ASSERT_FALSE(python.isEmpty());
    TempFolder work;
    const QString keyFile = work.file("release.pem");
    ASSERT_TRUE(releaseKey().writePem(keyFile));
    const QString release = work.file("Belmora");
    QDir().mkpath(release + "/data");
    // An empty file is opened only to create it, and it must still be listed with size 0.
    QFile(release + "/Ordavia").open(QIODevice::WriteOnly);  // an empty file is a file too
    {
        QFile f(release + "/data/DElsttrk.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("metinler");
    }
    // The owner's execute bit is what the command turns into calistirilabilir.
    QFile::setPermissions(release + "/Ordavia", QFile::permissions(release + "/Ordavia") | QFile::ExeOwner);

    const QString command = QDir(source).filePath(QStringLiteral("scripts/sign-update"));
    QProcess sign;
    sign.start(python, {command, "--key", keyFile, "--version", "1.0.0.5", "--channel", "Belmora", release});
    ASSERT_TRUE(sign.waitForFinished(30000));
    ASSERT_EQ(sign.exitCode(), 0) << sign.readAllStandardError().toStdString();
    // It prints the public key line for Kurulum.ini.
    const QString printed = QString::fromUtf8(sign.readAllStandardOutput());
    // The printed line holds the base64 of the raw 32-byte public key, the form the updater
    // settings read.
    EXPECT_TRUE(printed.contains(QStringLiteral("AcikAnahtar=") + releaseKey().publicKey().toBase64()))
        << printed.toStdString();

    QFile json(release + "/" + app::kGuncellemeTanimi);
    QFile sig(release + "/" + app::kGuncellemeImzasi);
    ASSERT_TRUE(json.open(QIODevice::ReadOnly) && sig.open(QIODevice::ReadOnly));
    const auto read = app::guncellemeTanimiOku(json.readAll(), sig.readAll(), releaseKey().publicKey(),
                                               QStringLiteral("Belmora"), QLatin1String(kCurrent));
    ASSERT_TRUE(read.tanim.has_value()) << read.hata.toStdString();
    // The test expects data/DElsttrk.ini at index 0 and Ordavia at index 1.
    ASSERT_EQ(read.tanim->dosyalar.size(), 2u);
    const app::GuncellemeDosyasi& ini = read.tanim->dosyalar[0];
    EXPECT_EQ(ini.yol, QStringLiteral("data/DElsttrk.ini"));
    // 8 is the byte count of "metinler". The hash is compared as raw bytes because
    // QCryptographicHash::hash returns the digest itself, so the parsed entry holds the decoded
    // digest, not hex text.
    EXPECT_EQ(ini.boyut, 8);
    EXPECT_EQ(ini.sha256, QCryptographicHash::hash("metinler", QCryptographicHash::Sha256));
    EXPECT_FALSE(ini.calistirilabilir);
    EXPECT_EQ(read.tanim->dosyalar[1].yol, QStringLiteral("Ordavia"));
    EXPECT_EQ(read.tanim->dosyalar[1].boyut, 0);
    EXPECT_TRUE(read.tanim->dosyalar[1].calistirilabilir);
}

}  // namespace
