// RTF report templates in memory: a tree of sections, header and footer groups, paragraphs,
// sentences, tables, rows and cells over the template's own text.
//
// An RTF template is an ordinary word-processor document whose text holds statements between
// braces typed as text (\{ and \} in the RTF). The tree copies no text: every node records where
// it starts and ends in the template and how many RTF groups are open there (inside the
// document's own group), so a run can copy the template from position to position and put values
// where statements stand. The structure reader builds the tree; the interpretation adds markers
// for repeated rows and sections and gives sentences their statements; the document also keeps
// the template's distinct row definitions.
//
// Nodes are counted; a parent's list retains its children and lets them go in its dealloc. One
// thread at a time builds, interprets and runs a document.
#pragma once

#include <vector>

#include "containers/adtSet.h"
#include "containers/comContains.h"
#include "io/comMemoryBlock.h"
#include "report/ReportDocument.h"
#include "report/ReportStatement.h"
#include "report/RtfReportLexer.h"
#include "report/RtfReportRowFormat.h"

namespace com {
class StreamWriter;
}

namespace framework {

class RtfReportCell;
class RtfReportDocument;
class RtfReportFooter;
class RtfReportParagraph;
class RtfReportParagraphContainer;
class RtfReportParagraphItem;
class RtfReportRow;
class RtfReportRowEndList;
class RtfReportRowItem;
class RtfReportRowList;
class RtfReportRowSetting;
class RtfReportSection;
class RtfReportSectionItem;
class RtfReportSections;
class RtfReportSectionsEnd;
class RtfReportSentence;
class RtfReportTable;

class RtfReportDocumentVisitor {
public:
    // e::Assertion "host!=0".
    void visitItem(class RtfReportDocumentItem* host);

    virtual void visitDocument(RtfReportDocument* host) = 0;
    virtual void visitCell(RtfReportCell* host) = 0;
    virtual void visitFooter(RtfReportFooter* host) = 0;
    virtual void visitParagraph(RtfReportParagraph* host) = 0;
    virtual void visitRow(RtfReportRow* host) = 0;
    virtual void visitRowEndList(RtfReportRowEndList* host) = 0;
    virtual void visitRowList(RtfReportRowList* host) = 0;
    virtual void visitRowSetting(RtfReportRowSetting* host) = 0;
    virtual void visitSection(RtfReportSection* host) = 0;
    virtual void visitSections(RtfReportSections* host) = 0;
    virtual void visitSectionsEnd(RtfReportSectionsEnd* host) = 0;
    virtual void visitSentence(RtfReportSentence* host) = 0;
    virtual void visitTable(RtfReportTable* host) = 0;

protected:
    ~RtfReportDocumentVisitor() = default;
};

class RtfReportDocumentItem : public com::Object {
public:
    // e::Assertion "visitor!=0".
    virtual void accept(RtfReportDocumentVisitor* visitor) = 0;
};

// Where a node lies in the template text, and the group depth at both ends.
class RtfReportSpan {
public:
    void setStart(const char* position, int depth)
    {
        _start = position;
        _startDepth = depth;
    }
    void setEnd(const char* position, int depth)
    {
        _end = position;
        _endDepth = depth;
    }
    const char* start() const { return _start; }
    const char* end() const { return _end; }
    int startDepth() const { return _startDepth; }
    int endDepth() const { return _endDepth; }

protected:
    ~RtfReportSpan() = default;
    // The outline's first and last lines of a node, with the position of each.
    void dumpSpan(com::StreamWriter& writer, RtfReportDocument& document, const char* first, const char* last,
                  bool atStart) const;

private:
    int _startDepth = 0;
    int _endDepth = 0;
    const char* _start = nullptr;
    const char* _end = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Paragraph items

class RtfReportParagraphContainer : public com::Contains<RtfReportParagraphContainer, RtfReportParagraphItem> {
public:
    using Items = com::Contains<RtfReportParagraphContainer, RtfReportParagraphItem>;

    virtual bool findSection(RtfReportSection*& out) = 0;
    virtual bool isInCell() = 0;
    virtual bool isInFooter() = 0;
    virtual ~RtfReportParagraphContainer();

