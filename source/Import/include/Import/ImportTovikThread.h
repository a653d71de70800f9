// The import of Tovik database files: each file of the list, in its order, is opened and taken
// over step by step (training organisation with its reporting state, delivery locations and
// methods, marks, funding types, modules, courses with their folders, short courses, employers,
// the student identifier numbering, students, enrolments, enrolments outside any course, the
// general history), then closed, and the register history beside it is imported.
//
// Every step fills the identity maps that later steps resolve Tovik keys through; each map is made
// afresh by its step, so nothing of one file serves the next. A row of a step runs in its own
// transaction and its failure is listed with its lines; a step's own failure is listed and the next
// step runs, except for the training organisation and the student identifier numbering, whose
// failure stops the file. A failure that stops a file is listed with "Unable to import from Tovik
// database" and the file, and the next file follows. A stop request passes the step and row
// handlers and is checked before every step: the stopped file is listed and no later one opened.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Import/ImportBaseThread.h"
#include "containers/adtList.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "odbc/odbcBuffer.h"
#include "values/AvetmissState.h"

namespace com {
class Progress;
}
namespace framework {
class IdentifierCounter;
}
namespace odbc {
class Command;
class Transaction;
}  // namespace odbc

class ImportCourse;
class ImportCourses;
class ImportDeliveryMethods;
class ImportEnrolment;
class ImportModuleEnrolment;
class ImportIdentities;
class ImportMarks;
class ImportModules;
class ImportOptions;
class ImportReportTo;
class ImportStudents;

class ImportTovikThread : public ImportBaseThread {
public:
    // The thread of the page over the files (a list of path texts): takes the progress node, keeps
    // the options and the files and hands the error list over (asserted); autoreleased.
    static ImportTovikThread* create(qv::Page* page, com::Progress* progress, ImportOptions* options,
                                     adt::List<e::Trace>* errors, const std::vector<com::String>& files);

    explicit ImportTovikThread(qv::Page* page);
    void dealloc() override;
    // Imports every file; always 0.
    int32_t run(com::Progress* progress) override;
    com::String importTitle() const override { return com::String("the Tovik import"); }

    // The captions of a file's steps, in their order.
    static std::vector<const char*> stepCaptions();
    // The Tovik tables the steps read, which a file read through mdbtools is copied of.
    static std::vector<std::string> tablesRead();

    // The steps, each given the progress node of its step.
    void importTrainingOrganisation(com::Progress* progress);
    void importDeliveryLocations(com::Progress* progress);
    void importDeliveryMethods(com::Progress* progress);
    void importMarks(com::Progress* progress);
    void importFundings(com::Progress* progress);
    void importModules(com::Progress* progress);
    void importCourses(com::Progress* progress);
    // The folders of the course from its Attach rows, in the course's transaction; a failure gets
    // "Unable to import course folders".
    void importCourseStreams(odbc::Transaction& transaction, const odbc::Integer& iCourse, ImportCourse* course);
    void importShortCourses(com::Progress* progress);
    void importEmployers(com::Progress* progress);
    void importStudentIdentifierSettings(com::Progress* progress);
    void importStudents(com::Progress* progress);
    void importEnrolments(com::Progress* progress);
    void importEnrolmentsOutsideOfCourse(com::Progress* progress);
    void importGeneralHistory(com::Progress* progress);

    // The reporting state of the file's 'Report.To' option: "Nat" is NCVER, else one of the short
    // AVETMISS codes exactly.
    avetmiss::AvetmissState readReportToState();
    // The one number a count select answers; a select that answers no row fails "The Tovik file
    // answered no count for %s" with the table; a NULL answer (the largest key of no row) is 0.
    int32_t countRows(const char* sql, const char* table);

    ImportBaseThread::Database& database() { return _database; }
    ImportReportTo* reportTo() const { return _reportTo; }
    ImportIdentities* deliveryLocations() const { return _deliveryLocations; }
    ImportIdentities* employers() const { return _employers; }
    ImportMarks* marks() const { return _marks; }
    ImportModules* modules() const { return _modules; }
    ImportCourses* courses() const { return _courses; }
    ImportCourses* singleModuleCourses() const { return _singleModuleCourses; }
    ImportStudents* students() const { return _students; }

