/*
 * Puts an enrolment search on the screen: a form of criteria, a query narrowed by them, and a grid
 * of the matching rows. The entries keep their values in searchRecord, and writeList turns that
 * record into conditions by clearing the query, calling restrictQuery, setting the grid's
 * suspension view and only then writing the grid. The cell functions read one fetched row at a
 * time and choose which date to show, partly by the suspensionView flag stored on the query
 * itself. A page works in one of two employer modes, fixed at construction, which decides how the
 * employer entries are written, enabled and turned into conditions. collectIdentities runs the
 * query again with the conditions it already holds, so it depends on restrictQuery having run.
 */
#include "Searches/SearchEnrolmentsBasePage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "Enrolments/AddEnrolmentProcess.h"
#include "Enrolments/ViewEnrolmentPage.h"
#include "People/ViewStudentPage.h"
#include "Shared/PickerRequest.h"
#include "Shared/StudentLink.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "values/varVariable.h"

namespace searchbase {

using fabrication::Comparison;
// Strict and inclusive comparisons are both needed: the "continuing" searches turn on whether the
// boundary day itself counts, while an ordinary range includes both its ends.
constexpr Comparison After = 1;
constexpr Comparison AtLeast = 2;
constexpr Comparison Before = 3;
constexpr Comparison AtMost = 4;

using Choice = framework::ModelOfChoiceItem;

// A null flag is neither yes nor no: both functions return false for it. So !isYes(flag) is not
// the same as isNo(flag), and a caller must pick the one whose null case it wants.
bool isYes(const fabrication::BooleanValue& flag) { return !flag.isNull() && flag.storage().value() != 0; }
bool isNo(const fabrication::BooleanValue& flag) { return !flag.isNull() && flag.storage().value() == 0; }

}  // namespace searchbase

// ---- The query ----------------------------------------------------------------------------------

SearchEnrolmentsBasePage::Rows::OpenModules::OpenModules(fabrication::ValueContainer& enrolments)
    : SubQuery(enrolments, schema::column::ModuleEnrolment_enrolment),
      actualStartDate(*this, schema::column::ModuleEnrolment_actualStartDate),
      actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
      proposedStartDate(*this, schema::column::ModuleEnrolment_proposedStartDate),
      proposedEndDate(*this, schema::column::ModuleEnrolment_proposedEndDate)
{}

SearchEnrolmentsBasePage::Rows::Employer::Employer(fabrication::ValueContainer& container)
    : EmployerRefer(container, schema::column::Enrolment_employer), group(*this, schema::column::Employer_group)
{}

// The student's current employer is a different field from the enrolment's own employer.
// restrictQuery chooses between them by the employerCurrent criterion.
SearchEnrolmentsBasePage::Rows::Student::Student(fabrication::ValueContainer& container)
    : StudentRefer(container, schema::column::Enrolment_student),
      currentEmployer(*this, schema::column::Student_currentEmployer), mobile(person, schema::column::Person_mobile)
{}

// The two module sub-queries feed one value each: firstOpenStart reads proposed starts from
// notStarted, lastOpenEnd proposed ends from notEnded. What makes a module "not started" or "not
// ended" is not set here; restrictQuery adds those conditions, so the two values mean what they
// say only after it has run.
SearchEnrolmentsBasePage::Rows::Rows()
    : Query(schema::table::Enrolment), notStarted(*this), notEnded(*this),
      firstOpenStart(notStarted, notStarted.proposedStartDate), lastOpenEnd(notEnded, notEnded.proposedEndDate),
      commencementDate(*this, schema::column::Enrolment_commencementDate),
      completionDate(*this, schema::column::Enrolment_completionDate), course(*this, schema::column::Enrolment_course),
      deliveryLocation(*this, schema::column::Enrolment_defaultDeliveryLocation),
      funding(*this, schema::column::Enrolment_defaultFunding), employer(*this),
      enrolmentDate(*this, schema::column::Enrolment_enrolmentDate), intake(*this, schema::column::Enrolment_intake),
      proposedCommencementDate(*this, schema::column::Enrolment_proposedCommencementDate),
      proposedCompletionDate(*this, schema::column::Enrolment_proposedCompletionDate),
      proposedResumeDate(*this, schema::column::Enrolment_proposedResumeDate),
      reportTo(*this, schema::column::Enrolment_reportTo), school(*this, schema::column::Enrolment_school),
      status(*this, schema::column::Enrolment_status), student(*this),
      suspendedDate(*this, schema::column::Enrolment_suspendedDate), trainer(*this, schema::column::Enrolment_trainer),
      vetInSchools(*this, schema::column::Enrolment_vetInSchools)
{}

SearchEnrolmentsBasePage::Rows::~Rows() = default;

// Returning false tells dueCell that there is no due date, and the clock passed in is left as it
// was. The Due and Recent cells are then empty.
bool SearchEnrolmentsBasePage::Rows::dueDate(com::Clock&) { return false; }

// ---- The grid -----------------------------------------------------------------------------------

