// What the fee lists share: their workbooks' file name comes from the page's title, and pages of
// other areas are opened by name.
#pragma once

#include <cstdint>

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "entries/EntryPage.h"
#include "entries/GridEntry.h"

namespace fees {

// The registered page for the row in a new page process; nothing for no row or no such page.
inline void startByName(fabrication::EntryStart& start, const char* name, std::int32_t identity,
                        com::Object* object = nullptr)
{
    if (identity == 0 || !PageFactories::has(name))
        return;
    PageArguments arguments;
    arguments.number = identity;
    arguments.object = object;
    if (qv::Page* page = PageFactories::makePage(name, arguments))
        start.startPageInProcess(page);
}

}  // namespace fees
