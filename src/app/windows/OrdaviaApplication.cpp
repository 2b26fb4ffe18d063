/*
 * Once an error handler is set, each event is delivered through korumaliTeslim, so an exception
 * from an event handler becomes a HataBilgisi passed to hatayiIsle instead of leaving notify.
 * hatayiIsle falls back to the platform log and a plain message box when the handler cannot write
 * its log. pencereKancalari builds the hooks the handler uses to name the active window and to
 * show TfrmHata over the main window.
 */
#include "OrdaviaApplication.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <QtDebug>

namespace app {

OrdaviaApplication::OrdaviaApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool OrdaviaApplication::notify(QObject* alici, QEvent* olay) {
    if (!m_isleyici)
        return QApplication::notify(alici, olay);
    return korumaliTeslim(
        alici, [&] { return QApplication::notify(alici, olay); },
        [this](const HataBilgisi& hata) { hatayiIsle(*m_isleyici, hata); });
}

void hatayiIsle(ErrorHandler& isleyici, const HataBilgisi& hata) {
    // Under an open report window a second box would stack on it; the platform log then has to do.
    const bool icIce = isleyici.isleniyor();
    QString neden;
    if (isleyici.isle(hata, &neden) == ErrorHandler::Sonuc::LogYazilamadi) {
        // The text is passed through gizliBilgileriTemizle before it reaches the platform log,
        // just as it is for the message box.
        qCritical().noquote() << "Hata kaydı yazılamadı:" << neden << hata.sinifAdi
                              << gizliBilgileriTemizle(hata.metin);
        if (!icIce)
            varsayilanHataBildirimi(hata);
    }
}

QString aktifPencereAdi() {
    const QWidget* w = QApplication::activeWindow();
    if (!w)
        return {};
    // A window without an object name is logged by its class name instead.
    return w->objectName().isEmpty() ? nesneSinifAdi(w) : w->objectName();
}

ErrorHandler::Kancalar pencereKancalari(QWidget* anaPencere, TfrmHata::Baglam baglam,
                                        std::function<bool()> baglantiKontrol,
                                        std::function<void()> mesgulPenceresiniKapat) {
    // The hooks can outlive the main window. Through QPointer they see null once it is destroyed:
    // the title hook then gives an empty text, and the report is shown without a parent.
    QPointer<QWidget> ana(anaPencere);
    ErrorHandler::Kancalar k;
    k.mesgulPenceresiniKapat = std::move(mesgulPenceresiniKapat);
    k.aktifPencereAdi = &aktifPencereAdi;
    k.anaPencereBasligi = [ana] { return ana ? ana->windowTitle() : QString(); };
    k.baglantiKontrol = std::move(baglantiKontrol);
    k.raporuGoster = [ana, baglam = std::move(baglam)](const HataRaporu& rapor) {
        TfrmHata::goster(rapor, baglam, ana.data());
    };
    return k;
}

void varsayilanHataBildirimi(const HataBilgisi& hata) {
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Hata"),
                          gizliBilgileriTemizle(hata.metin));
}

}  // namespace app
