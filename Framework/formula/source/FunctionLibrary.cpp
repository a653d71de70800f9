/*
 * Evaluates the built-in functions and operators of formulas in memory, and registers them with
 * the SQL templates a query can use instead. addBuiltInFunctions is the way in: for each entry it
 * calls add, which builds the function object from its name, caption and types, sets its templates
 * and hands it to the framework. Later an evaluate method receives the argument values and their
 * count, checks count and kinds (today takes none and skips this), applies its null rule and
 * returns a value. Boolean answers are shared constants, and evaluation keeps no state between
 * calls. A null rule or result changed in evaluate usually has a matching template at the end that
 * must change with it.
 */
#include "formula/FunctionLibrary.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>

#include "formula/FrameworkConstantContent.h"
#include "formula/ModelOfContent.h"
#include "schema/FrameworkAssertion.h"
#include "schema/FrameworkType.h"
#include "schema/ModelOfTable.h"
#include "values/AvetmissState.h"
#include "values/comCalendar.h"

namespace framework {

namespace {

// The third argument of every check made here, so a failed check reports this one source whichever
// function it was in.
constexpr char const* librarySource = "Framework/source/ModelOfFunction";

// The shared booleans: a report evaluates a condition for every row, and a constant made for each
// answer cost more than the comparison.
FrameworkValue* boolean(bool value) { return value ? &frameworkConstant::True : &frameworkConstant::False; }
// Null is a third answer beside True and False: a condition over a null operand can stay unknown,
// as it does in SQL.
FrameworkValue* nullBoolean() { return &frameworkConstant::NullBoolean; }

// A text value's text, a null one reading as the empty text: the functions without a null rule
// compare what a null column reads as.
com::String textOf(FrameworkValueString const* value) { return value->isNull() ? com::String() : value->string(); }

// The same text, read in place when its holder keeps it and copied only otherwise: functions read
// texts for every row, and each copy counts its buffer up and down again.
class TextOf {
public:
    // Picks one of three sources: the shared empty text for a null value, the value's own string
    // when heldString gives one, or a copy kept in this object. In the second case _text points
    // into the value, so the value has to outlive this object.
    explicit TextOf(FrameworkValueString const* value)
    {
        if (value->isNull())
            _text = &com::String::empty();
        else if (!(_text = value->heldString()))
            _text = &_copy.emplace(value->string());
    }
    // _text may point at this object's own _copy. A copied object would still point into the one
    // it came from, so copying is ruled out, and declaring this also keeps the compiler from
    // adding a move.
    TextOf(TextOf const&) = delete;
    TextOf& operator=(TextOf const&) = delete;

