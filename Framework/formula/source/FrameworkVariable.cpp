/*
 * Holds the values that model values take while a context is evaluated. FrameworkVariable::create
 * picks the kind of variable from the model's type, and some kinds also have a creator that sets a
 * first value. A variable is tied to its model when it is made; after enterScope has put it on a
 * context as a scope, it answers a lookup for exactly that model with its value. Each kind stores
 * its value in its own type, and its getter refuses to answer while the variable is null.
 */
#include "formula/FrameworkVariable.h"

#include "schema/FrameworkAssertion.h"
#include "schema/FrameworkType.h"
#include "schema/ModelOfObject.h"
#include "schema/ModelOfTable.h"

namespace framework {

namespace {

constexpr char const* variableSource = "Framework/source/FrameworkVariable";

// Autoreleases the variable before the model is set, so it is still freed if the check in setModel
// throws. Kind has to be one of the Made types, as setModelOf exists only there.
template <class Kind>
Kind* made(Kind* variable, ModelOfValue* model)
{
    com::autorelease(variable);
    variable->setModelOf(model);
    return variable;
}

}  // namespace

// Made here so that the kinds need no creator of their own for create.
template <class Kind>
struct Made : Kind {
    using Kind::Kind;
    // Opens setModel to the helper above. The this-> is needed because the base class depends on a
    // template parameter.
    void setModelOf(ModelOfValue* model) { this->setModel(model); }
};

// The tests run from top to bottom and the first type that fits wins. The result is null until
// something sets it.
FrameworkVariable* FrameworkVariable::create(ModelOfValue* model)
{
    FRAMEWORK_CHECK(model != nullptr, "model!=0", variableSource);
    FrameworkType const& type = model->type();
    ModelOfChoice* choice = nullptr;
    if (type.typeIs(frameworkType::boolean))
        return made(new Made<FrameworkVariableBoolean>(), model);
    // typeOfChoice also fills in the choice, which the variable needs in order to check its items
    // later.
    if (type.typeOfChoice(choice))
        return made(new Made<FrameworkVariableChoice>(choice), model);
    if (type.typeIs(frameworkType::date))
        return made(new Made<FrameworkVariableDate>(), model);
    // Passes the model's own type instead of the general identity type, because setIdentity
    // compares it with the type of a table.
    if (type.typeIs(frameworkType::identity))
        return made(new Made<FrameworkVariableIdentity>(type), model);
    if (type.typeIs(frameworkType::memo))
        return made(new Made<FrameworkVariableMemo>(), model);
    if (type.typeIs(frameworkType::money))
        return made(new Made<FrameworkVariableMoney>(), model);
    if (type.typeIs(frameworkType::number))
        return made(new Made<FrameworkVariableNumber>(), model);
    if (type.typeIs(frameworkType::string))
        return made(new Made<FrameworkVariableString>(), model);
    if (type.typeIs(frameworkType::time))
        return made(new Made<FrameworkVariableTime>(), model);
    if (type.typeIs(frameworkType::timeOfDay))
        return made(new Made<FrameworkVariableTimeOfDay>(), model);
    // Reached when no test above fits. A new kind of variable needs its own branch before this
    // point, or its models are refused here with the title of their type.
    e::Assertion failure("Type mismatch", variableSource, __LINE__);
    failure.add("Cannot create a variable of type %s", type.title().cString());
    throw failure;
}

// The model must be a ModelOfObject as well. A null model fails the same check, since the cast of
// null is null. Both members point at the same object: _modelObject serves the comparison in
// findValueOfModel, _model the typed access.
void FrameworkVariable::setModel(ModelOfValue* model)
{
    auto* object = dynamic_cast<ModelOfObject*>(model);
    FRAMEWORK_CHECK(object != nullptr, "model", variableSource);
    _model = model;
    _modelObject = object;
}

// The variable itself becomes a scope of the context, which is how lookups come to
// findValueOfModel.
void FrameworkVariable::enterScope(FrameworkContext* context)
{
    FRAMEWORK_CHECK(context != nullptr, "context!=0", variableSource);
    context->pushScope(this);
}

// Matches by the address of the model, so another model with the same name or type is not found.
// Null is refused first, as it would otherwise match a variable whose model is not set. When the
// answer is false, out is left untouched.
bool FrameworkVariable::findValueOfModel(FrameworkValue*& out, ModelOfObject const* model)
{
    if (model == nullptr || model != _modelObject.get())
        return false;
    out = value();
    return true;
}

com::String FrameworkVariable::scopeName() const { return com::String("FrameworkVariable"); }

// Kinds with references of their own clear those first and then call this, which ends with the
// base call.
void FrameworkVariable::dealloc()
{
    _modelObject.clear();
    _model = nullptr;
    com::Object::dealloc();
}

// The caller passes its own source name, so a failure points at the kind of variable and not at
// this shared helper.
template <class Face>
void FrameworkVariableOf<Face>::checkNotNull(char const* source) const
{
    FRAMEWORK_CHECK(!_isNull, "!_isNull", source);
}

// Boolean.

bool FrameworkVariableBoolean::boolean() const
{
    checkNotNull("Framework/source/FrameworkVariableBoolean");
    return _value;
}

// As with the other flagged kinds, a set value ends the null state, even when it is false, zero or
// empty.
void FrameworkVariableBoolean::setBoolean(bool value)
{
    _value = value;
    _isNull = false;
}

FrameworkType const& FrameworkVariableBoolean::valueType() const { return frameworkType::boolean; }

// Choice.

ModelOfChoiceItem* FrameworkVariableChoice::item() const
{
    // A choice has no separate flag: an empty _value is its null state.
    FRAMEWORK_CHECK(_value, "_value!=0", "Framework/source/FrameworkVariableChoice");
    return _value;
}

// Null clears the item and makes the variable null again, so it has to be handled before the check
// asks the item for its choice. Items of another choice are refused.
void FrameworkVariableChoice::setItem(ModelOfChoiceItem* as)
{
    if (!as) {
        _value.clear();
        return;
    }
    FRAMEWORK_CHECK(_choice.get() == as->choice(), "_choice==as->choice()", "Framework/source/FrameworkVariableChoice");
    _value = as;
}

// Goes on to FrameworkVariable::dealloc and not straight to com::Object, or the link to the model
// would not be cleared.
void FrameworkVariableChoice::dealloc()
{
    _value.clear();
    _choice.clear();
    FrameworkVariable::dealloc();
}

// Date.

FrameworkVariableDate* FrameworkVariableDate::create(ModelOfValue* model, com::Clock const& date)
{
    // The type is checked before anything is made, because this creator does not go through the
    // tests of FrameworkVariable::create. The strings and times below do the same.
    FRAMEWORK_CHECK(model && model->type().typeIs(frameworkType::date),
                    "model->valueType().typeIs(frameworkType::date)", "Framework/source/FrameworkVariableDate");
    FrameworkVariableDate* variable = made(new Made<FrameworkVariableDate>(), model);
    variable->setDate(date);
    return variable;
}

com::Clock FrameworkVariableDate::date() const
{
    checkNotNull("Framework/source/FrameworkVariableDate");
    return _value;
}

void FrameworkVariableDate::setDate(com::Clock const& date)
{
    _value = date;
    _isNull = false;
}

FrameworkType const& FrameworkVariableDate::valueType() const { return frameworkType::date; }

// Identity.

FrameworkVariableIdentity* FrameworkVariableIdentity::create(ModelOfValue* model, int identity)
{
    FRAMEWORK_CHECK(model && model->type().typeIs(frameworkType::identity),
                    "model->valueType().typeIs(frameworkType::identity)", "Framework/source/FrameworkVariableIdentity");
    FrameworkVariableIdentity* variable = made(new Made<FrameworkVariableIdentity>(model->type()), model);
    // Written directly, since setIdentity would ask for a table. Zero is accepted and leaves the
    // variable null, so that identity() fails on it.
    variable->_value = identity;
    return variable;
}

int FrameworkVariableIdentity::identity() const
{
    FRAMEWORK_CHECK(_value != 0, "_value!=0", "Framework/source/FrameworkVariableIdentity");
    return _value;
}

// Refuses a missing table, or one whose type the variable's type does not match by typeIs. There
// is no flag to update: the value 0 alone means null.
void FrameworkVariableIdentity::setIdentity(int identity, ModelOfTable* table)
{
    FRAMEWORK_CHECK(table && _type->typeIs(table->type()), "_type.typeIs(table->type())",
                    "Framework/source/FrameworkVariableIdentity");
    _value = identity;
}

// Memo.

com::String FrameworkVariableMemo::memo() const
{
    checkNotNull("Framework/source/FrameworkVariableMemo");
    return _value;
}

// An empty memo is still a value, so memo() answers it instead of failing.
void FrameworkVariableMemo::setMemo(com::String const& memo)
{
    _value = memo;
    _isNull = false;
}

FrameworkType const& FrameworkVariableMemo::valueType() const { return frameworkType::memo; }

// Money.

int FrameworkVariableMoney::money() const
{
    checkNotNull("Framework/source/FrameworkVariableMoney");
    return _value;
}

// Whole cents, as in the money constant: 3.05 is stored as 305.
void FrameworkVariableMoney::setMoney(int cents)
{
    _value = cents;
    _isNull = false;
}

FrameworkType const& FrameworkVariableMoney::valueType() const { return frameworkType::money; }

// Number.

int FrameworkVariableNumber::number() const
{
    checkNotNull("Framework/source/FrameworkVariableNumber");
    return _value;
}

void FrameworkVariableNumber::setNumber(int number)
{
    _value = number;
    _isNull = false;
}

FrameworkType const& FrameworkVariableNumber::valueType() const { return frameworkType::number; }

// String.

FrameworkVariableString* FrameworkVariableString::create(ModelOfValue* model, com::String const& text)
{
    FRAMEWORK_CHECK(model && model->type().typeIs(frameworkType::string),
                    "model->valueType().typeIs(frameworkType::string)", "Framework/source/FrameworkVariableString");
    FrameworkVariableString* variable = made(new Made<FrameworkVariableString>(), model);
    variable->setString(text);
    return variable;
}

com::String FrameworkVariableString::string() const
{
    checkNotNull("Framework/source/FrameworkVariableString");
    return _value;
}

// The text may be empty; only a variable that was never set fails in string().
void FrameworkVariableString::setString(com::String const& text)
{
    _value = text;
    _isNull = false;
}

FrameworkType const& FrameworkVariableString::valueType() const { return frameworkType::string; }

// Time.

FrameworkVariableTime* FrameworkVariableTime::create(ModelOfValue* model, com::Clock const& time)
{
    FRAMEWORK_CHECK(model && model->type().typeIs(frameworkType::time),
                    "model->valueType().typeIs(frameworkType::time)", "Framework/source/FrameworkVariableTime");
    // Setting the time right away means that the variable is not null when the caller gets it.
    FrameworkVariableTime* variable = made(new Made<FrameworkVariableTime>(), model);
    variable->setTime(time);
    return variable;
}

com::Clock FrameworkVariableTime::time() const
{
    checkNotNull("Framework/source/FrameworkVariableTime");
    return _value;
}

void FrameworkVariableTime::setTime(com::Clock const& time)
{
    _value = time;
    _isNull = false;
}

FrameworkType const& FrameworkVariableTime::valueType() const { return frameworkType::time; }

// Time of day.

com::Clock FrameworkVariableTimeOfDay::timeOfDay() const
{
    checkNotNull("Framework/source/FrameworkVariableTimeOfDay");
    return _value;
}

// Takes a full com::Clock and stores it unchanged, so the date and time kinds hold the same sort
// of value.
void FrameworkVariableTimeOfDay::setTimeOfDay(com::Clock const& time)
{
    _value = time;
    _isNull = false;
}

// With one storage type for three kinds, this answer is what marks the value as a time of day.
FrameworkType const& FrameworkVariableTimeOfDay::valueType() const { return frameworkType::timeOfDay; }

}  // namespace framework
