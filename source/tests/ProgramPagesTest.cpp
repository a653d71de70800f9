#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "Avetmiss/AvetmissPageWriting.h"
#include "Events/EditEventDelegate.h"
#include "Events/ViewEventDelegate.h"
#include "Home/Links.h"
#include "ViewServerSupport.h"
#include "application/ProgramPages.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfChoiceItem.h"

// The pages registered as the program's main registers them: the start-up runs the registration
// once it has defined the schema, so each event kind is found by the item its pages hold. Run
// before the schema exists, every kind was registered under no type, and no type had a form.
class ProgramStartUp : public viewtest::ViewDesk {
protected:
    void SetUp() override
    {
        registerProgramPagesWhenDefined();
        viewtest::ViewDesk::SetUp();
    }
    void TearDown() override
    {
        viewtest::ViewDesk::TearDown();
        Application::registerPagesWhenDefined(nullptr);
    }
};

// The registration runs with a schema, as in the program: the kinds' pages are filed by the
// items of the schema alive, never by those of a test's schema gone before.
using ProgramPages = ProgramStartUp;

// The home and management pages' targets that no module registers yet, each opening the
// placeholder page. When a module registers its page (application/ProgramPages.h), its name
// leaves this list; a name that stays behind fails here, as does a new placeholder.
TEST_F(ProgramPages, ThePlaceholdersStillInUse)
{
    const std::vector<std::string> expected = {
        "ImportEDUonGoPage",        "ImportEnrolmentFormPage",      "ImportTrainingDatesPage",
        "ImportDeltaRtoReportPage", "ImportCertificateNumbersPage", "ImportStatementOfAttainmentNumbersPage",
        "ApplyKadastraPage",
    };
    std::vector<std::string> placeholders;
    for (const std::string& name : home::allTargets())
        if (!PageFactories::has(name))
            placeholders.push_back(name);
    EXPECT_EQ(expected, placeholders);
}

// The AVETMISS file and compare tables open their browse pages by name.
TEST_F(ProgramPages, TheTrainingOrganisationBrowsePagesAreRegistered)
{
    for (const char* name :
         {"AvetmissViewOrganisationPage", "AvetmissViewOrganisationsPage", "AvetmissChangedOrganisationsPage"})
        EXPECT_TRUE(PageFactories::has(name)) << name;
}

// The console's pages, opened by name.
TEST_F(ProgramPages, TheConsolesPagesAreRegistered)
{
    for (const char* name : {"CalculateDatabasePage", "HomePage"})
        EXPECT_TRUE(PageFactories::has(name)) << name;
}

TEST_F(ProgramPages, TheLocationProgramAndSubjectBrowsePagesAreRegistered)
{
    for (const char* name : {"AvetmissViewLocationPage", "AvetmissViewLocationsPage", "AvetmissChangedLocationsPage",
                             "AvetmissViewLocationsPage.forOrganisation", "AvetmissViewCoursePage",
                             "AvetmissViewCoursesPage", "AvetmissChangedCoursesPage", "AvetmissViewModulePage",
                             "AvetmissViewModulesPage", "AvetmissChangedModulesPage"})
        EXPECT_TRUE(PageFactories::has(name)) << name;
}

TEST_F(ProgramPages, TheClientBrowsePagesAndTheirListsForAClientAreRegistered)
{
    for (const char* name :
         {"AvetmissViewStudentPage", "AvetmissViewStudentsPage", "AvetmissChangedStudentsPage",
          "AvetmissViewPostalPage", "AvetmissViewPostalsPage", "AvetmissChangedPostalsPage",
          "AvetmissViewDisabilityPage", "AvetmissViewDisabilitiesPage", "AvetmissChangedDisabilitiesPage",
          "AvetmissViewPriorEducationPage", "AvetmissViewPriorEducationsPage", "AvetmissChangedPriorEducationsPage",
          "AvetmissViewPostalsPage.forStudent", "AvetmissViewDisabilitiesPage.forStudent",
          "AvetmissViewPriorEducationsPage.forStudent"})
        EXPECT_TRUE(PageFactories::has(name)) << name;
}

