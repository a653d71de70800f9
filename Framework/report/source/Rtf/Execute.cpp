// The RTF execution: the template's RTF copied to the output around what the statements write,
// rows, sections and blocks repeated by moving back, paragraphs that wrote nothing left out, and
// the row definitions that the rows' rules choose.
#include "core/comException.h"
#include "report/RtfReport.h"
#include "schema/FrameworkAssertion.h"

#include "ReportCommon.h"

namespace framework {

using namespace reportcommon;

namespace {

char const* const rtfExecuteSource = "Framework/source/Report/Rtf/Execute";

}  // namespace

RtfReportExecute::RtfReportExecute(RtfReportDocument* document, ReportExecutor* executor, com::Stream* stream,
                                   com::Progress* progress)
    : ReportExecute(document, executor, progress), _rtfDocument(document), _output(stream)
{}

RtfReportExecute::~RtfReportExecute()
{
    _writtenRowFormat.clear();
    _pendingRowFormat.clear();
    _currentRowSetting.clear();
}

void RtfReportExecute::run(adt::Set<FrameworkVariable>* answers)
{
    setAnswers(answers);
    declare();
    visitDocument(_rtfDocument);
}

void RtfReportExecute::writeText(com::String const& text)
{
    // An empty value leaves _paragraphEmpty as it was, so a paragraph whose statements yield
    // nothing but empty strings is still dropped by visitParagraph.
    if (text.isEmpty())
        return;
    _paragraphEmpty = false;
    _output.writeText(text);
}

void RtfReportExecute::writeSuperscript(com::String const& text)
{
    if (text.isEmpty())
        return;
    _paragraphEmpty = false;
    // The braces keep the superscript inside its own group, and the space after the control word
    // ends it without showing as text.
    _output.writeRaw("{\\super ");
    _output.writeText(text);
    _output.writeRaw("}");
}

// Only records the target. The jump is made after the calling statement returns: by visitParagraph
// when the target is in the same paragraph, otherwise by executeParagraphs. A null sentence, or
// one of another kind, fails the check.
void RtfReportExecute::goToSentence(ReportSentence* sentence)
{
    _resumeSentence = dynamic_cast<RtfReportSentence*>(sentence);
    FRAMEWORK_CHECK(_resumeSentence != nullptr, "sentence!=0", rtfExecuteSource);
}

void RtfReportExecute::writeLabel(com::String const& text)
{
    // _paragraphEmpty stays as it is here, so a label by itself does not count as content of the
    // paragraph.
    _output.writeRaw("{\\b ");
    _output.writeText(text);
    _output.writeRaw("}");
}

void RtfReportExecute::writeCode(com::String const& text)
{
    _output.writeRaw("{\\b ");
    _output.writeText(text);
    // The space after the closing brace is text and sets the code off from what follows; the one
    // after the bold control word only ends that word.
    _output.writeRaw("} ");
}

void RtfReportExecute::visitBold(ModelOfContentBold* node)
{
    _output.writeRaw("{\\b ");
    visitChildren(node);
    _output.writeRaw("}");
}

void RtfReportExecute::visitGrey(ModelOfContentGrey* node)
{
    // Colour 15 of the template's colour table, the grey the dark grey separator draws too.
    _output.writeRaw("{\\cf15 ");
    visitChildren(node);
    _output.writeRaw("}");
}

void RtfReportExecute::visitEol(ModelOfContentEol*) { _output.writeRaw("\\line "); }

// ---------------------------------------------------------------------------------------------
// Sections

void RtfReportExecute::visitDocument(RtfReportDocument* host)
{
    rewind(host->textBegin(), 0);
    auto* item = host->RtfReportDocument::Sections::first();
    while (item) {
        if (_repeatSections) {
            // Back at the start of a repeated span: its mark was passed once already.
            if (item->isSectionsOf(_repeatSections))
                _repeatSections = nullptr;
            item = item->next();
            continue;
        }
        copyTo(item->start(), item->startDepth(), false);
        visitItem(item);
        // Set by visitSectionsEnd when there is another record. The scan restarts at the first
        // item and passes over everything up to the span's start mark, which must not be visited
        // again: that would call first() anew. With three records over sections S1 and S2, both
        // are written three times, with two breaks between the rounds.
        if (_repeatSections) {
            RtfReportSection* first = _repeatSections->firstSection();
            FRAMEWORK_CHECK(first, "sections", rtfExecuteSource);
            _output.writeSectionBreak();
            rewind(first->start(), first->startDepth());
            _output.writeLineEnd();
            item = host->RtfReportDocument::Sections::first();
            continue;
        }
        item = item->next();
    }
    if (host->textEnd())
        copyTo(host->textEnd(), 0, false);
    _output.flush();
}

bool RtfReportExecute::enterSpan(ReportStatementInclude* include, bool always)
{
    FRAMEWORK_CHECK(include, "include", rtfExecuteSource);
    // The order of the tests matters: inside a span that is left out, isProducing() fails and
    // first() is not called. With always set, the span is entered once even if first() finds no
    // record.
    if (isProducing() && (first(include) || always)) {
        pushSkip(0);
        pushScope(include);
        return true;
    }
    pushSkip(1);
    return false;
}

bool RtfReportExecute::nextOfSpan(ReportStatementInclude* include)
{
    // A value other than 0 means enterSpan left the span out, so there is no scope to pop and
    // nothing to repeat. Otherwise the finished record's scope goes before next() is asked, and is
    // pushed again here for a further record, because the start mark is not visited on a repeat.
    // When this returns false, both stacks are as they were before enterSpan.
    if (popSkip() != 0)
        return false;
    popScope(include);
    if (!next(include))
        return false;
    pushSkip(0);
    pushScope(include);
    return true;
}

void RtfReportExecute::visitSections(RtfReportSections* host)
{
    ReportStatementRtfSections* sections = host->statement();
    FRAMEWORK_CHECK(sections, "sections", rtfExecuteSource);
    enterSpan(sections->include(), false);
}

void RtfReportExecute::visitSectionsEnd(RtfReportSectionsEnd* host)
{
    ReportStatementRtfSections* sections = host->statement();
    FRAMEWORK_CHECK(sections, "sections", rtfExecuteSource);
    ReportStatementInclude* include = sections->include();
    if (!nextOfSpan(include))
        return;
    _repeatSections = sections;
    // Every record of a bulk run starts from the globals as the first did.
    if (include->isBulk())
        reset();
}

void RtfReportExecute::visitSection(RtfReportSection* host)
{
    // Copying runs forward through the source, so the visits must follow its order: footers first,
    // then the paragraphs, as in RtfReportInterpret::visitSection.
    for (auto* footer = host->Footers::first(); footer; footer = footer->next()) {
        copyTo(footer->start(), footer->startDepth(), false);
        visitFooter(footer);
    }
    executeParagraphs(host);
    copyTo(host->end(), host->endDepth(), false);
}

void RtfReportExecute::visitFooter(RtfReportFooter* host)
{
    executeParagraphs(host);
    copyTo(host->end(), host->endDepth(), false);
}

void RtfReportExecute::visitCell(RtfReportCell* host)
{
    executeParagraphs(host);
    copyTo(host->end(), host->endDepth(), false);
}

void RtfReportExecute::executeParagraphs(RtfReportParagraphContainer* container)
{
    RtfReportParagraphItem* target = nullptr;
    auto* item = container->RtfReportParagraphContainer::Items::first();
    while (item) {
        if (target && item != target) {
            item = item->next();
            continue;
        }
        copyTo(item->start(), item->startDepth(), false);
        target = nullptr;
        visitItem(item);
        // The jump is still open because its target is in another paragraph; _resumeSentence stays
        // set so that paragraph can find the sentence. If the fourth paragraph jumps to the
        // second, the second runs from the target sentence on, then the third and fourth run
        // again. A jump from the second to the fifth leaves out the third and fourth.
        if (_resumeSentence) {
            target = _resumeSentence->paragraph();
            FRAMEWORK_CHECK(target, "paragraph", rtfExecuteSource);
            rewind(target->start(), target->startDepth());
            item = container->RtfReportParagraphContainer::Items::first();
            continue;
        }
        item = item->next();
    }
}

// ---------------------------------------------------------------------------------------------
// Paragraphs

void RtfReportExecute::visitParagraph(RtfReportParagraph* host)
{
    _paragraphEmpty = true;
    bool visited = false;
    auto* sentence = host->Sentences::first();
    while (sentence) {
        // Sentences ahead of the target are passed with their text left out. The target is cleared
        // before its sentence is visited, so a jump made by that sentence is seen as a new one.
        if (_resumeSentence) {
            if (_resumeSentence != sentence) {
                copyTo(sentence->end(), sentence->endDepth(), true);
                sentence = sentence->next();
                continue;
            }
            _resumeSentence = nullptr;
        }
        copyTo(sentence->start(), sentence->startDepth(), false);
        visitSentence(sentence);
        visited = true;
        if (_resumeSentence) {
            if (_resumeSentence->paragraph() != host)
                return;
            // _paragraphEmpty is not set again, so text written before the jump still keeps the
            // paragraph.
            rewind(host->start(), host->startDepth());
            sentence = host->Sentences::first();
            continue;
        }
        sentence = sentence->next();
    }
    // The tail is left out while skipping, and when the visited sentences wrote nothing. A
    // paragraph without sentences has visited false and stays as a blank line.
    copyTo(host->end(), host->endDepth(), isSkipping() || (visited && _paragraphEmpty));
}

void RtfReportExecute::visitSentence(RtfReportSentence* host)
{
    if (host->isStatement()) {
        // The source position moves past the statement before it runs, so its own text is left out
        // and what it writes lands in its place.
        copyTo(host->end(), host->endDepth(), true);
        if (host->statement())
            ReportStatementVisitor::visit(host->statement());
        return;
    }
    RtfReportParagraph* paragraph = host->paragraph();
    // Here the fixed text is only blanks between statements. They are dropped without touching
    // _paragraphEmpty, so they cannot keep the paragraph by themselves.
    if (paragraph && paragraph->isStatementOnly()) {
        copyTo(host->end(), host->endDepth(), true);
        return;
    }
    copyTo(host->end(), host->endDepth(), isSkipping());
    if (isProducing())
        _paragraphEmpty = false;
}

// ---------------------------------------------------------------------------------------------
// Tables

void RtfReportExecute::visitTable(RtfReportTable* host)
{
    // No definition counts as written when a table starts, so the first row with a format writes
    // one even if the table before ended with the same format.
    _writtenRowFormat.clear();
    _pendingRowFormat.clear();
    _currentRowSetting.clear();
    auto* item = host->RtfReportTable::RowItems::first();
    while (item) {
        if (_repeatList) {
            if (item->isListOf(_repeatList))
                _repeatList = nullptr;
            item = item->next();
            continue;
        }
        copyTo(item->start(), item->startDepth(), false);
        visitItem(item);
        // Works like the move back in visitDocument. An inner list's start mark lies after the
        // outer one's, so repeating the outer list visits the inner mark again and starts its
        // records afresh.
        if (_repeatList) {
            RtfReportRow* first = _repeatList->firstRow();
            FRAMEWORK_CHECK(first, "list", rtfExecuteSource);
            rewind(first->start(), first->startDepth());
            item = host->RtfReportTable::RowItems::first();
            continue;
        }
        item = item->next();
    }
    copyTo(host->end(), host->endDepth(), false);
}

void RtfReportExecute::visitRowSetting(RtfReportRowSetting* host)
{
    // The definition is written where a row needs it, not where it stands.
    rewind(host->end(), host->endDepth());
    // This is done while skipping too, so a setting among rows that are left out still holds for
    // the rows after them.
    _currentRowSetting = host;
    _pendingRowFormat = host->format();
}

void RtfReportExecute::visitRow(RtfReportRow* host)
{
    // The cells are not visited, so their statements do not run. List marks are items of the
    // table, not of the row, and are still met, which keeps enterSpan and nextOfSpan paired.
    if (isSkipping()) {
        rewind(host->end(), host->endDepth());
        return;
    }
    if (auto* rules = host->rules()) {
        // The first rule that applies wins, so the order of the set is the priority. Clearing the
        // setting makes the rule's format go out through writeRowFormat instead of being copied
        // from the source. If none applies, the format already pending stays.
        adt::Set<RtfReportRowFormatRule>::Iterate each(rules);
        RtfReportRowFormatRule* rule = nullptr;
        while (each.next(rule))
            if (rule->applies(this)) {
                _pendingRowFormat = rule->format();
                _currentRowSetting.clear();
                break;
            }
    }
    // Two rows without rules under one setting get a single definition: the first row copies it
    // from the source, the second finds it already written.
    if (_pendingRowFormat && _pendingRowFormat != _writtenRowFormat) {
        if (_currentRowSetting) {
            rewind(_currentRowSetting->start(), _currentRowSetting->startDepth());
            copyTo(_currentRowSetting->end(), _currentRowSetting->endDepth(), false);
        } else {
            _output.writeRowFormat(*_pendingRowFormat);
        }
        _writtenRowFormat = _pendingRowFormat;
    }
    // Copying the setting moved the source position away from the row, so it is put back before
    // the cells are copied.
    rewind(host->start(), host->startDepth());
    for (auto* cell = host->Cells::first(); cell; cell = cell->next()) {
        copyTo(cell->start(), cell->startDepth(), false);
        visitCell(cell);
    }
    copyTo(host->end(), host->endDepth(), false);
    _output.writeLineEnd();
}

void RtfReportExecute::visitRowList(RtfReportRowList* host)
{
    ReportStatementRtfList* list = host->statement();
    FRAMEWORK_CHECK(list, "list", rtfExecuteSource);
    // A nested list shares its first row with the list around it, which writes it anyway.
    enterSpan(list->include(), list->nested);
}

void RtfReportExecute::visitRowEndList(RtfReportRowEndList* host)
{
    ReportStatementRtfList* list = host->statement();
    FRAMEWORK_CHECK(list, "list", rtfExecuteSource);
    if (nextOfSpan(list->include()))
        _repeatList = list;
}

// ---------------------------------------------------------------------------------------------
// The report

void RtfReportDocument::executeWith(adt::Set<FrameworkVariable>* answers, ReportExecutor* executor)
{
    runReport(*this, executor, [&](com::Stream* stream, com::Progress* progress) {
        RtfReportExecute execution(this, executor, stream, progress);
        execution.run(answers);
    });
}

RtfReport* RtfReport::create(com::MemoryBlock* source, com::String const& name)
{
    com::Retained<RtfReport> report;
    // The report stays owned while its document is made; take() then passes that reference to
    // autorelease, so a caller that keeps the report must retain it.
    report.adopt(new RtfReport());
    report->_document = RtfReportDocument::create(source, name);
    return com::autorelease(report.take());
}

RtfReport* RtfReport::create(com::MemoryBlock* source, com::String const& name, com::String const& bulkName,
                             std::vector<int> const& identities)
{
    com::Retained<RtfReport> report;
    report.adopt(new RtfReport());
    report->_document = RtfReportDocument::create(source, name, bulkName, identities);
    return com::autorelease(report.take());
}

void RtfReport::dealloc()
{
    _document.clear();
    ReportBase::dealloc();
}

}  // namespace framework
