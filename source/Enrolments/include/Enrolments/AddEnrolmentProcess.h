// The one task through which every new enrolment is added: pages that each settle one fact (the
// report-to, the student, the course, the intake, the course template), then the enrolment
// editor. What is known when the task is built is carried in its AddEnrolmentDetail, and a step
// whose fact is known is not appended at all; the conditions are read once, at build time.
//
// The steps of other modules open by name through PageFactories ("SelectReportToPage",
// "EditStudentPage", "EditStudentAvetmissPage", the "SelectCoursePage" forms,
// "SelectIntakePage.createForEnrolment", "SelectCourseTemplatePage.createForEnrolment"), so that
// each module stays free of the others. The task writes nothing itself: the student step saves the
// student, the editor the enrolment. GUI thread only.
#pragma once

#include "Shared/AddEnrolmentDetail.h"
#include "toolkit/qvProcess.h"

namespace fabrication {
class EntryStart;
}

class AddEnrolmentProcess : public qv::Process {
public:
    // The task for the detail (assertion "detail" without one), named "Add {Enrolment}";
    // autoreleased.
    static AddEnrolmentProcess* create(AddEnrolmentDetail* detail);
    // Appends the steps of the detail to a process made elsewhere (the PageFactories one) and sets
    // its completion and name, as create does.
    static void appendSteps(qv::Process& process, AddEnrolmentDetail* detail);

    static void startNew(fabrication::EntryStart& opener);
    static void startNonAvetmiss(fabrication::EntryStart& opener);
    static void startForStudent(fabrication::EntryStart& opener, var::Identity* student);
    // The pre-enrolment's student, and its course and intake as known when it names them.
    static void startFromPreEnrolment(fabrication::EntryStart& opener, std::int32_t preEnrolment);
    static void startWithDetail(fabrication::EntryStart& opener, AddEnrolmentDetail* detail);
    // The detail of a pre-enrolment, as startFromPreEnrolment fills it; autoreleased.
    static AddEnrolmentDetail* detailFromPreEnrolment(std::int32_t preEnrolment);

    bool studentExisted() const { return _studentExisted; }

private:
    AddEnrolmentProcess() = default;

    bool _studentExisted = false;
};

// Registers "AddEnrolmentProcess" (steps): number 1 non-AVETMISS; an identity object with the
// student as the number (the student view's add); an AddEnrolmentDetail object as filled by the
// caller; and "AddEnrolmentProcess.fromPreEnrolment" (the pre-enrolment as the number).
void registerAddEnrolmentProcess();
