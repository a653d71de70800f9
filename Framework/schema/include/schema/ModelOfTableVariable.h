// Table variables: the values that the paths of formulas, summaries, unique keys, identifier
// bases and queries name, such as a field of a row or a field of the row a reference points to.
//
// Every path is a tree of variables rooted in a table. A ModelOfTableVariableContainer (the table
// itself, or a join) owns the variables reached from it, newest first, one reference each; a
// ModelOfTableVariable stands for one field reached in its container and retains that field; a
// reference field gives a ModelOfTableVariableJoin, which is at once the variable of the
// reference and the container of what is reached through it, and retains the table on its other
// side. The tree grows on demand while the schema is resolved and a path asked for again yields
// the same variables; it is torn down with its table.
#pragma once

#include "containers/comContains.h"
#include "schema/ModelOfObject.h"
#include "schema/ModelOfValue.h"

namespace framework {

class ModelOfTableField;
class ModelOfTableRefer;
class ModelOfTableVariable;
class ModelOfTableVariableJoin;

class ModelOfTableVariableContainer : public com::Contains<ModelOfTableVariableContainer, ModelOfTableVariable> {
public:
    using Variables = com::Contains<ModelOfTableVariableContainer, ModelOfTableVariable>;

    virtual bool asTable(ModelOfTable*& table);
    virtual bool asJoin(ModelOfTableVariableJoin*& join);
    // The table whose fields the variables of this container belong to.
    virtual ModelOfTable* containerTable() = 0;

    // The variable of a field reached here, made on first use with the given source: a reference
    // field of the container's table gives a join to the table it refers to, a reference field
    // of another table that refers to this one a reverse join back to its own table. An alias
    // field stands for the variable of its target path. e::Assertion when the field belongs
    // neither way.
    void variableFor(ModelOfTableVariable*& variable, FrameworkSource* source, ModelOfTableField* field);
    // The variable here at the end of the same path as a variable of another container; the
    // joins on the way are made or reused step by step from the root.
    void variableLike(ModelOfTableVariable*& variable, FrameworkSource* source, ModelOfTableVariable* alias);
    // The variable of that very field, if one was made here.
    ModelOfTableVariable* findVariable(ModelOfTableField const* field) const;

protected:
    ModelOfTableVariableContainer() = default;
    ~ModelOfTableVariableContainer() = default;
};

class ModelOfTableVariable : public ModelOfObject,
                             public com::Contains<ModelOfTableVariableContainer, ModelOfTableVariable>::Item,
                             public ModelOfValue {
public:
    // The field is retained.
    ModelOfTableVariable(FrameworkSource* source, ModelOfTableField* field);
    ~ModelOfTableVariable() override;

    // ModelOfValueVisitor::visitTableVariable, joins too.
    void accept(ModelOfValueVisitor& visitor) override;
    // The joined table and the join's own container; false for a plain variable.
    virtual bool joinTarget(ModelOfTable*& table, ModelOfTableVariableContainer*& container);
    // The variable of a field reached through this join; e::ShouldNotGetHere for a plain variable.
    virtual void variableFor(ModelOfTableVariable*& variable, FrameworkSource* source, ModelOfTableField* field);
    // The context's value of this variable; e::Assertion "context!=0" without a context.
    bool findValue(FrameworkValue*& out, FrameworkContext* context) override;
    // The provider's value of this variable; e::Assertion "in" without a provider.
    bool valueFrom(FrameworkValue*& out, int flags, FrameworkScopeOfContent* in) override;
    bool isImmutable() const override;
    bool isNullable() const override;
    // e::NotWrittenYet: a table variable is not assigned through the model.
    com::Success* assignee(ModelOfValue*& out) override;
    com::Atom* name() const override;
    com::Atomi::Chain* naturalName() const override;
    // The state of a formula or content field, compiled first when it was not yet: "Field, %s,
    // has errors" when its compilation failed, "Field, %s, is used in its own content" while it
    // is being compiled (a content that names itself, directly or through other fields).
    com::Success* checkUsable(FrameworkSource* source) override;
    // For a reference to a table with a field named "summary": that field's variable through this
    // join, once it has registered what it needs; otherwise the caller's value stays.
    com::Success* summaryValue(ModelOfValue*& out, FrameworkSource* source) override;
    int valueLevel() const override { return 3; }
    // The variables of a suburb field's postcode and state fields beside it; two nulls for any
    // other field. Always com::Success::succeeded.
    com::Success* suburbParts(ModelOfValue*& postcode, ModelOfValue*& state, FrameworkSource* source) override;
    com::String title() const override;
    FrameworkType const& type() const override;
    FrameworkSource* source() const override { return ModelOfObject::source(); }
    com::Object* object() override { return this; }

    // True with the join that owns this variable; false for a variable owned by a table.
    bool parentVariable(ModelOfTableVariableJoin*& join) const;
    ModelOfTableVariableContainer* container() const { return parent(); }
    ModelOfTableField* field() const { return _field; }

    void dealloc() override;

private:
    com::Retained<ModelOfTableField> _field;
};

class ModelOfTableVariableJoin : public ModelOfTableVariable, public ModelOfTableVariableContainer {
public:
    // The field is a reference; the joined table is retained.
    ModelOfTableVariableJoin(FrameworkSource* source, ModelOfTableRefer* field, ModelOfTable* joinedTable);
    ~ModelOfTableVariableJoin() override;

    bool joinTarget(ModelOfTable*& table, ModelOfTableVariableContainer*& container) override;
    void variableFor(ModelOfTableVariable*& variable, FrameworkSource* source, ModelOfTableField* field) override;
    bool asJoin(ModelOfTableVariableJoin*& join) override;
    ModelOfTable* containerTable() override;

    ModelOfTable* joinedTable() const { return _joinedTable; }

    void dealloc() override;

private:
    com::Retained<ModelOfTable> _joinedTable;
};

}  // namespace framework
