#include "toolkit/qvGridColumns.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>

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

// ---- Paths --------------------------------------------------------------------------------------
//
// A path's metrics are sums over its spans with 5 for every joint, so the best path by any one
// of them is a longest path through the columns: a pass from the last column back to the first,
// never a walk of the paths themselves (two-column cells from the even and the odd columns of
// 64 make about 10^13). Each step below adds a span's value plus the joint that would follow
// it, so path values here are the true ones plus one joint; comparisons do not mind.
//
// The order in which paths fix boundaries is by natural width, largest first, then by maximum
// width, a path whose maximum equals its natural width ranking as if its maximum were one more;
// among equals the path met first depth first, trying shorter spans first, leads. The slack of
// a path (maximum less natural width) is the sum of its spans' slacks, the joints cancelling,
// so the order is natural width, then the rank of the slack, then the choices column by column.

namespace {

// Natural width and slack of the best part of a path, natural width first.
struct Reach {
    int64_t natural = 0;
    int64_t slack = 0;

    Reach operator+(const Reach& other) const { return {natural + other.natural, slack + other.slack}; }
    bool beats(const Reach& other) const
    {
        return natural != other.natural ? natural > other.natural : slack > other.slack;
    }
};

int64_t rankOfSlack(int64_t slack) { return slack == 0 ? 1 : slack; }

Reach stepOf(const GridMetrics& metrics)
{
    return {int64_t(metrics.natural) + GridColumns::Gap, metrics.maximum - metrics.natural};
}

}  // namespace

int64_t GridColumns::bestPath(const std::function<int64_t(const GridMetrics&)>& value,
                              std::vector<int64_t>& fromColumn) const
{
    const int n = _columnCount;
    fromColumn.assign(n + 1, 0);
    for (int column = n - 1; column >= 0; --column) {
        bool any = false;
        for (int i = 0; i < _columnSpans[column]; ++i) {
            const Record& record = _records[_columnFirst[column] + i];
            const int64_t candidate = value(record.metrics) + Gap + fromColumn[record.end];
            if (!any || candidate > fromColumn[column])
                fromColumn[column] = candidate;
            any = true;
        }
    }
    return fromColumn[0];
}

bool GridColumns::bestPathHasNoSlack(const std::function<int64_t(const GridMetrics&)>& value) const
{
    const int n = _columnCount;
    std::vector<int64_t> toEnd;
    const int64_t best = bestPath(value, toEnd);
    // How far the best paths reach from column 0: a span lies on a best path exactly when the
    // best reach of its first column, its value and the best from its end make the best.
    constexpr int64_t Unreached = std::numeric_limits<int64_t>::min();
    std::vector<int64_t> fromStart(n + 1, Unreached);
    fromStart[0] = 0;
    for (int column = 0; column < n; ++column)
        for (int i = 0; fromStart[column] != Unreached && i < _columnSpans[column]; ++i) {
            const Record& record = _records[_columnFirst[column] + i];
            fromStart[record.end] = std::max(fromStart[record.end], fromStart[column] + value(record.metrics) + Gap);
        }
    auto onBestPath = [&](int column, const Record& record) {
        return fromStart[column] != Unreached &&
            fromStart[column] + value(record.metrics) + Gap + toEnd[record.end] == best;
    };
    auto slackOf = [](const Record& record) { return record.metrics.maximum - record.metrics.natural; };

    // The least and the most slack from each column to the end along best paths.
    std::vector<int64_t> least(n + 1, 0), most(n + 1, 0);
    for (int column = n - 1; column >= 0; --column) {
        bool any = false;
        for (int i = 0; i < _columnSpans[column]; ++i) {
            const Record& record = _records[_columnFirst[column] + i];
            if (!onBestPath(column, record))
                continue;
            const int64_t low = slackOf(record) + least[record.end];
            const int64_t high = slackOf(record) + most[record.end];
            least[column] = any ? std::min(least[column], low) : low;
            most[column] = any ? std::max(most[column], high) : high;
            any = true;
        }
    }
    if (least[0] > 0 || most[0] < 0)
        return false;
    if (least[0] == 0 || most[0] == 0)
        return true;
    // Slacks of both signs: the slacks the best paths reach at each column, kept only while the
    // rest of the way can still bring them to 0. Their number is bounded by the spread of the
    // slacks, small for widths of pixels.
    std::vector<std::vector<int64_t>> reached(n + 1);
    reached[0].push_back(0);
    for (int column = 0; column < n; ++column) {
        std::vector<int64_t>& here = reached[column];
        std::sort(here.begin(), here.end());
        here.erase(std::unique(here.begin(), here.end()), here.end());
        for (int i = 0; i < _columnSpans[column]; ++i) {
            const Record& record = _records[_columnFirst[column] + i];
            if (!onBestPath(column, record))
                continue;
            for (int64_t slack : here) {
                const int64_t next = slack + slackOf(record);
                if (next + least[record.end] <= 0 && next + most[record.end] >= 0)
                    reached[record.end].push_back(next);
            }
        }
        here.clear();
    }
    return !reached[n].empty();
}

