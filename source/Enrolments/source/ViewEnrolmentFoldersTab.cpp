#include <cstdint>
#include <vector>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "Enrolments/ViewEnrolmentPage.h"
#include "Enrolments/ViewEnrolmentTabs.h"
#include "ModuleEnrolmentRows.h"
#include "core/comObject.h"
#include "definition/schemaHandles.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcTransaction.h"
#include "records/Numbering.h"
#include "records/Query.h"
#include "records/SequenceValue.h"
#include "records/StringValue.h"
#include "schema/Localize.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "toolkit/qvElect.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvProcess.h"

namespace {

fabrication::Right editModuleEnrolments()
{
    return entryRight(schema::item::Entry_moduleEnrolment, fabrication::Right::Edit);
}

struct Folder {
    std::int32_t identity;
    com::String name;
};

// The course's folders by sequence.
std::vector<Folder> foldersOf(std::int32_t course)
{
    com::AutoreleaseScope scope;
    fabrication::Query folders(schema::table::CourseFolder);
    fabrication::ReferValue ofCourse(folders, schema::column::CourseFolder_course);
    fabrication::StringValue name(folders, schema::column::CourseFolder_name);
    fabrication::SequenceValue sequence(folders, schema::column::CourseFolder_sequence);
    fabrication::Sort bySequence(folders, com::String("{CourseFolder.sequence}"), com::Atom::intern("sequence"));
    fabrication::SortBy term(bySequence, sequence);
    ofCourse.whereEquals(course);
    std::vector<Folder> found;
    folders.selectSorted(&bySequence);
    while (folders.fetch())
        found.push_back(Folder{folders.identity(), name.isNull() ? com::String("") : name.displayText()});
    folders.close();
    return found;
}

}  // namespace

// Each moves a module enrolment only when its module has exactly one mapping row, and advances
// the row's version and modification stamp as a record save does.
const char* const ViewEnrolment_folders::ModuleGrid::FromCourse =
    "update [ModuleEnrolment] set [_ordinal] = [_ordinal] + 1, [_modified] = CURRENT_TIMESTAMP, [folder] = (select "
    "[courseFolder] from [CourseFolderHasModule] where [CourseFolderHasModule].[course] = ? and "
    "[CourseFolderHasModule].[module] = [ModuleEnrolment].[module]) where [enrolment] = ? and 1 = (select count(*) "
    "from [CourseFolderHasModule] where [CourseFolderHasModule].[course] = ? and [CourseFolderHasModule].[module] = "
    "[ModuleEnrolment].[module])";
const char* const ViewEnrolment_folders::ModuleGrid::FromTemplate =
    "update [ModuleEnrolment] set [_ordinal] = [_ordinal] + 1, [_modified] = CURRENT_TIMESTAMP, [folder] = (select "
    "[courseFolder] from [CourseTemplateHasModule] where [CourseTemplateHasModule].[courseTemplate] = ? and "
    "[CourseTemplateHasModule].[module] = [ModuleEnrolment].[module]) where [enrolment] = ? and 1 = (select count(*) "
    "from [CourseTemplateHasModule] where [CourseTemplateHasModule].[courseTemplate] = ? and "
    "[CourseTemplateHasModule].[module] = [ModuleEnrolment].[module])";

ViewEnrolment_folders::ViewEnrolment_folders(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state)
    : ViewEnrolmentCommonTab(owner, state, "{CourseFolder-|s}", true), grid(owner, state)
{}

void ViewEnrolment_folders::write(fabrication::SectWriter& section, fabrication::FormWriter&)
{
    grid.folders.Where::clear();
    grid.folders.course.whereEquals(common->course);
    grid.items.Where::clear();
    grid.items.enrolment.whereEquals(common->enrolment->identity());
    section.writeGridEntry(grid);
}

ViewEnrolment_folders::ModuleGrid::ModuleGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state)
    : ModuleEnrolmentsGrid(page, 0), _page(&page), _common(&state)
{}

void ViewEnrolment_folders::ModuleGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    const fabrication::Right denied = editModuleEnrolments();
    writeViewLink(writer, focused, false);
    writer.writeLink(denied, false, true, com::String("Set {CourseFolder-} as"));
    writer.linkAction().bind(this, &ModuleGrid::setFolderClicked);
    writer.setLinkEnabled({fabrication::aRowHighlighted(hasSelectedItem())});
    writer.link(denied, com::String("Apply {CourseFolder-|s} from {Course}"));
    writer.linkAction().bind(this, &ModuleGrid::fromCourseClicked);
    writer.link(denied, com::String("Apply {CourseFolder-|s} from {CourseTemplate}"));
    writer.linkAction().bind(this, &ModuleGrid::fromTemplateClicked);
    writeSortMenus(writer);
}

