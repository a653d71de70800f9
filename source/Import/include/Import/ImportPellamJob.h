// The shared model of one run of the customer e-learning import, which reads a training
// organisation's Moodle site and its database and turns what students did there into enrolment
// events, a log workbook and document packages:
//
// - ImportPellamItem: a module, student, trainer or site user of the site mapped onto the
//   application's rows; ImportPellamFile and ImportPellamComment, a stored file and a comment.
// - ImportPellamCore: what every step and job of the run shares: the connections, the maps from
//   site ids to items, the day being imported, the marks, the package counter, the stored
//   setting, and the look-ups, day control and module enrolment search over them.
// - ImportPellamJob: the base of the five jobs, with the document package being built.
//
// The import thread owns one core, one event finder, one log and the jobs for the run, all used
// on that thread alone. The core retains its connections, commands, maps and the setting and lets
// them go in dispose (also called by its destructor); the maps retain their items, and an item's
// alternative is not retained (the two versions of a unit point at each other).
//
// Times: the site keeps Unix times; the application's clocks are local. Every change between the
// two goes through localClockOfUnixTime and unixTimeOfLocalClock, so that a late UTC evening
// falls on its local day here as it does in the site database's session.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Import/ImportPellamSettings.h"
#include "containers/adtList.h"
#include "containers/adtMap.h"
#include "containers/adtSortedMap.h"
#include "core/comException.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "io/filePath.h"
#include "records/WriteRights.h"
#include "values/comClock.h"

namespace com {
class MemoryStream;
class Progress;
class Stream;
class StreamWriter;
}  // namespace com
namespace http {
class Connection;
}
namespace json {
class JsonObject;
}
namespace odbc {
class Command;
class Database;
}  // namespace odbc

class ImportPellamCore;
class ImportPellamEvent;
class ImportPellamLog;
class ImportPellamRubric;
class ZipWriter;

// A thing of the site mapped onto the application (which fields each kind fills: the core's
// add operations say).
class ImportPellamItem : public com::Object {
public:
    static ImportPellamItem* create() { return com::autorelease(new ImportPellamItem()); }
    void dealloc() override;

    // Orders by name without regard to case, then by identity, so that two modules (or students)
    // of one name stay two keys; a missing item comes first.
    static int compareByName(const ImportPellamItem* a, const ImportPellamItem* b);

    // Modules only: the item of the other version of the unit (not retained).
    ImportPellamItem* alternative = nullptr;
    com::String email;
    com::String givenName;
    std::int32_t moodleId = 0;
    // Modules: the unit code; students: the student identifier (also the site user name).
    com::String identifier;
    // The Module, Student or Trainer row.
    std::int32_t identity = 0;
    com::String middleNames;
    com::String name;
    com::String surname;
};

// A file of the site's file store; its content is downloaded on demand.
class ImportPellamFile : public com::Object {
public:
    static ImportPellamFile* create() { return com::autorelease(new ImportPellamFile()); }
    ~ImportPellamFile() override;

    com::Stream* content() const { return _content.get(); }
    void setContent(com::Stream* content);
    // Fetches the content from the site at downloadPath.
    void download(ImportPellamCore& core, com::Progress* progress);
    // The file's address below the site: its folders and the stored name's bytes escaped. A row
    // whose path or name would reach past its item (a "." or ".." folder, no "/" at either end of
    // the path) is refused, naming the row.
    com::String downloadPath() const;

    com::String component;
    std::int32_t contextId = 0;
    com::String fileArea;
    com::String fileName;
    com::String filePath;
    std::int32_t fileSize = 0;
    // The name's stored bytes, from which download addresses are made.
    com::String fileNameBinary;
    std::int32_t itemId = 0;
    com::String mimeType;
    com::Clock created;
    com::Clock modified;

private:
    com::Retained<com::Stream> _content;
};

// A comment of the site: its text as HTML and its author, a site user of the core (retained).
class ImportPellamComment : public com::Object {
public:
    static ImportPellamComment* create() { return com::autorelease(new ImportPellamComment()); }
    ~ImportPellamComment() override;

