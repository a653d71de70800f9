/*
 * Runs the statements of an interpreted report and turns the values they name into text for the
 * output. declare visits the global statements to push their variables and queries as scopes, the
 * walk over the template then calls the visit methods, and reset visits the globals again to
 * restore their starting state. The flags _declaring and _resetting tell the shared visit methods
 * which phase they are in. A stack of skip states decides what is produced: 0 produces, 1 skips
 * but a later branch may still run, 2 skips up to the end of the block.
 */
#include "report/ReportExecute.h"

#include <cctype>

#include "core/comException.h"
#include "query/FrameworkQuery.h"
#include "query/ModelOfQuery.h"
#include "query/ModelOfVariable.h"
#include "report/ReportDocument.h"
#include "schema/EFTSL.h"
#include "schema/FrameworkAssertion.h"
#include "schema/FrameworkAtoms.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"
#include "values/comMoney.h"

#include "ReportCommon.h"

namespace framework {

using namespace reportcommon;

namespace {

// Hands back the pointer it has checked, so that a visit method can test its statement and use it
// in one expression.
template <class T>
T* checkedHost(T* host)
{
    FRAMEWORK_CHECK(host != nullptr, "host!=0", executeSource);
    return host;
}

bool conditionOf(ModelOfValue* condition, FrameworkContext* context)
{
    FRAMEWORK_CHECK(condition != nullptr, "host->condition()!=0", executeSource);
    return holds(condition, context, executeSource);
}

FrameworkQuery* checkedQuery(FrameworkQuery* query)
{
    FRAMEWORK_CHECK(query != nullptr, "query!=0", executeSource);
    return query;
}

char const* const monthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};

// The teens are settled before the last digit is looked at: 12 gives "th", while 22 reaches the
// switch and gives "nd". A day outside 1 to 31 gives "?".
char const* ordinalSuffix(int day)
{
    if (day <= 0 || day > 31)
        return "?";
    if (day % 100 >= 11 && day % 100 <= 13)
        return "th";
    switch (day % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
    }
}

com::String upper(com::String const& text)
{
    com::String result;
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which a plain char above 127 may be.
    for (int i = 0; i < text.length(); ++i)
        result.appendCharacter(static_cast<char>(std::toupper(static_cast<unsigned char>(text.cString()[i]))));
    return result;
}

}  // namespace

ReportExecute::ReportExecute(ReportDocument* document, ReportExecutor* executor, com::Progress* progress)
    : _document(document), _executor(executor), _progress(progress)
{
    // The base must be named here: a bare reset() would call this class's own reset, which visits
    // the global statements instead of clearing the context.
    FrameworkContext::reset();
}

ReportExecute::~ReportExecute()
{
    _answers.clear();
    FrameworkContext::reset();
}

// Wraps a context value that is a variable in an autoreleased set of one, the form setAnswers
// takes. Any other value, or null, gives no set, and the Ask statements then run unanswered.
adt::Set<FrameworkVariable>* ReportExecute::contextAnswers(FrameworkValue* contextValue)
{
    auto* variable = dynamic_cast<FrameworkVariable*>(contextValue);
    if (!variable)
        return nullptr;
    auto* answers = com::autorelease(new adt::Set<FrameworkVariable>());
    answers->insert(variable);
    return answers;
}

// Must come before declare, since visitAsk reads the answers only in that phase.
void ReportExecute::setAnswers(adt::Set<FrameworkVariable>* answers) { _answers = answers; }

// What a statement does here depends on the flag the caller has set. With neither flag set, Ask
// and Declare would do nothing and Include would act as it does in the walk, so declare and reset
// set theirs first.
void ReportExecute::visitGlobals()
{
    adt::Set<ReportStatement>* globals = _document ? _document->globalStatements() : nullptr;
    if (!globals)
        return;
    adt::Set<ReportStatement>::Iterate walk(globals);
    ReportStatement* statement = nullptr;
    while (walk.next(statement))
        ReportStatementVisitor::visit(statement);
}

