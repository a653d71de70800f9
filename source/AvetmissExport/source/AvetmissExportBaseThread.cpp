/*
 * Carries an export run from its start to its stored result. begin takes a database command for
 * the run, removes what failed runs left, creates the collection and works out the dates of the
 * period; problems found after that are held in memory as errors or warnings. save then makes the
 * zip and the files, but only when no error is held, and stores the history row with the held
 * problems in one transaction that also decides whether the files stay in the folder. The detail
 * must be set before begin, and begin must come before save.
 */
#include "AvetmissExport/AvetmissExportBaseThread.h"

#include "AvetmissExportFiles.h"

#include <string>
#include <vector>

#include "Application/Application.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/Tga.h"
#include "io/comMemoryStream.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "platform/Files.h"
#include "recordclasses/alter/AvetmissAlter.h"
#include "recordclasses/raw/RawAvetmissEnrolment.h"
#include "recordclasses/raw/RawAvetmissError.h"
#include "recordclasses/raw/RawAvetmissFunding.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/RecordExtend.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "system/comProgress.h"
#include "toolkit/qvPageController.h"
#include "values/comCalendar.h"

const char* const AvetmissExportBaseThread::RegisterName = "the national training register";

// The event look-ups below live in their own namespace.
namespace avetmissexportbase {}
using namespace avetmissexportbase;
using namespace avetmissfiles;

// ---- Frame ------------------------------------------------------------------------------------

AvetmissExportBaseThread::AvetmissExportBaseThread(qv::Page* page)
    : qv::Thread(page), _history(std::make_unique<AvetmissAlter>())
{}

AvetmissExportBaseThread::~AvetmissExportBaseThread() = default;

void AvetmissExportBaseThread::dealloc()
{
    _tgaAccreditedCourse.clear();
    _tgaAccreditedModule.clear();
    _tgaQualification.clear();
    _tgaSkillSet.clear();
    _tgaTrainingOrganisation.clear();
    _tgaUnit.clear();
    _history.reset();
    _command.clear();
    _detail.clear();
    _collection.clear();
    qv::Thread::dealloc();
}

void AvetmissExportBaseThread::setDetail(AvetmissExportDetail* detail) { _detail = detail; }

// These two steps match the two nextStep calls in begin, in the same order, so a step added here
// needs its call there.
void AvetmissExportBaseThread::announceClearSteps(com::Progress* progress)
{
    if (!_detail)
        throw e::Assertion("_detail", __FILE__, __LINE__);
    progress->addStep(com::String("Clear AVETMISS History"));
    progress->addStep(com::String("Clear AVETMISS Files"));
}

// Matched by the two nextStep calls in save: checks and zip stream under the first, files and zip
// file under the second.
void AvetmissExportBaseThread::announceSaveSteps(com::Progress* progress)
{
    progress->addStep(com::String("Save AVETMISS History"));
    progress->addStep(com::String("Save AVETMISS Files"));
}

// The register look-ups are created only when the detail asks for kadastraError; otherwise they
// are not set here, and code that uses them has to allow for that.
void AvetmissExportBaseThread::openTrainingRegister()
{
    if (!_detail->kadastraError)
        return;
    _tgaAccreditedCourse = fabrication::TgaAccreditedCourse::create();
    _tgaAccreditedModule = fabrication::TgaAccreditedModule::create();
    _tgaQualification = fabrication::TgaQualification::create();
    _tgaSkillSet = fabrication::TgaSkillSet::create();
    _tgaTrainingOrganisation = fabrication::TgaTrainingOrganisation::create();
    _tgaUnit = fabrication::TgaUnit::create();
}

