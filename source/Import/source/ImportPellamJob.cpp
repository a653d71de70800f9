// The core of a run of the customer e-learning import: its items, day control, look-ups and the
// module enrolment search of the log's entry. The connections and look-ups that fill the maps
// come with the run's initialisation.
#include "Import/ImportPellamJob.h"

#include <cstdio>
#include <string>

#include "Application/Application.h"
#include "Application/UserWriteRights.h"
#include "Import/ImportFindModuleEnrolment.h"
#include "Import/ImportPellamEvent.h"
#include "Import/ImportPellamLog.h"
#include "Import/ImportPellamRubric.h"
#include "archives/ZipWriter.h"
#include "core/comException.h"
#include "formats/Json.h"
#include "http/httpConnection.h"
#include "http/httpRequest.h"
#include "http/httpResponse.h"
#include "io/comMemoryStream.h"
#include "io/comStream.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcDatabase.h"
#include "values/comCalendar.h"

// ---- Items --------------------------------------------------------------------------------------

void ImportPellamItem::dealloc()
{
    // The link is dropped while the item still exists, before the base class's dealloc ends it.
    alternative = nullptr;
    com::Object::dealloc();
}

// Gives a total order for sorting: null before any item, then names without regard to case, then
// the identity. "Anna" with identity 5 comes before "anna" with 9, though the names compare equal.
// Identities are compared rather than subtracted, so extreme values cannot overflow.
int ImportPellamItem::compareByName(const ImportPellamItem* a, const ImportPellamItem* b)
{
    if (a == nullptr || b == nullptr)
        return a == b ? 0 : (a == nullptr ? -1 : 1);
    if (const int byName = a->name.compareIgnoringCase(b->name.cString()); byName != 0)
        return byName < 0 ? -1 : 1;
    return a->identity == b->identity ? 0 : (a->identity < b->identity ? -1 : 1);
}

ImportPellamFile::~ImportPellamFile() = default;

void ImportPellamFile::setContent(com::Stream* content) { _content = content; }

ImportPellamComment::~ImportPellamComment() = default;

// ---- Texts ---------------------------------------------------------------------------------------

com::String escapeHtml(const com::String& text)
{
    std::string escaped;
    // Reserves the length without replacements; the string still grows where entities are longer
    // than their character.
    escaped.reserve(size_t(text.length()));
    for (int i = 0; i < text.length(); ++i) {
        const char ch = text.text()[i];
        // One pass over the source, so the ampersands of entities already put out are not escaped
        // again: a<b&c becomes a&lt;b&amp;c.
        switch (ch) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += ch;
        }
    }
    return com::String(escaped.data(), int(escaped.size()));
}

// Three cases: without a format the result is empty whatever the text holds, format 1 keeps its
// markup, and every other format is escaped as plain text. An unknown format therefore cannot
// bring markup into a page.
void moodleTextToHtml(com::String& html, const com::String& text, bool hasFormat, std::int32_t format)
{
    if (!hasFormat) {
        html = com::String("");
        return;
    }
    if (format != 1) {
        // A student's plain text goes into pages an outside service renders: every character
        // that could begin markup or an entity is escaped.
        html = escapeHtml(text);
        return;
    }
    std::string converted;
    for (int i = 0; i < text.length(); ++i) {
        const char ch = text.text()[i];
        // The cast is needed where char is signed: the byte 0xA0 would then read as -96 and never
        // equal 160.
        if (static_cast<unsigned char>(ch) == 0xA0)
            converted += "&nbsp;";
        else
            converted += ch;
    }
    html = com::String(converted.data(), int(converted.size()));
}

// Takes what stands between the last " (" and the closing bracket, so earlier brackets in a name
// do no harm: "Care (A) (HLT01)" gives HLT01. The closing bracket has to be the very last
// character; a trailing blank leads to the failure.
void codeInBrackets(com::String& code, const com::String& name)
{
    const std::string text(name.text(), size_t(name.length()));
    const size_t open = text.rfind(" (");
    // The empty test must come first, as back() may not be called on an empty string.
    if (text.empty() || text.back() != ')' || open == std::string::npos || open + 2 > text.size() - 1) {
        // The name is the site's: a course named without its code is refused, not asserted.
        e::Failure failure;
        failure.add("The course name %s holds no unit code in brackets", name.cString());
        throw failure;
    }
    // In "Care (A) (HLT01)" the last " (" is at 8 and the size is 16, so the code starts at 10 and
    // is 15 - 10 = 5 characters long.
    code = com::String(text.data() + open + 2, int(text.size() - 1 - (open + 2)));
}

