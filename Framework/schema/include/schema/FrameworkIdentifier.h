// The numbering service of one identifier column that the system fills by itself: its name (the
// table's name and the column's name joined by a point, "Student.code"), the base variable whose
// value a format with '@' takes, and the column's name.
//
// An identifier field makes one for a value that first needs numbering; the value's holder
// retains it. The service retains its base variable. Reading and advancing the stored counter
// belong to the application shell and come with it.
#pragma once

#include "containers/comAtom.h"
#include "core/comObject.h"
#include "core/comString.h"

namespace framework {

class ModelOfTableVariable;

class FrameworkIdentifier : public com::Object {
public:
    // The base may be null: a format without '@' needs none.
    FrameworkIdentifier(com::String const& name, ModelOfTableVariable* baseField, com::Atom* column);
    ~FrameworkIdentifier() override;

    com::String const& name() const { return _name; }
    ModelOfTableVariable* baseField() const { return _baseField; }
    com::Atom* column() const { return _column; }

    void dealloc() override;

private:
    com::Retained<ModelOfTableVariable> _baseField;
    com::Atom* _column;
    com::String _name;
};

}  // namespace framework
