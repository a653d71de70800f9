// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/ModuleAlter.h"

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

ModuleAlter::Supersede::Supersede(ModuleAlter& parent)
    : RecordChild(parent, schema::column::ModuleSupersede_module),
      equivalent(record(), schema::column::ModuleSupersede_equivalent),
      supersedes(record(), schema::column::ModuleSupersede_supersedes)
{
}

ModuleAlter::Supersede::~Supersede() = default;

ModuleAlter::Variation::Variation(ModuleAlter& parent)
    : RecordChild(parent, schema::column::ModuleVariation_module),
      nominalHours(record(), schema::column::ModuleVariation_nominalHours),
      reportTo(record(), schema::column::ModuleVariation_reportTo),
      scheduledHours(record(), schema::column::ModuleVariation_scheduledHours)
{
}

ModuleAlter::Variation::~Variation() = default;

ModuleAlter::ModuleAlter()
    : Record(schema::table::Module),
      supersedes(*this, [this] { return new Supersede(*this); }),
      variations(*this, [this] { return new Variation(*this); }),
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

ModuleAlter::~ModuleAlter() = default;
