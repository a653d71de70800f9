// The engagement job: the site's engagement database, exported as a spreadsheet, turned into
// events, archived pages and document packages, one record at a time.
#include "Import/ImportPellamEngagement.h"

#include <cstring>
#include <string>

#include "Import/ImportPellamEvent.h"
#include "Import/ImportPellamLog.h"
#include "ImportPellamSpreadsheet.h"
#include "archives/ZipReader.h"
#include "core/comException.h"
#include "core/comInteger.h"
#include "crypto/HashAlgorithm.h"
#include "formats/Json.h"
#include "formats/xmlItem.h"
#include "io/comMemoryStream.h"
#include "io/comStream.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"

namespace {

using pellamsheet::nextElement;
using pellamsheet::takeText;

// Names the restart setting both when loadRestart reads it and when advanceRestart writes it back,
// so a changed name would no longer find the place where the last run stopped.
constexpr const char* EngagementJobName = "engagement";

// The enumerators stand in the order of the sheet's columns, left to right, and index both tables
// below; ExportColumns is their number, 13. A new column needs an entry at the same position in
// all three.
enum ExportColumn {
    ColStudent,
    ColTrainer,
    ColUnit,
    ColDateOfEngagement,
    ColTypeOfEngagement,
    ColDuration,
    ColSummary,
    ColExtension,
    ColUser,
    ColUsername,
    ColEmail,
    ColTimeAdded,
    ColTimeModified,
    ExportColumns
};
// Only a surplus entry fails to compile. With one too few, the last pointer is silently null,
// which here would break the heading check and in ExportTypes would mean "any type".
constexpr const char* ExportHeadings[ExportColumns] = {"Student",
                                                       "Trainer",
                                                       "Unit",
                                                       "Date of engagement",
                                                       "Type of engagement",
                                                       "Duration of engagement",
                                                       "Summary of engagement",
                                                       "Extension?",
                                                       "User",
                                                       "Username",
                                                       "Email address",
                                                       "Time added",
                                                       "Time modified"};
// The value type of each column's data cells; null for any.
constexpr const char* ExportTypes[ExportColumns] = {"string", "string", "string", "float",  "string", nullptr, nullptr,
                                                    "string", "string", "string", "string", "string", "string"};

// Builds the failure and leaves the throwing to the caller, so that each check reads as a plain
// throw. `check` is the text of the test that failed.
e::Failure exportFault(const char* fault, const com::String& check)
{
    return siteDataFault("the engagement export", fault, check.cString());
}

// The next cell of the row (its first when `cell` is null): its text, which must be of the value
// type (any type when null); every cell has a value type and a paragraph. The check names the
// column, as the heading or the data of the row wanted it.
void initCell(xml::Item* row, xml::Item*& cell, const char* valueType, com::String& text, int column)
{
    // Emptied first, so that no text of an earlier cell is left in it when a check below throws.
    text = com::String();
    const com::String check =
        com::String::formatted("initCell(xmlColumn, %s, %s)", valueType ? valueType : "any", ExportHeadings[column]);
    // `cell` is the caller's cursor: null asks for the first cell inside the row, otherwise for
    // the next one beside it. Calling with columns 0 to 12 in turn therefore walks the row once,
    // and a skipped or repeated call would shift every later column.
    cell = nextElement(cell == nullptr ? row : cell, "table:table-cell", cell == nullptr);
    if (cell == nullptr)
        throw exportFault("a row is short", check);
    com::String type;
    if (!cell->getAttribute("office:value-type", type))
        throw exportFault("a cell has no value type", check);
    if (valueType != nullptr && !type.equalsText(valueType))
        throw exportFault("a cell is of another value type", check);
    xml::Item* paragraph = nextElement(cell, "text:p", true);
    if (paragraph == nullptr)
        throw exportFault("a cell holds no paragraph", check);
    if (!takeText(paragraph, text))
        throw exportFault("a cell's text holds markup", check);
}

bool startsWith(const com::String& text, const char* start)
{
    // A text shorter than `start` fails at its terminator, so no length check is needed. Case
    // counts.
    return std::strncmp(text.cString(), start, std::strlen(start)) == 0;
}

// Rows that are no trainer's contact with a student about a unit.
bool isSkippedUnit(const com::String& unit)
{
    // The first name must match whole, the others only at the start. The trailing blanks matter:
    // "Certificate III" is skipped, a unit named "Certificates" is not.
    return unit.equalsText("Training and Assessment") || startsWith(unit, "Monthly Progress ") ||
        startsWith(unit, "Diploma of ") || startsWith(unit, "Certificate ") || startsWith(unit, "Trainer Reporting");
}

// The site's long form ("Tuesday, 5 March 2024, 2:07 PM"); empty gives the zero time.
com::Clock siteTime(const com::String& text)
{
    com::Calendar calendar;
    calendar.setWeekdayDateTimeText(text.cString());
    return text.isEmpty() ? com::Clock() : com::Clock(calendar.clock());
}

int compareBytes(const com::String& a, const com::String& b)
{
    // strcmp promises only the sign of its result, hence the reduction to -1, 0 or 1. Bytes are
    // compared, so the order does not depend on a locale.
    const int byBytes = std::strcmp(a.cString(), b.cString());
    return byBytes < 0 ? -1 : (byBytes > 0 ? 1 : 0);
}

int compareClocks(const com::Clock& a, const com::Clock& b)
{
    // Equal times give 0, which lets the record comparison fall through to its next field.
    return a.isLessThan(b) ? -1 : (a.isGreaterThan(b) ? 1 : 0);
}

}  // namespace