void AvetmissExportBaseThread::begin(com::Progress* progress)
{
    if (!_detail)
        throw e::Assertion("_detail", __FILE__, __LINE__);
    // The command of an earlier run is let go before a new one is asked for, so that this thread
    // does not hold two connections.
    _command.clear();
    {
        // Kept for the run, as a run's, and held here alone: one refused, or ended, lets its
        // connection go at once, and the pages' saves keep connections of their own.
        com::AutoreleaseScope scope;
        _command = Application::singleton()->database()->alterCommandForRun();
    }
    _policy = Policy::snapshot();
    openTrainingRegister();
    progress->nextStep();
    clearHistory();
    // The detail shows no collection while a run is under way; save hands it the new one once the
    // run is stored.
    _detail->clearCollection();
    // The keys hold positions in _held, so the two must be emptied together. _origins is looked up
    // by record pointer, and pointers of an earlier collection mean nothing for the new one.
    _held.clear();
    _heldKeys.clear();
    _origins.clear();
    _errorCount = 0;
    // A detail with a draft, or with a row from history, has that row loaded here, so that the
    // save at the end writes it instead of adding another.
    if (var::Identity* row = _detail->avetmiss())
        _history->loadUsing(_command, row->identity());
    _collection = AvetmissCollection::create(_detail->release, _detail->system);

    // The dates, from the pinned local clock (never the server's).
    const int year = _detail->year;
    com::Calendar day;
    day.setYear(year);
    day.setMonth(1);
    day.setDay(1);
    _yearStart.setCalendar(day);
    // Only the year changes: the calendar still stands at 1 January, which makes this the first
    // day after the export's year.
    day.setYear(year + 1);
    _nextYearStart.setCalendar(day);
    _today.setToday();
    // Indexed by asOf: 1 is 31 March, 2 is 30 June, 3 is 30 September and 4 is 31 December. The
    // zeros only fill index 0, which the test below keeps out.
    static const int periodMonth[] = {0, 3, 6, 9, 12};
    static const int periodDay[] = {0, 31, 30, 30, 31};
    if (_detail->asOf >= 1 && _detail->asOf <= 4) {
        day.setYear(year);
        day.setMonth(periodMonth[_detail->asOf]);
        day.setDay(periodDay[_detail->asOf]);
        _asOfDate.setCalendar(day);
    } else {
        _asOfDate = _today;
    }
    // The first day outside the period, used for modules without dates and as the day that overdue
    // ones are moved to. With asOf 2 in 2017 the period ends on 30 June and this is 1 July 2017.
    _dayAfterAsOf = _asOfDate;
    _dayAfterAsOf.addDay();
    // The month lowered, then brought back into the calendar: 31 March less one month is
    // 31 February, which is 3 March when February has 28 days.
    com::Calendar limit;
    limit.setClock(_today);
    // For 15 January 2018 and 2 months, the month becomes -1, then 11 with the year 2017; the
    // first of that month plus 14 days gives 15 November 2017. The loop, where a single test would
    // not do, allows for more than twelve months.
    int month = int(limit.month) - _detail->extendProposedByMonths;
    int limitYear = limit.year;
    while (month < 1) {
        month += 12;
        --limitYear;
    }
    com::Calendar first;
    first.setYear(limitYear);
    first.setMonth(month);
    first.setDay(1);
    _extendLimit.setCalendar(first);
    _extendLimit.addDays(int(limit.day) - 1);
    day.setYear(2018);
    day.setMonth(1);
    day.setDay(1);
    _january2018.setCalendar(day);

    progress->nextStep();
    clearFiles();
}

// Works in two passes, first collecting the identities and then deleting, because the query and
// the deletions share the run's one command.
void AvetmissExportBaseThread::clearHistory()
{
    // The rows of failed runs of the same export: no draft, no zip.
    class Failed : public fabrication::Query {
    public:
        Failed()
            : Query(schema::table::Avetmiss), isDraft(*this, schema::column::Avetmiss_isDraft),
              reportTo(*this, schema::column::Avetmiss_reportTo), system(*this, schema::column::Avetmiss_system),
              year(*this, schema::column::Avetmiss_year), zipSize(*this, schema::column::Avetmiss_zipSize)
        {}
        fabrication::BooleanValue isDraft;
        fabrication::ReferValue reportTo;
        fabrication::AvetmissSystemValue system;
        fabrication::NumberValue year;
        fabrication::NumberValue zipSize;
    };
    std::vector<int32_t> rows;
    {
        com::AutoreleaseScope scope;
        Failed failed;
        failed.reportTo.whereEquals(_detail->reportTo);
        failed.system.whereEquals(_detail->system);
        // Together with the zip size of 0 this marks a failed run: setHistory writes exactly that
        // pair when it gets no zip, whereas a draft has its draft mark and a finished run has a
        // size.
        failed.isDraft.whereEquals(false);
        failed.year.whereEquals(_detail->year);
        failed.zipSize.whereEquals(0);
        failed.selectOn(_command);
        while (failed.fetch())
            rows.push_back(failed.identity());
        // The result set has to be closed before the transactions below use the same command.
        failed.close();
    }
    // Each row goes in a transaction of its own, so a failure part way keeps the deletions already
    // made, and the next run finds the rest.
    for (int32_t row : rows) {
        com::AutoreleaseScope scope;
        AvetmissAlter history;
        RawAvetmissEnrolment enrolments;
        RawAvetmissError errors;
        RawAvetmissFunding fundings;
        // The three dependants tie the claim and error rows that refer to the history row to its
        // removal, so that they go in the same transaction and none is left pointing at a row that
        // has gone.
        fabrication::RecordDependant enrolmentsGo(history, enrolments, enrolments.avetmiss);
        fabrication::RecordDependant errorsGo(history, errors, errors.avetmiss);
        fabrication::RecordDependant fundingsGo(history, fundings, fundings.avetmiss);
        odbc::Transaction transaction(_command.get());
        history.loadInTransaction(transaction, row);
        history.remove(transaction);
        transaction.commit();
    }
}

