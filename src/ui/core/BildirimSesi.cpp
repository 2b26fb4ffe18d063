#include "BildirimSesi.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace ui {

namespace {

QtMessageHandler g_oncekiIsleyici = nullptr;

// Without a sound server Qt Multimedia reports the failed connection on the message log the first
// time it looks for devices. The sound is optional, so that look stays quiet; every other message
// goes on to the handler that was there before.
void sunucuYokMesajiniYut(QtMsgType tur, const QMessageLogContext& baglam, const QString& mesaj) {
    if (mesaj.startsWith(QLatin1String("PulseAudioService:")))
        return;
    if (g_oncekiIsleyici)
        g_oncekiIsleyici(tur, baglam, mesaj);
}

bool sesAygitiVar() {
    g_oncekiIsleyici = qInstallMessageHandler(&sunucuYokMesajiniYut);
    const bool var = !QMediaDevices::defaultAudioOutput().isNull();
    qInstallMessageHandler(g_oncekiIsleyici);
    return var;
}

QUrl kaynakAdresi(const QString& yol) {
    // A Qt resource path (":/ses/...") is reached through the "qrc" scheme.
    return yol.startsWith(QLatin1Char(':')) ? QUrl(QLatin1String("qrc") + yol) : QUrl::fromLocalFile(yol);
}

}  // namespace

BildirimSesi::BildirimSesi() = default;
BildirimSesi::~BildirimSesi() = default;

bool BildirimSesi::yukle(const QString& yol) {
    m_ses.reset();
    const QFileInfo dosya(yol);
    m_kaynak = dosya.isFile() && dosya.isReadable() ? kaynakAdresi(yol) : QUrl();
    hazirla();
    return !m_kaynak.isEmpty();
}

bool BildirimSesi::yuklendi() const {
    return !m_kaynak.isEmpty() && !(m_ses && m_ses->status() == QSoundEffect::Error);
}

void BildirimSesi::cal() const {
    hazirla();
    // Still loading, it plays as soon as it is ready; a sound that failed to load plays nothing.
    if (m_ses && m_ses->status() != QSoundEffect::Error)
        m_ses->play();
}

void BildirimSesi::hazirla() const {
    // Without a device Qt would load the sound only to report that it cannot play it; a device
    // that turns up later is found by the next chime.
    if (m_ses || m_kaynak.isEmpty() || !sesAygitiVar())
        return;
    m_ses = std::make_unique<QSoundEffect>();
    m_ses->setSource(m_kaynak);
}

}  // namespace ui
