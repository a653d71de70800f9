#include "Shared/StudentLink.h"

#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "definition/schemaHandles.h"
#include "entries/SimpleGridEntry.h"
#include "values/varVariable.h"

namespace shared {

void writeStudentLink(fabrication::MenuWriter& writer)
{
    writer.link(entryPermission(CHOICE(Entry, student)).view != 0, com::String("View {Student}"));
}

void refuseStudentView()
{
    refuseEntryLink(CHOICE(Entry, student), fabrication::GridLinkRights::View, "View {Student}");
}

var::Identity* selectedStudent(fabrication::SimpleGridEntry& grid)
{
    refuseStudentView();
    com::Object* object = nullptr;
    if (grid.selectionState() != 1 || !grid.selectedObject(object))
        return nullptr;
    auto* student = dynamic_cast<var::Identity*>(object);
    return student != nullptr && student->identity() != 0 ? student : nullptr;
}

void openStudent(fabrication::EntryStart& start, std::int32_t student)
{
    refuseStudentView();
    if (student == 0)
        return;
    PageArguments arguments;
    arguments.number = student;
    start.startPageInProcess(PageFactories::makePage("ViewStudentPage", arguments));
}

}  // namespace shared
