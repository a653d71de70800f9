// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/Record.h"

// A row of CourseHasUnitOfStudy.
class CourseHasUnitOfStudyAlter : public fabrication::Record {
public:
    CourseHasUnitOfStudyAlter();
    ~CourseHasUnitOfStudyAlter() override;

    CourseRefer course;
    UnitOfStudyRefer unitOfStudy;
};
