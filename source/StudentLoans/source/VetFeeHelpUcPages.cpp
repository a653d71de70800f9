/*
 * Keeps the VetFeeHelpUc submissions, which form a chain: each one refers to the one before
 * through its previous column, and the latest is the one that no other refers to. New submissions
 * join at the end, and only the latest may be deleted or checked again. After adding, the list
 * opens the view in generating mode, where a thread collects the units; the same view also starts
 * the export thread. The view's flags decide whether it draws progress or the submission, and
 * makeThread and threadDidFinish keep them in step.
 */
#include "StudentLoans/VetFeeHelpUcPages.h"

#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "StudentLoans/UnitOfStudyCompletions.h"
#include "StudentLoansFamily.h"
#include "StudentLoansSchema.h"
#include "core/comException.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcTransaction.h"
#include "schema/Localize.h"
#include "values/comCalendar.h"

namespace vetfeehelpuc {

// The view made from this table only shows a submission; generating starts from recordReturned,
// startGenerating or the link on the view.
constexpr RowTable submissions = {
    .table = "VetFeeHelpUc",
    .createEdit = [](var::Identity* identity) -> qv::Page* { return EditVetFeeHelpUcPage::create(identity); },
    .createDelete = [](var::Identity* identity) -> qv::Page* { return DeleteVetFeeHelpUcPage::create(identity); },
    .createView = [](var::Identity* identity) -> qv::Page* { return ViewVetFeeHelpUcPage::create(identity, false); },
};

const StudentLoansFamily submissionRows(submissions, &schema::table::VetFeeHelpUc);

// refusal returns these texts untranslated, and its callers localize them before showing or
// throwing them.
constexpr const char* InFuture = "{VetFeeHelpUc.date} cannot be in the future!";
constexpr const char* NotAfterPrevious = "{VetFeeHelpUc.date} must be after previous submission!";

// The enrolment a row object names, 0 for none.
std::int32_t enrolmentOf(com::Object* object)
{
    auto* enrolment = dynamic_cast<var::Identity*>(object);
    return enrolment != nullptr ? enrolment->identity() : 0;
}

}  // namespace vetfeehelpuc

const RowFamily& vetFeeHelpUcFamily() { return vetfeehelpuc::submissionRows; }

// ---- The latest submission ----------------------------------------------------------------------

LatestVetFeeHelpUc::Next::Next(fabrication::ValueContainer& container)
    : SubQuery(container, schema::column::VetFeeHelpUc_previous)
{}

// Through next the query can ask whether another submission names this one as its previous, which
// is how find recognises the end of the chain.
LatestVetFeeHelpUc::LatestVetFeeHelpUc()
    : Query(schema::table::VetFeeHelpUc), date(*this, schema::column::VetFeeHelpUc_date), next(*this)
{}

LatestVetFeeHelpUc::~LatestVetFeeHelpUc() = default;

// Leaves the latest submission's values in this object and returns false when there are no
// submissions. Given a command, the query runs on it and so inside that command's transaction, as
// beforeSave needs; otherwise it runs by itself.
bool LatestVetFeeHelpUc::find(odbc::Command* command)
{
    Where::clear();
    addSubQueryNotExists(next);
    if (command != nullptr)
        selectOn(command);
    else
        select();
    // Closes the query on every way out, even if fetch throws. Callers read the identity and date
    // only after that, from the fetched values.
    fabrication::QueryClosing closing(*this);
    return fetch();
}

// ---- The list -----------------------------------------------------------------------------------

ManageVetFeeHelpUcsPage::Grid::Rows::Rows()
    : Query(schema::table::VetFeeHelpUc), date(*this, schema::column::VetFeeHelpUc_date),
      byDate(*this, com::String("{VetFeeHelpUc.date}"), com::Atom::intern("date")), _date(byDate, date, true)
{}

ManageVetFeeHelpUcsPage::Grid::Rows::~Rows() = default;

ManageVetFeeHelpUcsPage::Grid::Grid(ManageVetFeeHelpUcsPage& page)
    : FamilyActions(vetFeeHelpUcFamily(), page, com::String("{VetFeeHelpUc-}"), rows, vetFeeHelpUcFamily().linkRights(),
                    1, 0)
{
    addColumn(rows.date);
}

// A submission that was just added goes straight to its view with generating on, so collecting its
// units starts without another click.
void ManageVetFeeHelpUcsPage::Grid::recordReturned(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        startPageForIdentity(identity, ViewVetFeeHelpUcPage::create(identity, true));
}

