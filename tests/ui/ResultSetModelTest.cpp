/*
 * Tests three things in ResultSetModel: how a value is shown for each column format, how rows are
 * handed to a view in blocks, and how a result lacking a bound column is refused. numbers() builds
 * an in-memory result with columns NO and AD, where NO runs from 1 to rows and AD reads "satır n".
 */
#include "app/QtPrinters.h"
#include "db/DbError.h"
#include "ui/ResultSetModel.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

db::ResultSet numbers(int rows) {
    db::ResultSet rs(QStringLiteral("test"), {QStringLiteral("NO"), QStringLiteral("AD")});
    for (int i = 0; i < rows; ++i)
        rs.appendRow({i + 1, QStringLiteral("satır %1").arg(i + 1)});
    return rs;
}

}  // namespace

// Date text at midnight shows the date only. A time of day shows hours and minutes without
// seconds. Amounts use dot thousands and comma decimals with two places. Metin text is left as is,
// and a null value shows empty for any format.
TEST(ResultSetModel, ValuesAreShownInTheColumnsFormat) {
    const struct {
        QVariant value;
        KolonBicimi bicim;
        const char* shown;
    } cases[] = {
        {QStringLiteral("2025-03-04 00:00:00"), KolonBicimi::Tarih, "04.03.2025"},
        {QStringLiteral("2025-03-04 14:05:09"), KolonBicimi::Tarih, "04.03.2025 14:05"},
        {QDateTime(QDate(2024, 12, 31), QTime(0, 0)), KolonBicimi::Tarih, "31.12.2024"},
        {1234.5, KolonBicimi::Tutar, "1.234,50"},
        {QStringLiteral("12.50"), KolonBicimi::Metin, "12.50"},
        {QVariant(), KolonBicimi::Tarih, ""},
        {QVariant(), KolonBicimi::Tutar, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResultSetModel::gosterim(c.value, c.bicim), QString::fromUtf8(c.shown)) << c.shown;
}

TEST(ResultSetModel, RowsAreHandedToTheViewInBlocks) {
    ResultSetModel model;
    model.addColumn({QStringLiteral("ad"), QStringLiteral("Ad"), 100});
    model.setBlockSize(50);
    // With blocks of 50 and 120 rows, rowCount shows 50, then 100, then 120 as fetchMore is
    // called. totalRows and rawValue reach all 120 rows from the start.
    model.setResultSet(numbers(120));
    EXPECT_EQ(model.rowCount(), 50);
    EXPECT_EQ(model.totalRows(), 120);
    EXPECT_EQ(model.rawValue(119, QStringLiteral("NO")).toInt(), 120);  // every row is readable
    ASSERT_TRUE(model.canFetchMore({}));
    model.fetchMore({});
    EXPECT_EQ(model.rowCount(), 100);
    model.fetchMore({});
    EXPECT_EQ(model.rowCount(), 120);
    EXPECT_FALSE(model.canFetchMore({}));
    EXPECT_EQ(model.data(model.index(119, 0)).toString(), QStringLiteral("satır 120"));

    // A reload resets the visible count. Three rows fit in one block, so nothing is left to fetch.
    model.setResultSet(numbers(3));  // a reload starts again with what fits
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_FALSE(model.canFetchMore({}));
}

TEST(ResultSetModel, AResultWithoutABoundColumnIsRefusedAndTheOldRowsStay) {
    ResultSetModel model;
    model.addColumn({QStringLiteral("AD"), QStringLiteral("Ad"), 100});
    model.setResultSet(numbers(2));
    db::ResultSet other(QStringLiteral("other"), {QStringLiteral("KOD")});
    other.appendRow({QStringLiteral("X")});
    // The model's only column reads AD, which other lacks, so setResultSet throws DbError and the
    // two earlier rows remain readable.
    EXPECT_THROW(model.setResultSet(other), db::DbError);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), QStringLiteral("satır 2"));
}
