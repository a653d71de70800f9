#include "entries/SectWriter.h"

#include <cstdarg>

#include "WriterLinks.h"
#include "WriterSupport.h"
#include "core/comException.h"
#include "entries/Entry.h"
#include "entries/FabricationApplication.h"
#include "entries/GridEntry.h"
#include "entries/GridWriter.h"
#include "records/Value.h"
#include "schema/Localize.h"
#include "schema/ModelOfTableField.h"
#include "ui/winFont.h"

namespace fabrication {

namespace {

constexpr int HeadingIndent = 20;
constexpr int HangingIndent = 20;
// The gap after a link that more text follows on its line.
constexpr int LinkGap = 10;

using writing::formatted;

com::String titleOf(ValueEntry& entry) { return framework::localize(writing::caption(entry.value())); }

}  // namespace

SectWriter::SectWriter() : _write(qv::Write::create()) {}

SectWriter::~SectWriter() { _write->close(); }

void SectWriter::startParagraph(int firstIndent, int wrapIndent, int alignment)
{
    _write->close();
    _write->newPara(sect(), false);
    _write->setLeftIndent(firstIndent);
    _write->setWrapIndent(wrapIndent);
    _write->setAlignment(alignment);
}

qv::Grid* SectWriter::beginParagraph(int alignment, int selectionMode)
{
    _lastLink.clear();
    _lastGreyed.clear();
    _paragraphOpen = false;
    startParagraph(0, 0, alignment);
    return _write->grid(selectionMode);
}

void SectWriter::openParagraph()
{
    startParagraph(_indent, _indent, qv::Para::Left);
    _paragraphOpen = true;
}

void SectWriter::ensureParagraph()
{
    if (!_paragraphOpen)
        openParagraph();
}

void SectWriter::headingIn(int step, const com::String& text)
{
    _lastLink.clear();
    _lastGreyed.clear();
    startParagraph(0, 0, qv::Para::Left);
    _write->boldFontByStep(step);
    _write->textString(framework::localize(text));
    _write->plainFont(1000);
    _paragraphOpen = false;
    _indent = HeadingIndent;
}

void SectWriter::heading(const com::String& text) { headingIn(4, text); }

void SectWriter::headingFormat(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    com::String text = formatted(format, arguments);
    va_end(arguments);
    heading(text);
}

void SectWriter::subheading(const com::String& text) { headingIn(3, text); }

void SectWriter::subheadingFormat(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    com::String text = formatted(format, arguments);
    va_end(arguments);
    subheading(text);
}

void SectWriter::headingLinkAligned(const LinkRule& rule, const com::String& text, int alignment)
{
    startParagraph(0, 0, alignment);
    _write->boldFontByStep(4);
    qv::Link* link = WriterLinks::open(*_write);
    _write->textString(framework::localize(text));
    _write->endLink();
    _write->plainFont(1000);
    _lastLink.clear();
    _lastGreyed.clear();
    if (rule.greys()) {
        link->setGreyed(true);
        _lastGreyed = link;
    } else {
        _lastLink = link;
    }
    guardLink(*link, rule, text);
    _paragraphOpen = false;
    _indent = HeadingIndent;
}

void SectWriter::bullet()
{
    _lastLink.clear();
    _lastGreyed.clear();
    startParagraph(0, HangingIndent, qv::Para::Justified);
    _write->windingsFont(1000);
    _write->character('\x9F');
    _write->plainFont(1000);
    _write->indentSpace();
    _paragraphOpen = true;
    _indent = HangingIndent;
}

void SectWriter::leadItem(const com::String& text)
{
    _lastLink.clear();
    _lastGreyed.clear();
    startParagraph(0, HangingIndent, qv::Para::Justified);
    _write->boldFont(1000);
    _write->textString(text);
    _write->plainFont(1000);
    _write->indentSpace();
    _paragraphOpen = true;
    _indent = HangingIndent;
}

void SectWriter::writeText(const com::String& text)
{
    ensureParagraph();
    _write->textString(framework::localize(text));
}

void SectWriter::writeCText(const char* characters) { writeText(com::String(characters)); }

void SectWriter::writeFormat(const char* format, ...)
{
    if (format == nullptr)
        return;
    va_list arguments;
    va_start(arguments, format);
    com::String text = formatted(format, arguments);
    va_end(arguments);
    writeText(text);
}

void SectWriter::writeBoldText(const com::String& text)
{
    ensureParagraph();
    qv::RememberFont font(_write);
    font.set(win::Font::asBold(_write->font()));
    _write->textString(framework::localize(text));
}

void SectWriter::writeBoldFormat(const char* format, ...)
{
    if (format == nullptr)
        return;
    va_list arguments;
    va_start(arguments, format);
    com::String text = formatted(format, arguments);
    va_end(arguments);
    writeBoldText(text);
}

void SectWriter::breakLine()
{
    if (_paragraphOpen)
        _write->lineBreak();
}

void SectWriter::linkFormat(const LinkRule& rule, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    com::String text = formatted(format, arguments);
    va_end(arguments);
    writeLink(rule, false, text, 0);
}

void SectWriter::writeLink(const LinkRule& rule, bool close, const com::String& text, int shortcut)
{
    ensureParagraph();
    _lastLink.clear();
    _lastGreyed.clear();
    const bool greyed = rule.greys();
    if (!writing::showItem(greyed))
        return;
    qv::Link* link = WriterLinks::open(*_write, greyed ? 0 : shortcut);
    _write->textString(framework::localize(text));
    _write->endLink();
    if (greyed) {
        link->setGreyed(true);
        link->setShortCut(shortcut);
        link->setAnswersKey(shortcut != 0);
        _lastGreyed = link;
    } else {
        _lastLink = link;
    }
    guardLink(*link, rule, text);
    if (!close)
        _write->horizontalSkip(LinkGap);
}

void SectWriter::writeLinkLine(const LinkRule& rule, bool close, const com::String& text, int shortcut)
{
    openParagraph();
    writeLink(rule, close, text, shortcut);
}

void SectWriter::linkLineFormat(const LinkRule& rule, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    com::String text = formatted(format, arguments);
    va_end(arguments);
    writeLinkLine(rule, true, text, 0);
}

void SectWriter::setShortcut(int key)
{
    if (_lastGreyed && key != 0) {
        if (_lastGreyed->shortCut() != 0)
            throw e::Assertion("0==_link->shortCut()", __FILE__, __LINE__);
        _lastGreyed->setShortCut(key);
        _lastGreyed->setAnswersKey(true);
        return;
    }
    if (!_lastLink || key == 0)
        return;
    if (_lastLink->shortCut() != 0)
        throw e::Assertion("0==_link->shortCut()", __FILE__, __LINE__);
    _lastLink->setShortCut(key);
    _write->shortCutKey(key, true);
}

void SectWriter::writeEntryTitle(ValueEntry& entry)
{
    ensureParagraph();
    _write->textString(titleOf(entry));
}

void SectWriter::writeField(ValueEntry& entry)
{
    ensureParagraph();
    entry.makeField(_write);
}

void SectWriter::writeFieldThenTitle(ValueEntry& entry)
{
    writeField(entry);
    _write->text(" ");
    _write->textString(titleOf(entry));
}

void SectWriter::writeTitleThenField(ValueEntry& entry)
{
    writeEntryTitle(entry);
    _write->text(" ");
    entry.makeField(_write);
}

void SectWriter::writeFieldParagraph(ValueEntry& entry)
{
    _lastLink.clear();
    _lastGreyed.clear();
    startParagraph(0, 0, qv::Para::Left);
    entry.makeField(_write);
    _indent = 0;
    _paragraphOpen = false;
}

com::Progress* SectWriter::writeProgress()
{
    _lastLink.clear();
    _lastGreyed.clear();
    startParagraph(0, 0, qv::Para::Left);
    _paragraphOpen = false;
    return _write->progress();
}

void SectWriter::writeGrid(GridEntry& entry, int alignment)
{
    qv::Grid* grid = beginParagraph(alignment, entry.selectionMode());
    entry.setGrid(grid, true);
}

void SectWriter::openGridWriterAligned(GridWriter& writer, int alignment)
{
    GridEntry* entry = writer.entry();
    qv::Grid* grid = beginParagraph(alignment, entry->selectionMode());
    entry->setGrid(grid, false);
}

// ---- ColumnWriter ------------------------------------------------------------------------------

ColumnWriter::ColumnWriter(SectWriter& writer, int columnCount) : _columnCount(columnCount)
{
    if (columnCount <= 0)
        throw e::Assertion("columnCount>0", __FILE__, __LINE__);
    _grid = writer.beginParagraph(qv::Para::Justified, 1);
    _lay = qv::Lay::create();
    _lay->addBlock(_grid, qv::Block::Band);
}

qv::Sect* ColumnWriter::sect()
{
    if (_column == nullptr)
        _column = _lay->cell(1, 1);
    return _column;
}

qv::Grid* ColumnWriter::beginParagraph(int alignment, int selectionMode)
{
    _lastLink.clear();
    _lastGreyed.clear();
    _paragraphOpen = false;
    _write->close();
    com::Retained<qv::Write> own = qv::Write::create();
    own->newPara(sect(), false);
    own->setAlignment(alignment);
    qv::Grid* grid = own->grid(selectionMode);
    own->close();
    return grid;
}

void ColumnWriter::nextColumn()
{
    _write->close();
    _paragraphOpen = false;
    _lastLink.clear();
    _lastGreyed.clear();
    _column = nullptr;
    if (++_columnIndex >= _columnCount) {
        _lay->nextRow();
        _columnIndex = 0;
    }
}

void ColumnWriter::nextRow()
{
    _write->close();
    _paragraphOpen = false;
    _lastLink.clear();
    _lastGreyed.clear();
    _lay->nextRow();
    _column = nullptr;
    _columnIndex = 0;
}

}  // namespace fabrication