// Builds the failure and returns it; nothing is thrown here, so the caller has to write throw in
// front of the call.
e::Failure siteDataFault(const char* place, const char* fault, const char* check)
{
    e::Failure failure("The Moodle site gave data the import cannot take");
    failure.add(" - Place: %s", place);
    failure.add(" - Fault: %s", fault);
    failure.add(" - Check: %s", check);
    return failure;
}

// ---- Core -------------------------------------------------------------------------------------

ImportPellamCore::ImportPellamCore(ImportPellamEvent* event, ImportPellamLog* log) : _event(event), _log(log)
{
    // Made with its thread on the GUI thread, where the rights are read; a test of the jobs without
    // the application object writes unasked.
    if (dynamic_cast<Application*>(com::Application::singleton()) != nullptr)
        _rights = UserWriteRights::ofSignedIn();
}

ImportPellamCore::~ImportPellamCore() { dispose(); }

// Also run by the destructor, so it has to bear being called a second time. Afterwards the maps
// are gone: the find methods for modules, rubrics, students and trainers then report a miss, while
// the add methods need makeMaps again.
void ImportPellamCore::dispose()
{
    _alterCommandRights.reset();
    _alterCommand.clear();
    _rights.clear();
    // The query command goes before its database.
    _moodleQuery.clear();
    _moodleDatabase.clear();
    _hostingConnection.clear();
    _modulesById.clear();
    _modulesByCode.clear();
    _siteConnection.clear();
    _convertConnection.clear();
    _rubrics.clear();
    _storageConnection.clear();
    _setting.clear();
    _studentsById.clear();
    _studentsByName.clear();
    _trainersById.clear();
    _trainersByName.clear();
    _users.clear();
}

// Has to run before the first add method or userById, which use the maps without testing them.
// Module codes are compared with case, names of students and trainers without.
void ImportPellamCore::makeMaps()
{
    _modulesById.adopt(new ItemsById());
    _modulesByCode.adopt(new ItemsByName(&adt::compareStrings));
    _rubrics.adopt(new Rubrics());
    _studentsById.adopt(new ItemsById());
    _studentsByName.adopt(new ItemsByName(&adt::compareStringsIgnoringCase));
    _trainersById.adopt(new ItemsById());
    _trainersByName.adopt(new ItemsByName(&adt::compareStringsIgnoringCase));
    _users.adopt(new ItemsById());
}

// The same item goes into both maps, so its moodleId and identifier must be filled in before the
// call and not changed afterwards.
void ImportPellamCore::addModule(ImportPellamItem* item)
{
    _modulesById->insert(item->moodleId, item);
    _modulesByCode->insert(item->identifier, item);
}

// The first student of a name wins. A second one, even if the name differs only in case, enters
// neither map, so the two stay in step; studentById then throws for the refused one's id. The
// caller learns of it by the false.
bool ImportPellamCore::addStudent(ImportPellamItem* item)
{
    if (_studentsByName->contains(item->name))
        return false;
    _studentsById->insert(item->moodleId, item);
    _studentsByName->insert(item->name, item);
    return true;
}

// Unlike addStudent, no test for a name already present is made, and the caller gets no result to
// check.
void ImportPellamCore::addTrainer(ImportPellamItem* item)
{
    _trainersById->insert(item->moodleId, item);
    _trainersByName->insert(item->name, item);
}

// Keyed by the assignment's id, which is what the jobs pass to findRubric.
void ImportPellamCore::addRubric(ImportPellamRubric* rubric) { _rubrics->insert(rubric->assignId, rubric); }

void ImportPellamCore::setSiteConnection(http::Connection* connection) { _siteConnection = connection; }

// ---- Day control ------------------------------------------------------------------------------

void ImportPellamCore::setToday(const com::Clock& today)
{
    // Takes over whole days and drops the time of day. Until a rewind, the run consists of today
    // alone.
    _today.setDays(today.days());
    _day = _today;
}

// Derives the date text, month folder and day end from the current day. nextDay and the rewinds
// change the day alone, so this must follow them before a job fetches, or the job would use the
// old day's end.
void ImportPellamCore::beginDay()
{
    com::Calendar calendar;
    calendar.setClock(_day.value());
    _dayText = com::String::formatted("%04d-%02d-%02d", calendar.year, calendar.month, calendar.day);
    // Folder work is done on a change of month, not daily: going from 31 January to 1 February
    // 2024 leads to the folder 2024-02, and 2 February keeps it.
    if (calendar.month != _monthFolderMonth) {
        _monthFolderMonth = calendar.month;
        _monthFolder = _folder;
        _monthFolder.appendName(com::String::formatted("%04d-%02d", calendar.year, calendar.month));
        if (!_monthFolder.exists())
            _monthFolder.createPrivateFolder();
    }
    // An exclusive bound: the jobs' queries ask for times before it, so midnight of the next day
    // belongs to that next day.
    _dayEnd = _day;
    _dayEnd.addDay();
}

