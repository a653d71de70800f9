// The import of one AVETMISS data set: the NAT files of one reporting system and release, loose in
// a folder or packed in a ".zip" archive, read into the collection and written into the database
// step by step in a fixed order (training organisation, report-to, marks, funding types, delivery
// locations, delivery methods, modules, courses, short courses, students, enrolments and module
// enrolments). A Western Australian RAPT set has its own record kinds and a shorter list of steps.
//
// Each step walks its records in collection order, each record in its own handler and, when it
// writes, its own transaction: a failed record is one entry of the error list with its lines and
// the step goes on. The steps fill the thread's maps from the collection's records to the rows
// they became, which the later steps read. Before the first step every read problem of the files
// is listed at its file, line and field: a value that could not be read is imported as null (a
// character outside the set as "?"), a record whose line holds a key with such a character is not
// imported (nor what names it), and only a set whose lines do not read as one set (a key twice, a
// line naming a record the files lack, a file in UTF-16) is not imported at all.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "Import/ImportBaseThread.h"
#include "Import/ImportMatching.h"
#include "Import/ImportStandIns.h"
#include "containers/adtSortedMap.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "io/filePath.h"
#include "reference/comLocadex.h"

namespace com {
class Progress;
}

class AvetmissActivity;
class AvetmissCollection;
class AvetmissCourse;
class AvetmissPostal;
class AvetmissQualification;
class AvetmissReadProblem;
class AvetmissRAPTEnrolment;
class AvetmissRAPTStudent;
class AvetmissStudent;
class ImportCourse;
class ImportCourses;
class ImportEnrolment;
class ImportIdentities;
class ImportMark;
class ImportMarks;
class ImportModule;
class ImportModules;
class ImportModulesByCode;
class ImportOptions;
class ImportReportTo;
class ImportStudent;
class ImportStudents;
class RawStudentAvetmiss;
class StudentAlter;

class ImportAvetmissThread : public ImportBaseThread {
public:
    // The thread of the page: asserts the error list ("errors"), takes the progress node, keeps the
    // options and hands the list over; autoreleased.
    static ImportAvetmissThread* create(qv::Page* page, com::Progress* progress, ImportOptions* options,
                                        adt::List<e::Trace>* errors, const file::Path& path);

    ImportAvetmissThread(qv::Page* page, const file::Path& path);
    void dealloc() override;
    // Reads the set and runs the steps of its list; a failure that reaches here is recorded and ends
    // the run. Always 0.
    int32_t run(com::Progress* progress) override;
    com::String importTitle() const override { return com::String("the AVETMISS import"); }

    // The captions of the steps of a system's list, in their order.
    static std::vector<const char*> stepCaptions(int avetmissSystem);
    // The path the collection is read from: a zip archive as chosen, else the folder of the chosen
    // file (cut after its last "/" or "\").
    static file::Path sourcePath(const file::Path& chosen);
    // Lists every read problem of the collection, each at its file, line and field ("Warning: "
    // before one read as its producer meant it), and answers whether the set may be imported: no
    // problem breaks the set (AvetmissReadProblem::breaksTheSet).
    bool listReadProblems(const AvetmissCollection& collection);
    // Takes out of the collection the records whose lines hold a key no reader can give, each
    // listed with its line, and counts them not imported.
    void setAsideUnreadablyKeyed();

    // The steps, each given the progress node of its step.
    void importTrainingOrganisation(com::Progress* progress);
    void loadTrainingOrganisation(com::Progress* progress);
    void importReportTo(com::Progress* progress);
    void importMarks(com::Progress* progress);
    void importRaptMarks(com::Progress* progress);
    void importFundingTypes(com::Progress* progress);
    void importRaptFundingTypes(com::Progress* progress);
    void importDeliveryLocations(com::Progress* progress);
    void importRaptDeliveryLocations(com::Progress* progress);
    void importDeliveryMethods(com::Progress* progress);
    void importModules(com::Progress* progress);
    void importRaptUnits(com::Progress* progress);
    void importCourses(com::Progress* progress);
    void importRaptCourse(com::Progress* progress);
    void importShortCourses(com::Progress* progress);
    void importStudents(com::Progress* progress);
    void importRaptStudents(com::Progress* progress);
    void importEnrolments(com::Progress* progress);
    void importModuleEnrolments(com::Progress* progress);
    void importRaptEnrolments(com::Progress* progress);

    // The mark of a pair of outcomes (national, the organisation's own), made for an assessment.
    ImportMark* importMark(const com::String& national, const com::String& organisation);
    // The mark of a RAPT outcome; an outcome the table lacks fails "Unknown RAPT outcome".
    ImportMark* importRaptMark(const com::String& outcome);

    // The keys of an activity's delivery method and funding type, and of a RAPT enrolment's funding.
    // False when the activity names no delivery method: a Release 8.0 line whose predominant
    // delivery mode is blank (a line cut short loses it first). Such an activity is not imported,
    // its error naming the field.
    bool readDeliveryMethod(ImportBaseThread::DeliveryMethod& method, const AvetmissActivity& activity) const;
    void readFundingType(ImportBaseThread::FundingType& funding, const AvetmissActivity& activity) const;
    void readRaptFundingType(ImportBaseThread::FundingType& funding, const AvetmissRAPTEnrolment& enrolment) const;