qv::Elect* ViewEnrolment_folders::ModuleGrid::folderList(int from)
{
    const std::vector<Folder> course = foldersOf(_common->course);
    int holding = 0;
    if (!folderOfSelection(holding))
        holding = 0;
    qv::Elect* elect = qv::Elect::create();
    const size_t remaining = course.size() > size_t(from) ? course.size() - size_t(from) : 0;
    const size_t shown = remaining > PopupItems ? PopupItems - 1 : remaining;
    for (size_t at = size_t(from); at < size_t(from) + shown; ++at) {
        elect->addItem(course[at].name);
        elect->setItemValue(course[at].identity);
        elect->setItemEnabled(course[at].identity != holding);
        elect->setItemClosure(qv::Elect::Action(this, &ModuleGrid::applyFolder));
    }
    if (shown < remaining) {
        elect->addItem(com::String("Other..."));
        elect->setItemClosure(qv::Elect::Action(this, &ModuleGrid::otherFolderChosen));
    }
    return elect;
}

void ViewEnrolment_folders::ModuleGrid::setFolderClicked(qv::Link* link) { _page->showElect(folderList(0), link); }

void ViewEnrolment_folders::ModuleGrid::otherFolderChosen(int, com::Object*)
{
    com::Retained<var::Identity> answer = var::Identity::create(0);
    PageArguments arguments;
    arguments.number = _common->course;
    arguments.object = answer;
    arguments.caption = framework::localize(com::String("Set {CourseFolder-} as")).text();
    qv::Process* process = qv::Process::create(nullptr);
    process->appendStep(PageFactories::makePage("SelectCourseFolderPage.createForIdentity", arguments));
    process->setCompletion(qv::Page::Completion(this, &ModuleGrid::folderPicked), answer);
    startProcess(process);
}

void ViewEnrolment_folders::ModuleGrid::folderPicked(qv::Page*, com::Object* answer, bool&)
{
    auto* picked = dynamic_cast<var::Identity*>(answer);
    if (picked != nullptr && picked->identity() != 0)
        applyFolder(picked->identity(), nullptr);
}

void ViewEnrolment_folders::ModuleGrid::applyFolder(int folder, com::Object*)
{
    // Chosen in the list or the picker the link showed, after its right may have gone.
    refuseRight(editModuleEnrolments(), "Set {CourseFolder-} as");
    if (folder == 0)
        return;
    viewenrolment::applyToHighlighted<viewenrolment::ModuleEnrolmentFolderRow>(
        *this, [folder](viewenrolment::ModuleEnrolmentFolderRow& row) { row.folder.storeIdentity(folder); });
}

void ViewEnrolment_folders::ModuleGrid::applyMapping(const char* statement, std::int32_t owner)
{
    // From a link, or from the picker a link opened.
    refuseRight(editModuleEnrolments(), "Apply {CourseFolder-|s}");
    {
        com::AutoreleaseScope scope;
        odbc::Command* command = Application::singleton()->alterCommand();
        odbc::Integer first(owner), enrolment(_common->enrolment->identity()), second(owner);
        odbc::Transaction transaction(command);
        command->bindIntegerParameter(1, fabrication::InputParameter, first);
        command->bindIntegerParameter(2, fabrication::InputParameter, enrolment);
        command->bindIntegerParameter(3, fabrication::InputParameter, second);
        bool nothingChanged = false;
        command->executeDirect(com::String(statement), nothingChanged);
        command->resetParameters();
        transaction.commit();
    }
    if (qv::Page* host = page())
        host->refresh();
}

void ViewEnrolment_folders::ModuleGrid::fromCourseClicked(qv::Link*) { applyMapping(FromCourse, _common->course); }

void ViewEnrolment_folders::ModuleGrid::fromTemplateClicked(qv::Link*)
{
    com::Retained<var::Identity> answer = var::Identity::create(0);
    qv::Process* process = viewenrolment::courseTemplatePicker(_common->course, answer, "Add from {}",
                                                               "Apply {CourseFolder-|s} from {CourseTemplate}");
    process->setCompletion(qv::Page::Completion(this, &ModuleGrid::templateChosen), answer);
    startProcess(process);
}

void ViewEnrolment_folders::ModuleGrid::templateChosen(qv::Page*, com::Object* answer, bool&)
{
    if (auto* chosen = dynamic_cast<var::Identity*>(answer))
        applyMapping(FromTemplate, chosen->identity());
}
