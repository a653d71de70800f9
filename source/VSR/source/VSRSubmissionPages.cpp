/*
 * Builds the pages that list, show, edit, delete and upload submissions, with the grids inside
 * them. The grid of the list page opens the other pages, testing the matching right before each
 * one. One page class serves both plain viewing and the check before an upload: while its student
 * grid is written, the cells report quality problems to a flag on the page, and the page then
 * greys its Upload link by that flag. The edit page works on a submission and its child students
 * in memory, where deleting a student just marks the child as not present. Rights are read from
 * the "vsrSubmission" entry, except for opening a student, which follows the "student" entry.
 */
#include "VSR/VSRSubmissionPages.h"

#include <algorithm>
#include <cstring>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "People/StudentListPages.h"
#include "Shared/StudentLink.h"
#include "VSR/VSRSubmissionThreads.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcException.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableRefer.h"
#include "toolkit/qvLink.h"
#include "values/comCalendar.h"
#include "values/varVariable.h"

namespace {

using VSRStudentsOfSubmission = fabrication::RecordChildren<VSRSubmissionAlter, VSRSubmissionAlter::Student>;

// The month with its label, then the three times.
void writeSubmission(fabrication::FormWriter& form, fabrication::DateValue& month, fabrication::TimeValue& started,
                     fabrication::TimeValue& collected, fabrication::TimeValue& uploaded)
{
    // The month is stored as a full date, so its label and its text are written separately:
    // writing it as a value like the three times below would bypass vsrMonthText.
    form.writeLabelOf(month);
    form.writeText(vsrMonthText(month.storage()));
    form.writeValueWithLabel(started);
    form.writeValueWithLabel(collected);
    form.writeValueWithLabel(uploaded);
}

}  // namespace

// Without an application object there is nobody to ask for rights, so the answer falls back to
// everything denied.
PermissionEntry vsrSubmissionRights()
{
    Application* application = Application::singleton();
    return application != nullptr ? application->entryRights("vsrSubmission") : PermissionEntry::AllDenied;
}

// Starts from the view-only set and replaces just its view right with the one for students. A user
// who may see a submission therefore still needs the student right to open a row.
fabrication::GridLinkRights vsrStudentGridRights()
{
    fabrication::GridLinkRights rights = fabrication::GridLinkRights::viewOnly;
    rights.view = entryLinkRights("student").view;
    return rights;
}

// Gives the month's name and a four-digit year, leaving out the day: 1 March 2024 becomes the name
// of month 3 followed by 2024. A null date gives an empty string, because its parts must not be
// read.
com::String vsrMonthText(const odbc::Date& month)
{
    if (month.isNull())
        return com::String("");
    return com::String::formatted("%s %04d", com::monthName(month.month()), month.year());
}

// ---- VSRSubmissionQuery -------------------------------------------------------------------------

VSRSubmissionQuery::VSRSubmissionQuery()
    : Query(schema::table::VSRSubmission), collected(*this, schema::column::VSRSubmission_collected),
      month(*this, schema::column::VSRSubmission_month), started(*this, schema::column::VSRSubmission_started),
      uploaded(*this, schema::column::VSRSubmission_uploaded)
{}

VSRSubmissionQuery::~VSRSubmissionQuery() = default;

// ---- VSRSubmissionsPage -------------------------------------------------------------------------

VSRSubmissionsPage::SubmissionGrid::SubmissionQuery::SubmissionQuery()
    : byMonth(*this, com::String("{VSRSubmission.month}"), com::Atom::intern("month")), _month(byMonth, month, true)
{}

VSRSubmissionsPage::SubmissionGrid::SubmissionQuery::~SubmissionQuery() = default;

// The month is a custom column because its cell needs the text of vsrMonthText; the three times
// are shown as ordinary value columns.
VSRSubmissionsPage::SubmissionGrid::SubmissionGrid(VSRSubmissionsPage& page)
    : SimpleGridEntry(page, com::String("{VSRSubmission}"), query, fabrication::GridLinkRights::allLinks, 1, 0)
{
    addCustomColumn(monthColumn);
    addColumn(query.started);
    addColumn(query.collected);
    addColumn(query.uploaded);
}