    ImportPellamItem* author() const { return _author.get(); }
    void setAuthor(ImportPellamItem* author) { _author = author; }

    com::String text;
    std::int32_t contextId = 0;
    std::int32_t itemId = 0;
    com::Clock created;

private:
    com::Retained<ImportPellamItem> _author;
};

// A site text with its format number as HTML: a null format (hasFormat false) gives an empty
// text; format 1 (HTML) stays as the site gives it, with each byte 0xA0 as "&nbsp;"; any other
// format is plain text, escaped by escapeHtml.
void moodleTextToHtml(com::String& html, const com::String& text, bool hasFormat, std::int32_t format);
// "&", "<", ">" and "\"" as their entities: a plain text placed in a page an outside service
// renders.
com::String escapeHtml(const com::String& text);
// The unit code of a course's short name: the text inside the last " (" ... ")" at its end. A name
// that holds none fails with "The course name %s holds no unit code in brackets" (it is the site's
// data).
void codeInBrackets(com::String& code, const com::String& name);

// The failure of site data that the import cannot take (the site's page or database is outside
// input: it is refused, never asserted): the place, what is wrong, and the check it failed.
e::Failure siteDataFault(const char* place, const char* fault, const char* check);

class ImportPellamCore : public com::DisableCopying {
public:
    using ItemsById = adt::Map<int, ImportPellamItem>;
    using ItemsByName = adt::SortedMap<com::String, ImportPellamItem>;
    using Rubrics = adt::Map<int, ImportPellamRubric>;

    static constexpr const char* FolderName = "Temporary Moodle Files";

    ImportPellamCore(ImportPellamEvent* event, ImportPellamLog* log);
    ~ImportPellamCore();
    void dispose();

    // The command every event of the run is saved on: the run's, else the application's. The run's
    // asks the signed-in user's rights as the core was made (Application/UserWriteRights.h) before
    // each event it writes.
    odbc::Command* alterCommand() const;

    // The settings of the run (a copy).
    const ImportPellamSettings& settings() const { return _settings; }
    void setSettings(const ImportPellamSettings& settings) { _settings = settings; }

    // New empty maps of modules, students, trainers, users and rubrics.
    void makeMaps();
    // The maps keep the first item added under a key. A module goes in both module maps, a
    // trainer under its site id and its name; a student under both too, but refused (false, in
    // neither map) when its name is taken already.
    void addModule(ImportPellamItem* item);
    bool addStudent(ImportPellamItem* item);
    void addTrainer(ImportPellamItem* item);
    void addRubric(ImportPellamRubric* rubric);

    // The set-up of a run: the settings, the change command, the four connections, new maps,
    // today, the folder on the desktop (made once) and the package counter.
    void initialise();

    // ---- Stored settings ----
    // "Quernel-Queue" read into _queueId (the failure of a setting not made when it or its "id"
    // is missing).
    void loadQueueId();
    // The next package number, taken in a transaction of its own under the row's lock and stored
    // raised by one, so that no two packages (of this run or another) get one number.
    std::int32_t claimQueueId();
    // The number of the package begun now: claimed from the stored counter (tests without a
    // database set _queueId and hold claiming off with setClaimsQueueIds).
    std::int32_t takeQueueId() { return _claimsQueueIds ? claimQueueId() : _queueId++; }
    void setClaimsQueueIds(bool claims) { _claimsQueueIds = claims; }
    // The job's member object of "ImportPellam" (loaded on first use), a view into _setting.
    void findJobSetting(json::JsonObject*& answer, const char* job);
    // Its "restart" object, in which the job keeps where it goes on.
    json::JsonObject* jobRestart(const char* job);
    // A stored setting a run needs and does not find (made before the import kept it, or never
    // saved): a failure saying what is not set, naming the setting, its member and the entry of
    // the settings page that makes it, so that a person can set it there.
    [[noreturn]] static void failSettingNotMade(const com::String& what, const char* setting, const char* member,
                                                const char* entry);
    // The same for a job's restart point (its member "date", "modified" or "id").
    [[noreturn]] static void failRestartNotSet(const char* job, const char* member);
    // Stores _setting back under "ImportPellam".
    void saveSetting();

