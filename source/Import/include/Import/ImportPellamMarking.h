// The base of the three marking jobs of the customer e-learning import (trainer feedback,
// gradebook grades and submitted assessments): each reads the site's database one row at a time
// in the order of modification time and row id, from the row after its restart point to the end
// of the day being imported, and turns every row into an event, a title page and a document
// package. The restart point (the time and id of the last row finished) is saved after every row,
// so that a run that stops part-way resumes at the first unfinished row.
#pragma once

#include <cstdint>

#include "Import/ImportPellamJob.h"
#include "containers/adtList.h"
#include "values/comClock.h"

class ImportPellamMarkingJob : public ImportPellamJob {
public:
    // What sets one job of the family apart.
    struct Family {
        // Its member of the setting "ImportPellam".
        const char* job;
        // The progress step and items of a day.
        const char* caption;
        // The statement counting the day's rows (its four parameters: the restart time twice, the
        // restart id and the day's end).
        const char* countStatement;
        // Whether a row's files are downloaded (its first row step "Download").
        bool downloads;
        // The events: "Assessment - %s" or "Training - %s", and "Contact - %s".
        const char* subject;
    };

    ~ImportPellamMarkingJob() override;
    void dispose() override;

    // Loads the restart point; an empty one fails rather than selecting nothing at all.
    void initialise(com::Progress* progress);
    // The day's rows after the restart point, each recorded, archived and queued.
    void importDay(com::Progress* progress);

    const com::Clock& restartModified() const { return _restartModified; }
    std::int32_t restartId() const { return _restartId; }

protected:
    ImportPellamMarkingJob(ImportPellamCore* core, ImportPellamEvent* event, ImportPellamLog* log,
                           const Family& family);

    // The next row of the day into the log and the job's members: false when there is none;
    // `skip` when the row needs no import (its restart point is saved all the same).
    virtual bool fetchNext(bool& skip) = 0;
    // Names the row's progress item (the grade job names skipped rows too).
    virtual bool namesSkippedRows() const { return false; }
    virtual void writeDocument(com::Progress* progress) = 0;
    virtual void writeQueue(com::Progress* progress) = 0;

    // The log's grade from the site's grading scale: 1 competent, 2 not yet competent, 3 pending,
    // anything else no grade.
    static int gradeOf(bool isNull, std::int32_t value);
    // The "Message" division, and of a job with files the "Attachments" table of their names.
    void writeMessageAndAttachments(com::StreamWriter* html, bool attachments);
    // The package's index rows and archive entries of the row's files.
    void addFiles(com::Progress* progress, bool archive);
    void newLists();
    // The row's id and modification time in the log, its day the log's date.
    void takeRow(std::int32_t id, const com::Clock& modified);

    const Family& _family;
    com::Clock _restartModified;
    std::int32_t _restartId = 0;
    com::String _message;
    com::Retained<adt::List<ImportPellamFile>> _files;
    com::Retained<adt::List<ImportPellamComment>> _comments;

private:
    void loadRestart();
    void saveRestart(const com::Clock& modified, std::int32_t id);
    com::Progress* countItems(com::Progress* progress);
    bool writeEvent();
};
