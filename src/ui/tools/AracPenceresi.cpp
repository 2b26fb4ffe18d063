/*
 * Gives the small tool dialogs a common frame: window flags and a fixed size, a closing "Tamam"
 * button row, and centring over the parent or the screen.
 */
#include "AracPenceresi.h"

#include <QPushButton>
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

void tamamDugmesiEkle(QDialog& pencere, QBoxLayout& duzen, bool ortali) {
    auto* tamam = new QPushButton(QStringLiteral("Tamam"), &pencere);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    tamam->setDefault(true);
    QObject::connect(tamam, &QPushButton::clicked, &pencere, &QDialog::accept);
    auto* satir = new QHBoxLayout;
    // The leading stretch pushes the button to the right; adding a trailing stretch as well
    // centres it.
    satir->addStretch(1);
    satir->addWidget(tamam);
    if (ortali)
        satir->addStretch(1);
    duzen.addLayout(satir);
}

void ortala(QWidget& pencere) {
    QRect alan;
    if (const QWidget* sahip = pencere.parentWidget())
        alan = sahip->window()->frameGeometry();
    else if (const QScreen* ekran = pencere.screen())
        alan = ekran->availableGeometry();
    // With neither a parent nor a screen the rectangle stays invalid, and the window is left where
    // it is.
    if (alan.isValid())
        pencere.move(alan.center() - QPoint(pencere.width() / 2, pencere.height() / 2));
}

}  // namespace ui