namespace searchcolumns {

using Rows = SearchEnrolmentsBasePage::Rows;
using Column = fabrication::TableColumn<Rows>;
using fabrication::DateValue;
using fabrication::TableWriter;
using fabrication::Value;

// The date, or nothing when it is null.
void dateCell(TableWriter& out, DateValue& date)
{
    // The null check comes before the storage is read, and a null date still writes an empty text,
    // so the cell is written either way.
    if (date.isNull())
        out.text(com::String());
    else
        out.date(date.storage().clock());
}

// The actual date; else greyed, the first of the others that is set.
template <class Fallback>
void actualOrGreyed(TableWriter& out, DateValue& actual, DateValue& proposed, Fallback& last)
{
    // Grey marks a date that is not the actual one. With no actual date, a proposed date of 3
    // March and a last date of 1 February, the cell shows 3 March in grey; 1 February would appear
    // only if the proposed date were null too.
    if (!actual.isNull())
        out.date(actual.storage().clock());
    else if (!proposed.isNull())
        out.greyedDate(proposed.storage().clock());
    else if (!last.isNull())
        out.greyedDate(last.storage().clock());
    else
        out.text(com::String());
}

// Serves both the Start and the Suspended column. It looks at the query's flag, not at which
// column called it, so the flag and the visible column have to agree; showSuspensionView sets them
// together.
void startCell(Rows& q, TableWriter& out)
{
    if (q.suspensionView)
        dateCell(out, q.suspendedDate);
    else
        actualOrGreyed(out, q.commencementDate, q.proposedCommencementDate, q.enrolmentDate);
}

// The counterpart of startCell for the Finish and Resume columns, under the same flag.
void finishCell(Rows& q, TableWriter& out)
{
    if (q.suspensionView) {
        dateCell(out, q.proposedResumeDate);
        return;
    }
    // Without a completion date the proposed one is shown in grey, and failing that the end date
    // drawn from the modules that have no actual end. An enrolment whose modules all have an
    // actual end may have none of the three, and the cell is then empty.
    if (!q.completionDate.isNull())
        out.date(q.completionDate.storage().clock());
    else if (!q.proposedCompletionDate.isNull())
        out.greyedDate(q.proposedCompletionDate.storage().clock());
    else if (!q.lastOpenEnd.isNull())
        out.greyedDate(q.lastOpenEnd.storage().clock());
    else
        out.text(com::String());
}

void dueCell(Rows& q, TableWriter& out)
{
    // The clock is read only when dueDate returns true; on false it holds nothing worth showing.
    com::Clock due;
    if (q.dueDate(due))
        out.date(due);
    else
        out.text(com::String());
}

// Each of the start and finish columns is two, headed by the field they show in the view the page
// is in; the grid shows one of each pair.
constexpr Column Columns[] = {
    {.value = [](Rows& q) -> Value& { return q.employer; }, .shown = TableWriter::Screen, .wrap = 20},
    {.value = [](Rows& q) -> Value& { return q.student.identifier; }, .shown = TableWriter::Screen},
    {.value = [](Rows& q) -> Value& { return q.student.person.name; }, .shown = TableWriter::Screen},
    {.value = [](Rows& q) -> Value& { return q.status; }, .shown = TableWriter::Screen, .wrap = 10},
    {.caption = "{Enrolment.commencementDate}", .cell = startCell, .shown = TableWriter::Screen},
    {.caption = "{Enrolment.suspendedDate}", .cell = startCell, .shown = TableWriter::Screen},
    {.caption = "{Enrolment.completionDate}", .cell = finishCell, .shown = TableWriter::Screen},
    {.caption = "{Enrolment.proposedResumeDate}", .cell = finishCell, .shown = TableWriter::Screen},
    // Filled by the due searches and the contact search, which show one of the two.
    {.caption = "Due", .cell = dueCell, .shown = TableWriter::Screen},
    {.caption = "Recent", .cell = dueCell, .shown = TableWriter::Screen},
    {.value = [](Rows& q) -> Value& { return q.course; }, .shown = TableWriter::Screen, .wrap = 40},
};
// These names are bound by position, counting from 0, so inserting, removing or moving a row in
// Columns means renumbering them. A column added before the status, for instance, would make Start
// refer to the status, and showSuspensionView would then hide the wrong one without any compile
// error.
constexpr const Column& Start = Columns[4];
constexpr const Column& Suspended = Columns[5];
constexpr const Column& Finish = Columns[6];
constexpr const Column& Resume = Columns[7];
constexpr const Column& Due = Columns[8];
constexpr const Column& Recent = Columns[9];

}  // namespace searchcolumns

// Sets the starting state of the optional columns: employer, Due and Recent are hidden, and the
// ordinary start and finish columns are shown.
SearchEnrolmentsBasePage::BaseGridNotSorted::BaseGridNotSorted(SearchEnrolmentsBasePage& page, Rows& query)
    : ListGrid(page, com::String("{Enrolment}"), query, searchcolumns::Columns, fabrication::GridLinkRights::allLinks,
               1, 0),
      _page(page)
{
    setColumnVisible(query.employer, false);
    showColumn(searchcolumns::Due, false);
    showColumn(searchcolumns::Recent, false);
    showSuspensionView(false);
}

// Changes the flag and the four columns in one step. If only the flag changed, startCell would
// write suspension dates under the commencement heading; if only the columns changed, the reverse
// would happen.
void SearchEnrolmentsBasePage::BaseGridNotSorted::showSuspensionView(bool suspension)
{
    list().suspensionView = suspension;
    showColumn(searchcolumns::Start, !suspension);
    showColumn(searchcolumns::Suspended, suspension);
    showColumn(searchcolumns::Finish, !suspension);
    showColumn(searchcolumns::Resume, suspension);
}

