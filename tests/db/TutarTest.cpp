/*
 * Tests for the amount type Tutar and the VAT accumulator KdvToplami. Each result is checked
 * through metin(), whose text always shows four decimals. The cases build amounts from doubles,
 * strings, QVariants and raw counts, then sum, compare, multiply and round them. Rounding is half
 * away from zero by default, or half to even when Yuvarlama::Cifte is passed. Any result that
 * would leave the qint64 range must throw TutarTasmasi instead of wrapping.
 */
#include "db/Tutar.h"

#include <gtest/gtest.h>

#include <limits>

using db::Tutar;

TEST(Tutar, StoredFloatsSumWithoutDrift) {
    // 0.1 + 0.2 in doubles is 0.30000000000000004; as amounts it is 0.3.
    EXPECT_EQ(Tutar::ondaliktan(0.1) + Tutar::ondaliktan(0.2), Tutar::ondaliktan(0.3));
    // A default Tutar starts at zero, so a thousand additions of 0.01 must land exactly on 10.0000
    // with no leftover drift.
    Tutar toplam;
    for (int i = 0; i < 1000; ++i)
        toplam += Tutar::ondaliktan(0.01);
    EXPECT_EQ(toplam.metin(), QStringLiteral("10.0000"));
    EXPECT_EQ((Tutar::ondaliktan(100) - Tutar::ondaliktan(15) + Tutar::ondaliktan(17)).metin(),
              QStringLiteral("102.0000"));
}

