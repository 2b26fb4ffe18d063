/*
 * Tests the kernel's document number counters. A number is a one-character series followed by
 * fourteen zero-padded digits, drawn with yeniNumara. The tests check that kernels sharing one
 * file never hand out the same number, even from separate threads. They also check that each kind
 * and series keeps its own counter, that a counter starts above the highest number already in the
 * file, and that a bad series is refused.
 */
#include "ErpFixture.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <mutex>
#include <thread>

using erp::BelgeTuru;
using erptest::AcikSirket;
using erptest::dogruGiris;

namespace {

// ardisik("A", 2) gives "A00000000000001" and "A00000000000002".
QStringList ardisik(const QString& seri, int adet) {
    QStringList out;
    for (int n = 1; n <= adet; ++n)
        out << seri + QStringLiteral("%1").arg(n, 14, 10, QLatin1Char('0'));
    return out;
}

TEST(ErpNumara, TwoKernelsTakeTurnsWithoutSharingANumber) {
    AcikSirket s;
    auto ikinciKernel = erp::gomuluKernelOlustur(s.dosya.yol);
    auto ikinciSirket = ikinciKernel->sirketAc(dogruGiris());
    auto b1 = s.kernel->yeniBelge(*s.sirket, BelgeTuru::MusteriSiparisi);
    auto b2 = ikinciKernel->yeniBelge(*ikinciSirket, BelgeTuru::MusteriSiparisi);
    QStringList alinan;
    // Alternating calls must still give one unbroken sequence, so each kernel sees the other's
    // draws through the file.
    for (int i = 0; i < 3; ++i) {
        alinan << b1->yeniNumara(QStringLiteral("A"));
        alinan << b2->yeniNumara(QStringLiteral("A"));
    }
    EXPECT_EQ(alinan, ardisik(QStringLiteral("A"), 6));
}

TEST(ErpNumara, TwoThreadsWithTheirOwnKernelsGetDistinctConsecutiveNumbers) {
    AcikSirket s;
    constexpr int kHerBiri = 25;
    std::mutex kilit;
    QStringList alinan;
    QStringList hatalar;
    // Each thread builds its own kernel, company and document and draws 25 numbers. It closes the
    // company and releases the kernel before merging its list under the mutex, and errors are
    // collected instead of leaving the thread.
    auto calis = [&] {
        try {
            auto kernel = erp::gomuluKernelOlustur(s.dosya.yol);
            auto sirket = kernel->sirketAc(dogruGiris());
            auto belge = kernel->yeniBelge(*sirket, BelgeTuru::MusteriSiparisi);
            QStringList benim;
            for (int i = 0; i < kHerBiri; ++i)
                benim << belge->yeniNumara(QStringLiteral("A"));
            sirket->kapat();
            kernel->birak();
            std::lock_guard<std::mutex> l(kilit);
            alinan << benim;
        } catch (const erp::ErpHatasi& e) {
            std::lock_guard<std::mutex> l(kilit);
            hatalar << e.mesaj();
        }
    };
    std::thread t1(calis), t2(calis);
    t1.join();
    t2.join();
    ASSERT_TRUE(hatalar.isEmpty()) << hatalar.join(QLatin1Char('\n')).toStdString();
    // Once sorted, the 50 numbers must be exactly 1 to 50, with no duplicate and no gap.
    alinan.sort();
    EXPECT_EQ(alinan, ardisik(QStringLiteral("A"), 2 * kHerBiri));
}

// Counters are per kind and series, and begin above numbers already written without them.
TEST(ErpNumara, CounterStartsAboveTheHighestNumberOfItsSeries) {
    AcikSirket s;
    // The highest numeric B order is 41, and the row ending in X is not taken as a number of the
    // series. C…500 belongs to another series and leaves B alone.
    s.dosya.sql(
        "INSERT INTO TBLSIPAMAS (FTIRSIP, FATIRS_NO, CARI_KODU, TARIH) VALUES "
        "('6', 'B00000000000041', 'C1', '2026-01-01 00:00:00'), "
        "('6', 'B0000000000009X', 'C1', '2026-01-01 00:00:00'), "
        "('6', 'C00000000000500', 'C1', '2026-01-01 00:00:00')");
    auto siparis = s.belge();
    auto irsaliye = s.belge(BelgeTuru::Irsaliye);
    EXPECT_EQ(siparis->yeniNumara(QStringLiteral("B")), QStringLiteral("B00000000000042"));
    EXPECT_EQ(siparis->yeniNumara(QStringLiteral("B")), QStringLiteral("B00000000000043"));
    // A waybill keeps its own counter for series B, starting at 1.
    EXPECT_EQ(irsaliye->yeniNumara(QStringLiteral("B")), QStringLiteral("B00000000000001"));
    EXPECT_EQ(siparis->yeniNumara(QStringLiteral("A")), QStringLiteral("A00000000000001"));

    // An order saved with a number typed past the counter moves the counter on.
    auto elle = s.ornekSiparis();
    // 70 is past the counter, which stands at 43.
    elle->baslik().belgeNo = QStringLiteral("B00000000000070");
    elle->kaydet();
    EXPECT_EQ(siparis->yeniNumara(QStringLiteral("B")), QStringLiteral("B00000000000071"));
}

TEST(ErpNumara, SeriesMustBeOneCharacter) {
    AcikSirket s;
    auto b = s.belge();
    for (const QString& seri : {QString(), QStringLiteral("AB"), QStringLiteral(" ")})
        EXPECT_THROW(b->yeniNumara(seri), erp::ErpHatasi) << seri.toStdString();
    // A refused series creates no counter row.
    EXPECT_EQ(s.dosya.say("TBLBELGENO"), 0);
}

}  // namespace

// A number written into the file by someone else than the kernel is not offered by a counter
// that has already started.
TEST(ErpNumara, CounterSkipsANumberWrittenBehindIt) {
    AcikSirket s;
    auto siparis = s.belge();
    EXPECT_EQ(siparis->yeniNumara(QStringLiteral("B")), QStringLiteral("B00000000000001"));
    // Numbers 2 and 5 are written directly while the counter stands at 1. The next draw is 6,
    // above the highest, not 2.
    s.dosya.sql("INSERT INTO TBLSIPAMAS (FTIRSIP, FATIRS_NO, CARI_KODU, TARIH) VALUES "
                "('6', 'B00000000000002', 'C1', '2026-01-01 00:00:00'), "
                "('6', 'B00000000000005', 'C1', '2026-01-01 00:00:00')");
    EXPECT_EQ(siparis->yeniNumara(QStringLiteral("B")), QStringLiteral("B00000000000006"));
}
