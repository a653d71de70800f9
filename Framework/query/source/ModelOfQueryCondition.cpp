/*
 * Builds the condition tree of a query and takes it apart again. A container makes an item, puts
 * it in its list and hands back a bare pointer. A group is both an item and a container, so groups
 * nest, and isCondition and isConditions tell the two kinds apart.
 */
#include "query/ModelOfQueryCondition.h"

#include "QueryCommon.h"
#include "schema/FrameworkAssertion.h"

namespace framework {

using namespace querycommon;

ModelOfQueryCondition* ModelOfQueryConditionContainer::addCondition(ModelOfValue* value)
{
    FRAMEWORK_CHECK(value != nullptr, "condition", conditionSource);
    FRAMEWORK_CHECK(value->sourceOr(nullptr) != nullptr, "condition->valueSource()", conditionSource);
    com::Retained<ModelOfQueryCondition> condition;
    condition.adopt(new ModelOfQueryCondition(value->sourceOr(nullptr), value));
    Items::add(condition);
    // The local holder lets go on return, so the pointer is good only while the list keeps the
    // item.
    return condition;
}

ModelOfQueryConditionContainer* ModelOfQueryConditionContainer::addConditions(FrameworkSource* source, int kind)
{
    com::Retained<ModelOfQueryConditions> group;
    group.adopt(new ModelOfQueryConditions(source, kind));
    Items::add(group);
    return group;
}

bool ModelOfQueryConditionItem::isConditions(ModelOfQueryConditionContainer*&) { return false; }

bool ModelOfQueryConditionItem::isCondition(ModelOfQueryCondition*&) { return false; }

// A group inside a group asks its own parent in turn; an item outside a tree gives null.
ModelOfQuery* ModelOfQueryConditionItem::query() const { return parent() ? parent()->query() : nullptr; }

ModelOfQueryCondition::ModelOfQueryCondition(FrameworkSource* source, ModelOfValue* condition)
    : ModelOfQueryConditionItem(source), _condition(condition),
      _conditionObject(condition ? condition->object() : nullptr)
{
    // Catches a null condition as well as a value without an object, since both leave
    // _conditionObject empty.
    FRAMEWORK_CHECK(_conditionObject, "condition", conditionSource);
}

bool ModelOfQueryCondition::isCondition(ModelOfQueryCondition*& out)
{
    out = this;
    return true;
}

void ModelOfQueryCondition::dealloc()
{
    _condition = nullptr;
    _conditionObject.clear();
    ModelOfQueryConditionItem::dealloc();
}

ModelOfQueryConditions::ModelOfQueryConditions(FrameworkSource* source, int kind)
    : ModelOfQueryConditionItem(source), ModelOfQueryConditionContainer(kind)
{}

bool ModelOfQueryConditions::isConditions(ModelOfQueryConditionContainer*& out)
{
    out = this;
    return true;
}

ModelOfQuery* ModelOfQueryConditions::query() const { return ModelOfQueryConditionItem::query(); }

void ModelOfQueryConditions::dealloc()
{
    Items::removeAll();
    ModelOfQueryConditionItem::dealloc();
}

}  // namespace framework
