// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of FundingType.
class FundingTypeAlter : public fabrication::Record {
public:
    // A row of FundingTypeRule that belongs to this one.
    class Rule : public fabrication::RecordChild<FundingTypeAlter> {
    public:
        explicit Rule(FundingTypeAlter& parent);
        ~Rule() override;

        fabrication::ClassificationValue code;
        fabrication::ClassificationValue codeNational;
        fabrication::DateValue fromDate;
        fabrication::StringValue purchasingContract;
        fabrication::StringValue purchasingSchedule;
        fabrication::DateValue thruDate;
        fabrication::ChoiceValue type;
    };

    FundingTypeAlter();
    ~FundingTypeAlter() override;

    fabrication::RecordChildren<FundingTypeAlter, Rule> rules;
    fabrication::StringValue bookingId;
    fabrication::ClassificationValue code;
    fabrication::ClassificationValue codeNational;
    fabrication::StringValue courseSiteId;
    fabrication::StringValue intakeNumber;
    fabrication::BooleanValue isAcquitted;
    fabrication::BooleanValue isApprenticeship;
    fabrication::BooleanValue isDisclosed;
    fabrication::BooleanValue isFundingRemoved;
    fabrication::StringValue name;
    fabrication::StringValue purchasingContract;
    fabrication::StringValue purchasingSchedule;
    ReportToRefer reportTo;
    fabrication::BooleanValue reportToAvetmiss;
    fabrication::ClassificationValue specificFunding;
    fabrication::StringValue specificFundingCode;
    fabrication::BooleanValue vetFeeHelp;
    fabrication::ArchivedValue archived;
};
