/*
 * Imports one set of AVETMISS files into the database: run opens a folder or a zip as a
 * collection, lists what could not be read, then works through one of two fixed tables of steps,
 * one for RAPT and one for the other systems. The order of a table matters, because a step leaves
 * its results in members that later ones look up: the organisation's identity, the report-to
 * object, and the maps of marks, locations, modules and courses. Records are handled one by one,
 * so a refused one is listed while the walk goes on, and refused locations, modules and courses
 * stay in their maps as refused. Row numbers of the collection are the keys for ordinary files,
 * while RAPT lines are matched by the codes written in them.
 */
#include "Import/ImportAvetmissThread.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "Avetmiss/AvetmissCollection.h"
#include "Avetmiss/AvetmissReadProblem.h"
#include "Avetmiss/AvetmissRecord.h"
#include "Avetmiss/NatField.h"
#include "Import/ImportMaps.h"
#include "Import/ImportOptions.h"
#include "Import/ImportWhole.h"
#include "ImportFieldWarnings.h"
#include "ImportStreetLines.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcCommandResetting.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/raw/RawCourse.h"
#include "recordclasses/raw/RawDeliveryLocation.h"
#include "recordclasses/raw/RawMark.h"
#include "recordclasses/raw/RawModule.h"
#include "recordclasses/raw/RawReportTo.h"
#include "recordclasses/raw/RawTrainingOrganisation.h"
#include "records/IdentifierValue.h"
#include "records/NamesValue.h"
#include "records/Record.h"
#include "system/comProgress.h"
#include "values/AvetmissState.h"
#include "values/AvetmissSystem.h"

namespace {

// Identities of systems, compared with _option->avetmissSystem.identity(). SystemRapt alone
// decides which table of steps runs; the others switch single fields or checks inside a step.
constexpr int SystemVictoria = 2;
constexpr int SystemRapt = 12;
constexpr int SystemEReporting = 14;
// An identity of a release, not of a system. Releases are compared by this identity, and
// readDeliveryMethod also relies on their order when it tests for an identity below 3.
constexpr int ReleaseSixPointOne = 1;
constexpr int SystemApl = 10;
// Values of a state, a different numbering from the system identities above: SystemVictoria and
// StateVictoria are both 2, yet one is compared with a system and the other is put in an address.
constexpr int StateWesternAustralia = 5;
constexpr int StateVictoria = 2;
// The titles of a delivery location's fields whose placeholders a new row may take.
namespace locationtitles {
// These numbers go to warnings.putInPlace to say which field a placeholder stands in for, so they
// have to follow the order of the fields of the location file.
constexpr int Postcode = 3, State = 4, Suburb = 5, Country = 6;
constexpr importstreets::PartTitles Street{8, 9, 10, 11, -1};
}  // namespace locationtitles
// A new location that states no country takes "0001" when its state has this value and "1101"
// otherwise.
constexpr int StateOverseas = 99;

// The steps of both lists, in their order; the RAPT list has no delivery methods, short courses
// or module enrolments of their own.
struct Step {
    const char* caption;
    // A pointer to a member function, called by runSteps on the running thread with the step's own
    // progress node. A new step needs this same signature to go into a table.
    void (ImportAvetmissThread::*operation)(com::Progress*);
};

// Report To needs the organisation's identity from the step before it, Funding Types asserts the
// report-to object, and Courses and Short Courses look their subjects up in the modules. Moving an
// entry above one it depends on makes it fail or work on an empty map.
const Step AvetmissSteps[] = {
    {"Import Training Organisation", &ImportAvetmissThread::importTrainingOrganisation},
    {"Import Report To", &ImportAvetmissThread::importReportTo},
    {"Import Marks", &ImportAvetmissThread::importMarks},
    {"Import Funding Types", &ImportAvetmissThread::importFundingTypes},
    {"Import Delivery Locations", &ImportAvetmissThread::importDeliveryLocations},
    {"Import Delivery Methods", &ImportAvetmissThread::importDeliveryMethods},
    {"Import Modules", &ImportAvetmissThread::importModules},
    {"Import Courses", &ImportAvetmissThread::importCourses},
    {"Import Short Courses", &ImportAvetmissThread::importShortCourses},
    {"Import Students", &ImportAvetmissThread::importStudents},
    {"Import Enrolments", &ImportAvetmissThread::importEnrolments},
    {"Import Module Enrolments", &ImportAvetmissThread::importModuleEnrolments},
};

// The organisation is loaded here and never written, so the database must hold it already. Units
// come before the course because importRaptCourse places the units found so far in the course's
// folder; a unit made later would not be placed by it.
const Step RaptSteps[] = {
    {"Import Training Organisation", &ImportAvetmissThread::loadTrainingOrganisation},
    {"Import Report To", &ImportAvetmissThread::importReportTo},
    {"Import Marks", &ImportAvetmissThread::importRaptMarks},
    {"Import Funding Types", &ImportAvetmissThread::importRaptFundingTypes},
    {"Import Delivery Locations", &ImportAvetmissThread::importRaptDeliveryLocations},
    {"Import Units", &ImportAvetmissThread::importRaptUnits},
    {"Import Course", &ImportAvetmissThread::importRaptCourse},
    {"Import Students", &ImportAvetmissThread::importRaptStudents},
    {"Import Enrolments", &ImportAvetmissThread::importRaptEnrolments},
};

// Judges by the last four characters alone, with capitals A to Z lowered first, so "DATA.ZIP" and
// "data.zip" both count as a zip. A text shorter than four characters is never one, which also
// keeps the substr below within range.
bool endsWithZip(const std::string& text)
{
    if (text.size() < 4)
        return false;
    // The ending is copied, so lowering its letters leaves the path itself as it was chosen.
    std::string tail = text.substr(text.size() - 4);
    for (char& c : tail)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return tail == ".zip";
}

template <class Kind>
int countOf(const AvetmissCollection& collection)
{
    // Walks the records with the same iterator as eachRecord, so the total given to the progress
    // equals the number of items the walk then reports. It costs one extra pass over the
    // collection.
    int count = 0;
    for (typename com::Contains<AvetmissCollection, Kind>::Iterate each(&collection); each.next() != nullptr;)
        ++count;
    return count;
}

// Walks the records of one kind in collection order.
template <class Kind, class Body>
void eachRecord(const AvetmissCollection& collection, Body&& body)
{
    typename com::Contains<AvetmissCollection, Kind>::Iterate each(&collection);
    while (Kind* record = each.next())
        body(*record);
}

// The step's node counts its records, one item each.
com::Progress* itemsOf(com::Progress* progress, const char* caption, int total)
{
    // A progress of no items is refused: a step with nothing to walk shows its caption alone.
    if (total > 0)
        progress->setItems(com::String(caption), total);
    // The node comes back even when no items were set on it. That is no trouble to the callers:
    // they ask for a next item only inside the walk, and with no records the walk never asks.
    return progress;
}

// Each record of the kind in its own handler and autorelease scope, an item of the step each; a
// record that fails is recorded under the record line and its identifying lines.
template <class Kind, class Body, class Identify>
void walkRecords(ImportAvetmissThread& thread, com::Progress* progress, const char* recordLine, Identify&& identify,
                 Body&& body)
{
    // The kinds walked this way are enrolment lines, AvetmissActivity or AvetmissRAPTEnrolment,
    // hence one caption for both. Other kinds use itemsOf and eachRecord directly, with a caption
    // of their own.
    com::Progress* items = itemsOf(progress, "Enrolment", countOf<Kind>(*thread.collection()));
    eachRecord<Kind>(*thread.collection(), [&](Kind& record) {
        // Moved on before the record is tried, so that a record that fails still takes up its item
        // and the progress reaches its total.
        items->nextItem();
        // The result of carryOn is dropped: the steps that use walkRecords list a failure and
        // count nothing. A step that counts its records calls carryOn itself and passes the result
        // to count.
        thread.carryOn(
            [&] {
                com::AutoreleaseScope scope;
                body(record);
            },
            [&](com::Exception& failure) {
                failure.add("%s", recordLine);
                // The identifying function is a member such as addActivityLines, called on the
                // thread with the failure and the record. Its record type has to match Kind, or
                // the template does not compile.
                std::invoke(identify, thread, failure, record);
            });
    });
}

// The entry a map of row numbers holds for the row, null when none.
template <class Entry>
Entry* heldUnder(const adt::Map<unsigned int, Entry>& map, int32_t rowNumber)
{
    // Null means that nothing was ever put under the row number, which is not the same as refused:
    // a refused record has an entry whose identity is 0. Callers have to test both before they use
    // the entry's identity.
    Entry* entry = nullptr;
    return map.find(entry, static_cast<unsigned int>(rowNumber)) ? entry : nullptr;
}

// The code of a line as the national files write it and the database keeps it, from its first
// column: one read with blanks before it loses them, with a warning at its file, line and field.
template <class Kind>
com::String codeOfLine(ImportAvetmissThread& thread, const Kind& record)
{
    // What comes back is the code to look up and to store. The record keeps its identifier as it
    // was read, so failure lines written from the record still show the leading blanks.
    const AvetmissCollection& collection = *thread.collection();
    // The function passed in adds only the place to the warning. The key field's line is asked of
    // the record because it depends on the release and the system of the collection.
    return thread.codeFromItsFirstColumn(record.identifier(), [&](e::Failure& warning) {
        thread.addPlaceLines(warning, Kind::File, record.lineRead,
                             record.keyFieldLine(collection.release, collection.system));
    });
}

// The same of a code in a field of a RAPT enrolment line (a unit's code, a location's postcode),
// whose fields are numbered in their order.
namespace rapttitles {
// Counted from zero, while codeOfField shows them counted from one: UnitCode is told as field 3
// and LocationPostcode as field 12.
constexpr int UnitCode = 2, LocationPostcode = 11;
}
com::String codeOfField(ImportAvetmissThread& thread, const AvetmissRAPTEnrolment& record, int title,
                        const com::String& code)
{
    return thread.codeFromItsFirstColumn(code, [&](e::Failure& warning) {
        thread.addPlaceLines(warning, AvetmissRAPTEnrolment::File, record.lineRead,
                             com::String::formatted(" - Field: %s (field %d)",
                                                    AvetmissCollection::field(AvetmissRAPTEnrolment::File, title),
                                                    title + 1));
    });
}

// The records of one file by their code as the national files compare codes (capitals, trailing
// blanks removed: fabrication::codeAsCompared, and from its first column), which is how the
// database matches and keeps them unique. A later line whose code an earlier line holds so is that
// line's record: a located warning names both lines, the field and the two codes, and the first
// line's values are kept.
template <class Kind>
class LinesOfCodes {
public:
    // One of these is made for each step and lives as long as the step, so codes are compared
    // within one kind of record only.
    explicit LinesOfCodes(ImportAvetmissThread& thread) : _thread(thread) {}