// Shows exactly one of the pair. Both stay hidden until this is called, since the constructor
// hides them.
void SearchEnrolmentsBasePage::BaseGridNotSorted::showDueColumn(bool recent)
{
    showColumn(searchcolumns::Due, !recent);
    showColumn(searchcolumns::Recent, recent);
}

// Works the rights out afresh at each call but returns a reference to the one member, so a
// reference kept from an earlier call sees the newer values.
const fabrication::GridLinkRights& SearchEnrolmentsBasePage::BaseGridNotSorted::linkRights()
{
    _rights = entryLinkRights(CHOICE(Entry, enrolment));
    return _rights;
}

void SearchEnrolmentsBasePage::BaseGridNotSorted::addRecord(var::Identity*) { AddEnrolmentProcess::startNew(*this); }

void SearchEnrolmentsBasePage::BaseGridNotSorted::viewRecord(var::Identity* identity)
{
    // A missing identity or the identity 0 means there is no enrolment to open, so the call does
    // nothing.
    if (identity == nullptr || identity->identity() == 0)
        return;
    ViewEnrolmentPage::open(*this, identity, nullptr);
}

// The object made for a row carries the student's identity, not the enrolment's, and 0 when the
// row has no student. It returns true either way, so a caller has to look at the identity to tell
// a missing student.
bool SearchEnrolmentsBasePage::BaseGridNotSorted::rowObject(com::Object*& out)
{
    out = var::Identity::create(list().student.isNull() ? 0 : list().student.identity());
    return true;
}

void SearchEnrolmentsBasePage::BaseGridNotSorted::writeLinks(fabrication::MenuWriter& writer,
                                                             const fabrication::GridLinkRights& rights, bool focused,
                                                             int selectionState)
{
    // Adding needs no row: the link stands as on every other list's grid, focused or not.
    writeAddLink(writer, rights.add);
    writeViewLink(writer, rights.view, focused, selectionState, false);
    shared::writeStudentLink(writer, *this, &BaseGridNotSorted::viewStudentClicked,
                             fabrication::oneRowHighlighted(focused, selectionState));
    // Written in two links that read together as one phrase, "Print … as PDF", each with its own
    // handler. Every bind and setLinkEnabled call follows the link it belongs to, so a link
    // inserted between a link and its calls would take over its handler.
    writer.linkWithClose(fabrication::noRight(), false, com::String("Print {Enrolment}"));
    writer.linkAction().bind(this, &BaseGridNotSorted::printEnrolmentClicked);
    writer.setLinkEnabled({fabrication::oneRowHighlighted(focused, selectionState)});
    writer.appendText(com::String(" as "));
    writer.appendLink(fabrication::noRight(), true, com::String("PDF"));
    writer.linkAction().bind(this, &BaseGridNotSorted::pdfEnrolmentClicked);
    // The second link needs the same condition repeated, since both act on one highlighted row.
    writer.setLinkEnabled({fabrication::oneRowHighlighted(focused, selectionState)});
    writeSortMenu(writer);
    writer.tick(com::String("Export {DeliveryLocation}"), exportDeliveryLocation);
    writer.tick(com::String("Export {StudentAvetmiss.employmentStatus}"), exportEmploymentStatus);
    writer.tick(com::String("Show {Employer}"), showEmployer);
    // The one tick here with a handler: it changes the columns on screen and so has to act at
    // once, while the export ticks beside it are written without one.
    writer.tickAction().bind(this, &BaseGridNotSorted::showEmployerChanged);
    writer.tick(com::String("Export {FundingType}"), exportFundingType);
    writer.tick(com::String("Export {Intake}"), exportIntake);
    // An address needs the domain the messages go through.
    if (!Policy::global().get(Policy::smsDomain).isEmpty())
        writer.tick(com::String("Export SMS"), exportSms);
    writer.tick(com::String("Export {Trainer}"), exportTrainer);
}

void SearchEnrolmentsBasePage::BaseGridNotSorted::viewStudentClicked(qv::Link*)
{
    // With no student selected the pointer is null and no page opens.
    if (var::Identity* student = shared::selectedStudent(*this))
        ViewStudentPage::open(*this, student, nullptr);
}

void SearchEnrolmentsBasePage::BaseGridNotSorted::showEmployerChanged(qv::Tick*)
{
    // The column is switched before the page refreshes, so the refresh already writes the grid
    // with the new set of columns.
    setColumnVisible(list().employer, showEmployer.isTicked());
    _page.refresh();
}

