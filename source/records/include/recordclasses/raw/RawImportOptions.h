// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/ScalarValues.h"

// A row of ImportOptions with its values as plain as they are stored.
class RawImportOptions : public fabrication::Record {
public:
    RawImportOptions();
    ~RawImportOptions() override;

    fabrication::AvetmissSystemValue avetmissSystem;
    fabrication::NumberValue cancelIfNoActivityForXMonths;
    fabrication::BooleanValue cancelIfNoLongerTraining;
    fabrication::BooleanValue didNotStartIfWithdrawnHoursIsZero;
    fabrication::BooleanValue didNotStartProposedInCancelled;
    fabrication::BooleanValue didNotStartProposedInCompletedSuccessfully;
    fabrication::BooleanValue didNotStartProposedInCompletedUnsuccessfully;
    fabrication::BooleanValue didNotStartStartedInCancelled;
    fabrication::BooleanValue didNotStartStartedInCompletedSuccessfully;
    fabrication::BooleanValue didNotStartStartedInCompletedUnsuccessfully;
    fabrication::BooleanValue mergeEnrolments;
    fabrication::BooleanValue singleModuleEnrolments;
    fabrication::BooleanValue unsuccessfulIfNoWithdrawn;
};
