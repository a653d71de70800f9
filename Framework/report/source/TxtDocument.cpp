// The plain-text document: its lines and sentences, the structure check that cuts the template
// into them, and the structure dump.
#include "core/comException.h"
#include "io/comStream.h"
#include "report/TxtReport.h"

namespace framework {

// Attaching a value statement clears the blank mark of the whole line, so execution copies the
// line's white space instead of dropping it. The paragraph is tested because a sentence may not
// belong to one, and a null statement merely empties the field.
void TxtReportSentence::setStatement(ReportStatement* statement)
{
    _statement = statement;
    if (statement && statement->isValue() && paragraph())
        paragraph()->clearBlank();
}

void TxtReportSentence::dealloc()
{
    _statement.clear();
    TxtReportDocumentItem::dealloc();
}

void TxtReportParagraph::dealloc()
{
    // The list holds the remaining reference to each sentence, as readSentence releases its own
    // right after adding, so emptying it here is what lets the sentences go.
    Sentences::removeAll();
    TxtReportDocumentItem::dealloc();
}

TxtReportDocument* TxtReportDocument::create(com::MemoryStreamBlock* source, com::String const& name)
{
    com::Retained<TxtReportDocument> document;
    document.adopt(new TxtReportDocument());
    document->start(name);
    // Paragraphs and sentences point straight into this block's bytes instead of copying them, so
    // the document has to hold the block for as long as they exist.
    document->_source = source;
    if (source) {
        document->_textStart = source->data();
        document->_textEnd = document->_textStart + source->size();
    }
    // The order matters: the check cuts the text into paragraphs and sentences, and the
    // interpretation then parses the statements among them. If either throws, the Retained gives
    // up the half-built document.
    TxtReportStructure(document).check();
    TxtReportInterpret(document).run();
    return com::autorelease(document.take());
}

void TxtReportDocument::dealloc()
{
    // The items go before the block they point into.
    Paragraphs::removeAll();
    _textStart = nullptr;
    _textEnd = nullptr;
    _source.clear();
    ReportDocument::release();
    TxtReportDocumentItem::dealloc();
}

// ---------------------------------------------------------------------------------------------
// Structure check

void TxtReportStructure::check()
{
    _cursor = _document->textStart();
    // A null start or an empty text gives a document without paragraphs. Each turn consumes at
    // least one byte or throws, so the loop ends.
    while (_cursor && _cursor < _document->textEnd())
        readLine();
}

void TxtReportStructure::readLine()
{
    // A paragraph is one line together with its break, so its end is the next one's start:
    // "ab\r\ncd" gives the ranges 0 to 4 and 4 to 6. An empty line gives a paragraph without
    // sentences, and a break at the very end of the text adds no further paragraph.
    auto* paragraph = new TxtReportParagraph(_cursor);
    _document->Paragraphs::add(paragraph);
    paragraph->release();
    ++_line;
    _lineStart = _cursor;
    const char* end = _document->textEnd();
    while (_cursor < end) {
        unsigned char byte = static_cast<unsigned char>(*_cursor);
        // CR, LF and CR LF each end one line. The LF after a CR is taken along here, or it would
        // count as an empty line of its own.
        if (byte == '\r') {
            ++_cursor;
            if (_cursor < end && *_cursor == '\n')
                ++_cursor;
            break;
        }
        if (byte == '\n') {
            ++_cursor;
            break;
        }
        // Tabs and bytes outside printable ASCII are refused. This must come before readSentence,
        // whose loop stops at such a byte without consuming it.
        if (byte < 32 || byte > 126)
            fail("Invalid character", com::String::formatted(" - Character: 0x%02x", byte));
        readSentence(paragraph);
    }
    paragraph->setEnd(_cursor);
}

void TxtReportStructure::readSentence(TxtReportParagraph* paragraph)
{
    // A sentence is a run of plain text or one statement with its brackets. "Hi {Name}!" gives "Hi
    // ", "{Name}" and "!" at columns 1, 4 and 10; the range of the second includes the brackets,
    // its text is just "Name".
    auto* sentence = new TxtReportSentence(_cursor);
    paragraph->TxtReportParagraph::Sentences::add(sentence);
    sentence->release();
    sentence->setLineAndColumn(_line, static_cast<int>(_cursor - _lineStart) + 1);
    const char* end = _document->textEnd();
    if (*_cursor == '{') {
        sentence->beginStatement();
        ++_cursor;
    }
    bool closed = false;
    // Where char is signed, bytes from 128 up are negative and fail the first test; where it is
    // unsigned they fail the second. The loop stops at them either way.
    while (_cursor < end && *_cursor >= 32 && *_cursor <= 126) {
        char c = *_cursor;
        // The bracket is left unread when it ends plain text, so the next call finds it first and
        // begins a statement there.
        if (c == '{') {
            if (sentence->isStatement())
                fail("Nested curly brackets");
            break;
        }
        if (c == '}') {
            if (!sentence->isStatement())
                fail("Closing curly bracket without opening bracket");
            ++_cursor;
            closed = true;
            break;
        }
        sentence->addCharacter(c);
        ++_cursor;
    }
    // The loop also stops at a line break or the end of the text, so a statement has to close on
    // the line it opens on.
    if (sentence->isStatement() && !closed)
        fail("Missing closing curly bracket");
    sentence->setEnd(_cursor);
}

void TxtReportStructure::fail(char const* message, com::String const& line)
{
    e::Failure failure(message);
    if (!line.isEmpty())
        failure.add("%s", line.cString());
    const char* start = _document->textStart();
    // The cursor still stands at the offending place. Up to 16 bytes on each side are quoted,
    // clipped to the text: at offset 5 of 100 bytes, 5 are shown before and 16 after.
    int offset = static_cast<int>(_cursor - start);
    int before = offset < 16 ? offset : 16;
    int left = static_cast<int>(_document->textEnd() - _cursor);
    int after = left < 16 ? left : 16;
    failure.add("Structure of template is invalid");
    failure.add(" - Template: %s", _document->name().cString());
    failure.add(" - At: %08x (%d)", offset, offset);
    failure.add(" - Before: \"%.*s\"", before, _cursor - before);
    failure.add(" - After: \"%.*s\"", after, _cursor);
    throw failure;
}

// ---------------------------------------------------------------------------------------------
// Dump

void TxtReportDocument::writePosition(com::StreamWriter& writer, const char* at, const char* limit, bool isStart)
{
    // A start shows up to 8 bytes after it, an end up to 8 bytes before it, with limit as the
    // opposite bound. For the line "Dear Sir,\n" at offset 0 the start shows "Dear Sir" and the
    // end, at 10, shows "ar Sir,".
    const char* from = at;
    const char* to = at;
    if (isStart)
        to = at + (limit - at < 8 ? limit - at : 8);
    else
        from = at - (at - limit < 8 ? at - limit : 8);
    com::String shown;
    for (const char* c = from; c < to; ++c) {
        unsigned char byte = static_cast<unsigned char>(*c);
        // Breaks are left out so that an entry of the dump stays on one line; other unprintable
        // bytes appear as three decimal digits, 9 as \009.
        if (byte == '\r' || byte == '\n')
            continue;
        if (byte >= 32 && byte <= 126)
            shown.appendCharacter(static_cast<char>(byte));
        else
            shown.appendFormat("\\%03d", byte);
    }
    writer.writeFormat(" - at: %5d has: \"%s\"", static_cast<int>(at - _textStart), shown.text());
    writer.newLine();
}

namespace {

void line(com::StreamWriter& writer, char const* text)
{
    writer.writeText(text);
    writer.newLine();
}

}  // namespace

void TxtReportParagraph::dump(com::StreamWriter& writer, TxtReportDocument* document)
{
    line(writer, "paragraph");
    document->writePosition(writer, _start, _end, true);
    for (TxtReportSentence* sentence = Sentences::first(); sentence; sentence = sentence->Sentences::Item::next()) {
        line(writer, "sentence");
        document->writePosition(writer, sentence->start(), sentence->end(), true);
        // The brackets printed here come from the format, so plain text gets them as well as
        // statements.
        if (!sentence->text().isEmpty()) {
            writer.writeFormat(" - is: {%s}", sentence->text().cString());
            writer.newLine();
        }
        if (sentence->isBlank())
            line(writer, " - white space");
        line(writer, "end sentence");
        document->writePosition(writer, sentence->end(), sentence->start(), false);
    }
    line(writer, "end paragraph");
    document->writePosition(writer, _end, _start, false);
}

void TxtReportDocument::dump(com::StreamWriter& writer)
{
    line(writer, "document");
    writePosition(writer, _textStart, _textEnd, true);
    for (TxtReportParagraph* paragraph = Paragraphs::first(); paragraph;
         paragraph = paragraph->Paragraphs::Item::next())
        paragraph->dump(writer, this);
    line(writer, "end document");
    writePosition(writer, _textEnd, _textStart, false);
}

// ---------------------------------------------------------------------------------------------
// The report

TxtReport* TxtReport::create(com::MemoryStreamBlock* source, com::String const& name)
{
    com::Retained<TxtReport> report;
    report.adopt(new TxtReport());
    report->_document = TxtReportDocument::create(source, name);
    return com::autorelease(report.take());
}

void TxtReport::dealloc()
{
    _document.clear();
    ReportBase::dealloc();
}

}  // namespace framework