VSRSubmissionsPage::SubmissionGrid::~SubmissionGrid() = default;

// The rights are looked up again on each call and kept in a member, since the method returns a
// reference. A later call overwrites what an earlier reference points to.
const fabrication::GridLinkRights& VSRSubmissionsPage::SubmissionGrid::linkRights()
{
    _rights = entryLinkRights("vsrSubmission");
    return _rights;
}

// Adding and editing open the same page class; the two methods differ in the right they test. The
// test comes before the page is created.
void VSRSubmissionsPage::SubmissionGrid::addRecord(var::Identity* identity)
{
    refuseDenied(fabrication::GridLinkRights::Add);
    startPageInProcess(VSRSubmissionEditPage::create(identity));
}

void VSRSubmissionsPage::SubmissionGrid::deleteRecord(var::Identity* identity)
{
    refuseDenied(fabrication::GridLinkRights::Delete);
    startPageInProcess(VSRSubmissionDeletePage::create(identity));
}

void VSRSubmissionsPage::SubmissionGrid::editRecord(var::Identity* identity)
{
    refuseDenied(fabrication::GridLinkRights::Edit);
    startPageInProcess(VSRSubmissionEditPage::create(identity));
}

// Opens the page in its viewing mode, so no Upload link and no quality issues appear when a
// submission is reached from this list.
void VSRSubmissionsPage::SubmissionGrid::viewRecord(var::Identity* identity)
{
    refuseDenied(fabrication::GridLinkRights::View);
    startPageInProcess(VSRSubmissionPage::createForView(identity));
}

void VSRSubmissionsPage::SubmissionGrid::writeLinks(fabrication::MenuWriter& writer,
                                                    const fabrication::GridLinkRights& rights, bool focused,
                                                    int selectionState)
{
    writeStandardLinks(writer, rights, focused, selectionState, false);
}

// The column argument is ignored here and in writeCustomCell, because this grid registers a single
// custom column. A second one would need the comparison by address that the student grid below
// uses.
void VSRSubmissionsPage::SubmissionGrid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn&)
{
    writer.writeValueTitle(query.month);
}

void VSRSubmissionsPage::SubmissionGrid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn&)
{
    writer.writeText(vsrMonthText(query.month.storage()));
}

VSRSubmissionsPage::VSRSubmissionsPage() : EntryPage(com::String("{VSRSubmission|s}")), _grid(*this) {}

VSRSubmissionsPage::~VSRSubmissionsPage() = default;

VSRSubmissionsPage* VSRSubmissionsPage::create() { return com::autorelease(new VSRSubmissionsPage()); }

void VSRSubmissionsPage::dealloc() { EntryPage::dealloc(); }

// The page consists of the grid alone; the grid holds a reference to the page from construction.
void VSRSubmissionsPage::writeBody(fabrication::SectWriter& writer) { writer.writeGridEntry(_grid); }

// ---- VSRSubmissionPage --------------------------------------------------------------------------

VSRSubmissionPage::StudentGrid::StudentGrid(VSRSubmissionPage& page, bool checking)
    : SimpleGridEntry(page, com::String("{Student}"), query, vsrStudentGridRights(), 1, 0), _page(page),
      _checking(checking)
{
    // The order of the columns matters: surname must stay ahead of the other custom columns,
    // because its cell runs the check that they rely on. With the issues column moved in front of
    // it, a row would show the problems left over from the row before.
    addColumn(query.student.identifier);
    addCustomColumn(surname);
    addCustomColumn(givenName);
    addCustomColumn(middleNames);
    addColumn(query.student.person.dob);
    addColumn(query.student.person.gender);
    addCustomColumn(number);
    addCustomColumn(issues);
    addColumn(query.student.vsn.allocated);
    addColumn(query.student.vsn.printed);
    // The two modes show different columns. Checking shows date of birth, gender and issues, which
    // help to mend the data; viewing shows when the number was allocated and printed instead.
    setColumnVisible(query.student.person.dob, checking);
    setColumnVisible(query.student.person.gender, checking);
    setCustomColumnVisible(issues, checking);
    setColumnVisible(query.student.vsn.allocated, !checking);
    setColumnVisible(query.student.vsn.printed, !checking);
}

