// Paragraphs: chains of inline parts broken into lines.
//
// A paragraph holds text runs, key caps and inline items (fields, links, spaces, line breaks,
// markers) and breaks them into lines by arithmetic on the fonts' width tables: a word is never
// split, spaces at a break take no room, items stretch or shrink between their minimum and
// maximum widths, and lines are aligned left, centred, right or justified (every line but the
// last, and but lines ended by a line break or before an item that did not fit). Two pixels lie
// between lines. A no-wrap paragraph collapses to its first line followed by a "..." link that
// expands it again.
//
// Line records come from one process-wide pool, allocated in blocks of 100 and never given back,
// so that a relayout allocates nothing once the pool has grown. A record is marked "USED" or
// "FREE"; taking a record not marked free, or freeing one not in use, is an assertion failure
// and the record is never used (a record in two paragraphs would corrupt both).
//
// The paragraph retains its parts and its no-wrap link; it does not retain its section. GUI
// thread only; the pool and the cached unit width are process-wide and unlocked.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"
#include "toolkit/qvGlyph.h"

namespace win {
class Font;
}

namespace qv {

class Link;
class PartOfPara;
class Sect;

class Para : public Glyph {
public:
    static constexpr int MinimumIndent = -15;
    static constexpr int LineSpacing = 2;
    enum Alignment { Left = 0, Centre = 1, Right = 2, Justified = 3 };

    struct Line {
        static constexpr uint32_t MagicUsed = 0x44455355;  // "USED"
        static constexpr uint32_t MagicFree = 0x45455246;  // "FREE"
        static constexpr int BlockSize = 100;

        uint32_t magic;
        int32_t x;
        Line* next;
        int32_t units;
        int32_t targetSpaces;
        int32_t baselineStep;
        int32_t naturalSpaces;

        // Asserts "Invalid magic value in Para::Line::allocate" for a corrupt head, which leaves
        // the pool unused.
        static Line* allocate();
        // Gives back a list; a record not in use ends the walk with "Invalid magic value in
        // Para::Line::free", the rest of the list left alone.
        static void free(Line* list);
        static int blockCount();
        static int freeCount();
    };

    // The state of a place or paint walk along the lines.
    struct LineCursor {
        enum Mode { Plain = 0, EraseUnderline = 1, Erase = 2, Underline = 3 };

        int originX = 0;
        int mode = Plain;
        Line* nextLine = nullptr;
        int noWrapState = 0;
        Link* noWrapLink = nullptr;
        int unitsLeft = 0;
        int targetLeft = 0;
        int naturalLeft = 0;
        int x = 0;
        int baselineY = 0;
        // The current line's baseline step: its top lies at most this far above the baseline.
        int lineStep = 0;
        // The walk ends here (a link repainting itself alone stops at its end item).
        bool stopped = false;

        LineCursor() = default;
        // Copies everything but the no-wrap state and link.
        LineCursor(const LineCursor& other);
        LineCursor& operator=(const LineCursor& other);

        // Starts at the first line of a list, the origin being the paragraph's top-left.
        void start(Line* first, int originX_, int originY);
        // Moves into the next line; false when there is none.
        bool advance();
        // Uses units of the current line, moving on when they run out; false when the walk
        // has to end (no line left).
        bool use(int units);
        bool isJustified() const { return targetLeft > naturalLeft; }
        // The width a run of spaces of natural width c takes on this line.
        int stretch(int c);
        void offset(int dx, int dy)
        {
            originX += dx;
            x += dx;
            baselineY += dy;
        }
    };

    // The transient state of one layout, handed to every part.
    struct LineBuilder {
        int lineAscent = 0;
        int pendingAscent = 0;
        int lineDescent = 0;
        int pendingDescent = 0;
        PartOfPara* firstPart = nullptr;
        int totalHeight = 0;
        int alignment = Left;
        int lineStartX = 0;
        int wrapIndent = 0;
        int pendingSpaceUnits = 0;
        int lineUnits = 0;
        int pendingUnits = 0;
        int noWrapStateIn = 0;
        int noWrapStateOut = 0;
        Link* noWrapLink = nullptr;
        int stretchableItems = 0;
        int previousDescent = 0;
        Line* currentLine = nullptr;
        int rightLimit = 0;
        Line** tail = nullptr;
        int pendingSpaceWidth = 0;
        int pendingShrink = 0;
        int lineSpacesWidth = 0;
        int64_t lineGrowth = 0;
        int pendingWidth = 0;
        int x = 0;
        // A line was broken because content did not fit.
        bool overflowed = false;

        void commitWord(PartOfPara* breakPart);
        void newLine(PartOfPara* nextFirst);
        void breakIfNotEmpty(PartOfPara* part);
        void unjustifyLine();
        bool collapsedDone() const { return currentLine != nullptr && noWrapStateIn == 1; }
    };

