/*
 * Runs the shared part of an import: it takes the import lock, reads rows from a source database,
 * tallies what was imported or refused, and collects failures as traces. prepare() must come
 * first, since it makes the command that holds the lock and carries the user's write rights;
 * finish() gives the lock back through that same command. Failures pass through addError(), which
 * treats a lost connection as the end of the run and any other failure as one more entry in the
 * list. The nested Database opens the source, directly or through a scratch copy, and drops the
 * copy on closing.
 */
#include "Import/ImportBaseThread.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "Application/Application.h"
#include "Application/UserWriteRights.h"
#include "Import/AccessFileCopy.h"
#include "Import/ImportEnrolment.h"
#include "Import/ImportLock.h"
#include "Import/ImportMaps.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcCommandResetting.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/raw/RawMark.h"
#include "recordclasses/raw/RawMarkQuery.h"
#include "records/NamesValue.h"
#include "records/SuburbValue.h"
#include "shell/FrameworkApplication.h"
#include "system/comApplication.h"
#include "system/comProgress.h"
#include "toolkit/qvPageController.h"
#include "values/comCalendar.h"
#include "values/comState.h"

namespace {

// Countries of an address kept unchecked: the classification's "not stated" overseas code.
constexpr const char* UncheckedAddressCountry = "0001";
// A floor under latestYear(), which moves on by itself only once the next calendar year passes
// this value.
constexpr int LatestYearAtLeast = 2030;

com::Critical* importApplicationLock() { return &com::Application::singleton()->critical(); }

// Guards the opener below. Both are statics inside functions, so they are built on first use
// whatever the order in which other statics start.
std::mutex& importOpenerLock()
{
    static std::mutex lock;
    return lock;
}

// Empty until installOpener() puts something in; openFile() takes an empty opener to mean the
// ordinary way of opening. Touch it only while holding importOpenerLock().
ImportBaseThread::Database::Opener& installedImportOpener()
{
    static ImportBaseThread::Database::Opener opener;
    return opener;
}

odbc::Database* openImportFileThroughAccess(com::Critical* critical, const file::Path& file)
{
    return odbc::Database::openAccess(critical, file.text(), "", "");
}

// Debian has no Access driver: without one the file is read with mdbtools into a scratch copy.
odbc::Database* openImportFile(com::Critical* critical, const file::Path& file, const char* source,
                               const std::vector<std::string>& tables, std::function<void()>& discard)
{
    // With a driver present the source file itself is opened and discard is left as it was, so
    // close() has no copy to drop.
    if (AccessFileCopy::hasAccessDriver())
        return openImportFileThroughAccess(critical, file);
    return AccessFileCopy::open(critical, file, source, tables, discard);
}

// Clears the failure first, so a caller may pass the same object for one check after another. The
// format must hold exactly one %s, for the caption. The day comes first: 5 March 2031 is written
// as 05/03/2031.
void writeImportDateLine(e::Failure& failure, const char* format, const char* caption, const odbc::Date& date)
{
    failure.clear();
    failure.add(format, caption);
    failure.add(" - Date: %02d/%02d/%04d", date.day(), date.month(), date.year());
}

}  // namespace

ImportTally* ImportTally::create() { return com::autorelease(new ImportTally()); }

// Adds records to one of three sums of a kind. A refusal outranks foundAgain: with imported false
// the records go to notImported whatever foundAgain says. A kind is entered when first counted, so
// the list keeps the order in which kinds first appeared.
void ImportTally::count(const char* kind, bool imported, int records, bool foundAgain)
{
    auto found = std::find_if(_kinds.begin(), _kinds.end(), [&](const Kind& each) { return each.name == kind; });
    if (found == _kinds.end())
        found = _kinds.insert(_kinds.end(), Kind{kind});
    (!imported ? found->notImported : foundAgain ? found->foundAgain : found->imported) += records;
}

