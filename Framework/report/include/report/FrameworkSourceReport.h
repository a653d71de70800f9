// A place in a report template: the text of one statement (the characters between its braces),
// or a piece of plain template text, with an optional character range within it. Errors reported
// here go to the template's own list (ReportErrors) under the template's name, with the line and
// column of the statement in the template file when the document reader knew them.
//
// The interpreter makes one position per statement with At, narrows it to the words it reads
// (range) and reports through the narrowed positions. Offsets always count from the start of the
// statement text, also for a position narrowed from a narrowed one. A position never changes;
// objects made from a statement retain the position they were read from.
#pragma once

#include "core/comObject.h"
#include "core/comString.h"
#include "report/ReportErrors.h"
#include "schema/FrameworkSource.h"
#include "system/comArgument.h"

namespace framework {

class ReportDocument;
class ReportSentence;

class FrameworkSourceReport : public FrameworkSource {
public:
    class At;

    // A whole text with that delimiter ('{' for a statement, '\'' for plain text), no range.
    // Line and column count from 1; 0 when the reader does not know them.
    FrameworkSourceReport(ReportErrors* errors, com::String const& text, char delimiter, int line = 0, int column = 0);

    using FrameworkSource::range;
    // A position over [start, end] of the same text: this one when it already has exactly that
    // range, else a new one (autoreleased). Called subRange where statements are parsed.
    FrameworkSource* range(int start, int end) override;
    // The template's name.
    com::String documentName() const override;
    // The line and column of the statement in the template file, when the reader set them.
    bool lineAndColumn(int& line, int& column) const override;
    // A template position has no further description.
    void describe(com::String& text) const override;
    // Adds the error to the template's list (called addError where statements are parsed).
    com::Success* report(bool hasRange, int start, int end, com::String const& message) override;
    com::Success* errorWithLines(FrameworkError*& recorded, com::String const& message) override;

    ReportErrors* errors() const { return _errors; }

    void dealloc() override;

private:
    FrameworkSourceReport(FrameworkSourceReport const* parent, int start, int end);

    com::Retained<ReportErrors> _errors;
    int _line;
    int _column;
};

// The position of one statement for the time it is read: made on the stack, it holds the whole
// statement's position and lets it go when it ends, also when an exception passes.
class FrameworkSourceReport::At : public com::DisableCopying {
public:
    // The sentence's statement text in the document's error list, with the sentence's line and
    // column; e::Assertion "_errors!=0" for a document not yet started.
    At(ReportDocument const& document, ReportSentence const& sentence);
    // Any text of the document, such as plain text that an interpreter reports ('\'').
    At(ReportDocument const& document, com::String const& text, char delimiter = '{', int line = 0, int column = 0);

    FrameworkSourceReport* source() const { return _source; }
    FrameworkSourceReport* operator->() const { return _source; }

private:
    com::Retained<FrameworkSourceReport> _source;
};

}  // namespace framework
