// The plain-text interpretation ({SMS To name} and the text an include block may not hold) and
// execution (lines copied through the output, lines without output left out with their break).
#include "core/comException.h"
#include "report/FrameworkSourceReport.h"
#include "report/ReportAtoms.h"
#include "report/TxtReport.h"
#include "schema/FrameworkAssertion.h"
#include "schema/FrameworkType.h"

#include "ReportCommon.h"

namespace framework {

using namespace reportcommon;
namespace flow = reportFlow;

namespace {

char const* const txtSource = "Framework/source/Report/Txt";

com::Atomi* const wordSMS = com::Atomi::intern("SMS");
com::Atomi* const wordTo = com::Atomi::intern("To");

using Sentences = TxtReportParagraph::Sentences;
using Paragraphs = TxtReportDocument::Paragraphs;

TxtReportSentence* nextOf(TxtReportSentence* sentence) { return sentence->Sentences::Item::next(); }
TxtReportParagraph* nextOf(TxtReportParagraph* paragraph) { return paragraph->Paragraphs::Item::next(); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Interpretation

void TxtReportInterpret::run() { visitDocument(_document); }

void TxtReportInterpret::visitDocument(TxtReportDocument* document)
{
    // The walk is handed over as a function, which leaves it to interpretPasses when to run it;
    // interpretSMS tells a collecting pass by isCollecting.
    interpretPasses([&] {
        for (TxtReportParagraph* paragraph = document->Paragraphs::first(); paragraph; paragraph = nextOf(paragraph))
            paragraph->accept(this);
    });
}

void TxtReportInterpret::visitParagraph(TxtReportParagraph* paragraph)
{
    // visitSentence marks the line through this field, so it is set just for the walk over the
    // line's sentences.
    _paragraph = paragraph;
    for (TxtReportSentence* sentence = paragraph->Sentences::first(); sentence; sentence = nextOf(sentence))
        sentence->accept(this);
    // A line without statements is always kept.
    if (!paragraph->hasStatement())
        paragraph->clearBlank();
    _paragraph = nullptr;
}

void TxtReportInterpret::visitSentence(TxtReportSentence* sentence)
{
    // A statement does not clear the blank mark by itself; a value statement does so through
    // setStatement. A line of other statements and white space thus stays blank, and execution
    // drops that white space.
    if (sentence->isStatement()) {
        _paragraph->setHasStatement();
        interpretSentence(*_document, *sentence);
        return;
    }
    if (sentence->isBlank())
        return;
    // Visible text makes the line one whose spacing must be copied.
    _paragraph->clearBlank();
    if (isFlowTop(flow::Include)) {
        com::String text;
        text.appendCharacters(sentence->start(), static_cast<int>(sentence->end() - sentence->start()));
        com::Retained<FrameworkSourceReport> at;
        at.adopt(new FrameworkSourceReport(_document->errors(), text, '\'', sentence->line(), sentence->column()));
        at->error(com::String("Text not alowed within an {Include} statement"));
    }
}

com::Success* TxtReportInterpret::parseStatementWord(ReportStatement*& out, ReportSentence& sentence)
{
    // The word SMS is tried first, and whatever else a statement starts with goes to the common
    // parser.
    if (accept(wordSMS))
        return interpretSMS(out);
    return ReportInterpret::parseStatementWord(out, sentence);
}

com::Success* TxtReportInterpret::interpretSMS(ReportStatement*& out)
{
    // While collecting, the statement counts as parsed: nothing is read after the first word and
    // out is left as it was.
    if (isCollecting())
        return succeeded;
    com::Atomi::Chain* name = nullptr;
    ReportTokenRange range;
    bool qualified = false;
    bool punctuated = false;
    // The checks run from left to right and stop at the first that fails: the word To, a variable
    // name, the end of the statement, and a place outside an Include block.
    if (expect(wordTo) != succeeded || readVariableName(name, range, qualified, punctuated) != succeeded ||
        expectEnd() != succeeded || checkNotInside({flow::Include}) != succeeded)
        return failed;
    FrameworkSource* at = tokenRangeSource(range);
    ModelOfValue* number = nullptr;
    if (findValueByChain(number, at, name, qualified, punctuated) != succeeded)
        return failed;
    // The type can be tested just after the name has been resolved to a value, and the error is
    // placed at the name's own range.
    if (!number->type().typeIs(frameworkType::phone))
        return at->error(com::String("Must be a phone number"));
    out = com::autorelease(new ReportStatementSMS(statementSource(), number));
    return succeeded;
}

// ---------------------------------------------------------------------------------------------
// Execution

TxtReportExecute::TxtReportExecute(TxtReportDocument* document, ReportExecutor* executor, com::Stream* stream,
                                   com::Progress* progress)
    : ReportExecute(document, executor, progress), _txtDocument(document), _output(stream)
{}

void TxtReportExecute::run(adt::Set<FrameworkVariable>* answers)
{
    setAnswers(answers);
    // The answers are set before the declarations and the walk, both of which come after them in
    // this order.
    declare();
    visitDocument(_txtDocument);
}

void TxtReportExecute::writeText(com::String const& text)
{
    // Empty text does not count as output, so a value that yields nothing leaves the line quiet
    // and its break can still be dropped.
    if (text.isEmpty())
        return;
    _lineQuiet = false;
    _output.writeText(text);
}

void TxtReportExecute::goToSentence(ReportSentence* sentence)
{
    // The target is just noted here. visitParagraph and visitDocument act on it once the current
    // statement's visit has returned.
    _jump = dynamic_cast<TxtReportSentence*>(sentence);
    FRAMEWORK_CHECK(_jump != nullptr, "sentence!=0", txtSource);
}

void TxtReportExecute::writeLabel(com::String const& text) { writeText(text); }

void TxtReportExecute::writeCode(com::String const& text)
{
    writeText(text);
    writeText(com::String(" "));
}

void TxtReportExecute::visitEol(ModelOfContentEol*) { _output.writeLineEnd(); }

void TxtReportExecute::visitSMS(ReportStatementSMS* host)
{
    if (isSkipping())
        return;
    FRAMEWORK_CHECK(host != nullptr && host->number() != nullptr, "host->variable()!=0", txtSource);
    // An answer that is null or not a string leaves the executor's phone number as it was.
    auto* number = dynamic_cast<FrameworkValueString*>(evaluate(host->number(), this));
    if (number && !number->isNull())
        executor()->setPhoneNumber(number->string());
}

void TxtReportExecute::visitDocument(TxtReportDocument* document)
{
    _output.setInput(document->textStart());
    TxtReportParagraph* paragraph = document->Paragraphs::first();
    while (paragraph) {
        // advance moves the input on to the given place, copying the bytes passed over unless its
        // second argument is true.
        _output.advance(paragraph->start(), isSkipping());
        paragraph->accept(this);
        // A jump to another line, forward or back, moves the input there without copying anything
        // between, and the walk goes on from that paragraph with the jump still pending.
        if (_jump && _jump->paragraph() != paragraph) {
            paragraph = _jump->paragraph();
            _output.setInput(paragraph->start());
            continue;
        }
        paragraph = nextOf(paragraph);
    }
    if (document->textEnd())
        _output.advance(document->textEnd(), isSkipping());
    _output.flush();
}

void TxtReportExecute::visitParagraph(TxtReportParagraph* paragraph)
{
    _lineQuiet = true;
    bool visited = false;
    TxtReportSentence* sentence = paragraph->Sentences::first();
    while (sentence) {
        if (_jump) {
            // Sentences before the target are passed over without a visit or a copy; reaching the
            // target clears the jump and the walk is normal again.
            if (_jump != sentence) {
                _output.advance(sentence->end(), true);
                sentence = nextOf(sentence);
                continue;
            }
            _jump = nullptr;
        }
        _output.advance(sentence->start(), isSkipping());
        sentence->accept(this);
        visited = true;
        if (_jump) {
            // Returning here leaves the rest of this line, break included, uncopied. A target on
            // the same line rewinds the input instead and searches from the first sentence, so it
            // may lie before the current one.
            if (_jump->paragraph() != paragraph)
                return;
            _output.setInput(paragraph->start());
            sentence = paragraph->Sentences::first();
            continue;
        }
        sentence = nextOf(sentence);
    }
    // What remains is the line break. It is dropped if sentences were visited and none gave
    // output: a line holding just {SMS To mobile} vanishes whole. An empty line visits nothing, so
    // its break is copied.
    _output.advance(paragraph->end(), isSkipping() || (_lineQuiet && visited));
}

void TxtReportExecute::visitSentence(TxtReportSentence* sentence)
{
    if (sentence->isStatement()) {
        // The statement's source is passed over before it runs, so what it writes takes the place
        // of its brackets.
        _output.advance(sentence->end(), true);
        if (sentence->statement())
            ReportStatementVisitor::visit(sentence->statement());
        return;
    }
    // On a blank line all plain text is white space, so indentation around its statements is left
    // out.
    if (sentence->paragraph()->isBlank()) {
        _output.advance(sentence->end(), true);
        return;
    }
    if (isProducing())
        _lineQuiet = false;
    _output.advance(sentence->end(), isSkipping());
}

void TxtReportDocument::executeWith(adt::Set<FrameworkVariable>* answers, ReportExecutor* executor)
{
    runReport(*this, executor, [&](com::Stream* stream, com::Progress* progress) {
        // The execution lives for one run, so a pending jump or the quiet mark cannot carry over
        // to the next.
        TxtReportExecute execution(this, executor, stream, progress);
        execution.run(answers);
    });
}

}  // namespace framework
