#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QAbstractItemView;

namespace app {

// A black veil over the main window while a modal window is open. It watches the whole
// application for modal windows being shown and hidden, because the program opens its
// dialogs from many places and none of them should have to remember the veil.
class DimmingOverlay final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAlpha = 100;  // of 255

    explicit DimmingOverlay(QWidget* covered);
    ~DimmingOverlay() override;

    // EkrarKarartma: without it the veil never shows.
    void setDimming(bool on);
    bool dimming() const { return m_dimming; }
    // Some windows (the order detail) are opened without the modal notifications.
    void setSuspended(bool suspended);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    QList<QPointer<QWidget>> m_modals;
    bool m_dimming = false;
    bool m_suspended = false;
};

// The wheel over a grid scrolls that grid by one step and goes nowhere else, whichever
// control has the focus, so a user can read a long list while typing in the search box.
class GridWheelFilter final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The item view at a global position, or nullptr.
    static QAbstractItemView* itemViewAt(const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Keeps two buttons at fixed distances from a panel's right edge, but only once the panel is
// wide enough; a narrower panel leaves them where they were so they never cover its left part.
class RightEdgeButtons final : public QObject {
    Q_OBJECT
public:
    RightEdgeButtons(QWidget* panel, int minWidth, QWidget* first, int firstOffset, QWidget* second,
                     int secondOffset);

    void place();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_panel;
    int m_minWidth;
    QWidget* m_first;
    int m_firstOffset;
    QWidget* m_second;
    int m_secondOffset;
};

// A currency rate as the rate panel shows it: four decimals, no thousands separator and no
// leading zero ("##.0000"), with the Turkish decimal comma.
QString kurMetni(double value);

}  // namespace app
