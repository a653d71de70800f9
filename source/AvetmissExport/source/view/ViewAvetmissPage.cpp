/*
 * Shows one stored AVETMISS export, its files, errors and claims, and lets the user browse, save,
 * export to Excel, repeat or delete it. Slow work runs on a thread: a link action sets the busy
 * flag and mode, the refreshed page writes a progress display, and makeThread turns that state
 * into a thread with a detail object. The thread puts its results into the detail, and
 * threadDidFinish copies them back to the page, so a collection once loaded serves later runs. The
 * stored zip travels with the collection loaded from it, because saving prefers those bytes to
 * files written anew. Repeating an export bypasses the thread and copies the row and its claims to
 * a new draft in one transaction.
 */
#include "AvetmissExport/ViewAvetmissPage.h"

#include <string>
#include <type_traits>
#include <vector>

#include "AvetmissClaimRows.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Avetmiss/AvetmissCollection.h"
#include "AvetmissExport/AvetmissExport.h"
#include "AvetmissExport/AvetmissExportBrowsePage.h"
#include "AvetmissExport/AvetmissExportProcess.h"
#include "AvetmissExport/BertWorkbook.h"
#include "AvetmissExport/DeleteAvetmissPage.h"
#include "AvetmissExportFiles.h"
#include "ViewAvetmissGrids.h"
#include "archives/ZipReader.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "io/comMemoryStream.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/AvetmissAlter.h"
#include "recordclasses/raw/RawAvetmissEnrolment.h"
#include "recordclasses/raw/RawAvetmissFunding.h"
#include "schema/Localize.h"
#include "schema/ModelOfTableAlias.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "system/comProgress.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvProcess.h"

namespace viewavetmiss {

// Identities of the export system as the page compares them. The switch in title() spells the same
// numbers out, and also knows 14, so a change here has to be made there too.
constexpr int APL = 10;
constexpr int CSQ = 11;
constexpr int RAPT = 12;
constexpr int BERT = 13;

// Pages are made through PageFactories by these names.
const char* const BrowsePage = AvetmissExportBrowsePage::FactoryName;
const char* const DeletePage = DeleteAvetmissPage::FactoryName;
const char* const WorkbookName = "BERT AVETMISS Export.xls";

EnrolmentClaims::EnrolmentClaims()
    : Query(schema::table::AvetmissEnrolment), avetmiss(*this, schema::column::AvetmissEnrolment_avetmiss),
      enrolment(*this, schema::column::AvetmissEnrolment_enrolment)
{}

EnrolmentClaims::~EnrolmentClaims() = default;

// Members are constructed in the order the class declares them, not in the order written here.
// byNameTerm takes byName and type.name, so both have to be declared before it.
FundingClaims::FundingClaims()
    : Query(schema::table::AvetmissFunding), avetmiss(*this, schema::column::AvetmissFunding_avetmiss),
      type(*this, schema::column::AvetmissFunding_type),
      byName(*this, com::String("{FundingType.name}"), com::Atom::intern("name")), byNameTerm(byName, type.name)
{}

FundingClaims::~FundingClaims() = default;

// The claims of one export copied to another in the caller's transaction: enrolments as
// AvetmissEnrolment rows, funding types as AvetmissFunding rows.
template <class Raw>
void copyClaims(odbc::Transaction& transaction, fabrication::ReferValue Raw::*claimed, std::int32_t from,
                std::int32_t to)
{
    // Any Raw other than RawAvetmissEnrolment is read as funding types, so a third kind of claim
    // needs its own case here. The member passed as claimed must belong to the same kind.
    AvetmissClaimRows claims(std::is_same_v<Raw, RawAvetmissEnrolment> ? AvetmissClaimRows::Enrolments
                                                                       : AvetmissClaimRows::FundingTypes);
    // The identities are read into a vector before the first insert, through the command of the
    // transaction that also writes the copies.
    const std::vector<std::int32_t> identities = claims.claimedBy(transaction.command(), from);
    Raw row;
    for (std::int32_t identity : identities) {
        // One row object serves the whole loop; it is reset first so that nothing of the row saved
        // before carries over, and both references are then set again.
        row.reset();
        row.avetmiss.setIdentity(to);
        (row.*claimed).setIdentity(identity);
        // A failing save leaves the loop by exception, and the caller then never reaches its
        // commit.
        row.save(transaction);
    }
}

}  // namespace viewavetmiss

