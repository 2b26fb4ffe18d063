/*
 * Checks the weighted average due-date calculator through its public calls. Payments are added
 * with ekle against a base date. Each line carries its day count from the base, a running total,
 * and the amount-weighted average day and date up to that line; ozet gives the last line's
 * figures. The clock is injected so that today is always kBugun, which the empty summary and the
 * bounds of an unset base date rely on. Changing the base date or deleting a line recomputes every
 * line in order, while line numbers keep counting up.
 */
#include "finance/vade/VadeHesabi.h"

#include <gtest/gtest.h>

#include <vector>

using db::Tutar;
using finance::vade::VadeHesabi;
using finance::vade::VadeOzeti;

namespace {

// The fixed day the injected clock returns. The empty summary's date is this day, and without
// setBazTarihi the bounds of an added due date are measured from it.
const QDate kBugun(2026, 5, 20);

// Each test takes a fresh calculator, so its line numbers start at 1.
VadeHesabi hesap() {
    return VadeHesabi([] { return kBugun; });
}

// Amounts come from decimal text, so the cent cases below start from exact values.
Tutar tl(const char* metin) {
    return Tutar::metinden(QLatin1String(metin));
}

QDateTime an(int y, int a, int g, int saat = 0, int dakika = 0) {
    return QDateTime(QDate(y, a, g), QTime(saat, dakika));
}

// Collects VD_GUN of every line in order, so a whole recomputation is checked in one comparison.
std::vector<int> gunler(const VadeHesabi& h) {
    std::vector<int> out;
    for (const auto& s : h.satirlar())
        out.push_back(s.VD_GUN);
    return out;
}

struct Odeme {
    QDateTime vade;
    const char* tutar;
};

struct OrtalamaDurumu {
    const char* ad;
    QDateTime baz;
    std::vector<Odeme> odemeler;
    std::vector<int> gunler;  // VD_GUN of each line
    QDate sonOrtVade;         // VD_ORTVADE of the last line
};

}  // namespace

TEST(VadeHesabi, AverageDaysAreWeightedByAmountAndRoundedHalfToEven) {
    const QDateTime mart1 = an(2026, 3, 1);
    // First case: 1000 at 30 days and 3000 at 40 days give (30000 + 120000) / 4000 = 37.5, which
    // becomes 38, so the last date is 1 March + 38 = 8 April. Cents case: (0.10×10 + 0.30×20) /
    // 0.40 = 17.5, rounded to the even 18, which is 19 March.
    const OrtalamaDurumu durumlar[] = {
        {"37.5 days round up to the even 38",
         mart1,
         {{an(2026, 3, 31), "1000"}, {an(2026, 4, 10), "3000"}},
         {30, 38},
         QDate(2026, 4, 8)},
        {"1.5 days round to 2",
         mart1,
         {{an(2026, 3, 2), "1000"}, {an(2026, 3, 3), "1000"}},
         {1, 2},
         QDate(2026, 3, 3)},
        {"2.5 days round to 2",
         mart1,
         {{an(2026, 3, 1), "1000"}, {an(2026, 3, 6), "1000"}},
         {0, 2},
         QDate(2026, 3, 3)},
        {"a payment before the base date counts negatively",
         mart1,
         {{an(2026, 2, 21), "1000"}},
         {-8},
         QDate(2026, 2, 21)},
        {"a negative half rounds to the even neighbour",
         mart1,
         {{an(2026, 2, 21), "1000"}, {an(2026, 3, 4), "1000"}},
         {-8, -2},
         QDate(2026, 2, 27)},
        {"part days are dropped toward zero after the base date",
         an(2026, 3, 1, 12),
         {{an(2026, 3, 3), "500"}},
         {1},
         QDate(2026, 3, 2)},
        {"part days are dropped toward zero before the base date",
         an(2026, 3, 1, 12),
         {{an(2026, 2, 27), "500"}},
         {-2},
         QDate(2026, 2, 27)},
        {"cents weigh exactly",
         mart1,
         {{an(2026, 3, 11), "0.10"}, {an(2026, 3, 21), "0.30"}},
         {10, 18},
         QDate(2026, 3, 19)},
    };
    // Each case gets a fresh calculator, and its base date is set before any payment is added.
    for (const OrtalamaDurumu& c : durumlar) {
        VadeHesabi h = hesap();
        h.setBazTarihi(c.baz);
        for (const Odeme& o : c.odemeler)
            EXPECT_TRUE(h.ekle(o.vade, tl(o.tutar))) << c.ad;
        EXPECT_EQ(gunler(h), c.gunler) << c.ad;
        EXPECT_EQ(h.ozet().ortVade, c.sonOrtVade) << c.ad;
        // The summary and the last line must agree on the average date.
        EXPECT_EQ(h.satirlar().constLast().VD_ORTVADE, c.sonOrtVade) << c.ad;
    }
}

