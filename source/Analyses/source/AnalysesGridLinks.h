// What the analyses' grids of enrolment rows share: a row's page opened by name in a process of
// its own, and the links "View %s" and "View {Student}" (the row's object its student) with the
// sort menu. GUI thread only.
#pragma once

#include <cstdint>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Shared/StudentLink.h"
#include "entries/MenuWriter.h"
#include "entries/SimpleGridEntry.h"
#include "records/ReferValue.h"
#include "schema/ModelOfChoiceItem.h"
#include "values/varVariable.h"

namespace analysesgrid {

// The page of the name for the identity, when the program has it; nothing for no identity.
inline void startByName(fabrication::EntryStart& start, const char* name, std::int32_t identity)
{
    if (identity == 0 || !PageFactories::has(name))
        return;
    PageArguments arguments;
    arguments.number = identity;
    start.startPageInProcess(PageFactories::makePage(name, arguments));
}

// The row's student as the grid's row object.
inline bool studentOf(fabrication::ReferValue& student, com::Object*& out)
{
    out = var::Identity::create(student.isNull() ? 0 : student.identity());
    return true;
}

template <class Grid>
void writeLinksWithStudent(Grid& grid, fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights,
                           bool focused, int selectionState)
{
    grid.writeViewLink(writer, rights.view, focused, selectionState, true);
    shared::writeStudentLink(writer, grid, &Grid::viewStudentClicked, fabrication::aRowHighlighted(focused));
    grid.writeSortMenu(writer);
}

// The selected row's student.
inline void viewStudent(fabrication::SimpleGridEntry& grid)
{
    if (var::Identity* student = shared::selectedStudent(grid))
        shared::openStudent(grid, student->identity());
}

}  // namespace analysesgrid