void AvetmissExportBaseThread::clearFiles()
{
    // The earlier set stays until this run's set takes its place at the save: a run that fails or
    // is stopped leaves the folder as history lists it. What is cleared now is what runs that died
    // left beside the folder, once what a person did in the folder meanwhile is back in it.
    file::Path folder, zip;
    avetmissExportFolder(folder, zip);
    const std::string native = folder.native();
    // Held until the function returns. commitRun locks the same folder, so recovery here does not
    // overlap with another run moving its files in.
    platform::FolderLock lock = lockFolder(native, true);
    // One whose record is damaged is kept whole for a person, beside the folder, with a note.
    for (const std::string& kept : platform::StagedFileSet::recoverAbandoned(native, StagingPrefix)) {
        // Only the last part of the path goes into the message: "/a/b" is shown as "b", and a path
        // without a slash as it is.
        const size_t slash = kept.find_last_of('/');
        addWarning(CHOICE(AvetmissErrorType, trainingOrganisation), 0, AvetmissTarget{},
                   "A run that stopped left files beside the export folder that could not be told from "
                   "yours: kept as \"%s\", with a note of why; move any file of yours back, then delete it",
                   kept.substr(slash == std::string::npos ? 0 : slash + 1).c_str());
    }
}

// ---- Errors and warnings ---------------------------------------------------------------------

namespace {

// The name the collection gives its file, without ".txt".
com::String fileNameOf(AvetmissCollection* collection, int file)
{
    // Without a collection the name is empty, and a name that does not end in ".txt" is returned
    // unchanged.
    const com::String name = collection ? collection->fileName(file) : com::String();
    if (!name.hasSuffix(".txt"))
        return name;
    com::String bare;
    bare.setLeft(name, name.length() - 4);
    return bare;
}

}  // namespace

// Held rows keep the file's index beside its name, so the names can be taken again from the
// collection as it stands at the save. Rows without a file are passed over. The keys in _heldKeys
// keep the earlier names, so this belongs after the checks, when no more rows are to be compared.
void AvetmissExportBaseThread::settleFileNames()
{
    for (AvetmissHeldError& held : _held)
        if (held.file >= 0)
            held.natFile = fileNameOf(_collection, held.file);
}

void AvetmissExportBaseThread::addError(const framework::ModelOfChoiceItem* type, int32_t identity,
                                        AvetmissTarget target, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // hold throws for an unknown type, and the argument list has to be ended on that path too,
    // hence the catch that ends it and throws again.
    try {
        hold(false, type, identity, target, format, arguments);
    } catch (...) {
        va_end(arguments);
        throw;
    }
    va_end(arguments);
}

// Works as addError does, but does not raise _errorCount, so a warning is stored with the run
// without keeping back its zip and files.
void AvetmissExportBaseThread::addWarning(const framework::ModelOfChoiceItem* type, int32_t identity,
                                          AvetmissTarget target, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    try {
        hold(true, type, identity, target, format, arguments);
    } catch (...) {
        va_end(arguments);
        throw;
    }
    va_end(arguments);
}

