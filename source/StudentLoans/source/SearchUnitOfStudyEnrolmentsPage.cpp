/*
 * Searches the unit of study enrolments and writes what it finds either as a grid on the page or
 * as a workbook. Both ways first run applyCriteria, which empties the row query and refills it
 * from the entries, so the two carry the same conditions. The choice of what the enrolment "is"
 * picks a set of rules in addIsRules, and those rules decide which date fields the from and thru
 * dates are compared with. The rows carry an enrolment and a student identity, which the grid's
 * links use to open their pages.
 */
#include "StudentLoans/SearchUnitOfStudyEnrolmentsPage.h"

#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Courses/UnitOfStudyOpeners.h"
#include "Shared/StudentLink.h"
#include "StudentLoans/UnitOfStudyPages.h"
#include "StudentLoansSchema.h"
#include "UnitOfStudyEnrolmentColumns.h"
#include "core/comException.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "values/varVariable.h"

namespace searchunits {

constexpr fabrication::Comparison AtLeast = 2;
constexpr fabrication::Comparison AtMost = 4;

// A reference that is set but holds identity 0 counts as not chosen, just as an empty one does.
bool chosen(const fabrication::ReferValue& value) { return !value.isNull() && value.identity() != 0; }

// The row's page by name in a new process; nothing for no row or no such page.
void startByName(fabrication::EntryStart& start, const char* name, std::int32_t identity)
{
    if (identity == 0 || !PageFactories::has(name))
        return;
    PageArguments arguments;
    arguments.number = identity;
    start.startPageInProcess(PageFactories::makePage(name, arguments));
}

}  // namespace searchunits

// ---- The query ----------------------------------------------------------------------------------

SearchUnitOfStudyEnrolmentsPage::Rows::Events::Events(fabrication::ValueContainer& container)
    : SubQuery(container, schema::column::UnitOfStudyEvent_unitOfStudyEnrolment),
      event(*this, schema::column::UnitOfStudyEvent_event), date(event, schema::column::Event_date),
      type(event, schema::column::Event_type)
{}

// Both sub-queries have the same type and differ in nothing yet. addIsRules puts the event type on
// the one it uses and adds that one to the search; the other takes no part.
SearchUnitOfStudyEnrolmentsPage::Rows::Rows() : charges(*this), invoices(*this) {}

SearchUnitOfStudyEnrolmentsPage::Rows::~Rows() = default;

// ---- The grid -----------------------------------------------------------------------------------

SearchUnitOfStudyEnrolmentsPage::EnrolmentGrid::EnrolmentGrid(SearchUnitOfStudyEnrolmentsPage& page, Rows& query)
    : ListGrid(page, com::String("{UnitOfStudyEnrolment}"), query, unitofstudycolumns::SearchColumns,
               entryLinkRights(CHOICE(Entry, moduleEnrolment)), 1, 0)
{}

// A null identity becomes 0, for which startByName does nothing.
void SearchUnitOfStudyEnrolmentsPage::EnrolmentGrid::viewRecord(var::Identity* identity)
{
    searchunits::startByName(*this, "ViewEnrolmentPage", identity != nullptr ? identity->identity() : 0);
}

// The row is identified by its enrolment, not by the unit, so two units of one enrolment give the
// same number. That is the identity the view link needs for the enrolment page.
std::int32_t SearchUnitOfStudyEnrolmentsPage::EnrolmentGrid::rowIdentity() { return list().enrolment.identity(); }

// The student travels as the row's object, since the row's identity is already taken by the
// enrolment. viewStudentClicked casts it back to the same type.
bool SearchUnitOfStudyEnrolmentsPage::EnrolmentGrid::rowObject(com::Object*& out)
{
    out = var::Identity::create(list().enrolment.student.identity());
    return true;
}

void SearchUnitOfStudyEnrolmentsPage::EnrolmentGrid::writeLinks(fabrication::MenuWriter& writer,
                                                                const fabrication::GridLinkRights& rights, bool focused,
                                                                int selectionState)
{
    writeViewLink(writer, rights.view, focused, selectionState, false);
    // The student link has its own right, apart from the rights the grid was given for enrolments.
    writer.link(entryRight(CHOICE(Entry, student), fabrication::Right::View), com::String("View {Student}"));
    writer.linkAction().bind(this, &EnrolmentGrid::viewStudentClicked);
    writer.setLinkEnabled({fabrication::oneRowHighlighted(focused, hasSelection() ? selectionState : 0)});
    writeSortMenu(writer);
}

