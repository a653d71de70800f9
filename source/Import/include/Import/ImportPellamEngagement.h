// The engagement job of the customer e-learning import: the records trainers keep in the site's
// engagement database (who, which unit, when, what kind of contact, how long, a summary, and
// whether an extension was granted) become events on the students' module enrolments, each with
// its record archived as a PDF in a document package of the queue.
//
// The export is downloaded once a run and kept in the order of the records' modification times;
// each day takes the records modified before its end that are not yet done. The restart point is
// the last done record's time with the keys of the records of that time already done, moved only
// once a record is done (its event recorded and its package queued, or left out on purpose), so
// that a record whose event or package failed, or one changed later in the same minute, is taken
// up by the next run.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "Import/ImportPellamJob.h"
#include "containers/adtSortedList.h"
#include "core/comObject.h"
#include "values/comClock.h"

namespace xml {
class Item;
}

// One record of the export.
class ImportPellamEngagement : public com::Object {
public:
    static ImportPellamEngagement* create() { return com::autorelease(new ImportPellamEngagement()); }
    void dealloc() override;

    // By modification time, then date, unit code, student identifier, trainer name and summary
    // (as bytes).
    static int compare(const ImportPellamEngagement* a, const ImportPellamEngagement* b);
    // The record's place among the records of its modification time: date, unit code, student
    // identifier, trainer name and the SHA-256 of the summary, joined by tabs.
    com::String doneKey() const;

    com::Clock _created;
    com::String _createdBy;
    com::String _createdEmail;
    com::Clock _date;
    com::String _duration;
    bool _extension = false;
    com::Clock _modified;
    com::Retained<ImportPellamItem> _module;
    com::Retained<ImportPellamItem> _student;
    com::String _summary;
    com::Clock _dateTime;
    com::Retained<ImportPellamItem> _trainer;
    int _type = 2;
};

class ImportPellamEngagementJob : public ImportPellamJob {
public:
    using Engagements = adt::SortedList<ImportPellamEngagement>;

    // The kinds of contact: the export's text (also the log's type) and the package's title.
    struct Kind {
        const char* text;
        const char* title;
    };
    static constexpr Kind Kinds[] = {{"Face-to-face meeting", "Face-to-face meeting"},
                                     {"IT-enabled discussion (email, phone, Skype, webinar)", "IT-enabled discussion"},
                                     {"No engagement / contact only (email, voicemail)", "No engagement"}};

    ImportPellamEngagementJob(ImportPellamCore* core, ImportPellamEvent* event, ImportPellamLog* log);
    ~ImportPellamEngagementJob() override;
    void dispose() override;

    // Loads the restart point, downloads and reads the export. Rows the checks refuse are logged
    // as problems and left out; a row that cannot be read fails the run.
    void initialise(com::Progress* progress);
    // The records of the core's day that are due, each recorded, archived and queued in turn; it
    // stops at a record whose module enrolment was not found.
    void importDay(com::Progress* progress);
    // The records of an export's document, in order (the checks' problems logged).
    void readExport(xml::Item* document, com::Progress* progress);

    Engagements* engagements() const { return _engagements.get(); }
    const com::Clock& restart() const { return _restart; }

private:
    void loadRestart();
    void readEngagements(xml::Item* table, com::Progress* progress);
    bool isDue(const ImportPellamEngagement* record) const;
    void importEngagement(ImportPellamEngagement* record, com::Progress* progress);
    void advanceRestart(const ImportPellamEngagement* record);
    bool writeEvent(ImportPellamEngagement* record);
    void writeDocument(ImportPellamEngagement* record, com::Progress* progress);
    void writeQueue(ImportPellamEngagement* record, com::Progress* progress);

    com::Retained<Engagements> _engagements;
    com::Clock _restart;
    // The keys of the records of the restart point's time already done.
    std::set<std::string> _done;
};
