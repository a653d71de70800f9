// Pages the module pages open by name: a picker for a reference entry (until one is registered,
// the entry searches as the user types) and the view pages of the rows their grids list.
#pragma once

#include <cstdint>

#include "Application/PageFactories.h"
#include "Shared/StudentLink.h"
#include "entries/Entry.h"
#include "entries/GridEntry.h"
#include "entries/ReferEntries.h"
#include "records/ReferValue.h"
#include "values/varVariable.h"

namespace modules {

// The registered picker for the entry, handed the reference's row and the entry's text (or the
// title pattern given); null when none is registered.
inline qv::Page* pickerPage(const char* name, fabrication::ReferEntry& entry, const fabrication::ReferValue& value,
                            const char* title = nullptr)
{
    if (!PageFactories::has(name))
        return nullptr;
    PageArguments arguments;
    arguments.object = entry.selectionAnswer();
    arguments.number = value.isNull() ? 0 : value.identity();
    if (title != nullptr)
        arguments.text = title;
    else if (!entry.text().isNull())
        arguments.text = entry.text().text();
    return PageFactories::makePage(name, arguments);
}

// The registered page of the row in a new page process; nothing for no row or no such page.
inline void startByName(fabrication::EntryStart& start, const char* name, std::int32_t identity)
{
    if (identity == 0 || !PageFactories::has(name))
        return;
    PageArguments arguments;
    arguments.number = identity;
    start.startPageInProcess(PageFactories::makePage(name, arguments));
}

// The view page of the student of the grid's selected row (its row object, an identity), refused
// without the right to view students; nothing when no row or several rows are selected.
inline void viewSelectedStudent(fabrication::GridEntry& grid)
{
    com::Object* selected = nullptr;
    auto* student = grid.selectedObject(selected) ? dynamic_cast<var::Identity*>(selected) : nullptr;
    shared::openStudent(grid, student != nullptr ? student->identity() : 0);
}

}  // namespace modules
