// Unique keys: named sets of a table's columns whose combined values no two rows may share.
// Database creation makes one unique index of each; the keys are part of the column list from
// which the structure's hash is made.
//
// A key is a child of its table, which keeps its keys in name order; it owns its unique fields in
// the order they were declared. A unique field points at a field of the same table, which the
// table owns (no reference).
#pragma once

#include "containers/comAtom.h"
#include "containers/comContains.h"
#include "schema/FrameworkSourceXml.h"
#include "schema/ModelOfObject.h"

namespace framework {

class ModelOfTable;
class ModelOfTableField;
class ModelOfTableUnique;

class ModelOfTableUniqueField : public ModelOfObject,
                                public com::Contains<ModelOfTableUnique, ModelOfTableUniqueField>::Item {
public:
    explicit ModelOfTableUniqueField(FrameworkSource* source);
    ~ModelOfTableUniqueField() override;

    // The "field" element of one column: its "name" must name a storage field of the table that
    // the key does not hold yet and that has a column.
    com::Success* finishAttributes(ModelOfTable* table, ModelOfTableUnique* unique);

    ModelOfTableField* field() const { return _field; }
    void setField(ModelOfTableField* field) { _field = field; }

private:
    ModelOfTableField* _field = nullptr;
};

class ModelOfTableUnique : public ModelOfObject,
                           public com::Contains<ModelOfTable, ModelOfTableUnique>::Item,
                           public com::Contains<ModelOfTableUnique, ModelOfTableUniqueField> {
public:
    using Fields = com::Contains<ModelOfTableUnique, ModelOfTableUniqueField>;

    explicit ModelOfTableUnique(FrameworkSource* source);
    ~ModelOfTableUnique() override;

    // The attributes "name" and "allow-nulls" of the "unique" element; failed without a name or
    // with the name of another key of the table.
    com::Success* finishAttributes(ModelOfTable* table);
    // The "title" and "field" elements, once every table has all its fields.
    void readItems();
    // An empty title becomes the name spelled as words (keys built in code).
    void completeTitle();
    // A "unique" element with the name and one "field" element a column.
    void writeXml(::xml::Item* parent);

    // A unique field for a field of the table, appended (keys built in code).
    void addField(ModelOfTableField* field);
    bool holds(ModelOfTableField const* field) const;
    int fieldCount() const { return Fields::count(); }

    // Byte order of the names, a null name first: the order of the table's list.
    int compare(ModelOfTableUnique const* other) const { return com::Atom::compare(_name, other->_name); }

    ModelOfTable* table() const { return com::Contains<ModelOfTable, ModelOfTableUnique>::Item::parent(); }
    bool allowNulls() const { return _allowNulls; }
    void setAllowNulls(bool flag) { _allowNulls = flag; }
    com::Atom* name() const { return _name; }
    void setName(com::Atom* name) { _name = name; }
    com::String const& title() const { return _title; }
    void setTitle(com::String const& title) { _title = title; }

    void dealloc() override;

private:
    bool _allowNulls = false;
    com::Atom* _name = nullptr;
    com::String _title;
};

}  // namespace framework
