/*
 * Writes the report as RTF from two sources: report text, which is escaped, and stretches of the
 * template, which are copied or filtered. _input and _inputDepth record how far the template has
 * been taken and how many groups are open there; advance() moves them on while copying, jumpTo()
 * without copying. Template stretches are gathered as pending, and writeText() flushes them first,
 * so that text lands behind the template part that precedes it.
 */
#include "report/RtfReportOutput.h"
#include "report/RtfReportRowFormat.h"
#include "schema/FrameworkAssertion.h"

namespace framework {

namespace {

char const* const rtfOutputSource = "Framework/source/Report/Rtf/Output";

using Kind = RtfReportToken::Kind;

}  // namespace

void RtfReportOutput::writeText(const char* data, int length)
{
    flushPending();
    static const char hex[] = "0123456789abcdef";
    const char* run = data;
    const char* end = data + (length > 0 ? length : 0);
    for (const char* at = data; at < end; ++at) {
        auto c = static_cast<unsigned char>(*at);
        // Plain bytes only lengthen the run, which is written when a byte needs an escape: a{b
        // gives a, then \{, then b.
        if (c >= 0x20 && c < 0x7F && c != '{' && c != '}' && c != '\\')
            continue;
        appendRange(run, at);
        run = at + 1;
        if (c == '{' || c == '}' || c == '\\') {
            char escaped[2] = {'\\', static_cast<char>(c)};
            append(escaped, 2);
        } else if (c >= 0x80) {
            // 0xE9 becomes \'e9, since its high half is 14 and its low half 9.
            char escaped[4] = {'\\', '\'', hex[c >> 4], hex[c & 15]};
            append(escaped, 4);
        } else if (c == '\t') {
            append("\\tab ", 5);
        } else if (c == '\r' || c == '\n') {
            // CR and LF together make one \line: at steps onto the LF and the run starts behind
            // it.
            if (c == '\r' && at + 1 < end && at[1] == '\n')
                run = ++at + 1;
            append("\\line ", 6);
        }
        // Other control bytes have no printed form: they go.
    }
    appendRange(run, end);
}

bool RtfReportOutput::dropsWhileSkipping(int kind)
{
    switch (kind) {
    case Kind::Char:
    case Kind::Data:
    case Kind::End:
    case Kind::Line:
    case Kind::Par:
    case Kind::Quote:
    case Kind::Start:
    case Kind::Text: return true;
    default: return false;
    }
}

void RtfReportOutput::advance(const char* tail, int depth, bool skipping)
{
    if (skipping)
        copyFiltered(_input, tail);
    else
        addPending(_input, tail);
    _input = tail;
    _inputDepth = depth;
}

void RtfReportOutput::jumpTo(const char* position, int depth)
{
    // Groups can be closed here but not opened, so the target may not lie deeper. Going from depth
    // 3 to 1 writes two braces.
    FRAMEWORK_CHECK(_inputDepth >= depth, "_inputDepth>=depth", rtfOutputSource);
    for (int level = _inputDepth; level > depth; --level)
        writeCloseGroup();
    _inputDepth = depth;
    _input = position;
}

const char* RtfReportOutput::groupEnd()
{
    // The opening brace has been taken already, so the count starts at 1.
    int depth = 1;
    while (_lexer.next()) {
        if (_token.kind == Kind::Open)
            ++depth;
        else if (_token.kind == Kind::Close && --depth == 0)
            return _token.end;
    }
    return _lexer.tail();
}

void RtfReportOutput::copyFiltered(const char* head, const char* tail)
{
    if (head == tail)
        return;
    FRAMEWORK_CHECK(head && tail > head, "tail>head", rtfOutputSource);
    _lexer.start(head, tail);
    while (_lexer.next()) {
        // Closing braces and formatting words stay, so the groups around the dropped text still
        // balance.
        if (dropsWhileSkipping(_token.kind))
            continue;
        if (_token.kind != Kind::Open) {
            addPending(_token.start, _token.end);
            continue;
        }
        const char* brace = _token.start;
        int through = _lexer.peekKind(true);
        int next = _lexer.peekKind(false);
        if (through == Kind::Object) {
            groupEnd();
        } else if (through == Kind::Junk) {
            // The range ends at the brace or after the star that follows it.
            addPending(brace, tail);
            return;
        } else if (next == Kind::Star || through == Kind::Skip) {
            // Copied whole, because the filter would strip the data inside such a group.
            addPending(brace, groupEnd());
        } else if (dropsWhileSkipping(next)) {
            addPending(brace, _lexer.position());
        } else {
            _lexer.next();
            addPending(brace, _token.end);
        }
    }
}

void RtfReportOutput::writeOpenGroup() { writeRaw("{", 1); }

void RtfReportOutput::writeCloseGroup() { writeRaw("}", 1); }

void RtfReportOutput::writeLineEnd() { writeRaw("\r\n", 2); }

void RtfReportOutput::writeSectionBreak() { writeRaw("\\sect ", 6); }

void RtfReportOutput::writeRowFormat(RtfReportRowFormat const& format) { writeRaw(format.text()); }

}  // namespace framework
