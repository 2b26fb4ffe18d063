/*
 * Builds the borderless message dialog. An outer layout with no margins holds one styled frame
 * that draws the white background and the dark border, and every other widget lives inside that
 * frame. The three pictures are stacked in one column, all hidden, and setMesaj shows at most the
 * one matching the kind. The message label is plain, wrapped and mouse-selectable, and the copy
 * button puts its full text on the clipboard. showEvent centres the dialog and gives focus to
 * Tamam.
 */
#include "TfrmUyari.h"

#include "PencereYardimcilari.h"
#include "Resimler.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace app {

namespace {

constexpr int kResimBoyu = 64;

QLabel* resimEtiketi(const QPixmap& p, const char* ad, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(ad));
    l->setPixmap(p);
    l->setFixedSize(kResimBoyu, kResimBoyu);
    // Hidden at creation. Only setMesaj makes a picture visible, so before it is called the
    // picture column is empty.
    l->hide();
    return l;
}

}  // namespace

TfrmUyari::TfrmUyari(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmUyari"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(kGenislik, kYukseklik);

    auto* cerceve = new QFrame(this);
    cerceve->setObjectName(QStringLiteral("cerceve"));
    // The second rule gives the labels inside the frame a transparent background and no border, so
    // only the frame draws a box. The border width comes from kKenar.
    cerceve->setStyleSheet(QStringLiteral("#cerceve { background: #FFFFFF; border: %1px solid #7A0A0A; }"
                                          "#cerceve QLabel { background: transparent; border: none; }")
                               .arg(kKenar));
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    // The outer layout has zero margins, so the styled frame covers the whole dialog.
    dis->addWidget(cerceve);

    m_imgOlumlu = resimEtiketi(resim::olumlu(kResimBoyu), "imgOlumlu", cerceve);
    m_imgDikkat = resimEtiketi(resim::dikkat(kResimBoyu), "imgDikkat", cerceve);
    m_imgUyari = resimEtiketi(resim::uyari(kResimBoyu), "imgUyari", cerceve);

    m_lblMesaj = new QLabel(cerceve);
    m_lblMesaj->setObjectName(QStringLiteral("lblMesaj"));
    m_lblMesaj->setFont(calibri(13, true));
    m_lblMesaj->setAlignment(Qt::AlignCenter);
    m_lblMesaj->setWordWrap(true);
    m_lblMesaj->setTextFormat(Qt::PlainText);
    // Mouse selection lets the user copy part of the message; the copy button copies all of it.
    m_lblMesaj->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_lblMesaj->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_btnKopyala = new QToolButton(cerceve);
    m_btnKopyala->setObjectName(QStringLiteral("btnKopyala"));
    m_btnKopyala->setIcon(QIcon(resim::kopyala(16)));
    m_btnKopyala->setIconSize(QSize(16, 16));
    m_btnKopyala->setAutoRaise(true);
    m_btnKopyala->setToolTip(QStringLiteral("Mesajı kopyala"));
    // NoFocus keeps keyboard focus on Tamam, so Enter still closes the dialog after the copy
    // button is clicked.
    m_btnKopyala->setFocusPolicy(Qt::NoFocus);
    connect(m_btnKopyala, &QToolButton::clicked, this,
            [this] { QApplication::clipboard()->setText(m_lblMesaj->text()); });

    m_btnTamam = new QPushButton(QStringLiteral("Tamam"), cerceve);
    m_btnTamam->setObjectName(QStringLiteral("btnTamam"));
    m_btnTamam->setDefault(true);
    m_btnTamam->setMinimumSize(96, 30);
    connect(m_btnTamam, &QPushButton::clicked, this, &QDialog::accept);

    auto* resimler = new QVBoxLayout;
    resimler->addStretch();
    resimler->addWidget(m_imgOlumlu);
    resimler->addWidget(m_imgDikkat);
    resimler->addWidget(m_imgUyari);
    resimler->addStretch();

    auto* orta = new QHBoxLayout;
    orta->setSpacing(14);
    orta->addLayout(resimler);
    orta->addWidget(m_lblMesaj, 1);

    auto* alt = new QHBoxLayout;
    alt->addWidget(m_btnKopyala);
    alt->addStretch();
    alt->addWidget(m_btnTamam);

    auto* ic = new QVBoxLayout(cerceve);
    // Each inner margin adds kKenar so the content clears the border. With kKenar 2 the margins
    // are 18, 18, 16 and 14.
    ic->setContentsMargins(16 + kKenar, 16 + kKenar, 14 + kKenar, 12 + kKenar);
    ic->setSpacing(10);
    ic->addLayout(orta, 1);
    ic->addLayout(alt);
}

void TfrmUyari::setMesaj(const QString& metin, int tur) {
    m_lblMesaj->setText(metin);
    // All three visibilities are set on every call, so calling setMesaj again on the same window
    // switches the picture without leaving an old one showing.
    m_imgOlumlu->setVisible(tur == 0);
    m_imgDikkat->setVisible(tur == 1);
    m_imgUyari->setVisible(tur == 2);
}

QString TfrmUyari::mesaj() const {
    return m_lblMesaj->text();
}

void TfrmUyari::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    anaPencereyeOrtala(this);
    // Tamam takes focus on each show, so Enter or Space closes the message.
    m_btnTamam->setFocus();
}

}  // namespace app
