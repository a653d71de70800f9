/*
 * Holds an identifier text that is typed or numbered automatically, and keeps a key column in step
 * with it. proposeUsing puts a preview into a new record; beforeInsert asks the counter again and
 * replaces an empty or automatic text, but leaves a typed one alone. _automatic carries that
 * difference between the calls, so methods that change the text also set it. When the model has a
 * code key, inserts, updates and searches use a hexadecimal form of the code. getData remembers
 * the text it read, which lets an update skip an unchanged key.
 */
#include "records/IdentifierValue.h"

#include <string>
#include <vector>

#include "core/comException.h"
#include "creation/IdentifierCounter.h"
#include "query/ApplicationDatabase.h"
#include "records/Numbering.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/SqlSelect.h"
#include "schema/FrameworkIdentifier.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "schema/ModelOfTableVariable.h"

namespace fabrication {

// Makes trailing blanks and letter case irrelevant to a comparison. Text with nothing left after
// trimming gives an empty code.
com::String codeAsCompared(const com::String& text)
{
    com::String trimmed = text;
    trimmed.trimRight();
    com::String code("");
    if (!trimmed.isEmpty())
        code.setCapitals(trimmed);
    return code;
}

// Writes two hexadecimal digits for each byte of the compared code: "ab " becomes AB and then
// 4142. The key is therefore twice as long as the code.
com::String codeKeyOf(const com::String& text)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    const com::String code = codeAsCompared(text);
    std::string key;
    key.reserve(size_t(code.length()) * 2);
    for (int at = 0; at < code.length(); ++at) {
        // The unsigned type keeps bytes above 127 from turning negative, which would put the
        // shifted index outside Digits.
        const auto byte = static_cast<unsigned char>(code.text()[at]);
        key.push_back(Digits[byte >> 4]);
        key.push_back(Digits[byte & 0x0F]);
    }
    return com::String(key.c_str());
}

IdentifierValue::IdentifierValue(ValueContainer& container, framework::ModelOfTableIdentifier* model)
    : StringValue(container, model), _identifierModel(model)
{}

IdentifierValue::IdentifierValue(ValueContainer* container, framework::ModelOfTableIdentifier* model)
    : StringValue(container, model), _identifierModel(model)
{}

IdentifierValue::~IdentifierValue() = default;

// Creates the definition and the counter on first use and returns false when the model yields no
// definition. isAutomatic and isScoped read these members without creating them, so they answer
// false until this has run.
bool IdentifierValue::numbering()
{
    if (!_definition)
        _identifierModel->makeIdentifier(_definition);
    if (!_definition)
        return false;
    if (!_counter)
        _counter.adopt(new framework::IdentifierCounter(_definition, _identifierModel->length()));
    return true;
}

bool IdentifierValue::isAutomatic() const { return _counter && _counter->isEnabled(); }

// Setting the text it already has returns false and keeps _automatic, so writing a proposed number
// back does not turn it into a typed one.
bool IdentifierValue::set(const com::String& text)
{
    if (text.isNull() ? isNull() : (!isNull() && string().equals(text)))
        return false;
    _automatic = false;
    return StringValue::set(text);
}

bool IdentifierValue::setChars(const odbc::CharT& chars)
{
    _automatic = false;
    return StringValue::setChars(chars);
}

// Unlike set, this drops _automatic even when the text is unchanged: a proposed number that is
// typed in again is then kept by beforeInsert.
bool IdentifierValue::setTyped(const com::String& text)
{
    _automatic = false;
    return StringValue::set(text);
}

void IdentifierValue::copyFrom(const IdentifierValue& other)
{
    _automatic = other._automatic;
    // The copied text was not read into this value, so the next update has to write the key as
    // well.
    _readKnown = false;
    storage().assign(other.storage());
}

// Stores the text along with the flag, so the note stops applying by itself once the text changes.
void IdentifierValue::noteNoRowOfCode()
{
    _noRowKnown = !isNull();
    _noRowOf = _noRowKnown ? string() : com::String();
}

bool IdentifierValue::knownNoRowOfCode() const { return _noRowKnown && !isNull() && string().equals(_noRowOf); }

void IdentifierValue::clear()
{
    _automatic = false;
    _readKnown = false;
    _justInserted = false;
    _noRowKnown = false;
    StringValue::clear();
}

void IdentifierValue::setNull()
{
    _automatic = false;
    _readKnown = false;
    StringValue::setNull();
}