    // One enrolment: begun for a course (none: the one it had stays cleared) and a student, a
    // module enrolment added for each activity or RAPT enrolment (a date the checks refuse is
    // recorded and drops that one alone), the completion taken from the client's completed
    // programs, and saved (a failed save is recorded and the import goes on).
    void beginEnrolment(ImportEnrolment& enrolment, ImportCourse* course, ImportStudent* student);
    void beginRaptEnrolment(ImportEnrolment& enrolment, ImportCourse* course, ImportStudent* student);
    void importActivity(ImportEnrolment& enrolment, const AvetmissActivity& activity);
    // Raises the flags of a unit under way, one resulted short of competency and an issued
    // qualification; the caller lowers them before a student's first enrolment.
    void importRaptEnrolment(ImportEnrolment& enrolment, const AvetmissRAPTEnrolment& record, bool& unfinished,
                             bool& resulted, bool& qualificationIssued);
    // The completion of the first of the client's program completed records of the activity's
    // program (for Victoria, of its commencement; in release 8.0 the record the activity names).
    // A Victorian 8.0 record's program status decides it: completed, withdrawn, or (a status the
    // import does not take) a located warning, the enrolment imported without it.
    void importCompletion(ImportEnrolment& enrolment, const AvetmissActivity& activity);
    void saveEnrolment(ImportEnrolment& enrolment);
    void saveRaptEnrolment(ImportEnrolment& enrolment);
    // A student's addresses from a client's lines or a RAPT student line: the suburb, postcode and
    // state as the files give them (a postcode of any form, "@@@@" not stated), the country by the
    // state. Where the files state no state, the postal and RAPT forms take 99 for a postcode of
    // another form than four digits, else the reporting system's state; the residential one the
    // postcode listing's, else the same; and that state stands in for what the files give, into
    // `standIns` (a release 6.1 client's line has no state to stand in for).
    void readPostalAddress(StudentAlter& student, const AvetmissPostal& postal,
                           std::vector<ImportStandIn>& standIns) const;
    void readResidentialAddress(StudentAlter& student, const AvetmissStudent& client,
                                std::vector<ImportStandIn>& standIns) const;
    void readRaptPostalAddress(StudentAlter& student, const AvetmissRAPTStudent& line,
                               std::vector<ImportStandIn>& standIns) const;
    void readRaptResidentialAddress(StudentAlter& student, const AvetmissRAPTStudent& line,
                                    std::vector<ImportStandIn>& standIns) const;
    // The postcode listing the residential addresses are completed from; the process's own until
    // one is given.
    void setListing(com::Locadex::Store* listing);

    // The identifying lines of an activity and of a RAPT enrolment, with the file and line it was
    // read from.
    void addActivityLines(com::Exception& failure, const AvetmissActivity& activity) const;
    void addRaptEnrolmentLines(com::Exception& failure, const AvetmissRAPTEnrolment& enrolment) const;
    // A record of the files: its identifier, its name, and the file and line it was read from.
    void addRecordLines(com::Exception& failure, int file, const AvetmissRecord& record) const;
    // The lines that place a field in the files: " - File: %s" (the file of the index), " - Line: %d"
    // and the field's line of its record (fieldLine: " - Field: %s (columns %d-%d)").
    void addPlaceLines(com::Exception& failure, int file, int32_t line, const com::String& fieldLine) const;
    // For a value put in place of a field's (Import/ImportStandIns.h): where the field stood and
    // what the read made of it, in the read's own problem of that field where it kept one ("NAT00120.txt
    // line 28, Start Date (columns 53-60): not a date (ddmmyyyy): \"31022019\""), else its place
    // (fieldLine: " - Field: %s (columns %d-%d)") and `held`.
    com::String readOf(int file, int32_t line, int title, const com::String& fieldLine,
                       const com::String& held = com::String("none read")) const;
    // A stand-in for each field of the line the read could not take as it stood (the read's
    // problem of that field): a text with "?" for a character no reader could give, a number
    // without its fraction, a number, date or state that could not be read at all, a text cut to
    // its maximum; the field as its line writes it given by `writtenOf` (its title). A value a rule
    // then puts in the field stands in its place (ImportStandIn::settled).
    void unreadValues(int file, int32_t line, const std::function<com::String(int)>& writtenOf,
                      std::vector<ImportStandIn>& into) const;

    AvetmissCollection* collection() const { return _collection; }
    void setCollection(AvetmissCollection* collection);
    ImportOptions* options() const { return _option; }
    void setOptions(ImportOptions* options);
    const file::Path& path() const { return _path; }
    ImportReportTo* reportTo() const { return _reportTo; }
    ImportMarks* marks() const { return _marks; }
    ImportDeliveryMethods* deliveryMethods() const { return _deliveryMethods; }
    ImportIdentities* deliveryLocations() const { return _deliveryLocations; }
    adt::SortedMap<com::String, unsigned int>* deliveryLocationsByCode() const { return _deliveryLocationsByCode; }
    adt::SortedMap<com::String, ImportMark>* marksByCode() const { return _marksByCode; }
    // The students step's map, by the row number of each client or RAPT student line.
    ImportStudents* students() const { return _students; }

