#include "BildirimSesi.h"

#include <QFile>
#include <QThreadPool>
#include <QtEndian>

#include <alsa/asoundlib.h>

namespace ui {

namespace {

quint32 u32(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 u16(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}

// ALSA reports a missing device on stderr; the sound is optional, so it stays quiet.
void sessizHata(const char*, int, const char*, int, const char*, ...) {}

void oynat(const QByteArray& wav, const WavBicimi& b) {
    snd_lib_error_set_handler(&sessizHata);
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
        return;
    snd_pcm_nonblock(pcm, 0);
    if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, unsigned(b.kanal),
                           unsigned(b.ornekHizi), 1, 200000) == 0) {
        const char* veri = wav.constData() + b.veriBasi;
        snd_pcm_uframes_t kalan = snd_pcm_uframes_t(b.veriBoyu / (2 * b.kanal));
        while (kalan > 0) {
            const snd_pcm_sframes_t yazilan = snd_pcm_writei(pcm, veri, kalan);
            if (yazilan < 0) {
                if (snd_pcm_recover(pcm, int(yazilan), 1) < 0)
                    break;
                continue;
            }
            kalan -= snd_pcm_uframes_t(yazilan);
            veri += yazilan * 2 * b.kanal;
        }
        snd_pcm_drain(pcm);
    }
    snd_pcm_close(pcm);
}

}  // namespace

std::optional<WavBicimi> wavBicimi(const QByteArray& wav) {
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return std::nullopt;
    WavBicimi b;
    bool bicimVar = false;
    qsizetype at = 12;
    while (at + 8 <= wav.size()) {
        const QByteArray ad = wav.mid(at, 4);
        const qsizetype boy = qsizetype(u32(wav, at + 4));
        const qsizetype govde = at + 8;
        if (boy < 0 || govde + boy > wav.size())
            return std::nullopt;
        if (ad == "fmt ") {
            if (boy < 16 || u16(wav, govde) != 1 || u16(wav, govde + 14) != 16)
                return std::nullopt;
            b.kanal = u16(wav, govde + 2);
            b.ornekHizi = int(u32(wav, govde + 4));
            bicimVar = b.kanal >= 1 && b.kanal <= 2 && b.ornekHizi > 0;
        } else if (ad == "data") {
            if (!bicimVar || boy == 0)
                return std::nullopt;
            b.veriBasi = govde;
            b.veriBoyu = boy;
            return b;
        }
        at = govde + boy + (boy & 1);
    }
    return std::nullopt;
}

bool BildirimSesi::yukle(const QString& yol) {
    QFile f(yol);
    m_wav = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    m_bicim = wavBicimi(m_wav);
    return m_bicim.has_value();
}

void BildirimSesi::cal() const {
    if (!m_bicim)
        return;
    const QByteArray wav = m_wav;
    const WavBicimi b = *m_bicim;
    QThreadPool::globalInstance()->start([wav, b] { oynat(wav, b); });
}

}  // namespace ui
