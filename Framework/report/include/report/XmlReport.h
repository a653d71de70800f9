// E-mail reports: a message body written from the XML template of an e-mail package.
//
// Besides the statements of every kind the interpretation knows Send blocks: {Send To} ...
// {End Send}, and likewise Bcc, Cc, From and Subject. What a block writes does not go into the
// body: its text becomes the address's display name (or the subject), and an e-mail value or an
// {Email "..."} inside it the address. A block stands only in the document or a section, and inside
// it only values, {Email}, {If}, {Repeat}, {Assign}, {Increment} and {Rewind} are statements.
//
// The execution walks the template's tree over an explicit stack, so that a {Repeat} can resume
// anywhere, even inside an element whose start lies before it; the body is built by
// XmlReportOutput and written at the end, then the package's inline and attachment entries are
// handed to the executor.
//
// Both live on the stack for one interpretation or one run.
#pragma once

#include <vector>

#include "report/ReportBase.h"
#include "report/ReportExecute.h"
#include "report/ReportInterpret.h"
#include "report/XmlReportDocument.h"
#include "report/XmlReportOutput.h"

namespace framework {

class XmlReportInterpret : public ReportInterpret, public XmlReportVisitor {
public:
    static void interpret(XmlReportDocument* document);

    void visitDocument(XmlReportDocument* document) override;
    void visitComment(XmlReportComment*) override {}
    void visitElement(XmlReportElement* element) override;
    void visitSentence(XmlReportSentence* sentence) override;

protected:
    com::Success* parseStatementWord(ReportStatement*& out, ReportSentence& sentence) override;

private:
    explicit XmlReportInterpret(XmlReportDocument* document);

    com::Success* parseSend(ReportStatement*& out, int kind);
    com::Success* parseSendBlockStatement(ReportStatement*& out, ReportSentence& sentence);
    com::Success* parseEmail(ReportStatement*& out, com::String const& address);
    com::Success* parseEndSend(ReportStatement*& out);
    void visitChildren(XmlReportElement* element);

    ReportStatementHandler _sendHandler;
    XmlReportDocument* _document;
};

class XmlReportExecute : public ReportExecute, public XmlReportVisitor {
public:
    // The words after "Send", in kind order.
    enum SendKind { Bcc = 0, Cc = 1, From = 2, Subject = 3, To = 4 };

    XmlReportExecute(XmlReportDocument* document, ReportExecutor* executor, com::Stream* stream,
                     com::Progress* progress);
    ~XmlReportExecute() override;
    void run(adt::Set<FrameworkVariable>* answers);
    // The package's "inline\" and "attachment\" entries, one level deep, to the executor.
    static void addParts(XmlReportDocument* document, ReportExecutor* executor);

    void writeEmail(com::String const& text) override;
    void writeText(com::String const& text) override;
    void writeSuperscript(com::String const& text) override;
    // e::Assertion "sentence!=0" for a sentence of another format.
    void goToSentence(ReportSentence* sentence) override;
    void writeLabel(com::String const& text) override;
    void writeCode(com::String const& text) override;

    void visitBold(ModelOfContentBold* node) override;
    void visitGrey(ModelOfContentGrey* node) override;
    void visitEol(ModelOfContentEol* node) override;
    void visitEmail(ReportStatementEmail* host) override;
    void visitSend(ReportStatementSend* host) override;
    void visitEndSend(ReportStatementEndSend* host) override;

    void visitDocument(XmlReportDocument* document) override;
    void visitComment(XmlReportComment* comment) override;
    void visitElement(XmlReportElement* element) override;
    void visitSentence(XmlReportSentence* sentence) override;

    using ReportExecute::visitContent;
    using ReportExecute::visitIf;
    using ReportExecute::visitValue;

private:
    struct Level {
        XmlReportElement* parent = nullptr;
        XmlReportItem* child = nullptr;
    };

    // Nothing of a Send block reaches the body, its elements and comments included: the output
    // treats the block as a skipped region.
    bool isQuiet() const { return isSkipping() || _capturing; }
    void writeBold(com::String const& text);
    void visitFormatted(ModelOfContent* node, xml::Item* element);
    void openLevel(XmlReportElement* element);
    void closeLevel();
    // Makes the stack follow the element's ancestors; the element's level.
    int ensurePath(XmlReportElement* element);
    void makeFormatDocument();
    // The item a failing visit names: the innermost current child, else the one above.
    XmlReportItem* failingItem() const;

    XmlReportDocument* _xmlDocument;
    com::Retained<xml::Item> _formatDocument;
    com::Retained<xml::Item> _boldElement;
    com::Retained<xml::Item> _greyElement;
    com::String _address;
    bool _addressWanted = false;
    XmlReportOutput _output;
    com::String _capture;
    bool _capturing = false;
    std::vector<Level> _stack;
};

class XmlReport : public ReportBase {
public:
    // Autoreleased; faults of the package raise, statement errors are kept for hasErrors.
    static XmlReport* create(com::MemoryBlock* source, com::String const& name);
    ReportDocument* document() const override { return _document; }
    XmlReportDocument* xmlDocument() const { return _document; }
    void dealloc() override;

private:
    com::Retained<XmlReportDocument> _document;
};

}  // namespace framework
