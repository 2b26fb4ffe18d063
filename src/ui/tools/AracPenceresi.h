#pragma once

#include <QBoxLayout>
#include <QDialog>
#include <QSize>
#include <QString>

namespace ui {

// The small tool windows share one frame: a fixed-size tool window with a title, shown over
// its parent's centre.
void aracPenceresiHazirla(QDialog& pencere, const QString& baslik, QSize boyut, bool hepUstte = false);

// The closing "Tamam" button (default button, accepts the window) on a row of its own at the
// bottom of `duzen`, centred or at the right.
void tamamDugmesiEkle(QDialog& pencere, QBoxLayout& duzen, bool ortali);

// Puts the window in the middle of its parent (or of the screen when it has none).
void ortala(QWidget& pencere);

}  // namespace ui