// ---- The record ---------------------------------------------------------------------------------

void ImportPellamEngagement::dealloc()
{
    _module.clear();
    _student.clear();
    _trainer.clear();
    com::Object::dealloc();
}

// Order of the set: the first field that differs decides, and the modification time comes first.
// importDay depends on that, as it stops at the first record past the day, and so does
// advanceRestart, which moves the restart time only forward. Module, student and trainer must be
// set before a record is compared.
int ImportPellamEngagement::compare(const ImportPellamEngagement* a, const ImportPellamEngagement* b)
{
    if (a == nullptr)
        throw e::Assertion("a", __FILE__, __LINE__);
    if (b == nullptr)
        throw e::Assertion("b", __FILE__, __LINE__);
    if (!a->_module || !b->_module)
        throw e::Assertion(!a->_module ? "a->_module" : "b->_module", __FILE__, __LINE__);
    if (!a->_student || !b->_student)
        throw e::Assertion(!a->_student ? "a->_student" : "b->_student", __FILE__, __LINE__);
    if (!a->_trainer || !b->_trainer)
        throw e::Assertion(!a->_trainer ? "a->_trainer" : "b->_trainer", __FILE__, __LINE__);
    if (const int c = compareClocks(a->_modified, b->_modified))
        return c;
    if (const int c = compareClocks(a->_date, b->_date))
        return c;
    if (const int c = compareBytes(a->_module->identifier, b->_module->identifier))
        return c;
    if (const int c = compareBytes(a->_student->identifier, b->_student->identifier))
        return c;
    if (const int c = compareBytes(a->_trainer->name, b->_trainer->name))
        return c;
    // The last tie-break: only records that agree in all six fields compare as equal.
    return compareBytes(a->_summary, b->_summary);
}

// Identifies a record among those with the same modification time. It is built from the fields
// that compare uses after that time, so two records that differ there get different keys. The
// summary goes in as a hash, which keeps the saved setting short however long the text is.
com::String ImportPellamEngagement::doneKey() const
{
    crypto::HashAlgorithm* hash = crypto::HashAlgorithm::create(crypto::HashAlgorithm::SHA256);
    hash->update(_summary);
    unsigned char digest[32];
    hash->final(digest);
    std::string hex;
    for (unsigned char byte : digest) {
        // High half first: a byte of 0xA7 gives "a" and then "7", so the 32 bytes become 64
        // characters.
        hex += "0123456789abcdef"[byte >> 4];
        hex += "0123456789abcdef"[byte & 15];
    }
    return com::String::formatted("%s\t%s\t%s\t%s\t%s", _date.isoDateText(), _module->identifier.cString(),
                                  _student->identifier.cString(), _trainer->name.cString(), hex.c_str());
}

