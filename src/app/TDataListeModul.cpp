#include "TDataListeModul.h"

#include "app/ProgramVersion.h"
#include "app/SettingsCipher.h"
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
constexpr int kYazmaBeklemeMs = 5000;
constexpr int kKontrolAraligiMs = 60000;

const QString kBaglantiKoptu = QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz");

QString uygulamaAdi(const QString& kullaniciKodu, int terminalNo) {
    return kullaniciKodu + QStringLiteral(".t") + QString::number(terminalNo) + QStringLiteral(".v") +
           programVersion();
}

}  // namespace

bool TDataListeModul::NetsisBaglan(Prompter& prompter) {
    if (m_dbNetsis && m_dbNetsis->isOpen())
        return true;
    try {
        if (m_dbNetsis)
            m_dbNetsis->close();
        if (!m_uretici.netsis)
            throw db::DbError(QStringLiteral("Netsis bağlantısı tanımlanmamış."), QStringLiteral("open"));
        db::ConnectionSettings s;
        s.user = m_properties.vtUserName;
        s.database = m_properties.AktarimSirketi;
        s.host = m_properties.vtHostName;
        s.withPort = false;
        s.password = m_properties.vtPassword;
        s.applicationName = QStringLiteral("B2B");
        std::unique_ptr<db::Database> yeni = m_uretici.netsis(s);
        yeni->open();
        m_dbNetsis = std::move(yeni);
        return true;
    } catch (const db::DbError& e) {
        prompter.UyariGoster(QStringLiteral("Netsis Server'e bağlanamadı !...") + e.serverText(), Dikkat);
        return false;
    }
}

std::unique_ptr<erp::Kernel> TDataListeModul::kernelOlustur() const {
    if (!m_uretici.kernel)
        throw erp::ErpHatasi(QStringLiteral("Netsis bağlantı bileşeni tanımlanmamış."));
    return m_uretici.kernel();
}

TDataListeModul::TDataListeModul(TProperties& properties, TProgramUser& user, BaglantiUretici uretici,
                                 QObject* parent)
    : QObject(parent),
      m_properties(properties),
      m_user(user),
      m_uretici(std::move(uretici)),
      m_tcpClient(new QTcpSocket(this)) {
    m_tmrKontrol.setInterval(kKontrolAraligiMs);
    connect(&m_tmrKontrol, &QTimer::timeout, this, &TDataListeModul::onKontrolTimer);
}

TDataListeModul::~TDataListeModul() {
    m_tmrKontrol.stop();
    m_tcpClient->abort();
}

bool TDataListeModul::connected() const {
    return m_dbSirket && m_dbSirket->isOpen();
}