void ImportTally::refuseWhole(const com::String& what)
{
    // Two steps that fail alike are one line.
    for (const com::String& refused : _refusedWhole)
        if (refused.equals(what))
            return;
    _refusedWhole.push_back(what);
}

// Answers a copy. A kind that was never counted comes back with its name alone and is not entered
// in the tally.
ImportTally::Kind ImportTally::of(const char* kind) const
{
    for (const Kind& each : _kinds)
        if (each.name == kind)
            return each;
    return Kind{kind};
}

ImportBaseThread::ImportBaseThread(qv::Page* page) : qv::Thread(page)
{
    // Made on the GUI thread, where the rights are read; a test of a thread without the
    // application object writes unasked.
    if (dynamic_cast<Application*>(com::Application::singleton()) != nullptr)
        _rights = UserWriteRights::ofSignedIn();
}

ImportBaseThread::~ImportBaseThread()
{
    // The lock must go before the commands: finish() releases it through _command and does nothing
    // once that is cleared.
    finish();
    dropCommands();
}

void ImportBaseThread::dealloc()
{
    finish();
    dropCommands();
    _rights.clear();
    _courseFolderIdentities.clear();
    _courseFoldersByName.clear();
    _errors.clear();
    _tally.clear();
    _registerQualification.clear();
    _registerUnit.clear();
    qv::Thread::dealloc();
}

// The rights objects were built on references to the commands, so they go before the commands they
// refer to.
void ImportBaseThread::dropCommands()
{
    _commandRights.reset();
    _secondCommandRights.reset();
    _command.clear();
    _secondCommand.clear();
}

// Leaves the thread holding the import lock and a fresh command, or throws with neither. A second
// run on the same thread is allowed, because whatever the last one held is given back first.
void ImportBaseThread::prepare()
{
    finish();
    dropCommands();
    _sourceFolder = file::Path();
    odbc::Database* database = framework::FrameworkApplication::singleton()->database();
    COM_ASSERT(database);
    {
        // Held here alone, so that a refused run lets its connection go at once.
        com::AutoreleaseScope scope;
        _command = database->alterCommandForRun();
    }
    ImportLock::Holder running;
    try {
        // When another import holds the lock, take() answers false and running describes the
        // holder for the refusal thrown below.
        _locked = ImportLock::take(*_command, ImportLock::describe(importTitle()), running);
    } catch (...) {
        // _locked is still false here, as finish() left it, so only the command has to be let go.
        dropCommands();
        throw;
    }
    if (!_locked) {
        dropCommands();
        throw ImportLock::refusal(running);
    }
    // Put on only once the lock is held. Without _rights the command is used as it is.
    if (_rights)
        _commandRights.emplace(*_command, *_rights);
}

// May be called any number of times: after the first, _locked is false and nothing is released
// again.
void ImportBaseThread::finish()
{
    if (_locked && _command)
        ImportLock::release(*_command);
    _locked = false;
}

com::String ImportBaseThread::importTitle() const { return com::String("an import"); }

// Made on first use and kept until dropCommands(). It gets the same rights as the first command,
// but the import lock stays with the first alone.
odbc::Command* ImportBaseThread::secondCommand()
{
    if (!_secondCommand) {
        com::AutoreleaseScope scope;
        _secondCommand = framework::FrameworkApplication::singleton()->database()->alterCommandForRun();
        if (_rights)
            _secondCommandRights.emplace(*_secondCommand, *_rights);
    }
    return _secondCommand;
}

// The list must be set before the first addError(), which asserts that it is there.
void ImportBaseThread::setErrors(adt::List<e::Trace>* errors)
{
    if (errors == nullptr)
        throw e::Assertion("errors", __FILE__, __LINE__);
    _errors = errors;
}

