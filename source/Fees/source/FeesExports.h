// What the fee lists share: their workbooks' file name comes from the page's title, and pages of
// other areas are opened by name.
#pragma once

#include <cstdint>
#include <string>

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "entries/EntryPage.h"
#include "entries/GridEntry.h"

namespace fees {

// The workbook's name from the localized title: "Search " dropped from its front, every "/" a
// space (a caption may be overridden to hold several), ".xls" appended. The temporary folders make
// what is left one plain file name.
inline com::String workbookName(const com::String& title)
{
    std::string name = title.isNull() ? std::string() : std::string(title.cString());
    if (name.rfind("Search ", 0) == 0)
        name.erase(0, 7);
    for (char& each : name)
        if (each == '/')
            each = ' ';
    name += ".xls";
    return com::String(name.c_str());
}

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
