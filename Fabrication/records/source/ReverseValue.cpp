/*
 * Joins the rows that refer back to the container's row: the join compares the reference column of
 * the referring table with the container's [_identity]. The object is a value, holding the
 * identity of the referring row, and also a container of further values read from that same row.
 * Selecting, binding and fetching each take the own identity first and then walk the contained
 * values in one order, which keeps the column numbers in step with the select list. The alias is
 * asked for at construction, and the SQL written later qualifies the referring table's columns
 * with it.
 */
#include "records/ReverseValue.h"

#include "AtomText.h"

#include "core/comException.h"
#include "odbc/odbcCommand.h"
#include "records/Numbering.h"
#include "records/SqlSelect.h"
#include "records/Where.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableUnique.h"
#include "values/varVariable.h"

namespace fabrication {

namespace {

using atomtext::text;

// Called in the constructors' initialiser lists, so that a null model throws before the base class
// is built with it.
framework::ModelOfTableRefer* required(framework::ModelOfTableRefer* model)
{
    if (!model)
        throw e::Assertion("model", __FILE__, __LINE__);
    return model;
}

// No row of a third table refers to the row the reverse value found.
class WhereNotReferred : public WhereRule {
public:
    // Holds the value by reference, so the value has to outlive the rule.
    WhereNotReferred(ReverseValue& value, framework::ModelOfTableRefer* refer) : _value(value), _refer(refer) {}
    void write(com::String& out, odbc::Command&, std::uint16_t&, Where::Stack*& level) override
    {
        // The alias is read when the rule is written, not when it is made, so one changed by
        // makeAliases() in between is followed. The inner table is always [x], which keeps it
        // apart from the outer one even if both are the same table.
        level->beginCondition(out);
        out.appendFormat("not exists (select * from [%s] [x] where [x].[%s] = [%s].[_identity])",
                         text(_refer->table()->name()), text(_refer->name()), text(_value.alias()));
    }

private:
    ReverseValue& _value;
    framework::ModelOfTableRefer* _refer;
};

}  // namespace

ReverseValue::ReverseValue(ValueContainer& container, framework::ModelOfTableRefer* model,
                           framework::ModelOfTableUnique* unique)
    : Value(container, required(model)), _unique(unique)
{
    construct();
}

ReverseValue::ReverseValue(ValueContainer* container, framework::ModelOfTableRefer* model,
                           framework::ModelOfTableUnique* unique)
    : Value(container, required(model)), _unique(unique)
{
    construct();
}

void ReverseValue::construct()
{
    // The table joined is the one that owns the reference field, not the one the field points to.
    _joined.setTable(referringTable()->name());
    container()->makeAlias(_joined);
}

ReverseValue::~ReverseValue() = default;

framework::ModelOfTableRefer* ReverseValue::referModel() const
{
    // The cast holds because both constructors accept nothing but a ModelOfTableRefer.
    return static_cast<framework::ModelOfTableRefer*>(Value::model());
}

framework::ModelOfTable* ReverseValue::referringTable() const { return Value::model()->table(); }

var::Identity* ReverseValue::newIdentity() const { return var::Identity::create(_identity.value()); }

// Narrows the join to rows whose field equals the number. The test goes into the "on" clause, so
// under a left join a container's row without a match stays, with a null identity. A second call
// replaces the first condition.
void ReverseValue::setAndCondition(framework::ModelOfTableField* field, std::int32_t number)
{
    // writeOwnJoin() qualifies the field with the alias of the referring table, so a field of
    // another table would name a column that is not there.
    if (Value::model()->table() != field->table())
        throw e::Assertion("_model->table()==andModel->table()", __FILE__, __LINE__);
    _andField = field;
    _andNumber = number;
}

void ReverseValue::whereNotExists(framework::ModelOfTableRefer* refer)
{
    if (!refer)
        throw e::Assertion("refer", __FILE__, __LINE__);
    // The rule compares the reference with the [_identity] of the referring table, which makes
    // sense only for a reference to that table.
    if (refer->refer() != referringTable())
        throw e::Assertion("refer->refer()==base.model()->table()", __FILE__, __LINE__);
    Where* where = nullptr;
    if (!container()->asWhere(where))
        return;
    where->addRule(new WhereNotReferred(*this, refer));
}

void ReverseValue::writeSummary(SummaryWriter& writer) { writer.writeValue(*this); }

framework::FrameworkValue* ReverseValue::frameworkValue() { COM_NOT_WRITTEN_YET(); }

void ReverseValue::clear()
{
    _identity.setNull();
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->clear();
}

void ReverseValue::setNull()
{
    _identity.setNull();
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->setNull();
}

bool ReverseValue::containsValue(const Value* value) const
{
    return value == this || ValueContainer::containsValue(value);
}

// This value answers for its own table before the contained ones are asked, so the outermost match
// wins.
bool ReverseValue::findContainerOfTable(ValueContainer*& container, const framework::ModelOfTable* table)
{
    if (table == referringTable()) {
        container = this;
        return true;
    }
    return findContainerOfTableInValues(container, table);
}

// The reference field finds this value itself, although what it holds is the identity of the
// referring row and not the content of that field.
bool ReverseValue::findValue(Value*& value, const framework::ModelOfTableField* model)
{
    if (model == Value::model()) {
        value = this;
        return true;
    }
    return ValueContainer::findValue(value, model);
}

com::String ReverseValue::displayText() const
{
    return _identity.isNull() ? com::String() : com::String::formatted("#%d", _identity.value());
}

// The order has to be that of writeSelectColumn(): own identity, then the contained values. Memory
// values are passed over and use up no column number.
void ReverseValue::bindColumn(odbc::Command& command, std::uint16_t& column)
{
    command.bindInteger(nextNumber(column), _identity);
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        if (!value->isMemory())
            value->bindColumn(command, column);
}

void ReverseValue::bindColumnIfSelected(odbc::Command& command, const SelectedValues& selected, std::uint16_t& column)
{
    if (selected.contains(this))
        command.bindInteger(nextNumber(column), _identity);
    // The walk goes on even if this value is not selected, since a contained one may be selected
    // by itself.
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->bindColumnIfSelected(command, selected, column);
}

void ReverseValue::getData(odbc::Command& command, std::uint16_t& column)
{
    command.getInteger(nextNumber(column), _identity);
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        if (!value->isMemory())
            value->getData(command, column);
}

void ReverseValue::makeAliases(const TableAlias& naming, com::String& candidate)
{
    _joined.avoid(naming, candidate);
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->makeAliases(naming, candidate);
}

void ReverseValue::bindParameter(odbc::Command& command, std::uint16_t& parameter)
{
    command.bindIntegerParameter(nextNumber(parameter), InputParameter, _identity);
}

// Values are matched by their field and not by position, so the source may hold them in another
// order or hold more of them. A field the source lacks throws.
void ReverseValue::assign(const Value& value)
{
    const auto* as = dynamic_cast<const ReverseValue*>(&value);
    if (as == nullptr)
        throw e::Assertion("(as=dynamic_cast<ReverseValue const*>(&value))!=0", __FILE__, __LINE__);
    _identity.assign(as->_identity);
    Values::Iterate walk(this);
    while (Value* each = walk.next()) {
        Value* from = nullptr;
        if (!const_cast<ReverseValue*>(as)->findValue(from, each->model()))
            throw e::Assertion("Reverse value not found in ReverseValue::assign()", __FILE__, __LINE__);
        each->assign(*from);
    }
}

// One optional step makes the rest optional: if the container is itself left joined, an inner join
// from it would drop the very rows that the left join kept.
bool ReverseValue::isExtension() const { return outer || referModel()->nullable() || container()->isExtension(); }

com::Atom* ReverseValue::identityColumn() const
{
    static com::Atom* atom = com::Atom::intern("_identity");
    return atom;
}

// For table T with alias T2, reference column C and holder H the text is " left join [T] [T2] on
// [T2].[C] = [H].[_identity]"; without an alias of its own the table is written once.
void ReverseValue::writeOwnJoin(SqlSelect& select)
{
    const char* table = text(_joined.table());
    const char* alias = text(_joined.alias());
    const char* column = text(name());
    const char* holder = text(container()->alias());
    const char* kind = isExtension() ? "left" : "inner";
    com::String join;
    if (_joined.isAliased())
        join.format(" %s join [%s] [%s] on [%s].[%s] = [%s].[_identity]", kind, table, alias, alias, column, holder);
    else
        join.format(" %s join [%s] on [%s].[%s] = [%s].[_identity]", kind, table, table, column, holder);
    // With a unique key given, its other fields must be null in the joined row. For a key of C and
    // D, where C is this value's reference, " and [T2].[D] is null" is added.
    if (_unique) {
        framework::ModelOfTableUnique::Fields::Iterate fields(_unique);
        while (framework::ModelOfTableUniqueField* each = fields.next())
            if (each->field() != Value::model())
                join.appendFormat(" and [%s].[%s] is null", alias, text(each->field()->name()));
    }
    if (_andField)
        join.appendFormat(" and [%s].[%s] = %d", alias, text(_andField->name()), _andNumber);
    // Passed through "%s" so that a percent sign in a name is not read as a format. A join added
    // this way carries no alias, so joinsAreToOne() then answers false.
    select.addJoin("%s", join.text());
}

void ReverseValue::writeJoin(SqlSelect& select)
{
    // Comes before the contained values' joins, because those may name this join's alias.
    writeOwnJoin(select);
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->writeJoin(select);
}

void ReverseValue::writeSelectColumnIfSelected(SqlSelect& select, const SelectedValues& selected)
{
    if (selected.contains(this))
        select.addColumn(", [%s].[_identity]", text(_joined.alias()));
    // Written even if the identity is not selected, since contained values may be and need the
    // table. Asking for the same join twice does no harm: SqlSelect keeps one of equal text.
    writeOwnJoin(select);
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->writeSelectColumnIfSelected(select, selected);
}

void ReverseValue::writeGroupByIfSelected(SqlSelect& select, const SelectedValues& selected, bool& first)
{
    Value::writeGroupByIfSelected(select, selected, first);
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->writeGroupByIfSelected(select, selected, first);
}

void ReverseValue::writeSelectColumn(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter)
{
    select.addColumn(", [%s].[_identity]", text(_joined.alias()));
    writeOwnJoin(select);
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->writeSelectColumn(select, command, parameter);
}

}  // namespace fabrication