void ReportExecute::declare()
{
    _declaring = true;
    try {
        visitGlobals();
    } catch (...) {
        // The flag has to fall on failure too; left set, a later Declare or Include would push new
        // scopes instead of playing its part in the walk.
        _declaring = false;
        throw;
    }
    // No include was found whose rows could be counted, so the progress has no percentage to show.
    if (_progress && !_progressInclude)
        _progress->clearPercent();
    _declaring = false;
}

// Puts the Declare variables and the include queries back to their start without pushing scopes
// again. Ask ignores this phase, so the answers stay as they were declared.
void ReportExecute::reset()
{
    _resetting = true;
    try {
        visitGlobals();
    } catch (...) {
        _resetting = false;
        throw;
    }
    _resetting = false;
}

bool ReportExecute::first(ReportStatementInclude* include)
{
    FRAMEWORK_CHECK(include != nullptr, "include", executeSource);
    // Only the include chosen in visitInclude moves the progress; the others get null, or nested
    // lists would be counted as records too.
    return include->first(this, include == _progressInclude ? _progress : nullptr);
}

bool ReportExecute::next(ReportStatementInclude* include)
{
    FRAMEWORK_CHECK(include != nullptr, "include", executeSource);
    return include->next(this, include == _progressInclude ? _progress : nullptr);
}

void ReportExecute::pushSkip(int state)
{
    // Each open block takes one slot, so this bounds how deep If, Repeat and skipped Include
    // blocks may nest in a run.
    FRAMEWORK_CHECK(_skipStackTop + 1 < SkipStackSize, "_skipStackTop<50", executeSource);
    _skipStack[++_skipStackTop] = state;
}

int ReportExecute::popSkip()
{
    // The entry at index 0 is the state outside all blocks and is never popped: with the top at 0
    // the check fails, which catches an end without its beginning.
    FRAMEWORK_CHECK(_skipStackTop - 1 >= 0, "_skipStackTop>=0", executeSource);
    return _skipStack[_skipStackTop--];
}

// ---------------------------------------------------------------------------------------------
// Statements

void ReportExecute::visitAsk(ReportStatementAsk* host)
{
    if (!_declaring)
        return;
    com::AutoreleaseScope scope;
    checkedHost(host);
    FrameworkVariable* answer = nullptr;
    if (_answers) {
        adt::Set<FrameworkVariable>::Iterate walk(_answers);
        FrameworkVariable* each = nullptr;
        while (walk.next(each)) {
            // Answers are matched by the identity of the model object, not by name, so they must
            // have been made from the same model as the statement's variable.
            if (each->model() == static_cast<ModelOfValue*>(host->variable())) {
                answer = each;
                break;
            }
        }
    }
    // An Ask with a query pushes the query, placed by the answer's identity. With no answer, or
    // one whose value is not an identity, the query is created with a null identity.
    if (host->query()) {
        auto* identity = answer ? dynamic_cast<FrameworkValueIdentity*>(answer->value()) : nullptr;
        pushScope(FrameworkQuery::create(host->query(), identity, this));
    } else if (answer) {
        pushScope(answer);
    } else {
        // An unanswered variable is still pushed, so that later statements naming it find a scope.
        pushScope(FrameworkVariable::create(host->variable()));
    }
}

void ReportExecute::visitAssign(ReportStatementAssign* host)
{
    checkedHost(host);
    FRAMEWORK_CHECK(host->variable() != nullptr, "host->variable()!=0", executeSource);
    FRAMEWORK_CHECK(host->value() != nullptr, "host->value()!=0", executeSource);
    if (isSkipping())
        return;
    // An expression that yields no value object makes the variable null instead of leaving its
    // former content.
    FrameworkValue* value = evaluate(host->value(), this);
    FrameworkValue* variable = evaluate(host->variable(), this);
    FRAMEWORK_CHECK(variable != nullptr, "variable!=0", executeSource);
    if (value)
        variable->copyValue(value);
    else
        variable->setNull();
}

