/*
 * Implements the nodes of a parsed formula: a function call, a choice between values and a test
 * for membership in a list of choice items. The create functions build a node around parts that
 * already exist, retain those parts and return the node autoreleased, so a caller that keeps it
 * must retain it. Evaluation goes down the tree through findValue: a node asks its parts through
 * valueOf and combines the answers. Call and choice nodes keep their parts in an array directly
 * behind the object, so their operator new, operator delete and capacity field must agree on the
 * size. dealloc gives the parts back before the memory goes.
 */
#include "formula/ModelOfFormula.h"

#include <algorithm>
#include <cstddef>

#include "core/comArena.h"
#include "formula/FrameworkConstant.h"
#include "schema/Framework.h"
#include "schema/FrameworkAssertion.h"
#include "schema/FrameworkType.h"

namespace framework {

namespace {

constexpr char const* functionSource = "Framework/source/ModelOfFormulaFunction";
constexpr char const* choiceSource = "Framework/source/ModelOfFormulaChoice";
constexpr char const* inSource = "Framework/source/ModelOfFormulaIn";

// Values are counted objects behind their model face; a node keeps them alive.
void retainValue(ModelOfValue* value)
{
    if (value)
        com::retain(value->object());
}

void releaseValue(ModelOfValue* value)
{
    if (value)
        com::release(value->object());
}

// What value answers, without the second call through the value's table that each parameter of
// each node would cost.
FrameworkValue* valueOf(ModelOfValue* value, FrameworkContext* context)
{
    FrameworkValue* found = nullptr;
    bool const known = value->findValue(found, context);
    // failValue learns which case it was: false when findValue declined, true when it agreed but
    // left a null.
    if (!known || !found) [[unlikely]]
        value->failValue(known);
    return found;
}

template <class Node>
ModelOfValue* handedOver(Node* node)
{
    // The node arrives with one reference owned by the caller, which passes to the autorelease
    // pool here. Releasing it again afterwards would be one release too many.
    com::autorelease(node);
    return node;
}

ModelOfValue* oneParameterCall(FrameworkSource* source, char const* name, FrameworkType const& parameterType,
                               char const* failure, ModelOfValue* value)
{
    // The function is looked up by the fixed parameter type, not by the type of value; create then
    // checks that value fits it. failure is the text of the assertion thrown when no such function
    // is registered.
    ModelOfFunction* function = nullptr;
    FrameworkType const* types[] = {&parameterType};
    if (!Framework::singleton()->findFunctionByNameAndTypes(function, com::Atom::intern(name), types, 1))
        throw e::Assertion(failure, functionSource, __LINE__);
    return ModelOfFormulaFunction::create(source, function, &value, 1);
}

}  // namespace

// Function calls.

ModelOfValue* ModelOfFormulaFunction::create(FrameworkSource* source, ModelOfFunction* function,
                                             ModelOfValue* const* parameters, int parameterCount)
{
    FRAMEWORK_CHECK(function != nullptr, "function!=0", functionSource);
    FRAMEWORK_CHECK(function->parameterCount() == parameterCount, "function->parameterCount()==parameterCount",
                    functionSource);
    // Owns the node while parameters are checked, so the throw below releases a half-filled node
    // together with the parameters it has retained so far.
    com::Retained<ModelOfFormulaFunction> node;
    node.adopt(new (parameterCount) ModelOfFormulaFunction(source));
    // Slots allocated, as opposed to _parameterCount, the slots filled. If the third of three
    // parameters is refused, dealloc releases 2 values while operator delete still returns room
    // for 3.
    node->_capacity = int16_t(parameterCount);
    node->_function = function;
    for (int at = 0; at < parameterCount; ++at) {
        ModelOfValue* parameter = parameters[at];
        FrameworkType const& expected = function->parameterType(at);
        if (!parameter || !parameter->type().typeIs(expected)) {
            e::Assertion failure("Type miss-match", functionSource, __LINE__);
            failure.add(" - Function: %s", com::Atom::text(function->name()));
            failure.add(" - Parameter: %d", at);
            com::String const given = parameter ? parameter->type().title() : com::String("(none)");
            com::String const wanted = expected.title();
            failure.add(" - Type: %s", given.cString());
            failure.add(" - Expect: %s", wanted.cString());
            throw failure;
        }
        retainValue(parameter);
        node->parameters()[node->_parameterCount++] = parameter;
        // Level 3 passes upwards: one parameter at that level puts the whole call there.
        if (parameter->valueLevel() == 3)
            node->_valueLevel = 3;
    }
    // The extra reference goes to the pool, because the holder drops its own on return.
    return handedOver(com::retain(node.get()));
}

ModelOfValue* ModelOfFormulaFunction::createIsEmpty(FrameworkSource* source, ModelOfValue* value)
{
    return oneParameterCall(
        source, "isEmpty", frameworkType::string,
        "Framework::singleton().findFunctionByNameAndTypes(function, atom::isEmpty, &parameterType, 1)", value);
}

ModelOfValue* ModelOfFormulaFunction::createIsNull(FrameworkSource* source, ModelOfValue* value)
{
    return oneParameterCall(
        source, "isNull", frameworkType::any,
        "Framework::singleton().findFunctionByNameAndTypes(function, atom::isNull, &parameterType, 1)", value);
}

ModelOfValue* ModelOfFormulaFunction::createIsOverseas(FrameworkSource* source, ModelOfValue* value)
{
    return oneParameterCall(
        source, "isOverseas", frameworkType::choice,
        "Framework::singleton().findFunctionByNameAndTypes(function, atom::isOverseas, &parameterType, 1)", value);
}

ModelOfValue* ModelOfFormulaFunction::createNot(FrameworkSource* source, ModelOfValue* value)
{
    return oneParameterCall(
        source, "not", frameworkType::boolean,
        "Framework::singleton().findFunctionByNameAndTypes(function, atom::not_, &parameterType, 1)", value);
}

ModelOfFunction* ModelOfFormulaFunction::function() const
{
    FRAMEWORK_CHECK(_function, "_function!=0", functionSource);
    return _function;
}

ModelOfValue* ModelOfFormulaFunction::parameter(int at) const
{
    FRAMEWORK_CHECK(at >= 0 && at < parameterCount(), "at<=_parameterCount", functionSource);
    return parameters()[at];
}

void* ModelOfFormulaFunction::operator new(size_t size, int parameterCount)
{
    // Reserves the parameter slots behind the object, so 3 parameters add three pointers. A
    // negative count is taken as 0, since converted to size_t it would become enormous.
    return com::Arena::allocate(size + size_t(std::max(parameterCount, 0)) * sizeof(ModelOfValue*));
}

void ModelOfFormulaFunction::operator delete(ModelOfFormulaFunction* node, std::destroying_delete_t)
{
    // As a destroying delete this must run the destructor itself. The size is worked out first,
    // because _capacity may not be read once the destructor has run.
    size_t const size = sizeof(ModelOfFormulaFunction) + size_t(node->_capacity) * sizeof(ModelOfValue*);
    node->~ModelOfFormulaFunction();
    com::Arena::release(node, size);
}

void ModelOfFormulaFunction::operator delete(void* pointer, int parameterCount)
{
    // Used by the language when the constructor throws after the matching operator new. _capacity
    // is not set at that point, so the size comes from the same argument and must follow the same
    // sum.
    com::Arena::release(pointer,
                        sizeof(ModelOfFormulaFunction) + size_t(std::max(parameterCount, 0)) * sizeof(ModelOfValue*));
}

void ModelOfFormulaFunction::visitParts(ModelOfValueVisitor& visitor)
{
    for (int at = 0; at < _parameterCount; ++at)
        parameters()[at]->accept(visitor);
}

bool ModelOfFormulaFunction::findValue(FrameworkValue*& out, FrameworkContext* context)
{
    // Up to 20 parameters of a parsed call; a built-in takes at most 7.
    FrameworkValue* values[ModelOfFunction::MaximumParameters];
    int const count = parameterCount();
    // The later parameters are read while the first is evaluated: a report's formulas are spread
    // over far more memory than the caches hold.
    for (int at = 1; at < count; ++at)
        __builtin_prefetch(parameters()[at]);
    // All parameters are evaluated before the function runs. That holds for && and || as well,
    // which the formula builder turns into ordinary calls: the right operand is evaluated even
    // when the left one settles the result.
    for (int at = 0; at < count; ++at)
        values[at] = valueOf(parameters()[at], context);
    // A null result still returns true here; a parent node notices it in valueOf.
    out = function()->evaluate(values, count);
    return true;
}

com::Atom* ModelOfFormulaFunction::name() const { return function()->name(); }

com::Atomi::Chain* ModelOfFormulaFunction::naturalName() const { return function()->caption(); }

com::String ModelOfFormulaFunction::title() const { return com::String(com::Atom::text(function()->name())); }

FrameworkType const& ModelOfFormulaFunction::type() const { return function()->resultType(); }

void ModelOfFormulaFunction::dealloc()
{
    _function.clear();
    // Goes by the filled slots, as the rest were not set. _capacity is left alone because operator
    // delete needs it.
    for (int at = 0; at < _parameterCount; ++at)
        releaseValue(parameters()[at]);
    _parameterCount = 0;
    ModelOfObject::dealloc();
}

// Choices.

ModelOfValue* ModelOfFormulaChoice::create(FrameworkSource* source, ModelOfValue* choiceIf,
                                           ModelOfValue* const* choiceIs, ModelOfValue* const* choiceThen,
                                           int choiceCount, ModelOfValue* choiceElse)
{
    int const count = std::max(choiceCount, 0);
    auto* node = new (count) ModelOfFormulaChoice(source);
    node->_capacity = count;
    node->_choiceIf = choiceIf;
    node->_choiceElse = choiceElse;
    // The array holds all candidates first and then all results. With count 2, slots 0 and 1 are
    // the candidates and slots 2 and 3 their results, so choiceThen(1) reads slot 2 + 1 = 3. Types
    // are not compared here; parseChoice does that beforehand.
    for (int at = 0; at < count; ++at) {
        node->pairs()[at] = choiceIs[at];
        node->pairs()[count + at] = choiceThen[at];
    }
    node->_choiceCount = count;
    retainValue(choiceIf);
    retainValue(choiceElse);
    for (int at = 0; at < 2 * count; ++at)
        retainValue(node->pairs()[at]);
    auto levelOf = [&](ModelOfValue* value) {
        // A part at level 3 anywhere, even in a result that may not be picked, raises the whole
        // choice.
        if (value && value->valueLevel() == 3)
            node->_valueLevel = 3;
    };
    levelOf(choiceIf);
    levelOf(choiceElse);
    for (int at = 0; at < 2 * count; ++at)
        levelOf(node->pairs()[at]);
    return handedOver(node);
}

ModelOfValue* ModelOfFormulaChoice::choiceIs(int at) const
{
    FRAMEWORK_CHECK(at >= 0 && at < _choiceCount, "at<=_choiceCount", choiceSource);
    return pairs()[at];
}

ModelOfValue* ModelOfFormulaChoice::choiceThen(int at) const
{
    FRAMEWORK_CHECK(at >= 0 && at < _choiceCount, "at<=_choiceCount", choiceSource);
    return pairs()[_choiceCount + at];
}

void* ModelOfFormulaChoice::operator new(size_t size, int choiceCount)
{
    // Two slots for each pair, one for the candidate and one for the result.
    return com::Arena::allocate(size + 2 * size_t(std::max(choiceCount, 0)) * sizeof(ModelOfValue*));
}

void ModelOfFormulaChoice::operator delete(ModelOfFormulaChoice* node, std::destroying_delete_t)
{
    // Read before the destructor runs, and taken from _capacity because dealloc has set
    // _choiceCount to 0.
    size_t const size = sizeof(ModelOfFormulaChoice) + 2 * size_t(node->_capacity) * sizeof(ModelOfValue*);
    node->~ModelOfFormulaChoice();
    com::Arena::release(node, size);
}

void ModelOfFormulaChoice::operator delete(void* pointer, int choiceCount)
{
    com::Arena::release(pointer,
                        sizeof(ModelOfFormulaChoice) + 2 * size_t(std::max(choiceCount, 0)) * sizeof(ModelOfValue*));
}

void ModelOfFormulaChoice::visitParts(ModelOfValueVisitor& visitor)
{
    _choiceIf->accept(visitor);
    for (int at = 0; at < _choiceCount; ++at) {
        choiceIs(at)->accept(visitor);
        choiceThen(at)->accept(visitor);
    }
    _choiceElse->accept(visitor);
}

bool ModelOfFormulaChoice::findValue(FrameworkValue*& out, FrameworkContext* context)
{
    // The tested value is evaluated once. Candidates are then evaluated in order up to the first
    // match, so of two equal candidates the earlier wins, and results that are not picked are not
    // evaluated at all.
    FrameworkValue* tested = valueOf(_choiceIf, context);
    for (int at = 0; at < _choiceCount; ++at) {
        if (tested->valueSameAs(valueOf(choiceIs(at), context))) {
            out = valueOf(choiceThen(at), context);
            return true;
        }
    }
    out = valueOf(_choiceElse, context);
    return true;
}

com::Atom* ModelOfFormulaChoice::name() const { return com::Atom::intern("choice"); }

com::Atomi::Chain* ModelOfFormulaChoice::naturalName() const
{
    return com::Atomi::Chain::create(com::Atomi::intern("Choice"), nullptr);
}

FrameworkType const& ModelOfFormulaChoice::type() const
{
    // The type of the else value stands for the whole choice. parseChoice makes this hold by
    // requiring it to match the first result.
    FRAMEWORK_CHECK(_choiceElse != nullptr, "_choiceElse!=0", choiceSource);
    return _choiceElse->type();
}

void ModelOfFormulaChoice::dealloc()
{
    releaseValue(_choiceIf);
    releaseValue(_choiceElse);
    // Both halves of the array are released, which needs _choiceCount, so the count is reset
    // afterwards.
    for (int at = 0; at < 2 * _choiceCount; ++at)
        releaseValue(pairs()[at]);
    _choiceIf = _choiceElse = nullptr;
    _choiceCount = 0;
    ModelOfObject::dealloc();
}

// In-tests.

ModelOfValue* ModelOfFormulaIn::create(FrameworkSource* source, ModelOfValue* choice, ModelOfChoiceItem* const* items,
                                       int itemCount)
{
    // Both checks come before the allocation, so a refused call leaves no node behind.
    FRAMEWORK_CHECK(choice != nullptr, "choice!=0", inSource);
    FRAMEWORK_CHECK(itemCount > 0, "itemCount>0", inSource);
    auto* node = new ModelOfFormulaIn(source);
    retainValue(choice);
    node->_choice = choice;
    // The list is copied, so the caller's array may go once create returns.
    node->_items.assign(items, items + itemCount);
    return handedOver(node);
}

ModelOfValue* ModelOfFormulaIn::choice() const
{
    FRAMEWORK_CHECK(_choice != nullptr, "_choice!=0", inSource);
    return _choice;
}

ModelOfChoiceItem* ModelOfFormulaIn::item(int at) const
{
    FRAMEWORK_CHECK(at >= 0 && at < itemCount(), "at<=_itemCount", inSource);
    return _items[size_t(at)];
}

void ModelOfFormulaIn::visitParts(ModelOfValueVisitor& visitor) { choice()->accept(visitor); }

bool ModelOfFormulaIn::findValue(FrameworkValue*& out, FrameworkContext* context)
{
    FrameworkValue* value = valueOf(choice(), context);
    // False is the answer for a null value and for a value not in the list. The results are shared
    // constants, so nothing is allocated.
    out = &frameworkConstant::False;
    if (value->isNull())
        return true;
    auto* asChoice = frameworkValueAs<FrameworkValueChoice>(value);
    // Comes after the null test, so a null value does not have to be a choice value; a value that
    // is not null does.
    FRAMEWORK_CHECK(asChoice != nullptr, "value->as<FrameworkValueChoice>(choice)", inSource);
    ModelOfChoiceItem* item = asChoice->item();
    for (ModelOfChoiceItem* each : _items) {
        // Items are compared by identity, so the list must hold the same item objects that the
        // values refer to.
        if (each == item) {
            out = &frameworkConstant::True;
            break;
        }
    }
    return true;
}

FrameworkType const& ModelOfFormulaIn::type() const { return frameworkType::boolean; }

void ModelOfFormulaIn::dealloc()
{
    releaseValue(_choice);
    _choice = nullptr;
    ModelOfObject::dealloc();
}

}  // namespace framework
