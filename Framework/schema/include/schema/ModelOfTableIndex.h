// Indexes: named lists of a table's columns that the database keeps in order, so that a look-up
// by their leading columns (and a sort by them) reads only the rows it finds. Unlike a unique key an
// index refuses no row and says nothing of the table's relations: no reference through it makes a
// cousin, ends a sequence or supports an extend-field. Database creation makes one plain index of
// each, under the same names as the unique keys (the table's name, "_" and the index's), so an
// index and a key of one table never share a name; the indexes are part of the column list from
// which the structure's hash is made.
//
// An index is a child of its table, which keeps its indexes in name order; its fields are fields
// of the same table, in the order declared (the table owns them; no reference).
#pragma once

#include <vector>

#include "containers/comAtom.h"
#include "containers/comContains.h"
#include "schema/FrameworkSourceXml.h"
#include "schema/ModelOfObject.h"

namespace framework {

class ModelOfTable;
class ModelOfTableField;

class ModelOfTableIndex : public ModelOfObject, public com::Contains<ModelOfTable, ModelOfTableIndex>::Item {
public:
    explicit ModelOfTableIndex(FrameworkSource* source);
    ~ModelOfTableIndex() override;

    // The attribute "name" of the "index" element; failed without a name or with the name of
    // another index or unique key of the table.
    com::Success* finishAttributes(ModelOfTable* table);
    // The "field" elements, once every table has all its fields: each names a storage field of the
    // table with a column, once; "Index has no fields" after none.
    void readItems();
    // An "index" element with the name and one "field" element a column.
    void writeXml(::xml::Item* parent);

    // Appends a field of the table (indexes built in code).
    void addField(ModelOfTableField* field) { _fields.push_back(field); }
    bool holds(ModelOfTableField const* field) const;
    std::vector<ModelOfTableField*> const& fields() const { return _fields; }

    // Byte order of the names, a null name first: the order of the table's list.
    int compare(ModelOfTableIndex const* other) const { return com::Atom::compare(_name, other->_name); }

    ModelOfTable* table() const { return com::Contains<ModelOfTable, ModelOfTableIndex>::Item::parent(); }
    com::Atom* name() const { return _name; }
    void setName(com::Atom* name) { _name = name; }

private:
    com::Success* readField(FrameworkSourceXml* source, ModelOfTable* table);

    std::vector<ModelOfTableField*> _fields;
    com::Atom* _name = nullptr;
};

}  // namespace framework
