#include "creation/IdentifierCounter.h"

#include <cctype>
#include <cstring>
#include <vector>

#include "core/comException.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "schema/Framework.h"
#include "schema/FrameworkIdentifier.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableVariable.h"

namespace framework {

IdentifierCounter::IdentifierCounter(FrameworkIdentifier* identifier, int columnLength)
    : _identifier(identifier), _columnLength(columnLength)
{
    _name.setString(identifier->name());
}

IdentifierCounter::~IdentifierCounter() = default;

// ---------------------------------------------------------------------------------------------
// The format language

void IdentifierCounter::compose(const com::String& format, std::int32_t previous, const com::String& base, int limit,
                                com::String& out)
{
    const char* text = format.text();
    int width = 0;
    for (const char* p = text; *p; ++p)
        if (*p == '#')
            ++width;
    int length = format.length();
    bool open = length > 0 && text[length - 1] == '#';
    com::String digits = com::String::formatted("%0*d", width, previous + 1);
    if (!open && digits.length() != width)
        throw e::Assertion("digits.length()==count", __FILE__, __LINE__);
    com::String composed;
    const char* rest = text;
    if (*rest == '@') {
        composed.append(base);
        ++rest;
    }
    const char* digit = digits.text();
    for (; *rest; ++rest)
        composed.appendCharacter(*rest == '#' ? *digit++ : *rest);
    composed.appendText(digit);
    if (limit > 0 && composed.length() > limit) {
        e::Failure failure("The identifier is longer than its field");
        failure.add(" - Identifier: %s", composed.text());
        failure.add(" - Length: %d", limit);
        throw failure;
    }
    out = composed;
}

bool IdentifierCounter::matchExisting(const char* format, const char* base, const char* identifier, std::int32_t& value)
{
    if (*format != '@')
        throw e::Assertion("*format=='@'", __FILE__, __LINE__);
    if (!base || !*base)
        throw e::Assertion("*base!=0", __FILE__, __LINE__);
    if (!identifier)
        return false;
    size_t baseLength = std::strlen(base);
    if (std::strncmp(identifier, base, baseLength) != 0)
        return false;
    const char* rest = identifier + baseLength;
    std::int64_t number = 0;
    const char* f = format + 1;
    for (; *f; ++f, ++rest) {
        if (!*rest)
            return false;
        if (*f == '#') {
            if (!std::isdigit(static_cast<unsigned char>(*rest)))
                return false;
            number = number * 10 + (*rest - '0');
        } else if (*f != *rest) {
            return false;
        }
        if (number > INT32_MAX)
            return false;
    }
    bool open = f != format + 1 && f[-1] == '#';
    for (; *rest; ++rest) {
        if (!open || !std::isdigit(static_cast<unsigned char>(*rest)))
            return false;
        number = number * 10 + (*rest - '0');
        if (number > INT32_MAX)
            return false;
    }
    value = std::int32_t(number);
    return true;
}

// ---------------------------------------------------------------------------------------------
// The row

void IdentifierCounter::read(odbc::Command* command, bool locking)
{
    _ordinal.setNull();
    _isEnabled.set(0);
    // A locking read sees what other takers committed, also under repeatable read.
    std::int32_t kind = command->dbmsKind();
    const char* hint = locking && kind == odbc::SqlServer ? " with (updlock)" : "";
    com::String sql = com::String::formatted(
        "select A.[_ordinal], A.[_identity], A.[format], A.[previous], A.[isEnabled], A.[share], B.[_ordinal], "
        "B.[format], B.[previous], B.[isEnabled] from [FrameworkIdentifier] A%s left join [FrameworkIdentifier] "
        "B%s on B.[name] = A.[share] where A.[name] = ?",
        hint, hint);
    if (locking && kind == odbc::MySql)
        sql.appendText(" for update");
    else if (locking && kind == odbc::PostgreSql)
        sql.appendText(" for update of A");
    odbc::Integer sharedOrdinal, sharedPrevious, sharedEnabled;
    odbc::Char<100> sharedFormat;
    command->bindCharParameter(1, 1, _name);
    command->execute(sql);
    if (command->fetch()) {
        command->getInteger(1, _ordinal);
        command->getInteger(2, _identity);
        command->getChar(3, _format);
        command->getInteger(4, _previous);
        command->getInteger(5, _isEnabled);
        command->getChar(6, _share);
        command->getInteger(7, sharedOrdinal);
        command->getChar(8, sharedFormat);
        command->getInteger(9, sharedPrevious);
        command->getInteger(10, sharedEnabled);
        // A share that names no row reads as disabled.
        if (_isEnabled.isTrue() && !_share.isNull()) {
            _ordinal.assign(sharedOrdinal);
            _format.assign(sharedFormat);
            _previous.assign(sharedPrevious);
            _isEnabled.assign(sharedEnabled);
        }
    }
    command->reset();
}

bool IdentifierCounter::advance(odbc::Command* command)
{
    command->bindCharParameter(1, 1, _share.isNull() ? static_cast<odbc::CharT&>(_name) : _share);
    command->bindIntegerParameter(2, 1, _previous);
    bool nothingChanged = false;
    command->executeDirect("update [FrameworkIdentifier] set [_ordinal] = [_ordinal] + 1, [previous] = [previous] + "
                           "1 where [name] = ? and [previous] = ?",
                           nothingChanged);
    command->resetParameters();
    return !nothingChanged;
}

void IdentifierCounter::composeInto(com::String& text) const
{
    compose(_format.toString(), _previous.value(), com::String(), _columnLength, text);
}

bool IdentifierCounter::take(odbc::Command* command, com::String& text)
{
    return takeNumber(command, text, false, 0, nullptr);
}

bool IdentifierCounter::takeWithBase(odbc::Command* command, com::String& text, std::int32_t knownIdentity,
                                     ModelOfTableField* knownReference)
{
    return takeNumber(command, text, true, knownIdentity, knownReference);
}

bool IdentifierCounter::takeNumber(odbc::Command* command, com::String& text, bool withBase, std::int32_t knownIdentity,
                                   ModelOfTableField* knownReference)
{
    for (int tries = 0; tries < TakeTries; ++tries) {
        read(command, tries > 0);
        if (!_isEnabled.isTrue())
            return false;
        if (_format.charAt(0) == '@') {
            if (!withBase)
                throw e::Assertion("_format.characterAtIndex(0)!='@'", __FILE__, __LINE__);
            com::String base;
            previousFromBase(command, knownIdentity, knownReference, base);
            compose(_format.toString(), _previous.value(), base, _columnLength, text);
            return true;
        }
        // Composed first: an identifier that cannot be written takes no number.
        com::String composed;
        composeInto(composed);
        if (advance(command)) {
            text = composed;
            return true;
        }
    }
    e::Failure failure("Could not take the next identifier");
    failure.add(" - Identifier: %s", _identifier->name().text());
    failure.add(" - Tries: %d", TakeTries);
    throw failure;
}

namespace {

const char* tableName(const ModelOfTableField* field) { return com::Atom::text(field->table()->name()); }
const char* fieldName(const ModelOfTableField* field) { return com::Atom::text(field->name()); }

// The join that holds the variable, or e::Assertion with the expression given.
ModelOfTableVariableJoin* containing(const ModelOfTableVariable* variable, const char* expression)
{
    ModelOfTableVariableJoin* join = nullptr;
    if (!variable || !variable->parentVariable(join))
        throw e::Assertion(expression, __FILE__, __LINE__);
    return join;
}

}  // namespace

// From the base row back along the references to the table whose identity the record knows.
com::String IdentifierCounter::writeBaseSelect(ModelOfTableField* knownReference) const
{
    ModelOfTableField* base = _identifier->baseField()->field();
    const char* table = tableName(base);
    com::String sql =
        com::String::formatted("select [%s].[_identity], [%s].[%s] from [%s]", table, table, fieldName(base), table);
    const char* at = table;
    ModelOfTableVariableJoin* join = containing(_identifier->baseField(), "_baseField->containedByVariable(variable)");
    ModelOfTableVariableJoin* outer = nullptr;
    while (join->field() != knownReference && join->parentVariable(outer)) {
        ModelOfTableField* reference = join->field();
        sql.appendFormat(" inner join [%s] ON [%s].[%s] = [%s].[_identity]", tableName(reference), tableName(reference),
                         fieldName(reference), at);
        at = tableName(reference);
        join = outer;
    }
    sql.appendFormat(" where [%s].[_identity] = ?", at);
    return sql;
}

// Every identifier of the column whose record reaches the same base row.
com::String IdentifierCounter::writeExistingSelect() const
{
    ModelOfTableVariableJoin* where = containing(_identifier->baseField(), "_baseField->containedByVariable(where)");
    ModelOfTableVariableJoin* last = containing(where, "where->containedByVariable(variable)");
    std::vector<ModelOfTableVariableJoin*> chain{last};
    ModelOfTableVariableJoin* outer = nullptr;
    while (chain.back()->parentVariable(outer))
        chain.push_back(outer);
    ModelOfTableField* top = chain.back()->field();
    com::String sql =
        com::String::formatted("select [%s] from [%s]", com::Atom::text(_identifier->column()), tableName(top));
    for (auto each = chain.rbegin(); each != chain.rend(); ++each) {
        ModelOfTableVariableJoin* join = *each;
        const char* joined = com::Atom::text(join->joinedTable()->name());
        sql.appendFormat(" inner join [%s] ON [%s].[_identity] = [%s].[%s]", joined, joined, tableName(join->field()),
                         fieldName(join->field()));
    }
    sql.appendFormat(" where [%s].[%s] = ?", tableName(where->field()), fieldName(where->field()));
    return sql;
}

void IdentifierCounter::previousFromBase(odbc::Command* command, std::int32_t knownIdentity,
                                         ModelOfTableField* knownReference, com::String& base)
{
    if (!_identifier->baseField())
        throw e::Assertion("_baseField", __FILE__, __LINE__);
    _previous.set(0);
    odbc::Integer known(knownIdentity), baseIdentity;
    odbc::Char<100> baseValue;
    command->bindIntegerParameter(1, 1, known);
    command->execute(writeBaseSelect(knownReference));
    if (!command->fetch())
        throw e::Assertion("d.fetch()", __FILE__, __LINE__);
    command->getInteger(1, baseIdentity);
    command->getChar(2, baseValue);
    command->reset();
    base = baseValue.toString();
    odbc::Char<200> existing;
    command->bindIntegerParameter(1, 1, baseIdentity);
    command->execute(writeExistingSelect());
    com::String format = _format.toString();
    while (command->fetch()) {
        command->getChar(1, existing);
        std::int32_t value = 0;
        if (!existing.isNull() && matchExisting(format.text(), base.text(), existing.text(), value) &&
            value > _previous.value())
            _previous.set(value);
    }
    command->reset();
}

bool IdentifierCounter::preview(odbc::Command* command, com::String& text)
{
    read(command, false);
    if (!_isEnabled.isTrue())
        return false;
    if (_format.charAt(0) == '@')
        throw e::Assertion("_format.characterAtIndex(0)!='@'", __FILE__, __LINE__);
    composeInto(text);
    return true;
}

bool IdentifierCounter::previewWithBase(odbc::Command* command, com::String& text, std::int32_t knownIdentity,
                                        ModelOfTableField* knownReference)
{
    read(command, false);
    if (!_isEnabled.isTrue())
        return false;
    if (_format.charAt(0) != '@') {
        composeInto(text);
        return true;
    }
    com::String base;
    previousFromBase(command, knownIdentity, knownReference, base);
    compose(_format.toString(), _previous.value(), base, _columnLength, text);
    return true;
}

void IdentifierCounter::define(odbc::Command* command, const com::String& format, std::int32_t previous)
{
    read(command, false);
    _isEnabled.set(1);
    _share.setNull();
    _format.setString(format);
    _previous.set(previous);
    odbc::Transaction transaction(command);
    if (_identity.isNull()) {
        if (command->nextIdentity("FrameworkIdentifier", _identity)) {
            command->bindIntegerParameter(1, 1, _identity);
            command->bindCharParameter(2, 1, _name);
            command->bindCharParameter(3, 1, _format);
            command->bindIntegerParameter(4, 1, _isEnabled);
            command->bindIntegerParameter(5, 1, _previous);
            command->bindCharParameter(6, 1, _share);
            command->execute("insert into [FrameworkIdentifier]([_ordinal], [_identity], [name], [format], "
                             "[isEnabled], [previous], [share]) values (1, ?, ?, ?, ?, ?, ?)");
        } else {
            command->bindCharParameter(1, 1, _name);
            command->bindCharParameter(2, 1, _format);
            command->bindIntegerParameter(3, 1, _isEnabled);
            command->bindIntegerParameter(4, 1, _previous);
            command->bindCharParameter(5, 1, _share);
            command->execute("insert into [FrameworkIdentifier]([_ordinal], [name], [format], [isEnabled], "
                             "[previous], [share]) values (1, ?, ?, ?, ?, ?)");
            command->resetParameters();
            command->lastIdentity("FrameworkIdentifier", _identity);
        }
        command->resetParameters();
        _ordinal.set(0);
    } else {
        command->bindCharParameter(1, 1, _format);
        command->bindIntegerParameter(2, 1, _isEnabled);
        command->bindIntegerParameter(3, 1, _previous);
        command->bindCharParameter(4, 1, _share);
        command->bindIntegerParameter(5, 1, _identity);
        command->bindIntegerParameter(6, 1, _ordinal);
        command->execute("update [FrameworkIdentifier] set [_ordinal] = [_ordinal] + 1, [format] = ?, [isEnabled] = "
                         "?, [previous] = ?, [share] = ? where [_identity] = ? and [_ordinal] = ?");
        command->resetParameters();
    }
    transaction.commit();
    _ordinal.set(_ordinal.value() + 1);
}

void IdentifierCounter::createDefaults(Framework* schema, odbc::Command* command)
{
    odbc::Integer count;
    command->execute("select count(*) from [FrameworkIdentifier]");
    if (!command->fetch())
        throw e::Assertion("d.fetch()", __FILE__, __LINE__);
    command->getInteger(1, count);
    command->reset();
    if (count.value() > 0)
        return;
    odbc::Char<200> name;
    odbc::Char<100> format;
    odbc::Integer enabled;
    Framework::Tables::Iterate tables(schema);
    while (ModelOfTable* table = tables.next()) {
        ModelOfTable::Fields::Iterate fields(table);
        while (ModelOfTableField* field = fields.next()) {
            auto* identifier = dynamic_cast<ModelOfTableIdentifier*>(field);
            if (!identifier || !identifier->automate())
                continue;
            name.setString(identifier->identifierName());
            format.setString(identifier->automateFormat());
            enabled.set(identifier->automateFormat().isEmpty() ? 0 : 1);
            command->bindCharParameter(1, 1, name);
            command->bindCharParameter(2, 1, format);
            command->bindIntegerParameter(3, 1, enabled);
            command->execute("insert into [FrameworkIdentifier] ([_ordinal], [name], [format], [previous], "
                             "[isEnabled]) values (1, ?, ?, 0, ?)");
            command->resetParameters();
        }
    }
}

}  // namespace framework