    RtfReportParagraph* addParagraph(const char* position, int depth);
    RtfReportTable* addTable(const char* position, int depth);

protected:
    void dumpItems(com::StreamWriter& writer, RtfReportDocument& document);
    int itemsNonBlankSentenceCount();
};

class RtfReportParagraphItem : public RtfReportDocumentItem,
                               public RtfReportSpan,
                               public com::Contains<RtfReportParagraphContainer, RtfReportParagraphItem>::Item {
public:
    virtual int nonBlankSentenceCount() = 0;
    virtual void dump(com::StreamWriter& writer, RtfReportDocument& document) = 0;
    // e::Assertion "parent()!=0" for an item in no container.
    bool isInCell();
    bool isInFooter();
    virtual bool isTable() = 0;
};

class RtfReportSentence : public RtfReportDocumentItem,
                          public RtfReportSpan,
                          public ReportSentence,
                          public com::Contains<RtfReportParagraph, RtfReportSentence>::Item {
public:
    void accept(RtfReportDocumentVisitor* visitor) override;
    // A value statement makes its paragraph more than statements.
    void setStatement(ReportStatement* statement) override;
    ReportStatement* statement() const { return _statement; }
    RtfReportParagraph* paragraph() const
    {
        return com::Contains<RtfReportParagraph, RtfReportSentence>::Item::parent();
    }
    void dump(com::StreamWriter& writer, RtfReportDocument& document);

protected:
    void dealloc() override;

private:
    com::Retained<ReportStatement> _statement;
};

class RtfReportParagraph : public RtfReportParagraphItem, public com::Contains<RtfReportParagraph, RtfReportSentence> {
public:
    using Sentences = com::Contains<RtfReportParagraph, RtfReportSentence>;

    void accept(RtfReportDocumentVisitor* visitor) override;
    int nonBlankSentenceCount() override;
    void dump(com::StreamWriter& writer, RtfReportDocument& document) override;
    bool isTable() override { return false; }

    RtfReportSentence* addSentence(const char* position, int depth);

    bool hasStatement() const { return _hasStatement; }
    void setHasStatement() { _hasStatement = true; }
    // Nothing but statements (and white space), so that a run may drop the whole paragraph when
    // they write nothing.
    bool isStatementOnly() const { return _statementOnly; }
    void clearStatementOnly() { _statementOnly = false; }

protected:
    void dealloc() override;

private:
    bool _hasStatement = false;
    bool _statementOnly = true;
};

// ---------------------------------------------------------------------------------------------
// Tables

class RtfReportRowItem : public RtfReportDocumentItem,
                         public RtfReportSpan,
                         public com::Contains<RtfReportTable, RtfReportRowItem>::Item {
public:
    virtual int nonBlankSentenceCount() = 0;
    virtual void dump(com::StreamWriter& writer, RtfReportDocument& document) = 0;
    virtual bool isRow() { return false; }
    virtual bool isListEnd() { return false; }
    virtual bool isListOf(ReportStatementRtfList const* statement) { return false; }
};

class RtfReportCell : public RtfReportDocumentItem,
                      public RtfReportSpan,
                      public RtfReportParagraphContainer,
                      public com::Contains<RtfReportRow, RtfReportCell>::Item {
public:
    void accept(RtfReportDocumentVisitor* visitor) override;
    bool findSection(RtfReportSection*& out) override;
    bool isInCell() override { return true; }
    bool isInFooter() override { return false; }
    void dump(com::StreamWriter& writer, RtfReportDocument& document);
    int nonBlankSentenceCount() { return itemsNonBlankSentenceCount(); }

protected:
    void dealloc() override;
};

class RtfReportRowSetting : public RtfReportRowItem {
public:
    void accept(RtfReportDocumentVisitor* visitor) override;
    int nonBlankSentenceCount() override { return 0; }
    void dump(com::StreamWriter& writer, RtfReportDocument& document) override;

    RtfReportRowFormat const* format() const { return _format; }
    void setFormat(RtfReportRowFormat const* format) { _format = format; }

protected:
    void dealloc() override;

private:
    com::Retained<RtfReportRowFormat const> _format;
};

class RtfReportRow : public RtfReportRowItem, public com::Contains<RtfReportRow, RtfReportCell> {
public:
    using Cells = com::Contains<RtfReportRow, RtfReportCell>;

    void accept(RtfReportDocumentVisitor* visitor) override;
    int nonBlankSentenceCount() override;
    void dump(com::StreamWriter& writer, RtfReportDocument& document) override;
    bool isRow() override { return true; }

