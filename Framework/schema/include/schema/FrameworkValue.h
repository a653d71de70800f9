// The typed value through which formulas, functions, report templates and queries read and write
// a value without knowing where it lives (a variable, a constant, a column of the current row, a
// field of a record).
//
// Declared here because the schema model answers values (ModelOfValue::value); the kinds of value
// and their operations come with the typed values of the formula layer. A value is a face of the
// object that carries it (as a rule a reference-counted com::Object) and lives as long as that
// object: nothing is ever deleted through this interface, so it has no virtual destructor.
#pragma once

namespace framework {

class FrameworkValue {
protected:
    FrameworkValue() = default;
    ~FrameworkValue() = default;
};

}  // namespace framework