    // The earlier record of the record's code, warned of; null for the first of its code, which
    // the later ones find from then on.
    const Kind* earlierOf(const Kind& record)
    {
        // For kinds whose code is the record's own identifier. Both the code and the way to read
        // the earlier record's code are handed to the general form below.
        const AvetmissCollection& collection = *_thread.collection();
        return earlierOf(record, record.identifier(), record.keyFieldLine(collection.release, collection.system),
                         [](const Kind& earlier) { return earlier.identifier(); });
    }
    // The same of a code another field of the record holds (a RAPT line's unit), its field line
    // given and `codeOf` reading the earlier record's.
    template <class CodeOf>
    const Kind* earlierOf(const Kind& record, const com::String& code, const com::String& fieldLine, CodeOf&& codeOf)
    {
        // One call both looks up and registers: try_emplace stores the record only when the key is
        // new. With "abc" on the first line and "ABC " on a later one, both give the key "ABC", so
        // the second stores nothing and finds the first.
        auto [at, first] = _first.try_emplace(
            fabrication::codeAsCompared(ImportBaseThread::withoutLeadingBlanks(code)).text(), &record);
        if (first)
            return nullptr;
        const Kind& earlier = *at->second;
        const com::String file = _thread.collection()->fileName(Kind::File);
        e::Failure warning(com::String::formatted(
            "Warning: Two lines of %s hold one code, as the national files compare codes (in capitals, without "
            "trailing blanks): the later is imported as the earlier, whose values are kept",
            file.text()));
        warning.add(" - File: %s", file.text());
        warning.add(" - Lines: %s, %s", lineOf(earlier).text(), lineOf(record).text());
        warning.addText(fieldLine);
        // Both codes are shown as the lines write them, not as compared, since it is the
        // difference in case or blanks that the reader has to find.
        warning.add(" - Codes: \"%s\", \"%s\"", com::String(codeOf(earlier)).text(), code.text());
        // Listed whether or not the earlier record was imported. The caller decides afterwards
        // what the later line becomes.
        _thread.addError(warning);
        return &earlier;
    }

private:
    // A record its own file lacked was made by a line of another file that named its code.
    static com::String lineOf(const Kind& record)
    {
        return record.lineRead > 0 ? com::String::formatted("%d", record.lineRead)
                                   : com::String("none (its code named by another file)");
    }

    ImportAvetmissThread& _thread;
    // Maps a compared code to the first record that had it. The records belong to the collection
    // and are only pointed at, so the collection has to be held, and its records stay in place,
    // for as long as this object is used.
    std::map<std::string, const Kind*> _first;
};

}  // namespace

// Makes a thread ready to run but reads nothing yet: the files are opened in run. A missing list
// of errors is refused at once, because everything the import has to tell goes there. The options
// are not checked until run, which asserts them.
ImportAvetmissThread* ImportAvetmissThread::create(qv::Page* page, com::Progress* progress, ImportOptions* options,
                                                   adt::List<e::Trace>* errors, const file::Path& path)
{
    if (errors == nullptr)
        throw e::Assertion("errors", __FILE__, __LINE__);
    // The thread is handed back autoreleased, so a caller that keeps it past the current scope has
    // to take its own hold on it.
    ImportAvetmissThread* made = com::autorelease(new ImportAvetmissThread(page, path));
    made->setProgress(progress);
    made->setOptions(options);
    made->setErrors(errors);
    return made;
}

ImportAvetmissThread::ImportAvetmissThread(qv::Page* page, const file::Path& path)
    : ImportBaseThread(page), _path(com::String(path.text()))
{}

// Lets go of the objects the thread holds, then hands over to the base, whose dealloc has to come
// last because the members are gone after it. A new member that holds a counted object needs its
// own line here.
void ImportAvetmissThread::dealloc()
{
    _collection.clear();
    _raptCourse.clear();
    _courses.clear();
    _deliveryLocations.clear();
    _deliveryLocationsByCode.clear();
    _deliveryMethods.clear();
    _marks.clear();
    _marksByCode.clear();
    _modules.clear();
    _modulesByCode.clear();
    _option.clear();
    _reportTo.clear();
    _shortCourses.clear();
    _students.clear();
    _listing.clear();
    ImportBaseThread::dealloc();
}

void ImportAvetmissThread::setCollection(AvetmissCollection* collection) { _collection.assign(collection); }

void ImportAvetmissThread::setOptions(ImportOptions* options) { _option.assign(options); }

// Gives the captions without a thread, from the same tables and in the same order as runSteps. The
// opening of the files is a step of run and is not among them. The pointers are to string
// literals, so they stay valid after the tables have been walked.
std::vector<const char*> ImportAvetmissThread::stepCaptions(int avetmissSystem)
{
    std::vector<const char*> captions;
    if (avetmissSystem == SystemRapt)
        for (const Step& step : RaptSteps)
            captions.push_back(step.caption);
    else
        for (const Step& step : AvetmissSteps)
            captions.push_back(step.caption);
    return captions;
}

// Turns the chosen path into what the collection opens. A zip stays as it is; otherwise everything
// after the last separator is cut off and the separator kept, so "data/students.txt" gives
// "data/". A path that already ends in a separator is unchanged, so applying this twice does no
// harm. A folder has to be given with its closing separator, or its last name is cut off as a
// file's would be.
file::Path ImportAvetmissThread::sourcePath(const file::Path& chosen)
{
    const std::string text = chosen.text();
    if (endsWithZip(text))
        return chosen;
    // A path written by Windows or copied from a setting separates with "\"; ours with "/".
    const size_t cut = text.find_last_of("/\\");
    // A bare name has no folder to cut out and is passed on as chosen.
    if (cut == std::string::npos)
        return chosen;
    return file::Path(com::String(text.substr(0, cut + 1).c_str()));
}

// Does two things with each problem: files it under its place for readOf and unreadValues, and
// lists it for the user. The loop never stops early, so the whole list is shown even when the
// answer is that nothing can be imported.
bool ImportAvetmissThread::listReadProblems(const AvetmissCollection& collection)
{
    bool importable = true;
    // Emptied first, since the map is filled with pointers to the problems of the collection given
    // here. They hold only while that collection does.
    _problemsAt.clear();
    for (const AvetmissReadProblem& problem : collection.readProblems()) {
        if (problem.field != AvetmissReadProblem::NoField && problem.more == 0)
            _problemsAt[{problem.fileIndex, problem.line, problem.field}].push_back(&problem);
        // Trailing blanks another producer left off, letters of another character set: read as
        // their producer meant them. A value that could not be read is its field's loss, listed
        // where it stood, and its record is imported without it; only lines that do not read as
        // one set keep the import from all of it.
        const bool warning = problem.isWarning();
        // Once false it stays false, whatever problems follow.
        importable = importable && !problem.breaksTheSet();
        const com::String text = problem.text();
        // Warnings and failures go to the same list, and the prefix is what tells them apart for
        // the reader.
        addError(e::Failure(warning ? com::String::formatted("Warning: %s", text.text()) : text));
    }
    if (!importable) {
        e::Failure failure("Nothing was imported: the lines of the AVETMISS files do not read as one set");
        failure.add(" - AVETMISS: %s", _path.text());
        addError(failure);
        refuseWhole(com::String("The AVETMISS files, whole: their lines do not read as one set"));
    }
    return importable;
}

// Returns 0 however the import ends. What happened is told through the list of errors, the counts
// and what refuseWhole records, so a caller must not take the return value for success.
int32_t ImportAvetmissThread::run(com::Progress* given)
{
    // Declared before everything else, so it is destroyed on the way out after whichever handler
    // below has run, and covers every way of leaving the method.
    const Finishing finishing{*this};
    com::Progress* progress = progressOrNowhere(given);
    try {
        // Only the opening is known at this point. The steps of the tables are added by runSteps
        // once the files have been read and found importable.
        progress->addStep(com::String("Open AVETMISS files"));
        // Inside the try, so that a failure to prepare is listed in the same way as a failure to
        // read.
        prepare();
        com::Progress* reading = progress->nextStep();
        if (!_option)
            throw e::Assertion("_option", __FILE__, __LINE__);
        // Replaces the path kept, so the failures listed from here on name the folder or the zip
        // that was opened. A failure before this line names the path as it was chosen.
        _path = sourcePath(_path);
        const avetmiss::AvetmissRelease release = _option->avetmissRelease;
        const avetmiss::AvetmissSystem system = _option->avetmissSystem;
        if (endsWithZip(_path.text()))
            setCollection(AvetmissCollection::createFromZipFile(release, system, _path, reading));
        else
            setCollection(AvetmissCollection::createFromFolder(release, system, _path, reading));
        // The steps ask _option for the release and the system, while field lines are written from
        // the collection's own. If the two differed, records would be stored by one layout and
        // explained by another.
        if (!(_collection->release == _option->avetmissRelease))
            throw e::Assertion("_collection->release()==_option->avetmissRelease", __FILE__, __LINE__);
        if (!(_collection->system == _option->avetmissSystem))
            throw e::Assertion("_collection->system()==_option->avetmissSystem", __FILE__, __LINE__);
        // The listing has to come first: taking out the records with unreadable keys says nothing
        // about them, because each one has been listed at its line here. The removal has to come
        // before the steps, which would otherwise try to import those records.
        if (listReadProblems(*_collection)) {
            setAsideUnreadablyKeyed();
            runSteps(progress);
        }
    } catch (e::ThreadTerminated&) {
        // A stop asked for by the user (Cancel, a wait for the database too) ends the run where it
        // is, and the end page counts what it stored before and says the rest was cancelled. A lost
        // connection's is the run's end, listed already, which the end page tells as any early end.
        refuseTheRest();
    } catch (com::Exception& failure) {
        // What follows is added as context to the failure caught, so the original cause stays in
        // the text with the path below it.
        failure.beginContext();
        failure.add("Unable to import from AVETMISS files");
        failure.add(" - AVETMISS: %s", _path.text());
        addError(failure);
        refuseTheRest();
    }
    return 0;
}

