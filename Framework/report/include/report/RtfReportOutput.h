// The output of an RTF report run.
//
// The run walks the template's own text from position to position and the output copies it,
// values going in where statements stood. Where the run skips (a false branch, a repetition with
// no rows) the template between is still copied, filtered: groups, control words and table words
// stay so that the RTF keeps its shape, and visible text, fields, pictures and bookmarks go.
//
// Values are template data of the database: they are written with RTF's own escapes, bytes from
// 0x80 up in the Windows-1252 code page that the templates declare, so a name like "José" prints
// as itself.
#pragma once

#include "report/ReportOutput.h"
#include "report/RtfReportLexer.h"

namespace framework {

class RtfReportRowFormat;

class RtfReportOutput : public ReportOutputText {
public:
    explicit RtfReportOutput(com::Stream* stream) : ReportOutputText(stream), _lexer(_token) {}

    void writeText(const char* data, int length) override;
    using ReportOutputText::writeText;

    // The template from the input up to tail, filtered while skipping; the input moves there.
    void advance(const char* tail, int depth, bool skipping);
    // Closes the groups above depth and moves the input without copying; e::Assertion
    // "_inputDepth>=depth" for a deeper level.
    void jumpTo(const char* position, int depth);
    void setInput(const char* position, int depth)
    {
        _input = position;
        _inputDepth = depth;
    }

    void writeOpenGroup();
    void writeCloseGroup();
    void writeLineEnd();
    void writeSectionBreak();
    void writeRowFormat(RtfReportRowFormat const& format);

    // The kinds that leave nothing behind in a skipped part: text, paragraph and line ends,
    // statement braces.
    static bool dropsWhileSkipping(int kind);

    const char* input() const { return _input; }
    int inputDepth() const { return _inputDepth; }

private:
    void copyFiltered(const char* head, const char* tail);
    // Past the Close that matches an Open already read, or the end of the range.
    const char* groupEnd();

    const char* _input = nullptr;
    int _inputDepth = 0;
    RtfReportToken _token;
    RtfReportLexer _lexer;
};

}  // namespace framework