void ImportPellamCore::nextDay() { _day.addDay(); }

// Counts both ends: with today the 10th and the current day the 8th it gives 3. On today it gives
// 1, and once nextDay has gone past today, 0.
int ImportPellamCore::dayCount() const { return _today.days() - _day.days() + 1; }

// Moves back but not forward. Called with several restart points, it ends at the earliest, in
// whatever order they come. The clock's time of day is kept.
void ImportPellamCore::rewindTo(const com::Clock& clock)
{
    if (_day.isGreaterThan(clock))
        _day = clock;
}

// As rewindTo, but from the start of the day: a clock of 14:30 on the 8th rewinds to the 8th at
// 00:00.
void ImportPellamCore::rewindToDay(const com::Clock& clock)
{
    com::Clock day;
    day.setDays(clock.days());
    rewindTo(day);
}

// ---- Look-ups ---------------------------------------------------------------------------------

namespace {

// The item of the site id, or the failure of the two lines.
ImportPellamItem* itemOrFailure(const ImportPellamCore::ItemsById* map, std::int32_t id, const char* missing,
                                const char* idLine)
{
    ImportPellamItem* item = nullptr;
    // A map not yet made counts as a miss, so the caller gets the readable failure instead of a
    // null access.
    if (map != nullptr && map->find(item, id))
        return item;
    // The second line is used as a format, so idLine must hold exactly one %d for the id.
    e::Failure failure(missing);
    failure.add(idLine, id);
    throw failure;
}

}  // namespace

// Throws rather than returning null, which lets the jobs store the result unchecked.
ImportPellamItem* ImportPellamCore::moduleById(std::int32_t courseId) const
{
    return itemOrFailure(_modulesById.get(), courseId, "Module not found", " - courseid: %d");
}

// For callers that can go on without a module: a miss is a false here, not a failure.
bool ImportPellamCore::findModuleByCode(ImportPellamItem*& item, const com::String& code) const
{
    return _modulesByCode && _modulesByCode->find(item, code);
}

bool ImportPellamCore::findRubric(ImportPellamRubric*& rubric, std::int32_t assignId) const
{
    // Cleared first, so the caller's pointer is null after a miss even when there is no map.
    rubric = nullptr;
    return _rubrics && _rubrics->find(rubric, assignId);
}

ImportPellamItem* ImportPellamCore::studentById(std::int32_t userId) const
{
    return itemOrFailure(_studentsById.get(), userId, "Student not found", " - userid: %d");
}

bool ImportPellamCore::findStudentByName(ImportPellamItem*& item, const com::String& name) const
{
    // The site marks a student account's name with " (st)"; without the blank it is the name.
    constexpr const char* Marker = " (st)";
    // The blank counts: one for it and four for "(st)". The value must be changed together with
    // Marker.
    constexpr int MarkerLength = 5;
    com::String key = name;
    // The length is tested first so that the offset cannot become negative. "Ann Lee (st)" has 12
    // characters and is looked up by its first 7, "Ann Lee". The marker must match in case, though
    // the name itself is then found regardless of case.
    if (name.length() >= MarkerLength &&
        std::string(name.text() + name.length() - MarkerLength, MarkerLength) == Marker)
        key = com::String(name.text(), name.length() - MarkerLength);
    return _studentsByName && _studentsByName->find(item, key);
}

// The id first goes through the settings, which may name another user in its place. A failure
// therefore shows the id that was looked up, which can differ from the one passed in.
ImportPellamItem* ImportPellamCore::trainerById(std::int32_t userId) const
{
    return itemOrFailure(_trainersById.get(), _settings.trainerUserOf(userId), "Trainer not found", " - userid: %d");
}

bool ImportPellamCore::hasTrainer(std::int32_t userId) const
{
    return _trainersById && _trainersById->contains(userId);
}

bool ImportPellamCore::findTrainerByName(ImportPellamItem*& item, const com::String& name) const
{
    return _trainersByName && _trainersByName->find(item, name);
}

// Finds or makes the user, so an unknown id is no failure. The names count on the first call for
// an id; later calls return that same item even if they bring other names.
ImportPellamItem* ImportPellamCore::userById(std::int32_t userId, const com::String& givenName,
                                             const com::String& surname)
{
    ImportPellamItem* item = nullptr;
    if (_users->find(item, userId))
        return item;
    item = ImportPellamItem::create();
    item->givenName = givenName;
    item->moodleId = userId;
    item->surname = surname;
    item->name = com::String::formatted("%s %s", givenName.cString(), surname.cString());
    _users->insert(userId, item);
    return item;
}

