/*
 * Records the archiving of finished enrolments by saving one archive box event for each of them.
 * The user fills in the fields the events share and highlights enrolments in the grid, which lists
 * either the result of a search or, in book mode, the rows of a reference book.
 * archiveHighlighted() keeps the selection and refreshes; writeBody() then writes a progress
 * display instead of the form, and only with both can makeThread() start the run. The thread works
 * on its own copy of the shared fields and saves all events in one transaction. When it ends
 * without an error the page goes on to its next step.
 */
#include "Enrolments/ArchiveEnrolmentsPage.h"

#include <string>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "Application/Policy.h"
#include "Enrolments/SelectEnrolmentsPage.h"
#include "Enrolments/ViewEnrolmentPage.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/Entry.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "schema/Localize.h"
#include "values/comCalendar.h"

namespace selectenrolments {
fabrication::GridLinkRights enrolmentRights();
}

namespace {

using fabrication::Comparison;
constexpr Comparison AtLeast = 2;
constexpr Comparison AtMost = 4;

const char* const Subject = "{EventType.archiveBox}";

}  // namespace

// ---- Records --------------------------------------------------------------------------------------

ArchiveEnrolmentsPage::EventShared::EventShared()
    : Record(schema::table::Event), archiveBox(*this, schema::column::Event_archiveBox),
      comment(*this, schema::column::Event_comment), date(*this, schema::column::Event_date),
      subject(*this, schema::column::Event_subject)
{}

ArchiveEnrolmentsPage::EventShared::~EventShared() = default;

// Takes just the fields common to the whole run. The enrolment and the event type are not among
// them; archive() sets those on each event.
void ArchiveEnrolmentsPage::EventShared::copyFrom(const EventShared& other)
{
    archiveBox.assign(other.archiveBox);
    comment.assign(other.comment);
    date.assign(other.date);
    subject.assign(other.subject);
}

// Events tied to the enrolment in the outer query. It takes part in the search only when
// setRules() finds a trainer chosen.
ArchiveEnrolmentsPage::Enrolments::Trained::Trained(Enrolments& enrolments)
    : SubQuery(enrolments, schema::column::Event_enrolment), trainer(*this, schema::column::Event_trainer)
{}

// Sorted by completion date, with the student's family, given and middle names deciding between
// enrolments completed on the same day.
ArchiveEnrolmentsPage::Enrolments::Enrolments()
    : Query(schema::table::Enrolment), archiveBox(*this, schema::column::Enrolment_archiveBox),
      completionDate(*this, schema::column::Enrolment_completionDate), course(*this, schema::column::Enrolment_course),
      intake(*this, schema::column::Enrolment_intake), status(*this, schema::column::Enrolment_status),
      student(*this, schema::column::Enrolment_student), trained(*this),
      byCompletion(*this, com::String("{Enrolment.completionDate}"), com::Atom::intern("completionDate")),
      _completionTerm(byCompletion, completionDate),
      _nameTerm(byCompletion, student.person.name.family, student.person.name.given, student.person.name.middle)
{}

ArchiveEnrolmentsPage::Enrolments::~Enrolments() = default;

// ---- The grid -------------------------------------------------------------------------------------

ArchiveEnrolmentsPage::EnrolmentGrid::EnrolmentGrid(ArchiveEnrolmentsPage& page)
    : SimpleGridEntry(page, com::String("{Enrolment}"), page.enrolments, selectenrolments::enrolmentRights(), 0, 0),
      _page(page)
{
    addColumn(page.enrolments.student);
    addColumn(page.enrolments.completionDate);
    addColumn(page.enrolments.course);
}

void ArchiveEnrolmentsPage::EnrolmentGrid::writeLinks(fabrication::MenuWriter& writer,
                                                      const fabrication::GridLinkRights& rights, bool focused,
                                                      int selectionState)
{
    writeViewLink(writer, rights.view, focused, selectionState, false);
    // A selection counts only while the grid has the focus; otherwise the link is greyed and tells
    // the user what to do first.
    const bool none = !focused || !hasSelection();
    // The right asked for is that of adding archive box events, since the run adds events; it is
    // separate from the enrolment rights that govern the view link.
    writer.link(fabrication::LinkRule(eventRight(CHOICE(EventType, archiveBox), fabrication::Right::Add))
                    .greyedIf(none, com::String("Highlight the {Enrolment|s} to add first.")),
                com::String("Add highlighted {Enrolment|s} to {ArchiveBox}"));
    writer.linkAction().bind(this, &EnrolmentGrid::addClicked);
    writeSortMenu(writer);
}

