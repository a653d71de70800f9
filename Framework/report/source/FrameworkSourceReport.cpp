/*
 * Ties a stretch of template text to the error list of its report, so that a failure is recorded
 * with the source, range and delimiter it belongs to. Sub-ranges share the error list and position
 * of the source they were cut from, and the recording methods return the shared failed result for
 * the caller to pass on.
 */
#include "report/FrameworkSourceReport.h"

#include "report/ReportDocument.h"
#include "schema/FrameworkAssertion.h"

namespace framework {

namespace {

char const* const positionSource = "Framework/source/Report/FrameworkSourceReport";

}  // namespace

FrameworkSourceReport::FrameworkSourceReport(ReportErrors* errors, com::String const& text, char delimiter, int line,
                                             int column)
    : FrameworkSource(text, delimiter), _errors(errors), _line(line), _column(column)
{
    FRAMEWORK_CHECK(errors != nullptr, "_errors!=0", positionSource);
}

// Line and column are copied unchanged, so a sub-range gives the same position as its parent; only
// start and end tell them apart.
FrameworkSourceReport::FrameworkSourceReport(FrameworkSourceReport const* parent, int start, int end)
    : FrameworkSource(parent, start, end), _errors(parent->_errors), _line(parent->_line), _column(parent->_column)
{}

FrameworkSource* FrameworkSourceReport::range(int start, int end)
{
    // Asking for the range already covered gives back this same object, so a caller must not take
    // the result for a new one.
    if (isRange(start, end))
        return this;
    return com::autorelease(new FrameworkSourceReport(this, start, end));
}

com::String FrameworkSourceReport::documentName() const { return _errors->templateName(); }

bool FrameworkSourceReport::lineAndColumn(int& line, int& column) const
{
    // A line of zero or less means that no position is known; both outputs are then left
    // untouched.
    if (_line <= 0)
        return false;
    line = _line;
    column = _column;
    return true;
}

void FrameworkSourceReport::describe(com::String& text) const { text.clear(); }

com::Success* FrameworkSourceReport::report(bool hasRange, int start, int end, com::String const& message)
{
    _errors->addError(this, message, hasRange, start, end, delimiter());
    return &com::Success::failed;
}

com::Success* FrameworkSourceReport::errorWithLines(FrameworkError*& recorded, com::String const& message)
{
    recorded = _errors->addError(this, message, hasRange(), start(), end(), delimiter());
    return &com::Success::failed;
}

void FrameworkSourceReport::dealloc()
{
    _errors.clear();
    FrameworkSource::dealloc();
}

FrameworkSourceReport::At::At(ReportDocument const& document, ReportSentence const& sentence)
    : At(document, sentence.text(), '{', sentence.line(), sentence.column())
{}

FrameworkSourceReport::At::At(ReportDocument const& document, com::String const& text, char delimiter, int line,
                              int column)
{
    _source.adopt(new FrameworkSourceReport(document.errors(), text, delimiter, line, column));
}

}  // namespace framework
