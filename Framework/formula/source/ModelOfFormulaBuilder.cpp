/*
 * Parses the text of a formula into a tree of value nodes, checking types on the way. nextToken
 * reads one token ahead into the builder's fields, and a parse method is entered with its first
 * token already read and leaves, on success, with the token after its part. parseExpression climbs
 * the infix levels through parseInfix, which gets its operands from parsePrefix and parsePrimary;
 * names go to the context, calls and operators to the framework's function table. New nodes are
 * autoreleased, so methods hold operands in Retained objects while they read on. The first error
 * is reported with its position and ends the parse.
 */
#include "formula/ModelOfFormulaBuilder.h"

#include <cstdint>
#include <cstring>

#include "formula/FrameworkConstant.h"
#include "formula/ModelOfFormula.h"
#include "schema/Framework.h"
#include "schema/FrameworkAssertion.h"
#include "schema/FrameworkType.h"

namespace framework {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// The casts matter where char is signed: a byte above 127 would otherwise be negative. Such bytes
// count as not printable.
bool isPrintable(char c) { return static_cast<unsigned char>(c) >= 32 && static_cast<unsigned char>(c) <= 126; }

com::Success* ok() { return &com::Success::succeeded; }

// The operators, each with its infix level (lowest precedence first; every level is left
// associative), or -1 for those that are not infix.
struct Operator {
    char const* text;
    int level;
};
// Other code finds an entry by its text through operatorIndex, so rows may be added or moved
// without renumbering. The level alone sets the precedence.
constexpr Operator operators[] = {
    {"||", 0}, {"&&", 1}, {"|", 2},  {"^", 3},  {"&", 4},  {"==", 5}, {"!=", 5}, {"<", 6},
    {"<=", 6}, {">", 6},  {">=", 6}, {"+", 7},  {"-", 7},  {"*", 8},  {"/", 8},  {"%", 8},
    {"!", -1}, {"=", -1}, {"(", -1}, {")", -1}, {",", -1}, {"~", -1},
};
constexpr int operatorCount = int(sizeof(operators) / sizeof(operators[0]));

consteval int operatorIndex(char const* text)
{
    for (int i = 0; i < operatorCount; ++i) {
        char const* a = operators[i].text;
        int k = 0;
        while (a[k] && a[k] == text[k])
            ++k;
        // Equal here only if both texts end together, so "<" does not match "<=".
        if (a[k] == text[k])
            return i;
    }
    return -1;
}

constexpr int Plus = operatorIndex("+"), Minus = operatorIndex("-"), Not = operatorIndex("!"),
              Tilde = operatorIndex("~"), Open = operatorIndex("("), Close = operatorIndex(")"),
              Comma = operatorIndex(",");

// The operator that a character starts, for the lexer's one look-up a token: -1 for none, else the
// one-character operator, whose two-character form (a second '=', '&' or '|') the lexer checks.
struct OperatorStart {
    // Both tables hold indexes into operators, or -1. For '<', single leads to "<" and doubled to
    // "<=".
    signed char single[128];
    signed char doubled[128];
};
constexpr OperatorStart operatorStarts = [] {
    OperatorStart starts{};
    for (int c = 0; c < 128; ++c)
        starts.single[c] = starts.doubled[c] = -1;
    for (int i = 0; i < operatorCount; ++i) {
        char const* text = operators[i].text;
        auto const first = static_cast<unsigned char>(text[0]);
        if (text[1] == 0)
            starts.single[first] = static_cast<signed char>(i);
        else
            starts.doubled[first] = static_cast<signed char>(i);
    }
    return starts;
}();

// The operators' atoms, interned once: the lexer meets an operator in almost every token.
com::Atom* operatorAtom(int index)
{
    // The static is filled on the first call, and the language makes sure that happens once even
    // with several threads.
    static com::Atom* const* const atoms = [] {
        static com::Atom* made[operatorCount];
        for (int i = 0; i < operatorCount; ++i)
            made[i] = com::Atom::intern(operators[i].text);
        return made;
    }();
    return atoms[index];
}

}  // namespace