// The page does the work because it holds the shared event fields and starts the thread.
void ArchiveEnrolmentsPage::EnrolmentGrid::addClicked(qv::Link*) { _page.archiveHighlighted(); }

void ArchiveEnrolmentsPage::EnrolmentGrid::viewRecord(var::Identity* identity)
{
    // Identity 0 belongs to the row that carries a message in book mode, which has no enrolment to
    // open.
    if (identity != nullptr && identity->identity() != 0)
        ViewEnrolmentPage::open(*this, identity, nullptr);
}

void ArchiveEnrolmentsPage::EnrolmentGrid::writeGrid(fabrication::GridWriter& writer)
{
    // In book mode writeBody() returns before setRules(), so the grid's query has no search
    // conditions and must not be used for the listing.
    if (!_page.bookMode()) {
        SimpleGridEntry::writeGrid(writer);
        return;
    }
    ArchiveEnrolmentsPage_Writer_Grid listing(writer);
    listing.write(_page.bookType(), _page.bookSize(), _page.bookStart(), true);
}

// ---- The book's rows ------------------------------------------------------------------------------

void ArchiveEnrolmentsPage_Writer_Grid::writeMessage(const com::String& text)
{
    // Said in the grid: an empty list would not tell the user why nothing is there.
    _rows.addRowForIdentity(0, 0);
    _rows.writeTextCell(text);
}

// ---- The page -------------------------------------------------------------------------------------

ArchiveEnrolmentsPage::ArchiveEnrolmentsPage()
    : EntryPage(com::String("Archive {Enrolment|s}")), dateEntry(*this, shared.date),
      boxEntry(*this, shared.archiveBox), subjectEntry(*this, shared.subject), commentEntry(*this, shared.comment),
      courseEntry(*this, searchRecord.course), intakeEntry(*this, searchRecord.intake),
      intakeGroupEntry(*this, searchRecord.intakeGroup), trainerEntry(*this, searchRecord.trainer),
      fromEntry(*this, searchRecord.datesFrom), thruEntry(*this, searchRecord.datesThru), grid(*this)
{
    com::Calendar today;
    today.setToday();
    // Today's date and the localized subject are only starting values; both have entries on the
    // form and can be changed before the run.
    shared.date.storage().setSystemTime(today);
    shared.subject.set(framework::localize(com::String(Subject)));
}

ArchiveEnrolmentsPage::~ArchiveEnrolmentsPage() = default;

// Opens the page on a given box. The identity must be present and not 0, and a box that can't be
// loaded ends in RecordNotFound before the page is shown.
ArchiveEnrolmentsPage* ArchiveEnrolmentsPage::createForArchiveBox(var::Identity* archiveBox)
{
    if (archiveBox == nullptr || archiveBox->identity() == 0)
        throw e::Assertion("archiveBox", __FILE__, __LINE__);
    auto* page = com::autorelease(new ArchiveEnrolmentsPage());
    page->_box = archiveBox;
    if (!page->shared.archiveBox.loadReferred(archiveBox->identity()))
        throw e::RecordNotFound();
    // Comes after the box is loaded, so that the entries are prepared from a record that already
    // refers to it.
    page->prepareEntries();
    return page;
}

void ArchiveEnrolmentsPage::openForArchiveBox(fabrication::EntryStart& opener, var::Identity* archiveBox)
{
    opener.startPageInProcess(createForArchiveBox(archiveBox));
}

// Opens the page in book mode. The type must not be 0 and the size must be at least 1. No box is
// given here, so the user has to pick one: allowsNull() refuses an empty box entry.
ArchiveEnrolmentsPage* ArchiveEnrolmentsPage::createForReferenceBook(std::int32_t type, std::int32_t size,
                                                                     const com::String& start)
{
    if (type == 0)
        throw e::Assertion("type!=0", __FILE__, __LINE__);
    if (size <= 0)
        throw e::Assertion("size>0", __FILE__, __LINE__);
    auto* page = com::autorelease(new ArchiveEnrolmentsPage());
    page->_bookType = type;
    page->_bookSize = size;
    page->_bookStart = start;
    page->prepareEntries();
    return page;
}

