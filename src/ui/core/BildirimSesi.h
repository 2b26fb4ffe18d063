#pragma once

#include <QByteArray>
#include <optional>

namespace ui {

// The PCM layout of a WAV file the player can play (16-bit little-endian samples).
struct WavBicimi {
    int kanal = 0;
    int ornekHizi = 0;
    qsizetype veriBasi = 0;   // where the samples start
    qsizetype veriBoyu = 0;   // bytes of samples
};
// Reads the RIFF header; nothing for anything but 16-bit PCM with a sound chunk.
std::optional<WavBicimi> wavBicimi(const QByteArray& wav);

// The notification sound: loaded once, played without holding up the caller; silent when it
// is missing, unreadable, or the machine has no sound device.
class BildirimSesi final {
public:
    // Loads a WAV resource or file; false (and silence) when it is missing or not playable.
    bool yukle(const QString& yol);
    bool yuklendi() const { return m_bicim.has_value(); }
    void cal() const;

private:
    QByteArray m_wav;
    std::optional<WavBicimi> m_bicim;
};

}  // namespace ui
