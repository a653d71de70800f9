// RTF reports: letters and certificates written from an RTF template.
//
// The interpretation walks the template's tree once per pass and reads every statement through
// the shared interpreter, adding what only RTF has: {List} repeats table rows, {Separator} sets the
// line between their entries, {Repeat Section} repeats document sections, and a bulk run repeats
// the whole document once per record. It checks that every block closes inside the section,
// footer, table or cell that opened it, marks the spans to repeat in the tree, and works out the
// row definitions the edges of repeated rows need.
//
// The execution copies the template's own RTF to the output from position to position, statements
// replaced by what they write, moving back to repeat rows, sections and blocks. A paragraph whose
// statements wrote nothing leaves nothing behind, paragraph mark included.
//
// Both live on the stack for one interpretation or one run.
#pragma once

#include <vector>

#include "report/ReportBase.h"
#include "report/ReportExecute.h"
#include "report/ReportInterpret.h"
#include "report/RtfReportDocument.h"
#include "report/RtfReportOutput.h"

namespace framework {

class RtfReportInterpret : public ReportInterpret, public RtfReportDocumentVisitor {
public:
    static void interpret(RtfReportDocument* document);
    // e::Assertion "identities" for an empty list.
    static void interpretBulk(RtfReportDocument* document, com::String const& bulkName,
                              std::vector<int> const& identities);

    void visitDocument(RtfReportDocument* host) override;
    void visitCell(RtfReportCell* host) override;
    void visitFooter(RtfReportFooter* host) override;
    void visitParagraph(RtfReportParagraph* host) override;
    void visitRow(RtfReportRow* host) override;
    void visitRowEndList(RtfReportRowEndList* host) override;
    void visitRowList(RtfReportRowList* host) override;
    void visitRowSetting(RtfReportRowSetting* host) override;
    void visitSection(RtfReportSection* host) override;
    void visitSections(RtfReportSections* host) override;
    void visitSectionsEnd(RtfReportSectionsEnd* host) override;
    void visitSentence(RtfReportSentence* host) override;
    void visitTable(RtfReportTable* host) override;

protected:
    com::Success* parseStatementWord(ReportStatement*& out, ReportSentence& sentence) override;
    com::Success* parseRepeat(ReportStatement*& out, ReportSentence& sentence) override;
    com::Success* bulkInclude(ReportStatementIncludeBulk* statement) override;

private:
    explicit RtfReportInterpret(RtfReportDocument* document);

    com::Success* parseList(ReportStatement*& out);
    com::Success* parseSeparator();
    com::Success* parseRepeatSections(ReportStatement*& out, int span);
    void visitItems(RtfReportParagraphContainer* container);
    void formatListStart(ReportStatementRtfList* list);
    void formatListEnd(ReportStatementRtfList* list);
    // A copy of the format without its row borders and with the merged edge as its cells' bottoms,
    // shared through the document.
    RtfReportRowFormat const* mergedBottom(RtfReportRowFormat const& format);
    RtfReportRowFormat const* clearedTop(RtfReportRowFormat const& format);

    RtfReportDocument* _document;
    RtfReportBorderMerge _merge;
    bool _formatPass = false;
    ReportStatementRtfList* _rowList = nullptr;
    com::Retained<RtfReportRow> _currentRow;
    com::Retained<RtfReportRow> _previousRow;
    com::Retained<RtfReportRowSetting> _currentRowSetting;
    RtfReportSection* _currentSection = nullptr;
    RtfReportParagraph* _paragraph = nullptr;
};

class RtfReportExecute : public ReportExecute, public RtfReportDocumentVisitor {
public:
    RtfReportExecute(RtfReportDocument* document, ReportExecutor* executor, com::Stream* stream,
                     com::Progress* progress);
    ~RtfReportExecute() override;
    void run(adt::Set<FrameworkVariable>* answers);

    void writeText(com::String const& text) override;
    void writeSuperscript(com::String const& text) override;
    // e::Assertion "sentence!=0" for a sentence of another format.
    void goToSentence(ReportSentence* sentence) override;
    void writeLabel(com::String const& text) override;
    void writeCode(com::String const& text) override;

    void visitBold(ModelOfContentBold* node) override;
    void visitGrey(ModelOfContentGrey* node) override;
    void visitEol(ModelOfContentEol* node) override;

    void visitDocument(RtfReportDocument* host) override;
    void visitCell(RtfReportCell* host) override;
    void visitFooter(RtfReportFooter* host) override;
    void visitParagraph(RtfReportParagraph* host) override;
    void visitRow(RtfReportRow* host) override;
    void visitRowEndList(RtfReportRowEndList* host) override;
    void visitRowList(RtfReportRowList* host) override;
    void visitRowSetting(RtfReportRowSetting* host) override;
    void visitSection(RtfReportSection* host) override;
    void visitSections(RtfReportSections* host) override;
    void visitSectionsEnd(RtfReportSectionsEnd* host) override;
    void visitSentence(RtfReportSentence* host) override;
    void visitTable(RtfReportTable* host) override;

    using ReportExecute::visitContent;
    using ReportExecute::visitIf;
    using ReportExecute::visitValue;

private:
    void executeParagraphs(RtfReportParagraphContainer* container);
    void copyTo(const char* position, int depth, bool filtered) { _output.advance(position, depth, filtered); }
    void rewind(const char* position, int depth) { _output.jumpTo(position, depth); }
    // Starts a repeated span over the include; false pushes a skipping entry.
    bool enterSpan(ReportStatementInclude* include, bool always);
    // The next row of a span's include; false when the span is done.
    bool nextOfSpan(ReportStatementInclude* include);

    RtfReportDocument* _rtfDocument;
    RtfReportOutput _output;
    com::Retained<RtfReportRowFormat const> _writtenRowFormat;
    com::Retained<RtfReportRowFormat const> _pendingRowFormat;
    com::Retained<RtfReportRowSetting> _currentRowSetting;
    ReportStatementRtfList* _repeatList = nullptr;
    ReportStatementRtfSections* _repeatSections = nullptr;
    RtfReportSentence* _resumeSentence = nullptr;
    // The paragraph has written nothing of its own yet.
    bool _paragraphEmpty = true;
};

class RtfReport : public ReportBase {
public:
    // Autoreleased; structure faults raise, statement errors are kept for hasErrors.
    static RtfReport* create(com::MemoryBlock* source, com::String const& name);
    // The template once for each identity of the table the bulk name names.
    static RtfReport* create(com::MemoryBlock* source, com::String const& name, com::String const& bulkName,
                             std::vector<int> const& identities);
    ReportDocument* document() const override { return _document; }
    RtfReportDocument* rtfDocument() const { return _document; }
    void dealloc() override;

private:
    com::Retained<RtfReportDocument> _document;
};

}  // namespace framework
