// The built-in function library: the operators of formula text, the named functions and the tests
// that report templates write as words, each a ModelOfFunction subclass named Function_<kind>_<op>
// or Function_<op> (written once as templates over their kind; the names below are theirs).
//
// addBuiltInFunctions registers the catalogue into a Framework in the fixed order of the library,
// each at the head of its list, so that the function registered last is found first. Functions
// return new autoreleased constants, shared immortal ones (the booleans True, False and
// NullBoolean, Yes and No for membership, and the small numbers of createResult), or an argument
// itself; the caller neither owns, releases nor sets the result.
//
// Memory and SQL answer alike: "&&" and "||" follow SQL's three-valued logic (false && null is
// false, true || null is true, otherwise a null operand gives null); "/" by 0 gives a null number
// in memory and NULLIF(_, 0) in SQL. Arithmetic wraps in two's complement without a signed
// overflow. Text comparisons compare bytes in memory, while in SQL they follow the database's
// collation (case-insensitive by default on MariaDB): a formula that orders texts differing only
// in letter case may answer differently in a query's condition.
#pragma once

#include "formula/FrameworkConstant.h"
#include "schema/Framework.h"
#include "schema/ModelOfFunction.h"

namespace framework {

// Every entry of the catalogue, in registration order, each added at the front of the list.
void addBuiltInFunctions(Framework* framework);

// The base of the library's functions: the count check and the arguments taken as their kinds.
class Function : public ModelOfFunction {
public:
    using ModelOfFunction::ModelOfFunction;

