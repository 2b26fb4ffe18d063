#include "ui/core/BildirimSesi.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QStringList g_mesajlar;

void mesajiTut(QtMsgType, const QMessageLogContext&, const QString& mesaj) {
    g_mesajlar << mesaj;
}

// The program's own sound is taken; a missing one, or a folder, is not; a file that is no sound
// at all is taken and found out while it loads. None of them stops the program: playing returns
// at once, with or without a sound device, and neither taking nor playing writes to the message
// log (no sound device is no error worth a line).
TEST(BildirimSesi, TakesTheSoundAndPlaysWithoutHoldingUpOrComplaining) {
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    const QString bozuk = QDir(klasor.path()).filePath(QStringLiteral("bozuk.wav"));
    {
        QFile f(bozuk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("RIFF but no sound in it at all");
    }
    const struct {
        const char* ne;
        QString yol;
        bool alinir;
        bool sessiz;  // nothing on the message log
    } durumlar[] = {
        {"the program's sound", QStringLiteral(":/ses/ses_wav"), true, true},
        {"missing resource", QStringLiteral(":/ses/yok"), false, true},
        {"missing file", QDir(klasor.path()).filePath(QStringLiteral("yok.wav")), false, true},
        {"a folder", klasor.path(), false, true},
        {"not a sound", bozuk, true, false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        g_mesajlar.clear();
        const QtMessageHandler onceki = qInstallMessageHandler(&mesajiTut);
        {
            ui::BildirimSesi ses;
            EXPECT_EQ(ses.yukle(d.yol), d.alinir);
            ses.cal();
            ses.cal();
            QTest::qWait(200);  // loading and playing go on in the background
            if (!d.alinir) {
                EXPECT_FALSE(ses.yuklendi());
            }
        }
        qInstallMessageHandler(onceki);
        if (d.sessiz) {
            EXPECT_TRUE(g_mesajlar.isEmpty()) << g_mesajlar.join(QLatin1Char('\n')).toStdString();
        }
    }
}

}  // namespace
