// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"

// A row of AvetmissSetup with its values as plain as they are stored.
class RawAvetmissSetup : public fabrication::Record {
public:
    RawAvetmissSetup();
    ~RawAvetmissSetup() override;

    fabrication::ChoiceValue asOf;
    fabrication::BooleanValue eReportingRelease7;
    fabrication::BooleanValue enrolmentDateOrPayment;
    fabrication::NumberValue extendProposedByMonths;
    fabrication::BooleanValue forceRelease;
    fabrication::ChoiceValue include;
    fabrication::ClassificationValue industryOfEmploymentDefault;
    fabrication::BooleanValue industryOfEmploymentError;
    fabrication::BooleanValue invoiceError;
    fabrication::BooleanValue invoiceMultipleError;
    fabrication::BooleanValue isClaim;
    fabrication::BooleanValue kadastraError;
    fabrication::ClassificationValue occupationDefault;
    fabrication::BooleanValue occupationError;
    fabrication::ClassificationValue recognitionDefault;
    fabrication::BooleanValue recognitionError;
    fabrication::ReferValue reportTo;
    fabrication::NumberValue studentContributionFeeDelayDays;
    fabrication::BooleanValue studentContributionFeeError;
    fabrication::NumberValue tuitionFeeRateDelayDays;
    fabrication::BooleanValue tuitionFeeRateError;
    fabrication::NumberValue unmarkedDays;
    fabrication::NumberValue usiDays;
    fabrication::NumberValue year;
};