void ReportExecute::visitDeclare(ReportStatementDeclare* host)
{
    checkedHost(host);
    FRAMEWORK_CHECK(host->variable() != nullptr, "host->variable()!=0", executeSource);
    if (_declaring) {
        // The initial value is evaluated before the variable is pushed, so the expression sees
        // only the scopes that were there before it. During the walk neither branch applies and
        // the statement does nothing.
        FrameworkVariable* variable = FrameworkVariable::create(host->variable());
        if (FrameworkValue* initial = evaluate(host->value(), this))
            variable->value()->copyValue(initial);
        pushScope(variable);
    } else if (_resetting) {
        // Without an initial value the variable is made null again, so that each record of a
        // bulk run starts from the same state.
        FrameworkValue* variable = evaluate(host->variable(), this);
        FRAMEWORK_CHECK(variable != nullptr, "variable!=0", executeSource);
        FrameworkValue* initial = evaluate(host->value(), this);
        if (initial)
            variable->copyValue(initial);
        else
            variable->setNull();
    }
}

// Only state 1, where no branch has run yet, turns to producing. A branch that ran (0) and a block
// inside a skipped one (2) both give 2.
void ReportExecute::visitElse(ReportStatementElse*) { pushSkip(popSkip() == 1 ? 0 : 2); }

void ReportExecute::visitElseIf(ReportStatementElseIf* host)
{
    // Once a branch has run, or the whole block is skipped, the condition is not evaluated at all.
    // Otherwise it picks between 0 and 1, and 1 leaves the next branch its chance.
    if (popSkip() != 1) {
        pushSkip(2);
        return;
    }
    pushSkip(conditionOf(checkedHost(host)->condition(), this) ? 0 : 1);
}

void ReportExecute::visitEmail(ReportStatementEmail*) { throw e::NotWrittenYet(executeSource, __LINE__); }

void ReportExecute::visitEndIf(ReportStatementEndIf* host)
{
    // visitIf pushes its scope even when skipping, so it can be popped here without looking at the
    // state.
    popScope(checkedHost(host)->statementIf());
    popSkip();
}

void ReportExecute::visitEndInclude(ReportStatementEndInclude*) { popSkip(); }

void ReportExecute::visitEndRepeat(ReportStatementEndRepeat* host)
{
    // visitRepeat pushes a scope only together with state 0, so with any other state there is no
    // scope to pop and no row to fetch.
    if (popSkip() != 0)
        return;
    ReportStatementRepeat* repeat = checkedHost(host)->repeat();
    popScope(repeat);
    // The result is not used; the call checks that the include's query is in the context before
    // next moves it.
    checkedQuery(repeat->include()->queryIn(this));
    // The rows come through the include, so that its Skip condition holds here as in RTF lists.
    if (next(repeat->include()))
        goToSentence(repeat->sentence());
}

void ReportExecute::visitEndSend(ReportStatementEndSend*) { throw e::NotWrittenYet(executeSource, __LINE__); }

void ReportExecute::visitIf(ReportStatementIf* host)
{
    checkedHost(host);
    if (isProducing())
        pushSkip(conditionOf(host->condition(), this) ? 0 : 1);
    else
        pushSkip(2);
    pushScope(host);
}

void ReportExecute::visitInclude(ReportStatementInclude* host)
{
    if (_declaring) {
        com::AutoreleaseScope scope;
        FRAMEWORK_CHECK(host != nullptr, "host", executeSource);
        FrameworkQuery* query = host->makeQuery(this);
        // The first include declared becomes the one whose rows drive the progress, and _progress
        // is replaced by a step sized to its row count. Later includes find _progressInclude set
        // and are not counted.
        if (_progress && !_progressInclude) {
            _progressInclude = host;
            _progress = _progress->stepOfItems(ReportInterpretBase::wordsOf(host->nameChain()), com::String("Record"),
                                               host->rowCount(query));
        }
        pushScope(query);
    } else if (_resetting) {
        // The query pushed by declare is used again from its beginning instead of being made anew
        // for each record.
        host->rewindQuery(this);
    } else if (checkedHost(host)->skipsBlock()) {
        // The pushed state keeps the text up to EndInclude out of the output; visitEndInclude pops
        // it.
        pushSkip(1);
    }
}

