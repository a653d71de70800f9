/*
 * Shows four count-and-unit intervals on one page and writes them back through
 * RefresherLetterSettings. load copies the stored settings into _values, writeBody lays out the
 * entries built over those values, and defaultAction carries the edited values back and saves
 * them. putInterval and takeInterval are the two directions of that copy, so an interval added to
 * one side must be added to the other. The settings object is a local in both; between them the
 * page's state is in _values.
 */
#include "Parchments/RefresherLetterSettingsPage.h"

#include "Application/LinkRights.h"
#include "Parchments/RefresherLetterModel.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/ModelOfChoiceItem.h"
#include "toolkit/qvLink.h"

namespace refresherlettersettingspage {

// Both keys are 16384 plus the ASCII code of their letter: 16384 + 83 for S and 16384 + 68 for D.
constexpr int SettingsSaveKey = 16467;  // Ctrl+S
constexpr int SettingsDiscardKey = 16452;  // Ctrl+D

// The number is set even when it is 0 and a null item clears the unit, so nothing of an earlier
// interval remains. The cast is there because the settings hold const items and setItem takes a
// non-const one.
void putInterval(fabrication::NumberValue& count, fabrication::ChoiceValue& unit, std::int32_t number,
                 const framework::ModelOfChoiceItem* item)
{
    count.storage().set(number);
    if (item != nullptr)
        unit.setItem(const_cast<framework::ModelOfChoiceItem*>(item));
    else
        unit.setNull();
}

// A blank count becomes 0, so a blank and a typed 0 are saved alike. A null unit leaves item as
// the caller had it: in defaultAction, what a newly constructed RefresherLetterSettings holds,
// since load is not called there.
void takeInterval(const fabrication::NumberValue& count, const fabrication::ChoiceValue& unit, std::int32_t& number,
                  const framework::ModelOfChoiceItem*& item)
{
    number = count.isNull() ? 0 : count.storage().value();
    if (!unit.isNull())
        item = unit.item();
}

void writeInterval(fabrication::FormWriter& form, const char* heading, const char* label,
                   fabrication::NumberEntry& count, fabrication::ChoiceEntry& unit)
{
    form.writeHeading(com::String(heading));
    form.writeFieldLabel(com::String(label), false);
    form.makeDocument(count);
    form.writeText(com::String(" "));
    form.makeDocument(unit);
}

}  // namespace refresherlettersettingspage

using namespace refresherlettersettingspage;

RefresherLetterSettingsPage* RefresherLetterSettingsPage::create()
{
    return com::autorelease(new RefresherLetterSettingsPage());
}

void RefresherLetterSettingsPage::open(qv::Page& page) { page.pushPage(create()); }

RefresherLetterSettingsPage::RefresherLetterSettingsPage()
    : EntryPage(com::String("{RefresherLetter} Settings")), _aheadCount(*this, _values.aheadCount),
      _aheadType(*this, _values.aheadType), _missedCount(*this, _values.missedCount),
      _missedType(*this, _values.missedType), _earlyCount(*this, _values.earlyCount),
      _earlyType(*this, _values.earlyType), _contextCount(*this, _values.contextCount),
      _contextType(*this, _values.contextType)
{}

void RefresherLetterSettingsPage::load()
{
    RefresherLetterSettings settings;
    settings.load();
    putInterval(_values.aheadCount, _values.aheadType, settings.aheadCount, settings.aheadType);
    putInterval(_values.contextCount, _values.contextType, settings.contextCount, settings.contextType);
    putInterval(_values.earlyCount, _values.earlyType, settings.earlyCount, settings.earlyType);
    putInterval(_values.missedCount, _values.missedType, settings.missedCount, settings.missedType);
}

void RefresherLetterSettingsPage::writeBody(fabrication::SectWriter& writer)
{
    fabrication::FormWriter form(writer, false);
    writeInterval(form, "Generate ahead of time", "Within", _aheadCount, _aheadType);
    writeInterval(form, "Generate if missed", "Within", _missedCount, _missedType);
    writeInterval(form, "Generate early to combine with included {Module|s}", "Early", _earlyCount, _earlyType);
    writeInterval(form, "Use historical context", "Context", _contextCount, _contextType);
}

void RefresherLetterSettingsPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(saveRight(), com::String("Save Changes"));
    writer.setShortcut(SettingsSaveKey);
    writer.linkAction().bind(this, &RefresherLetterSettingsPage::saveClicked);
    writer.link(fabrication::noRight(), com::String("Discard Changes"));
    writer.setShortcut(SettingsDiscardKey);
    writer.linkAction().bind(this, &RefresherLetterSettingsPage::discardClicked);
}

// The settings are the letters' own: saved by those who may add letters, as "Settings" opened them.
fabrication::Right RefresherLetterSettingsPage::saveRight()
{
    return eventRight(CHOICE(EventType, refresherLetter), fabrication::Right::Add);
}

void RefresherLetterSettingsPage::defaultAction()
{
    // Asks the same right as the menu's save link, before anything is checked or stored.
    refuseRight(saveRight(), "Save Changes");
    if (!check())
        return;
    // takeInterval reads _values and not the entries, so the entries have to be stored first.
    storeAll();
    RefresherLetterSettings settings;
    takeInterval(_values.aheadCount, _values.aheadType, settings.aheadCount, settings.aheadType);
    takeInterval(_values.contextCount, _values.contextType, settings.contextCount, settings.contextType);
    takeInterval(_values.earlyCount, _values.earlyType, settings.earlyCount, settings.earlyType);
    takeInterval(_values.missedCount, _values.missedType, settings.missedCount, settings.missedType);
    try {
        // A com::Exception from the save is shown and the return skips nextStep, so the page is
        // not left as if it had saved.
        settings.save();
    } catch (com::Exception& failure) {
        showAttentionForException(failure);
        return;
    }
    nextStep();
}

// The groups follow writeBody's order: 0 ahead, 1 missed, 2 early, 3 context. The mask keeps the
// index inside the four entries, so 4 gives group 0 and 6 gives group 2.
fabrication::NumberEntry& RefresherLetterSettingsPage::countEntry(int group)
{
    fabrication::NumberEntry* const entries[] = {&_aheadCount, &_missedCount, &_earlyCount, &_contextCount};
    return *entries[group & 3];
}

// Must keep the order of countEntry, so that one group number gives the count and the unit of the
// same interval.
fabrication::ChoiceEntry& RefresherLetterSettingsPage::unitEntry(int group)
{
    fabrication::ChoiceEntry* const entries[] = {&_aheadType, &_missedType, &_earlyType, &_contextType};
    return *entries[group & 3];
}

void RefresherLetterSettingsPage::discardClicked(qv::Link*) { previousStep(); }
