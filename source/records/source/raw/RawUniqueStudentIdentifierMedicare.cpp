// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawUniqueStudentIdentifierMedicare.h"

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

// Binds Medicare card details to a table of their own. The four nameLine fields and nameOneLine
// are five separate columns, and this class neither joins the lines nor splits the single one, so
// code that changes one form must deal with the other. The class has no field that refers to a
// student, so the link has to be made from elsewhere.
RawUniqueStudentIdentifierMedicare::RawUniqueStudentIdentifierMedicare()
    : Record(schema::table::UniqueStudentIdentifierMedicare),
      cardColour(*this, schema::column::UniqueStudentIdentifierMedicare_cardColour),
      cardNumber(*this, schema::column::UniqueStudentIdentifierMedicare_cardNumber),
      expiryDate(*this, schema::column::UniqueStudentIdentifierMedicare_expiryDate),
      individualNumber(*this, schema::column::UniqueStudentIdentifierMedicare_individualNumber),
      nameLine1(*this, schema::column::UniqueStudentIdentifierMedicare_nameLine1),
      nameLine2(*this, schema::column::UniqueStudentIdentifierMedicare_nameLine2),
      nameLine3(*this, schema::column::UniqueStudentIdentifierMedicare_nameLine3),
      nameLine4(*this, schema::column::UniqueStudentIdentifierMedicare_nameLine4),
      nameOneLine(*this, schema::column::UniqueStudentIdentifierMedicare_nameOneLine)
{
}

// Destroys the nine fields and then the Record base, with no saving or other step added here.
RawUniqueStudentIdentifierMedicare::~RawUniqueStudentIdentifierMedicare() = default;
