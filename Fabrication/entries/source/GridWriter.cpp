/*
 * Fills a grid with rows, cells and content. The layout object places blocks and cells, while the
 * write object puts text, links and fields into the open paragraph. The order is row, then cell,
 * then content: starting a row closes the previous paragraph and picks the font, and starting a
 * cell opens a new paragraph. Both steps also forget the last link, so it does not outlive its
 * cell. The destructor closes what is still open.
 */
#include "entries/GridWriter.h"

#include <cstdarg>

#include "WriterLinks.h"
#include "WriterSupport.h"
#include "core/comException.h"
#include "entries/Entry.h"
#include "entries/FormWriter.h"
#include "entries/GridEntry.h"
#include "entries/WriteDisplay.h"
#include "records/Value.h"
#include "schema/Localize.h"
#include "schema/ModelOfTableField.h"
#include "ui/winFont.h"

namespace fabrication {

namespace {

// The title or abbreviation of a value's field, as a column heading.
com::String headingOf(const Value& value, bool abbreviation)
{
    return framework::localize(writing::caption(value, abbreviation));
}

using writing::formatted;

}  // namespace

GridWriter::GridWriter(GridEntry& entry) : _entry(&entry), _lay(qv::Lay::create()), _write(qv::Write::create()) {}

GridWriter::GridWriter(GridEntry* entry) : _entry(entry), _lay(qv::Lay::create()), _write(qv::Write::create())
{
    // Checked at once, because grid() follows the entry pointer without a test.
    if (entry == nullptr)
        throw e::Assertion("grid", __FILE__, __LINE__);
}

GridWriter::~GridWriter()
{
    // A writer that has placed nothing has no paragraph to close.
    if (!_lay->isAtStart())
        _write->close();
    _lay->releaseBlock();
}

qv::Grid* GridWriter::grid() const { return _entry->grid(); }

void GridWriter::endRow()
{
    _write->close();
    _lastLink.clear();
}

// The font is chosen anew for each added row, so the bold of a header row does not carry over into
// the row after it.
void GridWriter::startRow(qv::Block* block, bool header)
{
    if (header)
        _write->boldFont(1000);
    else
        _write->plainFont(1000);
}

// ---- Rows --------------------------------------------------------------------------------------

void GridWriter::addRow()
{
    endRow();
    startRow(_lay->addBlock(grid(), 0), false);
}

void GridWriter::addHeaderRow()
{
    endRow();
    startRow(_lay->addBlock(grid(), 0), true);
}

// The null block stands for "after nothing", which puts the row before the existing ones.
void GridWriter::addRowAtTop()
{
    endRow();
    startRow(_lay->addBlockToGrid(grid(), nullptr, 0, 0, 0), false);
}

void GridWriter::addRowAfterFirst()
{
    endRow();
    qv::Grid* target = grid();
    // In an empty grid firstBlock() is null, so the call becomes the same as in addRowAtTop and
    // the new row is simply the first.
    startRow(_lay->addBlockToGrid(target, target != nullptr ? target->firstBlock() : nullptr, 0, 0, 0), false);
}

void GridWriter::addRowForObject(com::Object* object, int number)
{
    endRow();
    startRow(_lay->addBlockWithParameterObject(grid(), qv::Block::Row, object, number), false);
}

void GridWriter::addRowForIdentity(std::int32_t identity, int number)
{
    endRow();
    startRow(_lay->addBlock(grid(), qv::Block::Row, identity, number), false);
}

void GridWriter::addRowForIdentityAndObject(std::int32_t identity, com::Object* object, int number)
{
    endRow();
    qv::Block* block = _lay->addBlock(grid(), qv::Block::Row, identity, number);
    // The block is created with its identity alone, so the object is attached separately, before
    // any cell is written.
    block->setParameterObject(object);
    startRow(block, false);
}

// Makes a Band block instead of a Row block. It still carries the identity, but code that goes by
// the block type can tell it from a record row.
void GridWriter::addPlainRowForIdentity(std::int32_t identity, int number)
{
    endRow();
    startRow(_lay->addBlock(grid(), qv::Block::Band, identity, number), false);
}

void GridWriter::addPlainRowForIdentityAndObject(std::int32_t identity, com::Object* object, int number)
{
    endRow();
    qv::Block* block = _lay->addBlock(grid(), qv::Block::Band, identity, number);
    block->setParameterObject(object);
    startRow(block, false);
}

// Goes on writing in an existing block. The layout lets go of its current block before taking this
// one. Unlike the methods that add a row, it sets no font, so the caller has to choose one.
void GridWriter::continueRow(qv::Block* block)
{
    if (block == nullptr)
        throw e::Assertion("block", __FILE__, __LINE__);
    endRow();
    _lay->releaseBlock();
    _lay->setBlock(block);
}

// Replaces the content of one row and leaves the rest of the grid alone. The old cells go first,
// or the new ones would be added to them.
void GridWriter::rewriteRow(GridEntry& entry, qv::Block& block, const std::function<void(GridWriter&)>& writing)
{
    block.removeAllCells();
    {
        // The inner scope ends the writer, and with it the last open paragraph, before the block
        // is marked for layout; the new layout thus sees finished content.
        GridWriter writer(entry);
        writer.continueRow(&block);
        writer.setPlainFont();
        writing(writer);
    }
    block.setNeedsLayout();
}

// A row must have been started or continued first; otherwise this throws.
qv::Block* GridWriter::currentRow() const
{
    if (_lay->block() == nullptr)
        throw e::Assertion("_lay->block()", __FILE__, __LINE__);
    return _lay->block();
}

// Stays in the same block, so the next cells form a further line of the same row, in the font
// already set. GridTableWriter relies on this for headings of several lines.
void GridWriter::nextLine()
{
    _write->close();
    _lay->nextRow();
}

void GridWriter::clearRows()
{
    endRow();
    // The layout lets go of its block before the grid drops it, so the writer does not keep hold
    // of a removed row. A new row has to be started before more cells are written.
    _lay->releaseBlock();
    if (qv::Grid* target = grid())
        target->removeAllBlocks();
}

void GridWriter::formInRow(FormWriter& writer, bool adding)
{
    // Fetched first, so that without a row this throws before anything has been closed or handed
    // over.
    qv::Block* block = currentRow();
    // Closed before the form writer takes over the block, so that this writer has no paragraph
    // open in it meanwhile.
    _write->close();
    writer.setBlock(block);
    writer.setAdding(adding);
}

// ---- Cells -------------------------------------------------------------------------------------

void GridWriter::newCellSpanAligned(int alignment, int columns, int rows)
{
    // The previous cell's paragraph is closed before the layout makes the next cell. The alignment
    // is set last because it belongs to the new paragraph.
    _write->close();
    _lastLink.clear();
    qv::Cell* cell = _lay->cell(columns, rows);
    _write->newPara(cell, false);
    _write->setAlignment(alignment);
}

void GridWriter::newCellWide(int numberOfColumns)
{
    if (numberOfColumns < 1)
        throw e::Assertion("numberOfColumns>=1", __FILE__, __LINE__);
    newCellSpan(numberOfColumns, 1);
}

void GridWriter::newIndentedCell(int indent)
{
    if (indent < 0)
        throw e::Assertion("indent>=0", __FILE__, __LINE__);
    newCell();
    // Both indents get the same value, so wrapped lines start under the first line instead of at
    // the cell's edge.
    _write->setLeftIndent(indent);
    _write->setWrapIndent(indent);
}

void GridWriter::writeTextCell(const com::String& text)
{
    newCell();
    writeText(text);
}

void GridWriter::writeRightTextCell(const com::String& text)
{
    newRightCell();
    writeText(text);
}

void GridWriter::writeRightTextCellSpan(int columns, const com::String& text)
{
    newRightCellSpan(columns);
    writeText(text);
}

void GridWriter::writeValueCell(Value& value)
{
    newCell();
    writeValue(value);
}

void GridWriter::writeRightValueCell(Value& value)
{
    newRightCell();
    writeValue(value);
}

void GridWriter::writeFieldCell(EntryWithFocus& entry)
{
    newCell();
    writeField(entry);
}

void GridWriter::writeGreyedValueCell(Value& value)
{
    newCell();
    writeGreyedValue(value);
}

void GridWriter::writeGreyedFieldCell(EntryWithFocus& entry)
{
    newCell();
    writeGreyedField(entry);
}

void GridWriter::writeGreyedTextCell(const com::String& text)
{
    newCell();
    writeGreyedText(text);
}

void GridWriter::writeValueCellMaybeGreyed(bool disabled, Value& value)
{
    newCell();
    writeValueMaybeGreyed(disabled, value);
}

void GridWriter::writeFieldCellMaybeGreyed(bool disabled, EntryWithFocus& entry)
{
    newCell();
    writeFieldMaybeGreyed(disabled, entry);
}

void GridWriter::writeTextCellMaybeGreyed(bool disabled, const com::String& text)
{
    newCell();
    writeTextMaybeGreyed(disabled, text);
}

// ---- Content -----------------------------------------------------------------------------------

void GridWriter::writeText(const com::String& text) { _write->textString(framework::localize(text)); }

void GridWriter::writeFormat(const char* format, ...)
{
    // A null format writes nothing; the cell stays open and empty.
    if (format == nullptr)
        return;
    va_list arguments;
    va_start(arguments, format);
    com::String text = formatted(format, arguments);
    va_end(arguments);
    _write->textString(text);
}

void GridWriter::writeValue(Value& value) { displayValue(value, _write); }

void GridWriter::writeShortValue(Value& value) { displayShortValue(value, _write); }

void GridWriter::writeField(EntryWithFocus& entry) { entry.makeField(_write); }

void GridWriter::writeValueTitle(const Value& value) { _write->textString(headingOf(value, false)); }

void GridWriter::writeValueAbbreviation(const Value& value) { _write->textString(headingOf(value, true)); }

// Writes the value inside a link and applies the rule once the link is closed. The guard needs a
// caption to name the link: an empty one is replaced by the value's own written text.
void GridWriter::writeValueLink(const LinkRule& rule, Value& value, const com::String& caption)
{
    qv::Link* link = WriterLinks::open(*_write);
    displayValue(value, _write);
    _write->endLink();
    link->setGreyed(rule.greys());
    guardLink(*link, rule, !caption.isEmpty() ? caption : writing::writtenText(value));
    _lastLink = link;
}

// The text serves both as the link's content and as the caption handed to the guard.
void GridWriter::writeTextLink(const LinkRule& rule, const com::String& text)
{
    qv::Link* link = WriterLinks::open(*_write);
    writeText(text);
    _write->endLink();
    link->setGreyed(rule.greys());
    guardLink(*link, rule, text);
    _lastLink = link;
}

void GridWriter::writeTextLinkFormat(const LinkRule& rule, const char* format, ...)
{
    if (format == nullptr)
        return;
    va_list arguments;
    va_start(arguments, format);
    com::String text = formatted(format, arguments);
    va_end(arguments);
    // The finished text takes the same path as a plain text link, so it is localized by writeText
    // as well.
    writeTextLink(rule, text);
}

template <class Writing>
void GridWriter::greyed(Writing writing)
{
    // Whatever writing() produces lands inside this label, so greying the label covers text,
    // values and fields alike. The label has to be ended before returning, or the content written
    // next would be greyed with it.
    qv::Label* label = _write->label();
    writing();
    _write->endLink();
    label->setEnabled(false);
}

void GridWriter::writeGreyedValue(Value& value)
{
    greyed([&] { writeValue(value); });
}

void GridWriter::writeGreyedField(EntryWithFocus& entry)
{
    greyed([&] { writeField(entry); });
}

void GridWriter::writeGreyedText(const com::String& text)
{
    greyed([&] { writeText(text); });
}

void GridWriter::writeValueMaybeGreyed(bool disabled, Value& value)
{
    if (disabled)
        writeGreyedValue(value);
    else
        writeValue(value);
}

void GridWriter::writeFieldMaybeGreyed(bool disabled, EntryWithFocus& entry)
{
    if (disabled)
        writeGreyedField(entry);
    else
        writeField(entry);
}

void GridWriter::writeTextMaybeGreyed(bool disabled, const com::String& text)
{
    if (disabled)
        writeGreyedText(text);
    else
        writeText(text);
}

void GridWriter::writeValueBold(Value& value)
{
    // Puts the earlier font back when the method returns, so the bold covers this value and not
    // what follows in the cell.
    qv::RememberFont font(_write);
    font.set(win::Font::bold(1000));
    writeValue(value);
}

void GridWriter::writeFieldBold(EntryWithFocus& entry)
{
    qv::RememberFont font(_write);
    font.set(win::Font::bold(1000));
    writeField(entry);
}

void GridWriter::writeTextBold(const com::String& text)
{
    qv::RememberFont font(_write);
    font.set(win::Font::bold(1000));
    writeText(text);
}

void GridWriter::writeStar()
{
    qv::RememberFont font(_write);
    // The character code below shows as a star only in this symbol font; in a text font the same
    // code is a different character.
    font.set(win::Font::windingsBold(1000));
    _write->character('\xAB');
}

void GridWriter::writeIndentSpace() { _write->indentSpace(); }

void GridWriter::breakLine() { _write->lineBreak(); }

void GridWriter::setAlignment(int alignment) { _write->setAlignment(alignment); }

// Sets the width as a percentage on the section that holds the current paragraph, so a cell has to
// be open. The two checks are separate so that the assertion names the missing part.
void GridWriter::setCellWidth(int width)
{
    qv::Para* para = _write->currentPara();
    if (para == nullptr)
        throw e::Assertion("_write->para()", __FILE__, __LINE__);
    if (para->sect() == nullptr)
        throw e::Assertion("_write->para()->sect()", __FILE__, __LINE__);
    para->sect()->setWidthPercentage(width);
}

void GridWriter::setNoWrap(int limit)
{
    // Like setCellWidth, this acts on the current paragraph and throws when no cell is open.
    if (_write->currentPara() == nullptr)
        throw e::Assertion("_write->para()", __FILE__, __LINE__);
    _write->noWrap(limit);
}

// The font stays in force across cells until it is set again, which the next added row does by
// itself.
void GridWriter::setPlainFont() { _write->plainFont(1000); }

void GridWriter::setBoldFont() { _write->boldFont(1000); }

void GridWriter::setSubheadingFont() { _write->boldFontByStep(3); }

}  // namespace fabrication