// ---- The job ------------------------------------------------------------------------------------

ImportPellamEngagementJob::ImportPellamEngagementJob(ImportPellamCore* core, ImportPellamEvent* event,
                                                     ImportPellamLog* log)
    : ImportPellamJob(core, event, log)
{}

ImportPellamEngagementJob::~ImportPellamEngagementJob() { _engagements.clear(); }

// Leaves the job without a set, a state that importDay takes as nothing to do and readExport
// answers by making a new one.
void ImportPellamEngagementJob::dispose()
{
    _engagements.clear();
    ImportPellamJob::dispose();
}

// Prepares a run: finds where the last one stopped, fetches the export and sorts its records into
// the set. Nothing is imported here; importDay does that afterwards, day by day.
void ImportPellamEngagementJob::initialise(com::Progress* progress)
{
    com::AutoreleaseScope scope;
    // Each step is taken up once, in this order: the first by the download, the second by reading
    // the XML, the third by readEngagements as it counts rows.
    for (const char* step : {"Download", "Unzip", "Sort"})
        progress->addStep(step);
    _log->reset();
    loadRestart();
    // Needs _restart, so it must follow loadRestart.
    _core->rewindToDay(_restart);
    // Adopting a new set here keeps records of an earlier initialise out of this run.
    _engagements.adopt(new Engagements(&ImportPellamEngagement::compare));
    com::MemoryStream* stream = nullptr;
    _core->downloadEngagementExport(stream, progress->nextStep());
    ZipReader* zip = ZipReader::openInMemory(stream->takeBlock());
    ZipReaderFile* content = nullptr;
    if (!zip->findFile(content, "content.xml"))
        throw exportFault("the export holds no content.xml", "zip->findFile(file, \"content.xml\")");
    ZipReaderWell well(content);
    readExport(xml::Item::read(well, progress->nextStep(), 1, false), progress);
}

// Fills the pair that decides what is due: _restart, the modification time reached, and _done, the
// keys of the records already finished at exactly that time.
void ImportPellamEngagementJob::loadRestart()
{
    json::JsonObject* json = _core->jobRestart(EngagementJobName);
    com::String text;
    // An empty time would start the run at the first day there is.
    if (!json->findString(text, "modified") || text.isEmpty())
        ImportPellamCore::failRestartNotSet(EngagementJobName, "modified");
    _restart.setIsoDateTime(text.cString());
    // An older setting has no keys: its time is one second after the last record done.
    _done.clear();
    const json::JsonArray* done = nullptr;
    if (json->findArray(done, "done")) {
        json::JsonArray::IterateConst each(done);
        const json::Json* key = nullptr;
        while (each.next(key)) {
            com::String keyText;
            // An entry that is no string is passed over; the record it stood for would then count
            // as due again.
            if (key->getString(keyText))
                _done.insert(keyText.cString());
        }
    }
}

// Walks down from the document to the first table of the spreadsheet, with a separate fault for
// each missing level. Further tables are not read.
void ImportPellamEngagementJob::readExport(xml::Item* document, com::Progress* progress)
{
    if (!_engagements)
        _engagements.adopt(new Engagements(&ImportPellamEngagement::compare));
    xml::Item* xml = document->body("office:document-content");
    xml::Item* body = nextElement(xml, "office:body", true);
    if (body == nullptr)
        throw exportFault("the export has no body", "xml->findChild(xml, atom::office__body)");
    xml::Item* sheet = nextElement(body, "office:spreadsheet", true);
    if (sheet == nullptr)
        throw exportFault("the export is no spreadsheet", "xml->findChild(xml, atom::office__spreadsheet)");
    xml::Item* table = nextElement(sheet, "table:table", true);
    if (table == nullptr)
        throw exportFault("the export has no table", "xml->findChild(xml, atom::table__table)");
    readEngagements(table, progress);
}

