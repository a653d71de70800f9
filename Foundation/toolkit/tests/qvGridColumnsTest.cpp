#include <gtest/gtest.h>

#include <limits>

#include "core/comException.h"
#include "toolkit/qvGridColumns.h"

namespace {

// A span for the cells at a column pair, grown to the metrics given.
qv::SpanOfGrid* spanOf(qv::GridColumns& columns, int first, int count, qv::GridMetrics metrics)
{
    qv::SpanOfGrid* span = columns.addSpan(first, count);
    span->takeCell(metrics);
    return span;
}

TEST(GridColumns, OneColumnTakesTheWholeWidthAndNoLessThanItsMinimum)
{
    qv::GridColumns columns;
    qv::SpanOfGrid* only = spanOf(columns, 0, 1, {120, 30, 80, 120});
    qv::GridMetrics grid;
    columns.computeConstraints(grid);
    EXPECT_TRUE(columns.constraints().empty());
    EXPECT_EQ(grid.minimum, 30);
    EXPECT_EQ(columns.arrange(200, grid.minimum), 200);
    EXPECT_EQ(only->x, 0);
    EXPECT_EQ(only->width, 200);
    EXPECT_EQ(columns.arrange(10, grid.minimum), 30);
    EXPECT_EQ(only->width, 30);
}

TEST(GridColumns, TwoColumnsShareWidthByTheirConstraint)
{
    struct Case {
        qv::GridMetrics left, right;
        int width;
        int leftWidth, rightWidth;
    };
    // Between the minima and the natural widths: 40 + scaled(50, 60, 100) = 70, and 80.
    // Past the desired widths with maxima of 0: 100 + scaled(95, 0, 0) = 99, and 196.
    const Case cases[] = {{{100, 40, 100, 100}, {100, 60, 100, 100}, 155, 70, 80},
                          {{100, 40, 100, 0}, {100, 60, 100, 0}, 300, 99, 196},
                          {{100, 40, 100, 100}, {100, 60, 100, 300}, 405, 150, 250}};
    for (const Case& c : cases) {
        qv::GridColumns columns;
        qv::SpanOfGrid* left = spanOf(columns, 0, 1, c.left);
        qv::SpanOfGrid* right = spanOf(columns, 1, 1, c.right);
        qv::GridMetrics grid;
        columns.computeConstraints(grid);
        ASSERT_EQ(columns.constraints().size(), 1u);
        columns.arrange(c.width, grid.minimum);
        EXPECT_EQ(columns.boundary(2), c.width + 5);
        EXPECT_EQ(left->width, c.leftWidth) << c.width;
        EXPECT_EQ(right->width, c.rightWidth) << c.width;
        EXPECT_EQ(right->x, c.leftWidth + 5);
    }
}

TEST(GridColumns, AWideCellWidensTheColumnsItCovers)
{
    qv::GridColumns columns;
    qv::SpanOfGrid* first = spanOf(columns, 0, 1, {20, 20, 20, 20});
    qv::SpanOfGrid* second = spanOf(columns, 1, 1, {20, 20, 20, 20});
    qv::SpanOfGrid* wide = spanOf(columns, 0, 2, {100, 100, 100, 100});
    qv::GridMetrics grid;
    columns.computeConstraints(grid);
    EXPECT_EQ(grid.minimum, 100);
    columns.arrange(0, grid.minimum);
    EXPECT_EQ(wide->width, 100);
    EXPECT_EQ(first->width + 5 + second->width, 100);
    EXPECT_GE(first->width, 20);
    EXPECT_GE(second->width, 20);
}

TEST(GridColumns, SpansAreSharedAndTrailingPlaceholdersGoWithTheLastUse)
{
    qv::GridColumns columns;
    qv::SpanOfGrid* first = columns.addSpan(0, 1);
    qv::SpanOfGrid* far = columns.addSpan(3, 1);
    EXPECT_EQ(columns.columnCount(), 4);
    ASSERT_NE(columns.findSpan(1, 1), nullptr);
    EXPECT_EQ(columns.findSpan(1, 1)->uses, 0);
    qv::SpanOfGrid* wide = columns.addSpan(1, 2);
    EXPECT_EQ(columns.addSpan(1, 2), wide);
    EXPECT_EQ(wide->uses, 2);
    columns.releaseSpan(wide);
    EXPECT_EQ(columns.findSpan(1, 2), wide);
    columns.releaseSpan(wide);
    EXPECT_EQ(columns.findSpan(1, 2), nullptr);
    // The list stays sorted by first column, then by width.
    int lastFirst = -1;
    for (qv::SpanOfGrid* span = columns.firstSpan(); span != nullptr; span = span->next) {
        EXPECT_GE(span->firstColumn, lastFirst);
        lastFirst = span->firstColumn;
    }
    columns.releaseSpan(far);
    EXPECT_EQ(columns.columnCount(), 1);
    EXPECT_EQ(columns.findSpan(3, 1), nullptr);
    EXPECT_EQ(columns.findSpan(0, 1), first);
    columns.releaseSpan(nullptr);
}

TEST(GridColumns, HugeMaximaShareWidthWithoutWrapping)
{
    qv::GridColumns columns;
    const int64_t huge = std::numeric_limits<int32_t>::max();
    qv::SpanOfGrid* left = columns.addSpan(0, 1);
    left->share = 999;
    left->takeCell({100, 10, 50, huge});
    EXPECT_EQ(left->maximum, huge * 999);
    qv::SpanOfGrid* right = spanOf(columns, 1, 1, {100, 10, 50, huge});
    qv::GridMetrics grid;
    columns.computeConstraints(grid);
    columns.arrange(10000, grid.minimum);
    EXPECT_GT(left->width, right->width);
    EXPECT_GT(right->width, 100);
    EXPECT_EQ(left->width + 5 + right->width, 10000);
}

TEST(GridColumns, SixtyFourColumnsWithTwoColumnCellsSizeAndTooManyPathsAreRefused)
{
    // Sixteen two-column cells among one-column ones: 2^16 paths, every boundary fixed.
    qv::GridColumns columns;
    for (int column = 0; column < 64; ++column)
        spanOf(columns, column, 1, {50, 10, 30, 50});
    for (int column = 0; column < 64; column += 4)
        spanOf(columns, column, 2, {130, 30, 90, 130});
    qv::GridMetrics grid;
    columns.computeConstraints(grid);
    EXPECT_EQ(columns.constraints().size(), 63u);
    columns.arrange(64 * 60, grid.minimum);
    for (int column = 0; column < 64; ++column)
        EXPECT_GT(columns.columnWidth(column), 5) << column;

    // A two-column cell at every other column makes 2^32 paths: refused at once.
    qv::GridColumns crowded;
    for (int column = 0; column < 64; ++column)
        spanOf(crowded, column, 1, {50, 10, 30, 50});
    for (int column = 0; column < 64; column += 2)
        spanOf(crowded, column, 2, {130, 30, 90, 130});
    try {
        crowded.computeConstraints(grid);
        ADD_FAILURE();
    } catch (const e::Assertion& failure) {
        EXPECT_STREQ(failure.expression(), "paths<=MaximumPaths");
    }
}

}  // namespace
