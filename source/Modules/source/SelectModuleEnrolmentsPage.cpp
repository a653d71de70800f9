/*
 * Lets a user pick module enrolments of one course enrolment and hands them back through a set
 * supplied by the caller. The base picker holds that set, the title rules and the two ways of
 * answering; the derived page writes the course details and filters the grid. A selection travels
 * from the grid's selectItems to chooseAdding, which fills the caller's set and then moves to the
 * next step, so the set must be complete before that call.
 */
#include "Modules/SelectModuleEnrolmentsPage.h"

#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableRefer.h"

SelectModuleEnrolmentsPage::EnrolmentQuery::EnrolmentQuery()
    : Query(schema::table::Enrolment), commencementDate(*this, schema::column::Enrolment_commencementDate),
      course(*this, schema::column::Enrolment_course), status(*this, schema::column::Enrolment_status)
{}

SelectModuleEnrolmentsPage::Grid::Grid(SelectModuleEnrolmentsPage& page) : ModuleEnrolmentsGrid(page, 0), _page(page) {}

void SelectModuleEnrolmentsPage::Grid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    writeSelectItemLink(writer, focused, false, _page.pattern());
    writeViewLink(writer, focused, false);
    writeSortMenus(writer);
}

// Selected rows are added to the caller's set and do not replace it, because this grid answers
// through chooseAdding and not through choose.
void SelectModuleEnrolmentsPage::Grid::selectItems(adt::Set<unsigned int>* identities)
{
    if (identities == nullptr)
        throw e::Assertion("identities", __FILE__, __LINE__);
    _page.chooseAdding(*identities);
}

// ---- EnrolmentRowsPicker -------------------------------------------------------------------------

EnrolmentRowsPicker::EnrolmentRowsPicker(const com::String& title, const com::String& pluralName,
                                         std::int32_t enrolment, adt::Set<unsigned int>* answer,
                                         const com::String& pattern, bool keepTitle)
    : EntryPage(title), _pluralName(pluralName), _enrolment(enrolment), _answer(answer), _pattern(pattern),
      _keepTitle(keepTitle)
{
    // Checked when the picker is built, so a missing set fails here and not later, when choose or
    // chooseAdding would dereference it.
    if (answer == nullptr)
        throw e::Assertion("answer", __FILE__, __LINE__);
}

// Gives up the answer set before the base class tears the page down.
void EnrolmentRowsPicker::dealloc()
{
    _answer.clear();
    EntryPage::dealloc();
}

void EnrolmentRowsPicker::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &EnrolmentRowsPicker::cancelClicked);
}

// The pattern is used just when there is one and the caller did not ask to keep the title; it is
// then filled with the plural name given to the constructor.
void EnrolmentRowsPicker::title(com::String& out)
{
    if (_keepTitle || _pattern.isEmpty()) {
        EntryPage::title(out);
        return;
    }
    fillTitle(out, _pattern, _pluralName);
}

// Replaces the answer: a set holding 3 and 4 becomes 8 when 8 is chosen. An empty choice changes
// nothing and leaves the picker open.
void EnrolmentRowsPicker::choose(const adt::Set<unsigned int>& identities)
{
    unsigned int first = 0;
    if (!identities.first(first))
        return;
    // The caller's own set may be passed back in; emptying it first would then destroy the very
    // choice being copied.
    if (&identities != _answer.get()) {
        _answer->removeAll();
        _answer->insertAll(&identities);
    }
    nextStep();
}

// Adds to the answer: a set holding 3 and 4 becomes 3, 4 and 8 when 8 is chosen. As in choose, an
// empty choice neither changes the set nor leaves the page.
void EnrolmentRowsPicker::chooseAdding(const adt::Set<unsigned int>& identities)
{
    unsigned int first = 0;
    if (!identities.first(first))
        return;
    if (&identities != _answer.get())
        _answer->insertAll(&identities);
    nextStep();
}

// ---- SelectModuleEnrolmentsPage ------------------------------------------------------------------

SelectModuleEnrolmentsPage::SelectModuleEnrolmentsPage(std::int32_t enrolment, adt::Set<unsigned int>* answer,
                                                       const com::String& pattern, bool keepTitle)
    : EnrolmentRowsPicker(com::String("Select {ModuleEnrolment|s}"), com::String("{ModuleEnrolment|s}"), enrolment,
                          answer, pattern, keepTitle),
      _grid(*this)
{}

SelectModuleEnrolmentsPage* SelectModuleEnrolmentsPage::create(std::int32_t enrolment, adt::Set<unsigned int>* answer,
                                                               const com::String& pattern, bool keepTitle)
{
    return com::autorelease(new SelectModuleEnrolmentsPage(enrolment, answer, pattern, keepTitle));
}

void SelectModuleEnrolmentsPage::writeBody(fabrication::SectWriter& writer)
{
    // Stays 0 when there is no enrolment; the form is then left out and the folders are filtered
    // on course 0.
    std::int32_t course = 0;
    if (enrolment() != 0) {
        EnrolmentQuery query;
        query.load(enrolment());
        course = query.course.identity();
        fabrication::FormWriter form(writer, false);
        form.writeReferValueWithLabel(query.course);
        form.writeValueWithLabel(query.status);
        form.writeValueWithLabel(query.commencementDate);
        form.closeBlock();
    }
    // Folders and items are members of the grid, so conditions from an earlier writing are cleared
    // before the new ones are set.
    _grid.folders.clear();
    _grid.folders.course.whereEquals(course);
    _grid.items.clear();
    // Every module enrolment of the enrolment, those filed in no folder of its course in the
    // grid's last group; an enrolment of 0 matches no row.
    _grid.items.enrolment.whereEquals(enrolment());
    writer.writeGridEntry(_grid);
}