void IdentifierValue::bindColumn(odbc::Command& command, std::uint16_t& column)
{
    _automatic = false;
    // A fetch fills a bound buffer without passing through getData, so there is no read text to
    // compare with.
    _readKnown = false;
    StringValue::bindColumn(command, column);
}

void IdentifierValue::getData(odbc::Command& command, std::uint16_t& column)
{
    _automatic = false;
    StringValue::getData(command, column);
    _read = isNull() ? com::String() : string();
    _readKnown = true;
    _justInserted = false;
    _noRowKnown = false;
}

// A null value matches a null that was read, but not an empty text that was read.
bool IdentifierValue::sameAsRead() const
{
    if (!_readKnown)
        return false;
    return isNull() ? _read.isNull() : !_read.isNull() && string().equals(_read);
}

// Answers true once after an insert; asking again gives false until the next one.
bool IdentifierValue::takeJustInserted()
{
    const bool inserted = _justInserted;
    _justInserted = false;
    return inserted;
}

void IdentifierValue::assign(const Value& value)
{
    const IdentifierValue* as = nullptr;
    if ((as = dynamic_cast<IdentifierValue const*>(&value)) == nullptr)
        throw e::Assertion("(as=dynamic_cast<IdentifierValue const*>(&value))!=0", __FILE__, __LINE__);
    copyFrom(*as);
}

bool IdentifierValue::isScoped() const
{
    framework::ModelOfTableVariableJoin* join = nullptr;
    return _definition && _definition->baseField() && _definition->baseField()->parentVariable(join);
}

// Finds the row that the number is counted within. Returns false when there is no numbering or no
// scope, when the reference is empty, or when the parents along the path are all unsaved. A path
// that the record cannot follow raises an assertion.
bool IdentifierValue::findScope(std::int32_t& identity, framework::ModelOfTableField*& reference)
{
    if (!numbering() || !isScoped())
        return false;
    Record* record = nullptr;
    if (!container()->asRecord(record))
        throw e::Assertion("inContainer(container)", __FILE__, __LINE__);
    // The references from the identifier's own table down to the base field's table.
    std::vector<framework::ModelOfTableVariableJoin*> path;
    framework::ModelOfTableVariableJoin* join = nullptr;
    _definition->baseField()->parentVariable(join);
    // The walk starts at the base field and goes outwards, so each step is put in front: meeting B
    // and then A gives the path A, B.
    for (framework::ModelOfTableVariableJoin* outer = join; outer;) {
        path.insert(path.begin(), outer);
        if (!outer->parentVariable(outer))
            break;
    }
    ValueContainer* searched = record;
    for (framework::ModelOfTableVariableJoin* step : path) {
        framework::ModelOfTableRefer* refer = nullptr;
        if (!step->field()->asRefer(refer) || refer->refer() != step->joinedTable())
            throw e::Assertion("variable->field()->asRefer(model)", __FILE__, __LINE__);
        ReferValue* value = nullptr;
        Record* parent = nullptr;
        if (searched->findValueOf(value, step->field())) {
            // An empty reference has no row inside it either.
            if (value->isNull())
                return false;
            // The first identity found ends the search, even with steps left; reference tells the
            // counter which field it belongs to.
            identity = value->identityBuffer().value();
            reference = step->field();
            return true;
        }
        if (!searched->findParentByField(parent, step->field()))
            throw e::Assertion("container->findReferExtend(record, model)", __FILE__, __LINE__);
        if (!parent->isNew()) {
            identity = parent->identity();
            reference = step->field();
            return true;
        }
        // An unsaved parent may still hold the next reference of the path.
        searched = parent;
    }
    return false;
}

// Needs a definition with a base field, which beforeInsert has checked through isScoped.
void IdentifierValue::failWithoutScope() const
{
    framework::ModelOfTableField* base = _definition->baseField()->field();
    e::Failure failure("The identifier cannot be numbered before the row it is numbered within is known");
    failure.add(" - Field: %s.%s", com::Atom::text(_identifierModel->table()->name()),
                com::Atom::text(_identifierModel->name()));
    failure.add(" - Numbered within: %s", com::Atom::text(base->table()->name()));
    throw failure;
}

void IdentifierValue::propose(bool wanted)
{
    com::AutoreleaseScope scope;
    proposeUsing(framework::ApplicationDatabase::queryCommand(), wanted);
}

