#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <list>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "ToolkitTestSupport.h"
#include "core/comException.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvGridColumns.h"
#include "toolkit/qvLay.h"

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

// ---- The sizing path by path -----------------------------------------------------------------
//
// The rules as they stand, for small grids only: every path from the first column to the last
// is listed, and the list is walked in order until every boundary is fixed.

qv::GridMetrics joined(const qv::GridMetrics& a, const qv::GridMetrics& b, int joint = 5)
{
    return {a.desired + b.desired + joint, a.minimum + b.minimum + joint, a.natural + b.natural + joint,
            a.maximum + b.maximum + joint};
}

qv::GridMetrics largest(const qv::GridMetrics& a, const qv::GridMetrics& b)
{
    return {std::max(a.desired, b.desired), std::max(a.minimum, b.minimum), std::max(a.natural, b.natural),
            std::max(a.maximum, b.maximum)};
}

bool operator==(const qv::GridMetrics& a, const qv::GridMetrics& b)
{
    return a.desired == b.desired && a.minimum == b.minimum && a.natural == b.natural && a.maximum == b.maximum;
}

struct Sizing {
    qv::GridMetrics grid;
    std::vector<qv::GridColumns::Constraint> constraints;
};

Sizing everyPath(const qv::GridColumns& columns)
{
    const int n = columns.columnCount();
    std::vector<std::vector<const qv::SpanOfGrid*>> starting(n);
    for (const qv::SpanOfGrid* span = columns.firstSpan(); span != nullptr; span = span->next)
        starting[span->firstColumn].push_back(span);

    // A wide span is never smaller than a chain of spans over the same columns.
    std::map<const qv::SpanOfGrid*, qv::GridMetrics> working;
    auto bestChain = [&](int from, int length) {
        qv::GridMetrics best;
        bool found = false;
        std::function<void(int, int, qv::GridMetrics, bool)> extend = [&](int at, int left, qv::GridMetrics sum,
                                                                          bool started) {
            for (const qv::SpanOfGrid* span : starting[at]) {
                if (span->columns > left)
                    continue;
                const qv::GridMetrics next = started ? joined(sum, span->metrics()) : span->metrics();
                if (span->columns == left) {
                    best = found ? largest(best, next) : next;
                    found = true;
                } else {
                    extend(at + span->columns, left - span->columns, next, true);
                }
            }
        };
        extend(from, length, {}, false);
        return best;
    };
    for (int column = 0; column < n; ++column)
        for (const qv::SpanOfGrid* span : starting[column])
            working[span] = span->columns >= 2 ? bestChain(column, span->columns) : span->metrics();

    struct Listed {
        std::vector<const qv::SpanOfGrid*> spans;
        qv::GridMetrics metrics;
    };
    std::list<Listed> list;
    std::vector<const qv::SpanOfGrid*> spans;
    std::function<void(int, qv::GridMetrics)> paths = [&](int at, qv::GridMetrics sum) {
        for (const qv::SpanOfGrid* span : starting[at]) {
            spans.push_back(span);
            const qv::GridMetrics next = at == 0 ? working[span] : joined(sum, working[span]);
            if (span->end() == n) {
                auto place = list.begin();
                while (place != list.end() &&
                       (place->metrics.natural > next.natural ||
                        (place->metrics.natural == next.natural && place->metrics.maximum >= next.maximum)))
                    ++place;
                qv::GridMetrics stored = next;
                if (stored.maximum == stored.natural) {
                    ++stored.maximum;
                    ++stored.desired;
                }
                list.insert(place, {spans, stored});
            } else {
                paths(span->end(), next);
            }
            spans.pop_back();
        }
    };
    paths(0, {});

    Sizing sizing;
    for (const Listed& path : list)
        sizing.grid = largest(sizing.grid, path.metrics);
    std::vector<bool> fixed(n + 1, false);
    fixed[n] = true;
    for (const Listed& path : list) {
        if (static_cast<int>(sizing.constraints.size()) >= n - 1)
            break;
        // Which boundary is free is decided on the way out; constraints are recorded on the way back.
        std::vector<qv::GridColumns::Constraint> found;
        int column = 0, start = 0;
        qv::GridMetrics sum;
        bool empty = true;
        for (const qv::SpanOfGrid* span : path.spans) {
            const int end = column + span->columns;
            if (column > start && !fixed[column])
                found.push_back({start, end, column, sum, working[span], joined(sum, working[span], 0)});
            if (!fixed[end]) {
                sum = empty ? working[span] : joined(sum, working[span]);
                empty = false;
            } else if (end < n) {
                start = end;
                sum = {};
                empty = true;
            }
            column = end;
        }
        for (auto at = found.rbegin(); at != found.rend(); ++at) {
            sizing.constraints.push_back(*at);
            fixed[at->boundary] = true;
        }
    }
    return sizing;
}

