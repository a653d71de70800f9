/*
 * Ties a menu of numbered options to an entry's value. The entry owns the options, makeField
 * builds a menu over them, and the menu's signals stay bound to this entry until releaseFields
 * clears them. Selections made by code run inside a Filling scope, so that selectionChanged takes
 * only the user's own choices on to userSelected.
 */
#include "entries/OptionEntry.h"

#include "core/comException.h"
#include "records/Value.h"
#include "schema/Localize.h"
#include "schema/ModelOfTableField.h"
#include "toolkit/qvWrite.h"

namespace fabrication {

OptionEntry::OptionEntry(EntryContainer& container) : ValueEntry(container), _options(qv::OptionValue::Optional) {}

// A menu the document still holds must not call into an entry that is gone.
OptionEntry::~OptionEntry() { OptionEntry::releaseFields(); }

qv::Field* OptionEntry::field() { return _menu; }

void OptionEntry::makeField(qv::Write* write)
{
    _menu = write->optionMenuForValue(_options);
    _menu->changed().bind(this, &OptionEntry::menuChanged);
    _menu->enter().bind(this, &OptionEntry::menuEnter);
}

void OptionEntry::releaseFields()
{
    if (_menu) {
        _menu->changed().clear();
        _menu->enter().clear();
    }
    _menu.clear();
}

void OptionEntry::selectionChanged()
{
    if (_filling)
        return;
    // A com::Exception is shown to the user and stops here; other exceptions pass through.
    try {
        userSelected();
    } catch (const com::Exception& failure) {
        showException(failure);
    }
}

int OptionEntry::selectedNumber() const
{
    int number = 0;
    // Zero also stands for no selection, so callers can't tell an option numbered 0 from none.
    return _options.getSelectedValue(number) ? number : 0;
}

bool OptionEntry::selectQuietly(int number)
{
    Filling filling(*this);
    return _options.selectByValue(number);
}

void OptionEntry::selectOnly(int number)
{
    Filling filling(*this);
    // A number that can't be selected clears the selection, where selectQuietly only reports it.
    if (!_options.selectByValue(number))
        _options.selectNothing();
}

com::String OptionEntry::caption() const
{
    const framework::ModelOfTableField* model = value().model();
    return model == nullptr ? com::String() : framework::localize(model->title());
}

}  // namespace fabrication