// Lists a failure, or ends the run if it is a lost connection. Only the first loss is listed;
// after it _connectionLost makes each later call return at once, so one broken connection does not
// fill the list with its consequences.
void ImportBaseThread::addError(const com::Exception& exception)
{
    COM_ASSERT(_errors);
    // What fails while the run ends after a lost connection is that loss again (or the stop).
    if (_connectionLost)
        return;
    // A commit that lost its answer is read again first, so that its lines say what the read found.
    if (const auto* unknown = dynamic_cast<const e::CommitOutcomeUnknown*>(&exception))
        settle(*unknown);
    const auto* lost = dynamic_cast<const e::LostConnection*>(&exception);
    // An ordinary failure costs only what it was raised for: it is listed and the run goes on.
    if (lost == nullptr) {
        _errors->append(exception.trace());
        return;
    }
    _connectionLost = true;
    _lostToTheStop = lost->endedByStop();
    // The window's reads after the run would wait for the server as long.
    if (lost->unansweredFor() > 0 && _tally)
        _tally->noteUnanswered(_lostToTheStop);
    _errors->append(e::Trace::createWithNext(
        com::String(_lostToTheStop ? "The import was cancelled while it waited for the database"
                                   : "The import stopped: the connection to the database was lost"),
        exception.trace()));
    // Comes last, when the loss is already in the list and _lostToTheStop tells a cancelled run
    // from a broken one.
    terminate();
}

// Asks through the application's database, not through the run's own command, whose connection is
// the one that was lost. True means the commit proved to be stored; false covers both not stored
// and not known.
bool ImportBaseThread::settle(const e::CommitOutcomeUnknown& unknown)
{
    odbc::UnsettledCommit* commit = unknown.commit();
    odbc::Database* database = framework::FrameworkApplication::singleton()->database();
    if (commit == nullptr || database == nullptr)
        return false;
    try {
        return commit->settle(*database);
    } catch (com::Exception&) {
        // Still out of reach, or still being stored: it stays the loss it is, maybe stored.
        return false;
    }
}

// Watches the commits of one record. When a commit loses its answer the callback reads it again,
// and if it was stored keeps a copy of the loss and answers true. The callback holds this object's
// address, so the object must stay where it was built.
ImportBaseThread::OwnCommits::OwnCommits(ImportBaseThread& thread)
    : _thread(thread), _settling([this](e::CommitOutcomeUnknown& unknown) {
          if (!_thread.settle(unknown))
              return false;
          // Only the first stored loss is kept; ended() reports one loss per record.
          if (!_stored)
              _stored.emplace(unknown);
          return true;
      })
{}

// For a record that failed after one of its commits was found stored: the failure then says that
// part of the record is in the database.
void ImportBaseThread::OwnCommits::failed(com::Exception& failure) const
{
    if (_stored)
        failure.add("Stored in part: a commit of the record whose connection was lost was stored (read again once "
                    "the connection was back), and the rest of the record was not imported");
}

// Reports the loss that was kept back while the record was being saved. Since it goes through
// addError() as a lost connection, the run ends here even though the record itself was stored.
void ImportBaseThread::OwnCommits::ended()
{
    if (!_stored)
        return;
    // Copied out first, because the reset destroys the kept one; the reset also makes a second
    // call do nothing.
    e::CommitOutcomeUnknown loss(*_stored);
    _stored.reset();
    loss.beginContext();
    loss.add("The record being saved was stored: read again once the connection was back");
    _thread.addError(loss);
}

void ImportBaseThread::setTally(ImportTally* tally) { _tally = tally; }

// Hands back imported unchanged, so a caller can count and return the result in one statement.
bool ImportBaseThread::count(const char* kind, bool imported, int records)
{
    // The mark holds for one count only. It is taken down even without a tally or with no records,
    // so it cannot leak into the next kind counted.
    const bool foundAgain = std::exchange(_foundAgain, false);
    if (_tally && records > 0)
        _tally->count(kind, imported, records, foundAgain);
    return imported;
}

void ImportBaseThread::refuseWhole(const com::String& what)
{
    if (_tally)
        _tally->refuseWhole(what);
}

