// The activity job: the site's daily activity report turned into training events, one for each
// student and module seen on the day.
#include "Import/ImportPellamActivity.h"

#include <cstring>
#include <string>

#include "Import/ImportPellamEvent.h"
#include "Import/ImportPellamLog.h"
#include "ImportPellamSpreadsheet.h"
#include "archives/ZipReader.h"
#include "core/comException.h"
#include "formats/Json.h"
#include "formats/xmlItem.h"
#include "io/comFileStream.h"
#include "io/comMemoryStream.h"
#include "platform/FileRename.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"

namespace {

using pellamsheet::nextElement;
using pellamsheet::takeText;

constexpr const char* ActivityJobName = "activity";
constexpr int ReportColumns = 9;
constexpr const char* ReportHeadings[ReportColumns] = {"Time",          "User full name", "Affected user",
                                                       "Event context", "Component",      "Event name",
                                                       "Description",   "Origin",         "IP address"};
constexpr int TimeColumn = 0, UserColumn = 1, DescriptionColumn = 6;

// Users and courses of the site that are never students' activity: the site's own accounts and
// its front page.
bool isExcludedUser(std::int32_t user)
{
    for (std::int32_t excluded : {2, 291, 420, 421, 428, 429, 450, 474, 475})
        if (user == excluded)
            return true;
    return false;
}
bool isExcludedCourse(std::int32_t course) { return course == 1 || course == 212; }
constexpr std::int32_t SkippedUser = 122;

e::Failure reportFault(const char* fault, const com::String& check)
{
    return siteDataFault("the activity report", fault, check.cString());
}

// The cell's text: of its first paragraph; false when it has none or markup inside it.
bool cellText(const xml::Item* cell, com::String& text)
{
    const xml::Item* paragraph = nextElement(const_cast<xml::Item*>(cell), "text:p", true);
    return paragraph != nullptr && takeText(paragraph, text);
}

// The count of columns a cell stands for: its "table:number-columns-repeated", else 1.
int repeatOf(const xml::Item* cell)
{
    com::String repeat;
    if (!cell->getAttribute("table:number-columns-repeated", repeat))
        return 1;
    long long count = 0;
    const char* text = repeat.cString();
    if (*text == 0)
        throw reportFault("a cell's repeat count is empty", "table:number-columns-repeated");
    for (; *text != 0; ++text) {
        if (*text < '0' || *text > '9')
            throw reportFault("a cell's repeat count is not a number", "table:number-columns-repeated");
        // Beyond the row's columns any count is too many.
        count = std::min(count * 10 + (*text - '0'), 1000000LL);
    }
    return count < 1 ? 1 : int(count);
}

// A decimal identity at `at`, moving past its digits; at least one digit (the check "i>0").
std::int32_t readIdentity(const char*& at)
{
    int digits = 0;
    long long value = 0;
    while (*at >= '0' && *at <= '9') {
        value = value * 10 + (*at - '0');
        if (value > 0x7FFFFFFF)
            throw reportFault("an identity is too large", "value<=0x7FFFFFFF");
        ++at;
        ++digits;
    }
    if (digits == 0)
        throw reportFault("an identity has no digit", "i>0");
    return std::int32_t(value);
}

}  // namespace

ImportPellamActivity* ImportPellamActivity::create(std::int32_t userId, std::int32_t courseId)
{
    auto* activity = com::autorelease(new ImportPellamActivity());
    activity->userId = userId;
    activity->courseId = courseId;
    return activity;
}

ImportPellamActivityJob::ImportPellamActivityJob(ImportPellamCore* core, ImportPellamEvent* event, ImportPellamLog* log)
    : ImportPellamJob(core, event, log)
{}

ImportPellamActivityJob::~ImportPellamActivityJob() = default;

void ImportPellamActivityJob::dispose() { ImportPellamJob::dispose(); }

void ImportPellamActivityJob::initialise(com::Progress*)
{
    com::AutoreleaseScope scope;
    _log->reset();
    loadRestart();
    _core->rewindTo(_restart);
}

void ImportPellamActivityJob::loadRestart()
{
    json::JsonObject* json = _core->jobRestart(ActivityJobName);
    com::String text;
    // An empty date would start the run at the first day there is, or import nothing.
    if (!json->findString(text, "date") || text.isEmpty())
        ImportPellamCore::failRestartNotSet(ActivityJobName, "date");
    _restart.setIsoDate(text.cString());
}

void ImportPellamActivityJob::importDay(com::Progress* progress)
{
    com::AutoreleaseScope scope;
    // Today's report is still growing; days before the restart point are done.
    if (!_restart.isLessThan(_core->today()) || !_restart.isLessThan(_core->dayEnd()))
        return;
    for (const char* step : {"Download", "Unzip", "Sort", "Student"})
        progress->addStep(step);
    ZipReader* zip = download(progress->nextStep());
    xml::Item* document = openContent(zip, progress->nextStep());
    ImportPellamActivityStudentMap* map = nullptr;
    try {
        map = readActivities(document, progress);
    } catch (com::Exception& failure) {
        failure.add(" - File: %s", cachePath().cString());
        throw;
    }
    writeStudents(map, progress);
    saveRestart();
}

