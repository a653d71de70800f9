// The evaluation context of formulas and report templates: it binds the model values that a
// formula names (variables, query fields, table variables) to the framework values current while
// the formula is evaluated.
//
// Two stacks. The scope stack holds FrameworkScope objects (variables, runtime queries, report
// blocks); a model asks the context for its value and the scopes answer from the innermost
// outwards, then the context's own fallback. The content stack holds FrameworkScopeOfContent
// objects; a table variable inside content asks only the innermost one. Content scopes are pushed
// inside the scope that governs them: while one is on its stack the scope stack can be neither
// pushed nor popped. Popping a scope pops every scope above it too.
//
// The stacks hold the objects that carry the scope faces, retained while they are on a stack; a
// popped object is autoreleased, so it stays alive until the current pool drains. Both stacks are
// absent until reset, and every look-up answers false before then.
//
// Not reference counted: the classes that evaluate (the report executor, the writer of content
// values) derive from it and own their context. A context belongs to one thread and takes no lock.
// FrameworkScope and FrameworkScopeOfContent are faces of counted objects; nothing is deleted
// through them.
#pragma once

#include <vector>

#include "containers/adtStack.h"
#include "core/comObject.h"
#include "core/comString.h"

namespace framework {

class FrameworkValue;
class ModelOfObject;
class ModelOfTableVariable;

class FrameworkScope {
public:
    // True with the value when this scope holds the value of that model.
    virtual bool findValueOfModel(FrameworkValue*& out, ModelOfObject const* model);
    // The scope's name for messages.
    virtual com::String scopeName() const = 0;
    // The one model the scope holds the value of, when it answers for no other model while it is
    // on a stack, or null: the context then asks it for that model alone instead of asking every
    // scope in turn (a report's variables are each a scope of their own).
    virtual ModelOfObject const* soleModel() const { return nullptr; }

protected:
    FrameworkScope() = default;
    ~FrameworkScope() = default;
};

// The FrameworkScope face of an object that is also a ModelOfScope (see ModelOfScopeFace): through
// it the object answers runScopeName, "Scope" unless a kind names itself.
class FrameworkScopeFace : public FrameworkScope {
public:
    com::String scopeName() const final { return runScopeName(); }

protected:
    ~FrameworkScopeFace() = default;
    virtual com::String runScopeName() const { return com::String("Scope"); }
};

class FrameworkScopeOfContent {
public:
    virtual bool findValueOfVariable(FrameworkValue*& out, ModelOfTableVariable const* variable) = 0;
    virtual com::String scopeName() const = 0;

protected:
    FrameworkScopeOfContent() = default;
    ~FrameworkScopeOfContent() = default;
};

class FrameworkContext {
public:
    FrameworkContext() = default;
    FrameworkContext(FrameworkContext const&) = delete;
    FrameworkContext& operator=(FrameworkContext const&) = delete;
    virtual ~FrameworkContext();

    // Two new, empty stacks; scopes still on the old ones are released with them.
    void reset();

    // The value of a model in the current scopes, innermost first, then findGlobalValueOfModel.
    bool findValueOfModel(FrameworkValue*& out, ModelOfObject const* model);
    // The value of a table variable in the innermost content scope (the ones below are not asked),
    // or findGlobalValueOfVariable when no content scope is pushed.
    bool findValueOfVariable(FrameworkValue*& out, ModelOfTableVariable const* variable);

    // The face must belong to a counted object. e::Assertion "scope!=0", and
    // "_scopeOfContent->isEmpty()" while a content scope is pushed.
    void pushScope(FrameworkScope* scope);
    // Pops down to and including the scope; "Scope was not in stack!" (the stack is then empty).
    void popScope(FrameworkScope* scope);
    // e::Assertion "scopeOfContent!=0".
    void pushScopeOfContent(FrameworkScopeOfContent* scopeOfContent);
    void popScopeOfContent(FrameworkScopeOfContent* scopeOfContent);

    bool hasScopes() const { return _scope && !_scope->isEmpty(); }
    bool hasScopesOfContent() const { return _scopeOfContent && !_scopeOfContent->isEmpty(); }

protected:
    // Asked when no scope knows the model, and when no content scope is pushed; false by default.
    virtual bool findGlobalValueOfModel(FrameworkValue*& out, ModelOfObject const* model);
    virtual bool findGlobalValueOfVariable(FrameworkValue*& out, ModelOfTableVariable const* variable);

private:
    com::Retained<adt::Stack<com::Object>> _scope;
    com::Retained<adt::Stack<com::Object>> _scopeOfContent;
    // The faces of the objects on the scope stack, innermost last, and beside them each one's sole
    // model: a look-up asks them without finding each face again, and passes over the scopes of
    // other models by comparing pointers (formulas look names up at every evaluation).
    std::vector<FrameworkScope*> _faces;
    std::vector<ModelOfObject const*> _soleModels;
};

}  // namespace framework
