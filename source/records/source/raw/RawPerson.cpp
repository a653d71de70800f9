// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawPerson.h"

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

// Binds a person record to the Person table: the Record base is built first with the table handle,
// then fields are built from this record and a column handle. Names have a second home, because
// nameList takes a factory that makes a Name child for this person whenever it is called. The
// factory captures this, so it is tied to the address of this very object.
RawPerson::RawPerson()
    : Record(schema::table::Person),
      nameList(*this, [this] { return new Name(this); }),
      dob(*this, schema::column::Person_dob),
      email(*this, schema::column::Person_email),
      emailAlternative(*this, schema::column::Person_emailAlternative),
      fullName(*this, schema::column::Person_fullName),
      gender(*this, schema::column::Person_gender),
      givenNames(*this, schema::column::Person_givenNames),
      homePhone(*this, schema::column::Person_homePhone),
      mobile(*this, schema::column::Person_mobile),
      name(*this, schema::column::Person_name),
      postalAddress(*this, schema::column::Person_postalAddress),
      postalAsAbove(*this, schema::column::Person_postalAsAbove),
      residentialAddress(*this, schema::column::Person_residentialAddress),
      shortName(*this, schema::column::Person_shortName),
      title(*this, schema::column::Person_title),
      workPhone(*this, schema::column::Person_workPhone)
{
}

// Members are destroyed before the Record base, so the base they were built on is still intact
// while nameList and the fields go.
RawPerson::~RawPerson() = default;

// RecordChild gets the owner and the PersonNames column that points back to the person. Fields
// take record() rather than *this, and that call is valid here because the base is complete before
// members are built.
RawPerson::Name::Name(RawPerson* owner)
    : RecordChild(owner, schema::column::PersonNames_person),
      givenName(record(), schema::column::PersonNames_givenName),
      head(record(), schema::column::PersonNames_head),
      middleNames(record(), schema::column::PersonNames_middleNames),
      surname(record(), schema::column::PersonNames_surname),
      word(record(), schema::column::PersonNames_word)
{
}

RawPerson::Name::~Name() = default;
