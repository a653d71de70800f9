// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawAvetmissSetup.h"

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

RawAvetmissSetup::RawAvetmissSetup()
    : Record(schema::table::AvetmissSetup),
      asOf(*this, schema::column::AvetmissSetup_asOf),
      eReportingRelease7(*this, schema::column::AvetmissSetup_eReportingRelease7),
      enrolmentDateOrPayment(*this, schema::column::AvetmissSetup_enrolmentDateOrPayment),
      extendProposedByMonths(*this, schema::column::AvetmissSetup_extendProposedByMonths),
      forceRelease(*this, schema::column::AvetmissSetup_forceRelease),
      include(*this, schema::column::AvetmissSetup_include),
      industryOfEmploymentDefault(*this, schema::column::AvetmissSetup_industryOfEmploymentDefault),
      industryOfEmploymentError(*this, schema::column::AvetmissSetup_industryOfEmploymentError),
      invoiceError(*this, schema::column::AvetmissSetup_invoiceError),
      invoiceMultipleError(*this, schema::column::AvetmissSetup_invoiceMultipleError),
      isClaim(*this, schema::column::AvetmissSetup_isClaim),
      kadastraError(*this, schema::column::AvetmissSetup_kadastraError),
      occupationDefault(*this, schema::column::AvetmissSetup_occupationDefault),
      occupationError(*this, schema::column::AvetmissSetup_occupationError),
      recognitionDefault(*this, schema::column::AvetmissSetup_recognitionDefault),
      recognitionError(*this, schema::column::AvetmissSetup_recognitionError),
      reportTo(*this, schema::column::AvetmissSetup_reportTo),
      studentContributionFeeDelayDays(*this, schema::column::AvetmissSetup_studentContributionFeeDelayDays),
      studentContributionFeeError(*this, schema::column::AvetmissSetup_studentContributionFeeError),
      tuitionFeeRateDelayDays(*this, schema::column::AvetmissSetup_tuitionFeeRateDelayDays),
      tuitionFeeRateError(*this, schema::column::AvetmissSetup_tuitionFeeRateError),
      unmarkedDays(*this, schema::column::AvetmissSetup_unmarkedDays),
      usiDays(*this, schema::column::AvetmissSetup_usiDays),
      year(*this, schema::column::AvetmissSetup_year)
{
}

RawAvetmissSetup::~RawAvetmissSetup() = default;
