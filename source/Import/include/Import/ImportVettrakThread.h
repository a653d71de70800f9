// The import of a VETtrak database, read through the machine's ODBC data source "VETtrak": the
// training organisation with its report-to, the delivery locations, employers and result types,
// the units and qualifications with their folders, the "Units from" courses of unit-only
// enrolments and the "UNITS" course of enrolments without a qualification, then the clients and
// their enrolments.
//
// Each step fills the map that later steps find VETtrak keys through; a row that fails is listed
// with its lines and its key kept as failed, so a later row naming it fails "... not available due
// to earlier error" rather than "... not found!". A step's own failure is listed and the next step
// runs, but for the training organisation's, which ends the run. Every failure that ends the run
// is listed with "Unable to import from VETtrak database".
//
// Values VETtrak holds that this import does not take (an active flag of 1, a status it cannot
// map, a recognition that clashes) refuse their row with a failure naming the field and the value.
//
// Units, qualifications and locations whose codes differ only in case (or trailing blanks), and
// employers of one name, are twins: the later row is the earlier's record, warned of, and writes
// nothing over it. The
// locations read are those any enrolment or unit enrolment names. A unit enrolment whose unit or
// location was refused, or a second of one unit on one day, is refused alone, named by its codes,
// and the rest of its enrolment is imported.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Import/ImportBaseThread.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "odbc/odbcBuffer.h"
#include "reference/comLocadex.h"
#include "values/comState.h"

namespace com {
class Progress;
}

class ImportCourses;
class ImportDeliveryMethods;
class ImportEnrolment;
class ImportIdentities;
class ImportMarks;
class ImportModules;
class ImportOptions;
class ImportReportTo;
class ImportReportTos;
class ImportStudents;

class ImportVettrakThread : public ImportBaseThread {
public:
    // The thread of the page: takes the progress node, keeps the options (may be none) and hands
    // the error list over (asserted); autoreleased.
    static ImportVettrakThread* create(qv::Page* page, com::Progress* progress, ImportOptions* options,
                                       adt::List<e::Trace>* errors);

    explicit ImportVettrakThread(qv::Page* page);
    void dealloc() override;
    // Opens the data source and runs every step; always 0.
    int32_t run(com::Progress* progress) override;
    com::String importTitle() const override { return com::String("the VETtrak import"); }

    static std::vector<const char*> stepCaptions();

    // The steps, in run order, each given the progress node of its step.
    void importTrainingOrganisation(com::Progress* progress);
    void importDeliveryLocations(com::Progress* progress);
    void importEmployers(com::Progress* progress);
    void importMarks(com::Progress* progress);
    void importModules(com::Progress* progress);
    void importCourses(com::Progress* progress);
    void importUnitsFromCourses(com::Progress* progress);
    void importNotSpecifiedCourse(com::Progress* progress);
    void importStudents(com::Progress* progress);
    void importEnrolments(com::Progress* progress);

    // The folders of a qualification (its unit types) in the course, inside the course's
    // transaction; a failure gets "Unable to import course folders".
    void importQualificationFolders(odbc::Transaction& transaction, ImportCourse* course,
                                    const odbc::Integer& qualification);

    // The key of the delivery method of a VETtrak modes text ("IW") and delivery type code ("10"):
    // named "%s (%s)", the type its AVETMISS code, the modes' first letter predominant, and a flag
    // for each of "E", "I" and "W" the modes hold in either case.
    static void deliveryMethodFor(ImportBaseThread::DeliveryMethod& key, const odbc::CharT& modes,
                                  const odbc::CharT& type);
    // The uuid of a unit enrolment: the ENUN_ID and the installation's uuid difference in its first
    // two groups.
    static com::String moduleEnrolmentUuid(int32_t enrolmentUnit, int32_t difference);

    ImportBaseThread::Database& database() { return _database; }
    ImportReportTo* reportTo() const { return _reportTo; }
    ImportCourse* notSpecifiedCourse() const { return _notSpecifiedCourse; }

    // The organisation's state (0 none, 1 to 9, 99 overseas), and its STAT_ID as read, which the
    // unit and qualification queries take whatever it is.
    com::State state;
    odbc::Integer stateIdentity;

private:
    void mapCoreEnrolment(ImportEnrolment& enrolment, const odbc::Integer& commencing);
    // The rows read, those refused included.
    int loadModuleEnrolments(ImportEnrolment& enrolment);
    void mapEnrolmentDetails(ImportEnrolment& enrolment);
    void addStatusComment(ImportEnrolment& enrolment);
    com::Locadex* postcodes();
    // The delivery location of a LOCA_ID; its failure names the location by its code where a
    // LOCATION row gave one, else by the LOCA_ID no such row holds.
    unsigned int deliveryLocationOf(const odbc::Integer& location) const;
    // The code of a UNIT_ID as VETtrak holds it (a unit of another state too), to name one this
    // import did not take.
    com::String unitNamed(const odbc::Integer& unit) const;

    com::Retained<ImportOptions> _options;
    ImportBaseThread::Database _database;
    com::Retained<com::Locadex> _postcodes;
    com::Retained<ImportIdentities> _deliveryLocations;
    com::Retained<ImportDeliveryMethods> _deliveryMethods;
    com::Retained<ImportIdentities> _employers;
    com::Retained<ImportMarks> _marks;
    com::Retained<ImportModules> _modules;
    std::map<int32_t, com::String> _unitCodes;
    com::Retained<ImportCourses> _courses;
    com::Retained<ImportCourse> _notSpecifiedCourse;
    com::Retained<ImportStudents> _students;
    com::Retained<ImportReportTos> _reportTos;
    com::Retained<ImportReportTo> _reportTo;
    int32_t _trainingOrganisation = 0;
    com::String _trainingOrganisationIdentifier;
};
