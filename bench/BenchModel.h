// The schema of a database benchmark, declared in code: a framework made current, its tables with
// their system fields, and fields added by kind.
#pragma once

#include "containers/comAtom.h"
#include "schema/Framework.h"
#include "schema/ModelOfTable.h"

namespace bench {

inline framework::ModelOfTable* addTable(framework::Framework* framework, const char* name)
{
    auto* table = new framework::ModelOfTable(nullptr);
    table->setName(com::Atom::intern(name));
    table->setModified(false);
    table->addSystemFields();
    framework->addTable(table);
    table->release();
    return table;
}

// A field of the kind, not null unless the caller says so.
template <class Field, class... Arguments>
Field* addField(framework::ModelOfTable* table, const char* name, Arguments... arguments)
{
    auto* field = new Field(nullptr, arguments...);
    field->setName(com::Atom::intern(name));
    table->addField(field);
    field->release();
    return field;
}

}  // namespace bench
