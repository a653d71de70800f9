// The form writer: the body of an entry page or lightbox laid out as rows of a bold,
// right-aligned label and the field, value or text it names, with full-width headings, option
// strips and markers. It is the one place where label wording, mandatory marks ("Name*:") and the
// two-sided arrangement are decided.
//
// It writes into one block of a qv::Grid: a qv::Lay places the cells column by column and row by
// row, a qv::Write writes into the current cell. In mode 0 a row is a label column and a field
// column (a full-width cell spans both); in mode 1 (two-sided) a row holds a left pair, an indent
// column and a right pair (five columns). A pair on side 1 takes the indent column first and lands
// in columns 3 and 4; a pair on side 2 follows the pair before it directly.
//
// Every text it shows passes through localizeWithArticle with the adding flag ("{Add}" reads
// "Add" while adding, "Edit" otherwise), except those said to use plain localize. Fonts change
// only through qv::RememberFont, so each operation leaves the font as it found it. The writer is
// made on the caller's stack for one pass of writing; the destructor ends the last row. GUI thread
// only.
#pragma once

#include <vector>

#include "core/comObject.h"
#include "core/comString.h"
#include "entries/LinkRule.h"
#include "records/SummaryWriter.h"
#include "system/comClosure.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvWrite.h"

namespace fabrication {

class BooleanEntryFace;
class EntryContainer;
class EntryWithFocus;
class Marker;
class ReferValue;
class SectWritable;
class Value;
class ValueEntry;

class FormWriter : public com::DisableCopying, public SummaryWriter {
public:
    // No grid: the caller hands it a block (setBlock).
    explicit FormWriter(bool adding);
    // A new left-aligned paragraph of the section writer holding a single-selection grid.
    FormWriter(SectWritable& writable, bool adding);
    FormWriter(SectWritable& writable, int alignment, bool adding);
    // A form of the mode (1: two-sided) in a new left-aligned paragraph; not adding.
    FormWriter(int mode, SectWritable& writable);
    ~FormWriter() override;

    // ---- Placement -----------------------------------------------------------------------------
    // Ends the current row and block and goes on in a new grid of the section writer.
    void restart(SectWritable& writable, bool adding);
    // Asserts "block".
    void setBlock(qv::Block* block);
    // A new form block right before the block that encloses the glyph (asserts
    // "glyph->findBlock(block)").
    void insertBefore(qv::Glyph* glyph);
    void closeBlock();

    // ---- Rows with labels ------------------------------------------------------------------
    // The label's text, "*" unless optional, and ":", in the bold form of the current font.
    void writeLabelOnSide(int side, const com::String& text, bool optional);
    void writeFieldLabel(const com::String& text, bool optional) { writeLabelOnSide(0, text, optional); }
    void writeLabelOfOnSide(int side, const Value& value, bool optional);
    void writeLabelOf(const Value& value) { writeLabelOfOnSide(0, value, true); }
    // The summaries' label: writeLabelOf.
    void writeLabel(Value& value) override { writeLabelOf(value); }
    void writeShortLabelOfOnSide(int side, const Value& value, bool optional);
    void writeValueWithLabelOnSide(int side, Value& value);
    void writeValueWithLabel(Value& value) override { writeValueWithLabelOnSide(0, value); }
    void writeShortValueWithLabelOnSide(int side, Value& value);
    void writeShortValueWithLabel(Value& value) { writeShortValueWithLabelOnSide(0, value); }
    void writeReferValueWithLabel(ReferValue& value) override;
    void writeTextWithValueOnSide(int side, const com::String& text, Value& value);
    void writeTextWithValue(const com::String& text, Value& value) { writeTextWithValueOnSide(0, text, value); }
    // The label itself is a link (remembered as lastLink), written by its rule (LinkRule) when the
    // application shows the item: a greyed label link while the rule greys it; only the label and
    // field cells when it refuses.
    void writeOptionalLinkLabelOnSide(int side, const LinkRule& rule, const com::String& text);
    void writeOptionalLinkLabel(const LinkRule& rule, const com::String& text)
    {
        writeOptionalLinkLabelOnSide(0, rule, text);
    }
    void writeMarkerWithLabel(Marker& marker);
    // The marker's stretch in the current cell.
    void writeMarker(Marker& marker);

    // ---- Entries as rows -----------------------------------------------------------------------
    // Mandatory ("*") exactly when the model field does not allow null.
    void writeEntryLabel(ValueEntry& entry);
    void writeEntry(ValueEntry& entry);
    void writeEntryLabelAs(ValueEntry& entry, bool optional);
    void writeEntryAs(ValueEntry& entry, bool optional);
    // A tick box needs no mark; the three-state option menu follows the model.
    void writeEntryAutoLabel(BooleanEntryFace& entry);
    void writeEntryShortLabel(ValueEntry& entry);
    void writeEntryShort(ValueEntry& entry);
    void writeEntryShortLabelAs(ValueEntry& entry, bool optional);
    void writeEntryShortAutoLabel(BooleanEntryFace& entry);
    void writeInlineEntry(ValueEntry& entry);
    // The entry's field in the current cell; an immutable field's value as text unless adding.
    // A field that fails to appear raises "Field failed to draw in makeDocument()".
    void makeDocument(ValueEntry& entry);
    // A period asked for on one line: the label, then the entries of its kind (the dates type),
    // its first and its last day, a blank between each two.
    void writePeriod(const com::String& label, bool optional, ValueEntry& kind, ValueEntry& from, ValueEntry& thru);
    void writeField(EntryWithFocus& entry);
    void writeContainer(EntryContainer& container);
    void writeContainerHead(EntryContainer& container);
    void writeContainerBody(EntryContainer& container);

