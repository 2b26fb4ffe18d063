/*
 * Checks the number and date formatting helpers and the value-to-number reader against tables of
 * cases, each pairing an input with a format and the exact text expected. The number cases cover
 * sections split by semicolons, grouping with a comma and decimals after a point, optional #
 * digits, quoted literals, %g and an empty format. In the output a point groups thousands and a
 * comma marks decimals. Each failing case prints its input and format so its table row can be
 * found.
 */
#include "ui/core/Bicim.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One table row: the double to format, the format string and the exact text BicimliSayi must
// return. Both strings are read as UTF-8.
struct SayiOrnegi {
    double deger;
    const char* bicim;
    const char* beklenen;
};

TEST(BicimliSayi, FormatsLikeTheListsDo) {
    // The rounding rows pin down three rules. A value that prints as zero loses its minus sign.
    // The carry from 999.995 runs up into the thousands group. Halves round away from zero even
    // when the stored double lies just below the half.
    const SayiOrnegi ornekler[] = {
        // money, the most common format
        {1234.5, ",0.00;-,0.00", "1.234,50"},
        {-1234.5, ",0.00;-,0.00", "-1.234,50"},
        {0, ",0.00;-,0.00", "0,00"},
        {-0.001, ",0.00;-,0.00", "0,00"},  // rounds to zero: no minus sign
        {1234567.891, ",0.00;-,0.00", "1.234.567,89"},
        {999.995, ",0.00;-,0.00", "1.000,00"},  // the carry runs through the thousands
        {0.005, ",0.00;-,0.00", "0,01"},        // half away from zero
        {-0.005, ",0.00;-,0.00", "-0,01"},
        {2.675, ",0.00;-,0.00", "2,68"},  // stored as 2.67499999..., rounded as typed
        // whole numbers
        {1234.5, ",0.;-,0.", "1.235"},
        {-12345678.9, ",0.;-,0.", "-12.345.679"},
        {0.4, ",0.;-,0.", "0"},
        {-0.4, ",0.;-,0.", "0"},
        {1500, ",0. ;-,0. ", "1.500 "},
        {-1500, ",0. ;-,0. ", "-1.500 "},
        {1.2345, ",0.000;-,0.000", "1,235"},
        // optional digits
        {1234.5, "###,##0.00", "1.234,50"},
        {0.5, "###,##0.00", "0,50"},
        {0, "#,###.##", ""},
        {1234.5, "#,###.##", "1.234,5"},
        {1000, "#,###.##", "1.000"},
        {0.25, "#,###.##", ",25"},
        {1.23456, "##.0000", "1,2346"},
        {0.5, "##.0000", ",5000"},
        {12345.6, "##.0000", "12345,6000"},
        {-3.14159, "0.00", "-3,14"},
        {1234.5, "0.00", "1234,50"},
        // literals and sections
        {1234.5, ",0.00 TL;-,0.00 TL", "1.234,50 TL"},
        {-5, ",0.00 TL;-,0.00 TL", "-5,00 TL"},
        {0, ",0.00;-,0.00;\"Yok\"", "Yok"},
        {-5, "0;(0)", "(5)"},
        {5, "\"Adet: \"0", "Adet: 5"},
        // general form and the empty format
        {1.5, "%g", "1,5"},
        {1234567, "%g", "1234567"},
        {0.1, "%g", "0,1"},
        {3.14159, "", "3,14"},
    };
    // The value and the format are streamed on failure, because EXPECT_EQ alone would show only
    // the two texts.
    for (const SayiOrnegi& o : ornekler)
        EXPECT_EQ(ui::BicimliSayi(o.deger, QString::fromUtf8(o.bicim)), QString::fromUtf8(o.beklenen))
            << o.deger << " " << o.bicim;
}

// Passes a db::Tutar built from decimal text instead of a double, so rounding follows the written
// digits: 1.005 gives 1,01 and 1234567.125 gives 1.234.567,13.
TEST(BicimliSayi, AnExactAmountRoundsFromItsDecimals) {
    const struct {
        const char* tutar;
        const char* bicim;
        const char* beklenen;
    } ornekler[] = {{"1.005", "0.00", "1,01"}, {"-1050.3", "0.00", "-1050,30"}, {"1234567.125", ",0.00", "1.234.567,13"}};
    for (const auto& o : ornekler)
        EXPECT_EQ(ui::BicimliSayi(db::Tutar::metinden(QString::fromLatin1(o.tutar)), QString::fromLatin1(o.bicim)),
                  QString::fromLatin1(o.beklenen))
            << o.tutar;
}

TEST(BicimliSayi, NotANumberGivesNoText) {
    // A NaN input must give a null QString, whatever the format.
    EXPECT_EQ(ui::BicimliSayi(std::nan(""), QStringLiteral(",0.00")), QString());
}

TEST(BicimliTarih, WritesDayMonthYearAndEmptyForInvalid) {
    // One-digit day, month and minute show the zero padding: 5 January at 14:03:09 becomes
    // 05.01.2026 14:03:09. A default QDateTime is invalid, and both helpers return a null string
    // for it.
    const QDateTime t(QDate(2026, 1, 5), QTime(14, 3, 9));
    EXPECT_EQ(ui::BicimliTarih(t), QStringLiteral("05.01.2026"));
    EXPECT_EQ(ui::BicimliTarihSaat(t), QStringLiteral("05.01.2026 14:03:09"));
    EXPECT_EQ(ui::BicimliTarih(QDateTime()), QString());
    EXPECT_EQ(ui::BicimliTarihSaat(QDateTime()), QString());
}

TEST(SayiyaCevir, ReadsNumbersAndRefusesEmptyValues) {
    struct Ornek {
        QVariant deger;
        bool sayi;
        double beklenen;
    };
    // A null variant, an empty string, blank text and non-numeric text are all refused. Text is
    // trimmed, and a decimal comma is read like a point, so "1,5" gives 1.5.
    const Ornek ornekler[] = {
        {QVariant(), false, 0},
        {QVariant(QString()), false, 0},
        {QVariant(QStringLiteral("  ")), false, 0},
        {QVariant(QStringLiteral("abc")), false, 0},
        {QVariant(7), true, 7},
        {QVariant(qlonglong(-3)), true, -3},
        {QVariant(2.5), true, 2.5},
        {QVariant(QStringLiteral(" 12.5 ")), true, 12.5},
        {QVariant(QStringLiteral("1,5")), true, 1.5},  // typed the Turkish way
    };
    for (const Ornek& o : ornekler) {
        // d starts at 0 and is compared only when conversion succeeds, so nothing is asserted
        // about d after a refused value.
        double d = 0;
        EXPECT_EQ(ui::sayiyaCevir(o.deger, &d), o.sayi) << o.deger.toString().toStdString();
        if (o.sayi)
            EXPECT_DOUBLE_EQ(d, o.beklenen);
    }
}

}  // namespace
