#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

namespace ui {

// The small tool windows share one frame: a fixed-size tool window with a title, shown over
// its parent's centre.
void aracPenceresiHazirla(QDialog& pencere, const QString& baslik, QSize boyut, bool hepUstte = false);

// Puts the window in the middle of its parent (or of the screen when it has none).
void ortala(QWidget& pencere);

}  // namespace ui
