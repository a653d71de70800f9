// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawArchiveBox.h"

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

RawArchiveBox::RawArchiveBox()
    : Record(schema::table::ArchiveBox),
      name(*this, schema::column::ArchiveBox_name),
      number(*this, schema::column::ArchiveBox_number),
      summary(*this, schema::column::ArchiveBox_summary),
      archived(*this, schema::table::ArchiveBox)
{
}

RawArchiveBox::~RawArchiveBox() = default;
