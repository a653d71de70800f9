// A module enrolment follows its enrolment's defaults: for each value whose flag says "use the
// default from the enrolment", the value takes the enrolment's default whenever the enrolment is
// saved. The record framework reloads the enrolment's module enrolments after the enrolment is
// written and saves those this hook changed.

#include "recordclasses/Records.h"

namespace {

// The identity of the default, written only when it differs.
void follow(const fabrication::BooleanValue& flag, fabrication::ReferValue& value,
            const fabrication::ReferValue& fallback, bool& changed)
{
    if (flag.storage().isTrue())
        value.setIdentityIfChanged(fallback.identity(), changed);
}

}  // namespace

bool EnrolmentAlter::ModuleEnrolment::followParent(odbc::Transaction&)
{
    const EnrolmentAlter& enrolment = owner();
    bool changed = false;
    follow(assessmentMethodIsDefault, assessmentMethod, enrolment.defaultAssessmentMethod, changed);
    follow(deliveryLocationIsDefault, deliveryLocation, enrolment.defaultDeliveryLocation, changed);
    follow(deliveryMethodIsDefault, deliveryMethod, enrolment.defaultDeliveryMethod, changed);
    if (concessionTypeIsDefault.storage().isTrue())
        concessionType.setIfChanged(changed, enrolment.defaultConcessionType.code());
    follow(fundingIsDefault, funding, enrolment.defaultFunding, changed);
    return changed;
}
