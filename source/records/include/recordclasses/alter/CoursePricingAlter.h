// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/FixedPointValues.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of CoursePricing.
class CoursePricingAlter : public fabrication::Record {
public:
    // A row of CoursePricingOtherFee that belongs to this one.
    class OtherFee : public fabrication::RecordChild<CoursePricingAlter> {
    public:
        explicit OtherFee(CoursePricingAlter& parent);
        ~OtherFee() override;

        fabrication::MoneyValue amount;
        OtherFeeRefer type;
    };

    CoursePricingAlter();
    ~CoursePricingAlter() override;

    fabrication::RecordChildren<CoursePricingAlter, OtherFee> otherFees;
    CourseRefer course;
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
