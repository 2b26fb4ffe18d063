#include "PencereYardimcilari.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

namespace app {

QFont calibri(int pikselBoyu, bool kalin) {
    QFont f(QStringLiteral("Calibri"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pikselBoyu);
    f.setBold(kalin);
    return f;
}

void anaPencereyeOrtala(QWidget* pencere, QWidget* ana) {
    if (!ana && pencere->parentWidget())
        ana = pencere->parentWidget()->window();
    QRect alan;
    if (ana && ana->isVisible()) {
        alan = ana->frameGeometry();
    } else if (QScreen* ekran = pencere->screen() ? pencere->screen() : QGuiApplication::primaryScreen()) {
        alan = ekran->availableGeometry();
    }
    if (alan.isValid()) {
        QRect g = pencere->frameGeometry();
        g.moveCenter(alan.center());
        pencere->move(g.topLeft());
    }
}

EnterIleIlerle::EnterIleIlerle(QWidget* pencere) : QObject(pencere), m_pencere(pencere) {
    // Watching at the application catches controls added later without bookkeeping; only
    // this window's key presses are looked at.
    qApp->installEventFilter(this);
}

bool EnterIleIlerle::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() != QEvent::KeyPress)
        return false;
    const auto* tus = static_cast<QKeyEvent*>(olay);
    if (tus->key() != Qt::Key_Return && tus->key() != Qt::Key_Enter)
        return false;
    auto* w = qobject_cast<QWidget*>(nesne);
    if (!w || w->window() != m_pencere)
        return false;
    // The window's own focus child, so this also works while another window is active.
    QWidget* odak = m_pencere->focusWidget();
    if (!odak)
        odak = w;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(odak, &tab);
    return true;
}

}  // namespace app
