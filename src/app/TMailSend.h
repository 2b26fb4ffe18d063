#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace app {

class Installation;

// Where error reports are mailed: Kurulum.ini, section [Posta].
struct PostaAyarlari {
    QString sunucu;     // Sunucu: the maker's SMTP server
    int port = 587;     // Port
    QString kullanici;  // Kullanici: the support mailbox, also the sender address
    QString alici;      // Alici: the error-report mailbox
};

PostaAyarlari postaAyarlariOku(const Installation& kurulum);

// Sends one HTML mail over SMTP. The connection is always upgraded with STARTTLS and the server's
// certificate checked; a server that does not offer STARTTLS is refused, because the login
// would otherwise cross the network in the clear.
class TMailSend final {
public:
    TMailSend(QString host, QString senderName, QString password, QString userName, int port = 587);

    // A CA bundle to trust instead of the system's; only tests with their own certificate use it.
    void setCaFile(const QString& path) { m_caFile = path; }

    // Connects, logs in, sends and disconnects. The sender address is the user name; the body
    // lines are text/html in iso-8859-9. Any failure gives false (see lastError()).
    bool SendMesaj(const QStringList& recipients, const QString& subject, const QStringList& body);

    QString lastError() const { return m_lastError; }

private:
    QString m_host;
    QString m_senderName;
    QString m_password;
    QString m_userName;
    int m_port;
    QString m_caFile;
    QString m_lastError;
};

// The message TMailSend hands to the server (headers and quoted-printable body, CRLF lines).
QByteArray mimeMesaji(const QString& gonderenAdi, const QString& gonderenAdresi, const QStringList& alicilar,
                      const QString& konu, const QStringList& govde, const QDateTime& tarih);

// Mails the HTML report lines to the error-report mailbox, as the "Hata Gönder" button does.
// `kodluSifre` is `EmailPass` as stored (MetinKodla); `hata` receives why a send failed.
bool hataRaporuGonder(const PostaAyarlari& posta, const QString& company, const QString& kodluSifre,
                      const QStringList& raporSatirlari, const QString& caDosyasi = {},
                      QString* hata = nullptr);

}  // namespace app