    // ---- The site database ----
    // Opens the site's database through the installed opener and takes its query command.
    void openSiteDatabase();
    // Replaces the opener (tests stand their own database in); null restores the MySQL one.
    using SiteDatabaseOpener = std::function<odbc::Database*(const ImportPellamSettings& settings)>;
    static void installSiteDatabaseOpener(SiteDatabaseOpener opener);
    odbc::Command* siteQuery() const { return _moodleQuery.get(); }

    // ---- The hosting gateway and the site ----
    // "Intialize Hosting": the gateway's root page, its sign-in (the answer alone written to the
    // settings' dump file, mode 0600, when one is named), then the site's database.
    void initialiseHosting(com::Progress* step);
    void connectHosting(com::Progress* step);
    void loginHosting(com::Progress* step);
    // "Intialize Moodle": the login page, then the login; an answer without a cookie or holding the
    // login form again fails "The Moodle site refused the login".
    void initialiseSite(com::Progress* step);
    void connectSite(com::Progress* step);
    void loginSite(com::Progress* step);
    // The engagement database's export, its form's key read from the export page.
    void downloadEngagementExport(com::MemoryStream*& out, com::Progress* progress);
    // The key of the page's hidden input "sesskey" (at most 99 characters), read in pieces of
    // 1,024 bytes at most.
    static com::String scanSessionKey(com::Stream* page);
    // Every file's content, one progress item a file.
    void downloadFiles(adt::List<ImportPellamFile>& list, com::Progress* progress);

    // ---- Look-ups of the site ----
    // The identity of the one Mark of the name (letter case aside).
    std::int32_t findMarkByName(const com::String& name);
    void initialiseMarks();
    void initialiseModules();
    // The other version's code of a unit code, empty when it has none.
    static com::String alternativeCode(const com::String& code);
    void initialiseRubrics();
    void loadRubricCriteria(ImportPellamRubric* rubric);
    void loadRubricRemarks();
    void initialiseStudents();
    void initialiseTrainers();
    void loadComments(adt::List<ImportPellamComment>& list, const com::String& area, std::int32_t itemId);
    void loadFiles(adt::List<ImportPellamFile>& list, const com::String& component, const com::String& fileArea,
                   std::int32_t itemId);

    // ---- Day control ----
    void setToday(const com::Clock& today);
    void beginDay();
    void nextDay();
    int dayCount() const;
    void rewindTo(const com::Clock& clock);
    void rewindToDay(const com::Clock& clock);

    // ---- Look-ups ----
    ImportPellamItem* moduleById(std::int32_t courseId) const;
    bool findModuleByCode(ImportPellamItem*& item, const com::String& code) const;
    bool findRubric(ImportPellamRubric*& rubric, std::int32_t assignId) const;
    ImportPellamItem* studentById(std::int32_t userId) const;
    bool findStudentByName(ImportPellamItem*& item, const com::String& name) const;
    ImportPellamItem* trainerById(std::int32_t userId) const;
    bool hasTrainer(std::int32_t userId) const;
    bool findTrainerByName(ImportPellamItem*& item, const com::String& name) const;
    ImportPellamItem* userById(std::int32_t userId, const com::String& givenName, const com::String& surname);

    // The one module enrolment of the log entry's student and module at its date (Import's
    // ImportFindModuleEnrolment over the module and its other version); true when exactly one was
    // found, its dates then in the log and its identities in the event finder.
    bool findModuleEnrolment();
    // Whether the log entry's student is one of the staff accounts of the settings (exact names).
    bool isExemptStudent() const;
    // The site's activity report of the day being imported, as an OpenDocument spreadsheet.
    void downloadActivityLog(com::MemoryStream*& stream, com::Progress* progress);

