#include "formula/FunctionLibrary.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "schema/FrameworkAssertion.h"
#include "schema/FrameworkType.h"
#include "schema/ModelOfTable.h"

namespace framework {

namespace {

constexpr char const* source = "Framework/source/ModelOfFunction";

FrameworkValue* boolean(bool value) { return FrameworkConstantBoolean::create(value); }
FrameworkValue* nullBoolean() { return FrameworkConstantBoolean::createNull(); }

// A text value's text, a null one reading as the empty text: the functions without a null rule
// compare what a null column reads as.
com::String textOf(FrameworkValueString const* value) { return value->isNull() ? com::String() : value->string(); }
com::String codeOf(FrameworkValueClassification const* value)
{
    return value->isNull() ? com::String() : value->code();
}

bool sameText(com::String const& a, com::String const& b) { return a.compareTo(b) == 0 && a.length() == b.length(); }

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
    return false;
}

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
    static constexpr bool nullRule = true;
    static int order(FrameworkValueNumber const* a, FrameworkValueNumber const* b)
    {
        return orderOf(a->number(), b->number());
    }
};
template <>
struct Compared<FrameworkValueString> {
    static constexpr bool nullRule = false;
    static int order(FrameworkValueString const* a, FrameworkValueString const* b)
    {
        return textOf(a).compareTo(textOf(b));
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
        result = b == -1 ? wrapped(0u - uint32_t(a)) : a / b;
        return true;
    case Arithmetic::And: result = a & b; return true;
    case Arithmetic::Or: result = a | b; return true;
    case Arithmetic::Xor: result = a ^ b; return true;
    }
    return false;
}

constexpr char const* listCounts[] = {"parameterCount==(1+0)", "parameterCount==(1+1)", "parameterCount==(1+2)",
                                      "parameterCount==(1+3)", "parameterCount==(1+4)", "parameterCount==(1+5)",
                                      "parameterCount==(1+6)"};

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
    char const* standard = nullptr;
    char const* mysql = nullptr;
    char const* postgresql = nullptr;
    char const* sqlServer = nullptr;
    char const* firebird = nullptr;
};

Sql sql(char const* standard) { return Sql{standard}; }
Sql everywhere(char const* standard, char const* dialects)
{
    return Sql{standard, dialects, dialects, dialects, dialects};
}

using Types = std::initializer_list<FrameworkType const*>;

template <class F>
void add(Framework* framework, char const* name, char const* caption, FrameworkType const& result, Types parameters,
         Sql const& templates)
{
    com::Atomi::Chain* words = com::Atomi::Chain::fromWords(caption, int(std::strlen(caption)));
    auto* function =
        com::autorelease(new F(result, com::Atom::intern(name), words, parameters.begin(), int(parameters.size())));
    function->setSql(templates.standard);
    if (templates.mysql)
        function->setSql(odbc::MySql, templates.mysql);
    if (templates.postgresql)
        function->setSql(odbc::PostgreSql, templates.postgresql);
    if (templates.sqlServer)
        function->setSql(odbc::SqlServer, templates.sqlServer);
    if (templates.firebird)
        function->setSql(odbc::Firebird, templates.firebird);
    framework->addFunction(function);
}

template <template <class, Comparison> class C, class Kind>
void addComparisons(Framework* framework, FrameworkType const& type)
{
    namespace t = frameworkType;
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
    FrameworkType const* s = &t::string;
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

void Function::checkCount(int count, int expected, char const* text)
{
    FRAMEWORK_CHECK(count == expected, text, source);
}

template <class Kind>
Kind* Function::argument(FrameworkValue* value, char const* text)
{
    Kind* kind = dynamic_cast<Kind*>(value);
    FRAMEWORK_CHECK(kind != nullptr, text, source);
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
    if (left->isNull() || right->isNull())
        return nullBoolean();
    return boolean(true);
}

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
    return boolean((left->boolean() == right->boolean()) == equal);
}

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
    return boolean((left->item() == right->item()) == equal);
}

template <bool equal>
FrameworkValue* ClassificationEquality<equal>::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 2, "parameterCount==2");
    auto* left = argument<FrameworkValueClassification>(values[0], "left!=0");
    auto* right = argument<FrameworkValueString>(values[1], "right!=0");
    return boolean(sameText(codeOf(left), textOf(right)) == equal);
}

FrameworkValue* Function__equal::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 2, "parameterCount==2");
    auto* lhs = argument<FrameworkValueIdentity>(values[0], "lhs!=0");
    auto* rhs = argument<FrameworkValueIdentity>(values[1], "rhs!=0");
    // No null test: no row is equal to no row, and to no other row.
    int const a = lhs->isNull() ? 0 : lhs->identity();
    int const b = rhs->isNull() ? 0 : rhs->identity();
    return boolean(a == b);
}

