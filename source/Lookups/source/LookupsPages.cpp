#include "Lookups/LookupsPages.h"

#include "Application/PageFactories.h"
#include "Lookups/AgentPages.h"
#include "Lookups/ApprenticeshipCentrePages.h"
#include "Lookups/ArchiveBoxPages.h"
#include "Lookups/AssessmentMethodPages.h"
#include "Lookups/CancellationReasonPages.h"
#include "Lookups/ContactPages.h"
#include "Lookups/DeliveryLocationPages.h"
#include "Lookups/DeliveryMethodPages.h"
#include "Lookups/EmployerPages.h"
#include "Lookups/FundingTypePages.h"
#include "Lookups/HearAboutUsPages.h"
#include "Lookups/IntakeGroupPages.h"
#include "Lookups/IntakePages.h"
#include "Lookups/LetterTypePages.h"
#include "Lookups/ManagePolicyPage.h"
#include "Lookups/MarkPages.h"
#include "Lookups/PackagePages.h"
#include "Lookups/SimpleTypePages.h"
#include "Lookups/SimpleTypes.h"
#include "Shared/PickerRequest.h"

void registerLookupsPages()
{
    PageFactories::addPage("ManageAgentsPage", [](const PageArguments&) { return ManageAgentsPage::create(); });
    // The asking entry's answer is the holder; the page asserts one.
    PageFactories::addPage("SelectAgentPage", [](const PageArguments& given) {
        return SelectAgentPage::create(dynamic_cast<var::Identity*>(given.object), com::String(given.text.c_str()));
    });
    PageFactories::addPage("ViewAgentPage",
                           [](const PageArguments& given) { return ViewAgentPage::create(rowHolder(given)); });
    PageFactories::addPage("EditAgentPage",
                           [](const PageArguments& given) { return EditAgentPage::create(rowHolder(given)); });
    PageFactories::addPage("DeleteAgentPage",
                           [](const PageArguments& given) { return DeleteAgentPage::create(rowHolder(given)); });

    PageFactories::addPage("ManageApprenticeshipCentresPage",
                           [](const PageArguments&) { return ManageApprenticeshipCentresPage::create(); });
    PageFactories::addPage("SelectApprenticeshipCentrePage", [](const PageArguments& given) {
        return SelectApprenticeshipCentrePage::create(dynamic_cast<var::Identity*>(given.object),
                                                      com::String(given.text.c_str()));
    });
    PageFactories::addPage("ViewApprenticeshipCentrePage", [](const PageArguments& given) {
        return ViewApprenticeshipCentrePage::create(rowHolder(given));
    });
    PageFactories::addPage("EditApprenticeshipCentrePage", [](const PageArguments& given) {
        return EditApprenticeshipCentrePage::create(rowHolder(given));
    });
    PageFactories::addPage("DeleteApprenticeshipCentrePage", [](const PageArguments& given) {
        return DeleteApprenticeshipCentrePage::create(rowHolder(given));
    });

    // The contacts of the employer given as the number: without one, no picker.
    PageFactories::addPage("SelectContactPage", [](const PageArguments& given) -> qv::Page* {
        if (given.number == 0)
            return nullptr;
        return SelectContactPage::create(dynamic_cast<var::Identity*>(given.object), com::String(given.text.c_str()),
                                         given.number);
    });
    PageFactories::addPage("ViewContactPage", [](const PageArguments& given) -> qv::Page* {
        return ViewContactPage::create(var::Identity::create(given.number),
                                       dynamic_cast<fabrication::PageContext*>(given.object));
    });
    PageFactories::addPage("EditContactPage",
                           [](const PageArguments& given) { return EditContactPage::create(rowHolder(given)); });
    PageFactories::addPage("DeleteContactPage",
                           [](const PageArguments& given) { return DeleteContactPage::create(rowHolder(given)); });

    PageFactories::addPage("ManageDeliveryMethodsPage",
                           [](const PageArguments&) { return ManageDeliveryMethodsPage::create(); });
    PageFactories::addPage("SelectDeliveryMethodPage", [](const PageArguments& given) {
        const PickerRequest asked = pickerRequest(given);
        return SelectDeliveryMethodPage::create(pickerHolder(given), asked.typed, asked.pattern, false);
    });
    PageFactories::addPage("ViewDeliveryMethodPage",
                           [](const PageArguments& given) { return ViewDeliveryMethodPage::create(rowHolder(given)); });
    PageFactories::addPage("EditDeliveryMethodPage",
                           [](const PageArguments& given) { return EditDeliveryMethodPage::create(rowHolder(given)); });
    PageFactories::addPage("DeleteDeliveryMethodPage", [](const PageArguments& given) {
        return DeleteDeliveryMethodPage::create(rowHolder(given));
    });

    PageFactories::addPage("ManageEmployersPage", [](const PageArguments&) { return ManageEmployersPage::create(); });
    // The asking entry's answer is the holder; the employer it holds is not preselected.
    PageFactories::addPage("SelectEmployerPage", [](const PageArguments& given) {
        return SelectEmployerPage::create(dynamic_cast<var::Identity*>(given.object), com::String(given.text.c_str()));
    });
    PageFactories::addPage("ViewEmployerPage", [](const PageArguments& given) {
        return ViewEmployerPage::create(rowHolder(given), dynamic_cast<fabrication::PageContext*>(given.object));
    });
    PageFactories::addPage("EditEmployerPage",
                           [](const PageArguments& given) { return EditEmployerPage::create(rowHolder(given)); });
    PageFactories::addPage("DeleteEmployerPage",
                           [](const PageArguments& given) { return DeleteEmployerPage::create(rowHolder(given)); });

    PageFactories::addPage("ManageDeliveryLocationsPage",
                           [](const PageArguments&) { return ManageDeliveryLocationsPage::create(); });
    PageFactories::addPage("SelectDeliveryLocationPage", [](const PageArguments& given) {
        return SelectDeliveryLocationPage::create(dynamic_cast<var::Identity*>(given.object),
                                                  com::String(given.text.c_str()));
    });
    PageFactories::addPage("ViewDeliveryLocationPage", [](const PageArguments& given) {
        return ViewDeliveryLocationPage::create(rowHolder(given));
    });
    PageFactories::addPage("EditDeliveryLocationPage", [](const PageArguments& given) {
        return EditDeliveryLocationPage::create(rowHolder(given));
    });
    PageFactories::addPage("DeleteDeliveryLocationPage", [](const PageArguments& given) {
        return DeleteDeliveryLocationPage::create(rowHolder(given));
    });

    PageFactories::addPage("ManageFundingTypesPage",
                           [](const PageArguments&) { return ManageFundingTypesPage::create(); });
    // One report-to body's types, given as the number: without one, no picker.
    PageFactories::addPage("SelectFundingTypePage",
                           [](const PageArguments& given) { return makeSelectFundingTypePage(given, false); });
    PageFactories::addPage("SelectFundingTypePage.onlyUnreported",
                           [](const PageArguments& given) { return makeSelectFundingTypePage(given, true); });
    PageFactories::addPage("ViewFundingTypePage",
                           [](const PageArguments& given) { return ViewFundingTypePage::create(rowHolder(given)); });
    PageFactories::addPage("EditFundingTypePage",
                           [](const PageArguments& given) { return EditFundingTypePage::create(rowHolder(given)); });
    PageFactories::addPage("DeleteFundingTypePage",
                           [](const PageArguments& given) { return DeleteFundingTypePage::create(rowHolder(given)); });

    PageFactories::addPage("ManageIntakesPage", [](const PageArguments&) { return ManageIntakesPage::create(); });
    PageFactories::addPage("ViewIntakePage",
                           [](const PageArguments& given) { return ViewIntakePage::create(rowHolder(given)); });
    PageFactories::addPage("EditIntakePage",
                           [](const PageArguments& given) { return EditIntakePage::create(rowHolder(given)); });
    PageFactories::addPage("DeleteIntakePage",
                           [](const PageArguments& given) { return DeleteIntakePage::create(rowHolder(given)); });

    PageFactories::addPage("ManageIntakeGroupsPage",
                           [](const PageArguments&) { return ManageIntakeGroupsPage::create(); });
    // The course as the number (none: every group).
    PageFactories::addPage("SelectIntakeGroupPage", [](const PageArguments& given) -> qv::Page* {
        var::Identity* holder = pickerHolder(given);
        const PickerRequest asked = pickerRequest(given);
        if (given.number == 0)
            return SelectIntakeGroupPage::createPlain(holder, asked.typed, asked.pattern, false);
        return SelectIntakeGroupPage::create(holder, given.number, asked.typed, asked.pattern, false);
    });
    PageFactories::addPage("ViewIntakeGroupPage",
                           [](const PageArguments& given) { return ViewIntakeGroupPage::create(rowHolder(given)); });
    PageFactories::addPage("EditIntakeGroupPage",
                           [](const PageArguments& given) { return EditIntakeGroupPage::create(rowHolder(given)); });
    PageFactories::addPage("DeleteIntakeGroupPage",
                           [](const PageArguments& given) { return DeleteIntakeGroupPage::create(rowHolder(given)); });

    PageFactories::addPage("ManageArchiveBoxesPage",
                           [](const PageArguments&) { return ManageArchiveBoxesPage::create(); });
    // The answer as the object, the box held now as the number: the picker opens on it. The answer
    // reaches the asking entry only when a box is chosen.
    PageFactories::addPage("SelectArchiveBoxPage", [](const PageArguments& given) {
        var::Identity* holder = rowHolder(given);
        if (holder->identity() == 0 && given.number != 0)
            holder->setIdentity(given.number);
        return SelectArchiveBoxPage::create(holder, com::String(given.text.c_str()));
    });
    PageFactories::addPage("EditArchiveBoxPage",
                           [](const PageArguments& given) { return EditArchiveBoxPage::create(rowHolder(given)); });
    PageFactories::addPage("DeleteArchiveBoxPage",
                           [](const PageArguments& given) { return DeleteArchiveBoxPage::create(rowHolder(given)); });

    PageFactories::addPage("ManageAssessmentMethodsPage",
                           [](const PageArguments&) { return ManageAssessmentMethodsPage::create(); });
    // The number means nothing to the picker (the enrolment view hands its enrolment).
    PageFactories::addPage("SelectAssessmentMethodPage", [](const PageArguments& given) {
        const PickerRequest asked = pickerRequest(given);
        return SelectAssessmentMethodPage::create(pickerHolder(given), asked.typed, asked.pattern, false);
    });
    PageFactories::addPage("ViewAssessmentMethodPage", [](const PageArguments& given) {
        return ViewAssessmentMethodPage::create(rowHolder(given));
    });
    PageFactories::addPage("EditAssessmentMethodPage", [](const PageArguments& given) {
        return EditAssessmentMethodPage::create(rowHolder(given));
    });
    PageFactories::addPage("DeleteAssessmentMethodPage", [](const PageArguments& given) {
        return DeleteAssessmentMethodPage::create(rowHolder(given));
    });

    PageFactories::addPage("ManageCancellationReasonsPage",
                           [](const PageArguments&) { return ManageCancellationReasonsPage::create(); });
    PageFactories::addPage("ViewCancellationReasonPage", [](const PageArguments& given) {
        return ViewCancellationReasonPage::create(rowHolder(given));
    });
    PageFactories::addPage("EditCancellationReasonPage", [](const PageArguments& given) {
        return EditCancellationReasonPage::create(rowHolder(given));
    });
    PageFactories::addPage("DeleteCancellationReasonPage", [](const PageArguments& given) {
        return DeleteCancellationReasonPage::create(rowHolder(given));
    });

    PageFactories::addPage("ManageHearAboutUssPage",
                           [](const PageArguments&) { return ManageHearAboutUssPage::create(); });
    // No page asks for the sources' picker by name: the enrolment survey chooses its source from an
    // option list.
    PageFactories::addPage("ViewHearAboutUsPage",
                           [](const PageArguments& given) { return ViewHearAboutUsPage::create(rowHolder(given)); });
    PageFactories::addPage("EditHearAboutUsPage",
                           [](const PageArguments& given) { return EditHearAboutUsPage::create(rowHolder(given)); });
    PageFactories::addPage("DeleteHearAboutUsPage",
                           [](const PageArguments& given) { return DeleteHearAboutUsPage::create(rowHolder(given)); });

    PageFactories::addPage("ManageMarksPage", [](const PageArguments&) { return ManageMarksPage::create(); });
    PageFactories::addPage("ViewMarkPage",
                           [](const PageArguments& given) { return ViewMarkPage::create(rowHolder(given)); });
    PageFactories::addPage("EditMarkPage",
                           [](const PageArguments& given) { return EditMarkPage::create(rowHolder(given)); });
    PageFactories::addPage("DeleteMarkPage",
                           [](const PageArguments& given) { return DeleteMarkPage::create(rowHolder(given)); });

    PageFactories::addPage("ManageLetterTypesPage",
                           [](const PageArguments&) { return ManageLetterTypesPage::create(); });
    // The letter pages' answer is the holder; the type held now (the number) is not preselected.
    PageFactories::addPage("SelectLetterTypePage", [](const PageArguments& given) {
        return SelectLetterTypePage::create(pickerHolder(given), com::String(given.text.c_str()));
    });
    PageFactories::addPage("ViewLetterTypePage",
                           [](const PageArguments& given) { return ViewLetterTypePage::create(rowHolder(given)); });
    PageFactories::addPage("EditLetterTypePage",
                           [](const PageArguments& given) { return EditLetterTypePage::create(rowHolder(given)); });
    PageFactories::addPage("DeleteLetterTypePage",
                           [](const PageArguments& given) { return DeleteLetterTypePage::create(rowHolder(given)); });

    PageFactories::addPage("ManagePackagesPage", [](const PageArguments&) { return ManagePackagesPage::create(); });
    // The course and module pages' answer is the holder and their typed text the search.
    PageFactories::addPage("SelectPackagePage", [](const PageArguments& given) {
        return SelectPackagePage::create(pickerHolder(given), com::String(given.text.c_str()));
    });
    PageFactories::addPage("ViewPackagePage",
                           [](const PageArguments& given) { return ViewPackagePage::create(rowHolder(given)); });
    PageFactories::addPage("EditPackagePage",
                           [](const PageArguments& given) { return EditPackagePage::create(rowHolder(given)); });
    PageFactories::addPage("DeletePackagePage",
                           [](const PageArguments& given) { return DeletePackagePage::create(rowHolder(given)); });

    PageFactories::addPage("ManagePolicyPage", [](const PageArguments&) { return ManagePolicyPage::create(); });

    registerSimpleTypePages<Industry>("Industry");
    registerSimpleTypePages<Program>("Program");
    registerSimpleTypePages<StudyMode>("StudyMode");
    registerSimpleTypePages<AgentGroup>("AgentGroup");
    registerSimpleTypePages<EmployerGroup>("EmployerGroup");
    // An agent group's view and an employer group's are their own.
    PageFactories::addPage("ViewSimpleTypePage.AgentGroup",
                           [](const PageArguments& given) { return ViewAgentGroupPage::create(rowHolder(given)); });
    PageFactories::addPage("ViewSimpleTypePage.EmployerGroup",
                           [](const PageArguments& given) { return ViewEmployerGroupPage::create(rowHolder(given)); });
    PageFactories::addPage("ViewEmployerGroupPage",
                           [](const PageArguments& given) { return ViewEmployerGroupPage::create(rowHolder(given)); });
}