namespace va = viewavetmiss;

ViewAvetmissPage::EnrolmentGrid::EnrolmentGrid(ViewAvetmissPage& page)
    : SimpleGridEntry(page, com::String("{Enrolment}"), claims, entryGridRights("enrolment"), 1, 0)
{
    constexpr int NoWrap = 20;
    addColumn(claims.enrolment.student);
    addColumn(claims.enrolment.course);
    addColumn(claims.enrolment.enrolmentDate);
    setColumnWrap(claims.enrolment.student, NoWrap);
    setColumnWrap(claims.enrolment.course, NoWrap);
}

ViewAvetmissPage::EnrolmentGrid::~EnrolmentGrid() = default;

ViewAvetmissPage::FundingGrid::FundingGrid(ViewAvetmissPage& page)
    : SimpleGridEntry(page, com::String("{FundingType}"), claims, entryGridRights("fundingType"), 1, 0)
{
    addColumn(claims.type);
}

ViewAvetmissPage::FundingGrid::~FundingGrid() = default;

// ---- ViewAvetmissDetail -------------------------------------------------------------------------

ViewAvetmissDetail* ViewAvetmissDetail::create(AvetmissCollection* collection, com::MemoryBlock* storedZip)
{
    // The result is autoreleased: a caller that needs it beyond the current scope has to retain
    // it, as the page does in _detail.
    auto* detail = com::autorelease(new ViewAvetmissDetail());
    // Both arguments may be null. A null collection tells the thread to load the export first; a
    // null zip tells saveFiles to write the files from the collection.
    detail->_collection = collection;
    detail->_storedZip = storedZip;
    return detail;
}

void ViewAvetmissDetail::dealloc()
{
    _collection.clear();
    _storedZip.clear();
    com::Object::dealloc();
}

// ---- ViewAvetmissThread -------------------------------------------------------------------------

ViewAvetmissThread::ViewAvetmissThread(qv::Page* page, ViewAvetmissDetail* detail, var::Identity* avetmiss,
                                       avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system, int mode)
    : qv::Thread(page), _detail(detail), _avetmiss(avetmiss), _release(release), _system(system), _mode(mode)
{}

// The detail and the identity are required, while progress may be null, in which case the thread
// is left without setProgress.
ViewAvetmissThread* ViewAvetmissThread::create(qv::Page* page, com::Progress* progress, ViewAvetmissDetail* detail,
                                               var::Identity* avetmiss, avetmiss::AvetmissRelease release,
                                               avetmiss::AvetmissSystem system, int mode)
{
    com::Object::assertValid(detail, "detail", __FILE__, __LINE__);
    com::Object::assertValid(avetmiss, "avetmiss", __FILE__, __LINE__);
    auto* thread = com::autorelease(new ViewAvetmissThread(page, detail, avetmiss, release, system, mode));
    if (progress != nullptr)
        thread->setProgress(progress);
    return thread;
}

void ViewAvetmissThread::dealloc()
{
    _detail.clear();
    _avetmiss.clear();
    qv::Thread::dealloc();
}

// Loads the collection if the detail has none, then does what the mode asks. Open needs no branch
// of its own, since loading is all it does.
int32_t ViewAvetmissThread::run(com::Progress* progress)
{
    // Temporaries autoreleased during the run are let go when it ends, so whatever has to outlive
    // it must be held by the detail.
    com::AutoreleaseScope scope;
    try {
        // Decided once, before loading fills the detail, because the same answer must govern both
        // the steps announced and the work done.
        const bool load = _detail->collection() == nullptr;
        if (load) {
            // Steps are announced in the order in which nextStep() later takes them. A Save
            // without a collection announces four, load, extract, files and zip; with a collection
            // at hand only the last two. Work added to a run needs its step added at the matching
            // place.
            progress->addStep(com::String("Load AVETMISS Export"));
            progress->addStep(com::String("Extract Zip file"));
        }
        if (_mode == ExportToExcel)
            progress->addStep(com::String("Export to Excel"));
        if (_mode == Save) {
            progress->addStep(com::String("Save AVETMISS files"));
            progress->addStep(com::String("Save AVETMISS Zip file"));
        }
        if (load)
            loadCollection(progress);
        if (_mode == ExportToExcel)
            exportToExcel(progress->nextStep());
        else if (_mode == Save)
            saveFiles(progress);
    } catch (e::ThreadTerminated&) {
        // A run asked to stop hands nothing back.
        _detail->stopped = true;
        _detail->saved = false;
        // A stop ends the run like a normal one, without an exception; threadDidFinish tells it
        // apart by the stopped flag and then ignores the rest of the detail.
        return 0;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not load AVETMISS Export zip file");
        throw;
    }
    return 0;
}

