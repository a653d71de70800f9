#include "records/RefusedKey.h"

#include <cstring>
#include <string>
#include <utility>

#include "AtomText.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcCommandResetting.h"
#include "odbc/odbcException.h"
#include "query/ApplicationDatabase.h"
#include "records/Numbering.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/StringValue.h"
#include "records/Value.h"
#include "schema/Framework.h"
#include "schema/Localize.h"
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

// The field a refusal names for a key's field: a code's key column is its code's.
const framework::ModelOfTableField* shownField(const framework::ModelOfTableField& field)
{
    if (const framework::ModelOfTable* table = field.table()) {
        framework::ModelOfTable::Fields::Iterate fields(table);
        while (framework::ModelOfTableField* each = fields.next())
            if (each->codeKey() != nullptr && each->codeKey() == &field)
                return each;
    }
    return &field;
}

// The record's own value of the field, not one read through its references.
const Value* ownValue(const Record& record, const framework::ModelOfTableField& field)
{
    Record::Values::Iterate walk(&record);
    while (const Value* value = walk.next())
        if (value->model() == &field)
            return value;
    return nullptr;
}

com::String capitalised(const com::String& text)
{
    std::string words(text.cString());
    if (!words.empty() && words[0] >= 'a' && words[0] <= 'z')
        words[0] = char(words[0] - 'a' + 'A');
    return com::String(words.c_str());
}

// The text field of the table's unique keys that names one of its rows: that of a key of one field
// (a code by its code column), else the first text of a key of several (a folder's name within its
// course); null for none.
const framework::ModelOfTableField* namingField(const framework::ModelOfTable& table)
{
    const framework::ModelOfTableField* within = nullptr;
    framework::ModelOfTable::Uniques::Iterate keys(&table);
    while (framework::ModelOfTableUnique* key = keys.next()) {
        framework::ModelOfTableUnique::Fields::Iterate each(key);
        while (framework::ModelOfTableUniqueField* unique = each.next()) {
            const framework::ModelOfTableField* field = shownField(*unique->field());
            framework::ModelOfTableString* string = nullptr;
            if (!const_cast<framework::ModelOfTableField*>(field)->asString(string) || field->secret())
                continue;
            if (key->fieldCount() == 1)
                return field;
            if (within == nullptr)
                within = field;
        }
    }
    return within;
}

// "A, B and C".
std::string joinedWords(const std::vector<std::string>& words)
{
    std::string joined;
    for (size_t at = 0; at < words.size(); ++at)
        joined += (at == 0 ? "" : at + 1 == words.size() ? " and " : ", ") + words[at];
    return joined;
}

// The row of the table in words, as a sentence begins: "An Enrolment".
com::String holderWords(const framework::ModelOfTable& table)
{
    return capitalised(framework::localize(com::String::formatted("{a %s}", text(table.name()))));
}

// A row another row refers to, in words: the text that names it (namingField), else its number.
com::String referredWords(const framework::ModelOfTable& table, std::int32_t identity)
{
    const com::String number = com::String::formatted("#%d", static_cast<int>(identity));
    const framework::ModelOfTableField* naming = namingField(table);
    if (naming == nullptr || framework::ApplicationDatabase::get() == nullptr)
        return number;
    try {
        com::AutoreleaseScope scope;
        odbc::Command& command = *framework::ApplicationDatabase::queryCommand();
        odbc::Integer wanted(identity);
        odbc::CharN held(static_cast<const framework::ModelOfTableString*>(naming)->length() + 1);
        odbc::CommandResetting resetting(command);
        command.bindIntegerParameter(1, InputParameter, wanted);
        command.execute(com::String::formatted("select [%s] from [%s] where [_identity] = ?", text(naming->name()),
                                               text(table.name())));
        if (!command.fetch())
            return number;
        command.getChar(1, held);
        return held.isNull() ? number : com::String::formatted("\"%s\"", held.toString().cString());
    } catch (com::Exception&) {
        // Out of reach (every connection busy, the server gone): its number says it.
        return number;
    }
}

// The row a stored row's reference names, in words (referredWords); empty for a field that is no
// reference, or a row out of reach.
com::String storedReferenceWords(const Record& record, const framework::ModelOfTableField& field)
{
    framework::ModelOfTableRefer* refer = nullptr;
    if (!const_cast<framework::ModelOfTableField&>(field).asRefer(refer) || refer->refer() == nullptr ||
        framework::ApplicationDatabase::get() == nullptr)
        return com::String();
    std::int32_t held = 0;
    try {
        com::AutoreleaseScope scope;
        odbc::Command& command = *framework::ApplicationDatabase::queryCommand();
        odbc::Integer wanted(record.identity()), identity;
        odbc::CommandResetting resetting(command);
        command.bindIntegerParameter(1, InputParameter, wanted);
        command.execute(com::String::formatted("select [%s] from [%s] where [_identity] = ?", text(field.name()),
                                               text(record.model()->name())));
        if (!command.fetch())
            return com::String();
        command.getInteger(1, identity);
        if (identity.isNull())
            return com::String();
        held = identity.value();
    } catch (com::Exception&) {
        return com::String();
    }
    return referredWords(*refer->refer(), held);
}

// A key of one text field alone (a code found taken before the save has no key of the schema).
bool isTextKey(const framework::ModelOfTableUnique* key, const std::vector<const Value*>& values)
{
    return values.size() == 1 && (key == nullptr || key->fieldCount() == 1) &&
        dynamic_cast<const StringValue*>(values.front()) != nullptr;
}

}  // namespace