// The same constraints and grid widths as path by path.
std::string differenceFromEveryPath(qv::GridColumns& columns, const qv::GridMetrics& grid)
{
    const Sizing expected = everyPath(columns);
    if (!(grid == expected.grid))
        return "grid widths";
    const auto& constraints = columns.constraints();
    if (constraints.size() != expected.constraints.size())
        return "constraint count";
    for (size_t i = 0; i < constraints.size(); ++i) {
        const auto& a = constraints[i];
        const auto& b = expected.constraints[i];
        if (a.start != b.start || a.end != b.end || a.boundary != b.boundary || !(a.left == b.left) ||
            !(a.right == b.right) || !(a.sum == b.sum))
            return "constraint " + std::to_string(i);
    }
    return "";
}

TEST(GridColumns, PathsOfEqualWidthFixBoundariesInTheOrderMet)
{
    // Three columns of 10; a path whose maximum equals its natural width ranks with one whose
    // maximum is a pixel more, and of two such the path met first depth first leads.
    struct Wide {
        int first, columns;
        qv::GridMetrics metrics;
    };
    struct Case {
        const char* name;
        std::vector<Wide> wide;
        int firstFixed;
    };
    const Case cases[] = {
        // 10 10 10 (slack 0) before the two-column span of 25 (slack 1) and 10: boundary 2 first.
        {"a wide span one pixel slacker", {{0, 2, {25, 25, 25, 26}}}, 2},
        // 10 and a span of 30 (slack 0) before a span of 30 (slack 1) and 10, though only the
        // latter passes boundary 2.
        {"equal paths through different boundaries", {{1, 2, {30, 30, 30, 30}}, {0, 2, {30, 30, 30, 31}}}, 1},
    };
    for (const Case& c : cases) {
        qv::GridColumns columns;
        for (int column = 0; column < 3; ++column)
            spanOf(columns, column, 1, {10, 10, 10, 10});
        for (const Wide& wide : c.wide)
            spanOf(columns, wide.first, wide.columns, wide.metrics);
        qv::GridMetrics grid;
        columns.computeConstraints(grid);
        EXPECT_EQ(differenceFromEveryPath(columns, grid), "") << c.name;
        ASSERT_EQ(columns.constraints().size(), 2u) << c.name;
        EXPECT_EQ(columns.constraints()[0].boundary, c.firstFixed) << c.name;
    }
}