GridMetrics GridColumns::widestPaths() const
{
    std::vector<int64_t> toEnd;
    auto widest = [&](const std::function<int64_t(const GridMetrics&)>& value) {
        return std::max<int64_t>(0, bestPath(value, toEnd) - Gap);
    };
    auto desired = [](const GridMetrics& m) { return int64_t(m.desired); };
    auto maximum = [](const GridMetrics& m) { return m.maximum; };
    GridMetrics grid;
    // A path whose maximum equals its natural width counts one more in maximum and desired width.
    grid.desired = static_cast<int32_t>(widest(desired) + (bestPathHasNoSlack(desired) ? 1 : 0));
    grid.minimum = static_cast<int32_t>(widest([](const GridMetrics& m) { return int64_t(m.minimum); }));
    grid.natural = static_cast<int32_t>(widest([](const GridMetrics& m) { return int64_t(m.natural); }));
    grid.maximum = widest(maximum) + (bestPathHasNoSlack(maximum) ? 1 : 0);
    return grid;
}

bool GridColumns::nextPathToWalk(Path& out) const
{
    const int n = _columnCount;
    auto steps = [&](int column, auto&& visit) {
        for (int i = 0; i < _columnSpans[column]; ++i)
            visit(_columnFirst[column] + i, _records[_columnFirst[column] + i]);
    };
    // The best rest of a path from each column.
    std::vector<Reach> after(n + 1);
    for (int column = n - 1; column >= 0; --column) {
        bool any = false;
        steps(column, [&](int, const Record& record) {
            const Reach candidate = stepOf(record.metrics) + after[record.end];
            if (!any || candidate.beats(after[column]))
                after[column] = candidate;
            any = true;
        });
    }

    bool found = false;
    Reach bestKey;
    Path path;
    for (int boundary = 1; boundary < n; ++boundary) {
        if (_fixed[boundary])
            continue;
        // The best paths through this free boundary: before it no span may jump over it.
        std::vector<Reach> through(after);
        for (int column = boundary - 1; column >= 0; --column) {
            bool any = false;
            steps(column, [&](int, const Record& record) {
                if (record.end > boundary)
                    return;
                const Reach candidate = stepOf(record.metrics) + through[record.end];
                if (!any || candidate.beats(through[column]))
                    through[column] = candidate;
                any = true;
            });
        }
        const Reach key = through[0];
        if (found &&
            (key.natural != bestKey.natural ? key.natural < bestKey.natural
                                            : rankOfSlack(key.slack) < rankOfSlack(bestKey.slack)))
            continue;
        // The first of them depth first whose slack has the best rank: slacks 0 and 1 rank
        // alike, and the best paths' slack is at most the key's, so a floor on the slack picks
        // them out, and a span is taken when the best rest after it keeps both in reach.
        const int64_t floor = key.slack == 1 ? 0 : key.slack;
        path.clear();
        Reach sofar;
        for (int column = 0; column < n;) {
            int chosen = -1;
            steps(column, [&](int index, const Record& record) {
                if (chosen >= 0 || (column < boundary && record.end > boundary))
                    return;
                const Reach step = sofar + stepOf(record.metrics);
                const Reach whole = step + through[record.end];
                if (whole.natural == key.natural && whole.slack >= floor)
                    chosen = index;
            });
            if (chosen < 0)
                throw e::Assertion("chosen>=0", __FILE__, __LINE__);
            path.push_back(chosen);
            sofar = sofar + stepOf(_records[chosen].metrics);
            column = _records[chosen].end;
        }
        const bool ranksHigher =
            !found || key.natural > bestKey.natural || rankOfSlack(key.slack) > rankOfSlack(bestKey.slack);
        if (ranksHigher || path < out) {
            out = path;
            bestKey = key;
            found = true;
        }
    }
    return found;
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
    grid = widestPaths();

    // Walking a path fixes every free boundary on it, and a path over fixed boundaries alone
    // adds nothing: only the first path in order through a free boundary matters each time.
    // The path of one-column spans passes every boundary, so all are fixed in the end.
    _fixed.assign(n + 1, false);
    _fixed[n] = true;
    Path path;
    while (static_cast<int>(_constraints.size()) < n - 1 && nextPathToWalk(path)) {
        int segmentStart = 0;
        GridMetrics accumulated;
        bool empty = true;
        walk(path, 0, 0, segmentStart, accumulated, empty);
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
