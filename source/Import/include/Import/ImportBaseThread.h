// The worker every whole-data-set import derives from: its write commands on the program's
// database, its error list and the way an import records a failure and goes on, the checks of
// imported years and dates, the keeping of an address the postcode listing refused, and the
// connection to another system's database (a file of the older edition or the "VETtrak" data
// source).
//
// Record and carry on: a run is a sequence of steps, each record of a step runs inside its own
// handler (`carryOn`). A record that fails gets its context lines (what failed, the record's
// identifying lines), is added to the error list and the step goes on; a stop request
// (e::ThreadTerminated) passes through, so the run ends with no entry for it. A step that fails
// as a whole is recorded the same way and the run goes on with the next step.
//
// A lost connection (to the program's database or to the source's) is the one failure that ends a
// run at once: every record after it would fail the same way. It is listed once, with the lines of
// the record it met, and the run stops as at a stop request; what was committed before it stays,
// counted as imported. A commit that lost its answer is read again at once (OwnCommits): found
// stored, the record's body goes on after it as after an answered one, so that the record is
// counted imported only where its body then went through, and said to be stored in part where it
// met the lost connection again. Runs end it without a failure of the thread, so the page shows
// its end.
//
// A run writes in the name of the signed-in user: the rights the user had when the thread was made
// are bound to its write commands, so that each record it writes asks the right to add it (a new
// one), or to edit it (one it changes), before it is written, whatever the step; a refusal is the
// record's failure, listed with its lines like any other, and the run goes on.
//
// One import at a time: a run holds the database's import lock (Import/ImportLock.h) from its
// `prepare` to its end, so that another import, in this program or on another workstation, is
// refused in words that name the one running, before it has written anything. Its write command is
// one of the two that runs may hold (odbc::Database::alterCommandForRun), kept for the run; the
// second is made only when a step asks for it. So the pages' saves always find a connection.
//
// The error list is made by the page on the GUI thread and handed over before the thread starts;
// the page reads it on the GUI thread after the thread ended, so it needs no lock.
//
// Source files: a path text read from another system's data is joined to the source folder
// ("\" and "/" both separate its parts); a path that is absolute or climbs out of the folder is
// refused before anything is opened.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "containers/adtList.h"
#include "containers/adtMap.h"
#include "containers/adtSortedMap.h"
#include "core/comException.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "entries/Tga.h"
#include "io/filePath.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "records/RememberRowsRead.h"
#include "records/WriteRights.h"
#include "toolkit/qvLightbox.h"

namespace odbc {
class CharT;
class Command;
class Database;
class Date;
class Integer;
class Transaction;
}  // namespace odbc

namespace com {
class Progress;
}
class RawCourse;
class RawModule;

namespace fabrication {
class AddressValue;
}

class ImportCourse;
class ImportCourses;
class ImportIdentities;
class ImportEnrolment;
class ImportModule;
class ImportMarks;
class VSRSubmissionAlter;
class ImportModuleEnrolment;

// What a run brought in and what it did not, per kind of record ("Students", "Enrolments"), in
// the order the kinds were first counted, and what it did not import as a whole (a step that
// failed before its records could be told, a set refused whole): the import's end page shows it.
// Like the error list it is made by the page, filled by the thread while the page waits and read
// once the thread ended.
class ImportTally : public com::Object {
public:
    // Imported are the records the run made a row of; found again those it imported into a row the
    // database held already (found by its code, identifier or key, and updated as the source gives
    // it), so that a set imported a second time says it made nothing new.
    struct Kind {
        std::string name;
        int imported = 0;
        int notImported = 0;
        int foundAgain = 0;
    };
    // Empty; autoreleased.
    static ImportTally* create();
    void count(const char* kind, bool imported, int records = 1, bool foundAgain = false);
    // Once for each text.
    void refuseWhole(const com::String& what);
    const std::vector<Kind>& kinds() const { return _kinds; }
    const std::vector<com::String>& refusedWhole() const { return _refusedWhole; }
    bool isEmpty() const { return _kinds.empty() && _refusedWhole.empty(); }
    // Whether a record of any kind was counted, imported or not.
    bool countedRecords() const { return !_kinds.empty(); }
    // The kind's two numbers; zeros for a kind never counted.
    Kind of(const char* kind) const;
    // The run ended on a wait for the database server that the program ended (the server did not
    // answer, or the run was cancelled while it waited): the window's reads would wait as long.
    void noteUnanswered(bool byTheStop)
    {
        _unanswered = true;
        _unansweredByTheStop = byTheStop;
    }
    bool unanswered() const { return _unanswered; }
    // The wait was ended by the person's cancel, not for want of an answer.
    bool unansweredByTheStop() const { return _unansweredByTheStop; }

private:
    std::vector<Kind> _kinds;
    std::vector<com::String> _refusedWhole;
    bool _unanswered = false;
    bool _unansweredByTheStop = false;
};

