// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/Record.h"
#include "records/ReferValue.h"

// A row of AvetmissEnrolment.
class AvetmissEnrolmentAlter : public fabrication::Record {
public:
    AvetmissEnrolmentAlter();
    ~AvetmissEnrolmentAlter() override;

    fabrication::ReferValue avetmiss;
    EnrolmentRefer enrolment;
};
