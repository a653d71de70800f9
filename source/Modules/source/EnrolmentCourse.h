// The enrolment of a module enrolment row with the enrolment's course: what the reports by course
// read of each row.
#pragma once

#include "definition/schemaHandles.h"
#include "records/ReferValue.h"
#include "schema/ModelOfTableRefer.h"

namespace modulereports {

class EnrolmentCourse : public fabrication::ReferValue {
public:
    explicit EnrolmentCourse(fabrication::ValueContainer& container)
        : ReferValue(container, schema::column::ModuleEnrolment_enrolment),
          course(*this, schema::column::Enrolment_course)
    {}
    fabrication::ReferValue course;
};

}  // namespace modulereports
