/*
 * Holds helpers for the main window. `DimmingOverlay` filters the whole application's events,
 * keeps a list of the modal windows that are open, and shows itself over its parent while that
 * list is not empty. `GridWheelFilter` finds the item view under the cursor and turns each wheel
 * event into one scroll step of that view, then swallows the event. `RightEdgeButtons` moves two
 * buttons with their panel's right edge on every resize of the panel. `kurMetni` formats currency
 * rates.
 */
#include "TfrmListeMainYardimcilar.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace app {

// The veil is a child of the widget it covers and lets mouse events through. It starts hidden and
// watches every object's events through the application.
DimmingOverlay::DimmingOverlay(QWidget* covered) : QWidget(covered) {
    setObjectName(QStringLiteral("pnlKarartma"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
    qApp->installEventFilter(this);
}

DimmingOverlay::~DimmingOverlay() {
    // The filter is removed, so the application stops calling a destroyed overlay.
    qApp->removeEventFilter(this);
}

void DimmingOverlay::setDimming(bool on) {
    m_dimming = on;
    refresh();
}

void DimmingOverlay::setSuspended(bool suspended) {
    m_suspended = suspended;
    refresh();
}

bool DimmingOverlay::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    // The covered widget's resizes also reach this application-wide filter; the veil follows its
    // size.
    if (type == QEvent::Resize && watched == parentWidget()) {
        setGeometry(parentWidget()->rect());
        return false;
    }
    if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::Destroy) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only top-level windows count, and the main window itself is excluded.
    if (widget == nullptr || !widget->isWindow() || widget == window()) {
        return false;
    }
    // A shown modal window enters the list once. Hiding or destroying a window removes it, whether
    // or not it was modal.
    if (type == QEvent::Show && widget->isModal()) {
        if (!m_modals.contains(widget)) {
            m_modals.append(widget);
        }
    } else if (type != QEvent::Show) {
        m_modals.removeAll(widget);
    }
    refresh();
    return false;
}

void DimmingOverlay::refresh() {
    // `QPointer` turns null when a window is deleted, so deleted and hidden windows drop out
    // before the decision.
    m_modals.removeIf([](const QPointer<QWidget>& w) { return w.isNull() || !w->isVisible(); });
    const bool show = m_dimming && !m_suspended && !m_modals.isEmpty();
    if (show && parentWidget() != nullptr) {
        setGeometry(parentWidget()->rect());
        // Raised above the window's later children, so pages added after the veil stay beneath it.
        raise();
    }
    setVisible(show);
}

void DimmingOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // An alpha of 100 out of 255 darkens the window by about 39%.
    painter.fillRect(rect(), QColor(0, 0, 0, kAlpha));
}

QAbstractItemView* GridWheelFilter::itemViewAt(const QPoint& globalPos) {
    // Walks from the widget under the cursor up to its window and stops there, so a view in
    // another window is never found.
    for (QWidget* w = QApplication::widgetAt(globalPos); w != nullptr; w = w->parentWidget()) {
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            return view;
        }
        if (w->isWindow()) {
            break;
        }
    }
    return nullptr;
}

bool GridWheelFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel) {
        return false;
    }
    auto* wheel = static_cast<QWheelEvent*>(event);
    QAbstractItemView* view = itemViewAt(wheel->globalPosition().toPoint());
    // No view, or a disabled one, leaves the event to normal handling.
    if (view == nullptr || !view->isEnabled()) {
        return false;
    }
    // A grid behind a modal window does not move.
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && view->window() != modal) {
        return false;
    }
    // Touch-pad gestures open and close with empty events; they must not count as a step.
    if (wheel->phase() == Qt::ScrollBegin || wheel->phase() == Qt::ScrollEnd) {
        // Swallowed without scrolling.
        return true;
    }
    // Only the sign of the delta counts: a notch of 120 and a fast flick of 480 both move the view
    // one step.
    view->verticalScrollBar()->triggerAction(wheel->angleDelta().y() > 0
                                                 ? QAbstractSlider::SliderSingleStepSub
                                                 : QAbstractSlider::SliderSingleStepAdd);
    // True ends the event here, so neither the focused editor nor an enclosing scroll area moves.
    return true;
}

// The helper is the panel's child and is deleted with it. With a `minWidth` of 600 and an offset
// of 90, a button starts at x 510.
RightEdgeButtons::RightEdgeButtons(QWidget* panel, int minWidth, QWidget* first, int firstOffset,
                                   QWidget* second, int secondOffset)
    : QObject(panel),
      m_panel(panel),
      m_minWidth(minWidth),
      m_first(first),
      m_firstOffset(firstOffset),
      m_second(second),
      m_secondOffset(secondOffset) {
    // Until the panel is first wide enough the buttons sit where the narrowest panel wants them.
    m_first->move(minWidth - firstOffset, m_first->y());
    m_second->move(minWidth - secondOffset, m_second->y());
    panel->installEventFilter(this);
}

void RightEdgeButtons::place() {
    const int width = m_panel->width();
    // A panel narrower than `minWidth` leaves the buttons where they are.
    if (width < m_minWidth) {
        return;
    }
    m_first->move(width - m_firstOffset, m_first->y());
    m_second->move(width - m_secondOffset, m_second->y());
    // Raised so that widgets laid out over the panel's right part do not hide them.
    m_first->raise();
    m_second->raise();
}

bool RightEdgeButtons::eventFilter(QObject* watched, QEvent* event) {
    // Only the panel's own resizes move the buttons; the event always goes on.
    if (watched == m_panel && event->type() == QEvent::Resize) {
        place();
    }
    return false;
}

QString kurMetni(double value) {
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    // With the Turkish locale, 1234.5 has a comma decimal and a group separator before the
    // removal; after it, the text reads "1234,5000".
    QString text = turkish.toString(value, 'f', 4);
    text.remove(turkish.groupSeparator());
    // "##" prints no digit for a zero integer part.
    if (text.startsWith(QLatin1String("0"))) {
        // "0,5000" becomes ",5000".
        text.remove(0, 1);
    } else if (text.startsWith(QLatin1String("-0"))) {
        // "-0,5000" becomes "-,5000"; the minus sign stays.
        text.remove(1, 1);
    }
    return text;
}

}  // namespace app