// Says what a stopped import left undone, in one of two forms. Before the steps start, or after
// the last one has ended, there is no step to name and one line covers the rest. Otherwise the
// step it stopped in is named and the later ones are listed as never reached.
void ImportAvetmissThread::refuseTheRest()
{
    const char* ended = cancelled() ? "the import was cancelled" : "the import ended early";
    // The second test also keeps the index within the list: runSteps sets _stepAt to the number of
    // steps when it has finished.
    if (!_stepping || _stepAt >= _stepsRun.size()) {
        refuseWhole(com::String::formatted("The rest of the AVETMISS files: %s", ended));
        return;
    }
    refuseWhole(com::String::formatted("The rest of the AVETMISS files: %s, in \"%s\"", ended, _stepsRun[_stepAt]));
    com::String never;
    // Joins the captions with commas and a last "and". A RAPT import stopped in "Import Units",
    // index 5 of 9, leaves indexes 6 to 8 and reads: "Import Course", "Import Students" and
    // "Import Enrolments". One caption left gets no separator at all.
    for (size_t later = _stepAt + 1; later < _stepsRun.size(); ++later) {
        if (later > _stepAt + 1)
            never.appendText(later + 1 == _stepsRun.size() ? " and " : ", ");
        never.appendFormat("\"%s\"", _stepsRun[later]);
    }
    // When the import stopped in the last step nothing came after it, and no line is written.
    if (!never.isEmpty())
        refuseWhole(com::String::formatted("Never reached: %s", never.text()));
}

void ImportAvetmissThread::setAsideUnreadablyKeyed()
{
    // Each listed at its line already; a record whose key no reader can give is told apart from
    // every other by nothing, so none of it is taken, and what names it goes with it.
    const std::vector<int> removed = _collection->removeUnreadablyKeyed();
    // Pairs an index into the removed counts, which is the number of the file, with the kind the
    // end of the run counts it under. Files 4 and 10 both add to the students, and 8 and 11 to the
    // module enrolments. Removals in a file that has no entry here are not counted.
    const std::pair<int, const char*> kinds[] = {{0, importkind::TrainingOrganisation},
                                                 {1, importkind::DeliveryLocations},
                                                 {2, importkind::Courses},
                                                 {3, importkind::Modules},
                                                 {4, importkind::Students},
                                                 {8, importkind::ModuleEnrolments},
                                                 {10, importkind::Students},
                                                 {11, importkind::ModuleEnrolments}};
    // The records removed are counted as not imported, all of a file at once, since no step will
    // meet them any more.
    for (const auto& [file, kind] : kinds)
        if (removed[size_t(file)] > 0)
            count(kind, false, removed[size_t(file)]);
}

// Announces every step before it runs the first, so the progress knows its whole length from the
// start. Nothing is caught here: an exception passes on to run and leaves _stepAt on the step it
// came from, which is what refuseTheRest reads.
void ImportAvetmissThread::runSteps(com::Progress* progress)
{
    const bool rapt = _option->avetmissSystem.identity() == SystemRapt;
    const Step* first = rapt ? RaptSteps : AvetmissSteps;
    const size_t count = rapt ? std::size(RaptSteps) : std::size(AvetmissSteps);
    // Built up together with the progress, so a position in this list and a position in the table
    // are always the same step.
    _stepsRun.clear();
    for (size_t index = 0; index < count; ++index) {
        progress->addStep(com::String(first[index].caption));
        _stepsRun.push_back(first[index].caption);
    }
    // Set only when the list of captions is complete, so refuseTheRest never names a step from a
    // half-filled list.
    _stepping = true;
    for (size_t index = 0; index < count; ++index) {
        // Set before the progress moves on, so that a stop raised by nextStep already counts as
        // this step's and not as the previous one's.
        _stepAt = index;
        com::Progress* node = progress->nextStep();
        (this->*first[index].operation)(node);
    }
    // One past the last step: a failure from here on is no longer put down to the last step.
    _stepAt = count;
}

// ---- The identifying lines --------------------------------------------------------------------

void ImportAvetmissThread::addActivityLines(com::Exception& failure, const AvetmissActivity& activity) const
{
    const AvetmissStudent* student = activity.student();
    // Written even when the activity has no student, with blanks in place of the values, so that
    // the lines of a failure keep their form. The module's line below does the same.
    failure.add(" - Student: %s %s", student ? student->identifier().text() : "",
                student ? student->name().text() : "");
    // Left out when there is no course, because an activity outside a program is a normal case:
    // importShortCourses looks for exactly those.
    if (const AvetmissCourse* course = activity.course())
        failure.add(" - Course: %s %s", course->identifier().text(), course->name().text());
    const AvetmissModule* module = activity.module();
    failure.add(" - Module: %s %s", module ? module->identifier().text() : "", module ? module->name().text() : "");
    addPlaceLines(failure, AvetmissActivity::File, activity.lineRead, com::String());
}

void ImportAvetmissThread::addRaptEnrolmentLines(com::Exception& failure, const AvetmissRAPTEnrolment& enrolment) const
{
    // The student is reached through the enrolment and may be null. The unit, program of study and
    // intake are written in the enrolment line itself, so they need no such test.
    const AvetmissRAPTStudent* student = enrolment.student();
    failure.add(" - Student: %s %s, %s", student ? student->identifier().text() : "",
                student ? student->surname.text() : "", student ? student->givenNames.text() : "");
    failure.add(" - CPS / Intake: %s / %s", enrolment.contractedProgramOfStudy.text(), enrolment.intake.text());
    failure.add(" - Unit: %s %s", enrolment.unitCode.text(), enrolment.unitName.text());
    addPlaceLines(failure, AvetmissRAPTEnrolment::File, enrolment.lineRead, com::String());
}

void ImportAvetmissThread::addRecordLines(com::Exception& failure, int file, const AvetmissRecord& record) const
{
    // For records that are identified by themselves, such as a location, a module or a course. An
    // enrolment has to be told by its student and subject and uses the methods above.
    failure.add(" - Identifier: %s", record.identifier().text());
    failure.add(" - Name: %s", record.name().text());
    addPlaceLines(failure, file, record.lineRead, com::String());
}

void ImportAvetmissThread::addPlaceLines(com::Exception& failure, int file, int32_t line,
                                         const com::String& fieldLine) const
{
    // The one place that writes where a record stands, so that every failure and warning tells it
    // alike. The field line has to come complete, with its " - Field: " in front, because readOf
    // searches for that prefix; an empty one means that the whole line is meant and is left off.
    failure.add(" - File: %s", _collection->fileName(file).text());
    failure.add(" - Line: %d", int(line));
    if (!fieldLine.isEmpty())
        failure.addText(fieldLine);
}

// Says what the files held where the import put something else. A problem that lost the field's
// value tells it best and is returned as it stands. A mere warning is passed over, because the
// value was still read. Without such a problem the text is made from the place and the value
// given.
com::String ImportAvetmissThread::readOf(int file, int32_t line, int title, const com::String& fieldLine,
                                         const com::String& held) const
{
    // The key has the same parts in the same order as listReadProblems files them: file, line,
    // field.
    const auto found = _problemsAt.find({file, int(line), title});
    if (found != _problemsAt.end())
        for (const AvetmissReadProblem* problem : found->second)
            if (!problem->isWarning())
                return problem->text();
    com::String place = com::String::formatted("%s line %d", _collection->fileName(file).text(), int(line));
    static const char* const FieldPrefix = " - Field: ";
    if (fieldLine.hasPrefix(FieldPrefix))
        place.append(com::String::formatted(", %s", fieldLine.text() + std::strlen(FieldPrefix)));
    return com::String::formatted("%s: %s", place.text(), held.text());
}

void ImportAvetmissThread::unreadValues(int file, int32_t line, const std::function<com::String(int)>& writtenOf,
                                        std::vector<ImportStandIn>& into) const
{
    // The keys are sorted by file, then line, then field, so one line's problems lie side by side.
    // The search starts at field 0 of the line and ends at the first key of another line or file.
    for (auto at = _problemsAt.lower_bound({file, int(line), 0});
         at != _problemsAt.end() && std::get<0>(at->first) == file && std::get<1>(at->first) == int(line); ++at)
        for (const AvetmissReadProblem* problem : at->second) {
            const char* how = nullptr;
            // Covers the reasons for which something other than the files' value is stored. For
            // the rest no words are set and the problem is skipped here; it has been listed at
            // reading already.
            switch (problem->reason) {
            case AvetmissReadReason::OutsideCharacterSet: how = "\"?\" for a character no reader could give"; break;
            case AvetmissReadReason::FractionDropped: how = "the number without its fraction"; break;
            case AvetmissReadReason::TooLong: how = "cut to the field's maximum"; break;
            case AvetmissReadReason::NotANumber:
            case AvetmissReadReason::NotADate:
            case AvetmissReadReason::NotAStateCode: how = "as the files' value could not be read"; break;
            default: break;
            }
            if (how == nullptr)
                continue;
            const int title = std::get<2>(at->first);
            const com::String written = writtenOf(title);
            // The stored value comes first and how it came about after it: a written "12" whose
            // fraction was dropped reads "12, the number without its fraction", and an empty one
            // reads "blank, as the files' value could not be read".
            into.emplace_back(file, AvetmissCollection::field(file, title), written,
                              com::String::formatted("%s, %s", written.isEmpty() ? "blank" : written.text(), how),
                              problem->text());
            // Marks the entry as coming from a value that was read badly, which sets it apart from
            // placeholders the import chose itself.
            into.back().asRead = true;
            break;
        }
}

// ---- Training organisation and report-to ------------------------------------------------------

