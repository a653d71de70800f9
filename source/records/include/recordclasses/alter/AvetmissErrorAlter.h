// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of AvetmissError.
class AvetmissErrorAlter : public fabrication::Record {
public:
    AvetmissErrorAlter();
    ~AvetmissErrorAlter() override;

    fabrication::ReferValue avetmiss;
    CourseRefer course;
    DeliveryLocationRefer deliveryLocation;
    EnrolmentRefer enrolment;
    fabrication::BooleanValue isWarning;
    fabrication::StringValue message;
    ModuleRefer module;
    ModuleEnrolmentRefer moduleEnrolment;
    fabrication::StringValue natField;
    fabrication::StringValue natFile;
    StudentRefer student;
    fabrication::ChoiceValue type;
};
