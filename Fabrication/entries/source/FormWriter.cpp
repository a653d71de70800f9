/*
 * Lays out a form as rows of bold labels and fields in a grid, with full-width rows, links and
 * option strips among them. A row method first settles the place: finishRow ends the row in use or
 * adds the first block, startCell opens a paragraph in the next cell, and the text, value and
 * field methods then write into that paragraph. The layout tracks block and column, while _side
 * remembers between calls whether the next label may go on in the same row. A label therefore
 * comes before its field, and the methods that write into the current cell need a cell opened
 * beforehand. The adding flag affects the wording of labels and headings and decides whether an
 * immutable field is an input or only displayed.
 */
#include "entries/FormWriter.h"

#include <cstdarg>

#include "WriterLinks.h"
#include "WriterSupport.h"
#include "core/comException.h"
#include "entries/ClassificationEntry.h"
#include "entries/Entry.h"
#include "entries/FabricationApplication.h"
#include "entries/LinkNumber.h"
#include "entries/Marker.h"
#include "entries/SectWriter.h"
#include "entries/WriteDisplay.h"
#include "records/Display.h"
#include "records/ReferValue.h"
#include "records/Value.h"
#include "schema/Localize.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTableField.h"
#include "ui/winFont.h"

namespace fabrication {

namespace {

// The labels' columns: in mode 1 a full row is left pair, indent, right pair.
constexpr int WideColumns[2] = {2, 5};
// Columns left for a field once the label column is skipped: 1 + 1 = 2 and 1 + 4 = 5, the same
// totals as WideColumns, so both kinds of row end at the same edge.
constexpr int FieldOnlyColumns[2] = {1, 4};
// Used both when "More" is written and when the strip is measured, so the two must go on sharing
// it.
constexpr int MoreGap = 10;

using writing::showItem;

const com::String& titleOf(const Value& value) { return writing::caption(value); }

// Decides whether a label goes without its '*'. A value with no model counts as nullable, since
// nothing then says it must be filled.
bool nullable(ValueEntry& entry)
{
    const framework::ModelOfTableField* model = entry.value().model();
    if (model == nullptr || model->nullable())
        return true;
    // A list without codes for its state (NCVER for the state lists) is greyed and takes a blank:
    // its label promises nothing.
    auto* list = dynamic_cast<ClassificationEntry*>(&entry);
    return list != nullptr && list->classification()->isEmpty(list->state());
}

}  // namespace

// Sets no grid, so setBlock, insertBefore or restart has to give the writer a place before the
// first row is written.
FormWriter::FormWriter(bool adding) : _adding(adding), _lay(qv::Lay::create()), _write(qv::Write::create()) {}

FormWriter::FormWriter(SectWritable& writable, bool adding) : FormWriter(writable, qv::Para::Left, adding) {}

FormWriter::FormWriter(SectWritable& writable, int alignment, bool adding) : FormWriter(adding)
{
    _grid = writable.beginParagraph(alignment, 1);
}

FormWriter::FormWriter(int mode, SectWritable& writable) : FormWriter(writable, qv::Para::Left, false) { _mode = mode; }

FormWriter::~FormWriter()
{
    try {
        closeBlock();
    } catch (...) {
        // A destructor never throws; closing a block that could not be closed loses nothing.
    }
    _optionAction.clear();
}

// Labels, headings and option texts come through here and so depend on _adding; writeText and
// writeBoldText call the plain localize instead.
com::String FormWriter::localized(const com::String& text) const
{
    return framework::localizeWithArticle(text, _adding);
}

// ---- Placement ---------------------------------------------------------------------------------

void FormWriter::restart(SectWritable& writable, bool adding)
{
    // The old block is closed while the layout still stands in it; only then does _grid change,
    // and the next finishRow adds a block to the new one.
    closeBlock();
    _grid = writable.beginParagraph(qv::Para::Left, 1);
    _adding = adding;
}

void FormWriter::setBlock(qv::Block* block)
{
    if (block == nullptr)
        throw e::Assertion("block", __FILE__, __LINE__);
    // The row under way belongs to the old block, so it is ended before that block is released and
    // replaced.
    endRow();
    _lay->releaseBlock();
    _lay->setBlock(block);
}

// Puts a new band just ahead of the block that holds the glyph, by adding it after that block's
// predecessor. Rows written next go into the new band. A null glyph, or one outside a block,
// throws before the current row is touched.
void FormWriter::insertBefore(qv::Glyph* glyph)
{
    qv::Block* block = nullptr;
    if (glyph == nullptr || !glyph->findEnclosingBlock(block) || block == nullptr)
        throw e::Assertion("glyph->findBlock(block)", __FILE__, __LINE__);
    endRow();
    com::Retained<qv::Block> keep = block;
    _lay->addBlockToGrid(block->grid(), block->previousBlock(), qv::Block::Band, 0, 0);
}

void FormWriter::closeBlock()
{
    endRow();
    _lay->releaseBlock();
}

// Returns true only if it moved on to a new row. False means either that there is no block yet or
// that the current row is still empty; finishRow tells the two apart by asking for the block
// again.
bool FormWriter::endRow()
{
    // A row that holds nothing yet is the row to go on in: moving on would leave an empty line.
    if (_lay->block() == nullptr || _lay->columnIndex() == 0)
        return false;
    _lastLink.clear();
    _optionRow = false;
    _write->close();
    _lay->nextRow();
    return true;
}

// Leaves the layout at the start of an empty row, whatever the state before: a used row is ended,
// an empty one is kept, and with no block yet the first is added to _grid. Without a grid to add
// to, it throws.
void FormWriter::finishRow()
{
    if (!endRow() && _lay->block() == nullptr) {
        if (_grid == nullptr)
            throw e::Assertion("_grid", __FILE__, __LINE__);
        _lay->addBlock(_grid, qv::Block::Band);
    }
    _optionRow = false;
}

void FormWriter::startCell(int columns, int alignment)
{
    // The paragraph of the previous cell is closed before the layout hands out the next cell, and
    // the new paragraph is then opened in that cell.
    _write->close();
    qv::Cell* cell = _lay->cell(columns, 1);
    _write->newPara(cell, false);
    _write->setAlignment(alignment);
}

void FormWriter::indentCell()
{
    // Only the first indent gets a cell with an indent space in it; later ones just reserve the
    // column, which keeps the right pair in the same columns on each row.
    if (_firstIndent) {
        startCell(1, qv::Para::Left);
        _write->indentSpace();
        _firstIndent = false;
    } else {
        _lay->reserve(1, 1);
    }
}

// Chooses the row and column for a label. _side is 1 when the left pair of a row is filled and its
// right pair is still free. In mode 1, labels asked for on sides 0, 1, 0 give a left pair, then an
// indent and a right pair in the same row, then a new row.
void FormWriter::startLabelCell(int requested)
{
    if (_side == 1) {
        if (requested == 0) {
            finishRow();
            _side = 0;
        } else {
            _side = requested;
            if (requested == 1)
                indentCell();
        }
    } else if (requested == 1) {
        // The right side is asked for with no left pair waiting: a fresh row starts and two empty
        // columns stand in for the left pair, so that the label still lands in the right-hand
        // label column.
        if (_sidesDisabled)
            throw e::Assertion("!_sidesDisabled", __FILE__, __LINE__);
        finishRow();
        _write->close();
        _lay->cell(2, 1);
        _side = 1;
        indentCell();
    } else {
        finishRow();
        _side = requested;
    }
    startCell(1, qv::Para::Right);
}

// Opens the cell after a label and sets _side for the next one. In mode 1 a left field leaves
// _side at 1, so a right label can join the row; after a right field it returns to 0. With sides
// disabled, the left field spans 4 columns, which with its label fills all 5.
void FormWriter::openFieldCell()
{
    const bool leftPair = _mode == 1 && _side == 0;
    startCell(leftPair && _sidesDisabled ? 4 : 1, qv::Para::Left);
    _side = leftPair && !_sidesDisabled ? 1 : 0;
}

// A required field gets a star before the colon: a text localized as "Kind" becomes "Kind*:", or
// "Kind:" when optional.
void FormWriter::labelText(const com::String& text, bool optional)
{
    qv::RememberFont font(_write);
    font.set(win::Font::asBold(_write->font()));
    com::String label = localized(text);
    if (!optional)
        label.appendCharacter('*');
    label.appendCharacter(':');
    _write->textString(label);
}

// ---- Rows with labels --------------------------------------------------------------------------

void FormWriter::writeLabelOnSide(int side, const com::String& text, bool optional)
{
    startLabelCell(side);
    labelText(text, optional);
    openFieldCell();
}

void FormWriter::writeLabelOfOnSide(int side, const Value& value, bool optional)
{
    writeLabelOnSide(side, titleOf(value), optional);
}

void FormWriter::writeShortLabelOfOnSide(int side, const Value& value, bool optional)
{
    writeLabelOnSide(side, writing::caption(value, true), optional);
}

void FormWriter::writeValueWithLabelOnSide(int side, Value& value)
{
    writeLabelOfOnSide(side, value, true);
    displayValue(value, _write);
}

void FormWriter::writeShortValueWithLabelOnSide(int side, Value& value)
{
    writeShortLabelOfOnSide(side, value, true);
    displayShortValue(value, _write);
}

void FormWriter::writeReferValueWithLabel(ReferValue& value)
{
    writeLabelOfOnSide(0, value, true);
    writeReferValue(value);
}

void FormWriter::writeTextWithValueOnSide(int side, const com::String& text, Value& value)
{
    writeLabelOnSide(side, text, true);
    displayValue(value, _write);
}

void FormWriter::writeOptionalLinkLabelOnSide(int side, const LinkRule& rule, const com::String& text)
{
    const bool greyed = rule.greys();
    // When the link is not to be shown, both cells are still opened, empty, so that _side advances
    // as usual and the caller's next write lands in a field cell.
    if (!showItem(greyed)) {
        startLabelCell(side);
        openFieldCell();
        return;
    }
    startLabelCell(side);
    qv::Link* link = WriterLinks::open(*_write);
    labelText(text, true);
    _write->endLink();
    link->setGreyed(greyed);
    guardLink(*link, rule, text);
    openFieldCell();
    // Kept only now, because startLabelCell may end a row and endRow clears _lastLink.
    _lastLink = link;
}

void FormWriter::writeMarkerWithLabel(Marker& marker)
{
    writeLabelOnSide(0, marker.label(), true);
    writeMarker(marker);
}

void FormWriter::writeMarker(Marker& marker) { marker.write(_write); }

// ---- Entries -----------------------------------------------------------------------------------

void FormWriter::writeEntryLabel(ValueEntry& entry) { writeEntryLabelAs(entry, nullable(entry)); }

void FormWriter::writeEntry(ValueEntry& entry)
{
    writeEntryLabel(entry);
    makeDocument(entry);
}

void FormWriter::writeEntryLabelAs(ValueEntry& entry, bool optional) { writeLabelOfOnSide(0, entry.value(), optional); }

void FormWriter::writeEntryAs(ValueEntry& entry, bool optional)
{
    writeEntryLabelAs(entry, optional);
    makeDocument(entry);
}

// A boolean without an option menu is labelled as optional whatever its model says, so it never
// gets a star; with a menu, nullable decides.
void FormWriter::writeEntryAutoLabel(BooleanEntryFace& booleanEntry)
{
    ValueEntry& entry = booleanEntry.entry();
    writeEntryAs(entry, booleanEntry.showsOptionMenu() ? nullable(entry) : true);
}

void FormWriter::writeEntryShortLabel(ValueEntry& entry) { writeEntryShortLabelAs(entry, nullable(entry)); }

void FormWriter::writeEntryShort(ValueEntry& entry)
{
    writeEntryShortLabel(entry);
    makeDocument(entry);
}

void FormWriter::writeEntryShortLabelAs(ValueEntry& entry, bool optional)
{
    writeShortLabelOfOnSide(0, entry.value(), optional);
}

void FormWriter::writeEntryShortAutoLabel(BooleanEntryFace& booleanEntry)
{
    ValueEntry& entry = booleanEntry.entry();
    writeEntryShortLabelAs(entry, booleanEntry.showsOptionMenu() ? nullable(entry) : true);
    makeDocument(entry);
}

void FormWriter::writeInlineEntry(ValueEntry& entry)
{
    writeInlineLabel(titleOf(entry.value()), true);
    makeDocument(entry);
}

// Puts the three entries side by side in one field cell under a single label, with a blank between
// them. Each passes through makeDocument on its own, so an immutable one may be shown as text
// beside two inputs.
void FormWriter::writePeriod(const com::String& label, bool optional, ValueEntry& kind, ValueEntry& from,
                             ValueEntry& thru)
{
    writeFieldLabel(label, optional);
    makeDocument(kind);
    writeText(com::String(" "));
    makeDocument(from);
    writeText(com::String(" "));
    makeDocument(thru);
}

// Writes the entry into the current cell, as an input or, for an immutable field outside adding,
// as plain display. In the second case no field is made here, so code that follows can't count on
// entry.field().
void FormWriter::makeDocument(ValueEntry& entry)
{
    const framework::ModelOfTableField* model = entry.value().model();
    // An immutable field is set only when its record is added.
    if (!_adding && model != nullptr && model->immutable()) {
        displayValue(entry.value(), _write);
        return;
    }
    entry.makeField(_write);
    // An entry that made no field would leave a label with nothing to fill in, so this stops the
    // form and names the field by its caption.
    if (entry.field() == nullptr) {
        e::Assertion failure("Field failed to draw in makeDocument()", __FILE__, __LINE__);
        failure.add(" - Field: %s", titleOf(entry.value()).cString());
        throw failure;
    }
}

// Goes straight to the entry: unlike makeDocument, it neither turns an immutable field into text
// nor checks that a field was made.
void FormWriter::writeField(EntryWithFocus& entry) { entry.makeField(_write); }

// The container writes back through this same writer, so it carries on from the current row and
// side and leaves its own behind for the caller.
void FormWriter::writeContainer(EntryContainer& container) { container.writeForm(*this); }

void FormWriter::writeContainerHead(EntryContainer& container) { container.writeFormHead(*this); }

void FormWriter::writeContainerBody(EntryContainer& container) { container.writeFormBody(*this); }

// ---- Text in the current cell ------------------------------------------------------------------

void FormWriter::writeText(const com::String& text) { _write->textString(framework::localize(text)); }

// The format is passed on without localizing. Arguments travel as C varargs, so their types must
// match the format, and a com::String has to be given as its cString().
void FormWriter::writeFormat(const char* format, ...)
{
    if (format == nullptr)
        return;
    va_list arguments;
    va_start(arguments, format);
    _write->formatList(format, arguments);
    va_end(arguments);
}

void FormWriter::writeValue(Value& value) { displayValue(value, _write); }

// A null reference leaves the cell empty; otherwise the value writes its own summary by calling
// back into this writer.
void FormWriter::writeReferValue(ReferValue& value)
{
    if (value.isNull())
        return;
    value.writeSummary(*this);
}

// Goes by null alone: any value that is not null gives "Yes", whatever it holds.
void FormWriter::writeYesNo(const Value& value) { _write->text(value.isNull() ? "No" : "Yes"); }

void FormWriter::breakLine()
{
    if (_write->currentPara() == nullptr)
        throw e::Assertion("_write", __FILE__, __LINE__);
    _write->lineBreak();
}

void FormWriter::nextParagraph()
{
    if (_write->currentPara() == nullptr)
        throw e::Assertion("_write", __FILE__, __LINE__);
    _write->nextPara();
}

qv::Grid* FormWriter::writeGrid(int selectionMode) { return _write->grid(selectionMode); }

// Shared by value links and text links: a non-null value is displayed as the link's content and
// text is then only a last resort for the name. If the item is not to be shown, nothing is written
// and _lastLink stays as it was.
void FormWriter::linkOrGreyed(const LinkRule& rule, const com::String& text, Value* value, const com::String& caption)
{
    const bool greyed = rule.greys();
    if (!showItem(greyed))
        return;
    qv::Link* link = WriterLinks::open(*_write);
    if (value != nullptr)
        displayValue(*value, _write);
    else
        _write->textString(localized(text));
    _write->endLink();
    link->setGreyed(greyed);
    // A value link's refusal is named by the value as written.
    com::String named = caption;
    if (named.isEmpty() && value != nullptr)
        named = writing::writtenText(*value);
    // The name is the caption if there is one, else the value as written, else the text. With no
    // caption and a value written as "A 12", the link is guarded under "A 12".
    guardLink(*link, rule, !named.isEmpty() ? named : text);
    _lastLink = link;
}

void FormWriter::writeValueLink(const LinkRule& rule, Value& value, const com::String& caption)
{
    linkOrGreyed(rule, com::String(), &value, caption);
}

void FormWriter::writeTextLink(const LinkRule& rule, const com::String& text, const com::String& caption)
{
    linkOrGreyed(rule, text, nullptr, caption);
}

// Writes a label inside the current cell instead of opening one. The blanks on both sides part it
// from its neighbours: a text localized as "Kind" becomes " Kind*: " when required.
void FormWriter::writeInlineLabel(const com::String& text, bool optional)
{
    qv::RememberFont font(_write);
    font.set(win::Font::asBold(_write->font()));
    com::String label(" ");
    label.append(localized(text));
    if (!optional)
        label.appendCharacter('*');
    label.appendText(": ");
    _write->textString(label);
}

void FormWriter::writeInlineValueWithLabel(Value& value)
{
    writeInlineLabel(titleOf(value), true);
    displayValue(value, _write);
}

void FormWriter::writeBoldValue(Value& value)
{
    qv::RememberFont font(_write);
    font.set(win::Font::asBold(_write->font()));
    displayValue(value, _write);
}

void FormWriter::writeInlineValue(Value& value)
{
    // A value that would display as nothing is skipped whole, so the blank after it doesn't pile
    // up between the values that do show.
    if (value.isNull() || value.displayText().isEmpty())
        return;
    writeBoldValue(value);
    _write->text(" ");
}

void FormWriter::writeBoldText(const com::String& text)
{
    qv::RememberFont font(_write);
    font.set(win::Font::asBold(_write->font()));
    _write->textString(framework::localize(text));
}

void FormWriter::writeInlineText(const com::String& text)
{
    if (text.isEmpty())
        return;
    writeBoldText(text);
    _write->text(" ");
}

void FormWriter::writeStar()
{
    qv::RememberFont font(_write);
    // The character code gives the intended symbol only in the Windings font, so the font must be
    // set before the character is written.
    font.set(win::Font::windingsBold(1000));
    _write->character('\xAB');
}

void FormWriter::writeDefaultMarker()
{
    qv::RememberFont font(_write);
    font.set(win::Font::windings(1000));
    _write->character('\xAB');
}

// ---- Full-width rows ---------------------------------------------------------------------------

void FormWriter::newWideCell()
{
    finishRow();
    startCell(WideColumns[_mode == 1 ? 1 : 0], qv::Para::Left);
    _side = 0;
}

void FormWriter::writeWideText(const com::String& text)
{
    newWideCell();
    writeText(text);
}

void FormWriter::writeHeading(const com::String& text)
{
    newWideCell();
    qv::RememberFont font(_write);
    font.set(win::Font::boldByStep(4));
    _write->textString(localized(text));
}

void FormWriter::writeSubheading(const com::String& text)
{
    newWideCell();
    qv::RememberFont font(_write);
    font.set(win::Font::boldByStep(3));
    _write->textString(localized(text));
}

void FormWriter::writeBoldLine(const com::String& text)
{
    newWideCell();
    qv::RememberFont font(_write);
    font.set(win::Font::bold(1000));
    _write->textString(localized(text));
}

void FormWriter::writeStarredHeading(const com::String& text)
{
    newWideCell();
    qv::RememberFont font(_write);
    font.set(win::Font::windingsBoldByStep(4));
    _write->character('\xAB');
    // The font has to change back to a text font here, or the heading itself would come out in
    // Windings symbols.
    font.set(win::Font::boldByStep(4));
    _write->textString(localized(text));
}

// Skips the label column, so the text lines up under the fields of the rows above.
void FormWriter::newFieldOnlyCell()
{
    finishRow();
    _lay->reserve(1, 1);
    startCell(FieldOnlyColumns[_mode == 1 ? 1 : 0], qv::Para::Left);
    _side = 0;
}

void FormWriter::writeFieldOnlyText(const com::String& text)
{
    newFieldOnlyCell();
    _write->textString(localized(text));
}

// ---- Option strips -----------------------------------------------------------------------------

void FormWriter::optionSeparator()
{
    if (!_optionRow) {
        newWideCell();
        return;
    }
    qv::RememberFont font(_write);
    font.set(win::Font::boldByStep(_optionStep));
    _write->text(" | ");
}

namespace {

// Why a tab of the record is not offered: it would show nothing.
com::String emptyTab(const com::String& text)
{
    return com::String::formatted("There are no %s to show.", framework::localize(text).cString());
}

}  // namespace

void FormWriter::writeOptionLinks(const LinkRule& rule, int current, int value, const com::String& text, bool enabled)
{
    optionSeparator();
    qv::RememberFont font(_write);
    font.set(win::Font::plainByStep(_optionStep));
    // The option already chosen is plain text. The others are links that share _optionAction and
    // are told apart by the number set on each.
    if (value == current) {
        _write->textString(localized(text));
    } else {
        qv::Link* link = WriterLinks::open(*_write);
        link->action() = _optionAction;
        setLinkNumber(link, value);
        _write->textString(localized(text));
        _write->endLink();
        optionFollows(*link, rule, text, enabled);
    }
    _optionRow = true;
}

void FormWriter::optionFollows(qv::Link& link, const LinkRule& rule, const com::String& text, bool enabled)
{
    // A tab with nothing to show says so, unless its right already greys it (which it then says).
    if (!enabled && !rule.greys()) {
        disableFor(link, text, emptyTab(text));
        return;
    }
    // Reached when the option is enabled or its rule greys it. The rule's refusal thus wins over
    // the message about an empty tab when both apply.
    link.setEnabled(enabled);
    if (rule.greys())
        link.setGreyed(true);
    guardLink(link, rule, text);
}

void FormWriter::writeOptionLinkFor(const LinkRule& rule, com::Object* currentObject, com::Object* object,
                                    const com::String& text, bool enabled)
{
    optionSeparator();
    qv::RememberFont font(_write);
    font.set(win::Font::plainByStep(_optionStep));
    // Compares the pointers, not the contents: an equal but separate object is still written as a
    // link, and two nulls count as the current option.
    if (object == currentObject) {
        _write->textString(localized(text));
    } else {
        qv::Link* link = WriterLinks::open(*_write);
        link->action() = _optionAction;
        link->setParameterObject(object);
        _write->textString(localized(text));
        _write->endLink();
        optionFollows(*link, rule, text, enabled);
    }
    _optionRow = true;
}

// Measures a strip before it is written, with the same fonts and localized texts as the option
// writers, so step must equal the _optionStep used for writing. With texts 40 and 60 wide, a
// separator of 12 and "More" 30 wide, the result is 40 + 12 + 60 = 112, or 112 + 12 + 30 + 10 =
// 164 with more set.
int FormWriter::optionStripWidth(const std::vector<com::String>& texts, bool more, int step) const
{
    win::Font* plain = win::Font::plainByStep(step);
    const int separator = win::Font::boldByStep(step)->width(" | ");
    int width = 0;
    for (const com::String& text : texts)
        width += (width == 0 ? 0 : separator) + plain->width(localized(text));
    // "More" is measured unlocalized because writeMoreLink writes it that way; changing one means
    // changing the other.
    if (more)
        width += (width == 0 ? 0 : separator) + plain->width("More") + MoreGap;
    return width;
}

void FormWriter::writeMoreLink(const LinkRule& rule)
{
    optionSeparator();
    qv::RememberFont font(_write);
    font.set(win::Font::plainByStep(_optionStep));
    qv::Link* link = WriterLinks::open(*_write);
    link->action() = _optionAction;
    _write->text("More");
    // Passing true for enabled means that only the rule can grey this link; the message about an
    // empty tab never applies to it.
    optionFollows(*link, rule, com::String("More"), true);
    // The link ends with a gap of 10 after it.
    _write->endLink();
    _write->horizontalSkip(MoreGap);
    _optionRow = true;
}

}  // namespace fabrication