void ArchiveEnrolmentsPage::openForReferenceBook(fabrication::EntryStart& opener, std::int32_t type, std::int32_t size,
                                                 const com::String& start)
{
    opener.startPageInProcess(createForReferenceBook(type, size, start));
}

void ArchiveEnrolmentsPage::dealloc()
{
    _box.clear();
    _highlighted.clear();
    _progress.clear();
    EntryPage::dealloc();
}

void ArchiveEnrolmentsPage::writeBody(fabrication::SectWriter& writer)
{
    // Either one means a run is under way. _highlighted is set from the click until makeThread()
    // hands the set over, and _progress from this write onwards, so the form does not come back in
    // between.
    if (_progress || _highlighted) {
        // Kept because makeThread() returns no thread until there is a progress to report to.
        _progress = writer.writeProgress();
        return;
    }
    writer.heading(com::String("{Event.archiveBox} {Event}"));
    {
        fabrication::FormWriter form(writer, false);
        form.writeEntry(dateEntry);
        form.writeEntry(boxEntry);
        form.writeEntry(subjectEntry);
        form.writeEntry(commentEntry);
    }
    // The book determines the rows, so the search entries and setRules() are left out.
    if (bookMode()) {
        writer.heading(com::String("{Enrolment|s}"));
        writer.writeGridEntry(grid);
        return;
    }
    writer.heading(com::String("Search for {Enrolment|s}"));
    {
        fabrication::FormWriter form(writer, false);
        if (Policy::global().get(Policy::intakeGroup))
            form.writeEntry(intakeGroupEntry);
        form.writeEntry(courseEntry);
        if (Policy::global().get(Policy::intakeNotGroup))
            form.writeEntry(intakeEntry);
        form.writeEntry(trainerEntry);
        form.writeFieldLabel(com::String("{Enrolment.completionDate}"), true);
        form.writeInlineEntry(fromEntry);
        form.writeInlineEntry(thruEntry);
    }
    // Has to run before the grid is written, as the grid lists what the query's conditions allow
    // at that moment.
    setRules();
    writer.writeGridEntry(grid);
}

// Turns the search entries into conditions. With only a course chosen, the grid lists enrolments
// that have one of the four finished statuses, are in no archive box and belong to that course;
// entries left empty add nothing.
void ArchiveEnrolmentsPage::setRules()
{
    // The query lives as long as the page and this runs at each write of the search form; without
    // clearing, the conditions of earlier searches would pile up.
    enrolments.Where::clear();
    // The bracket holds alternatives, since an enrolment has a single status and could never equal
    // all four. The conditions after close() apply on top of it.
    enrolments.Where::open(false);
    for (framework::ModelOfChoiceItem* finished :
         {CHOICE(EnrolmentStatus, completedSuccessfully), CHOICE(EnrolmentStatus, completedUnsuccessfully),
          CHOICE(EnrolmentStatus, cancelled), CHOICE(EnrolmentStatus, didNotStart)})
        enrolments.addChoiceEquals(enrolments.status, finished);
    enrolments.Where::close();
    // Leaves out enrolments already assigned to a box.
    enrolments.addNull(enrolments.archiveBox);
    if (!searchRecord.course.isNull())
        enrolments.addReferEquals(enrolments.course, searchRecord.course.identity());
    if (!searchRecord.intake.isNull())
        enrolments.addReferEquals(enrolments.intake, searchRecord.intake.identity());
    if (!searchRecord.intakeGroup.isNull())
        enrolments.addReferEquals(enrolments.intake.group, searchRecord.intakeGroup.identity());
    if (!searchRecord.trainer.isNull()) {
        // The subquery keeps its own conditions, so it is cleared separately. Otherwise a second
        // trainer would be required together with the first.
        enrolments.trained.Where::clear();
        enrolments.trained.addReferEquals(enrolments.trained.trainer, searchRecord.trainer.identity());
        // Testing for existence keeps an enrolment to one row however many of its events name the
        // trainer.
        enrolments.addSubQueryExists(enrolments.trained);
    }
    // The two dates are independent: with just one given, the range is open at the other end.
    if (!searchRecord.datesFrom.isNull())
        enrolments.addDateCompareValue(enrolments.completionDate, AtLeast, searchRecord.datesFrom);
    if (!searchRecord.datesThru.isNull())
        enrolments.addDateCompareValue(enrolments.completionDate, AtMost, searchRecord.datesThru);
}

void ArchiveEnrolmentsPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    // _highlighted is tested as well because there is a moment after the click when the selection
    // is kept but the thread has not been made. Cancel stays available throughout.
    if (!archiving() && !_highlighted) {
        writer.link(fabrication::noRight(), com::String("Search"));
        writer.linkAction().bind(this, &ArchiveEnrolmentsPage::searchClicked);
    }
    writer.link(fabrication::noRight(), com::String("Cancel"));
    writer.linkAction().bind(this, &ArchiveEnrolmentsPage::cancelClicked);
}

qv::Page* ArchiveEnrolmentsPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    // The pickers are other modules' (found by name); without one registered an entry searches as
    // the user types.
    const char* name = entry == &boxEntry ? "SelectArchiveBoxPage"
        : entry == &courseEntry           ? "SelectCoursePage"
        : entry == &intakeEntry           ? "SelectIntakePage"
        : entry == &intakeGroupEntry      ? "SelectIntakeGroupPage"
        : entry == &trainerEntry          ? "SelectTrainerPage"
                                          : nullptr;
    // An entry not in the list above, or one whose picker is not registered, gets the default
    // handling.
    if (name == nullptr || !PageFactories::has(name))
        return EntryPage::pageFor(entry, action, argument);
    auto* refer = dynamic_cast<fabrication::ReferEntry*>(entry);
    PageArguments arguments;
    arguments.object = refer != nullptr ? refer->selectionAnswer() : nullptr;
    if (entry == &courseEntry)
        arguments.text = "Select {} to Archive";
    else if (entry == &intakeEntry || entry == &intakeGroupEntry) {
        arguments.text = "Select {}";
        arguments.number = searchRecord.course.identity();
    }
    return PageFactories::makePage(name, arguments);
}

// The box is required because every event of the run refers to it. The two search dates may be
// empty whatever their own fields say, and the other entries decide for themselves.
bool ArchiveEnrolmentsPage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &boxEntry)
        return false;
    if (entry == &fromEntry || entry == &thruEntry)
        return true;
    return entry->allowsNull();
}

void ArchiveEnrolmentsPage::advanceFrom(fabrication::Entry* after)
{
    // Leaving one of these refreshes the page, so the list follows the new criteria. After the
    // others, such as the first of the two dates, the user just moves on to the next entry.
    if (after == &courseEntry || after == &trainerEntry || after == &thruEntry) {
        refresh();
        return;
    }
    EntryPage::advanceFrom(after);
}

// Checks everything before changing the page: without a selection, or if check() fails,
// _highlighted stays empty and the form remains as it was.
void ArchiveEnrolmentsPage::archiveHighlighted()
{
    com::Retained<adt::Set<unsigned int>> chosen;
    // adopt() takes over the reference that came with new.
    chosen.adopt(new adt::Set<unsigned int>);
    if (!grid.selection(chosen))
        return;
    // The message row of book mode has identity 0 and is no enrolment. If it alone was
    // highlighted, the set is now empty and nothing starts.
    chosen->remove(0);
    if (chosen->count() == 0 || !check())
        return;
    // Must be set before the refresh, because writeBody() looks at it to decide on the progress
    // display.
    _highlighted = chosen;
    refresh();
}

// Gives no thread until archiveHighlighted() has kept a selection and writeBody() has written the
// progress.
qv::Thread* ArchiveEnrolmentsPage::makeThread()
{
    if (!_highlighted || !_progress)
        return nullptr;
    ArchiveEnrolmentsThread* thread = ArchiveEnrolmentsThread::create(this, _progress, _highlighted, shared);
    // The thread has the set by now. Clearing it here makes a further call return null, so the
    // same selection is not archived twice.
    _highlighted.clear();
    return thread;
}