// _characters points into the member _text and not into the argument, so _text must be declared
// before _characters and _length and must not change during the parse.
ModelOfFormulaBuilder::ModelOfFormulaBuilder(FrameworkSource* source, com::String const& text, ModelOfContext* context)
    : _source(source), _text(text), _characters(_text.text()), _length(_text.length()), _context(context)
{}

ModelOfFormulaBuilder::~ModelOfFormulaBuilder() = default;

bool ModelOfFormulaBuilder::isOperator(int index) const { return _token == Token::Operator && _operator == index; }

com::Success* ModelOfFormulaBuilder::nextToken()
{
    _token = Token::End;
    _atom = nullptr;
    _operator = -1;
    _fullyQualified = false;
    // Drops the builder's hold on the previous literal. Whoever still needs it must have retained
    // it before asking for the next token.
    _literalObject.clear();
    _literal = nullptr;
    // A tab is not skipped; outside a string it ends in the error for unprintable characters, as
    // '\x09'.
    while (at(_position) == ' ' || at(_position) == '\r' || at(_position) == '\n')
        ++_position;
    _tokenStart = _position;
    char const c = at(_position);
    // A 0 character counts as the end of the text, and _token is still End from above.
    if (c == 0)
        return ok();
    char const next = at(_position + 1);
    if (auto const first = static_cast<unsigned char>(c); first < 128 && operatorStarts.single[first] >= 0) {
        int index = operatorStarts.single[first];
        int const doubled = operatorStarts.doubled[first];
        // The longer form wins: in "a<=b" the '<' is followed by '=', so the token is "<=" and two
        // characters are consumed.
        if (doubled >= 0 && next == operators[doubled].text[1])
            index = doubled;
        _token = Token::Operator;
        _operator = index;
        _atom = operatorAtom(index);
        _position += operators[index].text[1] ? 2 : 1;
        return ok();
    }
    switch (c) {
    case '$': return readMoney();
    case '\'': return readString();
    case '@':
        if (!isLetter(next))
            return _source->errorAt(_position + 1, "Expecting name after '@'");
        _fullyQualified = true;
        // _tokenStart stays on the '@', so errors cover it, while the atom is made from the
        // characters after it.
        ++_position;
        return readName(_position);
    default: break;
    }
    if (isDigit(c))
        return readNumber();
    if (isLetter(c) || c == '_')
        return readName(_position);
    if (isPrintable(c))
        return _source->errorAtf(_position, "Unexpected character '%c'", c);
    return _source->errorAtf(_position, "Unexpected character '\\x%02x'", unsigned(static_cast<unsigned char>(c)));
}

// Segments of letters and digits joined by dots; the first starts with a letter or "_".
com::Success* ModelOfFormulaBuilder::readName(int first)
{
    // The caller has checked the character at first. A "_" is accepted only at the start of a
    // segment, so "a_b" is read as two tokens, "a" and "_b", and a name cannot end in a dot.
    _position = first + 1;
    for (;;) {
        while (isLetter(at(_position)) || isDigit(at(_position)))
            ++_position;
        if (at(_position) != '.')
            break;
        ++_position;
        if (!isLetter(at(_position)) && at(_position) != '_')
            return _source->errorBetween(_tokenStart, _position, "Expecting alpha character or _ after dot");
        ++_position;
    }
    _token = Token::Name;
    _atom = com::Atom::intern(_text.cString() + first, _position - first);
    return ok();
}

com::Success* ModelOfFormulaBuilder::readNumber()
{
    // A sign is not part of a number: "-5" is the prefix operator on 5. The largest literal is
    // therefore 2147483647, and 2147483648 is refused even after a minus.
    int64_t value = 0;
    bool tooLarge = false;
    while (isDigit(at(_position))) {
        value = value * 10 + (at(_position) - '0');
        tooLarge = tooLarge || value > INT32_MAX;
        // Starting again from 0 keeps a very long row of digits from overflowing the 64 bits;
        // tooLarge remembers that the number is lost. The digits are still consumed, so the error
        // spans the whole number.
        if (tooLarge)
            value = 0;
        ++_position;
    }
    if (isLetter(at(_position)))
        return _source->errorBetween(_tokenStart, _position, "Unexpected alpha character after number value");
    if (tooLarge)
        return _source->errorBetween(_tokenStart, _position, "Number value does not fit 32 bits");
    _token = Token::Literal;
    FrameworkConstantNumber* constant = FrameworkConstantNumber::create(int(value));
    _literalObject = constant;
    _literal = constant;
    return ok();
}