void ImportAvetmissThread::importTrainingOrganisation(com::Progress* progress)
{
    // Counted once, imported or not: a failure here ends the run.
    bool imported = false;
    // Looks at the flag when it goes out of scope, so the flag may turn true only once everything
    // is committed. Leaving early through an exception counts the organisation as not imported.
    const CountAtEnd counting{*this, importkind::TrainingOrganisation, imported};
    inStep("Unable to import Training Organisation", true, [&] {
        // Exactly one organisation is accepted. None at all and a second one are both failures,
        // raised before any transaction is opened.
        AvetmissOrganisation* organisation = _collection->list<AvetmissOrganisation>().first();
        if (organisation == nullptr)
            throw e::Failure("The AVETMISS files hold no training organisation");
        using InCollection = com::Contains<AvetmissCollection, AvetmissOrganisation>::Item;
        // The next record in the list is reached through the item the collection keeps for this
        // one. The database holds the organisation as a single row, so there would be no place for
        // a second.
        if (const AvetmissOrganisation* second = static_cast<const InCollection&>(*organisation).next()) {
            e::Failure failure("The AVETMISS files hold more than one training organisation");
            failure.add(" - Found: %s", second->identifier().text());
            throw failure;
        }
        odbc::Transaction transaction(command());
        RawTrainingOrganisation row;
        // The row is found by being the only one, not by its identifier. If the database already
        // has an organisation, the files update it whatever identifier they state.
        const bool existing = row.selectSingleton(command());
        // Only a new row takes the identifier of the files; an existing one keeps its own while
        // the values below are overwritten.
        if (!existing)
            whole(row.identifier).set(organisation->identifier());
        else
            noteFoundAgain();
        importfieldwarnings::FieldWarnings<AvetmissOrganisation> texts(*this, *organisation, _option->avetmissRelease,
                                                                       _option->avetmissSystem);
        whole(row.name).set(organisation->name());
        whole(row.address.street1).set(organisation->address1);
        whole(row.address.street2).setOrNull(organisation->address2);
        whole(row.address.suburb).set(organisation->suburb);
        whole(row.address.postcode).set(organisation->postcode);
        // The address takes no row without a state: where the files state none, the row keeps its
        // own, and a new one takes the reporting system's, standing in for it.
        if (organisation->state.value() != com::State::None) {
            row.address.state.set(organisation->state);
        } else {
            if (!existing)
                row.address.state.set(com::State(_option->avetmissSystem.stateValue()));
            // Read back from the row, so that the text names the state that is really stored,
            // whether it was kept or has just been put in.
            const com::State kept = row.address.state.get();
            com::String written("");
            NatField::writeState(written, kept);
            // The number is the field of the state in the organisation's file. What follows is the
            // value as the files would write it, the explanation for the user, and what the files
            // held.
            texts.putInPlace(
                7, written,
                com::String::formatted("%s (%s), %s, as the files state none", written.text(), kept.name(),
                                       existing ? "the state the database holds" : "the reporting system's state"),
                com::String("blank"));
        }
        row.address.country.setAustralia();
        whole(row.contact).set(organisation->contactName);
        whole(row.phone).set(organisation->telephone);
        whole(row.facsimile).setOrNull(organisation->facsimile);
        whole(row.email).set(organisation->email);
        whole(row.type).set(organisation->typeIdentifier);
        row.save(transaction);
        texts.unreadValues();
        texts.notKept();
        // The export names the organisation by no row of its own.
        texts.write(transaction, CHOICE(AvetmissErrorType, trainingOrganisation), 0);
        transaction.commit();
        // Shown only after the commit. Had the row been rolled back, the user would read warnings
        // about values that were never stored.
        texts.list();
        // Both members are set after the commit for importReportTo, which links its row to this
        // identity and gives a new row this identifier.
        organisationIdentity = static_cast<unsigned int>(row.identity());
        organisationIdentifier = organisation->identifier();
        imported = true;
    });
}

void ImportAvetmissThread::loadTrainingOrganisation(com::Progress* progress)
{
    inStep("Unable to load Training Organisation", true, [&] {
        RawTrainingOrganisation row;
        // RAPT files carry no organisation to create one from, so an empty database ends in this
        // failure.
        if (!row.selectSingleton(command()))
            throw e::Failure("Record not found!");
        organisationIdentity = static_cast<unsigned int>(row.identity());
        organisationIdentifier = row.identifier.displayText();
    });
}

void ImportAvetmissThread::importReportTo(com::Progress* progress)
{
    try {
        com::AutoreleaseScope scope;
        // The row is identified by the organisation together with the state of the reporting
        // system. It is looked up by these two, so importing again finds the same row.
        const int state = _option->avetmissSystem.stateValue();
        odbc::Transaction transaction(command());
        RawReportTo row;
        row.trainingOrganisation.setIdentity(static_cast<int32_t>(organisationIdentity));
        avetmiss::AvetmissState reported;
        reported.setValue(state);
        row.state.set(reported);
        // Only a missing row is written. One that exists keeps its identifier, even if the
        // organisation's has changed since.
        if (!row.loadByValues2Using(command(), row.trainingOrganisation, row.state)) {
            whole(row.identifier).set(organisationIdentifier);
            row.save(transaction);
        }
        transaction.commit();
        // Made after the commit, because it is built on the row's identity. The funding steps
        // assert this object and cannot work without it.
        _reportTo.assign(ImportReportTo::create(static_cast<unsigned int>(row.identity()), state, command()));
    } catch (e::ThreadTerminated&) {
        // A stop is passed on untouched. Given the context below it would look like a failure of
        // this record.
        throw;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to create Report To record");
        failure.add(" - System: %s", _option->avetmissSystem.title());
        // Rethrown instead of only listed, so that the import ends here and does not run on into
        // steps that need the report-to object.
        throw;
    }
}

// ---- Marks ------------------------------------------------------------------------------------

ImportMark* ImportAvetmissThread::importMark(const com::String& national, const com::String& organisation)
{
    // A mark is known by its pair of national and organisation outcome. The pair is looked up
    // first, so the many activities with the same outcome cost one database row and one
    // transaction between them.
    ImportMark* found = nullptr;
    if (_marks->find(national, organisation, found))
        return found;
    const int32_t kind = ImportMark::kindOf(national);
    // Only kinds 3 and 4 get a row in the database. The others are remembered with identity 0, so
    // that they are found the next time without being stored.
    if (kind != 3 && kind != 4)
        return _marks->add(0, national, organisation, 0);
    odbc::Transaction transaction(command());
    RawMark row;
    // The name serves as the key in the database, as the pair does in memory: national "20" with
    // organisation "C" gives "Imported C (20)". Changing this format would make the next import
    // miss the rows of earlier ones and store new ones.
    whole(row.name).set(com::String::formatted("Imported %s (%s)", organisation.text(), national.text()));
    // The answer is not needed. A row that was found is updated and one that was not is added, and
    // both go through the same lines and the same save.
    row.loadByValueUsing(command(), row.name);
    whole(row.code).set(organisation);
    whole(row.outcome).set(national);
    row.type.setItem(kind == 4 ? CHOICE(MarkType, finalAssessment) : CHOICE(MarkType, interimAssessment));
    row.isSuccess.storage().setBoolean(ImportMark::isPassed(national));
    row.save(transaction);
    transaction.commit();
    // Added only once the row is committed, so the map never gives out the identity of a row that
    // was rolled back. A failed pair stays unknown and is tried again by the next activity that
    // has it.
    return _marks->add(0, national, organisation, static_cast<unsigned int>(row.identity()));
}

void ImportAvetmissThread::importMarks(com::Progress* progress)
{
    inStep("Unable to import Marks", false, [&] {
        _marks.assign(ImportMarks::create());
        const bool eReporting = _option->avetmissSystem.identity() == SystemEReporting;
        walkRecords<AvetmissActivity>(*this, progress, "Unable to import Mark for Module Enrolment",
                                      &ImportAvetmissThread::addActivityLines, [&](AvetmissActivity& activity) {
                                          // A copy, so that clearing it for the case below leaves
                                          // the record as it was read.
                                          com::String own = activity.outcomeOrganisation;
                                          // eReporting writes "TNC" where the organisation keeps no outcome of its own.
                                          if (eReporting && own.equalsText("TNC"))
                                              own = com::String("");
                                          importMark(activity.outcomeNational, own);
                                      });
        setupRplUnderway(_marks);
    });
}

// Translates a RAPT outcome into the pair importMark works with, or into a kind without a pair.
// Several codes may end in one mark, such as "5" and "55". The text is compared exactly, so "05"
// is unknown and fails, which lists the enrolment line that holds it.
ImportMark* ImportAvetmissThread::importRaptMark(const com::String& outcome)
{
    const std::string code = outcome.text();
    if (code == "1")
        return importMark(com::String("20"), com::String("C"));
    if (code == "2")
        return importMark(com::String("30"), com::String("NYC"));
    // Codes like this one have no national outcome to store, so they only get a mark of a kind and
    // write nothing to the database.
    if (code == "5" || code == "55")
        return _marks->addOfKind(0);
    if (code == "6")
        return importMark(com::String("51"), com::String("RPL"));
    if (code == "7")
        return importMark(com::String("52"), com::String("RPL"));
    if (code == "9")
        return importMark(com::String("60"), com::String("CT"));
    if (code == "10" || code == "11")
        return _marks->addOfKind(2);
    if (code == "100")
        return _marks->addOfKind(1);
    if (code == "105")
        return _marks->addOfKind(5);
    e::Failure unknown("Unknown RAPT outcome");
    unknown.add(" - Outcome: %s", outcome.text());
    throw unknown;
}

void ImportAvetmissThread::importRaptMarks(com::Progress* progress)
{
    inStep("Unable to import RAPT Marks", false, [&] {
        _marks.assign(ImportMarks::create());
        // Keyed by the outcome as the line writes it, so that an enrolment can find its mark
        // without the translation being repeated.
        _marksByCode.adopt(new adt::SortedMap<com::String, ImportMark>());
        walkRecords<AvetmissRAPTEnrolment>(
            *this, progress, "Unable to import RAPT Mark for Enrolment", &ImportAvetmissThread::addRaptEnrolmentLines,
            [&](AvetmissRAPTEnrolment& enrolment) {
                // A mapped outcome keeps its mark; a refused one fails again.
                if (!_marksByCode->contains(enrolment.outcome))
                    _marksByCode->insert(enrolment.outcome, importRaptMark(enrolment.outcome));
            });
        setupRplUnderway(_marks);
    });
}

// ---- Funding types ----------------------------------------------------------------------------

void ImportAvetmissThread::readFundingType(ImportBaseThread::FundingType& funding,
                                           const AvetmissActivity& activity) const
{
    // Builds the key an activity's funding type is found by and stores nothing. Every part that
    // does not apply is set to an empty text, so that two activities with the same funding always
    // give equal keys.
    const int system = _option->avetmissSystem.identity();
    // Without a state funding code the national one stands in for it. State "" and national "11"
    // give the code "11" as national; state "ABC" and national "11" give "ABC" as not national.
    // The national code is kept beside it in both cases.
    funding.isNational = activity.fundingState.isEmpty();
    funding.fundingCode = funding.isNational ? activity.fundingNational : activity.fundingState;
    funding.nationalCode = activity.fundingNational;
    // Either of the two identifiers is enough to make it an apprenticeship.
    funding.apprenticeship = !activity.apprenticeContract.isEmpty() || !activity.apprenticeStudent.isEmpty();
    funding.commitmentId = com::String("");
    funding.purchasingContract = com::String("");
    // The files have one field for both meanings. For eReporting it is the commitment, for the
    // others the contract, and the one not meant stays empty.
    if (system == SystemEReporting)
        funding.commitmentId = activity.purchasingContract;
    else
        funding.purchasingContract = activity.purchasingContract;
    funding.intakeNumber = com::String("");
    funding.purchasingSchedule = com::String("");
    // Again one field with two readings: for Western Australia the purchasing schedule is the
    // intake number. Without a report-to object it is read as a schedule, although
    // importFundingTypes never comes here without one.
    if (_reportTo && _reportTo->avetmissState.value() == StateWesternAustralia)
        funding.intakeNumber = activity.purchasingSchedule;
    else
        funding.purchasingSchedule = activity.purchasingSchedule;
    funding.bookingId = com::String("");
    funding.courseSiteId = com::String("");
    // Has to come after the general rules, because it overrides them: the state code is ignored,
    // and a booking or course site turns the code into "11". A booking of "0000000000" with a site
    // of "0000000042" leaves the booking empty and gives "11" both as the code and as the national
    // code.
    if (system == SystemApl) {
        funding.fundingCode = activity.fundingNational;
        funding.isNational = true;
        // Ten zeros stand for no identifier. Kept as text they would count as a booking and force
        // the code below.
        auto unlessZeros = [](const com::String& text) {
            return text.equalsText("0000000000") ? com::String("") : text;
        };
        funding.bookingId = unlessZeros(activity.bookingId);
        funding.courseSiteId = unlessZeros(activity.courseSiteId);
        if (!funding.bookingId.isEmpty() || !funding.courseSiteId.isEmpty())
            funding.fundingCode = com::String("11");
        funding.nationalCode = funding.fundingCode;
    }
    funding.description = com::String("");
}

