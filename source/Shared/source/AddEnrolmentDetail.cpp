/*
 * Builds the reference-counted detail object for adding an enrolment. The constructor gives nearly
 * every field a zero identity or a false flag, and the two-argument create then lays the student,
 * the pre-enrolment and the default reporting body over them. dealloc clears each held reference
 * before the base class frees the object.
 */
#include "Shared/AddEnrolmentDetail.h"

#include "Application/Application.h"
#include "Application/Policy.h"

AddEnrolmentDetail::AddEnrolmentDetail()
    : _student(var::Identity::create(0)), _studentAvetmiss(var::Identity::create(0)), _course(var::Identity::create(0)),
      _qualification(var::Identity::create(0)), _courseKnown(var::Boolean::create(false)),
      _intakeKnown(var::Boolean::create(false)), _reportTo(var::Identity::create(0)),
      _courseTemplate(var::Identity::create(0)), _skipTemplate(var::Boolean::create(false)),
      _intake(var::Identity::create(0)), _enrolment(var::Identity::create(0))
{}

AddEnrolmentDetail* AddEnrolmentDetail::create() { return com::autorelease(new AddEnrolmentDetail()); }

AddEnrolmentDetail* AddEnrolmentDetail::create(var::Identity* student, var::Identity* preEnrolment)
{
    AddEnrolmentDetail* detail = create();
    // A null student keeps the zero identity from the constructor, whereas the pre-enrolment has
    // no such default and stays null when null is passed.
    if (student != nullptr)
        detail->_student = student;
    detail->_preEnrolment = preEnrolment;
    std::int32_t body = 0;
    avetmiss::AvetmissState state;
    // When no default body is found, the reporting identity stays 0.
    if (Application::singleton()->reportToBodies().defaultBody(body, state,
                                                               Policy::global().get(Policy::reportToNCVER)))
        detail->setReportTo(body, state);
    return detail;
}

void AddEnrolmentDetail::dealloc()
{
    _student.clear();
    _studentAvetmiss.clear();
    _course.clear();
    _qualification.clear();
    _courseKnown.clear();
    _intakeKnown.clear();
    _reportTo.clear();
    _courseTemplate.clear();
    _skipTemplate.clear();
    _intake.clear();
    _enrolment.clear();
    _preEnrolment.clear();
    com::Object::dealloc();
}

void AddEnrolmentDetail::setReportTo(std::int32_t identity, const avetmiss::AvetmissState& state)
{
    // Changes the number inside the existing identity, so every holder of that object sees it.
    _reportTo->setIdentity(identity);
    _reportToState = state;
}