void SearchUnitOfStudyEnrolmentsPage::EnrolmentGrid::viewStudentClicked(qv::Link*)
{
    com::Object* object = nullptr;
    auto* student = selectedObject(object) ? dynamic_cast<var::Identity*>(object) : nullptr;
    shared::openStudent(*this, student != nullptr ? student->identity() : 0);
}

// ---- Making the page ----------------------------------------------------------------------------

SearchUnitOfStudyEnrolmentsPage::SearchUnitOfStudyEnrolmentsPage()
    : ListPage(com::String(Title), true, {.spaceUnderTitle = true, .labelsFirst = true},
               fabrication::TableWriter::Workbook),
      studentEntry(*this, search.student), courseEntry(*this, search.course),
      unitOfStudyEntry(*this, search.unitOfStudy), enrolmentStatusEntry(*this, search.enrolmentStatus),
      isEntry(*this, search.unitOfStudyEnrolmentIs), datesFromEntry(*this, search.datesFrom),
      datesThruEntry(*this, search.datesThru), markEntry(*this, search.unitOfStudyMark), grid(*this, rows)
{
    // Gives the choice a value before the entries are prepared. addIsRules depends on there being
    // one, as it has no branch for an empty choice.
    search.unitOfStudyEnrolmentIs.setItem(CHOICE(UnitOfStudyEnrolmentIs, active));
    prepareEntries();
}

SearchUnitOfStudyEnrolmentsPage* SearchUnitOfStudyEnrolmentsPage::create()
{
    return com::autorelease(new SearchUnitOfStudyEnrolmentsPage());
}

// ---- The entries --------------------------------------------------------------------------------

bool SearchUnitOfStudyEnrolmentsPage::allowsNull(fabrication::Entry* entry)
{
    // Either date may be left empty and then sets no bound; the other entries decide for
    // themselves.
    if (entry == &datesFromEntry || entry == &datesThruEntry)
        return true;
    return entry->allowsNull();
}

void SearchUnitOfStudyEnrolmentsPage::advanceFrom(fabrication::Entry* after)
{
    // Moving on from a reference entry or from the last date runs the search at once, and other
    // entries pass on to the next.
    if (after == &studentEntry || after == &courseEntry || after == &unitOfStudyEntry || after == &datesThruEntry) {
        searchClicked();
        return;
    }
    ListPage::advanceFrom(after);
}

qv::Page* SearchUnitOfStudyEnrolmentsPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry == &courseEntry)
        if (qv::Page* picker = unitofstudycolumns::coursePicker(courseEntry, search.course))
            return picker;
    // The selection page is used when it is registered under its name; otherwise the base class
    // answers for this entry too.
    if (entry == &unitOfStudyEntry && PageFactories::has(SelectUnitOfStudyPage::FactoryName))
        return unitsofstudy::selectForEntry(unitOfStudyEntry.selectionAnswer(), unitOfStudyEntry.text(),
                                            com::String("Select {}"), false);
    return ListPage::pageFor(entry, action, argument);
}

// ---- The conditions -----------------------------------------------------------------------------

void SearchUnitOfStudyEnrolmentsPage::applyCriteria()
{
    // Without this, the conditions of earlier searches would pile up in the same query.
    rows.Where::clear();
    studentEntry.fillReferValue(rows, rows.enrolment.student);
    courseEntry.fillReferValue(rows, rows.enrolment.course);
    unitOfStudyEntry.fillReferValue(rows, rows.unitOfStudy);
    if (!search.enrolmentStatus.isNull())
        rows.addChoiceEquals(rows.enrolment.status, search.enrolmentStatus.item());
    addIsRules();
    if (!search.unitOfStudyMark.isNull())
        rows.addChoiceEquals(rows.mark, search.unitOfStudyMark.item());
}