VSRSubmissionPage::StudentGrid::~StudentGrid() = default;

// Rows are known by the student's identity and not by that of the row linking student and
// submission. viewRecord depends on this, as it passes the identity it receives straight on as a
// student.
std::int32_t VSRSubmissionPage::StudentGrid::rowIdentity() { return query.student.identity(); }

void VSRSubmissionPage::StudentGrid::viewRecord(var::Identity* identity)
{
    // A missing identity is passed on as 0.
    shared::openStudent(*this, identity != nullptr ? identity->identity() : 0);
}

// Offers just the view link and the sort menu, in place of the standard links the list of
// submissions has, because students are not changed from this grid.
void VSRSubmissionPage::StudentGrid::writeLinks(fabrication::MenuWriter& writer,
                                                const fabrication::GridLinkRights& rights, bool focused,
                                                int selectionState)
{
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writeSortMenu(writer);
}

// Columns are told apart by address, so the key must be the grid's own member and not a copy. A
// custom column added in the constructor needs a branch both here and in writeCustomCell, or it
// stays blank.
void VSRSubmissionPage::StudentGrid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key)
{
    if (&key == &surname)
        writer.writeText(com::String("{Person.surname}"));
    else if (&key == &givenName)
        writer.writeText(com::String("Given Name"));
    else if (&key == &middleNames)
        writer.writeText(com::String("Middle Names"));
    else if (&key == &number)
        writer.writeText(com::String("{VictorianStudentNumber}"));
    else if (&key == &issues)
        writer.writeText(com::String("Quality Issues"));
}

void VSRSubmissionPage::StudentGrid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key)
{
    // The surname comes first of these: its cell runs the row's check.
    if (&key == &surname) {
        // The check runs in both modes; when viewing, a null list is passed so that no problems
        // are gathered.
        query.check(_checking ? &_problems : nullptr);
        writer.writeText(query.surname());
    } else if (&key == &givenName) {
        writer.writeText(query.givenName());
    } else if (&key == &middleNames) {
        writer.writeText(query.middleNames());
    } else if (&key == &number) {
        // A supplied number is shown as such, or as blank text if the status says supplied but the
        // number is null. With another status the cell shows that status, and with no status
        // nothing is written.
        const VSRStudent::Number& vsn = query.student.vsn;
        if (vsn.status.is(CHOICE(VictorianStudentNumberIs, supplied)))
            writer.writeText(vsn.number.isNull() ? com::String("") : vsn.number.displayText());
        else if (!vsn.status.isNull())
            writer.writeText(vsn.status.displayText());
    } else if (&key == &issues) {
        // Still true after the loop when there were no problems, so it serves both to put line
        // breaks between the lines and to tell whether the row had any.
        bool first = true;
        VSRProblems::Iterate walk(&_problems);
        com::String line;
        while (walk.next(line)) {
            if (!first)
                writer.nextLine();
            first = false;
            writer.writeText(line);
        }
        // Tells the page that at least one student has issues. The flag is set while the cells are
        // being written, so writeBody can read it as soon as the grid is done. It is not cleared
        // here, since a later clean row must not hide an earlier problem.
        if (!first)
            _page._issues = true;
    }
}

VSRSubmissionPage::VSRSubmissionPage(var::Identity* submission, bool checking)
    : ViewPage(com::String("{VSRSubmission}")), _submission(submission), _checking(checking), _grid(*this, checking)
{
    com::Object::assertValid(submission, "submission", __FILE__, __LINE__);
}

VSRSubmissionPage::~VSRSubmissionPage() = default;

// For looking at a submission: the checking flag is off, so the page has no Upload link, whatever
// the state of the submission.
VSRSubmissionPage* VSRSubmissionPage::createForView(var::Identity* submission)
{
    return com::autorelease(new VSRSubmissionPage(submission, false));
}

// For the step before an upload: the same page with the checking flag on, which adds the issues
// column and, while the submission has not been uploaded, the Upload link.
VSRSubmissionPage* VSRSubmissionPage::createForUpload(var::Identity* submission)
{
    return com::autorelease(new VSRSubmissionPage(submission, true));
}