// There is no edit link here: submissions are added, viewed and deleted.
void ManageVetFeeHelpUcsPage::Grid::writeLinks(fabrication::MenuWriter& writer,
                                               const fabrication::GridLinkRights& rights, bool focused,
                                               int selectionState)
{
    writeAddLink(writer, rights.add);
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writeDeleteLink(writer, rights.remove, focused, selectionState);
    writeSortMenu(writer);
}

ManageVetFeeHelpUcsPage::ManageVetFeeHelpUcsPage() : EntryPage(com::String(Title)), grid(*this) {}

ManageVetFeeHelpUcsPage* ManageVetFeeHelpUcsPage::create() { return com::autorelease(new ManageVetFeeHelpUcsPage()); }

void ManageVetFeeHelpUcsPage::writeBody(fabrication::SectWriter& writer) { writer.writeGridEntry(grid); }

// ---- Adding -------------------------------------------------------------------------------------

EditVetFeeHelpUcPage::EditVetFeeHelpUcPage(var::Identity* identity)
    : EditPage(record, vetFeeHelpUcFamily().caption(RowFamily::EditTitle)), dateEntry(*this, record.date)
{
    // Taken once when the page is built; refusal measures the date against this day.
    _today.setToday();
    setIdentity(identity);
}

EditVetFeeHelpUcPage* EditVetFeeHelpUcPage::create(var::Identity* identity)
{
    return com::autorelease(new EditVetFeeHelpUcPage(identity != nullptr ? identity : var::Identity::create(0)));
}

void EditVetFeeHelpUcPage::start(fabrication::EntryStart& start, var::Identity* identity)
{
    start.startPageInProcess(create(identity));
}

// Works out the date to offer after the latest submission, the last day of the following month.
// From 15 November 2023, month 13 becomes January 2024, and a day before 1 January is 31 December
// 2023. From 31 January 2024 it is 1 March less a day, so 29 February, with no table of month
// lengths.
com::Clock EditVetFeeHelpUcPage::offeredAfter(const com::Clock& latest)
{
    com::Calendar calendar;
    calendar.setClock(latest);
    // The first of the month two on, less a day: the last day of the month after.
    calendar.month += 2;
    // The month is at most 14 here, so one subtraction is enough: December gives 14, which becomes
    // February of the next year.
    if (calendar.month > 12) {
        calendar.month -= 12;
        ++calendar.year;
    }
    // Set before the clock is made, since a day such as 31 need not exist in the new month.
    calendar.day = 1;
    com::Clock offered(calendar);
    offered.setDays(offered.days() - 1);
    return offered;
}

fabrication::LinkRule EditVetFeeHelpUcPage::saveRule()
{
    return vetFeeHelpUcFamily().rule(isAdding() ? fabrication::GridLinkRights::Add : fabrication::GridLinkRights::Edit);
}

// Fills in a new submission only; an existing one keeps its stored date and previous link. What is
// found here is a proposal, which beforeSave looks up again under the lock.
void EditVetFeeHelpUcPage::afterLoad()
{
    if (!isAdding())
        return;
    LatestVetFeeHelpUc latest;
    if (latest.find(nullptr)) {
        record.previous.storeIdentity(latest.identity());
        // Kept apart from the record because writeForm shows it and refusal compares with it.
        _previousDate = latest.date.storage().clock();
        record.date.storage().setClock(offeredAfter(_previousDate));
        return;
    }
    // With no submission to follow there is nothing to count from, so a fixed first date is
    // offered.
    com::Calendar first;
    first.year = 2016;
    first.month = 12;
    first.day = 31;
    record.date.storage().setClock(com::Clock(first));
}

void EditVetFeeHelpUcPage::writeForm(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeLabelOf(record.previous);
    // A null date means that no previous submission is known, and the label then stands beside an
    // empty text.
    form.writeText(_previousDate.isNull() ? com::String("") : com::String(_previousDate.dateText()));
    form.writeEntry(dateEntry);
}

// Returns the reason the date cannot stand, or null if it can. Today itself is allowed, but the
// previous submission's own date is not: after 31 January the earliest date is 1 February. accepts
// uses it while the user types, and beforeSave once more before the row is written.
const char* EditVetFeeHelpUcPage::refusal() const
{
    // An empty date is not judged here, as there is nothing to compare.
    if (record.date.storage().isNull())
        return nullptr;
    const com::Clock date = record.date.storage().clock();
    if (date.isGreaterThan(_today))
        return vetfeehelpuc::InFuture;
    if (!_previousDate.isNull() && !date.isGreaterThan(_previousDate))
        return vetfeehelpuc::NotAfterPrevious;
    return nullptr;
}