file::Path ImportPellamActivityJob::cachePath() const
{
    file::Path path = _core->monthFolder();
    path.appendName(com::String::formatted(CacheName, _core->dayText().cString()));
    return path;
}

ZipReader* ImportPellamActivityJob::download(com::Progress* progress)
{
    const file::Path path = cachePath();
    if (path.exists()) {
        if (ZipReader* cached = loadCache(path))
            return cached;
    }
    progress->addStep("Download");
    progress->addStep("Save");
    com::MemoryStream* stream = nullptr;
    _core->downloadActivityLog(stream, progress->nextStep());
    progress->nextStep();
    saveCache(path, stream);
    return ZipReader::openInMemory(stream->takeBlock());
}

ZipReader* ImportPellamActivityJob::loadCache(const file::Path& path)
{
    com::MemoryStream* stream = com::MemoryStream::readFile(path);
    try {
        ZipReader* zip = ZipReader::openInMemory(stream->takeBlock());
        ZipReaderFile* content = nullptr;
        if (zip->findFile(content, "content.xml"))
            return zip;
    } catch (com::Exception&) {
        // Not a zip: a report cut off by an older run, or a page the site gave instead.
    }
    path.deleteFile();
    _log->reset();
    _log->date = _core->day();
    _log->type = "Moodle Activity";
    _log->writeRow(
        com::String::formatted("The stored activity report %s could not be read: downloaded again", path.cString()));
    return nullptr;
}

void ImportPellamActivityJob::saveCache(const file::Path& path, com::MemoryStream* stream)
{
    // Written beside its name and moved over it once whole, so that a run cut off while saving
    // leaves no part of a report to be taken for the day's whole report.
    const file::Path partial(com::String::formatted("%s.part", path.cString()));
    {
        com::FileStream* file = com::FileStream::createPrivate(partial);
        std::int32_t written = 0;
        // An empty answer has no bytes to hand over (and is refused when it is opened).
        if (stream->size() > 0)
            file->write(stream->bytes(), stream->size(), written);
        file->close();
    }
    platform::renameReplacing(partial.native(), path.native());
}

xml::Item* ImportPellamActivityJob::openContent(ZipReader* zip, com::Progress* progress)
{
    ZipReaderFile* content = nullptr;
    if (!zip->findFile(content, "content.xml"))
        throw reportFault("the report holds no content.xml", "zip->findFile(file, \"content.xml\")");
    ZipReaderWell well(content);
    return xml::Item::read(well, progress, 1, false);
}

ImportPellamActivityStudentMap* ImportPellamActivityJob::readActivities(xml::Item* document, com::Progress* progress)
{
    ImportPellamActivityStudentMap* map = ImportPellamActivityStudentMap::create();
    adt::List<ImportPellamActivity> activities;
    xml::Item* xml = document->body("office:document-content");
    xml::Item* body = nextElement(xml, "office:body", true);
    if (body == nullptr)
        throw reportFault("the report has no body", "xml->findChild(xml, atom::office__body)");
    xml::Item* sheet = nextElement(body, "office:spreadsheet", true);
    if (sheet == nullptr)
        throw reportFault("the report is no spreadsheet", "xml->findChild(xml, atom::office__spreadsheet)");
    xml::Item* table = nextElement(sheet, "table:table", true);
    // A day without activity: the site writes no table.
    if (table == nullptr)
        return map;
    com::Progress* step = progress->nextStepOfItems("Contact", pellamsheet::rowCount(table));

    com::String column[ReportColumns];
    int number = 0;
    for (xml::Item* row = nextElement(table, "table:table-row", true); row != nullptr;
         row = nextElement(row, "table:table-row", false)) {
        ++number;
        int index = 0;
        try {
            if (number == 1) {
                step->nextItemNamed("Header");
                xml::Item* cell = nullptr;
                for (index = 0; index < ReportColumns; ++index) {
                    cell = nextElement(index == 0 ? row : cell, "table:table-cell", index == 0);
                    if (cell == nullptr)
                        throw reportFault("the heading row is short",
                                          index == 0 ? "xmlRow->findChild(xmlColumn, atom::table__table_cell)"
                                                     : "xmlColumn->findNext(xmlColumn, atom::table__table_cell)");
                    com::String type, text;
                    const com::String check = com::String::formatted("heading==\"%s\"", ReportHeadings[index]);
                    if (!cell->getAttribute("office:value-type", type) || !type.equalsText("string"))
                        throw reportFault("a heading is not a text", check);
                    if (!cellText(cell, text) || !text.equalsText(ReportHeadings[index]))
                        throw reportFault("a heading is not the expected one", check);
                }
                continue;
            }
            for (xml::Item* cell = nextElement(row, "table:table-cell", true); cell != nullptr;
                 cell = nextElement(cell, "table:table-cell", false)) {
                com::String text, type;
                if (cell->getAttribute("office:value-type", type)) {
                    if (!type.equalsText("string"))
                        throw reportFault("a cell is not a text", "valueType==\"string\"");
                    if (nextElement(cell, "text:p", true) == nullptr)
                        throw reportFault("a cell holds no paragraph", "xmlColumn->findChild(xmlValue, atom::text__p)");
                    if (!cellText(cell, text))
                        throw reportFault("a cell's text holds markup", "xmlValue->findText(column[index])");
                }
                const int repeat = repeatOf(cell);
                if (index + repeat > ReportColumns)
                    throw reportFault("a row has more than nine columns", "index==9");
                for (int i = 0; i < repeat; ++i)
                    column[index++] = text;
            }
            if (index != ReportColumns)
                throw reportFault("a row has fewer than nine columns", "index==9");
        } catch (com::Exception& failure) {
            failure.beginContext();
            failure.add(" - Row: %d", number);
            failure.add(" - Col: %d", index);
            throw;
        }
        step->nextItemNamed(column[TimeColumn]);
        if (column[UserColumn].equalsText("-"))
            continue;
        std::int32_t userId = 0, courseId = 0;
        if (!decodeDescription(column[DescriptionColumn], userId, courseId))
            continue;
        if (isExcludedCourse(courseId) || isExcludedUser(userId))
            continue;
        activities.append(ImportPellamActivity::create(userId, courseId));
    }
    adt::List<ImportPellamActivity>::Iterate each(&activities);
    ImportPellamActivity* activity = nullptr;
    while (each.next(activity))
        collectActivity(map, activity);
    return map;
}