void VSRSubmissionPage::dealloc()
{
    _submission.clear();
    ViewPage::dealloc();
}

com::Object* VSRSubmissionPage::pageIdentity() { return _submission.get(); }

// Writes the submission's own values, then the Upload link, then the students. The link stands
// above the grid but depends on what the grid finds, so it is written first and greyed afterwards.
void VSRSubmissionPage::writeBody(fabrication::SectWriter& writer)
{
    if (_checking)
        writer.heading(com::String("Check {Student|s} and then Upload"));
    SubmissionQuery submission;
    // The submission is read afresh for each writing of the page, so a month uploaded in the
    // meantime loses its Upload link at the next refresh.
    submission.setIdentity(_submission->identity());
    {
        // The selection ends with this block, before anything is written. The values fetched stay
        // in the query object and are used further down.
        fabrication::QueryClosing closing(submission);
        submission.select();
        if (!submission.fetch())
            throw e::Failure(com::String("Record not found!"));
    }
    {
        fabrication::FormWriter form(writer, false);
        writeSubmission(form, submission.month, submission.started, submission.collected, submission.uploaded);
    }
    // Stays null when viewing, when the submission already has an upload time, or when the writer
    // gives no link back. The code after the grid tests for that.
    qv::Link* upload = nullptr;
    if (_checking && submission.uploaded.isNull()) {
        writer.linkLine(entryRight("vsrSubmission", fabrication::Right::Edit), com::String("Upload"));
        upload = writer.lastLink();
        if (upload != nullptr)
            upload->action().bind(this, &VSRSubmissionPage::uploadClicked);
    }
    // Must be cleared before the grid is written, as the page can be written more than once:
    // otherwise issues that have since been mended would keep the upload blocked.
    _issues = false;
    writer.heading(com::String("{Student|s}"));
    // The grid's query lives as long as the page, so the condition from the previous writing is
    // removed before it is added again.
    _grid.query.Where::clear();
    _grid.query.addReferEquals(_grid.query.submission, _submission->identity());
    writer.writeGridEntry(_grid);
    // Reached after all the cells have been written. The link is disabled and also given a rule
    // with the reason, so that the user learns why it is grey.
    if (_issues && upload != nullptr) {
        upload->setEnabled(false);
        fabrication::guardLink(
            *upload,
            fabrication::LinkRule(entryRight("vsrSubmission", fabrication::Right::Edit))
                .greyedIf(true, com::String("The students listed have issues: mend them before the upload.")),
            com::String("Upload"));
    }
}

void VSRSubmissionPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writePrintMenu(writer, "VSRSubmission", _submission->identity());
}

// Tests the flag again instead of relying on the greyed link, so a click that still arrives does
// not start an upload of students with issues.
void VSRSubmissionPage::uploadClicked(qv::Link*)
{
    if (_issues)
        return;
    pushPageForAnswer(VSRUploadPage::create(_submission.get()),
                      qv::Page::Completion(this, &VSRSubmissionPage::uploaded), nullptr);
}

// Moves on whatever the upload page answers; neither the answer nor the page is looked at.
void VSRSubmissionPage::uploaded(qv::Page*, com::Object*, bool&) { nextStep(); }

// ---- VSRSubmissionEditPage ----------------------------------------------------------------------

VSRSubmissionEditPage::StudentGrid::StudentGrid(VSRSubmissionEditPage& page)
    : GridEntry(page, com::String("{Student}"), 0), _page(page)
{}

