#include "Enrolments/ViewEnrolmentTabs.h"

#include "Application/Policy.h"
#include "Enrolments/ViewEnrolmentPage.h"

ViewEnrolmentTab::ViewEnrolmentTab(ViewEnrolmentPage& owner, const char* title)
    : ViewPageTab(owner, title), page(&owner)
{}

ViewEnrolmentCommonTab::ViewEnrolmentCommonTab(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state, const char* title,
                                               bool secondary)
    : ViewEnrolmentTab(owner, title), common(&state)
{
    inMore = secondary;
}

ViewEnrolment_detail::ViewEnrolment_detail(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state)
    : ViewEnrolmentCommonTab(owner, state, "Detail", false)
{}

ViewEnrolment_modules::ViewEnrolment_modules(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state)
    : ViewEnrolmentCommonTab(owner, state, "{ModuleEnrolment|s}", false)
{}

ViewEnrolment_events::ViewEnrolment_events(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state)
    : ViewEnrolmentCommonTab(owner, state, "{Event|s}", false)
{}

ViewEnrolment_vetFeeHelp::ViewEnrolment_vetFeeHelp(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state)
    : ViewEnrolmentCommonTab(owner, state, "{Title.vetFeeHelp}", false)
{}

ViewEnrolment_invoices::ViewEnrolment_invoices(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state)
    : ViewEnrolmentCommonTab(owner, state, "{Invoice|s}", false)
{}

ViewEnrolment_concessionTypes::ViewEnrolment_concessionTypes(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state)
    : ViewEnrolmentCommonTab(owner, state, "{ModuleEnrolment.concessionType|s}", true)
{}

ViewEnrolment_folders::ViewEnrolment_folders(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state)
    : ViewEnrolmentCommonTab(owner, state, "{CourseFolder-|s}", true)
{}

ViewEnrolment_fundings::ViewEnrolment_fundings(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state)
    : ViewEnrolmentCommonTab(owner, state, "{Funding|s}", true)
{}

ViewEnrolment_deliveryLocations::ViewEnrolment_deliveryLocations(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state)
    : ViewEnrolmentCommonTab(owner, state, "{ModuleEnrolment.deliveryLocation|s}", true)
{}

ViewEnrolment_deliveryMethods::ViewEnrolment_deliveryMethods(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state)
    : ViewEnrolmentCommonTab(owner, state,
                             Policy::global().get(Policy::trainingPlanMethod)
                                 ? "{DeliveryMethod|s} and {AssessmentMethod|s}"
                                 : "{DeliveryMethod|s}",
                             true)
{}

ViewEnrolment_placements::ViewEnrolment_placements(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state)
    : ViewEnrolmentCommonTab(owner, state, "{Placement|s}", true)
{}

ViewEnrolment_subcontractors::ViewEnrolment_subcontractors(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state)
    : ViewEnrolmentCommonTab(owner, state, "{ModuleEnrolment.subcontractor|s}", true)
{}

ViewEnrolment_trainers::ViewEnrolment_trainers(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state)
    : ViewEnrolmentCommonTab(owner, state, "{Trainer|s}", true)
{}

ViewEnrolment_tasks::ViewEnrolment_tasks(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state)
    : ViewEnrolmentCommonTab(owner, state, "{Task|s}", false)
{}
