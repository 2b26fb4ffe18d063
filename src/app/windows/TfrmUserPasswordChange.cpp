/*
 * Builds the password-change dialog and hands its three entries to a SifreDegistirme object, which
 * checks the passwords, stores the new one and decides whether the window may close. tamam passes
 * the texts to degistir; on success it accepts, otherwise it moves focus to the box the result
 * names. done makes every way of closing depend on m_kaydedildi or on the object's kapatilabilir.
 * m_kaydedildi is set only after a successful degistir, and from then on done reports Accepted
 * whatever code it is given.
 */
#include "TfrmUserPasswordChange.h"

#include "PencereYardimcilari.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

TfrmUserPasswordChange::TfrmUserPasswordChange(db::Database& database, const TProgramUser& user,
                                               Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_islem(database, user, prompter) {
    setObjectName(QStringLiteral("frmUserPasswordChange"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Şifre Değiştirme"));
    setFixedSize(kGenislik, kYukseklik);
    // Copies the window colour of the parent's top-level window so the dialog matches it. With no
    // parent the default palette stays.
    if (parent) {
        QPalette p = palette();
        p.setColor(QPalette::Window, parent->window()->palette().color(QPalette::Window));
        setPalette(p);
        setAutoFillBackground(true);
    }

    // Makes one named line edit; gizli switches it to masked entry for the two new-password boxes.
    const auto kutu = [this](const char* ad, bool gizli) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(ad));
        if (gizli) {
            e->setEchoMode(QLineEdit::Password);
            e->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
        }
        return e;
    };
    m_edtEski = kutu("edtEskiSifre", false);
    m_edtYeni = kutu("edtYeniSifre", true);
    m_edtTekrar = kutu("edtSifreTekrar", true);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(5);
    form->addRow(QStringLiteral("Eski Şifre"), m_edtEski);
    form->addRow(QStringLiteral("Yeni Şifre"), m_edtYeni);
    form->addRow(QStringLiteral("Şifre Tekrarı"), m_edtTekrar);

    m_btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    m_btnTamam->setObjectName(QStringLiteral("btnTamam"));
    m_btnTamam->setMinimumWidth(84);
    // Neither button becomes the default when focused, so Enter in a box does not press Tamam or
    // İptal through QDialog's default-button handling.
    m_btnTamam->setAutoDefault(false);
    connect(m_btnTamam, &QPushButton::clicked, this, &TfrmUserPasswordChange::tamam);
    m_btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    m_btnIptal->setObjectName(QStringLiteral("btnIptal"));
    m_btnIptal->setMinimumWidth(84);
    m_btnIptal->setAutoDefault(false);
    connect(m_btnIptal, &QPushButton::clicked, this, &QDialog::reject);

    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(m_btnTamam);
    alt->addWidget(m_btnIptal);

    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(14, 10, 14, 10);
    ana->setSpacing(8);
    ana->addLayout(form);
    ana->addLayout(alt);

    new EnterIleIlerle(this);
}

TfrmUserPasswordChange::~TfrmUserPasswordChange() = default;

void TfrmUserPasswordChange::tamam() {
    // Default-constructed, and read only after degistir has returned without throwing.
    SifreDegisimSonucu sonuc;
    try {
        sonuc = m_islem.degistir(m_edtEski->text(), m_edtYeni->text(), m_edtTekrar->text());
    } catch (const std::exception& e) {
        // Without a handler of its own the error goes on to the application's error handler.
        if (!m_hataIsleyici)
            throw;
        // The handler gets the exception and the dialog stays open with what was typed.
        // m_kaydedildi stays false, so done still applies its usual rule.
        m_hataIsleyici(e);
        return;
    }
    if (sonuc.basarili) {
        // The flag is set before accept, so done lets this close through even when kapatilabilir
        // would refuse.
        m_kaydedildi = true;
        accept();
        return;
    }
    // Maps the box named by the result to its edit. Any other value leaves focus where it is.
    QLineEdit* odak = sonuc.odak == SifreKutusu::Eski     ? m_edtEski
                      : sonuc.odak == SifreKutusu::Yeni   ? m_edtYeni
                      : sonuc.odak == SifreKutusu::Tekrar ? m_edtTekrar
                                                          : nullptr;
    if (odak) {
        odak->setFocus();
        // Selecting the whole text lets the user type straight over the rejected entry.
        odak->selectAll();
    }
}

void TfrmUserPasswordChange::done(int sonuc) {
    // "İptal", Esc and the close box all arrive here; only a stored password may always close.
    if (!m_kaydedildi && !m_islem.kapatilabilir())
        return;
    // Once the password is saved the result is Accepted even if the close came through reject.
    // Otherwise the code given is passed on: for example, İptal with kapatilabilir true ends as
    // Rejected.
    QDialog::done(m_kaydedildi ? int(Accepted) : sonuc);
}

void TfrmUserPasswordChange::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    anaPencereyeOrtala(this);
    // Focus starts in the old-password box on every show.
    m_edtEski->setFocus();
}

}  // namespace app
