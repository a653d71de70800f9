// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/StringValue.h"

// A row of CourseStudyMode with its values as plain as they are stored.
class RawCourseStudyMode : public fabrication::Record {
public:
    RawCourseStudyMode();
    ~RawCourseStudyMode() override;

    fabrication::ReferValue course;
    fabrication::StringValue duration;
    fabrication::StringValue loadValue;
    fabrication::ReferValue studyMode;
};
