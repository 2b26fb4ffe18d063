#pragma once

#include <QImage>
#include <QPixmap>

namespace app::resim {

// The pictures of the dialogs and of the login window, drawn here so the program carries no
// image files of its own for them. Sizes are in device-independent pixels.
QPixmap olumlu(int boyut);   // done: green disc with a tick
QPixmap dikkat(int boyut);   // attention: amber triangle with "!"
QPixmap uyari(int boyut);    // warning: red disc with a cross
QPixmap soru(int boyut);     // question: blue disc with "?"
QPixmap acik(int boyut);     // port open: green lamp
QPixmap kapali(int boyut);   // port closed: red lamp
QPixmap kopyala(int boyut);  // two sheets

// The built-in login picture ("giris_jpg"), shown when no company picture is downloaded.
QImage girisLogosu(const QSize& boyut);

}  // namespace app::resim