// Every sort has further keys that settle ties: two students with the same name are ordered by
// identifier, and two enrolments of one student by commencement date. The commencement sort takes
// its three dates in the same order of preference as startCell shows them. C++ constructs members
// in the order the class declares them, not in the order of this list, so each sort must be
// declared before the keys that refer to it.
SearchEnrolmentsBasePage::BaseGrid::BaseGrid(SearchEnrolmentsBasePage& page, Rows& query)
    : BaseGridNotSorted(page, query),
      byIdentifier(query, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byName(query, com::String("{Person.name}"), com::Atom::intern("name")),
      byCommencementDate(query, com::String("{Enrolment.commencementDate}"), com::Atom::intern("commencementDate")),
      byCompletionDate(query, com::String("{Enrolment.completionDate}"), com::Atom::intern("completionDate")),
      _identifier(byIdentifier, query.student.identifier),
      _identifierCommencement(byIdentifier, query.commencementDate),
      _names(byName, query.student.person.name.family, query.student.person.name.given,
             query.student.person.name.middle),
      _namesIdentifier(byName, query.student.identifier), _namesCommencement(byName, query.commencementDate),
      _commencement(byCommencementDate, query.commencementDate, query.proposedCommencementDate, query.enrolmentDate),
      _commencementNames(byCommencementDate, query.student.person.name.family, query.student.person.name.given,
                         query.student.person.name.middle),
      _commencementIdentifier(byCommencementDate, query.student.identifier),
      _completion(byCompletionDate, query.completionDate, query.proposedCompletionDate),
      _completionNames(byCompletionDate, query.student.person.name.family, query.student.person.name.given,
                       query.student.person.name.middle),
      _completionIdentifier(byCompletionDate, query.student.identifier)
{}

// ---- Making the page ----------------------------------------------------------------------------

SearchEnrolmentsBasePage::SearchEnrolmentsBasePage(BaseGridNotSorted& grid, const com::String& title,
                                                   bool employerIsMode)
    : ListPage(title, true, {}, 0), courseEntry(*this, searchRecord.course), intakeEntry(*this, searchRecord.intake),
      intakeGroupEntry(*this, searchRecord.intakeGroup), reportToEntry(*this, searchRecord.reportTo),
      fundingTypeEntry(*this, searchRecord.fundingType), enrolmentIsEntry(*this, searchRecord.enrolmentIs),
      datesFromEntry(*this, searchRecord.datesFrom), datesThruEntry(*this, searchRecord.datesThru),
      employerEntry(*this, searchRecord.employer), employerCurrentEntry(*this, searchRecord.employerCurrent),
      employerGroupEntry(*this, searchRecord.employerGroup), employerIsEntry(*this, searchRecord.employerIs),
      deliveryLocationEntry(*this, searchRecord.deliveryLocation), vetInSchoolsEntry(*this, searchRecord.vetInSchools),
      schoolEntry(*this, searchRecord.school), trainerEntry(*this, searchRecord.trainer), _grid(grid),
      _employerIsMode(employerIsMode)
{}

SearchEnrolmentsBasePage::~SearchEnrolmentsBasePage() = default;

// Writes straight into the record, so every changed entry is refreshed afterwards to show the new
// value.
void SearchEnrolmentsBasePage::setDefaultCriteria()
{
    // "Current" starts as no, so a chosen employer is compared with the enrolment's own employer,
    // and "is" starts as yes, which in employer mode leaves the employer entry enabled.
    searchRecord.employerCurrent.storage().set(0);
    searchRecord.employerIs.storage().set(1);
    employerCurrentEntry.refresh();
    employerIsEntry.refresh();
    std::int32_t identity = 0;
    avetmiss::AvetmissState state;
    // The identity and state are filled in by the call and used only when it returns true;
    // otherwise the reporting body is left as it was.
    if (Application::singleton()->singleReportTo(identity, state)) {
        searchRecord.reportTo.storeIdentity(identity);
        searchRecord.reportTo.state.set(state);
        reportToEntry.refresh();
    }
    // Only an empty choice becomes "all", so a value put in the record beforehand survives.
    if (searchRecord.enrolmentIs.isNull()) {
        searchRecord.enrolmentIs.setItem(CHOICE(EnrolmentIs, all));
        enrolmentIsEntry.refresh();
    }
}

// Both choices list suspended enrolments, where the suspended and proposed resume dates matter
// more than start and finish. It reads the record as it is now, so writeList asks it again each
// time the list is written.
bool SearchEnrolmentsBasePage::suspensionView() const
{
    return searchRecord.enrolmentIs.is(CHOICE(EnrolmentIs, suspended)) ||
        searchRecord.enrolmentIs.is(CHOICE(EnrolmentIs, dueToResume));
}

// ---- The entries --------------------------------------------------------------------------------

void SearchEnrolmentsBasePage::followEmployerGroup(bool enable)
{
    // Both entries go together, because "current" only qualifies the employer beside it.
    employerEntry.setEnabled(enable);
    employerCurrentEntry.setEnabled(enable);
}

void SearchEnrolmentsBasePage::entryChanged(fabrication::Entry* entry, bool empty, bool valid)
{
    // The base class handles the change first; the code after it only adjusts which entries are
    // enabled.
    ListPage::entryChanged(entry, empty, valid);
    // The entry's text decides, not the flag: clearing a chosen row reports the entry as not empty.
    if (entry == &employerGroupEntry && !_employerIsMode)
        followEmployerGroup(employerGroupEntry.text().isEmpty());
    else if (entry == &employerIsEntry && _employerIsMode)
        employerEntry.setEnabled(searchbase::isYes(searchRecord.employerIs));
    else if (entry == &enrolmentIsEntry) {
        // The date range has no effect on "all", since restrictByDates returns at once for it, so
        // the entries are greyed. Their values are kept and count again when another choice is
        // made.
        const bool dated = !searchRecord.enrolmentIs.is(CHOICE(EnrolmentIs, all));
        datesFromEntry.setEnabled(dated);
        datesThruEntry.setEnabled(dated);
    }
}

namespace searchbase {

// Gives the pickers 0 for an empty reference, so identity() is not asked of a null value.
std::int32_t identityOf(const fabrication::ReferValue& value) { return value.isNull() ? 0 : value.identity(); }

}  // namespace searchbase

qv::Page* SearchEnrolmentsBasePage::registeredPicker(const char* name, fabrication::ReferEntry& entry,
                                                     std::int32_t number, const char* pattern)
{
    // The leading :: is essential: without it the name would find this member and the call would
    // recurse without end.
    return ::registeredPicker(name, entry, number, pattern);
}

// Picks the selection page for an entry. The number handed over is usually the entry's own current
// identity, or 0 when it is empty. The exceptions are the intake and intake group, which get the
// chosen course's identity, and the funding type, which gets the reporting body's.
qv::Page* SearchEnrolmentsBasePage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    using searchbase::identityOf;
    constexpr const char* Pattern = "Select {}";
    qv::Page* page = nullptr;
    if (entry == &courseEntry)
        page = registeredPicker("SelectCoursePage", courseEntry, identityOf(searchRecord.course), Pattern);
    else if (entry == &fundingTypeEntry) {
        // The funding types are a reporting body's: until one is chosen there is nothing to pick from.
        if (!chosen(searchRecord.reportTo))
            return nullptr;
        page = registeredPicker("SelectFundingTypePage", fundingTypeEntry, searchRecord.reportTo.identity(), Pattern);
    } else if (entry == &employerEntry)
        page = registeredPicker("SelectEmployerPage", employerEntry, identityOf(searchRecord.employer), nullptr);
    else if (entry == &employerGroupEntry)
        page = registeredPicker("SelectSimpleTypePage.EmployerGroup", employerGroupEntry,
                                identityOf(searchRecord.employerGroup), nullptr);
    else if (entry == &deliveryLocationEntry)
        page = registeredPicker("SelectDeliveryLocationPage", deliveryLocationEntry,
                                identityOf(searchRecord.deliveryLocation), nullptr);
    else if (entry == &intakeEntry)
        page = registeredPicker("SelectIntakePage", intakeEntry, identityOf(searchRecord.course), Pattern);
    else if (entry == &intakeGroupEntry)
        page = registeredPicker("SelectIntakeGroupPage", intakeGroupEntry, identityOf(searchRecord.course), Pattern);
    else if (entry == &schoolEntry)
        page = registeredPicker("SelectSchoolPage", schoolEntry, identityOf(searchRecord.school), nullptr);
    else if (entry == &trainerEntry)
        page = registeredPicker("SelectTrainerPage", trainerEntry, identityOf(searchRecord.trainer), nullptr);
    // Reached with null both for an entry that matched no branch and when registeredPicker
    // returned no page; in either case the base class decides.
    return page != nullptr ? page : ListPage::pageFor(entry, action, argument);
}

