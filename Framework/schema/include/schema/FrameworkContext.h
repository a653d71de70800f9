// The evaluation context of formulas and report templates: it binds the model values that a
// formula names (variables, query fields, table variables) to the framework values current while
// the formula is evaluated.
//
// Declared here because the schema model asks a context for a value (ModelOfValue::findValue); the
// scope stacks and the look-ups come with the evaluation context of the formula layer. Not
// reference counted: the classes that evaluate (the report executor, the writer of content
// values) derive from it and own their context.
#pragma once

namespace framework {

class FrameworkContext {
public:
    FrameworkContext() = default;
    FrameworkContext(FrameworkContext const&) = delete;
    FrameworkContext& operator=(FrameworkContext const&) = delete;
    virtual ~FrameworkContext() = default;
};

}  // namespace framework
