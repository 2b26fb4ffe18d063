#include "AracPenceresi.h"

#include <QScreen>

namespace ui {

void aracPenceresiHazirla(QDialog& pencere, const QString& baslik, QSize boyut, bool hepUstte) {
    Qt::WindowFlags bayraklar = Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (hepUstte)
        bayraklar |= Qt::WindowStaysOnTopHint;
    pencere.setWindowFlags(bayraklar);
    pencere.setWindowTitle(baslik);
    pencere.setFixedSize(boyut);
}

void ortala(QWidget& pencere) {
    QRect alan;
    if (const QWidget* sahip = pencere.parentWidget())
        alan = sahip->window()->frameGeometry();
    else if (const QScreen* ekran = pencere.screen())
        alan = ekran->availableGeometry();
    if (alan.isValid())
        pencere.move(alan.center() - QPoint(pencere.width() / 2, pencere.height() / 2));
}

}  // namespace ui