    unsigned int organisationIdentity = 0;
    com::String organisationIdentifier;
    // The last number given to a per-module course ("%03d").
    int32_t moduleCourseNumber = 0;

private:
    void runSteps(com::Progress* progress);
    // A run that ends before its last step says so under "Not imported": where it ended, and the
    // steps it never reached.
    void refuseTheRest();
    // A program's course with its modules, or with a course of its own for each module; with
    // the course of an earlier line of its code, that course with the program's modules.
    void importCourse(const AvetmissCourse& program, ImportCourse* first);
    void placeInDefaultFolder(odbc::Transaction& transaction, ImportCourse* course, ImportModule* module);
    // The enrolment steps' checks: systems whose activities' own fields are not converted, then
    // the maps of the earlier steps; and the student of an activity.
    void refuseActivitiesWithoutConversion() const;
    void requireActivityMaps() const;
    ImportStudent* studentOf(const AvetmissActivity& activity) const;
    // The enrolments steps' grouping: the client's program completed records of the activity's
    // program (for Victoria, of its commencement), and in Victoria's release 8.0 the record the
    // activity names as its program enrolment, when that is one of them.
    std::vector<const AvetmissQualification*> completionsOf(const AvetmissActivity& activity) const;
    // Whether two program lines are one course: the same line, or two of one code imported as one.
    bool sameCourse(const AvetmissCourse* one, const AvetmissCourse* other) const;
    const AvetmissQualification* programEnrolmentOf(const AvetmissActivity& activity) const;
    // The enrolments one group of activities holds as the files tell them apart, each with the
    // record that completes it; a completion none of the activities falls to is a warning.
    struct PlannedEnrolment {
        std::vector<const AvetmissActivity*> activities;
        // The record that completes it; none when the client has none of the program.
        const AvetmissQualification* completion = nullptr;
    };
    std::vector<PlannedEnrolment> planEnrolments(const std::vector<const AvetmissActivity*>& group,
                                                 const AvetmissQualification* programEnrolment);
    // A warning, per enrolment, where its activities state more than one value of a field the
    // enrolment keeps once, as two enrolments the files do not tell apart would.
    void warnOfMergedFields(const std::vector<const AvetmissActivity*>& activities);
    void completeFrom(ImportEnrolment& enrolment, const AvetmissActivity& activity,
                      const AvetmissQualification* completed);
    void completeVictorianProgram(ImportEnrolment& enrolment, const AvetmissActivity& activity,
                                  const AvetmissQualification& completed);
    // One client, or one RAPT student line (which takes the names of its first enrolment when it
    // names no one), in its own transaction. A client known to be no student of the database is
    // not looked up.
    void importStudent(const AvetmissStudent& client, const AvetmissPostal& postal, bool knownNew);
    void importRaptStudent(AvetmissRAPTStudent& line);

    com::Retained<AvetmissCollection> _collection;
    com::Retained<ImportCourse> _raptCourse;
    com::Retained<ImportCourses> _courses;
    com::Retained<ImportIdentities> _deliveryLocations;
    com::Retained<adt::SortedMap<com::String, unsigned int>> _deliveryLocationsByCode;
    com::Retained<ImportDeliveryMethods> _deliveryMethods;
    file::Path _path;
    com::Retained<ImportMarks> _marks;
    com::Retained<adt::SortedMap<com::String, ImportMark>> _marksByCode;
    com::Retained<ImportModules> _modules;
    com::Retained<ImportModulesByCode> _modulesByCode;
    com::Retained<ImportOptions> _option;
    com::Retained<ImportReportTo> _reportTo;
    com::Retained<ImportCourses> _shortCourses;
    com::Retained<ImportStudents> _students;
    com::Retained<com::Locadex::Store> _listing;
    // What the read could not take as it stood, by file, line and field (title): where a value put
    // in place of a field's says it came from.
    std::map<std::tuple<int, int, int>, std::vector<const AvetmissReadProblem*>> _problemsAt;
    // The steps of the run's list, and the one under way (none before the first begins).
    std::vector<const char*> _stepsRun;
    size_t _stepAt = 0;
    bool _stepping = false;
};

// The ticks of an AVETMISS record's preloaded disability and prior-education rows: each add
// ticks the first row of the code (a prior education also takes the recognition) and answers
// false when no row has it; each clear unticks every row and makes its flag "@".
bool studentDisabilityAdd(RawStudentAvetmiss& student, const com::String& code);
void clearDisabilities(RawStudentAvetmiss& student);
bool studentPriorEducationAdd(RawStudentAvetmiss& student, const com::String& code, const com::String& recognition);
void clearPriorEducations(RawStudentAvetmiss& student);
