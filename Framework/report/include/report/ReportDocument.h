// The parts that every report document and every sentence of one share, whatever the template's
// format (plain text, the XML of an e-mail package, RTF).
//
// A document of a format is a tree of that format's classes and also a ReportDocument: the
// report's name (safe as a file name), the errors its statements had and the statements that run
// once at the start of every run. A sentence is the smallest piece of a template, a run of plain
// text or exactly one statement between braces; as a ReportSentence it carries what the structure
// check found (statement, blank), the statement's text for the interpreter, and where it starts in
// the template file, so that an error names the statement's line and column.
//
// Neither is counted: each is a base of a counted class of its format, which releases the parts in
// its dealloc (ReportDocument::release; the sentence's statement).
#pragma once

#include "containers/adtSet.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "report/ReportErrors.h"
#include "report/ReportStatement.h"

namespace com {
class StreamWriter;
}

namespace framework {

class FrameworkValue;
class FrameworkVariable;
class ReportExecutor;

class ReportDocument {
public:
    ReportDocument() = default;
    ReportDocument(ReportDocument const&) = delete;
    ReportDocument& operator=(ReportDocument const&) = delete;

    // Names the document (the name made safe as a file name: characters outside 32..126 and
    // / : " < \ | > become "_"; "*" and "?" stay) and gives it an empty error list under that
    // name and an empty global set. Once only: e::Assertion "_errors==0" for a second start.
    void start(com::String const& name);
    // Drops the errors and the global set; each document's dealloc calls it.
    void release();

    // Marks the statement global and adds it to the set, which keeps the order of adding and
    // holds a statement once. e::Assertion "statement!=0", and "_globalStatementSet!=0" before
    // start.
    void addGlobalStatement(ReportStatement* statement);

    // The structure listing of the document, line by line.
    virtual void dump(com::StreamWriter& writer) = 0;
    // One run of the report for a context value into the executor.
    void execute(FrameworkValue* contextValue, ReportExecutor* executor);
    // One run with the answers of the template's questions (none: every question unanswered).
    virtual void executeWith(adt::Set<FrameworkVariable>* answers, ReportExecutor* executor) = 0;

    com::String const& name() const { return _name; }
    // Null before start.
    ReportErrors* errors() const { return _errors; }
    adt::Set<ReportStatement>* globalStatements() const { return _globalStatementSet; }
    bool hasErrors() const { return _errors && _errors->hasErrors(); }

protected:
    ~ReportDocument() = default;

private:
    com::Retained<ReportErrors> _errors;
    com::Retained<adt::Set<ReportStatement>> _globalStatementSet;
    com::String _name;
};

class ReportSentence {
public:
    ReportSentence() = default;
    ReportSentence(ReportSentence const&) = delete;
    ReportSentence& operator=(ReportSentence const&) = delete;

    // The sentence began with "{": it is a statement. The structure checks call it before any
    // character is added.
    void beginStatement() { _statement = true; }
    // A character of the sentence that is not a bracket: kept in the text of a statement (a NUL
    // is not), and any but tab, LF, CR and space clears the blank flag.
    void addCharacter(char c);
    void clearBlank() { _blank = false; }
    // Where the sentence starts in the template file, counted from 1 (its "{" for a statement).
    void setLineAndColumn(int line, int column)
    {
        _line = line;
        _column = column;
    }

    // Takes the statement the interpreter read from the sentence (retained, the previous one
    // released).
    virtual void setStatement(ReportStatement* statement) = 0;

    bool isBlank() const { return _blank; }
    bool isStatement() const { return _statement; }
    com::String const& text() const { return _text; }
    // 0 when the reader did not set them.
    int line() const { return _line; }
    int column() const { return _column; }

protected:
    ~ReportSentence() = default;

private:
    bool _blank = true;
    bool _statement = false;
    com::String _text;
    int _line = 0;
    int _column = 0;
};

}  // namespace framework
