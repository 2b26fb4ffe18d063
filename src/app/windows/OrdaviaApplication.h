#pragma once

#include "app/ErrorHandler.h"
#include "app/windows/TfrmHata.h"

#include <QApplication>

#include <functional>

namespace app {

// The program's application object. Exceptions that escape an event handler (a database error
// in a button's slot, for instance) would otherwise unwind through Qt's event loop, which
// does not support it; here they are caught per event and handed to the error handler
// together with the object the event was for.
class OrdaviaApplication final : public QApplication {
    Q_OBJECT
public:
    OrdaviaApplication(int& argc, char** argv);

    // Without a handler the exceptions pass through untouched.
    void setHataIsleyici(ErrorHandler* isleyici) { m_isleyici = isleyici; }

    bool notify(QObject* alici, QEvent* olay) override;

private:
    ErrorHandler* m_isleyici = nullptr;
};

// Hands one caught error to the program's handler; when even the log cannot be written, the
// plain message box of varsayilanHataBildirimi says what happened.
void hatayiIsle(ErrorHandler& isleyici, const HataBilgisi& hata);

// Name of the active window for the log line: its object name, else its class name.
QString aktifPencereAdi();

// The handler's hooks for a program whose main window is `anaPencere`: the report window is
// TfrmHata over it with `baglam`; the rest comes from the data module and the busy window.
ErrorHandler::Kancalar pencereKancalari(QWidget* anaPencere, TfrmHata::Baglam baglam,
                                        std::function<bool()> baglantiKontrol,
                                        std::function<void()> mesgulPenceresiniKapat);

// The handler's last resort when the log cannot be written: a plain message box, since the
// program's own report window must not appear without its log line.
void varsayilanHataBildirimi(const HataBilgisi& hata);

}  // namespace app