// Turns one problem into a held row, with its text complete and its file and field named. Nothing
// goes to the database here: commitRun writes the held rows together with the history row, so a
// run that stops earlier leaves none behind.
void AvetmissExportBaseThread::hold(bool isWarning, const framework::ModelOfChoiceItem* type, int32_t identity,
                                    AvetmissTarget target, const char* format, va_list arguments)
{
    // The table holds the addresses of the choice pointers, and the loop below reads the pointers
    // through them on each call, so it does not matter whether they were already set when this
    // table was made.
    static const framework::ModelOfChoiceItem* const* known[] = {&CHOICE(AvetmissErrorType, course),
                                                                 &CHOICE(AvetmissErrorType, deliveryLocation),
                                                                 &CHOICE(AvetmissErrorType, enrolment),
                                                                 &CHOICE(AvetmissErrorType, module),
                                                                 &CHOICE(AvetmissErrorType, moduleEnrolment),
                                                                 &CHOICE(AvetmissErrorType, student),
                                                                 &CHOICE(AvetmissErrorType, trainingOrganisation)};
    bool isKnown = false;
    for (const framework::ModelOfChoiceItem* const* each : known)
        isKnown = isKnown || *each == type;
    // commitRun has a reference column for each of these types but trainingOrganisation. A new
    // type has to be added in both places, or its rows would be stored without the record they are
    // about.
    if (!isKnown)
        throw e::Assertion("type==AvetmissErrorType_trainingOrganisation", __FILE__, __LINE__);

    AvetmissHeldError held;
    held.type = type;
    // A problem of the training organisation has no record of its own, so an identity passed with
    // it is dropped, and commitRun sets no reference.
    held.identity = type == CHOICE(AvetmissErrorType, trainingOrganisation) ? 0 : identity;
    held.isWarning = isWarning;
    com::String message;
    message.formatList(format, arguments);
    message = framework::localize(message);
    // Measured after localizing, since that is the text stored. Three characters are given up for
    // the dots, so a text that was cut is exactly MessageWidth long.
    if (message.length() > MessageWidth) {
        com::String cut;
        cut.setLeft(message, MessageWidth - 3);
        cut.appendText("...");
        message = cut;
    }
    held.message = message;
    // An index out of range, such as -1, means no file or no field. The field is looked at only
    // within a valid file, since the number of fields depends on the file; a file alone is
    // allowed, as warnOfNoActivity uses it.
    if (target.file >= 0 && target.file < AvetmissCollection::FileCount) {
        held.file = target.file;
        held.natFile = fileNameOf(_collection, target.file);
        if (target.field >= 0 && target.field < AvetmissCollection::fieldCount(target.file))
            held.natField.setText(AvetmissCollection::field(target.file, target.field));
    }

    // Equal enrolment errors are one; so is an equal warning of one record.
    std::string key;
    // Errors of other types get no key, so equal ones are each held and counted. The key uses the
    // text after the cut, so two long messages that differ only beyond the width count as equal.
    if (isWarning || type == CHOICE(AvetmissErrorType, enrolment)) {
        key = std::string(isWarning ? "w" : "e") + std::to_string(type->identity()) + "/" +
            std::to_string(held.identity) + "/" + message.text();
        // File and field are part of a warning's key, so the same text about two fields of one
        // record stays two warnings; for enrolment errors the field makes no difference.
        if (isWarning)
            key += std::string("/") + held.natFile.text() + "/" + held.natField.text();
        // Left before the count is raised, so a repeated enrolment error counts once in
        // _errorCount.
        if (_heldKeys.count(key) != 0)
            return;
        // Taken before the row is added, when the size is still the index the row is about to get.
        _heldKeys[key] = _held.size();
    }
    _held.push_back(held);
    if (!isWarning)
        ++_errorCount;
}

// ---- Save -------------------------------------------------------------------------------------

void AvetmissExportBaseThread::save(com::Progress* progress)
{
    com::AutoreleaseScope scope;
    // Everything that reports progress (and so may meet a stop request) comes before the
    // transaction: once the row is committed nothing of the run is left to stop.
    com::Progress* step = progress->nextStep();
    // The checks come before the first look at _errorCount, so that an error held by them still
    // keeps the zip and the files from being made.
    checkValues(step);
    warnOfStandIns();
    // A row held before the "Simplify" step named the file the collection wrote then.
    settleFileNames();
    // The zip's bytes, held by the stream (a text would end them at the first NUL).
    com::Retained<com::MemoryStream> zip;
    // With errors the zip stays null. commitRun still runs, so the errors can be read in history,
    // and the row gets a zip size of 0, by which the next run of the same export finds and removes
    // it.
    if (_errorCount == 0) {
        zip = com::MemoryStream::create(0);
        _collection->exportZipStream(zip, step->beginStep(com::String("As Zip Stream")));
        zip->seekFromBeginning(0);
    }
    step = progress->nextStep();
    // Stays null when there are errors, and then the export folder is not changed by commitRun.
    // Otherwise the files are written aside here, and reach the folder only in commitRun.
    std::unique_ptr<Staging> staging;
    if (_errorCount == 0) {
        file::Path folder, zipFile;
        avetmissExportFolder(folder, zipFile);
        staging = std::make_unique<Staging>(folder.native());
        staging->writeFiles(*_collection, step->beginStep(com::String("As NAT Files")));
        step->beginStep(com::String("As Zip File"));
        // The zip file holds the very bytes the history row stores.
        staging->writeZip(zip->bytes(), size_t(zip->size()));
    }
    commitRun(staging.get(), _errorCount == 0 ? zip.get() : nullptr);
    // Reached only when commitRun did not throw, so a failed save leaves the detail without a
    // collection, as begin left it.
    if (_detail)
        _detail->setCollection(_collection);
}

// Fills the history row for both outcomes. A null zip means a run with errors, and every zip
// column is then reset, because the loaded row may hold the zip of an earlier run.
void AvetmissExportBaseThread::setHistory(com::MemoryStream* zip)
{
    _history->reportTo.loadReferred(_detail->reportTo);
    _history->release.set(_detail->release);
    _history->system.set(_detail->system);
    _history->year.storage().set(_detail->year);
    // A draft that was loaded in begin stops being one here, but in the database only once the
    // transaction in commitRun is committed.
    _history->isDraft.storage().set(0);
    _history->exported.storage().setNow();
    if (zip) {
        // Writing and reading leave the stream at some later position, so it is put back to the
        // start before it is stored.
        zip->seekFromBeginning(0);
        _history->zip.set(zip);
        _history->zipSize.storage().set(zip->size());
        // The zip was just written from the collection: its files hold these lines.
        _history->lineCounts.set(avetmissLineCounts(*_collection));
    } else {
        _history->zip.setNull();
        _history->zipSize.storage().set(0);
        _history->lineCounts.setNull();
    }
}

