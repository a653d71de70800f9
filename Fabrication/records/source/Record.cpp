#include "records/Record.h"

#include "core/comObject.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcException.h"
#include "records/Numbering.h"
#include "records/SqlSelect.h"
#include "records/SuperValue.h"
#include "schema/ModelOfTable.h"

namespace fabrication {

namespace {

com::Atom* identityAtom()
{
    static com::Atom* atom = com::Atom::intern("_identity");
    return atom;
}

const char* text(const com::Atom* atom) { return com::Atom::text(atom); }

}  // namespace

Record::Record(framework::ModelOfTable* model) : _model(model)
{
    COM_ASSERT(model);
    _alias.setTable(model->name());
}

Record::Record(framework::ModelOfTable* model, SuperValue* owner) : _model(model), _owner(owner)
{
    COM_ASSERT(model);
    _alias.setTable(model->name());
    if (owner)
        owner->container()->makeAlias(_alias);
}

Record::~Record() = default;

bool Record::findContainerOfTable(ValueContainer*& container, const framework::ModelOfTable* table)
{
    if (table == _model) {
        container = this;
        return true;
    }
    return findContainerOfTableInValues(container, table);
}

bool Record::asQuery(Query*&) { return false; }

bool Record::asRecord(Record*& record)
{
    record = this;
    return true;
}

bool Record::asWhere(Where*&) { return false; }

com::Atom* Record::identityColumn() const { return identityAtom(); }

void Record::makeAlias(TableAlias& alias)
{
    if (_owner) {
        _owner->container()->makeAlias(alias);
        return;
    }
    com::String candidate;
    candidate.setText(text(alias.table()));
    if (alias.table() == _alias.table())
        candidate.appendCharacter('1');
    makeAliases(alias, candidate);
    alias.setAlias(candidate);
}

void Record::makeAliases(const TableAlias& naming, com::String& candidate)
{
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->makeAliases(naming, candidate);
}

void Record::beforeSave(odbc::Transaction&) {}

void Record::afterSave(odbc::Transaction&) {}

void Record::rollback()
{
    _present = _savedPresent;
    _identity.assign(_savedIdentity);
    _rowVersion.assign(_savedRowVersion);
}

bool Record::hasTimestamps() const { return _model->createdField() != nullptr; }

bool Record::isSingleton() const { return _model->isSingleton(); }

void Record::join(odbc::Transaction& transaction)
{
    if (!transaction.add(this))
        return;
    _savedPresent = _present;
    _savedIdentity.assign(_identity);
    _savedRowVersion.assign(_rowVersion);
}

void Record::saveWith(odbc::Transaction& transaction, int updateMode, int touchModified)
{
    join(transaction);
    beforeSave(transaction);
    Supers::Iterate supers(this);
    while (SuperValue* super = supers.next())
        super->record().saveWith(transaction, updateMode, touchModified);
    odbc::Command& command = *transaction.command();
    if (_identity.isNull())
        insert(command);
    else
        update(command, updateMode, touchModified);
    afterSave(transaction);
}

void Record::remove(odbc::Transaction& transaction)
{
    join(transaction);
    if (!_identity.isNull())
        deleteRow(*transaction.command());
    reset();
}

void Record::updateValue(odbc::Transaction& transaction, Value& value)
{
    COM_ASSERT(!_identity.isNull());
    COM_ASSERT(containsValue(&value));
    COM_ASSERT(!value.model()->immutable());
    join(transaction);
    updateValueRow(*transaction.command(), value);
}

void Record::insert(odbc::Command& command, odbc::Integer* containerIdentity,
                    const framework::ModelOfTableField* containerField)
{
    Values::Iterate before(this);
    while (Value* value = before.next())
        value->beforeInsert(command);
    com::String tableText;
    tableText.setAtom(table());
    bool issuedBefore = command.nextIdentity(tableText, _identity);
    std::uint16_t parameter = 0;
    com::String sql;
    writeInsert(sql, command, parameter, issuedBefore, containerIdentity, containerField);
    command.execute(sql);
    command.resetParameters();
    if (!issuedBefore)
        command.lastIdentity(tableText, _identity);
    _rowVersion.set(1);
    Values::Iterate after(this);
    while (Value* value = after.next())
        value->afterInsert(command);
}

void Record::writeInsert(com::String& sql, odbc::Command& command, std::uint16_t& parameter, bool issuedBefore,
                         odbc::Integer* containerIdentity, const framework::ModelOfTableField* containerField)
{
    bool timestamps = hasTimestamps();
    bool singleton = isSingleton();
    sql.format("insert into [%s] ([_ordinal]", text(table()));
    if (timestamps)
        sql.appendText(", [_created], [_modified]");
    if (singleton)
        sql.appendText(", [_singleton]");
    if (issuedBefore) {
        command.bindIntegerParameter(nextNumber(parameter), InputParameter, _identity);
        sql.appendText(", [_identity]");
    }
    if (containerField) {
        command.bindIntegerParameter(nextNumber(parameter), InputParameter, *containerIdentity);
        sql.appendFormat(", [%s]", text(containerField->name()));
    }
    Values::Iterate columns(this);
    while (Value* value = columns.next())
        value->writeInsertColumn(sql, command, parameter);

    sql.appendText(") values (1");
    if (timestamps)
        sql.appendText(", CURRENT_TIMESTAMP, CURRENT_TIMESTAMP");
    if (singleton)
        sql.appendText(", 0");
    if (issuedBefore)
        sql.appendText(", ?");
    if (containerField)
        sql.appendText(", ?");
    Values::Iterate values(this);
    while (Value* value = values.next())
        value->writeInsertValue(sql);
    sql.appendText(")");
}

bool Record::readCurrentVersion(odbc::Command& command, odbc::Integer& version)
{
    std::uint16_t parameter = 0;
    command.bindIntegerParameter(nextNumber(parameter), InputParameter, _identity);
    command.execute(com::String::formatted("select [_ordinal] from [%s] where [_identity] = ?", text(table())));
    bool found = command.fetch();
    if (found)
        command.getInteger(1, version);
    command.reset();
    return found;
}

void Record::writeUpdate(com::String& sql, odbc::Command& command, std::uint16_t& parameter, int updateMode,
                         int touchModified)
{
    sql.format("update [%s] set [_ordinal] = [_ordinal] + 1", text(table()));
    if (hasTimestamps() && touchModified == 1)
        sql.appendText(", [_modified] = CURRENT_TIMESTAMP");
    Values::Iterate walk(this);
    while (Value* value = walk.next()) {
        if (updateMode != 1 && value->model() && value->model()->immutable() && !value->writeImmutable())
            continue;
        value->writeUpdateColumn(sql, command, parameter);
    }
    writeVersionTest(sql, command, parameter);
}

void Record::writeVersionTest(com::String& sql, odbc::Command& command, std::uint16_t& parameter)
{
    sql.appendText(" where [_identity] = ? and [_ordinal] = ?");
    command.bindIntegerParameter(nextNumber(parameter), InputParameter, _identity);
    command.bindIntegerParameter(nextNumber(parameter), InputParameter, _rowVersion);
}

void Record::update(odbc::Command& command, int updateMode, int touchModified)
{
    std::uint16_t parameter = 0;
    com::String sql;
    writeUpdate(sql, command, parameter, updateMode, touchModified);
    runVersionedUpdate(command, sql);
}

void Record::runVersionedUpdate(odbc::Command& command, const com::String& sql)
{
    bool nothingChanged = false;
    command.executeDirect(sql, nothingChanged);
    command.resetParameters();
    if (nothingChanged) {
        odbc::Integer current;
        if (readCurrentVersion(command, current))
            throw e::RecordHasChanged();
        throw e::RecordNotFound();
    }
    _rowVersion.set(_rowVersion.value() + 1);
}

void Record::writeUpdateValue(com::String& sql, odbc::Command& command, std::uint16_t& parameter, Value& value)
{
    sql.format("update [%s] set [_ordinal] = [_ordinal] + 1", text(table()));
    value.writeUpdateColumn(sql, command, parameter);
    writeVersionTest(sql, command, parameter);
}

void Record::updateValueRow(odbc::Command& command, Value& value)
{
    std::uint16_t parameter = 0;
    com::String sql;
    writeUpdateValue(sql, command, parameter, value);
    runVersionedUpdate(command, sql);
}

void Record::writeDelete(com::String& sql, odbc::Command& command, std::uint16_t& parameter)
{
    command.bindIntegerParameter(nextNumber(parameter), InputParameter, _identity);
    if (_rowVersion.isNull()) {
        sql.format("delete from [%s] where [_identity]=?", text(table()));
    } else {
        command.bindIntegerParameter(nextNumber(parameter), InputParameter, _rowVersion);
        sql.format("delete from [%s] where [_identity]=? and [_ordinal]=?", text(table()));
    }
}

void Record::deleteRow(odbc::Command& command)
{
    std::uint16_t parameter = 0;
    com::String sql;
    writeDelete(sql, command, parameter);
    bool nothingChanged = false;
    command.executeDirect(sql, nothingChanged);
    command.resetParametersQuietly();
    if (!nothingChanged)
        return;
    parameter = 0;
    command.bindIntegerParameter(nextNumber(parameter), InputParameter, _identity);
    command.execute(com::String::formatted("select [_ordinal] from [%s] where [_identity]=?", text(table())));
    if (command.fetch()) {
        command.getInteger(1, _rowVersion);
        command.resetQuietly();
        throw e::RecordHasChanged();
    }
    // Someone else deleted the row first: it is gone, as asked.
    command.resetQuietly();
}

void Record::reset()
{
    _identity.setNull();
    _rowVersion.setNull();
    _present = false;
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->clear();
}

void Record::makeNew(bool present)
{
    _identity.setNull();
    _rowVersion.setNull();
    _present = present;
}

void Record::assign(Record& as) { assignFrom(as, true); }

void Record::assignCommon(Record& as) { assignFrom(as, false); }

void Record::assignFrom(Record& as, bool everyValue)
{
    COM_ASSERT(_model == as._model);
    _present = as._present;
    _identity.assign(as._identity);
    _rowVersion.assign(as._rowVersion);
    Values::Iterate walk(this);
    while (Value* value = walk.next()) {
        Value* valueAs = nullptr;
        if (everyValue)
            COM_ASSERT(as.findValue(valueAs, value->model()));
        else if (!as.findValue(valueAs, value->model()))
            continue;
        value->assign(*valueAs);
    }
}

void Record::writeSelectColumns(SqlSelect& select, odbc::Command& command, std::uint16_t& column)
{
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        value->writeSelectColumn(select, command, column);
}

void Record::readColumns(odbc::Command& command, std::uint16_t& column)
{
    command.getInteger(nextNumber(column), _identity);
    command.getInteger(nextNumber(column), _rowVersion);
    _present = !_identity.isNull();
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        if (!value->isMemory())
            value->getData(command, column);
}

void Record::bindColumns(odbc::Command& command, std::uint16_t& column)
{
    command.bindInteger(nextNumber(column), _identity);
    command.bindInteger(nextNumber(column), _rowVersion);
    Values::Iterate walk(this);
    while (Value* value = walk.next())
        if (!value->isMemory())
            value->bindColumn(command, column);
}

}  // namespace fabrication