// Counts one enrolment and its module enrolments. With 5 modules of which 2 were held already, a
// saved enrolment adds 2 to found again and 3 to imported; if it was not saved, found is 0 and all
// 5 go to not imported.
void ImportBaseThread::countEnrolment(const ImportEnrolment& enrolment, bool saved)
{
    // An enrolment merged into the one that exists is found again, as are the module enrolments it
    // held already; the others it made are new.
    const int found = saved ? enrolment.modulesFoundAgain() : 0;
    _foundAgain = saved && enrolment.foundAgain();
    count(importkind::Enrolments, saved);
    if (found > 0) {
        _foundAgain = true;
        count(importkind::ModuleEnrolments, saved, found);
    }
    // If every module was found again this counts 0 records, which count() leaves out of the
    // tally.
    count(importkind::ModuleEnrolments, saved, enrolment.count() - found);
    if (saved)
        listStandIns(enrolment);
}

void ImportBaseThread::listStandIns(const ImportEnrolment& enrolment)
{
    for (const ImportStandIn* standIn : ImportStandIn::settled(enrolment.standIns)) {
        e::Failure warning = standIn->warning();
        printEnrolmentContext(warning, enrolment, nullptr);
        addError(warning);
    }
    ImportEnrolment::ModuleEnrolments::Iterate each(&enrolment);
    while (const ImportModuleEnrolment* module = each.next()) {
        for (const ImportStandIn* standIn : ImportStandIn::settled(module->standIns)) {
            e::Failure warning = standIn->warning();
            printEnrolmentContext(warning, enrolment, module);
            addError(warning);
        }
        for (const e::Failure& warning : module->warnings)
            addError(warning);
    }
}

// Refuses a single module enrolment: the failure is listed with its context and counted as one not
// imported, without throwing, so the caller can go on with the rest.
void ImportBaseThread::refuseModuleEnrolmentAlone(e::Failure& failure, const ImportEnrolment& enrolment,
                                                  const ImportModuleEnrolment& module)
{
    failure.beginContext();
    failure.add("Unable to import Module Enrolment");
    printEnrolmentContext(failure, enrolment, &module);
    addError(failure);
    count(importkind::ModuleEnrolments, false);
}

// Runs body once for each row the command yields. Body's failures go to carryOn() together with
// describe; a failure of the fetch itself, other than a cut value, leaves the loop and reaches the
// caller.
void ImportBaseThread::eachRow(odbc::Command* command, const std::function<void()>& body,
                               const std::function<void(com::Exception&)>& describe)
{
    odbc::CommandResetting resetting(*command);
    for (;;) {
        // One scope per row, so objects autoreleased by a row are let go before the next and do
        // not pile up over a long table.
        com::AutoreleaseScope scope;
        // A row holding a value its buffer could not take whole is fetched all the same: it fails
        // as that row, named as any row is, and the rows after it follow.
        std::optional<e::Truncated> cut;
        bool fetched = false;
        try {
            fetched = command->fetch();
        } catch (e::Truncated& failure) {
            cut.emplace(failure);
            fetched = true;
        }
        if (!fetched)
            break;
        checkTerminated();
        // The kept failure is thrown again inside carryOn(), in place of body, so that a cut row
        // takes the same path as a row whose body failed and body never sees the shortened value.
        if (cut)
            carryOn([&] { throw *cut; }, describe);
        else
            carryOn(body, describe);
    }
}

// Adds a line saying what was being read and passes the same exception on. The command is reset
// first, and quietly, so that trouble in resetting does not replace the real failure.
void ImportBaseThread::readOn(odbc::Command* command, const char* line, const std::function<void()>& body)
{
    try {
        body();
    } catch (com::Exception& failure) {
        command->resetQuietly();
        failure.beginContext();
        failure.add("%s", line);
        throw;
    }
}

