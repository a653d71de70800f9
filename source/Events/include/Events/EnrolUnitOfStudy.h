// Enrols an enrolment in one unit of study (EnrolUnitOfStudy): bound to the enrolment, given the
// unit of study, it inserts one UnitOfStudyEnrolment row inside the caller's transaction and
// answers its identity. The row starts enrolled, dated 1 January 1900 until its events date it.
// Database failures propagate unchanged; one thread at a time.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"

namespace odbc {
class Transaction;
}

class EnrolUnitOfStudy : public com::DisableCopying {
public:
    EnrolUnitOfStudy();
    ~EnrolUnitOfStudy() override;

    void bindEnrolment(std::int32_t enrolment) { _enrolment = enrolment; }
    void setUnitOfStudy(std::int32_t unitOfStudy) { _unitOfStudy = unitOfStudy; }
    std::int32_t enrol(odbc::Transaction& transaction);

private:
    class Row : public fabrication::Record {
    public:
        Row();
        fabrication::ReferValue enrolment;
        fabrication::ReferValue unitOfStudy;
        fabrication::ChoiceValue status;
        fabrication::DateValue unitOfStudyDate;
    };

    std::int32_t _enrolment = 0;
    std::int32_t _unitOfStudy = 0;
    Row _row;
};