bool EditVetFeeHelpUcPage::accepts(fabrication::Entry* entry)
{
    // Only the date has rules of its own; once it passes, the base class still makes its usual
    // checks.
    if (entry == &dateEntry)
        if (const char* message = refusal())
            return showAttention(framework::localize(com::String(message)));
    return EditPage::accepts(entry);
}

void EditVetFeeHelpUcPage::beforeSave(odbc::Transaction& transaction)
{
    if (!isAdding())
        return;
    // The chain is locked until the commit: a second workstation adding at once waits here and
    // then reads this one's submission as the latest.
    odbc::Command* command = transaction.command();
    command->execute(com::String("select [_identity] from [VetFeeHelpUc] for update"));
    // The rows are not used, but they are read to the end so that the select for update covers the
    // whole chain before the cursor is closed.
    while (command->fetch()) {
    }
    // The same command runs the search for the latest submission next, so its cursor has to be
    // closed first.
    command->closeCursor();
    LatestVetFeeHelpUc latest;
    if (latest.find(command)) {
        // Replaces what afterLoad stored, which may be out of date if someone added a submission
        // while this page was open.
        record.previous.storeIdentity(latest.identity());
        _previousDate = latest.date.storage().clock();
    } else {
        // The submission seen on loading may have been deleted since. Clearing both link and date
        // makes this one the first of the chain, and refusal then skips its comparison with the
        // previous date.
        record.previous.clearIdentity();
        _previousDate = com::Clock();
    }
    // The date is tested again because the previous one may have changed. If 28 February was
    // entered and another user has saved 28 February meanwhile, it is no longer later, and the
    // save is stopped by the exception.
    if (const char* message = refusal())
        throw e::Failure(framework::localize(com::String(message)));
}

// ---- Deleting -----------------------------------------------------------------------------------

DeleteVetFeeHelpUcPage::DeleteVetFeeHelpUcPage()
    : DeleteRowPage(vetFeeHelpUcFamily(), record), _rows(record, row, row.submission)
{}

DeleteVetFeeHelpUcPage* DeleteVetFeeHelpUcPage::create(var::Identity* identity)
{
    DeleteVetFeeHelpUcPage* page = com::autorelease(new DeleteVetFeeHelpUcPage());
    page->setIdentity(identity != nullptr ? identity : var::Identity::create(0));
    return page;
}

void DeleteVetFeeHelpUcPage::start(fabrication::EntryStart& start, var::Identity* identity)
{
    start.startPageInProcess(create(identity));
}

// Used when the view itself is open: its submission may be gone after the delete, so the view is
// left for the step before it.
void DeleteVetFeeHelpUcPage::startFromView(qv::Page& view, var::Identity* identity)
{
    view.pushPageThenPreviousStep(create(identity));
}

void DeleteVetFeeHelpUcPage::writeQuestion(fabrication::SectWriter&, fabrication::FormWriter& form)
{
    form.writeValueWithLabel(record.date);
    if (!isLatest())
        form.writeText(framework::localize(com::String(NotLatest)));
}

// Keeps the base class's rule and greys the link as well, with the same reason that writeQuestion
// prints on the page.
fabrication::LinkRule DeleteVetFeeHelpUcPage::deleteRule()
{
    return DeleteRowPage::deleteRule().greyedIf(!isLatest(), com::String(NotLatest));
}

// Asks the database on each call, so a submission added meanwhile counts. A submission inside the
// chain is still named by its successor, which is why only the last one may go.
bool DeleteVetFeeHelpUcPage::isLatest()
{
    LatestVetFeeHelpUc latest;
    return latest.find(nullptr) && latest.identity() == record.identity();
}

// ---- The view -----------------------------------------------------------------------------------

ViewVetFeeHelpUcPage::VetFeeHelpUcQuery::Next::Next(fabrication::ValueContainer& container)
    : ReverseValue(container, schema::column::VetFeeHelpUc_previous), date(*this, schema::column::VetFeeHelpUc_date)
{}

// Previous and Next use the same column in opposite directions: this one follows the row's own
// reference, while Next finds the row that refers back to it.
ViewVetFeeHelpUcPage::VetFeeHelpUcQuery::Previous::Previous(fabrication::ValueContainer& container)
    : ReferValue(container, schema::column::VetFeeHelpUc_previous), date(*this, schema::column::VetFeeHelpUc_date)
{}

ViewVetFeeHelpUcPage::VetFeeHelpUcQuery::VetFeeHelpUcQuery()
    : ModifiedQuery(schema::table::VetFeeHelpUc), date(*this, schema::column::VetFeeHelpUc_date), next(*this),
      previous(*this)
{}

