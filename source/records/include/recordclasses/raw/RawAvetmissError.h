// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of AvetmissError with its values as plain as they are stored.
class RawAvetmissError : public fabrication::Record {
public:
    RawAvetmissError();
    ~RawAvetmissError() override;

    fabrication::ReferValue avetmiss;
    fabrication::ReferValue course;
    fabrication::ReferValue deliveryLocation;
    fabrication::ReferValue enrolment;
    fabrication::BooleanValue isWarning;
    fabrication::StringValue message;
    fabrication::ReferValue module;
    fabrication::ReferValue moduleEnrolment;
    fabrication::StringValue natField;
    fabrication::StringValue natFile;
    fabrication::ReferValue student;
    fabrication::ChoiceValue type;
};