bool Function__equal::matchesTypes(FrameworkType const* const* types, int count) const
{
    if (count != 2 || !types || !types[0] || !types[1])
        return false;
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
    if (left->isNull() || right->isNull() || !compute<operation>(left->number(), right->number(), result))
        return FrameworkConstantNumber::createNull();
    return FrameworkConstantNumber::create(result);
}

FrameworkValue* Function_number_not::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 1, "parameterCount==1");
    auto* right = argument<FrameworkValueNumber>(values[0], "right!=0");
    if (right->isNull())
        return FrameworkConstantNumber::createNull();
    return FrameworkConstantNumber::create(~right->number());
}

template <bool isNull>
FrameworkValue* NullTest<isNull>::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 1, "parameterCount==1");
    FRAMEWORK_CHECK(values[0] != nullptr, "value!=0", source);
    return boolean(values[0]->isNull() == isNull);
}

template <class Kind, int items>
FrameworkValue* Membership<Kind, items>::evaluate(FrameworkValue* const* values, int count)
{
    checkCount(count, 1 + items, listCounts[items]);
    if (items == 0) {
        argument<Kind>(values[0], "left!=0");
        return &frameworkConstant::No;
    }
    com::String const key = keyOf<Kind>(argument<Kind>(values[0], "left_!=0"));
    for (int i = 1; i <= items; ++i) {
        if (sameText(key, textOf(argument<FrameworkValueString>(values[i], "right!=0"))))
            return &frameworkConstant::Yes;
    }
    return &frameworkConstant::No;
}

void addBuiltInFunctions(Framework* framework)
{
    namespace t = frameworkType;
    FrameworkType const& boolean = t::boolean;
    FrameworkType const& number = t::number;
    // Booleans. SQL Server has no boolean values: its equality compares the CASE forms, which keep
    // a null operand null.
    add<Function_boolean_and>(framework, "&&", "&&", boolean, {&boolean, &boolean}, sql("_ and _"));
    add<Function_boolean_and>(framework, "and", "And", boolean, {&boolean, &boolean}, sql("_ and _"));
    add<Function_boolean_not>(framework, "!", "!", boolean, {&boolean}, sql("not _"));
    add<Function_boolean_not>(framework, "not", "Not", boolean, {&boolean}, sql("not _"));
    add<Function_boolean_or>(framework, "||", "||", boolean, {&boolean, &boolean}, sql("_ or _"));
    add<Function_boolean_or>(framework, "or", "Or", boolean, {&boolean, &boolean}, sql("_ or _"));
    Sql booleanEqual = sql("_ = _");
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

    // Classifications.
    add<Function_classification_equal_string>(framework, "==", "==", boolean, {&t::classification, &t::string},
                                              sql("_ = _"));
    add<Function_classification_not_equal_string>(framework, "!=", "!=", boolean, {&t::classification, &t::string},
                                                  sql("_ <> _"));
    addMemberships<FrameworkValueClassification>(framework, t::classification);

    // Dates.
    addComparisons<Compare, FrameworkValueDate>(framework, t::date);

    // Numbers. "/" divides integers: MySQL's "/" gives a decimal, so there it is DIV; by 0 every
    // dialect answers NULL, as memory does.
    addComparisons<Compare, FrameworkValueNumber>(framework, number);
    add<Function_number_and>(framework, "&", "&", number, {&number, &number}, sql(nullptr));
    add<Function_number_not>(framework, "~", "~", number, {&number}, sql(nullptr));
    add<Function_number_or>(framework, "|", "|", number, {&number, &number}, sql(nullptr));
    add<Function_number_xor>(framework, "^", "^", number, {&number, &number}, sql(nullptr));
    Sql divide = everywhere("_ / _", "_ / NULLIF(_, 0)");
    divide.mysql = "_ DIV NULLIF(_, 0)";
    add<Function_number_divide>(framework, "/", "/", number, {&number, &number}, divide);
    add<Function_number_minus>(framework, "-", "-", number, {&number, &number}, sql("_ - _"));
    add<Function_number_multiply>(framework, "*", "*", number, {&number, &number}, sql("_ * _"));
    add<Function_number_plus>(framework, "+", "+", number, {&number, &number}, sql("_ + _"));

    // Strings.
    addComparisons<Compare, FrameworkValueString>(framework, t::string);
    addMemberships<FrameworkValueString>(framework, t::string);

    // Times.
    addComparisons<Compare, FrameworkValueTime>(framework, t::time);

    // Null tests.
    add<Function_null>(framework, "isNull", "Is Null", boolean, {&t::any}, sql("_ is null"));
    add<Function_null>(framework, "null", "Null", boolean, {&t::any}, sql("_ is null"));
    add<Function_notNull>(framework, "notNull", "Not Null", boolean, {&t::any}, sql("_ is not null"));

    // Identities of one table, last.
    add<Function__equal>(framework, "==", "==", boolean, {&t::identity, &t::identity}, sql("_ = _"));
}

}  // namespace framework
