/*
 * Builds the frame of the record-editing window: a fixed-width grey strip of four flat, white-text
 * action buttons on the left, and an empty client area that takes the remaining width. Each button
 * calls the matching pure virtual action of the derived window. DurumDegisti turns a KayitDurumu
 * into enabled flags through dugmeDurumu, and the constructor starts in Kapali. The window deletes
 * itself when closed, maximises itself when the program shows it, and turns Enter into a move to
 * the next control.
 */
#include "TBaseForm.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

namespace {

QPushButton* stripDugmesi(const QString& metin, const QString& ad, QWidget* parent) {
    auto* b = new QPushButton(metin, parent);
    b->setObjectName(ad);
    b->setFlat(true);
    // With autoDefault off, Enter on a focused strip button does not click it; the key passes on
    // to TBaseForm::keyPressEvent and moves the focus instead.
    b->setAutoDefault(false);
    QPalette p = b->palette();
    p.setColor(QPalette::ButtonText, Qt::white);
    b->setPalette(p);
    return b;
}

}  // namespace

TBaseForm::TBaseForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    // Closing destroys the window, so no caller may keep using its pointer after close.
    setAttribute(Qt::WA_DeleteOnClose);
    // Lets the window take its parent's font and palette even though it is a separate window.
    setAttribute(Qt::WA_WindowPropagation);

    m_strip = new QWidget(this);
    m_strip->setObjectName(QStringLiteral("pnlIslemler"));
    m_strip->setFixedWidth(130);
    QPalette p = m_strip->palette();
    p.setColor(QPalette::Window, QColor(0x73, 0x73, 0x73));
    p.setColor(QPalette::WindowText, Qt::white);
    m_strip->setPalette(p);
    m_strip->setAutoFillBackground(true);

    auto* baslik = new QLabel(QStringLiteral("İşlemler"), m_strip);
    baslik->setAlignment(Qt::AlignCenter);
    QFont f = baslik->font();
    f.setBold(true);
    baslik->setFont(f);

    m_btnEkle = stripDugmesi(QStringLiteral("Kayıt Ekle"), QStringLiteral("btnKayitEkle"), m_strip);
    m_btnSil = stripDugmesi(QStringLiteral("Kayıt Sil"), QStringLiteral("btnKayitSil"), m_strip);
    m_btnKaydet = stripDugmesi(QStringLiteral("Kaydet"), QStringLiteral("btnKaydet"), m_strip);
    m_btnVazgec = stripDugmesi(QStringLiteral("Vazgeç"), QStringLiteral("btnVazgec"), m_strip);

    auto* strip = new QVBoxLayout(m_strip);
    strip->addWidget(baslik);
    for (QPushButton* b : {m_btnEkle, m_btnSil, m_btnKaydet, m_btnVazgec})
        strip->addWidget(b);
    strip->addStretch(1);

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("pnlClient"));

    auto* ana = new QHBoxLayout(this);
    ana->setContentsMargins(0, 0, 0, 0);
    ana->setSpacing(0);
    ana->addWidget(m_strip);
    ana->addWidget(m_client, 1);

    // The lambdas call through the virtual functions, so each click reaches the derived window's
    // override.
    connect(m_btnEkle, &QPushButton::clicked, this, [this] { KayitEkle(); });
    connect(m_btnSil, &QPushButton::clicked, this, [this] { KayitSil(); });
    connect(m_btnKaydet, &QPushButton::clicked, this, [this] { Kaydet(); });
    connect(m_btnVazgec, &QPushButton::clicked, this, [this] { Vazgec(); });

    // All four buttons stay disabled until the derived window reports a state.
    DurumDegisti(KayitDurumu::Kapali);
}

TBaseForm::~TBaseForm() = default;

void TBaseForm::DurumDegisti(KayitDurumu durum) {
    const DugmeDurumu d = dugmeDurumu(durum);
    m_btnEkle->setEnabled(d.kayitEkle);
    m_btnSil->setEnabled(d.kayitSil);
    m_btnKaydet->setEnabled(d.kaydet);
    m_btnVazgec->setEnabled(d.vazgec);
}

// Only shows the program causes maximise the window; spontaneous shows from the window system,
// such as restoring from minimised, keep the state the user left.
void TBaseForm::showEvent(QShowEvent* event) {
    // Applied here rather than in the constructor: a derived window's resize() to its normal
    // size would drop the maximised state again.
    if (!event->spontaneous() && !(windowState() & Qt::WindowMaximized))
        setWindowState(windowState() | Qt::WindowMaximized);
    QWidget::showEvent(event);
}

void TBaseForm::keyPressEvent(QKeyEvent* event) {
    // Data entry runs from box to box with Enter, as the users are used to.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Follows the tab order, so the order in which the derived window creates or orders its
        // boxes decides where Enter goes.
        focusNextChild();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace ui
