/*
 * Ties a system time value to the field its table's model gives as the modified one.
 */
#include "records/SystemValues.h"
#include "schema/ModelOfTable.h"

namespace fabrication {

namespace {

framework::ModelOfTableField* modifiedField(framework::ModelOfTable* table)
{
    // Without a table there is no field either, and the base constructor receives null instead of
    // the call failing here.
    return table ? table->modifiedField() : nullptr;
}

}  // namespace

ModifiedValue::ModifiedValue(ValueContainer& container, framework::ModelOfTable* table)
    : SystemTimeValue(container, modifiedField(table))
{}

ModifiedValue::ModifiedValue(ValueContainer* container, framework::ModelOfTable* table)
    : SystemTimeValue(container, modifiedField(table))
{}

void ModifiedValue::assign(const Value&) { COM_NOT_WRITTEN_YET(); }

}  // namespace fabrication