// Copies pointers to the children into a vector and sorts that, which leaves the order of the
// children in the submission untouched. The vector owns nothing; the students belong to the
// submission.
void VSRSubmissionEditPage::StudentGrid::writeGrid(fabrication::GridWriter& writer)
{
    std::vector<VSRSubmissionAlter::Student*> rows;
    for (VSRStudentsOfSubmission::Iterate walk(_page._submission.students);
         VSRSubmissionAlter::Student* each = walk.next();)
        rows.push_back(each);
    // Byte by byte, a missing identifier first.
    std::stable_sort(rows.begin(), rows.end(), [](VSRSubmissionAlter::Student* a, VSRSubmissionAlter::Student* b) {
        // Two missing identifiers count as equal, which the sort requires: an element must not
        // come before itself. The stable sort then keeps such rows in the order in which they were
        // walked. As text is compared, "10" comes before "9".
        const bool aNull = a->student.identifier.isNull();
        const bool bNull = b->student.identifier.isNull();
        if (aNull || bNull)
            return aNull && !bNull;
        return std::strcmp(a->student.identifier.displayText().text(), b->student.identifier.displayText().text()) < 0;
    });
    writer.addHeaderRow();
    writer.writeTextCell(com::String("{Student}"));
    for (VSRSubmissionAlter::Student* row : rows) {
        // The student's identity is the key of the row, and selectedStudents compares the
        // selection with the same identity. Both must change together.
        writer.addRowForIdentityAndObject(row->student.identity(), row, 0);
        // Students marked as deleted stay in the list, greyed, so that they can still be
        // highlighted and un-deleted before the page is saved.
        writer.writeValueCellMaybeGreyed(!row->record().isPresent(), row->student);
    }
}

// Returns the highlighted students and counts in present how many of them are not marked as
// deleted. The difference between the two numbers is the count of deleted ones, on which the menu
// builds. The pointers belong to the submission.
std::vector<VSRSubmissionAlter::Student*> VSRSubmissionEditPage::StudentGrid::selectedStudents(int& present) const
{
    std::vector<VSRSubmissionAlter::Student*> chosen;
    // Set before the early return, so the caller gets 0 when there is no selection.
    present = 0;
    com::Retained<adt::Set<unsigned int>> keys;
    keys.adopt(new adt::Set<unsigned int>);
    if (!selection(keys.get()))
        return chosen;
    for (VSRStudentsOfSubmission::Iterate walk(_page._submission.students);
         VSRSubmissionAlter::Student* each = walk.next();)
        if (keys->contains(static_cast<unsigned int>(each->student.identity()))) {
            chosen.push_back(each);
            if (each->record().isPresent())
                ++present;
        }
    return chosen;
}

// Shows links to suit the selection. With three students highlighted of whom two are present, it
// offers to delete students in the plural and to un-delete one student in the singular (3 - 2 =
// 1). With nothing highlighted, the delete link is there but greyed, and its hint tells what to
// do.
void VSRSubmissionEditPage::StudentGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    int present = 0;
    const int selected = static_cast<int>(selectedStudents(present).size());
    writer.link(fabrication::noRight(), com::String("Add {Student}"));
    writer.linkAction().bind(this, &StudentGrid::addClicked);
    // The delete link is left out when the selection holds deleted students alone; there the
    // un-delete link takes its place.
    if (selected == 0 || present > 0) {
        writer.link(fabrication::LinkRule().greyedIf(present == 0 || !focused,
                                                     com::String("Highlight the {Student|s} to delete first.")),
                    com::String(present <= 1 ? "Delete {Student}" : "Delete {Student|s}"));
        writer.linkAction().bind(this, &StudentGrid::deleteClicked);
    }
    if (present < selected) {
        writer.link(
            fabrication::LinkRule().greyedIf(!focused, com::String("Highlight the {Student|s} to un-delete first.")),
            com::String(selected - present == 1 ? "Un-delete {Student}" : "Un-delete {Student|s}"));
        writer.linkAction().bind(this, &StudentGrid::undeleteClicked);
    }
}

void VSRSubmissionEditPage::StudentGrid::addClicked(qv::Link*)
{
    // One identity object, starting at 0, goes both to the selection page and to the completion.
    // studentChosen reads the choice from it, and a value still at 0 means that nobody was chosen.
    var::Identity* chosen = var::Identity::create(0);
    startPageWithClosure(qv::Page::Completion(this, &StudentGrid::studentChosen), chosen,
                         SelectStudentPage::create(chosen, nullptr, com::String("Add {} to {VSRSubmission}"), false));
}

