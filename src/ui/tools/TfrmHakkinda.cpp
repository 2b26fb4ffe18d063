/*
 * Builds the about box: a fixed-size tool window with a centred logo above a centred "Tamam"
 * button, centred again over its owner each time it is shown.
 */
#include "TfrmHakkinda.h"

#include "AracPenceresi.h"

#include <QBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace ui {

namespace {

constexpr int kResimBoyu = 400;

}  // namespace

TfrmHakkinda::TfrmHakkinda(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmHakkinda"));
    aracPenceresiHazirla(*this, QStringLiteral("Tezgo Yazılım"), QSize(kGenislik, kYukseklik));

    auto* duzen = new QVBoxLayout(this);
    m_resim = new QLabel(this);
    m_resim->setObjectName(QStringLiteral("imgResim"));
    m_resim->setAlignment(Qt::AlignCenter);
    // Drawn from the vector logo, so it stays sharp on high-density screens.
    m_resim->setPixmap(QIcon(QStringLiteral(":/icons/ordavia-logo.svg"))
                           .pixmap(QSize(kResimBoyu, kResimBoyu), devicePixelRatioF()));
    duzen->addWidget(m_resim, 1);

    tamamDugmesiEkle(*this, *duzen, true);
}

void TfrmHakkinda::showEvent(QShowEvent* event) {
    // Centring is done here because the dialog's final size and its parent window are known only
    // at show time.
    ortala(*this);
    QDialog::showEvent(event);
}

}  // namespace ui