    com::String const& operator*() const { return *_text; }
    com::String const* operator->() const { return _text; }

private:
    // Filled only when the value holds no string to point at; otherwise it stays empty and costs
    // no buffer.
    std::optional<com::String> _copy;
    com::String const* _text = nullptr;
};
// A null classification reads as the empty code, the same rule textOf has for texts. Equality with
// a text and membership in a list both rest on it.
com::String codeOf(FrameworkValueClassification const* value)
{
    return value->isNull() ? com::String() : value->code();
}

// Equality needs an order of 0 and the same length; both the classification equality and the list
// membership go through here, so they agree on what counts as the same text.
bool sameText(com::String const& a, com::String const& b) { return a.compareTo(b) == 0 && a.length() == b.length(); }

// Turns a three-way order into the answer of one operator. Only the sign of order counts: for an
// order of -1, Less, LessOrEqual and NotEqual hold and the other three do not.
bool holds(Comparison operation, int order)
{
    switch (operation) {
    case Comparison::Equal: return order == 0;
    case Comparison::NotEqual: return order != 0;
    case Comparison::Greater: return order > 0;
    case Comparison::GreaterOrEqual: return order >= 0;
    case Comparison::Less: return order < 0;
    case Comparison::LessOrEqual: return order <= 0;
    }
    // Reached only by a value outside the six operators, as each case above returns.
    return false;
}

// Compares instead of subtracting, since a difference of two far apart integers can overflow:
// orderOf(3, 7) is -1, orderOf(7, 3) is 1 and equal values give 0.
template <class T>
int orderOf(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// How each compared kind reads, and whether a null operand makes the result null.
template <class Kind>
struct Compared;
template <>
struct Compared<FrameworkValueNumber> {
    // With the null rule on, Compare answers null before it calls order, so order may read both
    // numbers without a null test.
    static constexpr bool nullRule = true;
    static int order(FrameworkValueNumber const* a, FrameworkValueNumber const* b)
    {
        return orderOf(a->number(), b->number());
    }
};
template <>
struct Compared<FrameworkValueString> {
    // Texts have no null rule: a null reads as the empty text and is ordered like one. So null ==
    // "" is True, and a text comparison answers True or False but not null.
    static constexpr bool nullRule = false;
    static int order(FrameworkValueString const* a, FrameworkValueString const* b)
    {
        // Both temporaries live until the end of the whole expression, so the texts they point at
        // are still there while compareTo runs.
        return TextOf(a)->compareTo(*TextOf(b));
    }
};
template <>
struct Compared<FrameworkValueDate> {
    static constexpr bool nullRule = true;
    static int order(FrameworkValueDate const* a, FrameworkValueDate const* b)
    {
        return orderOf(a->date().value(), b->date().value());
    }
};
template <>
struct Compared<FrameworkValueTime> {
    static constexpr bool nullRule = true;
    static int order(FrameworkValueTime const* a, FrameworkValueTime const* b)
    {
        return orderOf(a->time().value(), b->time().value());
    }
};

// Two's complement arithmetic in unsigned integers: it wraps as the language's signed arithmetic
// may not.
int32_t wrapped(uint32_t value) { return int32_t(value); }

// Writes result and returns true, or returns false and leaves result alone when there is no number
// to give. The operation is a template argument, so each instance uses one branch of the switch.
template <Arithmetic operation>
bool compute(int32_t a, int32_t b, int32_t& result)
{
    switch (operation) {
    case Arithmetic::Plus: result = wrapped(uint32_t(a) + uint32_t(b)); return true;
    case Arithmetic::Minus: result = wrapped(uint32_t(a) - uint32_t(b)); return true;
    case Arithmetic::Multiply: result = wrapped(uint32_t(a) * uint32_t(b)); return true;
    case Arithmetic::Divide:
        // By 0 there is no number; the most negative number by -1 wraps to itself.
        if (b == 0)
            return false;
        // The most negative number divided by -1 is undefined in C++ because 2147483648 does not
        // fit, so -1 is handled as an unsigned negation, which is right for every other number
        // too. Other quotients drop their fraction towards zero: -7 / 2 is -3.
        result = b == -1 ? wrapped(0u - uint32_t(a)) : a / b;
        return true;
    case Arithmetic::And: result = a & b; return true;
    case Arithmetic::Or: result = a | b; return true;
    case Arithmetic::Xor: result = a ^ b; return true;
    }
    return false;
}

// Indexed by the number of list items, 0 to 6, to give the text of a failed count check. A
// membership over more items needs a further entry here, or the index runs past the end.
constexpr char const* listCounts[] = {"parameterCount==(1+0)", "parameterCount==(1+1)", "parameterCount==(1+2)",
                                      "parameterCount==(1+3)", "parameterCount==(1+4)", "parameterCount==(1+5)",
                                      "parameterCount==(1+6)"};

// Declared without a general body: a membership over a new kind of value needs its own
// specialisation, which decides how that kind reads as a text and what its null reads as.
template <class Kind>
com::String keyOf(Kind const* value);
template <>
com::String keyOf(FrameworkValueClassification const* value)
{
    return codeOf(value);
}
template <>
com::String keyOf(FrameworkValueString const* value)
{
    return textOf(value);
}

// The SQL templates of one entry: the default and those of the dialects that differ.
struct Sql {
    // A null here means the entry has no default template; a null in one of the dialects below
    // means that dialect gets no template of its own. In a template "_" takes the operands in
    // turn, while "_1" and "_2" name them by position, for templates that repeat or reorder them.
    char const* standard = nullptr;
    char const* mysql = nullptr;
    char const* postgresql = nullptr;
    char const* sqlServer = nullptr;
    char const* firebird = nullptr;
};

Sql sql(char const* standard) { return Sql{standard}; }
// Gives all four dialects the same text, apart from the default. Callers then overwrite the one or
// two that differ, so those assignments have to come after this call.
Sql everywhere(char const* standard, char const* dialects)
{
    return Sql{standard, dialects, dialects, dialects, dialects};
}

using Types = std::initializer_list<FrameworkType const*>;

template <class F>
void add(Framework* framework, char const* name, char const* caption, FrameworkType const& result, Types parameters,
         Sql const& templates)
{
    // The caption is split into words here, while the name is interned whole. Several entries can
    // share a name, such as "title" with one or with two parameters; their parameter types tell
    // them apart.
    com::Atomi::Chain* words = com::Atomi::Chain::fromWords(caption, int(std::strlen(caption)));
    // The array behind parameters exists only for the duration of the call to add, so a function
    // that needs the types later has to copy the pointers out of it.
    auto* function =
        com::autorelease(new F(result, com::Atom::intern(name), words, parameters.begin(), int(parameters.size())));
    // Set even when null, which is how the functions that work only in memory are registered. The
    // dialects below are set only when they have a text.
    function->setSql(templates.standard);
    if (templates.mysql)
        function->setSql(odbc::MySql, templates.mysql);
    if (templates.postgresql)
        function->setSql(odbc::PostgreSql, templates.postgresql);
    if (templates.sqlServer)
        function->setSql(odbc::SqlServer, templates.sqlServer);
    if (templates.firebird)
        function->setSql(odbc::Firebird, templates.firebird);
    // Comes last, so the framework receives a function that already has all its templates.
    framework->addFunction(function);
}

template <template <class, Comparison> class C, class Kind>
void addComparisons(Framework* framework, FrameworkType const& type)
{
    namespace t = frameworkType;
    // Both operands have the same type, and the class C supplies the evaluation for each operator.
    // The SQL texts are the same for every type registered this way.
    add<C<Kind, Comparison::Equal>>(framework, "==", "==", t::boolean, {&type, &type}, sql("_ = _"));
    add<C<Kind, Comparison::Greater>>(framework, ">", ">", t::boolean, {&type, &type}, sql("_ > _"));
    add<C<Kind, Comparison::GreaterOrEqual>>(framework, ">=", ">=", t::boolean, {&type, &type}, sql("_ >= _"));
    add<C<Kind, Comparison::Less>>(framework, "<", "<", t::boolean, {&type, &type}, sql("_ < _"));
    add<C<Kind, Comparison::LessOrEqual>>(framework, "<=", "<=", t::boolean, {&type, &type}, sql("_ <= _"));
    add<C<Kind, Comparison::NotEqual>>(framework, "!=", "!=", t::boolean, {&type, &type}, sql("_ <> _"));
}

// "in" with 0 to 6 list items: "_ in ()" is no SQL anywhere, so an empty list is a condition that
// holds for no row.
template <class Kind>
void addMemberships(Framework* framework, FrameworkType const& type)
{
    namespace t = frameworkType;
    // The list items are texts whatever the type of the left operand: a classification is looked
    // up by its code.
    FrameworkType const* s = &t::string;
    // The operand still appears once in the template, so the number of placeholders matches the
    // one parameter. The second half is false, which makes the whole condition false for a null
    // and for any other value.
    add<Membership<Kind, 0>>(framework, "in", "In", t::boolean, {&type}, sql("(_ is null and 1 = 0)"));
    add<Membership<Kind, 1>>(framework, "in", "In", t::boolean, {&type, s}, sql("_ in (_)"));
    add<Membership<Kind, 2>>(framework, "in", "In", t::boolean, {&type, s, s}, sql("_ in (_, _)"));
    add<Membership<Kind, 3>>(framework, "in", "In", t::boolean, {&type, s, s, s}, sql("_ in (_, _, _)"));
    add<Membership<Kind, 4>>(framework, "in", "In", t::boolean, {&type, s, s, s, s}, sql("_ in (_, _, _, _)"));
    add<Membership<Kind, 5>>(framework, "in", "In", t::boolean, {&type, s, s, s, s, s}, sql("_ in (_, _, _, _, _)"));
    add<Membership<Kind, 6>>(framework, "in", "In", t::boolean, {&type, s, s, s, s, s, s},
                             sql("_ in (_, _, _, _, _, _)"));
}

}  // namespace

// The text names the condition that failed. It is also called from the free helpers end and
// loanFee, which check on behalf of several functions.
void Function::checkCount(int count, int expected, char const* text)
{
    FRAMEWORK_CHECK(count == expected, text, librarySource);
}

// Casts an argument to the kind a function expects and checks that the cast worked. This is about
// the kind of the object, not about a null value: a value whose isNull is true passes, and the
// caller has to test for it. Callers use the result without testing the pointer again.
template <class Kind>
Kind* Function::argument(FrameworkValue* value, char const* text)
{
    Kind* kind = frameworkValueAs<Kind>(value);
    FRAMEWORK_CHECK(kind != nullptr, text, librarySource);
    return kind;
}

FrameworkValue* Function_boolean_and::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 2, "parameterCount==2");
    auto* left = argument<FrameworkValueBoolean>(values[0], "left!=0");
    auto* right = argument<FrameworkValueBoolean>(values[1], "right!=0");
    // A false side decides, even beside a null: the answer SQL gives in a query.
    if ((!left->isNull() && !left->boolean()) || (!right->isNull() && !right->boolean()))
        return boolean(false);
    // Has to follow the test for a false side. In the other order false && null would be null
    // instead of False; true && null is null either way.
    if (left->isNull() || right->isNull())
        return nullBoolean();
    return boolean(true);
}

