/*
 * Writes a link for viewing a student, finds the student in a grid's selection and opens the view
 * page. An identity of 0 counts as no student, both when reading the selection and when opening.
 */
#include "Shared/StudentLink.h"

#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "definition/schemaHandles.h"
#include "entries/SimpleGridEntry.h"
#include "values/varVariable.h"

namespace shared {

void writeStudentLink(fabrication::MenuWriter& writer)
{
    writer.link(entryRight(CHOICE(Entry, student), fabrication::Right::View), com::String("View {Student}"));
}

// Needs exactly one selected row: none or two give null, as does an object that is not an
// identity.
var::Identity* selectedStudent(fabrication::SimpleGridEntry& grid)
{
    com::Object* object = nullptr;
    if (grid.selectionState() != 1 || !grid.selectedObject(object))
        return nullptr;
    auto* student = dynamic_cast<var::Identity*>(object);
    return student != nullptr && student->identity() != 0 ? student : nullptr;
}

void openStudent(fabrication::EntryStart& start, std::int32_t student)
{
    if (student == 0)
        return;
    PageArguments arguments;
    arguments.number = student;
    start.startPageInProcess(PageFactories::makePage("ViewStudentPage", arguments));
}

}  // namespace shared
