// What the fee lists share: a workbook is written to a file and handed to the desktop, what goes
// wrong shows on the page (nothing is opened), the file's name comes from the page's title, and
// pages of other areas are opened by name.
#pragma once

#include <cstdint>
#include <functional>

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "core/comException.h"
#include "entries/EntryPage.h"
#include "entries/GridEntry.h"
#include "entries/WrittenDocument.h"
#include "io/filePath.h"
#include "schema/Localize.h"

namespace fees {

// Written first; opened only when the writing succeeded.
using fabrication::openWritten;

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

// The path of a new workbook of the title in the temporary folders.
inline void workbookPath(file::Path& path, const com::String& title)
{
    Application::singleton()->temporaryFilePath(path, workbookName(title));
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
