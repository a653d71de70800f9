/*
 * Keeps the nested scopes in which the value of a model or a table variable is looked up, and
 * supplies an empty scope whose look-ups succeed without finding anything. Scopes and content
 * scopes lie on two stacks, both made by reset, which has to run before the first push. The scopes
 * can't change while a content scope is pushed. A look-up that the stacks don't settle goes on to
 * the global look-ups, which here find nothing.
 */
#include "schema/FrameworkContext.h"

#include "schema/ModelOfContext.h"

#include "schema/FrameworkAssertion.h"

namespace framework {

namespace {

constexpr char const* contextSource = "Framework/source/FrameworkValue";

// The stacks keep the counted objects behind the faces; a face of something that is not counted
// could not be kept alive while it is on a stack.
com::Object* objectOf(void const* face, com::Object* object)
{
    FRAMEWORK_CHECK(face == nullptr || object != nullptr, "object", contextSource);
    return object;
}

}  // namespace

bool FrameworkScope::findValueOfModel(FrameworkValue*&, ModelOfObject const*) { return false; }

com::Success* ModelOfEmptyScope::findName(ModelOfValueSet&, FrameworkSource*, com::Atom*, bool)
{
    // Success with the set left as it was: to the caller an unknown name is an empty result, not
    // an error.
    return &com::Success::succeeded;
}

com::Success* ModelOfEmptyScope::findPath(ModelOfValueSet&, FrameworkSource*, com::Atomi::Chain*, bool, bool)
{
    return &com::Success::succeeded;
}

com::Success* ModelOfEmptyScope::checkScope(ModelOfValueSet&, FrameworkSource*, ModelOfTable*)
{
    return &com::Success::succeeded;
}

com::Atom* ModelOfEmptyScope::modelScopeName() const { return com::Atom::intern("scope"); }

com::Atomi::Chain* ModelOfEmptyScope::modelScopeChain() const
{
    static com::Retained<com::Atomi::Chain> const chain(
        com::Atomi::Chain::create(com::Atomi::intern("Scope"), nullptr));
    return chain.get();
}

FrameworkContext::~FrameworkContext() = default;

void FrameworkContext::reset()
{
    _scope.adopt(new adt::Stack<com::Object>());
    _scopeOfContent.adopt(new adt::Stack<com::Object>());
    // These two lists run parallel to _scope, one entry for each pushed scope, and so must be
    // emptied with it.
    _faces.clear();
    _soleModels.clear();
}

bool FrameworkContext::findValueOfModel(FrameworkValue*& out, ModelOfObject const* model)
{
    if (!_scope)
        return false;
    ModelOfObject const* const* soles = _soleModels.data();
    // Innermost scope first, so an inner value hides an outer one. A scope with a sole model is
    // passed over for other models without a call; a null sole model means the scope is asked
    // about every model.
    for (size_t at = _soleModels.size(); at-- > 0;) {
        if (soles[at] && soles[at] != model)
            continue;
        if (_faces[at]->findValueOfModel(out, model))
            return true;
    }
    return findGlobalValueOfModel(out, model);
}

bool FrameworkContext::findValueOfVariable(FrameworkValue*& out, ModelOfTableVariable const* variable)
{
    if (!_scopeOfContent)
        return false;
    com::Object* top;
    // Only the top content scope is asked, and its answer is final: neither the ones below nor the
    // global look-up is tried after it fails.
    if (!_scopeOfContent->top(top))
        return findGlobalValueOfVariable(out, variable);
    return dynamic_cast<FrameworkScopeOfContent*>(top)->findValueOfVariable(out, variable);
}

void FrameworkContext::pushScope(FrameworkScope* scope)
{
    FRAMEWORK_CHECK(scope != nullptr, "scope!=0", contextSource);
    FRAMEWORK_CHECK(_scopeOfContent && _scopeOfContent->isEmpty(), "_scopeOfContent->isEmpty()", contextSource);
    _scope->push(objectOf(scope, dynamic_cast<com::Object*>(scope)));
    _faces.push_back(scope);
    // Read once here, so a scope whose sole model changed while pushed would still be filtered by
    // the old one.
    _soleModels.push_back(scope->soleModel());
}

void FrameworkContext::popScope(FrameworkScope* scope)
{
    FRAMEWORK_CHECK(scope != nullptr, "scope!=0", contextSource);
    FRAMEWORK_CHECK(_scopeOfContent && _scopeOfContent->isEmpty(), "_scopeOfContent->isEmpty()", contextSource);
    com::Object* popped;
    // Scopes pushed later and still open go too: with A, B and C pushed, popping A removes C, B
    // and A. A scope that isn't on the stack is noticed only once everything has been popped.
    while (_scope->pop(popped)) {
        FrameworkScope* face = _faces.back();
        _faces.pop_back();
        _soleModels.pop_back();
        if (face == scope)
            return;
    }
    FRAMEWORK_CHECK(false, "Scope was not in stack!", contextSource);
}

void FrameworkContext::pushScopeOfContent(FrameworkScopeOfContent* scopeOfContent)
{
    FRAMEWORK_CHECK(scopeOfContent != nullptr, "scopeOfContent!=0", contextSource);
    FRAMEWORK_CHECK(_scopeOfContent, "_scopeOfContent!=0", contextSource);
    _scopeOfContent->push(objectOf(scopeOfContent, dynamic_cast<com::Object*>(scopeOfContent)));
}

void FrameworkContext::popScopeOfContent(FrameworkScopeOfContent* scopeOfContent)
{
    FRAMEWORK_CHECK(scopeOfContent != nullptr, "scopeOfContent!=0", contextSource);
    FRAMEWORK_CHECK(_scopeOfContent, "_scopeOfContent!=0", contextSource);
    com::Object* popped;
    while (_scopeOfContent->pop(popped)) {
        if (dynamic_cast<FrameworkScopeOfContent*>(popped) == scopeOfContent)
            return;
    }
    FRAMEWORK_CHECK(false, "Scope was not in stack!", contextSource);
}

bool FrameworkContext::findGlobalValueOfModel(FrameworkValue*&, ModelOfObject const*) { return false; }

bool FrameworkContext::findGlobalValueOfVariable(FrameworkValue*&, ModelOfTableVariable const*) { return false; }

}  // namespace framework
