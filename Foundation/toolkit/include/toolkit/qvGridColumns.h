// The columns of a grid: the spans its cells cover, and the sizing that lines every block up in
// one set of columns.
//
// Every distinct (first column, number of columns) in use is one span, shared by the cells that
// cover the same columns; every column below the column count has a one-column span (a
// placeholder with no uses until a one-column cell takes it). Measuring gives each span the
// largest widths of its cells; the column constraints then decide, boundary by boundary, how
// width is shared between the part of a segment left of a boundary and the span right of it,
// fixing first the boundaries of the paths (chains of spans from the first column to the last)
// with the largest natural widths. Arranging for a width applies the constraints in order.
//
// Columns lie 5 pixels apart. Widths never wrap: a cell's maximum width times its span's share
// is kept in 64 bits, and maxima are scaled down together before they share width out. The
// paths are never listed one by one (64 columns whose cells alternately span two make about
// 10^13): the widest paths and each next path that fixes a boundary are found column by
// column, at most the cube of the columns times the spans per column in all. GUI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/comObject.h"

namespace qv {

struct GridMetrics {
    int32_t desired = 0;
    int32_t minimum = 0;
    int32_t natural = 0;
    int64_t maximum = 0;
};

class SpanOfGrid : public com::DisableCopying {
public:
    SpanOfGrid(int first, int count) : firstColumn(first), columns(count < 1 ? 1 : count) {}
    int end() const { return firstColumn + columns; }
    // The span grows to hold a measured cell; its maximum is the cell's times the share.
    void takeCell(const GridMetrics& cell);
    GridMetrics metrics() const { return {desired, minimum, natural, maximum}; }

    int32_t desired = 0;
    int32_t minimum = 0;
    int32_t natural = 0;
    int32_t x = 0;
    int32_t share = 1;
    int64_t maximum = 0;
    int32_t width = 0;
    int32_t uses = 0;
    int32_t firstColumn;
    SpanOfGrid* next = nullptr;
    int32_t columns;
};

class GridColumns : public com::DisableCopying {
public:
    static constexpr int Gap = 5;

    struct Constraint {
        int start;
        int end;
        int boundary;
        GridMetrics left;
        GridMetrics right;
        GridMetrics sum;
    };

    GridColumns() = default;
    ~GridColumns() override;

    // A span for a cell: an existing one gets one more use.
    SpanOfGrid* addSpan(int firstColumn, int columns);
    // Nothing for null or a span not in the list; at no uses a wide span goes, and the columns
    // past the last span still in use go with their placeholders.
    void releaseSpan(SpanOfGrid* span);
    int columnCount() const { return _columnCount; }
    SpanOfGrid* firstSpan() const { return _spans; }
    // The span of a pair, or null.
    SpanOfGrid* findSpan(int firstColumn, int columns) const;

    // Before measuring: every span's widths back to 0.
    void clearSpanMetrics();
    // After measuring: the constraints, and the grid's own widths (left as they are without
    // columns).
    void computeConstraints(GridMetrics& grid);
    // The grid's width for a width asked (at least the minimum), the boundaries and the spans'
    // x and widths.
    int arrange(int width, int minimumWidth);
    int boundary(int index) const { return _x[index]; }
    int columnWidth(int index) const { return _x[index + 1] - _x[index]; }
    const std::vector<Constraint>& constraints() const { return _constraints; }

    // a * b / d rounded half away from zero, sharing by 64-bit maxima: both are scaled down
    // together until the divisor fits 31 bits.
    static int32_t shareOut(int32_t a, int64_t b, int64_t d);

private:
    struct Record {
        SpanOfGrid* span;
        GridMetrics metrics;
        int end;
    };
    using Path = std::vector<int>;

    void absorbChains();
    // The best value of a path by one metric (with one joint too many), and the best from each
    // column to the end.
    int64_t bestPath(const std::function<int64_t(const GridMetrics&)>& value, std::vector<int64_t>& fromColumn) const;
    // Whether one of the paths best by the metric has its maximum equal to its natural width.
    bool bestPathHasNoSlack(const std::function<int64_t(const GridMetrics&)>& value) const;
    // The grid's four widths: the most of each over all paths.
    GridMetrics widestPaths() const;
    // The first path in the order of fixing that passes a free boundary; false when none does.
    bool nextPathToWalk(Path& out) const;
    void walk(const Path& path, size_t index, int column, int& segmentStart, GridMetrics& accumulated, bool& empty);

    SpanOfGrid* _spans = nullptr;
    int32_t _columnCount = 0;
    std::vector<Record> _records;
    // Per column: the first of its records, and how many.
    std::vector<int> _columnFirst;
    std::vector<int> _columnSpans;
    std::vector<int32_t> _x;
    std::vector<bool> _fixed;
    std::vector<Constraint> _constraints;
};

}  // namespace qv
