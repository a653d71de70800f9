#include "schema/FrameworkContext.h"

#include "schema/FrameworkAssertion.h"

namespace framework {

namespace {

constexpr char const* source = "Framework/source/FrameworkValue";

// The stacks keep the counted objects behind the faces; a face of something that is not counted
// could not be kept alive while it is on a stack.
com::Object* objectOf(void const* face, com::Object* object)
{
    FRAMEWORK_CHECK(face == nullptr || object != nullptr, "object", source);
    return object;
}

}  // namespace

bool FrameworkScope::findValueOfModel(FrameworkValue*&, ModelOfObject const*) { return false; }

FrameworkContext::~FrameworkContext() = default;

void FrameworkContext::reset()
{
    _scope.adopt(new adt::Stack<com::Object>());
    _scopeOfContent.adopt(new adt::Stack<com::Object>());
}

bool FrameworkContext::findValueOfModel(FrameworkValue*& out, ModelOfObject const* model)
{
    if (!_scope)
        return false;
    adt::Stack<com::Object>::Iterate walk(_scope);
    com::Object* object;
    while (walk.next(object)) {
        if (auto* scope = dynamic_cast<FrameworkScope*>(object); scope && scope->findValueOfModel(out, model))
            return true;
    }
    return findGlobalValueOfModel(out, model);
}

bool FrameworkContext::findValueOfVariable(FrameworkValue*& out, ModelOfTableVariable const* variable)
{
    if (!_scopeOfContent)
        return false;
    com::Object* top;
    if (!_scopeOfContent->top(top))
        return findGlobalValueOfVariable(out, variable);
    return dynamic_cast<FrameworkScopeOfContent*>(top)->findValueOfVariable(out, variable);
}

void FrameworkContext::pushScope(FrameworkScope* scope)
{
    FRAMEWORK_CHECK(scope != nullptr, "scope!=0", source);
    FRAMEWORK_CHECK(_scopeOfContent && _scopeOfContent->isEmpty(), "_scopeOfContent->isEmpty()", source);
    _scope->push(objectOf(scope, dynamic_cast<com::Object*>(scope)));
}

void FrameworkContext::popScope(FrameworkScope* scope)
{
    FRAMEWORK_CHECK(scope != nullptr, "scope!=0", source);
    FRAMEWORK_CHECK(_scopeOfContent && _scopeOfContent->isEmpty(), "_scopeOfContent->isEmpty()", source);
    com::Object* popped;
    while (_scope->pop(popped)) {
        if (dynamic_cast<FrameworkScope*>(popped) == scope)
            return;
    }
    FRAMEWORK_CHECK(false, "Scope was not in stack!", source);
}

void FrameworkContext::pushScopeOfContent(FrameworkScopeOfContent* scopeOfContent)
{
    FRAMEWORK_CHECK(scopeOfContent != nullptr, "scopeOfContent!=0", source);
    FRAMEWORK_CHECK(_scopeOfContent, "_scopeOfContent!=0", source);
    _scopeOfContent->push(objectOf(scopeOfContent, dynamic_cast<com::Object*>(scopeOfContent)));
}

void FrameworkContext::popScopeOfContent(FrameworkScopeOfContent* scopeOfContent)
{
    FRAMEWORK_CHECK(scopeOfContent != nullptr, "scopeOfContent!=0", source);
    FRAMEWORK_CHECK(_scopeOfContent, "_scopeOfContent!=0", source);
    com::Object* popped;
    while (_scopeOfContent->pop(popped)) {
        if (dynamic_cast<FrameworkScopeOfContent*>(popped) == scopeOfContent)
            return;
    }
    FRAMEWORK_CHECK(false, "Scope was not in stack!", source);
}

bool FrameworkContext::findGlobalValueOfModel(FrameworkValue*&, ModelOfObject const*) { return false; }

bool FrameworkContext::findGlobalValueOfVariable(FrameworkValue*&, ModelOfTableVariable const*) { return false; }

}  // namespace framework
