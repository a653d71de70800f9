// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawImportOptions.h"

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

RawImportOptions::RawImportOptions()
    : Record(schema::table::ImportOptions),
      avetmissSystem(*this, schema::column::ImportOptions_avetmissSystem),
      cancelIfNoActivityForXMonths(*this, schema::column::ImportOptions_cancelIfNoActivityForXMonths),
      cancelIfNoLongerTraining(*this, schema::column::ImportOptions_cancelIfNoLongerTraining),
      didNotStartIfWithdrawnHoursIsZero(*this, schema::column::ImportOptions_didNotStartIfWithdrawnHoursIsZero),
      didNotStartProposedInCancelled(*this, schema::column::ImportOptions_didNotStartProposedInCancelled),
      didNotStartProposedInCompletedSuccessfully(*this, schema::column::ImportOptions_didNotStartProposedInCompletedSuccessfully),
      didNotStartProposedInCompletedUnsuccessfully(*this, schema::column::ImportOptions_didNotStartProposedInCompletedUnsuccessfully),
      didNotStartStartedInCancelled(*this, schema::column::ImportOptions_didNotStartStartedInCancelled),
      didNotStartStartedInCompletedSuccessfully(*this, schema::column::ImportOptions_didNotStartStartedInCompletedSuccessfully),
      didNotStartStartedInCompletedUnsuccessfully(*this, schema::column::ImportOptions_didNotStartStartedInCompletedUnsuccessfully),
      mergeEnrolments(*this, schema::column::ImportOptions_mergeEnrolments),
      singleModuleEnrolments(*this, schema::column::ImportOptions_singleModuleEnrolments),
      unsuccessfulIfNoWithdrawn(*this, schema::column::ImportOptions_unsuccessfulIfNoWithdrawn)
{
}

RawImportOptions::~RawImportOptions() = default;