bool ImportPellamActivityJob::decodeDescription(const com::String& text, std::int32_t& userId, std::int32_t& courseId)
{
    constexpr const char* User = "The user with id '";
    constexpr const char* Viewed = "' viewed the course with id '";
    const char* at = text.cString();
    if (std::strncmp(at, User, std::strlen(User)) != 0)
        return false;
    at += std::strlen(User);
    try {
        userId = readIdentity(at);
        if (std::strncmp(at, Viewed, std::strlen(Viewed)) != 0)
            return false;
        at += std::strlen(Viewed);
        courseId = readIdentity(at);
        if (*at != '\'')
            throw reportFault("a course identity is not closed by a quote", "*s=='\\''");
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not decode activity column");
        failure.add(" - Column: %s", text.cString());
        failure.add(" - Stop: %s", at);
        throw;
    }
    return true;
}

void ImportPellamActivityJob::collectActivity(ImportPellamActivityStudentMap* map, const ImportPellamActivity* activity)
{
    _log->reset();
    _log->type = "Moodle Activity";
    _log->date = _core->day();
    _log->studentString = com::String::formatted("id=%d", activity->userId);
    _log->moduleString = com::String::formatted("id=%d", activity->courseId);
    // The site's administrator and the trainers view courses too.
    if (activity->userId == SkippedUser || _core->hasTrainer(activity->userId))
        return;
    ImportPellamItem* student = _core->studentById(activity->userId);
    _log->student = student;
    ImportPellamActivityModuleSet* set = nullptr;
    if (!map->find(set, student)) {
        set = ImportPellamActivityModuleSet::create();
        map->insert(student, set);
    }
    addModule(set, activity->courseId);
}

void ImportPellamActivityJob::addModule(ImportPellamActivityModuleSet* set, std::int32_t courseId)
{
    ImportPellamItem* module = _core->moduleById(courseId);
    if (!set->contains(module))
        set->insert(module);
}

void ImportPellamActivityJob::writeStudents(ImportPellamActivityStudentMap* map, com::Progress* progress)
{
    com::Progress* step = progress->nextStepOfItems("Student", map->count());
    ImportPellamActivityStudentMap::Iterate each(map);
    ImportPellamItem* student = nullptr;
    ImportPellamActivityModuleSet* set = nullptr;
    while (each.next(student, set)) {
        step->nextItemNamed(student->name);
        writeModules(student, set, step);
    }
}

void ImportPellamActivityJob::writeModules(ImportPellamItem* student, ImportPellamActivityModuleSet* set,
                                           com::Progress* progress)
{
    com::Progress* step = progress->stepOfItems(student->name, "Module", set->count());
    ImportPellamActivityModuleSet::Iterate each(set);
    ImportPellamItem* module = nullptr;
    while (each.next(module)) {
        step->nextItemNamed(module->name);
        _log->reset();
        _log->type = "Moodle Activity";
        _log->date = _core->day();
        _log->student = student;
        _log->module = module;
        writeEvent();
    }
}

void ImportPellamActivityJob::writeEvent()
{
    if (!_core->findModuleEnrolment())
        return;
    _event->_subject = "Training - Moodle Activity";
    _event->_subjectAlternative = "Contact - Moodle Activity";
    _event->addTraining(true);
}

void ImportPellamActivityJob::saveRestart()
{
    _restart = _core->dayEnd();
    json::JsonObject* json = _core->jobRestart(ActivityJobName);
    json->replaceString("date", com::String(_restart.isoDateText()));
    _core->saveSetting();
}
