// The reading of one template statement: the base of every template interpreter.
//
// A format's document reader cuts a template into text and statements; each statement (the text
// between one pair of braces) reaches interpretSentence as a ReportSentence. The reader splits the
// text into at most 999 tokens (words, numbers, money and string literals, marks), offers the
// statement parsers tests on them and readers of names, and parses expressions into formula trees
// whose every operator and function is a call of the Framework's function library, chosen by the
// argument types.
//
// Template readers record, they do not throw: every operation answers com::Success, and failed
// means that an error has been recorded at its characters of the statement, in the template's
// error list, and that the caller abandons the statement (the sentence gets none). Nothing that a
// template holds reaches an assertion: literals beyond 32 bits, calls of more than 20 arguments,
// 'in' lists longer than the library's membership functions and the empty choice list are
// recorded errors like the rest.
//
// Not counted; one interpreter reads one template on one thread, on that thread's stack. The
// error operations use the statement's position, which exists only while interpretSentence runs.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "containers/comAtom.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "formula/ModelOfBuiltInNames.h"
#include "report/FrameworkSourceReport.h"
#include "report/ReportDocument.h"
#include "report/ReportStatement.h"
#include "schema/ModelOfContext.h"
#include "schema/ModelOfValue.h"
#include "system/comArgument.h"

namespace framework {

class FrameworkType;
class ModelOfChoice;
class ModelOfChoiceItem;
class ModelOfFunction;

// One token of a statement. The end token has no atom, no value and a clear word flag, and starts
// and ends where reading stopped.
struct ReportToken {
    // The interned word, the digits of a number or the mark; none for strings, money and the end.
    com::Atomi* atom = nullptr;
    // Set for words and numbers (a number may continue a name: Line 2).
    bool word = false;
    int start = 0;
    // Just after the token's last character.
    int end = 0;
    // The constant of a number, money or string literal (retained through held).
    ModelOfValue* value = nullptr;
    com::Retained<com::Object> held;
};

// Tokens [first, last) of the statement.
struct ReportTokenRange {
    int first = 0;
    int last = 0;
};

// The kinds of the blocks that can be open at a statement; their names are used in messages.
namespace reportFlow {
constexpr int Cell = 0;
constexpr int Document = 1;
constexpr int Else = 2;
constexpr int ElseIf = 3;
constexpr int Footer = 4;
constexpr int If = 5;
constexpr int Include = 6;
constexpr int List = 7;
constexpr int Repeat = 8;
constexpr int Section = 9;
constexpr int Sections = 10;
constexpr int Send = 11;
constexpr int Table = 12;
}  // namespace reportFlow

// Reads the statements of an open block in place of the interpreter's interpretStatement.
using ReportStatementHandler = std::function<com::Success*(ReportStatement*&, ReportSentence&)>;

class ReportInterpretBase : public com::DisableCopying, public ModelOfContext {
public:
    static constexpr int MaximumTokens = 1000;
    // The bottom entry and at most 49 open blocks above it.
    static constexpr int FlowStackSize = 50;
    static constexpr int MaximumArguments = 20;
    static constexpr int MaximumChoiceItems = 20;

    ReportInterpretBase() = default;
    virtual ~ReportInterpretBase();

    // Reads the sentence's statement and interprets it; the statement made is handed to the
    // sentence. Braces that hold nothing or only blanks make no statement and no error.
    void interpretSentence(ReportDocument& document, ReportSentence& sentence);

    // Token tests: accept and acceptPair advance past the atoms when the next tokens have them.
    bool accept(com::Atomi const* atom);
    bool acceptPair(com::Atomi const* first, com::Atomi const* second);
    // "Expecting '%s'." at the next token.
    com::Success* expect(com::Atomi const* atom);
    // "Unexpected at end of statement" at the first token left.
    com::Success* expectEnd();
    // A number literal.
    bool acceptNumber(int& number);
    // "Expecting number." at the next token.
    com::Success* expectNumber(int& number);
    // A string literal.
    bool acceptString(com::String& text);
    void rewind() { _tokenIndex = 0; }

    // Plain names: words (numbers count as words), or one name in brackets. A stop word ends the
    // name; when the first word is one the result is no chain and an empty range.
    com::Success* readName(com::Atomi::Chain*& name, ReportTokenRange& range) { return readName(name, range, {}); }
    com::Success* readNameBeforeAs(com::Atomi::Chain*& name, ReportTokenRange& range);
    com::Success* readNameBeforeAsGloballyWithin(com::Atomi::Chain*& name, ReportTokenRange& range);
    com::Success* readNameBeforeAsTyped(com::Atomi::Chain*& name, ReportTokenRange& range);
    com::Success* readNameBeforeTyped(com::Atomi::Chain*& name, ReportTokenRange& range);
    com::Success* readNameBeforeWithin(com::Atomi::Chain*& name, ReportTokenRange& range);

