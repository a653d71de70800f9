/*
 * Embeds one record in another as a value, so that the inner record's columns, aliases and joins
 * become part of the statements of the outer one. Both constructors run the same checks before the
 * base class joins the container, then enter the value in the holder's list of supers. After that
 * the work is forwarded to the embedded record: clearing resets it, and null means that it is
 * still new. As a parameter the value is just the record's identity.
 */
#include "records/SuperValue.h"

#include "core/comException.h"
#include "odbc/odbcCommand.h"
#include "records/Numbering.h"
#include "records/SqlSelect.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableRefer.h"

namespace fabrication {

namespace {

void check(bool holds, const char* expression)
{
    if (!holds)
        throw e::Assertion(expression, __FILE__, __LINE__);
}

// The checks before the value joins its container: a field that cannot hold null, in a record.
framework::ModelOfTableRefer* checked(ValueContainer* container, framework::ModelOfTableRefer* model,
                                      const char* inRecord)
{
    // The order matters: the model is tested before nullable() is called on it, and the container
    // before asRecord().
    check(model != nullptr, "model");
    check(!model->nullable(), "!model->nullable()");
    Record* record = nullptr;
    check(container != nullptr && container->asRecord(record), inRecord);
    return model;
}

// Relies on checked() having passed for this container, since record is dereferenced without
// another test.
Record& holderOf(ValueContainer& container)
{
    Record* record = nullptr;
    container.asRecord(record);
    return *record;
}

}  // namespace

SuperValue::SuperValue(ValueContainer& container, framework::ModelOfTableRefer* model, Record& record)
    : Value(container, checked(&container, model, "container.inRecord(record)")), _record(&record)
{
    attach(holderOf(container));
}

SuperValue::SuperValue(ValueContainer* container, framework::ModelOfTableRefer* model, Record& record)
    : Value(container, checked(container, model, "container->inRecord(record)")), _record(&record)
{
    attach(holderOf(*container));
}

// The record is not touched here: it may be constructed after this value, with this value as its
// owner.
void SuperValue::attach(Record& holder) { holder.Record::Supers::add(this); }

SuperValue::~SuperValue() = default;

// The outer record, known from the supers list that attach() enters this value in.
Record* SuperValue::holder() const { return com::Contains<Record, SuperValue>::Item::parent(); }

framework::ModelOfTableRefer* SuperValue::referModel() const
{
    // The cast holds because both constructors accept no other kind of model.
    return static_cast<framework::ModelOfTableRefer*>(model());
}

void SuperValue::clear() { record().reset(); }

bool SuperValue::isNull() const { return record().isNew(); }

void SuperValue::setNull() { record().reset(); }

bool SuperValue::findContainerOfTable(ValueContainer*& container, const framework::ModelOfTable* table)
{
    return record().findContainerOfTable(container, table);
}

com::String SuperValue::displayText() const { return com::String::formatted("#%d", record().identity()); }

void SuperValue::bindColumn(odbc::Command& command, std::uint16_t& column) { record().bindColumns(command, column); }

void SuperValue::getData(odbc::Command& command, std::uint16_t& column) { record().readColumns(command, column); }

void SuperValue::makeAliases(const TableAlias& naming, com::String& candidate)
{
    // The record's own alias is compared first; its makeAliases() then continues with the
    // candidate as avoid() left it.
    record().tableAlias().avoid(naming, candidate);
    record().makeAliases(naming, candidate);
}

void SuperValue::bindParameter(odbc::Command& command, std::uint16_t& parameter)
{
    command.bindIntegerParameter(nextNumber(parameter), InputParameter, record().identityBuffer());
}

void SuperValue::assign(const Value& other)
{
    const SuperValue* as = nullptr;
    if ((as = dynamic_cast<SuperValue const*>(&other)) == nullptr)
        throw e::Assertion("(as=dynamic_cast<SuperValue const*>(&value))!=0", __FILE__, __LINE__);
    // The other value's identity is all that is taken from it; the fields come from load().
    record().load(as->record().identity());
}

void SuperValue::writeSelectColumn(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter)
{
    // A super contributes a join with the embedded record here, not one column of its own.
    record().writeSuperJoin(select, command, parameter);
}

com::String SuperValue::Face::title() const { return _super.referModel()->title(); }

framework::FrameworkType const& SuperValue::Face::valueType() const { return _super.referModel()->type(); }

void SuperValue::Face::setIdentity(int, framework::ModelOfTable*) { COM_NOT_WRITTEN_YET(); }

}  // namespace fabrication
