/*
 * Reports the outcome of an export: the counts per state for courses and for modules, the folder
 * the files were saved to, and how many enrolments were left out. Two grids of the same class read
 * their numbers from the detail the page holds, one for each kind. Their rows are keyed by state,
 * and viewing one opens the counts page for that state with the same detail. Failures while
 * opening a page or the folder are caught and shown on this page.
 */
#include "Compliance/CompetencyCompletionSuccessPage.h"

#include "Application/Installation.h"
#include "Application/PageFactories.h"
#include "CompetencyCompletionPageParts.h"
#include "Compliance/CompetencyCompletionThread.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "entries/WrittenDocument.h"
#include "io/filePath.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableField.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvWrite.h"

namespace competencycompletionsuccess {

// Asks for the total without naming a state. The Total line cannot be written without it, so a
// detail that has none raises an assertion instead of leaving the line blank.
const CompetencyCompletionNumber* grandTotal(const CompetencyCompletionDetail& detail, bool modules)
{
    const CompetencyCompletionNumber* number = nullptr;
    if (modules ? !detail.moduleTotal(number) : !detail.courseTotal(number))
        throw e::Assertion(modules ? "_page._detail->moduleTotal(number)" : "_page._detail->courseTotal(number)",
                           __FILE__, __LINE__);
    return number;
}

}  // namespace competencycompletionsuccess

namespace ccs = competencycompletionsuccess;

// ---- The grids ----------------------------------------------------------------------------------

CompetencyCompletionSuccessPage::StatesGrid::StatesGrid(CompetencyCompletionSuccessPage& page, const char* itemName,
                                                        bool modules)
    : GridEntry(page, com::String(itemName), 1), _page(page), _modules(modules)
{}

void CompetencyCompletionSuccessPage::StatesGrid::writeGridMenu(fabrication::MenuWriter& writer, bool)
{
    // One class serves both grids, and its flag decides the caption here as well as the page that
    // view opens.
    writer.link(fabrication::noRight(), com::String(_modules ? "View Modules" : "View Courses"));
    writer.linkAction().bind(this, &StatesGrid::view);
}

void CompetencyCompletionSuccessPage::StatesGrid::writeGrid(fabrication::GridWriter& writer)
{
    const CompetencyCompletionDetail& detail = *_page._detail;
    writer.addHeaderRow();
    if (_modules) {
        writer.writeTextCell(com::String("State"));
        writeModuleColumnHeadings(writer);
    } else {
        writer.newCell();
        writeCourseGroupHeadings(writer);
        writer.writeTextCell(com::String("State"));
        writeCourseColumnHeadings(writer);
    }
    // Goes through the Australian states by name, so both grids list them in the same order
    // whatever order the detail keeps.
    com::State::Iterate states(com::State::Australian, com::State::ByName);
    for (com::State state; states.next(state);) {
        const CompetencyCompletionNumber* number = stateTotal(detail, _modules, state);
        // A state without enrolments of this kind gets no row, so the two grids may show different
        // states.
        if (number == nullptr)
            continue;
        // The state's code serves as the row's identity; view turns it back into a state.
        writer.addRowForIdentity(state.value(), 0);
        writer.writeTextCell(com::String(state.name()));
        if (_modules)
            writeModuleNumberCells(writer, number);
        else
            writeCourseNumberCells(writer, number);
    }
    writer.addHeaderRow();
    writer.writeRightTextCell(com::String("Total:"));
    // Taken from the detail and not summed over the rows, as in the counts pages.
    if (_modules)
        writeModuleNumberCells(writer, ccs::grandTotal(detail, true));
    else
        writeCourseNumberCells(writer, ccs::grandTotal(detail, false));
}

void CompetencyCompletionSuccessPage::StatesGrid::view(qv::Link*)
{
    int code = 0;
    // With one state in the grid no selection is needed; with several and none selected, nothing
    // is opened.
    if (!selectedIdentityNumber(code) && !onlyGridRow(*this, code))
        return;
    try {
        com::State state;
        // The grid gives back a plain number, so it goes through the checked setter. This stands
        // inside the try, so that a refused code is shown as a message.
        state.setChecked(code);
        PageArguments arguments;
        // The two arguments travel together: the number is the state, the object the detail with
        // the counts. The page opened next therefore shows figures from the same export.
        arguments.number = state.value();
        arguments.object = _page._detail.get();
        startPage(PageFactories::makePage(_modules ? ViewModulesPage : ViewCoursesPage, arguments));
    } catch (com::Exception& failure) {
        _page.showAttentionForException(failure);
    }
}

// ---- The page -----------------------------------------------------------------------------------

CompetencyCompletionSuccessPage::CompetencyCompletionSuccessPage(CompetencyCompletionDetail* detail)
    : EntryPage(com::String("AQTF Competency Completion Export Success")),
      courseGrid(*this, "{Course} in State", false), moduleGrid(*this, "{Module} in State", true), _detail(detail)
{}

CompetencyCompletionSuccessPage* CompetencyCompletionSuccessPage::create(CompetencyCompletionDetail* detail)
{
    com::Object::assertValid(detail, "detail", __FILE__, __LINE__);
    // prepareEntries needs the finished page with both its grids, so it is called after
    // construction and not from within it.
    auto* page = com::autorelease(new CompetencyCompletionSuccessPage(detail));
    page->prepareEntries();
    return page;
}