// No trace means the run succeeded and the process can move on; a failure is left to the base
// page.
void ArchiveEnrolmentsPage::threadDidFinish(e::Trace* trace)
{
    if (trace == nullptr) {
        nextStep();
        return;
    }
    qv::Page::threadDidFinish(trace);
}

// ---- The thread -----------------------------------------------------------------------------------

ArchiveEnrolmentsThread::ArchiveEnrolmentsThread(qv::Page* page, adt::Set<unsigned int>* enrolments)
    : qv::Thread(page), _enrolments(enrolments)
{}

// The set of enrolments is required, the progress optional. The shared fields are copied so that
// the thread does not read the page's record while it runs.
ArchiveEnrolmentsThread* ArchiveEnrolmentsThread::create(qv::Page* page, com::Progress* progress,
                                                         adt::Set<unsigned int>* enrolments,
                                                         const ArchiveEnrolmentsPage::EventShared& shared)
{
    if (enrolments == nullptr)
        throw e::Assertion("enrolments", __FILE__, __LINE__);
    auto* thread = com::autorelease(new ArchiveEnrolmentsThread(page, enrolments));
    thread->_shared.copyFrom(shared);
    if (progress != nullptr)
        thread->setProgress(progress);
    return thread;
}

void ArchiveEnrolmentsThread::dealloc()
{
    _enrolments.clear();
    qv::Thread::dealloc();
}

// The return value is always 0; a failure leaves as an exception instead.
int32_t ArchiveEnrolmentsThread::run(com::Progress* progress)
{
    archive(progress);
    return 0;
}

// Saves one event per enrolment and commits once at the end. With three enrolments of which the
// second has been deleted, the first event is already saved when the exception is thrown, but it
// is never committed and the third is not reached.
void ArchiveEnrolmentsThread::archive(com::Progress* progress)
{
    com::AutoreleaseScope scope;
    // One transaction over the whole selection, which waits on the page at each step: a run's.
    odbc::Command* command = Application::singleton()->database()->alterCommandForRun();
    const auto count = static_cast<std::int32_t>(_enrolments->count());
    // Stays null when there is no progress, hence the test before each nextItem().
    com::Progress* step = progress != nullptr ? progress->nextStepOfItems(com::String("Archiving..."), count) : nullptr;
    odbc::Transaction transaction(command);
    adt::Set<unsigned int>::Iterate each(_enrolments.get());
    for (unsigned int identity = 0; each.next(identity);) {
        // One record object serves the whole loop; resetting it keeps values of the event before
        // from carrying over into the next.
        _event.reset();
        _event.archiveBox.assign(_shared.archiveBox);
        _event.comment.assign(_shared.comment);
        _event.date.assign(_shared.date);
        _event.subject.assign(_shared.subject);
        // An enrolment deleted since the listing ends the run: none of its events stays.
        if (!_event.enrolment.selectReferred(command, static_cast<std::int32_t>(identity))) {
            e::RecordNotFound failure;
            failure.add(" - Enrolment: %u", identity);
            throw failure;
        }
        // Set anew in each round, after the reset, as the type is not one of the shared fields.
        _event.type.setItem(CHOICE(EventType, archiveBox));
        _event.save(transaction);
        if (step != nullptr)
            step->nextItem();
    }
    // Reached only when every event has been saved.
    transaction.commit();
}

void registerArchiveEnrolmentsPage()
{
    // A reference book passed as the object takes precedence over the number. Otherwise the number
    // is the archive box, and 0 yields no page rather than the assertion createForArchiveBox()
    // would raise.
    PageFactories::addPage(ArchiveEnrolmentsPage::FactoryName, [](const PageArguments& given) -> qv::Page* {
        if (auto* book = dynamic_cast<AuditEventReferenceBookPage::Book*>(given.object))
            return ArchiveEnrolmentsPage::createForReferenceBook(book->type, book->size, book->startsWith);
        if (given.number == 0)
            return nullptr;
        return ArchiveEnrolmentsPage::createForArchiveBox(var::Identity::create(given.number));
    });
}