    // ---- Text in the current cell ------------------------------------------------------------
    // Plain localize.
    void writeText(const com::String& text);
    void writeFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void writeValue(Value& value) override;
    // Nothing for a null reference, else its summary.
    void writeReferValue(ReferValue& value) override;
    void writeYesNo(const Value& value);
    // Assert "_write".
    void breakLine();
    void nextParagraph();
    qv::Grid* writeGrid(int selectionMode);
    // A link written by its rule (LinkRule), greyed while the rule greys it (remembered as lastLink
    // either way); a value's link is refused in the caption given (its text when none).
    void writeValueLink(const LinkRule& rule, Value& value, const com::String& caption = com::String());
    void writeTextLink(const LinkRule& rule, const com::String& text, const com::String& caption = com::String());
    // Inline: " ", text, "*" unless optional, ": " in the bold form of the current font.
    void writeInlineLabel(const com::String& text, bool optional);
    void writeInlineValueWithLabel(Value& value);
    void writeBoldValue(Value& value);
    // The value in bold and a blank, only when it holds text.
    void writeInlineValue(Value& value) override;
    void writeBoldText(const com::String& text);
    // A non-empty text in bold and a blank; nothing at all for an empty one.
    void writeInlineText(const com::String& text);
    void writeStar();
    // The mark before a value that follows its owner's default: the symbol font's star.
    void writeDefaultMarker();

    // ---- Full-width rows -----------------------------------------------------------------------
    void newWideCell();
    void writeWideText(const com::String& text);
    void writeHeading(const com::String& text);
    void writeSubheading(const com::String& text);
    void writeBoldLine(const com::String& text);
    void writeStarredHeading(const com::String& text);
    // A row with an empty label column.
    void newFieldOnlyCell();
    void writeFieldOnlyText(const com::String& text);

    // ---- Option strips -------------------------------------------------------------------------
    // One option of a strip: the current one as text, the others as links running optionAction
    // with the option's number (or object), written by their rule (LinkRule) and disabled, as
    // plain links, where the option has nothing to show.
    void writeOptionLinks(const LinkRule& rule, int current, int value, const com::String& text, bool enabled);
    void writeOptionLinkFor(const LinkRule& rule, com::Object* currentObject, com::Object* object,
                            const com::String& text, bool enabled);
    void writeMoreLink(const LinkRule& rule);
    // The width those calls give a strip of the texts on one line at the size step, with "More"
    // at its end when asked: the texts as localized, the separators and the gap after "More".
    int optionStripWidth(const std::vector<com::String>& texts, bool more, int step) const;
    // The size step of the strips written from now on: 4, unless a strip is too wide for its row.
    static constexpr int OptionStep = 4;
    void setOptionStep(int step) { _optionStep = step; }

    com::Closure<qv::Link*>& optionAction() { return _optionAction; }
    qv::Field* lastLink() const { return _lastLink; }
    bool adding() const { return _adding; }
    void setAdding(bool adding) { _adding = adding; }
    void setSidesDisabled(bool disabled) { _sidesDisabled = disabled; }
    int side() const { return _side; }
    int mode() const { return _mode; }
    qv::Grid* grid() const { return _grid; }
    qv::Lay* lay() const { return _lay; }
    qv::Write* write() const { return _write; }

private:
    com::String localized(const com::String& text) const;
    // Forgets the link, closes the cell and moves to the next row; false when nothing was placed
    // in the current row.
    bool endRow();
    // endRow, and a new block of the grid when there is none (asserts "_grid").
    void finishRow();
    void startLabelCell(int side);
    void indentCell();
    void openFieldCell();
    void startCell(int columns, int alignment);
    void labelText(const com::String& text, bool optional);
    void optionSeparator();
    void linkOrGreyed(const LinkRule& rule, const com::String& text, Value* value, const com::String& caption);
    // An option's link follows its rule: disabled where the option has nothing to show, greyed
    // while the rule greys it.
    static void optionFollows(qv::Link& link, const LinkRule& rule, const com::String& text, bool enabled);

    qv::Grid* _grid = nullptr;
    bool _adding;
    com::Retained<qv::Lay> _lay;
    com::Retained<qv::Field> _lastLink;
    int _side = 0;
    int _mode = 0;
    bool _sidesDisabled = false;
    bool _firstIndent = true;
    bool _optionRow = false;
    int _optionStep = OptionStep;
    com::Closure<qv::Link*> _optionAction;
    com::Retained<qv::Write> _write;
};

}  // namespace fabrication
