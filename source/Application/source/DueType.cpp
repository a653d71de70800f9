#include "Application/DueType.h"

#include "definition/schemaHandles.h"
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
