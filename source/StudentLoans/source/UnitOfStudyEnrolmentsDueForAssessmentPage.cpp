/*
 * Lists the unit enrolments that are ready for an assessment mark and lets the user add that mark
 * from a row. The page's one query, rows, feeds both the grid on screen and the workbook, and
 * applyCriteria has to set its conditions before either is written. A selected row travels as an
 * Extra object holding its due date and identities, which addAssessment unpacks to open the event
 * editor. The chosen course is the one criterion the user gives.
 */
#include "StudentLoans/UnitOfStudyEnrolmentsDueForAssessmentPage.h"

#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Events/EditEventPage.h"
#include "StudentLoansSchema.h"
#include "UnitOfStudyEnrolmentColumns.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "values/varVariable.h"

namespace dueunits {

// Passed as the comparison in applyCriteria, where it asks for a latest module end later than the
// unit's own end.
constexpr fabrication::Comparison After = 1;

// A reference counts as chosen only when it is neither null nor 0, since 0 stands for no record.
bool chosen(const fabrication::ReferValue& value) { return !value.isNull() && value.identity() != 0; }

}  // namespace dueunits

// The link and openRecord both ask for this right, so a double click cannot do more than the link
// allows.
fabrication::Right UnitOfStudyEnrolmentsDueForAssessmentPage::EnrolmentGrid::markRight()
{
    return eventRight(CHOICE(EventType, vetFeeHelpMark), fabrication::Right::Add);
}

void UnitOfStudyEnrolmentsDueForAssessmentPage::EnrolmentGrid::openRecord(var::Identity*)
{
    // Enter and a double click add a mark past the link.
    refuseRight(markRight(), "Add {a EventType.vetFeeHelpMark}");
    // Reached only if refuseRight lets the call go on; the identity passed in is ignored because
    // addAssessment works from the selected row's object.
    addAssessment();
}

namespace dueunits {

using Rows = UnitOfStudyEnrolmentRows;
using DueRows = UnitOfStudyEnrolmentsDueForAssessmentPage::Rows;
using fabrication::TableWriter;
using unitofstudycolumns::Column;

// The latest end of the row's module enrolments, in bold, on the screen alone.
constexpr Column Due{.caption = "Due",
                     .cell =
                         [](Rows& q, TableWriter& out) {
                             // A column's cell gets the base query, so this downcast holds only
                             // while the column is used in a grid built on DueRows, as
                             // EnrolmentGrid is. Listing Due among another query's columns would
                             // make it undefined behaviour.
                             auto& due = static_cast<DueRows&>(q).dueDate;
                             // A unit without module enrolments has no latest end; the cell is
                             // skipped so that the later columns keep their places.
                             if (due.storage().isNull()) {
                                 out.skip();
                                 return;
                             }
                             const TableWriter::Part parts[] = {{TableWriter::Part::Bold, due.displayText()}};
                             out.textParts(parts);
                         },
                     .shown = TableWriter::Screen};

using namespace unitofstudycolumns;
// The search's columns with the due date after the status; the workbook leaves it out.
constexpr Column Columns[] = {Identifier, Names,       LastName, GivenNames, WorkbookStatus, StartDate, Census,
                              ScreenEnd,  WorkbookEnd, Status,   Due,        Unit,           Course,    CourseCode,
                              CourseName, UnitCode,    UnitName};

}  // namespace dueunits

// ---- The query ----------------------------------------------------------------------------------

UnitOfStudyEnrolmentsDueForAssessmentPage::Rows::Modules::Modules(fabrication::ValueContainer& container)
    : SubQuery(container, schema::column::ModuleEnrolment_unitOfStudyEnrolment),
      actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate)
{}

// Two subqueries run over the same module enrolments: open gets a condition in applyCriteria,
// while ended has none and supplies dueDate. Sharing one would let the condition for missing ends
// spoil the latest end.
UnitOfStudyEnrolmentsDueForAssessmentPage::Rows::Rows()
    : open(*this), ended(*this), dueDate(ended, ended.actualEndDate),
      byRecent(*this, com::String("Recent"), com::Atom::intern("recent")), _recentDue(byRecent, dueDate),
      _recentIdentifier(byRecent, enrolment.student.identifier), _recentStart(byRecent, proposedStartDate)
{
    // Base members are built first, so this order is created after the base's four and has to be
    // moved ahead of them.
    byRecent.moveToFront();
}

UnitOfStudyEnrolmentsDueForAssessmentPage::Rows::~Rows() = default;

// ---- The grid -----------------------------------------------------------------------------------

UnitOfStudyEnrolmentsDueForAssessmentPage::EnrolmentGrid::EnrolmentGrid(UnitOfStudyEnrolmentsDueForAssessmentPage& page,
                                                                        Rows& query)
    : ListGrid(page, com::String("{UnitOfStudyEnrolment}"), query, dueunits::Columns,
               entryLinkRights(CHOICE(Entry, moduleEnrolment)), 1, 0),
      _page(page)
{}

// Expects the identity of an enrolment, which is what rowIdentity gives, not that of the unit
// enrolment.
void UnitOfStudyEnrolmentsDueForAssessmentPage::EnrolmentGrid::viewRecord(var::Identity* identity)
{
    // Nothing happens without a record, or when no page is registered under that name.
    if (identity == nullptr || identity->identity() == 0 || !PageFactories::has("ViewEnrolmentPage"))
        return;
    PageArguments arguments;
    arguments.number = identity->identity();
    startPageInProcess(PageFactories::makePage("ViewEnrolmentPage", arguments));
}

