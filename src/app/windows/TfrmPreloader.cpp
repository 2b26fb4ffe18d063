/*
 * Builds and drives a small frameless busy box that stays on top of other windows. The constructor
 * places a fixed message label above a progress label that starts hidden. goster centres the box
 * and paints it at once. ilerleme reveals and updates the progress line while the caller's work
 * runs, and gizle hides the box again. Whether the progress label is hidden is the only state that
 * tells the methods which height the box has: ilerleme grows it on its first call, and gizle
 * shrinks it, so the next goster starts at the base size.
 */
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

    m_ilerleme = new QLabel(this);
    m_ilerleme->setObjectName(QStringLiteral("lblIlerleme"));
    m_ilerleme->setAlignment(Qt::AlignCenter);
    m_ilerleme->setFont(calibri(11, false));
    // The progress line stays hidden until the first ilerleme call. ilerleme and gizle both test
    // this to decide whether to resize.
    m_ilerleme->hide();

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(3, 3, 3, 3);
    l->setSpacing(1);
    l->addWidget(etiket);
    l->addWidget(m_ilerleme);
}

void TfrmPreloader::ilerleme(int n, int toplam) {
    if (m_ilerleme->isHidden()) {
        // Grows the box by 22 pixels to make room for the progress line (179 × 42 becomes 179 ×
        // 64), then re-centres it because the height changed.
        setFixedSize(kGenislik, kYukseklik + 22);
        m_ilerleme->show();
        anaPencereyeOrtala(this);
    }
    m_ilerleme->setText(QStringLiteral("%1 / %2").arg(n).arg(toplam));
    // repaint paints straight away instead of queueing an update. processEvents then lets pending
    // non-input events through, while clicks and keys wait.
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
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
    if (!m_ilerleme->isHidden()) {
        m_ilerleme->hide();
        setFixedSize(kGenislik, kYukseklik);
    }
}

}  // namespace app
