/*
 * Attaches an event filter, owned by the watched widget, that runs a callback on each
 * non-spontaneous show event. Spontaneous shows, such as a window being restored by the system,
 * are skipped.
 */
#include "SekmeGosterimi.h"

#include <QEvent>

namespace ui {

namespace {

class GosterimIzleyici final : public QObject {
public:
    GosterimIzleyici(QWidget* sekme, std::function<void()> is, std::function<void(const std::exception&)> hata)
        : QObject(sekme), m_is(std::move(is)), m_hata(std::move(hata)) {
        sekme->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (olay->type() == QEvent::Show && !olay->spontaneous()) {
            if (!m_hata) {
                m_is();
            } else {
                try {
                    m_is();
                } catch (const std::exception& e) {
                    m_hata(e);
                }
            }
        }
        // The event is always passed on and never consumed, so the widget still handles its own
        // show.
        return QObject::eventFilter(nesne, olay);
    }

private:
    std::function<void()> m_is;
    std::function<void(const std::exception&)> m_hata;
};

}  // namespace

void gosterildikce(QWidget* sekme, std::function<void()> is, std::function<void(const std::exception&)> hata) {
    new GosterimIzleyici(sekme, std::move(is), std::move(hata));
}

}  // namespace ui
