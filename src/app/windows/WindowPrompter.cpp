#include "WindowPrompter.h"

#include "TfrmSorgu.h"
#include "TfrmUyari.h"

namespace app {

WindowPrompter::WindowPrompter(QWidget* anaPencere) : m_anaPencere(anaPencere) {}

void WindowPrompter::UyariGoster(const QString& text, int kind) {
    // A fresh window per message, released on every way out of exec().
    TfrmUyari pencere(m_anaPencere);
    pencere.setMesaj(text, kind);
    pencere.exec();
}

bool WindowPrompter::SorguOnay(const QString& text) {
    TfrmSorgu pencere(m_anaPencere);
    pencere.setSoru(text);
    return pencere.exec() == QDialog::Accepted;
}

void WindowPrompter::PopupMessage(const QString& text, const QString& countText) {
    // Owned by itself: it deletes itself when it has faded out or been clicked.
    auto* uyari = new MasaustuUyarisi(text, countText, m_popupTiklandi, m_popupZamanlama);
    uyari->baslat();
}

}  // namespace app