// Turns each row into a record of the set. Data that cannot be matched is logged as a problem and
// costs only its own row, whereas a com::Exception gets the row number added and ends the reading.
void ImportPellamEngagementJob::readEngagements(xml::Item* table, com::Progress* progress)
{
    // Every row that does not throw advances this step exactly once, as header, skip, error or
    // record, so the count of rows fits.
    com::Progress* step = progress->nextStepOfItems("Engagement", pellamsheet::rowCount(table));
    int number = 0;
    for (xml::Item* row = nextElement(table, "table:table-row", true); row != nullptr;
         row = nextElement(row, "table:table-row", false)) {
        // Counts from 1 with the heading row included, so the first data row is reported as "Row:
        // 2".
        ++number;
        com::String column[ExportColumns];
        // Null for each new row, which makes initCell start again at the row's first cell.
        xml::Item* cell = nullptr;
        if (number == 1) {
            step->nextItemNamed("Header");
            // Columns are taken by position, so each heading must match its place. A moved or
            // renamed column stops the job before a single record is read from the wrong cell.
            for (int c = 0; c < ExportColumns; ++c) {
                initCell(row, cell, "string", column[c], c);
                if (!column[c].equalsText(ExportHeadings[c]))
                    throw exportFault("a heading is not the expected one",
                                      com::String::formatted("heading==\"%s\"", ExportHeadings[c]));
            }
            continue;
        }
        try {
            // The test of _log->problem further down is meant for this row alone, so the log
            // starts afresh here.
            _log->reset();
            for (int c = 0; c < ExportColumns; ++c)
                initCell(row, cell, ExportTypes[c], column[c], c);
            // The cell's text holds the engagement as a Unix time, unlike the two times of the
            // record's administration, which come in the site's long form.
            com::Clock dateTime =
                ImportPellamCore::localClockOfUnixTime(com::integerOf(column[ColDateOfEngagement].cString()));
            com::Clock date;
            // `date` keeps only the day, which is what the event searches compare; the full time
            // stays in `dateTime`.
            date.setDays(dateTime.days());
            const com::Clock created = siteTime(column[ColTimeAdded]);
            const com::Clock modified = siteTime(column[ColTimeModified]);
            // The raw texts are logged before any lookup, so that they are already there when a
            // problem is written for the row.
            _log->time = dateTime;
            _log->date = date;
            _log->studentString = column[ColStudent];
            _log->trainerString = column[ColTrainer];
            _log->moduleString = column[ColUnit];
            _log->type = column[ColTypeOfEngagement];
            _log->extension = column[ColExtension];
            const com::String& skipped = _core->settings().text("skipStudentName");
            // The test for an empty setting is needed: without it, an unset name would skip every
            // row whose student is blank. Skipping comes before the lookups, so these rows raise
            // no problems.
            if (isSkippedUnit(column[ColUnit]) || (!skipped.isEmpty() && column[ColStudent].equals(skipped))) {
                step->nextItemNamed("Skip");
                continue;
            }
            // The checks from here on do not stop at the first failure: a row with an unknown
            // student and an unknown trainer gets both problems logged before it is dropped.
            ImportPellamItem* student = nullptr;
            if (!_core->findStudentByName(student, column[ColStudent]))
                _log->writeProblem("Student not found!");
            ImportPellamItem* module = nullptr;
            if (column[ColUnit].isEmpty()) {
                _log->writeProblem("Invalid Module");
            } else {
                com::String code;
                codeInBrackets(code, column[ColUnit]);
                if (!_core->findModuleByCode(module, code))
                    _log->writeProblem("Module not found!");
            }
            ImportPellamItem* trainer = nullptr;
            if (!_core->findTrainerByName(trainer, column[ColTrainer]))
                _log->writeProblem("Trainer not found!");
            // An index into Kinds, kept in the record and later used for the event's subject, the
            // log and the title page. -1 means no match and must not reach a record.
            int type = -1;
            for (int k = 0; k < 3; ++k)
                if (column[ColTypeOfEngagement].equalsText(Kinds[k].text))
                    type = k;
            if (type < 0)
                _log->writeProblem("Invalid Type of engagement");
            bool extension = false;
            // Three cases: "Yes" grants, an empty cell means no and is logged as "No", and any
            // other text is a problem, even a written "No".
            if (column[ColExtension].equalsText("Yes")) {
                extension = true;
            } else if (column[ColExtension].isEmpty()) {
                _log->extension = "No";
            } else {
                _log->writeProblem("Invalid Extension?");
            }
            // Past this point module, student and trainer have been found and the type is a valid
            // index, which the record's later users take for granted.
            if (_log->problem) {
                step->nextItemNamed("Error");
                continue;
            }
            ImportPellamEngagement* record = ImportPellamEngagement::create();
            record->_created = created;
            record->_createdBy = column[ColUser];
            record->_createdEmail = column[ColEmail];
            record->_date = date;
            record->_duration = column[ColDuration];
            record->_extension = extension;
            record->_modified = modified;
            record->_module = module;
            record->_student = student;
            record->_summary = column[ColSummary];
            record->_dateTime = dateTime;
            record->_trainer = trainer;
            record->_type = type;
            // Comes after all the assignments, since inserting compares the record with others.
            // The compared fields must not change while it is in the set.
            _engagements->insert(record);
            step->nextItem();
        } catch (com::Exception& failure) {
            failure.beginContext();
            failure.add("Unable to sort Engagement record");
            failure.add(" - Row: %d", number);
            throw;
        }
    }
}