void ReportExecute::visitIncrement(ReportStatementIncrement* host)
{
    checkedHost(host);
    FRAMEWORK_CHECK(host->variable() != nullptr, "host->variable()!=0", executeSource);
    FRAMEWORK_CHECK(host->value() != nullptr, "host->value()!=0", executeSource);
    if (isSkipping())
        return;
    FrameworkValue* amount = evaluate(host->value(), this);
    FrameworkValue* variable = evaluate(host->variable(), this);
    // A null variable takes the amount: incrementing from nothing starts at the amount.
    if (auto* money = dynamic_cast<FrameworkValueMoney*>(amount)) {
        auto* target = dynamic_cast<FrameworkValueMoney*>(variable);
        FRAMEWORK_CHECK(target != nullptr, "variable->as<FrameworkValueMoney>(variableAsMoney)", executeSource);
        if (!money->isNull())
            target->setMoney(target->isNull() ? money->money() : target->money() + money->money());
    } else if (auto* number = dynamic_cast<FrameworkValueNumber*>(amount)) {
        auto* target = dynamic_cast<FrameworkValueNumber*>(variable);
        FRAMEWORK_CHECK(target != nullptr, "variable->as<FrameworkValueNumber>(variableAsNumber)", executeSource);
        if (!number->isNull())
            target->setNumber(target->isNull() ? number->number() : target->number() + number->number());
    } else {
        throw e::ShouldNotGetHere(executeSource, __LINE__);
    }
}

void ReportExecute::visitRepeat(ReportStatementRepeat* host)
{
    checkedHost(host);
    if (isProducing()) {
        checkedQuery(host->include()->queryIn(this));
        // The scope is pushed only when there is a first row; visitEndRepeat relies on state 0
        // meaning just that.
        if (first(host->include())) {
            pushSkip(0);
            pushScope(host);
            return;
        }
    }
    // An empty query and a Repeat met while skipping end alike: the body is passed over once and
    // visitEndRepeat does not jump back.
    pushSkip(1);
}

void ReportExecute::visitRewind(ReportStatementRewind* host)
{
    if (isProducing())
        checkedQuery(checkedHost(host)->include()->queryIn(this))->rewind();
}

void ReportExecute::visitSend(ReportStatementSend*) { throw e::ShouldNotGetHere(executeSource, __LINE__); }
void ReportExecute::visitSMS(ReportStatementSMS*) { throw e::ShouldNotGetHere(executeSource, __LINE__); }

void ReportExecute::visitValue(ReportStatementValue* host)
{
    if (isProducing())
        writeValueOf(checkedHost(host)->value(), host->format());
}

void ReportExecute::writeValueOf(ModelOfValue* model, int format)
{
    FRAMEWORK_CHECK(model != nullptr, "host->value()!=0", executeSource);
    writeValue(evaluate(model, this), format);
}

void ReportExecute::writeValue(FrameworkValue* value, int format)
{
    // The visit methods take no format argument, so it travels in this member. It is set before
    // each dispatch, and content nested in a value overwrites it with its own.
    _format = format;
    // A value the context does not have writes nothing, as a null one.
    if (value)
        FrameworkValueVisitor::visit(value);
}

// ---------------------------------------------------------------------------------------------
// Content

void ReportExecute::visitContent(ModelOfContent* node) { visitChildren(node); }

void ReportExecute::visitChoose(ModelOfContentChoose* node)
{
    ModelOfContentChooseCase* found = nullptr;
    // When no case matches, nothing is written.
    if (node->findCase(found, this))
        visitChildren(found);
}

void ReportExecute::visitIf(ModelOfContentIf* node)
{
    if (node->evaluate(this))
        visitChildren(node);
}

