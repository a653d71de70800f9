// Fields that hold no column of their own, and binary columns.
//
// An alias is a second name for a value reached from its table through references, such as
// "student.surname": the path is kept as the source of its "alias" attribute while the tables are
// read and resolved to a table variable once every table has all its fields. Until then, and
// when the path fails, the alias is of type any; afterwards it takes the type of what the path
// reaches. The alias retains its variable and its path's source.
//
// A binary field is a column of bytes with nothing beyond a storage column.
#pragma once

#include "schema/ModelOfTableField.h"

namespace framework {

class ModelOfTableVariable;

class ModelOfTableAlias : public ModelOfTableField {
public:
    explicit ModelOfTableAlias(FrameworkSource* source);
    ~ModelOfTableAlias() override;

    void accept(ModelOfTableVisitor& visitor) override;
    bool asAlias(ModelOfTableAlias*& field) override;
    // "alias", kept unread; the rest as a field's.
    com::Success* readAttribute(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* attribute) override;
    // "Alias field is missing" without an "alias" attribute.
    com::Success* finishAttributes(ModelOfTable* table) override;
    // The path from the table; failed when it cannot be read or resolved (reported at the path).
    com::Success* resolve();
    // Keeps the variable and takes its type.
    void setAliasVariable(ModelOfTableVariable* variable);

    ModelOfTableVariable* aliasVariable() const { return _aliasVariable; }
    FrameworkSourceXml* aliasSource() const { return _aliasSource; }

    void releaseVariables() override;
    void dealloc() override;

private:
    com::Retained<ModelOfTableVariable> _aliasVariable;
    com::Retained<FrameworkSourceXml> _aliasSource;
};

class ModelOfTableBinary : public ModelOfTableStorage {
public:
    explicit ModelOfTableBinary(FrameworkSource* source);

    void accept(ModelOfTableVisitor& visitor) override;
    bool asBinary(ModelOfTableBinary*& field) override;
};

}  // namespace framework