void IdentifierValue::proposeUsing(odbc::Command* command, bool wanted)
{
    _automatic = false;
    if (!numbering())
        return;
    // An existing record, or a caller that wants no number, gets the counter reloaded and keeps
    // its text.
    if (!container()->isNew() || !wanted) {
        _counter->reload(command);
        return;
    }
    com::String next;
    std::int32_t identity = 0;
    framework::ModelOfTableField* reference = nullptr;
    bool proposed = false;
    if (findScope(identity, reference)) {
        proposed = _counter->previewWithBase(command, next, identity, reference);
    } else if (isScoped()) {
        // The base row is not known yet: a format numbered within it has nothing to show.
        _counter->reload(command);
        // A counter that does not number within the base needs no base row, so it can still give a
        // preview.
        if (_counter->isEnabled() && !_counter->numbersWithinBase())
            proposed = _counter->preview(command, next);
    } else {
        proposed = _counter->preview(command, next);
    }
    if (proposed) {
        StringValue::set(next);
        _automatic = true;
    }
}

// A previewed number is replaced here by one from the counter's take methods, so the stored number
// can differ from the proposed one.
void IdentifierValue::beforeInsert(odbc::Command& command)
{
    if (!numbering() || (!isNull() && !_automatic))
        return;
    com::String next;
    std::int32_t identity = 0;
    framework::ModelOfTableField* reference = nullptr;
    bool taken = false;
    if (findScope(identity, reference)) {
        taken = _counter->takeWithBase(&command, next, identity, reference);
    } else {
        if (isScoped()) {
            _counter->reload(&command);
            if (_counter->isEnabled() && _counter->numbersWithinBase())
                failWithoutScope();
        }
        taken = _counter->take(&command, next);
    }
    if (taken) {
        StringValue::set(next);
        _automatic = true;
    }
}

void IdentifierValue::afterInsert(odbc::Command& command)
{
    StringValue::afterInsert(command);
    // The number now belongs to a stored row, so it no longer counts as a proposal that may be
    // replaced.
    _automatic = false;
    _justInserted = true;
}

// ---- The key of a code ----------------------------------------------------------------------

framework::ModelOfTableString* IdentifierValue::codeKey() const { return model() ? model()->codeKey() : nullptr; }

// Callers must have checked that codeKey is not null. The key text lives in a member because ODBC
// reads a bound parameter at execution, after this method has returned.
void IdentifierValue::bindKey(odbc::Command& command, std::uint16_t& parameter)
{
    framework::ModelOfTableString* key = codeKey();
    if (!_key)
        _key = std::make_unique<odbc::CharN>(key->length());
    if (isNull())
        _key->setNull();
    else
        _key->setString(codeKeyOf(string()));
    command.bindCharParameter(nextNumber(parameter), InputParameter, *_key);
}

// The key follows the text column here and in writeInsertValue. The tests in both methods must
// agree, or the statement would have more names than marks or the reverse.
void IdentifierValue::writeInsertColumn(com::String& text, odbc::Command& command, std::uint16_t& parameter)
{
    StringValue::writeInsertColumn(text, command, parameter);
    if (isMemory() || codeKey() == nullptr)
        return;
    bindKey(command, parameter);
    text.appendFormat(", [%s]", com::Atom::text(codeKey()->name()));
}

void IdentifierValue::writeInsertValue(com::String& text)
{
    StringValue::writeInsertValue(text);
    if (!isMemory() && codeKey() != nullptr)
        text.appendText(", ?");
}

void IdentifierValue::writeUpdateColumn(com::String& text, odbc::Command& command, std::uint16_t& parameter)
{
    StringValue::writeUpdateColumn(text, command, parameter);
    // The text as read keeps the key as read: an upgrade may have set a twin's apart.
    if (isMemory() || codeKey() == nullptr || sameAsRead())
        return;
    bindKey(command, parameter);
    text.appendFormat(", [%s] = ?", com::Atom::text(codeKey()->name()));
}

void IdentifierValue::writeWhereEquals(SqlSelect& select, odbc::Command& command, std::uint16_t& parameter)
{
    if (isMemory() || codeKey() == nullptr || isNull()) {
        StringValue::writeWhereEquals(select, command, parameter);
        return;
    }
    // bindKey comes first because parameter, as it stands afterwards, chooses the keyword: 1
    // writes where, another value writes and.
    bindKey(command, parameter);
    select.appendText(" %s [%s].[%s] = ?", parameter == 1 ? "where" : "and", com::Atom::text(tableAlias()),
                      com::Atom::text(codeKey()->name()));
}

}  // namespace fabrication