void ReportExecute::visitLabel(ModelOfContentLabel* node)
{
    if (node->value())
        writeLabel(com::String::formatted("%s:", localize(node->value()->title()).cString()));
}

void ReportExecute::visitQuery(ModelOfContentQuery* node)
{
    // Stays on the stack for the names after it, until a scope around it is popped down to.
    pushScope(FrameworkQuery::create(node->query(), nullptr, this));
}

void ReportExecute::visitRepeat(ModelOfContentRepeat* node)
{
    // Without a query the node is a plain group, and its children are written once.
    if (!node->query()) {
        visitChildren(node);
        return;
    }
    auto* query = dynamic_cast<FrameworkValueQuery*>(evaluate(node->query(), this));
    FRAMEWORK_CHECK(query != nullptr, "query", executeSource);
    // The walk begins at the row where the query stands and does not rewind it, so a query already
    // finished writes nothing.
    while (!query->isFinished()) {
        // A scope for each row lets popScope drop what the children pushed for that row, such as
        // the queries that visitQuery leaves on the stack.
        pushScope(node);
        visitChildren(node);
        query->next();
        popScope(node);
    }
}

void ReportExecute::visitScope(ModelOfContentScope* node)
{
    // Queries pushed by the children are dropped with this scope and cannot be named after it.
    pushScope(node);
    visitChildren(node);
    popScope(node);
}

void ReportExecute::visitText(ModelOfContentText* node) { writeText(localize(node->text())); }

void ReportExecute::visitTitle(ModelOfContentTitle* node)
{
    FRAMEWORK_CHECK(node->value() != nullptr, "_value!=0", executeSource);
    writeText(localize(node->value()->title()));
}

void ReportExecute::visitValue(ModelOfContentValue* node) { writeValueOf(node->value(), node->format()); }

// ---------------------------------------------------------------------------------------------
// Values

void ReportExecute::visitBoolean(FrameworkValueBoolean* value)
{
    if (!value->isNull())
        writeText(com::String(value->boolean() ? "Yes" : "No"));
}

void ReportExecute::visitChoice(FrameworkValueChoice* value)
{
    if (value->isNull())
        return;
    ModelOfChoiceItem* item = value->item();
    // A choice that is not null but has no item shows dashes, so it can be told from a null one,
    // which writes nothing.
    if (!item) {
        writeText(com::String("---"));
        return;
    }
    switch (_format) {
    case 10: writeText(item->abbreviation()); break;
    case 11: writeText(item->title()); break;
    case 0: writeText(item->identifier()); break;
    // With no explicit format a State is shown by its abbreviation and the other choices by their
    // title.
    default: {
        ModelOfChoice* choice = value->choice();
        writeText(choice && choice->name() == atom::State ? item->abbreviation() : item->title());
    }
    }
}

void ReportExecute::visitClassification(FrameworkValueClassification* value)
{
    if (value->isNull())
        return;
    // Format 11 writes the description alone; the others put the code before it through writeCode.
    if (_format != 11)
        writeCode(value->code());
    writeText(value->description());
}

void ReportExecute::visitContent(FrameworkValueContent* value)
{
    if (isSkipping() || value->isNull())
        return;
    // The content's names are looked up in the scopes the value carries, so these must be on the
    // stack while the content is visited and come off afterwards.
    pushScopeOfContent(value->scopeOfContent());
    ModelOfContent* content = value->content();
    FRAMEWORK_CHECK(content != nullptr, "host->valueContent()!=0", executeSource);
    content->accept(this);
    popScopeOfContent(value->scopeOfContent());
}

