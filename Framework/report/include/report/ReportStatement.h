// The statement read from one sentence of a report template: the base of the statement family.
//
// A statement is a model object that keeps the position of the words it was read from. The
// document keeps the statements that run once at the start of every run (questions, declarations,
// includes) in its global set, and marks them global as it takes them.
#pragma once

#include "schema/ModelOfObject.h"

namespace framework {

class ReportStatement : public ModelOfObject {
public:
    explicit ReportStatement(FrameworkSource* source) : ModelOfObject(source) {}

    bool isGlobal() const { return _global; }
    void setGlobal() { _global = true; }
    // True only for a statement that writes a value.
    virtual bool isValue() const { return false; }

private:
    bool _global = false;
};

}  // namespace framework
