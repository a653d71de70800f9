// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/CertificateRuleAlter.h"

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

CertificateRuleAlter::CertificateRuleAlter()
    : Record(schema::table::CertificateRule),
      brand(*this, schema::column::CertificateRule_brand),
      course(*this, schema::column::CertificateRule_course),
      isApprenticeship(*this, schema::column::CertificateRule_isApprenticeship),
      isDisclosed(*this, schema::column::CertificateRule_isDisclosed),
      report(*this, schema::column::CertificateRule_report),
      report2(*this, schema::column::CertificateRule_report2),
      report3(*this, schema::column::CertificateRule_report3),
      reportTo(*this, schema::column::CertificateRule_reportTo)
{
}

CertificateRuleAlter::~CertificateRuleAlter() = default;