// Turns the "is" choice and the two dates into conditions. For active, charged and invoiced, the
// current status decides when both dates are empty; once either is given, dates or dated events
// decide instead. The helper lambdas skip a bound whose date is missing, so the branches can call
// them without testing.
void SearchUnitOfStudyEnrolmentsPage::addIsRules()
{
    using Item = framework::ModelOfChoiceItem;
    const bool from = !search.datesFrom.isNull();
    const bool thru = !search.datesThru.isNull();
    auto atLeastFrom = [&](fabrication::Where& where, fabrication::DateValue& date) {
        if (from)
            where.addDateCompareValue(date, searchunits::AtLeast, search.datesFrom);
    };
    auto atMostThru = [&](fabrication::Where& where, fabrication::DateValue& date) {
        if (thru)
            where.addDateCompareValue(date, searchunits::AtMost, search.datesThru);
    };
    // Not ended before from, and proposed to start by thru.
    auto overlap = [&] {
        if (from) {
            // A group opened with false joins its conditions by OR: a unit passes if it has no
            // actual end, or one on or after the from date. For 1 to 31 March, a unit proposed to
            // start on 20 March with no end is found, while one that ended on 28 February or is to
            // start on 1 April is not.
            rows.Where::open(false);
            rows.addNull(rows.actualEndDate);
            atLeastFrom(rows, rows.actualEndDate);
            rows.Where::close();
        }
        atMostThru(rows, rows.proposedStartDate);
    };
    // A unit-of-study event of the type, dated in the range, or none of the type at all.
    auto events = [&](Rows::Events& of, const Item* type, bool dated, bool exists) {
        // The same sub-query object serves every search, so the type and dates of the last one
        // have to go first.
        of.Where::clear();
        of.addChoiceEquals(of.type, type);
        if (dated) {
            atLeastFrom(of, of.date);
            atMostThru(of, of.date);
        }
        if (exists)
            rows.addSubQueryExists(of);
        else
            rows.addSubQueryNotExists(of);
    };

    // Choice items are compared by address, here and in the branches below.
    const Item* is = search.unitOfStudyEnrolmentIs.item();
    if (is == CHOICE(UnitOfStudyEnrolmentIs, active)) {
        // The status is tested just when there are no dates, and overlap then adds nothing. With a
        // date given, active yields the same conditions as enrolled.
        if (!from && !thru)
            rows.addChoiceNotIn2(rows.status, CHOICE(UnitOfStudyEnrolmentStatus, assessed),
                                 CHOICE(UnitOfStudyEnrolmentStatus, didNotStart));
        overlap();
    } else if (is == CHOICE(UnitOfStudyEnrolmentIs, assessed)) {
        // An assessed unit is placed in the range by its actual end, so with either date given a
        // unit without one is left out, as a null fails the comparison in SQL.
        rows.addChoiceEquals(rows.status, CHOICE(UnitOfStudyEnrolmentStatus, assessed));
        atLeastFrom(rows, rows.actualEndDate);
        atMostThru(rows, rows.actualEndDate);
    } else if (is == CHOICE(UnitOfStudyEnrolmentIs, charged)) {
        // The status tells that a unit is charged now, but not when. With a date given, the search
        // therefore looks for a charge event dated in the range and leaves the status aside.
        if (!from && !thru)
            rows.addChoiceEquals(rows.status, CHOICE(UnitOfStudyEnrolmentStatus, charged));
        else
            events(rows.charges, CHOICE(EventType, vetFeeHelpCan), true, true);
    } else if (is == CHOICE(UnitOfStudyEnrolmentIs, dueToEnd)) {
        rows.addChoiceNotEquals(rows.status, CHOICE(UnitOfStudyEnrolmentStatus, assessed));
        if (from || thru) {
            // With one date, the outer OR group accepts a unit with no proposed end or one on the
            // right side of that date. With both, the null test is left out and the inner AND
            // group alone decides: for 1 to 30 June, an end on 15 June matches and a missing end
            // does not. The inner group keeps the two bounds together, since OR between them would
            // let almost any date through.
            rows.Where::open(false);
            if (!(from && thru))
                rows.addNull(rows.proposedEndDate);
            rows.Where::open(true);
            atLeastFrom(rows, rows.proposedEndDate);
            atMostThru(rows, rows.proposedEndDate);
            rows.Where::close();
            rows.Where::close();
        }
    } else if (is == CHOICE(UnitOfStudyEnrolmentIs, dueToInvoice) ||
               is == CHOICE(UnitOfStudyEnrolmentIs, dueToCharge)) {
        // The dates apply to the census date, while the event is looked for without dates. A unit
        // with a census date of 15 April that was invoiced in January is thus not due to invoice
        // in a search over April.
        const bool invoice = is == CHOICE(UnitOfStudyEnrolmentIs, dueToInvoice);
        rows.addChoiceNotEquals(rows.status, CHOICE(UnitOfStudyEnrolmentStatus, didNotStart));
        atLeastFrom(rows, rows.censusDate);
        atMostThru(rows, rows.censusDate);
        events(invoice ? rows.invoices : rows.charges,
               invoice ? CHOICE(EventType, vetFeeHelpIn) : CHOICE(EventType, vetFeeHelpCan), false, false);
    } else if (is == CHOICE(UnitOfStudyEnrolmentIs, enrolled)) {
        // Looks at no status, so without dates this choice adds no condition at all.
        overlap();
    } else if (is == CHOICE(UnitOfStudyEnrolmentIs, invoiced)) {
        // Works as charged does, with the invoice events and status in place of the charge ones.
        if (!from && !thru)
            rows.addChoiceEquals(rows.status, CHOICE(UnitOfStudyEnrolmentStatus, invoiced));
        else
            events(rows.invoices, CHOICE(EventType, vetFeeHelpIn), true, true);
    } else {
        // The entry offers only the eight items and the field takes no empty value.
        COM_SHOULD_NOT_GET_HERE();
    }
}

