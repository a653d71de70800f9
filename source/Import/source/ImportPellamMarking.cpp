// The marking jobs' walk over the site's rows of a day, their restart point, their events and
// what their title pages and packages share.
#include "Import/ImportPellamMarking.h"

#include "Import/ImportPellamEvent.h"
#include "Import/ImportPellamLog.h"
#include "ImportPellamSiteRows.h"
#include "core/comException.h"
#include "formats/Json.h"
#include "io/comStream.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"

ImportPellamMarkingJob::ImportPellamMarkingJob(ImportPellamCore* core, ImportPellamEvent* event, ImportPellamLog* log,
                                               const Family& family)
    : ImportPellamJob(core, event, log), _family(family)
{}

ImportPellamMarkingJob::~ImportPellamMarkingJob()
{
    _files.clear();
    _comments.clear();
}

void ImportPellamMarkingJob::dispose()
{
    _files.clear();
    _comments.clear();
    ImportPellamJob::dispose();
}

// Starts an item with new, empty lists and no message, so that files, comments or text of the
// previous item cannot end up in the next one's document.
void ImportPellamMarkingJob::newLists()
{
    _files.adopt(new adt::List<ImportPellamFile>());
    _comments.adopt(new adt::List<ImportPellamComment>());
    _message = com::String();
}

// Time and id are kept together because importDay saves this pair as the restart point once the
// row is done. The date takes only the day part of the time.
void ImportPellamMarkingJob::takeRow(std::int32_t id, const com::Clock& modified)
{
    _log->itemId = id;
    _log->time = modified;
    _log->date.setDays(modified.days());
}

void ImportPellamMarkingJob::initialise(com::Progress*)
{
    com::AutoreleaseScope scope;
    _log->reset();
    loadRestart();
}

void ImportPellamMarkingJob::loadRestart()
{
    json::JsonObject* json = _core->jobRestart(_family.job);
    com::String text;
    // An empty time would select no row at all, and the run would report success importing
    // nothing.
    if (!json->findString(text, "modified") || text.isEmpty())
        ImportPellamCore::failRestartNotSet(_family.job, "modified");
    // The restart point is a pair of time and id, and windowRows needs both, so a missing id stops
    // the run just as a missing time does.
    if (!json->findNumber(_restartId, "id"))
        ImportPellamCore::failRestartNotSet(_family.job, "id");
    _restartModified.setIsoDateTime(text.cString());
    _core->rewindToDay(_restartModified);
}

void ImportPellamMarkingJob::saveRestart(const com::Clock& modified, std::int32_t id)
{
    // The setting is changed in memory first and then stored. The members follow last, so if
    // storing throws they still hold the previous point. Both keys must already exist in the
    // setting, which loadRestart has made sure of.
    json::JsonObject* json = _core->jobRestart(_family.job);
    if (!json->replaceString("modified", com::String(modified.isoDateTimeText())))
        throw e::Assertion("json->replaceString(atom::modified, modified.asISOTimeAscii())", __FILE__, __LINE__);
    if (!json->replaceNumber("id", id))
        throw e::Assertion("json->replaceNumber(atom::id, id)", __FILE__, __LINE__);
    _core->saveSetting();
    _restartModified = modified;
    _restartId = id;
}

com::Progress* ImportPellamMarkingJob::countItems(com::Progress* progress)
{
    const std::vector<pellamsite::SiteRow> rows =
        pellamsite::windowRows(_core->siteQuery(), _restartModified, _restartId, _core->dayEnd(),
                               _family.countStatement, {pellamsite::Read::Number});
    // A count statement yields a row even when it counts nothing, so no row at all is an error and
    // not an empty day.
    if (rows.empty())
        throw e::Assertion("core.query().fetch()", __FILE__, __LINE__);
    // A day without items still gets a step of length one, which keeps the progress from being set
    // up with zero items.
    const int count = rows.front().number(1);
    return progress->stepOfItems(_family.caption, _family.caption, count < 1 ? 1 : count);
}

