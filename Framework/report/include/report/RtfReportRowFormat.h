// Table row definitions of RTF templates: borders, cells and rows, the document's set of distinct
// definitions, the rules that choose a repeated row's definition, and the merge of the borders
// where two rows meet.
//
// A row definition is the \trowd ... \cellx text before a row's cells. When a report repeats rows
// the rows written do not always keep the template's definition: the first and last of a block,
// the row after it and the rows between repetitions may need other borders, and two stacked rows
// must not draw two lines. Equal definitions are kept once per document, their RTF text rendered
// once, so writing a row costs one copy of that text.
//
// Interned formats are never changed; the structure reader and the interpretation change only the
// copies they make. One thread prepares and runs a report.
#pragma once

#include "core/comHash.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "report/ReportStatement.h"

namespace framework {

class FrameworkContext;
class RtfReportRow;

namespace rtfReportCellBorder {
enum { Nothing, Bottom, Left, Right, Top, DiagonalDown, DiagonalUp, NumberOfEntries = DiagonalUp };
}

namespace rtfReportRowBorder {
enum { Nothing, Bottom, InsideHorizontal, Left, Right, Top, InsideVertical, NumberOfEntries = InsideVertical };
}

class RtfReportBorderFormat : public com::DisableCopying, public com::Hashable {
public:
    // The style numbers of the border words, in their alphabetical order; \brdrnil is "none" too.
    static constexpr int None = 13;
    static constexpr int Dotted = 7;
    static constexpr int Dashed = 1;
    static constexpr int Single = 15;
    static const char* styleWord(int style);

    void assign(RtfReportBorderFormat const& other);
    bool equals(RtfReportBorderFormat const& other) const;
    void hash(com::Hash& hash) const override;
    bool isVisible() const { return style != 0 && style != None; }
    // The two borders of one edge as one; two different visible ones give the first.
    void merge(RtfReportBorderFormat const& first, RtfReportBorderFormat const& second);
    // The borders that statements ask for: 0 none, 1 dotted, 2 dashed, 3 single, 4 heavy single,
    // 5 and 6 single in the colours 16 and 15. Other kinds change nothing.
    void setPreset(int kind);
    // Nothing for a border never given.
    void write(com::String& text, const char* name) const;

    int colour = 0;
    int space = 0;
    int style = 0;
    int width = 0;
};

class RtfReportCellFormat : public com::Object, public com::Hashable {
public:
    static com::Retained<RtfReportCellFormat> create();
    static com::Retained<RtfReportCellFormat> create(RtfReportCellFormat const& other);

    void assign(RtfReportCellFormat const& other);
    bool equals(RtfReportCellFormat const& other) const;
    void hash(com::Hash& hash) const override;
    void write(com::String& text) const;

    // e::Assertion for an index outside 1 to 6.
    RtfReportBorderFormat& border(int index);
    RtfReportBorderFormat const& border(int index) const;
    void clearTopBorder() { border(rtfReportCellBorder::Top).style = 0; }
    void setBottomPreset(int kind) { border(rtfReportCellBorder::Bottom).setPreset(kind); }

    // 0 none, 1 bottom, 2 centre, 3 top.
    int verticalAlignment = 3;
    // 0 none, 1 bottom to top, 2 left to right, 3 the same vertical, 4 top to bottom, 5 vertical.
    int textFlow = 2;
    bool mergeFirst = false;
    bool merge = false;
    bool verticalMergeFirst = false;
    bool verticalMerge = false;
    int rightEdge = 0;
    int shading = 0;

private:
    RtfReportBorderFormat _border[rtfReportCellBorder::NumberOfEntries];
};

class RtfReportRowFormat : public com::Object, public com::Hashable {
public:
    static constexpr int maximumCells = 32;

    static com::Retained<RtfReportRowFormat> create();
    // A deep copy: cells of its own, no hash or text.
    static com::Retained<RtfReportRowFormat> create(RtfReportRowFormat const& other);

    void assign(RtfReportRowFormat const& other);
    // e::Assertion "_cellCount<sizeOfArray(_cell)" past 32 cells.
    void addCell(RtfReportCellFormat* cell);
    bool equals(RtfReportRowFormat const& other) const;
    void hash(com::Hash& hash) const override;
    void rehash();
    // The definition's RTF, kept as the format's text.
    void render();

    RtfReportBorderFormat& border(int index);
    RtfReportBorderFormat const& border(int index) const;
    // e::Assertion "index>=0 && index<_cellCount".
    RtfReportCellFormat& cell(int index);
    RtfReportCellFormat const& cell(int index) const;
    int cellCount() const { return _cellCount; }
    void clearBorders();
    void clearCellTopBorders();
    void setCellBottomPresets(int kind);

    std::uint32_t storedHash() const { return _hash; }
    com::String const& text() const { return _text; }

    int gap = 0;
    bool header = false;
    int height = 0;
    bool keep = false;
    int left = 0;

protected:
    void dealloc() override;

private:
    void releaseCells();

    RtfReportBorderFormat _border[rtfReportRowBorder::NumberOfEntries];
    com::Retained<RtfReportCellFormat> _cell[maximumCells];
    int _cellCount = 0;
    std::uint32_t _hash = 0;
    com::String _text;
};

// Which format a repeated row takes: kind 0 always; 1 the query's only row; 2 its first row; 3 a
// query with rows; 4 a row that is not the query's last. The first rule of a row that applies
// gives its format.
class RtfReportRowFormatRule : public com::Object {
public:
    static com::Retained<RtfReportRowFormatRule> create(int kind, ModelOfValue* value,
                                                        RtfReportRowFormat const* format);

    void setFormat(RtfReportRowFormat const* format) { _format = format; }
    RtfReportRowFormat const* format() const { return _format; }
    int kind() const { return _kind; }
    // "Data value not found!" of a value with none passes on; e::Assertion "_value!=0" for a
    // testing kind without a value, "query!=0" for a value that is no query.
    bool applies(FrameworkContext* context);

protected:
    void dealloc() override;

private:
    com::Retained<RtfReportRowFormat const> _format;
    int _kind = 0;
    ReportHeldValue _value;
};

// The borders along the edge between an upper and a lower row, cut into segments where either
// row's cells end.
class RtfReportBorderMerge : public com::DisableCopying {
public:
    static constexpr int maximumSegments = 100;

    // e::Assertion "row!=0", "row->setting()!=0".
    void setTopRow(RtfReportRow* row);
    // None: the upper row is the last.
    void setBottomRow(RtfReportRow* row);
    void setTop(RtfReportRowFormat const* format) { _top = format; }
    void setBottom(RtfReportRowFormat const* format) { _bottom = format; }

    // e::Assertion "_top!=0".
    void computeSegments();
    // The border of the segment that covers most of the span, the leftmost on a tie; out stays
    // as it is when none covers any of it.
    void pickBorder(RtfReportBorderFormat& out, int left, int right) const;
    // Every cell's bottom border from the segments under its span.
    void applyToBottom(RtfReportRowFormat& format);

    int segmentCount() const { return _positionCount; }
    int segmentRight(int index) const { return _position[index]; }
    RtfReportBorderFormat const& segmentBorder(int index) const { return _segmentBorder[index]; }
    int leftEdge() const { return _leftEdge; }

private:
    void addSegment(int right, RtfReportBorderFormat const& border);

    com::Retained<RtfReportRowFormat const> _bottom;
    int _position[maximumSegments] = {};
    int _positionCount = 0;
    RtfReportBorderFormat _segmentBorder[maximumSegments];
    int _leftEdge = 0;
    com::Retained<RtfReportRowFormat const> _top;
};

}  // namespace framework