// ---- Writing ------------------------------------------------------------------------------------

void SearchUnitOfStudyEnrolmentsPage::writeCriteria(fabrication::FormWriter& form)
{
    form.writeEntry(studentEntry);
    form.writeEntry(courseEntry);
    form.writeEntry(unitOfStudyEntry);
    form.writeEntry(enrolmentStatusEntry);
    form.writeEntry(isEntry);
    // The dates go inline after the "is" choice, because that choice decides what they are
    // compared with.
    form.writeInlineEntry(datesFromEntry);
    form.writeInlineEntry(datesThruEntry);
    form.writeEntry(markEntry);
}

void SearchUnitOfStudyEnrolmentsPage::writeList(fabrication::SectWriter& writer)
{
    applyCriteria();
    writer.writeGridEntry(grid);
}

void SearchUnitOfStudyEnrolmentsPage::writeTo(fabrication::TableWriter& writer)
{
    using Part = fabrication::TableWriter::Part;
    writer.begin(com::String("Unit of Study Enrolments"));
    if (searchunits::chosen(search.course))
        unitofstudycolumns::writeCoded(writer, "Course:", search.course.identifier, search.course.name);
    // "Unit of Study:", the workbook's own words (the label once showed the table's name).
    if (searchunits::chosen(search.unitOfStudy))
        unitofstudycolumns::writeCoded(writer, "Unit of Study:", search.unitOfStudy.identifier,
                                       search.unitOfStudy.name);
    if (!search.enrolmentStatus.isNull())
        writer.criterion(com::String("Enrolment State:"), search.enrolmentStatus.itemTitle());
    const std::vector<Part> dates = fabrication::TableWriter::periodParts(
        search.datesFrom.storage().clock(), search.datesThru.storage().clock(), "from:", "thru:");
    // Written without a test for null, unlike the criteria around it, because this choice has a
    // value from the constructor on. The dates stand beside it as parts of the same criterion.
    writer.criterionParts(search.unitOfStudyEnrolmentIs.itemTitle(), dates);
    if (!search.unitOfStudyMark.isNull())
        writer.criterion(com::String("Mark:"), search.unitOfStudyMark.itemTitle());
    // The query may still hold the conditions of an earlier search, so it is filled again from the
    // entries that the headings above were just written from. This must come before the rows are
    // written.
    applyCriteria();
    unitofstudycolumns::writeRows(writer, grid);
    writer.end();
}
