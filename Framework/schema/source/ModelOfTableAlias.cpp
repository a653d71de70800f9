/*
 * Defines a field that stands for a variable reached by a path, and the plain binary storage
 * field. An alias is read in two steps: the attribute is only remembered while the table is being
 * read, and resolve later follows its path through the table and takes over the type of the
 * variable found. Until then the alias has the type any and no variable.
 */
#include "schema/ModelOfTableAlias.h"

#include "SchemaCommon.h"
#include "core/comException.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableVariable.h"

namespace framework {

using namespace schemacommon;

ModelOfTableAlias::ModelOfTableAlias(FrameworkSource* source)
    : ModelOfTableField(source, ModelOfTableField::alias, &frameworkType::any)
{}

ModelOfTableAlias::~ModelOfTableAlias() = default;

void ModelOfTableAlias::accept(ModelOfTableVisitor& visitor) { visitor.visitAlias(*this); }

bool ModelOfTableAlias::asAlias(ModelOfTableAlias*& field)
{
    field = this;
    return true;
}

// Keeps the source of the attribute rather than its path, so that resolve can read the path later
// and report errors where it was written. A second alias attribute is reported and the first one
// stays.
com::Success* ModelOfTableAlias::readAttribute(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* attribute)
{
    if (!attribute->equalsText("alias", 5))
        return ModelOfTableField::readAttribute(table, source, attribute);
    if (_aliasSource)
        source->error("Alias field already set");
    else
        _aliasSource = source;
    return succeeded();
}

com::Success* ModelOfTableAlias::finishAttributes(ModelOfTable* table)
{
    // The inherited walk calls readAttribute, so only after it can a missing alias be told.
    if (ModelOfTableField::finishAttributes(table) != succeeded())
        return failed();
    if (!_aliasSource)
        return error("Alias field is missing");
    return succeeded();
}

com::Success* ModelOfTableAlias::resolve()
{
    // Needs a finished alias that belongs to a table.
    COM_ASSERT(_aliasSource!=0);
    COM_ASSERT(table()!=0);
    com::Atom* path = nullptr;
    if (_aliasSource->readRelativePath(nullptr, path) != succeeded())
        return failed();
    ModelOfTableVariable* variable = nullptr;
    if (table()->resolveVariable(variable, _aliasSource, path) != succeeded())
        return failed();
    setAliasVariable(variable);
    return succeeded();
}

void ModelOfTableAlias::setAliasVariable(ModelOfTableVariable* variable)
{
    COM_ASSERT(variable!=0);
    _aliasVariable = variable;
    // The type any given at construction ends here; the alias now has the type of its target.
    setType(&variable->type());
}

void ModelOfTableAlias::releaseVariables()
{
    // The variable belongs to this table's own tree of joins, which the table is tearing down.
    _aliasVariable.clear();
    ModelOfTableField::releaseVariables();
}

void ModelOfTableAlias::dealloc()
{
    _aliasVariable.clear();
    _aliasSource.clear();
    ModelOfTableField::dealloc();
}

ModelOfTableBinary::ModelOfTableBinary(FrameworkSource* source) : ModelOfTableStorage(source, &frameworkType::binary) {}

void ModelOfTableBinary::accept(ModelOfTableVisitor& visitor) { visitor.visitBinary(*this); }

bool ModelOfTableBinary::asBinary(ModelOfTableBinary*& field)
{
    field = this;
    return true;
}

}  // namespace framework
