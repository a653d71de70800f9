// The RTF document's nodes: building, the repeated blocks' markers, the outline, the row formats
// and the two RTF statements.
#include "core/comException.h"
#include "io/comStream.h"
#include "report/RtfReport.h"
#include "report/RtfReportDocument.h"
#include "schema/FrameworkAssertion.h"

namespace framework {

namespace {

char const* const rtfDocumentSource = "Framework/source/Report/Rtf/Document";
char const* const rtfStatementSource = "Framework/source/Report/Rtf/Statement";

// Makes a node, notes where it starts and hangs it in the list. The local reference ends on
// return, so the pointer handed back is good only as long as the list keeps the node. The end
// position is not set here; whoever finds the end of the node must set it.
template <class Node, class List, class... Arguments>
Node* appendNode(List& list, const char* position, int depth, Arguments&&... arguments)
{
    com::Retained<Node> node;
    node.adopt(new Node(std::forward<Arguments>(arguments)...));
    node->setStart(position, depth);
    list.add(node.get());
    return node.get();
}

void checkRtfVisitor(const void* visitor) { FRAMEWORK_CHECK(visitor, "visitor!=0", rtfDocumentSource); }

// The statements hold rows and sections of the tree that holds them; the document lets them go
// first so that the tree can go with it.
class DropStatements : public RtfReportDocumentVisitor {
public:
    void visitDocument(RtfReportDocument* host) override
    {
        for (auto* item = host->RtfReportDocument::Sections::first(); item; item = item->next())
            visitItem(item);
    }
    void visitCell(RtfReportCell* host) override { visitItems(host); }
    void visitFooter(RtfReportFooter* host) override { visitItems(host); }
    void visitParagraph(RtfReportParagraph* host) override
    {
        // Setting null does not bring back the statement-only mark of the paragraph, because
        // setStatement changes that mark only for a value statement.
        for (auto* sentence = host->Sentences::first(); sentence; sentence = sentence->next())
            sentence->setStatement(nullptr);
    }
    void visitRow(RtfReportRow* host) override
    {
        for (auto* cell = host->Cells::first(); cell; cell = cell->next())
            visitItem(cell);
    }
    void visitRowEndList(RtfReportRowEndList* host) override { host->dropStatement(); }
    void visitRowList(RtfReportRowList* host) override { host->dropStatement(); }
    // A row setting has no statement to drop, but the visitor needs an answer for each kind of
    // node it can meet.
    void visitRowSetting(RtfReportRowSetting*) override {}
    void visitSection(RtfReportSection* host) override
    {
        // Footers hang in a list of their own beside the body items, so walking the items alone
        // would leave the statements in footers held.
        for (auto* footer = host->Footers::first(); footer; footer = footer->next())
            visitItem(footer);
        visitItems(host);
    }
    void visitSections(RtfReportSections* host) override { host->dropStatement(); }
    void visitSectionsEnd(RtfReportSectionsEnd* host) override { host->dropStatement(); }
    void visitSentence(RtfReportSentence* host) override { host->setStatement(nullptr); }
    void visitTable(RtfReportTable* host) override
    {
        for (auto* item = host->RowItems::first(); item; item = item->next())
            visitItem(item);
    }

private:
    void visitItems(RtfReportParagraphContainer* container)
    {
        for (auto* item = container->RtfReportParagraphContainer::Items::first(); item; item = item->next())
            visitItem(item);
    }
};

void writeOutlineLine(com::StreamWriter& writer, const char* text)
{
    writer.writeText(text);
    writer.newLine();
}

}  // namespace

// The way into the tree for visitors: accept of the node calls back the visit method for its own
// type. Visitors go down by calling this for the children, so a null child is caught here.
void RtfReportDocumentVisitor::visitItem(RtfReportDocumentItem* host)
{
    FRAMEWORK_CHECK(host, "host!=0", rtfDocumentSource);
    host->accept(this);
}

// Called twice for each node, before and after its children. first is used only at the start and
// last only at the end, which is why callers pass null for the other one.
void RtfReportSpan::dumpSpan(com::StreamWriter& writer, RtfReportDocument& document, const char* first,
                             const char* last, bool atStart) const
{
    if (atStart) {
        writer.writeText(first);
        writer.newLine();
        document.dumpPosition(writer, _start, _end, _startDepth, true);
    } else {
        writer.writeText(last);
        writer.newLine();
        document.dumpPosition(writer, _start, _end, _endDepth, false);
    }
}

// ---------------------------------------------------------------------------------------------
// Paragraph containers and items

RtfReportParagraphContainer::~RtfReportParagraphContainer() { Items::removeAll(); }

RtfReportParagraph* RtfReportParagraphContainer::addParagraph(const char* position, int depth)
{
    return appendNode<RtfReportParagraph>(static_cast<Items&>(*this), position, depth);
}

RtfReportTable* RtfReportParagraphContainer::addTable(const char* position, int depth)
{
    return appendNode<RtfReportTable>(static_cast<Items&>(*this), position, depth);
}

void RtfReportParagraphContainer::dumpItems(com::StreamWriter& writer, RtfReportDocument& document)
{
    for (auto* item = Items::first(); item; item = item->next())
        item->dump(writer, document);
}

// A sum over the whole subtree: paragraphs count their sentences, and rows and tables add up what
// they hold. A row whose cells have 2 and 0 non-blank sentences counts 2, and a result of 0 means
// there is nothing but blanks.
int RtfReportParagraphContainer::itemsNonBlankSentenceCount()
{
    int count = 0;
    for (auto* item = Items::first(); item; item = item->next())
        count += item->nonBlankSentenceCount();
    return count;
}

// The container knows the answer, so the item must hang in one before it is asked. dump of a
// paragraph asks this too and therefore needs an attached paragraph.
bool RtfReportParagraphItem::isInCell()
{
    FRAMEWORK_CHECK(parent(), "parent()!=0", rtfDocumentSource);
    return parent()->isInCell();
}

bool RtfReportParagraphItem::isInFooter()
{
    FRAMEWORK_CHECK(parent(), "parent()!=0", rtfDocumentSource);
    return parent()->isInFooter();
}

void RtfReportSentence::accept(RtfReportDocumentVisitor* visitor)
{
    checkRtfVisitor(visitor);
    visitor->visitSentence(this);
}

// A statement that yields a value ends the paragraph's statement-only state. The sentence must
// already hang in its paragraph at that moment, otherwise the statement is stored but the
// paragraph is not told.
void RtfReportSentence::setStatement(ReportStatement* statement)
{
    _statement = statement;
    if (statement && statement->isValue() && paragraph())
        paragraph()->clearStatementOnly();
}

void RtfReportSentence::dump(com::StreamWriter& writer, RtfReportDocument& document)
{
    dumpSpan(writer, document, "sentence", nullptr, true);
    if (!text().isEmpty()) {
        writer.writeFormat(" - is: {%s}", text().cString());
        writer.newLine();
    }
    dumpSpan(writer, document, nullptr, "end sentence", false);
}

void RtfReportSentence::dealloc()
{
    _statement.clear();
    RtfReportDocumentItem::dealloc();
}

void RtfReportParagraph::accept(RtfReportDocumentVisitor* visitor)
{
    checkRtfVisitor(visitor);
    visitor->visitParagraph(this);
}

int RtfReportParagraph::nonBlankSentenceCount()
{
    int count = 0;
    for (auto* sentence = Sentences::first(); sentence; sentence = sentence->next())
        count += sentence->isBlank() ? 0 : 1;
    return count;
}

void RtfReportParagraph::dump(com::StreamWriter& writer, RtfReportDocument& document)
{
    com::String first("paragraph");
    if (isInCell())
        first.appendText(" in cell");
    if (isInFooter())
        first.appendText(" in footer");
    dumpSpan(writer, document, first.cString(), nullptr, true);
    for (auto* sentence = Sentences::first(); sentence; sentence = sentence->next())
        sentence->dump(writer, document);
    dumpSpan(writer, document, nullptr, "end paragraph", false);
}

RtfReportSentence* RtfReportParagraph::addSentence(const char* position, int depth)
{
    return appendNode<RtfReportSentence>(static_cast<Sentences&>(*this), position, depth);
}

// Children and references are let go first and the base dealloc is called last; the other node
// classes here keep the same order.
void RtfReportParagraph::dealloc()
{
    Sentences::removeAll();
    RtfReportParagraphItem::dealloc();
}

// ---------------------------------------------------------------------------------------------
// Tables

void RtfReportCell::accept(RtfReportDocumentVisitor* visitor)
{
    checkRtfVisitor(visitor);
    visitor->visitCell(this);
}

// Climbs from cell to row to table to the container of the table and asks there. For a table
// nested in a cell that container is another cell, which climbs on in the same way until a section
// answers. If a link is missing on the way, the result is false and out is null.
bool RtfReportCell::findSection(RtfReportSection*& out)
{
    out = nullptr;
    RtfReportRow* row = com::Contains<RtfReportRow, RtfReportCell>::Item::parent();
    RtfReportTable* table = row ? row->com::Contains<RtfReportTable, RtfReportRowItem>::Item::parent() : nullptr;
    RtfReportParagraphContainer* container = table ? table->parent() : nullptr;
    return container && container->findSection(out);
}

void RtfReportCell::dump(com::StreamWriter& writer, RtfReportDocument& document)
{
    dumpSpan(writer, document, "cell", nullptr, true);
    dumpItems(writer, document);
    dumpSpan(writer, document, nullptr, "end of cell", false);
}

void RtfReportCell::dealloc()
{
    Items::removeAll();
    RtfReportDocumentItem::dealloc();
}

void RtfReportRowSetting::accept(RtfReportDocumentVisitor* visitor)
{
    checkRtfVisitor(visitor);
    visitor->visitRowSetting(this);
}

void RtfReportRowSetting::dump(com::StreamWriter& writer, RtfReportDocument& document)
{
    dumpSpan(writer, document, "row setting", nullptr, true);
    dumpSpan(writer, document, nullptr, "end of row setting", false);
}

void RtfReportRowSetting::dealloc()
{
    _format.clear();
    RtfReportRowItem::dealloc();
}

void RtfReportRow::accept(RtfReportDocumentVisitor* visitor)
{
    checkRtfVisitor(visitor);
    visitor->visitRow(this);
}

int RtfReportRow::nonBlankSentenceCount()
{
    int count = 0;
    for (auto* cell = Cells::first(); cell; cell = cell->next())
        count += cell->nonBlankSentenceCount();
    return count;
}

void RtfReportRow::dump(com::StreamWriter& writer, RtfReportDocument& document)
{
    dumpSpan(writer, document, "row content", nullptr, true);
    for (auto* cell = Cells::first(); cell; cell = cell->next())
        cell->dump(writer, document);
    dumpSpan(writer, document, nullptr, "end of row content", false);
}

RtfReportCell* RtfReportRow::addCell(const char* position, int depth)
{
    return appendNode<RtfReportCell>(static_cast<Cells&>(*this), position, depth);
}

// The set is made with the first rule, so _rules stays null for a row without any and readers must
// allow for that. The created rule is a temporary that ends with this statement; the set has to
// hold its own reference.
void RtfReportRow::addRule(RtfReportRowFormat const* format)
{
    if (!_rules)
        _rules.adopt(new adt::Set<RtfReportRowFormatRule>());
    _rules->insert(RtfReportRowFormatRule::create(0, nullptr, format).get());
}

void RtfReportRow::dealloc()
{
    _setting.clear();
    _rules.clear();
    Cells::removeAll();
    RtfReportRowItem::dealloc();
}

void RtfReportRowList::accept(RtfReportDocumentVisitor* visitor)
{
    checkRtfVisitor(visitor);
    visitor->visitRowList(this);
}

void RtfReportRowList::dump(com::StreamWriter& writer, RtfReportDocument&) { writeOutlineLine(writer, "list"); }

// Compares identity, not content, so two lists over the same rows still have distinct markers.
bool RtfReportRowList::isListOf(ReportStatementRtfList const* list) { return statement() == list; }

void RtfReportRowEndList::accept(RtfReportDocumentVisitor* visitor)
{
    checkRtfVisitor(visitor);
    visitor->visitRowEndList(this);
}

void RtfReportRowEndList::dump(com::StreamWriter& writer, RtfReportDocument&) { writeOutlineLine(writer, "list end"); }

void RtfReportTable::accept(RtfReportDocumentVisitor* visitor)
{
    checkRtfVisitor(visitor);
    visitor->visitTable(this);
}

int RtfReportTable::nonBlankSentenceCount()
{
    int count = 0;
    for (auto* item = RowItems::first(); item; item = item->next())
        count += item->nonBlankSentenceCount();
    return count;
}

void RtfReportTable::dump(com::StreamWriter& writer, RtfReportDocument& document)
{
    dumpSpan(writer, document, "table", nullptr, true);
    for (auto* item = RowItems::first(); item; item = item->next())
        item->dump(writer, document);
    dumpSpan(writer, document, nullptr, "end table", false);
}

RtfReportRow* RtfReportTable::addRow(const char* position, int depth)
{
    return appendNode<RtfReportRow>(static_cast<RowItems&>(*this), position, depth);
}

RtfReportRowSetting* RtfReportTable::addRowSetting(const char* position, int depth)
{
    return appendNode<RtfReportRowSetting>(static_cast<RowItems&>(*this), position, depth);
}

// Finds the last row of a span of rows that begins at starting, and the row after it. Other items
// do not count: with row A, a setting, row B, row C, starting at A and spanning 2, last is B and
// next is C. It returns false and leaves both pointers alone if starting is not in this table or
// too few rows follow.
bool RtfReportTable::findRows(RtfReportRow*& last, RtfReportRow*& next, RtfReportRow* starting, int spanning)
{
    FRAMEWORK_CHECK(spanning >= 1, "spanning>=1", rtfDocumentSource);
    int count = 0;
    RtfReportRowItem* item = RowItems::first();
    for (; item; item = item->next()) {
        // A span may not run across the end of a list that stands inside it. End markers ahead of
        // the starting row do not matter, because count is still 0 there.
        if (count > 0 && item->isListEnd())
            return false;
        if (!item->isRow())
            continue;
        // Rows before the starting one are passed over. Once count is above 0 this test is off and
        // each further row counts.
        if (count == 0 && item != starting)
            continue;
        if (++count == spanning)
            break;
    }
    if (!item)
        return false;
    last = static_cast<RtfReportRow*>(item);
    // null means that the span reaches the last row of the table. This search does not stop at
    // list markers, so next may lie beyond the end of a list.
    next = nullptr;
    for (item = item->next(); item; item = item->next())
        if (item->isRow()) {
            next = static_cast<RtfReportRow*>(item);
            break;
        }
    return true;
}

// Puts a marker of no width directly before the row: both its start and its end are the start of
// the row. If lists P and then Q are inserted at the same row, the order is P, Q, row, so the list
// inserted later is the inner one.
void RtfReportTable::insertRowList(ReportStatementRtfList* statement, RtfReportRow* starting)
{
    FRAMEWORK_CHECK(statement, "list!=0", rtfDocumentSource);
    FRAMEWORK_CHECK(starting, "starting!=0", rtfDocumentSource);
    com::Retained<RtfReportRowList> marker;
    marker.adopt(new RtfReportRowList(statement));
    marker->setStart(starting->start(), starting->startDepth());
    marker->setEnd(starting->start(), starting->startDepth());
    RowItems::addBefore(marker.get(), starting);
}

// The mirror of insertRowList: the marker sits at the end of the row, which must be known by now.
// Inserting the ends of P and then Q after the same row gives row, Q, P. The lists nest properly
// if both kinds of marker are inserted in the same order, outer list first.
void RtfReportTable::insertRowEndList(ReportStatementRtfList* statement, RtfReportRow* ending)
{
    FRAMEWORK_CHECK(statement, "list!=0", rtfDocumentSource);
    FRAMEWORK_CHECK(ending, "ending!=0", rtfDocumentSource);
    com::Retained<RtfReportRowEndList> marker;
    marker.adopt(new RtfReportRowEndList(statement));
    marker->setStart(ending->end(), ending->endDepth());
    marker->setEnd(ending->end(), ending->endDepth());
    RowItems::addAfter(marker.get(), ending);
}

void RtfReportTable::dealloc()
{
    RowItems::removeAll();
    RtfReportParagraphItem::dealloc();
}

// ---------------------------------------------------------------------------------------------
// Sections

void RtfReportFooter::accept(RtfReportDocumentVisitor* visitor)
{
    checkRtfVisitor(visitor);
    visitor->visitFooter(this);
}

// A footer is not among the body items, so it asks the section that owns it. Without an owner the
// result is false and out is null.
bool RtfReportFooter::findSection(RtfReportSection*& out)
{
    RtfReportSection* section = com::Contains<RtfReportSection, RtfReportFooter>::Item::parent();
    out = nullptr;
    return section && section->findSection(out);
}

void RtfReportFooter::dump(com::StreamWriter& writer, RtfReportDocument& document)
{
    dumpSpan(writer, document, "footer", nullptr, true);
    dumpItems(writer, document);
    dumpSpan(writer, document, nullptr, "end footer", false);
}

void RtfReportFooter::dealloc()
{
    Items::removeAll();
    RtfReportDocumentItem::dealloc();
}

void RtfReportSection::accept(RtfReportDocumentVisitor* visitor)
{
    checkRtfVisitor(visitor);
    visitor->visitSection(this);
}

void RtfReportSection::dump(com::StreamWriter& writer, RtfReportDocument& document)
{
    dumpSpan(writer, document, "section", nullptr, true);
    // Footers are printed ahead of the body whatever their place in the template, so positions in
    // the outline need not rise steadily.
    for (auto* footer = Footers::first(); footer; footer = footer->next())
        footer->dump(writer, document);
    dumpItems(writer, document);
    dumpSpan(writer, document, nullptr, "end section", false);
}

// Lets a walk over the document's items tell sections from the markers between them. findSection
// below gives the same answer, but it serves as the end of the climb from cells and footers.
bool RtfReportSection::isSection(RtfReportSection*& out)
{
    out = this;
    return true;
}

bool RtfReportSection::findSection(RtfReportSection*& out)
{
    out = this;
    return true;
}

RtfReportFooter* RtfReportSection::addFooter(const char* position, int depth)
{
    return appendNode<RtfReportFooter>(static_cast<Footers&>(*this), position, depth);
}

void RtfReportSection::dealloc()
{
    Footers::removeAll();
    Items::removeAll();
    RtfReportSectionItem::dealloc();
}

void RtfReportSections::accept(RtfReportDocumentVisitor* visitor)
{
    checkRtfVisitor(visitor);
    visitor->visitSections(this);
}

void RtfReportSections::dump(com::StreamWriter& writer, RtfReportDocument&) { writeOutlineLine(writer, "sections"); }

bool RtfReportSections::isSectionsOf(ReportStatementRtfSections const* sections) { return statement() == sections; }

void RtfReportSectionsEnd::accept(RtfReportDocumentVisitor* visitor)
{
    checkRtfVisitor(visitor);
    visitor->visitSectionsEnd(this);
}

void RtfReportSectionsEnd::dump(com::StreamWriter& writer, RtfReportDocument&)
{
    writeOutlineLine(writer, "end sections");
}

// ---------------------------------------------------------------------------------------------
// The document

RtfReportDocument::RtfReportDocument() { _rowFormats.adopt(new adt::Set<RtfReportRowFormat const>()); }

// The order of the steps is fixed. start makes the error container and the set of global
// statements, the text must be there before the structure is built from it, and the interpreter
// works on the finished structure. If a step throws, the local reference lets the half-built
// document go.
RtfReportDocument* RtfReportDocument::create(com::MemoryBlock* block, com::String const& name)
{
    com::Retained<RtfReportDocument> document;
    document.adopt(new RtfReportDocument());
    document->start(name);
    document->setTemplateText(block);
    RtfReportStructure::build(document.get());
    RtfReportInterpret::interpret(document.get());
    return com::autorelease(document.take());
}

RtfReportDocument* RtfReportDocument::create(com::MemoryBlock* block, com::String const& name,
                                             com::String const& bulkName, std::vector<int> const& identities)
{
    com::Retained<RtfReportDocument> document;
    document.adopt(new RtfReportDocument());
    document->start(name);
    document->setTemplateText(block);
    RtfReportStructure::build(document.get());
    // The one step that differs from the other create: the bulk name and the identities go to the
    // interpreter, while the structure is built in the same way.
    RtfReportInterpret::interpretBulk(document.get(), bulkName, identities);
    return com::autorelease(document.take());
}

void RtfReportDocument::accept(RtfReportDocumentVisitor* visitor)
{
    checkRtfVisitor(visitor);
    visitor->visitDocument(this);
}

void RtfReportDocument::dump(com::StreamWriter& writer)
{
    for (auto* item = Sections::first(); item; item = item->next())
        item->dump(writer, *this);
}

// The positions in the nodes point into this block, so it has to stay in place and unchanged as
// long as the tree lives. A null block gives null bounds.
void RtfReportDocument::setTemplateText(com::MemoryBlock* block)
{
    _templateText = block;
    _textBegin = block ? block->data() : nullptr;
    _textEnd = block ? _textBegin + block->size() : nullptr;
}

RtfReportSection* RtfReportDocument::addSection(const char* position, int depth)
{
    return appendNode<RtfReportSection>(static_cast<Sections&>(*this), position, depth);
}

// Counts sections and passes over markers. With section A, a marker, section B, section C,
// starting at A and spanning 2, out is B. If starting is absent or too few sections follow, the
// result is false and out is null.
bool RtfReportDocument::findSection(RtfReportSection*& out, RtfReportSection* starting, int spanning)
{
    FRAMEWORK_CHECK(spanning >= 1, "spanning>=1", rtfDocumentSource);
    out = nullptr;
    int count = 0;
    for (auto* item = Sections::first(); item; item = item->next()) {
        RtfReportSection* section = nullptr;
        if (!item->isSection(section))
            continue;
        if (count == 0 && section != starting)
            continue;
        if (++count == spanning) {
            out = section;
            return true;
        }
    }
    return false;
}

void RtfReportDocument::insertSectionsBefore(ReportStatementRtfSections* statement, RtfReportSection* starting)
{
    FRAMEWORK_CHECK(statement, "sections!=0", rtfDocumentSource);
    FRAMEWORK_CHECK(starting, "starting!=0", rtfDocumentSource);
    com::Retained<RtfReportSections> marker;
    marker.adopt(new RtfReportSections(statement));
    // Start and end are both the start of the section, so the marker covers no text of the
    // template. As with rows, a marker inserted later at the same section stands nearer to it and
    // is the inner one.
    marker->setStart(starting->start(), starting->startDepth());
    marker->setEnd(starting->start(), starting->startDepth());
    Sections::addBefore(marker.get(), starting);
}

void RtfReportDocument::insertSectionsEndAfter(ReportStatementRtfSections* statement, RtfReportSection* ending)
{
    FRAMEWORK_CHECK(statement, "sections!=0", rtfDocumentSource);
    FRAMEWORK_CHECK(ending, "ending!=0", rtfDocumentSource);
    com::Retained<RtfReportSectionsEnd> marker;
    marker.adopt(new RtfReportSectionsEnd(statement));
    // Needs the end of the section, so this may run only once that has been set.
    marker->setStart(ending->end(), ending->endDepth());
    marker->setEnd(ending->end(), ending->endDepth());
    Sections::addAfter(marker.get(), ending);
}

// Repeats from the first section on and tells the caller which one that is. The first item must be
// a section: if another marker already stands at the head, the check fails.
void RtfReportDocument::insertSectionsAtHead(ReportStatementRtfSections* statement, RtfReportSection*& starting)
{
    RtfReportSectionItem* head = Sections::first();
    FRAMEWORK_CHECK(head, "Sections::findHead(head)", rtfDocumentSource);
    // The call inside the check also fills starting, so the check must be evaluated in every
    // build.
    FRAMEWORK_CHECK(head->isSection(starting), "head->isSection(starting)", rtfDocumentSource);
    insertSectionsBefore(statement, starting);
}

void RtfReportDocument::insertSectionsEndAtTail(ReportStatementRtfSections* statement, RtfReportSection*& ending)
{
    RtfReportSectionItem* tail = Sections::last();
    FRAMEWORK_CHECK(tail, "Sections::findTail(tail)", rtfDocumentSource);
    FRAMEWORK_CHECK(tail->isSection(ending), "tail->isSection(ending)", rtfDocumentSource);
    insertSectionsEndAfter(statement, ending);
}

// Gives equal formats one shared object, so that they can be told apart by pointer. The set keeps
// the object alive after the local copy has gone, and callers borrow it from the document. Its
// entries are const because a change after hashing would leave the stored hash stale.
RtfReportRowFormat const* RtfReportDocument::internRowFormat(RtfReportRowFormat const& format)
{
    // The hash is stored on a copy: the given format may be one the caller keeps as it is.
    com::Retained<RtfReportRowFormat> copy = RtfReportRowFormat::create(format);
    copy->rehash();
    adt::Set<RtfReportRowFormat const>::Iterate each(_rowFormats.get());
    RtfReportRowFormat const* existing = nullptr;
    while (each.next(existing))
        if (existing->equals(*copy))
            return existing;
    // Reached only for a format not met before, so the rendering is done once for each distinct
    // format.
    copy->render();
    _rowFormats->insert(copy.get());
    return copy.get();
}

int RtfReportDocument::rowFormatCount() const { return _rowFormats->count(); }

// Prints the offset in the template, the depth and a glimpse of at most 8 bytes. For a span from
// 100 to 120, the start shows bytes 100 to 107 and the end shows 112 to 119. A shorter span is
// shown whole both times.
void RtfReportDocument::dumpPosition(com::StreamWriter& writer, const char* start, const char* end, int depth,
                                     bool atStart)
{
    const char* at = atStart ? start : end;
    const char* from = start;
    const char* to = end;
    if (atStart && to - from > 8)
        to = from + 8;
    if (!atStart && to - from > 8)
        from = to - 8;
    com::String shown;
    for (const char* byte = from; byte && byte < to; ++byte) {
        // Unsigned, so that a byte above 127 is not taken as negative: 233 is printed as \233 and
        // a tab as \009. Line breaks are left out but still use up part of the 8 bytes.
        auto c = static_cast<unsigned char>(*byte);
        if (c == '\r' || c == '\n')
            continue;
        if (c >= 32 && c <= 126)
            shown.appendCharacter(static_cast<char>(c));
        else
            shown.appendFormat("\\%03d", c);
    }
    writer.writeFormat(" - at: %5d depth: %d has: \"%s\"", static_cast<int>(at - _textBegin), depth, shown.cString());
    writer.newLine();
}

// The order matters. The statements are dropped while the tree can still be walked, then the nodes
// go, and the text they point into goes after them.
void RtfReportDocument::dealloc()
{
    DropStatements drop;
    drop.visitItem(this);
    _rowFormats.clear();
    Sections::removeAll();
    _templateText.clear();
    _textBegin = nullptr;
    _textEnd = nullptr;
    // The dealloc call that follows belongs to the other base class, so the errors and global
    // statements of ReportDocument are let go explicitly here.
    ReportDocument::release();
    RtfReportDocumentItem::dealloc();
}

// ---------------------------------------------------------------------------------------------
// Statements

void ReportStatementRtfList::accept(ReportStatementVisitor* visitor)
{
    FRAMEWORK_CHECK(visitor, "visitor!=0", rtfStatementSource);
    visitor->visitRtfList(this);
}

// The rows belong to the tree, and the tree holds this statement through its marker. Clearing them
// here gives up the statement's share, but it runs only once the marker has let the statement go,
// which DropStatements sees to.
void ReportStatementRtfList::dealloc()
{
    _include.clear();
    _previousRow.clear();
    _firstRow.clear();
    _lastRow.clear();
    _nextRow.clear();
    ReportStatement::dealloc();
}

void ReportStatementRtfSections::accept(ReportStatementVisitor* visitor)
{
    FRAMEWORK_CHECK(visitor, "visitor!=0", rtfStatementSource);
    visitor->visitRtfSections(this);
}

// The same holds for the sections. This statement is also a scope, so it ends in the dealloc of
// ReportStatementScope and not in that of ReportStatement.
void ReportStatementRtfSections::dealloc()
{
    _include.clear();
    _firstSection.clear();
    _lastSection.clear();
    ReportStatementScope::dealloc();
}

}  // namespace framework
