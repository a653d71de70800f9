// The report-to body, the student and the course of a pre-enrolment as the pre-enrolment's and its
// pre-events' pages write them: each a label and a link to the row's view, the student's shown as
// its identifier and person, the links greyed by the user's right to view students and courses. The
// views open from the page that wrote the links. A page keeps one as a member. GUI thread only.
#pragma once

#include <cstdint>

#include "recordclasses/References.h"

namespace fabrication {
class EntryPage;
class FormWriter;
}  // namespace fabrication
namespace qv {
class Link;
}

class PreEnrolmentLinks {
public:
    explicit PreEnrolmentLinks(fabrication::EntryPage& page) : _page(page) {}

    void writeReportTo(fabrication::FormWriter& form, ReportToRefer& reportTo);
    void writeStudent(fabrication::FormWriter& form, StudentRefer& student);
    void writeCourse(fabrication::FormWriter& form, CourseRefer& course);
    // The three, in that order.
    void write(fabrication::FormWriter& form, ReportToRefer& reportTo, StudentRefer& student, CourseRefer& course);

private:
    void reportToClicked(qv::Link* link);
    void studentClicked(qv::Link* link);
    void courseClicked(qv::Link* link);

    fabrication::EntryPage& _page;
};
