#include "schema/ModelOfTable.h"

#include "schema/Framework.h"

namespace framework {

ModelOfTable::~ModelOfTable() = default;

com::Atom* ModelOfTable::Face::name() const { return _table->name(); }

bool ModelOfTable::Face::typeOfIdentity(ModelOfTable*& table) const
{
    table = _table;
    return true;
}

com::String ModelOfTable::Face::title() const
{
    return com::String::formatted(_titleFormat, com::Atom::text(_table->name()));
}

ModelOfTable::TableType::TableType(ModelOfTable* table)
    : Face(table, &frameworkType::identity, &frameworkType::any, "Table of %s")
{}

ModelOfTable::AlterType::AlterType(ModelOfTable* table)
    : Face(table, &table->_type, &frameworkType::alter, "Alter of %s")
{}

ModelOfTable::QueryType::QueryType(ModelOfTable* table)
    : Face(table, &table->_type, &frameworkType::query, "Query of %s")
{}

ModelOfTable::ModelOfTable(FrameworkSource* source)
    : ModelOfObject(source), _type(this), _alterType(this), _queryType(this)
{}

void ModelOfTable::dealloc()
{
    _naturalName.clear();
    ModelOfObject::dealloc();
}

}  // namespace framework
