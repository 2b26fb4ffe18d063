/*
 * Runs one update attempt on a worker thread behind a modal progress window, and provides the two
 * calls the login uses: a quick check for a newer release and the full update wizard. The worker
 * calls the supplied job with a progress callback. Each report is queued back to the GUI thread
 * for ilerlemeGoster, and the callback's return value, read from the shared atomic cancel flag,
 * tells the job whether to go on. When the job returns, its result is queued to bitti, which joins
 * the thread and turns the window into a result screen. Both entry points build the same curl
 * source settings from the installation's update settings.
 */
#include "TfrmGuncelleme.h"

#include "app/ProgramVersion.h"
#include "app/Prompter.h"
#include "app/SettingsCipher.h"
#include "app/UpdaterCurl.h"
#include "app/UpdaterSettings.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace app {

namespace {

// Turns a report's stage into the status line; for Indirme with dosyaSirasi 3 and dosyaSayisi 7
// the text ends in "(3 / 7)...".
QString asamaMetni(const GuncellemeIlerlemesi& p) {
    switch (p.asama) {
        case GuncellemeAsamasi::Tanim:
            return QStringLiteral("Güncelleme bilgisi alınıyor...");
        case GuncellemeAsamasi::Indirme:
            return QStringLiteral("Dosyalar indiriliyor (%1 / %2)...").arg(p.dosyaSirasi).arg(p.dosyaSayisi);
        case GuncellemeAsamasi::Kurulum:
            return QStringLiteral("Dosyalar değiştiriliyor...");
    }
    // Reached only for a stage value outside the three cases, and gives an empty text.
    return {};
}

}  // namespace

TfrmGuncelleme::TfrmGuncelleme(Is is, QWidget* parent) : QDialog(parent), m_is(std::move(is)) {
    setObjectName(QStringLiteral("frmGuncelleme"));
    setWindowTitle(QStringLiteral("Program Güncelleme"));
    setModal(true);
    setMinimumWidth(420);

    lblDurum = new QLabel(QStringLiteral("Güncelleme bilgisi alınıyor..."), this);
    lblDurum->setWordWrap(true);
    lblDosya = new QLabel(this);
    prgIlerleme = new QProgressBar(this);
    // A 0..0 range is Qt's busy indicator, shown until the first report that carries a size.
    prgIlerleme->setRange(0, 0);
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    // The one button has three roles: while the worker runs it asks it to stop through reject(),
    // after an installed update it accepts, and otherwise it closes the window as rejected.
    connect(btnIptal, &QPushButton::clicked, this, [this] {
        if (m_calisiyor)
            reject();
        else if (m_sonuc.durum == GuncellemeSonucu::Durum::Kuruldu)
            accept();
        else
            QDialog::reject();
    });

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(btnIptal);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(lblDurum);
    duzen->addWidget(lblDosya);
    duzen->addWidget(prgIlerleme);
    duzen->addLayout(dugmeler);
}

TfrmGuncelleme::~TfrmGuncelleme() {
    // The worker's lambda captures this, so the destructor asks it to stop and blocks until it has
    // returned.
    if (m_isci) {
        m_iptal = true;
        m_isci->wait();
    }
}

void TfrmGuncelleme::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the first show starts an attempt; a later show event finds the thread object and starts
    // nothing.
    if (m_isci)
        return;
    m_calisiyor = true;
    // This lambda runs on the worker thread and reaches the window only through queued calls and
    // the atomic flag.
    m_isci.reset(QThread::create([this] {
        const GuncellemeSonucu sonuc = m_is([this](const GuncellemeIlerlemesi& p) {
            QMetaObject::invokeMethod(
                this, [this, p] { ilerlemeGoster(p); }, Qt::QueuedConnection);
            // Returning false is the job's signal to stop.
            return !m_iptal.load();
        });
        QMetaObject::invokeMethod(
            this, [this, sonuc] { bitti(sonuc); }, Qt::QueuedConnection);
    }));
    m_isci->start();
}

void TfrmGuncelleme::reject() {
    if (!m_calisiyor) {
        QDialog::reject();
        return;
    }
    // The window closes when the worker has stopped, so no half-finished attempt outlives it.
    m_iptal = true;
    btnIptal->setEnabled(false);
    lblDurum->setText(QStringLiteral("İptal ediliyor..."));
}

void TfrmGuncelleme::ilerlemeGoster(const GuncellemeIlerlemesi& p) {
    // Reports still queued after a cancel request are dropped, so "İptal ediliyor..." stays on
    // screen.
    if (m_iptal)
        return;
    lblDurum->setText(asamaMetni(p));
    lblDosya->setText(p.dosya);
    // With toplam 0 (size unknown) the bar keeps its previous range.
    if (p.toplam > 0) {
        // The bar counts kilobytes, so releases past 2 GB still fit in its int range.
        prgIlerleme->setRange(0, static_cast<int>(p.toplam / 1024) + 1);
        prgIlerleme->setValue(static_cast<int>(p.alinan / 1024) + (p.alinan == p.toplam ? 1 : 0));
    }
}

