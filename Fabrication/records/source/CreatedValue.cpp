/*
 * Supplies the created time of a record for display: the field comes from the table's model, and
 * the insert and update methods add nothing to the SQL.
 */
#include "records/SystemValues.h"
#include "schema/ModelOfTable.h"

namespace fabrication {

namespace {

// A null table gives a null field, which goes to the base constructor as it is.
framework::ModelOfTableField* createdField(framework::ModelOfTable* table)
{
    return table ? table->createdField() : nullptr;
}

}  // namespace

CreatedValue::CreatedValue(ValueContainer& container, framework::ModelOfTable* table)
    : SystemTimeValue(container, createdField(table))
{}

CreatedValue::CreatedValue(ValueContainer* container, framework::ModelOfTable* table)
    : SystemTimeValue(container, createdField(table))
{}

void CreatedValue::assign(const Value&) { COM_NOT_WRITTEN_YET(); }

com::String SystemTimeValue::displayText() const
{
    // An unsaved record has no time yet: nothing rather than a zero date.
    if (_time.isNull())
        return com::String();
    return com::String::formatted("At %s", _time.toText().cString());
}

// Inserts leave this column out, so this method and writeInsertValue have to stay empty together:
// a name without its value would unbalance the statement.
void SystemTimeValue::writeInsertColumn(com::String&, odbc::Command&, std::uint16_t&) {}

void SystemTimeValue::writeInsertValue(com::String&) {}

void SystemTimeValue::writeUpdateColumn(com::String&, odbc::Command&, std::uint16_t&) {}

}  // namespace fabrication
