#include "db/Tutar.h"

#include <gtest/gtest.h>

using db::Tutar;

TEST(Tutar, StoredFloatsSumWithoutDrift) {
    // 0.1 + 0.2 in doubles is 0.30000000000000004; as amounts it is 0.3.
    EXPECT_EQ(Tutar::fromDouble(0.1) + Tutar::fromDouble(0.2), Tutar::fromDouble(0.3));
    Tutar toplam;
    for (int i = 0; i < 1000; ++i)
        toplam += Tutar::fromDouble(0.01);
    EXPECT_EQ(toplam.toString(), QStringLiteral("10.0000"));
    EXPECT_EQ((Tutar::fromDouble(100) - Tutar::fromDouble(15) + Tutar::fromDouble(17)).toString(),
              QStringLiteral("102.0000"));
}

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
        EXPECT_EQ(Tutar::fromVariant(d.deger).toString(), QLatin1String(d.beklenen)) << d.deger.toString().toStdString();
    bool ok = true;
    EXPECT_EQ(Tutar::fromString(QStringLiteral("12,5"), &ok), Tutar());
    EXPECT_FALSE(ok);
}

TEST(Tutar, RoundsHalfAwayFromZeroAndMultiplies) {
    EXPECT_EQ(Tutar::fromString(QStringLiteral("2.675")).yuvarla(2).toString(), QStringLiteral("2.6800"));
    EXPECT_EQ(Tutar::fromString(QStringLiteral("-2.675")).yuvarla(2).toString(), QStringLiteral("-2.6800"));
    EXPECT_EQ(Tutar::fromString(QStringLiteral("2.6749")).yuvarla(2).toString(), QStringLiteral("2.6700"));
    EXPECT_EQ(Tutar::fromString(QStringLiteral("80")).carp(0.875).toString(), QStringLiteral("70.0000"));
    EXPECT_EQ(Tutar::fromString(QStringLiteral("19.99")).carp(3).toString(), QStringLiteral("59.9700"));
}
