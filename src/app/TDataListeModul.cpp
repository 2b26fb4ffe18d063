/*
 * Connects the program to its databases and to a presence service. KullaniciGirisTest checks the
 * user code and port, deciphers the stored credentials, and opens the company connection through
 * the given maker. It then runs ap_LoginKontrol and copies the returned row into the shared
 * TProgramUser; YetkiYukle and BaglantiKontrol use that connection afterwards. NetsisBaglan and
 * kernelOlustur open the ERP side on demand. The presence channel is one TCP socket:
 * AppUserKontrol connects it and sends a name line, and each timer tick pings it or reconnects.
 * The timer is only configured here, so the caller has to start it through tmrKontrol.
 */
#include "TDataListeModul.h"

#include "app/ProgramVersion.h"
#include "app/SettingsCipher.h"
#include "app/WorkstationIdentity.h"
#include "db/DbError.h"
#include "textcoding/Md5Hex.h"
#include "textcoding/Windows1254.h"

#include <QCoreApplication>
#include <QTcpSocket>

namespace app {

namespace {

// The presence service and the port check would otherwise wait for the operating system's own
// connect time-out (minutes on some systems) with the whole program frozen.
constexpr int kBaglantiBeklemeMs = 5000;
// This is the limit for each wait in varlikGonder, not for the whole send.
constexpr int kYazmaBeklemeMs = 5000;
// One presence check per minute.
constexpr int kKontrolAraligiMs = 60000;

const QString kBaglantiKoptu = QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz");

// For code "P01" and terminal 2 this gives "P01.t2.v" followed by the program version. The same
// text names the company connection and forms the presence line.
QString uygulamaAdi(const QString& kullaniciKodu, int terminalNo) {
    return kullaniciKodu + QStringLiteral(".t") + QString::number(terminalNo) + QStringLiteral(".v") +
           programVersion();
}

}  // namespace

// Returns at once when the connection is already open. Otherwise it builds port-less settings from
// the ERP settings with application name "B2B".
bool TDataListeModul::NetsisBaglan(Prompter& prompter) {
    if (m_dbNetsis && m_dbNetsis->isOpen())
        return true;
    try {
        if (m_dbNetsis)
            m_dbNetsis->close();
        if (!m_uretici.netsis)
            throw db::DbError(QStringLiteral("Netsis bağlantısı tanımlanmamış."), QStringLiteral("open"));
        db::ConnectionSettings s;
        s.user = m_ayarlar.vtUserName;
        s.database = m_ayarlar.AktarimSirketi;
        s.host = m_ayarlar.vtHostName;
        s.withPort = false;
        s.password = m_ayarlar.vtPassword;
        s.applicationName = QStringLiteral("B2B");
        // The new connection replaces m_dbNetsis only after open succeeds; if open throws, it is
        // destroyed and the earlier, closed connection stays.
        std::unique_ptr<db::Database> yeni = m_uretici.netsis(s);
        yeni->open();
        m_dbNetsis = std::move(yeni);
        return true;
    } catch (const db::DbError& e) {
        prompter.UyariGoster(QStringLiteral("Netsis Server'e bağlanamadı !...") + e.serverText(), Dikkat);
        return false;
    }
}

// Each call makes a separate kernel; the caller owns it.
std::unique_ptr<erp::Kernel> TDataListeModul::kernelOlustur() const {
    if (!m_uretici.kernel)
        throw erp::ErpHatasi(QStringLiteral("Netsis bağlantı bileşeni tanımlanmamış."));
    return m_uretici.kernel();
}

TDataListeModul::TDataListeModul(TProperties& ayarlar, TProgramUser& kullanici, BaglantiUretici uretici,
                                 QObject* parent)
    : QObject(parent),
      m_ayarlar(ayarlar),
      m_kullanici(kullanici),
      m_uretici(std::move(uretici)),
      m_varlikIstemcisi(new QTcpSocket(this)) {
    // The timer is not started here.
    m_tmrKontrol.setInterval(kKontrolAraligiMs);
    connect(&m_tmrKontrol, &QTimer::timeout, this, &TDataListeModul::kontrolZamani);
}

// Stops the tick and drops the socket so no presence traffic runs while the members are torn down.
TDataListeModul::~TDataListeModul() {
    m_tmrKontrol.stop();
    m_varlikIstemcisi->abort();
}

bool TDataListeModul::bagliMi() const {
    return m_dbSirket && m_dbSirket->isOpen();
}

// The steps run in order (code, port, connection, stored procedure), and each failure returns its
// own GirisSonucu code before the next step.
int TDataListeModul::KullaniciGirisTest(const QString& kullaniciKodu, const QString& sifre, int girisSekli) {
    // The installation is registered for one user; the comparison is exact, letter case included.
    if (kullaniciKodu != m_kullanici.KullaniciKodu)
        return GirisKodGecersiz;

    // The port check is skipped for TezgoHost; otherwise it can block for up to
    // kBaglantiBeklemeMs.
    if (!m_ayarlar.TezgoHost && !PortKontrol(m_ayarlar.ServisHost(), m_ayarlar.Port()))
        return GirisPortKapali;

    const QString adi = uygulamaAdi(kullaniciKodu, m_kullanici.TerninalNo);
    // The deciphered company database name stays in the settings for the rest of the session.
    m_ayarlar.KDatabase = m_ayarlar.decipherCredential(m_ayarlar.DataBase);

    if (m_dbSirket && m_dbSirket->isOpen())
        m_dbSirket->close();

    db::ConnectionSettings ayar;
    ayar.user = m_ayarlar.decipherCredential(m_ayarlar.UserName);
    ayar.database = m_ayarlar.KDatabase;
    ayar.host = m_ayarlar.HostName();
    ayar.port = m_ayarlar.Port();
    ayar.password = m_ayarlar.decipherCredential(m_ayarlar.Password);
    ayar.applicationName = adi;
    m_baglantiAyarlari = ayar;

    // Lets the busy window paint before the open blocks.
    QCoreApplication::processEvents();
    // Resetting first means any failure leaves m_dbSirket null and bagliMi false. Any exception,
    // including one from the maker, counts as no connection.
    try {
        m_dbSirket.reset();
        if (!m_uretici.sirket)
            return GirisBaglantiYok;
        m_dbSirket = m_uretici.sirket(ayar);
        if (!m_dbSirket)
            return GirisBaglantiYok;
        m_dbSirket->open();
    } catch (...) {
        return GirisBaglantiYok;
    }

    // girisSekli 0 means a representative login; any other value means a customer login.
    const bool plasiyer = girisSekli == 0;
    const IsIstasyonuKimligi istasyon = isIstasyonuKimligi();
    // The password travels only as Md5Hex. Errors from this query are outside the try, so they
    // reach the caller.
    const db::ResultSet rs = m_dbSirket->query(
        QStringLiteral("EXEC ap_LoginKontrol "
                       ":GIRISKODU,:PASS,:TERMINALNO,:ISPLASIYER,:ISKONTROL,:HDDID,:CPUID,:PRODUCTID"),
        {{QStringLiteral("GIRISKODU"), kullaniciKodu},
         {QStringLiteral("PASS"), textcoding::Md5Hex(sifre)},
         {QStringLiteral("TERMINALNO"), m_kullanici.TerninalNo},
         {QStringLiteral("ISPLASIYER"), plasiyer},
         {QStringLiteral("ISKONTROL"), false},
         {QStringLiteral("HDDID"), istasyon.hddId},
         {QStringLiteral("CPUID"), istasyon.cpuId},
         {QStringLiteral("PRODUCTID"), istasyon.productId}});
    // No row from the procedure means the terminal is not known.
    if (rs.isEmpty())
        return GirisTerminalYok;

    // SONUC is returned unchanged, and the user fields below are filled whatever its value.
    const int sonuc = rs.integer(QStringLiteral("SONUC"));
    TProgramUser& u = m_kullanici;
    if (plasiyer) {
        u.TicarisetUser = rs.text(QStringLiteral("NETSISADI"));
        u.TicarisetPassword = MetinCoz(rs.text(QStringLiteral("NETSISFIFRE")));
        u.Plasiyermi = ehMetni(true);
        u.PlasiyerKodu = kullaniciKodu;
        // After login a representative always counts as terminal 1, which is used in their
        // presence line.
        u.TerninalNo = 1;
        u.KullaniciTipi = rs.integer(QStringLiteral("KULLANICITIPI"));
        // A retried login fills the list afresh instead of adding the same line again.
        u.PlasiyerCariKisit.clear();
        u.PlasiyerCariKisit.append(rs.text(QStringLiteral("PLSKISIT")));
        u.CariPlasiyerKodu = rs.text(QStringLiteral("PLSKODU"));
        u.CepIsk = rs.boolean(QStringLiteral("ISK_ISACTIVE"));
        u.CepIskKisit = rs.boolean(QStringLiteral("ISKKISIT_ISACTIVE"));
        u.bYedek = rs.boolean(QStringLiteral("BYEDEK"));
        u.SiparisMessage = rs.boolean(QStringLiteral("SIPARIS_MESSAGE"));
        u.PosMessage = rs.boolean(QStringLiteral("POS_MESSAGE"));
        u.IsOzelFiyat = rs.boolean(QStringLiteral("ISOZELFIYAT"));
        u.IadeYetki = rs.text(QStringLiteral("IADEYETKI"));
        u.SiparisGecebilme = true;
    } else {
        // A customer login forces the customer type and switches off the representative-only
        // discount.
        u.KullaniciTipi = KullaniciMusteri;
        u.Durumu = rs.text(QStringLiteral("CARIDURUM"));
        u.Plasiyermi = ehMetni(false);
        u.PlasiyerKodu.clear();
        u.CepIsk = false;
        u.CariPlasiyerKodu = rs.text(QStringLiteral("PLSKODU"));
        u.KargoLimitAktif = rs.boolean(QStringLiteral("IS_KARGOLIMIT"));
        u.bYedek = rs.boolean(QStringLiteral("BYEDEK"));
        u.IadeYetki = rs.text(QStringLiteral("IADEYETKI"));
    }
    return sonuc;
}

// Both rights are granted first, so with no connection or no permission row they stay granted and
// an empty row is returned.
YetkiSatiri TDataListeModul::YetkiYukle(const QString& cariKodu, int terminalNo) {
    m_kullanici.SiparisGecebilme = true;
    m_kullanici.Aramayapsin = true;
    if (!m_dbSirket)
        return {};
    const db::ResultSet rs = m_dbSirket->query(
        QStringLiteral("EXEC ap_CariYetkiGetir :CARIKOD,:TERMINALNO"),
        {{QStringLiteral("CARIKOD"), cariKodu}, {QStringLiteral("TERMINALNO"), terminalNo}});
    if (rs.isEmpty())
        return {};
    // Ordering and searching are the core's; the subsystems read their own columns of the row.
    m_kullanici.SiparisGecebilme = rs.boolean(QStringLiteral("SIPARIS_GECME"));
    m_kullanici.Aramayapsin = rs.boolean(QStringLiteral("ARAMA_YAPSIN"));
    // Copies every column, so a subsystem can read a column this module never names.
    QHash<QString, QVariant> kolonlar;
    for (const QString& kolon : rs.columns())
        kolonlar.insert(kolon, rs.value(kolon));
    return YetkiSatiri(kolonlar);
}

bool TDataListeModul::BaglantiKontrol(Prompter& prompter, const std::function<void()>& koptugunda) {
    bool acildi = false;
    if (m_dbSirket) {
        try {
            // Any exception from reopen counts as a lost connection.
            m_dbSirket->reopen();
            acildi = m_dbSirket->isOpen();
        } catch (...) {
            acildi = false;
        }
    }
    if (!acildi) {
        prompter.UyariGoster(kBaglantiKoptu, Dikkat);
        if (koptugunda)
            koptugunda();
        return false;
    }
    // The presence channel is reconnected only when it is down, so a healthy channel is not reset.
    if (!varlikKanaliBagliMi())
        AppUserKontrol();
    return true;
}

// Proves only that a TCP connection is accepted within kBaglantiBeklemeMs; the socket is dropped
// right away.
bool TDataListeModul::PortKontrol(const QString& host, int port) {
    QTcpSocket soket;
    soket.connectToHost(host, quint16(port));
    const bool acik = soket.waitForConnected(kBaglantiBeklemeMs);
    soket.abort();
    return acik;
}

// Representatives are named by PlasiyerKodu and customers by CariKodu.
QString TDataListeModul::varlikSatiri() const {
    const QString kod = m_kullanici.isRepresentative() ? m_kullanici.PlasiyerKodu : m_kullanici.CariKodu;
    return uygulamaAdi(kod, m_kullanici.TerninalNo);
}

bool TDataListeModul::varlikKanaliBagliMi() const {
    return m_varlikIstemcisi->state() == QAbstractSocket::ConnectedState;
}

void TDataListeModul::varlikKanaliniKapat() {
    m_varlikIstemcisi->abort();
}

// The service never answers and a lost line costs nothing, so every failure here is silent.
bool TDataListeModul::varlikGonder(const QString& satir) {
    // The service reads the workstation's ANSI text, like every other exchange of the program.
    const QByteArray bytes = textcoding::toWindows1254(satir) + QByteArrayLiteral("\r\n");
    // A partial write counts as a failure.
    if (m_varlikIstemcisi->write(bytes) != bytes.size())
        return false;
    // Waits until the buffer is empty; each wait can take up to kYazmaBeklemeMs, so the program
    // blocks meanwhile.
    while (m_varlikIstemcisi->bytesToWrite() > 0) {
        if (!m_varlikIstemcisi->waitForBytesWritten(kYazmaBeklemeMs))
            return false;
    }
    return true;
}

// Skipped entirely for TezgoHost, matching the skipped port check at login.
void TDataListeModul::AppUserKontrol() {
    if (m_ayarlar.TezgoHost)
        return;
    try {
        m_varlikIstemcisi->abort();
        m_varlikIstemcisi->connectToHost(m_ayarlar.ServisHost(), quint16(m_varlikPortu));
        if (!m_varlikIstemcisi->waitForConnected(kBaglantiBeklemeMs)) {
            m_varlikIstemcisi->abort();
            return;
        }
        // A failed greeting drops the channel, so the next tick tries a fresh connection.
        if (!varlikGonder(varlikSatiri()))
            m_varlikIstemcisi->abort();
    } catch (...) {
        m_varlikIstemcisi->abort();
    }
}

// Each tick sends "PNG" on a live channel, or tries to connect again when the channel is down.
void TDataListeModul::kontrolZamani() {
    if (m_ayarlar.TezgoHost)
        return;
    if (varlikKanaliBagliMi()) {
        // A dead line is dropped here; the next tick connects afresh.
        if (!varlikGonder(QStringLiteral("PNG")))
            m_varlikIstemcisi->abort();
    } else {
        AppUserKontrol();
    }
}

}  // namespace app