void AvetmissExportBaseThread::warnOfNoActivity()
{
    // The files of a period without training activity are valid, but all but the organisation's
    // are empty, which nothing else would say.
    const bool rapt = _collection->system.identity() == 12;
    const int activities = rapt ? 11 : 8;
    // The count of records decides, not that of lines written. With no activity the activity file
    // itself is among the files listed below, so the list of names is never empty.
    if (_collection->counts(activities).records != 0)
        return;
    std::vector<com::String> empty;
    for (int file = rapt ? 10 : 1; file < (rapt ? 12 : 10); ++file)
        if (_collection->counts(file).records == 0)
            empty.push_back(fileNameOf(_collection, file));
    com::String names;
    // Joins the names as a sentence would: three give "A, B and C", two give "A and B", and a
    // single one stands alone and takes "holds" in place of "hold".
    for (size_t at = 0; at < empty.size(); ++at) {
        if (at > 0)
            names.appendText(at + 1 == empty.size() ? " and " : ", ");
        names.appendText(empty[at].text());
    }
    addWarning(CHOICE(AvetmissErrorType, trainingOrganisation), 0, AvetmissTarget{activities, -1},
               "No training activity in the export's period: %s %s no lines", names.text(),
               empty.size() == 1 ? "holds" : "hold");
}

// Stores the run in an order that can be taken back: history row, held problems, files into the
// folder, commit. A failure before the move leaves the folder as it was, and a failed commit moves
// the files out again. The folder lock is taken before the transaction and outlives it, so nobody
// who takes the same lock sees the folder between the move and its outcome.
void AvetmissExportBaseThread::commitRun(avetmissfiles::Staging* staging, com::MemoryStream* zip)
{
    file::Path folder, zipFile;
    avetmissExportFolder(folder, zipFile);
    const std::string native = folder.native();
    platform::FolderLock folderLock = lockFolder(native, true);
    {
        odbc::Transaction transaction(_command.get());
        bool stamped = false;
        try {
            setHistory(zip);
            stamped = true;
            // Saved first, because the rows of the held problems below refer to its identity,
            // which a new row has only after this.
            _history->save(transaction);
        } catch (com::Exception& failure) {
            failure.beginContext();
            failure.add("Unable to save AVETMISS history");
            // The row's time only once this save gave it one (a lost connection can fail the
            // reading of its report-to before): never a date it did not have.
            if (stamped)
                failure.add(" - Exported: %s", _history->exported.storage().toText().text());
            throw;
        }
        try {
            std::vector<std::unique_ptr<RawAvetmissError>> rows;
            std::vector<fabrication::Record*> batch;
            // rows owns the records, and batch holds plain pointers to them for the insert. A
            // growing rows vector moves only the owning pointers, not the records, so the pointers
            // in batch stay good until the insert is done.
            rows.reserve(_held.size());
            for (const AvetmissHeldError& held : _held) {
                auto row = std::make_unique<RawAvetmissError>();
                row->avetmiss.setIdentity(_history->identity());
                row->type.storage().set(held.type->identity());
                row->message.set(held.message);
                // A problem without a file or field leaves the column unset and does not store an
                // empty text.
                if (!held.natFile.isEmpty())
                    row->natFile.set(held.natFile);
                if (!held.natField.isEmpty())
                    row->natField.set(held.natField);
                if (held.isWarning)
                    row->isWarning.storage().set(1);
                // Stays null for a problem of the training organisation, whose row then refers to
                // no record. For the other types exactly one reference column is filled, the one
                // that fits the type.
                fabrication::ReferValue* refer = nullptr;
                if (held.type == CHOICE(AvetmissErrorType, course))
                    refer = &row->course;
                else if (held.type == CHOICE(AvetmissErrorType, deliveryLocation))
                    refer = &row->deliveryLocation;
                else if (held.type == CHOICE(AvetmissErrorType, enrolment))
                    refer = &row->enrolment;
                else if (held.type == CHOICE(AvetmissErrorType, module))
                    refer = &row->module;
                else if (held.type == CHOICE(AvetmissErrorType, moduleEnrolment))
                    refer = &row->moduleEnrolment;
                else if (held.type == CHOICE(AvetmissErrorType, student))
                    refer = &row->student;
                if (refer != nullptr)
                    refer->setIdentity(held.identity);
                batch.push_back(row.get());
                rows.push_back(std::move(row));
            }
            if (!batch.empty())
                fabrication::Record::insertTogether(transaction, batch);
        } catch (com::Exception& failure) {
            failure.beginContext();
            failure.add("Unable to save AVETMISS error");
            throw;
        }
        // The last step before the commit, so that a failure of the database writes above never
        // touches the folder.
        if (staging != nullptr)
            staging->moveIn();
        try {
            transaction.commit();
        } catch (e::CommitOutcomeUnknown& unknown) {
            // Returns only when the row proves to be stored, and the run then goes on as after a
            // normal commit; in the other cases it throws.
            settleLostCommit(unknown, staging);
        } catch (...) {
            // The row was not committed (a draft stays a draft, a new row never was): the files
            // that reached the folder go again, and what it held before comes back.
            if (staging != nullptr)
                staging->undoMoveIn();
            throw;
        }
    }
    // Set only once the row is known to be stored, so the detail never names a row that was rolled
    // back.
    if (_detail)
        _detail->setAvetmiss(_history->identity());
}