    // Variable names: an optional "@" (fully qualified), words joined by ":" or "'s"
    // (punctuated), the marks kept in the chain; or one in brackets.
    com::Success* readVariableName(com::Atomi::Chain*& name, ReportTokenRange& range, bool& qualified, bool& punctuated)
    {
        return readVariableName(name, range, qualified, punctuated, {});
    }
    com::Success* readVariableNameBeforeAnd(com::Atomi::Chain*& name, ReportTokenRange& range, bool& qualified,
                                            bool& punctuated);
    com::Success* readVariableNameBeforeBy(com::Atomi::Chain*& name, ReportTokenRange& range, bool& qualified,
                                           bool& punctuated);
    com::Success* readVariableNameBeforeIf(com::Atomi::Chain*& name, ReportTokenRange& range, bool& qualified,
                                           bool& punctuated);
    com::Success* readVariableNameBeforeSpanning(com::Atomi::Chain*& name, ReportTokenRange& range, bool& qualified,
                                                 bool& punctuated);

    // An expression at the loosest level ("||"); the tree is autoreleased.
    com::Success* parseExpression(ModelOfValue*& out);

    // The first library function for the name and argument types; else "Cannot find function,
    // %s(...)" over the range, with the name's words and the first two types' names.
    com::Success* findFunction(ModelOfFunction*& function, ReportTokenRange range, com::Atomi::Chain* name,
                               FrameworkType const* const* types, int count);

    // The position of the characters the tokens cover (clamped to the tokens present); an empty
    // range is the point where its first token starts.
    FrameworkSource* tokenRangeSource(ReportTokenRange range);
    // Errors over the next token, and from token `index` to the next token.
    com::Success* errorAtToken(com::String const& message);
    com::Success* errorFromToken(int index, com::String const& message);
    com::Success* errorAtTokenFormat(char const* format, ...) __attribute__((format(printf, 2, 3)));
    com::Success* errorFromTokenFormat(int index, char const* format, ...) __attribute__((format(printf, 3, 4)));
    // "Not implemented yet!" over the tokens read so far.
    com::Success* notImplemented();

    // The tokens of the statement being read, the end token at tokenCount().
    int tokenCount() const { return _tokenCount; }
    int tokenIndex() const { return _tokenIndex; }
    ReportToken const& token(int index) const { return _tokens[index]; }
    com::String const& statementText() const { return _statementText; }
    // Only while a statement is read: e::Assertion "_statementSource!=0" otherwise.
    FrameworkSourceReport* statementSource() const;

    // The flow stack: the blocks open at the current statement, the bottom entry ("Document", no
    // handler, no scope) never popped. Failures are recorded over the statement read so far and
    // leave both stacks as they were.
    // "Too many nested commands (at most 49)" for a 50th open block.
    com::Success* pushFlow(int kind);
    // The scope goes on the scope stack too; without a handler the block inherits the one below.
    com::Success* pushFlowScope(int kind, ReportStatementScope* scope, ReportStatementHandler const* handler);
    // A block beneath the top entry, which must be of kind startUnder and hold no scope
    // (e::Assertion otherwise): the top entry moves up one and still closes first.
    com::Success* pushFlowUnder(int kind, int startUnder, ReportStatementScope* scope);
    // "Unexpected {%s} inside {%s}" unless the top is one of the two kinds.
    com::Success* switchFlow(int first, int second, int kind) { return switchFlow(first, second, kind, kind); }
    // The same, the message naming the statement as `named`.
    com::Success* switchFlow(int first, int second, int kind, int named);
    // Closes the top block when its kind is one of the kinds, handing out its scope; "Unexpected
    // {End %s} inside {%s}" (the first kind) otherwise.
    com::Success* popFlow(std::initializer_list<int> kinds);
    com::Success* popFlow(std::initializer_list<int> kinds, com::Retained<ReportStatementScope>& scope);
    // Closes every block down to and with the topmost of that kind, each other one reported
    // "Unfinished {%s} command, at end of %s" at the statement that opened it. Failed when any was
    // reported; e::Assertion when no block of the kind is open.
    com::Success* finishFlow(int kind);
    // "Not allowed inside {%s}" unless (or when) the top is one of the kinds.
    com::Success* checkInside(std::initializer_list<int> kinds);
    com::Success* checkNotInside(std::initializer_list<int> kinds);
    // The top block's scope when it is of that kind; "Not allowed inside {%s}" otherwise.
    com::Success* topFlowScope(int kind, ReportStatementScope*& scope);
    bool isFlowTop(int kind) const { return _flowStack[_flowStackDepth].type == kind; }
    bool flowEmpty() const { return _flowStackDepth == 0; }
    int flowDepth() const { return _flowStackDepth; }
    // "Unknown" above 12.
    static char const* flowKindName(int kind);

    // The words of a chain joined by single blanks.
    static com::String wordsOf(com::Atomi::Chain const* chain);
    // The item of the list whose name has the words ("shortCourse" is Short Course).
    static bool itemNamed(ModelOfChoice* choice, com::Atomi::Chain const* words, ModelOfChoiceItem*& found);

    // The innermost scope whose name has the same words.
    ModelOfScope* findScopeByName(com::Atomi::Chain const* name) const;

