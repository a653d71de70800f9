// The flow stack and the scope stack of the statement reader, and name resolution through them.
#include <algorithm>

#include "core/comException.h"
#include "query/ModelOfQuery.h"
#include "report/ReportInterpretBase.h"
#include "schema/FrameworkAssertion.h"
#include "schema/FrameworkError.h"

#include "ReportCommon.h"

namespace framework {

using namespace reportcommon;

namespace {

bool contains(std::initializer_list<int> kinds, int kind)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

// The kind itself is the index, so the table must keep the order of the kind numbers: 7 gives
// "List", while -1 and 13 give "Unknown". A name put in out of order would mislabel the kinds
// after it in the error messages.
char const* ReportInterpretBase::flowKindName(int kind)
{
    static char const* const names[] = {"Cell", "Document", "Else",    "Else If",  "Footer", "If",   "Include",
                                        "List", "Repeat",   "Section", "Sections", "Send",   "Table"};
    if (kind < 0 || kind >= int(std::size(names)))
        return "Unknown";
    return names[kind];
}

// _flowStackDepth is the index of the top entry, and entry 0 is the base that no push fills. With
// a FlowStackSize of 4, commands may take entries 1 to 3; the fourth nested one is refused and the
// message names 3.
com::Success* ReportInterpretBase::checkFlowRoom()
{
    if (_flowStackDepth < FlowStackSize - 1)
        return succeeded;
    return errorFromTokenFormat(0, "Too many nested commands (at most %d)", FlowStackSize - 1);
}

com::Success* ReportInterpretBase::pushFlow(int kind) { return pushFlowScope(kind, nullptr, nullptr); }

// Room is tested before anything is written, so a refused push leaves both stacks as they were. A
// block without a handler of its own takes over the one of the block around it.
com::Success* ReportInterpretBase::pushFlowScope(int kind, ReportStatementScope* scope,
                                                 ReportStatementHandler const* handler)
{
    if (checkFlowRoom() != succeeded)
        return failed;
    ReportStatementHandler const* inherited = _flowStack[_flowStackDepth].handler;
    FlowEntry& entry = _flowStack[++_flowStackDepth];
    entry.handler = handler ? handler : inherited;
    entry.scope = scope;
    entry.source = _statementSource;
    entry.type = kind;
    if (scope)
        pushScope(scope);
    return succeeded;
}

// Slips a new block beneath the top one: the top entry moves up a slot and its old slot becomes
// the new block. With Document, Cell on the stack and kind List, the result is Document, List,
// Cell, so Cell is closed first and List stays open after it.
com::Success* ReportInterpretBase::pushFlowUnder(int kind, int startUnder, ReportStatementScope* scope)
{
    FRAMEWORK_CHECK(_flowStack[_flowStackDepth].type == startUnder, "_flowStack[_flowStackDepth].type==startUnder",
                    interpretBaseSource);
    // The new scope goes on top of the scope stack. If the moved block had a scope as well,
    // closing that block would erase the new one along with it.
    FRAMEWORK_CHECK(!_flowStack[_flowStackDepth].scope, "_flowStack[_flowStackDepth].scope==0", interpretBaseSource);
    if (checkFlowRoom() != succeeded)
        return failed;
    FlowEntry& under = _flowStack[_flowStackDepth];
    FlowEntry& top = _flowStack[++_flowStackDepth];
    // The copy upwards has to come first, since type and source of the lower slot are overwritten
    // next. The lower slot keeps its handler, so both blocks share it.
    top.handler = under.handler;
    top.source = under.source;
    top.type = under.type;
    top.scope.clear();
    under.type = kind;
    under.scope = scope;
    under.source = _statementSource;
    if (scope)
        pushScope(scope);
    return succeeded;
}

// Turns the open block into its next branch in place, as from If to Else, so handler and scope
// carry over and a single end closes the chain. The new source makes a later "Unfinished" error
// point at this branch.
com::Success* ReportInterpretBase::switchFlow(int first, int second, int kind, int named)
{
    FlowEntry& top = _flowStack[_flowStackDepth];
    if (_flowStackDepth == 0 || (top.type != first && top.type != second))
        return errorFromTokenFormat(0, "Unexpected {%s} inside {%s}", flowKindName(named), flowKindName(top.type));
    top.type = kind;
    top.source = _statementSource;
    return succeeded;
}

// The scope leaves the scope stack while the entry still holds it. The slot is then emptied so
// that it keeps no reference to a closed block.
void ReportInterpretBase::dropTopFlow()
{
    FRAMEWORK_CHECK(_flowStackDepth > 0, "_flowStackDepth>0", interpretBaseSource);
    FlowEntry& top = _flowStack[_flowStackDepth];
    if (top.scope)
        popScope(top.scope.get());
    top.handler = nullptr;
    top.scope.clear();
    top.source.clear();
    top.type = reportFlow::Document;
    --_flowStackDepth;
}

com::Success* ReportInterpretBase::popFlow(std::initializer_list<int> kinds)
{
    com::Retained<ReportStatementScope> scope;
    return popFlow(kinds, scope);
}

// On a mismatch neither the stack nor scope changes. The base entry is refused even if its kind is
// listed, and the first kind listed is the one the message names.
com::Success* ReportInterpretBase::popFlow(std::initializer_list<int> kinds, com::Retained<ReportStatementScope>& scope)
{
    FRAMEWORK_CHECK(kinds.size() >= 1, "expectCount>=1", interpretBaseSource);
    int const type = _flowStack[_flowStackDepth].type;
    if (_flowStackDepth == 0 || !contains(kinds, type))
        return errorFromTokenFormat(0, "Unexpected {End %s} inside {%s}", flowKindName(*kinds.begin()),
                                    flowKindName(type));
    scope = _flowStack[_flowStackDepth].scope;
    dropTopFlow();
    return succeeded;
}

// Closes everything down to the nearest block of this kind, and that block too. With Include, If,
// Repeat open, finishing Include reports Repeat, then If, drops all three and returns failed. A
// kind that is not open runs into the depth check.
com::Success* ReportInterpretBase::finishFlow(int kind)
{
    com::Success* answer = succeeded;
    for (;;) {
        FRAMEWORK_CHECK(_flowStackDepth > 0, "_flowStackDepth>0", interpretBaseSource);
        FlowEntry& top = _flowStack[_flowStackDepth];
        if (top.type == kind) {
            dropTopFlow();
            return answer;
        }
        com::String message;
        message.format("Unfinished {%s} command, at end of %s", flowKindName(top.type), flowKindName(kind));
        // The error goes to the place where the block was opened if that is known, then to the
        // current statement, and last to the document itself.
        if (top.source)
            top.source->error(message);
        else if (_statementSource)
            _statementSource->error(message);
        else {
            FRAMEWORK_CHECK(_document != nullptr, "_document!=0", interpretBaseSource);
            FrameworkSourceReport::At end(*_document, com::String());
            end->error(message);
        }
        answer = failed;
        dropTopFlow();
    }
}

// Looks at the innermost block alone, not at those around it. The base entry counts here, unlike
// in popFlow.
com::Success* ReportInterpretBase::checkInside(std::initializer_list<int> kinds)
{
    FRAMEWORK_CHECK(kinds.size() >= 1, "validCount>=1", interpretBaseSource);
    int const type = _flowStack[_flowStackDepth].type;
    if (contains(kinds, type))
        return succeeded;
    return errorFromTokenFormat(0, "Not allowed inside {%s}", flowKindName(type));
}

com::Success* ReportInterpretBase::checkNotInside(std::initializer_list<int> kinds)
{
    FRAMEWORK_CHECK(kinds.size() >= 1, "invalidCount>=1", interpretBaseSource);
    int const type = _flowStack[_flowStackDepth].type;
    if (!contains(kinds, type))
        return succeeded;
    return errorFromTokenFormat(0, "Not allowed inside {%s}", flowKindName(type));
}

// A block pushed without a scope still succeeds and hands back null, so callers must allow for
// that. The pointer is borrowed from the entry.
com::Success* ReportInterpretBase::topFlowScope(int kind, ReportStatementScope*& scope)
{
    FlowEntry& top = _flowStack[_flowStackDepth];
    if (top.type != kind)
        return errorFromTokenFormat(0, "Not allowed inside {%s}", flowKindName(top.type));
    scope = top.scope.get();
    return succeeded;
}

// ---------------------------------------------------------------------------------------------
// Scopes

void ReportInterpretBase::popScope(ModelOfScope* scope)
{
    FRAMEWORK_CHECK(scope != nullptr, "scope!=0", interpretBaseSource);
    // From the top: a scope may stand twice (two lists of one include in a row), and the inner
    // block closes first.
    auto found = std::find_if(_scopeStack.rbegin(), _scopeStack.rend(),
                              [scope](StackedScope const& stacked) { return stacked.scope == scope; });
    FRAMEWORK_CHECK(found != _scopeStack.rend(), "Scope was not in stack!", interpretBaseSource);
    // base() lies one past the match, so prev gives the match itself. Whatever was pushed above it
    // goes too: popping A from A, B, A, C leaves A, B.
    _scopeStack.erase(std::prev(found.base()), _scopeStack.end());
}

// A scope that is also a com::Object is retained by the stack. For others the cast gives null, and
// the caller must keep the scope alive until it is popped.
void ReportInterpretBase::pushScope(ModelOfScope* scope)
{
    FRAMEWORK_CHECK(scope != nullptr, "scope!=0", interpretBaseSource);
    _scopeStack.push_back({scope, com::Retained<com::Object>(dynamic_cast<com::Object*>(scope))});
}

// The innermost match wins, so an inner scope hides an outer one of the same name. findName and
// findPath work differently: they gather candidates from all scopes.
ModelOfScope* ReportInterpretBase::findScopeByName(com::Atomi::Chain const* name) const
{
    for (auto stacked = _scopeStack.rbegin(); stacked != _scopeStack.rend(); ++stacked)
        if (com::Atomi::Chain::equals(stacked->scope->scopeNaturalName(), name))
            return stacked->scope;
    return nullptr;
}

// With lines set, an ambiguous name gets one comment for each candidate, such as "Could be
// {@Order's Date}", provided errorWithLines handed back a record to add them to.
com::Success* ReportInterpretBase::answerName(ModelOfValue*& out, FrameworkSource* source, ModelOfValueSet& candidates,
                                              bool lines)
{
    if (candidates.isEmpty())
        return source->error("Name not found");
    if (candidates.single(out))
        return succeeded;
    if (!lines)
        return source->error("Name is ambiguous");
    FrameworkError* recorded = nullptr;
    source->errorWithLines(recorded, com::String("Name is ambiguous"));
    if (recorded)
        for (int index = 0; index < candidates.count(); ++index) {
            com::String line("Could be {@");
            line.append(candidates.at(index)->pathText());
            line.append("}");
            recorded->addComment(line);
        }
    return failed;
}

com::Success* ReportInterpretBase::findValueByChain(ModelOfValue*& out, FrameworkSource* source,
                                                    com::Atomi::Chain* name, bool qualified, bool punctuated)
{
    return findPath(out, source, name, qualified, punctuated);
}

// A scope that fails ends the search at once. Built-in values go into the same candidate set
// before answerName judges it.
com::Success* ReportInterpretBase::findName(ModelOfValue*& out, FrameworkSource* source, com::Atom* name,
                                            bool qualified)
{
    ModelOfValueSet candidates;
    for (auto stacked = _scopeStack.rbegin(); stacked != _scopeStack.rend(); ++stacked)
        if (stacked->scope->findName(candidates, source, name, qualified) != succeeded)
            return failed;
    _builtIns.addByAtom(candidates, name);
    return answerName(out, source, candidates, false);
}

com::Success* ReportInterpretBase::findPath(ModelOfValue*& out, FrameworkSource* source, com::Atomi::Chain* path,
                                            bool qualified, bool punctuated)
{
    ModelOfValueSet candidates;
    for (auto stacked = _scopeStack.rbegin(); stacked != _scopeStack.rend(); ++stacked)
        if (stacked->scope->findPath(candidates, source, path, qualified, punctuated) != succeeded)
            return failed;
    _builtIns.addByChain(candidates, path);
    return answerName(out, source, candidates, true);
}

com::Success* ReportInterpretBase::checkScopes(ModelOfValueSet& answers, FrameworkSource* source, ModelOfTable* table)
{
    for (auto stacked = _scopeStack.rbegin(); stacked != _scopeStack.rend(); ++stacked)
        if (stacked->scope->checkScope(answers, source, table) != succeeded)
            return failed;
    return succeeded;
}

}  // namespace framework