// A later time is always due and an earlier one never. At the very same time the keys decide: with
// two records modified at 14:07:00 and one of them done, the other is still due.
bool ImportPellamEngagementJob::isDue(const ImportPellamEngagement* record) const
{
    if (record->_modified.isGreaterThan(_restart))
        return true;
    return record->_modified == _restart && _done.count(record->doneKey().cString()) == 0;
}

// Imports the due records modified before the end of the core's current day; one modified exactly
// at dayEnd is not taken. It runs over the set twice, first to count for the progress display,
// then to import.
void ImportPellamEngagementJob::importDay(com::Progress* progress)
{
    com::AutoreleaseScope scope;
    const com::Clock dayEnd = _core->dayEnd();
    // A restart time at or past the day's end means that the day has nothing left.
    if (!_restart.isLessThan(dayEnd) || !_engagements)
        return;
    int due = 0;
    {
        Engagements::Iterate each(_engagements.get());
        ImportPellamEngagement* record = nullptr;
        // The set is ordered by modification time, so the first record past the day ends the loop.
        while (each.next(record) && record->_modified.isLessThan(dayEnd))
            if (isDue(record))
                ++due;
    }
    if (due == 0)
        return;
    com::Progress* step = progress->stepOfItems("Import", "Engagement", due);
    Engagements::Iterate each(_engagements.get());
    ImportPellamEngagement* record = nullptr;
    while (each.next(record) && record->_modified.isLessThan(dayEnd)) {
        // Asked again rather than remembered from the count, because every finished record moves
        // _restart and _done.
        if (!isDue(record))
            continue;
        step->nextItem();
        importEngagement(record, step);
        // Leaves the remaining records of the day due, as the restart has not passed them.
        if (_log->stop)
            return;
    }
}

// Takes one record through event, archived page and package. The restart moves only at the end: if
// the page or the package throws, the record stays due, and the next run finds its event as
// already existing instead of adding a second one.
void ImportPellamEngagementJob::importEngagement(ImportPellamEngagement* record, com::Progress* progress)
{
    for (const char* step : {"Vanto", "PDF", "Quernel"})
        progress->addStep(step);
    // The log was last filled while the rows were sorted, for some other record, so everything the
    // event decisions read is set again from this one.
    _log->reset();
    _log->date = record->_date;
    _log->extension = record->_extension ? "Yes" : "No";
    _log->module = record->_module.get();
    _log->student = record->_student.get();
    _log->time = record->_dateTime;
    _log->trainer = record->_trainer.get();
    _log->type = Kinds[record->_type].text;
    progress->nextStep();
    if (!writeEvent(record)) {
        // A problem stops the day here, the record still due; a staff account's record without
        // a module enrolment is left out on purpose, and done.
        if (!_log->stop)
            advanceRestart(record);
        return;
    }
    {
        com::AutoreleaseScope scope;
        writeDocument(record, progress->nextStep());
    }
    {
        com::AutoreleaseScope scope;
        com::Progress* queue = progress->nextStep();
        writeQueue(record, queue);
    }
    advanceRestart(record);
}

