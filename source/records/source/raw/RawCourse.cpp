// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawCourse.h"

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

RawCourse::RawCourse()
    : Record(schema::table::Course),
      supersede(*this, [this] { return new Supersede(this); }),
      anzsco(*this, schema::column::Course_anzsco),
      basedOn(*this, schema::column::Course_basedOn),
      countAs(*this, schema::column::Course_countAs),
      defaultUniqueSupervisedHours(*this, schema::column::Course_defaultUniqueSupervisedHours),
      fieldOfEducation(*this, schema::column::Course_fieldOfEducation),
      identifier(*this, schema::column::Course_identifier),
      industry(*this, schema::column::Course_industry),
      isVet(*this, schema::column::Course_isVet),
      levelOfEducation(*this, schema::column::Course_levelOfEducation),
      name(*this, schema::column::Course_name),
      nominalHours(*this, schema::column::Course_nominalHours),
      package(*this, schema::column::Course_package),
      recognition(*this, schema::column::Course_recognition),
      reportAs(*this, schema::column::Course_reportAs),
      suggestedWords(*this, schema::column::Course_suggestedWords),
      summary(*this, schema::column::Course_summary),
      vetFeeHelp(*this, schema::column::Course_vetFeeHelp),
      archived(*this, schema::table::Course)
{
}

RawCourse::~RawCourse() = default;

RawCourse::Supersede::Supersede(RawCourse* owner)
    : RecordChild(owner, schema::column::CourseSupersede_course),
      supersedes(record(), schema::column::CourseSupersede_supersedes)
{
}

RawCourse::Supersede::~Supersede() = default;