// The mirror image of "and": one true side decides even beside a null, so true || null is True and
// false || null is null. Both arguments are checked for their kind before either is read, so a
// wrong right side is caught even when the left one decides.
FrameworkValue* Function_boolean_or::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 2, "parameterCount==2");
    auto* left = argument<FrameworkValueBoolean>(values[0], "left!=0");
    auto* right = argument<FrameworkValueBoolean>(values[1], "right!=0");
    if ((!left->isNull() && left->boolean()) || (!right->isNull() && right->boolean()))
        return boolean(true);
    if (left->isNull() || right->isNull())
        return nullBoolean();
    return boolean(false);
}

// The opposite of unknown is unknown, so null stays null rather than turning into True.
FrameworkValue* Function_boolean_not::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 1, "parameterCount==1");
    auto* right = argument<FrameworkValueBoolean>(values[0], "right!=0");
    return right->isNull() ? nullBoolean() : boolean(!right->boolean());
}

template <bool equal>
FrameworkValue* BooleanEquality<equal>::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 2, "parameterCount==2");
    auto* left = argument<FrameworkValueBoolean>(values[0], "left!=0");
    auto* right = argument<FrameworkValueBoolean>(values[1], "right!=0");
    if (left->isNull() || right->isNull())
        return nullBoolean();
    // The flag turns one comparison into both operators. For true and false the inner test gives
    // false; compared with equal that is False for "==" and True for "!=".
    return boolean((left->boolean() == right->boolean()) == equal);
}

// One body for all six operators over numbers, texts, dates and times. Compared<Kind> says how two
// values are ordered and whether a null decides, and holds turns that order into the answer. For 3
// >= 7 the order is -1, and GreaterOrEqual gives False.
template <class Kind, Comparison operation>
FrameworkValue* Compare<Kind, operation>::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 2, "parameterCount==2");
    auto* left = argument<Kind>(values[0], "left!=0");
    auto* right = argument<Kind>(values[1], "right!=0");
    if (Compared<Kind>::nullRule && (left->isNull() || right->isNull()))
        return nullBoolean();
    return boolean(holds(operation, Compared<Kind>::order(left, right)));
}

template <bool equal>
FrameworkValue* ChoiceEquality<equal>::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 2, "parameterCount==2");
    auto* left = argument<FrameworkValueChoice>(values[0], "left!=0");
    auto* right = argument<FrameworkValueChoice>(values[1], "right!=0");
    if (left->isNull() || right->isNull())
        return nullBoolean();
    // Compares the item objects themselves, not their titles or numbers: two separate items that
    // happen to carry the same number are unequal.
    return boolean((left->item() == right->item()) == equal);
}

template <bool equal>
FrameworkValue* ClassificationEquality<equal>::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 2, "parameterCount==2");
    auto* left = argument<FrameworkValueClassification>(values[0], "left!=0");
    auto* right = argument<FrameworkValueString>(values[1], "right!=0");
    // A null classification takes part as the empty code, so the result is not null: against "11"
    // it gives False for "==" and True for "!=". The COALESCE in the SQL templates of these two
    // operators keeps the same rule.
    return boolean(sameText(codeOf(left), *TextOf(right)) == equal);
}

FrameworkValue* Function__equal::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 2, "parameterCount==2");
    auto* lhs = argument<FrameworkValueIdentity>(values[0], "lhs!=0");
    auto* rhs = argument<FrameworkValueIdentity>(values[1], "rhs!=0");
    // No null test: no row is equal to no row, and to no other row.
    int const a = lhs->isNull() ? 0 : lhs->identity();
    // Identity 0 stands for no row on both sides. Null against null compares 0 with 0 and gives
    // True; null against row 7 compares 0 with 7 and gives False.
    int const b = rhs->isNull() ? 0 : rhs->identity();
    return boolean(a == b);
}

// Both operands must be identities of one and the same table; without this, row 7 of one table
// would equal row 7 of another. A wrong count or a missing type is no match rather than an error.
bool Function__equal::matchesTypes(FrameworkType const* const* types, int count) const
{
    if (count != 2 || !types || !types[0] || !types[1])
        return false;
    // typeOfIdentity fills these in with the tables, which is why they are compared only after
    // both calls have returned true.
    ModelOfTable* left = nullptr;
    ModelOfTable* right = nullptr;
    return types[0]->typeOfIdentity(left) && types[1]->typeOfIdentity(right) && left == right;
}

template <Arithmetic operation>
FrameworkValue* NumberArithmetic<operation>::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 2, "parameterCount==2");
    auto* left = argument<FrameworkValueNumber>(values[0], "left!=0");
    auto* right = argument<FrameworkValueNumber>(values[1], "right!=0");
    int32_t result = 0;
    // The order of these tests matters: compute runs only once both operands are known not to be
    // null. A division by 0 makes it return false, so it ends as a null number like a null operand
    // does. An overflow is no failure: 2147483647 + 1 gives -2147483648.
    if (left->isNull() || right->isNull() || !compute<operation>(left->number(), right->number(), result))
        return FrameworkConstantNumber::createNull();
    return FrameworkConstantNumber::createResult(result);
}

FrameworkValue* Function_number_not::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 1, "parameterCount==1");
    auto* right = argument<FrameworkValueNumber>(values[0], "right!=0");
    if (right->isNull())
        return FrameworkConstantNumber::createNull();
    // Flips all 32 bits, so ~5 is -6 and ~0 is -1.
    return FrameworkConstantNumber::createResult(~right->number());
}

template <bool isNull>
FrameworkValue* NullTest<isNull>::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 1, "parameterCount==1");
    // The parameter accepts any type, so there is no kind to cast to; only the presence of a value
    // is checked, and isNull is asked of the common base. The answer is True or False, not null.
    FRAMEWORK_CHECK(values[0] != nullptr, "value!=0", librarySource);
    return boolean(values[0]->isNull() == isNull);
}