// The two "continuing" choices each turn on one date, so that date becomes compulsory: From for
// continuingFrom, Thru for continuingThru. The other date of the pair may stay empty. Other
// entries answer for themselves.
bool SearchEnrolmentsBasePage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &datesFromEntry)
        return !searchRecord.enrolmentIs.is(CHOICE(EnrolmentIs, continuingFrom));
    if (entry == &datesThruEntry)
        return !searchRecord.enrolmentIs.is(CHOICE(EnrolmentIs, continuingThru));
    return entry->allowsNull();
}

void SearchEnrolmentsBasePage::advanceFrom(fabrication::Entry* after)
{
    // Leaving one of these entries runs the search at once; leaving any other goes on as the base
    // class does. So From leads on to the next entry while Thru, which ends the range, starts the
    // search. The casts give the braced list a single element type, which C++ needs to deduce it.
    for (fabrication::Entry* searches :
         {static_cast<fabrication::Entry*>(&courseEntry), static_cast<fabrication::Entry*>(&reportToEntry),
          static_cast<fabrication::Entry*>(&fundingTypeEntry), static_cast<fabrication::Entry*>(&datesThruEntry),
          static_cast<fabrication::Entry*>(&employerEntry), static_cast<fabrication::Entry*>(&employerGroupEntry),
          static_cast<fabrication::Entry*>(&deliveryLocationEntry), static_cast<fabrication::Entry*>(&schoolEntry),
          static_cast<fabrication::Entry*>(&trainerEntry)})
        if (after == searches) {
            search();
            return;
        }
    ListPage::advanceFrom(after);
}

void SearchEnrolmentsBasePage::search() { searchClicked(); }

// ---- The form -----------------------------------------------------------------------------------

void SearchEnrolmentsBasePage::writeIntroduction(fabrication::SectWriter& writer)
{
    writer.heading(com::String("Search for"));
}

