// The Zorva part of the import of the older product's database: the site code descrambler
// (Import/ImportVantoDescrambler.h), and the thread's steps over the add-on edition's file
// "data\object.zud" with the operations its enrolment loop calls around each enrolment's save.
//
// The file's tables are generic: [t8] the schools, [t3] each enrolment's current monitoring record
// and [t15] its archived ones, [t9] each student's current task record and [t16] its archived
// ones, keyed by the older student key [p2]. The thread runs all of it only in Zorva mode.
//
// Per enrolment: the monitoring record gives the enrolment's four monitoring dates, its note and
// school (before the save), the student's employee number (after it), and its task record the
// events of the eight milestone tasks reached (after the save). An event of a task already on
// the enrolment for that date is not added again, so a second run adds nothing.
//
// Outside data: a value of the file that does not read as its column's kind, an archived monitoring
// record without its archive time and a school without a name are failures naming the table, the
// row (the school's identity [i8], else the student key [p2]) and the field; they are listed and
// nothing of that row is written. A school whose postcode the listing lacks keeps its suburb and
// postcode unchecked, listed, as the other imports keep such addresses.
#pragma once

#include <cstdint>

#include "Import/ImportBaseThread.h"
#include "Import/ImportVantoDescrambler.h"
#include "core/comObject.h"
#include "odbc/odbcBuffer.h"
#include "recordclasses/alter/TaskAlter.h"
#include "reference/comLocadex.h"

namespace com {
class Progress;
}  // namespace com

class ImportEnrolment;
class ImportIdentities;

// The site code key of the installation: its string value "Site Code Key" and its value "Site
// Code Bytes" (SiteCodeKey::parse gives the failures).
SiteCodeKey siteCodeKeyOfInstallation();

// The Zorva part of the thread. It owns the connection to "data\object.zud" (opened by the run,
// closed with the thread), the map of the file's schools (made afresh by the schools step, kept to
// the thread's end so that a failed school stays failed), the eight Task records (loaded or added
// by the tasks step) and the postcode cursor. The monitoring fields describe the current
// enrolment only: its monitoring sets them, its task events and employee number read them.
class ImportVantoZorva : public ImportBaseThread {
public:
    static constexpr int TaskCount = 8;
    // The milestone tasks, in their order.
    static const char* taskName(int task);

    explicit ImportVantoZorva(qv::Page* page);
    void dealloc() override;

    // The step "Import Schools": every [t8] row in name order, each in its own transaction, found
    // by its name or added; a row that fails is listed and its identity marked failed. The step's
    // own failure is listed with "Unable to import Zorva schools".
    void importZorvaSchools(com::Progress* progress);
    // The step "Import Tasks": the eight tasks found by name or added, all in one transaction;
    // a failure is listed with "Unable to import Zorva tasks" and leaves none of them.
    void importZorvaTasks(com::Progress* progress);
    // The enrolment's monitoring record, by its student key and start date: [t3], else [t15]. A
    // failure is listed with "Error importing Zorva monitoring" and the enrolment's lines.
    void importZorvaMonitoring(ImportEnrolment& enrolment);
    // The events of the tasks the record's task record marks, on the saved enrolment.
    void importZorvaTaskEvents(ImportEnrolment& enrolment);
    // The student's employee number of the record, saved; a number that changed fails "Employee
    // number has changed!" after the save, for the enrolment loop to list.
    void checkEmployeeNumber(ImportEnrolment& enrolment);
    // An event of the task on the saved enrolment, each in its own transaction: on the date when
    // it is not NULL; on the enrolment date when the flag is neither NULL nor 0.
    void addTaskEventOnDate(ImportEnrolment& enrolment, TaskAlter& task, const odbc::Date& date);
    void addTaskEventIfSet(ImportEnrolment& enrolment, TaskAlter& task, const odbc::Integer& flag);

    ImportBaseThread::Database& objectDatabase() { return _objectDatabase; }
    ImportIdentities* schools() const { return _schools; }
    TaskAlter& zorvaTask(int task) { return _zorvaTasks[task]; }
    // The thread's own cursor on the postcode listing, made on first use.
    com::Locadex& postcodes();

private:
    // The connection to the older product's file; a failure when it is not open.
    odbc::Command* objectSource() const;
    void importZorvaSchool(const odbc::Integer& identity, odbc::CharT& name, odbc::CharT& street, odbc::CharT& suburb,
                           odbc::CharT& postcode, odbc::CharT& email);
    void readTaskRecord(odbc::Command* source, ImportEnrolment& enrolment, odbc::Date* dates, odbc::Integer* flags);

    bool _zorvaFound = false;
    odbc::Char<10> _employeeNumber;
    odbc::Date _employeeDate;
    odbc::Date _archivedDate;
    odbc::Time _zorvaArchivedFrom;
    odbc::Time _archivedTo;
    com::Retained<ImportIdentities> _schools;
    TaskAlter _zorvaTasks[TaskCount];
    ImportBaseThread::Database _objectDatabase;
    com::Retained<com::Locadex> _postcodes;
};
