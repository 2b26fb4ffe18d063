/*
 * Shows the served customer's title, address, province and district, and phone in read-only boxes
 * with an OK button that closes the dialog. The values are copied from the TProgramUser when the
 * dialog is built and are never refreshed while it is open. The getters return the boxes' text as
 * shown.
 */
#include "TfrmMusteriBilgi.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace finance::ekstre {

TfrmMusteriBilgi::TfrmMusteriBilgi(const app::TProgramUser& user, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmMusteriBilgi"));
    setWindowTitle(QStringLiteral("Müşteri Bilgileri"));
    const auto kutu = [this](const char* ad, const QString& metin, int satir) {
        auto* k = new QPlainTextEdit(metin, this);
        k->setObjectName(QLatin1String(ad));
        k->setReadOnly(true);
        // The height fits a fixed count of lines plus 12 px, e.g. a line spacing of 16 and 3 lines
        // gives 60 px.
        k->setFixedHeight(k->fontMetrics().lineSpacing() * satir + 12);
        return k;
    };
    m_unvan = kutu("memUnvan", user.Cariisim, 2);
    m_adres = kutu("memAdres", user.CariAdres, 3);
    // Joined with " / " even when both parts are empty, which then shows " / ".
    m_ilIlce = kutu("memIlIlce", user.CariIl + QStringLiteral(" / ") + user.CariIlce, 1);
    m_telefon = kutu("memTelefon", user.CariTel, 1);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Müşteri Ünvanı"), m_unvan);
    form->addRow(QStringLiteral("Müşteri Adresi"), m_adres);
    form->addRow(QStringLiteral("İl / İlçe"), m_ilIlce);
    form->addRow(QStringLiteral("Telefon"), m_telefon);
    auto* tamam = new QPushButton(QStringLiteral("Tamam"), this);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(tamam);
    auto* l = new QVBoxLayout(this);
    l->addLayout(form);
    l->addLayout(alt);
    setMinimumWidth(420);
}

// Each getter returns its box's text, which is the user's field as copied at construction.
QString TfrmMusteriBilgi::unvan() const {
    return m_unvan->toPlainText();
}
QString TfrmMusteriBilgi::adres() const {
    return m_adres->toPlainText();
}
QString TfrmMusteriBilgi::ilIlce() const {
    return m_ilIlce->toPlainText();
}
QString TfrmMusteriBilgi::telefon() const {
    return m_telefon->toPlainText();
}

}  // namespace finance::ekstre
