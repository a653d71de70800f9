#include "Events/EditEventReferenced.h"

#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "Events/EditEventPage.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"
#include "schema/Localize.h"
#include "schema/ModelOfTableAddress.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "toolkit/qvLink.h"

namespace editeventreferenced {

// Awards of enrolments completed before student identifiers were required need none.
constexpr int LastYearWithoutIdentifiers = 2014;

// The address of a delivery location.
class DeliveryLocationAddress : public fabrication::Query {
public:
    DeliveryLocationAddress()
        : Query(schema::table::DeliveryLocation), address(*this, schema::column::DeliveryLocation_address)
    {}
    fabrication::AddressValue address;
};

bool sameDay(const fabrication::DateValue& one, const fabrication::DateValue& other)
{
    if (one.isNull() || other.isNull())
        return one.isNull() && other.isNull();
    return one.storage().dayNumber() == other.storage().dayNumber();
}

}  // namespace editeventreferenced

EditEventIssueStudent::EditEventIssueStudent()
    : Query(schema::table::Student), person(*this, schema::column::Student_person),
      postal(person, schema::column::Person_postalAddress),
      identifier(*this, schema::column::UniqueStudentIdentifier_student,
                 schema::unique::UniqueStudentIdentifier_student),
      verified(identifier, schema::column::UniqueStudentIdentifier_verified)
{}

EditEventIssueStudent::~EditEventIssueStudent() = default;

EditEventDelegate_referenced::ModuleGrid::ModuleGrid(EditEventDelegate_referenced& delegate)
    : EditEventDelegate::ModuleGrid(delegate, delegate.folders, delegate.moduleRows,
                                    CHOICE(ModuleEventType, referenced))
{}

EditEventDelegate_referenced::EditEventDelegate_referenced(EditEventPage& page, Item* type)
    : EditEventDelegate(page, type), moduleRows(page, page.record.modules), moduleGrid(*this)
{}

void EditEventDelegate_referenced::dealloc()
{
    folders.clear();
    EditEventDelegate::dealloc();
}

void EditEventDelegate_referenced::writeModuleGrid(fabrication::SectWriter& section)
{
    moduleGrid.writeSection(section);
}

bool EditEventDelegate_referenced::decideIssue()
{
    const EditEventAlter& event = page().record;
    const Policy& policy = Policy::global();
    if (!event.completionDate.isNull() &&
        event.completionDate.storage().year() <= editeventreferenced::LastYearWithoutIdentifiers)
        return true;
    if (policy.get(Policy::usiAllowSingleDayExemption) &&
        editeventreferenced::sameDay(event.commencementDate, event.completionDate))
        return true;
    if (policy.usiToIssue() == Policy::UsiRequired::no)
        return true;
    _identifierMissing = true;
    EditEventIssueStudent student;
    student.load(event.enrolment.student.isNull() ? 0 : event.enrolment.student.identity());
    bool locationAustralian = false;
    if (!event.defaultDeliveryLocation.isNull()) {
        editeventreferenced::DeliveryLocationAddress location;
        location.load(event.defaultDeliveryLocation.identity());
        locationAustralian = location.address.country.isAustralian();
    }
    // An award for study outside Australia, to a student living outside it, needs no identifier.
    if (!locationAustralian && !student.postal.country.isAustralian())
        return true;
    if (student.identifier.identity() == 0)
        return false;
    _identifierMissing = false;
    return policy.usiToIssue() != Policy::UsiRequired::verified || !student.verified.isNull();
}

bool EditEventDelegate_referenced::checkIssue(fabrication::FormWriter& form, const char* documentName)
{
    if (_issueChecked && _issuePolicy != Policy::installed())
        _issueChecked = false;
    if (!_issueChecked) {
        _issuePolicy = Policy::installed();
        _issueAllowed = false;
        _identifierMissing = false;
        const bool allowed = decideIssue();
        _issueAllowed = allowed;
        if (allowed)
            _identifierMissing = false;
        _issueChecked = true;
    }
    if (_issueAllowed)
        return true;
    form.writeHeading(framework::localize(com::String::formatted("{%s} cannot be issued!", documentName)));
    form.writeSubheading(com::String(_identifierMissing ? "{UniqueStudentIdentifier} does not exist!"
                                                        : "{UniqueStudentIdentifier} must be verified!"));
    form.writeWideText(com::String("Adjust this policy from Management, "));
    form.writeTextLink(entryRight(CHOICE(Entry, user), fabrication::Right::View), com::String("Manage Policy"));
    if (auto* link = dynamic_cast<qv::Link*>(form.lastLink()))
        link->action().bind(this, &EditEventDelegate_referenced::openPolicy);
    form.writeText(com::String(", scroll down to the {UniqueStudentIdentifier} heading."));
    return false;
}

void EditEventDelegate_referenced::openPolicy(qv::Link*)
{
    // Greyed too while the policy page is not built.
    if (!PageFactories::has("ManagePolicyPage"))
        return;
    page().pushPageOnFore(PageFactories::makePage("ManagePolicyPage"));
}
