// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/Record.h"
#include "records/SequenceValue.h"
#include "records/StringValue.h"

// A row of CourseFolder.
class CourseFolderAlter : public fabrication::Record {
public:
    CourseFolderAlter();
    ~CourseFolderAlter() override;

    CourseRefer course;
    fabrication::StringValue name;
    fabrication::SequenceValue sequence;
};
