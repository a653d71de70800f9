// One table of the schema, held by the Framework in the order of its name.
//
// A table is also a value type: the type of a value that identifies one of its rows (type(), a
// kind of Identity), with two derived types, the type of an editable record of the table (its
// alter type: a kind of the table's type and of Alter) and the type of a query over its rows (its
// query type: a kind of the table's type and of Query). The three are faces held inside the table
// and live as long as it. Its fields, keys, variables and scope come with the table model.
#pragma once

#include "containers/comAtom.h"
#include "containers/comContains.h"
#include "schema/FrameworkType.h"
#include "schema/ModelOfObject.h"

namespace framework {

class Framework;

class ModelOfTable : public ModelOfObject, public com::Contains<Framework, ModelOfTable>::Item {
public:
    // A type the table carries: named after the table, its typeOfIdentity gives the table.
    class Face : public com::DisableCopying, public FrameworkType {
    public:
        // The title format takes the table's name.
        Face(ModelOfTable* table, FrameworkType const* base, FrameworkType const* secondBase, char const* titleFormat)
            : FrameworkType(base, secondBase), _table(table), _titleFormat(titleFormat)
        {}
        com::Atom* name() const override;
        bool typeOfIdentity(ModelOfTable*& table) const override;
        com::String title() const override;

    private:
        ModelOfTable* _table;
        char const* _titleFormat;
    };

    // The type of a value that identifies a row: a kind of Identity, "Table of %s".
    class TableType : public Face {
    public:
        explicit TableType(ModelOfTable* table);
    };

    // The type of an editable record: a kind of the table's type and of Alter, "Alter of %s".
    class AlterType : public Face {
    public:
        explicit AlterType(ModelOfTable* table);
    };

    // The type of a query over the rows: a kind of the table's type and of Query, "Query of %s".
    class QueryType : public Face {
    public:
        explicit QueryType(ModelOfTable* table);
    };

    // Both out of line: unlinking from the Framework's list needs the whole Framework.
    explicit ModelOfTable(FrameworkSource* source);
    ~ModelOfTable() override;

    com::Atom* name() const { return _name; }
    void setName(com::Atom* name) { _name = name; }
    com::Atomi::Chain* naturalName() const { return _naturalName; }
    void setNaturalName(com::Atomi::Chain* naturalName) { _naturalName = naturalName; }

    FrameworkType const& type() const { return _type; }
    AlterType const& alterType() const { return _alterType; }
    QueryType const& queryType() const { return _queryType; }

    // Byte order of the names, a null name first: the order of the Framework's list.
    int compare(ModelOfTable const* other) const { return com::Atom::compare(_name, other->_name); }

    void dealloc() override;

private:
    TableType _type;
    AlterType _alterType;
    com::Atom* _name = nullptr;
    com::Retained<com::Atomi::Chain> _naturalName;
    QueryType _queryType;
};

}  // namespace framework
