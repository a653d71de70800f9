/*
 * Holds the layout of table rows as data, compares it, and turns it into RTF words. A row holds
 * its cells, and both rows and cells carry a fixed set of borders reached by a one-based index.
 * The hash and the text of a row are cached: after a change, rehash() and render() bring them up
 * to date, and equals() relies on the hash. Rules decide from a query's position whether a format
 * applies. The border merge takes the rows above and below a seam, cuts the seam into segments,
 * and gives each cell of a format the border that overlaps it longest.
 */
#include <algorithm>

#include "query/FrameworkQuery.h"
#include "report/RtfReportDocument.h"
#include "report/RtfReportRowFormat.h"
#include "schema/FrameworkAssertion.h"

namespace framework {

namespace {

char const* const rtfDocumentSource = "Framework/source/Report/Rtf/Document";

// The place in this table is the style number, so reordering the words would change what stored
// styles mean: 15 is brdrs, a single line.
constexpr const char* styleWords[] = {
    nullptr,      "brdrdash",   "brdrdashd",   "brdrdashdd", "brdrdashdotstr", "brdrdashsm",   "brdrdb",
    "brdrdot",    "brdremboss", "brdrengrave", "brdrframe",  "brdrhair",       "brdrinset",    "brdrnone",
    "brdroutset", "brdrs",      "brdrsh",      "brdrtbl",    "brdrth",         "brdrthtnlg",   "brdrthtnmg",
    "brdrthtnsg", "brdrtnthlg", "brdrtnthmg",  "brdrtnthsg", "brdrtnthtnlg",   "brdrtnthtnmg", "brdrtnthtnsg",
    "brdrtriple", "brdrwavy",   "brdrwavydb"};

void addHashInt(com::Hash& hash, int value) { hash.addUnsigned(static_cast<std::uint32_t>(value)); }

}  // namespace

const char* RtfReportBorderFormat::styleWord(int style)
{
    // Styles 1 to 30 have a word. Anything else gives null, which write() takes as no border at
    // all.
    if (style <= 0 || style >= static_cast<int>(std::size(styleWords)))
        return nullptr;
    return styleWords[style];
}

void RtfReportBorderFormat::assign(RtfReportBorderFormat const& other)
{
    colour = other.colour;
    space = other.space;
    style = other.style;
    width = other.width;
}

bool RtfReportBorderFormat::equals(RtfReportBorderFormat const& other) const
{
    if (style != other.style)
        return false;
    // Without a line there is nothing for colour, space and width to act on, so they do not count
    // as a difference.
    if (style == 0 || style == None)
        return true;
    return colour == other.colour && space == other.space && width == other.width;
}

void RtfReportBorderFormat::hash(com::Hash& hash) const
{
    addHashInt(hash, colour);
    addHashInt(hash, space);
    hash.addByte(static_cast<std::uint32_t>(style));
    addHashInt(hash, width);
}

void RtfReportBorderFormat::merge(RtfReportBorderFormat const& first, RtfReportBorderFormat const& second)
{
    // Two different lines on one edge cannot both be drawn: the upper row's bottom is kept, as
    // the template's author sees it above the rows repeated.
    if (!first.equals(second) && !first.isVisible())
        assign(second);
    else
        assign(first);
}

void RtfReportBorderFormat::setPreset(int kind)
{
    struct Preset {
        int style, width, colour;
    };
    static constexpr Preset presets[] = {{0, 0, 0},       {Dotted, 10, 0},  {Dashed, 10, 0}, {Single, 10, 0},
                                         {Single, 30, 0}, {Single, 10, 16}, {Single, 10, 15}};
    // An unknown kind leaves the border as it was.
    if (kind < 0 || kind >= static_cast<int>(std::size(presets)))
        return;
    // Kind 0 only switches the line off; width, colour and space keep their old values. The other
    // kinds set all four fields: kind 5 gives a single line of width 10 in colour 16 with no
    // space.
    style = presets[kind].style;
    if (kind == 0)
        return;
    width = presets[kind].width;
    colour = presets[kind].colour;
    space = 0;
}

void RtfReportBorderFormat::write(com::String& text, const char* name) const
{
    const char* word = styleWord(style);
    if (!word)
        return;
    // Name clbrdrt with style 15 and width 10 gives \clbrdrt\brdrs\brdrw10. No blank is needed at
    // the end, because the next control word starts with its own backslash.
    text.appendFormat("\\%s\\%s\\brdrw%d", name, word, width);
    // Colour 0 gets no word, which leaves the line in the reader's default colour.
    if (colour != 0)
        text.appendFormat("\\brdrcf%d", colour);
}

com::Retained<RtfReportCellFormat> RtfReportCellFormat::create()
{
    com::Retained<RtfReportCellFormat> cell;
    cell.adopt(new RtfReportCellFormat());
    return cell;
}

com::Retained<RtfReportCellFormat> RtfReportCellFormat::create(RtfReportCellFormat const& other)
{
    com::Retained<RtfReportCellFormat> cell = create();
    cell->assign(other);
    return cell;
}

void RtfReportCellFormat::assign(RtfReportCellFormat const& other)
{
    verticalAlignment = other.verticalAlignment;
    // The loop runs over the raw array from 0; border() would want 1 for the same first entry.
    for (int index = 0; index < rtfReportCellBorder::NumberOfEntries; ++index)
        _border[index].assign(other._border[index]);
    textFlow = other.textFlow;
    mergeFirst = other.mergeFirst;
    merge = other.merge;
    verticalMergeFirst = other.verticalMergeFirst;
    verticalMerge = other.verticalMerge;
    rightEdge = other.rightEdge;
    shading = other.shading;
}

bool RtfReportCellFormat::equals(RtfReportCellFormat const& other) const
{
    if (verticalAlignment != other.verticalAlignment)
        return false;
    for (int index = 0; index < rtfReportCellBorder::NumberOfEntries; ++index)
        if (!_border[index].equals(other._border[index]))
            return false;
    return textFlow == other.textFlow && mergeFirst == other.mergeFirst && merge == other.merge &&
        verticalMergeFirst == other.verticalMergeFirst && verticalMerge == other.verticalMerge &&
        rightEdge == other.rightEdge && shading == other.shading;
}

void RtfReportCellFormat::hash(com::Hash& hash) const
{
    addHashInt(hash, verticalAlignment);
    for (auto const& each : _border)
        each.hash(hash);
    addHashInt(hash, textFlow);
    addHashInt(hash, mergeFirst);
    addHashInt(hash, merge);
    addHashInt(hash, verticalMergeFirst);
    addHashInt(hash, verticalMerge);
    addHashInt(hash, rightEdge);
    addHashInt(hash, shading);
}

void RtfReportCellFormat::write(com::String& text) const
{
    // The merge flags are independent: the first cell of a merged run carries the one ending in
    // gf, the cells joined to it the one ending in rg or mrg.
    if (mergeFirst)
        text.appendText("\\clmgf");
    if (merge)
        text.appendText("\\clmrg");
    if (verticalMergeFirst)
        text.appendText("\\clvmgf");
    if (verticalMerge)
        text.appendText("\\clvmrg");
    static constexpr const char* alignments[] = {nullptr, "\\clvertalb", "\\clvertalc", "\\clvertalt"};
    // Value 0 or one outside the table writes nothing, so the reader's default alignment holds.
    if (verticalAlignment > 0 && verticalAlignment < static_cast<int>(std::size(alignments)))
        text.appendText(alignments[verticalAlignment]);
    border(rtfReportCellBorder::Top).write(text, "clbrdrt");
    border(rtfReportCellBorder::Left).write(text, "clbrdrl");
    border(rtfReportCellBorder::Bottom).write(text, "clbrdrb");
    border(rtfReportCellBorder::Right).write(text, "clbrdrr");
    if (shading != 0)
        text.appendFormat("\\clshdng%d", shading);
    static constexpr const char* flows[] = {nullptr,       "\\cltxbtlr", "\\cltxlrtb",
                                            "\\cltxlrtbv", "\\cltxtbrl", "\\cltxtbrlv"};
    if (textFlow > 0 && textFlow < static_cast<int>(std::size(flows)))
        text.appendText(flows[textFlow]);
    // In RTF \cellx ends the definition of one cell. All the words above must come before it, or
    // they would count for the next cell.
    text.appendFormat("\\cellx%d\r\n", rightEdge);
}

RtfReportBorderFormat& RtfReportCellFormat::border(int index)
{
    // Indexes start at 1, with Nothing as the value for no border, so index 1 is _border[0] and
    // NumberOfEntries itself is still valid.
    FRAMEWORK_CHECK(index > rtfReportCellBorder::Nothing && index <= rtfReportCellBorder::NumberOfEntries,
                    "(index>rtfReportCellBorder::Nothing) && (index<=rtfReportCellBorder::NumberOfEntries)",
                    rtfDocumentSource);
    return _border[index - 1];
}

RtfReportBorderFormat const& RtfReportCellFormat::border(int index) const
{
    // The cast lets both overloads share one range check; the caller still gets a const reference.
    return const_cast<RtfReportCellFormat*>(this)->border(index);
}

com::Retained<RtfReportRowFormat> RtfReportRowFormat::create()
{
    com::Retained<RtfReportRowFormat> row;
    row.adopt(new RtfReportRowFormat());
    return row;
}

com::Retained<RtfReportRowFormat> RtfReportRowFormat::create(RtfReportRowFormat const& other)
{
    com::Retained<RtfReportRowFormat> row = create();
    row->assign(other);
    return row;
}

void RtfReportRowFormat::releaseCells()
{
    // Clearing the slots drops the row's hold on its cells. Resetting the count alone would keep
    // them alive until their slots were used again.
    for (int index = 0; index < _cellCount; ++index)
        _cell[index].clear();
    _cellCount = 0;
}

void RtfReportRowFormat::dealloc()
{
    releaseCells();
    // The base class comes last, since the members must be released while the object still exists.
    com::Object::dealloc();
}

// Copies the layout but neither _hash nor _text, so a copy needs rehash() before it is compared
// and render() before it is written.
void RtfReportRowFormat::assign(RtfReportRowFormat const& other)
{
    // The old cells go first because addCell() appends. The other row must be a different object,
    // as its cells are read only after this.
    releaseCells();
    for (int index = 0; index < rtfReportRowBorder::NumberOfEntries; ++index)
        _border[index].assign(other._border[index]);
    // Cells are duplicated, not shared, so changing a border in the copy leaves the source row
    // alone. The temporary keeps each new cell alive until addCell() has stored it.
    for (int index = 0; index < other._cellCount; ++index)
        addCell(RtfReportCellFormat::create(*other._cell[index]).get());
    gap = other.gap;
    header = other.header;
    height = other.height;
    keep = other.keep;
    left = other.left;
}

void RtfReportRowFormat::addCell(RtfReportCellFormat* cell)
{
    // The array has a fixed size. readRowDefinition() tests the same limit earlier, to give the
    // user a message about the template.
    FRAMEWORK_CHECK(_cellCount < maximumCells, "_cellCount<sizeOfArray(_cell)", rtfDocumentSource);
    _cell[_cellCount++] = cell;
}

bool RtfReportRowFormat::equals(RtfReportRowFormat const& other) const
{
    // A cheap way out for rows that differ. It holds only if both rows were rehashed after their
    // last change; the fields are still compared afterwards, since different rows can share a
    // hash.
    if (_hash != other._hash)
        return false;
    for (int index = 0; index < rtfReportRowBorder::NumberOfEntries; ++index)
        if (!_border[index].equals(other._border[index]))
            return false;
    // The counts must agree before the cell loop, which indexes both arrays with one count.
    if (_cellCount != other._cellCount)
        return false;
    for (int index = 0; index < _cellCount; ++index)
        if (!_cell[index]->equals(*other._cell[index]))
            return false;
    return gap == other.gap && header == other.header && height == other.height && keep == other.keep &&
        left == other.left;
}

void RtfReportRowFormat::hash(com::Hash& hash) const
{
    for (auto const& each : _border)
        each.hash(hash);
    addHashInt(hash, _cellCount);
    for (int index = 0; index < _cellCount; ++index)
        hash.addHashable(_cell[index].get());
    addHashInt(hash, gap);
    addHashInt(hash, header);
    addHashInt(hash, height);
    addHashInt(hash, keep);
    addHashInt(hash, left);
}

void RtfReportRowFormat::rehash()
{
    // Starting from an empty hash, and leaving _hash itself out of the sum, gives the same value
    // however often this is called.
    com::Hash fresh;
    hash(fresh);
    _hash = fresh.value();
}

void RtfReportRowFormat::render()
{
    com::String text;
    text.reserve(1000);
    // With gap 108, left -108 and one plain cell ending at 4500, the text is
    // \trowd\trgaph108\trleft-108, a line break and \cellx4500.
    text.appendFormat("\r\n\\trowd\\trgaph%d", gap);
    // With no height word the row grows with its content.
    if (height != 0)
        text.appendFormat("\\trrh%d", height);
    text.appendFormat("\\trleft%d", left);
    if (keep)
        text.appendText("\\trkeep");
    if (header)
        text.appendText("\\trhdr");
    border(rtfReportRowBorder::Top).write(text, "trbrdrt");
    border(rtfReportRowBorder::Left).write(text, "trbrdrl");
    border(rtfReportRowBorder::Bottom).write(text, "trbrdrb");
    border(rtfReportRowBorder::Right).write(text, "trbrdrr");
    border(rtfReportRowBorder::InsideHorizontal).write(text, "trbrdrh");
    border(rtfReportRowBorder::InsideVertical).write(text, "trbrdrv");
    text.appendText("\r\n");
    // Cells follow the row's own words and go from left to right, the order in which RTF counts
    // them.
    for (int index = 0; index < _cellCount; ++index)
        _cell[index]->write(text);
    // The finished text is kept, so writing many rows of one format costs one rendering. Later
    // changes to the fields do not show until the next call.
    _text = text;
}

RtfReportBorderFormat& RtfReportRowFormat::border(int index)
{
    FRAMEWORK_CHECK(index > rtfReportRowBorder::Nothing && index <= rtfReportRowBorder::NumberOfEntries,
                    "(index>rtfReportRowBorder::Nothing) && (index<=rtfReportRowBorder::NumberOfEntries)",
                    rtfDocumentSource);
    return _border[index - 1];
}

RtfReportBorderFormat const& RtfReportRowFormat::border(int index) const
{
    return const_cast<RtfReportRowFormat*>(this)->border(index);
}

RtfReportCellFormat& RtfReportRowFormat::cell(int index)
{
    FRAMEWORK_CHECK(index >= 0 && index < _cellCount, "index>=0 && index<_cellCount", rtfDocumentSource);
    return *_cell[index];
}

RtfReportCellFormat const& RtfReportRowFormat::cell(int index) const
{
    return const_cast<RtfReportRowFormat*>(this)->cell(index);
}

void RtfReportRowFormat::clearBorders()
{
    // Style 0 is enough to keep write() from printing the border; the other fields stay as they
    // were.
    for (auto& each : _border)
        each.style = 0;
}

void RtfReportRowFormat::clearCellTopBorders()
{
    for (int index = 0; index < _cellCount; ++index)
        _cell[index]->clearTopBorder();
}

void RtfReportRowFormat::setCellBottomPresets(int kind)
{
    for (int index = 0; index < _cellCount; ++index)
        _cell[index]->setBottomPreset(kind);
}

com::Retained<RtfReportRowFormatRule> RtfReportRowFormatRule::create(int kind, ModelOfValue* value,
                                                                     RtfReportRowFormat const* format)
{
    com::Retained<RtfReportRowFormatRule> rule;
    rule.adopt(new RtfReportRowFormatRule());
    rule->_kind = kind;
    rule->_value.set(value);
    rule->_format = format;
    return rule;
}

void RtfReportRowFormatRule::dealloc()
{
    _format.clear();
    _value.clear();
    com::Object::dealloc();
}

bool RtfReportRowFormatRule::applies(FrameworkContext* context)
{
    // Kind 0 and kinds above 4 apply unconditionally and never touch _value, so such a rule needs
    // no query.
    if (_kind == 0)
        return true;
    if (_kind > 4)
        return true;
    FRAMEWORK_CHECK(_value.get(), "_value!=0", rtfDocumentSource);
    // The value must yield a query; a value of another type gives null from the cast and is
    // stopped by the check below.
    auto* query = dynamic_cast<FrameworkQuery*>(_value.get()->value(context));
    FRAMEWORK_CHECK(query, "query!=0", rtfDocumentSource);
    switch (_kind) {
    // For a query standing on its only row, kinds 1, 2 and 3 hold and kind 4 does not. On the
    // first of three rows, kinds 2, 3 and 4 hold. Kind 4 thus means that another row follows.
    case 1: return !query->isFinished() && query->isFirst() && query->isLast();
    case 2: return query->isFirst();
    case 3: return !query->isEmpty();
    default: return !query->isFinished() && !query->isLast();
    }
}

void RtfReportBorderMerge::setTopRow(RtfReportRow* row)
{
    FRAMEWORK_CHECK(row, "row!=0", rtfDocumentSource);
    FRAMEWORK_CHECK(row->setting(), "row->setting()!=0", rtfDocumentSource);
    _top = row->setting()->format();
}

void RtfReportBorderMerge::setBottomRow(RtfReportRow* row)
{
    // No row below is a normal case, as at the end of a table: computeSegments() then uses the
    // upper row alone.
    if (!row) {
        _bottom.clear();
        return;
    }
    FRAMEWORK_CHECK(row->setting(), "row->setting()!=0", rtfDocumentSource);
    _bottom = row->setting()->format();
}

void RtfReportBorderMerge::addSegment(int right, RtfReportBorderFormat const& border)
{
    // Two rows of 32 cells and a gap make 65 segments at most.
    FRAMEWORK_CHECK(_positionCount < maximumSegments, "_positionCount<sizeOfArray(_position)", rtfDocumentSource);
    // A segment stores only its right end; it starts where the one before it ends, the first at
    // _leftEdge. The border is copied, so callers may pass a local.
    _position[_positionCount] = right;
    _segmentBorder[_positionCount].assign(border);
    ++_positionCount;
}

void RtfReportBorderMerge::computeSegments()
{
    FRAMEWORK_CHECK(_top, "_top!=0", rtfDocumentSource);
    // Resetting the count lets one object serve several pairs of rows.
    _positionCount = 0;
    RtfReportRowFormat const& top = *_top;
    int t = 0;
    if (!_bottom) {
        _leftEdge = top.left;
        for (; t < top.cellCount(); ++t)
            addSegment(top.cell(t).rightEdge, top.cell(t).border(rtfReportCellBorder::Bottom));
        return;
    }
    RtfReportRowFormat const& bottom = *_bottom;
    int u = 0;
    RtfReportBorderFormat none;
    // The row that starts further left runs alone up to the other's left edge; where it ends
    // before that edge the rows do not meet, and the gap gets no border.
    auto leadIn = [&](RtfReportRowFormat const& lead, int& index, int border, int edge) {
        // The index is a reference, so the main loop goes on with the cell at which the lead-in
        // stopped.
        _leftEdge = lead.left;
        while (index < lead.cellCount() && lead.cell(index).rightEdge <= edge) {
            addSegment(lead.cell(index).rightEdge, lead.cell(index).border(border));
            ++index;
        }
        // Closes the stretch exactly at the edge. If the lead row starts at 0 with cells ending at
        // 50 and 150 and the other starts at 100, the segments end at 50 and 100, and the cell
        // ending at 150 is used again from there on. A cell ending right on the edge needs no
        // extra segment.
        if (_positionCount == 0 || _position[_positionCount - 1] < edge)
            addSegment(edge, index < lead.cellCount() ? lead.cell(index).border(border) : none);
    };
    if (bottom.left > top.left)
        leadIn(top, t, rtfReportCellBorder::Bottom, bottom.left);
    else if (bottom.left < top.left)
        leadIn(bottom, u, rtfReportCellBorder::Top, top.left);
    else
        _leftEdge = bottom.left;
    // Cuts at every cell edge of either row. Upper cells ending at 100 and 300 over lower cells
    // ending at 200 and 300 give segments ending at 100, 200 and 300. Right edges must rise within
    // a row for this to work.
    while (t < top.cellCount() && u < bottom.cellCount()) {
        auto const& upper = top.cell(t);
        auto const& lower = bottom.cell(u);
        RtfReportBorderFormat merged;
        merged.merge(upper.border(rtfReportCellBorder::Bottom), lower.border(rtfReportCellBorder::Top));
        addSegment(std::min(upper.rightEdge, lower.rightEdge), merged);
        // Where both cells end at the same place both indexes move on; moving only one would add a
        // segment of no width.
        if (upper.rightEdge <= lower.rightEdge)
            ++t;
        if (lower.rightEdge <= upper.rightEdge)
            ++u;
    }
    // At most one of these two loops runs, for the row that reaches further right; its own borders
    // stand alone there.
    for (; t < top.cellCount(); ++t)
        addSegment(top.cell(t).rightEdge, top.cell(t).border(rtfReportCellBorder::Bottom));
    for (; u < bottom.cellCount(); ++u)
        addSegment(bottom.cell(u).rightEdge, bottom.cell(u).border(rtfReportCellBorder::Top));
}

void RtfReportBorderMerge::pickBorder(RtfReportBorderFormat& out, int left, int right) const
{
    if (right < _leftEdge)
        return;
    // A cell that begins left of the seam is measured from where the seam begins.
    int point = std::max(left, _leftEdge);
    int index = 0;
    while (index < _positionCount && _position[index] <= point)
        ++index;
    int best = 0;
    for (; index < _positionCount; ++index) {
        int overlap = std::min(right, _position[index]) - point;
        // The longest overlap wins, and the leftmost on a tie. With segments ending at 100, 200
        // and 300, a cell from 50 to 250 overlaps them by 50, 100 and 50 and takes the second.
        // Without an overlap out keeps its value.
        if (overlap > best) {
            best = overlap;
            out.assign(_segmentBorder[index]);
        }
        point = _position[index];
        if (_position[index] >= right)
            break;
    }
}

void RtfReportBorderMerge::applyToBottom(RtfReportRowFormat& format)
{
    // The segments must be current before the first pickBorder(), so both rows have to be set
    // before this call.
    computeSegments();
    int left = format.left;
    for (int index = 0; index < format.cellCount(); ++index) {
        auto& cell = format.cell(index);
        pickBorder(cell.border(rtfReportCellBorder::Bottom), left, cell.rightEdge);
        // Cells store no left edge: each starts where its neighbour ends, the first at the row's
        // left.
        left = cell.rightEdge;
    }
}

}  // namespace framework
