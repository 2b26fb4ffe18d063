/*
 * Builds the fixed-size yes/no dialog: a question picture on the left, the wrapped question text
 * filling the rest, and Evet and Hayır centred underneath. Evet is wired to accept and Hayır to
 * reject, so exec() returns Accepted only through Evet. setSoru and soru simply write and read the
 * label. showEvent centres the dialog and gives focus to Evet each time the dialog appears.
 */
#include "TfrmSorgu.h"

#include "PencereYardimcilari.h"
#include "Resimler.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

TfrmSorgu::TfrmSorgu(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSorgu"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Onay"));
    setFixedSize(kGenislik, kYukseklik);

    m_imgSoru = new QLabel(this);
    m_imgSoru->setObjectName(QStringLiteral("imgSoru"));
    // The picture and its label are both 56 pixels square, so the pixmap fills the label exactly.
    m_imgSoru->setPixmap(resim::soru(56));
    m_imgSoru->setFixedSize(56, 56);

    m_lblSoru = new QLabel(this);
    m_lblSoru->setObjectName(QStringLiteral("lblSoru"));
    m_lblSoru->setFont(calibri(15, true));
    m_lblSoru->setAlignment(Qt::AlignCenter);
    m_lblSoru->setWordWrap(true);
    // Plain text format shows a question that contains markup characters literally, instead of
    // reading it as rich text.
    m_lblSoru->setTextFormat(Qt::PlainText);
    m_lblSoru->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_btnEvet = new QPushButton(QStringLiteral("Evet"), this);
    m_btnEvet->setObjectName(QStringLiteral("btnEvet"));
    // As the default button, Evet is the one pressed by Enter.
    m_btnEvet->setDefault(true);
    m_btnEvet->setMinimumSize(92, 30);
    connect(m_btnEvet, &QPushButton::clicked, this, &QDialog::accept);

    m_btnHayir = new QPushButton(QStringLiteral("Hayır"), this);
    m_btnHayir->setObjectName(QStringLiteral("btnHayir"));
    m_btnHayir->setMinimumSize(92, 30);
    connect(m_btnHayir, &QPushButton::clicked, this, &QDialog::reject);

    // Stretches above and below the picture keep it vertically centred beside a label that may
    // wrap to several lines.
    auto* resim = new QVBoxLayout;
    resim->addStretch();
    resim->addWidget(m_imgSoru);
    resim->addStretch();

    auto* orta = new QHBoxLayout;
    orta->setSpacing(12);
    orta->addLayout(resim);
    // Stretch factor 1 gives the question label all the width the picture does not use.
    orta->addWidget(m_lblSoru, 1);

    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(m_btnEvet);
    alt->addWidget(m_btnHayir);
    alt->addStretch();

    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(14, 12, 14, 12);
    ana->setSpacing(10);
    ana->addLayout(orta, 1);
    ana->addLayout(alt);
}

void TfrmSorgu::setSoru(const QString& metin) {
    m_lblSoru->setText(metin);
}

QString TfrmSorgu::soru() const {
    return m_lblSoru->text();
}

void TfrmSorgu::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    anaPencereyeOrtala(this);
    // Focus moves back to Evet on every show, after centring, so Enter confirms even if the dialog
    // is reused.
    m_btnEvet->setFocus();
}

}  // namespace app
