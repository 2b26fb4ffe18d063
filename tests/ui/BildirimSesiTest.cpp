#include "ui/core/BildirimSesi.h"

#include <QThreadPool>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// A WAV file of the given layout with `ornek` samples of silence.
QByteArray wav(quint16 bicim, quint16 kanal, quint32 hiz, quint16 bit, quint32 ornek) {
    const auto le32 = [](quint32 v) {
        QByteArray b(4, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    const auto le16 = [](quint16 v) {
        QByteArray b(2, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    const quint32 veri = ornek * kanal * (bit / 8);
    QByteArray fmt = le16(bicim) + le16(kanal) + le32(hiz) + le32(hiz * kanal * bit / 8) +
                     le16(quint16(kanal * bit / 8)) + le16(bit);
    return QByteArray("RIFF") + le32(4 + 8 + 16 + 8 + veri) + "WAVE" + "fmt " + le32(16) + fmt + "data" +
           le32(veri) + QByteArray(int(veri), '\0');
}

TEST(BildirimSesi, OnlySixteenBitPcmWithSamplesIsPlayable) {
    const struct {
        const char* ne;
        QByteArray dosya;
        bool calinir;
    } durumlar[] = {
        {"mono 16-bit", wav(1, 1, 22050, 16, 100), true},
        {"stereo 16-bit", wav(1, 2, 44100, 16, 100), true},
        {"8-bit", wav(1, 1, 8000, 8, 100), false},
        {"compressed", wav(2, 1, 22050, 16, 100), false},
        {"no samples", wav(1, 1, 22050, 16, 0), false},
        {"cut short", wav(1, 1, 22050, 16, 100).left(60), false},
        {"not RIFF", QByteArray("OggS and more bytes than a header"), false},
        {"empty", QByteArray(), false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        EXPECT_EQ(ui::wavBicimi(d.dosya).has_value(), d.calinir);
    }
    const auto b = ui::wavBicimi(wav(1, 2, 44100, 16, 100));
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(b->kanal, 2);
    EXPECT_EQ(b->ornekHizi, 44100);
    EXPECT_EQ(b->veriBoyu, 400);
}

// The program's own sound loads; a missing one stays silent. Playing on a machine without a
// sound device returns quietly.
TEST(BildirimSesi, TheProgramsSoundLoadsAndAMissingOneIsSilent) {
    ui::BildirimSesi ses;
    EXPECT_TRUE(ses.yukle(QStringLiteral(":/ses/ses_wav")));
    ses.cal();
    QThreadPool::globalInstance()->waitForDone(5000);
    ui::BildirimSesi yok;
    EXPECT_FALSE(yok.yukle(QStringLiteral(":/ses/yok")));
    yok.cal();
}

}  // namespace