    RtfReportCell* addCell(const char* position, int depth);
    // A rule that always applies, for the format.
    void addRule(RtfReportRowFormat const* format);
    // Null until the first rule.
    adt::Set<RtfReportRowFormatRule>* rules() const { return _rules; }
    RtfReportRowSetting* setting() const { return _setting; }
    void setSetting(RtfReportRowSetting* setting) { _setting = setting; }

protected:
    void dealloc() override;

private:
    com::Retained<adt::Set<RtfReportRowFormatRule>> _rules;
    com::Retained<RtfReportRowSetting> _setting;
};

// A mark the interpretation puts into a list of rows or sections where a repeated block starts
// or ends: it takes no room in the template and holds the statement that repeats the block.
template <class Item, class Statement>
class RtfReportMarker : public Item {
public:
    explicit RtfReportMarker(Statement* statement);
    Statement* statement() const;
    void dropStatement() { _statement.clear(); }

protected:
    void dealloc() override
    {
        _statement.clear();
        Item::dealloc();
    }

private:
    com::Retained<ReportStatement> _statement;
};

class RtfReportRowList : public RtfReportMarker<RtfReportRowItem, ReportStatementRtfList> {
public:
    using RtfReportMarker::RtfReportMarker;
    void accept(RtfReportDocumentVisitor* visitor) override;
    int nonBlankSentenceCount() override { return 0; }
    void dump(com::StreamWriter& writer, RtfReportDocument& document) override;
    bool isListOf(ReportStatementRtfList const* list) override;
};

class RtfReportRowEndList : public RtfReportMarker<RtfReportRowItem, ReportStatementRtfList> {
public:
    using RtfReportMarker::RtfReportMarker;
    void accept(RtfReportDocumentVisitor* visitor) override;
    int nonBlankSentenceCount() override { return 0; }
    void dump(com::StreamWriter& writer, RtfReportDocument& document) override;
    bool isListEnd() override { return true; }
};

class RtfReportTable : public RtfReportParagraphItem, public com::Contains<RtfReportTable, RtfReportRowItem> {
public:
    using RowItems = com::Contains<RtfReportTable, RtfReportRowItem>;

    void accept(RtfReportDocumentVisitor* visitor) override;
    int nonBlankSentenceCount() override;
    void dump(com::StreamWriter& writer, RtfReportDocument& document) override;
    bool isTable() override { return true; }

    RtfReportRow* addRow(const char* position, int depth);
    RtfReportRowSetting* addRowSetting(const char* position, int depth);