void TfrmGuncelleme::bitti(const GuncellemeSonucu& sonuc) {
    // The result arrives after the job has returned, so this wait only lets the thread finish. The
    // thread object stays in m_isci, which stops showEvent from starting a second attempt.
    m_isci->wait();
    m_calisiyor = false;
    m_sonuc = sonuc;
    // A cancelled attempt closes without a result screen; sonuc() still reports Iptal.
    if (sonuc.durum == GuncellemeSonucu::Durum::Iptal) {
        QDialog::reject();
        return;
    }
    const bool kuruldu = sonuc.durum == GuncellemeSonucu::Durum::Kuruldu;
    lblDurum->setText(kuruldu ? sonuc.mesaj + QStringLiteral(" Program yeniden başlatılacak.") : sonuc.mesaj);
    lblDosya->clear();
    // A 0..1 range ends the busy indicator: full after Kuruldu, empty otherwise.
    prgIlerleme->setRange(0, 1);
    prgIlerleme->setValue(kuruldu ? 1 : 0);
    btnIptal->setText(kuruldu ? QStringLiteral("Tamam") : QStringLiteral("Kapat"));
    btnIptal->setEnabled(true);
}

namespace {

// The folder on the server is companyBr, and the account's user and password are decoded from
// their coded form by MetinCoz.
CurlKaynakAyari kaynakAyari(const GuncellemeKurulumu& kurulum, const QString& companyBr,
                            const QString& kodluKullanici, const QString& kodluSifre) {
    CurlKaynakAyari ayar;
    ayar.sunucu = kurulum.sunucu;
    ayar.klasor = companyBr;
    ayar.kullanici = MetinCoz(kodluKullanici);
    ayar.sifre = MetinCoz(kodluSifre);
    return ayar;
}

// The files replaced are those of the running program, wherever its installation files live.
GuncellemeHedefi programHedefi(const GuncellemeKurulumu& kurulum, const QString& companyBr) {
    // The target is the running program's folder and version, with companyBr and the
    // installation's acikAnahtar.
    return {QCoreApplication::applicationDirPath(), programVersion(), companyBr, kurulum.acikAnahtar};
}

}  // namespace

bool YeniSurumVar(const QString& kurulumKlasoru, const QString& companyBr, const QString& kodluKullanici,
                  const QString& kodluSifre) {
    const GuncellemeKurulumu kurulum = guncellemeKurulumuOku(kurulumKlasoru);
    // With updates off the answer is false, and no connection is made.
    if (!kurulum.etkin())
        return false;
    CurlKaynakAyari ayar = kaynakAyari(kurulum, companyBr, kodluKullanici, kodluSifre);
    // The login waits for this answer: a server out of reach must not hold it for long.
    ayar.baglantiSuresiSn = 5;
    CurlGuncellemeKaynagi kaynak(ayar);
    return yeniSurumVar(programHedefi(kurulum, companyBr), kaynak);
}

GuncellemeSonucu GuncellemeSihirbazi(QWidget* parent, Prompter& prompter, const QString& kurulumKlasoru,
                                     const QString& companyBr, const QString& kodluKullanici,
                                     const QString& kodluSifre) {
    const GuncellemeKurulumu kurulum = guncellemeKurulumuOku(kurulumKlasoru);
    // Updates off: kurulum.hata is shown as a warning and also returned with Kapali.
    if (!kurulum.etkin()) {
        prompter.UyariGoster(kurulum.hata, UyariTuru::Dikkat);
        return {GuncellemeSonucu::Durum::Kapali, {}, kurulum.hata};
    }
    const CurlKaynakAyari ayar = kaynakAyari(kurulum, companyBr, kodluKullanici, kodluSifre);
    const GuncellemeHedefi hedef = programHedefi(kurulum, companyBr);

    // The job copies ayar and hedef and builds its curl source on the worker thread, so nothing in
    // it refers to this stack frame.
    TfrmGuncelleme pencere(
        [ayar, hedef](const IlerlemeBildirimi& ilerleme) {
            CurlGuncellemeKaynagi kaynak(ayar);
            return guncellemeYap(hedef, kaynak, ilerleme);
        },
        parent);
    // While the attempt runs, closing only sets the cancel flag, so exec returns after bitti has
    // stored the result that sonuc() gives back.
    pencere.exec();
    return pencere.sonuc();
}

}  // namespace app