// The kinds of record the imports count, as the end page names them.
namespace importkind {
inline constexpr const char* TrainingOrganisation = "Training Organisation";
inline constexpr const char* DeliveryLocations = "Delivery Locations";
inline constexpr const char* DeliveryMethods = "Delivery Methods";
inline constexpr const char* Marks = "Marks";
inline constexpr const char* FundingTypes = "Funding Types";
inline constexpr const char* Modules = "Modules";
inline constexpr const char* Courses = "Courses";
inline constexpr const char* ShortCourses = "Single-Module Courses";
inline constexpr const char* Employers = "Employers";
inline constexpr const char* Students = "Students";
inline constexpr const char* Enrolments = "Enrolments";
inline constexpr const char* ModuleEnrolments = "Module Enrolments";
inline constexpr const char* HistoryNotes = "History Notes";
inline constexpr const char* RegisterSubmissions = "VSR Submissions";
inline constexpr const char* RegisterStudents = "VSR Students";
inline constexpr const char* RegisterNumbers = "VSR Numbers";
}  // namespace importkind

class ImportBaseThread : public qv::Thread {
public:
    class Database;
    // The keys of a delivery method and of a funding type (Import/ImportMatching.h).
    class DeliveryMethod;
    class FundingType;

    explicit ImportBaseThread(qv::Page* page);
    ~ImportBaseThread() override;
    void dealloc() override;

    // The first thing a run does: a fresh write command for the run and the import lock on its
    // session, the source folder emptied. While another import runs, an e::Failure that names it
    // (ImportLock::refusal), and nothing is held.
    void prepare();
    // The last: lets the import lock go, so that the next import may start however this run
    // ended and whoever still holds the thread; a run declares a `Finishing` first for it. The
    // commands stay until the thread goes (dealloc), which is at once after a thread's end in the
    // program, while a test may still drive the steps of a finished run. A second call does
    // nothing.
    void finish();
    // What every run declares first. While it runs, the rows it finds are remembered as read, so
    // that one it finds as the source gives it is not written again (a set imported twice leaves
    // every row as it stands); as it ends, the import lock goes.
    struct Finishing {
        explicit Finishing(ImportBaseThread& running) : thread(running) {}
        ~Finishing() { thread.finish(); }
        ImportBaseThread& thread;
        fabrication::RememberRowsRead remembering;
    };
    // What a refusal of another import calls this one while it runs ("the AVETMISS import").
    virtual com::String importTitle() const;
    // The list the page made; the thread records into it and nowhere else.
    void setErrors(adt::List<e::Trace>* errors);
    adt::List<e::Trace>* errors() const { return _errors; }
    // Appends the exception's whole message as one entry. A lost connection is the last entry: it
    // says that the import stopped, asks the thread to stop, and what fails after it is not listed.
    void addError(const com::Exception& exception);
    // Whether the run lost a connection and is ending.
    bool connectionLost() const { return _connectionLost; }
    // Whether the run ends because it was asked to stop (Cancel): a lost connection counts where
    // the stop ended the wait it was in.
    bool cancelled() const { return _connectionLost ? _lostToTheStop : stopRequested(); }
    // The tally the page made, when it shows one; an import that counts nothing leaves it empty.
    void setTally(ImportTally* tally);
    ImportTally* tally() const { return _tally; }
    // Records of the kind imported or not (refused or skipped, their reasons in the error list);
    // nothing without a tally. An imported record is found again where its body said so
    // (noteFoundAgain) since the last count. Answers `imported`.
    bool count(const char* kind, bool imported, int records = 1);
    // The record being imported went into a row the database held already; its count says so.
    void noteFoundAgain() { _foundAgain = true; }
    // What the run did not import as a whole, in the words of its error's line; nothing without
    // a tally.
    void refuseWhole(const com::String& what);
    // A staged enrolment saved or not, and with it the module enrolments it holds; a saved one's
    // values put in place of ones its source does not give are listed (listStandIns).
    void countEnrolment(const ImportEnrolment& enrolment, bool saved);
    // A module enrolment not imported while its enrolment's others are: listed under "Unable to
    // import Module Enrolment" with the enrolment's and its own lines, then the failure's, and
    // counted.
    void refuseModuleEnrolmentAlone(e::Failure& failure, const ImportEnrolment& enrolment,
                                    const ImportModuleEnrolment& module);
    // A warning for each value put in place of one the source does not give, written with the
    // enrolment's module enrolments, with their lines.
    void listStandIns(const ImportEnrolment& enrolment);
    // Counts one record of the kind when it leaves its scope: imported once `imported` is set.
    struct CountAtEnd {
        ImportBaseThread& thread;
        const char* kind;
        const bool& imported;
        ~CountAtEnd() { thread.count(kind, imported); }
    };

