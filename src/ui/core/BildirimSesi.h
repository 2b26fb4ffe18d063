#pragma once

#include <QString>
#include <QUrl>
#include <memory>

class QSoundEffect;

namespace ui {

// The notification sound, played through Qt Multimedia without holding up the caller; silent when
// it is missing or not playable, or the machine has no sound device. Lives in the GUI thread.
class BildirimSesi final {
public:
    BildirimSesi();
    ~BildirimSesi();
    BildirimSesi(const BildirimSesi&) = delete;
    BildirimSesi& operator=(const BildirimSesi&) = delete;

    // Takes a WAV resource (":/...") or file; false (and silence) when it is missing. A file Qt
    // cannot play is found out while it loads in the background, and stays silent too.
    bool yukle(const QString& yol);
    // A sound was taken and has not turned out unplayable.
    bool yuklendi() const;
    // Starts the sound and returns at once.
    void cal() const;

private:
    void hazirla() const;

    QUrl m_kaynak;
    mutable std::unique_ptr<QSoundEffect> m_ses;  // made once a sound device is there
};

}  // namespace ui