    // "parameterCount==2" and the like, with the text given.
    static void checkCount(int count, int expected, char const* text);

protected:
    // The argument as the kind of its parameter; the text ("left!=0") when missing or of another kind.
    template <class Kind>
    static Kind* argument(FrameworkValue* value, char const* text);
};

enum class Comparison { Equal, NotEqual, Greater, GreaterOrEqual, Less, LessOrEqual };
enum class Arithmetic { Plus, Minus, Multiply, Divide, And, Or, Xor };

// Booleans: logic and equality.
class Function_boolean_and : public Function {
public:
    using Function::Function;
    FrameworkValue* evaluate(FrameworkValue* const* values, int count) override;
};
class Function_boolean_or : public Function {
public:
    using Function::Function;
    FrameworkValue* evaluate(FrameworkValue* const* values, int count) override;
};
class Function_boolean_not : public Function {
public:
    using Function::Function;
    FrameworkValue* evaluate(FrameworkValue* const* values, int count) override;
};
template <bool equal>
class BooleanEquality : public Function {
public:
    using Function::Function;
    FrameworkValue* evaluate(FrameworkValue* const* values, int count) override;
};
using Function_boolean_equal = BooleanEquality<true>;
using Function_boolean_not_equal = BooleanEquality<false>;

// The six comparisons of numbers, texts, dates and times; Kind is the value kind compared.
template <class Kind, Comparison operation>
class Compare : public Function {
public:
    using Function::Function;
    FrameworkValue* evaluate(FrameworkValue* const* values, int count) override;
};
#define FORMULA_COMPARISONS(kind, Kind)                                                                                \
    using Function_##kind##_equal = Compare<Kind, Comparison::Equal>;                                                  \
    using Function_##kind##_not_equal = Compare<Kind, Comparison::NotEqual>;                                           \
    using Function_##kind##_greater = Compare<Kind, Comparison::Greater>;                                              \
    using Function_##kind##_greater_or_equal = Compare<Kind, Comparison::GreaterOrEqual>;                              \
    using Function_##kind##_less = Compare<Kind, Comparison::Less>;                                                    \
    using Function_##kind##_less_or_equal = Compare<Kind, Comparison::LessOrEqual>;
FORMULA_COMPARISONS(number, FrameworkValueNumber)
FORMULA_COMPARISONS(string, FrameworkValueString)
FORMULA_COMPARISONS(date, FrameworkValueDate)
FORMULA_COMPARISONS(time, FrameworkValueTime)
#undef FORMULA_COMPARISONS

// Choices: the same item; null when either is null.
template <bool equal>
class ChoiceEquality : public Function {
public:
    using Function::Function;
    FrameworkValue* evaluate(FrameworkValue* const* values, int count) override;
};
using Function_choice_equal = ChoiceEquality<true>;
using Function_choice_not_equal = ChoiceEquality<false>;

// A classification's code against a text, byte-wise; never null.
template <bool equal>
class ClassificationEquality : public Function {
public:
    using Function::Function;
    FrameworkValue* evaluate(FrameworkValue* const* values, int count) override;
};
using Function_classification_equal_string = ClassificationEquality<true>;
using Function_classification_not_equal_string = ClassificationEquality<false>;

// Two identities of one table (a reference, alter or query type of it): its match accepts nothing
// else, whatever its declared types.
class Function__equal : public Function {
public:
    using Function::Function;
    FrameworkValue* evaluate(FrameworkValue* const* values, int count) override;
    bool matchesTypes(FrameworkType const* const* types, int count) const override;
};

// Integer arithmetic and bit operations; null when either operand is null.
template <Arithmetic operation>
class NumberArithmetic : public Function {
public:
    using Function::Function;
    FrameworkValue* evaluate(FrameworkValue* const* values, int count) override;
};
using Function_number_plus = NumberArithmetic<Arithmetic::Plus>;
using Function_number_minus = NumberArithmetic<Arithmetic::Minus>;
using Function_number_multiply = NumberArithmetic<Arithmetic::Multiply>;
using Function_number_divide = NumberArithmetic<Arithmetic::Divide>;
using Function_number_and = NumberArithmetic<Arithmetic::And>;
using Function_number_or = NumberArithmetic<Arithmetic::Or>;
using Function_number_xor = NumberArithmetic<Arithmetic::Xor>;
class Function_number_not : public Function {
public:
    using Function::Function;
    FrameworkValue* evaluate(FrameworkValue* const* values, int count) override;
};

// Null tests of any kind; never null.
template <bool isNull>
class NullTest : public Function {
public:
    using Function::Function;
    FrameworkValue* evaluate(FrameworkValue* const* values, int count) override;
};
using Function_null = NullTest<true>;
using Function_notNull = NullTest<false>;

// Membership of a classification's code or a text in a list of `items` texts: Yes or No.
template <class Kind, int items>
class Membership : public Function {
public:
    using Function::Function;
    FrameworkValue* evaluate(FrameworkValue* const* values, int count) override;
};
#define FORMULA_MEMBERSHIP(kind, Kind)                                                                                 \
    using Function_##kind##_in_0 = Membership<Kind, 0>;                                                                \
    using Function_##kind##_in_1 = Membership<Kind, 1>;                                                                \
    using Function_##kind##_in_2 = Membership<Kind, 2>;                                                                \
    using Function_##kind##_in_3 = Membership<Kind, 3>;                                                                \
    using Function_##kind##_in_4 = Membership<Kind, 4>;                                                                \
    using Function_##kind##_in_5 = Membership<Kind, 5>;                                                                \
    using Function_##kind##_in_6 = Membership<Kind, 6>;
FORMULA_MEMBERSHIP(classification, FrameworkValueClassification)
FORMULA_MEMBERSHIP(string, FrameworkValueString)
#undef FORMULA_MEMBERSHIP

// Texts. None tests its arguments for null: a null text reads as the empty text.
#define FORMULA_FUNCTION(Name)                                                                                         \
    class Name : public Function {                                                                                     \
    public:                                                                                                            \
        using Function::Function;                                                                                      \
        FrameworkValue* evaluate(FrameworkValue* const* values, int count) override;                                   \
    };
FORMULA_FUNCTION(Function_string_plus)
FORMULA_FUNCTION(Function_string_left)
FORMULA_FUNCTION(Function_string_right)
FORMULA_FUNCTION(Function_string_lower)
FORMULA_FUNCTION(Function_string_upper)
// "%" any run of characters, "_" any one character, case-sensitive like the other text comparisons.
FORMULA_FUNCTION(Function_string_like)
FORMULA_FUNCTION(Function_stringIsEmpty)
// " in " first, else " of ": the text before, the word, the text after, on three lines.
FORMULA_FUNCTION(Function_stringBreakInLines)

// Choices: texts of the item; a value without an item gives the empty text.
FORMULA_FUNCTION(Function_choice_abbreviation)
FORMULA_FUNCTION(Function_choice_isOverseas)
FORMULA_FUNCTION(Function_choice_lower)
FORMULA_FUNCTION(Function_choice_upper)

// Classifications: the code and the description; in a state of the State or AvetmissState list.
FORMULA_FUNCTION(Function_classification_code)
FORMULA_FUNCTION(Function_classification_title)
FORMULA_FUNCTION(Function_classification_title_in_state)
FORMULA_FUNCTION(Function_classification_lower)
FORMULA_FUNCTION(Function_classification_upper)

// Dates.
FORMULA_FUNCTION(Function_today)
// Days, weeks, months (the day clamped to the month's end) or years (29 February rolls over) by
// the name of the unit's item; another name gives a null date.
FORMULA_FUNCTION(Function_date_add)
FORMULA_FUNCTION(Function_date_add_days)
FORMULA_FUNCTION(Function_date_diff_days)
FORMULA_FUNCTION(Function_date_year)

// The position of a running query among its rows, or its opposite; never null.
enum class Position { Empty, Finished, First, Last, Middle };
template <Position position, bool holds>
class QueryPosition : public Function {
public:
    using Function::Function;
    FrameworkValue* evaluate(FrameworkValue* const* values, int count) override;
};
using Function_queryIsEmpty = QueryPosition<Position::Empty, true>;
using Function_queryIsFinished = QueryPosition<Position::Finished, true>;
using Function_queryIsFirst = QueryPosition<Position::First, true>;
using Function_queryIsLast = QueryPosition<Position::Last, true>;
using Function_queryIsMiddle = QueryPosition<Position::Middle, true>;
using Function_queryNotEmpty = QueryPosition<Position::Empty, false>;
using Function_queryNotFinished = QueryPosition<Position::Finished, false>;
using Function_queryNotFirst = QueryPosition<Position::First, false>;
using Function_queryNotLast = QueryPosition<Position::Last, false>;
using Function_queryNotMiddle = QueryPosition<Position::Middle, false>;

// The VET student loan fee of 20 percent. With applicable false the amount itself is answered,
// as it always has been. A total beyond the money range is refused, never wrapped.
FORMULA_FUNCTION(Function_loanFeeApplicable)
FORMULA_FUNCTION(Function_loanFeeOf)
FORMULA_FUNCTION(Function_loanFeeTotal)
#undef FORMULA_FUNCTION

}  // namespace framework
