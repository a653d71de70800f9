// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/EventAlter.h"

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

EventAlter::EmploymentSurvey::EmploymentSurvey(EventAlter& parent)
    : RecordExtend(parent, schema::column::QueenslandEmploymentSurvey_event),
      question1(*this, schema::column::QueenslandEmploymentSurvey_question1),
      question2(*this, schema::column::QueenslandEmploymentSurvey_question2),
      question3(*this, schema::column::QueenslandEmploymentSurvey_question3),
      question4(*this, schema::column::QueenslandEmploymentSurvey_question4)
{
}

EventAlter::EmploymentSurvey::~EmploymentSurvey() = default;