    // ---- Times ----
    static com::Clock localClockOfUnixTime(std::int64_t seconds);
    static std::int64_t unixTimeOfLocalClock(const com::Clock& clock);

    // The state the steps and jobs share.
    const com::Clock& day() const { return _day; }
    const com::Clock& dayEnd() const { return _dayEnd; }
    const com::String& dayText() const { return _dayText; }
    const com::Clock& today() const { return _today; }
    const file::Path& folder() const { return _folder; }
    void setFolder(const file::Path& folder) { _folder = folder; }
    const file::Path& monthFolder() const { return _monthFolder; }
    ImportPellamEvent* event() const { return _event; }
    ImportPellamLog* log() const { return _log; }
    http::Connection* siteConnection() const { return _siteConnection.get(); }
    http::Connection* storageConnection() const { return _storageConnection.get(); }
    http::Connection* convertConnection() const { return _convertConnection.get(); }
    void setSiteConnection(http::Connection* connection);
    ItemsById* modulesById() const { return _modulesById.get(); }
    ItemsByName* modulesByCode() const { return _modulesByCode.get(); }
    ItemsById* studentsById() const { return _studentsById.get(); }
    ItemsByName* studentsByName() const { return _studentsByName.get(); }
    ItemsById* trainersById() const { return _trainersById.get(); }
    ItemsByName* trainersByName() const { return _trainersByName.get(); }
    ItemsById* users() const { return _users.get(); }
    Rubrics* rubrics() const { return _rubrics.get(); }

    std::int32_t _markCompetent = 0;
    std::int32_t _markContinuing = 0;
    std::int32_t _markNotYetCompetent = 0;
    std::int32_t _queueId = 0;

private:
    ImportPellamItem* moduleItemOf(std::int32_t courseId, const com::String& code);

    com::Retained<odbc::Command> _alterCommand;
    com::Retained<fabrication::WriteRights> _rights;
    std::optional<fabrication::WriteRights::Binding> _alterCommandRights;
    com::Retained<odbc::Database> _moodleDatabase;
    file::Path _folder;
    ImportPellamEvent* _event;
    com::Clock _day;
    com::String _dayText;
    com::Clock _dayEnd;
    ImportPellamLog* _log;
    com::Retained<http::Connection> _hostingConnection;
    com::Retained<ItemsById> _modulesById;
    com::Retained<ItemsByName> _modulesByCode;
    int _monthFolderMonth = 0;
    file::Path _monthFolder;
    com::Retained<http::Connection> _siteConnection;
    com::Retained<http::Connection> _convertConnection;
    com::Retained<odbc::Command> _moodleQuery;
    com::Retained<Rubrics> _rubrics;
    com::Retained<http::Connection> _storageConnection;
    com::Retained<json::JsonObject> _setting;
    com::Retained<ItemsById> _studentsById;
    com::Retained<ItemsByName> _studentsByName;
    com::Clock _started;
    com::Clock _today;
    com::Retained<ItemsById> _trainersById;
    com::Retained<ItemsByName> _trainersByName;
    com::Retained<ItemsById> _users;
    ImportPellamSettings _settings;
    bool _claimsQueueIds = true;
};

// The base of the five jobs: the core, event finder and log of the run (not owned) and the
// document package being built (its streams and writers retained until dispose).
class ImportPellamJob : public com::DisableCopying {
public:
    ImportPellamJob(ImportPellamCore* core, ImportPellamEvent* event, ImportPellamLog* log);
    virtual ~ImportPellamJob();
    // Releases the package's streams and writers; a job releases its own members first.
    virtual void dispose();