template <class Kind, int items>
FrameworkValue* Membership<Kind, items>::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 1 + items, listCounts[items]);
    // Even with an empty list the left operand is checked for its kind, so a wrong argument is
    // reported the same way for every list length.
    if (items == 0) {
        argument<Kind>(values[0], "left!=0");
        return &frameworkConstant::No;
    }
    // The key is read once, before the loop. A null operand becomes the empty text, so it is found
    // in a list that contains "" and in no other.
    com::String const key = keyOf<Kind>(argument<Kind>(values[0], "left_!=0"));
    // The items are values[1] to values[items]. The first match ends the search, and the items
    // after it are neither read nor checked: "b" in ("a", "b", "c") answers at i = 2.
    for (int i = 1; i <= items; ++i) {
        if (sameText(key, *TextOf(argument<FrameworkValueString>(values[i], "right!=0"))))
            return &frameworkConstant::Yes;
    }
    return &frameworkConstant::No;
}

// Texts.

namespace {

// TextOf cannot be copied, so it has to be returned as a fresh temporary, which C++17 builds
// directly in the caller's variable. The result may point into the argument's string and is meant
// to be used only while the argument exists.
TextOf textArgument(FrameworkValue* value, char const* text)
{
    FRAMEWORK_CHECK(frameworkValueAs<FrameworkValueString>(value) != nullptr, text, librarySource);
    return TextOf(static_cast<FrameworkValueString*>(value));
}

// A null count reads as 0, so left and right give an empty text for it instead of a null.
int countArgument(FrameworkValue* value)
{
    auto* number = frameworkValueAs<FrameworkValueNumber>(value);
    FRAMEWORK_CHECK(number != nullptr, "count!=0", librarySource);
    return number->isNull() ? 0 : number->number();
}

FrameworkValue* text(com::String const& value) { return FrameworkConstantString::create(value); }

com::String lowered(com::String const& value)
{
    com::String result;
    result.setLowercase(value);
    return result;
}

com::String raised(com::String const& value)
{
    com::String result;
    result.setUppercase(value);
    return result;
}

// SQL's LIKE over bytes: "%" matches any run, "_" any one character. The last "%" seen is where
// a mismatch resumes, one character further each time.
bool like(char const* text, int textLength, char const* pattern, int patternLength)
{
    // Walks both texts once, with t in the text and p in the pattern. starP is the position of the
    // last "%", or -1 before there is one, and starT is where the text after its run begins.
    int t = 0, p = 0, starP = -1, starT = 0;
    while (t < textLength) {
        // Tested before the literal match, so a "%" in the pattern is a wildcard even where the
        // text itself has a "%". It matches an empty run at first and takes in more only after a
        // mismatch.
        if (p < patternLength && pattern[p] == '%') {
            starP = p++;
            starT = t;
        } else if (p < patternLength && (pattern[p] == '_' || pattern[p] == text[t])) {
            ++t;
            ++p;
        } else if (starP >= 0) {
            // Lets the last "%" swallow one more byte and tries the rest of the pattern again. For
            // "abcbd" like "a%bd", the "b" at 1 matches but "c" is not "d"; the retry at 2 fails
            // at once, and the one at 3 matches "bd" up to the end.
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    // The text is used up, so whatever is left of the pattern has to match nothing, which only "%"
    // can: "abc" is like "abc%" but not like "abc_". An empty text is like "" and "%".
    while (p < patternLength && pattern[p] == '%')
        ++p;
    return p == patternLength;
}

// A null choice gives a null pointer. The callers test for that and use an empty text or False in
// its place.
ModelOfChoiceItem* itemOf(FrameworkValue* value)
{
    auto* choice = frameworkValueAs<FrameworkValueChoice>(value);
    FRAMEWORK_CHECK(choice != nullptr, "choice!=0", librarySource);
    return choice->isNull() ? nullptr : choice->item();
}

// Checks the kind only. A null classification passes, so callers test isNull or read it through
// codeOf and descriptionOf, which turn it into an empty text.
FrameworkValueClassification* classificationArgument(FrameworkValue* value)
{
    auto* classification = frameworkValueAs<FrameworkValueClassification>(value);
    FRAMEWORK_CHECK(classification != nullptr, "classification!=0", librarySource);
    return classification;
}

com::String descriptionOf(FrameworkValueClassification* value)
{
    return value->isNull() ? com::String() : value->description();
}

FrameworkValueDate* dateArgument(FrameworkValue* value, char const* text)
{
    auto* date = frameworkValueAs<FrameworkValueDate>(value);
    FRAMEWORK_CHECK(date != nullptr, text, librarySource);
    return date;
}

// The way back for the date functions: they load a date into a calendar, change its fields there,
// and this makes a date value of the result.
FrameworkValue* dateOf(com::Calendar const& calendar) { return FrameworkConstantDate::create(com::Clock(calendar)); }

}  // namespace

FrameworkValue* Function_string_plus::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 2, "parameterCount==2");
    TextOf const left = textArgument(values[0], "left!=0");
    TextOf const right = textArgument(values[1], "right!=0");
    int const length = left->length() + right->length();
    // With nothing to join, the left text, itself empty, is the result and no buffer is made. Null
    // operands read as empty, so null + null is the empty text too.
    if (length == 0)
        return text(*left);
    // One buffer of the joined length, rather than the left text's copy and then a larger one.
    com::String joined(com::String::Ref::create(length));
    // For "ab" + "cde" the buffer is made for 5 characters and the first 2 are copied in. This
    // works with lengths rather than a closing zero, so an empty left text simply copies nothing.
    std::memcpy(joined.ref()->characters(), left->text(), size_t(left->length()));
    // The length has to be set before append, which adds after the current end: at length 2 the
    // "cde" lands behind "ab".
    joined.ref()->setLength(left->length());
    joined.append(*right);
    return text(joined);
}

namespace {

// The first or last n characters: none for n up to 0, the whole text when it is not longer.
FrameworkValue* end(FrameworkValue* const* values, int count, bool first)
{
    Function::checkCount(count, 2, "parameterCount==2");
    TextOf const wholeText = textArgument(values[0], "string!=0");
    com::String const& whole = *wholeText;
    int const n = countArgument(values[1]);
    // Stays empty when the count is 0, negative or null, as neither branch below runs then.
    com::String part("");
    // The count is cut to the length of the text before it is used. With "Hello", a count of 2
    // gives "He" from the left or "lo" from the right, and a count of 9 gives the whole text.
    if (n > 0 && first)
        part.setLeft(whole, n < whole.length() ? n : whole.length());
    else if (n > 0)
        part.setRight(whole, n < whole.length() ? n : whole.length());
    return text(part);
}

}  // namespace