TEST(VadeHesabi, LinesCarryTheirNumberAndRunningTotal) {
    VadeHesabi h = hesap();
    h.setBazTarihi(QDate(2026, 3, 1));
    EXPECT_TRUE(h.ekle(QDate(2026, 3, 31), tl("1000")));
    // Zero and negative amounts add nothing and use no number.
    EXPECT_FALSE(h.ekle(QDate(2026, 3, 31), tl("0")));
    EXPECT_FALSE(h.ekle(QDate(2026, 3, 31), tl("-5")));
    EXPECT_TRUE(h.ekle(QDate(2026, 4, 10), tl("3000.25")));
    ASSERT_EQ(h.satirlar().size(), 2);
    // Numbering counts only accepted payments, so the refused zero and -5 left no gap.
    EXPECT_EQ(h.satirlar()[0].INC_KEYNO, 1);
    EXPECT_EQ(h.satirlar()[1].INC_KEYNO, 2);
    EXPECT_EQ(h.satirlar()[1].VD_TOPLAM, tl("4000.25"));
    const VadeOzeti o = h.ozet();
    EXPECT_EQ(o.toplam, tl("4000.25"));
    // (1000×30 + 3000.25×40) / 4000.25 is just above 37.5, giving 38.
    EXPECT_EQ(o.ortGun, 38);
}

TEST(VadeHesabi, NewBaseDateAndDeletedLinesRecomputeEveryLineInOrder) {
    VadeHesabi h = hesap();
    h.setBazTarihi(QDate(2026, 3, 1));
    h.ekle(QDate(2026, 3, 31), tl("1000"));
    h.ekle(QDate(2026, 4, 10), tl("3000"));
    h.ekle(QDate(2026, 3, 11), tl("1000"));
    // The third line is 10 days out, so with all three weighted (30000 + 120000 + 10000) / 5000 =
    // 32.
    EXPECT_EQ(gunler(h), (std::vector<int>{30, 38, 32}));

    // Ten days later every line is ten days shorter; the payments themselves stay.
    h.setBazTarihi(QDate(2026, 3, 11));
    EXPECT_EQ(gunler(h), (std::vector<int>{20, 28, 22}));
    EXPECT_EQ(h.satirlar()[1].VD_VADE.date(), QDate(2026, 4, 10));
    EXPECT_EQ(h.satirlar()[1].VD_TUTAR, tl("3000"));
    // With days 20, 30 and 0 the weights give (20000 + 90000 + 0) / 5000 = 22, and 11 March + 22 =
    // 2 April.
    EXPECT_EQ(h.satirlar()[2].VD_ORTVADE, QDate(2026, 4, 2));

    h.satirSil(0);
    // Without the first line, 3000 at 30 days and 1000 at 0 give 90000 / 4000 = 22.5, which rounds
    // to the even 22.
    EXPECT_EQ(gunler(h), (std::vector<int>{30, 22}));
    EXPECT_EQ(h.satirlar()[1].VD_TOPLAM, tl("4000"));
    // Lines are not renumbered: the old third line keeps 3.
    EXPECT_EQ(h.satirlar()[1].INC_KEYNO, 3);
    h.satirSil(5);  // no such line
    EXPECT_EQ(h.satirlar().size(), 2);
}