void ImportPellamMarkingJob::importDay(com::Progress* progress)
{
    // The day lies wholly before the restart point.
    if (!_restartModified.isLessThan(_core->dayEnd()))
        return;
    com::Progress* items = countItems(progress);
    // fetchNext sets skip for a row that is to be passed over. Such a row gets no event or
    // document, but it still moves the restart point at the end of the loop, so it does not come
    // up again.
    bool skip = false;
    while (fetchNext(skip)) {
        com::AutoreleaseScope scope;
        if (!skip || namesSkippedRows())
            items->nextItemNamed(_log->student != nullptr ? _log->student->name : com::String(""));
        if (!skip) {
            // The steps announced here must agree with the nextStep calls below: four with
            // downloads, three without. The download comes first so that the files are there when
            // the document and the package are made.
            if (_family.downloads)
                items->addStep("Download");
            for (const char* step : {"Vanto", "PDF", "Quernel"})
                items->addStep(step);
            if (_family.downloads)
                _core->downloadFiles(*_files, items->nextStep());
            items->nextStep();
            if (!writeEvent()) {
                // A problem ends the day here, the row still due; a staff account's row without a
                // module enrolment is left out on purpose and the walk goes on.
                if (_log->stop)
                    return;
                saveRestart(_log->time, _log->itemId);
                continue;
            }
            writeDocument(items->nextStep());
            writeQueue(items->nextStep());
        }
        // The point is saved only after the event, the document and the queue entry are done, so a
        // run that breaks off takes up again with the row it did not finish.
        saveRestart(_log->time, _log->itemId);
    }
}

// A false result has two meanings, a problem or a row without a module enrolment, and the caller
// tells them apart by the log's stop.
bool ImportPellamMarkingJob::writeEvent()
{
    if (!_core->findModuleEnrolment())
        return false;
    // Only a final grade outside the submission job makes an assessment. A pending or missing
    // grade, and any grade in the submission job, is recorded as training. Wrapping the job name
    // in a std::string compares the text and not the pointers.
    const bool assessed = _log->grade == ImportPellamLog::Competent || _log->grade == ImportPellamLog::NotYetCompetent;
    const bool assessment = assessed && std::string(_family.job) != "submission";
    _event->_subject = com::String::formatted(assessment ? "Assessment - %s" : "Training - %s", _family.subject);
    _event->_subjectAlternative = com::String::formatted("Contact - %s", _family.subject);
    return assessment ? _event->addAssessment() : _event->addTraining(false);
}

int ImportPellamMarkingJob::gradeOf(bool isNull, std::int32_t value)
{
    // The null test comes before the value is looked at. Any number outside 1 to 3, zero for
    // instance, counts as no grade, just as null does.
    if (isNull)
        return ImportPellamLog::NoGrade;
    switch (value) {
    case 1: return ImportPellamLog::Competent;
    case 2: return ImportPellamLog::NotYetCompetent;
    case 3: return ImportPellamLog::Pending;
    default: return ImportPellamLog::NoGrade;
    }
}

void ImportPellamMarkingJob::writeMessageAndAttachments(com::StreamWriter* html, bool attachments)
{
    writeHtmlHeading(html, "Message");
    writeHtmlDiv(html, _message);
    if (!attachments)
        return;
    // Heading and table are written even when the list is empty, so a page that asks for
    // attachments shows plainly that there were none. File names are plain text and are escaped,
    // or a name with "&" or "<" would upset the page.
    writeHtmlHeading(html, "Attachments");
    beginHtmlTable(html);
    adt::List<ImportPellamFile>::Iterate each(_files.get());
    ImportPellamFile* file = nullptr;
    while (each.next(file))
        writeHtmlListRow(html, escapeHtml(file->fileName));
    endHtmlTable(html);
}

// With archive set, the content of each file goes into the package, so the download must have run
// before; otherwise only a row with the file's name is added.
void ImportPellamMarkingJob::addFiles(com::Progress* progress, bool archive)
{
    adt::List<ImportPellamFile>::Iterate each(_files.get());
    ImportPellamFile* file = nullptr;
    while (each.next(file)) {
        if (archive)
            addFileToArchive(file->fileName, file->content(), progress);
        else
            addFileRow(file->fileName, progress);
    }
}