// Runs a statement that answers one whole number in its first column, a count or a largest key. No
// row at all is a failure, while a row holding NULL is 0.
int32_t ImportBaseThread::countRows(odbc::Command* command, const char* sql, const char* source, const char* table)
{
    odbc::Integer count;
    command->reset();
    command->execute(com::String(sql));
    command->bindInteger(1, count);
    if (!command->fetch()) {
        command->resetQuietly();
        throw e::Failure(com::String::formatted("The %s answered no count for %s", source, table).cString());
    }
    command->reset();
    // The largest key of an empty table is NULL: none.
    return count.isNull() ? 0 : count.value();
}

// Lets callers report progress without testing for null each time.
com::Progress* ImportBaseThread::progressOrNowhere(com::Progress* progress)
{
    return progress != nullptr ? progress : com::ProgressBlackHole::progress();
}

// The last year accepted, at least one year ahead of today. In 2026 the answer is 2030, the floor;
// in 2031 it is 2032.
int ImportBaseThread::latestYear()
{
    com::Calendar today;
    today.setNow();
    return std::max(LatestYearAtLeast, int(today.year) + 1);
}

// True means the year was refused and failure holds the reason; false means it may be used. NULL
// passes, as a year not given, but an empty text is refused.
bool ImportBaseThread::checkYear(e::Failure& failure, const odbc::CharT& year, const char* caption)
{
    if (year.isNull())
        return false;
    const com::String text = year.toString();
    // At most nine digits: the largest, 999999999, still fits an int, so atoi() below cannot
    // overflow.
    bool whole = text.length() > 0 && text.length() <= 9;
    for (int i = 0; whole && i < text.length(); ++i)
        whole = std::isdigit(static_cast<unsigned char>(text.text()[i])) != 0;
    if (!whole) {
        failure.clear();
        failure.add("Invalid %s", caption);
        failure.add(" - Year: %s", text.text());
        return true;
    }
    const int number = std::atoi(text.text());
    if (number >= EarliestYear && number <= latestYear())
        return false;
    failure.clear();
    failure.add(number < EarliestYear ? "Invalid %s in the past" : "Invalid %s in the future", caption);
    failure.add(" - Year: %04d", number);
    return true;
}

// Answers as checkYear() does, with NULL passing. The year is tested first, so that a date out of
// range is named as past or future and not merely as invalid.
bool ImportBaseThread::checkDate(e::Failure& failure, const odbc::Date& date, const char* caption)
{
    if (date.isNull())
        return false;
    if (date.year() < EarliestYear) {
        writeImportDateLine(failure, "Invalid %s in the past", caption, date);
        return true;
    }
    if (date.year() > latestYear()) {
        writeImportDateLine(failure, "Invalid %s in the future", caption, date);
        return true;
    }
    // The conversion is tried only to see whether it throws: a date with an acceptable year may
    // still be one that cannot be converted.
    try {
        (void)date.toFileTime();
        return false;
    } catch (com::Exception&) {
        writeImportDateLine(failure, "Invalid %s", caption, date);
        return true;
    }
}

// Compares characters, not a number, so leading zeros count: "0800" passes, "800" and "80 0" do
// not.
bool ImportBaseThread::isFourDigits(const com::String& text)
{
    if (text.length() != 4)
        return false;
    for (int i = 0; i < 4; ++i)
        if (text.text()[i] < '0' || text.text()[i] > '9')
            return false;
    return true;
}

// Keeps an address that could not be verified by turning it into an overseas one. The address as
// read is listed first, because the suburb and state are then overwritten. Suburb "Kyoto" with
// postcode "6000" becomes the suburb "Kyoto 6000"; the postcode field is left alone.
void ImportBaseThread::keepAddressUnchecked(fabrication::AddressValue& address, e::Failure& failure)
{
    const com::String suburb = address.suburb.string();
    const com::String postcode = address.postcode.string();
    failure.add(" - Address: %s", address.street1.string().text());
    failure.add(" - Suburb: %s", suburb.text());
    failure.add(" - Postcode: %s", postcode.text());
    addError(failure);
    address.suburb.set(com::String::formatted("%s %s", suburb.text(), postcode.text()));
    address.state.set(com::State(com::State::Overseas));
    address.country.set(UncheckedAddressCountry);
}

