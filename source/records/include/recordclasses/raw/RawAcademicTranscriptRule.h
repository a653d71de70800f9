// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"

// A row of AcademicTranscriptRule with its values as plain as they are stored.
class RawAcademicTranscriptRule : public fabrication::Record {
public:
    RawAcademicTranscriptRule();
    ~RawAcademicTranscriptRule() override;

    fabrication::ReferValue brand;
    fabrication::ReferValue course;
    fabrication::BooleanValue isApprenticeship;
    fabrication::BooleanValue isDisclosed;
    fabrication::ReferValue report;
    fabrication::ReferValue report2;
    fabrication::ReferValue report3;
    fabrication::ReferValue reportTo;
};