KeyTaken::KeyTaken(const framework::ModelOfTableUnique* key, std::vector<const Value*> values, const com::String& words,
                   e::Trace* refused, const com::String& constraint)
    : e::Duplicate(constraint), _key(key), _values(std::move(values)), _words(words), _refused(refused)
{}

KeyTaken::KeyTaken(const KeyTaken& other) = default;

KeyTaken::~KeyTaken() = default;

bool KeyTaken::isTextTaken() const { return isTextKey(_key, _values); }

void KeyTaken::describe(com::Retained<e::Trace>& list) const { writeLine(list, "%s", _words.cString()); }

framework::ModelOfTableUnique* uniqueOfRefusal(const e::Duplicate& refused, const framework::ModelOfTable* table,
                                               std::int32_t dbmsKind)
{
    if (table == nullptr || refused.constraint().isEmpty())
        return nullptr;
    const com::String named = keyNamed(refused.constraint());
    const com::String tableName(text(table->name()));
    framework::ModelOfTable::Uniques::Iterate keys(table);
    while (framework::ModelOfTableUnique* key = keys.next()) {
        const com::String index =
            odbc::shortenedName(tableName, "_", com::String(text(key->name())), odbc::nameLimit(dbmsKind));
        // MariaDB gives the key's name in the case it was made in; the others as well, but a
        // server may fold it.
        if (index.equalsIgnoringCase(named))
            return key;
    }
    return nullptr;
}

com::String keyTakenWords(const framework::ModelOfTableUnique& key,
                          const std::function<com::String(const framework::ModelOfTableField&)>& valueWords)
{
    std::vector<std::string> fields;
    framework::ModelOfTableUnique::Fields::Iterate each(&key);
    while (framework::ModelOfTableUniqueField* unique = each.next()) {
        const framework::ModelOfTableField* field = shownField(*unique->field());
        fields.push_back(std::string(framework::localize(field->title()).cString()) + " " +
                         valueWords(*unique->field()).cString());
    }
    return com::String::formatted("%s with %s already exists", holderWords(*key.table()).cString(),
                                  joinedWords(fields).c_str());
}

com::String textTakenWords(const Value& value, const com::String& held)
{
    return com::String::formatted(
        "%s \"%s\" is already used: another %s holds \"%s\"", framework::localize(value.model()->title()).cString(),
        static_cast<const StringValue&>(value).string().cString(),
        framework::localize(com::String::formatted("{%s}", text(value.model()->table()->name()))).cString(),
        held.cString());
}

com::String refusedValueWords(const Value& value)
{
    if (value.isNull())
        return com::String("none");
    if (const auto* refer = dynamic_cast<const ReferValue*>(&value))
        return referredWords(*refer->referTable(), refer->identityBuffer().value());
    if (const auto* string = dynamic_cast<const StringValue*>(&value))
        return com::String::formatted("\"%s\"", string->string().cString());
    const com::String shown = value.displayText();
    return shown.isEmpty() ? com::String("none") : shown;
}

void throwKeyTaken(const Record& record, const e::Duplicate& refused, std::int32_t dbmsKind)
{
    if (dynamic_cast<const KeyTaken*>(&refused) != nullptr)
        return;
    const framework::ModelOfTableUnique* key = uniqueOfRefusal(refused, record.model(), dbmsKind);
    if (key == nullptr)
        return;
    std::vector<const Value*> values;
    framework::ModelOfTableUnique::Fields::Iterate each(key);
    while (framework::ModelOfTableUniqueField* unique = each.next())
        if (const Value* value = ownValue(record, *shownField(*unique->field())))
            values.push_back(value);
    const auto words = [&](const framework::ModelOfTableField& field) {
        const Value* value = ownValue(record, *shownField(field));
        if (value != nullptr && !value->isNull())
            return refusedValueWords(*value);
        // A row updated by some of its values (a module moved to another folder) holds the others
        // as it stands.
        if (!record.isNew())
            if (com::String stored = storedReferenceWords(record, field); !stored.isEmpty())
                return stored;
        return value != nullptr ? refusedValueWords(*value) : com::String("none");
    };
    com::String said;
    if (isTextKey(key, values)) {
        // A text of its own: what the other row holds as the server's key compared them ("s0001"
        // beside "S0001" on MariaDB), read on a connection of its own.
        com::String held;
        try {
            com::AutoreleaseScope scope;
            if (framework::ApplicationDatabase::get() != nullptr)
                held = heldByAnotherRow(*framework::ApplicationDatabase::queryCommand(), *values.front());
        } catch (com::Exception&) {
            // The words then say the text typed alone.
        }
        said = textTakenWords(*values.front(),
                              held.isEmpty() ? static_cast<const StringValue*>(values.front())->string() : held);
    } else {
        said = keyTakenWords(*key, words);
    }
    throw KeyTaken(key, std::move(values), said, refused.trace(), refused.constraint());
}

void throwKeyTakenAmong(const framework::ModelOfTable& table, const e::Duplicate& refused, std::int32_t dbmsKind)
{
    if (dynamic_cast<const KeyTaken*>(&refused) != nullptr)
        return;
    const framework::ModelOfTableUnique* key = uniqueOfRefusal(refused, &table, dbmsKind);
    if (key == nullptr)
        return;
    std::vector<std::string> fields;
    framework::ModelOfTableUnique::Fields::Iterate each(key);
    while (framework::ModelOfTableUniqueField* unique = each.next())
        fields.emplace_back(framework::localize(shownField(*unique->field())->title()).cString());
    throw KeyTaken(key, {},
                   com::String::formatted("%s with the %s of one of those saved together already exists",
                                          holderWords(table).cString(), joinedWords(fields).c_str()),
                   refused.trace(), refused.constraint());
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