// Drops the blanks before a code and lists a warning, to which place adds where the code was read.
// "  AB1" becomes "AB1". A code without leading blanks, or made of blanks alone, is returned as it
// came and without a warning.
com::String ImportBaseThread::codeFromItsFirstColumn(const com::String& code,
                                                     const std::function<void(e::Failure&)>& place)
{
    const com::String imported = withoutLeadingBlanks(code);
    if (imported.length() == code.length() || imported.isEmpty())
        return code;
    e::Failure warning("Warning: Imported without the blanks its code began with, as the national files write a "
                       "code from its first column");
    warning.add(" - Code as read: \"%s\"", code.text());
    warning.add(" - Code imported: \"%s\"", imported.text());
    place(warning);
    addError(warning);
    return imported;
}

// Only the space character counts as a blank; tabs stay, and so do blanks inside or after the
// code.
com::String ImportBaseThread::withoutLeadingBlanks(const com::String& code)
{
    int blanks = 0;
    while (blanks < code.length() && code.text()[blanks] == ' ')
        ++blanks;
    return blanks == 0 ? code : com::String(code.text() + blanks);
}

// Made when first asked for and then shared by later callers until dealloc(), as are the three
// objects after it.
ImportIdentities* ImportBaseThread::courseFolderIdentities()
{
    if (!_courseFolderIdentities)
        _courseFolderIdentities = ImportIdentities::create("Course Folder");
    return _courseFolderIdentities;
}

adt::SortedMap<com::String, unsigned int>* ImportBaseThread::courseFoldersByName()
{
    if (!_courseFoldersByName)
        _courseFoldersByName.adopt(new adt::SortedMap<com::String, unsigned int>());
    return _courseFoldersByName;
}

fabrication::TgaQualification* ImportBaseThread::registerQualification()
{
    if (!_registerQualification)
        _registerQualification = fabrication::TgaQualification::create();
    return _registerQualification;
}

fabrication::TgaUnit* ImportBaseThread::registerUnit()
{
    if (!_registerUnit)
        _registerUnit = fabrication::TgaUnit::create();
    return _registerUnit;
}

// Returns the opener that was installed before, so the caller can put it back afterwards.
ImportBaseThread::Database::Opener ImportBaseThread::Database::installOpener(Opener opener)
{
    std::lock_guard<std::mutex> guard(importOpenerLock());
    Opener previous = std::move(installedImportOpener());
    installedImportOpener() = std::move(opener);
    return previous;
}

ImportBaseThread::Database::Database(ImportBaseThread* thread) : _thread(thread)
{
    if (thread == nullptr)
        throw e::Assertion("thread", __FILE__, __LINE__);
}

ImportBaseThread::Database::~Database() { close(); }

// Turns a path as read into one for this system, with backslashes made slashes. With a folder,
// "sub\a.mdb" against "/data" gives "/data/sub/a.mdb"; with an empty folder the path is taken as
// given, and none of the checks below apply.
file::Path ImportBaseThread::Database::resolve(const file::Path& folder, const com::String& path)
{
    std::string given = path.text();
    for (char& c : given)
        if (c == '\\')
            c = '/';
    if (folder.isEmpty())
        return file::Path(com::String(given.c_str()));
    // Another system's path text must stay inside the folder it is read against.
    const bool absolute = !given.empty() && given[0] == '/';
    const bool drive = given.size() >= 2 && given[1] == ':' && std::isalpha(static_cast<unsigned char>(given[0]));
    // Depth counts the folders below the start. "a/../b" goes 1, 0, 1 and passes; "a/../../b" goes
    // 1, 0, -1 and is refused, even though it ends on a name. Empty parts and "." do not count.
    int depth = 0;
    bool climbs = false;
    std::vector<std::string> parts;
    for (std::size_t start = 0; start <= given.size();) {
        std::size_t end = given.find('/', start);
        if (end == std::string::npos)
            end = given.size();
        const std::string part = given.substr(start, end - start);
        if (part == "..")
            climbs = climbs || --depth < 0;
        else if (!part.empty() && part != ".")
            ++depth;
        start = end + 1;
    }
    if (absolute || drive || climbs)
        throw e::Failure("The file lies outside the source folder");
    std::string joined = folder.text();
    for (char& c : joined)
        if (c == '\\')
            c = '/';
    // The folder is known not to be empty here, so back() has a character to look at.
    if (joined.back() != '/')
        joined += '/';
    joined += given;
    return file::Path(com::String(joined.c_str()));
}