// Dollars and up to two decimal places of cents; further decimals are dropped.
com::Success* ModelOfFormulaBuilder::readMoney()
{
    ++_position;
    // Dollars are required, so "$.50" is an error and "$0.50" is the way to write it.
    if (!isDigit(at(_position)))
        return _source->errorBetween(_tokenStart, _position, "Expecting digits after '$'");
    int64_t dollars = 0;
    bool tooLarge = false;
    while (isDigit(at(_position))) {
        dollars = dollars * 10 + (at(_position++) - '0');
        tooLarge = tooLarge || dollars > INT32_MAX;
        if (tooLarge)
            dollars = 0;
    }
    // The amount is kept in cents: "$12.345" gives 1200, then 30 for the first decimal and 4 for
    // the second, so 1234. A single decimal counts as tens of cents, so "$1.5" is 150.
    int64_t cents = dollars * 100;
    if (at(_position) == '.') {
        ++_position;
        if (!isDigit(at(_position)))
            return _source->errorBetween(_tokenStart, _position, "Expecting digits after '.'");
        cents += (at(_position++) - '0') * 10;
        if (isDigit(at(_position)))
            cents += at(_position++) - '0';
        while (isDigit(at(_position)))
            ++_position;
    }
    if (isLetter(at(_position)))
        return _source->errorBetween(_tokenStart, _position, "Unexpected alpha character after money value");
    // The limit applies to the cents, so the largest amount is $21474836.47 although far more
    // dollars pass the first test.
    if (tooLarge || cents > INT32_MAX)
        return _source->errorBetween(_tokenStart, _position, "Money value does not fit 32 bits");
    _token = Token::Literal;
    FrameworkConstantMoney* constant = FrameworkConstantMoney::create(int(cents));
    _literalObject = constant;
    _literal = constant;
    return ok();
}

com::Success* ModelOfFormulaBuilder::readString()
{
    ++_position;
    com::String value("");
    for (;;) {
        char c = at(_position);
        if (c == 0)
            return _source->errorBetween(_tokenStart, _position, "Unexpected end of string");
        ++_position;
        if (c == '\'')
            break;
        if (c == '\\') {
            // The backslash makes the next character stand for itself, which is how a quote or a
            // backslash gets into a string. Only 't' is translated, to a tab; "\n" gives the
            // letter n.
            c = at(_position);
            if (c == 0)
                return _source->errorBetween(_tokenStart, _position, "Unexpected end of string (after escape)");
            if (!isPrintable(c))
                return _source->errorBetween(_tokenStart, _position,
                                             "Character (in string) is not printable (after escape)");
            ++_position;
            value.appendCharacter(c == 't' ? '\t' : c);
            continue;
        }
        // _position has already moved past c, hence the - 1 in the error. A raw tab, a line break
        // or a byte above 127 is refused here.
        if (!isPrintable(c))
            return _source->errorBetween(_tokenStart, _position - 1, "Character (in string) is not printable");
        value.appendCharacter(c);
    }
    _token = Token::Literal;
    FrameworkConstantString* constant = FrameworkConstantString::create(value);
    _literalObject = constant;
    _literal = constant;
    return ok();
}

com::Success* ModelOfFormulaBuilder::parseFormula(ModelOfValue*& out)
{
    // Reads the first token, which the parse methods expect to find in place. An empty text gives
    // End and so the error "Expecting primary value".
    if (nextToken() != ok() || parseExpression(out) != ok())
        return &com::Success::failed;
    // Without this test "1 2" would pass as 1. out is already set when the error is reported, so
    // callers must go by the result.
    if (_token != Token::End)
        return _source->errorAt(_tokenStart, "Unexpected token in formula");
    return ok();
}

