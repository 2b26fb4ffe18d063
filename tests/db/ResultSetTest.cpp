/*
 * Tests ResultSet reading over rows built in memory with appendRow. sample gives a full first row
 * and a second row that is NULL past its key. Reads go by column name, ignoring case, on the
 * current row, which starts at the first row. first and next move that row. Reading past the end,
 * or by a missing name, throws DbError.
 */
#include "db/DbError.h"
#include "db/ResultSet.h"

#include <gtest/gtest.h>

namespace {
db::ResultSet sample() {
    db::ResultSet rs(QStringLiteral("select * from VW_CARI"),
                     {QStringLiteral("CARI_KOD"), QStringLiteral("Bakiye"), QStringLiteral("IS_KARGOLIMIT"),
                      QStringLiteral("DURUM"), QStringLiteral("TARIH")});
    rs.appendRow({QStringLiteral("120.01.001"), 1250.5, 1, QStringLiteral("E"), QStringLiteral("2026-03-01 10:20:30")});
    rs.appendRow({QStringLiteral("120.01.002"), QVariant(), QVariant(), QVariant(), QVariant()});
    return rs;
}
}  // namespace

TEST(ResultSet, ReadsColumnsByNameWhateverTheirCase) {
    db::ResultSet rs = sample();
    ASSERT_EQ(rs.rowCount(), 2);
    // No first() or next() has been called, yet the first row is the one read.
    EXPECT_EQ(rs.text(QStringLiteral("cari_kod")), QStringLiteral("120.01.001"));
    EXPECT_DOUBLE_EQ(rs.number(QStringLiteral("BAKIYE")), 1250.5);
    EXPECT_TRUE(rs.boolean(QStringLiteral("is_kargolimit")));
    EXPECT_TRUE(rs.eText(QStringLiteral("durum")));
    EXPECT_EQ(rs.dateTime(QStringLiteral("tarih")),
              QDateTime(QDate(2026, 3, 1), QTime(10, 20, 30)));
}

TEST(ResultSet, NullIsItsOwnValueAndReadsAsEmpty) {
    db::ResultSet rs = sample();
    // next moves to the NULL row. There number reads 0, boolean and eText read false, dateTime is
    // invalid and text is empty. isNull still tells NULL apart from these.
    ASSERT_TRUE(rs.next());
    EXPECT_TRUE(rs.isNull(QStringLiteral("Bakiye")));
    EXPECT_EQ(rs.number(QStringLiteral("Bakiye")), 0.0);
    EXPECT_FALSE(rs.boolean(QStringLiteral("IS_KARGOLIMIT")));
    EXPECT_FALSE(rs.eText(QStringLiteral("DURUM")));
    EXPECT_FALSE(rs.dateTime(QStringLiteral("TARIH")).isValid());
    EXPECT_EQ(rs.text(QStringLiteral("DURUM")), QString());
}

TEST(ResultSet, MissingColumnNamesColumnAndStatement) {
    db::ResultSet rs = sample();
    try {
        rs.value(QStringLiteral("AYNICARI"));
        FAIL() << "no error";
    } catch (const db::DbError& e) {
        // The error carries the missing name in serverText and the statement the result set was
        // built with.
        EXPECT_TRUE(e.serverText().contains(QStringLiteral("AYNICARI")));
        EXPECT_EQ(e.statement(), QStringLiteral("select * from VW_CARI"));
    }
}

TEST(ResultSet, ForwardIterationAndEnd) {
    db::ResultSet rs = sample();
    QStringList codes;
    for (rs.first(); !rs.atEnd(); rs.next()) codes << rs.text(QStringLiteral("CARI_KOD"));
    EXPECT_EQ(codes, (QStringList{QStringLiteral("120.01.001"), QStringLiteral("120.01.002")}));
    // After the last next the position is past the end, so any read there throws.
    EXPECT_THROW(rs.value(QStringLiteral("CARI_KOD")), db::DbError);
}

TEST(ResultSet, ETextIsTrueOnlyForExactlyE) {
    struct Case { QVariant value; bool expected; };
    // Only the exact one-letter text E is true. Lower case, a longer word, a leading space and
    // NULL are all false.
    const Case cases[] = {{QStringLiteral("E"), true}, {QStringLiteral("e"), false}, {QStringLiteral("Evet"), false},
                          {QStringLiteral(" E"), false}, {QVariant(), false}, {QStringLiteral("H"), false}};
    for (const Case& c : cases) {
        db::ResultSet rs(QStringLiteral("q"), {QStringLiteral("X")});
        rs.appendRow({c.value});
        EXPECT_EQ(rs.eText(QStringLiteral("X")), c.expected) << c.value.toString().toStdString();
    }
}