FrameworkValue* Function_string_left::evaluate(FrameworkValue* const* values, int count)
{
    return end(values, count, true);
}

FrameworkValue* Function_string_right::evaluate(FrameworkValue* const* values, int count)
{
    return end(values, count, false);
}

FrameworkValue* Function_string_lower::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 1, "parameterCount==1");
    return text(lowered(*textArgument(values[0], "string!=0")));
}

FrameworkValue* Function_string_upper::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 1, "parameterCount==1");
    return text(raised(*textArgument(values[0], "string!=0")));
}

FrameworkValue* Function_string_like::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 2, "parameterCount==2");
    TextOf const subjectText = textArgument(values[0], "left!=0");
    TextOf const patternText = textArgument(values[1], "right!=0");
    com::String const& subject = *subjectText;
    com::String const& pattern = *patternText;
    // Null operands have already become empty texts, so the answer is True or False, and a null
    // text is like "%". Letters are compared exactly as they are, with no folding of case.
    return boolean(like(subject.text(), subject.length(), pattern.text(), pattern.length()));
}

FrameworkValue* Function_stringIsEmpty::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 1, "parameterCount==1");
    // True for a null and for a text of length 0. A single blank is not empty, which the SQL
    // templates take care to repeat.
    return boolean(textArgument(values[0], "first!=0")->isEmpty());
}

FrameworkValue* Function_stringBreakInLines::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 1, "parameterCount==1");
    auto* string = argument<FrameworkValueString>(values[0], "string!=0");
    // One of the few text functions that keep a null as null; most others would read it as the
    // empty text.
    if (string->isNull())
        return FrameworkConstantContent::createNull();
    com::String const title = string->string();
    ModelOfContentWriter writer;
    int at = 0;
    char const* word = nullptr;
    // at receives the place where the word was found. " in " is looked for first, wherever it
    // stands, so "Certificate of Merit in Art" breaks around "in" and keeps "of" within its first
    // line.
    if (title.findText(" in ", at))
        word = "in";
    else if (title.findText(" of ", at))
        word = "of";
    if (!word) {
        writer.appendText(title);
    } else {
        com::String before, after;
        before.setLeft(title, at);
        // The 4 is the length of the word with a blank on each side, so a further word must have
        // two letters too, or this has to change. In "Diploma of Nursing" at is 7: the first 7
        // characters give "Diploma", and index 11 starts "Nursing". Neither blank reaches the
        // content.
        after.setFromIndex(title, at + 4);
        writer.appendText(before);
        writer.appendEol();
        writer.appendText(com::String(word));
        writer.appendEol();
        writer.appendText(after);
    }
    return FrameworkConstantContent::create(writer.content());
}

FrameworkValue* Function_choice_abbreviation::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 1, "parameterCount==1");
    ModelOfChoiceItem* item = itemOf(values[0]);
    return text(item ? item->abbreviation() : com::String(""));
}

FrameworkValue* Function_choice_isOverseas::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 1, "parameterCount==1");
    ModelOfChoiceItem* item = itemOf(values[0]);
    // Without an item the answer is False, not null. The SQL template compares with the same 99
    // and reads NULL as 0, so the number has to be changed in both places.
    return boolean(item && item->identity() == 99);
}

FrameworkValue* Function_choice_lower::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 1, "parameterCount==1");
    ModelOfChoiceItem* item = itemOf(values[0]);
    // Works on the title of the item, unlike the abbreviation function above; no item gives an
    // empty text.
    return text(lowered(item ? item->title() : com::String("")));
}

FrameworkValue* Function_choice_upper::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 1, "parameterCount==1");
    ModelOfChoiceItem* item = itemOf(values[0]);
    return text(raised(item ? item->title() : com::String("")));
}

FrameworkValue* Function_classification_code::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 1, "parameterCount==1");
    // Goes through codeOf, so a null classification gives an empty text rather than a null.
    return text(codeOf(classificationArgument(values[0])));
}

FrameworkValue* Function_classification_title::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 1, "parameterCount==1");
    return text(descriptionOf(classificationArgument(values[0])));
}

FrameworkValue* Function_classification_lower::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 1, "parameterCount==1");
    return text(lowered(descriptionOf(classificationArgument(values[0]))));
}

FrameworkValue* Function_classification_upper::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 1, "parameterCount==1");
    return text(raised(descriptionOf(classificationArgument(values[0]))));
}

FrameworkValue* Function_classification_title_in_state::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 2, "parameterCount==2");
    FrameworkValueClassification* classification = classificationArgument(values[0]);
    // The kind of the state is checked before the classification is tested for null, so a wrong
    // argument is caught for rows without a classification as well.
    auto* state = argument<FrameworkValueChoice>(values[1], "state!=0");
    if (classification->isNull())
        return text(com::String(""));
    // A state value without an item names no state: the plain description.
    ModelOfChoiceItem* item = state->isNull() ? nullptr : state->item();
    Framework* framework = Framework::current();
    // The choice that the value belongs to tells how its number is to be read. An item of the
    // framework's own state choice carries a number that com::State takes directly.
    if (item && framework && state->choice() == framework->state())
        return text(classification->descriptionInState(com::State(item->identity())));
    // Items of this other choice are numbered in their own way, so the number is converted with
    // toState first; passing it straight to com::State would mix up the two numberings.
    if (item && framework && state->choice() == framework->avetmissState())
        return text(classification->descriptionInState(avetmiss::AvetmissState(item->identity()).toState()));
    // Reached without a state, without a current framework, or with an item of some unrelated
    // choice: the description is then given without regard to a state.
    return text(classification->description());
}

// Takes no parameters, so the values and the count are ignored. The date is read anew on each
// call.
FrameworkValue* Function_today::evaluate(FrameworkValue* const*, int)
{
    com::Clock today;
    today.setToday();
    return FrameworkConstantDate::create(today);
}

