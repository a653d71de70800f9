/*
 * Shows one enrolment's course, status and commencement date above a grid of its units of study,
 * from which the user picks. The page owns the grid and the grid keeps a reference back to it, so
 * the select link in the grid menu gets the page's pattern and chosen identities return through
 * chooseAdding. writeBody has to restrict the grid to the enrolment before writing it.
 */
#include "Events/SelectUnitOfStudyEnrolmentsPage.h"

#include "core/comException.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"

SelectUnitOfStudyEnrolmentsPage::UnitOfStudyGrid::UnitOfStudyGrid(SelectUnitOfStudyEnrolmentsPage& page)
    : UnitOfStudyEnrolmentsGrid(page, 0), _page(page)
{}

void SelectUnitOfStudyEnrolmentsPage::UnitOfStudyGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    writeSelectFolderLink(writer, focused, false, _page.pattern());
    writeViewFolderLink(writer, focused, false);
    writeSortMenus(writer);
}

void SelectUnitOfStudyEnrolmentsPage::UnitOfStudyGrid::selectFolders(adt::Set<unsigned int>* identities)
{
    // The set is dereferenced below, so a null one has to stop here with an assertion.
    if (identities == nullptr)
        throw e::Assertion("identities", __FILE__, __LINE__);
    _page.chooseAdding(*identities);
}

SelectUnitOfStudyEnrolmentsPage::SelectUnitOfStudyEnrolmentsPage(std::int32_t enrolment, adt::Set<unsigned int>* answer,
                                                                 const com::String& pattern, bool keepTitle)
    : EnrolmentRowsPicker(com::String("Select {UnitOfStudyEnrolment|s}"), com::String("{UnitOfStudyEnrolment|s}"),
                          enrolment, answer, pattern, keepTitle),
      _grid(*this)
{}

SelectUnitOfStudyEnrolmentsPage* SelectUnitOfStudyEnrolmentsPage::create(std::int32_t enrolment,
                                                                         adt::Set<unsigned int>* answer,
                                                                         const com::String& pattern, bool keepTitle)
{
    return com::autorelease(new SelectUnitOfStudyEnrolmentsPage(enrolment, answer, pattern, keepTitle));
}

void SelectUnitOfStudyEnrolmentsPage::writeBody(fabrication::SectWriter& writer)
{
    EnrolmentQuery query;
    query.load(enrolment());
    fabrication::FormWriter form(writer, false);
    form.writeReferValueWithLabel(query.course);
    form.writeValueWithLabel(query.status);
    form.writeValueWithLabel(query.commencementDate);
    // The form and the grid go into the same section, so the form's block is closed before the
    // grid entry is written.
    form.closeBlock();
    // An enrolment of 0 matches no row: the picker never lists another enrolment's units.
    _grid.restrictTo(enrolment());
    writer.writeGridEntry(_grid);
}