// Takes exactly two steps, the two that run() announces for loading. The release and system come
// from the page, which read them from the export's row.
void ViewAvetmissThread::loadCollection(com::Progress* progress)
{
    progress->nextStep();
    AvetmissAlter row;
    row.loadUsing(Application::singleton()->database()->queryCommand(), _avetmiss->identity());
    com::Stream* zip = row.zip.stream();
    // The page offers no file links when the size is null or zero, but the row is read afresh
    // here, so the check is made again on what the database holds now.
    if (zip == nullptr || row.zipSize.storage().value() <= 0)
        throw e::Failure("The AVETMISS Export has no zip file");
    com::Progress* step = progress->nextStep();
    // Kept as stored: an older export may hold what today's writers refuse (the letters of
    // Windows-1252), and saving it again must give the files that were made, not refuse them.
    com::MemoryBlock* stored = zip->cloneAsMemoryStream(nullptr)->takeBlock();
    AvetmissCollection* collection = AvetmissCollection::create(_release, _system);
    collection->importZip(ZipReader::openInMemory(stored), false, step);
    // Handed over only after the import has succeeded: a failure or stop in importZip leaves the
    // detail without a half-filled collection. Both are set together because saveFiles takes the
    // zip as the source of this collection.
    _detail->setCollection(collection);
    _detail->setStoredZip(stored);
}

// Needs a collection in the detail, which run() sees to by loading first. The files go to the
// staging area, and the target folder changes only at moveIn().
void ViewAvetmissThread::saveFiles(com::Progress* progress)
{
    AvetmissCollection& collection = *_detail->collection();
    file::Path folder, zipFile;
    avetmissExportFolder(folder, zipFile);
    // The whole set is staged first: until it moves in, the folder keeps what it had.
    avetmissfiles::Staging staging(folder.native());
    com::Progress* step = nullptr;
    // A zip is present when the collection was loaded from the database, and its bytes are then
    // written unchanged. A collection given to the page's constructor comes without one, so its
    // files and zip are produced here.
    if (com::MemoryBlock* stored = _detail->storedZip()) {
        staging.writeStoredFiles(collection, stored, progress->nextStep());
        // Kept beyond the branch, since the final check for a stop is made on the step in
        // progress.
        step = progress->nextStep();
        staging.writeZip(stored->data(), size_t(stored->size()));
    } else {
        staging.writeFiles(collection, progress->nextStep());
        step = progress->nextStep();
        com::Retained<com::MemoryStream> zip = com::MemoryStream::create(0);
        collection.exportZipStream(zip, step);
        staging.writeZip(zip->bytes(), size_t(zip->size()));
    }
    // The last stop request counts here: after it nothing of the run is left to stop.
    step->checkTerminated();
    // Taken only once everything is staged, which keeps the time the folder is locked short. The
    // lock lives to the end of the function and so covers the move.
    platform::FolderLock lock = avetmissfiles::lockFolder(folder.native(), true);
    staging.moveIn();
    // Set after moveIn() has returned, so the page never reports files as saved when the move
    // threw.
    _detail->saved = true;
}

void ViewAvetmissThread::exportToExcel(com::Progress*)
{
    // The workbook is written in full to a temporary path before the desktop is asked to open it.
    file::Path path;
    Application::singleton()->temporaryFilePath(path, com::String(va::WorkbookName));
    bertworkbook::write(*_detail->collection(), path);
    path.openDocument();
}

// ---- ViewAvetmissPage ---------------------------------------------------------------------------

ViewAvetmissPage::AvetmissQuery::AvetmissQuery()
    : Query(schema::table::Avetmiss), exported(*this, schema::column::Avetmiss_exported),
      lineCounts(*this, schema::column::Avetmiss_lineCounts), release(*this, schema::column::Avetmiss_release),
      system(*this, schema::column::Avetmiss_system), reportTo(*this, schema::column::Avetmiss_reportTo),
      year(*this, schema::column::Avetmiss_year), zipSize(*this, schema::column::Avetmiss_zipSize)
{}

