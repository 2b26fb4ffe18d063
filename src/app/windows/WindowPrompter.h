#pragma once

#include "app/Prompter.h"
#include "app/windows/MasaustuUyarisi.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace app {

// The real Prompter: the modal message and question windows, centred on the main window, and
// the desktop alert.
class WindowPrompter final : public Prompter {
public:
    explicit WindowPrompter(QWidget* anaPencere = nullptr);

    void setAnaPencere(QWidget* anaPencere) { m_anaPencere = anaPencere; }
    // What a click on a desktop alert does (the order-approval page hooks in here).
    void setPopupTiklandi(std::function<void()> tiklaninca) { m_popupTiklandi = std::move(tiklaninca); }
    void setPopupZamanlama(const MasaustuUyarisi::Zamanlama& z) { m_popupZamanlama = z; }

    void UyariGoster(const QString& text, int kind) override;
    bool SorguOnay(const QString& text) override;
    void PopupMessage(const QString& text, const QString& countText) override;

private:
    QPointer<QWidget> m_anaPencere;
    std::function<void()> m_popupTiklandi;
    MasaustuUyarisi::Zamanlama m_popupZamanlama;
};

}  // namespace app
