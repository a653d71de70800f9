// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/PreEventAlter.h"

#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableAddress.h"
#include "schema/ModelOfTableAlias.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"

PreEventAlter::Task::Task(PreEventAlter& parent)
    : RecordExtend(parent, schema::column::PreEventTask_event),
      task(*this, schema::column::PreEventTask_task)
{
}

PreEventAlter::Task::~Task() = default;

PreEventAlter::PreEnrolmentAffect::PreEnrolmentAffect(PreEventAlter& owner, fabrication::ReferValue& refer)
    : RecordAffect(owner, refer),
      finishDate(*this, schema::column::PreEnrolment_finishDate),
      status(*this, schema::column::PreEnrolment_status)
{
}

PreEventAlter::PreEnrolmentAffect::~PreEnrolmentAffect() = default;

PreEventAlter::PreEventAlter()
    : Record(schema::table::PreEvent),
      task(*this),
      comment(*this, schema::column::PreEvent_comment),
      createdBy(*this, schema::column::PreEvent_createdBy),
      date(*this, schema::column::PreEvent_date),
      enrolment(*this, schema::column::PreEvent_enrolment),
      preEnrolmentAffect(*this, enrolment),
      modifiedBy(*this, schema::column::PreEvent_modifiedBy),
      subject(*this, schema::column::PreEvent_subject),
      type(*this, schema::column::PreEvent_type)
{
}

PreEventAlter::~PreEventAlter() = default;
