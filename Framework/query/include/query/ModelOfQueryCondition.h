// The conditions of a query model: boolean model values (formulas, mostly) that every row of the
// query must satisfy, kept in the order they were added. A group of conditions nests a list of its
// own, with the kind it was made with; the running query writes only the conditions of the
// query's own list.
//
// The container owns its items (one reference each) and releases them when it goes; an item knows
// its container but does not retain it. A condition retains its value through the counted object
// behind it.
#pragma once

#include "containers/comContains.h"
#include "schema/ModelOfObject.h"
#include "schema/ModelOfValue.h"

namespace framework {

class ModelOfQuery;
class ModelOfQueryCondition;
class ModelOfQueryConditionItem;
class ModelOfQueryConditions;

class ModelOfQueryConditionContainer : public com::Contains<ModelOfQueryConditionContainer, ModelOfQueryConditionItem> {
public:
    using Items = com::Contains<ModelOfQueryConditionContainer, ModelOfQueryConditionItem>;

    explicit ModelOfQueryConditionContainer(int kind) : _kind(kind) {}

    // Appends a condition on the value, which must be a counted model object with a source
    // (e::Assertion "condition", "condition->valueSource()").
    ModelOfQueryCondition* addCondition(ModelOfValue* value);
    // Appends an empty group of that kind and answers its list.
    ModelOfQueryConditionContainer* addConditions(FrameworkSource* source, int kind);

    // The query the list belongs to.
    virtual ModelOfQuery* query() const = 0;
    // 0 for a query's own list.
    int kind() const { return _kind; }

protected:
    ~ModelOfQueryConditionContainer() = default;

private:
    int _kind;
};

class ModelOfQueryConditionItem
    : public ModelOfObject,
      public com::Contains<ModelOfQueryConditionContainer, ModelOfQueryConditionItem>::Item {
public:
    using ModelOfObject::ModelOfObject;

    virtual bool isConditions(ModelOfQueryConditionContainer*& out);
    virtual bool isCondition(ModelOfQueryCondition*& out);
    // The container's query; none without a container.
    virtual ModelOfQuery* query() const;
};

class ModelOfQueryCondition : public ModelOfQueryConditionItem {
public:
    // The value is retained.
    ModelOfQueryCondition(FrameworkSource* source, ModelOfValue* condition);

    bool isCondition(ModelOfQueryCondition*& out) override;
    ModelOfValue* condition() const { return _condition; }

    void dealloc() override;

private:
    ModelOfValue* _condition;
    com::Retained<com::Object> _conditionObject;
};

class ModelOfQueryConditions : public ModelOfQueryConditionItem, public ModelOfQueryConditionContainer {
public:
    ModelOfQueryConditions(FrameworkSource* source, int kind);

    bool isConditions(ModelOfQueryConditionContainer*& out) override;
    ModelOfQuery* query() const override;

    void dealloc() override;
};

}  // namespace framework
