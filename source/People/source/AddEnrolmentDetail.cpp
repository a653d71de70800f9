/*
 * Holds the choices for an enrolment being added. Each identity object except _preEnrolment, which
 * starts empty, is made at construction with 0.
 */
#include "People/AddEnrolmentDetail.h"

AddEnrolmentDetail::AddEnrolmentDetail()
    : _student(var::Identity::create(0)), _studentAvetmiss(var::Identity::create(0)), _course(var::Identity::create(0)),
      _reportTo(var::Identity::create(0)), _courseTemplate(var::Identity::create(0)),
      _skipTemplate(var::Boolean::create(false)), _intake(var::Identity::create(0)),
      _enrolment(var::Identity::create(0))
{}

AddEnrolmentDetail* AddEnrolmentDetail::create() { return com::autorelease(new AddEnrolmentDetail()); }

void AddEnrolmentDetail::dealloc()
{
    _student.clear();
    _studentAvetmiss.clear();
    _course.clear();
    _reportTo.clear();
    _courseTemplate.clear();
    _skipTemplate.clear();
    _intake.clear();
    _enrolment.clear();
    _preEnrolment.clear();
    com::Object::dealloc();
}

// The number is written into the existing object, so code already holding _reportTo sees it. The
// state is replaced in the same call to keep both matched.
void AddEnrolmentDetail::setReportTo(std::int32_t identity, const avetmiss::AvetmissState& state)
{
    _reportTo->setIdentity(identity);
    _reportToState = state;
}