    // Name resolution over the scope stack and the built-in words (True, Today, Report Date…);
    // every scope is asked, so a name two scopes answer is ambiguous wherever it is used. "Name
    // not found"; "Name is ambiguous", by chain with one "Could be {@…}" line per candidate.
    virtual com::Success* findValueByChain(ModelOfValue*& out, FrameworkSource* source, com::Atomi::Chain* name,
                                           bool qualified, bool punctuated);
    com::Success* findName(ModelOfValue*& out, FrameworkSource* source, com::Atom* name, bool qualified) override;
    com::Success* findPath(ModelOfValue*& out, FrameworkSource* source, com::Atomi::Chain* path, bool qualified,
                           bool punctuated) override;
    com::Success* checkScopes(ModelOfValueSet& answers, FrameworkSource* source, ModelOfTable* table) override;
    // Pops the scope and every scope pushed after it; e::Assertion "Scope was not in stack!".
    void popScope(ModelOfScope* scope) override;
    void pushScope(ModelOfScope* scope) override;

protected:
    // Makes the statement of a sentence whose text gave tokens; the parsers read the tokens from
    // index 0. A statement handed out goes to the sentence.
    virtual com::Success* interpretStatement(ReportStatement*& out, ReportSentence& sentence) = 0;

    // The scopes are retained while they are on the stack (those that are counted objects).
    struct StackedScope {
        ModelOfScope* scope;
        com::Retained<com::Object> held;
    };
    std::vector<StackedScope> _scopeStack;

    // The document whose errors hold what no statement is the place of (blocks left open by the
    // format's own reader); each sentence read sets it too.
    void setDocument(ReportDocument* document) { _document = document; }

private:
    com::Success* readStatementTokens();
    com::Success* readToken();
    com::Success* readWord();
    com::Success* readNumber();
    com::Success* readMoney();
    com::Success* readString();
    char at(int position) const;
    // Records over [from, reached] of the text: the literal up to and with the offending character.
    com::Success* readError(int from, int reached, char const* message);

    com::Success* readName(com::Atomi::Chain*& name, ReportTokenRange& range,
                           std::initializer_list<com::Atomi const*> stops);
    com::Success* readVariableName(com::Atomi::Chain*& name, ReportTokenRange& range, bool& qualified, bool& punctuated,
                                   std::initializer_list<com::Atomi const*> stops);
    bool nextIsWordBut(std::initializer_list<com::Atomi const*> stops) const;
    com::Atomi::Chain* chainOf(int first, int last) const;

    com::Success* parseBinary(ModelOfValue*& out, int level);
    com::Success* parseUnary(ModelOfValue*& out);
    com::Success* parsePrimary(ModelOfValue*& out);
    com::Success* parseCall(ModelOfValue*& out, com::Atomi::Chain* name, ReportTokenRange nameRange);
    com::Success* parseIn(ModelOfValue*& out, com::Atomi::Chain* name, ReportTokenRange nameRange, bool qualified,
                          bool punctuated);
    com::Success* parseChoiceList(ModelOfValue*& out, ModelOfValue* tested, int open);
    com::Success* parseValueList(ModelOfValue*& out, ModelOfValue* tested, ReportTokenRange nameRange, int open);
    // A call of the operator mark's function over the operands, positioned from token first to the
    // last token read.
    com::Success* callOperator(ModelOfValue*& out, int mark, ModelOfValue* const* operands, int count, int first);
    // A call of the library function that takes the name and the arguments' types (a failed lookup
    // reported over `lookup`), positioned from token first to the last token read.
    com::Success* call(ModelOfValue*& out, com::Atomi::Chain* name, ReportTokenRange lookup,
                       ModelOfValue* const* arguments, int count, int first);
    // The arguments after an opening bracket (token `open`) up to the closing one, appended from
    // count on; `tooMany` over the list once it would pass MaximumArguments.
    com::Success* readArguments(ModelOfValue** arguments, int& count, int open, char const* tooMany);

    struct FlowEntry {
        ReportStatementHandler const* handler = nullptr;
        com::Retained<ReportStatementScope> scope;
        com::Retained<FrameworkSource> source;
        int type = reportFlow::Document;
    };
    com::Success* checkFlowRoom();
    void dropTopFlow();
    com::Success* answerName(ModelOfValue*& out, FrameworkSource* source, ModelOfValueSet& candidates, bool lines);

    FlowEntry _flowStack[FlowStackSize];
    int _flowStackDepth = 0;
    ModelOfBuiltInNames _builtIns;
    // The document of the last sentence read: the place of blocks left open by no statement.
    ReportDocument* _document = nullptr;
    FrameworkSourceReport* _statementSource = nullptr;
    com::String _statementText;
    int _position = 0;
    com::Atomi* _currentAtom = nullptr;
    int _currentStart = 0;
    bool _currentWord = false;
    bool _possessivePending = false;
    ModelOfValue* _currentValue = nullptr;
    com::Retained<com::Object> _currentHeld;
    ReportToken _tokens[MaximumTokens];
    int _tokenIndex = 0;
    int _tokenCount = 0;
};

}  // namespace framework
