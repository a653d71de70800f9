// The RTF interpretation: statements read through the shared interpreter in two passes over the
// tree, the RTF statements ({List}, {Separator}, {Repeat Section}), the bulk span, and the row
// formats at the edges of repeated rows.
#include "core/comException.h"
#include "report/FrameworkSourceReport.h"
#include "report/ReportAtoms.h"
#include "report/RtfReport.h"
#include "schema/FrameworkAssertion.h"

#include "ReportCommon.h"

namespace framework {

using namespace reportcommon;
namespace flow = reportFlow;
namespace a = reportAtom;

namespace {

char const* const rtfInterpretSource = "Framework/source/Report/Rtf/Interpret";

com::Atomi* const wordList = com::Atomi::intern("List");
com::Atomi* const wordSeparator = com::Atomi::intern("Separator");
com::Atomi* const wordRows = com::Atomi::intern("Rows");
com::Atomi* const wordSection = com::Atomi::intern("Section");
com::Atomi* const wordSections = com::Atomi::intern("Sections");
com::Atomi* const wordGrey = com::Atomi::intern("Grey");

// One type of {Separator}. Where grey is set, the word is valid only with Grey behind it, as in
// {Separator Light Grey}; code is what the list stores.
struct SeparatorWord {
    com::Atomi* word;
    bool grey;
    int code;
};

SeparatorWord const separatorWords[] = {
    {com::Atomi::intern("None"), false, ReportStatementRtfList::None},
    {com::Atomi::intern("Dotted"), false, ReportStatementRtfList::Dotted},
    {com::Atomi::intern("Dashed"), false, ReportStatementRtfList::Dashed},
    {com::Atomi::intern("Solid"), false, ReportStatementRtfList::Solid},
    {com::Atomi::intern("Heavy"), false, ReportStatementRtfList::Heavy},
    {com::Atomi::intern("Light"), true, ReportStatementRtfList::LightGrey},
    {com::Atomi::intern("Dark"), true, ReportStatementRtfList::DarkGrey},
};

// Gives the new statement's first reference to autorelease, so a parser can return on an error,
// such as a span that is too long, without releasing it.
template <class Statement>
Statement* madeStatement(Statement* statement)
{
    return com::autorelease(statement);
}

// Finds the fallback rule, of kind 0, that formatListEnd adapts and puts the separator's rule in
// front of. Gives null for a missing set or when no rule has that kind.
RtfReportRowFormatRule* firstUnconditional(adt::Set<RtfReportRowFormatRule>* rules)
{
    if (!rules)
        return nullptr;
    adt::Set<RtfReportRowFormatRule>::Iterate each(rules);
    RtfReportRowFormatRule* rule = nullptr;
    while (each.next(rule))
        if (rule->kind() == 0)
            return rule;
    return nullptr;
}

}  // namespace

RtfReportInterpret::RtfReportInterpret(RtfReportDocument* document) : ReportInterpret(*document), _document(document) {}

void RtfReportInterpret::interpret(RtfReportDocument* document)
{
    RtfReportInterpret interpreter(document);
    interpreter.visitDocument(document);
}

void RtfReportInterpret::interpretBulk(RtfReportDocument* document, com::String const& bulkName,
                                       std::vector<int> const& identities)
{
    FRAMEWORK_CHECK(!identities.empty(), "identities", rtfInterpretSource);
    RtfReportInterpret interpreter(document);
    interpreter.setBulk(bulkName, identities);
    interpreter.visitDocument(document);
}

void RtfReportInterpret::visitDocument(RtfReportDocument* host)
{
    interpretPasses([&] {
        // next() is read after the visit because {Repeat Section} can insert its end mark right
        // behind the section being visited, and this same walk has to meet that mark to close the
        // flow.
        for (auto* item = host->RtfReportDocument::Sections::first(); item; item = item->next())
            visitItem(item);
    });
}

void RtfReportInterpret::visitItems(RtfReportParagraphContainer* container)
{
    for (auto* item = container->RtfReportParagraphContainer::Items::first(); item; item = item->next())
        visitItem(item);
}

void RtfReportInterpret::visitSection(RtfReportSection* host)
{
    pushFlow(flow::Section);
    // {Repeat Section} counts its span from this section, so it is set before the footers and
    // paragraphs are read.
    _currentSection = host;
    for (auto* footer = host->Footers::first(); footer; footer = footer->next())
        visitItem(footer);
    visitItems(host);
    _currentSection = nullptr;
    finishFlow(flow::Section);
}

void RtfReportInterpret::visitFooter(RtfReportFooter* host)
{
    pushFlow(flow::Footer);
    visitItems(host);
    finishFlow(flow::Footer);
}

void RtfReportInterpret::visitCell(RtfReportCell* host)
{
    pushFlow(flow::Cell);
    visitItems(host);
    finishFlow(flow::Cell);
}

// parseRepeatSections puts its start mark before the section being read, where that walk no longer
// comes by, and opens the flow with pushFlowUnder instead. A walk that does meet a start mark
// opens the flow here. Either way visitSectionsEnd closes it.
void RtfReportInterpret::visitSections(RtfReportSections*) { pushFlow(flow::Sections); }

void RtfReportInterpret::visitSectionsEnd(RtfReportSectionsEnd*) { finishFlow(flow::Sections); }

void RtfReportInterpret::visitParagraph(RtfReportParagraph* host)
{
    _paragraph = host;
    for (auto* sentence = host->Sentences::first(); sentence; sentence = sentence->next())
        visitItem(sentence);
    // The flag survives only with at least one statement and no text but blanks. "Dear {Name}"
    // loses it through its text, and a paragraph of blanks alone loses it here, so execution
    // copies those blanks instead of dropping them.
    if (!host->hasStatement())
        host->clearStatementOnly();
    _paragraph = nullptr;
}

void RtfReportInterpret::visitSentence(RtfReportSentence* host)
{
    if (host->isStatement()) {
        _paragraph->setHasStatement();
        interpretSentence(*_document, *host);
        return;
    }
    if (host->isBlank())
        return;
    _paragraph->clearStatementOnly();
    // Directly inside an open {Include}, blanks and statements are accepted but other text is an
    // error, reported at the sentence's own line and column.
    if (isFlowTop(flow::Include)) {
        com::String text;
        text.appendCharacters(host->start(), static_cast<int>(host->end() - host->start()));
        com::Retained<FrameworkSourceReport> at;
        at.adopt(new FrameworkSourceReport(_document->errors(), text, '\'', host->line(), host->column()));
        at->error(com::String("Text not alowed within an {Include} statement"));
    }
}

void RtfReportInterpret::visitTable(RtfReportTable* host)
{
    pushFlow(flow::Table);
    // The first walk reads the cells, gives the rows their settings and places the list marks. The
    // formats need a second walk because a list's end depends on the row after it, whose setting
    // is not yet known when the {List} is read.
    _formatPass = false;
    for (auto* item = host->RtfReportTable::RowItems::first(); item; item = item->next())
        visitItem(item);
    _formatPass = true;
    for (auto* item = host->RtfReportTable::RowItems::first(); item; item = item->next())
        visitItem(item);
    _formatPass = false;
    _previousRow.clear();
    _currentRow.clear();
    _currentRowSetting.clear();
    finishFlow(flow::Table);
}

void RtfReportInterpret::visitRowSetting(RtfReportRowSetting* host)
{
    if (!_formatPass)
        _currentRowSetting = host;
}

void RtfReportInterpret::visitRow(RtfReportRow* host)
{
    if (_formatPass)
        return;
    // The row gets the latest setting above it, or null if there was none. Setting and row
    // pointers are updated before the cells are read, since parseList uses them.
    host->setSetting(_currentRowSetting);
    _previousRow = _currentRow;
    _currentRow = host;
    for (auto* cell = host->Cells::first(); cell; cell = cell->next())
        visitItem(cell);
    // Ends the reach of the row's {List}: a {Separator} in a later row cannot change it, and a
    // {List} there does not count as nested.
    _rowList = nullptr;
}

void RtfReportInterpret::visitRowList(RtfReportRowList* host)
{
    // A start mark goes in before the row being read, so the first walk never meets one.
    FRAMEWORK_CHECK(_formatPass, "_formatPass", rtfInterpretSource);
    FRAMEWORK_CHECK(host->statement(), "list", rtfInterpretSource);
    formatListStart(host->statement());
}

void RtfReportInterpret::visitRowEndList(RtfReportRowEndList* host)
{
    FRAMEWORK_CHECK(host->statement(), "list", rtfInterpretSource);
    // The end mark is inserted ahead of the first walk, which therefore meets it and closes the
    // list's flow; the second walk makes the formats.
    if (_formatPass)
        formatListEnd(host->statement());
    else
        finishFlow(flow::List);
}

com::Success* RtfReportInterpret::parseStatementWord(ReportStatement*& out, ReportSentence& sentence)
{
    if (accept(wordList))
        return parseList(out);
    if (accept(wordSeparator))
        return parseSeparator();
    return ReportInterpret::parseStatementWord(out, sentence);
}

com::Success* RtfReportInterpret::parseRepeat(ReportStatement*& out, ReportSentence& sentence)
{
    if (accept(wordSection))
        return parseRepeatSections(out, 1);
    // Once a number is read, the word Sections must follow, even after 1. A zero passes here and
    // is refused in parseRepeatSections.
    int span = 0;
    if (acceptNumber(span)) {
        if (expect(wordSections) != succeeded)
            return failed;
        return parseRepeatSections(out, span);
    }
    return ReportInterpret::parseRepeat(out, sentence);
}

com::Success* RtfReportInterpret::parseList(ReportStatement*& out)
{
    // The collecting pass stops here. The rest inserts marks into the table, and doing that in
    // more than one pass would repeat the rows twice over.
    if (isCollecting())
        return succeeded;
    com::Atomi::Chain* name = nullptr;
    ReportTokenRange range;
    bool qualified = false, punctuated = false;
    if (readVariableNameBeforeSpanning(name, range, qualified, punctuated) != succeeded)
        return failed;
    // Without Spanning the list covers its own row. The long form is {List Name Spanning 2 Rows},
    // with the plural word required for 1 as well.
    int span = 1;
    if (accept(a::Spanning) && (expectNumber(span) != succeeded || expect(wordRows) != succeeded))
        return failed;
    if (expectEnd() != succeeded || checkInside({flow::Cell}) != succeeded)
        return failed;
    if (span < 1)
        return errorFromToken(0, com::String("Span must be at least 1"));
    FRAMEWORK_CHECK(_currentRow, "_currentRow", rtfInterpretSource);
    auto* table = _currentRow->com::Contains<RtfReportTable, RtfReportRowItem>::Item::parent();
    FRAMEWORK_CHECK(table, "table", rtfInterpretSource);
    // Without a definition the row's repeated edges have no format to be made from.
    if (!_currentRow->setting())
        return errorFromToken(0, com::String("List needs a row definition before its row"));
    ReportStatementInclude* include = nullptr;
    if (findInclude(include, range, name) != succeeded)
        return failed;
    auto* list = madeStatement(new ReportStatementRtfList(statementSource()));
    list->setInclude(include);
    // _rowList is still set if an earlier {List} stands in the same row, in this cell or one
    // before it. Of two lists in a row, the first gets false and the second true.
    list->nested = _rowList != nullptr;
    RtfReportRow* last = nullptr;
    RtfReportRow* next = nullptr;
    // For a list in the second of four rows with a span of 2, last is the third row and next the
    // fourth. next may be null when the span ends the table, which formatListEnd allows for.
    if (!table->findRows(last, next, _currentRow, span))
        return errorFromToken(0, com::String("List span is longer than the table (or nested list)"));
    // The marks go in after the span has been checked, so a list refused for its span leaves the
    // table unchanged.
    table->insertRowList(list, _currentRow);
    table->insertRowEndList(list, last);
    list->setPreviousRow(_previousRow);
    list->setFirstRow(_currentRow);
    list->setLastRow(last);
    list->setNextRow(next);
    // The statement is read inside a cell, but the list encloses that cell and its row. Its flow
    // therefore goes beneath the open cell: the cell finishes first, and visitRowEndList finishes
    // the list later.
    if (pushFlowUnder(flow::List, flow::Cell, include) != succeeded)
        return failed;
    _rowList = list;
    out = list;
    return succeeded;
}

com::Success* RtfReportInterpret::parseSeparator()
{
    if (isCollecting())
        return succeeded;
    // The setting goes to the latest {List} of the row, so a {Separator} must come after it,
    // though it may be in another cell.
    if (!isFlowTop(flow::Cell) || !_rowList)
        return errorFromToken(0, com::String("Separator statements are only valid inside a row with a List statement"));
    // Kept before any word is accepted, so that the error below points at the separator type.
    // Light or Dark without Grey leaves the loop and ends in the same error.
    int word = tokenIndex();
    for (auto const& each : separatorWords) {
        if (!accept(each.word))
            continue;
        if (each.grey && !accept(wordGrey))
            break;
        if (expectEnd() != succeeded)
            return failed;
        // No statement is made: the code is stored on the list, and formatListEnd reads it in the
        // table's second walk.
        _rowList->separator = each.code;
        return succeeded;
    }
    return errorFromToken(
        word,
        com::String("Separator type must be one of None, Dotted, Dashed, Solid, Heavy, Light Grey or Dark Grey."));
}

com::Success* RtfReportInterpret::parseRepeatSections(ReportStatement*& out, int span)
{
    if (isCollecting())
        return succeeded;
    com::Atomi::Chain* name = nullptr;
    ReportTokenRange range;
    bool qualified = false, punctuated = false;
    if (readVariableName(name, range, qualified, punctuated) != succeeded || expectEnd() != succeeded ||
        checkInside({flow::Section}) != succeeded)
        return failed;
    if (span < 1)
        return errorFromToken(0, com::String("Span must be at least 1"));
    ReportStatementInclude* include = nullptr;
    if (findInclude(include, range, name) != succeeded)
        return failed;
    FRAMEWORK_CHECK(_currentSection, "_currentSection", rtfInterpretSource);
    auto* sections = madeStatement(new ReportStatementRtfSections(statementSource()));
    sections->setInclude(include);
    RtfReportSection* last = nullptr;
    // In a document of three sections, {Repeat 2 Sections} in the second puts the marks before the
    // second and after the third, while a span of 3 there is an error.
    if (!_document->findSection(last, _currentSection, span))
        return errorFromToken(0, com::String("Section span is longer than the document"));
    _document->insertSectionsBefore(sections, _currentSection);
    _document->insertSectionsEndAfter(sections, last);
    sections->setFirstSection(_currentSection);
    sections->setLastSection(last);
    // As with a list, the repeated span encloses the section that is already open, so its flow
    // goes beneath that one.
    if (pushFlowUnder(flow::Sections, flow::Section, include) != succeeded)
        return failed;
    out = sections;
    return succeeded;
}

com::Success* RtfReportInterpret::bulkInclude(ReportStatementIncludeBulk* statement)
{
    // A bulk run uses the same marks as {Repeat Section}, placed around the whole document, so
    // execution repeats all its sections for each record through visitSectionsEnd.
    auto* sections = madeStatement(new ReportStatementRtfSections(statementSource()));
    sections->setInclude(statement);
    RtfReportSection* first = nullptr;
    RtfReportSection* last = nullptr;
    _document->insertSectionsAtHead(sections, first);
    _document->insertSectionsEndAtTail(sections, last);
    sections->setFirstSection(first);
    sections->setLastSection(last);
    return pushFlowUnder(flow::Sections, flow::Section, nullptr);
}

// The caller must set the rows of _merge first. The change is made on a copy because the given
// format can belong to a setting that other rows share. Interning gives equal formats one object,
// which suits the comparison in RtfReportExecute::visitRow.
RtfReportRowFormat const* RtfReportInterpret::mergedBottom(RtfReportRowFormat const& format)
{
    com::Retained<RtfReportRowFormat> copy = RtfReportRowFormat::create(format);
    copy->clearBorders();
    _merge.applyToBottom(*copy);
    return _document->internRowFormat(*copy);
}

// For the row below an edge whose line the row above draws: with its own top borders cleared, the
// line is not drawn twice.
RtfReportRowFormat const* RtfReportInterpret::clearedTop(RtfReportRowFormat const& format)
{
    com::Retained<RtfReportRowFormat> copy = RtfReportRowFormat::create(format);
    copy->clearBorders();
    copy->clearCellTopBorders();
    return _document->internRowFormat(*copy);
}

void RtfReportInterpret::formatListStart(ReportStatementRtfList* list)
{
    RtfReportRow* previous = list->previousRow();
    RtfReportRow* first = list->firstRow();
    // A list at the top of the table has no row before it, and without both settings there are no
    // two formats to merge, so no rules are added.
    if (!previous || !previous->setting() || !first || !first->setting())
        return;
    _merge.setTopRow(previous);
    _merge.setBottomRow(first);
    previous->addRule(mergedBottom(*previous->setting()->format()));
    first->addRule(clearedTop(*first->setting()->format()));
}

void RtfReportInterpret::formatListEnd(ReportStatementRtfList* list)
{
    RtfReportRow* last = list->lastRow();
    RtfReportRow* next = list->nextRow();
    if (!last || !last->setting())
        return;
    _merge.setTopRow(last);
    // With no following row, or one without a setting, the bottom edge is merged against nothing.
    // The null also replaces the row left from an earlier merge.
    _merge.setBottomRow(next && next->setting() ? next : nullptr);
    bool made = false;
    // A row without rules gets its merged fallback here, and made keeps it from being merged a
    // second time below. A row that has rules, such as the cleared top of a one-row list, has its
    // fallback merged instead, so the result keeps both edges.
    if (!last->rules()) {
        last->addRule(mergedBottom(*last->setting()->format()));
        made = true;
    }
    RtfReportRowFormatRule* rule = firstUnconditional(last->rules());
    FRAMEWORK_CHECK(rule, "rule", rtfInterpretSource);
    if (!made)
        rule->setFormat(mergedBottom(*rule->format()));
    // The separator's format starts from the finished fallback and differs from it in the bottom
    // presets of the cells; the fallback itself stays unchanged.
    com::Retained<RtfReportRowFormat> separated = RtfReportRowFormat::create(*rule->format());
    separated->setCellBottomPresets(list->separator);
    RtfReportRowFormat const* separator = _document->internRowFormat(*separated);
    ModelOfValue* query = list->include() ? list->include()->query() : nullptr;
    // visitRow takes the first rule that applies, so the separator must stand before the
    // unconditional rule, which would otherwise win. If two lists end at this row, the order
    // becomes first list handled, second list handled, fallback.
    last->rules()->insertBefore(RtfReportRowFormatRule::create(4, query, separator).get(), rule);
    // A following row that already has rules keeps them as they are.
    if (next && next->setting() && !next->rules())
        next->addRule(clearedTop(*next->setting()->format()));
}

}  // namespace framework
