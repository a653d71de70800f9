// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawPreEvent.h"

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

// Binds a PreEvent record to its table and adds a one-to-one style extension, task, whose data
// sits under PreEventTask columns. Unlike a child list, the extension is a direct member built
// from this, so it exists as soon as the record does.
RawPreEvent::RawPreEvent()
    : Record(schema::table::PreEvent),
      task(this),
      comment(*this, schema::column::PreEvent_comment),
      createdBy(*this, schema::column::PreEvent_createdBy),
      date(*this, schema::column::PreEvent_date),
      enrolment(*this, schema::column::PreEvent_enrolment),
      modifiedBy(*this, schema::column::PreEvent_modifiedBy),
      subject(*this, schema::column::PreEvent_subject),
      type(*this, schema::column::PreEvent_type)
{
}

RawPreEvent::~RawPreEvent() = default;

// Runs while the owning RawPreEvent is still under construction, so it should just pass the
// pointer on and not read the owner's fields. The inner task is a column field, while the outer
// task is this whole extension.
RawPreEvent::Task::Task(RawPreEvent* owner)
    : RecordExtend(owner, schema::column::PreEventTask_event),
      task(*this, schema::column::PreEventTask_task)
{
}

RawPreEvent::Task::~Task() = default;