FrameworkValue* Function_date_add::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 3, "parameterCount==3");
    FrameworkValueDate* date = dateArgument(values[0], "date!=0");
    auto* by = argument<FrameworkValueNumber>(values[1], "count!=0");
    auto* unit = argument<FrameworkValueChoice>(values[2], "type!=0");
    // A null date is handed back as the same value, so nothing new is created for rows without a
    // date.
    if (date->isNull())
        return date;
    if (by->isNull() || unit->isNull())
        return FrameworkConstantDate::createNull();
    com::Calendar calendar;
    calendar.setClock(date->date());
    // The unit is recognised by the name of the choice item, not by its title or number. Interning
    // gives the same atom for the same text, so comparing the pointers is enough; an item with a
    // name other than these four gives a null date.
    com::Atom* name = unit->item()->name();
    int const n = by->number();
    if (name == com::Atom::intern("days"))
        calendar.addDays(n);
    else if (name == com::Atom::intern("weeks"))
        calendar.addWeeks(n);
    else if (name == com::Atom::intern("months"))
        calendar.addMonths(n);
    else if (name == com::Atom::intern("years"))
        calendar.addYears(n);
    else
        return FrameworkConstantDate::createNull();
    return dateOf(calendar);
}

// The same as dateAdd with the unit "days", but without a choice argument, and with SQL templates
// so that a query can do it. A negative count goes back in time.
FrameworkValue* Function_date_add_days::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 2, "parameterCount==2");
    FrameworkValueDate* date = dateArgument(values[0], "date!=0");
    auto* by = argument<FrameworkValueNumber>(values[1], "count!=0");
    if (date->isNull())
        return date;
    if (by->isNull())
        return FrameworkConstantDate::createNull();
    com::Calendar calendar;
    calendar.setClock(date->date());
    calendar.addDays(by->number());
    return dateOf(calendar);
}

FrameworkValue* Function_date_diff_days::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 2, "parameterCount==2");
    FrameworkValueDate* thru = dateArgument(values[0], "thru!=0");
    FrameworkValueDate* from = dateArgument(values[1], "from!=0");
    if (thru->isNull() || from->isNull())
        return FrameworkConstantNumber::createNull();
    // The later date comes first: 10 March and 3 March give 7, and the other way round -7. The SQL
    // templates have to keep this direction.
    return FrameworkConstantNumber::createResult(thru->date().days() - from->date().days());
}

FrameworkValue* Function_date_year::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 1, "parameterCount==1");
    FrameworkValueDate* date = dateArgument(values[0], "date!=0");
    if (date->isNull())
        return FrameworkConstantNumber::createNull();
    com::Calendar calendar;
    calendar.setClock(date->date());
    // setClock splits the date into calendar fields, and the year is one of them.
    return FrameworkConstantNumber::createResult(calendar.year);
}

template <Position position, bool holds>
FrameworkValue* QueryPosition<position, holds>::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 1, "parameterCount==1");
    auto* query = argument<FrameworkValueQuery>(values[0], "first!=0");
    bool at = false;
    switch (position) {
    case Position::Empty: at = query->isEmpty(); break;
    case Position::Finished: at = query->isFinished(); break;
    case Position::First: at = query->isFirst(); break;
    case Position::Last: at = query->isLast(); break;
    // Not at the end, not first and not last. In a query of three rows that is the second one; a
    // query with a single row has no middle, as its row is first and last at once.
    case Position::Middle: at = !query->isFinished() && !query->isFirst() && !query->isLast(); break;
    }
    // The flag makes the "not" functions out of the same body, so they are exact opposites:
    // notMiddle holds for the first row, the last row and a finished query.
    return boolean(at == holds);
}

FrameworkValue* Function_loanFeeApplicable::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 1, "parameterCount==1");
    FrameworkValueClassification* classification = classificationArgument(values[0]);
    if (classification->isNull())
        return nullBoolean();
    // A code of "11" gives False and every other code True. A null classification was answered
    // with null above, and loanFee turns that null into a null amount when it is passed on as the
    // fee argument.
    return boolean(!sameText(classification->code(), com::String("11")));
}

namespace {

// The loan fee of an amount: null when either argument is null, the amount itself when the fee
// does not apply, else the computed amount in cents, computed in 64 bits and refused beyond the
// money range.
FrameworkValue* loanFee(FrameworkValue* const* values, int count, int64_t (*computed)(int64_t amount))
{
    Function::checkCount(count, 2, "parameterCount==2");
    auto* amount = frameworkValueAs<FrameworkValueMoney>(values[0]);
    FRAMEWORK_CHECK(amount != nullptr, "amount!=0", librarySource);
    auto* fee = frameworkValueAs<FrameworkValueBoolean>(values[1]);
    FRAMEWORK_CHECK(fee != nullptr, "fee!=0", librarySource);
    if (amount->isNull() || fee->isNull())
        return FrameworkConstantMoney::createNull();
    if (!fee->boolean())
        return amount;
    // The amount is widened to 64 bits on the way into computed, so the product formed there
    // cannot overflow before the range test below sees it.
    int64_t const result = computed(amount->money());
    // The result has to fit the 32 bits of a money value. For the total, amounts up to
    // 1,789,569,706 cents pass and the next one is refused; a fifth of an amount is smaller than
    // the amount and fits without fail.
    if (result < INT32_MIN || result > INT32_MAX) {
        e::Failure failure("Loan fee total is outside the range of money");
        failure.add(" - amount: %d", amount->money());
        throw failure;
    }
    return FrameworkConstantMoney::create(int(result));
}

}  // namespace

FrameworkValue* Function_loanFeeOf::evaluate(FrameworkValue* const* values, int count)
{
    // Integer division drops the fraction of a cent: 1,004 cents give 200.
    return loanFee(values, count, [](int64_t amount) { return amount / 5; });
}

// The product in 64 bits: above 357,913,941 cents it does not fit 32.
FrameworkValue* Function_loanFeeTotal::evaluate(FrameworkValue* const* values, int count)
{
    // Multiplies before it divides, as dividing first would lose cents: 1,004 gives 6,024 / 5 =
    // 1,204, while 1,004 / 5 * 6 would give 1,200. While the fee applies, this equals the amount
    // plus what loanFeeOf gives, also after rounding.
    return loanFee(values, count, [](int64_t amount) { return amount * 6 / 5; });
}

