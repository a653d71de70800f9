// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/FixedPointValues.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/ReferValue.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of CoursePricing with its values as plain as they are stored.
class RawCoursePricing : public fabrication::Record {
public:
    // A row of CoursePricingOtherFee that belongs to this one; the list holds them.
    class OtherFee : public fabrication::RecordChild<RawCoursePricing> {
    public:
        explicit OtherFee(RawCoursePricing* owner);
        ~OtherFee() override;

        fabrication::MoneyValue amount;
        fabrication::ReferValue type;
    };

    RawCoursePricing();
    ~RawCoursePricing() override;

    fabrication::RecordChildren<RawCoursePricing, OtherFee> otherFee;
    fabrication::ReferValue course;
    fabrication::ChoiceValue creditTransferFeeMethod;
    fabrication::MoneyValue creditTransferFeeRate;
    fabrication::MoneyValue creditTransferFeeTotal;
    fabrication::StringValue name;
    fabrication::ChoiceValue resourceFeeMethod;
    fabrication::MoneyValue resourceFeeRate;
    fabrication::MoneyValue resourceFeeTotal;
    fabrication::ChoiceValue rplFeeMethod;
    fabrication::MoneyValue rplFeeRate;
    fabrication::MoneyValue rplFeeTotal;
    fabrication::ChoiceValue tuitionFeeMethod;
    fabrication::MoneyValue tuitionFeeRate;
    fabrication::MoneyValue tuitionFeeTotal;
    fabrication::ArchivedValue archived;
};
