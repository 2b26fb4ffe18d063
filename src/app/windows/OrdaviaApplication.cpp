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
        [this](const HataBilgisi& hata) { hataYakalandi(hata); });
}

void OrdaviaApplication::hataYakalandi(const HataBilgisi& hata) {
    // An error raised while the report window of an earlier one is open would stack report
    // windows without end; it is only noted.
    if (m_isleniyor) {
        qCritical().noquote() << hata.sinifAdi << gizliBilgileriTemizle(hata.metin);
        return;
    }
    m_isleniyor = true;
    QString neden;
    if (m_isleyici->isle(hata, &neden) == ErrorHandler::Sonuc::LogYazilamadi) {
        qCritical().noquote() << "Hata kaydı yazılamadı:" << neden;
        varsayilanHataBildirimi(hata);
    }
    m_isleniyor = false;
}

QString aktifPencereAdi() {
    const QWidget* w = QApplication::activeWindow();
    if (!w)
        return {};
    return w->objectName().isEmpty() ? nesneSinifAdi(w) : w->objectName();
}

ErrorHandler::Kancalar pencereKancalari(QWidget* anaPencere, TfrmHata::Baglam baglam,
                                        std::function<bool()> baglantiKontrol,
                                        std::function<void()> mesgulPenceresiniKapat) {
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
