// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawTitle.h"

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

RawTitle::RawTitle()
    : Record(schema::table::Title),
      eftsl(*this, schema::column::Title_eftsl),
      vetFeeHelp(*this, schema::column::Title_vetFeeHelp),
      vetFeeHelpUc(*this, schema::column::Title_vetFeeHelpUc)
{
}

RawTitle::~RawTitle() = default;