    // ---- The document package of an item ----
    // The title page: a writer over a new page; its conversion to PDF through the storage and
    // the conversion service (convertHtmlToPdf, with the fakes of the tests).
    com::StreamWriter* beginHtml(const com::String& name, com::Progress* progress);
    // Uploads the page under a random name, has the service convert it, and deletes it again
    // (also when the conversion failed); the PDF becomes the title page.
    void convertHtmlToPdf(com::Progress* progress);
    // Finishes the zip and uploads it to the queue under the package's number.
    void queueArchive(com::Progress* progress);
    const com::String& htmlPath() const { return _htmlPath; }
    // The index: the package's number and title; a row for the title page, then one a file.
    void beginDocument(const com::String& title, com::Progress* progress);
    void addTitlePageRow(const com::String& description, com::Progress* progress);
    // A file's page: its extension (the text after its last ".", none without one) names the
    // page's entry and path, the name before it describes the page. A file whose extension holds
    // what a Windows file name may not (a folder separator, a colon, a control character...) is
    // refused, naming the student, the activity and the file.
    void addFileRow(const com::String& fileName, com::Progress* progress);
    // The zip: the index, the title page, then the files in the order of their rows.
    void beginArchive(com::Progress* progress);
    void addTitlePageToArchive(com::Progress* progress);
    void addFileToArchive(const com::String& fileName, com::Stream* content, com::Progress* progress);
    // The zip finished, moved to its start (autoreleased stream).
    com::MemoryStream* finishArchive();
    // "/queue/NN/NN/NN/NN.zip" of the package's number, below the bucket.
    com::String queuePath() const;
    const com::String& documentNumber() const { return _documentNumber; }
    com::MemoryStream* index() const { return _index.get(); }
    void setTitlePage(com::Stream* pdf);
    // The extension of a file name and the name before it, as a package files them; false when
    // the extension holds a byte a page's name may not.
    static bool splitFileName(const com::String& fileName, com::String& stem, com::String& extension);
    // The name of a page of the package: "N#k.ext", or "N#k" without an extension.
    com::String pageName(int page, const com::String& extension) const;

    // The HTML writers of a title page: names, addresses and other plain texts are escaped
    // (escapeHtml); texts the site gives as HTML (messages, descriptions, remarks) are written as
    // they are.
    static void writeHtmlHead(com::StreamWriter* writer, const com::String& title);
    static void writeHtmlTail(com::StreamWriter* writer);
    static void writeHtmlHeading(com::StreamWriter* writer, const com::String& text);
    static void beginHtmlTable(com::StreamWriter* writer);
    static void endHtmlTable(com::StreamWriter* writer);
    static void writeHtmlRow(com::StreamWriter* writer, const com::String& label, const com::String& html);
    static void writeHtmlRowWithCode(com::StreamWriter* writer, const com::String& label, const com::String& value,
                                     const com::String& second);
    // "Tue, 05 Mar 2024 14:07:00 +1100": the day, the time and the zone's offset at that time.
    static com::String dateTimeText(const com::Clock& clock);
    static void writeHtmlDateRow(com::StreamWriter* writer, const com::String& label, const com::Clock& clock);
    static void writeHtmlDiv(com::StreamWriter* writer, const com::String& html);
    static void writeHtmlListRow(com::StreamWriter* writer, const com::String& html);
    void writeDateStudentUnitRows(com::StreamWriter* writer);
    void writeDateStudentUnitTrainerRows(com::StreamWriter* writer);
    void writeGradeRow(com::StreamWriter* writer);
    void writeRubricTable(com::StreamWriter* writer);
    void writeArchivedRows(com::StreamWriter* writer);

protected:
    // One index row of the page with its extension and description.
    void writeIndexRow(int page, const com::String& extension, const com::String& description);
    // splitFileName, or the failure naming the entry's student and activity and the file.
    void splitAttachedName(const com::String& fileName, com::String& stem, com::String& extension) const;

    ImportPellamCore* _core;
    ImportPellamEvent* _event;
    ImportPellamLog* _log;
    com::String _documentTitle;
    int _fileCount = 0;
    com::Retained<com::MemoryStream> _index;
    com::String _documentNumber;
    com::Retained<com::MemoryStream> _archive;
    com::Retained<com::StreamWriter> _indexWriter;
    com::Retained<ZipWriter> _zip;
    com::Retained<com::Stream> _pdf;
    com::Retained<com::MemoryStream> _html;
    com::String _htmlPath;
};
