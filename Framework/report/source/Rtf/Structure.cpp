// Reading an RTF template's tokens into the document's tree.
//
// The reader follows the shapes that word processors write: a header of tables and settings, then
// sections of header and footer groups, paragraphs and tables. It tracks the group depth itself,
// so every node knows how many groups are open where it starts and ends. Each loop either takes a
// token or ends its node, and a closing brace is taken only by the group it closes, so any input
// ends in a tree or in a failure that names the token and the text around it.
#include "core/comException.h"
#include "report/RtfReportDocument.h"
#include "schema/FrameworkAssertion.h"

namespace framework {

namespace {

char const* const rtfStructureSource = "Framework/source/Report/Rtf/Structure";

using Kind = RtfReportToken::Kind;

}  // namespace

// The parser lives only for this call; the nodes it makes are added to the document, which keeps
// them.
void RtfReportStructure::build(RtfReportDocument* document)
{
    RtfReportStructure parser(document);
    parser.parse();
}

void RtfReportStructure::fail(const char* message) { throw e::Failure(message); }

// For places where the document must go on. Where its end is allowed, the code asks _lexer.next()
// itself and tests the result.
void RtfReportStructure::next()
{
    if (!_lexer.next())
        fail("Unexpected end of document");
}

void RtfReportStructure::parse()
{
    try {
        const char* begin = _document->textBegin();
        const char* end = _document->textEnd();
        // An empty file is a file the user chose, not a fault of ours.
        if (!begin || end <= begin)
            fail("File is not of type Rich Text Format");
        _lexer.start(begin, end);
        // The document's own brace is taken here without pushGroup(), so depth 0 means inside that
        // group, and a closing brace at depth 0 ends the document.
        if (!_lexer.next() || _token.kind != Kind::Open || !_lexer.next() || _token.kind != Kind::Rtf)
            fail("File is not of type Rich Text Format");
        // A file that stops right after \rtf skips the body and is reported below as having no
        // sections.
        if (_lexer.next())
            readBody();
        if (!_document->RtfReportDocument::Sections::first())
            fail("Report template has no sections!");
    } catch (com::Exception& exception) {
        const char* begin = _document->textBegin();
        const char* end = _document->textEnd();
        // A failure can come before the first token was read, when the token has no position yet;
        // the report then points at the start of the text.
        const char* start = _token.start && begin && _token.start >= begin ? _token.start : begin;
        const char* tokenEnd = _token.end && _token.end >= start ? _token.end : start;
        int offset = static_cast<int>(start - begin);
        // At most 16 bytes are shown on either side, fewer near the ends: at offset 5 only 5 bytes
        // come before, so the pointer never leaves the text.
        int before = offset < 16 ? offset : 16;
        int left = static_cast<int>(end - tokenEnd);
        int after = left < 16 ? left : 16;
        exception.beginContext();
        exception.add("Structure of template is invalid");
        exception.add(" - Template: %s", _document->name().cString());
        // The length must go with the pointer, since the token is a slice of the text with no
        // terminator of its own.
        exception.add(" - Token: %s, \"%.*s\"", RtfReportToken::kindName(_token.kind),
                      static_cast<int>(tokenEnd - start), start ? start : "");
        exception.add(" - At: %08x (%d)", offset, offset);
        exception.add(" - Before: \"%.*s\"", before, start ? start - before : "");
        exception.add(" - After: \"%.*s\"", after, tokenEnd ? tokenEnd : "");
        // Rethrows the caught object itself, so the context added above travels with it.
        throw;
    }
}

void RtfReportStructure::skipGroup()
{
    // The caller has already pushed the group to be skipped. In {\*\x{y}} the depth is 1 on entry,
    // the inner pair goes to 2 and back, and the last brace drops it to 0, which ends the loop.
    int depth = _topOfStack;
    for (;;) {
        if (_token.kind == Kind::Close) {
            popGroup();
            // Returns with the closing brace popped but still the current token, so callers follow
            // with next().
            if (_topOfStack < depth)
                return;
        } else if (_token.kind == Kind::Open) {
            pushGroup();
        }
        // Running out of text is not reported here; the next() that callers make afterwards does
        // that.
        if (!_lexer.next())
            return;
    }
}

void RtfReportStructure::skipBorderWords()
{
    // The word that names the border goes first, whatever its kind, then the words that describe
    // it. The token after them is left for the caller.
    do
        next();
    while (_token.kind == Kind::BorderDef);
}

// Tells a brace that ends the current container from one that closes a group inside it. In a
// footer whose floor is 1, a brace at depth 1 ends the footer and one at depth 2 does not.
bool RtfReportStructure::atContainerClose() const { return _token.kind == Kind::Close && _topOfStack <= _floor; }

void RtfReportStructure::closeGroupOpenedSince(int depth)
{
    // Takes at most one brace, and only for a group opened inside the node. In {text\par} the
    // paragraph starts at depth 0 and stands at 1 after \par, so the brace still belongs to it and
    // its end is back at depth 0.
    if (_token.kind == Kind::Close && _topOfStack > depth && _topOfStack > _floor) {
        next();
        popGroup();
    }
}

void RtfReportStructure::checkProgress(const char* before)
{
    // An unchanged position means that a pass took no token and the caller's loop would never end.
    // A stray \cell outside a table does this: the paragraph stops before it and nobody takes it.
    if (_token.start == before)
        fail("Unexpected token in Paragraph");
}

void RtfReportStructure::placeSentence(RtfReportSentence* sentence)
{
    // Counting goes on from where the last call stopped, so the text is scanned once in all. This
    // needs sentences to arrive in document order.
    if (!_counted)
        _counted = _lineStart = _document->textBegin();
    const char* at = sentence->start();
    for (; _counted < at; ++_counted) {
        // CR followed by LF counts once, at the LF; a CR alone counts too. Looking one byte ahead
        // stays inside the text, because _counted lies before the sentence.
        bool lineEnd = *_counted == '\n' || (*_counted == '\r' && _counted[1] != '\n');
        if (lineEnd) {
            ++_line;
            _lineStart = _counted + 1;
        }
    }
    // Columns start at 1: a sentence at the first byte of a line has column 1.
    sentence->setLineAndColumn(_line, static_cast<int>(at - _lineStart) + 1);
}

void RtfReportStructure::readBody()
{
    for (bool header = true; header;) {
        switch (_token.kind) {
        // None of these tokens is taken: they belong to the first section, or end the document.
        case Kind::Close:
        case Kind::Pard:
        case Kind::Sectd:
        case Kind::SectFormat:
        case Kind::Trowd: header = false; break;
        case Kind::Open:
            pushGroup();
            next();
            // Before the first section a group must be a table or a setting to skip. Printable
            // text here means the header is malformed.
            if (_token.kind != Kind::Skip && _token.kind != Kind::Star)
                fail("Unexpected token (after open) in base level");
            skipGroup();
            next();
            break;
        case Kind::Keyword: next(); break;
        default: fail("Unexpected token looking for first section");
        }
    }
    while (!atContainerClose())
        readSection();
    if (_topOfStack != 0)
        fail("can this happen????");
}

void RtfReportStructure::readSection()
{
    // The section starts at the current token, so the format words read below lie inside its
    // range.
    RtfReportSection* section = _document->addSection(_token.start, _topOfStack);
    for (bool head = true; head;) {
        switch (_token.kind) {
        case Kind::Open: {
            int after = _lexer.peekKind(false);
            if (after == Kind::Footer) {
                // Position and depth are noted before the group is pushed, so the footer node
                // starts outside its own braces.
                const char* brace = _token.start;
                int depth = _topOfStack;
                pushGroup();
                next();
                readFooter(section, brace, depth);
                next();
            } else if (after == Kind::Skip || after == Kind::Star) {
                pushGroup();
                next();
                skipGroup();
                next();
            } else if (after == Kind::TextFormat) {
                // The brace is left in place, because this group is the start of the first
                // paragraph.
                head = false;
            } else {
                fail("Unexpected token (after open) in section");
            }
            break;
        }
        case Kind::BorderDef:
        case Kind::Keyword:
        case Kind::Sectd: next(); break;
        case Kind::SectFormat:
            // A border is followed by words of its own kind, which this switch would reject, so
            // they are taken together.
            if (_token.subKind == 1)
                skipBorderWords();
            else
                next();
            break;
        case Kind::RowDef:
            // \ltrrow is accepted only directly before \trowd; the table then starts at the
            // \trowd.
            if (!_token.matches("\\ltrrow") || _lexer.peekKind(false) != Kind::Trowd)
                fail("Unexpected token in Section");
            next();
            head = false;
            break;
        case Kind::Line:
        case Kind::Pard:
        case Kind::Trowd: head = false; break;
        default: fail("Unexpected token in Section");
        }
    }
    for (;;) {
        if (_token.kind == Kind::Sect) {
            next();
            // When \sect stands in a group, as in {\sect}, the closing brace goes with this
            // section, so the next one starts outside the group.
            if (_token.kind == Kind::Close && _topOfStack > 0) {
                next();
                popGroup();
            }
            break;
        }
        // Not taken: \sectd opens the next section and the brace belongs to the container.
        if (_token.kind == Kind::Sectd || atContainerClose())
            break;
        readContent(section);
    }
    section->setEnd(_token.start, _topOfStack);
}

void RtfReportStructure::readContent(RtfReportParagraphContainer* container)
{
    const char* before = _token.start;
    Start start;
    bool inTable = false;
    if (_token.kind == Kind::Trowd) {
        readTable(container, inTable, start);
    } else {
        // Whether this is a paragraph or a table shows only at \intbl, which may stand behind
        // other format words, so the start is scanned first and handed on.
        scanParagraphStart(inTable, start);
        if (inTable)
            readTable(container, inTable, start);
    }
    // Also true after a table that scanned the start of the paragraph behind it; that start is
    // used here instead of being read twice.
    if (start.started)
        readParagraph(container, start);
    checkProgress(before);
}

void RtfReportStructure::readFooter(RtfReportSection* section, const char* position, int depthAtHead)
{
    RtfReportFooter* footer = section->addFooter(position, depthAtHead);
    next();
    if (_token.matches("\\ltrpar"))
        next();
    if (_token.kind == Kind::RowDef && _token.matches("\\ltrrow"))
        next();
    int floor = _floor;
    // The footer's own depth becomes the floor, so its content cannot take the closing brace. The
    // old floor comes back before that brace is popped.
    _floor = _topOfStack;
    while (!atContainerClose())
        readContent(footer);
    _floor = floor;
    popGroup();
    // The end lies behind the closing brace, which is still the current token; the caller steps
    // over it.
    footer->setEnd(_token.end, _topOfStack);
    FRAMEWORK_CHECK(_topOfStack == depthAtHead, "_topOfStack==depthAtHead", rtfStructureSource);
}

void RtfReportStructure::scanParagraphStart(bool& inTable, Start& start)
{
    // Position and depth are kept from before the scan, so that the node made from them covers the
    // format words and the groups opened here.
    start.position = _token.start;
    start.depth = _topOfStack;
    start.started = true;
    for (;;) {
        switch (_token.kind) {
        case Kind::Pard:
            // \pard resets the paragraph, so an earlier \intbl no longer counts: \intbl\pard gives
            // false, \pard\intbl gives true.
            inTable = false;
            next();
            break;
        case Kind::Intbl:
            inTable = true;
            next();
            break;
        case Kind::Open: {
            int after = _lexer.peekKind(true);
            // Left untaken, since such a group is content and readSentence() deals with it.
            if (after == Kind::Star || after == Kind::Object)
                return;
            pushGroup();
            next();
            if (after == Kind::ParSkip) {
                skipGroup();
                next();
            }
            break;
        }
        case Kind::Close:
            if (atContainerClose())
                return;
            popGroup();
            next();
            break;
        case Kind::BorderDef:
        case Kind::Keyword:
        case Kind::TextFormat:
            if (_token.kind == Kind::TextFormat && _token.subKind == 1)
                skipBorderWords();
            else
                next();
            break;
        // The first content token or end mark finishes the scan and stays current for the caller.
        case Kind::Cell:
        case Kind::Char:
        case Kind::Line:
        case Kind::Page:
        case Kind::Par:
        case Kind::Quote:
        case Kind::Row:
        case Kind::Sect:
        case Kind::Start:
        case Kind::Text:
        case Kind::Trowd: return;
        default: fail("Unexpected token in Paragraph");
        }
    }
}

void RtfReportStructure::readParagraph(RtfReportParagraphContainer* container, Start& start)
{
    FRAMEWORK_CHECK(container, "container!=0", rtfStructureSource);
    if (!start.started) {
        bool inCell = container->isInCell();
        // A paragraph in a cell inherits the table state. Only a \pard without a new \intbl loses
        // it, and that is an error here.
        bool inTable = inCell;
        scanParagraphStart(inTable, start);
        if (inCell && !inTable)
            fail("Expecting \\intbl in Cell");
        if (!inCell && inTable)
            fail("Unexpected \\intbl in Paragraph");
    }
    RtfReportParagraph* paragraph = container->addParagraph(start.position, start.depth);
    for (bool more = true; more;) {
        switch (_token.kind) {
        case Kind::Page: paragraph->clearStatementOnly(); [[fallthrough]];
        case Kind::Line:
        case Kind::Par:
            // The end mark is part of the paragraph, as is a brace right behind it that closes a
            // group opened in it.
            next();
            if (_token.kind == Kind::RowDef && _token.matches("\\ltrrow"))
                next();
            closeGroupOpenedSince(start.depth);
            more = false;
            break;
        case Kind::Close:
            if (atContainerClose())
                more = false;
            else
                readSentence(paragraph);
            break;
        // These end the paragraph without being taken; the cell, row or section around it acts on
        // them.
        case Kind::BorderDef:
        case Kind::Cell:
        case Kind::Keyword:
        case Kind::Row:
        case Kind::Sect:
        case Kind::Sectd:
        // A \pard in the middle of a paragraph starts the next one.
        case Kind::Pard: more = false; break;
        default: readSentence(paragraph);
        }
    }
    paragraph->setEnd(_token.start, _topOfStack);
    // The start is used up, so the next paragraph has to scan its own.
    start.started = false;
}

void RtfReportStructure::readSentence(RtfReportParagraph* paragraph)
{
    FRAMEWORK_CHECK(paragraph, "paragraph!=0", rtfStructureSource);
    RtfReportSentence* sentence = paragraph->addSentence(_token.start, _topOfStack);
    // Only a Start as the first token makes a statement. A Start met later ends this sentence, so
    // text before a statement becomes a sentence of its own.
    if (_token.kind == Kind::Start) {
        placeSentence(sentence);
        sentence->beginStatement();
        next();
    }
    for (;;) {
        switch (_token.kind) {
        case Kind::Text:
            // Text is stored in a simple form: \tab as a blank, any other word of this kind as a
            // tilde.
            sentence->addCharacter(_token.matches("\\tab") ? ' ' : '~');
            next();
            // In this switch continue goes on with the sentence, while break leaves the switch and
            // then the loop, which ends the sentence.
            continue;
        case Kind::Quote:
            sentence->addCharacter('\'');
            next();
            continue;
        case Kind::Char:
            sentence->addCharacter(*_token.start);
            next();
            continue;
        case Kind::Open: {
            pushGroup();
            int after = _lexer.peekKind(false);
            next();
            if (after == Kind::Object || after == Kind::ParSkip || after == Kind::Star) {
                // The skipped group adds no characters, so the sentence must be told separately
                // that it is not blank.
                sentence->clearBlank();
                skipGroup();
                next();
            }
            continue;
        }
        case Kind::Close:
            if (atContainerClose())
                break;
            popGroup();
            next();
            continue;
        case Kind::TextFormat:
            if (_token.subKind == 1)
                skipBorderWords();
            else
                next();
            continue;
        case Kind::Sectd:
            next();
            while (_token.kind == Kind::SectFormat) {
                if (_token.subKind == 1)
                    skipBorderWords();
                else
                    next();
            }
            continue;
        case Kind::End: {
            if (!sentence->isStatement())
                fail("End token without matching Start");
            // Saved before next() overwrites the token, so the statement's range includes its end
            // mark.
            const char* brace = _token.end;
            next();
            sentence->setEnd(brace, _topOfStack);
            return;
        }
        case Kind::BorderDef:
        case Kind::Cell:
        case Kind::Line:
        case Kind::Page:
        case Kind::Par:
        case Kind::Pard:
        case Kind::Row:
        case Kind::Sect:
        case Kind::Start: break;
        default: fail("Unexpected token in Sentence");
        }
        break;
    }
    sentence->setEnd(_token.start, _topOfStack);
}

void RtfReportStructure::readTable(RtfReportParagraphContainer* container, bool& inTable, Start& start)
{
    FRAMEWORK_CHECK(container, "container!=0", rtfStructureSource);
    RtfReportTable* table = start.started ? container->addTable(start.position, start.depth)
                                          : container->addTable(_token.start, _topOfStack);
    // Forgets the previous table's definition, so that a row cannot pick up a setting from another
    // table.
    _lastSetting = nullptr;
    RtfReportRow* lastRow = nullptr;
    for (;;) {
        if (_token.kind == Kind::Trowd) {
            readRowDefinition(table);
            // Anything scanned ahead of the definition is already inside the table, so the next
            // row scans a fresh start.
            start.started = false;
            continue;
        }
        if (_token.kind == Kind::Pard)
            inTable = false;
        else if (_token.kind == Kind::Sect || _token.kind == Kind::Close)
            break;
        if (!start.started) {
            scanParagraphStart(inTable, start);
            // \row\pard\trowd: the next row's definition after a paragraph reset, as LibreOffice
            // writes a table's rows; the table goes on.
            if (!inTable && _token.kind == Kind::Trowd) {
                start.started = false;
                continue;
            }
        }
        if (!inTable)
            break;
        lastRow = readRow(table, start);
        // Each further row has to show its own \intbl; otherwise the table ends and the scanned
        // start is left for the paragraph behind it.
        inTable = false;
    }
    // The scanned start belongs to what follows, so the table ends where that begins, not at the
    // current token.
    if (start.started)
        table->setEnd(start.position, start.depth);
    else if (lastRow)
        // The run copies up to the table's end after its rows: it may not lie inside the last.
        table->setEnd(lastRow->end(), lastRow->endDepth());
    else
        table->setEnd(_token.start, _topOfStack);
}

RtfReportRow* RtfReportStructure::readRow(RtfReportTable* table, Start& start)
{
    FRAMEWORK_CHECK(table, "table!=0", rtfStructureSource);
    FRAMEWORK_CHECK(start.started, "start.started", rtfStructureSource);
    RtfReportRow* row = table->addRow(start.position, start.depth);
    // Rows with no definition of their own share the latest one, as RTF keeps row settings until
    // the next \trowd.
    row->setSetting(_lastSetting);
    // Kept apart because start is overwritten for each later cell.
    int depth = start.depth;
    for (;;) {
        if (!start.started) {
            // Later cells inherit the table state; only a \pard without \intbl clears it.
            bool inTable = true;
            scanParagraphStart(inTable, start);
            if (!inTable)
                fail("Expecting \\intbl in Row");
        }
        if (_token.kind == Kind::Row)
            break;
        if (_token.kind == Kind::Trowd) {
            // A definition repeated before \row is passed over, as the row keeps the setting from
            // its head.
            skipRowDefinition();
            if (_token.kind != Kind::Row)
                fail("Expecting \\row after \\trowd section at end of row");
            break;
        }
        readCell(row, start);
    }
    next();
    if (_token.kind == Kind::RowDef && _token.matches("\\ltrrow"))
        next();
    closeGroupOpenedSince(depth);
    row->setEnd(_token.start, _topOfStack);
    // A start scanned just before \row lies inside this row and must not be used for the next one.
    start.started = false;
    return row;
}

void RtfReportStructure::readCell(RtfReportRow* row, Start& start)
{
    FRAMEWORK_CHECK(row, "row!=0", rtfStructureSource);
    FRAMEWORK_CHECK(start.started, "start.started", rtfStructureSource);
    RtfReportCell* cell = row->addCell(start.position, start.depth);
    int depth = start.depth;
    // The body runs before the test, so even an empty cell gets one paragraph. For a\par b\cell it
    // runs twice: the first paragraph ends behind \par, the second before \cell.
    do {
        const char* before = _token.start;
        readParagraph(cell, start);
        if (_token.kind != Kind::Cell)
            checkProgress(before);
    } while (_token.kind != Kind::Cell);
    // \cell is taken by the cell, not the paragraph, and with it a brace that closes a group
    // opened since the cell began.
    next();
    closeGroupOpenedSince(depth);
    cell->setEnd(_token.start, _topOfStack);
    start.started = false;
}

void RtfReportStructure::readRowDefinition(RtfReportTable* table)
{
    FRAMEWORK_CHECK(table, "table!=0", rtfStructureSource);
    com::Retained<RtfReportRowFormat> format = RtfReportRowFormat::create();
    com::Retained<RtfReportCellFormat> cell = RtfReportCellFormat::create();
    RtfReportRowSetting* setting = table->addRowSetting(_token.start, _topOfStack);
    next();
    while (_token.kind == Kind::RowDef) {
        switch (_token.subKind) {
        // readBorder() stops on the first token after the border, so continue avoids the next()
        // below, which would lose that token.
        case 1: readBorder(format->border(_token.value)); continue;
        case 2: format->gap = _token.parameter; break;
        case 3: format->header = true; break;
        case 4: format->keep = true; break;
        case 5: format->left = _token.parameter; break;
        case 6: format->height = _token.parameter; break;
        default: break;
        }
        next();
    }
    while (_token.kind == Kind::CellDef) {
        switch (_token.subKind) {
        case 1:
            // Tested before addCell(), whose own check would report an internal fault and not a
            // limit of the template.
            if (format->cellCount() == RtfReportRowFormat::maximumCells)
                fail("Table rows may have at most 32 cells");
            cell->rightEdge = _token.parameter;
            // \cellx comes after the words of its cell, so the cell is complete here. The row
            // holds it before the variable moves on to a blank one.
            format->addCell(cell.get());
            cell = RtfReportCellFormat::create();
            break;
        case 2: readBorder(cell->border(_token.value)); continue;
        case 3: cell->mergeFirst = true; break;
        case 4: cell->merge = true; break;
        case 5: cell->shading = _token.parameter; break;
        case 6: cell->textFlow = _token.value; break;
        case 7: cell->verticalAlignment = _token.value; break;
        case 8: cell->verticalMergeFirst = true; break;
        case 9: cell->verticalMerge = true; break;
        default: break;
        }
        next();
    }
    if (_token.kind == Kind::Table)
        fail("Unexpected table token");
    setting->setEnd(_token.start, _topOfStack);
    // The document gets the finished format and returns the one to use, so no field may be changed
    // after this point.
    setting->setFormat(_document->internRowFormat(*format));
    _lastSetting = setting;
}

void RtfReportStructure::skipRowDefinition()
{
    next();
    // Follows the same order as readRowDefinition(), row words and then cell words, with borders
    // under subkind 1 for rows and 2 for cells. A change to one must be made in the other.
    while (_token.kind == Kind::RowDef) {
        if (_token.subKind == 1)
            skipBorderWords();
        else
            next();
    }
    while (_token.kind == Kind::CellDef) {
        if (_token.subKind == 2)
            skipBorderWords();
        else
            next();
    }
    if (_token.kind == Kind::Table)
        fail("Unexpected table token");
}

// Enters on the word that names the edge and leaves on the first token that does not describe the
// line. Fields without a word keep their values.
void RtfReportStructure::readBorder(RtfReportBorderFormat& border)
{
    next();
    while (_token.kind == Kind::BorderDef) {
        switch (_token.subKind) {
        case 1: border.colour = _token.parameter; break;
        case 2: border.style = _token.value; break;
        case 3: border.width = _token.parameter; break;
        case 4: border.space = _token.parameter; break;
        default: break;
        }
        next();
    }
}

}  // namespace framework