// Opens the source file and makes its first command. For a file that may need a scratch copy,
// copyTables() must have been called before. A refusal by resolve() is raised inside the try as
// well, so it too names the file.
void ImportBaseThread::Database::openFile(const com::String& path)
{
    close();
    try {
        const file::Path file = resolve(_thread->sourceFolder(), path);
        Opener opener;
        {
            // The opener is copied under the lock and called outside it, so a slow opening does
            // not hold up installOpener().
            std::lock_guard<std::mutex> guard(importOpenerLock());
            opener = installedImportOpener();
        }
        com::Critical* critical = importApplicationLock();
        _database = opener ? opener(critical, file) : openImportFile(critical, file, _source, _tables, _discard);
        _command = _database->queryCommand();
    } catch (com::Exception& exception) {
        // Drops whatever was made before the failure, including a scratch copy, so a failed
        // opening leaves the object closed.
        close();
        exception.beginContext();
        exception.add("Unable to open Vanto database");
        exception.add(" - File: %s", path.text());
        throw;
    }
}

void ImportBaseThread::Database::openVettrak()
{
    close();
    try {
        _database = odbc::Database::openConnectionString(importApplicationLock(), com::String("VETtrak"),
                                                         com::String(""), com::String(""));
        _command = _database->queryCommand();
    } catch (com::Exception& exception) {
        close();
        exception.beginContext();
        exception.add("Unable to open VETtrak database");
        throw;
    }
}

// Needs an open source. Made on first use, it lets a caller read a second result while the first
// command is still on its rows.
odbc::Command* ImportBaseThread::Database::secondCommand()
{
    COM_ASSERT(_database);
    if (!_secondCommand)
        _secondCommand = _database->queryCommand();
    return _secondCommand;
}

// Only remembers what a scratch copy should hold; nothing is copied until openFile(). close()
// keeps these, so a reopening uses them again.
void ImportBaseThread::Database::copyTables(const char* source, std::vector<std::string> tables)
{
    _source = source;
    _tables = std::move(tables);
}

// Commands go before the database they came from, and the copy is dropped only after the database
// on it is closed. Called before each opening, after a failed one and by the destructor, so it
// must bear being called with nothing open.
void ImportBaseThread::Database::close()
{
    _command.clear();
    _secondCommand.clear();
    _database.clear();
    if (std::function<void()> discard = std::move(_discard)) {
        // A moved-from function need not be empty; clearing it makes sure the same copy is not
        // dropped twice.
        _discard = nullptr;
        // A copy that cannot be dropped now is a left-over the next copy drops.
        try {
            discard();
        } catch (com::Exception&) {
        }
    }
}

void ImportBaseThread::addRowLines(com::Exception& failure, const char* system, const char* table,
                                   const odbc::Integer& key)
{
    if (key.isNull())
        failure.add(" - Row: of the %s table %s, its key NULL", system, table);
    else
        failure.add(" - Row: %d of the %s table %s", static_cast<int>(key.value()), system, table);
}

