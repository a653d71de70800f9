// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/EventTemplateAlter.h"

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

EventTemplateAlter::Builtin::Builtin(EventTemplateAlter& parent)
    : RecordExtend(parent, schema::column::EventTemplateBuiltin_eventTemplate),
      isEnabled(*this, schema::column::EventTemplateBuiltin_isEnabled),
      name(*this, schema::column::EventTemplateBuiltin_name)
{
}

EventTemplateAlter::Builtin::~Builtin() = default;

EventTemplateAlter::EventTemplateAlter()
    : Record(schema::table::EventTemplate),
      builtin(*this),
      mark(*this, schema::column::EventTemplate_mark),
      moduleType(*this, schema::column::EventTemplate_moduleType),
      modules(*this, schema::column::EventTemplate_modules),
      name(*this, schema::column::EventTemplate_name),
      proposedEndCount(*this, schema::column::EventTemplate_proposedEndCount),
      proposedEndDate(*this, schema::column::EventTemplate_proposedEndDate),
      proposedEndType(*this, schema::column::EventTemplate_proposedEndType),
      proposedStartCount(*this, schema::column::EventTemplate_proposedStartCount),
      proposedStartDate(*this, schema::column::EventTemplate_proposedStartDate),
      proposedStartType(*this, schema::column::EventTemplate_proposedStartType),
      sequence(*this, schema::column::EventTemplate_sequence),
      subject(*this, schema::column::EventTemplate_subject),
      type(*this, schema::column::EventTemplate_type)
{
}

EventTemplateAlter::~EventTemplateAlter() = default;
