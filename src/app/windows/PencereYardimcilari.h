#pragma once

#include <QFont>
#include <QObject>

class QWidget;

namespace app {

// Calibri at a pixel size; where it is not installed (Linux) Qt picks the nearest sans face,
// and the pixel size keeps the layout the same.
QFont calibri(int pikselBoyu, bool kalin = false);

// Puts a window in the middle of `ana` (by default its parent's window), or of the screen when
// there is none or it is not shown.
void anaPencereyeOrtala(QWidget* pencere, QWidget* ana = nullptr);

// Sees the keys of a window before its controls: a carriage return anywhere is consumed and
// moves the focus to the next control, as Tab does. Installed on every child of `pencere`,
// also those added later.
class EnterIleIlerle final : public QObject {
public:
    explicit EnterIleIlerle(QWidget* pencere);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QWidget* m_pencere;
};

}  // namespace app
