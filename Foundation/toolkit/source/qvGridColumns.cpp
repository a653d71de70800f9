#include "toolkit/qvGridColumns.h"

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>

#include "core/comException.h"
#include "ui/winMulDiv.h"

namespace qv {

namespace {

GridMetrics joined(const GridMetrics& a, const GridMetrics& b, int joint)
{
    return {a.desired + b.desired + joint, a.minimum + b.minimum + joint, a.natural + b.natural + joint,
            a.maximum + b.maximum + joint};
}

GridMetrics largest(const GridMetrics& a, const GridMetrics& b)
{
    return {std::max(a.desired, b.desired), std::max(a.minimum, b.minimum), std::max(a.natural, b.natural),
            std::max(a.maximum, b.maximum)};
}

bool fits32(int64_t value)
{
    return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

}  // namespace

void SpanOfGrid::takeCell(const GridMetrics& cell)
{
    desired = std::max(desired, cell.desired);
    minimum = std::max(minimum, cell.minimum);
    natural = std::max(natural, cell.natural);
    // Kept in 64 bits: a long text times a large share must not turn negative.
    maximum = std::max(maximum, cell.maximum * share);
}

GridColumns::~GridColumns()
{
    while (_spans != nullptr) {
        SpanOfGrid* span = _spans;
        _spans = span->next;
        delete span;
    }
}

// ---- Spans --------------------------------------------------------------------------------------

SpanOfGrid* GridColumns::addSpan(int firstColumn, int columns)
{
    columns = std::max(columns, 1);
    SpanOfGrid** link = &_spans;
    SpanOfGrid* found = nullptr;
    while (true) {
        SpanOfGrid* span = *link;
        if (span == nullptr) {
            if (firstColumn < _columnCount)
                break;
            // The columns up to the new one get their placeholders.
            *link = new SpanOfGrid(_columnCount++, 1);
            continue;
        }
        if (span->firstColumn == firstColumn && span->columns == columns) {
            ++span->uses;
            found = span;
            break;
        }
        if (span->firstColumn > firstColumn || (span->firstColumn == firstColumn && span->columns > columns))
            break;
        link = &span->next;
    }
    if (found == nullptr) {
        found = new SpanOfGrid(firstColumn, columns);
        found->uses = 1;
        found->next = *link;
        *link = found;
    }
    SpanOfGrid** tail = &_spans;
    while (*tail != nullptr)
        tail = &(*tail)->next;
    while (_columnCount < firstColumn + columns) {
        *tail = new SpanOfGrid(_columnCount++, 1);
        tail = &(*tail)->next;
    }
    return found;
}

void GridColumns::releaseSpan(SpanOfGrid* span)
{
    if (span == nullptr)
        return;
    SpanOfGrid** link = &_spans;
    while (*link != nullptr && *link != span)
        link = &(*link)->next;
    if (*link == nullptr)
        return;
    if (span->uses > 0)
        --span->uses;
    if (span->uses > 0)
        return;
    if (span->columns >= 2) {
        *link = span->next;
        delete span;
    }
    int count = 0;
    for (SpanOfGrid* each = _spans; each != nullptr; each = each->next)
        if (each->uses > 0)
            count = std::max(count, each->end());
    for (SpanOfGrid** at = &_spans; *at != nullptr;) {
        if ((*at)->firstColumn >= count) {
            SpanOfGrid* gone = *at;
            *at = gone->next;
            delete gone;
        } else {
            at = &(*at)->next;
        }
    }
    _columnCount = count;
}

SpanOfGrid* GridColumns::findSpan(int firstColumn, int columns) const
{
    for (SpanOfGrid* span = _spans; span != nullptr; span = span->next)
        if (span->firstColumn == firstColumn && span->columns == columns)
            return span;
    return nullptr;
}

void GridColumns::clearSpanMetrics()
{
    for (SpanOfGrid* span = _spans; span != nullptr; span = span->next) {
        span->desired = span->minimum = span->natural = 0;
        span->maximum = 0;
    }
}

// ---- Constraints --------------------------------------------------------------------------------

void GridColumns::absorbChains()
{
    const int n = _columnCount;
    for (int column = 0; column < n; ++column) {
        if (_columnSpans[column] < 2)
            continue;
        int longest = 1;
        for (int i = 0; i < _columnSpans[column]; ++i)
            longest = std::max(longest, _records[_columnFirst[column] + i].span->columns);
        // The best chain from a column over a length, component by component, from the spans'
        // own widths.
        std::map<std::pair<int, int>, GridMetrics> best;
        auto chain = [&](auto& self, int from, int length) -> GridMetrics {
            auto known = best.find({from, length});
            if (known != best.end())
                return known->second;
            GridMetrics result;
            bool any = false;
            for (int i = 0; i < _columnSpans[from]; ++i) {
                const SpanOfGrid* span = _records[_columnFirst[from] + i].span;
                if (span->columns > length)
                    continue;
                GridMetrics candidate = span->metrics();
                if (span->columns < length)
                    candidate = joined(candidate, self(self, from + span->columns, length - span->columns), Gap);
                result = any ? largest(result, candidate) : candidate;
                any = true;
            }
            best[{from, length}] = result;
            return result;
        };
        for (int i = 0; i < _columnSpans[column]; ++i) {
            Record& record = _records[_columnFirst[column] + i];
            if (record.span->columns >= 2)
                record.metrics = chain(chain, column, std::min(record.span->columns, n - column));
        }
    }
}

void GridColumns::enumerate(std::vector<Path>& paths, Path& path, int column)
{
    for (int i = 0; i < _columnSpans[column]; ++i) {
        const int index = _columnFirst[column] + i;
        path.push_back(index);
        const int end = _records[index].end;
        if (end == _columnCount) {
            if (paths.size() >= MaximumPaths)
                throw e::Assertion("paths<=MaximumPaths", __FILE__, __LINE__);
            paths.push_back(path);
        } else if (end < _columnCount) {
            enumerate(paths, path, end);
        }
        path.pop_back();
    }
}

GridMetrics GridColumns::pathMetrics(const Path& path) const
{
    GridMetrics sum;
    for (size_t i = 0; i < path.size(); ++i)
        sum = i == 0 ? _records[path[i]].metrics : joined(sum, _records[path[i]].metrics, Gap);
    return sum;
}

void GridColumns::walk(const Path& path, size_t index, int column, int& segmentStart, GridMetrics& accumulated,
                       bool& empty)
{
    if (index >= path.size())
        return;
    const Record& record = _records[path[index]];
    const int end = record.end;
    const GridMetrics before = accumulated;
    const int start = segmentStart;
    if (!_fixed[end]) {
        accumulated = empty ? record.metrics : joined(accumulated, record.metrics, Gap);
        empty = false;
        walk(path, index + 1, end, segmentStart, accumulated, empty);
    } else if (end < _columnCount) {
        segmentStart = end;
        accumulated = GridMetrics();
        empty = true;
        walk(path, index + 1, end, segmentStart, accumulated, empty);
    }
    // From the segment's last boundary backwards: both ends are fixed before the boundary is.
    if (column > start && !_fixed[column]) {
        _constraints.push_back({start, end, column, before, record.metrics, joined(before, record.metrics, 0)});
        _fixed[column] = true;
    }
}

void GridColumns::computeConstraints(GridMetrics& grid)
{
    const int n = _columnCount;
    if (n == 0)
        return;
    grid = GridMetrics();
    _records.clear();
    _columnFirst.assign(n, 0);
    _columnSpans.assign(n, 0);
    for (SpanOfGrid* span = _spans; span != nullptr; span = span->next) {
        if (span->firstColumn >= n)
            continue;
        if (_columnSpans[span->firstColumn]++ == 0)
            _columnFirst[span->firstColumn] = static_cast<int>(_records.size());
        _records.push_back({span, span->metrics(), std::min(span->end(), n)});
    }
    _x.assign(n + 1, 0);
    _constraints.clear();
    absorbChains();

    std::vector<Path> paths;
    Path path;
    enumerate(paths, path, 0);
    std::vector<GridMetrics> metrics(paths.size());
    for (size_t i = 0; i < paths.size(); ++i)
        metrics[i] = pathMetrics(paths[i]);
    std::vector<size_t> order(paths.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (metrics[a].natural != metrics[b].natural)
            return metrics[a].natural > metrics[b].natural;
        return metrics[a].maximum > metrics[b].maximum;
    });
    for (size_t i : order) {
        GridMetrics m = metrics[i];
        if (m.maximum == m.natural) {
            m.maximum += 1;
            m.desired += 1;
        }
        grid = largest(grid, m);
    }