void SearchEnrolmentsBasePage::writeCriteria(fabrication::FormWriter& form)
{
    const Policy& policy = Policy::global();
    // The intake group and the intake hang on two separate policies, so either can be shown
    // without the other.
    if (policy.get(Policy::intakeGroup))
        form.writeEntry(intakeGroupEntry);
    form.writeEntry(courseEntry);
    if (policy.get(Policy::intakeNotGroup))
        form.writeEntry(intakeEntry);
    writeReportToCriterion(form);
    form.writeEntry(fundingTypeEntry);
    writeDateCriteria(form);
    if (policy.get(Policy::employer)) {
        // In employer mode the yes/no entry stands before the employer under one label, and the
        // group and "current" entries are not written at all.
        if (_employerIsMode) {
            form.writeEntryLabel(employerEntry);
            form.makeDocument(employerIsEntry);
            form.writeText(com::String(" "));
            form.makeDocument(employerEntry);
            // entryChanged sets this only when the yes/no value changes, so the first state has to
            // be set while writing. A null value counts as not yes and disables the employer.
            employerEntry.setEnabled(searchbase::isYes(searchRecord.employerIs));
        } else {
            if (policy.get(Policy::employerGroup))
                form.writeEntry(employerGroupEntry);
            form.writeEntryLabel(employerEntry);
            // Without this policy the user cannot alter "current", and the value already in the
            // record still applies in restrictQuery.
            if (policy.get(Policy::currentEmployer)) {
                form.makeDocument(employerCurrentEntry);
                form.writeText(com::String(" "));
            }
            form.makeDocument(employerEntry);
        }
    }
    form.writeEntry(deliveryLocationEntry);
    writeVetInSchoolsCriterion(form);
    if (policy.get(Policy::school))
        form.writeEntry(schoolEntry);
    writeTrainerCriterion(form);
}

void SearchEnrolmentsBasePage::writeReportToCriterion(fabrication::FormWriter& form) { form.writeEntry(reportToEntry); }

void SearchEnrolmentsBasePage::writeDateCriteria(fabrication::FormWriter& form)
{
    form.writeEntry(enrolmentIsEntry);
    form.writeInlineEntry(datesFromEntry);
    form.writeInlineEntry(datesThruEntry);
    // The same rule as in entryChanged, applied here because no change has been reported when the
    // form is first written. The two places must stay in step.
    const bool dated = !searchRecord.enrolmentIs.is(CHOICE(EnrolmentIs, all));
    datesFromEntry.setEnabled(dated);
    datesThruEntry.setEnabled(dated);
}

void SearchEnrolmentsBasePage::writeTrainerCriterion(fabrication::FormWriter& form) { form.writeEntry(trainerEntry); }

void SearchEnrolmentsBasePage::writeVetInSchoolsCriterion(fabrication::FormWriter& form)
{
    if (Policy::global().get(Policy::vetInSchools))
        form.writeEntryAs(vetInSchoolsEntry, allowsNull(&vetInSchoolsEntry));
}

void SearchEnrolmentsBasePage::writeList(fabrication::SectWriter& writer)
{
    // A chosen group greys the employer from the start, as a change to the group does.
    if (!_employerIsMode)
        followEmployerGroup(employerGroupEntry.text().isEmpty());
    writer.heading(com::String("{Enrolment|s}"));
    // The query object is reused from one search to the next. Without this the conditions of the
    // previous search would remain and the new ones would narrow them further.
    rows().Where::clear();
    restrictQuery();
    // Must come before the grid is written, since the columns and their cells both depend on it.
    _grid.showSuspensionView(suspensionView());
    writer.writeGridEntry(_grid);
}

// ---- The conditions -----------------------------------------------------------------------------

void SearchEnrolmentsBasePage::restrictQuery()
{
    // Conditions added one after another must all hold, and an empty criterion tested with
    // chosen() adds none.
    Rows& q = rows();
    // The sub-queries carry conditions of their own, apart from those writeList clears, so they
    // are reset here before the single condition is put back. A null actual date is what makes a
    // module still open.
    q.notStarted.Where::clear();
    q.notStarted.addNull(q.notStarted.actualStartDate);
    q.notEnded.Where::clear();
    q.notEnded.addNull(q.notEnded.actualEndDate);
    courseEntry.fillReferValue(q, q.course);
    if (chosen(searchRecord.intake))
        q.addReferEquals(q.intake, searchRecord.intake.identity());
    if (chosen(searchRecord.intakeGroup))
        q.addReferEquals(q.intake.group, searchRecord.intakeGroup.identity());
    if (chosen(searchRecord.reportTo))
        q.addReferEquals(q.reportTo, searchRecord.reportTo.identity());
    // Looks for a Funding record of this type that belongs to the enrolment, rather than comparing
    // the enrolment's default funding.
    if (chosen(searchRecord.fundingType))
        q.addExistsFieldEqualsRef(schema::column::Funding_enrolment, schema::column::Funding_type,
                                  searchRecord.fundingType);
    restrictByDates();
    if (_employerIsMode) {
        // "No" asks for enrolments without an employer and ignores any employer still held in the
        // greyed entry. Otherwise a chosen employer must match, and with none chosen no employer
        // condition is added.
        if (searchbase::isNo(searchRecord.employerIs))
            q.addNull(q.employer);
        else if (chosen(searchRecord.employer))
            q.addReferEquals(q.employer, searchRecord.employer.identity());
    } else if (chosen(searchRecord.employerGroup)) {
        // The group takes precedence. The employer entry is greyed while a group is chosen but may
        // still hold a value, which must not narrow the list further.
        q.addReferEquals(q.employer.group, searchRecord.employerGroup.identity());
    } else if (chosen(searchRecord.employer)) {
        // Yes compares the employer the student has now; no or null compares the one on the
        // enrolment. A student enrolled under employer A who now has employer B is found under B
        // with yes, and under A with no.
        if (searchbase::isYes(searchRecord.employerCurrent))
            q.addReferEquals(q.student.currentEmployer, searchRecord.employer.identity());
        else
            q.addReferEquals(q.employer, searchRecord.employer.identity());
    }
    if (chosen(searchRecord.deliveryLocation))
        q.addReferEquals(q.deliveryLocation, searchRecord.deliveryLocation.identity());
    schoolEntry.fillReferValue(q, q.school);
    restrictByTrainer();
    restrictByVetInSchools();
}

