// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/Record.h"

// A row of CourseFolderHasModule.
class CourseFolderHasModuleAlter : public fabrication::Record {
public:
    CourseFolderHasModuleAlter();
    ~CourseFolderHasModuleAlter() override;

    CourseRefer course;
    CourseFolderRefer courseFolder;
    ModuleRefer module;
};
