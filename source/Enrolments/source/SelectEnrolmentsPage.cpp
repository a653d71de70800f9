#include "Enrolments/SelectEnrolmentsPage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/Entry.h"
#include "entries/FormWriter.h"
#include "entries/GridLinkRights.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "values/varVariable.h"

namespace selectenrolments {

// Each link of the grid follows its own right for enrolments.
fabrication::GridLinkRights enrolmentRights() { return entryLinkRights("enrolment"); }

}  // namespace selectenrolments

SelectEnrolmentsPage::Enrolments::Enrolments()
    : Query(schema::table::Enrolment), course(*this, schema::column::Enrolment_course),
      enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
      defaultFunding(*this, schema::column::Enrolment_defaultFunding),
      reportTo(*this, schema::column::Enrolment_reportTo), status(*this, schema::column::Enrolment_status),
      student(*this, schema::column::Enrolment_student),
      byName(*this, com::String("{Person.name}"), com::Atom::intern("name")),
      _nameTerm(byName, student.person.name.family, student.person.name.given, student.person.name.middle)
{}

SelectEnrolmentsPage::EnrolmentGrid::EnrolmentGrid(SelectEnrolmentsPage& page)
    : SimpleGridEntry(page, com::String("{Enrolment}"), page.enrolments, selectenrolments::enrolmentRights(), 0, 0),
      _page(page)
{
    addColumn(page.enrolments.student);
    addColumn(page.enrolments.enrolmentDate);
    addColumn(page.enrolments.course);
}

void SelectEnrolmentsPage::EnrolmentGrid::writeLinks(fabrication::MenuWriter& writer,
                                                     const fabrication::GridLinkRights&, bool focused,
                                                     int selectionState)
{
    writeSelectLink(writer, focused, selectionState, false, _page.pattern());
    if (_page.mode() == ReportToMode)
        writeSortMenu(writer);
}

void SelectEnrolmentsPage::EnrolmentGrid::selectRecord(var::Identity* identity)
{
    if (identity == nullptr || identity->identity() == 0)
        return;
    adt::Set<unsigned int> one;
    one.insert(static_cast<unsigned int>(identity->identity()));
    _page.choose(one);
}

void SelectEnrolmentsPage::EnrolmentGrid::selectRecords(adt::Set<unsigned int>* identities)
{
    if (identities == nullptr)
        throw e::Assertion("identities", __FILE__, __LINE__);
    _page.choose(*identities);
}

SelectEnrolmentsPage::SelectEnrolmentsPage(Mode mode, adt::Set<unsigned int>* result, const com::String& pattern,
                                           bool ownTitle)
    : EntryPage(com::String("Select {a Enrolment}")), studentEntry(*this, searchRecord.student),
      fundingTypeEntry(*this, searchRecord.fundingType), grid(*this), _mode(mode), _result(result), _pattern(pattern),
      _ownTitle(ownTitle)
{
    if (result == nullptr)
        throw e::Assertion("result", __FILE__, __LINE__);
}

SelectEnrolmentsPage* SelectEnrolmentsPage::createForReportTo(adt::Set<unsigned int>* result, std::int32_t reportTo,
                                                              const com::String& pattern, bool ownTitle)
{
    if (reportTo == 0)
        throw e::Assertion("reportTo", __FILE__, __LINE__);
    auto* page = com::autorelease(new SelectEnrolmentsPage(ReportToMode, result, pattern, ownTitle));
    if (!page->searchRecord.reportTo.loadReferred(reportTo))
        throw e::RecordNotFound();
    return page;
}

SelectEnrolmentsPage* SelectEnrolmentsPage::createForCourse(adt::Set<unsigned int>* result, std::int32_t course,
                                                            const com::String& pattern, bool ownTitle)
{
    auto* page = com::autorelease(new SelectEnrolmentsPage(CourseMode, result, pattern, ownTitle));
    if (course != 0 && !page->searchRecord.course.loadReferred(course))
        throw e::RecordNotFound();
    return page;
}

void SelectEnrolmentsPage::startForCourse(fabrication::EntryStart& opener, adt::Set<unsigned int>* result,
                                          std::int32_t course, const com::String& pattern, bool ownTitle)
{
    opener.startPage(createForCourse(result, course, pattern, ownTitle));
}