ViewVetFeeHelpUcPage::VetFeeHelpUcQuery::~VetFeeHelpUcQuery() = default;

// Despite its name this refers to a unit enrolment, whose own unitOfStudy field leads on to the
// unit.
ViewVetFeeHelpUcPage::Grid::Rows::Unit::Unit(fabrication::ValueContainer& container)
    : ReferValue(container, schema::column::VetFeeHelpUcUnitOfStudy_unitOfStudy),
      enrolment(*this, schema::column::UnitOfStudyEnrolment_enrolment),
      censusDate(*this, schema::column::UnitOfStudyEnrolment_censusDate),
      unitOfStudy(*this, schema::column::UnitOfStudyEnrolment_unitOfStudy)
{}

// Rows are sorted by census date, then by student and unit identifier, so units with the same
// census date keep a steady order.
ViewVetFeeHelpUcPage::Grid::Rows::Rows()
    : Query(schema::table::VetFeeHelpUcUnitOfStudy),
      submission(*this, schema::column::VetFeeHelpUcUnitOfStudy_submission), unitOfStudy(*this),
      mark(*this, schema::column::VetFeeHelpUcUnitOfStudy_mark),
      byCensus(*this, com::String("{VetFeeHelpUc.date}"), com::Atom::intern("census")),
      _census(byCensus, unitOfStudy.censusDate), _student(byCensus, unitOfStudy.enrolment.student.identifier),
      _unit(byCensus, unitOfStudy.unitOfStudy.identifier)
{}

ViewVetFeeHelpUcPage::Grid::Rows::~Rows() = default;

ViewVetFeeHelpUcPage::Grid::Grid(ViewVetFeeHelpUcPage& page)
    : SimpleGridEntry(page, com::String("{UnitOfStudyEnrolment}"), rows, entryLinkRights(CHOICE(Entry, enrolment)), 1,
                      0)
{
    addColumn(rows.unitOfStudy.enrolment.student);
    setColumnWrap(rows.unitOfStudy.enrolment.student, 30);
    addColumn(rows.unitOfStudy.censusDate);
    addColumn(rows.mark);
    addColumn(rows.unitOfStudy.unitOfStudy);
    setColumnWrap(rows.unitOfStudy.unitOfStudy, 40);
    addColumn(rows.unitOfStudy.enrolment.course);
    setColumnWrap(rows.unitOfStudy.enrolment.course, 40);
}

// Each row carries the identity of its enrolment, because the row's own identity belongs to the
// submission's unit list and would mean nothing to the enrolment page.
bool ViewVetFeeHelpUcPage::Grid::rowObject(com::Object*& out)
{
    out = var::Identity::create(rows.unitOfStudy.enrolment.identity());
    return true;
}

// The identity passed in is ignored in favour of the object that rowObject made for the selected
// row.
void ViewVetFeeHelpUcPage::Grid::viewRecord(var::Identity*)
{
    com::Object* object = nullptr;
    if (!selectedObject(object))
        return;
    const std::int32_t enrolment = vetfeehelpuc::enrolmentOf(object);
    if (enrolment == 0 || !PageFactories::has("ViewEnrolmentPage"))
        return;
    PageArguments arguments;
    arguments.number = enrolment;
    startPageInProcess(PageFactories::makePage("ViewEnrolmentPage", arguments));
}

void ViewVetFeeHelpUcPage::Grid::writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights,
                                            bool focused, int selectionState)
{
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writeSortMenu(writer);
}

// The object is kept for the delete page, while its number is copied once for loading, filtering
// and the threads.
ViewVetFeeHelpUcPage::ViewVetFeeHelpUcPage(var::Identity* shown, bool generating)
    : ViewPage(vetFeeHelpUcFamily().caption(RowFamily::Item)), grid(*this), _generating(generating), _identity(shown)
{
    identity = shown != nullptr ? shown->identity() : 0;
}

ViewVetFeeHelpUcPage* ViewVetFeeHelpUcPage::create(var::Identity* identity, bool generating)
{
    return com::autorelease(new ViewVetFeeHelpUcPage(identity, generating));
}

void ViewVetFeeHelpUcPage::start(fabrication::EntryStart& start, var::Identity* identity)
{
    start.startPageInProcess(create(identity, false));
}

void ViewVetFeeHelpUcPage::startGenerating(fabrication::EntryStart& start, var::Identity* identity)
{
    start.startPageInProcess(create(identity, true));
}

