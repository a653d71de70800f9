// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawApprenticeshipCentre.h"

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

RawApprenticeshipCentre::RawApprenticeshipCentre()
    : Record(schema::table::ApprenticeshipCentre),
      address(*this, schema::column::ApprenticeshipCentre_address),
      email(*this, schema::column::ApprenticeshipCentre_email),
      facsimile(*this, schema::column::ApprenticeshipCentre_facsimile),
      mailingAddress(*this, schema::column::ApprenticeshipCentre_mailingAddress),
      mailingAsAbove(*this, schema::column::ApprenticeshipCentre_mailingAsAbove),
      name(*this, schema::column::ApprenticeshipCentre_name),
      phone(*this, schema::column::ApprenticeshipCentre_phone),
      archived(*this, schema::table::ApprenticeshipCentre)
{
}

RawApprenticeshipCentre::~RawApprenticeshipCentre() = default;
