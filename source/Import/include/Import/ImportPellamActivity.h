// The activity job of the customer e-learning import: for each day of a run it reads the site's
// activity report of that day (an OpenDocument spreadsheet, downloaded once and kept in the
// month's folder), keeps the rows in which a student viewed a course, and records one training
// event ("Training - Moodle Activity", or its contact form outside the module enrolment's dates)
// for every pair of student and module seen that day. Its restart point is the first day whose
// activity is not yet imported, kept under "activity" in the setting "ImportPellam".
//
// The report is the site's data: a report the job cannot read fails with the row, the column and
// the check it failed, before anything of the day is written.
#pragma once

#include <cstdint>

#include "Import/ImportPellamJob.h"
#include "containers/adtList.h"
#include "containers/adtSortedMap.h"
#include "containers/adtSortedSet.h"
#include "core/comObject.h"
#include "values/comClock.h"

class ZipReader;
namespace xml {
class Item;
}

// One kept row of the report: the site's identities decoded from its description.
class ImportPellamActivity : public com::Object {
public:
    static ImportPellamActivity* create(std::int32_t userId, std::int32_t courseId);

    std::int32_t courseId = 0;
    std::int32_t userId = 0;
};

// The modules a student was seen in on the day, ordered by their names.
class ImportPellamActivityModuleSet : public adt::SortedSet<ImportPellamItem> {
public:
    ImportPellamActivityModuleSet() : adt::SortedSet<ImportPellamItem>(&ImportPellamItem::compareByName) {}
    static ImportPellamActivityModuleSet* create() { return com::autorelease(new ImportPellamActivityModuleSet()); }
};

// From each student seen on the day, ordered by name, to the modules of the day.
class ImportPellamActivityStudentMap : public adt::SortedMap<ImportPellamItem, ImportPellamActivityModuleSet> {
public:
    ImportPellamActivityStudentMap()
        : adt::SortedMap<ImportPellamItem, ImportPellamActivityModuleSet>(&ImportPellamItem::compareByName)
    {}
    static ImportPellamActivityStudentMap* create() { return com::autorelease(new ImportPellamActivityStudentMap()); }
};

class ImportPellamActivityJob : public ImportPellamJob {
public:
    // The report's name in the month's folder, %s the day ("%04d-%02d-%02d").
    static constexpr const char* CacheName = "%s Student Activity Log (Moodle).ods";

    ImportPellamActivityJob(ImportPellamCore* core, ImportPellamEvent* event, ImportPellamLog* log);
    ~ImportPellamActivityJob() override;
    void dispose() override;

    // Loads the restart point (an empty one fails: the job would import nothing, or every day
    // since the first) and moves the run's first day back to it.
    void initialise(com::Progress* progress);
    // The core's day: skipped when the restart point is not before today (whose report is still
    // growing) or not before the day's end; otherwise its report is downloaded (or taken from the
    // month's folder), read, its events written and the next day stored as the restart point.
    void importDay(com::Progress* progress);

    const com::Clock& restart() const { return _restart; }

    // The students and modules of a report's document (its rows read, the kept ones looked up).
    ImportPellamActivityStudentMap* readActivities(xml::Item* document, com::Progress* progress);
    // Whether a description counts ("The user with id 'N' viewed the course with id 'M'..."), and
    // its two identities; a description that names no user fails.
    static bool decodeDescription(const com::String& text, std::int32_t& userId, std::int32_t& courseId);
    // The report's document of a zip (its "content.xml" found without regard to case).
    static xml::Item* openContent(ZipReader* zip, com::Progress* progress);

private:
    void loadRestart();
    ZipReader* download(com::Progress* progress);
    file::Path cachePath() const;
    // The kept report, or null (the file removed and a log row written) when it is no report.
    ZipReader* loadCache(const file::Path& path);
    void saveCache(const file::Path& path, com::MemoryStream* stream);
    void collectActivity(ImportPellamActivityStudentMap* map, const ImportPellamActivity* activity);
    void addModule(ImportPellamActivityModuleSet* set, std::int32_t courseId);
    void writeStudents(ImportPellamActivityStudentMap* map, com::Progress* progress);
    void writeModules(ImportPellamItem* student, ImportPellamActivityModuleSet* set, com::Progress* progress);
    void writeEvent();
    void saveRestart();

    com::Clock _restart;
};