// Marks a record as done and saves that at once, so a run broken off later resumes behind it.
// Records must arrive in order of modification time.
void ImportPellamEngagementJob::advanceRestart(const ImportPellamEngagement* record)
{
    if (record->_modified.isGreaterThan(_restart)) {
        _restart = record->_modified;
        // Keys matter only at the exact restart time. With A and B both modified at 10:00:00 and C
        // at 10:00:05, the keys grow to A, B; then C moves the time and leaves only its own.
        _done.clear();
    }
    _done.insert(record->doneKey().cString());
    json::JsonObject* json = _core->jobRestart(EngagementJobName);
    json->replaceString("modified", com::String(_restart.isoDateTimeText()));
    json::JsonArray* done = json::JsonArray::create();
    for (const std::string& key : _done)
        done->appendString(com::String(key.c_str()));
    // The old list is taken out first so that the new one replaces it.
    json->remove("done");
    json->add("done", done);
    _core->saveSetting();
}

// Chooses subject and kind of event, then leaves the decision to _event. False means that no page
// or package follows; _log->stop tells the caller whether the record is still due.
bool ImportPellamEngagementJob::writeEvent(ImportPellamEngagement* record)
{
    if (!_core->findModuleEnrolment())
        return false;
    const com::String kind = _log->type;
    // Tested before the extension, so a record of this type becomes a contact even if it is marked
    // with one. The second subject is emptied because addContact insists on that.
    if (record->_type == 2) {
        _event->_subject = "Contact - No engagement";
        _event->_subjectAlternative = com::String();
        return _event->addContact();
    }
    _event->_subject =
        com::String::formatted(record->_extension ? "Extension Granted - %s" : "Training - %s", kind.cString());
    _event->_subject.trimRight();
    // The second subject serves twice: the search accepts a contact recorded earlier under it, and
    // a training outside the enrolment's dates is recorded under it as a contact.
    _event->_subjectAlternative = com::String::formatted("Contact - %s", kind.cString());
    _event->_subjectAlternative.trimRight();
    // With `false`, addTraining leaves out its test for items ahead of a start that is only
    // proposed.
    return record->_extension ? _event->grantExtension() : _event->addTraining(false);
}

// Writes the page from top to bottom into one HTML stream and converts it last, when the tail has
// closed it.
void ImportPellamEngagementJob::writeDocument(ImportPellamEngagement* record, com::Progress* progress)
{
    com::StreamWriter* html = beginHtml("engagement", progress);
    writeHtmlHead(html, "Engagement");
    beginHtmlTable(html);
    writeDateStudentUnitTrainerRows(html);
    writeHtmlRow(html, "Type", escapeHtml(_log->type));
    writeHtmlRow(html, "Duration", escapeHtml(record->_duration));
    writeHtmlRow(html, "Extension?", escapeHtml(_log->extension));
    endHtmlTable(html);
    writeHtmlHeading(html, "Summary");
    writeHtmlDiv(html, record->_summary);
    writeHtmlHeading(html, "Administration");
    beginHtmlTable(html);
    writeHtmlDateRow(html, "Created", record->_created);
    writeHtmlRowWithCode(html, "Created by", record->_createdBy, record->_createdEmail);
    // A record never edited has equal times, and a second row would only repeat the first.
    if (!(record->_modified == record->_created))
        writeHtmlDateRow(html, "Modified", record->_modified);
    writeArchivedRows(html);
    endHtmlTable(html);
    writeHtmlTail(html);
    convertHtmlToPdf(progress);
}

// Builds the package in a fixed order: the title page must have its row before it goes into the
// archive, and the archive its page before it is queued.
void ImportPellamEngagementJob::writeQueue(ImportPellamEngagement* record, com::Progress* progress)
{
    beginDocument("Engagement", progress);
    addTitlePageRow(Kinds[record->_type].title, progress);
    beginArchive(progress);
    addTitlePageToArchive(progress);
    queueArchive(progress);
}
