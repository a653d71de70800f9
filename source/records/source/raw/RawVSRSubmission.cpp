// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawVSRSubmission.h"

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

// Binds a submission to the VSRSubmission table and attaches its students as child records. The
// student member is given a factory that makes a Student child owned by this submission, while
// collected, started and uploaded are separate columns of the submission itself.
RawVSRSubmission::RawVSRSubmission()
    : Record(schema::table::VSRSubmission),
      student(*this, [this] { return new Student(this); }),
      collected(*this, schema::column::VSRSubmission_collected),
      month(*this, schema::column::VSRSubmission_month),
      started(*this, schema::column::VSRSubmission_started),
      uploaded(*this, schema::column::VSRSubmission_uploaded)
{
}

RawVSRSubmission::~RawVSRSubmission() = default;

// This nested Student is a row linking a submission to a student, not a RawStudent. Its base takes
// the submission column and its one field takes the student column.
RawVSRSubmission::Student::Student(RawVSRSubmission* owner)
    : RecordChild(owner, schema::column::VSRStudent_submission),
      student(record(), schema::column::VSRStudent_student)
{
}

RawVSRSubmission::Student::~Student() = default;