    // The commits of one body: a record's (carryOn), a step's, a staged enrolment's save. A commit
    // of the body that loses its answer is read again at once; stored, it returns as a made one, so
    // that the rest of the body runs as it would have (its warnings, the maps later records look in)
    // and its next statement, if any, meets the lost connection. Whether the record is whole is
    // thus decided at its end, never at the commit: a body that went through is whole and the loss
    // is listed after it as the run's end; one that failed after a stored commit says it is stored
    // in part, the rest of it not imported, so that the next import completes it.
    class OwnCommits {
    public:
        explicit OwnCommits(ImportBaseThread& thread);
        OwnCommits(const OwnCommits&) = delete;
        OwnCommits& operator=(const OwnCommits&) = delete;
        // The line that a stored commit of the body left the rest of the record unimported.
        void failed(com::Exception& failure) const;
        // Lists the stored commit's loss, once, as the run's end.
        void ended();

    private:
        ImportBaseThread& _thread;
        std::optional<e::CommitOutcomeUnknown> _stored;
        odbc::SettlingLostCommits _settling;
    };

    // Runs `body`; any failure but a stop gets the lines `describe` adds (it is handed the
    // exception in context mode) and is recorded. Answers whether the body went through.
    template <class Body, class Describe>
    bool carryOn(Body&& body, Describe&& describe)
    {
        OwnCommits commits(*this);
        try {
            body();
            commits.ended();
            return true;
        } catch (e::ThreadTerminated&) {
            throw;
        } catch (com::Exception& exception) {
            exception.beginContext();
            commits.failed(exception);
            describe(exception);
            addError(exception);
            commits.ended();
            return false;
        }
    }
    // Reads such a commit again (once: a settled one answers at once); whether it was stored, false
    // while the database cannot tell.
    bool settle(const e::CommitOutcomeUnknown& unknown);

    // A step of a run over a source, in its own autorelease scope: its own failure gets its line,
    // and is passed on (ending the run or file) or listed, with the line among what was not
    // imported, and the next step runs. A stop is listed like any failure here: the next step's
    // progress raises it again.
    template <class Body>
    void runSourceStep(const char* line, bool passOn, Body&& body)
    {
        frameStep(line, passOn, false, body);
    }
    // The same for a step whose stop ends the run at once: the stop is passed on as it is.
    template <class Body>
    void inStep(const char* line, bool endsTheRun, Body&& body)
    {
        frameStep(line, endsTheRun, true, body);
    }
    template <class Body>
    void frameStep(const char* line, bool passOn, bool passStop, Body& body)
    {
        com::AutoreleaseScope scope;
        OwnCommits commits(*this);
        try {
            body();
        } catch (com::Exception& failure) {
            if (passStop && dynamic_cast<e::ThreadTerminated*>(&failure) != nullptr)
                throw;
            failure.beginContext();
            commits.failed(failure);
            failure.add("%s", line);
            if (passOn)
                throw;
            addError(failure);
            refuseWhole(com::String(line));
        }
        commits.ended();
    }
    // Each row the command fetches in its own autorelease scope and handler (`carryOn`); the
    // command is reset at the end, also when a stop passes. A row whose value the driver cut to its
    // buffer (e::Truncated) fails as the row, without the body.
    void eachRow(odbc::Command* command, const std::function<void()>& body,
                 const std::function<void(com::Exception&)>& describe);
    // The same, each row counted as a record of the kind: imported when its body went through.
    void eachRow(odbc::Command* command, const char* kind, const std::function<void()>& body,
                 const std::function<void(com::Exception&)>& describe)
    {
        eachRow(
            command,
            [&] {
                body();
                count(kind, true);
            },
            [&](com::Exception& failure) {
                count(kind, false);
                describe(failure);
            });
    }
    // Runs the reads of `body` on the command; a failure leaves the command reset and gets the line.
    static void readOn(odbc::Command* command, const char* line, const std::function<void()>& body);
    // The one number a count select answers; a select that answers no row fails "The %s answered
    // no count for %s" with the source and the table.
    static int32_t countRows(odbc::Command* command, const char* sql, const char* source, const char* table);
    // The node given, or one that reports nowhere (a run without a display).
    static com::Progress* progressOrNowhere(com::Progress* progress);