ViewAvetmissPage::AvetmissQuery::~AvetmissQuery() = default;

// The collection may be null; it is then loaded by the first run that needs it.
ViewAvetmissPage::ViewAvetmissPage(var::Identity* identity, AvetmissCollection* collection, bool saved)
    : ViewPage(com::String("{Avetmiss}")), _identity(identity), _collection(collection), _saved(saved)
{
    // The slots fix the order in which writeBody writes the grids. Another grid also needs the
    // bound of 7 in errorGrid() raised, or it cannot be reached there.
    _errorGrids[0] = std::make_unique<va::TrainingOrganisationErrorGrid>(*this);
    _errorGrids[1] = std::make_unique<va::DeliveryLocationErrorGrid>(*this);
    _errorGrids[2] = std::make_unique<va::CourseErrorGrid>(*this);
    _errorGrids[3] = std::make_unique<va::ModuleErrorGrid>(*this);
    _errorGrids[4] = std::make_unique<va::StudentErrorGrid>(*this);
    _errorGrids[5] = std::make_unique<va::EnrolmentErrorGrid>(*this);
    _errorGrids[6] = std::make_unique<va::ModuleEnrolmentErrorGrid>(*this);
    _enrolments = std::make_unique<EnrolmentGrid>(*this);
    _fundings = std::make_unique<FundingGrid>(*this);
}

ViewAvetmissPage::~ViewAvetmissPage() = default;

fabrication::GridEntry* ViewAvetmissPage::errorGrid(int index) const
{
    // An index outside 0 to 6 gives null, so callers have to check the result.
    return index >= 0 && index < 7 ? _errorGrids[index].get() : nullptr;
}

ViewAvetmissPage* ViewAvetmissPage::create(var::Identity* identity, AvetmissCollection* collection, bool saved)
{
    com::Object::assertValid(identity, "identity", __FILE__, __LINE__);
    return com::autorelease(new ViewAvetmissPage(identity, collection, saved));
}

void ViewAvetmissPage::dealloc()
{
    // The grids were built on this page, so they are destroyed while it is still whole, before the
    // base class is taken down.
    for (std::unique_ptr<ErrorGrid>& grid : _errorGrids)
        grid.reset();
    _enrolments.reset();
    _fundings.reset();
    _collection.clear();
    _storedZip.clear();
    _detail.clear();
    _identity.clear();
    _progressDisplay.clear();
    ViewPage::dealloc();
}

// Reads the export's row again whenever the page is idle, so title and body show its current
// state. During a run the values read before stay in place, among them the release and system
// handed to the thread.
void ViewAvetmissPage::documentTitle(com::String& out)
{
    _progressDisplay.clear();
    _hasErrors = false;
    if (!_busy) {
        _query.load(_identity->identity());
        _release = _query.release.get();
        _system = _query.system.get();
        // An export without a zip is one that ended in errors: the title says so, and the body
        // leaves out the file section.
        _hasErrors = _query.zipSize.isNull() || _query.zipSize.storage().value() == 0;
    }
    title(out);
}