int TDataListeModul::KullaniciGirisTest(const QString& kullaniciKodu, const QString& sifre, int girisSekli) {
    // The installation is registered for one user; the comparison is exact, letter case included.
    if (kullaniciKodu != m_user.KullaniciKodu)
        return GirisKodGecersiz;

    if (!m_properties.TezgoHost && !PortKontrol(m_properties.ServisHost(), m_properties.Port()))
        return GirisPortKapali;

    const QString adi = uygulamaAdi(kullaniciKodu, m_user.TerninalNo);
    m_properties.KDatabase = m_properties.decipherCredential(m_properties.DataBase);

    if (m_dbSirket && m_dbSirket->isOpen())
        m_dbSirket->close();

    db::ConnectionSettings ayar;
    ayar.user = m_properties.decipherCredential(m_properties.UserName);
    ayar.database = m_properties.KDatabase;
    ayar.host = m_properties.HostName();
    ayar.port = m_properties.Port();
    ayar.password = m_properties.decipherCredential(m_properties.Password);
    ayar.applicationName = adi;
    m_settings = ayar;

    // Lets the busy window paint before the open blocks.
    QCoreApplication::processEvents();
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

    const bool plasiyer = girisSekli == 0;
    const IsIstasyonuKimligi istasyon = isIstasyonuKimligi();
    const db::ResultSet rs = m_dbSirket->query(
        QStringLiteral("EXEC ap_LoginKontrol "
                       ":GIRISKODU,:PASS,:TERMINALNO,:ISPLASIYER,:ISKONTROL,:HDDID,:CPUID,:PRODUCTID"),
        {{QStringLiteral("GIRISKODU"), kullaniciKodu},
         {QStringLiteral("PASS"), textcoding::Md5Hex(sifre)},
         {QStringLiteral("TERMINALNO"), m_user.TerninalNo},
         {QStringLiteral("ISPLASIYER"), plasiyer},
         {QStringLiteral("ISKONTROL"), false},
         {QStringLiteral("HDDID"), istasyon.hddId},
         {QStringLiteral("CPUID"), istasyon.cpuId},
         {QStringLiteral("PRODUCTID"), istasyon.productId}});
    if (rs.isEmpty())
        return GirisTerminalYok;

    const int sonuc = rs.integer(QStringLiteral("SONUC"));
    TProgramUser& u = m_user;
    if (plasiyer) {
        u.TicarisetUser = rs.text(QStringLiteral("NETSISADI"));
        u.TicarisetPassword = MetinCoz(rs.text(QStringLiteral("NETSISFIFRE")));
        u.Plasiyermi = ehMetni(true);
        u.PlasiyerKodu = kullaniciKodu;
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

Yetkiler TDataListeModul::YetkiYukle(const QString& cariKodu, int terminalNo) {
    m_user.SiparisGecebilme = true;
    m_user.Aramayapsin = true;
    Yetkiler y;
    if (!m_dbSirket)
        return y;
    const db::ResultSet rs = m_dbSirket->query(
        QStringLiteral("EXEC ap_CariYetkiGetir :CARIKOD,:TERMINALNO"),
        {{QStringLiteral("CARIKOD"), cariKodu}, {QStringLiteral("TERMINALNO"), terminalNo}});
    if (rs.isEmpty())
        return y;
    m_user.SiparisGecebilme = rs.boolean(QStringLiteral("SIPARIS_GECME"));
    m_user.Aramayapsin = rs.boolean(QStringLiteral("ARAMA_YAPSIN"));
    y.cariHareket = rs.boolean(QStringLiteral("HAREKET_GORME"));
    y.yaslandirma = rs.boolean(QStringLiteral("YASLANDIRMA_GORME"));
    y.sanalPos = rs.boolean(QStringLiteral("POS_KULLANIM"));
    y.beklemedekiEvrak = rs.boolean(QStringLiteral("BEKLEMEVRAK_GORME"));
    y.enCokSatan = rs.boolean(QStringLiteral("ENCOKSATAN_GORME"));
    y.markaSatisAnalizi = rs.boolean(QStringLiteral("REPXPERT_GORME"));
    y.resimler = rs.boolean(QStringLiteral("RESIM_GOSTER"));
    y.muadiller = rs.boolean(QStringLiteral("MUADIL_GOSTER"));
    // The column says "hide".
    y.stokMiktarlari = !rs.boolean(QStringLiteral("MIKTAR_GOSTERME"));
    return y;
}

bool TDataListeModul::BaglantiKontrol(Prompter& prompter, const std::function<void()>& onLost) {
    bool acildi = false;
    if (m_dbSirket) {
        try {
            m_dbSirket->reopen();
            acildi = m_dbSirket->isOpen();
        } catch (...) {
            acildi = false;
        }
    }
    if (!acildi) {
        prompter.UyariGoster(kBaglantiKoptu, Dikkat);
        if (onLost)
            onLost();
        return false;
    }
    if (!presenceConnected())
        AppUserKontrol();
    return true;
}

bool TDataListeModul::PortKontrol(const QString& host, int port) {
    QTcpSocket soket;
    soket.connectToHost(host, quint16(port));
    const bool acik = soket.waitForConnected(kBaglantiBeklemeMs);
    soket.abort();
    return acik;
}

QString TDataListeModul::presenceLine() const {
    const QString kod = m_user.isRepresentative() ? m_user.PlasiyerKodu : m_user.CariKodu;
    return uygulamaAdi(kod, m_user.TerninalNo);
}

bool TDataListeModul::presenceConnected() const {
    return m_tcpClient->state() == QAbstractSocket::ConnectedState;
}

void TDataListeModul::disconnectPresence() {
    m_tcpClient->abort();
}

// The service never answers and a lost line costs nothing, so every failure here is silent.
bool TDataListeModul::sendPresence(const QString& line) {
    // The service reads the workstation's ANSI text, like every other exchange of the program.
    const QByteArray bytes = textcoding::toWindows1254(line) + QByteArrayLiteral("\r\n");
    if (m_tcpClient->write(bytes) != bytes.size())
        return false;
    while (m_tcpClient->bytesToWrite() > 0) {
        if (!m_tcpClient->waitForBytesWritten(kYazmaBeklemeMs))
            return false;
    }
    return true;
}

void TDataListeModul::AppUserKontrol() {
    if (m_properties.TezgoHost)
        return;
    try {
        m_tcpClient->abort();
        m_tcpClient->connectToHost(m_properties.ServisHost(), quint16(m_presencePort));
        if (!m_tcpClient->waitForConnected(kBaglantiBeklemeMs)) {
            m_tcpClient->abort();
            return;
        }
        if (!sendPresence(presenceLine()))
            m_tcpClient->abort();
    } catch (...) {
        m_tcpClient->abort();
    }
}

void TDataListeModul::onKontrolTimer() {
    if (m_properties.TezgoHost)
        return;
    if (presenceConnected()) {
        // A dead line is dropped here; the next tick connects afresh.
        if (!sendPresence(QStringLiteral("PNG")))
            m_tcpClient->abort();
    } else {
        AppUserKontrol();
    }
}

}  // namespace app
