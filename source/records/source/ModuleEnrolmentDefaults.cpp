// A module enrolment follows its enrolment's defaults: for each value whose flag says "use the
// default from the enrolment", the value takes the enrolment's default whenever the enrolment is
// saved. The record framework reloads the enrolment's module enrolments after the enrolment is
// written and saves those this hook changed.

#include "recordclasses/alter/EnrolmentAlter.h"
#include "schema/ModelOfTableRefer.h"

namespace {

// The identity of the default, written only when it differs. An enrolment may have no default
// funding while its module enrolments must each have one: a null default then leaves the module
// enrolment's own, where writing it would fail every later save of the enrolment.
void follow(const fabrication::BooleanValue& flag, fabrication::ReferValue& value,
            const fabrication::ReferValue& fallback, bool& changed)
{
    if (!flag.storage().isTrue() || (fallback.isNull() && !value.referModel()->nullable()))
        return;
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
