/*
 * Builds the error-report dialog: read-only fields for the report's time, title, class name,
 * sender and version, the description, and four buttons, each ending the dialog with its own Sonuc
 * code. The report is copied and stamped when the window opens. Sending and saving both render it
 * through hataRaporuSatirlari with the context's customer. Sending, quitting and messages go
 * through the optional parts of Baglam, so each step checks that its callback or Prompter is set.
 * goster runs the dialog modally and then deletes it.
 */
#include "TfrmHata.h"

#include "app/Prompter.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace app {

namespace {

// The cursor goes to 0 so that a value longer than the field shows its start.
QLineEdit* saltOkunur(const QString& ad, const QString& deger, QWidget* ust) {
    auto* e = new QLineEdit(deger, ust);
    e->setObjectName(ad);
    e->setReadOnly(true);
    e->setCursorPosition(0);
    return e;
}

// Auto-default is off so Enter does not go to whichever button has focus; only "Devam" is made
// default.
QPushButton* dugme(const QString& ad, const QString& metin, QWidget* ust) {
    auto* b = new QPushButton(metin, ust);
    b->setObjectName(ad);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

TfrmHata::TfrmHata(const HataRaporu& rapor, Baglam baglam, QWidget* parent)
    : QDialog(parent), m_rapor(rapor), m_baglam(std::move(baglam)) {
    setObjectName(QStringLiteral("frmHata"));
    setWindowTitle(QStringLiteral("Hata"));
    // A tool window with just a title and close box, kept above other windows.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFixedSize(432, 448);
    // Overwrites any zaman the caller put in the report.
    m_rapor.zaman = QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);

    auto* alanlar = new QFormLayout;
    alanlar->addRow(QStringLiteral("Oluşum Zamanı"),
                    saltOkunur(QStringLiteral("edtZaman"), m_rapor.zaman, this));
    alanlar->addRow(QStringLiteral("Başlık"), saltOkunur(QStringLiteral("edtBaslik"), m_rapor.baslik, this));
    alanlar->addRow(QStringLiteral("Sınıf Adı"),
                    saltOkunur(QStringLiteral("edtSinifAdi"), m_rapor.sinifAdi, this));
    alanlar->addRow(QStringLiteral("Hatayı Gönderen"),
                    saltOkunur(QStringLiteral("edtGonderen"), m_rapor.gonderen, this));
    alanlar->addRow(QStringLiteral("Program Versiyonu"),
                    saltOkunur(QStringLiteral("edtVersiyon"), m_rapor.versiyon, this));

    auto* aciklama = new QPlainTextEdit(m_rapor.aciklama, this);
    aciklama->setObjectName(QStringLiteral("memAciklama"));
    aciklama->setReadOnly(true);

    QPushButton* gonder = dugme(QStringLiteral("btnHataGonder"), QStringLiteral("Hata Gönder"), this);
    QPushButton* kaydetDugmesi = dugme(QStringLiteral("btnKaydet"), QStringLiteral("Kaydet"), this);
    QPushButton* devam = dugme(QStringLiteral("btnDevam"), QStringLiteral("Devam"), this);
    QPushButton* cikis = dugme(QStringLiteral("btnCikis"), QStringLiteral("Çıkış"), this);
    devam->setDefault(true);
    connect(gonder, &QPushButton::clicked, this, &TfrmHata::hataGonder);
    connect(kaydetDugmesi, &QPushButton::clicked, this, &TfrmHata::kaydet);
    // Devam equals QDialog::Rejected, so this gives the same code as the close box and Esc.
    connect(devam, &QPushButton::clicked, this, [this] { done(Devam); });
    connect(cikis, &QPushButton::clicked, this, &TfrmHata::cikisYap);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(gonder);
    dugmeler->addWidget(kaydetDugmesi);
    dugmeler->addStretch();
    dugmeler->addWidget(devam);
    dugmeler->addWidget(cikis);

    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(alanlar);
    duzen->addWidget(new QLabel(QStringLiteral("Hata açıklaması"), this));
    duzen->addWidget(aciklama, 1);
    duzen->addLayout(dugmeler);
}

void TfrmHata::hataGonder() {
    bool gitti = false;
    // Without a gonder callback, gitti stays false and the failure message is shown.
    if (m_baglam.gonder) {
        // Sending blocks for the length of one SMTP exchange; say so with the cursor.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        gitti = m_baglam.gonder(hataRaporuSatirlari(m_rapor, m_baglam.musteri));
        QApplication::restoreOverrideCursor();
    }
    if (gitti) {
        if (m_baglam.prompter)
            m_baglam.prompter->UyariGoster(QStringLiteral("Hata başarıyla gönderildi"), UyariTuru::Olumlu);
        // Only a successful send closes the window; after a failure it stays open so the user can
        // retry or save.
        done(Gonderildi);
    } else if (m_baglam.prompter) {
        m_baglam.prompter->UyariGoster(QStringLiteral("Hata gönderilemedi"), UyariTuru::Dikkat);
    }
}

void TfrmHata::kaydet() {
    QFileDialog secim(this, QString(), QString(), QStringLiteral("*.html (*.html)"));
    secim.setObjectName(QStringLiteral("dlgKaydet"));
    secim.setAcceptMode(QFileDialog::AcceptSave);
    secim.setFileMode(QFileDialog::AnyFile);
    secim.setDefaultSuffix(QStringLiteral("html"));
    secim.selectFile(QStringLiteral("Hata"));
    // Cancelling the file dialog, or choosing nothing, leaves the error window open.
    if (secim.exec() != QDialog::Accepted || secim.selectedFiles().isEmpty())
        return;

    // UTF-8 with a byte-order mark, so a browser reads the Turkish letters without a meta tag.
    QSaveFile dosya(secim.selectedFiles().constFirst());
    QString metin =
        hataRaporuSatirlari(m_rapor, m_baglam.musteri).join(QLatin1Char('\n')) + QLatin1Char('\n');
    // Line ends are first made \n and then all turned into \r\n, so "a\r\nb\n" becomes
    // "a\r\nb\r\n" rather than gaining a doubled \r.
    metin.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    const QByteArray icerik = QByteArrayLiteral("\xEF\xBB\xBF") + metin.toUtf8();
    // A short write also counts as failure; without commit, QSaveFile leaves any existing file at
    // that path untouched.
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(icerik) != icerik.size() || !dosya.commit()) {
        if (m_baglam.prompter)
            m_baglam.prompter->UyariGoster(QStringLiteral("Dosya kaydedilemedi: ") + dosya.errorString(),
                                           UyariTuru::Dikkat);
        return;
    }
    done(Kaydedildi);
}

void TfrmHata::cikisYap() {
    // done comes first so the modal loop ends with Cikis before the callback closes the main
    // window.
    done(Cikis);
    if (m_baglam.cikis)
        m_baglam.cikis();
}

int TfrmHata::goster(const HataRaporu& rapor, Baglam baglam, QWidget* anaPencere) {
    // "Çıkış" may close and release the main window while the dialog is still its child.
    QPointer<TfrmHata> pencere = new TfrmHata(rapor, std::move(baglam), anaPencere);
    QApplication::beep();
    const int sonuc = pencere->exec();
    // If the dialog died with its parent during exec, the QPointer is null and the delete does
    // nothing.
    delete pencere.data();
    return sonuc;
}

}  // namespace app