void ViewVetFeeHelpUcPage::dealloc()
{
    _identity.clear();
    _progress.clear();
    ViewPage::dealloc();
}

void ViewVetFeeHelpUcPage::writeBody(fabrication::SectWriter& writer)
{
    // Any earlier progress belongs to a previous drawing, and makeThread takes an empty one to
    // mean that no thread can start yet.
    _progress.clear();
    // During a run only the progress is drawn; the submission is loaded again when threadDidFinish
    // refreshes the page.
    if (running()) {
        _progress = writer.writeProgress();
        return;
    }
    submission.load(identity);
    loadHeader(submission);
    _detail = submission.date.displayText();
    // Nothing refers back to the latest submission, so next has no identity. The menu and the
    // click handlers use this value until the page is next drawn in full.
    _latest = submission.next.identity() == 0;
    {
        fabrication::FormWriter form(writer, false);
        if (submission.previous.identity() != 0)
            form.writeTextWithValue(com::String("Prev"), submission.previous.date);
        form.writeValueWithLabel(submission.date);
        if (submission.next.identity() != 0)
            form.writeTextWithValue(com::String("Next"), submission.next.date);
    }
    // The condition is set anew for each drawing; without clearing, another copy would be added
    // every time.
    grid.rows.Where::clear();
    grid.rows.addReferEquals(grid.rows.submission, identity);
    writer.writeGridEntry(grid);
}

void ViewVetFeeHelpUcPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    // Cancel is the only action offered during a run, so a second run or a delete cannot be
    // started from this menu.
    if (running()) {
        writer.link(fabrication::noRight(), com::String("Cancel"));
        writer.linkAction().bind(this, &ViewVetFeeHelpUcPage::cancelClicked);
        return;
    }
    const RowFamily& family = vetFeeHelpUcFamily();
    writer.link(family.rule(fabrication::GridLinkRights::Edit), com::String("Export all to HEPCAT"));
    writer.linkAction().bind(this, &ViewVetFeeHelpUcPage::exportClicked);
    writer.link(family.rule(fabrication::GridLinkRights::Add), com::String("Check for more"));
    writer.linkAction().bind(this, &ViewVetFeeHelpUcPage::checkClicked);
    writer.setLinkEnabled({{_latest, "Only the latest submission of the chain can be checked again or deleted."}});
    writer.link(family.rule(fabrication::GridLinkRights::Delete), family.caption(RowFamily::DeleteLink));
    writer.linkAction().bind(this, &ViewVetFeeHelpUcPage::deleteClicked);
    writer.setLinkEnabled({{_latest, "Only the latest submission of the chain can be checked again or deleted."}});
    writePrintMenu(writer, "VetFeeHelpUc", identity);
}

// The click only sets a flag and redraws: writeBody then creates the progress, and makeThread uses
// the flag to choose the export thread.
void ViewVetFeeHelpUcPage::exportClicked(qv::Link*)
{
    _exporting = true;
    refresh();
}

void ViewVetFeeHelpUcPage::checkClicked(qv::Link*)
{
    // Checked here too, so the rule does not depend on the link having been greyed.
    if (!_latest)
        return;
    _generating = true;
    refresh();
}

void ViewVetFeeHelpUcPage::deleteClicked(qv::Link*)
{
    if (_latest)
        DeleteVetFeeHelpUcPage::startFromView(*this, _identity);
}

qv::Thread* ViewVetFeeHelpUcPage::makeThread()
{
    // A thread is made only while a run is wanted, when none has been made for it yet and when
    // there is progress to report to.
    if (!running() || _threadMade || !_progress)
        return nullptr;
    _threadMade = true;
    // Export wins if both flags are set; threadDidFinish clears both, so the generating run would
    // not follow by itself.
    if (_exporting)
        return VetFeeHelpUcExportThread::create(this, _progress, identity);
    return VetFeeHelpUcGenerateThread::create(this, _progress, identity);
}

void ViewVetFeeHelpUcPage::threadDidFinish(e::Trace* trace)
{
    // However the run ended the page is usable again: a failure shows on its error page first.
    _threadMade = false;
    // Both flags must be cleared before the refresh below, or the page would draw progress again
    // and start another run.
    _exporting = false;
    _generating = false;
    // A null trace means that the run ended normally, and a terminated one that it was stopped;
    // neither is passed on as an error.
    if (trace != nullptr && !trace->isTerminated())
        ViewPage::threadDidFinish(trace);
    refresh();
}

fabrication::Right ViewVetFeeHelpUcPage::pageRight()
{
    return vetFeeHelpUcFamily().right(fabrication::GridLinkRights::View);
}