TEST_F(ProgramPages, TheTrainingActivityPagesTheirListsForARecordAndTheSummariesAreRegistered)
{
    for (const char* name : {"AvetmissViewActivityPage", "AvetmissViewActivitiesPage", "AvetmissChangedActivitiesPage",
                             "AvetmissViewFundingsPage", "AvetmissViewOutcomesPage"})
        EXPECT_TRUE(PageFactories::has(name)) << name;
    for (const char* parent :
         {"Organisation", "Location", "Course", "Module", "Student", "Qualification", "Funding", "Outcome"})
        EXPECT_TRUE(PageFactories::has(std::string("AvetmissViewActivitiesPage.for") + parent)) << parent;
}

TEST_F(ProgramPages, TheProgramCompletedPagesAndTheirListsForARecordAreRegistered)
{
    for (const char* name : {"AvetmissViewQualificationPage", "AvetmissViewQualificationsPage",
                             "AvetmissChangedQualificationsPage", "AvetmissViewQualificationsPage.forOrganisation",
                             "AvetmissViewQualificationsPage.forCourse", "AvetmissViewQualificationsPage.forStudent"})
        EXPECT_TRUE(PageFactories::has(name)) << name;
}

TEST_F(ProgramPages, TheRAPTPagesAndTheirListsForAStudentOrAContractAreRegistered)
{
    for (const char* name :
         {"AvetmissViewRAPTStudentPage", "AvetmissViewRAPTStudentsPage", "AvetmissChangedRAPTStudentsPage",
          "AvetmissViewRAPTEnrolmentPage", "AvetmissViewRAPTEnrolmentsPage", "AvetmissChangedRAPTEnrolmentsPage",
          "AvetmissViewRAPTFundingsPage", "AvetmissViewRAPTEnrolmentsPage.forStudent",
          "AvetmissViewRAPTEnrolmentsPage.forFunding"})
        EXPECT_TRUE(PageFactories::has(name)) << name;
    // Every page of every file of the browse and compare tables is the real one.
    for (const avetmisspages::FilePages& file : avetmisspages::Files)
        for (const char* name : {file.recordPage, file.listPage, file.changedPage})
            EXPECT_TRUE(PageFactories::has(name)) << name;
}

TEST_F(ProgramStartUp, EveryEventKindIsFoundByItsType)
{
    for (framework::ModelOfChoiceItem* type :
         {CHOICE(EventType, training), CHOICE(EventType, comment), CHOICE(EventType, certificate),
          CHOICE(EventType, completeSuccessfully), CHOICE(EventType, invoice), CHOICE(EventType, receivePayment),
          CHOICE(EventType, statementOfFees), CHOICE(EventType, placementCommencement)}) {
        EXPECT_NE(nullptr, EditEventDelegate::factoryFor(type)) << com::Atom::text(type->name());
        EXPECT_NE(nullptr, ViewEventDelegate::factoryFor(type)) << com::Atom::text(type->name());
    }
}

// The unit-of-study enrolment pages that the enrolment view's student loan tab and the unit grids
// open by name.
TEST_F(ProgramPages, TheUnitOfStudyEnrolmentPagesAreRegistered)
{
    for (const char* name : {"EnrolUnitOfStudyPage", "ViewUnitOfStudyEnrolmentPage", "DeleteUnitOfStudyEnrolmentPage",
                             "DeleteMultipleUnitOfStudyEnrolmentsPage", "SelectUnitOfStudyEnrolmentsPage"})
        EXPECT_TRUE(PageFactories::has(name)) << name;
}

// The register imports that the course list and the module list and picker open by name.
TEST_F(ProgramPages, TheRegisterImportsAreRegistered)
{
    for (const char* name : {"ImportQualificationPage", "ImportSkillSetPage", "ImportAccreditedCoursePage",
                             "ImportUnitsPage", "ImportAccreditedModulePage", "EditModulePage.createFromRegister"})
        EXPECT_TRUE(PageFactories::has(name)) << name;
}
