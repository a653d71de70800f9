// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawCourseStudyMode.h"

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

RawCourseStudyMode::RawCourseStudyMode()
    : Record(schema::table::CourseStudyMode),
      course(*this, schema::column::CourseStudyMode_course),
      duration(*this, schema::column::CourseStudyMode_duration),
      loadValue(*this, schema::column::CourseStudyMode_load),
      studyMode(*this, schema::column::CourseStudyMode_studyMode)
{
}

RawCourseStudyMode::~RawCourseStudyMode() = default;