void ViewAvetmissPage::title(com::String& out)
{
    if (_busy) {
        // Indexed by _mode, so the texts must stand in the order of the thread's mode values. A
        // mode outside 0 to 2 gets the neutral text below.
        const char* const running[] = {"Exporting {Avetmiss}...", "Opening {Avetmiss}...", "Saving {Avetmiss}..."};
        out = com::String(_mode >= 0 && _mode <= 2 ? running[_mode] : "{Avetmiss}...");
        return;
    }
    const char* name = "{Avetmiss}";
    switch (_system.identity()) {
    case 10: name = "{AvetmissSystem.APL}"; break;
    case 11: name = "{AvetmissSystem.CSQ}"; break;
    case 12: name = "{AvetmissSystem.RAPT}"; break;
    case 13: name = "{AvetmissSystem.BERT}"; break;
    case 14: name = "{AvetmissSystem.eReporting}"; break;
    default: break;
    }
    if (_hasErrors) {
        out = com::String::formatted("%s Errors", name);
        return;
    }
    // Files without training activity are valid, but nothing in them is a success to lodge: the
    // title says what they hold and why the activity file is empty.
    const std::vector<AvetmissFileLines> files = avetmissFileLines(_query.lineCounts.storage().toString());
    // The file whose line count tells whether there was training activity; RAPT exports name it
    // differently.
    const char* activities = _system.identity() == va::RAPT ? "RAPT Enrolment" : "NAT00120";
    // Becomes true only if the activity file is listed with 0 lines. If it is not listed, or no
    // counts were stored, the title still says Success.
    bool noActivity = false;
    std::vector<std::string> written;
    for (const AvetmissFileLines& file : files) {
        if (file.file.equalsText(activities))
            noActivity = file.lines == 0;
        if (file.lines > 0)
            written.emplace_back(file.file.text());
    }
    if (!noActivity) {
        out = com::String::formatted("%s Success", name);
        return;
    }
    std::string holding;
    // Joins the names with commas and a final "and". With three files, position 0 gets no
    // separator, position 1 a comma, and position 2 meets 2 + 1 == 3 and gets " and ", as in "A, B
    // and C". A single file meets the first test and stays bare.
    for (size_t at = 0; at < written.size(); ++at)
        holding += (at == 0 ? "" : at + 1 == written.size() ? " and " : ", ") + written[at];
    out = com::String::formatted("%s: %s, No Training Activity in the Period", name,
                                 written.empty() ? "No Lines" : (holding + " Only").c_str());
}

void ViewAvetmissPage::writeBody(fabrication::SectWriter& writer)
{
    if (_busy) {
        // Kept for makeThread, which passes it to the thread so that the run reports into this
        // display.
        _progressDisplay = writer.writeProgress();
        return;
    }
    {
        // The block ends the form, by destroying its writer, before the headings and links that
        // follow are written to the same section.
        fabrication::FormWriter form(writer, false);
        form.writeValueWithLabel(_query.year);
        form.writeReferValueWithLabel(_query.reportTo);
        form.writeValueWithLabel(_query.release);
        form.writeValueWithLabel(_query.system);
        form.writeValueWithLabel(_query.exported);
    }
    if (!_hasErrors) {
        writer.heading(com::String("AVETMISS Files"));
        writeLinkLine(writer, entryRight("avetmiss", fabrication::Right::View), "Browse AVETMISS files",
                      &ViewAvetmissPage::browseClicked);
        // What each file holds, so that an empty one is seen before the files are lodged.
        for (const AvetmissFileLines& file : avetmissFileLines(_query.lineCounts.storage().toString())) {
            writer.openParagraph();
            // The parentheses appear only if holds is not an empty string; it is dereferenced, so
            // it must not be null. A count of 1 gives "1 line", while 0 and 2 give "0 lines" and
            // "2 lines".
            writer.writeText(com::String::formatted("%s%s%s%s: %d line%s", file.file.text(), *file.holds ? " (" : "",
                                                    file.holds, *file.holds ? ")" : "", file.lines,
                                                    file.lines == 1 ? "" : "s"));
        }
        com::String folder;
        avetmissExportFolderText(folder);
        writer.openParagraph();
        writer.writeText(com::String::formatted("The AVETMISS files %s to a folder %s.",
                                                _saved ? "have been saved" : "can be saved", folder.text()));
        // Once saved, the page offers to open the folder in place of saving again. The flag
        // belongs to the page object and is not read from the database.
        if (_saved)
            writeLinkLine(writer, fabrication::noRight(), "Open folder", &ViewAvetmissPage::openFolderClicked);
        else
            writeLinkLine(writer, fabrication::noRight(), "Save to Desktop", &ViewAvetmissPage::saveClicked);
        if (_system.identity() == va::BERT) {
            writer.heading(com::String("{AvetmissSystem.BERT} Excel File"));
            writeLinkLine(writer, fabrication::noRight(), "Export to Excel", &ViewAvetmissPage::excelClicked);
        }
    }
    // With a zip only warnings can be there: what the submission left out or lacks.
    for (std::unique_ptr<ErrorGrid>& grid : _errorGrids)
        grid->writeIfAny(writer);
    if (_system.identity() == va::APL) {
        writer.heading(com::String("Claimed {Enrolment|s}"));
        // The query lives as long as the page and this runs at every refresh, so the old condition
        // is cleared first; otherwise conditions would pile up.
        _enrolments->claims.Where::clear();
        _enrolments->claims.addReferEquals(_enrolments->claims.avetmiss, _identity->identity());
        writer.writeGridEntry(*_enrolments);
    } else if (_system.identity() == va::CSQ || _system.identity() == va::BERT) {
        writer.heading(com::String("Claimed {FundingType|s}"));
        _fundings->claims.Where::clear();
        _fundings->claims.addReferEquals(_fundings->claims.avetmiss, _identity->identity());
        writer.writeGridEntry(*_fundings);
    }
}

