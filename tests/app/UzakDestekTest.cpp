/*
 * On non-Windows systems, tests app::uzakDestekYolu and app::uzakDestekBaslat using a shell script
 * named app::kUzakDestekProgrami, written into temporary folders. YolDegiskeni swaps PATH for each
 * test. isaretBekle polls for the file the script writes, which shows where it ran. A copy beside
 * the program wins over one on PATH, and with neither the path is empty and starting fails.
 */
#include "app/UzakDestek.h"
#include "support/TempDir.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#ifndef Q_OS_WIN

namespace {

// A stand-in support program that leaves a mark in the folder it was started in.
void destekProgramiYaz(const TempFolder& dir) {
    QFile f(dir.file(QString::fromLatin1(app::kUzakDestekProgrami)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\necho calisti > isaret\n");
    f.close();
    // The owner execute bit is what lets the script be launched.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool isaretBekle(const TempFolder& dir) {
    // Starting is asynchronous, so this polls every 20 ms for up to 5000 ms.
    QDeadlineTimer sure(5000);
    while (!sure.hasExpired()) {
        if (QFile::exists(dir.file(QStringLiteral("isaret"))))
            return true;
        QThread::msleep(20);
    }
    return false;
}

// Sets PATH for one test and puts the old value back.
class YolDegiskeni final {
public:
    // The destructor restores PATH even when an assertion ends the test early.
    explicit YolDegiskeni(const QString& deger) : m_eski(qgetenv("PATH")) {
        qputenv("PATH", deger.toLocal8Bit());
    }
    ~YolDegiskeni() { qputenv("PATH", m_eski); }

private:
    QByteArray m_eski;
};

}  // namespace

TEST(UzakDestek, StartsTheProgramBesideTheProgramFirst) {
    TempFolder program, yol;
    destekProgramiYaz(program);
    destekProgramiYaz(yol);
    // Both folders hold the script and PATH points at yol, so the result shows the program folder
    // is searched first.
    const YolDegiskeni path(yol.path());
    EXPECT_EQ(app::uzakDestekYolu(program.path()),
              program.file(QString::fromLatin1(app::kUzakDestekProgrami)));
    ASSERT_TRUE(app::uzakDestekBaslat(program.path()));
    EXPECT_TRUE(isaretBekle(program));
}

TEST(UzakDestek, FindsItOnThePathOrReportsItMissing) {
    TempFolder program, yol, bos;
    {
        const YolDegiskeni path(bos.path());
        EXPECT_TRUE(app::uzakDestekYolu(program.path()).isEmpty());
        EXPECT_FALSE(app::uzakDestekBaslat(program.path()));
    }
    destekProgramiYaz(yol);
    const YolDegiskeni path(yol.path());
    ASSERT_TRUE(app::uzakDestekBaslat(program.path()));
    // The mark appears in yol, so the script runs in the folder where it was found.
    EXPECT_TRUE(isaretBekle(yol));
}

#endif
