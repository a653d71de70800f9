// What the module lists and the module picker share: the edit page of a module, the two register
// import links and the process of an import page (other modules' pages, opened by name).
#pragma once

#include "Application/PageFactories.h"
#include "entries/MenuWriter.h"
#include "toolkit/qvProcess.h"

namespace modules {

// The module's edit page, for the holder's module or a new one.
inline qv::Page* editModulePage(var::Identity* identity)
{
    PageArguments arguments;
    arguments.object = identity;
    arguments.caption = "{Add} {Module}";
    return PageFactories::makePage("EditModulePage", arguments);
}

// "Import Units of Competency" continued by " from a Training Package", then "Import Accredited
// Module", both greyed without the add right.
template <class Grid>
void writeImportLinks(fabrication::MenuWriter& writer, const fabrication::LinkRule& rule, Grid* grid,
                      void (Grid::*units)(qv::Link*), void (Grid::*accredited)(qv::Link*))
{
    writer.writeLink(rule, false, true, com::String("Import Units of Competency"));
    writer.linkAction().bind(grid, units);
    // A link the menu hides leaves no line to continue.
    if (writer.started())
        writer.appendText(com::String(" from a Training Package"));
    writer.link(rule, com::String("Import Accredited Module"));
    writer.linkAction().bind(grid, accredited);
}

// The import page by name in a process of its own, answering into the object given.
inline qv::Process* importProcess(const char* name, const char* caption, com::Object* answer)
{
    PageArguments arguments;
    arguments.object = answer;
    arguments.caption = caption;
    return PageFactories::makeProcess(name, arguments);
}

}  // namespace modules
