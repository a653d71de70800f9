#include "Application/DueType.h"

#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "records/ChoiceValues.h"
#include "records/ScalarValues.h"
#include "schema/Framework.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/comCalendar.h"

bool dueTypeFind(framework::ModelOfChoiceItem*& found, const com::String& name)
{
    // The schema's choice, while there is a schema; nothing is kept here.
    framework::ModelOfChoice* dueType = nullptr;
    if (!framework::Framework::current() || !framework::findChoice(dueType, com::Atom::intern("DueType")))
        return false;
    framework::ModelOfChoice::Items::Iterate walk(dueType);
    while (framework::ModelOfChoiceItem* item = walk.next()) {
        if (item->name() && com::String(item->name()->text()).equals(name)) {
            found = item;
            return true;
        }
    }
    return false;
}

com::Clock dueDateFrom(const com::Calendar& today, bool within, std::int32_t count,
                       const framework::ModelOfChoiceItem* unit)
{
    com::Calendar due = today;
    const std::int32_t step = within ? count : -count;
    if (unit == CHOICE(DueType, days))
        due.addDays(step);
    else if (unit == CHOICE(DueType, weeks))
        due.addDays(7 * step);
    else if (unit == CHOICE(DueType, years))
        due.addMonths(12 * step);
    else if (unit == CHOICE(DueType, months))
        due.addMonths(step);
    return com::Clock(due);
}

void addDue(com::Clock& clock, const framework::ModelOfChoiceItem* dueType, std::int32_t count)
{
    if (dueType && dueType == CHOICE(DueType, days))
        clock.addDays(count);
    else if (dueType && dueType == CHOICE(DueType, weeks))
        clock.addWeeks(count);
    else if (dueType && dueType == CHOICE(DueType, months))
        clock.addMonths(count);
    else if (dueType && dueType == CHOICE(DueType, years))
        clock.addYears(count);
    else
        throw e::ShouldNotGetHere(__FILE__, __LINE__);
}

void subtractDue(com::Clock& clock, const framework::ModelOfChoiceItem* dueType, std::int32_t count)
{
    addDue(clock, dueType, -count);
}

namespace {

std::int32_t countOf(const fabrication::NumberValue& count)
{
    return count.storage().isNull() ? 0 : count.storage().value();
}

}  // namespace

void addDueValue(com::Clock& clock, const fabrication::ChoiceValue& dueType, const fabrication::NumberValue& count)
{
    addDue(clock, dueType.item(), countOf(count));
}

void subtractDueValue(com::Clock& clock, const fabrication::ChoiceValue& dueType, const fabrication::NumberValue& count)
{
    subtractDue(clock, dueType.item(), countOf(count));
}
