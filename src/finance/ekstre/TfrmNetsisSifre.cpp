/*
 * A modal password dialog. It shows the user's code read-only and, on Tamam, checks the typed
 * password with hesapSifresiniDenetle. The dialog is accepted only on SifreDurumu::Dogru; any
 * other result warns through the prompter and keeps the dialog open for another try. IslemSorgu
 * builds the dialog, centres it on the main window, runs it and turns the outcome into a bool.
 */
#include "TfrmNetsisSifre.h"

#include "app/windows/PencereYardimcilari.h"
#include "finance/ekstre/CariHareket.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace finance::ekstre {

TfrmNetsisSifre::TfrmNetsisSifre(db::Database& db, const app::TProgramUser& user, app::Prompter& prompter,
                                 QWidget* anaPencere)
    : QDialog(anaPencere), m_db(db), m_user(user), m_prompter(prompter) {
    setObjectName(QStringLiteral("TfrmNetsisSifre"));
    // Qt::Tool with only the title and close hints, so the window has no minimise or maximise
    // buttons.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Şifrenizi giriniz.."));
    if (anaPencere) {
        QPalette p = palette();
        // Takes the main window's background colour. setAutoFillBackground is needed, or the
        // colour set in the palette is not painted.
        p.setColor(QPalette::Window, anaPencere->window()->palette().color(QPalette::Window));
        setPalette(p);
        setAutoFillBackground(true);
    }
    m_kullanici = new QLineEdit(user.KullaniciKodu, this);
    m_kullanici->setObjectName(QStringLiteral("edtKullaniciAdi"));
    m_kullanici->setReadOnly(true);
    m_sifre = new QLineEdit(this);
    m_sifre->setObjectName(QStringLiteral("edtSifre"));
    m_sifre->setEchoMode(QLineEdit::Password);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Kullanıcı Adı"), m_kullanici);
    form->addRow(QStringLiteral("Şifre"), m_sifre);

    m_tamam = new QPushButton(QStringLiteral("Tamam"), this);
    m_tamam->setObjectName(QStringLiteral("btnTamam"));
    // As the default button, Tamam is pressed by Enter typed in the password field.
    m_tamam->setDefault(true);
    connect(m_tamam, &QPushButton::clicked, this, &TfrmNetsisSifre::tamam);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(m_tamam);
    auto* l = new QVBoxLayout(this);
    l->addLayout(form);
    l->addLayout(alt);
    setFixedWidth(300);
    m_sifre->setFocus();
}

void TfrmNetsisSifre::tamam() {
    const SifreDurumu durum = hesapSifresiniDenetle(m_db, m_user, m_sifre->text());
    if (durum == SifreDurumu::Dogru) {
        accept();
        return;
    }
    // A status with an empty message shows no warning, but the field is still selected so the next
    // typing replaces it.
    const QString mesaj = sifreMesaji(durum);
    if (!mesaj.isEmpty())
        m_prompter.UyariGoster(mesaj, app::Dikkat);
    m_sifre->selectAll();
    m_sifre->setFocus();
}

bool IslemSorgu(db::Database& db, const app::TProgramUser& user, app::Prompter& prompter,
                QWidget* anaPencere) {
    // Lives on the stack. exec blocks until the dialog closes, and closing it any way other than
    // accept() gives false.
    TfrmNetsisSifre pencere(db, user, prompter, anaPencere);
    pencere.adjustSize();
    app::anaPencereyeOrtala(&pencere, anaPencere);
    return pencere.exec() == QDialog::Accepted;
}

}  // namespace finance::ekstre