// An empty QVariant and a null QString both read as zero. Doubles are read through their short
// decimal form, so 2.675 does not become 2.6749.
TEST(Tutar, ReadsTextsDoublesAndDatabaseValues) {
    const struct {
        QVariant deger;
        const char* beklenen;
    } durumlar[] = {
        {QVariant(), "0.0000"},
        {QString(), "0.0000"},
        {QStringLiteral("1234.5"), "1234.5000"},
        {QStringLiteral("-0.00005"), "-0.0001"},  // half away from zero at the fifth decimal
        {QStringLiteral("2.67499"), "2.6750"},
        {42, "42.0000"},
        {2.675, "2.6750"},          // the double's 15-digit form, not 2.67499999...
        {1e-7, "0.0000"},
        {137251.09, "137251.0900"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(Tutar::degerden(d.deger).metin(), QLatin1String(d.beklenen)) << d.deger.toString().toStdString();
    // ok starts true so the check proves that metinden sets it false. Text with a comma as the
    // decimal separator is refused and yields a zero amount.
    bool ok = true;
    EXPECT_EQ(Tutar::metinden(QStringLiteral("12,5"), &ok), Tutar());
    EXPECT_FALSE(ok);
}

TEST(Tutar, RoundsHalfAwayFromZeroAndMultiplies) {
    EXPECT_EQ(Tutar::metinden(QStringLiteral("2.675")).yuvarla(2).metin(), QStringLiteral("2.6800"));
    EXPECT_EQ(Tutar::metinden(QStringLiteral("-2.675")).yuvarla(2).metin(), QStringLiteral("-2.6800"));
    EXPECT_EQ(Tutar::metinden(QStringLiteral("2.6749")).yuvarla(2).metin(), QStringLiteral("2.6700"));
    EXPECT_EQ(Tutar::metinden(QStringLiteral("80")).carp(0.875).metin(), QStringLiteral("70.0000"));
    EXPECT_EQ(Tutar::metinden(QStringLiteral("19.99")).carp(3).metin(), QStringLiteral("59.9700"));
}

// Each row is rounded both ways. For 1.005 at two decimals the tie goes away from zero to 1.01,
// while half to even keeps 1.00 because the last kept digit, 0, is already even.
TEST(Tutar, RoundsHalfToEvenWhenAsked) {
    const struct {
        const char* deger;
        int ondalik;
        const char* uzaga;
        const char* cifte;
    } durumlar[] = {
        {"0.125", 2, "0.1300", "0.1200"},
        {"0.135", 2, "0.1400", "0.1400"},
        {"-0.125", 2, "-0.1300", "-0.1200"},
        {"1.005", 2, "1.0100", "1.0000"},
        {"0.1251", 2, "0.1300", "0.1300"},  // above the half: no tie
        {"2.5", 0, "3.0000", "2.0000"},
        {"-3.5", 0, "-4.0000", "-4.0000"},
    };
    for (const auto& d : durumlar) {
        const Tutar t = Tutar::metinden(QLatin1String(d.deger));
        EXPECT_EQ(t.yuvarla(d.ondalik).metin(), QLatin1String(d.uzaga)) << d.deger;
        EXPECT_EQ(t.yuvarla(d.ondalik, db::Yuvarlama::Cifte).metin(), QLatin1String(d.cifte)) << d.deger;
    }
}

TEST(Tutar, ComparesAndRefusesToWrapAround) {
    const Tutar bir = Tutar::metinden(QStringLiteral("1"));
    EXPECT_TRUE(bir <= bir);
    EXPECT_TRUE(bir >= bir);
    EXPECT_TRUE(Tutar() <= bir);
    EXPECT_FALSE(Tutar() >= bir);

    // onbindeBirlerden takes the raw stored count, so qint64 max is the largest amount. Its
    // negation is one above qint64 min, yet subtracting one whole unit still falls out of range.
    const Tutar enBuyuk = Tutar::onbindeBirlerden(std::numeric_limits<qint64>::max());
    const Tutar enKucuk = -enBuyuk;
    EXPECT_THROW(enBuyuk + Tutar::onbindeBirlerden(1), db::TutarTasmasi);
    EXPECT_THROW(enKucuk - bir, db::TutarTasmasi);
    Tutar toplam = enBuyuk;
    EXPECT_THROW(toplam += bir, db::TutarTasmasi);
    EXPECT_EQ(toplam, enBuyuk);  // a refused sum leaves the amount as it was
    EXPECT_THROW(enBuyuk * 2, db::TutarTasmasi);
    EXPECT_THROW(enBuyuk.carp(1.5), db::TutarTasmasi);
    // A double factor so large that the product exceeds any qint64 must throw rather than be
    // converted.
    EXPECT_THROW(bir.carp(1e300), db::TutarTasmasi);
    EXPECT_EQ((Tutar::metinden(QStringLiteral("19.99")) * 3).metin(), QStringLiteral("59.9700"));
    // This only checks the message text. If nothing were thrown, the EXPECT_THROW above would
    // already have failed.
    try {
        (void)(enBuyuk + bir);
    } catch (const db::TutarTasmasi& e) {
        EXPECT_TRUE(e.mesaj().startsWith(QStringLiteral("Tutar hesaplanamadı"))) << e.mesaj().toStdString();
    }
}

TEST(Tutar, VatOfSeveralLinesIsRoundedOnce) {
    // Three lines of 0.05 at 10 %: 0.005 each, 0.01 per line rounded, 0.015 -> 0.02 once.
    db::KdvToplami kdv;
    for (int i = 0; i < 3; ++i)
        kdv.ekle(Tutar::metinden(QStringLiteral("0.05")), 10);
    EXPECT_EQ(kdv.toplam().metin(), QStringLiteral("0.0200"));

    const struct {
        const char* net;
        double oran;
        const char* kdv;
    } tekSatir[] = {
        {"100", 20, "20.0000"},
        {"0.25", 18, "0.0500"},    // 0.045: half away from zero
        {"-0.25", 18, "-0.0500"},  // a returned line
        {"33.33", 8.5, "2.8300"},  // 2.83305
        {"12.34", 0, "0.0000"},
    };
    // A fresh accumulator per row keeps each row's VAT separate.
    for (const auto& d : tekSatir) {
        db::KdvToplami t;
        t.ekle(Tutar::metinden(QLatin1String(d.net)), d.oran);
        EXPECT_EQ(t.toplam().metin(), QLatin1String(d.kdv)) << d.net << " " << d.oran;
    }

    // Inside VAT-inclusive amounts: 1.18 at 18 % holds 0.18; two of 0.10 at 20 % hold
    // 0.01666.. each, 0.0333.. together: 0.03, where rounding each line would give 0.04.
    db::KdvToplami icinde;
    // A zero net line goes into the same total as the inclusive amount. 1.18 × 18 / 118 = 0.18, so
    // the sum stays 0.18.
    icinde.ekle(Tutar(), 18);
    icinde.icindenEkle(Tutar::metinden(QStringLiteral("1.18")), 18);
    EXPECT_EQ(icinde.toplam().metin(), QStringLiteral("0.1800"));
    db::KdvToplami iki;
    iki.icindenEkle(Tutar::metinden(QStringLiteral("0.10")), 20);
    iki.icindenEkle(Tutar::metinden(QStringLiteral("0.10")), 20);
    EXPECT_EQ(iki.toplam().metin(), QStringLiteral("0.0300"));
}

// carpYuvarla rounds the exact product only once. 2.0099 × 0.5 = 1.00495 gives 1.00, where
// rounding first to four decimals (1.0050) and then to two would give 1.01.
TEST(Tutar, MultipliesByAFactorAndRoundsOnce) {
    const struct {
        const char* deger;
        double carpan;
        const char* beklenen;
    } durumlar[] = {
        {"2.0099", 0.5, "1.0000"},  // 1.00495: no detour through 1.0050
        {"2.01", 0.5, "1.0100"},    // 1.005, a tie the double 1.00499.. would lose
        {"100", 1.005, "100.5000"},
        {"10.01", 1.15, "11.5100"},  // 11.5115
        {"-2.01", 0.5, "-1.0100"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(Tutar::metinden(QLatin1String(d.deger)).carpYuvarla(d.carpan, 2).metin(),
                  QLatin1String(d.beklenen))
            << d.deger << " x " << d.carpan;
}

// The percentage is passed as a Tutar, so 0.25 × 50 / 100 = 0.125 is an exact tie. Half to even
// gives 0.12 and half away from zero gives 0.13.
TEST(Tutar, APercentageIsFormedExactlyAndRoundedOnce) {
    const struct {
        const char *deger, *oran;
        db::Yuvarlama kip;
        const char* beklenen;
    } durumlar[] = {
        {"0.25", "50", db::Yuvarlama::Cifte, "0.1200"},
        {"0.25", "50", db::Yuvarlama::SifirdanUzaga, "0.1300"},
        {"80", "87.5", db::Yuvarlama::Cifte, "70.0000"},
        {"33.33", "87.655", db::Yuvarlama::Cifte, "29.2200"},  // 29.2154115
        {"-0.25", "50", db::Yuvarlama::Cifte, "-0.1200"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(Tutar::metinden(QLatin1String(d.deger))
                      .yuzdesi(Tutar::metinden(QLatin1String(d.oran)), 2, d.kip)
                      .metin(),
                  QLatin1String(d.beklenen))
            << d.deger << " " << d.oran;
}