void VSRSubmissionEditPage::StudentGrid::studentChosen(qv::Page*, com::Object* answer, bool&)
{
    auto* chosen = dynamic_cast<var::Identity*>(answer);
    if (chosen == nullptr || chosen->identity() == 0)
        return;
    // A student may be listed once per submission. A second choice of the same one changes no
    // student and just resets the selection.
    for (VSRStudentsOfSubmission::Iterate walk(_page._submission.students);
         VSRSubmissionAlter::Student* each = walk.next();)
        if (each->student.identity() == chosen->identity()) {
            setSelectionItems(nullptr);
            return;
        }
    VSRSubmissionAlter::Student* added = nullptr;
    _page._submission.students.addNew(added);
    // Loads the student's values along with the identity, because the grid sorts by the identifier
    // and shows the student before anything has been saved.
    added->student.loadReferred(chosen->identity());
    select(chosen->identity(), 0);
    if (qv::Page* host = page())
        host->refresh();
}

// Changes the marks in memory and writes the grid again; nothing is stored here. The count that
// selectedStudents fills in is of no use to this method.
void VSRSubmissionEditPage::StudentGrid::setSelectedPresent(bool present)
{
    int count = 0;
    for (VSRSubmissionAlter::Student* each : selectedStudents(count))
        each->record().setPresent(present);
    if (qv::Page* host = page())
        host->refresh();
}

void VSRSubmissionEditPage::StudentGrid::deleteClicked(qv::Link*) { setSelectedPresent(false); }

void VSRSubmissionEditPage::StudentGrid::undeleteClicked(qv::Link*) { setSelectedPresent(true); }

VSRSubmissionEditPage::VSRSubmissionEditPage()
    : EditPage(_submission, com::String("{Add} {VSRSubmission}")), _month(*this, _submission.month),
      _started(*this, _submission.started), _collected(*this, _submission.collected),
      _uploaded(*this, _submission.uploaded), _grid(*this)
{}

VSRSubmissionEditPage::~VSRSubmissionEditPage() = default;

VSRSubmissionEditPage* VSRSubmissionEditPage::create(var::Identity* identity)
{
    // The page is made with the title for adding, and the identity is handed over afterwards;
    // saveRule later asks isAdding which of the two cases applies.
    VSRSubmissionEditPage* page = com::autorelease(new VSRSubmissionEditPage());
    page->setIdentity(identity);
    return page;
}

void VSRSubmissionEditPage::dealloc() { EditPage::dealloc(); }

void VSRSubmissionEditPage::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    form.writeEntry(_month);
    form.writeEntry(_started);
    form.writeEntry(_collected);
    form.writeEntry(_uploaded);
    // The form's block is closed before the section goes on, so the heading and the grid come
    // below the fields and not among them.
    form.closeBlock();
    section.heading(com::String("{Student|s}"));
    section.writeGridEntry(_grid);
}

// ---- VSRSubmissionDeletePage --------------------------------------------------------------------

VSRSubmissionDeletePage::VSRSubmissionDeletePage() : DeletePage(_submission, com::String("Delete {VSRSubmission}?")) {}

VSRSubmissionDeletePage::~VSRSubmissionDeletePage() = default;

VSRSubmissionDeletePage* VSRSubmissionDeletePage::create(var::Identity* identity)
{
    VSRSubmissionDeletePage* page = com::autorelease(new VSRSubmissionDeletePage());
    page->setIdentity(identity);
    return page;
}

void VSRSubmissionDeletePage::dealloc() { DeletePage::dealloc(); }

// One page serves both adding and editing, so the right for saving depends on which of the two is
// going on.
fabrication::LinkRule VSRSubmissionEditPage::saveRule()
{
    return entryRight("vsrSubmission", isAdding() ? fabrication::Right::Add : fabrication::Right::Edit);
}

fabrication::LinkRule VSRSubmissionDeletePage::deleteRule()
{
    return entryRight("vsrSubmission", fabrication::Right::Delete);
}

// Shows the same four values as the viewing page, through the shared helper, so the user can
// recognise the submission before deleting it.
void VSRSubmissionDeletePage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    writeSubmission(form, _submission.month, _submission.started, _submission.collected, _submission.uploaded);
}

fabrication::Right VSRSubmissionPage::pageRight() { return entryRight("vsrSubmission", fabrication::Right::View); }