// ---- Module enrolment -------------------------------------------------------------------------

bool ImportPellamCore::isExemptStudent() const
{
    // Without a student in the entry nobody is exempt; the names are not even looked through.
    if (_log->student == nullptr)
        return false;
    for (const com::String& name : _settings.exemptStudents())
        if (name.equals(_log->student->name))
            return true;
    return false;
}

// Needs student and module in the log's entry. The dates and the event are filled in for exactly
// one enrolment; with none or several they stay as they were, and the result is that of
// writeProblem, or false for an exempt student.
bool ImportPellamCore::findModuleEnrolment()
{
    if (_log->student == nullptr)
        throw e::Assertion("_log.student", __FILE__, __LINE__);
    if (_log->module == nullptr)
        throw e::Assertion("_log.module", __FILE__, __LINE__);
    ImportPellamItem* module = _log->module;
    ImportFindModuleEnrolment search;
    // Where the module has an alternative, both identities go into one search, so an enrolment in
    // either version is found.
    const int count = module->alternative != nullptr
        ? search.search(_log->student->identity,
                        std::vector<std::int32_t>{module->identity, module->alternative->identity}, _log->date)
        : search.search(_log->student->identity, module->identity, _log->date);
    // The log and the documents show the version the student is enrolled in.
    if (count > 0 && module->alternative != nullptr && module->alternative->identity == search.module)
        _log->module = module->alternative;
    // An exempt student is passed over without a problem being written; for anyone else the
    // missing enrolment is logged.
    if (count == 0) {
        if (isExemptStudent())
            return false;
        return _log->writeProblem("Module enrolment not found");
    }
    if (count > 1)
        return _log->writeProblem("Multiple module enrolments found");
    // Reached with a single hit, so the search's fields belong to that one enrolment.
    _log->actualStart = search.actualStart;
    _log->actualEnd = search.actualEnd;
    _log->proposedStart = search.proposedStart;
    _log->proposedEnd = search.proposedEnd;
    _event->enrolment = search.enrolment;
    _event->mark = search.mark;
    _event->moduleEnrolment = search.moduleEnrolment;
    _event->status = search.status;
    return true;
}

// ---- Site -------------------------------------------------------------------------------------

void ImportPellamCore::downloadActivityLog(com::MemoryStream*& stream, com::Progress* progress)
{
    // setSiteConnection must have been called before.
    if (!_siteConnection)
        throw e::Assertion("_siteConnection", __FILE__, __LINE__);
    // The current day, kept in local time, goes into the address as Unix seconds. The cast makes
    // the argument fit %lld on platforms where int64_t is a plain long.
    const com::String path = com::String::formatted(
        "pellam34/report/log/index.php?id=1&date=%lld&modid&chooselog=1&logreader=logstore_standard&edulevel=2",
        static_cast<long long>(unixTimeOfLocalClock(_day)));
    http::Form* form = http::Form::create(http::Form::MultiPart);
    form->addField("download", "ods");
    // The answer is read into memory completely. The caller's pointer is assigned last, so it is
    // unchanged if the request or the reading throws.
    stream = _siteConnection->requestOk(path, form, progress)->stream()->toMemoryStream(progress);
}

// ---- Times ------------------------------------------------------------------------------------

com::Clock ImportPellamCore::localClockOfUnixTime(std::int64_t seconds)
{
    com::Clock clock;
    // Unix time counts in universal time, so the clock is set first and shifted afterwards. In a
    // zone two hours ahead, 0 becomes 02:00 on 1 January 1970.
    clock.setUnixTime(seconds);
    clock.toLocal();
    return clock;
}

std::int64_t ImportPellamCore::unixTimeOfLocalClock(const com::Clock& clock)
{
    // Works on a copy, because toUniversal changes the clock it is called on. The inverse of the
    // method above: midnight of 2 January 1970 in a zone two hours ahead is 22:00 the day before,
    // which gives 79200.
    com::Clock universal = clock;
    universal.toUniversal();
    return universal.unixTime();
}

// ---- Job base ---------------------------------------------------------------------------------

ImportPellamJob::ImportPellamJob(ImportPellamCore* core, ImportPellamEvent* event, ImportPellamLog* log)
    : _core(core), _event(event), _log(log)
{}

// A call from this destructor reaches this class's dispose, as the derived part is gone by then. A
// derived job that holds more has to release it in its own destructor.
ImportPellamJob::~ImportPellamJob() { dispose(); }

// Lets go of the job's own writers and streams. Core, event and log are left alone, since other
// jobs can be given the same ones.
void ImportPellamJob::dispose()
{
    _index.clear();
    _archive.clear();
    _indexWriter.clear();
    _zip.clear();
    _pdf.clear();
    _html.clear();
}
