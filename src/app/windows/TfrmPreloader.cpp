#include "TfrmPreloader.h"

#include "PencereYardimcilari.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace app {

TfrmPreloader::TfrmPreloader(QWidget* anaPencere)
    : QFrame(anaPencere, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmPreloader"));
    setFixedSize(kGenislik, kYukseklik);
    // A raised sizing frame around a sunken edge: the look of a small system status box.
    setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);

    auto* etiket = new QLabel(QStringLiteral("Lütfen Bekleyin..."), this);
    etiket->setObjectName(QStringLiteral("lblBekleyin"));
    etiket->setAlignment(Qt::AlignCenter);
    etiket->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    etiket->setFont(calibri(14, true));

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(3, 3, 3, 3);
    l->addWidget(etiket);
}

void TfrmPreloader::goster() {
    anaPencereyeOrtala(this);
    show();
    raise();
    repaint();
    // Let the window system map and draw it before the caller blocks the event loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmPreloader::gizle() {
    hide();
}

}  // namespace app