void CompetencyCompletionSuccessPage::dealloc()
{
    // Released while the page is still whole, before the base class's own clearing up.
    _detail.clear();
    EntryPage::dealloc();
}

const CompetencyCompletionNumber* CompetencyCompletionSuccessPage::stateTotal(const CompetencyCompletionDetail& detail,
                                                                              bool modules, const com::State& state)
{
    const CompetencyCompletionNumber* number = nullptr;
    const bool found = modules ? detail.moduleTotal(number, state) : detail.courseTotal(number, state);
    // Three cases become one null: no entry found, an entry without a number, and a total of 0.
    // Callers thus need a single test, and a number they get has at least something to show.
    return found && number != nullptr && number->total != 0 ? number : nullptr;
}

com::String CompetencyCompletionSuccessPage::leftOutText(const CompetencyCompletionDetail& detail)
{
    // No text is made only when both counts are 0 or less. With 3 enrolments and 0 module
    // enrolments left out, the sentence is still written and names both figures.
    if (detail.coursesLeftOut() <= 0 && detail.modulesLeftOut() <= 0)
        return com::String();
    // The counts are filled in first, and the patterns in braces are then turned into the words in
    // use.
    return framework::localize(com::String::formatted(
        "%d {Enrolment|s} and %d {ModuleEnrolment|s} were not counted, as their state is not an Australian state",
        int(detail.coursesLeftOut()), int(detail.modulesLeftOut())));
}

com::String CompetencyCompletionSuccessPage::onlineSystemText()
{
    com::String text("The Competency Completion Export files can be imported directly into the Competency "
                     "Completion Online System");
    // The address is optional. When there is one, it goes in brackets before the full stop;
    // otherwise the sentence simply ends.
    const com::String address = Installation::competencyCompletionOnlineSystem();
    // Passed as an argument and not as part of the format, so a percent sign in the address is
    // kept as it is.
    if (!address.isEmpty())
        text.appendFormat(" (%s)", address.cString());
    text.appendFormat(".");
    return text;
}

void CompetencyCompletionSuccessPage::writeBody(fabrication::SectWriter& writer)
{
    const CompetencyCompletionDetail& detail = *_detail;
    {
        // The form writer lives in its own block, so the form is over before the paragraphs below
        // are written.
        fabrication::FormWriter rows(writer, false);
        rows.writeFieldLabel(com::String("{TrainingOrganisation}"), true);
        rows.writeInlineText(detail.organisationIdentifier());
        // Stored text: shown as it is, never read as a caption pattern.
        rows.write()->textString(detail.organisationName());
        rows.writeFieldLabel(com::String("Year"), true);
        rows.writeFormat("%d", int(detail.year()));
        rows.writeFieldLabel(schema::column::Search_competencyCompletionState->title(), true);
        if (detail.stateSource() != nullptr)
            rows.writeText(detail.stateSource()->title());
    }
    // The paragraph is opened only when there is something to say, so a complete export shows no
    // gap here.
    const com::String leftOut = leftOutText(detail);
    if (!leftOut.isEmpty()) {
        writer.openParagraph();
        writer.writeText(leftOut);
        writer.endParagraph();
    }
    writer.heading(com::String("Competency Completion Export files"));
    com::String folder;
    competencyCompletionFolderText(folder);
    writer.writeText(com::String("The Competency Completion Export files have been saved to a folder "));
    // The folder is written as plain text, like the organisation's name, so braces in a path are
    // not read as a caption pattern.
    writer.write()->textString(folder);
    writer.writeText(com::String("."));
    writer.endParagraph();
    writer.linkLine(fabrication::noRight(), com::String("Open folder"));
    // lastLink means the link written just before, so the action must be bound before another link
    // is added.
    writer.lastLink()->action().bind(this, &CompetencyCompletionSuccessPage::openFolder);
    writer.endParagraph();
    writer.openParagraph();
    writer.breakLine();
    writer.writeText(onlineSystemText());
    writer.endParagraph();

    writer.heading(com::String("{Course} Enrolments and Completions per State"));
    writer.writeGridEntry(courseGrid);
    writer.openParagraph();
    // Explains the course grid above, which shows more columns than are reported: of its six
    // counts, only the total and the successful ones go to AQTF.
    writer.writeText(com::String("NOTE: Only two of the above columns get reported to AQTF:"));
    writer.breakLine();
    writer.writeText(com::String("1.  Enrolments = Total Enrolments (Continued + New)"));
    writer.breakLine();
    writer.writeText(com::String("2.  Completions = Successful Completions"));
    writer.endParagraph();
    writer.heading(com::String("{Module} Enrolments and Completions per State"));
    writer.writeGridEntry(moduleGrid);
}

void CompetencyCompletionSuccessPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Print"));
    writer.linkAction().bind(this, &CompetencyCompletionSuccessPage::printReport);
}

void CompetencyCompletionSuccessPage::openFolder(qv::Link*)
{
    try {
        file::Path folder;
        // The folder is worked out again at the click, inside the try, so a failure to find or
        // open it becomes a message.
        competencyCompletionFolder(folder);
        folder.explore();
    } catch (com::Exception& failure) {
        showAttentionForException(failure);
    }
}

void CompetencyCompletionSuccessPage::printReport(qv::Link*)
{
    // The printed document is not a copy of the grids: writeQualityIndicator writes it when Print
    // is chosen, to the path it is handed.
    fabrication::openWritten(*this, [this](file::Path& path) { writeQualityIndicator(path); });
}
