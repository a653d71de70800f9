#include "records/RefusedKey.h"

#include <cstring>

#include "AtomText.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcCommandResetting.h"
#include "odbc/odbcException.h"
#include "records/Numbering.h"
#include "records/StringValue.h"
#include "records/Value.h"
#include "schema/Framework.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "schema/ModelOfTableUnique.h"

namespace fabrication {

namespace {

// The key's name as the refusal gives it, without a table's name and a dot before it.
com::String keyNamed(const com::String& constraint)
{
    int dot = -1;
    if (!constraint.findLast('.', dot))
        return constraint;
    return com::String(constraint.cString() + dot + 1, constraint.length() - dot - 1);
}

}  // namespace

bool refusedByKeyOf(const e::Duplicate& refused, const Value& value, std::int32_t dbmsKind)
{
    const framework::ModelOfTableField* field = value.model();
    if (field == nullptr || field->table() == nullptr || refused.constraint().isEmpty())
        return false;
    const framework::ModelOfTable* table = field->table();
    const com::String named = keyNamed(refused.constraint());
    const com::String tableName(text(table->name()));
    framework::ModelOfTable::Uniques::Iterate keys(table);
    while (framework::ModelOfTableUnique* key = keys.next()) {
        if (key->fieldCount() != 1 || !key->holds(field))
            continue;
        const com::String index =
            odbc::shortenedName(tableName, "_", com::String(text(key->name())), odbc::nameLimit(dbmsKind));
        // MariaDB gives the key's name in the case it was made in; the others as well, but a
        // server may fold it.
        if (index.equalsIgnoringCase(named))
            return true;
    }
    return false;
}

com::String heldByAnotherRow(odbc::Command& command, const Value& value)
{
    const auto* string = dynamic_cast<const StringValue*>(&value);
    const framework::ModelOfTableField* field = value.model();
    if (string == nullptr || string->isNull() || field == nullptr || field->table() == nullptr)
        return com::String();
    const ValueContainer* container = value.container();
    const std::int32_t own = container != nullptr ? container->identity() : 0;
    odbc::CharN given(string->string().length() * 2 + 1);
    given.setString(string->string());
    odbc::Integer identity;
    odbc::CharN held(static_cast<const framework::ModelOfTableString*>(field)->length() + 1);
    com::String found;
    // Made after the parameter's buffer, so that it unbinds it before it goes.
    odbc::CommandResetting resetting(command);
    std::uint16_t parameter = 0;
    command.bindCharParameter(nextNumber(parameter), InputParameter, given);
    command.execute(com::String::formatted("select [_identity], [%s] from [%s] where [%s] = ?", text(field->name()),
                                           text(field->table()->name()), text(field->name())));
    while (found.isEmpty() && command.fetch()) {
        command.getInteger(1, identity);
        command.getChar(2, held);
        if (identity.value() != own)
            found = held.toString();
    }
    return found;
}

framework::ModelOfTableField* referenceOfKey(const com::String& constraint, std::int32_t dbmsKind)
{
    // The table's name is kept whole up to the key's own "__" (a name too long for the server is
    // cut only after its first 12 characters): the table is found by it, the column by comparing
    // the names the table's references make.
    const com::String named = keyNamed(constraint);
    const char* whole = named.cString();
    const char* separator = std::strstr(whole, "__");
    if (separator == nullptr || separator == whole)
        return nullptr;
    framework::ModelOfTable* table = nullptr;
    const com::String tableName(whole, int(separator - whole));
    if (!framework::findTable(table, com::Atom::intern(tableName.cString())))
        return nullptr;
    framework::ModelOfTable::Fields::Iterate fields(table);
    while (framework::ModelOfTableField* field = fields.next()) {
        framework::ModelOfTableRefer* refer = nullptr;
        if (!field->asRefer(refer))
            continue;
        if (odbc::shortenedName(tableName, "__", com::String(text(field->name())), odbc::nameLimit(dbmsKind))
                .equalsIgnoringCase(named))
            return field;
    }
    return nullptr;
}

}  // namespace fabrication