void ReportExecute::writeDate(com::Clock const& date)
{
    com::Calendar parts;
    parts.setClock(date);
    // Formats 2 to 9 spell the month out; any other writes figures, so 3 March 2024 becomes
    // 03/03/2024.
    if (_format < 2 || _format > 9) {
        writeText(com::String::formatted("%02d/%02d/%04d", parts.day, parts.month, parts.year));
        return;
    }
    bool upperCase = _format == 4 || _format == 5 || _format == 8 || _format == 9;
    char const* month = parts.month >= 1 && parts.month <= 12 ? monthNames[parts.month - 1] : "<Month>";
    com::String rest;
    // For 3 March 2024, format 6 gives "3rd of March 2024", 7 gives "3rd of March, 2024" and 2
    // gives "3rd March, 2024". Format 9 is 6 in capitals: "3RD OF MARCH 2024".
    switch (_format) {
    case 6:
    case 9: rest = com::String::formatted(" of %s %04d", month, parts.year); break;
    case 7:
    case 8: rest = com::String::formatted(" of %s, %04d", month, parts.year); break;
    default: rest = com::String::formatted(" %s, %04d", month, parts.year);
    }
    com::String suffix(ordinalSuffix(parts.day));
    // The date goes out in three pieces because the suffix takes its own call, which lets an
    // output raise it.
    writeText(com::String::formatted("%d", parts.day));
    writeSuperscript(upperCase ? upper(suffix) : suffix);
    writeText(upperCase ? upper(rest) : rest);
}

void ReportExecute::visitDate(FrameworkValueDate* value)
{
    if (!value->isNull())
        writeDate(value->date());
}

void ReportExecute::visitEFTSL(FrameworkValueEFTSL* value)
{
    if (!value->isNull())
        writeText(com::String(EFTSLToString(static_cast<EFTSL>(value->eftsl()))));
}

com::String ReportExecute::identityText(ModelOfTable* table, int identity)
{
    return com::String::formatted("<%s#%d>", com::Atom::text(table->name()), identity);
}

void ReportExecute::visitIdentity(FrameworkValueIdentity* value)
{
    if (value->isNull())
        return;
    ModelOfTable* table = nullptr;
    // The check also fills table, which identityText reads without a test. Identity 12 of a table
    // named Client is written as <Client#12>.
    FRAMEWORK_CHECK(value->valueType().typeOfIdentity(table), "host->valueType().typeOfIdentity(table)", executeSource);
    writeText(identityText(table, value->identity()));
}

void ReportExecute::visitMemo(FrameworkValueMemo* value)
{
    if (!value->isNull())
        writeText(value->memo());
}

void ReportExecute::visitMoney(FrameworkValueMoney* value)
{
    if (!value->isNull())
        writeText(com::String(com::formatMoney(value->money())));
}

void ReportExecute::visitNumber(FrameworkValueNumber* value)
{
    if (!value->isNull())
        writeText(com::String::formatted("%i", value->number()));
}

void ReportExecute::visitPercent(FrameworkValuePercent* value)
{
    if (!value->isNull())
        writeText(com::String(com::formatPercent(value->percent())));
}

// A query value is written as the identity it holds, not as its rows.
void ReportExecute::visitQuery(FrameworkValueQuery* value) { visitIdentity(value); }

void ReportExecute::visitString(FrameworkValueString* value)
{
    if (value->isNull())
        return;
    // The declared type of the value decides this, not its characters: an address kept in an
    // ordinary string is written as plain text.
    if (value->valueType().typeIs(frameworkType::email))
        writeEmail(value->string());
    else
        writeText(value->string());
}

void ReportExecute::visitSuburb(FrameworkValueSuburb* value)
{
    if (!value->isNull())
        writeText(value->string());
}

void ReportExecute::visitTime(FrameworkValueTime* value)
{
    if (value->isNull())
        return;
    com::Calendar parts;
    parts.setClock(value->time());
    writeText(com::String::formatted("%02d/%02d/%04d %02d:%02d:%02d", parts.day, parts.month, parts.year, parts.hour,
                                     parts.minute, parts.second));
}

void ReportExecute::visitTimeOfDay(FrameworkValueTimeOfDay* value)
{
    if (value->isNull())
        return;
    com::Calendar parts;
    parts.setClock(value->timeOfDay());
    writeText(com::String::formatted("%02d:%02d:%02d", parts.hour, parts.minute, parts.second));
}

}  // namespace framework