// Asks through a query command of its own, because the connection of the run's command is the one
// that was lost. The question may be put more than once, and the answer of the last attempt
// counts.
bool AvetmissExportBaseThread::settleCommit(odbc::UnsettledCommit& commit)
{
    com::AutoreleaseScope scope;
    bool stored = false;
    odbc::Command* command = Application::singleton()->database()->queryCommand();
    odbc::retryAfterLostConnection(command, [&] { stored = commit.settle(*command); });
    return stored;
}

// Settles a commit whose outcome is unknown in one of three ways. When the row is stored it
// returns and the files stay; when it is not, the files are taken back and a failure tells the
// user to run again; when the database cannot be asked, the files stay but are marked unfinished,
// and the first exception goes on with an explanation. A null staging means a run with errors,
// which has no files to decide about.
void AvetmissExportBaseThread::settleLostCommit(e::CommitOutcomeUnknown& unknown, avetmissfiles::Staging* staging)
{
    // The server may have stored the row with its zip: the files are decided by what the rows
    // read, as a page's save is, never taken out of a run that history holds as finished.
    bool stored = false;
    try {
        odbc::UnsettledCommit* unsettled = unknown.commit();
        if (unsettled == nullptr)
            throw e::Assertion("unknown.commit()", __FILE__, __LINE__);
        stored = settleCommit(*unsettled);
    } catch (com::Exception&) {
        unknown.beginContext();
        if (staging != nullptr) {
            staging->leaveUnfinished();
            unknown.add("The connection to the database is not back yet, so the AVETMISS export may have been "
                        "stored: its files stay in the export folder, marked unfinished, until it is run again");
        } else {
            unknown.add("The connection to the database is not back yet, so the AVETMISS export may have been stored");
        }
        throw unknown;
    }
    if (stored)
        return;
    if (staging != nullptr)
        staging->undoMoveIn();
    throw e::Failure("The AVETMISS export was not stored before the connection was lost: run it again");
}

// ---- Dates, events and texts ------------------------------------------------------------------

void AvetmissExportBaseThread::moduleStartDate(const com::Clock& first, const com::Clock& second)
{
    // The first date that is set wins. With neither, the module counts as starting just after the
    // period, on the day after the as-of date.
    _moduleStart = !first.isNull() ? first : !second.isNull() ? second : _dayAfterAsOf;
}