void ViewAvetmissPage::writeLinkLine(fabrication::SectWriter& writer, const fabrication::LinkRule& rule,
                                     const char* text, void (ViewAvetmissPage::*clicked)(qv::Link*))
{
    writer.linkLine(rule, com::String(text));
    // The link is bound only if the writer has one to give, so a line without a link is simply
    // left without an action.
    if (qv::Link* link = writer.lastLink())
        link->action().bind(this, clicked);
}

void ViewAvetmissPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    // A running page offers nothing but Cancel, which keeps a repeat or delete from being started
    // beside the thread.
    if (_busy) {
        writer.link(fabrication::noRight(), com::String("Cancel"));
        writer.linkAction().bind(this, &ViewAvetmissPage::cancelClicked);
        return;
    }
    // The same two systems are tested in repeatExport, and repeatCompleted knows how to copy only
    // their claims. Offering a repeat for another system means changing all three places.
    if (_system.identity() == va::APL || _system.identity() == va::CSQ) {
        writer.link(entryRight("avetmiss", fabrication::Right::Add), com::String("Repeat {Avetmiss}"));
        writer.linkAction().bind(this, &ViewAvetmissPage::repeatClicked);
    }
    writer.link(entryRight("avetmiss", fabrication::Right::Delete), com::String("Delete {Avetmiss}"));
    writer.linkAction().bind(this, &ViewAvetmissPage::deleteClicked);
    writePrintMenu(writer, "Avetmiss", _identity->identity());
}

// ---- Link actions -------------------------------------------------------------------------------

void ViewAvetmissPage::startRun(int mode)
{
    // Only records the request and redraws; the thread itself is made in makeThread. Clearing
    // _cancelled matters because a Cancel from an earlier run would otherwise suppress the result
    // of this one.
    _busy = true;
    _cancelled = false;
    _mode = mode;
    refresh();
}

void ViewAvetmissPage::cancel()
{
    // The run is asked to stop; whatever it hands back then opens nothing.
    _cancelled = true;
    // The flag is set before the stop is asked for, so a run that finishes at that very moment is
    // already known as cancelled. Files it had moved in by then still count as saved.
    stopThread();
    _busy = false;
    refresh();
}

void ViewAvetmissPage::exportToExcel() { startRun(ViewAvetmissThread::ExportToExcel); }

void ViewAvetmissPage::saveFiles() { startRun(ViewAvetmissThread::Save); }

void ViewAvetmissPage::browseFiles()
{
    // Without a collection this starts an Open run and returns; threadDidFinish calls it again
    // once there is one. It does so only with a collection in hand, so the two cannot call each
    // other endlessly.
    if (!_collection) {
        startRun(ViewAvetmissThread::Open);
        return;
    }
    PageArguments arguments;
    arguments.object = _collection;
    PageFactories::makePage(va::BrowsePage, arguments)->startToInteract();
}

void ViewAvetmissPage::openFolder()
{
    file::Path folder, zip;
    avetmissExportFolder(folder, zip);
    try {
        folder.explore();
    } catch (com::Exception& failure) {
        // The files are there all the same: said as a document the desktop could not open is.
        failure.beginContext();
        failure.add("The AVETMISS files were written to %s, but their folder could not be opened", folder.cString());
        pushPageOnFore(qv::Error::createWritten(failure.trace()));
    }
}

void ViewAvetmissPage::deleteExport()
{
    PageArguments arguments;
    arguments.number = _identity->identity();
    pushPageThenPreviousStep(PageFactories::makePage(va::DeletePage, arguments));
}

void ViewAvetmissPage::repeatExport()
{
    // Guards the action itself, independently of whether the menu showed the link.
    if (_system.identity() != va::APL && _system.identity() != va::CSQ)
        return;
    qv::Process* process = nullptr;
    if (!parentProcess(process))
        return;
    // The identity travels as the answer of the process and comes back as the second argument of
    // repeatCompleted, which casts it to the same type. The completion has to be in place before
    // nextStep() moves the process on.
    process->setCompletion(qv::Page::Completion(this, &ViewAvetmissPage::repeatCompleted), _identity);
    nextStep();
}

