#include "Application/DueType.h"

#include "schema/Framework.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"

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