// Sets _moduleEnd from the actual end, else from the proposed end, else to the day after the as-of
// date. Only a proposed end is tested for being overdue and moved; the other two return early. The
// order of the later steps matters, because each one reads the date the step before it left.
void AvetmissExportBaseThread::moduleEndDate(const com::Clock& actualEnd, const com::Clock& proposedEnd,
                                             int32_t moduleEnrolment, AvetmissTarget end)
{
    const framework::ModelOfChoiceItem* type = CHOICE(AvetmissErrorType, moduleEnrolment);
    if (!actualEnd.isNull()) {
        _moduleEnd = actualEnd;
        // The error does not change the date: a future actual end is still the module's end.
        if (actualEnd.days() > _today.days())
            addError(type, moduleEnrolment, end, "Actual End Date, %s, is in the future", actualEnd.dateText());
        return;
    }
    if (proposedEnd.isNull()) {
        _moduleEnd = _dayAfterAsOf;
        return;
    }
    _moduleEnd = proposedEnd;
    // An overdue proposed end is moved to the day after the as-of date when the detail allows
    // extending. With an as-of date of 30 June, an end of 10 June becomes 1 July. One older than
    // _extendLimit is moved as well, but is also an error, and its message needs the date from
    // before the move.
    if (_detail->extendProposedByMonths > 0 && _moduleEnd.days() < _dayAfterAsOf.days()) {
        if (_moduleEnd.days() < _extendLimit.days())
            addError(type, moduleEnrolment, end, "Unmarked module is %d days in the past (more than %d months)",
                     int(_dayAfterAsOf.days() - _moduleEnd.days()), int(_detail->extendProposedByMonths));
        _moduleEnd = _dayAfterAsOf;
    }
    // At the end of the year any unmarked module that ends before the next 1 January is an error,
    // whatever unmarkedDays says. One extended above stands at exactly that 1 January and passes.
    // The days are counted from today, so an end of today or later gives the text without a
    // number.
    if (_detail->asOf == 4) {
        if (_moduleEnd.days() < _nextYearStart.days()) {
            const int days = int(_today.days() - _moduleEnd.days());
            if (days > 0)
                addError(type, moduleEnrolment, end, "Unmarked module is %d days in the past", days);
            else
                addError(type, moduleEnrolment, end, "Unmarked module is due for assessment this year");
        }
    } else {
        // With asOf 0 the days are counted from today, with a quarter from the day after it ends.
        // A module due on 31 March is 0 days past when that is today, but 1 day past for the first
        // quarter, so with unmarkedDays at 0 only the second is an error.
        const com::Clock& reference = _detail->asOf == 0 ? _asOfDate : _dayAfterAsOf;
        const int days = int(reference.days() - _moduleEnd.days());
        if (days > _detail->unmarkedDays)
            addError(type, moduleEnrolment, end, "Unmarked module is %d days in the past", days);
    }
    // An unmarked module is not given an end in the past: it is moved to tomorrow, while an end of
    // today stays. This comes last because the day counts above need the date as it was.
    if (_moduleEnd.days() < _today.days()) {
        _moduleEnd = _today;
        _moduleEnd.addDay();
    }
}

namespace avetmissexportbase {

// An event's enrolment with what the completions choose enrolments by: its body and status.
class ChosenEnrolmentRefer : public fabrication::ReferValue {
public:
    ChosenEnrolmentRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
        : ReferValue(container, column), reportTo(*this, schema::column::Enrolment_reportTo),
          status(*this, schema::column::Enrolment_status)
    {}
    fabrication::ReferValue reportTo;
    fabrication::ChoiceValue status;
};

// Events of a type, each enrolment's newest first: those of one enrolment (limitTo), or, with the
// enrolment a ChosenEnrolmentRefer, those of the enrolments its values choose.
template <class EnrolmentValue>
class EventsOf : public fabrication::Query {
public:
    EventsOf()
        : Query(schema::table::Event), date(*this, schema::column::Event_date),
          enrolment(*this, schema::column::Event_enrolment), type(*this, schema::column::Event_type),
          newest(*this, fabrication::Sort::Identity), _byEnrolment(newest, enrolment), _byDate(newest, date, true)
    {}
    // Replaces earlier conditions instead of adding to them, so the same query can be limited
    // again to another enrolment.
    void limitTo(int32_t enrolmentIdentity, const framework::ModelOfChoiceItem* eventType)
    {
        Where::clear();
        enrolment.whereEquals(enrolmentIdentity);
        type.whereEquals(eventType);
    }
    fabrication::DateValue date;
    EnrolmentValue enrolment;
    fabrication::ChoiceValue type;
    fabrication::Sort newest;

private:
    // The sort keys apply in this order: enrolment first, then date from the newest down. They are
    // declared after newest and the columns because members are built in order of declaration and
    // these two refer to the others.
    fabrication::SortBy _byEnrolment;
    fabrication::SortBy _byDate;
};

// The numbers of the certificate or statement rows of events, with the event's type and
// enrolment joined in to choose them by.
class NumberOf : public fabrication::Query {
public:
    class EventRefer : public fabrication::ReferValue {
    public:
        EventRefer(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column)
            : ReferValue(container, column), enrolment(*this, schema::column::Event_enrolment),
              type(*this, schema::column::Event_type)
        {}
        ChosenEnrolmentRefer enrolment;
        fabrication::ChoiceValue type;
    };
    NumberOf(framework::ModelOfTable* table, framework::ModelOfTableRefer* eventColumn,
             framework::ModelOfTableIdentifier* numberColumn)
        : Query(table), event(*this, eventColumn), number(*this, numberColumn)
    {}
    EventRefer event;
    fabrication::IdentifierValue number;
};

}  // namespace avetmissexportbase

// Runs one count for one enrolment, unlike readIssuedEvents, which reads the events of all chosen
// enrolments at once.
void AvetmissExportBaseThread::setHasEvent(int32_t enrolment, AvetmissRAPTEnrolment* raptEnrolment,
                                           const framework::ModelOfChoiceItem* eventType)
{
    com::AutoreleaseScope scope;
    EventsOf<fabrication::ReferValue> events;
    events.limitTo(enrolment, eventType);
    raptEnrolment->qualificationIssued.setText(events.countOn(_command) > 0 ? "Y" : "N");
}

