/*
 * Base of the entries whose text field picks a row of another table. The reference value, the text
 * and _textEmpty have to stay in step: typing drops the chosen row, while a suggestion, a lookup
 * of the typed text or the picker's answer sets it. The derived kinds supply the shown name, the
 * suggestions and the lookup, and narrow their searches with the conditions written here. Used as
 * a filter, the entry gives its row or its text to a query through fillRecord and fillReferValue.
 */
#include <cctype>
#include <cstring>

#include "Guarded.h"
#include "core/comException.h"
#include "entries/EntryPage.h"
#include "entries/ReferEntries.h"
#include "odbc/odbcCommand.h"
#include "query/ApplicationDatabase.h"
#include "records/Numbering.h"
#include "records/Query.h"
#include "records/ReferEntryChecks.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "schema/Localize.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableRefer.h"
#include "toolkit/qvProcess.h"
#include "toolkit/qvWrite.h"
#include "values/varVariable.h"

namespace fabrication {

using framework::ModelOfTableRefer;

ReferEntry::ReferEntry(EntryContainer& container, ReferValue& value, int maximumLength)
    : ValueEntry(container), _text(maximumLength), _value(value)
{
    // Both ends of the restriction are found once and kept: _restrict is the column in the
    // referred table, _restrictToField the value it has to equal. The methods below take a null
    // _restrict as no restriction.
    if (value.referModel()->restrictField() != nullptr)
        findRestrictValue(value, "value", _restrict, _restrictToField, __FILE__, __LINE__);
}

// A field the document still holds must not call into an entry that is gone.
ReferEntry::~ReferEntry()
{
    ReferEntry::releaseFields();
    // The ValueContainer side holds no values of its own; nothing of the reference is unlinked.
}

qv::Field* ReferEntry::field() { return _edit; }

Value& ReferEntry::value() { return _value; }
const Value& ReferEntry::value() const { return _value; }

framework::ModelOfTable* ReferEntry::referredTable() const { return _value.referTable(); }

std::int32_t ReferEntry::identityChosen() const { return _value.isNull() ? 0 : _value.identity(); }

com::String ReferEntry::caption() const
{
    const framework::ModelOfTableField* model = _value.referModel();
    return model == nullptr ? com::String("") : framework::localize(model->title());
}

odbc::Command* ReferEntry::queryCommand() { return framework::ApplicationDatabase::queryCommand(); }

std::int32_t ReferEntry::dbmsKind() const { return queryCommand()->dbmsKind(); }

// ---- The field --------------------------------------------------------------------------------

void ReferEntry::makeField(qv::Write* write)
{
    // An earlier field is released before _edit is overwritten, as nothing here could reach it
    // afterwards.
    releaseFields();
    _edit = write->editText(_text, _sample, _width);
    _edit->setSuggest(true);
    // A filter has no picker button; its text can serve as a rule without a row being chosen.
    if (!_isFilter) {
        _edit->setButton(true);
        _edit->onButton.bind(this, &ReferEntry::editButton);
    }
    _edit->onChange.bind(this, &ReferEntry::editChanged);
    _edit->onReturn.bind(this, &ReferEntry::editEnter);
    _edit->onSuggest.bind(this, &ReferEntry::editSuggest);
    _edit->onChoose.bind(this, &ReferEntry::editChoose);
    // Nothing to choose from until the restricting value is set.
    if (_restrictToField != nullptr && _restrictToField->isNull() && !_isFilter)
        _edit->setEnabled(false);
}

void ReferEntry::releaseFields() { releaseEdit(_edit); }

// Sets the text with _updating raised, so that a change signal coming back from the field isn't
// taken for typing, which would drop the row being shown. The former flag is restored rather than
// cleared, so a nested call leaves the outer guard up.
void ReferEntry::setTextQuietly(const com::String& text, bool initial)
{
    const bool was = _updating;
    _updating = true;
    try {
        if (initial)
            _text.initialiseText(text);
        else
            _text.setString(text);
    } catch (...) {
        // Without this a throw would leave the flag up, and textChanged and editSuggest would
        // ignore the user from then on.
        _updating = was;
        throw;
    }
    _updating = was;
}

void ReferEntry::showChosen(bool initial)
{
    const com::String name = displayName();
    setTextQuietly(name, initial);
    // textChanged compares with this flag, so it has to follow a text set by code.
    _textEmpty = name.isEmpty();
    com::String identifier;
    if (displayIdentifier(identifier))
        _text.setMessage(identifier);
    else
        _text.clearMessage();
}

void ReferEntry::prepare(bool adding)
{
    // A chosen row wins over a text preset by setSearchText. The preset text is spared for one
    // call, since the flag is dropped below.
    if (!_value.isNull()) {
        showChosen(true);
    } else if (!_presetText) {
        setTextQuietly(com::String(""), true);
        _text.clearMessage();
        _textEmpty = true;
    }
    _presetText = false;
}

void ReferEntry::refresh()
{
    if (!_value.isNull()) {
        showChosen(false);
        return;
    }
    // Unlike prepare, this spares no preset text: without a chosen row the field is emptied.
    setTextQuietly(com::String(""), false);
    _text.clearMessage();
    _textEmpty = true;
}

void ReferEntry::setSearchText(const com::String& text)
{
    setTextQuietly(text, true);
    _textEmpty = text.isEmpty();
    _presetText = true;
}

// ---- Typing and suggestions ---------------------------------------------------------------------

void ReferEntry::textChanged()
{
    if (_updating)
        return;
    // With no row chosen, only a switch between empty and filled is reported. From an empty field,
    // typing "a" calls changed, going on to "ab" doesn't, and deleting both letters calls it
    // again.
    const bool empty = _text.isEmpty();
    if (_value.isNull() && empty == _textEmpty)
        return;
    // Typing always drops the chosen row.
    _value.setNull();
    _text.clearMessage();
    _textEmpty = empty;
    changed(empty, mayBeEmpty());
}

void ReferEntry::suggestionChosen(std::int32_t identity)
{
    // Read before loadReferred replaces the row; afterwards the old identity is gone and choosing
    // the same row again couldn't be told from a change.
    const std::int32_t before = identityChosen();
    if (identity != 0 && _value.loadReferred(identity)) {
        com::String identifier;
        if (displayIdentifier(identifier))
            _text.setMessage(identifier);
        _textEmpty = _text.isEmpty();
        if (identity != before)
            changed(false, true);
        return;
    }
    // For identity 0, or a row that can't be loaded, the text is handled as if it had been typed.
    textChanged();
}

void ReferEntry::editChanged(qv::Edit*)
{
    guarded(*this, [&] { textChanged(); });
}

void ReferEntry::editEnter(qv::Edit*)
{
    guarded(*this, [&] { validateAndAccept(); });
}

void ReferEntry::editButton(qv::Edit*)
{
    guarded(*this, [&] { buttonClicked(); });
}

void ReferEntry::editSuggest(qv::Edit*, qv::Edit::Suggestions& list)
{
    if (!_updating)
        guarded(*this, [&] { suggest(list); });
}

void ReferEntry::editChoose(qv::Edit*, qv::Edit::Suggestions&, int value, com::Object*)
{
    guarded(*this, [&] { suggestionChosen(value); });
}

void ReferEntry::containsPattern(odbc::CharN& pattern, const com::String& text)
{
    // The caller's buffer needs room for two characters beyond the text: "ann" becomes "%ann%".
    pattern.set("%");
    pattern.appendString(text);
    pattern.append("%");
}

void ReferEntry::writeNotArchived(com::String& sql) const
{
    // A table without an archived column isn't narrowed; otherwise only rows with a null there are
    // candidates.
    const framework::ModelOfTableField* archived = referredTable()->archivedField();
    if (archived == nullptr)
        return;
    sql.appendFormat(" and [%s].[%s] is null", com::Atom::text(_value.alias()), com::Atom::text(archived->name()));
}

void ReferEntry::writeCandidateConditions(com::String& sql, odbc::Command& command, std::uint16_t& parameter)
{
    // The pieces written from here on begin with "and", so the caller must have written its where
    // clause and first condition. The shared parameter counter makes the values bound here follow
    // the ones the caller has bound.
    Where::write(sql, command, parameter, true);
    if (_restrict == nullptr)
        return;
    // The restrict column is qualified: a joined table may have a column of the same name.
    const char* alias = com::Atom::text(_restrict->tableAlias());
    const char* column = com::Atom::text(_restrict->name());
    switch (_value.referModel()->restrictMode()) {
    case ModelOfTableRefer::RestrictNo: sql.appendFormat(" and [%s].[%s] = 0", alias, column); break;
    case ModelOfTableRefer::RestrictYes: sql.appendFormat(" and [%s].[%s] = 1", alias, column); break;
    case ModelOfTableRefer::RestrictField:
        if (_restrictToField == nullptr)
            throw e::Assertion("_restrictToField", __FILE__, __LINE__);
        // A filter whose restricting value is unset offers rows for every value of it. Outside a
        // filter, makeField disables the field in that state.
        if (_isFilter && _restrictToField->isNull())
            break;
        // The question mark and the binding belong together; one without the other would put the
        // parameters out of step with the text.
        sql.appendFormat(" and [%s].[%s] = ?", alias, column);
        _restrictToField->bindParameter(command, parameter);
        break;
    default: break;
    }
}

// Copies the restricting value into the referred row's own column, so that a row can be looked up
// by two values. On false the caller looks up by the typed text alone.
bool ReferEntry::restrictValueForLookup(Value*& restrict)
{
    if (_restrict == nullptr)
        return false;
    switch (_value.referModel()->restrictMode()) {
    case ModelOfTableRefer::RestrictField:
        if (_restrictToField == nullptr)
            throw e::Assertion("_restrictToField", __FILE__, __LINE__);
        _restrict->assign(*_restrictToField);
        break;
    case ModelOfTableRefer::RestrictNo:
    case ModelOfTableRefer::RestrictYes: {
        auto* flag = dynamic_cast<BooleanValue*>(_restrict);
        if (flag == nullptr)
            return false;
        flag->storage().setBoolean(_value.referModel()->restrictMode() == ModelOfTableRefer::RestrictYes);
        break;
    }
    default: return false;
    }
    restrict = _restrict;
    return true;
}

// ---- Validation and the picker ------------------------------------------------------------------

bool ReferEntry::validate(bool enter)
{
    // Kept for pickerReturned, which hands it to setFocusEntry after the picker has answered.
    _openedByEnter = enter;
    if (!_edit)
        return parent()->accepts(this);
    if (_text.isEmpty()) {
        if (mayBeEmpty()) {
            _value.setNull();
            return parent()->accepts(this);
        }
        // Enter in a required but empty field opens the picker; without Enter the user gets a
        // message.
        if (enter) {
            startPicker();
            return false;
        }
        return showAttentionFormat("%s cannot be left blank!", caption().cString());
    }
    // A chosen row needs no lookup, since typing over it would have dropped it.
    if (!_value.isNull())
        return parent()->accepts(this);
    // A filter may keep text that names no row, because addTextRules searches by it. With the
    // restricting value unset there is nothing to look the text up within.
    if (_isFilter || (_restrictToField != nullptr && _restrictToField->isNull()))
        return parent()->accepts(this);
    const std::int32_t before = identityChosen();
    if (!storeTyped()) {
        _value.setNull();
        if (enter) {
            startPicker();
            return false;
        }
        return showAttentionFormat("Invalid %s!", caption().cString());
    }
    com::String identifier;
    if (displayIdentifier(identifier))
        _text.setMessage(identifier);
    // The value was null before the lookup, so before is 0 and finding a row with any other
    // identity counts as a change.
    if (identityChosen() != before)
        changed(false, true);
    return parent()->accepts(this);
}

void ReferEntry::openPicker()
{
    // Drops what an earlier validate left here, as this picker wasn't opened by Enter.
    _openedByEnter = false;
    startPicker();
}

void ReferEntry::buttonClicked() { openPicker(); }

void ReferEntry::startPicker()
{
    // A picker that has been set takes the place of the selection page.
    if (!_picker.isEmpty()) {
        _picker.call(this);
        return;
    }
    startSelectionPage();
}

void ReferEntry::startSelectionPage()
{
    // Tells the page how to narrow its rows: the key of the restricting value, 1 for the yes mode,
    // and 0 for the no mode as well as for no restriction.
    int argument = 0;
    if (_restrict != nullptr) {
        switch (_value.referModel()->restrictMode()) {
        case ModelOfTableRefer::RestrictField:
            if (_restrictToField == nullptr)
                throw e::Assertion("_restrictToField", __FILE__, __LINE__);
            argument = _restrictToField->key();
            break;
        case ModelOfTableRefer::RestrictYes: argument = 1; break;
        default: break;
        }
    }
    _selectionAnswer = var::Identity::create(identityChosen());
    qv::Page* selection = askParentPageFor(this, SelectionPage, argument);
    if (selection == nullptr) {
        showAttention(com::String("Selection page not available"));
        return;
    }
    startPageWithReturn(selection, qv::Page::Completion(this, &ReferEntry::pickerClosed), _selectionAnswer);
}

void ReferEntry::pickerClosed(qv::Page*, com::Object* answer, bool&)
{
    auto* variable = dynamic_cast<var::Variable*>(answer);
    var::Identity* identity = nullptr;
    // An answer of another type, or identity 0, leaves the chosen row as it was.
    if (variable == nullptr || !variable->asIdentity(identity) || identity->identity() == 0)
        return;
    guarded(*this, [&] { pickerReturned(identity->identity()); });
}

bool ReferEntry::loadChosen(std::int32_t identity)
{
    const std::int32_t before = identityChosen();
    if (!_value.loadReferred(identity))
        return false;
    // The text is written again even for the same identity, as the row's names may have changed
    // since it was last read. Only a different identity is reported as a change.
    showChosen(false);
    if (identity != before)
        changed(false, true);
    return true;
}

void ReferEntry::pickerReturned(std::int32_t identity)
{
    if (!loadChosen(identity))
        return;
    if (auto* host = dynamic_cast<EntryPage*>(page()))
        host->setFocusEntry(this, _openedByEnter);
}

// Reads the chosen row again and shows it as the initial text. No change is reported, since the
// identity stays the same.
bool ReferEntry::reloadChosen()
{
    if (_value.isNull())
        return false;
    if (!_value.loadReferred(_value.identity()))
        return false;
    showChosen(true);
    return true;
}

void ReferEntry::setIdentity(std::int32_t identity)
{
    if (identity == 0)
        clear();
    else
        loadChosen(identity);
}

void ReferEntry::clear()
{
    // With no row chosen nothing is touched, so text that was typed but not looked up stays.
    if (_value.isNull())
        return;
    _value.setNull();
    setTextQuietly(com::String(""), true);
    _textEmpty = true;
    _text.clearMessage();
    changed(false, true);
}

void ReferEntry::filterChanged(Entry* entry, bool empty, bool valid)
{
    // Only the entry of the restricting value matters here. A row chosen under its old value may
    // not fit the new one, so both branches below drop it.
    if (_restrictToField == nullptr || !entry->isEntryFor(_restrictToField))
        return;
    if (!empty && valid) {
        setEnabled(true);
        _value.setNull();
        _text.clearMessage();
        return;
    }
    // Without a valid restricting value only a filter stays usable.
    setEnabled(_isFilter);
    _value.setNull();
    if (_isFilter) {
        _text.clearMessage();
    } else {
        setTextQuietly(com::String(""), false);
        _text.clearMessage();
        _textEmpty = true;
    }
}

// ---- Filters --------------------------------------------------------------------------------------

void ReferEntry::fillRecord(Query& query)
{
    // The identity and the text rules are meant for the referred table's own columns, so a query
    // over another table is refused.
    if (query.Record::model() != referredTable())
        throw e::Assertion("query.model()==_value.model()->refer()", __FILE__, __LINE__);
    // The chosen row beats the text: its identity alone is the condition.
    if (!_value.isNull())
        query.setIdentity(_value.identity());
    else
        addTextRules(query, query, true);
}

void ReferEntry::fillReferValue(Where& where, ReferValue& refer)
{
    if (refer.referTable() != referredTable())
        throw e::Assertion("refer.model()->refer()==_value.model()->refer()", __FILE__, __LINE__);
    // Here the condition falls on a column that refers to the table, or, for mere text, on the row
    // reached through that column.
    if (!_value.isNull())
        where.addReferEquals(refer, _value.identity());
    else
        addTextRules(where, refer, false);
}

// ---- The referred row as a container ------------------------------------------------------------

void ReferEntry::makeAlias(TableAlias&) { COM_SHOULD_NOT_GET_HERE(); }

bool ReferEntry::findContainerOfTable(ValueContainer*&, const framework::ModelOfTable*) { return false; }

std::int32_t ReferEntry::identity() const { return _value.identity(); }

bool ReferEntry::isNew() const { return _value.isNew(); }

// As a container this entry only stands for the referred row and passes its alias, table and
// identity on. It is no query, record or where clause, so callers mustn't ask it for one.
bool ReferEntry::asQuery(Query*&) { COM_SHOULD_NOT_GET_HERE(); }

bool ReferEntry::asRecord(Record*&) { COM_SHOULD_NOT_GET_HERE(); }

bool ReferEntry::asWhere(Where*&) { COM_SHOULD_NOT_GET_HERE(); }

bool ReferEntry::isExtension() const { COM_SHOULD_NOT_GET_HERE(); }

void ReferEntry::addSubQuery(SubQuery&) { COM_SHOULD_NOT_GET_HERE(); }

void ReferEntry::removeSubQuery(SubQuery&) { COM_SHOULD_NOT_GET_HERE(); }

com::Atom* ReferEntry::alias() const { return _value.alias(); }

com::Atom* ReferEntry::identityColumn() const { return _value.identityColumn(); }

bool ReferEntry::tableName(com::Atom*& table) const { return _value.tableName(table); }

framework::ModelOfTable* ReferEntry::model() const { return _value.model(); }

com::Atom* ReferEntry::whereAlias() const { return _value.alias(); }

bool ReferEntry::containsValue(const Value* value) const
{
    return _value.containsValue(value) || ValueContainer::containsValue(value);
}

}  // namespace fabrication