void addBuiltInFunctions(Framework* framework)
{
    namespace t = frameworkType;
    // These short names make the table below readable. Within this function boolean means the type
    // and hides the helper of the same name that makes boolean values.
    FrameworkType const& boolean = t::boolean;
    FrameworkType const& number = t::number;
    // Booleans. SQL Server has no boolean values: its equality compares the CASE forms, which keep
    // a null operand null.
    add<Function_boolean_and>(framework, "&&", "&&", boolean, {&boolean, &boolean}, sql("_ and _"));
    // The word and the sign are two entries with the same class and template, so both forms give
    // the same result.
    add<Function_boolean_and>(framework, "and", "And", boolean, {&boolean, &boolean}, sql("_ and _"));
    add<Function_boolean_not>(framework, "!", "!", boolean, {&boolean}, sql("not _"));
    add<Function_boolean_not>(framework, "not", "Not", boolean, {&boolean}, sql("not _"));
    add<Function_boolean_or>(framework, "||", "||", boolean, {&boolean, &boolean}, sql("_ or _"));
    add<Function_boolean_or>(framework, "or", "Or", boolean, {&boolean, &boolean}, sql("_ or _"));
    Sql booleanEqual = sql("_ = _");
    // Each operand appears twice, so it is named by number. The CASE has no ELSE: when the operand
    // is unknown neither WHEN holds, the form is NULL, and the comparison is NULL as well.
    booleanEqual.sqlServer =
        "(CASE WHEN _1 THEN 1 WHEN NOT _1 THEN 0 END) = (CASE WHEN _2 THEN 1 WHEN NOT _2 THEN 0 END)";
    add<Function_boolean_equal>(framework, "==", "==", boolean, {&boolean, &boolean}, booleanEqual);
    Sql booleanNotEqual = sql("_ <> _");
    booleanNotEqual.sqlServer =
        "(CASE WHEN _1 THEN 1 WHEN NOT _1 THEN 0 END) <> (CASE WHEN _2 THEN 1 WHEN NOT _2 THEN 0 END)";
    add<Function_boolean_not_equal>(framework, "!=", "!=", boolean, {&boolean, &boolean}, booleanNotEqual);

    // Choices.
    add<Function_choice_equal>(framework, "==", "==", boolean, {&t::choice, &t::choice}, sql("_ = _"));
    add<Function_choice_not_equal>(framework, "!=", "!=", boolean, {&t::choice, &t::choice}, sql("_ <> _"));
    // The texts of an item exist in memory only: a choice column holds the item's number. A column
    // without an item is no overseas state, in memory and in SQL.
    add<Function_choice_abbreviation>(framework, "abbreviation", "Abbreviation", t::string, {&t::choice}, sql(nullptr));
    add<Function_choice_isOverseas>(framework, "isOverseas", "Is Overseas", boolean, {&t::choice},
                                    everywhere("COALESCE(_, 0) = 99", "COALESCE(_, 0) = 99"));
    add<Function_choice_lower>(framework, "lower", "Lower", t::string, {&t::choice}, sql(nullptr));
    add<Function_choice_upper>(framework, "upper", "Upper", t::string, {&t::choice}, sql(nullptr));

    // Classifications. In memory a null code is the empty text, never null, so SQL compares the
    // same way: a column without a code is unequal to "11", not NULL. Firebird would type a
    // parameter inside COALESCE as the empty text's CHAR(0), so there the text stands alone.
    Sql codeEqual = sql("COALESCE(_, '') = COALESCE(_, '')");
    // Only the column needs the COALESCE here, since the text is compared as it is given.
    codeEqual.firebird = "COALESCE(_, '') = _";
    add<Function_classification_equal_string>(framework, "==", "==", boolean, {&t::classification, &t::string},
                                              codeEqual);
    Sql codeNotEqual = sql("COALESCE(_, '') <> COALESCE(_, '')");
    // Has to follow the same pattern as the equality above, or "==" and "!=" would no longer be
    // opposites on Firebird.
    codeNotEqual.firebird = "COALESCE(_, '') <> _";
    add<Function_classification_not_equal_string>(framework, "!=", "!=", boolean, {&t::classification, &t::string},
                                                  codeNotEqual);
    // A classification column holds the code; its descriptions exist in memory only.
    FrameworkType const& code = t::classification;
    add<Function_classification_code>(framework, "code", "Code", t::string, {&code}, sql("_"));
    add<Function_classification_lower>(framework, "lower", "Lower", t::string, {&code}, sql(nullptr));
    add<Function_classification_title>(framework, "title", "Title", t::string, {&code}, sql(nullptr));
    // The second "title" takes a state as well; the number and types of its parameters set it
    // apart from the entry before it.
    add<Function_classification_title_in_state>(framework, "title", "Title", t::string, {&code, &t::choice},
                                                sql(nullptr));
    add<Function_classification_upper>(framework, "upper", "Upper", t::string, {&code}, sql(nullptr));
    addMemberships<FrameworkValueClassification>(framework, t::classification);

    // Dates.
    addComparisons<Compare, FrameworkValueDate>(framework, t::date);
    // The date of today, not the moment: a date column equals it.
    Sql today = everywhere("now()", "CURRENT_DATE");
    // GETDATE() includes the time of day, and the cast drops it.
    today.sqlServer = "CAST(GETDATE() AS date)";
    add<Function_today>(framework, "today", "Today", t::date, {}, today);
    FrameworkType const& date = t::date;
    add<Function_date_add>(framework, "dateAdd", "Date Add", date, {&date, &number, &t::choice}, sql(nullptr));
    // PostgreSQL adds days to a date and subtracts dates in days, but a date bound as a parameter
    // arrives as a timestamp there, whose arithmetic is in intervals: the casts keep it in days.
    add<Function_date_add_days>(
        framework, "dateAddDays", "Date Add Days", date, {&date, &number},
        Sql{"_ + INTERVAL _ DAY", "_ + INTERVAL _ DAY", "(CAST(_ AS date) + _)", "DATEADD(day, _2, _1)", "(_ + _)"});
    // The parameters are the later date and then the earlier one. DATEDIFF with two arguments
    // subtracts in that order, but SQL Server's form takes the start first, which is why its
    // operands are swapped by number.
    add<Function_date_diff_days>(framework, "dateDiffDays", "Date Diff Days", number, {&date, &date},
                                 Sql{"DATEDIFF(_, _)", "DATEDIFF(_, _)", "(CAST(_ AS date) - CAST(_ AS date))",
                                     "DATEDIFF(day, _2, _1)", "(_ - _)"});
    // PostgreSQL's EXTRACT does not return an integer, so the cast makes the result the number
    // type that this function promises.
    add<Function_date_year>(
        framework, "year", "Year", number, {&date},
        Sql{"YEAR(_)", "YEAR(_)", "CAST(EXTRACT(YEAR FROM _) AS integer)", "YEAR(_)", "EXTRACT(YEAR FROM _)"});

    // Numbers. "/" divides integers: MySQL's "/" gives a decimal, so there it is DIV; by 0 every
    // dialect answers NULL, as memory does.
    addComparisons<Compare, FrameworkValueNumber>(framework, number);
    add<Function_number_and>(framework, "&", "&", number, {&number, &number}, sql(nullptr));
    add<Function_number_not>(framework, "~", "~", number, {&number}, sql(nullptr));
    add<Function_number_or>(framework, "|", "|", number, {&number, &number}, sql(nullptr));
    add<Function_number_xor>(framework, "^", "^", number, {&number, &number}, sql(nullptr));
    // NULLIF turns a divisor of 0 into NULL, and a division by NULL is NULL, so 7 / 0 gives NULL
    // instead of an error. The default template is the plain division without this guard.
    Sql divide = everywhere("_ / _", "_ / NULLIF(_, 0)");
    divide.mysql = "_ DIV NULLIF(_, 0)";
    add<Function_number_divide>(framework, "/", "/", number, {&number, &number}, divide);
    add<Function_number_minus>(framework, "-", "-", number, {&number, &number}, sql("_ - _"));
    add<Function_number_multiply>(framework, "*", "*", number, {&number, &number}, sql("_ * _"));
    add<Function_number_plus>(framework, "+", "+", number, {&number, &number}, sql("_ + _"));

    // Query positions: memory only.
    FrameworkType const& query = t::query;
    add<Function_queryIsEmpty>(framework, "isEmpty", "Is Empty", boolean, {&query}, sql(nullptr));
    add<Function_queryIsFinished>(framework, "isFinished", "Is Finished", boolean, {&query}, sql(nullptr));
    add<Function_queryIsFirst>(framework, "isFirst", "Is First", boolean, {&query}, sql(nullptr));
    add<Function_queryIsLast>(framework, "isLast", "Is Last", boolean, {&query}, sql(nullptr));
    add<Function_queryIsMiddle>(framework, "isMiddle", "Is Middle", boolean, {&query}, sql(nullptr));
    // The shorter names are second entries for the same classes, so a change to one of the classes
    // shows under both names. The "not" forms further down exist under one name each.
    add<Function_queryIsEmpty>(framework, "empty", "Empty", boolean, {&query}, sql(nullptr));
    add<Function_queryIsFinished>(framework, "finished", "Finished", boolean, {&query}, sql(nullptr));
    add<Function_queryIsFirst>(framework, "first", "First", boolean, {&query}, sql(nullptr));
    add<Function_queryIsLast>(framework, "last", "Last", boolean, {&query}, sql(nullptr));
    add<Function_queryIsMiddle>(framework, "middle", "Middle", boolean, {&query}, sql(nullptr));
    add<Function_queryNotEmpty>(framework, "notEmpty", "Not Empty", boolean, {&query}, sql(nullptr));
    add<Function_queryNotFinished>(framework, "notFinished", "Not Finished", boolean, {&query}, sql(nullptr));
    add<Function_queryNotFirst>(framework, "notFirst", "Not First", boolean, {&query}, sql(nullptr));
    add<Function_queryNotLast>(framework, "notLast", "Not Last", boolean, {&query}, sql(nullptr));
    add<Function_queryNotMiddle>(framework, "notMiddle", "Not Middle", boolean, {&query}, sql(nullptr));

    // Strings. "+" joins texts in every dialect (MySQL's "+" adds numbers); a NULL column is the
    // empty text to "isEmpty", as in memory.
    FrameworkType const& string = t::string;
    addComparisons<Compare, FrameworkValueString>(framework, string);
    Sql plus = everywhere("_ + _", "(_ || _)");
    // In MySQL "||" is by default a logical or, so the shared template would not join texts there.
    // This line and the next replace what everywhere has just filled in.
    plus.mysql = "CONCAT(_, _)";
    plus.sqlServer = "(_ + _)";
    add<Function_string_plus>(framework, "+", "+", string, {&string, &string}, plus);
    // Comparing with '' pads blanks on MariaDB, Firebird and SQL Server (' ' = '' holds there), so
    // the dialects count characters: a blank is no empty text, in memory or in a query.
    Sql isEmpty = everywhere("COALESCE(_, '') = ''", "CHAR_LENGTH(COALESCE(_, '')) = 0");
    // DATALENGTH counts bytes and includes trailing blanks, while SQL Server's LEN leaves them out
    // and would call a blank empty.
    isEmpty.sqlServer = "DATALENGTH(COALESCE(_, '')) = 0";
    add<Function_stringIsEmpty>(framework, "isEmpty", "Is Empty", boolean, {&string}, isEmpty);
    add<Function_stringIsEmpty>(framework, "empty", "Empty", boolean, {&string}, isEmpty);
    add<Function_string_like>(framework, "like", "Like", boolean, {&string, &string}, sql("_ like _"));
    addMemberships<FrameworkValueString>(framework, string);
    add<Function_string_left>(framework, "left", "Left", string, {&string, &number}, sql(nullptr));
    add<Function_string_lower>(framework, "lower", "Lower", string, {&string}, sql(nullptr));
    add<Function_string_right>(framework, "right", "Right", string, {&string, &number}, sql(nullptr));
    add<Function_string_upper>(framework, "upper", "Upper", string, {&string}, sql(nullptr));
    // The result is content rather than a string, since it can hold line ends between its texts.
    add<Function_stringBreakInLines>(framework, "breakInLines", "Break In Lines", t::content, {&string}, sql(nullptr));

    // Times.
    addComparisons<Compare, FrameworkValueTime>(framework, t::time);

    // Null tests.
    add<Function_null>(framework, "isNull", "Is Null", boolean, {&t::any}, sql("_ is null"));
    add<Function_null>(framework, "null", "Null", boolean, {&t::any}, sql("_ is null"));
    add<Function_notNull>(framework, "notNull", "Not Null", boolean, {&t::any}, sql("_ is not null"));

    // Loan fees.
    FrameworkType const& money = t::money;
    // The parameter is a classification. Its boolean answer has the type that the two functions
    // below expect as their second argument.
    add<Function_loanFeeApplicable>(framework, "loanFeeApplicable", "Loan Fee Applicable", boolean, {&code},
                                    sql(nullptr));
    add<Function_loanFeeOf>(framework, "loanFeeOf", "Loan Fee Of", money, {&money, &boolean}, sql(nullptr));
    add<Function_loanFeeTotal>(framework, "loanFeeTotal", "Loan Fee Total", money, {&money, &boolean}, sql(nullptr));

    // Identities of one table, last.
    add<Function__equal>(framework, "==", "==", boolean, {&t::identity, &t::identity}, sql("_ = _"));
}

}  // namespace framework
