// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/ReferValue.h"

// A row of CourseFolderHasModule with its values as plain as they are stored.
class RawCourseFolderHasModule : public fabrication::Record {
public:
    RawCourseFolderHasModule();
    ~RawCourseFolderHasModule() override;

    fabrication::ReferValue course;
    fabrication::ReferValue courseFolder;
    fabrication::ReferValue module;
};