    // The block of rows from starting: its last row, the row after it (none at the table's end);
    // false when the table or an enclosing block ends first. e::Assertion "spanning>=1".
    bool findRows(RtfReportRow*& last, RtfReportRow*& next, RtfReportRow* starting, int spanning);
    void insertRowList(ReportStatementRtfList* statement, RtfReportRow* starting);
    void insertRowEndList(ReportStatementRtfList* statement, RtfReportRow* ending);

protected:
    void dealloc() override;
};

// ---------------------------------------------------------------------------------------------
// Sections

class RtfReportSectionItem : public RtfReportDocumentItem,
                             public RtfReportSpan,
                             public com::Contains<RtfReportDocument, RtfReportSectionItem>::Item {
public:
    virtual void dump(com::StreamWriter& writer, RtfReportDocument& document) = 0;
    virtual bool isSection() { return false; }
    virtual bool isSection(RtfReportSection*& out) { return false; }
    virtual bool isSectionsOf(ReportStatementRtfSections const* statement) { return false; }
    virtual bool isSectionsEnd() { return false; }
};

class RtfReportFooter : public RtfReportDocumentItem,
                        public RtfReportSpan,
                        public RtfReportParagraphContainer,
                        public com::Contains<RtfReportSection, RtfReportFooter>::Item {
public:
    void accept(RtfReportDocumentVisitor* visitor) override;
    bool findSection(RtfReportSection*& out) override;
    bool isInCell() override { return false; }
    bool isInFooter() override { return true; }
    void dump(com::StreamWriter& writer, RtfReportDocument& document);

protected:
    void dealloc() override;
};

class RtfReportSection : public RtfReportSectionItem,
                         public com::Contains<RtfReportSection, RtfReportFooter>,
                         public RtfReportParagraphContainer {
public:
    using Footers = com::Contains<RtfReportSection, RtfReportFooter>;

    void accept(RtfReportDocumentVisitor* visitor) override;
    void dump(com::StreamWriter& writer, RtfReportDocument& document) override;
    bool isSection() override { return true; }
    bool isSection(RtfReportSection*& out) override;
    bool findSection(RtfReportSection*& out) override;
    bool isInCell() override { return false; }
    bool isInFooter() override { return false; }

    RtfReportFooter* addFooter(const char* position, int depth);

protected:
    void dealloc() override;
};

class RtfReportSections : public RtfReportMarker<RtfReportSectionItem, ReportStatementRtfSections> {
public:
    using RtfReportMarker::RtfReportMarker;
    void accept(RtfReportDocumentVisitor* visitor) override;
    void dump(com::StreamWriter& writer, RtfReportDocument& document) override;
    bool isSectionsOf(ReportStatementRtfSections const* sections) override;
};

class RtfReportSectionsEnd : public RtfReportMarker<RtfReportSectionItem, ReportStatementRtfSections> {
public:
    using RtfReportMarker::RtfReportMarker;
    void accept(RtfReportDocumentVisitor* visitor) override;
    void dump(com::StreamWriter& writer, RtfReportDocument& document) override;
    bool isSectionsEnd() override { return true; }
};

// ---------------------------------------------------------------------------------------------
// The document

class RtfReportDocument : public RtfReportDocumentItem,
                          public ReportDocument,
                          public com::Contains<RtfReportDocument, RtfReportSectionItem> {
public:
    using Sections = com::Contains<RtfReportDocument, RtfReportSectionItem>;

    // Named, its tree built from the template and interpreted; a structure fault raises e::Failure
    // with the place, statement errors are kept in the document's list. Autoreleased.
    static RtfReportDocument* create(com::MemoryBlock* block, com::String const& name);
    // The same, its sections repeated once for each of the identities of the table the bulk name
    // names.
    static RtfReportDocument* create(com::MemoryBlock* block, com::String const& name, com::String const& bulkName,
                                     std::vector<int> const& identities);

    void accept(RtfReportDocumentVisitor* visitor) override;
    void dump(com::StreamWriter& writer) override;
    void executeWith(adt::Set<FrameworkVariable>* answers, ReportExecutor* executor) override;

    void setTemplateText(com::MemoryBlock* block);
    const char* textBegin() const { return _textBegin; }
    const char* textEnd() const { return _textEnd; }

    RtfReportSection* addSection(const char* position, int depth);

    // The spanning-th section counted from starting (1: starting itself); false when the
    // document ends first or starting is none of its sections. e::Assertion "spanning>=1".
    bool findSection(RtfReportSection*& out, RtfReportSection* starting, int spanning);
    void insertSectionsBefore(ReportStatementRtfSections* statement, RtfReportSection* starting);
    void insertSectionsEndAfter(ReportStatementRtfSections* statement, RtfReportSection* ending);
    void insertSectionsAtHead(ReportStatementRtfSections* statement, RtfReportSection*& starting);
    void insertSectionsEndAtTail(ReportStatementRtfSections* statement, RtfReportSection*& ending);

    // The document's format equal to the given one; the given one never enters the set.
    RtfReportRowFormat const* internRowFormat(RtfReportRowFormat const& format);
    int rowFormatCount() const;

    // " - at: %5d depth: %d has: \"…\"": up to 8 bytes after a start or before an end.
    void dumpPosition(com::StreamWriter& writer, const char* start, const char* end, int depth, bool atStart);

protected:
    void dealloc() override;

private:
    RtfReportDocument();

    com::Retained<com::MemoryBlock> _templateText;
    com::Retained<adt::Set<RtfReportRowFormat const>> _rowFormats;
    const char* _textBegin = nullptr;
    const char* _textEnd = nullptr;
};

// ---------------------------------------------------------------------------------------------
// The statements of RTF templates

// Repeats the rows from the first to the last once per row of the include's query.
class ReportStatementRtfList : public ReportStatement {
public:
    // The line between repeated rows, as the separator statement names it.
    enum Separator { None, Dotted, Dashed, Solid, Heavy, LightGrey, DarkGrey };

    using ReportStatement::ReportStatement;
    void accept(ReportStatementVisitor* visitor) override;

