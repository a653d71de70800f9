// Plain-text reports: a template of 7-bit text with statements between braces, made for text
// messages.
//
// The document is the template cut into lines (paragraphs, each with its line break) and each
// line into sentences (a run of text, or one statement). Running it copies the template line by
// line: statements are replaced by what they produce, text is left out where conditions are
// false, and a line that ends up with no output vanishes with its line break. Besides the
// statements of every kind it knows {SMS To name}, which hands the recipient's number to the
// executor.
//
// A document is built once by create and never changes; the interpreter and the execution are
// local to one compile and one run.
#pragma once

#include "containers/comContains.h"
#include "io/comMemoryStream.h"
#include "report/ReportBase.h"
#include "report/ReportExecute.h"
#include "report/ReportInterpret.h"
#include "report/ReportOutput.h"

namespace framework {

class TxtReportDocument;
class TxtReportParagraph;
class TxtReportSentence;

class TxtReportDocumentVisitor {
public:
    virtual void visitDocument(TxtReportDocument* document) = 0;
    virtual void visitParagraph(TxtReportParagraph* paragraph) = 0;
    virtual void visitSentence(TxtReportSentence* sentence) = 0;

protected:
    ~TxtReportDocumentVisitor() = default;
};

class TxtReportDocumentItem : public com::Object {
public:
    virtual void accept(TxtReportDocumentVisitor* visitor) = 0;
};

class TxtReportSentence : public TxtReportDocumentItem,
                          public ReportSentence,
                          public com::Contains<TxtReportParagraph, TxtReportSentence>::Item {
public:
    explicit TxtReportSentence(const char* start) : _start(start) {}
    void accept(TxtReportDocumentVisitor* visitor) override { visitor->visitSentence(this); }
    // A value statement makes its line count as holding text.
    void setStatement(ReportStatement* statement) override;
    ReportStatement* statement() const { return _statement; }
    TxtReportParagraph* paragraph() const
    {
        return com::Contains<TxtReportParagraph, TxtReportSentence>::Item::parent();
    }
    const char* start() const { return _start; }
    const char* end() const { return _end; }
    void setEnd(const char* end) { _end = end; }
    void dealloc() override;

private:
    const char* _start;
    com::Retained<ReportStatement> _statement;
    const char* _end = nullptr;
};

class TxtReportParagraph : public TxtReportDocumentItem,
                           public com::Contains<TxtReportDocument, TxtReportParagraph>::Item,
                           public com::Contains<TxtReportParagraph, TxtReportSentence> {
public:
    using Sentences = com::Contains<TxtReportParagraph, TxtReportSentence>;

    explicit TxtReportParagraph(const char* start) : _start(start) {}
    void accept(TxtReportDocumentVisitor* visitor) override { visitor->visitParagraph(this); }
    virtual void dump(com::StreamWriter& writer, TxtReportDocument* document);

    bool hasStatement() const { return _hasStatement; }
    void setHasStatement() { _hasStatement = true; }
    bool isBlank() const { return _blank; }
    void clearBlank() { _blank = false; }
    const char* start() const { return _start; }
    const char* end() const { return _end; }
    void setEnd(const char* end) { _end = end; }
    void dealloc() override;

private:
    bool _hasStatement = false;
    const char* _start;
    bool _blank = true;
    const char* _end = nullptr;
};

class TxtReportDocument : public TxtReportDocumentItem,
                          public ReportDocument,
                          public com::Contains<TxtReportDocument, TxtReportParagraph> {
public:
    using Paragraphs = com::Contains<TxtReportDocument, TxtReportParagraph>;

    // Checked and interpreted; a structure fault raises e::Failure, statement errors are kept in
    // the document. Autoreleased.
    static TxtReportDocument* create(com::MemoryStreamBlock* source, com::String const& name);

    void accept(TxtReportDocumentVisitor* visitor) override { visitor->visitDocument(this); }
    void dump(com::StreamWriter& writer) override;
    void executeWith(adt::Set<FrameworkVariable>* answers, ReportExecutor* executor) override;

    const char* textStart() const { return _textStart; }
    const char* textEnd() const { return _textEnd; }
    // " - at: %5d has: \"…\"" for a start (the bytes after) or an end (the bytes before).
    void writePosition(com::StreamWriter& writer, const char* at, const char* limit, bool isStart);

    void dealloc() override;

private:
    com::Retained<com::MemoryStreamBlock> _source;
    const char* _textStart = nullptr;
    const char* _textEnd = nullptr;
};

// Cuts the template into lines and sentences; the first fault raises e::Failure with the place.
class TxtReportStructure : public com::DisableCopying {
public:
    explicit TxtReportStructure(TxtReportDocument* document) : _document(document) {}
    void check();

private:
    void readLine();
    void readSentence(TxtReportParagraph* paragraph);
    [[noreturn]] void fail(char const* message, com::String const& line = com::String());

    TxtReportDocument* _document;
    const char* _cursor = nullptr;
    // Where the current line starts, and its number from 1, for the statements' errors.
    const char* _lineStart = nullptr;
    int _line = 0;
};

class TxtReportInterpret : public ReportInterpret, public TxtReportDocumentVisitor {
public:
    explicit TxtReportInterpret(TxtReportDocument* document) : ReportInterpret(*document), _document(document) {}
    void run();

    void visitDocument(TxtReportDocument* document) override;
    void visitParagraph(TxtReportParagraph* paragraph) override;
    void visitSentence(TxtReportSentence* sentence) override;

protected:
    com::Success* parseStatementWord(ReportStatement*& out, ReportSentence& sentence) override;

private:
    com::Success* interpretSMS(ReportStatement*& out);

    TxtReportDocument* _document;
    TxtReportParagraph* _paragraph = nullptr;
};

class TxtReportExecute : public ReportExecute, public TxtReportDocumentVisitor {
public:
    TxtReportExecute(TxtReportDocument* document, ReportExecutor* executor, com::Stream* stream,
                     com::Progress* progress);
    // The global statements, then the walk; the output is flushed at the end.
    void run(adt::Set<FrameworkVariable>* answers);

    void writeText(com::String const& text) override;
    void goToSentence(ReportSentence* sentence) override;
    void writeLabel(com::String const& text) override;
    void writeCode(com::String const& text) override;

    void visitBold(ModelOfContentBold* node) override { visitChildren(node); }
    void visitGrey(ModelOfContentGrey* node) override { visitChildren(node); }
    void visitEol(ModelOfContentEol* node) override;
    void visitSMS(ReportStatementSMS* host) override;

    void visitDocument(TxtReportDocument* document) override;
    void visitParagraph(TxtReportParagraph* paragraph) override;
    void visitSentence(TxtReportSentence* sentence) override;

    using ReportExecute::visitContent;
    using ReportExecute::visitIf;
    using ReportExecute::visitValue;

private:
    TxtReportDocument* _txtDocument;
    TxtReportOutput _output;
    TxtReportSentence* _jump = nullptr;
    // The line has produced no text of its own yet.
    bool _lineQuiet = true;
};

class TxtReport : public ReportBase {
public:
    // Autoreleased; structure faults raise, statement errors are kept for hasErrors.
    static TxtReport* create(com::MemoryStreamBlock* source, com::String const& name);
    ReportDocument* document() const override { return _document; }
    void dealloc() override;

private:
    com::Retained<TxtReportDocument> _document;
};

}  // namespace framework