// Turns a copy of the old export's row into a new draft with the same claims, then starts the
// export process for it.
void ViewAvetmissPage::repeatCompleted(qv::Page* sender, com::Object* answer, bool&)
{
    // The cast gives null for a missing answer or one of another type, and nothing is copied then.
    auto* old = dynamic_cast<var::Identity*>(answer);
    if (sender == nullptr || old == nullptr)
        return;
    // Declared outside the block because they are needed after the autorelease scope has ended;
    // the retained reference keeps the new identity alive beyond it.
    com::Retained<var::Identity> draft;
    int system = 0;
    {
        com::AutoreleaseScope scope;
        odbc::Database* database = Application::singleton()->database();
        AvetmissAlter row;
        row.loadUsing(database->queryCommand(), old->identity());
        system = row.system.get().identity();
        // The loaded row becomes a new one, so the save adds a row and leaves the old export as it
        // was. Fields not set below keep the values of the old export.
        row.makeNew(false);
        row.exported.storage().setNow();
        row.isDraft.storage().set(1);
        // A draft has no files yet. The size of 0 goes with the missing zip: documentTitle and
        // loadCollection both take it to mean that there is nothing to load.
        row.zip.setNull();
        row.zipSize.storage().set(0);
        odbc::Transaction transaction(database->alterCommand());
        // Saved before the claims, which refer to the new row's identity. One commit covers the
        // row and its claims, so a draft never appears with part of them.
        row.save(transaction);
        if (system == va::APL)
            va::copyClaims(transaction, &RawAvetmissEnrolment::enrolment, old->identity(), row.identity());
        else if (system == va::CSQ)
            va::copyClaims(transaction, &RawAvetmissFunding::type, old->identity(), row.identity());
        transaction.commit();
        draft = var::Identity::create(row.identity());
    }
    sender->startProcess(system == va::APL ? makeAPLExportProcessFor(draft) : makeCSQExportProcessFor(draft));
}

// ---- Thread -------------------------------------------------------------------------------------

qv::Thread* ViewAvetmissPage::makeThread()
{
    // The busy flag is the request for a run. It is taken back here, so asking again without a new
    // startRun gives no second thread.
    if (!_busy)
        return nullptr;
    _busy = false;
    // The thread works on this detail and not on the page's own fields. A collection kept from an
    // earlier run is passed along and spares loading it again.
    _detail = ViewAvetmissDetail::create(_collection, _storedZip);
    return ViewAvetmissThread::create(this, _progressDisplay, _detail, _identity, _release, _system, _mode);
}

void ViewAvetmissPage::threadDidFinish(e::Trace* trace)
{
    // Retained locally because the member is cleared at once, while the results are still read
    // below.
    com::Retained<ViewAvetmissDetail> detail = _detail;
    _detail.clear();
    _busy = false;
    // After a failure nothing is taken over from the detail, not even a collection that had
    // loaded, so the next run starts from what the page had before.
    if (trace != nullptr) {
        qv::Page::threadDidFinish(trace);
        refresh();
        return;
    }
    bool browse = false, open = false;
    if (detail && !detail->stopped) {
        // Recorded even when the run was cancelled: the files had been moved in before the stop
        // took effect, and the page should say so.
        if (detail->saved)
            _saved = true;
        if (!_cancelled) {
            if (detail->collection() != nullptr) {
                // Collection and zip are replaced together, so a later Save never writes the zip
                // of a different collection.
                _collection = detail->collection();
                _storedZip = detail->storedZip();
            }
            // Worked out now, before the refresh and the opening, since browseFiles may start
            // another run and change _mode.
            browse = _mode == ViewAvetmissThread::Open && _collection;
            open = _mode == ViewAvetmissThread::Save && detail->saved;
        }
    }
    _cancelled = false;
    // Idle again first, whatever the opening that follows does.
    refresh();
    if (browse)
        browseFiles();
    else if (open)
        openFolder();
}

fabrication::Right ViewAvetmissPage::pageRight() { return entryRight("avetmiss", fabrication::Right::View); }
