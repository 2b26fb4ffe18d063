#pragma once

#include "HataRaporu.h"

#include <QDateTime>
#include <QString>

#include <exception>
#include <functional>

class QObject;

namespace app {

// True when the text names a lost or broken connection: such errors are cured by reconnecting,
// not by a report. Case-sensitive, as the server and driver texts are fixed.
bool HataKontrol(const QString& hataMetni);

// Replaces the values of "Password=" / "PWD=" style keys (connection strings in driver texts)
// with "***", so no secret reaches the log file, the report window or a mail.
QString gizliBilgileriTemizle(const QString& metin);

// One unhandled error: its class, the class of the object it came from, and its text.
// `baglantiKoptu` carries the database backend's own verdict that the connection is gone.
struct HataBilgisi {
    QString sinifAdi;
    QString gonderen;
    QString metin;
    bool baglantiKoptu = false;
};

// What the handler needs of an exception already caught: the same as hataBilgisi gives.
HataBilgisi hataBilgisi(const std::exception& hata);

// Turns a caught exception into what the handler needs; `gonderen` is the object whose event
// raised it (may be null).
HataBilgisi hataBilgisi(std::exception_ptr hata, const QObject* gonderen);

// Class name of an object without its namespace, as the report shows it.
QString nesneSinifAdi(const QObject* nesne);

// Runs one event delivery and turns any exception that escapes it into a call of `yakala`
// instead of letting it unwind through the event loop. Returns what `teslim` returned, or
// false after an error.
bool korumaliTeslim(const QObject* alici, const std::function<bool()>& teslim,
                    const std::function<void(const HataBilgisi&)>& yakala);

// The log line: date-time in the platform's short format, the active window, an empty field
// kept for compatibility with existing log readers, the error class and the text. Line breaks
// in the text become spaces so one error stays one line.
QString hataLogSatiri(const QDateTime& zaman, const QString& aktifPencere, const QString& sinifAdi,
                      const QString& metin);

// Appends one line to the log, creating the file when missing. False with the reason when the
// line could not be written.
bool hataLogunaYaz(const QString& dosya, const QString& satir, QString* neden = nullptr);

// The application error handler. It knows no window: what it needs from the program comes in
// through the hooks, so the decision can be driven without a screen.
class ErrorHandler final {
public:
    struct Kancalar {
        std::function<void()> mesgulPenceresiniKapat;  // hides "Lütfen Bekleyin..."
        std::function<QString()> aktifPencereAdi;
        std::function<QString()> anaPencereBasligi;
        std::function<bool()> baglantiKontrol;                // reopens the company connection
        std::function<void(const HataRaporu&)> raporuGoster;  // beeps, shows TfrmHata modally
        std::function<QDateTime()> saat;                      // now, unless a test fixes it
    };

    enum class Sonuc {
        YenidenBaglanildi,  // a connection error (a known phrase or the backend's verdict):
                            // reconnect tried, nothing logged or shown
        Raporlandi,         // logged and shown
        Loglandi,           // raised while an earlier error was being handled: logged only
        LogYazilamadi,      // the log could not be written; the caller reports the error itself
    };

    ErrorHandler(QString logDosyasi, QString programVersiyonu, Kancalar kancalar);

    // `neden` receives why the log could not be written. An error raised while an earlier one
    // is being handled (its report window is open) gets its log line and nothing more, so
    // report windows never stack.
    Sonuc isle(const HataBilgisi& hata, QString* neden = nullptr);

    const QString& logDosyasi() const { return m_logDosyasi; }
    // True while an error is being handled (its report window may be open).
    bool isleniyor() const { return m_isleniyor; }

private:
    bool logla(const HataBilgisi& hata, const QString& aktifPencere, QString* neden) const;

    QString m_logDosyasi;
    QString m_versiyon;
    Kancalar m_k;
    bool m_isleniyor = false;
};

}  // namespace app