template <class Parse>
com::Success* ModelOfFormulaBuilder::nested(Parse&& parse)
{
    // Limits the depth of recursion so that a long run of brackets or prefix operators ends in an
    // error instead of exhausting the stack. Bracketed expressions, call parameters and repeated
    // prefix operators share the one counter.
    if (_nesting == MaximumNesting)
        return _source->errorAt(_tokenStart, "Formula nested too deeply");
    ++_nesting;
    com::Success* result = parse();
    --_nesting;
    return result;
}

com::Success* ModelOfFormulaBuilder::parseExpression(ModelOfValue*& out)
{
    // Level 0 admits all infix operators, so a bracket or a parameter starts again from the lowest
    // precedence.
    return nested([&] { return parseInfix(out, 0); });
}

// Precedence climbing: the operand, then each operator of this level or a higher one with its right
// operand, which takes only operators of higher levels, so that every level is left associative. A
// call a level would cost every operand ten calls.
com::Success* ModelOfFormulaBuilder::parseInfix(ModelOfValue*& out, int level)
{
    if (parsePrefix(out) != ok())
        return &com::Success::failed;
    for (;;) {
        // The -1 of brackets and commas is below any level asked for, so they end the loop here
        // and are left for the caller.
        if (_token != Token::Operator || operators[_operator].level < level)
            return ok();
        int const operatorLevel = operators[_operator].level;
        // Copied because nextToken overwrites _atom and _tokenStart, and errors should point at
        // the operator.
        com::Atom* op = _atom;
        int const start = _tokenStart;
        ModelOfValue* left = out;
        // The left operand stays alive while the right one is read.
        com::Retained<com::Object> keep(left->object());
        ModelOfValue* right = nullptr;
        // One level up stops the right operand at an equal operator: in "1-2-3" it takes 2, so
        // (1-2) becomes the left side of the next round. In "1+2*3" the '*' is level 8, which is
        // admitted, so the right side is 2*3. The level rises with each call and no operator
        // reaches 9, so this recursion is short and needs no count.
        if (nextToken() != ok() || parseInfix(right, operatorLevel + 1) != ok())
            return &com::Success::failed;
        ModelOfValue* operands[] = {left, right};
        // The result replaces out and is the left operand of the next round.
        if (call(out, op, start, operands, 2) != ok())
            return &com::Success::failed;
    }
}

com::Success* ModelOfFormulaBuilder::parsePrefix(ModelOfValue*& out)
{
    if (isOperator(Plus) || isOperator(Minus) || isOperator(Not) || isOperator(Tilde)) {
        com::Atom* op = _atom;
        int const start = _tokenStart;
        ModelOfValue* operand = nullptr;
        // The operand is again a prefix expression, not an infix one, so a sign binds tighter than
        // any infix operator: "-2*3" is (-2)*3. "--5" recurses once more, which is why the depth
        // is counted.
        if (nextToken() != ok() || nested([&] { return parsePrefix(operand); }) != ok())
            return &com::Success::failed;
        // One operand type instead of two is what tells a sign from addition or subtraction in the
        // function table.
        return call(out, op, start, &operand, 1);
    }
    return parsePrimary(out);
}

com::Success* ModelOfFormulaBuilder::parsePrimary(ModelOfValue*& out)
{
    switch (_token) {
    case Token::Literal: {
        out = _literal;
        // Must come before nextToken, which clears _literalObject; without it out could point to a
        // constant already freed.
        com::autorelease(com::retain(_literalObject.get()));
        return nextToken();
    }
    case Token::End: return _source->errorAt(_tokenStart, "Expecting primary value");
    case Token::Name: return parseName(out);
    case Token::Operator: break;
    }
    if (!isOperator(Open))
        return _source->errorAt(_tokenStart, "Unexpected token is not a primary value");
    if (nextToken() != ok() || parseExpression(out) != ok())
        return &com::Success::failed;
    if (!isOperator(Close))
        return _source->errorAt(_tokenStart, "Expecting close bracket");
    // Holds the bracketed value while the token after the bracket is read.
    com::Retained<com::Object> keep(out->object());
    return nextToken();
}

