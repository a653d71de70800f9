/*
 * Records a unit of study under an existing enrolment by writing one UnitOfStudyEnrolment row.
 * prepare() must come first to obtain the command, loadEnrolment() then reads the enrolment and
 * keeps its identity, and enrol() writes the row in the caller's transaction, leaving the commit
 * to the caller.
 */
#include "Events/EnrolUnitOfStudy.h"

#include "Application/Application.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcDatabase.h"
#include "odbc/odbcTransaction.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableRefer.h"

EnrolUnitOfStudy::Enrolment::Enrolment()
    : Record(schema::table::Enrolment), course(*this, schema::column::Enrolment_course),
      enrolmentDate(*this, schema::column::Enrolment_enrolmentDate), student(*this, schema::column::Enrolment_student)
{}

EnrolUnitOfStudy::Row::Row()
    : Record(schema::table::UnitOfStudyEnrolment), enrolment(*this, schema::column::UnitOfStudyEnrolment_enrolment),
      unitOfStudy(*this, schema::column::UnitOfStudyEnrolment_unitOfStudy),
      status(*this, schema::column::UnitOfStudyEnrolment_status),
      unitOfStudyDate(*this, schema::column::UnitOfStudyEnrolment_unitOfStudyDate)
{}

EnrolUnitOfStudy::EnrolUnitOfStudy() = default;

EnrolUnitOfStudy::~EnrolUnitOfStudy() = default;

void EnrolUnitOfStudy::prepare() { _command = Application::singleton()->database()->alterCommandForRun(); }

void EnrolUnitOfStudy::loadEnrolment(std::int32_t enrolment)
{
    if (_command == nullptr)
        throw e::Assertion("_command", __FILE__, __LINE__);
    _enrolmentRecord.loadUsing(_command, enrolment);
    // Kept apart from the record because enrol() links the new row by this identity alone.
    _enrolment = _enrolmentRecord.identity();
}

std::int32_t EnrolUnitOfStudy::enrol(odbc::Transaction& transaction)
{
    // The row object is reused by each call, so values from an earlier enrolment have to go before
    // the new ones are stored.
    _row.reset();
    _row.enrolment.storeIdentity(_enrolment);
    _row.unitOfStudy.storeIdentity(_unitOfStudy);
    _row.status.setItem(CHOICE(UnitOfStudyEnrolmentStatus, enrolled));
    // Required, and unknown until the unit's events date it: the earliest date, as for modules.
    _row.unitOfStudyDate.setMinimum();
    _row.save(transaction);
    return _row.identity();
}
