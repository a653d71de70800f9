// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/ReportVersionAlter.h"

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

ReportVersionAlter::Ask::Ask(ReportVersionAlter& parent)
    : RecordChild(parent, schema::column::ReportAsk_report),
      name(record(), schema::column::ReportAsk_name),
      type(record(), schema::column::ReportAsk_type),
      typed(record(), schema::column::ReportAsk_typed)
{
}

ReportVersionAlter::Ask::~Ask() = default;

ReportVersionAlter::ReportVersionAlter()
    : Record(schema::table::ReportVersion),
      asks(*this, [this] { return new Ask(*this); }),
      comment(*this, schema::column::ReportVersion_comment),
      report(*this, schema::column::ReportVersion_report),
      rtfGz(*this, schema::column::ReportVersion_rtfGz),
      rtfSize(*this, schema::column::ReportVersion_rtfSize),
      version(*this, schema::column::ReportVersion_version)
{
}

ReportVersionAlter::~ReportVersionAlter() = default;