    // The lines that name an enrolment being imported (and the module enrolment, when given):
    // its source keys where the source gives them (a NULL key prints no line), and the
    // student's, course's and module's codes and names where they were found.
    static void printEnrolmentContext(com::Exception& exception, const ImportEnrolment& enrolment,
                                      const ImportModuleEnrolment* module);

    // The line that places a row of another system's table by its key: " - Row: 7 of the Tovik table
    // Module" (`system` names the source as its warnings do).
    static void addRowLines(com::Exception& failure, const char* system, const char* table, const odbc::Integer& key);

    // Both answer true when the value is invalid, and only then clear the failure and write
    // their lines into it; NULL is valid.
    static bool checkYear(e::Failure& failure, const odbc::CharT& year, const char* caption);
    static bool checkDate(e::Failure& failure, const odbc::Date& date, const char* caption);
    // The first year too early to be imported, and the last year that may be: 2030, or the year
    // after today's once that is later.
    static constexpr int EarliestYear = 1900;
    static int latestYear();

    // Exactly four ASCII digits.
    static bool isFourDigits(const com::String& text);
    // Records the address the listing refused (its lines added to the failure) and keeps it
    // unchecked: suburb text and postcode as the suburb, overseas state, country "0001".
    void keepAddressUnchecked(fabrication::AddressValue& address, e::Failure& failure);
    // A code (of a module, course, delivery location) as the national files write it, from its
    // first column: one read with blanks before it is imported without them, and a warning names
    // it as read and as imported, with the place lines `place` adds (file, line and field; table,
    // row and field). The database refuses a code that begins with a blank, on every page.
    com::String codeFromItsFirstColumn(const com::String& code, const std::function<void(e::Failure&)>& place);
    // The code without the blanks it began with, said nothing of: how lines of codes compare.
    static com::String withoutLeadingBlanks(const com::String& code);

    // The history of an older installation's dealings with the Victorian Student Register, from
    // the folder "VSR" below the folder given (nothing when it or its "Settings.txt" is missing):
    // the settings, every month's submission with its students, then the outstanding and the
    // notification lists. A failure that ends it is recorded as one error and the import goes on.
    void importRegisterHistory(const file::Path& folder, com::Progress* progress);
    // The same below the source folder, and below the folder of a file (the text before its last
    // "\" or "/").
    void importRegisterHistoryFromBase(com::Progress* progress);
    void importRegisterHistoryBeside(const com::String& file, com::Progress* progress);
    // Its parts, in the order it runs them. Gaps in the years, months or versions of a month stop
    // the submissions before anything of them is written; each submission, each changed number
    // and the settings are committed on their own; a student that fails is recorded and the next
    // read.
    void importRegisterSettings(const file::Path& path, com::Progress* progress);
    void importRegisterSubmissions(const file::Path& history, com::Progress* progress);
    void importRegisterSubmission(const file::Path& monthFolder, int year, int month, com::Progress* progress);
    void importRegisterSubmissionStudent(VSRSubmissionAlter& submission, const com::String& identifier,
                                         com::Progress* progress);
    void importRegisterOutstanding(const file::Path& history, com::Progress* progress);
    void importRegisterNotifications(const file::Path& history, com::Progress* progress);

    odbc::Command* command() const { return _command; }
    // The second write command, made for the run on the first request.
    odbc::Command* secondCommand();
    const file::Path& sourceFolder() const { return _sourceFolder; }
    void setSourceFolder(const file::Path& folder) { _sourceFolder = folder; }

    // Finds or makes the "RPL Underway" mark, registers it in the marks and keeps it as the mark
    // every imported enrolment gets; a failure is recorded ("Unable to setup RPL Underway") and
    // the import goes on.
    void setupRplUnderway(ImportMarks* marks);

