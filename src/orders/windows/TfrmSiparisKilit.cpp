/*
 * Locks or unlocks one order with a password in a small modal window. The "E" flag passed in
 * chooses unlocking, which keeps the stored reason read-only; otherwise the entered reason and the
 * user go with the lock. The work happens in done on acceptance, through siparisKilidiniAc or
 * siparisiKilitle.
 */
#include "TfrmSiparisKilit.h"

#include "orders/SiparisKilidi.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orders {

TfrmSiparisKilit::TfrmSiparisKilit(db::Database& db, app::Prompter& prompter, int siparisNo, const QString& kilitli,
                                   const QString& kilitAciklama, const QString& kullanici, QWidget* parent)
    : QDialog(parent, Qt::Tool),
      m_db(db),
      m_prompter(prompter),
      m_siparisNo(siparisNo),
      m_kilitli(kilitli == QLatin1String("E")),
      m_kullanici(kullanici) {
    setObjectName(QStringLiteral("frmSiparisKilit"));
    setWindowTitle(kilitli != QLatin1String("H") ? QStringLiteral("Sipariş Kilit Aç") : QStringLiteral("Sipariş Kilitle"));
    setModal(true);
    auto* no = new QLineEdit(QString::number(siparisNo), this);
    no->setObjectName(QStringLiteral("edtSiparisNo"));
    no->setReadOnly(true);
    no->setFocusPolicy(Qt::NoFocus);
    m_sifre = new QLineEdit(this);
    m_sifre->setObjectName(QStringLiteral("edtSifre"));
    m_sifre->setEchoMode(QLineEdit::Password);
    m_sebep = new QLineEdit(kilitAciklama, this);
    m_sebep->setObjectName(QStringLiteral("edtKilitSebebi"));
    m_sebep->setMaxLength(150);
    // When unlocking, the reason shown is the stored one and can't be changed.
    m_sebep->setReadOnly(m_kilitli);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Sipariş No"), no);
    form->addRow(QStringLiteral("Şifre"), m_sifre);
    form->addRow(QStringLiteral("Kilit Sebebi"), m_sebep);
    auto* dugmeler = new QDialogButtonBox(this);
    QPushButton* tamam = dugmeler->addButton(QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    tamam->setDefault(true);
    dugmeler->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnIptal"));
    connect(dugmeler, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(form);
    duzen->addWidget(dugmeler);
    setMinimumWidth(360);
    m_sifre->setFocus();
}

void TfrmSiparisKilit::done(int sonuc) {
    if (sonuc == QDialog::Accepted) {
        // An empty password keeps the window open with the focus on it.
        if (m_sifre->text().isEmpty()) {
            m_sifre->setFocus();
            return;
        }
        if (m_kilitli) {
            // Only a wrong password keeps the window open, with the text selected for retyping;
            // every other unlock result closes it.
            if (siparisKilidiniAc(m_db, m_prompter, m_siparisNo, m_sifre->text()) == KilitSonucu::SifreHatali) {
                m_sifre->selectAll();
                m_sifre->setFocus();
                return;
            }
        } else {
            // The result of the lock call isn't checked: the window closes after it.
            siparisiKilitle(m_db, m_prompter, m_siparisNo, m_sifre->text(), m_sebep->text(), m_kullanici);
        }
    }
    // Cancel reaches this line directly, with no database call.
    QDialog::done(sonuc);
}

}  // namespace orders