com::Success* ModelOfFormulaBuilder::parseName(ModelOfValue*& out)
{
    // All three are saved because the look at the next token, needed to tell a call from a name,
    // resets them.
    com::Atom* name = _atom;
    int const start = _tokenStart;
    bool const qualified = _fullyQualified;
    if (nextToken() != ok())
        return &com::Success::failed;
    if (isOperator(Open)) {
        if (qualified)
            return _source->errorAt(start, "A function name cannot be fully qualified");
        return parseCall(out, name, start);
    }
    char const* text = com::Atom::text(name);
    char const* dot = std::strchr(text, '.');
    // Only a dotted name with a capital first letter can be a null or a choice item. The split is
    // at the first dot: "A.b.c" gives head "A" and tail "b.c".
    if (text[0] >= 'A' && text[0] <= 'Z' && dot) {
        com::Atom* head = com::Atom::intern(text, int(dot - text));
        com::Atom* tail = com::Atom::intern(dot + 1);
        if (head == com::Atom::intern("Null")) {
            if (tail == com::Atom::intern("number"))
                out = FrameworkConstantNumber::createNull();
            else if (tail == com::Atom::intern("string"))
                out = FrameworkConstantString::createNull();
            else
                return _source->errorAt(start, "Invalid Null type");
            return ok();
        }
        ModelOfChoice* choice = nullptr;
        // A head that is no known choice falls through to the context with its full name. Once the
        // choice is found, though, an unknown item is an error and the context is not asked.
        if (Framework* framework = Framework::current(); framework && framework->findChoiceByName(choice, head)) {
            ModelOfChoiceItem* item = nullptr;
            if (!choice->findItemByName(item, tail))
                return _source->errorAt(start, "Invalid choice item");
            out = FrameworkConstantChoice::create(item);
            return ok();
        }
    }
    // Without a context a formula can still use constants, choice items and functions.
    if (!_context)
        return _source->range(start)->error("Name not found");
    return _context->findName(out, _source->range(start), name, qualified);
}

com::Success* ModelOfFormulaBuilder::parseCall(ModelOfValue*& out, com::Atom* name, int start)
{
    ModelOfValue* parameters[MaximumParameters];
    // Keeps earlier parameters alive while later ones are parsed and until the finished node has
    // retained them.
    com::Retained<com::Object> kept[MaximumParameters];
    int count = 0;
    if (nextToken() != ok())
        return &com::Success::failed;
    if (!isOperator(Close)) {
        for (;;) {
            // Checked before parsing, so count stays a valid index into both arrays. "f()" skips
            // the loop, while "f(1,)" fails because a bracket cannot start an expression.
            if (count == MaximumParameters)
                return _source->errorAtf(_tokenStart, "A call cannot have more than %d parameters", MaximumParameters);
            if (parseExpression(parameters[count]) != ok())
                return &com::Success::failed;
            kept[count] = parameters[count]->object();
            ++count;
            if (!isOperator(Comma))
                break;
            if (nextToken() != ok())
                return &com::Success::failed;
        }
        if (!isOperator(Close))
            return _source->errorAt(_tokenStart, "Expecting comma or closing bracket");
    }
    if (nextToken() != ok())
        return &com::Success::failed;
    static com::Atom* const choiceName = com::Atom::intern("choice");
    // "choice" is handled by name before the function table is asked, because its parameters
    // follow a pattern and not a fixed list of types.
    if (name == choiceName)
        return parseChoice(out, _source->range(start), parameters, count);
    return call(out, name, start, parameters, count);
}

