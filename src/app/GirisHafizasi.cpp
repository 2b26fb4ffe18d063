#include "GirisHafizasi.h"

#include "app/Installation.h"
#include "app/SettingsCipher.h"

#include <qt6keychain/keychain.h>
#include <QDir>
#include <QEventLoop>
#include <QSysInfo>
#include <QTimer>

namespace app {

namespace {

const QString kServis = QStringLiteral("Ordavia");

// Runs one keychain job to its end or until the wait runs out. Jobs finish through the event
// loop (D-Bus replies on Linux), so a local loop keeps the window code synchronous.
bool calistir(QKeychain::Job& job, int beklemeMs) {
    job.setAutoDelete(false);
    job.setInsecureFallback(false);  // a plain-text file of QtKeychain's own would defeat the point
    QEventLoop loop;
    bool bitti = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        bitti = true;
        loop.quit();
    });
    QTimer sure;
    sure.setSingleShot(true);
    QObject::connect(&sure, &QTimer::timeout, &loop, &QEventLoop::quit);
    job.start();
    if (!bitti) {
        sure.start(beklemeMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return bitti && job.error() == QKeychain::NoError;
}

class KeychainKasasi final : public SifreKasasi {
public:
    explicit KeychainKasasi(int beklemeMs) : m_bekleme(beklemeMs) {}

    std::optional<QString> oku(const QString& anahtar) override {
        QKeychain::ReadPasswordJob job(kServis);
        job.setKey(anahtar);
        if (!calistir(job, m_bekleme))
            return std::nullopt;
        return job.textData();
    }

    bool yaz(const QString& anahtar, const QString& deger) override {
        QKeychain::WritePasswordJob job(kServis);
        job.setKey(anahtar);
        job.setTextData(deger);
        return calistir(job, m_bekleme);
    }

    void sil(const QString& anahtar) override {
        QKeychain::DeletePasswordJob job(kServis);
        job.setKey(anahtar);
        calistir(job, m_bekleme);
    }

private:
    int m_bekleme;
};

}  // namespace

std::unique_ptr<SifreKasasi> sistemSifreKasasi(int beklemeMs) {
    return std::make_unique<KeychainKasasi>(beklemeMs);
}

GirisHafizasi::GirisHafizasi(QString ayarKlasoru, QString programKey, SifreKasasi* kasa,
                             IniHataBildirimi iniHatasi)
    : m_klasor(std::move(ayarKlasoru)),
      m_programKey(std::move(programKey)),
      m_kasa(kasa),
      m_iniHatasi(std::move(iniHatasi)) {}

QString GirisHafizasi::oku(const QString& anahtar, const QString& varsayilan) const {
    return IniOku(m_klasor, QString::fromLatin1(Installation::kAyarDosyasi), QString::fromLatin1(kBolum),
                  anahtar, varsayilan, m_iniHatasi);
}

void GirisHafizasi::yaz(const QString& anahtar, const QString& deger) const {
    // A failed write only loses a convenience; the login itself is not affected.
    IniYaz(m_klasor, QString::fromLatin1(Installation::kAyarDosyasi), QString::fromLatin1(kBolum), anahtar,
           deger);
}

QString GirisHafizasi::kasaAnahtari() const {
    // Several installations of one user keep their own remembered password.
    return QStringLiteral("Giris/Pass@") + QDir(m_klasor).absolutePath();
}

QString GirisHafizasi::kullaniciAnahtarMetni() const {
    // The program key alone is shared by every installation; adding the operating-system user
    // and the machine means a copied Ayarlar.ini deciphers nowhere else.
    QString kullanici = qEnvironmentVariable("USER");
    if (kullanici.isEmpty())
        kullanici = qEnvironmentVariable("USERNAME");
    const QString makine = QString::fromLatin1(QSysInfo::machineUniqueId());
    return MetinKodla(MetinCoz(m_programKey) + u'|' + kullanici + u'|' + makine + u'|' +
                      QDir(m_klasor).absolutePath());
}

bool GirisHafizasi::boolMetni(const QString& metin) {
    const QString t = metin.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool sayi = false;
    const double d = t.toDouble(&sayi);
    return sayi && d != 0.0;
}

QString GirisHafizasi::boolYaz(bool deger) {
    return deger ? QStringLiteral("-1") : QStringLiteral("0");
}

HatirlananGiris GirisHafizasi::oku() const {
    HatirlananGiris h;
    h.kullaniciKodu = oku(QStringLiteral("bayi_kodu"), {});
    h.local = boolMetni(oku(QStringLiteral("local"), QStringLiteral("False")));
    h.sifreHatirla = boolMetni(oku(QStringLiteral("PassChk"), QStringLiteral("False")));
    if (!h.sifreHatirla)
        return h;

    const QString kayit = oku(QStringLiteral("Pass"), {});
    if (kayit == QLatin1String(kKasaIsareti)) {
        if (m_kasa)
            h.sifre = m_kasa->oku(kasaAnahtari()).value_or(QString());
    } else if (kayit.startsWith(kSifreliOnEk)) {
        // Empty when read by another user or on another machine: the box is simply left empty.
        h.sifre = AyarCoz(kayit.mid(1), kullaniciAnahtarMetni(), AyarTuru::Ini);
    } else {
        h.sifre = MetinCoz(kayit);
    }
    return h;
}

void GirisHafizasi::girisBasarili(const QString& kullaniciKodu, int terminalNo) const {
    yaz(QStringLiteral("bayi_kodu"), kullaniciKodu);
    yaz(QStringLiteral("Terminal"), QString::number(terminalNo));
}

QString GirisHafizasi::sifreKaydi(const QString& sifre) const {
    if (sifre.isEmpty())
        return {};
    const QString sifreli = AyarKodla(sifre, kullaniciAnahtarMetni(), AyarTuru::Ini);
    // Nothing rather than something readable when the cipher cannot take the value.
    return sifreli.isEmpty() ? QString() : kSifreliOnEk + sifreli;
}

void GirisHafizasi::kapanis(bool local, bool sifreHatirla, const QString& sifre) const {
    yaz(QStringLiteral("local"), boolYaz(local));
    yaz(QStringLiteral("PassChk"), boolYaz(sifreHatirla));
    if (sifreHatirla && !sifre.isEmpty()) {
        if (m_kasa && m_kasa->yaz(kasaAnahtari(), sifre)) {
            yaz(QStringLiteral("Pass"), QString::fromLatin1(kKasaIsareti));
            return;
        }
        yaz(QStringLiteral("Pass"), sifreKaydi(sifre));
        return;
    }
    // Only a password that went to the store is removed from it; asking a store that was never
    // used can take seconds on a desktop without one.
    const bool kasada = oku(QStringLiteral("Pass"), {}) == QLatin1String(kKasaIsareti);
    yaz(QStringLiteral("Pass"), QString());
    if (m_kasa && kasada)
        m_kasa->sil(kasaAnahtari());
}

}  // namespace app