TEST(VadeHesabi, WithoutLinesTheSummaryIsZeroAndToday) {
    // Both ways of emptying are checked: deleting the only line and clearing.
    for (const bool sil : {true, false}) {
        VadeHesabi h = hesap();
        h.setBazTarihi(QDate(2026, 3, 1));
        h.ekle(QDate(2026, 3, 31), tl("1000"));
        if (sil)
            h.satirSil(0);
        else
            h.temizle();
        EXPECT_TRUE(h.satirlar().isEmpty());
        const VadeOzeti o = h.ozet();
        EXPECT_EQ(o.toplam, Tutar());
        EXPECT_EQ(o.ortGun, 0);
        EXPECT_EQ(o.ortVade, kBugun);
        // The sums start again; the running number goes on.
        h.ekle(QDate(2026, 3, 11), tl("200"));
        EXPECT_EQ(h.satirlar()[0].VD_TOPLAM, tl("200"));
        EXPECT_EQ(h.satirlar()[0].VD_GUN, 10);
        // The line before emptying was 1, so the next is 2 whichever way the lines went.
        EXPECT_EQ(h.satirlar()[0].INC_KEYNO, 2);
    }
}

TEST(VadeHesabi, PaymentsBeyondTheBoundsAreRefusedWithAMessage) {
    const struct {
        const char* ad;
        QDate vade;
        const char* tutar;
        const char* mesaj;  // empty: taken
    } durumlar[] = {
        {"largest amount, farthest day", kBugun.addDays(36500), "999999999.99", ""},
        {"farthest day before", kBugun.addDays(-36500), "1", ""},
        {"amount above the largest", kBugun, "1000000000", "Tutar en fazla 999.999.999,99 TL olabilir."},
        {"a day too far", kBugun.addDays(36501), "1",
         "Vade tarihi baz tarihinden en fazla 36500 gün önce ya da sonra olabilir."},
        {"a day too far before", kBugun.addDays(-36501), "1",
         "Vade tarihi baz tarihinden en fazla 36500 gün önce ya da sonra olabilir."},
    };
    // Exactly 36500 days either way and 999999999.99 are still taken; one more day or one more
    // cent is not.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        VadeHesabi h = hesap();
        if (*d.mesaj == 0) {
            EXPECT_TRUE(h.ekle(d.vade, tl(d.tutar)));
            continue;
        }
        // A refused payment throws VadeSinirHatasi rather than returning false, and it leaves no
        // line behind.
        try {
            h.ekle(d.vade, tl(d.tutar));
            ADD_FAILURE() << "taken";
        } catch (const finance::vade::VadeSinirHatasi& e) {
            EXPECT_EQ(e.mesaj(), QString::fromUtf8(d.mesaj));
        }
        EXPECT_TRUE(h.satirlar().isEmpty());
    }
}

TEST(VadeHesabi, LargeAmountsFarFromAMovedBaseDateDoNotOverflow) {
    // 999 999 999.99 TL is 9.99e12 ten-thousandths; with the base moved a million days back the
    // product with the days passes 9.2e18, beyond 64 bits.
    VadeHesabi h = hesap();
    ASSERT_TRUE(h.ekle(kBugun.addDays(36500), tl("999999999.99")));
    ASSERT_TRUE(h.ekle(kBugun.addDays(36500), tl("999999999.99")));
    // Moving the base is not refused even far beyond the 36500-day bound that ekle keeps, so the
    // recomputation has to carry the larger products.
    h.setBazTarihi(kBugun.addDays(-1000000));
    // Both lines are 36500 + 1000000 days from the new base, so their average is that same count.
    EXPECT_EQ(h.ozet().ortGun, 1036500);
    EXPECT_EQ(h.ozet().toplam, tl("1999999999.98"));
    EXPECT_EQ(h.ozet().ortVade, kBugun.addDays(36500));
}