void SelectEnrolmentsPage::dealloc()
{
    _result.clear();
    EntryPage::dealloc();
}

void SelectEnrolmentsPage::title(com::String& out)
{
    if (_ownTitle || _pattern.isEmpty()) {
        EntryPage::title(out);
        return;
    }
    fillTitle(out, _pattern, com::String("{Enrolment|s}"));
}

void SelectEnrolmentsPage::writeBody(fabrication::SectWriter& writer)
{
    writer.heading(com::String("Search for"));
    {
        fabrication::FormWriter form(writer, false);
        if (_mode == ReportToMode) {
            form.writeValueWithLabel(searchRecord.reportTo);
            form.writeEntry(studentEntry);
            form.writeEntry(fundingTypeEntry);
        } else {
            form.writeValueWithLabel(searchRecord.course);
        }
    }
    writer.heading(com::String("Select from"));
    setRules();
    writer.writeGridEntry(grid);
}

void SelectEnrolmentsPage::setRules()
{
    enrolments.Where::clear();
    if (_mode == ReportToMode) {
        enrolments.addReferEquals(enrolments.reportTo, searchRecord.reportTo.identity());
        if (searchRecord.fundingType.identity() != 0)
            enrolments.addReferEquals(enrolments.defaultFunding.type, searchRecord.fundingType.identity());
        enrolments.Where::open(false);
        enrolments.addNotNull(enrolments.defaultFunding.type.bookingId);
        enrolments.addNotNull(enrolments.defaultFunding.type.courseSiteId);
        enrolments.Where::close();
        if (searchRecord.student.identity() != 0)
            enrolments.addReferEquals(enrolments.student, searchRecord.student.identity());
        return;
    }
    enrolments.addReferEquals(enrolments.course, searchRecord.course.identity());
    enrolments.Where::open(false);
    enrolments.addChoiceEquals(enrolments.status, schema::item::EnrolmentStatus_enrolled);
    enrolments.addChoiceEquals(enrolments.status, schema::item::EnrolmentStatus_training);
    enrolments.addChoiceEquals(enrolments.status, schema::item::EnrolmentStatus_entering);
    enrolments.Where::close();
}

void SelectEnrolmentsPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Search"));
    writer.linkAction().bind(this, &SelectEnrolmentsPage::searchClicked);
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &SelectEnrolmentsPage::cancelClicked);
}

qv::Page* SelectEnrolmentsPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    // The funding type picker is the lookup tables' (found by name), restricted to the page's
    // report-to body; without one registered the entry searches as the user types.
    if (entry != &fundingTypeEntry || !PageFactories::has("SelectFundingTypePage"))
        return EntryPage::pageFor(entry, action, argument);
    PageArguments arguments;
    // The entry reads the chosen type back from its own answer.
    arguments.object = fundingTypeEntry.selectionAnswer();
    arguments.number = searchRecord.reportTo.identity();
    arguments.text = "Select {}";
    return PageFactories::makePage("SelectFundingTypePage", arguments);
}

void SelectEnrolmentsPage::advanceFrom(fabrication::Entry* after)
{
    if (after == &studentEntry || after == &fundingTypeEntry) {
        refresh();
        return;
    }
    EntryPage::advanceFrom(after);
}

void SelectEnrolmentsPage::choose(const adt::Set<unsigned int>& identities)
{
    if (&identities != _result.get()) {
        _result->removeAll();
        _result->insertAll(&identities);
    }
    nextStep();
}

void registerSelectEnrolmentsPage()
{
    PageFactories::addPage("SelectEnrolmentsPage.createForReportTo", [](const PageArguments& given) -> qv::Page* {
        auto* result = dynamic_cast<adt::Set<unsigned int>*>(given.object);
        return SelectEnrolmentsPage::createForReportTo(result, given.number, com::String(given.text.c_str()), false);
    });
    PageFactories::addPage("SelectEnrolmentsPage.createForCourse", [](const PageArguments& given) -> qv::Page* {
        auto* result = dynamic_cast<adt::Set<unsigned int>*>(given.object);
        return SelectEnrolmentsPage::createForCourse(result, given.number, com::String(given.text.c_str()), false);
    });
}