    // The Tovik Provider's address, which a new employer takes.
    struct ProviderAddress {
        odbc::Char<50> address1;
        odbc::Char<50> address2;
        odbc::Char<50> address3;
        odbc::Char<4> postcode;
        odbc::Char<2> state;
    };
    ProviderAddress providerAddress;

    // The columns of a Trainee row, bound in the order of the students select. The Tovik file's
    // widths are not known: a text is read as wide as the student's field that takes it (names
    // 40, e-mail 100, the comment 255), and a wider value fails its row, naming the column.
    struct Trainee {
        void bind(odbc::Command& command);
        odbc::Integer iTrainee, isActive;
        odbc::Char<20> ident;
        odbc::Char<1> gender;
        odbc::Date dob;
        odbc::Char<4> title;
        odbc::Char<40> surname, firstname;
        odbc::Integer bestInternational;
        odbc::Char<50> bestStreet, bestSuburb;
        odbc::Char<6> bestPostcode;
        odbc::Char<2> bestState;
        odbc::Char<50> street, suburb;
        odbc::Char<6> postCode;
        odbc::Char<2> state;
        odbc::Char<20> homePhone, workPhone, mobile;
        odbc::Char<100> email;
        odbc::Char<2> highSchool;
        odbc::Char<4> yearSchool;
        odbc::Char<1> atSchool, indigenous, proficiency;
        odbc::Char<4> language, country;
        odbc::Char<2> employment;
        odbc::Char<100> priorEd, disability;
        odbc::Char<255> vetProgram;
        odbc::Char<10> learnerUniqueIdentifier, usi;
    };
    // One student with its identifier, AVETMISS details and state number, in one transaction.
    void importStudent(const Trainee& row, int reportState);

    // The enrolment operations. prepareEnrolment sets the defaults of a step (report-to, the RPL
    // mark, the location of the smallest Tovik key, the method of the code "10"); a file that gave
    // no location or no such method fails the step.
    void prepareEnrolment(ImportEnrolment& enrolment);
    // The module enrolments select: of one course enrolment (its three keys as parameters), or of
    // every row outside a course with the three keys as further columns.
    static com::String moduleEnrolmentQuery(bool outsideOfCourse);
    static void bindModuleEnrolment(odbc::Command& command, ImportModuleEnrolment& module);
    static void bindEnrolment(odbc::Command& command, ImportEnrolment& enrolment);
    // A module enrolment read: dropped (listed, false) for an invalid start, its end the start for
    // an invalid end (listed), else appended.
    bool loadModuleEnrolment(ImportEnrolment& enrolment, ImportModuleEnrolment* module);
    // The rows read, those dropped included.
    int loadModuleEnrolments(ImportEnrolment& enrolment);
    void mapCoreEnrolment(ImportEnrolment& enrolment);
    // The enrolment's own keys, then each module enrolment's: one whose module, location or mark
    // was not imported, or a second of one module on one day, is refused alone (listed, counted,
    // taken out of the enrolment).
    void mapEnrolmentDetails(ImportEnrolment& enrolment);

private:
    void importFile(const com::String& file, com::Progress* fileNode);

    std::vector<com::String> _files;
    com::Retained<ImportOptions> _options;
    ImportBaseThread::Database _database;
    com::Retained<ImportReportTo> _reportTo;
    com::Retained<ImportIdentities> _deliveryLocations;
    com::Retained<ImportDeliveryMethods> _deliveryMethods;
    com::Retained<ImportMarks> _marks;
    com::Retained<ImportModules> _modules;
    com::Retained<ImportIdentities> _employers;
    com::Retained<ImportCourses> _courses;
    com::Retained<ImportCourses> _singleModuleCourses;
    com::Retained<framework::IdentifierCounter> _studentIdentifier;
    com::Retained<ImportStudents> _students;
};
