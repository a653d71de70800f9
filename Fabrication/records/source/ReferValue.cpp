/*
 * Holds a reference to a row of another table: the row's identity and, nested as values, the
 * columns of that row which are wanted with it. The nested values are filled by a join in the
 * holder's select, by a select of their own on identity or on matching values, or by copying from
 * another container. Selects and the methods that read their results must keep one column order,
 * the reference's identity first and then the nested values in list order. The alias in _joined
 * names the referred table in all of these.
 */
#include "records/ReferValue.h"

#include "ApplicationQuery.h"
#include "AtomText.h"
#include "records/Display.h"

#include "odbc/odbcCommand.h"
#include "records/Numbering.h"
#include "records/Record.h"
#include "records/SqlSelect.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableRefer.h"
#include "values/varVariable.h"

namespace fabrication {

namespace {

using atomtext::text;

}  // namespace

ReferValue::ReferValue(ValueContainer& container, framework::ModelOfTableRefer* model) : RestrictValue(container, model)
{
    construct();
}

ReferValue::ReferValue(ValueContainer* container, framework::ModelOfTableRefer* model) : RestrictValue(container, model)
{
    construct();
}

// Called from the constructor bodies because referTable reads the model that the base class has
// stored by then.
void ReferValue::construct()
{
    _joined.setTable(referTable()->name());
    container()->makeAlias(_joined);
}

ReferValue::~ReferValue() = default;

// The cast holds because both constructors accept only a ModelOfTableRefer.
framework::ModelOfTableRefer* ReferValue::referModel() const
{
    return static_cast<framework::ModelOfTableRefer*>(Value::model());
}

framework::ModelOfTable* ReferValue::referTable() const { return referModel()->refer(); }

// Differs from setNull in what it asks of the nested values: each is cleared in its own way rather
// than made null.
void ReferValue::clear()
{
    _identity.setNull();
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->clear();
}

void ReferValue::setNull()
{
    _identity.setNull();
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->setNull();
}

// Shows the identity and not a nested value: 12 gives "#12", and null gives the text the model has
// for it.
com::String ReferValue::displayText() const
{
    if (_identity.isNull())
        return referModel()->nullDisplay();
    return com::String::formatted("#%d", _identity.value());
}

// Copies from a record or from another reference; a new source has no stored row to point to, so
// the reference becomes null. The source must hold each field nested here, looked up by model:
// with name and city nested, a source holding only name throws.
void ReferValue::set(ValueContainer& source)
{
    if (source.isNew()) {
        setNull();
        return;
    }
    _identity.set(source.identity());
    Values::Iterate walk(this);
    while (Value* value = walk.next()) {
        Value* from = nullptr;
        if (!source.findValue(from, value->model())) {
            e::Assertion failure("Refer value not found in ReferValue::set()", __FILE__, __LINE__);
            failure.add(" - Table: %s", text(value->model()->table()->name()));
            failure.add(" - Field: %s", text(value->name()));
            throw failure;
        }
        value->assign(*from);
    }
}

// Refused when there are nested values, since these would go on showing the row of the former
// identity.
void ReferValue::setIdentity(std::int32_t identity)
{
    if (holdsValues())
        throw e::Assertion("Values::isEmpty()", __FILE__, __LINE__);
    _identity.setOrNull(identity);
}

// `changed` is set to true but never back to false, so one flag can gather the outcome of several
// calls.
void ReferValue::setIdentityIfChanged(std::int32_t identity, bool& changed)
{
    if (holdsValues())
        throw e::Assertion("Values::isEmpty()", __FILE__, __LINE__);
    if (_identity.value() == identity)
        return;
    _identity.setOrNull(identity);
    changed = true;
}

// Sets the identity without looking at nested values, which stay as they are; bringing them in
// line is left to the caller.
void ReferValue::storeIdentity(std::int32_t identity) { _identity.setOrNull(identity); }

var::Identity* ReferValue::newIdentity() const { return var::Identity::create(_identity.value()); }

// The tables are compared too, because identity 5 in one table is a different row from 5 in
// another.
bool ReferValue::sameAs(const ReferValue& other) const
{
    return referTable() == other.referTable() && _identity.equals(other._identity);
}

bool ReferValue::refersTo(const Record& record) const
{
    return record.tableModel() == referTable() && _identity.equals(record.identityBuffer());
}

// Writes everything up to the from clause and leaves the condition to the callers. The identity
// comes from the referred table itself, as the holder is not part of this select.
void ReferValue::writeReferredSelect(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter)
{
    select.setHeadFormat(1, "select [%s].[_identity]", text(_joined.alias()));
    writeInnerColumns(select, command, parameter);
    if (_joined.isAliased())
        select.fromAliased(_joined.table(), _joined.alias());
    else
        select.from(_joined.table());
}

// Follows the column order of writeReferredSelect, identity first.
void ReferValue::readReferred(odbc::Command& command)
{
    std::uint16_t column = 0;
    getPlainData(command, column);
    getInnerData(command, column);
}

// Returns false when there is no such row, and then leaves the identity and nested values as they
// were. The counter runs on from the nested columns: if these took one parameter, the identity is
// bound as the second, matching the place of its mark in the text.
bool ReferValue::selectReferred(odbc::Command* command, std::int32_t identity)
{
    SqlSelect select(false);
    std::uint16_t parameter = 0;
    writeReferredSelect(select, *command, parameter);
    select.appendText(" where [%s].[_identity] = ?", text(_joined.alias()));
    odbc::Integer wanted(identity);
    command->bindIntegerParameter(nextNumber(parameter), InputParameter, wanted);
    // A rule reads the referred row for each row a save writes: prepared once a connection.
    command->executeRepeated(select.text());
    if (!command->fetch()) {
        command->reset();
        return false;
    }
    readReferred(*command);
    command->reset();
    return true;
}

// Runs on the application's query command; code inside a transaction passes its own command to
// selectReferred instead.
bool ReferValue::loadReferred(std::int32_t identity)
{
    com::AutoreleaseScope scope;
    return selectReferred(applicationQueryCommand(), identity);
}

void ReferValue::reloadReferred()
{
    if (!_identity.isNull())
        loadReferred(_identity.value());
}

// A null reference counts as success, as there is nothing to read. False means that an identity is
// set but its row was not found.
bool ReferValue::selectReferredIfSet(odbc::Command* command)
{
    return _identity.isNull() || selectReferred(command, _identity.value());
}

// Returns true only for exactly one match. No row gives false and leaves the reference as it was;
// two or more give false and set it to null, so an ambiguous match is never taken.
bool ReferValue::selectByValueList(odbc::Command* command, Value* const* values, int count)
{
    SqlSelect select(false);
    std::uint16_t parameter = 0;
    writeReferredSelect(select, *command, parameter);
    for (int i = 0; i < count; ++i) {
        // Binding and adding the condition go in the same order, so that parameter numbers and
        // question marks agree.
        values[i]->bindParameter(*command, parameter);
        select.appendText(i == 0 ? " where [%s].[%s] = ?" : " and [%s].[%s] = ?", text(_joined.alias()),
                          text(values[i]->name()));
    }
    // Two rows at most: enough to tell one match from several.
    command->executeLimited(select.text(), 2, 0);
    if (!command->fetch()) {
        command->reset();
        return false;
    }
    // Read before the second fetch, which moves the command off the first row. That is why the
    // values have to be made null again when a second row turns up.
    readReferred(*command);
    bool several = command->fetch();
    command->reset();
    if (several)
        setNull();
    return !several;
}

bool ReferValue::selectByValue(odbc::Command* command, Value& value)
{
    Value* values[] = {&value};
    return selectByValueList(command, values, 1);
}

bool ReferValue::selectByValues2(odbc::Command* command, Value& value, Value& value2)
{
    Value* values[] = {&value, &value2};
    return selectByValueList(command, values, 2);
}

bool ReferValue::loadByValue(Value& value)
{
    com::AutoreleaseScope scope;
    return selectByValue(applicationQueryCommand(), value);
}

bool ReferValue::loadByValues2(Value& value, Value& value2)
{
    com::AutoreleaseScope scope;
    return selectByValues2(applicationQueryCommand(), value, value2);
}

// Saves a query when the caller already knows the text to show: if `display` is the only nested
// value and takes a string, identity and text are set directly and the row's existence is not
// checked. Otherwise the row is loaded and `text` goes unused.
bool ReferValue::setWithText(std::int32_t identity, Value& display, const com::String& text)
{
    // A text value carries its face as a second base.
    auto* face = dynamic_cast<framework::FrameworkValueString*>(&display);
    // Being both first and last means that it is the only nested value, so no other is left with
    // data of the former row.
    if (!face || Values::first() != &display || Values::last() != &display)
        return loadReferred(identity);
    _identity.setOrNull(identity);
    face->setString(text);
    return true;
}

// An empty text writes nothing, not even the space that sets the prefix apart.
void ReferValue::writeIdentifierPrefix(Display& display, const Value& text)
{
    com::String shown = text.displayText();
    if (shown.isEmpty())
        return;
    display.boldText(shown);
    display.text(" ");
}

void ReferValue::writeSummary(SummaryWriter& writer) { writer.writeValue(*this); }

// The reference counts as containing itself, so a search for its own field and one for a nested
// value both succeed.
bool ReferValue::containsValue(const Value* value) const
{
    return value == this || ValueContainer::containsValue(value);
}

// Looks here before going into the nested values, so the reference nearest to the caller wins when
// several lead to the same table.
bool ReferValue::findContainerOfTable(ValueContainer*& container, const framework::ModelOfTable* table)
{
    if (table == referTable()) {
        container = this;
        return true;
    }
    return findContainerOfTableInValues(container, table);
}

bool ReferValue::findReferTo(ReferValue*& refer, const framework::ModelOfTable* table)
{
    if (table == referTable()) {
        refer = this;
        return true;
    }
    return findReferToInValues(refer, table);
}

bool ReferValue::findValue(Value*& value, const framework::ModelOfTableField* model)
{
    if (model == Value::model()) {
        value = this;
        return true;
    }
    return ValueContainer::findValue(value, model);
}

// Binds in the order in which writeSelectColumn writes: the holder's column with the identity,
// then the nested values. Memory values are passed over without taking a column number.
void ReferValue::bindColumn(odbc::Command& command, std::uint16_t& column)
{
    command.bindInteger(nextNumber(column), _identity);
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        if (!value->isMemory())
            value->bindColumn(command, column);
}

// The nested values are asked even when the reference itself is not selected, since one of them
// can be selected alone.
void ReferValue::bindColumnIfSelected(odbc::Command& command, const SelectedValues& selected, std::uint16_t& column)
{
    if (selected.contains(this))
        command.bindInteger(nextNumber(column), _identity);
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->bindColumnIfSelected(command, selected, column);
}

// Reads from the row just fetched, whereas bindColumn names the buffers for later fetches.
void ReferValue::getPlainData(odbc::Command& command, std::uint16_t& column)
{
    command.getInteger(nextNumber(column), _identity);
}

void ReferValue::getInnerData(odbc::Command& command, std::uint16_t& column)
{
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        if (!value->isMemory())
            value->getData(command, column);
}

void ReferValue::getData(odbc::Command& command, std::uint16_t& column)
{
    getPlainData(command, column);
    getInnerData(command, column);
}

// The nested references get their turn as well, since each brings a joined table with an alias of
// its own.
void ReferValue::makeAliases(const TableAlias& naming, com::String& candidate)
{
    _joined.avoid(naming, candidate);
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->makeAliases(naming, candidate);
}

void ReferValue::bindParameter(odbc::Command& command, std::uint16_t& parameter)
{
    command.bindIntegerParameter(nextNumber(parameter), InputParameter, _identity);
}

// Refuses a value that is not a reference. The const is cast away only because set takes a plain
// container; set reads from its source. Nested references come through here again, so a whole tree
// of values is copied.
void ReferValue::assign(const Value& value)
{
    const ReferValue* as = nullptr;
    if ((as = dynamic_cast<ReferValue const*>(&value)) == nullptr)
        throw e::Assertion("(as=dynamic_cast<ReferValue const*>(&value))!=0", __FILE__, __LINE__);
    set(const_cast<ReferValue&>(*as));
}

void ReferValue::writeOwnJoin(SqlSelect& select)
{
    const char* table = text(_joined.table());
    const char* alias = text(_joined.alias());
    const char* holder = text(container()->alias());
    const char* column = text(name());
    // An outer join to the referred row's identity adds no row and drops none, nor does an inner
    // one on a required reference (the database keeps its foreign key); a right join keeps the
    // referred rows without a holder, so a count needs it.
    if (rightJoin) {
        if (_joined.isAliased())
            select.addJoin(" right join [%s] [%s] on [%s].[_identity] = [%s].[%s]", table, alias, alias, holder,
                           column);
        else
            select.addJoin(" right join [%s] on [%s].[_identity] = [%s].[%s]", table, table, holder, column);
        return;
    }
    // An inner join would drop the holder's row when the reference is null: an order without a
    // customer would vanish from the list.
    const char* kind = isExtension() || leftJoin ? "left" : "inner";
    if (_joined.isAliased()) {
        // With table City, alias c2, holder Order and column city this gives " left join [City]
        // [c2] on [c2].[_identity] = [Order].[city]". The alias lets two references to one table
        // stand in the same select.
        select.addOptionalJoin(_joined.alias(), " %s join [%s] [%s] on [%s].[_identity] = [%s].[%s]", kind, table,
                               alias, alias, holder, column);
    } else {
        select.addOptionalJoin(_joined.table(), " %s join [%s] on [%s].[_identity] = [%s].[%s]", kind, table, table,
                               holder, column);
    }
}

void ReferValue::writeJoin(SqlSelect& select)
{
    // The identity lies in the holder's own column, so without nested values the referred table is
    // not needed.
    if (!holdsValues())
        return;
    // Must precede the nested joins, whose conditions name this alias as their holder.
    writeOwnJoin(select);
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->writeJoin(select);
}

void ReferValue::writeSelectColumnIfSelected(SqlSelect& select, const SelectedValues& selected)
{
    Value::writeSelectColumnIfSelected(select, selected);
    if (!holdsValues())
        return;
    // Written whether or not a nested value is selected, ahead of the columns that may use its
    // alias.
    writeOwnJoin(select);
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->writeSelectColumnIfSelected(select, selected);
}

// `first` is passed on through the walk, so nested values continue the same list instead of
// starting a new one. No join is written here; writeSelectColumnIfSelected does that.
void ReferValue::writeGroupByIfSelected(SqlSelect& select, const SelectedValues& selected, bool& first)
{
    Value::writeGroupByIfSelected(select, selected, first);
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->writeGroupByIfSelected(select, selected, first);
}

void ReferValue::writePlainColumn(SqlSelect& select)
{
    if (!isMemory())
        select.addColumn(", [%s].[%s]", text(tableAlias()), text(name()));
}

// Writes only the nested columns. writeReferredSelect needs them without the join, because there
// the referred table is the from clause itself.
void ReferValue::writeInnerColumns(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter)
{
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->writeSelectColumn(select, command, parameter);
}

// The plain column comes first because bindColumn and getData take the identity before the nested
// values.
void ReferValue::writeSelectColumn(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter)
{
    writePlainColumn(select);
    if (!holdsValues())
        return;
    writeOwnJoin(select);
    writeInnerColumns(select, command, parameter);
}

void ReferValue::makeAlias(TableAlias& alias) { container()->makeAlias(alias); }

bool ReferValue::asQuery(Query*& query) { return container()->asQuery(query); }

// Unlike the query and where lookups this does not go on to the container: a reference never
// passes for the record that holds it.
bool ReferValue::asRecord(Record*&) { return false; }

bool ReferValue::asWhere(Where*& where) { return container()->asWhere(where); }

// Being optional is inherited: a required reference inside an optional one is joined with a left
// join too, since its holder's columns are null when the outer reference is.
bool ReferValue::isExtension() const { return referModel()->nullable() || container()->isExtension(); }

// Interned on the first call and shared by all references afterwards.
com::Atom* ReferValue::identityColumn() const
{
    static com::Atom* atom = com::Atom::intern("_identity");
    return atom;
}

// The Face methods ask the reference's model at each call and keep no copy of its settings.
bool ReferValue::Face::nullable() const { return _refer.referModel()->nullable(); }

com::String ReferValue::Face::title() const { return _refer.referModel()->title(); }

framework::FrameworkType const& ReferValue::Face::valueType() const { return _refer.referModel()->type(); }

void ReferValue::Face::setIdentity(int, framework::ModelOfTable*) { COM_NOT_WRITTEN_YET(); }

}  // namespace fabrication
