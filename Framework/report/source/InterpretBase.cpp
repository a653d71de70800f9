/*
 * Turns the text of one report sentence into a statement and attaches it to the sentence. The
 * whole text is first split into an array of tokens; then the handler on top of the flow stack, or
 * interpretStatement when there is none, walks that array by way of _tokenIndex. The accept
 * functions take a token if it fits, the expect and read functions report an error if it does not,
 * and the expression parser builds values by turning operators, calls and membership tests into
 * library function lookups. All of these steps share the member state set up by interpretSentence,
 * so an object works on one sentence at a time. Errors are reported where they are found, and the
 * failure is then passed up unchanged.
 */
#include "report/ReportInterpretBase.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <iterator>

#include "core/comException.h"
#include "formula/FrameworkConstant.h"
#include "formula/ModelOfFormula.h"
#include "report/ReportAtoms.h"
#include "schema/Framework.h"
#include "schema/FrameworkAssertion.h"
#include "schema/FrameworkType.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfFunction.h"

#include "ReportCommon.h"

namespace framework {

using namespace reportcommon;

namespace {

com::Atomi* mark(char const* text) { return com::Atomi::intern(text); }

// The two-operand levels, loosest first, each operator the name of its library function; then the
// prefix operators. Interned once, so that the parser compares tokens with them by identity.
constexpr int levelCount = 9;
struct Operators {
    // Rows with fewer than four operators are filled up with null.
    com::Atomi* levels[levelCount][4];
    // Plus and minus stand here and in the levels too; the place in the expression decides which
    // is meant, and the number of operands then selects the function.
    com::Atomi* prefixes[4];
};
Operators const& operators()
{
    // Built on the first call, so no atoms are interned during static initialisation.
    static Operators const made = {
        {
            {mark("||")},
            {mark("&&")},
            {mark("|")},
            {mark("^")},
            {mark("&")},
            {mark("=="), mark("!=")},
            {mark("<"), mark("<="), mark(">"), mark(">=")},
            {mark("+"), mark("-")},
            {mark("*"), mark("/"), mark("%")},
        },
        {mark("+"), mark("-"), mark("!"), mark("~")},
    };
    return made;
}

// The null test matters: money and string tokens have no atom, and without it they would match the
// null slots that fill up a row.
bool isOneOf(com::Atomi const* atom, com::Atomi* const (&marks)[4])
{
    return atom && std::find(std::begin(marks), std::end(marks), atom) != std::end(marks);
}

// Plain ASCII ranges, so the outcome does not depend on the locale, and a negative char is simply
// not a letter.
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isPrintable(char c) { return c >= 32 && c <= 126; }

char const* typeName(FrameworkType const* type) { return com::Atom::text(type->name()); }

}  // namespace

ReportInterpretBase::~ReportInterpretBase() = default;

// Joins the atoms with single spaces for use in messages; a null chain gives an empty string.
com::String ReportInterpretBase::wordsOf(com::Atomi::Chain const* chain)
{
    com::String text;
    for (; chain; chain = chain->next()) {
        if (!text.isEmpty())
            text.appendCharacter(' ');
        text.append(com::Atomi::text(chain->atom()));
    }
    return text;
}

// A choice item named in a template: the words of its name ("shortCourse" is Short Course).
bool ReportInterpretBase::itemNamed(ModelOfChoice* choice, com::Atomi::Chain const* words, ModelOfChoiceItem*& found)
{
    ModelOfChoice::Items::Iterate walk(choice);
    while (ModelOfChoiceItem* item = walk.next()) {
        com::String spaced;
        // The words are compared as atoms, so their case must agree with what readWord makes: a
        // capital first letter and small letters after it.
        spaced.setSpacedWords(com::String(com::Atom::text(item->name())));
        if (com::Atomi::Chain::equals(spaced.toAtomiChain(), words)) {
            found = item;
            return true;
        }
    }
    return false;
}

// The source exists only while interpretSentence runs; the check catches a helper that is called
// outside it.
FrameworkSourceReport* ReportInterpretBase::statementSource() const
{
    FRAMEWORK_CHECK(_statementSource != nullptr, "_statementSource!=0", interpretBaseSource);
    return _statementSource;
}

void ReportInterpretBase::interpretSentence(ReportDocument& document, ReportSentence& sentence)
{
    FrameworkSourceReport::At at(document, sentence);
    // Declared after the At object and therefore destroyed before it, so the member is already
    // null when that object goes away. Being a destructor, it covers the early return and
    // exceptions as well.
    struct Clear {
        FrameworkSourceReport*& source;
        ~Clear() { source = nullptr; }
    } clear{_statementSource};
    _statementSource = at.source();
    // The reading state is reset for each sentence, since the members still hold what the previous
    // one left.
    _statementText = sentence.text();
    _position = 0;
    _tokenIndex = 0;
    _tokenCount = 0;
    _possessivePending = false;
    // A sentence that cannot be read, or that holds no tokens, is left without a statement.
    if (readStatementTokens() != succeeded || _tokenCount == 0)
        return;
    _document = &document;
    ReportStatement* statement = nullptr;
    // A handler on top of the flow stack takes the sentence in place of the general
    // interpretation.
    ReportStatementHandler const* handler = _flowStack[_flowStackDepth].handler;
    com::Success* const read = handler ? (*handler)(statement, sentence) : interpretStatement(statement, sentence);
    // Success without a statement is allowed and leaves the sentence as it was.
    if (read == succeeded && statement)
        sentence.setStatement(statement);
}

// Fills _tokens up to the end of the text and closes it with an end marker that _tokenCount does
// not include.
com::Success* ReportInterpretBase::readStatementTokens()
{
    for (;;) {
        if (readToken() != succeeded)
            return failed;
        // Both must be missing to mean the end: a money or string token has a value but no atom,
        // and a mark has an atom but no value.
        if (!_currentAtom && !_currentValue)
            break;
        // One slot is kept back for the end marker. The test comes after a token has been read, so
        // a sentence with exactly MaximumTokens - 1 tokens still passes.
        if (_tokenCount == MaximumTokens - 1)
            return statementSource()->errorAt(_currentStart, "To many words in request");
        ReportToken& token = _tokens[_tokenCount++];
        token.atom = _currentAtom;
        token.word = _currentWord;
        token.start = _currentStart;
        token.end = _position;
        token.value = _currentValue;
        token.held = _currentHeld;
    }
    // The marker is an empty range at the end of the text, which gives errors past the last token
    // a place to point to. Each field is set because the slot may still hold a token of an earlier
    // sentence.
    ReportToken& end = _tokens[_tokenCount];
    end.atom = nullptr;
    end.word = false;
    end.start = _position;
    end.end = _position;
    end.value = nullptr;
    end.held.clear();
    return succeeded;
}

// Gives a null character past the end, so the readers can look one or two characters ahead without
// a length test. The position must not be negative.
char ReportInterpretBase::at(int position) const
{
    return position < _statementText.length() ? _statementText.characterAtIndex(position) : '\0';
}

// Marks the text from the first position up to and including the character reached, cut off at the
// end of the text. For "12ab" with from 0 and reached 2 the end is 3, so "12a" is marked.
com::Success* ReportInterpretBase::readError(int from, int reached, char const* message)
{
    int const end = std::min(reached + 1, _statementText.length());
    return statementSource()->errorBetween(from, std::max(from, end), message);
}

// Reads one token into the _current members and leaves _position just behind it. Success with
// neither atom nor value means that the text has ended.
com::Success* ReportInterpretBase::readToken()
{
    _currentAtom = nullptr;
    _currentWord = false;
    // Taken and cleared at once, so the flag holds for just the one token that follows the word.
    bool const possessive = _possessivePending;
    _possessivePending = false;
    _currentStart = _position;
    _currentValue = nullptr;
    _currentHeld.clear();
    int const length = _statementText.length();
    while (_position < length && at(_position) == ' ')
        ++_position;
    // Set again after the blanks so that they are not part of the token's range. Only spaces are
    // skipped; a tab ends up in the unexpected character error below.
    _currentStart = _position;
    if (_position >= length)
        return succeeded;
    char const c = at(_position);
    char const next = at(_position + 1);
    // Prefers the longer mark: "<=" is one token, while "< =" gives two. A second character of 0
    // switches the longer form off.
    auto markOf = [&](char const* one, char second, char const* two) {
        if (second && next == second) {
            _position += 2;
            _currentAtom = mark(two);
        } else {
            _position += 1;
            _currentAtom = mark(one);
        }
        return succeeded;
    };
    switch (c) {
    // A null character within the text also yields an empty token, and so ends the sentence there.
    case '\0': return succeeded;
    case '!': return markOf("!", '=', "!=");
    case '&': return markOf("&", '&', "&&");
    case '|': return markOf("|", '|', "||");
    case '<': return markOf("<", '=', "<=");
    case '=': return markOf("=", '=', "==");
    case '>': return markOf(">", '=', ">=");
    case '#':
    case '%':
    case '(':
    case ')':
    case '*':
    case '+':
    case ',':
    case '-':
    case '/':
    case ':':
    case '@':
    case '^':
    case '~': {
        char const text[2] = {c, '\0'};
        return markOf(text, 0, nullptr);
    }
    case '$': return readMoney();
    case '\'':
        // An apostrophe directly after a word is the possessive, any other opens a string.
        // readWord has already checked that an s follows, so both characters can be skipped
        // unseen.
        if (possessive) {
            _position += 2;
            _currentAtom = reportAtom::possessive;
            return succeeded;
        }
        return readString();
    default: break;
    }
    if (isDigit(c))
        return readNumber();
    if (isLetter(c))
        return readWord();
    if (isPrintable(c))
        return statementSource()->errorBetweenf(_position, _position + 1, "Unexpected character '%c'", c);
    // The cast to unsigned char keeps a negative char from being widened with its sign: byte 0xE9
    // prints as \xe9, not as \xffffffe9.
    return statementSource()->errorBetweenf(_position, _position + 1, "Unexpected character '\\x%02x'",
                                            unsigned(static_cast<unsigned char>(c)));
}

// Brings a word to one spelling, so that "globally" and "GLOBALLY" both become the atom Globally
// and keywords match by identity whatever their case.
com::Success* ReportInterpretBase::readWord()
{
    int const start = _position;
    com::String text;
    // Clearing bit 0x20 makes an ASCII letter a capital, as 'g' (0x67) becomes 'G' (0x47); setting
    // it below makes a small one. This holds for letters only, so the caller must have checked the
    // first character.
    text.appendCharacter(char(at(_position) & ~0x20));
    ++_position;
    while (isLetter(at(_position)))
        text.appendCharacter(char(at(_position++) | 0x20));
    char const c = at(_position);
    if (isDigit(c))
        return readError(start, _position, "Unexpected digit at end of word");
    if (c == '\'') {
        // Only the possessive "'s " may follow a word; the apostrophe then opens the next token.
        char const s = at(_position + 1);
        // The blank is required too, so a possessive at the very end of the text is an error.
        if ((s != 's' && s != 'S') || at(_position + 2) != ' ')
            return readError(start, _position, "Unexpected apostrophe at end of word");
        _possessivePending = true;
    } else if (c == '?') {
        // A question mark directly behind the letters belongs to the word and becomes part of its
        // atom.
        text.appendCharacter('?');
        ++_position;
    }
    _currentAtom = com::Atomi::intern(text.cString(), text.length());
    _currentWord = true;
    return succeeded;
}

com::Success* ReportInterpretBase::readNumber()
{
    int const start = _position;
    std::int64_t value = 0;
    while (isDigit(at(_position))) {
        // Stops growing at INT32_MAX + 1, which is 2147483648. However many digits follow, the
        // product stays far within 64 bits, and the capped value still fails the range test below.
        value = std::min<std::int64_t>(value * 10 + (at(_position) - '0'), std::int64_t(INT32_MAX) + 1);
        ++_position;
    }
    if (isLetter(at(_position)))
        return readError(start, _position, "Unexpected alpha character after number value");
    if (value > INT32_MAX)
        return statementSource()->errorBetween(start, _position, "Number is too large");
    auto* constant = FrameworkConstantNumber::create(int(value));
    _currentHeld = constant;
    _currentValue = constant;
    // A number is a word as well, so that it can be part of a name after the first word. Its atom
    // keeps the digits as written: "007" has the value 7 but the atom 007.
    _currentAtom = com::Atomi::intern(_statementText.cString() + start, _position - start);
    _currentWord = true;
    return succeeded;
}

// Reads an amount into whole cents: "$12.5" gives 12 * 100 + 50 = 1250, and "$12.34" gives 1234.
com::Success* ReportInterpretBase::readMoney()
{
    int const start = _position++;
    if (!isDigit(at(_position)))
        return readError(start, _position, "Expecting digits after '$'");
    // The same cap as for numbers; even multiplied by 100 it fits in 64 bits, so the range test on
    // the sum can be relied on.
    std::int64_t const limit = std::int64_t(INT32_MAX) + 1;
    std::int64_t dollars = 0;
    while (isDigit(at(_position))) {
        dollars = std::min<std::int64_t>(dollars * 10 + (at(_position) - '0'), limit);
        ++_position;
    }
    std::int64_t cents = 0;
    if (at(_position) == '.') {
        ++_position;
        if (!isDigit(at(_position)))
            return readError(start, _position, "Expecting digits after '.'");
        // The first digit after the point counts tens of cents, so a single digit needs no special
        // case.
        cents = (at(_position++) - '0') * 10;
        if (isDigit(at(_position)))
            cents += at(_position++) - '0';
        // Digits after the second are read but not counted, without rounding: "$1.999" is 199
        // cents.
        while (isDigit(at(_position)))
            ++_position;
    }
    if (isLetter(at(_position)))
        return readError(start, _position, "Unexpected alpha character after money value");
    std::int64_t const amount = dollars * 100 + cents;
    // The largest amount accepted is $21474836.47.
    if (amount > INT32_MAX)
        return statementSource()->errorBetween(start, _position, "Money value is too large");
    // No atom and no word flag are set, so money cannot become part of a name.
    auto* constant = FrameworkConstantMoney::create(int(amount));
    _currentHeld = constant;
    _currentValue = constant;
    return succeeded;
}

// Reads up to the closing apostrophe. As with money, the token carries a value but no atom.
com::Success* ReportInterpretBase::readString()
{
    int const start = _position++;
    int const length = _statementText.length();
    com::String text;
    for (;;) {
        if (_position >= length)
            return readError(start, _position, "Unexpected end of string");
        char c = at(_position);
        if (c == '\'') {
            ++_position;
            break;
        }
        if (c == '\\') {
            ++_position;
            if (_position >= length)
                return readError(start, _position, "Unexpected end of string (after escape)");
            c = at(_position);
            // Tested before the replacement of 't', so an escaped tab gets into the string
            // although a tab typed as such is refused. Any other printable character after a
            // backslash stands for itself, which is how an apostrophe or a backslash is written.
            if (!isPrintable(c))
                return readError(start, _position, "Character (in string) is not printable (after escape)");
            if (c == 't')
                c = '\t';
        } else if (!isPrintable(c)) {
            return readError(start, _position, "Character (in string) is not printable");
        }
        text.appendCharacter(c);
        ++_position;
    }
    auto* constant = FrameworkConstantString::create(text);
    _currentHeld = constant;
    _currentValue = constant;
    return succeeded;
}

// Steps over the token only on a match, so callers can try several atoms one after another. The
// atoms are compared by identity.
bool ReportInterpretBase::accept(com::Atomi const* atom)
{
    if (_tokenIndex >= _tokenCount || _tokens[_tokenIndex].atom != atom)
        return false;
    ++_tokenIndex;
    return true;
}

// Takes both tokens or neither, so a first word that matches alone is still there for another
// reading.
bool ReportInterpretBase::acceptPair(com::Atomi const* first, com::Atomi const* second)
{
    if (_tokenIndex + 1 >= _tokenCount || _tokens[_tokenIndex].atom != first || _tokens[_tokenIndex + 1].atom != second)
        return false;
    _tokenIndex += 2;
    return true;
}

com::Success* ReportInterpretBase::expect(com::Atomi const* atom)
{
    if (accept(atom))
        return succeeded;
    return errorAtTokenFormat("Expecting '%s'.", com::Atomi::text(atom));
}

com::Success* ReportInterpretBase::expectEnd()
{
    if (_tokenIndex == _tokenCount)
        return succeeded;
    return errorAtToken("Unexpected at end of statement");
}

// Decided by the kind of constant the token holds; a token without one casts to null. The number
// is left untouched unless there is a match.
bool ReportInterpretBase::acceptNumber(int& number)
{
    if (_tokenIndex >= _tokenCount)
        return false;
    auto* constant = dynamic_cast<FrameworkConstantNumber*>(_tokens[_tokenIndex].held.get());
    if (!constant)
        return false;
    number = constant->number();
    ++_tokenIndex;
    return true;
}

com::Success* ReportInterpretBase::expectNumber(int& number)
{
    if (acceptNumber(number))
        return succeeded;
    return errorAtToken("Expecting number.");
}

bool ReportInterpretBase::acceptString(com::String& text)
{
    if (_tokenIndex >= _tokenCount)
        return false;
    auto* constant = dynamic_cast<FrameworkConstantString*>(_tokens[_tokenIndex].held.get());
    if (!constant)
        return false;
    text = constant->string();
    ++_tokenIndex;
    return true;
}

// False at the end of the tokens and for marks, money and strings, so a loop on it needs no test
// of its own for the end.
bool ReportInterpretBase::nextIsWordBut(std::initializer_list<com::Atomi const*> stops) const
{
    if (_tokenIndex >= _tokenCount || !_tokens[_tokenIndex].word)
        return false;
    return std::find(stops.begin(), stops.end(), _tokens[_tokenIndex].atom) == stops.end();
}

com::Atomi::Chain* ReportInterpretBase::chainOf(int first, int last) const
{
    com::Atomi::Chain* chain = nullptr;
    // Runs backwards because each new link is put in front of the chain: for first 2 and last 5 it
    // visits 4, 3 and 2, and the chain then reads 2, 3, 4. An empty range gives null.
    for (int index = last; index-- > first;)
        chain = com::Atomi::Chain::create(_tokens[index].atom, chain);
    return chain;
}

// Reads a run of words as a name, up to the first stop word, mark or constant that is not a word.
// The range covers the tokens the name was read from, including any brackets, so that errors can
// mark them.
com::Success* ReportInterpretBase::readName(com::Atomi::Chain*& name, ReportTokenRange& range,
                                            std::initializer_list<com::Atomi const*> stops)
{
    range.first = _tokenIndex;
    if (accept(reportAtom::openBracket)) {
        ReportTokenRange inner;
        // Within brackets no word stops the name, so a name that contains a stop word can be
        // written by bracketing it.
        if (readName(name, inner, {}) != succeeded)
            return failed;
        if (!accept(reportAtom::closeBracket))
            return errorAtToken("Expecting a closing bracket after name");
        range.last = _tokenIndex;
        return succeeded;
    }
    if (_tokenIndex >= _tokenCount || !_tokens[_tokenIndex].word)
        return errorAtToken("Expecting name.");
    while (nextIsWordBut(stops))
        ++_tokenIndex;
    range.last = _tokenIndex;
    name = chainOf(range.first, range.last);
    return succeeded;
}

// In this and the following variants the stop word stays unread, so the caller can accept it next.
com::Success* ReportInterpretBase::readNameBeforeAs(com::Atomi::Chain*& name, ReportTokenRange& range)
{
    return readName(name, range, {reportAtom::As});
}

com::Success* ReportInterpretBase::readNameBeforeAsGloballyWithin(com::Atomi::Chain*& name, ReportTokenRange& range)
{
    return readName(name, range, {reportAtom::As, reportAtom::Globally, reportAtom::Within});
}

com::Success* ReportInterpretBase::readNameBeforeAsTyped(com::Atomi::Chain*& name, ReportTokenRange& range)
{
    return readName(name, range, {reportAtom::As, reportAtom::Typed});
}

com::Success* ReportInterpretBase::readNameBeforeTyped(com::Atomi::Chain*& name, ReportTokenRange& range)
{
    return readName(name, range, {reportAtom::Typed});
}

com::Success* ReportInterpretBase::readNameBeforeWithin(com::Atomi::Chain*& name, ReportTokenRange& range)
{
    return readName(name, range, {reportAtom::Within});
}

// Reads a name that may begin with an at sign (qualified) and may be joined by colons or
// possessives (punctuated). For "@Order: Total" the range covers all four tokens, while the chain
// holds Order, the colon and Total.
com::Success* ReportInterpretBase::readVariableName(com::Atomi::Chain*& name, ReportTokenRange& range, bool& qualified,
                                                    bool& punctuated, std::initializer_list<com::Atomi const*> stops)
{
    range.first = _tokenIndex;
    qualified = false;
    punctuated = false;
    if (accept(reportAtom::openBracket)) {
        ReportTokenRange inner;
        // The flags come straight from the inner name, so an at sign or colon within the brackets
        // counts for the whole.
        if (readVariableName(name, inner, qualified, punctuated, {}) != succeeded)
            return failed;
        if (!accept(reportAtom::closeBracket))
            return errorAtToken("Expecting a closing bracket after variable name");
        range.last = _tokenIndex;
        return succeeded;
    }
    if (accept(reportAtom::at))
        qualified = true;
    int const first = _tokenIndex;
    if (_tokenIndex >= _tokenCount || !_tokens[_tokenIndex].word)
        return errorAtToken("Expecting variable name.");
    // The first word is taken without looking at the stop words, so a variable name always has at
    // least one word.
    ++_tokenIndex;
    for (;;) {
        if (nextIsWordBut(stops)) {
            ++_tokenIndex;
        } else if (accept(reportAtom::colon) || accept(reportAtom::possessive)) {
            punctuated = true;
            if (_tokenIndex >= _tokenCount || !_tokens[_tokenIndex].word)
                return errorAtToken("Expecting rest of variable name after colon or possessive");
            // A word after a colon or possessive is needed to complete the name, so it too is
            // taken even if it is a stop word.
            ++_tokenIndex;
        } else {
            break;
        }
    }
    range.last = _tokenIndex;
    // Starts behind the at sign, which is reported by the flag alone.
    name = chainOf(first, range.last);
    return succeeded;
}

// Words are brought to one case before the comparison, so for "total and tax" this and its
// variants compare whole atoms: the name is Total, and And is the next token.
com::Success* ReportInterpretBase::readVariableNameBeforeAnd(com::Atomi::Chain*& name, ReportTokenRange& range,
                                                             bool& qualified, bool& punctuated)
{
    return readVariableName(name, range, qualified, punctuated, {reportAtom::And});
}

com::Success* ReportInterpretBase::readVariableNameBeforeBy(com::Atomi::Chain*& name, ReportTokenRange& range,
                                                            bool& qualified, bool& punctuated)
{
    return readVariableName(name, range, qualified, punctuated, {reportAtom::By});
}

com::Success* ReportInterpretBase::readVariableNameBeforeIf(com::Atomi::Chain*& name, ReportTokenRange& range,
                                                            bool& qualified, bool& punctuated)
{
    return readVariableName(name, range, qualified, punctuated, {reportAtom::If});
}

com::Success* ReportInterpretBase::readVariableNameBeforeSpanning(com::Atomi::Chain*& name, ReportTokenRange& range,
                                                                  bool& qualified, bool& punctuated)
{
    return readVariableName(name, range, qualified, punctuated, {reportAtom::Spanning});
}

com::Success* ReportInterpretBase::parseExpression(ModelOfValue*& out) { return parseBinary(out, 0); }

// Each level reads its operands one level tighter, so in "2 + 3 * 4" the right operand of the plus
// is the whole product. The loop makes equal operators group from the left: "10 - 4 - 3" becomes
// (10 - 4) - 3.
com::Success* ReportInterpretBase::parseBinary(ModelOfValue*& out, int level)
{
    if (level == levelCount)
        return parseUnary(out);
    // Kept so that the source of each result reaches back to the start of its leftmost operand.
    int const first = _tokenIndex;
    ModelOfValue* left = nullptr;
    if (parseBinary(left, level + 1) != succeeded)
        return failed;
    for (;;) {
        com::Atomi* const next = _tokenIndex < _tokenCount ? _tokens[_tokenIndex].atom : nullptr;
        if (!isOneOf(next, operators().levels[level]))
            break;
        int const operatorIndex = _tokenIndex++;
        // The left value is copied here because the call below writes its result into the same
        // variable.
        ModelOfValue* operands[2] = {left, nullptr};
        if (parseBinary(operands[1], level + 1) != succeeded)
            return failed;
        if (callOperator(left, operatorIndex, operands, 2, first) != succeeded)
            return failed;
    }
    out = left;
    return succeeded;
}

// Calls itself for the operand, so prefixes can be stacked, and binds tighter than every
// two-operand level: "-a * b" is (-a) * b. Since numbers are read without a sign, "-5" is a call
// of the function "-" with the constant 5.
com::Success* ReportInterpretBase::parseUnary(ModelOfValue*& out)
{
    com::Atomi* const next = _tokenIndex < _tokenCount ? _tokens[_tokenIndex].atom : nullptr;
    if (isOneOf(next, operators().prefixes)) {
        int const operatorIndex = _tokenIndex++;
        ModelOfValue* operand = nullptr;
        if (parseUnary(operand) != succeeded)
            return failed;
        return callOperator(out, operatorIndex, &operand, 1, operatorIndex);
    }
    return parsePrimary(out);
}

// An operator is looked up like any other function, under its own mark as the name. If no function
// fits the operand types, the error points at the operator alone.
com::Success* ReportInterpretBase::callOperator(ModelOfValue*& out, int markIndex, ModelOfValue* const* operands,
                                                int count, int first)
{
    com::Atomi::Chain* name = com::Atomi::Chain::create(_tokens[markIndex].atom, nullptr);
    return call(out, name, {markIndex, markIndex + 1}, operands, count, first);
}

// Picks the function by name and argument types, then builds the call. The lookup range is used
// for a lookup error, while the finished value's source runs from first to the current token, so
// the last token of the call must already be consumed. The arguments must not be null, nor more
// than MaximumArguments.
com::Success* ReportInterpretBase::call(ModelOfValue*& out, com::Atomi::Chain* name, ReportTokenRange lookup,
                                        ModelOfValue* const* arguments, int count, int first)
{
    FrameworkType const* types[MaximumArguments] = {};
    for (int index = 0; index < count; ++index)
        types[index] = &arguments[index]->type();
    ModelOfFunction* function = nullptr;
    if (findFunction(function, lookup, name, types, count) != succeeded)
        return failed;
    out = ModelOfFormulaFunction::create(tokenRangeSource({first, _tokenIndex}), function, arguments, count);
    return succeeded;
}

// Starts behind the opening bracket and consumes the closing one. The count goes in as well as
// out: new arguments are added behind those already in the array.
com::Success* ReportInterpretBase::readArguments(ModelOfValue** arguments, int& count, int open, char const* tooMany)
{
    if (accept(reportAtom::closeBracket))
        return succeeded;
    for (;;) {
        // Tested before the next argument is read, so there is always a slot to write to. The
        // error marks everything from the opening bracket on.
        if (count == MaximumArguments)
            return errorFromToken(open, tooMany);
        if (parseExpression(arguments[count]) != succeeded)
            return failed;
        ++count;
        if (accept(reportAtom::closeBracket))
            return succeeded;
        if (!accept(reportAtom::comma))
            return errorAtToken("Expecting comma or closing bracket");
    }
}

com::Success* ReportInterpretBase::parsePrimary(ModelOfValue*& out)
{
    // Constants come first because a number token is also a word and would otherwise be read as a
    // name.
    if (_tokenIndex < _tokenCount && _tokens[_tokenIndex].value) {
        out = _tokens[_tokenIndex++].value;
        return succeeded;
    }
    if (_tokenIndex >= _tokenCount)
        return errorAtToken("Expecting primary value");
    if (accept(reportAtom::openBracket)) {
        if (parseExpression(out) != succeeded)
            return failed;
        if (!accept(reportAtom::closeBracket))
            return errorAtToken("Expecting close bracket");
        return succeeded;
    }
    if (!_tokens[_tokenIndex].word && _tokens[_tokenIndex].atom != reportAtom::at)
        return errorAtToken("Unexpected token is not a primary value");
    com::Atomi::Chain* name = nullptr;
    ReportTokenRange range;
    bool qualified = false;
    bool punctuated = false;
    if (readVariableName(name, range, qualified, punctuated) != succeeded)
        return failed;
    // A bracket directly after a name makes it a call or a membership test; without one it names a
    // value.
    if (accept(reportAtom::openBracket)) {
        com::Atomi::Chain* rest = nullptr;
        // A bare "In" has no value to test: it is a call of the function of that name.
        if (name->next() && com::Atomi::Chain::withoutLast(name, reportAtom::In, rest))
            return parseIn(out, rest, {range.first, range.last - 1}, qualified, punctuated);
        if (qualified || punctuated)
            return tokenRangeSource(range)->error("Fully qualified (or punctuated) name can not be used as a function");
        return parseCall(out, name, range);
    }
    FrameworkSource* source = tokenRangeSource(range);
    ModelOfValue* value = nullptr;
    if (findValueByChain(value, source, name, qualified, punctuated) != succeeded)
        return failed;
    if (value->require(source) != succeeded)
        return failed;
    out = value;
    return succeeded;
}

com::Success* ReportInterpretBase::parseCall(ModelOfValue*& out, com::Atomi::Chain* name, ReportTokenRange nameRange)
{
    ModelOfValue* arguments[MaximumArguments] = {};
    int count = 0;
    // The opening bracket has just been accepted, so it is the token before the current one.
    if (readArguments(arguments, count, _tokenIndex - 1, "Too many arguments") != succeeded)
        return failed;
    return call(out, name, nameRange, arguments, count, nameRange.first);
}

// Resolves the value before the word In and chooses by its type how the list is read: item names
// for a choice, expressions for a classification or string.
com::Success* ReportInterpretBase::parseIn(ModelOfValue*& out, com::Atomi::Chain* name, ReportTokenRange nameRange,
                                           bool qualified, bool punctuated)
{
    int const open = _tokenIndex - 1;
    FrameworkSource* source = tokenRangeSource(nameRange);
    ModelOfValue* tested = nullptr;
    if (findValueByChain(tested, source, name, qualified, punctuated) != succeeded)
        return failed;
    if (tested->require(source) != succeeded)
        return failed;
    FrameworkType const& type = tested->type();
    ModelOfChoice* choice = nullptr;
    if (type.typeOfChoice(choice))
        return parseChoiceList(out, tested, open);
    if (type.typeIs(frameworkType::classification) || type.typeIs(frameworkType::string))
        return parseValueList(out, tested, nameRange, open);
    return source->error("Value must be of type choice, classification or string when used in an 'in' clause");
}

com::Success* ReportInterpretBase::parseChoiceList(ModelOfValue*& out, ModelOfValue* tested, int open)
{
    ModelOfChoice* choice = nullptr;
    // The result is not tested because parseIn comes here only after the same question was
    // answered with yes.
    tested->type().typeOfChoice(choice);
    if (accept(reportAtom::closeBracket))
        return errorFromToken(open, "Expecting choice item");
    ModelOfChoiceItem* items[MaximumChoiceItems] = {};
    int count = 0;
    for (;;) {
        com::Atomi::Chain* itemName = nullptr;
        ReportTokenRange range;
        bool qualified = false;
        bool punctuated = false;
        if (readVariableName(itemName, range, qualified, punctuated) != succeeded)
            return failed;
        if (qualified || punctuated)
            return tokenRangeSource(range)->error("Fully qualified (or punctuated) name cannot used in an 'in' clause");
        // The item is written straight into the next free slot; the count goes up only once it has
        // been found.
        if (!itemNamed(choice, itemName, items[count]))
            return tokenRangeSource(range)->error("Unknown choice item");
        ++count;
        if (accept(reportAtom::closeBracket))
            break;
        // The comma is looked at but not yet consumed, so that the error for too many items marks
        // it. The limit is tested only when another item would follow, so a completely full list
        // can still be closed.
        if (_tokenIndex >= _tokenCount || _tokens[_tokenIndex].atom != reportAtom::comma)
            return errorAtToken("Expecting comma or closing bracket");
        if (count == MaximumChoiceItems)
            return errorAtToken("Too many choice items");
        ++_tokenIndex;
    }
    out = ModelOfFormulaIn::create(tokenRangeSource({open, open + 1}), tested, items, count);
    return succeeded;
}

com::Success* ReportInterpretBase::parseValueList(ModelOfValue*& out, ModelOfValue* tested, ReportTokenRange nameRange,
                                                  int open)
{
    // The tested value is the first argument of the library's membership function.
    ModelOfValue* arguments[MaximumArguments] = {tested};
    // The tested value fills slot 0, which leaves MaximumArguments - 1 for the list. "Code in
    // ('A', 'B')" becomes a call of In with three arguments.
    int count = 1;
    if (readArguments(arguments, count, open, "Too many values in an 'in' clause") != succeeded)
        return failed;
    com::Atomi::Chain* in = com::Atomi::Chain::create(reportAtom::In, nullptr);
    return call(out, in, {open, open + 1}, arguments, count, nameRange.first);
}

// If no function fits the name and argument types, the message shows the call as it was looked up,
// so the types that did not fit can be seen.
com::Success* ReportInterpretBase::findFunction(ModelOfFunction*& function, ReportTokenRange range,
                                                com::Atomi::Chain* name, FrameworkType const* const* types, int count)
{
    if (Framework::singleton()->findFunctionByPathAndTypes(function, name, types, count))
        return succeeded;
    com::String const words = wordsOf(name);
    FrameworkSource* source = tokenRangeSource(range);
    switch (count) {
    case 0: return source->errorf("Cannot find function, %s()", words.cString());
    case 1: return source->errorf("Cannot find function, %s(%s)", words.cString(), typeName(types[0]));
    case 2:
        return source->errorf("Cannot find function, %s(%s, %s)", words.cString(), typeName(types[0]),
                              typeName(types[1]));
    // From three arguments on, only the first two types are named.
    default:
        return source->errorf("Cannot find function, %s(%s, %s, ...)", words.cString(), typeName(types[0]),
                              typeName(types[1]));
    }
}

// Turns a half-open token range into a range of text, from the start of its first token to the end
// of its last. Ranges outside the tokens are cut to fit; an empty one becomes a single position,
// which may be that of the end marker.
FrameworkSource* ReportInterpretBase::tokenRangeSource(ReportTokenRange range)
{
    int const first = std::clamp(range.first, 0, _tokenCount);
    int const last = std::clamp(range.last, first, _tokenCount);
    if (first == last)
        return statementSource()->range(_tokens[first].start);
    return statementSource()->range(_tokens[first].start, _tokens[last - 1].end);
}

com::Success* ReportInterpretBase::errorAtToken(com::String const& message)
{
    // Behind the last token this is the end marker, so the error points to the end of the text.
    ReportToken const& next = _tokens[std::min(_tokenIndex, _tokenCount)];
    return statementSource()->errorBetween(next.start, next.end, message);
}

// Marks the text from the given token through the last one consumed. If nothing has been consumed
// since, the error is placed at that token's start, and if the token still lies ahead, it alone is
// marked.
com::Success* ReportInterpretBase::errorFromToken(int index, com::String const& message)
{
    int const current = std::min(_tokenIndex, _tokenCount);
    index = std::clamp(index, 0, _tokenCount);
    if (index == current)
        return statementSource()->errorAt(_tokens[index].start, message);
    if (index < current)
        return statementSource()->errorBetween(_tokens[index].start, _tokens[current - 1].end, message);
    return statementSource()->errorBetween(_tokens[index].start, _tokens[index].end, message);
}

com::Success* ReportInterpretBase::errorAtTokenFormat(char const* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    com::String message;
    message.formatList(format, arguments);
    va_end(arguments);
    return errorAtToken(message);
}

com::Success* ReportInterpretBase::errorFromTokenFormat(int index, char const* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    com::String message;
    message.formatList(format, arguments);
    va_end(arguments);
    return errorFromToken(index, message);
}

// Marks what has been consumed of the sentence so far; with nothing consumed there is no previous
// token to end at, so the start is used.
com::Success* ReportInterpretBase::notImplemented()
{
    int const current = std::min(_tokenIndex, _tokenCount);
    if (current == 0)
        return statementSource()->errorAt(_tokens[0].start, "Not implemented yet!");
    return statementSource()->errorBetween(_tokens[0].start, _tokens[current - 1].end, "Not implemented yet!");
}

}  // namespace framework