// Adds to a failure the lines that name its enrolment, leaving out what the source did not give.
// With a module it names that module; with nullptr it stands for the whole enrolment and gives the
// source lines of its modules instead.
void ImportBaseThread::printEnrolmentContext(com::Exception& exception, const ImportEnrolment& enrolment,
                                             const ImportModuleEnrolment* module)
{
    // A source's own numbers where it has them (another system's rows); the AVETMISS files have
    // none, and a "# 0" would name nothing.
    if (!enrolment.enrolmentNumber.isNull())
        exception.add(" - Enrolment: # %d", enrolment.enrolmentNumber.value());
    if (module != nullptr && !module->moduleEnrolmentNumber.isNull())
        exception.add(" - Module Enrolment: # %d", module->moduleEnrolmentNumber.value());
    if (!enrolment.studentNumber.isNull())
        exception.add(" - Student: # %d", enrolment.studentNumber.value());
    if (ImportStudent* student = enrolment.student.get()) {
        exception.add(" - Student Identifier: %s", student->studentIdentifier.text());
        exception.add(" - Student Name: %s", student->studentName.text());
    }
    if (!enrolment.attemptNumber.isNull())
        exception.add(" - Attempt: # %d", enrolment.attemptNumber.value());
    if (!enrolment.courseNumber.isNull())
        exception.add(" - Course: # %d", enrolment.courseNumber.value());
    if (ImportCourse* course = enrolment.course()) {
        exception.add(" - Course Code: %s", course->code.text());
        exception.add(" - Course Name: %s", course->name.text());
    }
    if (module == nullptr) {
        // Where a source of lines read them: the lines of its module enrolments.
        com::String file, lines;
        ImportEnrolment::ModuleEnrolments::Iterate each(&enrolment);
        while (const ImportModuleEnrolment* held = each.next()) {
            // A line number of 0 or less means that the module was not read from a line.
            if (held->sourceLine <= 0)
                continue;
            if (file.isEmpty())
                file = held->sourceFile;
            lines.append(com::String::formatted("%s%d", lines.isEmpty() ? "" : ", ", int(held->sourceLine)));
        }
        if (!lines.isEmpty()) {
            exception.add(" - File: %s", file.text());
            exception.add(lines.contains(',') ? " - Lines: %s" : " - Line: %s", lines.text());
        }
        return;
    }
    if (!module->moduleNumber.isNull())
        exception.add(" - Module: # %d", module->moduleNumber.value());
    if (ImportModule* found = module->module.get()) {
        exception.add(" - Module Code: %s", found->code.text());
        exception.add(" - Module Name: %s", found->name.text());
    }
}

// Finds the mark of this type or creates it, so that a second import uses the one already there.
// It runs on _command and so needs prepare() first. A failure is listed and the import goes on
// without the mark.
void ImportBaseThread::setupRplUnderway(ImportMarks* marks)
{
    try {
        odbc::Transaction transaction(_command.get());
        RawMarkQuery query;
        query.type.whereEquals(CHOICE(MarkType, rplAssessmentUnderway));
        query.selectInTransaction(transaction, 1);
        // An identity of 0 stands for no such mark found.
        int32_t identity = 0;
        if (query.fetch())
            identity = query.identity();
        query.close();
        if (identity == 0) {
            RawMark mark;
            mark.name.set(com::String("RPL Underway"));
            mark.code.set(com::String("RAU"));
            mark.outcome.set(com::String("52"));
            mark.isSuccess.storage().setBoolean(false);
            mark.type.setItem(CHOICE(MarkType, rplAssessmentUnderway));
            mark.save(transaction);
            identity = mark.identity();
        }
        transaction.commit();
        // The map and rplUnderwayMark are filled only after the commit, so neither can name a mark
        // that was rolled back.
        marks->addRplUnderway(static_cast<unsigned int>(identity));
        // A stop is passed on and not listed as an error, which is why it is caught ahead of the
        // general handler.
        rplUnderwayMark = static_cast<uint32_t>(identity);
    } catch (e::ThreadTerminated&) {
        throw;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to setup RPL Underway");
        addError(failure);
    }
}