// Reads the newest event of each enrolment, with its date, and then the number printed for that
// event, in two queries instead of two for each enrolment. An enrolment without such an event has
// no entry in the result; one whose event has no number row has an entry with its date alone.
std::map<int32_t, AvetmissExportBaseThread::IssuedEvent>
AvetmissExportBaseThread::readIssuedEvents(const framework::ModelOfChoiceItem* eventType,
                                           const std::vector<int32_t>& reportTos)
{
    std::map<int32_t, IssuedEvent> found;
    com::AutoreleaseScope scope;
    // Any event type other than certificate takes its numbers from the statements of attainment.
    const bool certificate = eventType == CHOICE(EventType, certificate);
    // Only successful completions of the export's bodies ask.
    EventsOf<ChosenEnrolmentRefer> events;
    events.type.whereEquals(eventType);
    events.enrolment.status.whereEquals(CHOICE(EnrolmentStatus, completedSuccessfully));
    events.enrolment.reportTo.whereEqualsAny(reportTos);
    // An enrolment's rows come newest first: the first one read is its newest.
    std::map<int32_t, int32_t> newestEvent;
    events.selectUsing(_command, &events.newest, nullptr, 0, 0);
    while (events.fetch()) {
        const int32_t enrolment = events.enrolment.identity();
        // Relies on the sort order. If an enrolment has event 40 of May and event 30 of March, 40
        // is read first and kept, and 30 is passed over here.
        if (found.count(enrolment) != 0)
            continue;
        IssuedEvent& newest = found[enrolment];
        newest.date = events.date.storage().clock();
        newestEvent[enrolment] = events.identity();
    }
    // Closed before the second query, which runs on the same command.
    events.close();
    NumberOf numbers(certificate ? schema::table::Certificate : schema::table::StatementOfAttainment,
                     certificate ? schema::column::Certificate_event : schema::column::StatementOfAttainment_event,
                     certificate ? schema::column::Certificate_number : schema::column::StatementOfAttainment_number);
    // The same three conditions as for the events above. They must stay alike, or numbers would be
    // missing for events that were found.
    numbers.event.type.whereEquals(eventType);
    numbers.event.enrolment.status.whereEquals(CHOICE(EnrolmentStatus, completedSuccessfully));
    numbers.event.enrolment.reportTo.whereEqualsAny(reportTos);
    numbers.selectUsing(_command, nullptr, nullptr, 0, 0);
    while (numbers.fetch()) {
        auto newest = newestEvent.find(numbers.event.enrolment.identity());
        // Takes a number only from the event kept above: where event 40 is the newest, a number
        // that belongs to event 30 is left out, so number and date come from the same event.
        if (newest != newestEvent.end() && newest->second == numbers.event.identity())
            found[newest->first].number = numbers.number.displayText();
    }
    numbers.close();
    return found;
}

// A null event means that nothing was issued and gives "N"; number and date are then left alone.
void AvetmissExportBaseThread::setQualificationIssued(const IssuedEvent* newest, AvetmissQualification* qualification)
{
    const int release = _detail->release.identity();
    if (newest == nullptr) {
        qualification->issued.setText("N");
        return;
    }
    qualification->issued.setText("Y");
    // For releases 1 and 2 the "Y" is all that is set, except for system 4, which gets the number
    // and date in those releases too.
    if ((release == 1 || release == 2) && _detail->system.identity() != 4)
        return;
    qualification->parchmentNumber = newest->number;
    qualification->parchmentIssued = newest->date;
}

void AvetmissExportBaseThread::digitsOnly(com::String& text, const com::String& value)
{
    // Collected in a string of its own, so that text and value may be the same object. Anything
    // but 0 to 9 is dropped: "(02) 55" becomes "0255", and a value without digits becomes empty.
    com::String digits("");
    for (int at = 0; at < value.length(); ++at) {
        const char character = value.characterAtIndex(at);
        if (character >= '0' && character <= '9')
            digits.appendCharacter(character);
    }
    text = digits;
}

void AvetmissExportBaseThread::phoneDigits(com::String& text, const com::String& value)
{
    // A number that starts with a plus is kept whole, blanks included, since the plus would be
    // lost among the digits: "+61 2 55" stays as it is, while "02-55" becomes "0255".
    if (value.hasPrefix("+"))
        text = value;
    else
        digitsOnly(text, value);
}

// Tells which record an output line came from, so that a problem in it can be reported against
// that record. A line with no known origin falls to the training organisation with identity 0, a
// pair that hold accepts and commitRun stores without a reference.
AvetmissExportBaseThread::Origin AvetmissExportBaseThread::originOf(AvetmissRecord* record) const
{
    auto found = _origins.find(record);
    if (found != _origins.end())
        return found->second;
    return Origin{CHOICE(AvetmissErrorType, trainingOrganisation), 0};
}