TEST(GridColumns, ConstraintsAndWidthsAreThoseOfWalkingEveryPath)
{
    // Few distinct widths, so that paths tie often; maxima equal to, one above, below and far
    // above the natural widths, so that every rank of the slack comes up.
    std::mt19937 random(20240611);
    auto pick = [&](std::initializer_list<int> values) { return values.begin()[random() % values.size()]; };
    auto metrics = [&] {
        const int natural = pick({0, 5, 10, 20});
        const int minimum = natural * pick({0, 1, 2}) / 2;
        const int maximum = pick({natural, natural, natural + 1, natural + 1, natural + 5, natural / 2, 0, 40});
        return qv::GridMetrics{natural + pick({0, 5}), minimum, natural, maximum};
    };
    for (int round = 0; round < 3000; ++round) {
        qv::GridColumns columns;
        const int n = 1 + static_cast<int>(random() % 7);
        for (int column = 0; column < n; ++column)
            if (random() % 4 != 0)
                spanOf(columns, column, 1, metrics());
        for (int wide = static_cast<int>(random() % 5); wide > 0 && n >= 2; --wide) {
            const int first = static_cast<int>(random() % (n - 1));
            spanOf(columns, first, 2 + static_cast<int>(random() % std::min(3, n - first - 1)), metrics());
        }
        columns.addSpan(n - 1, 1);
        qv::GridMetrics grid;
        columns.computeConstraints(grid);
        ASSERT_EQ(differenceFromEveryPath(columns, grid), "") << "round " << round;
        EXPECT_EQ(static_cast<int>(columns.constraints().size()), n - 1);
    }
}

// Rows whose cells span two columns from column 0 and, in every other row, from column 1: every
// column starts a one- and a two-column span, so the paths grow as the Fibonacci numbers (62
// columns make about 4 x 10^12). The widths vary by row, so that some wide cells are wider than
// the columns below them and some are not.
com::Retained<qv::Grid> interleaved(int rows, int columns)
{
    com::Retained<qv::Grid> grid = qv::Grid::create(1);
    com::Retained<qv::Lay> lay = qv::Lay::create();
    for (int row = 0; row < rows; ++row) {
        lay->addBlock(grid, qv::Block::Row, row + 1, 0);
        int column = 0;
        auto cell = [&](int count, int width) {
            qv::Para* para = qv::Para::create();
            para->appendPart(testing_support::Box::create(width, 14, 11));
            lay->cell(count)->appendPara(para);
            column += count;
        };
        if (row % 2 == 1)
            cell(1, 28 + row % 3 * 2);
        while (column + 2 <= columns)
            cell(2, 56 + row % 5 * 4);
        if (column < columns)
            cell(1, 30);
    }
    grid->measure();
    return grid;
}

qv::GridMetrics widthsOf(qv::Grid* grid)
{
    qv::ItemOfPara::Metrics metrics;
    grid->itemSize(metrics);
    return {metrics.desired, metrics.minimum, metrics.natural, metrics.maximum};
}

using GridSizing = testing_support::ToolkitDesk;

TEST_F(GridSizing, SixtyFourInterleavedRowsSizeAsWalkingEveryPathDoes)
{
    for (int columns : {9, 12, 15}) {
        com::Retained<qv::Grid> grid = interleaved(64, columns);
        ASSERT_EQ(grid->columns().columnCount(), columns);
        EXPECT_EQ(differenceFromEveryPath(grid->columns(), widthsOf(grid)), "") << columns << " columns";
    }

    // As many columns as a lay can fill: far too many paths to walk, sized all the same.
    com::Retained<qv::Grid> grid = interleaved(64, 62);
    ASSERT_EQ(grid->columns().columnCount(), 62);
    EXPECT_EQ(grid->columns().constraints().size(), 61u);
    const qv::GridMetrics widths = widthsOf(grid);
    for (int width : {0, widths.minimum + 500, widths.natural, widths.desired + 1000}) {
        grid->layout(width);
        EXPECT_EQ(grid->size().width, std::max(width, widths.minimum));
        for (int column = 0; column < 62; ++column)
            EXPECT_GT(grid->columnWidth(column), 5) << width << ", column " << column;
        for (qv::Block* block = grid->firstBlock(); block != nullptr; block = block->nextBlock())
            for (qv::Cell* cell = block->firstCell(); cell != nullptr; cell = cell->nextCell())
                ASSERT_GE(cell->span()->width, cell->minimumWidth()) << width << ", column " << cell->firstColumn();
    }
}

}  // namespace
