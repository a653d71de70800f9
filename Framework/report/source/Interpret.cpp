/*
 * Turns the sentences of a report template into statements by reading them twice. The first pass
 * gathers what the whole template shares: asked and declared variables, includes with their
 * queries, and skip conditions. The second pass builds the statements that depend on these, such
 * as values, assignments, conditions and repeats. Many methods therefore begin by testing which
 * pass is active. Both passes keep a stack of open blocks, which must be empty at the end of each,
 * and an Include block sends its lines to a handler of its own.
 */
#include "report/ReportInterpret.h"

#include "core/comException.h"
#include "query/ModelOfQuery.h"
#include "query/ModelOfVariable.h"
#include "report/ReportAtoms.h"
#include "schema/Framework.h"
#include "schema/FrameworkAssertion.h"
#include "schema/FrameworkType.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"

#include "ReportCommon.h"

namespace framework {

using namespace reportcommon;

namespace {

namespace a = reportAtom;
namespace flow = reportFlow;

// A name reader stops at its first stop word without taking it, so "Include Rows As Within ..."
// reads no table name at all: the statement is refused at that word, before any look-up by name.
char const* const nameMissing = "Expecting name.";

com::String nameOf(FrameworkType const& type) { return type.title(); }

bool isBoolean(ModelOfValue* value) { return value->type().typeIs(frameworkType::boolean); }

// Each new statement goes through here and is autoreleased at once, so a method that fails later
// can simply return without deleting it.
template <class Statement>
Statement* made(Statement* statement)
{
    return com::autorelease(statement);
}

// The words of a chain, one atom each, compared with the words of a statement.
bool sameWords(com::Atomi::Chain const* chain, std::initializer_list<com::Atomi const*> words)
{
    for (com::Atomi const* word : words) {
        // A chain that ends early fails here too: Time alone does not match Time, Of, Day, because
        // the chain is null when Of is compared.
        if (!chain || chain->atom() != word)
            return false;
        chain = chain->next();
    }
    // Words left over in the chain also mean no match. Time Of Day is not taken for Time, so a
    // table of word lists can hold one list that begins another, in whatever order.
    return chain == nullptr;
}

// The format code of an option after "#" for a date.
bool dateFormat(com::Atomi::Chain const* option, int& code)
{
    // Lists are matched whole, so the order of the entries does not matter. The option Day Of
    // Month fails against Day, Month at its second word and goes on until it meets Day, Of, Month,
    // which gives 6.
    static struct {
        std::initializer_list<com::Atomi const*> words;
        int code;
    } const forms[] = {
        {{a::Day, a::Month}, 2},
        {{a::Day, a::Month, a::Comma}, 3},
        {{a::Day, a::Month, a::Comma, a::Upper}, 4},
        {{a::Day, a::Month, a::Upper}, 5},
        {{a::Day, a::Of, a::Month}, 6},
        {{a::Day, a::Of, a::Month, a::Comma}, 7},
        {{a::Day, a::Of, a::Month, a::Comma, a::Upper}, 8},
        {{a::Day, a::Of, a::Month, a::Upper}, 9},
    };
    for (auto const& form : forms)
        if (sameWords(option, form.words)) {
            // The code is written only on a match; a caller that gets false still holds its old
            // value.
            code = form.code;
            return true;
        }
    return false;
}

}  // namespace

ReportInterpret::ReportInterpret(ReportDocument& document) : _report(document)
{
    setDocument(&document);
    // The handler captures this, so it works only as long as the interpreter stays alive at the
    // same address.
    _includeHandler = [this](ReportStatement*& out, ReportSentence& sentence) {
        return interpretIncludeLine(out, sentence);
    };
}

ReportInterpret::~ReportInterpret() = default;

// The callback has to deliver the same sentences each time it is called, because the second pass
// relies on the variables and includes that the first one registered.
void ReportInterpret::interpretPasses(std::function<void()> const& readSentences)
{
    beginCollecting();
    // Document is the bottom entry of the block stack. Ask and Include check that they stand in it
    // or in a Section, so it must be there before the first sentence is read.
    pushFlow(flow::Document);
    readSentences();
    finishFlow(flow::Document);
    FRAMEWORK_CHECK(flowEmpty(), "flowEmpty()", interpretSource);
    // After an error some variable or include may be missing, and the second pass would only add
    // errors that follow from the first one.
    if (_report.hasErrors())
        return;
    beginBuilding();
    pushFlow(flow::Document);
    readSentences();
    finishFlow(flow::Document);
    FRAMEWORK_CHECK(flowEmpty(), "flowEmpty()", interpretSource);
}

// Old includes are dropped so that running the passes again cannot find an include of the earlier
// run by name.
void ReportInterpret::beginCollecting()
{
    _includes.clear();
    _collecting = true;
}

// Only the flag changes. The includes gathered so far must stay, since Repeat and Rewind look them
// up in the second pass.
void ReportInterpret::beginBuilding() { _collecting = false; }

// Has to be called before the passes start, because Ask compares its type name with this one while
// collecting.
void ReportInterpret::setBulk(com::String const& tableName, std::vector<int> const& identities)
{
    _hasBulk = true;
    _bulkIdentities = identities;
    _bulkName = tableName.toAtomiChain();
}

void ReportInterpret::addInclude(ReportStatementInclude* include) { _includes.emplace_back(include); }

// Searches in the order in which the includes were added, so the first of two with the same name
// wins. By the second pass the whole template has been collected, which lets a Repeat stand above
// the Include it names.
com::Success* ReportInterpret::findInclude(ReportStatementInclude*& out, ReportTokenRange range,
                                           com::Atomi::Chain const* name)
{
    for (auto const& include : _includes)
        if (com::Atomi::Chain::equals(include->nameChain(), name)) {
            out = include.get();
            return succeeded;
        }
    return tokenRangeSource(range)->error("Include not found by name");
}

// Last step of opening a bulk include, called once the statement is registered. Arriving in this
// body counts as a programming error, so it throws instead of recording an error in the template.
com::Success* ReportInterpret::bulkInclude(ReportStatementIncludeBulk*)
{
    throw e::ShouldNotGetHere(interpretSource, __LINE__);
}

// Notes the token index before and after the expression, so that a later check can point its error
// at the whole expression. On failure range.last is not set, and the range must not be used.
com::Success* ReportInterpret::parseRanged(ModelOfValue*& out, ReportTokenRange& range)
{
    range.first = tokenIndex();
    if (parseExpression(out) != succeeded)
        return failed;
    range.last = tokenIndex();
    return succeeded;
}

// Needs the whole name to match, and returns null for anything else. Callers look for a table only
// after that null, so a basic type wins over a table of the same name.
FrameworkType const* ReportInterpret::basicType(com::Atomi::Chain const* name) const
{
    static struct {
        std::initializer_list<com::Atomi const*> words;
        FrameworkType const* type;
    } const basics[] = {
        {{a::Boolean}, &frameworkType::boolean}, {{a::Date}, &frameworkType::date},
        {{a::Memo}, &frameworkType::memo},       {{a::Money}, &frameworkType::money},
        {{a::Number}, &frameworkType::number},   {{a::String}, &frameworkType::string},
        {{a::Time}, &frameworkType::time},       {{a::Time, a::Of, a::Day}, &frameworkType::timeOfDay},
    };
    for (auto const& basic : basics)
        if (sameWords(name, basic.words))
            return basic.type;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Dispatchers

com::Success* ReportInterpret::interpretStatement(ReportStatement*& out, ReportSentence& sentence)
{
    return parseStatementWord(out, sentence);
}

com::Success* ReportInterpret::parseStatementWord(ReportStatement*& out, ReportSentence& sentence)
{
    // The statements of the whole template; every other word is one a {Send} block allows too.
    if (accept(a::Ask))
        return interpretAsk(out);
    if (accept(a::Declare))
        return interpretDeclare(out);
    if (accept(a::Include))
        return interpretInclude(out);
    if (accept(a::Skip))
        return interpretSkip();
    // None of the words above was taken, so the next dispatcher starts at the same first word.
    return interpretRestricted(out, sentence);
}

com::Success* ReportInterpret::interpretRestricted(ReportStatement*& out, ReportSentence& sentence)
{
    if (accept(a::Assign))
        return interpretAssign(out);
    if (accept(a::Else))
        return interpretElse(out);
    if (accept(a::End))
        return interpretEnd(out, sentence);
    if (accept(a::If))
        return interpretIf(out);
    if (accept(a::Increment))
        return interpretIncrement(out);
    if (accept(a::Repeat))
        return parseRepeat(out, sentence);
    if (accept(a::Rewind))
        return interpretRewind(out);
    // A sentence that starts with none of these words is taken as an expression whose value is to
    // be shown.
    return interpretValue(out, sentence);
}

// The word End has been taken already. If neither If nor Repeat follows, the sentence goes to
// interpretValue, which rewinds first, so an expression that begins with the word End is still
// read whole. End Include does not come this way; the handler of the block takes it.
com::Success* ReportInterpret::interpretEnd(ReportStatement*& out, ReportSentence& sentence)
{
    if (accept(a::If))
        return interpretEndIf(out);
    if (accept(a::Repeat))
        return interpretEndRepeat(out);
    return interpretValue(out, sentence);
}

// ---------------------------------------------------------------------------------------------
// Questions and declarations

com::Success* ReportInterpret::interpretAsk(ReportStatement*& out)
{
    // The variable was made in the first pass, so the second only repeats the placement check and
    // leaves out untouched.
    if (!_collecting)
        return checkInside({flow::Document, flow::Section});
    com::Atomi::Chain* name = nullptr;
    ReportTokenRange nameRange;
    if (expect(a::For) != succeeded || readNameBeforeAsTyped(name, nameRange) != succeeded)
        return failed;
    if (!name)
        return errorAtToken(nameMissing);
    // Without As the name serves as the type too: Ask For Date makes a variable Date of type date,
    // while Ask For Start As Date makes a variable Start of that type.
    com::Atomi::Chain* typeName = name;
    ReportTokenRange typeRange = nameRange;
    if (accept(a::As)) {
        if (readNameBeforeTyped(typeName, typeRange) != succeeded)
            return failed;
        if (!typeName)
            return errorAtToken(nameMissing);
    }
    com::Atomi::Chain* item = nullptr;
    ReportTokenRange itemRange;
    // Typed narrows a table to one item of its choice field named type, which is why it is refused
    // below for a basic type.
    if (accept(a::Typed) && readName(item, itemRange) != succeeded)
        return failed;
    if (expectEnd() != succeeded || checkInside({flow::Document, flow::Section}) != succeeded)
        return failed;
    // Tested before anything is registered, since two variables of one name would make later
    // look-ups ambiguous.
    if (findScopeByName(name))
        return tokenRangeSource(nameRange)->error("Variable already exists");
    // A pending bulk request takes over the first Ask for its table, ahead of the normal type
    // look-up. Later ones for the same table make ordinary variables.
    if (_hasBulk && com::Atomi::Chain::equals(typeName, _bulkName))
        return openBulkInclude(out, typeName, typeRange, name);

    // The statement is filled in step by step but joins the report and the scope only at the end,
    // so each failing return below comes before it is registered.
    ReportStatementAsk* ask = made(new ReportStatementAsk(statementSource()));
    FrameworkType const* type = basicType(typeName);
    ModelOfTable* table = nullptr;
    if (type) {
        if (item)
            return tokenRangeSource(itemRange)->errorf("Typed cannot be used for basic type %s",
                                                       wordsOf(typeName).cString());
    } else if (Framework::singleton()->findTableByNaturalName(table, typeName) && table) {
        ModelOfQuery* query = ModelOfQuery::createByCaption(tokenRangeSource(typeRange), typeName, name, nullptr);
        if (!query)
            return failed;
        ask->setQuery(query);
        type = &table->type();
        if (item) {
            FrameworkSource* at = tokenRangeSource(itemRange);
            ModelOfTableField* field = nullptr;
            ModelOfTableChoice* choiceField = nullptr;
            // The item is meaningful only if the table has a field called type and that field is a
            // choice. The tests must keep this order, because each relies on the one before: field
            // is null until the look-up sets it.
            if (!table->findFieldByName(field, com::Atom::intern("type")) || !field || !field->asChoice(choiceField))
                return at->errorf("Table %s does not have a choice field named 'type'", com::Atom::text(table->name()));
            ModelOfChoice* choice = choiceField->choice();
            ModelOfChoiceItem* chosen = nullptr;
            if (!itemNamed(choice, item, chosen))
                return at->errorf("Unknown %s", com::Atom::text(choice->name()));
            if (query->restrictType(field, chosen) != succeeded)
                return failed;
        }
    } else {
        return tokenRangeSource(typeRange)->error("Type not recognised");
    }
    com::Retained<ModelOfVariable> variable;
    variable.adopt(new ModelOfVariable(statementSource(), type, 3));
    variable->setCaptionText(wordsOf(name));
    ask->setVariable(variable);
    _report.addGlobalStatement(ask);
    // For a table the query goes into scope in place of the variable; a basic type has no query,
    // so the variable itself is pushed. Pushing both would put the same name in scope twice.
    if (ask->query())
        pushScope(ask->query());
    else
        pushScope(variable);
    out = ask;
    return succeeded;
}

com::Success* ReportInterpret::openBulkInclude(ReportStatement*& out, com::Atomi::Chain* table,
                                               ReportTokenRange tableRange, com::Atomi::Chain* name)
{
    ReportStatementIncludeBulk* bulk = made(new ReportStatementIncludeBulk(statementSource()));
    if (bulk->setBulk(tokenRangeSource(tableRange), table, name, _bulkIdentities) != succeeded)
        return failed;
    // Cleared only after setBulk has accepted the identities, which it reads from the member.
    // Clearing first would hand it an empty list, and a refused request would be lost.
    _hasBulk = false;
    _bulkIdentities.clear();
    _bulkName.clear();
    _report.addGlobalStatement(bulk);
    // Listed as an include as well as a global statement, so that findInclude sees it like one
    // written with Include.
    addInclude(bulk);
    pushScope(bulk->query());
    out = bulk;
    return bulkInclude(bulk);
}

com::Success* ReportInterpret::interpretDeclare(ReportStatement*& out)
{
    // The first pass has done all the work. Reading the sentence again would meet its own variable
    // in scope and refuse the name as a duplicate.
    if (!_collecting)
        return succeeded;
    com::Atomi::Chain* name = nullptr;
    com::Atomi::Chain* typeName = nullptr;
    ReportTokenRange nameRange, typeRange, valueRange;
    if (readNameBeforeAs(name, nameRange) != succeeded)
        return failed;
    if (!name)
        return errorAtToken(nameMissing);
    // Unlike in Ask, the As part is required here: the name does not double as the type.
    if (expect(a::As) != succeeded || readName(typeName, typeRange) != succeeded)
        return failed;
    ModelOfValue* initial = nullptr;
    // The initial value is parsed before the variable is pushed, so it can use names introduced
    // above but not the variable being declared.
    if (accept(a::equals) && parseRanged(initial, valueRange) != succeeded)
        return failed;
    if (expectEnd() != succeeded || checkNotInside({flow::Include, flow::Send}) != succeeded)
        return failed;
    FrameworkType const* type = basicType(typeName);
    ModelOfTable* table = nullptr;
    if (!type && Framework::singleton()->findTableByNaturalName(table, typeName) && table) {
        // Refused before the type is taken over, so Declare puts no variable of such a table into
        // scope. Basic types have no table and skip this test.
        if (table->reachesSecret())
            return refuseSecret(tokenRangeSource(typeRange), typeName);
        type = &table->type();
    }
    if (!type)
        return tokenRangeSource(typeRange)->error("Type not recognised");
    if (findScopeByName(name))
        return tokenRangeSource(nameRange)->error("Variable already exists");
    // The run copies the initial value into the variable: a value of another kind cannot go there.
    if (initial && !initial->type().typeIs(*type))
        return tokenRangeSource(valueRange)
            ->errorf("Type missmatch (is %s, expecting %s)", nameOf(initial->type()).cString(),
                     nameOf(*type).cString());
    com::Retained<ModelOfVariable> variable;
    variable.adopt(new ModelOfVariable(statementSource(), type, 3));
    variable->setCaptionText(wordsOf(name));
    ReportStatementDeclare* declare = made(new ReportStatementDeclare(statementSource(), variable, initial));
    _report.addGlobalStatement(declare);
    pushScope(variable);
    out = declare;
    return succeeded;
}

// ---------------------------------------------------------------------------------------------
// Assignments

com::Success* ReportInterpret::readChange(ModelOfValue*& variable, FrameworkSource*& at, ModelOfValue*& value,
                                          ReportTokenRange& valueRange, bool increment)
{
    // Reads the whole sentence for both Assign and Increment: the target name, then = or By, then
    // the value. The increment flag picks the stop word for the name, the separator, and the
    // blocks the statement may stand in: Increment is allowed inside Send, Assign is not.
    com::Atomi::Chain* name = nullptr;
    ReportTokenRange nameRange;
    bool qualified = false, punctuated = false;
    if ((increment ? readVariableNameBeforeBy(name, nameRange, qualified, punctuated)
                   : readVariableName(name, nameRange, qualified, punctuated)) != succeeded)
        return failed;
    // Set before the look-up, which needs it, and handed back so that callers can place their own
    // type errors at the name.
    at = tokenRangeSource(nameRange);
    // The steps run from left to right and each reads on where the last one stopped, so their
    // order is the grammar of the sentence. The first failure ends the chain.
    if (findValueByChain(variable, at, name, qualified, punctuated) != succeeded ||
        expect(increment ? a::By : a::equals) != succeeded || parseRanged(value, valueRange) != succeeded ||
        expectEnd() != succeeded)
        return failed;
    if ((increment ? checkNotInside({flow::Include}) : checkNotInside({flow::Include, flow::Send})) != succeeded)
        return failed;
    // Constants, query fields and formulas are read only: the run could not store into them.
    ModelOfValue* target = nullptr;
    if (variable->assignee(target) != succeeded)
        return failed;
    // The call to assignee can succeed and still leave target null, which marks a value that
    // cannot be stored into. Both the result and the pointer have to be tested.
    if (!target)
        return at->error("Value cannot be assigned");
    return succeeded;
}

com::Success* ReportInterpret::interpretAssign(ReportStatement*& out)
{
    // Nothing is read while collecting, so even a plain syntax error in an assignment shows up
    // only in the second pass, and only if the first one had no errors.
    if (_collecting)
        return succeeded;
    ModelOfValue* variable = nullptr;
    ModelOfValue* value = nullptr;
    FrameworkSource* at = nullptr;
    ReportTokenRange valueRange;
    if (readChange(variable, at, value, valueRange, false) != succeeded)
        return failed;
    // The test has a direction: the type of the value must fit that of the variable, not the other
    // way round.
    if (!value->type().typeIs(variable->type()))
        return variable->sourceOr(at)->errorf("Type missmatch (is %s, expecting %s)", nameOf(value->type()).cString(),
                                              nameOf(variable->type()).cString());
    out = made(new ReportStatementAssign(statementSource(), variable, value));
    return succeeded;
}

com::Success* ReportInterpret::interpretIncrement(ReportStatement*& out)
{
    if (_collecting)
        return succeeded;
    ModelOfValue* variable = nullptr;
    ModelOfValue* value = nullptr;
    FrameworkSource* at = nullptr;
    ReportTokenRange valueRange;
    if (readChange(variable, at, value, valueRange, true) != succeeded)
        return failed;
    FrameworkType const& type = variable->type();
    // The variable must be a number or money, and the next test then holds the value to that same
    // type: an increment of a money variable is checked against money, not against number.
    if (!type.typeIs(frameworkType::number) && !type.typeIs(frameworkType::money))
        return at->error("Variable must be of type number");
    if (!value->type().typeIs(type))
        return tokenRangeSource(valueRange)->error("Value must be of same type as Variable");
    out = made(new ReportStatementIncrement(statementSource(), variable, value));
    return succeeded;
}

// ---------------------------------------------------------------------------------------------
// Conditions

com::Success* ReportInterpret::interpretIf(ReportStatement*& out)
{
    if (_collecting) {
        // The condition is not parsed yet, but the block is opened with no statement, so that
        // Else, End If and nested blocks are matched in this pass too.
        if (checkNotInside({flow::Include}) != succeeded)
            return failed;
        return pushFlowScope(flow::If, nullptr, nullptr);
    }
    ModelOfValue* condition = nullptr;
    ReportTokenRange range;
    if (parseRanged(condition, range) != succeeded || expectEnd() != succeeded)
        return failed;
    if (!isBoolean(condition))
        return tokenRangeSource(range)->error("If requires a boolean expression");
    ReportStatementIf* statement = made(new ReportStatementIf(statementSource(), condition));
    // The statement is stored with the block, which is how End If gets back the If it closes.
    if (checkNotInside({flow::Include}) != succeeded || pushFlowScope(flow::If, statement, nullptr) != succeeded)
        return failed;
    out = statement;
    return succeeded;
}

com::Success* ReportInterpret::interpretElse(ReportStatement*& out)
{
    bool const elseIf = accept(a::If);
    // If and ElseIf are the states that an else branch may follow. Else is not among them, so a
    // second Else, or an Else If after Else, is refused. The last argument is the new state.
    if (_collecting)
        return switchFlow(flow::If, flow::ElseIf, flow::ElseIf, elseIf ? flow::ElseIf : flow::Else);
    if (!elseIf) {
        if (expectEnd() != succeeded || switchFlow(flow::If, flow::ElseIf, flow::Else) != succeeded)
            return failed;
        out = made(new ReportStatementElse(statementSource()));
        return succeeded;
    }
    ModelOfValue* condition = nullptr;
    ReportTokenRange range;
    // The block moves to its new state before the boolean test below, so a condition of the wrong
    // type does not upset the matching of the branches that follow.
    if (parseRanged(condition, range) != succeeded || expectEnd() != succeeded ||
        switchFlow(flow::If, flow::ElseIf, flow::ElseIf) != succeeded)
        return failed;
    if (!isBoolean(condition))
        return tokenRangeSource(range)->error("{Else If} requires a boolean expression");
    out = made(new ReportStatementElseIf(statementSource(), condition));
    return succeeded;
}

com::Success* ReportInterpret::interpretEndIf(ReportStatement*& out)
{
    if (_collecting)
        return popFlow({flow::If, flow::ElseIf, flow::Else});
    com::Retained<ReportStatementScope> scope;
    // End If may close the block from each of the three states. The scope that comes back is still
    // the one interpretIf stored, because switching branches passes no new statement.
    if (expectEnd() != succeeded || popFlow({flow::If, flow::ElseIf, flow::Else}, scope) != succeeded)
        return failed;
    auto* opening = dynamic_cast<ReportStatementIf*>(scope.get());
    // In this pass an If block is opened with a ReportStatementIf, so another type here means that
    // the block stack is broken, not that the template is wrong.
    FRAMEWORK_CHECK(opening != nullptr, "statementScope->as<ReportStatementIf>(statementIf)", interpretSource);
    out = made(new ReportStatementEndIf(statementSource(), opening));
    return succeeded;
}

// ---------------------------------------------------------------------------------------------
// Repeats

com::Success* ReportInterpret::parseRepeat(ReportStatement*& out, ReportSentence& sentence)
{
    if (_collecting) {
        if (checkNotInside({flow::Include}) != succeeded)
            return failed;
        return pushFlowScope(flow::Repeat, nullptr, nullptr);
    }
    com::Atomi::Chain* name = nullptr;
    ReportTokenRange range;
    bool qualified = false, punctuated = false;
    ReportStatementInclude* include = nullptr;
    if (readVariableName(name, range, qualified, punctuated) != succeeded || expectEnd() != succeeded ||
        checkNotInside({flow::Include}) != succeeded || findInclude(include, range, name) != succeeded)
        return failed;
    // The statement gets a pointer to the sentence, not a copy, so the sentence has to stay in
    // place for as long as the statement uses it.
    ReportStatementRepeat* repeat = made(new ReportStatementRepeat(statementSource(), include, &sentence));
    if (pushFlowScope(flow::Repeat, repeat, nullptr) != succeeded)
        return failed;
    out = repeat;
    return succeeded;
}

com::Success* ReportInterpret::interpretEndRepeat(ReportStatement*& out)
{
    if (_collecting)
        return popFlow({flow::Repeat});
    com::Retained<ReportStatementScope> scope;
    // Repeat has a single state and popFlow is given no other, so an If left open inside the
    // repeat has to be closed before End Repeat is accepted.
    if (expectEnd() != succeeded || popFlow({flow::Repeat}, scope) != succeeded)
        return failed;
    auto* repeat = dynamic_cast<ReportStatementRepeat*>(scope.get());
    FRAMEWORK_CHECK(repeat != nullptr, "statementScope->as<ReportStatementRepeat>(statementRepeat)", interpretSource);
    out = made(new ReportStatementEndRepeat(statementSource(), repeat));
    return succeeded;
}

com::Success* ReportInterpret::interpretRewind(ReportStatement*& out)
{
    if (_collecting)
        return succeeded;
    com::Atomi::Chain* name = nullptr;
    ReportTokenRange range;
    bool qualified = false, punctuated = false;
    ReportStatementInclude* include = nullptr;
    // Rewind refers to an include but opens no block, so it changes nothing on the block stack and
    // needs no closing sentence.
    if (readVariableName(name, range, qualified, punctuated) != succeeded || expectEnd() != succeeded ||
        checkNotInside({flow::Include}) != succeeded || findInclude(include, range, name) != succeeded)
        return failed;
    out = made(new ReportStatementRewind(statementSource(), include));
    return succeeded;
}

com::Success* ReportInterpret::interpretSkip()
{
    // Skip yields no statement of its own. Its condition is attached to the named include during
    // the first pass, so that include must stand above the Skip.
    if (!_collecting)
        return succeeded;
    com::Atomi::Chain* name = nullptr;
    ReportTokenRange nameRange, conditionRange;
    bool qualified = false, punctuated = false;
    ModelOfValue* condition = nullptr;
    ReportStatementInclude* include = nullptr;
    // For a sentence such as Skip Orders If followed by a condition, the name reader stops before
    // If, and expect then takes that word.
    if (readVariableNameBeforeIf(name, nameRange, qualified, punctuated) != succeeded || expect(a::If) != succeeded ||
        parseRanged(condition, conditionRange) != succeeded || expectEnd() != succeeded ||
        checkNotInside({flow::Include, flow::Send}) != succeeded || findInclude(include, nameRange, name) != succeeded)
        return failed;
    // The run tests the condition for every row: only a truth value can be tested.
    if (!isBoolean(condition))
        return tokenRangeSource(conditionRange)->error("Skip requires a boolean expression");
    include->setSkip(condition);
    return succeeded;
}

// ---------------------------------------------------------------------------------------------
// Includes

com::Success* ReportInterpret::interpretInclude(ReportStatement*& out)
{
    if (!_collecting) {
        // The include itself was made in the first pass. The block is opened again without a
        // statement so that its lines still reach the handler and End Include has something to
        // close.
        if (checkInside({flow::Document, flow::Section}) != succeeded)
            return failed;
        return pushFlowScope(flow::Include, nullptr, &_includeHandler);
    }
    com::Atomi::Chain* name = nullptr;
    ReportTokenRange nameRange;
    if (readNameBeforeAsGloballyWithin(name, nameRange) != succeeded)
        return failed;
    if (!name)
        return errorAtToken(nameMissing);
    // Without As one name serves for both: Include Orders reads the table Orders under the name
    // Orders, while Include Recent As Orders reads it under the name Recent.
    com::Atomi::Chain* tableName = name;
    ReportTokenRange tableRange = nameRange;
    if (accept(a::As)) {
        if (readNameBeforeWithin(tableName, tableRange) != succeeded)
            return failed;
        if (!tableName)
            return errorAtToken(nameMissing);
    }

    // One part of a Within list, either a lone value or a field with a value. For a lone value
    // field stays null, which is how the two are told apart later. The flags belong to the name
    // read as the value.
    struct Part {
        com::Atomi::Chain* field = nullptr;
        ReportTokenRange fieldRange;
        com::Atomi::Chain* value = nullptr;
        ReportTokenRange valueRange;
        bool qualified = false;
        bool punctuated = false;
    };
    constexpr int maximumParts = 10;
    Part parts[maximumParts];
    int partCount = 0;
    ModelOfValue* restriction = nullptr;
    ReportTokenRange restrictionRange;
    bool globally = false;
    bool within = false;
    // At most one of the three forms is read. In Globally Within Customer the first word is taken
    // and Within is left over, so expectEnd refuses the sentence.
    if (accept(a::equals)) {
        if (parseRanged(restriction, restrictionRange) != succeeded)
            return failed;
    } else if (accept(a::Globally)) {
        globally = true;
    } else if (accept(a::Within)) {
        within = true;
        for (;;) {
            Part& part = parts[partCount++];
            // The name is read before it is known to be a field or a value; a following = decides.
            // Within Customer And Region = Area gives two parts: the first holds only the value
            // Customer, the second the field Region and the value Area.
            com::Atomi::Chain* read = nullptr;
            ReportTokenRange readRange;
            if (readVariableNameBeforeAnd(read, readRange, part.qualified, part.punctuated) != succeeded)
                return failed;
            if (accept(a::equals)) {
                // The flags must be tested now, because reading the value after the = overwrites
                // them.
                if (part.qualified || part.punctuated)
                    return tokenRangeSource(readRange)->error("Cannot use @ or : before the = of an Include within");
                part.field = read;
                part.fieldRange = readRange;
                if (readVariableNameBeforeAnd(part.value, part.valueRange, part.qualified, part.punctuated) !=
                    succeeded)
                    return failed;
            } else {
                part.value = read;
                part.valueRange = readRange;
            }
            if (!accept(a::And))
                break;
            // Tested before the next slot is used: after ten parts a further And would go on to
            // parts[10], past the end of the array.
            if (partCount == maximumParts)
                return errorAtToken("To many within parts");
        }
    }
    if (expectEnd() != succeeded || checkInside({flow::Document, flow::Section}) != succeeded)
        return failed;

    FrameworkSource* tableAt = tokenRangeSource(tableRange);
    ModelOfQuery* query = ModelOfQuery::createByCaption(tableAt, tableName, name, nullptr);
    if (!query)
        return failed;
    // A restriction that fails is recorded and the statement still made: the template has an error
    // and is not run, and its blocks stay in step.
    if (within) {
        for (int index = 0; index < partCount; ++index) {
            Part const& part = parts[index];
            FrameworkSource* valueAt = tokenRangeSource(part.valueRange);
            ModelOfValue* value = nullptr;
            // Values are looked up during the first pass, so they can name only what the template
            // has introduced by this point.
            if (findValueByChain(value, valueAt, part.value, part.qualified, part.punctuated) != succeeded)
                return failed;
            if (part.field)
                query->addWithinField(tokenRangeSource(part.fieldRange), part.field, value);
            else
                query->addWithinValue(valueAt, value);
        }
    } else if (restriction) {
        query->addWithinValue(tokenRangeSource(restrictionRange), restriction);
    } else if (!globally) {
        // With no restriction written, the query is asked to find its parent itself. Globally
        // exists to leave this step out.
        query->resolveParent(tableAt, nullptr, this);
    }
    ReportStatementInclude* include = made(new ReportStatementInclude(statementSource()));
    include->setQuery(query);
    // The restriction is null unless the = form was used.
    include->setValue(restriction);
    // The block is opened before the include is registered, so a refusal leaves no include behind
    // for findInclude to return.
    if (pushFlowScope(flow::Include, include, &_includeHandler) != succeeded)
        return failed;
    _report.addGlobalStatement(include);
    addInclude(include);
    out = include;
    return succeeded;
}

com::Success* ReportInterpret::interpretIncludeLine(ReportStatement*& out, ReportSentence&)
{
    // Refused in both passes, and ahead of the other tests, so that neither word is read as the
    // start of a condition.
    if (accept(a::All) || accept(a::Any))
        return notImplemented();
    // Comes before the test of the pass, because the block has to be closed in both. End counts
    // only together with Include; alone it may begin a condition.
    if (acceptPair(a::End, a::Include))
        return interpretEndInclude(out);
    // The first pass has already put joins, sorts and conditions into the query. The second has no
    // statement on its block to add them to.
    if (!_collecting)
        return succeeded;
    if (accept(a::Join))
        return interpretJoin();
    if (accept(a::Sort))
        return interpretSort();
    // A line with no known first word is a condition. Like Join and Sort it makes no statement and
    // leaves out untouched; it changes the query of the open include.
    return interpretCondition();
}

com::Success* ReportInterpret::interpretEndInclude(ReportStatement*& out)
{
    // In this pass the block was opened without a statement, so there is no scope to fetch and
    // nothing to build.
    if (!_collecting)
        return popFlow({flow::Include});
    com::Retained<ReportStatementScope> scope;
    if (expectEnd() != succeeded || popFlow({flow::Include}, scope) != succeeded)
        return failed;
    auto* include = dynamic_cast<ReportStatementInclude*>(scope.get());
    FRAMEWORK_CHECK(include != nullptr, "statementScope->as<ReportStatementInclude>(statementInclude)",
                    interpretSource);
    FRAMEWORK_CHECK(include->query() != nullptr, "statementInclude->query()!=0", interpretSource);
    // The query is pushed when the block closes, so that sentences after End Include can refer to
    // it by name.
    pushScope(include->query());
    out = made(new ReportStatementEndInclude(statementSource()));
    return succeeded;
}

com::Success* ReportInterpret::openInclude(ReportStatementInclude*& out)
{
    // Usable only while collecting: the second pass opens the block with a null statement, and the
    // check below would then fail. It also fails, with an ordinary error, if the innermost block
    // is not an Include.
    ReportStatementScope* scope = nullptr;
    if (topFlowScope(flow::Include, scope) != succeeded)
        return failed;
    out = dynamic_cast<ReportStatementInclude*>(scope);
    FRAMEWORK_CHECK(out != nullptr, "statementScope->as<ReportStatementInclude>(statementInclude)", interpretSource);
    return succeeded;
}

com::Success* ReportInterpret::interpretCondition()
{
    // The handler has tried several words at the start of the line, so the expression is read
    // again from the beginning.
    rewind();
    ModelOfValue* condition = nullptr;
    ReportTokenRange range;
    ReportStatementInclude* include = nullptr;
    if (parseRanged(condition, range) != succeeded || expectEnd() != succeeded || openInclude(include) != succeeded)
        return failed;
    if (!isBoolean(condition))
        return tokenRangeSource(range)->error("Condition must be of type boolean");
    // Positioned at the expression: a bare True or No is a built-in constant that has no place of
    // its own in the template.
    com::Retained<ModelOfQueryCondition> added;
    added.adopt(new ModelOfQueryCondition(tokenRangeSource(range), condition));
    // Naming Items::add in full fixes which method is called, even if a class further down has an
    // add of its own.
    static_cast<ModelOfQueryConditionContainer*>(include->query())->Items::add(added);
    return succeeded;
}

com::Success* ReportInterpret::interpretJoin()
{
    com::Atomi::Chain* name = nullptr;
    ReportTokenRange range;
    bool qualified = false, punctuated = false;
    ReportStatementInclude* include = nullptr;
    if (readVariableName(name, range, qualified, punctuated) != succeeded || expectEnd() != succeeded ||
        openInclude(include) != succeeded)
        return failed;
    // Resolving the name is left to the query, so the flags for a qualified or punctuated name are
    // passed along with it.
    return include->query()->joinByCaption(tokenRangeSource(range), name, nullptr, qualified, punctuated);
}

com::Success* ReportInterpret::interpretSort()
{
    // Descending stands before By, as in Sort Descending By Date, so it has to be tried before By
    // is expected.
    bool const descending = accept(a::Descending);
    com::Atomi::Chain* name = nullptr;
    ReportTokenRange range;
    ReportStatementInclude* include = nullptr;
    if (expect(a::By) != succeeded || readName(name, range) != succeeded || expectEnd() != succeeded ||
        openInclude(include) != succeeded)
        return failed;
    return include->query()->addSortField(tokenRangeSource(range), name, descending);
}

// ---------------------------------------------------------------------------------------------
// Values

com::Success* ReportInterpret::interpretValue(ReportStatement*& out, ReportSentence&)
{
    if (_collecting)
        return succeeded;
    rewind();
    ModelOfValue* value = nullptr;
    ReportTokenRange valueRange, optionRange;
    com::Atomi::Chain* option = nullptr;
    if (parseRanged(value, valueRange) != succeeded)
        return failed;
    if (accept(a::hash) && readName(option, optionRange) != succeeded)
        return failed;
    if (expectEnd() != succeeded || checkNotInside({flow::Include}) != succeeded)
        return failed;
    // The call below may put another value in place of the one written. The format is then chosen
    // by the type of shown, not by that of the expression.
    ModelOfValue* shown = value;
    if (value->summaryValue(shown, tokenRangeSource(valueRange)) != succeeded)
        return failed;
    ReportStatementValue* statement = made(new ReportStatementValue(statementSource(), shown));
    if (option) {
        FrameworkSource* at = tokenRangeSource(optionRange);
        FrameworkType const& type = shown->type();
        ModelOfChoice* choice = nullptr;
        // Each accepted option sets its own code: 0, 10 or 11 for a choice and 2 to 9 for a date,
        // so the two groups do not overlap. Without an option setFormat is not called at all.
        int code = 1;
        if (type.typeOfChoice(choice) && choice) {
            char const* list = com::Atom::text(choice->name());
            if (sameWords(option, {a::Code}) || sameWords(option, {a::Identifier})) {
                // A length of zero means that the choice has no identifiers to show, so Code and
                // Identifier are refused for it while the other options still work.
                if (choice->identifierLength() == 0)
                    return at->errorf("Invalid formatting option for choice, %s", list);
                code = 0;
            } else if (sameWords(option, {a::Short}) || sameWords(option, {a::Abbreviation})) {
                code = 10;
            } else if (sameWords(option, {a::Title})) {
                code = 11;
            } else {
                return at->errorf("Unknown formatting option for choice, %s", list);
            }
        } else if (type.typeIs(frameworkType::date)) {
            // A date takes only the listed word orders: Day Month Comma Upper gives 4, while Month
            // Day matches no list and is an error.
            if (!dateFormat(option, code))
                return at->error("Unknown formatting option for date");
        } else {
            return at->error("No formatting options are not available for this field");
        }
        statement->setFormat(code);
    }
    out = statement;
    return succeeded;
}

}  // namespace framework
