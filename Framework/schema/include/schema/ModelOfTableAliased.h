// A second name, with its own natural name, under which queries, formulas and report templates
// may name an existing table. The Framework keeps aliases in a list of their own, in the order of
// their names, and its table look-ups fall back to them.
//
// Read from an "alias-table" element in two passes: its attributes with the root's other
// children (the "alias" attribute kept unread), its natural name and the table it names once
// every table is in the Framework. The alias retains its table and the source of "alias".
#pragma once

#include "containers/comAtom.h"
#include "containers/comContains.h"
#include "schema/FrameworkSourceXml.h"
#include "schema/ModelOfObject.h"
#include "schema/ModelOfTable.h"

namespace framework {

class Framework;

class ModelOfTableAliased : public ModelOfObject, public com::Contains<Framework, ModelOfTableAliased>::Item {
public:
    // Both out of line: unlinking from the Framework's list needs the whole Framework.
    explicit ModelOfTableAliased(FrameworkSource* source);
    ~ModelOfTableAliased() override;

    // "name" (refused when a table, alias or choice list has it) and "alias", which is required.
    com::Success* readAttributes(Framework* framework);
    // The "natural-name" element; without one, the words of the name.
    void readElements();
    // The table that "alias" names; "Table is not defined" at the attribute when none has it.
    com::Success* resolveAlias();

    // The table the alias stands for (retained); null until the alias is resolved.
    ModelOfTable* table() const { return _table; }
    void setTable(ModelOfTable* table) { _table = table; }
    com::Atom* name() const { return _name; }
    void setName(com::Atom* name) { _name = name; }
    com::Atomi::Chain* naturalName() const { return _naturalName; }
    void setNaturalName(com::Atomi::Chain* naturalName) { _naturalName = naturalName; }

    // Byte order of the names; an alias without a name sorts first.
    int compare(ModelOfTableAliased const* other) const { return com::Atom::compare(_name, other->_name); }

    void dealloc() override;

private:
    com::Retained<FrameworkSourceXml> _aliasSource;
    com::Retained<ModelOfTable> _table;
    com::Atom* _name = nullptr;
    com::Retained<com::Atomi::Chain> _naturalName;
};

}  // namespace framework