void ImportAvetmissThread::readRaptFundingType(ImportBaseThread::FundingType& funding,
                                               const AvetmissRAPTEnrolment& enrolment) const
{
    // All RAPT enrolments share one funding code and differ by program of study, intake and
    // apprenticeship. isNational and nationalCode are not touched, so the caller has to pass in a
    // newly made key, as importRaptFundingTypes does.
    funding.fundingCode = com::String("14");
    funding.apprenticeship = !enrolment.trsNumber.isEmpty();
    funding.purchasingContract = enrolment.contractedProgramOfStudy;
    funding.purchasingSchedule = com::String("");
    funding.commitmentId = com::String("");
    funding.courseSiteId = com::String("");
    funding.bookingId = com::String("");
    funding.intakeNumber = enrolment.intake;
    funding.description = com::String("");
}

void ImportAvetmissThread::importFundingTypes(com::Progress* progress)
{
    inStep("Unable to import Funding Types", false, [&] {
        // Set by importReportTo. Asserted once before the walk, so its absence is told once and
        // not again for every activity.
        if (!_reportTo)
            throw e::Assertion("_reportTo", __FILE__, __LINE__);
        walkRecords<AvetmissActivity>(*this, progress, "Unable to import Funding Type for Module Enrolment",
                                      &ImportAvetmissThread::addActivityLines, [&](AvetmissActivity& activity) {
                                          ImportBaseThread::FundingType key;
                                          // Whatever looks for an activity's funding type later
                                          // has to build its key with this same method, or the key
                                          // will not match the one ensured here.
                                          readFundingType(key, activity);
                                          _reportTo->fundingTypes()->ensure(key, command());
                                      });
        if (_marks)
            setupRplUnderway(_marks);
    });
}

void ImportAvetmissThread::importRaptFundingTypes(com::Progress* progress)
{
    inStep("Unable to import RAPT Funding Types", false, [&] {
        if (!_reportTo)
            throw e::Assertion("_reportTo", __FILE__, __LINE__);
        walkRecords<AvetmissRAPTEnrolment>(*this, progress, "Unable to import Funding Type for RAPT Enrolment",
                                           &ImportAvetmissThread::addRaptEnrolmentLines,
                                           [&](AvetmissRAPTEnrolment& enrolment) {
                                               ImportBaseThread::FundingType key;
                                               readRaptFundingType(key, enrolment);
                                               _reportTo->fundingTypes()->ensure(key, command());
                                           });
    });
}

// ---- Delivery locations -----------------------------------------------------------------------

void ImportAvetmissThread::importDeliveryLocations(com::Progress* progress)
{
    inStep("Unable to import Delivery Locations", false, [&] {
        // Maps the row number of a location in the collection to its identity in the database.
        // Activities refer to the record, so a line's code is not needed to find its row.
        _deliveryLocations.assign(ImportIdentities::create("Delivery Location"));
        com::Progress* items = itemsOf(progress, "Delivery Location", countOf<AvetmissLocation>(*_collection));
        LinesOfCodes<AvetmissLocation> codes(*this);
        eachRecord<AvetmissLocation>(*_collection, [&](AvetmissLocation& location) {
            items->nextItemNamed(location.identifier());
            // Counted as a source line, as the earlier one went.
            if (const AvetmissLocation* earlier = codes.earlierOf(location)) {
                unsigned int identity = 0;
                // A refused location is in the map too, with identity 0, so being found is not
                // enough. If the earlier line was refused the later one is not added, and it
                // counts as refused as well.
                const bool held =
                    _deliveryLocations->find(static_cast<unsigned int>(earlier->sequence), identity) && identity > 0;
                // Two row numbers then lead to one row of the database, and the activities of both
                // lines end up at the same location.
                if (held)
                    _deliveryLocations->add(static_cast<unsigned int>(location.sequence), identity);
                count(importkind::DeliveryLocations, held);
                return;
            }
            const bool imported = carryOn(
                [&] {
                    com::AutoreleaseScope scope;
                    // Each location has a transaction of its own, so a refusal undoes this one
                    // only and leaves those before it stored.
                    odbc::Transaction transaction(command());
                    RawDeliveryLocation row;
                    whole(row.identifier).set(codeOfLine(*this, location));
                    // This answer steers the whole address below: a field the files leave blank
                    // does not disturb an existing row, whereas a new row has no value to keep and
                    // takes a placeholder.
                    const bool existing = row.loadByValueUsing(command(), row.identifier);
                    importfieldwarnings::FieldWarnings<AvetmissLocation> warnings(
                        *this, location, _option->avetmissRelease, _option->avetmissSystem);
                    warnings.unreadValues();
                    warnings.notKept();
                    whole(row.name).set(location.name());
                    fabrication::AddressValue& address = row.address;
                    // Only Victoria's files carry a location's street: a row keeps its own
                    // where the record states none, and keeps its suburb, postcode, state and
                    // country where the record only holds the placeholder of "not stated".
                    using importstreets::counts;
                    if (counts(location.building) || counts(location.flat) || counts(location.streetNumber) ||
                        counts(location.streetName)) {
                        importstreets::setStreetLines(address, location.building, location.flat, location.streetNumber,
                                                      location.streetName, nullptr);
                    } else if (!existing) {
                        // The street is required but the second line is not, hence a text for one
                        // and a null for the other.
                        address.street1.set(com::String(importstreets::NotSpecified));
                        address.street2.setNull();
                    }
                    // A new row takes the placeholders of a location's address where the files
                    // state none, each standing in for what the files hold.
                    const bool stated = !location.suburb.isEmpty();
                    // Three cases come of these two flags: a stated suburb is always taken, a
                    // missing one leaves an existing row alone, and a missing one on a new row
                    // becomes "NORTH POLE" with a warning. Postcode and state follow the same
                    // pattern.
                    if (stated || !existing)
                        whole(address.suburb).set(stated ? location.suburb : com::String("NORTH POLE"));
                    if (!stated && !existing)
                        warnings.putInPlace(locationtitles::Suburb, com::String("NORTH POLE"),
                                            com::String("NORTH POLE, as the files state no suburb"),
                                            com::String("blank"));
                    // A postcode that is not stated is written as "@@@@" in the files and not left
                    // empty, so it is compared with that text.
                    const bool postcodeStated = !location.postcode.equalsText("@@@@");
                    if (postcodeStated || !existing)
                        whole(address.postcode).set(postcodeStated ? location.postcode : com::String("9999"));
                    if (!postcodeStated && !existing)
                        warnings.putInPlace(locationtitles::Postcode, com::String("9999"),
                                            com::String("9999, as the files state no postcode"),
                                            com::String("\"@@@@\", not stated"));
                    // A state value of 0 means that none was stated. The warning shows "02"
                    // because that is how a file writes the value 2.
                    const bool stateStated = location.state.value() != 0;
                    if (stateStated || !existing)
                        address.state.set(stateStated ? location.state : com::State(StateVictoria));
                    if (!stateStated && !existing)
                        warnings.putInPlace(locationtitles::State, com::String("02"),
                                            com::String("02 (Victoria), as the files state no state"),
                                            com::String("blank"));
                    const bool countryStated = !location.countryIdentifier.isEmpty();
                    if (countryStated)
                        whole(address.country).set(location.countryIdentifier);
                    else if (!existing) {
                        // Read back from the row, so this has to follow the state above. A new row
                        // without either gets Victoria first and therefore "1101"; only the
                        // overseas state leads to "0001".
                        const bool overseas = address.state.get().value() == StateOverseas;
                        address.country.set(overseas ? "0001" : "1101");
                        warnings.putInPlace(locationtitles::Country, com::String(overseas ? "0001" : "1101"),
                                            com::String(overseas ? "0001, overseas by its state, as the files state "
                                                                   "no country"
                                                                 : "1101 (Australia), by its state, as the files "
                                                                   "state no country"),
                                            com::String("blank"));
                    }
                    // Victoria's lines carry the street in parts, which the export cuts from the
                    // street lines kept whatever the country.
                    if (_option->avetmissSystem.identity() == SystemVictoria &&
                        _option->avetmissRelease.identity() != ReleaseSixPointOne) {
                        // Filled in place so that the cut has something to write to, then emptied
                        // when the cut does not succeed. An empty value tells partsCutAgain that
                        // the stored lines yield no parts.
                        std::optional<AvetmissStreetParts> cut(std::in_place);
                        if (!AvetmissStreetParts::cut(
                                address.street1.isNull() ? com::String("") : address.street1.displayText(),
                                address.street2.isNull() ? com::String("") : address.street2.displayText(), false,
                                false, *cut))
                            cut.reset();
                        importstreets::partsCutAgain(
                            address,
                            AvetmissStreetParts{location.building, location.flat, location.streetNumber,
                                                location.streetName},
                            cut, locationtitles::Street,
                            [&](int title, const com::String& written, const com::String& stored,
                                const com::String& held) { warnings.putInPlace(title, written, stored, held); });
                    }
                    row.save(transaction);
                    // After the save, because a new row has no identity before it, and within the
                    // transaction, so that the warnings are not kept for a row that is not.
                    warnings.write(transaction, CHOICE(AvetmissErrorType, deliveryLocation), row.identity());
                    transaction.commit();
                    if (existing)
                        noteFoundAgain();
                    // Follows the commit, so that no activity can be enrolled at a row that was
                    // rolled back.
                    _deliveryLocations->add(static_cast<unsigned int>(location.sequence),
                                            static_cast<unsigned int>(row.identity()));
                    warnings.list();
                },
                [&](com::Exception& failure) {
                    // Refused, it is held so: the activities at it say so, naming it.
                    _deliveryLocations->ensure(static_cast<unsigned int>(location.sequence));
                    failure.add("Unable to import Delivery Location");
                    addRecordLines(failure, AvetmissLocation::File, location);
                });
            // Every line of the file is counted once: here, or above when it repeats an earlier
            // code.
            count(importkind::DeliveryLocations, imported);
        });
    });
}

