// A table's suggest: the fields by which the user interface suggests its records as one types (a
// choice, a state, a name or a person's names, the last two with an identifier as well). Each is
// a path from the table, possibly through references; the combination in use is the suggest's
// type.
//
// The table makes the suggest when it meets its element and reads it once every alias,
// identifier and reference of the table is resolved. The suggest retains the variables of its
// paths, which belong to the table's tree of joins: the table lets its suggest go before it tears
// that tree down.
#pragma once

#include "schema/FrameworkSourceXml.h"
#include "schema/ModelOfObject.h"
#include "schema/ModelOfTableVariable.h"

namespace framework {

class ModelOfTable;

class ModelOfTableSuggest : public ModelOfObject {
public:
    enum Type : int { Choice = 0, IdentifierAndName = 1, IdentifierAndNames = 2, Name = 3, Names = 4, State = 5 };

    explicit ModelOfTableSuggest(FrameworkSource* source);
    ~ModelOfTableSuggest() override;

    // The attributes "choice", "identifier", "name", "names" and "state", each a path to a field
    // of the kind it needs; then the type from the combination. Every fault is reported at the
    // attribute or the element and reading goes on; a field refused stays unset.
    void readItems(ModelOfTable* table);

    ModelOfTableVariable* choice() const { return _choice; }
    ModelOfTableVariable* identifier() const { return _identifier; }
    ModelOfTableVariable* name() const { return _name; }
    ModelOfTableVariable* names() const { return _names; }
    ModelOfTableVariable* state() const { return _state; }
    Type type() const { return _type; }
    // "Choice", "IdentifierAndName" and so on.
    static char const* typeName(Type type);

    void dealloc() override;

private:
    void readMember(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* attribute);

    com::Retained<ModelOfTableVariable> _choice;
    com::Retained<ModelOfTableVariable> _identifier;
    com::Retained<ModelOfTableVariable> _name;
    com::Retained<ModelOfTableVariable> _names;
    com::Retained<ModelOfTableVariable> _state;
    Type _type = Name;
};

}  // namespace framework
