// The evaluation context of formulas and report templates: it binds the model values that a
// formula names (variables, query fields, table variables) to the framework values current while
// the formula is evaluated.
//
// Declared here because the schema model asks a context for a value (ModelOfValue::findValue and
// the table variables); the scope stacks and the look-ups come with the evaluation context of the
// formula layer. Not reference counted: the classes that evaluate (the report executor, the writer
// of content values) derive from it and own their context.
#pragma once

#include "core/comString.h"

namespace framework {

class FrameworkValue;
class ModelOfTableVariable;

// What a block of content offers the table variables inside it: the value of a variable in the
// record or row the content is written for. A face of a counted object, never deleted through it.
class FrameworkScopeOfContent {
public:
    virtual bool findValueOfVariable(FrameworkValue*& out, ModelOfTableVariable* variable) = 0;
    virtual com::String scopeName() const = 0;

protected:
    ~FrameworkScopeOfContent() = default;
};

class FrameworkContext {
public:
    FrameworkContext() = default;
    FrameworkContext(FrameworkContext const&) = delete;
    FrameworkContext& operator=(FrameworkContext const&) = delete;
    virtual ~FrameworkContext() = default;

    // The value of a table variable in the current content scope: true with it (possibly null)
    // when the context knows one. A context without content scopes knows none.
    virtual bool findValueOfVariable(FrameworkValue*& out, ModelOfTableVariable* variable);
};

}  // namespace framework
