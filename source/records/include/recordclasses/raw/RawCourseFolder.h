// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/SequenceValue.h"
#include "records/StringValue.h"

// A row of CourseFolder with its values as plain as they are stored.
class RawCourseFolder : public fabrication::Record {
public:
    RawCourseFolder();
    ~RawCourseFolder() override;

    fabrication::ReferValue course;
    fabrication::StringValue name;
    fabrication::SequenceValue sequence;
};
