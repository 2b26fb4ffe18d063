/*
 * Runs user actions and modal windows through TakipBaglami's optional hooks, with a plain call
 * whenever a hook is empty.
 */
#include "TakipBaglami.h"

#include <QDialog>

namespace orders::takip {

void TakipBaglami::yakala(const std::function<void()>& is) const {
    if (!hata) {
        is();
        return;
    }
    try {
        is();
    } catch (const std::exception& e) {
        hata(e);
    }
}

void TakipBaglami::calistir(QDialog& pencere) const {
    if (pencereCalistir)
        pencereCalistir(pencere);
    else
        pencere.exec();
}

}  // namespace orders::takip