void SearchEnrolmentsBasePage::restrictByTrainer() { trainerEntry.fillReferValue(rows(), rows().trainer); }

void SearchEnrolmentsBasePage::restrictByVetInSchools()
{
    // Three states: null leaves the field out of the search, while yes and no each ask for that
    // value.
    if (!searchRecord.vetInSchools.isNull())
        rows().addBooleanEquals(rows().vetInSchools, searchRecord.vetInSchools.storage().value() != 0);
}

// Translates the enrolmentIs choice and the optional From and Thru dates into conditions on status
// and dates. open(false) starts a group of alternatives and open(true) a group whose members must
// all hold; each open needs its close, or later conditions such as the trainer's would land inside
// the group.
void SearchEnrolmentsBasePage::restrictByDates()
{
    using namespace searchbase;
    Rows& q = rows();
    const bool from = !searchRecord.datesFrom.isNull();
    const bool thru = !searchRecord.datesThru.isNull();
    // These two days mean something only when from or thru is true, so every use below is guarded
    // by its flag.
    const com::Clock fromDay = searchRecord.datesFrom.storage().clock();
    const com::Clock thruDay = searchRecord.datesThru.storage().clock();
    const bool dated = from || thru;
    // Both ends are included, and a missing end leaves that side open. With neither date given it
    // adds nothing, so callers may use it without checking.
    auto inRange = [&](fabrication::DateValue& date) {
        if (from)
            q.addDateCompare(date, AtLeast, fromDay);
        if (thru)
            q.addDateCompare(date, AtMost, thruDay);
    };
    // Null, or in range: each side of the range only when its date is given.
    auto nullOrInRange = [&](fabrication::DateValue& date) {
        // With 1 to 31 March this gives: null, or (at least 1 March and at most 31 March). Callers
        // use it only when at least one date is given, so the inner group is not left empty.
        q.Where::open(false);
        q.addNull(date);
        q.Where::open(true);
        inRange(date);
        q.Where::close();
        q.Where::close();
    };
    // Keeps what had not finished before the range began. With From 1 March, a completion on 1
    // March or none at all passes, and one on 28 February does not.
    auto completionNullOrFrom = [&]() {
        if (!from)
            return;
        q.Where::open(false);
        q.addNull(q.completionDate);
        q.addDateCompare(q.completionDate, AtLeast, fromDay);
        q.Where::close();
    };
    // The statuses of an enrolment that has begun, whatever became of it since. The order matters:
    // the dated "active" search takes the first four by index and treats suspended, the last, on
    // its own.
    const Choice* started[] = {CHOICE(EnrolmentStatus, training), CHOICE(EnrolmentStatus, cancelled),
                               CHOICE(EnrolmentStatus, completedSuccessfully),
                               CHOICE(EnrolmentStatus, completedUnsuccessfully), CHOICE(EnrolmentStatus, suspended)};
    auto status = [&](const Choice* item) { q.addChoiceEquals(q.status, item); };
    const Choice* choice = searchRecord.enrolmentIs.item();
    // No choice counts as "all", and in both cases the dates are ignored.
    if (choice == CHOICE(EnrolmentIs, all) || choice == nullptr) {
        return;
    } else if (choice == CHOICE(EnrolmentIs, active)) {
        if (!dated) {
            q.addChoiceIn2(q.status, CHOICE(EnrolmentStatus, enrolled), CHOICE(EnrolmentStatus, training));
            return;
        }
        // With dates, "active" means active at some time in the range, which the present status
        // alone cannot tell. So there are three alternatives, for enrolments still only enrolled,
        // those that began, and those now suspended.
        q.Where::open(false);
        q.Where::open(true);
        status(CHOICE(EnrolmentStatus, enrolled));
        if (thru)
            q.addDateCompare(q.enrolmentDate, AtMost, thruDay);
        q.Where::close();
        q.Where::open(true);
        // Begun by the end of the range and not finished before its start. For 1 to 31 March, an
        // enrolment commenced on 10 February and completed on 5 March matches although its status
        // is now completed; one cancelled with a completion date of 20 February does not.
        q.addChoiceIn4(q.status, started[0], started[1], started[2], started[3]);
        completionNullOrFrom();
        if (thru)
            q.addDateCompare(q.commencementDate, AtMost, thruDay);
        q.Where::close();
        q.Where::open(true);
        // A suspension ends the activity, so the suspended date takes the place of the completion
        // date: for the same March range, suspended on 10 March still matches, on 20 February not.
        status(CHOICE(EnrolmentStatus, suspended));
        if (from)
            q.addDateCompare(q.suspendedDate, AtLeast, fromDay);
        if (thru)
            q.addDateCompare(q.commencementDate, AtMost, thruDay);
        q.Where::close();
        q.Where::close();
    } else if (choice == CHOICE(EnrolmentIs, cancelled) || choice == CHOICE(EnrolmentIs, completedSuccessfully) ||
               choice == CHOICE(EnrolmentIs, completedUnsuccessfully) || choice == CHOICE(EnrolmentIs, didNotStart)) {
        // Each of these four choices maps to the status of the same name, with didNotStart as the
        // last case. The range applies to the completion date for all of them, didNotStart
        // included.
        const Choice* item = choice == CHOICE(EnrolmentIs, cancelled) ? CHOICE(EnrolmentStatus, cancelled)
            : choice == CHOICE(EnrolmentIs, completedSuccessfully)    ? CHOICE(EnrolmentStatus, completedSuccessfully)
            : choice == CHOICE(EnrolmentIs, completedUnsuccessfully)  ? CHOICE(EnrolmentStatus, completedUnsuccessfully)
                                                                      : CHOICE(EnrolmentStatus, didNotStart);
        status(item);
        inRange(q.completionDate);
    } else if (choice == CHOICE(EnrolmentIs, commenced)) {
        // The count has to match the length of the started array, here and in the other calls that
        // pass it.
        q.addChoiceInArray(q.status, started, 5);
        inRange(q.commencementDate);
    } else if (choice == CHOICE(EnrolmentIs, completed)) {
        // Cancelled counts as completed here, together with both outcomes of completion.
        q.addChoiceIn3(q.status, CHOICE(EnrolmentStatus, cancelled), CHOICE(EnrolmentStatus, completedSuccessfully),
                       CHOICE(EnrolmentStatus, completedUnsuccessfully));
        inRange(q.completionDate);
    } else if (choice == CHOICE(EnrolmentIs, continuingFrom)) {
        // The search does not run without From (its entry's check).
        q.addChoiceInArray(q.status, started, 5);
        if (from) {
            // Before is strict: already under way when the day begins. With From 1 March,
            // commenced on 28 February and completed on 1 March matches, but commenced on 1 March
            // does not.
            q.addDateCompare(q.commencementDate, Before, fromDay);
            completionNullOrFrom();
        }
    } else if (choice == CHOICE(EnrolmentIs, continuingThru)) {
        q.addChoiceInArray(q.status, started, 5);
        if (thru) {
            // The mirror case, looking past the end of the day: commencement on Thru itself
            // counts, but completion must be later. With Thru 31 March, completed on 31 March
            // fails and completed on 1 April passes.
            q.addDateCompare(q.commencementDate, AtMost, thruDay);
            q.Where::open(false);
            q.addNull(q.completionDate);
            q.addDateCompare(q.completionDate, After, thruDay);
            q.Where::close();
        }
    } else if (choice == CHOICE(EnrolmentIs, dueToCommence)) {
        // Without dates every enrolled one is listed. With dates, one that has no proposed
        // commencement date is kept as well, since it too is still waiting; the two other "due"
        // choices treat their dates likewise.
        status(CHOICE(EnrolmentStatus, enrolled));
        if (dated)
            nullOrInRange(q.proposedCommencementDate);
    } else if (choice == CHOICE(EnrolmentIs, dueToComplete)) {
        // Enrolments that have not begun training yet are included too.
        q.addChoiceIn2(q.status, CHOICE(EnrolmentStatus, enrolled), CHOICE(EnrolmentStatus, training));
        if (dated)
            nullOrInRange(q.proposedCompletionDate);
    } else if (choice == CHOICE(EnrolmentIs, dueToResume)) {
        status(CHOICE(EnrolmentStatus, suspended));
        if (dated)
            nullOrInRange(q.proposedResumeDate);
    } else if (choice == CHOICE(EnrolmentIs, enrolled)) {
        // Dates change the question from the present status to the day of enrolment. One enrolled
        // on 10 March and completed since is found for March, but not when the dates are empty.
        if (dated)
            inRange(q.enrolmentDate);
        else
            status(CHOICE(EnrolmentStatus, enrolled));
    } else if (choice == CHOICE(EnrolmentIs, suspended)) {
        status(CHOICE(EnrolmentStatus, suspended));
        inRange(q.suspendedDate);
    } else if (choice == CHOICE(EnrolmentIs, training)) {
        if (!dated) {
            status(CHOICE(EnrolmentStatus, training));
            return;
        }
        // As with "active", a past range cannot rely on the present status, so any begun enrolment
        // whose dates overlap the range is accepted. Unlike there, the suspended date plays no
        // part.
        q.addChoiceInArray(q.status, started, 5);
        completionNullOrFrom();
        if (thru)
            q.addDateCompare(q.commencementDate, AtMost, thruDay);
    } else {
        // Every choice needs a branch of its own above; a new one added to the list without one
        // ends here as an exception, not as an unrestricted search.
        throw e::ShouldNotGetHere(__FILE__, __LINE__);
    }
}

// Replaces the contents of the vector with the identities of the matching enrolments, in the
// grid's current sort order. It adds no conditions itself and uses those left in the query by the
// last restrictQuery.
void SearchEnrolmentsBasePage::collectIdentities(std::vector<std::int32_t>& identities)
{
    identities.clear();
    Rows& q = rows();
    q.selectSortedOrFirst(_grid.currentSort());
    // Lives until the function returns, so the query stays open for the whole loop and the guard
    // is also destroyed if the loop throws.
    fabrication::QueryClosing closing(q);
    while (q.fetch())
        identities.push_back(q.identity());
}
