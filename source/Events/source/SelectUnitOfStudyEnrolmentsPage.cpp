#include "Events/SelectUnitOfStudyEnrolmentsPage.h"

#include "Application/LinkRights.h"
#include "definition/schemaHandles.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"

SelectUnitOfStudyEnrolmentsPage::Enrolments::Enrolments()
    : Query(schema::table::UnitOfStudyEnrolment), enrolment(*this, schema::column::UnitOfStudyEnrolment_enrolment),
      unitOfStudy(*this, schema::column::UnitOfStudyEnrolment_unitOfStudy),
      unitOfStudyDate(*this, schema::column::UnitOfStudyEnrolment_unitOfStudyDate),
      byIdentifier(*this, com::String("{UnitOfStudy.identifier}"), com::Atom::intern("identifier"),
                   fabrication::Sort::Identity),
      byName(*this, com::String("{UnitOfStudy.name}"), com::Atom::intern("name"), fabrication::Sort::Identity),
      _identifierTerm(byIdentifier, unitOfStudy.identifier), _identifierDate(byIdentifier, unitOfStudyDate),
      _nameTerm(byName, unitOfStudy.name), _nameIdentifier(byName, unitOfStudy.identifier)
{}

SelectUnitOfStudyEnrolmentsPage::Grid::Grid(SelectUnitOfStudyEnrolmentsPage& page)
    : SimpleGridEntry(page, com::String("{UnitOfStudyEnrolment}"), page._enrolments,
                      gridLinkRights(entryPermission(CHOICE(Entry, enrolment))), 0, 0),
      _page(page)
{
    addColumn(page._enrolments.unitOfStudy.identifier);
    addColumn(page._enrolments.unitOfStudy.name);
    addColumn(page._enrolments.unitOfStudyDate);
}

void SelectUnitOfStudyEnrolmentsPage::Grid::writeLinks(fabrication::MenuWriter& writer,
                                                       const fabrication::GridLinkRights&, bool focused,
                                                       int selectionState)
{
    writeSelectLink(writer, focused, selectionState, false, _page.pattern());
    writeSortMenu(writer);
}

void SelectUnitOfStudyEnrolmentsPage::Grid::selectRecords(adt::Set<unsigned int>* identities)
{
    if (identities != nullptr)
        _page.choose(*identities);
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
    _enrolments.Where::clear();
    // An enrolment of 0 matches no row: the picker never lists another enrolment's units.
    _enrolments.enrolment.whereEquals(enrolment());
    writer.writeGridEntry(_grid);
}
