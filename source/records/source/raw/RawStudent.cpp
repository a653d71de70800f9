// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawStudent.h"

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

// Binds a student to the Student table and builds four extensions that keep further data in tables
// of their own: chessn, employee, taxFileNumber and uniqueStudentIdentifier. Each extension is
// constructed from this and links back through its own student column. Personal details such as
// names are not fields here; the person field is bound to the column for them. The archived member
// is given the table handle, not a column.
RawStudent::RawStudent()
    : Record(schema::table::Student),
      chessn(this),
      employee(this),
      taxFileNumber(this),
      uniqueStudentIdentifier(this),
      citizenship(*this, schema::column::Student_citizenship),
      comment(*this, schema::column::Student_comment),
      createdBy(*this, schema::column::Student_createdBy),
      currentEmployer(*this, schema::column::Student_currentEmployer),
      identifier(*this, schema::column::Student_identifier),
      modifiedBy(*this, schema::column::Student_modifiedBy),
      person(*this, schema::column::Student_person),
      summary(*this, schema::column::Student_summary),
      archived(*this, schema::table::Student)
{
}

// The four extensions are direct members, so they end with the student and must not be used after
// it.
RawStudent::~RawStudent() = default;

// The student column goes to the RecordExtend base as the link, and the chessn field is then built
// on the extension itself through *this.
RawStudent::Chessn::Chessn(RawStudent* owner)
    : RecordExtend(owner, schema::column::CHESSN_student),
      chessn(*this, schema::column::CHESSN_chessn)
{
}

RawStudent::Chessn::~Chessn() = default;

// Employee data hangs off the student in this extension, so number and startDate are separate from
// currentEmployer, which is a column of Student.
RawStudent::Employee::Employee(RawStudent* owner)
    : RecordExtend(owner, schema::column::Employee_student),
      number(*this, schema::column::Employee_number),
      startDate(*this, schema::column::Employee_startDate)
{
}

RawStudent::Employee::~Employee() = default;

// Keeps the tfn in the TaxFileNumber table, so it is not among the columns of the Student table.
RawStudent::TaxFileNumber::TaxFileNumber(RawStudent* owner)
    : RecordExtend(owner, schema::column::TaxFileNumber_student),
      tfn(*this, schema::column::TaxFileNumber_tfn)
{
}

RawStudent::TaxFileNumber::~TaxFileNumber() = default;

// Holds the usi together with the record of its verification. The verifiedDob, verifiedGivenName
// and verifiedSurname fields have columns of their own, apart from the person's details, so a
// change to the person does not by itself alter them here.
RawStudent::UniqueStudentIdentifier::UniqueStudentIdentifier(RawStudent* owner)
    : RecordExtend(owner, schema::column::UniqueStudentIdentifier_student),
      created(*this, schema::column::UniqueStudentIdentifier_created),
      printed(*this, schema::column::UniqueStudentIdentifier_printed),
      usi(*this, schema::column::UniqueStudentIdentifier_usi),
      verified(*this, schema::column::UniqueStudentIdentifier_verified),
      verifiedBy(*this, schema::column::UniqueStudentIdentifier_verifiedBy),
      verifiedDob(*this, schema::column::UniqueStudentIdentifier_verifiedDob),
      verifiedGivenName(*this, schema::column::UniqueStudentIdentifier_verifiedGivenName),
      verifiedManually(*this, schema::column::UniqueStudentIdentifier_verifiedManually),
      verifiedSurname(*this, schema::column::UniqueStudentIdentifier_verifiedSurname)
{
}

RawStudent::UniqueStudentIdentifier::~UniqueStudentIdentifier() = default;
