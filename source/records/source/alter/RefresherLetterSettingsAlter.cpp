// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/RefresherLetterSettingsAlter.h"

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

RefresherLetterSettingsAlter::RefresherLetterSettingsAlter()
    : Record(schema::table::RefresherLetterSettings),
      aheadCount(*this, schema::column::RefresherLetterSettings_aheadCount),
      aheadType(*this, schema::column::RefresherLetterSettings_aheadType),
      contextCount(*this, schema::column::RefresherLetterSettings_contextCount),
      contextType(*this, schema::column::RefresherLetterSettings_contextType),
      earlyCount(*this, schema::column::RefresherLetterSettings_earlyCount),
      earlyType(*this, schema::column::RefresherLetterSettings_earlyType),
      missedCount(*this, schema::column::RefresherLetterSettings_missedCount),
      missedType(*this, schema::column::RefresherLetterSettings_missedType)
{
}

RefresherLetterSettingsAlter::~RefresherLetterSettingsAlter() = default;
