/*
 * Lets the user pick a code from a classification, with a menu for a short list and a text field
 * with suggestions and a selection page for a long one. load() chooses the form and makeField()
 * builds it. In the text form _text shows the title while its message holds the code; an empty
 * message means the text is not yet matched to a code, which validate() then tries to do. The list
 * may depend on a state or a national classification in the same record, and entryChanged()
 * refills or clears it when those change. _updating marks the entry's own changes, which the
 * handlers ignore.
 */
#include "entries/ClassificationEntry.h"

#include <algorithm>
#include <string>

#include "Guarded.h"

#include "core/comException.h"
#include "entries/ChoiceEntries.h"
#include "entries/EntryPage.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "reference/varReference.h"
#include "schema/Localize.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/PickList.h"
#include "shell/SelectClassificationPage.h"
#include "toolkit/qvProcess.h"
#include "toolkit/qvWrite.h"

namespace fabrication {

namespace {

constexpr int TitleLength = 100;

// The record's value of a field variable, or an assertion naming the search.
Value* valueOf(ClassificationValue& value, framework::ModelOfTableVariable* variable, const char* expression)
{
    Value* found = nullptr;
    if (!value.container()->findValueOfVariable(found, variable) || found == nullptr)
        throw e::Assertion(expression, __FILE__, __LINE__);
    return found;
}

}  // namespace

// Finds the values this list depends on, in the same container. A list split by state needs a
// state value. Otherwise a list under a national one takes both the national value and that
// value's state, so the national list must itself be split by state. A model that breaks these
// rules, or names a value of another type, throws here and not later in a lookup.
ClassificationEntry::ClassificationEntry(EntryContainer& container, ClassificationValue& value)
    : ValueEntry(container), _text(TitleLength), _value(value)
{
    framework::ModelOfTableClassification* model = value.typedModel();
    if (value.classification()->hasState()) {
        if (model->state() == nullptr)
            throw e::Assertion("_value.model()->state()", __FILE__, __LINE__);
        Value* state = valueOf(value, model->state(), "value.container()->findValue(state, _value.model()->state())");
        _state = dynamic_cast<AvetmissStateValue*>(state);
        if (_state == nullptr)
            throw e::Assertion("_state!=0", __FILE__, __LINE__);
    } else if (model->national() != nullptr) {
        Value* national =
            valueOf(value, model->national(), "value.container()->findValue(national, _value.model()->national())");
        _national = dynamic_cast<ClassificationValue*>(national);
        if (_national == nullptr)
            throw e::Assertion("_national!=0", __FILE__, __LINE__);
        if (!_national->classification()->hasState())
            throw e::Assertion("_national->classification()->hasState()", __FILE__, __LINE__);
        framework::ModelOfTableClassification* nationalModel = _national->typedModel();
        if (nationalModel->state() == nullptr)
            throw e::Assertion("_national->model()->state()", __FILE__, __LINE__);
        Value* state =
            valueOf(value, nationalModel->state(), "value.container()->findValue(state, _national->model()->state())");
        _state = dynamic_cast<AvetmissStateValue*>(state);
        if (_state == nullptr)
            throw e::Assertion("_state!=0", __FILE__, __LINE__);
    }
}

// Fields the document still holds must not call into an entry that is gone.
ClassificationEntry::~ClassificationEntry() { ClassificationEntry::releaseFields(); }

Value& ClassificationEntry::value() { return _value; }
const Value& ClassificationEntry::value() const { return _value; }

framework::ModelOfClassification* ClassificationEntry::classification() const { return _value.classification(); }

// Passed to the list lookups as it is; without a state value they get a default com::State.
com::State ClassificationEntry::state() const
{
    com::State state;
    // A national list is split by state even where this one is not.
    if (_state != nullptr)
        _state->copyTo(state);
    return state;
}

com::String ClassificationEntry::caption() const
{
    const framework::ModelOfTableField* model = _value.model();
    return model == nullptr ? com::String("") : framework::localize(model->title());
}

qv::Field* ClassificationEntry::field()
{
    if (_useOption)
        return _menu;
    return _edit;
}

void ClassificationEntry::releaseFields()
{
    // Handlers are cleared before the fields are let go, because the document may keep a field
    // longer than this entry does.
    releaseEdit(_edit);
    if (_menu) {
        _menu->changed().clear();
        _menu->enter().clear();
    }
    _menu.clear();
}

// While _updating is set textChanged() does nothing, so the message keeps the code of the old
// text: callers must set or clear it themselves. The old flag is put back even when setting the
// text throws, otherwise later typing would be ignored.
void ClassificationEntry::setTextQuietly(const com::String& text)
{
    const bool was = _updating;
    _updating = true;
    try {
        _text.setString(text);
    } catch (...) {
        _updating = was;
        throw;
    }
    _updating = was;
}

// ---- Loading ------------------------------------------------------------------------------------

void ClassificationEntry::fillItems(const com::String& current)
{
    // Replaces the items and leaves the selection to the caller, who follows with selectCode().
    // For a list under a national one _nationalCode decides the items, so it must be set before
    // the call.
    framework::OptionList list;
    const bool withNone = mayBeEmpty();
    if (_national != nullptr)
        classification()->fillNationalOptions(list, withNone, current, _nationalCode, state());
    else
        classification()->fillOptions(list, withNone, current, state(), _withSpecial);
    const bool was = _updating;
    _updating = true;
    _options.removeAll();
    for (int i = 0; i < list.count(); ++i) {
        const framework::OptionList::Item& item = list.at(i);
        _options.addItem(item.value, item.text)->setCode(item.code);
    }
    _updating = was;
}

void ClassificationEntry::selectCode(const com::String& code)
{
    const bool was = _updating;
    _updating = true;
    // An empty code means the blank item, numbered 0. If that item is missing, or the code is not
    // in the list, nothing stays selected.
    if (code.isEmpty() ? !_options.selectByValue(0) : !_options.selectByCode(code))
        _options.selectNothing();
    _updating = was;
}

// Must run before makeField(), which relies on _useOption, _noCodes and, for a menu, the items set
// here.
void ClassificationEntry::load()
{
    _useOption = false;
    const com::String code = _value.isNull() ? com::String("") : _value.code();
    framework::ModelOfClassification* list = classification();
    if (list->isShort()) {
        _noCodes = false;
        _useOption = true;
        // Remembered so that makeField() can tell whether the national code has changed since the
        // items were filled.
        _nationalCode = _national != nullptr && !_national->isNull() ? _national->code() : com::String("");
        fillItems(code);
        selectCode(_value.isNull() ? com::String("") : code);
        if (_national != nullptr)
            selectSingleOption();
        return;
    }
    _noCodes = list->isEmpty(state());
    com::String title;
    // A code the list does not know is shown as it stands, without a message. validate() then has
    // to match it, and storeField() leaves the record's code alone.
    if (!code.isEmpty() && list->findTitle(code, title, state())) {
        setTextQuietly(title);
        _text.setMessage(code);
    } else {
        setTextQuietly(code);
        _text.clearMessage();
    }
}

// ---- The fields ---------------------------------------------------------------------------------

void ClassificationEntry::makeField(qv::Write* write)
{
    releaseFields();
    // A list split by state offers nothing to choose from until the state is known, so either form
    // of the field is disabled.
    const bool stateMissing = classification()->hasState() && (_state == nullptr || _state->isNull());
    if (_useOption) {
        if (_national != nullptr) {
            const com::String national = _national->isNull() ? com::String("") : _national->code();
            // The national code may have changed since the list was filled. The items are then
            // built again and the selection is kept if the new list still has it.
            if (national != _nationalCode) {
                const com::String selected = _options.isNothingSelected() ? com::String("") : _options.selectedCode();
                _nationalCode = national;
                fillItems(selected);
                selectCode(selected);
                selectSingleOption();
                qv::OptionItem* item = _options.selectedItem();
                // The old code may be missing from the new list, or a single code may just have
                // been selected, so the record is brought into line with the menu.
                if (item != nullptr && item->value() != 0)
                    _value.set(item->code());
                else
                    _value.setNull();
            }
        }
        _menu = write->optionMenuForValue(_options);
        _menu->changed().bind(this, &ClassificationEntry::menuChanged);
        _menu->enter().bind(this, &ClassificationEntry::menuEnter);
        // A single item under a national list leaves nothing to decide, so the menu shows it but
        // cannot be opened.
        if (_options.itemCount() == 0 || (_options.itemCount() == 1 && _national != nullptr) || stateMissing)
            _menu->setEnabled(false);
        return;
    }
    _edit = write->editText(_text, com::String("Wood Machining and Turning"), 15);
    _edit->setSuggest(true);
    _edit->setButton(true);
    _edit->onButton.bind(this, &ClassificationEntry::editButton);
    _edit->onChange.bind(this, &ClassificationEntry::editChanged);
    _edit->onReturn.bind(this, &ClassificationEntry::editEnter);
    _edit->onSuggest.bind(this, &ClassificationEntry::editSuggest);
    _edit->onChoose.bind(this, &ClassificationEntry::editChoose);
    if (_noCodes || stateMissing)
        _edit->setEnabled(false);
}

void ClassificationEntry::editChanged(qv::Edit*)
{
    guarded(*this, [&] { textChanged(); });
}

void ClassificationEntry::editEnter(qv::Edit*)
{
    guarded(*this, [&] { validateAndAccept(); });
}

void ClassificationEntry::editButton(qv::Edit*)
{
    guarded(*this, [&] {
        // pickerClosed() hands this flag to the page with the focus, so a page opened by the
        // button must not look as if Enter had opened it.
        _openedByEnter = false;
        openSelectionPage();
    });
}

void ClassificationEntry::editSuggest(qv::Edit*, qv::Edit::Suggestions& list)
{
    if (!_updating)
        guarded(*this, [&] { suggest(list); });
}

void ClassificationEntry::editChoose(qv::Edit*, qv::Edit::Suggestions&, int, com::Object*)
{
    guarded(*this, [&] { suggestionChosen(); });
}

void ClassificationEntry::menuChanged(qv::OptionMenu*)
{
    if (!_updating)
        guarded(*this, [&] { optionChanged(); });
}

void ClassificationEntry::menuEnter(qv::OptionMenu*)
{
    guarded(*this, [&] { validateAndAccept(); });
}

void ClassificationEntry::textChanged()
{
    // Only the first edit after a match gets past this line. It clears the message and reports the
    // change, and further keystrokes find the message empty and report nothing.
    if (_updating || _text.message().isEmpty())
        return;
    _text.clearMessage();
    if (_text.isEmpty())
        changed(true, _noCodes);
    else
        changed(false, false);
}

void ClassificationEntry::suggest(qv::Edit::Suggestions& list)
{
    framework::SuggestionList found;
    classification()->suggest(_text.text(), found, _value.isNull() ? com::String("") : _value.code(), state());
    for (int i = 0; i < found.count(); ++i) {
        const framework::Suggestion& one = found.at(i);
        qv::Edit::Suggestion suggestion;
        // A length of 0 means that there is nothing to highlight in this part, so it is added
        // plain.
        if (one.first.length > 0)
            suggestion.text.appendHighlighted(one.first.start, one.first.length, one.first.text);
        else
            suggestion.text.append(one.first.text);
        if (one.second.length > 0)
            suggestion.detail.appendHighlighted(one.second.start, one.second.length, one.second.text);
        else
            suggestion.detail.append(one.second.text);
        list.add(suggestion);
    }
}

// The caller must read the old message before setting the new one. Picking the code that was
// already there is then not reported as a change.
void ClassificationEntry::report(const com::String& before)
{
    if (_text.message() != before)
        changed(false, true);
}

void ClassificationEntry::suggestionChosen()
{
    com::String code = _value.isNull() ? com::String("") : _value.code();
    // A text that matches no title is treated like typing. On a match the code goes into the
    // message alone; validate() or storeField() writes it to the record.
    if (!classification()->findCodeForText(_text.text(), code, state())) {
        textChanged();
        return;
    }
    const com::String before = _text.message();
    _text.setMessage(code);
    report(before);
}

void ClassificationEntry::optionChanged()
{
    qv::OptionItem* item = _options.selectedItem();
    // With no selection the record keeps its old code, but the change is reported as not valid.
    // The blank item does clear the record.
    if (item == nullptr) {
        changed(false, false);
        return;
    }
    if (item->value() == 0)
        _value.setNull();
    else
        _value.set(item->code());
    changed(false, true);
}

// ---- Validation and the selection page ----------------------------------------------------------

namespace {

// For a code length of 6, "1234567" is true, while "123456" and "12345a7" are false. A code length
// of 0 turns the test off.
bool isLongerNumber(const com::String& text, int codeLength)
{
    const std::string typed = text.cString();
    return codeLength > 0 && int(typed.size()) > codeLength &&
        std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Tries the text as a title, then as a code, and opens the selection page if neither fits. A false
// return after opening the page means that the answer comes later, through pickerClosed(). Once
// the entry itself is satisfied, the container has the last word.
bool ClassificationEntry::validate(bool enter)
{
    _openedByEnter = enter;
    if (_useOption) {
        // An empty menu cannot be answered, so it is not refused here.
        if (_options.itemCount() > 0 && !mayBeEmpty()) {
            qv::OptionItem* item = _options.selectedItem();
            if (item == nullptr || item->value() == 0)
                return showAttentionFormat("%s cannot be left blank!", caption().cString());
        }
        return parent()->accepts(this);
    }
    if (!_edit)
        return parent()->accepts(this);
    if (_text.isEmpty()) {
        if (!classification()->isEmpty(state()) && !mayBeEmpty()) {
            // Enter on an empty required field opens the list to choose from; leaving the field
            // any other way shows the message.
            if (enter) {
                openSelectionPage();
                return false;
            }
            return showAttentionFormat("%s cannot be left blank!", caption().cString());
        }
        _text.clearMessage();
        return parent()->accepts(this);
    }
    com::String code = _value.isNull() ? com::String("") : _value.code();
    const com::String before = _text.message();
    if (!classification()->findCodeForText(_text.text(), code, state())) {
        // People who know the code type it (an occupation's six digits): it stands for itself,
        // and the field then shows its title.
        com::String title;
        if (!classification()->findTitle(_text.text(), title, state())) {
            // Digits past the code's length are no code and no title: the picker would show
            // nothing to say why, so the field says what it takes.
            if (isLongerNumber(_text.text(), classification()->codeLength()))
                return showAttentionFormat("%s must be %d digits long!", caption().cString(),
                                           classification()->codeLength());
            openSelectionPage();
            return false;
        }
        code = _text.text();
        // Set quietly, because textChanged() would report an unmatched text while the code is
        // about to be set.
        setTextQuietly(title);
    }
    // Message and record are both set before report(), so an entry that reacts by reading text()
    // or the value gets the new code.
    _text.setMessage(code);
    _value.set(code);
    report(before);
    return parent()->accepts(this);
}

void ClassificationEntry::openSelectionPage()
{
    // The answer starts with the current code and text, and the same object is handed to the page
    // and to pickerClosed(), which reads the choice from it.
    var::Classification* answer = var::Classification::create(_text.message(), _text.text());
    qv::Page* selection = framework::SelectClassificationPage::create(classification(), answer, state());
    startPageWithReturn(selection, qv::Page::Completion(this, &ClassificationEntry::pickerClosed), answer);
}

void ClassificationEntry::pickerClosed(qv::Page*, com::Object* answer, bool&)
{
    auto* variable = dynamic_cast<var::Variable*>(answer);
    var::Classification* chosen = nullptr;
    // An answer without a code leaves the entry and the record as they were.
    if (variable == nullptr || !variable->asClassification(chosen) || chosen->code().isEmpty())
        return;
    try {
        setTextQuietly(chosen->text());
        _text.setMessage(chosen->code());
        _value.set(chosen->code());
        // The focus is moved before the change is reported. If the page is not an EntryPage this
        // step is skipped, but the choice still counts.
        if (auto* host = dynamic_cast<EntryPage*>(page()))
            host->setFocusEntry(this, _openedByEnter);
        changed(false, true);
    } catch (const com::Exception& failure) {
        showException(failure);
    }
}

// ---- Storing and the other entries --------------------------------------------------------------

void ClassificationEntry::storeField()
{
    if (_useOption) {
        // Two kinds of no answer are stored: setEmpty() when there was nothing to choose from, and
        // setNull() when there were codes but none was chosen. The text form keeps the same
        // distinction through _noCodes.
        if (_options.itemCount() == 0) {
            _value.setEmpty();
            return;
        }
        qv::OptionItem* item = _options.selectedItem();
        if (item != nullptr && item->value() != 0)
            _value.set(item->code());
        else
            _value.setNull();
        return;
    }
    if (!_text.isEmpty()) {
        // Text without a message has no known code, so the record keeps what it held.
        if (!_text.message().isEmpty())
            _value.set(_text.message());
        return;
    }
    if (_noCodes)
        _value.setEmpty();
    else
        _value.setNull();
}

// Reacts to two entries: the state, for a list split by state, and the national list. Changes of
// other entries are ignored. Exceptions are shown here, so they do not reach the entry that
// reported its change.
void ClassificationEntry::entryChanged(Entry* entry, bool empty, bool valid)
{
    try {
        // With a national list _state belongs to that list, so its effect arrives through the
        // national entry and not here.
        if (_state != nullptr && _national == nullptr && entry->isEntryFor(_state)) {
            // The state list keeps its choice until it stores: the codes need it now.
            if (auto* states = dynamic_cast<StateListEntry*>(entry))
                states->storeField();
            if (_useOption) {
                _noCodes = false;
                // Read before fillItems(), which removes the items and the selection with them.
                const com::String selected = _options.isNothingSelected() ? com::String("") : _options.selectedCode();
                if (valid) {
                    fillItems(selected);
                    selectCode(selected);
                } else {
                    const bool was = _updating;
                    _updating = true;
                    _options.removeAll();
                    _updating = was;
                }
            } else {
                _noCodes = classification()->isEmpty(state());
                // An empty field has no text to drop, but whether empty is acceptable may have
                // changed with the state, so that is reported again. A filled one is cleared, as
                // its code was matched under the old state.
                if (_text.isEmpty()) {
                    changed(true, _noCodes);
                } else {
                    setTextQuietly(com::String(""));
                    _text.clearMessage();
                }
            }
            setEnabled(valid && !_noCodes);
            return;
        }
        if (_national == nullptr || !entry->isEntryFor(_national))
            return;
        setEnabled(valid);
        // The text form has no items to fill: the old title is dropped and the user chooses again.
        if (!_useOption) {
            setTextQuietly(com::String(""));
            _text.clearMessage();
            return;
        }
        // Without a valid national code no items apply. _nationalCode is cleared too, so that
        // makeField() sees a difference once a code is back.
        if (!valid) {
            _nationalCode = com::String("");
            const bool was = _updating;
            _updating = true;
            _options.removeAll();
            _updating = was;
            setEnabled(false);
            return;
        }
        auto* national = dynamic_cast<ClassificationEntry*>(entry);
        if (national == nullptr)
            throw e::Assertion("classificationEntry", __FILE__, __LINE__);
        const com::String selected = _options.isNothingSelected() ? com::String("") : _options.selectedCode();
        // Taken from the entry and not from the record, since a code picked from the suggestions
        // is in the entry before it is stored.
        _nationalCode = national->text();
        fillItems(selected);
        selectCode(selected);
        if (_options.itemCount() == 0) {
            // No items disables the menu, and a single item not yet selected is selected for the
            // user and then locked. Otherwise the choice stays open.
            setEnabled(false);
        } else if (_options.isNothingSelected() && _options.itemCount() == 1) {
            selectSingleOption();
            setEnabled(false);
        } else {
            setEnabled(true);
        }
    } catch (const com::Exception& failure) {
        showException(failure);
    }
}

// ---- For pages ----------------------------------------------------------------------------------

com::String ClassificationEntry::text() const
{
    // Gives the code in both forms, not the title shown. Typed text that has not been matched
    // gives an empty string.
    if (_useOption)
        return _options.isNothingSelected() ? com::String("") : _options.selectedCode();
    return _text.message();
}

bool ClassificationEntry::isEmpty() const
{
    if (_useOption) {
        qv::OptionItem* item = _options.selectedItem();
        return item == nullptr || item->value() == 0;
    }
    // Judged by what is shown, so unmatched text counts as filled in although text() is empty for
    // it.
    return _text.isEmpty();
}

bool ClassificationEntry::hasOption(const com::String& code) const
{
    // This and the other option methods work on the menu's items, so they throw in the text form.
    // Call them after load(), which decides the form.
    if (!_useOption)
        throw e::Assertion("_useOption", __FILE__, __LINE__);
    qv::OptionItem* item = nullptr;
    return _options.findItemByCode(code, item);
}

void ClassificationEntry::removeOption(const com::String& code)
{
    if (!_useOption)
        throw e::Assertion("_useOption", __FILE__, __LINE__);
    qv::OptionItem* item = nullptr;
    // A code that is not listed is ignored. The next fillItems() builds the list again, so a
    // removal lasts only until then.
    if (_options.findItemByCode(code, item))
        _options.removeItem(item);
}

void ClassificationEntry::setOptionText(const com::String& code, const com::String& text)
{
    if (!_useOption)
        throw e::Assertion("_useOption", __FILE__, __LINE__);
    qv::OptionItem* item = nullptr;
    if (_options.findItemByCode(code, item))
        item->setText(text);
}

void ClassificationEntry::selectSingleOption()
{
    if (!_useOption)
        throw e::Assertion("_useOption", __FILE__, __LINE__);
    // An existing selection is left alone. The blank item counts too, so with it and one code
    // there are two items and nothing is selected. The record is not written here; makeField()
    // does that itself after its call.
    if (_options.isNothingSelected() && _options.itemCount() == 1) {
        const bool was = _updating;
        _updating = true;
        _options.select(0);
        _updating = was;
    }
}

// Changes what the entry shows, not the record, which storeField() writes later. An unknown code
// is shown in place of a title, but unlike in load() it still goes into the message and will be
// stored.
void ClassificationEntry::setCode(const com::String& code)
{
    if (_useOption) {
        selectCode(code);
        return;
    }
    com::String title;
    const com::String before = _text.message();
    setTextQuietly(classification()->findTitle(code, title, state()) ? title : code);
    _text.setMessage(code);
    report(before);
}

// For the text form only. A title that is found is written to the record at once. One that is not
// found stays visible without a code, the record keeps its old one, and the result is false.
bool ClassificationEntry::setTitle(const com::String& text)
{
    if (_useOption)
        throw e::Assertion("!_useOption", __FILE__, __LINE__);
    setTextQuietly(text);
    com::String code = _value.isNull() ? com::String("") : _value.code();
    const com::String before = _text.message();
    if (!classification()->findCodeForText(text, code, state())) {
        _text.clearMessage();
        if (text.isEmpty())
            changed(true, _noCodes);
        else
            changed(false, false);
        return false;
    }
    _text.setMessage(code);
    _value.set(code);
    report(before);
    return true;
}

void ClassificationEntry::clear()
{
    // The record is not written directly here. In the menu form storeField() finds the blank item
    // or no selection later, and stores null unless the list has no items.
    if (_useOption) {
        selectCode(com::String(""));
        return;
    }
    _text.clear();
}

}  // namespace fabrication
