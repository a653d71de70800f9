// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawSMSSettings.h"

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

// Binds the SMSSettings table's columns to fields of one flat record, with no children or
// extensions. The keyValue member is the one whose name differs from its column, SMSSettings_key,
// so look for both names when tracing it. The sender name, sender number and senderNumberOrName
// are three separate columns.
RawSMSSettings::RawSMSSettings()
    : Record(schema::table::SMSSettings),
      enabled(*this, schema::column::SMSSettings_enabled),
      keyValue(*this, schema::column::SMSSettings_key),
      senderName(*this, schema::column::SMSSettings_senderName),
      senderNumber(*this, schema::column::SMSSettings_senderNumber),
      senderNumberOrName(*this, schema::column::SMSSettings_senderNumberOrName),
      user(*this, schema::column::SMSSettings_user)
{
}

// Defaulted, since this class adds no clean-up beyond that of its members and base.
RawSMSSettings::~RawSMSSettings() = default;