    _fixed.assign(n + 1, false);
    _fixed[n] = true;
    for (size_t i : order) {
        if (static_cast<int>(_constraints.size()) >= n - 1)
            break;
        int segmentStart = 0;
        GridMetrics accumulated;
        bool empty = true;
        walk(paths[i], 0, 0, segmentStart, accumulated, empty);
    }
}

// ---- Arranging ----------------------------------------------------------------------------------

int32_t GridColumns::shareOut(int32_t a, int64_t b, int64_t d)
{
    while (!fits32(d) || !fits32(b)) {
        b /= 2;
        d /= 2;
    }
    return win::MulDiv(a, static_cast<int32_t>(b), static_cast<int32_t>(d));
}

int GridColumns::arrange(int width, int minimumWidth)
{
    width = std::max(width, minimumWidth);
    const int n = _columnCount;
    if (n == 0 || _x.size() != size_t(n) + 1)
        return width;
    _x[0] = 0;
    _x[n] = width + Gap;
    for (const Constraint& constraint : _constraints) {
        const int available = std::max(0, _x[constraint.end] - _x[constraint.start] - 2 * Gap);
        const GridMetrics& left = constraint.left;
        const GridMetrics& sum = constraint.sum;
        int part;
        if (available <= sum.minimum)
            part = left.minimum;
        else if (available <= sum.natural)
            part = left.minimum +
                win::MulDiv(available - sum.minimum, left.natural - left.minimum, sum.natural - sum.minimum);
        else if (available <= sum.desired)
            part = left.natural +
                win::MulDiv(available - sum.natural, left.desired - left.natural, sum.desired - sum.natural);
        else
            part = left.desired + shareOut(available - sum.desired, left.maximum, sum.maximum);
        _x[constraint.boundary] = _x[constraint.start] + part + Gap;
    }
    for (SpanOfGrid* span = _spans; span != nullptr; span = span->next) {
        if (span->firstColumn >= n)
            continue;
        const int end = std::min(span->end(), n);
        span->x = _x[span->firstColumn];
        span->width = _x[end] - _x[span->firstColumn] - Gap;
    }
    return width;
}

}  // namespace qv
