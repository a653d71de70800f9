/*
 * Supplies the behaviour shared by the values of the model: looking a value up or failing with a
 * full account, defaults for kinds that have nothing special to do, and the fallbacks of the
 * visitor. A value is asked through findValue, and value turns a miss or a null into an exception.
 * In the visitor, specific visits pass to more general ones, so a visitor need handle only the
 * kinds it tells apart.
 */
#include "schema/ModelOfValue.h"

#include <algorithm>

#include "core/comException.h"
#include "schema/FrameworkSource.h"
#include "schema/ModelOfObject.h"
#include "schema/ModelOfTableVariable.h"

namespace framework {

namespace {

char const* textOf(com::String const& string) { return string.text(); }

}  // namespace

// The set is a vector searched from the front, which keeps the order of insertion and compares by
// address. False means the value was already there.
bool ModelOfValueSet::insert(ModelOfValue* value)
{
    if (contains(value))
        return false;
    _values.push_back(value);
    return true;
}

bool ModelOfValueSet::contains(ModelOfValue const* value) const
{
    return std::find(_values.begin(), _values.end(), value) != _values.end();
}

// Gives the value only if there is exactly one; with none or several the output is left as it was.
bool ModelOfValueSet::single(ModelOfValue*& out) const
{
    if (_values.size() != 1)
        return false;
    out = _values.front();
    return true;
}

// For callers that need a value. A null result counts as a failure even when the lookup succeeds,
// and the flag passed on picks between the messages "is NULL" and "not found". The function has no
// return after failValue, which always throws.
FrameworkValue* ModelOfValue::value(FrameworkContext* context)
{
    FrameworkValue* found = nullptr;
    const bool known = findValue(found, context);
    if (known && found) [[likely]]
        return found;
    failValue(known);
}

// Apart from value, which every node of a formula calls: the failure's frame would cost each call.
void ModelOfValue::failValue(bool known) const
{
    e::Failure failure(known ? "Data value is NULL!" : "Data value not found!");
    failure.add(" - name: %s", com::Atom::text(name()));
    failure.add(" - title: %s", textOf(title()));
    // A value built in code has no source: the lines stay, empty, rather than failing on the way.
    com::String file, described;
    int line = 0, column = 0;
    // Asked through sourceOr because source asserts that the value is a model object, and an
    // assertion here would hide the failure being reported.
    if (FrameworkSource* at = sourceOr(nullptr)) {
        file = at->documentName();
        at->lineAndColumn(line, column);
        at->describe(described);
    }
    failure.add(" - file: %s @ %d:%d", textOf(file), line, column);
    failure.add(" - xml: %s", textOf(described));
    throw failure;
}

bool ModelOfValue::valueFrom(FrameworkValue*&, int, FrameworkScopeOfContent*) { COM_SHOULD_NOT_GET_HERE(); }

// Success with a null output tells the caller that there was nothing to add, which differs from a
// failure.
com::Success* ModelOfValue::addToQuery(ModelOfValue*& out, ModelOfQuery*, ModelOfTable*)
{
    out = nullptr;
    return &com::Success::succeeded;
}

com::Success* ModelOfValue::extendQuery(ModelOfValue*& out, ModelOfQuery*, ModelOfTable*)
{
    out = nullptr;
    return &com::Success::succeeded;
}

com::Success* ModelOfValue::member(ModelOfValueSet&, FrameworkSource*, com::Atomi::Chain* path, bool, bool)
{
    e::NotWrittenYet failure(__FILE__, __LINE__);
    com::String words;
    words.setAtomiChain(path);
    failure.add(" - Name: %s", textOf(words));
    throw failure;
}

bool ModelOfValue::table(ModelOfTable*& out)
{
    out = nullptr;
    return false;
}

com::String ModelOfValue::pathText() const { return com::String("?"); }

com::Success* ModelOfValue::require(FrameworkSource*) { return &com::Success::succeeded; }

com::Success* ModelOfValue::checkUsable(FrameworkSource*) { return &com::Success::succeeded; }

// A value stands as its own summary unless its class knows better, as a table variable does for
// references.
com::Success* ModelOfValue::summaryValue(ModelOfValue*& out, FrameworkSource*)
{
    out = this;
    return &com::Success::succeeded;
}

// A cross-cast to another base of the complete object, so it gives null for a value that is not a
// com::Object.
com::Object* ModelOfValue::object() { return dynamic_cast<com::Object*>(this); }

// Demands that the value is a model object, but may still return null if that object was made
// without a source. Use sourceOr where either can happen.
FrameworkSource* ModelOfValue::source() const
{
    auto const* object = dynamic_cast<ModelOfObject const*>(this);
    COM_ASSERT(object);
    return object->source();
}

FrameworkSource* ModelOfValue::sourceOr(FrameworkSource* fallback) const
{
    auto const* object = dynamic_cast<ModelOfObject const*>(this);
    if (object && object->source())
        return object->source();
    return fallback;
}

// The error is reported at the caller's source, which therefore must not be null.
com::Success* ModelOfValue::suburbParts(ModelOfValue*&, ModelOfValue*&, FrameworkSource* source)
{
    COM_ASSERT(source!=0);
    return source->error("ModelOfValue is not of type suburb (and editable)!");
}

// Success with a null output means that there is nothing to assign to.
com::Success* ModelOfValueReadOnly::assignee(ModelOfValue*& out)
{
    out = nullptr;
    return &com::Success::succeeded;
}

void ModelOfValueVisitor::visitReadOnly(ModelOfValueReadOnly& value) { visit(value); }

// The formula visits go down into the parts and do not call visit for the node itself. By default
// a visitor thus meets the values a formula uses, not the formula.
void ModelOfValueVisitor::visitFormulaChoice(ModelOfValueReadOnly& node) { node.visitParts(*this); }

void ModelOfValueVisitor::visitFormulaFunction(ModelOfValueReadOnly& node) { node.visitParts(*this); }

void ModelOfValueVisitor::visitFormulaIn(ModelOfValueReadOnly& node) { node.visitParts(*this); }

// A value without parts ends the descent here.
void ModelOfValue::visitParts(ModelOfValueVisitor&) {}

// Passes directly to visit and skips visitReadOnly, so a visitor that handles only read-only
// values there does not see table variables.
void ModelOfValueVisitor::visitTableVariable(ModelOfTableVariable& variable) { visit(variable); }

void ModelOfValueVisitor::visitQuery(ModelOfValueReadOnly& query) { visitReadOnly(query); }

void ModelOfValueVisitor::visitQueryField(ModelOfValueReadOnly& field) { visitReadOnly(field); }

void ModelOfValueVisitor::visitModelVariable(ModelOfValue& variable) { visit(variable); }
// A constant takes two steps, through visitReadOnly to visit. Overriding visitReadOnly alone
// therefore catches every kind of constant, and queries and their fields too.
void ModelOfValueVisitor::visitConstantBoolean(ModelOfValueReadOnly& constant) { visitReadOnly(constant); }

void ModelOfValueVisitor::visitConstantChoice(ModelOfValueReadOnly& constant) { visitReadOnly(constant); }

void ModelOfValueVisitor::visitConstantContent(ModelOfValueReadOnly& constant) { visitReadOnly(constant); }

void ModelOfValueVisitor::visitConstantDate(ModelOfValueReadOnly& constant) { visitReadOnly(constant); }

void ModelOfValueVisitor::visitConstantIdentity(ModelOfValueReadOnly& constant) { visitReadOnly(constant); }

void ModelOfValueVisitor::visitConstantMoney(ModelOfValueReadOnly& constant) { visitReadOnly(constant); }

void ModelOfValueVisitor::visitConstantNumber(ModelOfValueReadOnly& constant) { visitReadOnly(constant); }

void ModelOfValueVisitor::visitConstantString(ModelOfValueReadOnly& constant) { visitReadOnly(constant); }

void ModelOfValueVisitor::visitConstantTime(ModelOfValueReadOnly& constant) { visitReadOnly(constant); }

}  // namespace framework
