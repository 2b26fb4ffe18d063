#pragma once

#include <QString>

namespace app {

// Icon kinds of UyariGoster.
enum UyariTuru { Olumlu = 0, Dikkat = 1, Uyari = 2 };

// Everything the program tells or asks the user goes through here: the modal message, the
// yes/no question and the desktop alert. The windows implement it; tests use a scripted one.
class Prompter {
public:
    virtual ~Prompter() = default;
    // Modal message; kind 0 positive, 1 attention, 2 warning, anything else no picture.
    virtual void UyariGoster(const QString& text, int kind) = 0;
    // Modal yes/no question; true only for "Evet".
    virtual bool SorguOnay(const QString& text) = 0;
    // Desktop alert that does not block.
    virtual void PopupMessage(const QString& text, const QString& countText) = 0;
};

}  // namespace app
