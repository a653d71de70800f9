// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/CourseTemplateAlter.h"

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

CourseTemplateAlter::Module::Module(CourseTemplateAlter& parent)
    : RecordChild(parent, schema::column::CourseTemplateHasModule_courseTemplate),
      assignTrainer(record(), schema::column::CourseTemplateHasModule_assignTrainer),
      courseFolder(record(), schema::column::CourseTemplateHasModule_courseFolder),
      module(record(), schema::column::CourseTemplateHasModule_module),
      proposedEndCount(record(), schema::column::CourseTemplateHasModule_proposedEndCount),
      proposedEndDate(record(), schema::column::CourseTemplateHasModule_proposedEndDate),
      proposedEndType(record(), schema::column::CourseTemplateHasModule_proposedEndType),
      proposedStartCount(record(), schema::column::CourseTemplateHasModule_proposedStartCount),
      proposedStartDate(record(), schema::column::CourseTemplateHasModule_proposedStartDate),
      proposedStartType(record(), schema::column::CourseTemplateHasModule_proposedStartType),
      scheduledHours(record(), schema::column::CourseTemplateHasModule_scheduledHours),
      unitOfStudy(record(), schema::column::CourseTemplateHasModule_unitOfStudy)
{
}

CourseTemplateAlter::Module::~Module() = default;

CourseTemplateAlter::UnitOfStudy::UnitOfStudy(CourseTemplateAlter& parent)
    : RecordChild(parent, schema::column::CourseTemplateHasUnitOfStudy_courseTemplate),
      censusDate(record(), schema::column::CourseTemplateHasUnitOfStudy_censusDate),
      proposedEndDate(record(), schema::column::CourseTemplateHasUnitOfStudy_proposedEndDate),
      proposedStartDate(record(), schema::column::CourseTemplateHasUnitOfStudy_proposedStartDate),
      unitOfStudy(record(), schema::column::CourseTemplateHasUnitOfStudy_unitOfStudy)
{
}

CourseTemplateAlter::UnitOfStudy::~UnitOfStudy() = default;

CourseTemplateAlter::CourseTemplateAlter()
    : Record(schema::table::CourseTemplate),
      modules(*this, [this] { return new Module(*this); }),
      unitsOfStudy(*this, [this] { return new UnitOfStudy(*this); }),
      assignTrainer(*this, schema::column::CourseTemplate_assignTrainer),
      attendance(*this, schema::column::CourseTemplate_attendance),
      behaviour(*this, schema::column::CourseTemplate_behaviour),
      course(*this, schema::column::CourseTemplate_course),
      deliveryLocation(*this, schema::column::CourseTemplate_deliveryLocation),
      deliveryMethod(*this, schema::column::CourseTemplate_deliveryMethod),
      employer(*this, schema::column::CourseTemplate_employer),
      enrolmentDate(*this, schema::column::CourseTemplate_enrolmentDate),
      funding(*this, schema::column::CourseTemplate_funding),
      intake(*this, schema::column::CourseTemplate_intake),
      mark(*this, schema::column::CourseTemplate_mark),
      name(*this, schema::column::CourseTemplate_name),
      proposedCommencementDate(*this, schema::column::CourseTemplate_proposedCommencementDate),
      proposedCompletionDate(*this, schema::column::CourseTemplate_proposedCompletionDate),
      reportTo(*this, schema::column::CourseTemplate_reportTo),
      uniqueSupervisedHours(*this, schema::column::CourseTemplate_uniqueSupervisedHours),
      archived(*this, schema::table::CourseTemplate)
{
}

CourseTemplateAlter::~CourseTemplateAlter() = default;
