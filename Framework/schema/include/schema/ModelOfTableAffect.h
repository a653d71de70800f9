// Affects: a table's declaration that rows of another table which refer to it are affected, in
// some of their fields, when one of its rows changes; and summaries, the named sets of a table's
// fields that show a row in short (summary, refer-summary and refer-fields).
//
// An affect is a child of the declaring table, which keeps its affects in the order they were
// declared. It owns its affect fields in the name order of their fields, and retains the affected
// table and the one reference field of that table that refers back (refer-back). An affect field
// points at a field of the affected table, which that table owns (no reference). A summary points
// at fields of its own table in the order they were named, each once.
#pragma once

#include <vector>

#include "containers/comContains.h"
#include "schema/FrameworkSourceXml.h"
#include "schema/ModelOfObject.h"

namespace framework {

class ModelOfTable;
class ModelOfTableAffect;
class ModelOfTableField;
class ModelOfTableRefer;

class ModelOfTableAffectField : public ModelOfObject,
                                public com::Contains<ModelOfTableAffect, ModelOfTableAffectField>::Item {
public:
    explicit ModelOfTableAffectField(FrameworkSource* source);
    ~ModelOfTableAffectField() override;

    // The "field" element: its "name" must name a field of the affected table.
    com::Success* finishAttributes(ModelOfTable* affectedTable);
    // Byte order of the fields' names.
    int compare(ModelOfTableAffectField const* other) const;

    ModelOfTableField* field() const { return _field; }

private:
    ModelOfTableField* _field = nullptr;
};

class ModelOfTableAffect : public ModelOfObject,
                           public com::Contains<ModelOfTable, ModelOfTableAffect>::Item,
                           public com::Contains<ModelOfTableAffect, ModelOfTableAffectField> {
public:
    using Fields = com::Contains<ModelOfTableAffect, ModelOfTableAffectField>;

    explicit ModelOfTableAffect(FrameworkSource* source);
    ~ModelOfTableAffect() override;

    // The "table" attribute; "Table is missing" when it names no table.
    com::Success* finishAttributes(ModelOfTable* table);
    // The refer-back and the "field" elements, once every table has all its fields.
    void readItems();

    ModelOfTable* table() const { return com::Contains<ModelOfTable, ModelOfTableAffect>::Item::parent(); }
    ModelOfTable* affectedTable() const { return _affectedTable; }
    ModelOfTableRefer* referBack() const { return _referBack; }
    int fieldCount() const { return Fields::count(); }

    void dealloc() override;

private:
    com::Retained<ModelOfTable> _affectedTable;
    com::Retained<ModelOfTableRefer> _referBack;
};

class ModelOfTableSummary : public com::Object {
public:
    // The "field" elements of a summary element, each naming a field of the table; "Summary is
    // empty!" when none does.
    com::Success* read(FrameworkSourceXml* source, ModelOfTable* table);
    // Adds a field not yet held.
    void add(ModelOfTableField* field);

    std::vector<ModelOfTableField*> const& fields() const { return _fields; }

private:
    std::vector<ModelOfTableField*> _fields;
};

}  // namespace framework
