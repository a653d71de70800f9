// What is known while an enrolment is being added, shared by the steps of the add-enrolment
// sequence: each step reads what the steps before it chose and fills in its own part.
//
// The detail retains its identity objects and the template flag for its whole life; the pages
// that take an object (the student editor, the student's AVETMISS editor, the template picker)
// write the new row's identity into it after a save, so that the steps after them see it. The
// report-to's state is kept beside its identity, since the AVETMISS step decides on it which
// state entries it shows. GUI thread only.
#pragma once

#include "core/comObject.h"
#include "values/AvetmissState.h"
#include "values/varVariable.h"

class AddEnrolmentDetail : public com::Object {
public:
    // A new detail with empty identities, no state and the template step not passed by;
    // autoreleased.
    static AddEnrolmentDetail* create();
    // As create, for the student holder given (a new empty one for null) and the pre-enrolment
    // (none allowed), with the report-to preset when the organisation has one body to report to.
    static AddEnrolmentDetail* create(var::Identity* student, var::Identity* preEnrolment);
    void dealloc() override;

    var::Identity* student() const { return _student; }
    var::Identity* studentAvetmiss() const { return _studentAvetmiss; }
    var::Identity* course() const { return _course; }
    // The qualification of the first of the two course steps, when courses are based on it.
    var::Identity* qualification() const { return _qualification; }
    // The course is given: the course steps are left out.
    var::Boolean* courseKnown() const { return _courseKnown; }
    // The intake is given: the intake step is left out.
    var::Boolean* intakeKnown() const { return _intakeKnown; }
    var::Identity* reportTo() const { return _reportTo; }
    var::Identity* courseTemplate() const { return _courseTemplate; }
    // True makes the template step pass itself by: the template question is settled.
    var::Boolean* skipTemplate() const { return _skipTemplate; }
    var::Boolean* courseTemplateKnown() const { return _skipTemplate; }
    // The intake of the new enrolment; empty for none.
    var::Identity* intake() const { return _intake; }
    // The new enrolment's identity, written by the editor when it saves.
    var::Identity* enrolment() const { return _enrolment; }
    // The pre-enrolment the enrolment is made from; none for most additions.
    var::Identity* preEnrolment() const { return _preEnrolment; }
    void setPreEnrolment(var::Identity* preEnrolment) { _preEnrolment = preEnrolment; }
    // The enrolment is not reported under AVETMISS.
    bool nonAvetmiss() const { return _nonAvetmiss; }
    void setNonAvetmiss(bool nonAvetmiss) { _nonAvetmiss = nonAvetmiss; }

    const avetmiss::AvetmissState& reportToState() const { return _reportToState; }
    // The report-to chosen for the new enrolment, with its state.
    void setReportTo(std::int32_t identity, const avetmiss::AvetmissState& state);

private:
    AddEnrolmentDetail();

    com::Retained<var::Identity> _student;
    com::Retained<var::Identity> _studentAvetmiss;
    com::Retained<var::Identity> _course;
    com::Retained<var::Identity> _qualification;
    com::Retained<var::Boolean> _courseKnown;
    com::Retained<var::Boolean> _intakeKnown;
    com::Retained<var::Identity> _reportTo;
    com::Retained<var::Identity> _courseTemplate;
    com::Retained<var::Boolean> _skipTemplate;
    com::Retained<var::Identity> _intake;
    com::Retained<var::Identity> _enrolment;
    com::Retained<var::Identity> _preEnrolment;
    bool _nonAvetmiss = false;
    avetmiss::AvetmissState _reportToState;
};
