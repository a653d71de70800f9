#include "People/ViewEnrolmentPartPage.h"

#include "entries/FormWriter.h"
#include "recordclasses/References.h"
#include "values/varVariable.h"

ViewEnrolmentPartPage::ViewEnrolmentPartPage(const com::String& title) : ViewPage(title) {}

ViewEnrolmentPartPage::~ViewEnrolmentPartPage() = default;

void ViewEnrolmentPartPage::writeEnrolmentSummary(fabrication::FormWriter& form, EnrolmentRefer& enrolment)
{
    _enrolment = enrolment.isNull() ? 0 : enrolment.identity();
    form.writeReferValueWithLabel(enrolment.reportTo);
    // The student's own summary would leave the identifier out; the cell reads the identifier,
    // one blank and the names.
    form.writeLabelOf(enrolment.student);
    form.writeInlineValue(enrolment.student.identifier);
    form.writeReferValue(enrolment.student.person);
    form.writeReferValueWithLabel(enrolment.course);
    form.writeValueWithLabel(enrolment.enrolmentDate);
}

var::Identity* ViewEnrolmentPartPage::enrolmentIdentity() const { return var::Identity::create(_enrolment); }
