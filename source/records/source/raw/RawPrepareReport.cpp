// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawPrepareReport.h"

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

// Binds a record to the PrepareReport table that has no column fields of its own here; its content
// is held in Ask children. The ask member is given a factory which, when called, allocates an Ask
// with this record as owner.
RawPrepareReport::RawPrepareReport()
    : Record(schema::table::PrepareReport),
      ask(*this, [this] { return new Ask(this); })
{
}

// The ask member, whose factory holds a pointer to this record, is destroyed before the Record
// base.
RawPrepareReport::~RawPrepareReport() = default;

// PrepareReportAsk_report links the child to its report. The fields cover different kinds of
// answer, such as a date, a string or a course, as separate columns of one child, so a new kind
// needs another column and another field. The base must come first because record() is called for
// the fields.
RawPrepareReport::Ask::Ask(RawPrepareReport* owner)
    : RecordChild(owner, schema::column::PrepareReportAsk_report),
      course(record(), schema::column::PrepareReportAsk_course),
      date(record(), schema::column::PrepareReportAsk_date),
      employer(record(), schema::column::PrepareReportAsk_employer),
      enrolment(record(), schema::column::PrepareReportAsk_enrolment),
      intake(record(), schema::column::PrepareReportAsk_intake),
      intakeGroup(record(), schema::column::PrepareReportAsk_intakeGroup),
      string(record(), schema::column::PrepareReportAsk_string),
      student(record(), schema::column::PrepareReportAsk_student),
      time(record(), schema::column::PrepareReportAsk_time),
      trainer(record(), schema::column::PrepareReportAsk_trainer)
{
}

RawPrepareReport::Ask::~Ask() = default;
