// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/AvetmissErrorAlter.h"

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

// Ties the record to its table and each field to one column. The Record base is built before the
// fields, so they can be given *this while the constructor is still running. C++ builds the fields
// in the order the class declares them, whatever the order of this list.
AvetmissErrorAlter::AvetmissErrorAlter()
    : Record(schema::table::AvetmissError),
      avetmiss(*this, schema::column::AvetmissError_avetmiss),
      course(*this, schema::column::AvetmissError_course),
      deliveryLocation(*this, schema::column::AvetmissError_deliveryLocation),
      enrolment(*this, schema::column::AvetmissError_enrolment),
      isWarning(*this, schema::column::AvetmissError_isWarning),
      message(*this, schema::column::AvetmissError_message),
      module(*this, schema::column::AvetmissError_module),
      moduleEnrolment(*this, schema::column::AvetmissError_moduleEnrolment),
      natField(*this, schema::column::AvetmissError_natField),
      natFile(*this, schema::column::AvetmissError_natFile),
      student(*this, schema::column::AvetmissError_student),
      type(*this, schema::column::AvetmissError_type)
{
}

// The fields are destroyed before the Record base, so the record they were built with still has
// its base while they go.
AvetmissErrorAlter::~AvetmissErrorAlter() = default;