    struct MeasureContext {
        int desiredSum = 0;
        int naturalSum = 0;
        int widestDesired = 0;
        int longestWord = 0;
        int widestNatural = 0;
        int noWrapState = 0;
        Link* noWrapLink = nullptr;
        int spaces = 0;
        int64_t largestItemMaximum = 0;
        int wordWidth = 0;

        void endWord();
        void endLine();
    };

    class Iterate : public Glyph::Iterate {
    public:
        explicit Iterate(PartOfPara* first);
        Glyph* next() override;

    private:
        com::Retained<PartOfPara> _next;
    };

    static Para* create();
    void dealloc() override;

    void appendPart(PartOfPara* part);
    void insertPartBefore(PartOfPara* before, PartOfPara* part);
    void removePart(PartOfPara* part);
    void removePartIfPresent(PartOfPara* part);
    void removeAllParts();
    void removePartsAfter(PartOfPara* part);
    bool containsPart(PartOfPara* part) const;
    bool partBefore(PartOfPara*& out, PartOfPara* part) const;
    PartOfPara* lastPart() const;
    PartOfPara* firstPart() const { return _parts; }
    Para* previous() const;
    Para* nextPara() const { return _next; }
    bool firstFocusAfterPart(Glyph*& out, PartOfPara* part);
    bool nextFocusAfterPart(Glyph*& out, PartOfPara* part);
    void setFirstIndent(int indent);
    void setWrapIndent(int indent);
    void setRightIndent(int indent);
    void setAlignment(int alignment);
    // Room above the paragraph, beyond its section's gap (none below 0).
    void setSpacingBefore(int spacing) { _spacingBefore = spacing < 0 ? 0 : spacing; }
    int spacingBefore() const { return _spacingBefore; }
    // Asserts "_noWrapLink==0": a paragraph is made no-wrap once.
    void setNoWrap(int limit);
    // A length of -1 means up to the terminating zero; newlines become line breaks.
    void appendText(win::Font* font, const char* characters, int length);
    void appendTextString(win::Font* font, const com::String& text);
    void insertTextBefore(PartOfPara* before, win::Font* font, const char* characters, int length);
    void insertTextStringBefore(PartOfPara* before, win::Font* font, const com::String& text);
    // Asserts "sect!=0" and "_sect==0".
    void attachToSect(Sect* sect, Para*& head);
    // Asserts "_sect==sect" and "_sect!=0".
    void detachFromSect(Sect* sect, Para*& head);

    Iterate* iterate() override;
    int baseline() override;
    bool asPara(Para*& out) override
    {
        out = this;
        return true;
    }
    void background(theme::Color*& paper, bool& selected, win::Rect& area) override;
    void paint(Canvas& canvas, int x, int y) override;
    void expandToFill(int spareHeight, int& usedHeight) override;
    bool manager(Manager*& out) override;
    bool firstFocus(Glyph*& out) override { return firstFocusAfterPart(out, nullptr); }
    bool parent(Glyph*& out) override;
    void collectShortCuts(adt::Set<Link>* links, int key) override;
    win::Size size() override { return _size; }
    void layout(int width) override;
    void setNeedsLayout() override;
    void measure() override;
    void origin(win::Point& out) override;
    Glyph* glyphAt(int x, int y) override;

    int firstIndent() const { return _firstIndent; }
    int wrapIndent() const { return _wrapIndent; }
    int rightIndent() const { return _rightIndent; }
    int alignment() const { return _alignment; }
    bool needsLayout() const { return _needsLayout; }
    Line* lines() const { return _lines; }
    int lineCount() const;
    int desiredWidth() const { return _desiredWidth; }
    int minimumWidth() const { return _minimumWidth; }
    int naturalWidth() const { return _naturalWidth; }
    int64_t maximumWidth() const { return _maximumWidth; }
    int noWrapState() const { return _noWrapState; }
    int noWrapLimit() const { return _noWrapLimit; }
    Link* noWrapLink() const { return _noWrapLink; }
    Sect* sect() const { return _sect; }
    // The width of 'X' in the plain 10-point font: the unit of the no-wrap limit.
    static int unitWidth() { return _unitWidth; }

private:
    friend class Sect;
    void toggleNoWrap(Link* link);
    void linkPart(PartOfPara* before, PartOfPara* part);
    void placeNoWrapLink(LineCursor& cursor, int limit);

    PartOfPara* _parts = nullptr;
    int32_t _firstIndent = 0;
    int32_t _wrapIndent = 0;
    int32_t _rightIndent = 0;
    int32_t _alignment = Left;
    bool _needsLayout = false;
    Line* _lines = nullptr;
    int32_t _desiredWidth = 0;
    int32_t _minimumWidth = 0;
    Para* _next = nullptr;
    int32_t _naturalWidth = 0;
    int32_t _noWrapState = 0;
    int32_t _noWrapLimit = 0;
    com::Retained<Link> _noWrapLink;
    Sect* _sect = nullptr;
    win::Size _size;
    int64_t _maximumWidth = 0;
    int32_t _spacingBefore = 0;

    static inline int _unitWidth = 10;
    static inline int32_t _unitGeneration = 0;
};

}  // namespace qv
