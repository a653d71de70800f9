// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/UniqueStudentIdentifierBirthCertificateAlter.h"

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

UniqueStudentIdentifierBirthCertificateAlter::UniqueStudentIdentifierBirthCertificateAlter()
    : Record(schema::table::UniqueStudentIdentifierBirthCertificate),
      certificateNumber(*this, schema::column::UniqueStudentIdentifierBirthCertificate_certificateNumber),
      printedDate(*this, schema::column::UniqueStudentIdentifierBirthCertificate_printedDate),
      registrationDate(*this, schema::column::UniqueStudentIdentifierBirthCertificate_registrationDate),
      registrationNumber(*this, schema::column::UniqueStudentIdentifierBirthCertificate_registrationNumber),
      registrationState(*this, schema::column::UniqueStudentIdentifierBirthCertificate_registrationState),
      registrationYear(*this, schema::column::UniqueStudentIdentifierBirthCertificate_registrationYear)
{
}

UniqueStudentIdentifierBirthCertificateAlter::~UniqueStudentIdentifierBirthCertificateAlter() = default;
