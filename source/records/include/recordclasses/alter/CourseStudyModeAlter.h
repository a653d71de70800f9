// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/Record.h"
#include "records/StringValue.h"

// A row of CourseStudyMode.
class CourseStudyModeAlter : public fabrication::Record {
public:
    CourseStudyModeAlter();
    ~CourseStudyModeAlter() override;

    CourseRefer course;
    fabrication::StringValue duration;
    fabrication::StringValue studyLoad;
    StudyModeRefer studyMode;
};