com::Success* ModelOfFormulaBuilder::call(ModelOfValue*& out, com::Atom* name, int start,
                                          ModelOfValue* const* parameters, int count)
{
    FrameworkType const* types[MaximumParameters];
    // count must not exceed MaximumParameters; parseCall sees to that, and operators pass 1 or 2.
    // The types are borrowed from the parameters, which the callers keep alive.
    for (int i = 0; i < count; ++i)
        types[i] = &parameters[i]->type();
    ModelOfFunction* function = nullptr;
    if (!Framework::singleton()->findFunctionByNameAndTypes(function, name, types, count)) {
        char const* text = com::Atom::text(name);
        // The message names at most two types; with three or more parameters it ends in "...".
        // These strings must live until the error has been formatted, as cString points into them.
        com::String first = count > 0 ? types[0]->title() : com::String();
        com::String second = count > 1 ? types[1]->title() : com::String();
        switch (count) {
        case 0: return _source->errorAtf(start, "Cannot find function, %s()", text);
        case 1: return _source->errorAtf(start, "Cannot find function, %s(%s)", text, first.cString());
        case 2:
            return _source->errorAtf(start, "Cannot find function, %s(%s, %s)", text, first.cString(),
                                     second.cString());
        default:
            return _source->errorAtf(start, "Cannot find function, %s(%s, %s, ...)", text, first.cString(),
                                     second.cString());
        }
    }
    out = ModelOfFormulaFunction::create(_source->range(start), function, parameters, count);
    return ok();
}

com::Success* ModelOfFormulaBuilder::parseChoice(ModelOfValue*& out, FrameworkSource* at,
                                                 ModelOfValue* const* parameters, int count)
{
    // The order is the tested value, then pairs of candidate and result, then the else value,
    // which makes the count even. With 6 parameters there are (6 - 2) / 2 = 2 pairs at indexes 1,
    // 2 and 3, 4, and the else value is at 5. With 2 there are no pairs and the else value is the
    // result.
    if (count < 2 || count % 2 != 0)
        return at->error("Choice must have 2 or more (even) parameters");
    FrameworkType const& tested = parameters[0]->type();
    // Errors point at the offending parameter, or at the whole call if it has no source of its
    // own.
    auto sourceOf = [&](int index) { return parameters[index]->sourceOr(at); };
    if (!tested.typeIs(frameworkType::choice) && !tested.typeIs(frameworkType::classification) &&
        !tested.typeIs(frameworkType::string))
        return sourceOf(0)->error("Type of choice parameter must be choice, classification or string");
    int const pairs = (count - 2) / 2;
    // Must come before the loop, which fills two arrays of this size.
    if (pairs > MaximumChoicePairs)
        return at->errorf("Choice cannot have more than %d pairs", MaximumChoicePairs);
    ModelOfValue* is[MaximumChoicePairs];
    ModelOfValue* then[MaximumChoicePairs];
    for (int k = 0; k < pairs; ++k) {
        ModelOfValue* candidate = parameters[2 * k + 1];
        ModelOfValue* result = parameters[2 * k + 2];
        // A classification may also be compared with a string; for the other types the candidate
        // must have the type of the tested value.
        bool const sameType = candidate->type().typeIs(tested) ||
            (tested.typeIs(frameworkType::classification) && candidate->type().typeIs(frameworkType::string));
        // Messages count from 1 and indexes from 0: for k = 1 the candidate is at index 3 and is
        // reported as parameter 4.
        if (!sameType)
            return sourceOf(2 * k + 1)->errorf("Type of choice parameter %d must be same as parameter 1", 2 * k + 2);
        // The first result sets the type for the others, so it is not compared with itself.
        if (k > 0 && !result->type().typeIs(parameters[2]->type()))
            return sourceOf(2 * k + 2)->errorf("Type of choice parameter %d must be same as parameter 3", 2 * k + 3);
        is[k] = candidate;
        then[k] = result;
    }
    // Without pairs there is no index 2 to compare with. Where there are pairs, this test lets the
    // node report the type of its else value as its own.
    if (pairs > 0 && !parameters[count - 1]->type().typeIs(parameters[2]->type()))
        return sourceOf(count - 1)->errorf("Type of choice parameter %d must be same as parameter 3", count);
    out = ModelOfFormulaChoice::create(at, parameters[0], is, then, pairs, parameters[count - 1]);
    return ok();
}

}  // namespace framework