    ReportStatementInclude* include() const { return _include; }
    void setInclude(ReportStatementInclude* include) { _include = include; }
    RtfReportRow* previousRow() const { return _previousRow; }
    void setPreviousRow(RtfReportRow* row) { _previousRow = row; }
    RtfReportRow* firstRow() const { return _firstRow; }
    void setFirstRow(RtfReportRow* row) { _firstRow = row; }
    RtfReportRow* lastRow() const { return _lastRow; }
    void setLastRow(RtfReportRow* row) { _lastRow = row; }
    RtfReportRow* nextRow() const { return _nextRow; }
    void setNextRow(RtfReportRow* row) { _nextRow = row; }

    bool nested = false;
    int separator = Solid;

protected:
    void dealloc() override;

private:
    com::Retained<ReportStatementInclude> _include;
    com::Retained<RtfReportRow> _previousRow;
    com::Retained<RtfReportRow> _firstRow;
    com::Retained<RtfReportRow> _lastRow;
    com::Retained<RtfReportRow> _nextRow;
};

// Repeats the sections from the first to the last once per row of the include's query; a bulk
// run makes one over the whole document, so that each record gets its own section.
class ReportStatementRtfSections : public ReportStatementScope {
public:
    using ReportStatementScope::ReportStatementScope;
    void accept(ReportStatementVisitor* visitor) override;

    ReportStatementInclude* include() const { return _include; }
    void setInclude(ReportStatementInclude* include) { _include = include; }
    RtfReportSection* firstSection() const { return _firstSection; }
    void setFirstSection(RtfReportSection* section) { _firstSection = section; }
    RtfReportSection* lastSection() const { return _lastSection; }
    void setLastSection(RtfReportSection* section) { _lastSection = section; }

protected:
    void dealloc() override;
    com::String runScopeName() const override { return com::String("Sections"); }

private:
    com::Retained<ReportStatementInclude> _include;
    com::Retained<RtfReportSection> _firstSection;
    com::Retained<RtfReportSection> _lastSection;
};

template <class Item, class Statement>
RtfReportMarker<Item, Statement>::RtfReportMarker(Statement* statement) : _statement(statement)
{}

template <class Item, class Statement>
Statement* RtfReportMarker<Item, Statement>::statement() const
{
    return static_cast<Statement*>(_statement.get());
}

// Reads the template's tokens once and builds the document's tree; a shape it does not know
// raises e::Failure naming the token and the text around it.
class RtfReportStructure : public com::DisableCopying {
public:
    static void build(RtfReportDocument* document);
    virtual ~RtfReportStructure() = default;

private:
    struct Start {
        const char* position = nullptr;
        int depth = 0;
        bool started = false;
    };

    explicit RtfReportStructure(RtfReportDocument* document) : _document(document), _lexer(_token) {}

    void parse();
    void next();
    void pushGroup() { ++_topOfStack; }
    void popGroup() { --_topOfStack; }
    void skipGroup();
    void skipBorderWords();
    [[noreturn]] void fail(const char* message);

    void readBody();
    void readSection();
    void readContent(RtfReportParagraphContainer* container);
    void readFooter(RtfReportSection* section, const char* position, int depthAtHead);
    void scanParagraphStart(bool& inTable, Start& start);
    void readParagraph(RtfReportParagraphContainer* container, Start& start);
    void readSentence(RtfReportParagraph* paragraph);
    void readTable(RtfReportParagraphContainer* container, bool& inTable, Start& start);
    RtfReportRow* readRow(RtfReportTable* table, Start& start);
    void readCell(RtfReportRow* row, Start& start);
    void readRowDefinition(RtfReportTable* table);
    void skipRowDefinition();
    void readBorder(RtfReportBorderFormat& border);
    // After a paragraph, row or cell ends, a closing brace closes a group opened inside it, never
    // the group of the header or footer around it.
    void closeGroupOpenedSince(int depth);
    // The closing brace of the group that holds the content being read: its end.
    bool atContainerClose() const;
    // Content must move the reading on; a token that no node can take stops the reading.
    void checkProgress(const char* before);
    // Where the sentence starts in the template file, as line and column; sentences come in order.
    void placeSentence(RtfReportSentence* sentence);

    RtfReportDocument* _document;
    RtfReportToken _token;
    RtfReportLexer _lexer;
    int _topOfStack = 0;
    // The depth inside the innermost header or footer group, 0 outside one.
    int _floor = 0;
    RtfReportRowSetting* _lastSetting = nullptr;
    // How far lines have been counted, for the line and column of each statement.
    const char* _counted = nullptr;
    const char* _lineStart = nullptr;
    int _line = 1;
};

}  // namespace framework
