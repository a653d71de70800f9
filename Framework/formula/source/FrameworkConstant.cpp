/*
 * Implements the fixed values that formulas work with, one class for each kind of value. A
 * constant made without a value is null; most kinds keep a flag that their setter clears, while a
 * choice or content is told by its pointer and an identity by zero. Getters check for null before
 * they answer. Constants made on request are autoreleased, but the booleans and a range of small
 * numbers also exist as shared objects, initialised at compile time and never destroyed.
 */
#include "formula/FrameworkConstant.h"

#include <cstddef>
#include <utility>

#include "formula/FrameworkConstantContent.h"
#include "formula/FrameworkConstantIdentity.h"
#include "schema/FrameworkType.h"
#include "schema/ModelOfChoice.h"

namespace framework {

namespace {

// Gives the new object's reference to the autorelease pool, so a caller that needs the constant
// for longer has to retain it.
template <class T>
T* made(T* constant)
{
    return com::autorelease(constant);
}

// Holds a constant that is never destroyed, not even at exit: a report thread may still read it
// while the process ends.
union Everlasting {
    // The constructors are constexpr so that the globals below can be constinit.
    constexpr explicit Everlasting(bool value) : constant(FrameworkConstantBoolean::Static{}, value) {}
    constexpr explicit Everlasting(FrameworkConstantBoolean::StaticNull null) : constant(null) {}
    // A union does not destroy its member by itself, so this empty body leaves the constant intact
    // while statics are torn down.
    ~Everlasting() {}
    FrameworkConstantBoolean constant;
};

// These need no code at start-up, so other static initialisers can use them in any order. True and
// Yes are two objects with one value, as are False and No: compare the values, not the addresses.
constinit Everlasting trueConstant(true);
constinit Everlasting yesConstant(true);
constinit Everlasting falseConstant(false);
constinit Everlasting noConstant(false);
constinit Everlasting nullConstant(FrameworkConstantBoolean::StaticNull{});

// The numbers that functions answer most often, shared like the booleans.
constexpr int smallestShared = -128;
// Both ends are included, which makes 1023 + 128 + 1 = 1152 shared numbers.
constexpr int largestShared = 1023;

union EverlastingNumber {
    constexpr explicit EverlastingNumber(int number) : constant(FrameworkConstantNumber::Static{}, number) {}
    ~EverlastingNumber() {}
    FrameworkConstantNumber constant;
};

// Only declared, since the specialisation below exists just to get at the indexes of the sequence.
template <class Sequence>
struct SharedNumbers;
template <size_t... at>
struct SharedNumbers<std::index_sequence<at...>> {
    // Expands to one initialiser for each index, the element at index i holding smallestShared +
    // i: index 0 holds -128, index 128 holds 0 and index 1151 holds 1023. createResult counts on
    // this layout.
    constexpr SharedNumbers() : numbers{EverlastingNumber(smallestShared + int(at))...} {}
    EverlastingNumber numbers[sizeof...(at)];
};

constinit SharedNumbers<std::make_index_sequence<size_t(largestShared - smallestShared + 1)>> sharedNumbers;

// One set of names for each kind. Failed checks report the source member, and naturalName takes
// the word member.
constexpr FrameworkConstantNames booleanNames{"Framework/source/FrameworkConstantBoolean", "boolean-constant",
                                              "Boolean", "Boolean Constant"};
constexpr FrameworkConstantNames choiceNames{"Framework/source/FrameworkConstantChoice", "choice-constant", "Choice",
                                             "Choice Constant"};
constexpr FrameworkConstantNames dateNames{"Framework/source/FrameworkConstantDate", "date-constant", "Date",
                                           "Date Constant"};
constexpr FrameworkConstantNames moneyNames{"Framework/source/FrameworkConstantMoney", "money-constant", "Money",
                                            "Money Constant"};
constexpr FrameworkConstantNames numberNames{"Framework/source/FrameworkConstantNumber", "number-constant", "Number",
                                             "Number Constant"};
constexpr FrameworkConstantNames stringNames{"Framework/source/FrameworkConstantString", "string-constant", "String",
                                             "String Constant"};
constexpr FrameworkConstantNames timeNames{"Framework/source/FrameworkConstantTime", "time-constant", "Time",
                                           "Time Constant"};
constexpr FrameworkConstantNames contentNames{"Framework/source/FrameworkConstantContent", "content-constant",
                                              "Content", "Content Constant"};
constexpr FrameworkConstantNames identityNames{"Framework/source/FrameworkConstantIdentity", "identity-constant",
                                               "Identity", "Identity Constant"};

}  // namespace

namespace frameworkConstant {

// These refer to the shared objects themselves. Treat them as read-only: a setBoolean on one would
// change the value for everyone who holds it.
constinit FrameworkConstantBoolean& True = trueConstant.constant;
constinit FrameworkConstantBoolean& Yes = yesConstant.constant;
constinit FrameworkConstantBoolean& False = falseConstant.constant;
constinit FrameworkConstantBoolean& No = noConstant.constant;
constinit FrameworkConstantBoolean& NullBoolean = nullConstant.constant;

}  // namespace frameworkConstant

// Pairs the kind's word with "Constant", both interned as atoms.
template <class Face>
com::Atomi::Chain* FrameworkConstant<Face>::naturalName() const
{
    return com::Atomi::Chain::pair(com::Atomi::intern(names().word), com::Atomi::intern("Constant"));
}

// The template's member is defined in this file only, so each face has to be instantiated here. A
// new kind of constant needs its own line in this list.
template class FrameworkConstant<FrameworkValueBoolean>;
template class FrameworkConstant<FrameworkValueChoice>;
template class FrameworkConstant<FrameworkValueContent>;
template class FrameworkConstant<FrameworkValueDate>;
template class FrameworkConstant<FrameworkValueIdentity>;
template class FrameworkConstant<FrameworkValueMoney>;
template class FrameworkConstant<FrameworkValueNumber>;
template class FrameworkConstant<FrameworkValueString>;
template class FrameworkConstant<FrameworkValueTime>;

// Boolean.

FrameworkConstantBoolean* FrameworkConstantBoolean::createNull() { return made(new FrameworkConstantBoolean()); }

// Makes a new object even though shared ones exist, so the result can be changed by setBoolean
// without touching True or False.
FrameworkConstantBoolean* FrameworkConstantBoolean::create(bool value)
{
    auto* constant = new FrameworkConstantBoolean();
    constant->setBoolean(value);
    return made(constant);
}

// A null constant has no value to answer and fails the check, so callers have to test for null
// first. The getters of the other kinds follow the same rule.
bool FrameworkConstantBoolean::boolean() const
{
    checkNotNull();
    return _value;
}

// Setting a value, false included, ends the null state; this setter offers no way back to it.
void FrameworkConstantBoolean::setBoolean(bool value)
{
    _value = value;
    _isNull = false;
}

FrameworkType const& FrameworkConstantBoolean::type() const { return frameworkType::boolean; }

FrameworkConstantNames const& FrameworkConstantBoolean::names() const { return booleanNames; }

// Choice.

FrameworkConstantChoice::FrameworkConstantChoice(ModelOfChoice* choice) : _choice(choice) {}

// Even a null constant needs its choice, because type() asks the choice for the type.
FrameworkConstantChoice* FrameworkConstantChoice::createNull(ModelOfChoice* choice)
{
    return made(new FrameworkConstantChoice(choice));
}

// The choice is taken from the item, so the null check has to come before the item is asked for
// it.
FrameworkConstantChoice* FrameworkConstantChoice::create(ModelOfChoiceItem* value)
{
    FRAMEWORK_CHECK(value != nullptr, "value!=0", choiceNames.source);
    auto* constant = new FrameworkConstantChoice(value->choice());
    constant->setItem(value);
    return made(constant);
}

ModelOfChoiceItem* FrameworkConstantChoice::item() const
{
    FRAMEWORK_CHECK(_value, "_value!=0", choiceNames.source);
    return _value;
}

// Null is a valid argument here and makes the constant null again. It is dealt with first because
// the check below calls the item. An item of another choice is refused, which keeps the value in
// step with type().
void FrameworkConstantChoice::setItem(ModelOfChoiceItem* as)
{
    if (!as) {
        _value.clear();
        return;
    }
    FRAMEWORK_CHECK(_choice.get() == as->choice(), "_choice==as->choice()", choiceNames.source);
    _value = as;
}

FrameworkType const& FrameworkConstantChoice::type() const { return _choice->type(); }

// The object's own references are dropped before the base ends the object, so the base call stays
// last.
void FrameworkConstantChoice::dealloc()
{
    _value.clear();
    _choice.clear();
    com::Object::dealloc();
}

FrameworkConstantNames const& FrameworkConstantChoice::names() const { return choiceNames; }

// Date.

FrameworkConstantDate* FrameworkConstantDate::createNull() { return made(new FrameworkConstantDate()); }

FrameworkConstantDate* FrameworkConstantDate::create(com::Clock const& date)
{
    auto* constant = new FrameworkConstantDate();
    constant->setDate(date);
    return made(constant);
}

com::Clock FrameworkConstantDate::date() const
{
    checkNotNull();
    return _value;
}

// Stores the clock as given; nothing here cuts off a time part.
void FrameworkConstantDate::setDate(com::Clock const& date)
{
    _value = date;
    _isNull = false;
}

FrameworkType const& FrameworkConstantDate::type() const { return frameworkType::date; }

FrameworkConstantNames const& FrameworkConstantDate::names() const { return dateNames; }

// Money.

FrameworkConstantMoney* FrameworkConstantMoney::createNull() { return made(new FrameworkConstantMoney()); }

// The amount is a whole number of cents, so 12.50 is passed as 1250.
FrameworkConstantMoney* FrameworkConstantMoney::create(int cents)
{
    auto* constant = new FrameworkConstantMoney();
    constant->setMoney(cents);
    return made(constant);
}

int FrameworkConstantMoney::money() const
{
    checkNotNull();
    return _value;
}

void FrameworkConstantMoney::setMoney(int cents)
{
    _value = cents;
    _isNull = false;
}

FrameworkType const& FrameworkConstantMoney::type() const { return frameworkType::money; }

FrameworkConstantNames const& FrameworkConstantMoney::names() const { return moneyNames; }

// Number.

FrameworkConstantNumber* FrameworkConstantNumber::createNull() { return made(new FrameworkConstantNumber()); }

// For results that are only read. 5 is answered by the shared object at index 5 + 128 = 133, while
// 1024 lies outside the range and gets a new object. Since the answer may be shared, never call
// setNumber on it.
FrameworkConstantNumber* FrameworkConstantNumber::createResult(int number)
{
    if (number >= smallestShared && number <= largestShared)
        return &sharedNumbers.numbers[number - smallestShared].constant;
    return create(number);
}

// Always a new object, also for small numbers, so this is the one to use when the number will be
// set later.
FrameworkConstantNumber* FrameworkConstantNumber::create(int number)
{
    auto* constant = new FrameworkConstantNumber();
    constant->setNumber(number);
    return made(constant);
}

int FrameworkConstantNumber::number() const
{
    checkNotNull();
    return _value;
}

void FrameworkConstantNumber::setNumber(int number)
{
    _value = number;
    _isNull = false;
}

FrameworkType const& FrameworkConstantNumber::type() const { return frameworkType::number; }

FrameworkConstantNames const& FrameworkConstantNumber::names() const { return numberNames; }

// String.

FrameworkConstantString* FrameworkConstantString::createNull() { return made(new FrameworkConstantString()); }

FrameworkConstantString* FrameworkConstantString::create(com::String const& text)
{
    return made(new FrameworkConstantString(text));
}

com::String FrameworkConstantString::string() const
{
    checkNotNull();
    return _value;
}

// Null and empty are different states: setting an empty text leaves a constant that is not null
// and answers that text.
void FrameworkConstantString::setString(com::String const& text)
{
    _value = text;
    _isNull = false;
}

FrameworkType const& FrameworkConstantString::type() const { return frameworkType::string; }

FrameworkConstantNames const& FrameworkConstantString::names() const { return stringNames; }

// Time.

FrameworkConstantTime* FrameworkConstantTime::createNull() { return made(new FrameworkConstantTime()); }

// Dates and times both hold a com::Clock, and type() is what tells them apart.
FrameworkConstantTime* FrameworkConstantTime::create(com::Clock const& time)
{
    auto* constant = new FrameworkConstantTime();
    constant->setTime(time);
    return made(constant);
}

com::Clock FrameworkConstantTime::time() const
{
    checkNotNull();
    return _value;
}

void FrameworkConstantTime::setTime(com::Clock const& time)
{
    _value = time;
    _isNull = false;
}

FrameworkType const& FrameworkConstantTime::type() const { return frameworkType::time; }

FrameworkConstantNames const& FrameworkConstantTime::names() const { return timeNames; }

// Content.

FrameworkConstantContent* FrameworkConstantContent::createNull() { return made(new FrameworkConstantContent()); }

// The pointer is stored without a check, so a null content is accepted here and only content()
// fails on it.
FrameworkConstantContent* FrameworkConstantContent::create(ModelOfContent* content)
{
    auto* constant = new FrameworkConstantContent();
    constant->_content = content;
    return made(constant);
}

ModelOfContent* FrameworkConstantContent::content() const
{
    FRAMEWORK_CHECK(_content, "_content!=0", contentNames.source);
    return _content;
}

FrameworkType const& FrameworkConstantContent::type() const { return frameworkType::content; }

// Lets go of the content before the base call, in the same order as for a choice.
void FrameworkConstantContent::dealloc()
{
    _content.clear();
    com::Object::dealloc();
}

FrameworkConstantNames const& FrameworkConstantContent::names() const { return contentNames; }

// Identity.

FrameworkConstantIdentity::FrameworkConstantIdentity(FrameworkType const& type, int value) : _type(&type), _value(value)
{
    // Zero stands for "no identity": 42 gives a constant that is not null, 0 a null one. The
    // setters below keep the flag and the value in step in the same way.
    _isNull = value == 0;
}

// Only the address of the type is kept, so the type has to outlive the constant.
FrameworkConstantIdentity* FrameworkConstantIdentity::create(int value, FrameworkType const& type)
{
    return made(new FrameworkConstantIdentity(type, value));
}

FrameworkConstantIdentity* FrameworkConstantIdentity::createNull(FrameworkType const& type)
{
    return made(new FrameworkConstantIdentity(type, 0));
}

// Tests the value rather than the flag, which comes to the same because zero and null go together.
int FrameworkConstantIdentity::identity() const
{
    FRAMEWORK_CHECK(_value != 0, "_value!=0", identityNames.source);
    return _value;
}

// The table only proves that the identity fits: it must be given, and the constant's type must be
// the table's type by typeIs. Passing 0 with a fitting table makes the constant null.
void FrameworkConstantIdentity::setIdentity(int value, ModelOfTable* table)
{
    FRAMEWORK_CHECK(table && _type->typeIs(table->type()), "_type.typeIs(table->type())", identityNames.source);
    _value = value;
    _isNull = value == 0;
}

// Both members change together; identity() looks at the value, so setting the flag alone would
// still let the old identity out.
void FrameworkConstantIdentity::setNull()
{
    _value = 0;
    _isNull = true;
}

FrameworkConstantNames const& FrameworkConstantIdentity::names() const { return identityNames; }

}  // namespace framework
