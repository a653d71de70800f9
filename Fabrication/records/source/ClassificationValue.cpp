/*
 * Stores a code of a classification and looks up its title and national title, for which some
 * classifications also need a state. findState() takes that state from another value of the same
 * container, and the lookups that are not given a state call it first. When the state cannot be
 * had, the titles give a fixed message, isKnownCode() answers false and listIsEmpty() tries the
 * states one by one.
 */
#include "records/ClassificationValue.h"

#include "records/ChoiceValues.h"
#include "records/Display.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTableChoice.h"

namespace fabrication {

namespace {

const char* const WithoutState = "Cannot lookup classification without state";

}  // namespace

// The classification's code length becomes the capacity of _code, the limit that set() measures
// against.
ClassificationValue::ClassificationValue(ValueContainer& container, framework::ModelOfTableClassification* model)
    : StoredValue(container, model), _code(model->classification()->codeLength())
{}

ClassificationValue::ClassificationValue(ValueContainer* container, framework::ModelOfTableClassification* model)
    : StoredValue(container, model), _code(model->classification()->codeLength())
{}

ClassificationValue::~ClassificationValue() = default;

// True with a cleared state means that the classification needs none; false means that the
// container has no value for the state field. A state value that is null still counts as found and
// gives 0.
bool ClassificationValue::findState(com::State& state) const
{
    state.clear();
    if (!classification()->hasState())
        return true;
    if (!typedModel()->state())
        throw e::Assertion("_model->state()", __FILE__, __LINE__);
    Value* found = nullptr;
    if (!container()->findValueOfVariable(found, typedModel()->state()))
        return false;
    auto* stateValue = dynamic_cast<AvetmissStateValue*>(found);
    if (!stateValue)
        throw e::Assertion("stateValue!=0", __FILE__, __LINE__);
    stateValue->copyTo(state);
    return true;
}

com::String ClassificationValue::lookupTitle() const
{
    com::State state;
    if (!findState(state))
        return WithoutState;
    return titleInState(state);
}

com::String ClassificationValue::titleInState(com::State state) const
{
    com::String title;
    if (!classification()->findTitle(code(), title, state))
        return com::String();
    return title;
}

com::String ClassificationValue::nationalTitle() const
{
    // Without national codes the code itself is the answer, and no state is looked for.
    if (!classification()->hasNational())
        return code();
    com::State state;
    if (!findState(state))
        return WithoutState;
    com::String national;
    if (!classification()->findNational(code(), national, state))
        return com::String();
    return national;
}

bool ClassificationValue::isKnownCode(const com::String& code) const
{
    com::State state;
    com::String title;
    return findState(state) && classification()->findTitle(code, title, state);
}

bool ClassificationValue::listIsEmpty() const
{
    framework::ModelOfClassification* list = classification();
    if (list == nullptr)
        return false;
    com::State state;
    // findState() also succeeds for a classification without states, so the loop below runs only
    // when a needed state is missing.
    if (findState(state))
        return list->isEmpty(state);
    // A list empty for every state is empty whatever state the record would give.
    for (int value : {1, 2, 3, 4, 5, 6, 7, 8, 9, 99}) {
        com::State each;
        each.setValueUnchecked(value);
        if (!list->isEmpty(each))
            return false;
    }
    return true;
}

bool ClassificationValue::set(const com::String& code)
{
    _code.setString(code);
    // True tells the caller that the code is too long: with a capacity of 5, a code of 6
    // characters gives true and one of 5 gives false.
    return code.length() > _code.capacity();
}

void ClassificationValue::setIfChanged(bool& changed, const com::String& code)
{
    // The flag is raised but never lowered, so one flag can gather the changes of several values.
    if (_code.equals(code))
        return;
    set(code);
    changed = true;
}

com::String ClassificationValue::displayText() const
{
    return com::String::formatted("%s %s", code().cString(), lookupTitle().cString());
}

void ClassificationValue::write(Display& display)
{
    display.boldText(code());
    display.text(" ");
    display.text(lookupTitle());
}

void ClassificationValue::assign(const Value& value)
{
    const ClassificationValue* as = nullptr;
    if ((as = dynamic_cast<ClassificationValue const*>(&value)) == nullptr)
        throw e::Assertion("(as=dynamic_cast<ClassificationValue const*>(&value))!=0", __FILE__, __LINE__);
    _code.assign(as->_code);
}

framework::ModelOfClassification* ClassificationValue::classification() const { return typedModel()->classification(); }

bool ClassificationValue::nullable() const { return typedModel()->nullable(); }

com::String ClassificationValue::title() const { return typedModel()->title(); }

framework::FrameworkType const& ClassificationValue::valueType() const { return typedModel()->type(); }

}  // namespace fabrication
