#include "Events/EnrolUnitOfStudy.h"

#include "definition/schemaHandles.h"
#include "odbc/odbcTransaction.h"

EnrolUnitOfStudy::Row::Row()
    : Record(schema::table::UnitOfStudyEnrolment), enrolment(*this, schema::column::UnitOfStudyEnrolment_enrolment),
      unitOfStudy(*this, schema::column::UnitOfStudyEnrolment_unitOfStudy),
      status(*this, schema::column::UnitOfStudyEnrolment_status),
      unitOfStudyDate(*this, schema::column::UnitOfStudyEnrolment_unitOfStudyDate)
{}

EnrolUnitOfStudy::EnrolUnitOfStudy() = default;

EnrolUnitOfStudy::~EnrolUnitOfStudy() = default;

std::int32_t EnrolUnitOfStudy::enrol(odbc::Transaction& transaction)
{
    _row.reset();
    _row.enrolment.storeIdentity(_enrolment);
    _row.unitOfStudy.storeIdentity(_unitOfStudy);
    _row.status.setItem(CHOICE(UnitOfStudyEnrolmentStatus, enrolled));
    // Required, and unknown until the unit's events date it: the earliest date, as for modules.
    _row.unitOfStudyDate.setMinimum();
    _row.save(transaction);
    return _row.identity();
}
