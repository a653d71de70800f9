// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawModule.h"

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

RawModule::RawModule()
    : Record(schema::table::Module),
      supersede(*this, [this] { return new Supersede(this); }),
      variation(*this, [this] { return new Variation(this); }),
      basedOn(*this, schema::column::Module_basedOn),
      countAs(*this, schema::column::Module_countAs),
      defaultAssessmentMethod(*this, schema::column::Module_defaultAssessmentMethod),
      defaultDeliveryMethod(*this, schema::column::Module_defaultDeliveryMethod),
      fieldOfEducation(*this, schema::column::Module_fieldOfEducation),
      identifier(*this, schema::column::Module_identifier),
      isVet(*this, schema::column::Module_isVet),
      name(*this, schema::column::Module_name),
      nominalHours(*this, schema::column::Module_nominalHours),
      package(*this, schema::column::Module_package),
      reportAs(*this, schema::column::Module_reportAs),
      scheduledHours(*this, schema::column::Module_scheduledHours),
      summary(*this, schema::column::Module_summary),
      type(*this, schema::column::Module_type),
      archived(*this, schema::table::Module)
{
}

RawModule::~RawModule() = default;

RawModule::Supersede::Supersede(RawModule* owner)
    : RecordChild(owner, schema::column::ModuleSupersede_module),
      equivalent(record(), schema::column::ModuleSupersede_equivalent),
      supersedes(record(), schema::column::ModuleSupersede_supersedes)
{
}

RawModule::Supersede::~Supersede() = default;

RawModule::Variation::Variation(RawModule* owner)
    : RecordChild(owner, schema::column::ModuleVariation_module),
      nominalHours(record(), schema::column::ModuleVariation_nominalHours),
      reportTo(record(), schema::column::ModuleVariation_reportTo),
      scheduledHours(record(), schema::column::ModuleVariation_scheduledHours)
{
}

RawModule::Variation::~Variation() = default;
