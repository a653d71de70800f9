// Name resolution while formulas and report templates are read.
//
// A ModelOfContext keeps a stack of ModelOfScope objects (a table, a formula, a report block) and
// resolves a name by asking every scope in stack order for candidates; the asking stops at the
// first scope that answers com::Success::failed. Exactly one candidate is the answer; none is
// reported as "Name not found" and several as "Name is ambiguous", at the source of the name.
//
// Both are interfaces mixed into their implementers (the table model, the formula and content
// builders, the report interpreter), which own them; nothing is deleted through them. The built-in
// words a context offers besides its scopes (True, Yes, Today, Days, Report Date and the others)
// come with the constants of the formula layer.
#pragma once

#include "containers/comAtom.h"
#include "system/comArgument.h"

namespace framework {

class FrameworkSource;
class ModelOfTable;
class ModelOfValue;
class ModelOfValueSet;

class ModelOfScope {
public:
    // Add the scope's candidates for a name (a dotted path atom), for a path of words (punctuated:
    // written with ":" or "'s"), and for the values of a table; qualified names were written with a
    // leading "@".
    virtual com::Success* findName(ModelOfValueSet& answers, FrameworkSource* source, com::Atom* name,
                                   bool qualified) = 0;
    virtual com::Success* findPath(ModelOfValueSet& answers, FrameworkSource* source, com::Atomi::Chain* path,
                                   bool qualified, bool punctuated) = 0;
    virtual com::Success* checkScope(ModelOfValueSet& answers, FrameworkSource* source, ModelOfTable* table) = 0;
    virtual com::Atom* scopeName() const = 0;
    virtual com::Atomi::Chain* scopeNaturalName() const = 0;

protected:
    ~ModelOfScope() = default;
};

// The ModelOfScope face of an object that is also a FrameworkScope: both interfaces name an
// operation scopeName, with different answers; through this face the object answers
// modelScopeName.
class ModelOfScopeFace : public ModelOfScope {
public:
    com::Atom* scopeName() const final { return modelScopeName(); }
    com::Atomi::Chain* scopeNaturalName() const final { return modelScopeChain(); }

protected:
    ~ModelOfScopeFace() = default;
    virtual com::Atom* modelScopeName() const = 0;
    virtual com::Atomi::Chain* modelScopeChain() const = 0;
};

// A naming scope that declares no names (a block of a report or of a content): its look-ups add
// nothing and succeed; its name is the word "scope", its words the one word "Scope".
class ModelOfEmptyScope : public ModelOfScopeFace {
public:
    com::Success* findName(ModelOfValueSet& answers, FrameworkSource* source, com::Atom* name, bool qualified) override;
    com::Success* findPath(ModelOfValueSet& answers, FrameworkSource* source, com::Atomi::Chain* path, bool qualified,
                           bool punctuated) override;
    com::Success* checkScope(ModelOfValueSet& answers, FrameworkSource* source, ModelOfTable* table) override;

protected:
    ~ModelOfEmptyScope() = default;
    com::Atom* modelScopeName() const override;
    com::Atomi::Chain* modelScopeChain() const override;
};

class ModelOfContext {
public:
    virtual com::Success* findName(ModelOfValue*& out, FrameworkSource* source, com::Atom* name, bool qualified) = 0;
    virtual com::Success* findPath(ModelOfValue*& out, FrameworkSource* source, com::Atomi::Chain* path, bool qualified,
                                   bool punctuated) = 0;
    virtual com::Success* checkScopes(ModelOfValueSet& answers, FrameworkSource* source, ModelOfTable* table) = 0;
    virtual void popScope(ModelOfScope* scope) = 0;
    virtual void pushScope(ModelOfScope* scope) = 0;

protected:
    ~ModelOfContext() = default;
};

}  // namespace framework
