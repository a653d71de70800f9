// Enrols an enrolment in units of study (EnrolUnitOfStudy): bound to the enrolment, given a unit of
// study, it inserts one UnitOfStudyEnrolment row inside the caller's transaction and answers its
// identity. A row starts enrolled, dated 1 January 1900 until its events date it, with no census,
// proposed or actual dates and no mark.
//
// Two callers: the event editor binds the enrolment it saves (bindEnrolment) and enrols in its own
// transaction; the enrolling run of the student loan pages takes a change command of its own
// (prepare), loads the enrolment on it (loadEnrolment: e::RecordNotFound for one that is gone,
// before any row is written) and opens its transaction on that command. Nothing is committed
// here: the caller's transaction decides. Database failures propagate unchanged; one thread at a
// time, the command's.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"

namespace odbc {
class Command;
class Transaction;
}  // namespace odbc

class EnrolUnitOfStudy : public com::DisableCopying {
public:
    EnrolUnitOfStudy();
    ~EnrolUnitOfStudy() override;

    // A change command of the application's database for the loads and the transaction to come,
    // kept for the run (odbc::Database::alterCommandForRun: refused in words while two runs hold
    // theirs); autoreleased in the caller's scope.
    void prepare();
    // The enrolment read on the prepared command (assertion "_command" without one).
    void loadEnrolment(std::int32_t enrolment);
    void bindEnrolment(std::int32_t enrolment) { _enrolment = enrolment; }
    void setUnitOfStudy(std::int32_t unitOfStudy) { _unitOfStudy = unitOfStudy; }
    std::int32_t enrol(odbc::Transaction& transaction);

    odbc::Command* command() const { return _command; }

    // The enrolment loadEnrolment read, with its course, enrolment date and student.
    class Enrolment : public fabrication::Record {
    public:
        Enrolment();
        CourseRefer course;
        fabrication::DateValue enrolmentDate;
        StudentRefer student;
    };
    const Enrolment& enrolment() const { return _enrolmentRecord; }

private:
    class Row : public fabrication::Record {
    public:
        Row();
        fabrication::ReferValue enrolment;
        fabrication::ReferValue unitOfStudy;
        fabrication::ChoiceValue status;
        fabrication::DateValue unitOfStudyDate;
    };

    odbc::Command* _command = nullptr;
    Enrolment _enrolmentRecord;
    std::int32_t _enrolment = 0;
    std::int32_t _unitOfStudy = 0;
    Row _row;
};