void ImportAvetmissThread::importRaptDeliveryLocations(com::Progress* progress)
{
    inStep("Unable to import RAPT Delivery Locations", false, [&] {
        // Keyed by the postcode as the line writes it. RAPT has no location file, so the locations
        // are gathered from the enrolment lines.
        _deliveryLocationsByCode.adopt(new adt::SortedMap<com::String, unsigned int>());
        com::Progress* items = itemsOf(progress, "Enrolment", countOf<AvetmissRAPTEnrolment>(*_collection));
        eachRecord<AvetmissRAPTEnrolment>(*_collection, [&](AvetmissRAPTEnrolment& enrolment) {
            items->nextItemNamed(enrolment.locationSuburb);
            // The first line at a postcode settles the location for all lines there, including its
            // name and suburb. Two lines with one postcode and different suburbs share the row
            // named after the first. The lines passed over here are not counted.
            if (_deliveryLocationsByCode->contains(enrolment.locationPostcode))
                return;
            const bool imported = carryOn(
                [&] {
                    com::AutoreleaseScope scope;
                    odbc::Transaction transaction(command());
                    RawDeliveryLocation row;
                    whole(row.identifier)
                        .set(codeOfField(*this, enrolment, rapttitles::LocationPostcode, enrolment.locationPostcode));
                    // Values are written for a new row only; one the database already holds is
                    // used as it stands.
                    if (!row.loadByValueUsing(command(), row.identifier)) {
                        whole(row.name).set(enrolment.locationSuburb);
                        row.address.street1.set(com::String("Not specified"));
                        row.address.street2.setNull();
                        whole(row.address.suburb).set(enrolment.locationSuburb);
                        whole(row.address.postcode).set(enrolment.locationPostcode);
                        row.address.state.set(com::State(StateWesternAustralia));
                        row.address.country.setAustralia();
                        row.save(transaction);
                    }
                    transaction.commit();
                    // The map gets the postcode as written, not the code stored with its leading
                    // blanks removed, because an enrolment looks its location up by its own text.
                    _deliveryLocationsByCode->insert(enrolment.locationPostcode,
                                                     static_cast<unsigned int>(row.identity()));
                },
                [&](com::Exception& failure) {
                    failure.add("Unable to import RAPT Delivery Location");
                    failure.add(" - Suburb: %s", enrolment.locationSuburb.text());
                    failure.add(" - Postcode: %s", enrolment.locationPostcode.text());
                    addPlaceLines(failure, AvetmissRAPTEnrolment::File, enrolment.lineRead, com::String());
                });
            // Refused once, as a unit is: the lines at its postcode fail on its look-up.
            if (!imported)
                _deliveryLocationsByCode->insert(enrolment.locationPostcode, 0u);
            // Counts locations and not lines: control arrives here once for each postcode.
            count(importkind::DeliveryLocations, imported);
        });
    });
}

// ---- Delivery methods -------------------------------------------------------------------------

bool ImportAvetmissThread::readDeliveryMethod(ImportBaseThread::DeliveryMethod& method,
                                              const AvetmissActivity& activity) const
{
    // Fills the key of a delivery method and answers whether the activity names one at all. The
    // two kinds of release describe it by different fields, and those of the other kind are
    // cleared, so that keys compare alike.
    method.help = com::String("");
    method.name = com::String("");
    // These releases carry one code for the whole delivery. It is always reported as a method,
    // even when the code is empty; only the later releases can answer that there is none.
    if (_option->avetmissRelease.identity() < 3) {
        method.avetmiss7 = activity.deliveryMode;
        method.internal = method.external = method.workplace = false;
        method.predominant = com::String("");
        return true;
    }
    const std::string modes = activity.deliveryModeCombination.text();
    // The modes are letters at fixed places, internal, external and workplace. "YNY" means
    // internal and workplace. A text that is too short leaves the missing places false, and
    // anything but a capital Y counts as no.
    auto flag = [&modes](size_t place) { return modes.size() > place && modes[place] == 'Y'; };
    method.avetmiss7 = com::String("");
    method.internal = flag(0);
    method.external = flag(1);
    method.workplace = flag(2);
    method.predominant = activity.predominantDeliveryMode;
    // The predominant mode decides whether a method is named; the three flags alone do not make
    // one.
    return !method.predominant.isEmpty();
}

void ImportAvetmissThread::importDeliveryMethods(com::Progress* progress)
{
    inStep("Unable to import Delivery Methods", false, [&] {
        _deliveryMethods.assign(ImportDeliveryMethods::create(command(), _option->avetmissSystem));
        walkRecords<AvetmissActivity>(*this, progress, "Unable to import Delivery Method for Module Enrolment",
                                      &ImportAvetmissThread::addActivityLines, [&](AvetmissActivity& activity) {
                                          // An activity naming no method is refused where it is
                                          // enrolled, at its field.
                                          ImportBaseThread::DeliveryMethod key;
                                          // A false answer leaves the key unused and raises no
                                          // failure in this step.
                                          if (readDeliveryMethod(key, activity))
                                              _deliveryMethods->ensure(key, command());
                                      });
    });
}

// ---- Modules and courses --------------------------------------------------------------------

