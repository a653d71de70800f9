// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/ReferValue.h"

// A row of CourseHasUnitOfStudy with its values as plain as they are stored.
class RawCourseHasUnitOfStudy : public fabrication::Record {
public:
    RawCourseHasUnitOfStudy();
    ~RawCourseHasUnitOfStudy() override;

    fabrication::ReferValue course;
    fabrication::ReferValue unitOfStudy;
};