std::int32_t UnitOfStudyEnrolmentsDueForAssessmentPage::EnrolmentGrid::rowIdentity()
{
    return list().enrolment.identity();
}

// Packs what addAssessment needs into one object per row, so that it need not query again for the
// selected row.
bool UnitOfStudyEnrolmentsDueForAssessmentPage::EnrolmentGrid::rowObject(com::Object*& out)
{
    const auto& due = _page.rows.dueDate.storage();
    // A null due date is carried as a default clock, which addAssessment turns back into null.
    out = com::autorelease(new Extra(due.isNull() ? com::Clock() : due.clock(), list().enrolment.identity(),
                                     list().enrolment.student.identity()));
    return true;
}

void UnitOfStudyEnrolmentsDueForAssessmentPage::EnrolmentGrid::writeLinks(fabrication::MenuWriter& writer,
                                                                          const fabrication::GridLinkRights& rights,
                                                                          bool focused, int selectionState)
{
    writer.linkStyled(markRight(), false, com::String("Add {a EventType.vetFeeHelpMark}"));
    writer.linkAction().bind(this, &EnrolmentGrid::addAssessment);
    // Without a selection the state is passed as 0, so the link needs exactly one highlighted row.
    writer.setLinkEnabled({fabrication::oneRowHighlighted(focused, hasSelection() ? selectionState : 0)});
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writeSortMenu(writer);
}

void UnitOfStudyEnrolmentsDueForAssessmentPage::EnrolmentGrid::addAssessment(qv::Link*)
{
    com::Object* object = nullptr;
    if (!selectedObject(object))
        return;
    auto* extra = dynamic_cast<Extra*>(object);
    if (extra == nullptr || extra->enrolment == 0)
        return;
    // The criteria record's date, which this page does not ask for, carries the due date.
    fabrication::DateValue& due = _page.search.datesFrom;
    // Value 0 must become null here, or the editor would be offered a date for a unit that has
    // none.
    if (extra->dueDate.value() == 0)
        due.storage().setNull();
    else
        due.storage().setClock(extra->dueDate);
    EditEventPage::openVetFeeHelpMarkFor(*this, var::Identity::create(extra->enrolment), due);
}

// ---- The page -----------------------------------------------------------------------------------

UnitOfStudyEnrolmentsDueForAssessmentPage::UnitOfStudyEnrolmentsDueForAssessmentPage()
    : ListPage(com::String(Title), true, {.spaceUnderTitle = true, .labelsFirst = true},
               fabrication::TableWriter::Workbook),
      courseEntry(*this, search.course), grid(*this, rows)
{
    prepareEntries();
}

UnitOfStudyEnrolmentsDueForAssessmentPage* UnitOfStudyEnrolmentsDueForAssessmentPage::create()
{
    return com::autorelease(new UnitOfStudyEnrolmentsDueForAssessmentPage());
}

void UnitOfStudyEnrolmentsDueForAssessmentPage::advanceFrom(fabrication::Entry* after)
{
    // The course is the page's only criterion, so leaving its entry starts the search at once.
    if (after == &courseEntry) {
        searchClicked();
        return;
    }
    ListPage::advanceFrom(after);
}

qv::Page* UnitOfStudyEnrolmentsDueForAssessmentPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    // When coursePicker gives no page, the base class decides, as it does for other entries.
    if (entry == &courseEntry)
        if (qv::Page* picker = unitofstudycolumns::coursePicker(courseEntry, search.course))
            return picker;
    return ListPage::pageFor(entry, action, argument);
}

void UnitOfStudyEnrolmentsDueForAssessmentPage::applyCriteria()
{
    // This runs for each drawing and each workbook, so the old conditions go first; otherwise they
    // would pile up and an earlier course would still restrict the list.
    rows.Where::clear();
    courseEntry.fillReferValue(rows, rows.enrolment.course);
    // Every module enrolment ended: none still without an actual end.
    rows.open.Where::clear();
    rows.open.addNull(rows.open.actualEndDate);
    // A unit with no module enrolments passes this test too, since it has none without an end.
    rows.addSubQueryNotExists(rows.open);
    // Not yet assessed, or a module ended after the unit's recorded end.
    rows.Where::open(false);
    // The bracket opened above joins its two tests by "or", while the course and the subquery
    // apply to every row.
    rows.addChoiceNotIn2(rows.status, CHOICE(UnitOfStudyEnrolmentStatus, assessed),
                         CHOICE(UnitOfStudyEnrolmentStatus, didNotStart));
    // With a recorded end of 30 June and modules ended on 28 June and 5 July, the latest is 5
    // July, so the unit is listed even when already assessed.
    rows.addDateMaxOfCompareValue(rows.dueDate, dueunits::After, rows.actualEndDate);
    rows.Where::close();
}

void UnitOfStudyEnrolmentsDueForAssessmentPage::writeCriteria(fabrication::FormWriter& form)
{
    form.writeEntry(courseEntry);
}

void UnitOfStudyEnrolmentsDueForAssessmentPage::writeList(fabrication::SectWriter& writer)
{
    applyCriteria();
    writer.writeGridEntry(grid);
}

void UnitOfStudyEnrolmentsDueForAssessmentPage::writeTo(fabrication::TableWriter& writer)
{
    writer.begin(com::String("Unit of Study Enrolments due for Assessment"));
    if (dueunits::chosen(search.course))
        unitofstudycolumns::writeCoded(writer, "Course:", search.course.identifier, search.course.name);
    // Applied again here because the workbook may be written without the list having been drawn
    // with the present criteria.
    applyCriteria();
    unitofstudycolumns::writeRows(writer, grid);
    writer.end();
}