namespace {

// The row of a code of the files, loaded when the database has it; a new one is marked new.
bool loadByIdentifier(fabrication::Record& row, fabrication::IdentifierValue& identifier, const com::String& code,
                      odbc::Command* command)
{
    // The code is set before the search, so that after a miss the row already carries the
    // identifier it will be saved with. A hit loads the stored values, which the caller may then
    // overwrite.
    whole(identifier).set(code);
    return row.loadByValueUsing(command, identifier);
}

// The titles of the fields the warnings of subjects and programs name (AvetmissCollection::field).
namespace moduletitles {
constexpr int SubjectFlag = 0, Name = 2, FieldOfEducation = 3, IsVet = 4, NominalHours = 5;
}
namespace coursetitles {
constexpr int Name = 1, NominalHours = 2, Recognition = 3, LevelOfEducation = 4, FieldOfEducation = 5, Anzsco = 6,
              IsVet = 7;
}

// The per-module course of a program's course that already holds the module, 0 when none.
unsigned int derivedCourseHolding(odbc::Command& query, unsigned int course, unsigned int module)
{
    // Lets a repeated import find the course it made before. Both the base course and the module
    // have to match, so the same module under two programs gives two different courses.
    odbc::Integer basedOn(static_cast<int32_t>(course)), held(static_cast<int32_t>(module)), found;
    unsigned int identity = 0;
    // The query runs on the thread's shared command, which the next user must find clear. Declared
    // after the bound variables, it is destroyed before them, so no binding outlives the variable
    // it points to.
    odbc::CommandResetting resetting(query);
    query.bindIntegerParameter(1, fabrication::InputParameter, basedOn);
    query.bindIntegerParameter(2, fabrication::InputParameter, held);
    query.bindInteger(1, found);
    // Should more than one course match, the order by identity makes the first one created win,
    // and every import makes the same choice.
    query.execute(com::String("select [Course].[_identity] from [Course] join [CourseFolderHasModule] on "
                              "[CourseFolderHasModule].[course] = [Course].[_identity] where [Course].[basedOn] = ? "
                              "and [CourseFolderHasModule].[module] = ? order by [Course].[_identity]"));
    if (query.fetch())
        identity = static_cast<unsigned int>(found.value());
    return identity;
}

// The largest identifier of three digits among the courses, 0 when none.
int32_t largestThreeDigitCourse(odbc::Command& query)
{
    // New per-module courses are numbered on from this value. The query can ask only for three
    // characters of any sort, so the test for digits is made here: of "007", "A12" and "120" the
    // answer is 120, and the next course becomes "121".
    odbc::Char<20> identifier;
    int32_t largest = 0;
    odbc::CommandResetting resetting(query);
    query.execute(com::String("select [identifier] from [Course] where [identifier] like '___'"));
    query.bindChar(1, identifier);
    while (query.fetch()) {
        const std::string text = identifier.toString().text();
        if (text.size() == 3 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
            largest = std::max(largest, std::stoi(text));
    }
    return largest;
}

}  // namespace

void ImportAvetmissThread::importModules(com::Progress* progress)
{
    inStep("Unable to import Modules", false, [&] {
        // Keyed by the row number of the module's record and filled before the courses, which find
        // the subjects of their activities in it.
        _modules.assign(ImportModules::create());
        com::Progress* items = itemsOf(progress, "Module", countOf<AvetmissModule>(*_collection));
        LinesOfCodes<AvetmissModule> codes(*this);
        eachRecord<AvetmissModule>(*_collection, [&](AvetmissModule& subject) {
            items->nextItemNamed(subject.identifier());
            if (const AvetmissModule* earlier = codes.earlierOf(subject)) {
                // Null only when the earlier line left nothing behind. A refused one is there with
                // identity 0, and the later line then shares that entry and counts as refused.
                ImportModule* module = heldUnder(*_modules, earlier->sequence);
                // A refused earlier line is held refused: this line is that line's record.
                if (module != nullptr)
                    _modules->insert(static_cast<unsigned int>(subject.sequence), module);
                count(importkind::Modules, module != nullptr && module->identity != 0);
                return;
            }
            const bool imported = carryOn(
                [&] {
                    com::AutoreleaseScope scope;
                    odbc::Transaction transaction(command());
                    RawModule row;
                    // Kept in a variable because asking for it may add a warning: a second call
                    // would list the same blanks twice.
                    const com::String code = codeOfLine(*this, subject);
                    // Remembered for the choices below: the package and the counting are given to
                    // a new module only, while name, type and field of education are taken from
                    // the files every time.
                    const bool existing = loadByIdentifier(row, row.identifier, code, command());
                    if (!existing)
                        setModulePackage(transaction, row);
                    importfieldwarnings::FieldWarnings<AvetmissModule> warnings(
                        *this, subject, _option->avetmissRelease, _option->avetmissSystem);
                    whole(row.name).set(subject.name());
                    warnings.required(subject.name(), moduletitles::Name);
                    warnings.unreadValues();
                    warnings.notKept();
                    row.isVet.storage().setBoolean(warnings.flag(subject.vetFlag, moduletitles::IsVet));
                    whole(row.type).set(subject.subjectFlag);
                    warnings.code(row.type, moduletitles::SubjectFlag);
                    whole(row.fieldOfEducation).set(subject.fieldOfEducation);
                    warnings.code(row.fieldOfEducation, moduletitles::FieldOfEducation);
                    warnings.hours(row.nominalHours, subject.nominalHoursNull, subject.nominalHours, existing,
                                   moduletitles::NominalHours);
                    // How an existing module is counted and reported is the user's.
                    if (!existing) {
                        row.countAs.setItem(CHOICE(ModuleCountAs, self));
                        row.reportAs.setItem(CHOICE(ModuleReportAs, self));
                    }
                    row.save(transaction);
                    warnings.write(transaction, CHOICE(AvetmissErrorType, module), row.identity());
                    transaction.commit();
                    if (existing)
                        noteFoundAgain();
                    // Comes after the commit like the count of rows found again, so a module that
                    // was rolled back appears in neither.
                    ImportModule* module = _modules->add(static_cast<unsigned int>(subject.sequence),
                                                         static_cast<unsigned int>(row.identity()));
                    // Code and name are kept beside the identity, so that a later failure can name
                    // the subject without reading its row again.
                    module->code = code;
                    module->name = subject.name();
                    warnings.list();
                },
                [&](com::Exception& failure) {
                    // Refused, it is held so, by its code: what names it says so.
                    _modules->addUnavailable(static_cast<unsigned int>(subject.sequence));
                    // Cannot be null: the line above has just put the entry there. The identifier
                    // as read is used, since the code for the database may be what failed.
                    ImportModule* refused = _modules->find(static_cast<unsigned int>(subject.sequence));
                    refused->code = subject.identifier();
                    refused->name = subject.name();
                    failure.add("Unable to import Module");
                    addRecordLines(failure, AvetmissModule::File, subject);
                });
            count(importkind::Modules, imported);
        });
    });
}

void ImportAvetmissThread::importRaptUnits(com::Progress* progress)
{
    inStep("Unable to import RAPT Units", false, [&] {
        // Keyed by the unit code as each line spells it, because an enrolment line has nothing
        // else to find its unit by.
        _modulesByCode.assign(ImportModulesByCode::create());
        com::Progress* items = itemsOf(progress, "Enrolment", countOf<AvetmissRAPTEnrolment>(*_collection));
        // Each line names its unit: the first line of a code makes it, and a later line that spells
        // an earlier one's code in another case is that line's unit, warned of once.
        LinesOfCodes<AvetmissRAPTEnrolment> codes(*this);
        const com::String unitCodeLine = com::String::formatted(
            " - Field: %s (field %d)", AvetmissCollection::field(AvetmissRAPTEnrolment::File, rapttitles::UnitCode),
            rapttitles::UnitCode + 1);
        eachRecord<AvetmissRAPTEnrolment>(*_collection, [&](AvetmissRAPTEnrolment& enrolment) {
            items->nextItemNamed(enrolment.unitCode);
            // A code tried already, made or refused: its lines find it so.
            if (_modulesByCode->contains(enrolment.unitCode))
                return;
            if (const AvetmissRAPTEnrolment* earlier =
                    codes.earlierOf(enrolment, enrolment.unitCode, unitCodeLine,
                                    [](const AvetmissRAPTEnrolment& line) { return line.unitCode; })) {
                // Not tested for null, because the earlier line always left an entry: it was
                // either made or marked unavailable before the walk moved on. With "abc123" first
                // and "ABC123" later, the second spelling gets an entry of its own for the same
                // module, under the first line's name.
                const ImportModule* unit = _modulesByCode->find(earlier->unitCode);
                if (unit->identity != 0)
                    _modulesByCode->addRecord(unit->identity, enrolment.unitCode, unit->name);
                else
                    _modulesByCode->addUnavailable(enrolment.unitCode);
                // One count for each spelling, since every further line with the same spelling
                // returns at the test above.
                count(importkind::Modules, unit->identity != 0);
                return;
            }
            const bool imported = carryOn(
                [&] {
                    com::AutoreleaseScope scope;
                    // Thrown inside the handler, so the blank code is listed once and then held as
                    // unavailable. Further lines without a code pass over it quietly in this step.
                    if (enrolment.unitCode.isEmpty()) {
                        e::Failure blank("The unit code is blank");
                        addPlaceLines(blank, AvetmissRAPTEnrolment::File, enrolment.lineRead, unitCodeLine);
                        throw blank;
                    }
                    odbc::Transaction transaction(command());
                    RawModule row;
                    // Kept aside until the commit. If saving the module fails, this warning about
                    // its hours is dropped with it and only the failure is listed.
                    std::optional<e::Failure> hoursWarning;
                    const com::String code = codeOfField(*this, enrolment, rapttitles::UnitCode, enrolment.unitCode);
                    // A module that exists is taken as it is, without a single value from the
                    // line; only a new one is filled in.
                    if (!loadByIdentifier(row, row.identifier, code, command())) {
                        setModulePackage(transaction, row);
                        whole(row.name).set(enrolment.unitName);
                        row.isVet.storage().setBoolean(true);
                        row.type.set(com::String("C"));
                        row.fieldOfEducation.set(com::String("120199"));
                        // A missing number is stored as 0, and the warning built below tells the
                        // user that the files did not give it.
                        row.nominalHours.storage().set(enrolment.unitHoursNull ? 0 : enrolment.unitHours);
                        if (enrolment.unitHoursNull) {
                            // The RAPT export writes a unit's hours from its enrolments' rows:
                            // said here alone.
                            e::Failure warning =
                                ImportStandIn(-1, AvetmissCollection::field(AvetmissRAPTEnrolment::File, 4),
                                              ImportStandIn::writtenNumber(0, 3),
                                              com::String("0, as the files give no unit hours"),
                                              readOf(AvetmissRAPTEnrolment::File, enrolment.lineRead, 4,
                                                     com::String::formatted(
                                                         " - Field: %s (field 5)",
                                                         AvetmissCollection::field(AvetmissRAPTEnrolment::File, 4))))
                                    .warning();
                            warning.add(" - Identifier: %s", enrolment.unitCode.text());
                            warning.add(" - Name: %s", enrolment.unitName.text());
                            hoursWarning.emplace(warning);
                        }
                        row.countAs.setItem(CHOICE(ModuleCountAs, self));
                        row.reportAs.setItem(CHOICE(ModuleReportAs, self));
                        row.save(transaction);
                    }
                    transaction.commit();
                    // Runs for a new and for an existing module alike, so both can be found by the
                    // line's code.
                    _modulesByCode->addRecord(static_cast<unsigned int>(row.identity()), enrolment.unitCode,
                                              enrolment.unitName);
                    if (hoursWarning)
                        addError(*hoursWarning);
                },
                [&](com::Exception& failure) {
                    failure.add("Unable to import RAPT Unit");
                    failure.add(" - Identifier: %s", enrolment.unitCode.text());
                    failure.add(" - Name: %s", enrolment.unitName.text());
                    addPlaceLines(failure, AvetmissRAPTEnrolment::File, enrolment.lineRead, com::String());
                });
            // Refused once: the unit is not tried again for each line that names it, and those
            // lines fail on its look-up, named by its code.
            if (!imported)
                _modulesByCode->addUnavailable(enrolment.unitCode);
            count(importkind::Modules, imported);
        });
    });
}

void ImportAvetmissThread::placeInDefaultFolder(odbc::Transaction& transaction, ImportCourse* course,
                                                ImportModule* module)
{
    // The files name no folder, so both the number and the name go in as null, and
    // placeModuleInFolder takes that as the default one. The callers run importCourseFolders on
    // the course first, within the same transaction.
    odbc::Integer none;
    none.setNull();
    odbc::Char<100> noName;
    noName.setNull();
    placeModuleInFolder(transaction, course, none, noName, module);
}

void ImportAvetmissThread::importCourses(com::Progress* progress)
{
    inStep("Unable to import Courses", false, [&] {
        _courses.assign(ImportCourses::create());
        // Only per-module courses need numbers. Taking the larger value means that a number
        // already used by this thread is never gone back on.
        if (_option->singleModuleEnrolments)
            moduleCourseNumber = std::max(moduleCourseNumber, largestThreeDigitCourse(*command()));
        com::Progress* items = itemsOf(progress, "Course", countOf<AvetmissCourse>(*_collection));
        LinesOfCodes<AvetmissCourse> codes(*this);
        eachRecord<AvetmissCourse>(*_collection, [&](AvetmissCourse& program) {
            items->nextItemNamed(program.identifier());
            // A later line of an earlier one's code places its activities' subjects in that
            // line's course, when it has one.
            const AvetmissCourse* earlier = codes.earlierOf(program);
            // Three outcomes follow. Without an earlier line the course is imported from this one.
            // With a usable earlier course this line only adds its subjects to it. With a refused
            // one the line is refused too, which the next test handles.
            ImportCourse* first = earlier != nullptr ? heldUnder(*_courses, earlier->sequence) : nullptr;
            if (earlier != nullptr && (first == nullptr || first->identity == 0)) {
                // Held as the earlier line's course is, refused.
                if (first != nullptr)
                    _courses->insert(static_cast<unsigned int>(program.sequence), first);
                count(importkind::Courses, false);
                return;
            }
            const bool imported = carryOn([&] { importCourse(program, first); },
                                          [&](com::Exception& failure) {
                                              // Held as refused: its enrolments say so, naming it.
                                              const auto key = static_cast<unsigned int>(program.sequence);
                                              _courses->addUnavailable(key);
                                              // The entry was added just above, so it is there.
                                              // Its code and name are what an enrolment's failure
                                              // can show.
                                              _courses->find(key)->code = program.identifier();
                                              _courses->find(key)->name = program.name();
                                              failure.add("Unable to import Course");
                                              addRecordLines(failure, AvetmissCourse::File, program);
                                          });
            count(importkind::Courses, imported);
        });
    });
}

// Works in two ways. With no first course the line is imported with all its values. With one, no
// value of the line is taken and only the subjects of its activities are added. Both ways then go
// on to the folders and the placing of the subjects.
void ImportAvetmissThread::importCourse(const AvetmissCourse& program, ImportCourse* first)
{
    com::AutoreleaseScope scope;
    odbc::Transaction transaction(command());
    RawCourse row;
    ImportCourse* course = first;
    bool existing = false;
    // The field warnings of this line's values: none for a later line of an earlier one's code,
    // whose values are not taken.
    importfieldwarnings::FieldWarnings<AvetmissCourse> warnings(*this, program, _option->avetmissRelease,
                                                                _option->avetmissSystem);
    if (first != nullptr) {
        // The earlier line's course, as it wrote it: the per-module courses copy it.
        row.loadUsing(command(), static_cast<int32_t>(first->identity));
    } else {
        existing = loadByIdentifier(row, row.identifier, codeOfLine(*this, program), command());
        if (!existing)
            setCoursePackage(transaction, row);
        whole(row.name).set(program.name());
        warnings.required(program.name(), coursetitles::Name);
        warnings.unreadValues();
        warnings.notKept();
        row.isVet.storage().setBoolean(warnings.flag(program.vetFlag, coursetitles::IsVet));
        whole(row.fieldOfEducation).set(program.fieldOfEducation);
        whole(row.recognition).set(program.recognitionIdentifier);
        whole(row.levelOfEducation).set(program.levelOfEducation);
        whole(row.anzsco).set(program.anzsco);
        warnings.required(program.recognitionIdentifier, coursetitles::Recognition);
        warnings.code(row.recognition, coursetitles::Recognition);
        // As the export asks them: the levels may be blank for a program recognised otherwise (13,
        // 16), never a code of none of their lists.
        const bool levelsOptional =
            program.recognitionIdentifier.equalsText("13") || program.recognitionIdentifier.equalsText("16");
        const std::pair<const fabrication::ClassificationValue*, int> levels[] = {
            {&row.levelOfEducation, coursetitles::LevelOfEducation},
            {&row.fieldOfEducation, coursetitles::FieldOfEducation},
            {&row.anzsco, coursetitles::Anzsco}};
        for (const auto& [value, title] : levels) {
            if (!levelsOptional)
                warnings.required(value->code(), title);
            warnings.code(*value, title);
        }
        warnings.hours(row.nominalHours, program.nominalHoursNull, program.nominalHours, existing,
                       coursetitles::NominalHours);
        // How an existing course is counted and reported, and its loans, are the user's.
        if (!existing) {
            row.countAs.setItem(CHOICE(CourseCountAs, self));
            row.reportAs.setItem(CHOICE(CourseReportAs, self));
            row.vetFeeHelp.storage().setBoolean(false);
        }
        row.save(transaction);
        warnings.write(transaction, CHOICE(AvetmissErrorType, course), row.identity());
        // A loose object at this stage, not yet in _courses, so that a failure before the commit
        // leaves nothing to remove from the map.
        course = ImportCourses::makeCourse(static_cast<unsigned int>(row.identity()), program.levelOfEducation);
        // Taken from the row and not from the record, so it is the code as stored, without any
        // leading blanks.
        course->code = row.identifier.string();
        course->name = program.name();
    }
    importCourseFolders(transaction, course, true);
    // The course joins the map once its row is committed, so that a course rolled back leaves
    // no identity for the enrolments to name; a later line of its code goes under its own row
    // number to the same course.
    auto committed = [&] {
        transaction.commit();
        if (existing)
            noteFoundAgain();
        _courses->insert(static_cast<unsigned int>(program.sequence), course);
        warnings.list();
    };

    // The distinct subjects of the program's activities, by their row numbers.
    std::map<int32_t, const AvetmissModule*> subjects;
    // Many activities share a subject, and keying by row number leaves one entry for each: ten
    // activities of three subjects give three. It also fixes the order, so per-module courses are
    // numbered by the order of the subjects and not of the activities.
    for (com::Contains<AvetmissCourse, AvetmissActivity>::Iterate each(&program);
         AvetmissActivity* activity = each.next();)
        if (const AvetmissModule* subject = activity->module())
            subjects.emplace(subject->sequence, subject);
    // With a single course for the program, all subjects go into its default folder within the
    // course's own transaction: either all of them are placed or the course is not stored.
    if (!_option->singleModuleEnrolments) {
        for (const auto& [rowNumber, subject] : subjects)
            placeInDefaultFolder(transaction, course, _modules->findAvailable(static_cast<unsigned int>(rowNumber)));
        committed();
        return;
    }
    // Here the program's course is committed first, because each per-module course refers to it
    // and has its own transaction. A failure at the third subject leaves the course and the first
    // two per-module courses stored.
    committed();
    for (const auto& [rowNumber, subject] : subjects) {
        // Used below without a test for null, so this relies on findAvailable giving a module or
        // throwing.
        ImportModule* module = _modules->findAvailable(static_cast<unsigned int>(rowNumber));
        odbc::Transaction own(command());
        // Kept to the commit, so that the commit writes its mark and a lost answer can be read.
        RawCourse derived;
        // The course a former import made for the module is taken again, so that an import
        // repeated makes no second one.
        unsigned int identity = derivedCourseHolding(*command(), course->identity, module->identity);
        if (identity == 0) {
            // Raised only when a course is really to be made. If its save fails the number is not
            // handed back, so a gap in the numbers is possible and no number is used twice by this
            // count.
            ++moduleCourseNumber;
            derived.basedOn.setIdentity(static_cast<int32_t>(course->identity));
            // Package, flags and classifications come from the program's row, which is why that
            // row is loaded even for a later line of an earlier code.
            derived.package.assign(row.package);
            derived.identifier.set(com::String::formatted("%03d", moduleCourseNumber));
            // A subject "Safety" with the code ABC1 in the program XYZ9 becomes "Safety (ABC1 in
            // XYZ9)", which keeps courses of one subject under different programs apart.
            derived.name.set(com::String::formatted("%s (%s in %s)", subject->name().text(),
                                                    subject->identifier().text(), program.identifier().text()));
            derived.isVet.assign(row.isVet);
            derived.fieldOfEducation.assign(row.fieldOfEducation);
            derived.anzsco.assign(row.anzsco);
            derived.recognition.set(com::String("14"));
            derived.levelOfEducation.set(com::String("991"));
            // The subject's hours the files give none of are its own warning.
            derived.nominalHours.storage().set(subject->nominalHoursNull ? 0 : subject->nominalHours);
            derived.countAs.setItem(CHOICE(CourseCountAs, nothing));
            derived.reportAs.setItem(CHOICE(CourseReportAs, basedOnNoCompletion));
            derived.vetFeeHelp.storage().setBoolean(false);
            derived.save(own);
            identity = static_cast<unsigned int>(derived.identity());
        }
        // The program's course maps the per-module course once its row is committed, as the
        // program's course joins the courses: what names one rolled back fails on its look-up.
        ImportCourse* perModule = ImportCourses::makeCourse(identity, com::String("991"));
        // Done for a course found again as well as for a new one: the object is new in either case
        // and has no folders until they are read or made here.
        importCourseFolders(own, perModule, true);
        placeInDefaultFolder(own, perModule, module);
        own.commit();
        // Keyed by the subject's row number, the same key as in _modules, so an activity reaches
        // its per-module course through its program and its module.
        course->derivedCourses()->insert(static_cast<unsigned int>(rowNumber), perModule);
    }
}

// RAPT lines name no course of their own, so all of them share one, found by the identifier
// "RAPT". The first import makes it; later ones use the row as it stands and only add units.
void ImportAvetmissThread::importRaptCourse(com::Progress*)
{
    inStep("Unable to import RAPT Course", false, [&] {
        _courses.assign(ImportCourses::create());
        odbc::Transaction transaction(command());
        RawCourse row;
        if (!loadByIdentifier(row, row.identifier, com::String("RAPT"), command())) {
            setCoursePackage(transaction, row);
            row.name.set(com::String("Imported RAPT Enrolments"));
            row.isVet.storage().setBoolean(true);
            row.fieldOfEducation.set(com::String("1201"));
            row.recognition.set(com::String("14"));
            row.levelOfEducation.set(com::String("511"));
            row.anzsco.set(com::String("GEN19"));
            // The course carries no hours of its own; the column takes no null.
            row.nominalHours.storage().set(0);
            row.countAs.setItem(CHOICE(CourseCountAs, nothing));
            row.reportAs.setItem(CHOICE(CourseReportAs, blank));
            row.vetFeeHelp.storage().setBoolean(false);
            row.save(transaction);
        }
        // Held under row number 0, as there is no course record in the files whose number it could
        // take.
        ImportCourse* course = _courses->add(0u, static_cast<unsigned int>(row.identity()), com::String("511"));
        importCourseFolders(transaction, course, true);
        // Depends on importRaptUnits having run. Without its map the course is still made, only
        // with no units placed in it.
        if (_modulesByCode) {
            com::String code;
            ImportModule* module = nullptr;
            // Refused units are in the map with identity 0 and have no row to place, so they are
            // passed over. The rest are placed in the same transaction as the course.
            for (adt::SortedMap<com::String, ImportModule>::Iterate each(_modulesByCode); each.next(code, module);)
                if (module->identity != 0)
                    placeInDefaultFolder(transaction, course, module);
        }
        transaction.commit();
        // Set after the commit, so the member stays empty if the course or the placing of a unit
        // failed.
        _raptCourse.assign(course);
    });
}

void ImportAvetmissThread::importShortCourses(com::Progress* progress)
{
    inStep("Unable to import short courses", false, [&] {
        _shortCourses.assign(ImportCourses::create());
        // Has to come before the walk, which adds to the same map.
        loadSingleModuleCourses(_shortCourses);
        walkRecords<AvetmissActivity>(
            *this, progress, "Unable to import short course", &ImportAvetmissThread::addActivityLines,
            [&](AvetmissActivity& activity) {
                // Only activities outside a program concern this step. They show it either by
                // having no course at all or by a course with a blank identifier, and both have to
                // be tested.
                const AvetmissCourse* program = activity.course();
                if (program != nullptr && !program->identifier().isEmpty())
                    return;
                const AvetmissModule* subject = activity.module();
                if (subject == nullptr)
                    throw e::Failure("Module not found!");
                ImportModule* module = _modules->findAvailable(static_cast<unsigned int>(subject->sequence));
                try {
                    // Called for every such activity, so the same module may come up many times.
                    // Missing hours go in as 0.
                    makeSingleModuleCourse(_shortCourses, subject->identifier(), subject->name(),
                                           subject->nominalHoursNull ? 0 : subject->nominalHours, module);
                } catch (com::Exception&) {
                    // Held as refused: the module's enrolments outside a program say so.
                    _shortCourses->addUnavailable(module->identity);
                    _shortCourses->find(module->identity)->code =
                        com::String::formatted("the single-module course of %s", subject->identifier().text());
                    // Thrown on so that walkRecords lists the failure with the lines of this
                    // activity; the entry made above stays in the map.
                    throw;
                }
            });
    });
}