    // Course folders: the folders of a course and its modules' links, loaded into the maps below
    // (the first folder by sequence the default; with createDefault a course without folders gets
    // "Core" and the key 0 the default).
    void importCourseFolders(odbc::Transaction& transaction, ImportCourse* course, bool createDefault);
    // The folder of the key (NULL: the default; a key first met: the folder of its name, made when
    // none, "Folder#%d" for no name) and the module linked into it once. A failure gets "Unable to
    // import course folder" and the key's lines.
    void placeModuleInFolder(odbc::Transaction& transaction, ImportCourse* course, const odbc::Integer& key,
                             odbc::CharT& name, ImportModule* module);
    // Single-module courses ("SINGLE%04d"), keyed by module identity: those the database holds,
    // and one made for a module the map lacks, in a transaction of its own (true: the map held it).
    void loadSingleModuleCourses(ImportCourses* courses);
    bool makeSingleModuleCourse(ImportCourses* courses, const com::String& code, const com::String& name,
                                int32_t nominalHours, ImportModule* module);
    // The package of the register's qualification or unit of the record's identifier, found or
    // made; nothing changes for a code the register lacks or that has no package.
    void setCoursePackage(odbc::Transaction& transaction, RawCourse& course);
    void setModulePackage(odbc::Transaction& transaction, RawModule& module);

    // Shared with the course-folder, register and mark steps.
    uint32_t rplUnderwayMark = 0;
    uint32_t defaultCourseFolder = 0;
    int32_t highestSingleModuleNumber = 0;
    fabrication::TgaTrainingPackage trainingPackage;
    ImportIdentities* courseFolderIdentities();
    adt::SortedMap<com::String, unsigned int>* courseFoldersByName();
    // Register look-ups, made on first use.
    fabrication::TgaQualification* registerQualification();
    fabrication::TgaUnit* registerUnit();

private:
    // Drops both write commands, and the rights bound to them first.
    void dropCommands();

    com::Retained<odbc::Command> _command;
    com::Retained<odbc::Command> _secondCommand;
    // The signed-in user's rights as the thread was made (Application/UserWriteRights.h), bound to
    // each write command of the run: every record a step writes asks them first, in the record
    // layer, and a refusal is that record's failure.
    com::Retained<fabrication::WriteRights> _rights;
    std::optional<fabrication::WriteRights::Binding> _commandRights;
    std::optional<fabrication::WriteRights::Binding> _secondCommandRights;
    // The import lock is held on the session of _command.
    bool _locked = false;
    file::Path _sourceFolder;
    com::Retained<ImportIdentities> _courseFolderIdentities;
    com::Retained<adt::SortedMap<com::String, unsigned int>> _courseFoldersByName;
    com::Retained<adt::List<e::Trace>> _errors;
    com::Retained<ImportTally> _tally;
    com::Retained<fabrication::TgaQualification> _registerQualification;
    com::Retained<fabrication::TgaUnit> _registerUnit;
    bool _connectionLost = false;
    // The loss was the end of a wait that a stop request ended.
    bool _lostToTheStop = false;
    // The record being counted went into a row held already (noteFoundAgain).
    bool _foundAgain = false;
};

// A source database of an import, open while the step that reads it runs.
class ImportBaseThread::Database : public com::DisableCopying {
public:
    // Opens a database file; the default opens it through the Access driver, with no user or
    // password, when unixODBC lists that driver, and otherwise reads it with mdbtools into a
    // scratch copy (Import/AccessFileCopy.h) that closing drops. Tests stand another in.
    using Opener = std::function<odbc::Database*(com::Critical* critical, const file::Path& file)>;
    // Installs an opener (empty: the default) and answers the one it replaces.
    static Opener installOpener(Opener opener);

    explicit Database(ImportBaseThread* thread);
    ~Database() override;

    // The file the path names under the thread's source folder: the path itself when there is no
    // folder. Fails "The file lies outside the source folder" for a path that is absolute or
    // climbs above the folder.
    static file::Path resolve(const file::Path& folder, const com::String& path);
    // What a file read through mdbtools is copied of: the tables the import reads (all when none
    // is named), and the source's name its failures give ("Could not read the %s table %s").
    void copyTables(const char* source, std::vector<std::string> tables);
    void openFile(const com::String& path);
    void openVettrak();
    void close();

    odbc::Database* database() const { return _database; }
    odbc::Command* command() const { return _command; }
    odbc::Command* secondCommand();

private:
    com::Retained<odbc::Database> _database;
    com::Retained<odbc::Command> _command;
    com::Retained<odbc::Command> _secondCommand;
    ImportBaseThread* _thread;
    const char* _source = "Access";
    std::vector<std::string> _tables;
    // Drops the scratch copy of a file read through mdbtools.
    std::function<void()> _discard;
};
