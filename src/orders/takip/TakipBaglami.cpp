#include "TakipBaglami.h"

#include <QDialog>
#include <QEvent>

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

namespace {

class GosterimIzleyici final : public QObject {
public:
    GosterimIzleyici(QWidget* sekme, std::function<void()> is) : QObject(sekme), m_is(std::move(is)) {
        sekme->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (olay->type() == QEvent::Show && !olay->spontaneous())
            m_is();
        return QObject::eventFilter(nesne, olay);
    }

private:
    std::function<void()> m_is;
};

}  // namespace

void gosterildikce(QWidget* sekme, std::function<void()> is) {
    new GosterimIzleyici(sekme, std::move(is));
}

}  // namespace orders::takip
