// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawTrainingOrganisation.h"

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

// Binds a training organisation to its table as one flat record of ten column fields. Contact
// details such as phone, email and address are columns of the same row, so the class has room for
// one of each. There is no archived member here, unlike RawUser or RawStudent, so code that treats
// records alike cannot count on finding one.
RawTrainingOrganisation::RawTrainingOrganisation()
    : Record(schema::table::TrainingOrganisation),
      abn(*this, schema::column::TrainingOrganisation_abn),
      address(*this, schema::column::TrainingOrganisation_address),
      contact(*this, schema::column::TrainingOrganisation_contact),
      email(*this, schema::column::TrainingOrganisation_email),
      facsimile(*this, schema::column::TrainingOrganisation_facsimile),
      identifier(*this, schema::column::TrainingOrganisation_identifier),
      name(*this, schema::column::TrainingOrganisation_name),
      phone(*this, schema::column::TrainingOrganisation_phone),
      summary(*this, schema::column::TrainingOrganisation_summary),
      type(*this, schema::column::TrainingOrganisation_type)
{
}

// Defaulted, because the fields and the Record base need no extra step from this class.
RawTrainingOrganisation::~RawTrainingOrganisation() = default;
