#include "People/PeoplePages.h"

#include "Application/PageFactories.h"
#include "People/DeleteStudentPage.h"
#include "People/EditStudentAvetmissPage.h"
#include "People/EditStudentPage.h"
#include "People/ExistingPersonPage.h"
#include "People/PersonPages.h"
#include "People/SchoolPages.h"
#include "People/SearchPlacementsPage.h"
#include "People/StudentListPages.h"
#include "People/SubcontractorPages.h"
#include "People/TrainerPages.h"
#include "People/TrainingOrganisationPages.h"
#include "People/ViewPlacementPage.h"
#include "People/ViewStudentAvetmissPage.h"
#include "People/ViewStudentPage.h"
#include "Shared/RowFamily.h"
#include "core/comException.h"

namespace {

// The caller's holder of the choice, which a picker cannot go without.
var::Identity* holderGiven(const PageArguments& given)
{
    auto* holder = dynamic_cast<var::Identity*>(given.object);
    if (holder == nullptr)
        throw e::Assertion("holder", __FILE__, __LINE__);
    return holder;
}

void registerTrainerPages()
{
    PageFactories::addPage("ManageTrainersPage", [](const PageArguments& given) -> qv::Page* {
        return ManageTrainersPage::create(com::String(given.text.c_str()));
    });
    PageFactories::addPage("SelectTrainerPage", [](const PageArguments& given) -> qv::Page* {
        return SelectTrainerPage::create(holderGiven(given), com::String(given.text.c_str()));
    });
    PageFactories::addPage("EditTrainerPage", [](const PageArguments& given) -> qv::Page* {
        return EditTrainerPage::create(rowHolder(given));
    });
    PageFactories::addPage("ViewTrainerPage", [](const PageArguments& given) -> qv::Page* {
        return ViewTrainerPage::create(var::Identity::create(given.number),
                                       dynamic_cast<fabrication::PageContext*>(given.object));
    });
    PageFactories::addPage("DeleteTrainerPage", [](const PageArguments& given) -> qv::Page* {
        return DeleteTrainerPage::create(rowHolder(given));
    });
}

void registerSubcontractorPages()
{
    PageFactories::addPage("ManageSubcontractoresPage",
                           [](const PageArguments&) -> qv::Page* { return ManageSubcontractoresPage::create(); });
    PageFactories::addPage("SelectSubcontractorPage", [](const PageArguments& given) -> qv::Page* {
        return SelectSubcontractorPage::create(holderGiven(given), com::String(given.text.c_str()));
    });
    PageFactories::addPage("EditSubcontractorPage", [](const PageArguments& given) -> qv::Page* {
        return EditSubcontractorPage::create(rowHolder(given));
    });
    PageFactories::addPage("ViewSubcontractorPage", [](const PageArguments& given) -> qv::Page* {
        return ViewSubcontractorPage::create(rowHolder(given));
    });
    PageFactories::addPage("DeleteSubcontractorPage", [](const PageArguments& given) -> qv::Page* {
        return DeleteSubcontractorPage::create(rowHolder(given));
    });
}

void registerTrainingOrganisationPages()
{
    PageFactories::addPage("ViewTrainingOrganisationPage",
                           [](const PageArguments&) -> qv::Page* { return ViewTrainingOrganisationPage::create(); });
    PageFactories::addPage("EditTrainingOrganisationPage", [](const PageArguments& given) -> qv::Page* {
        return EditTrainingOrganisationPage::create(rowHolder(given));
    });
    PageFactories::addPage("DeleteTrainingOrganisationPage", [](const PageArguments& given) -> qv::Page* {
        return DeleteTrainingOrganisationPage::create(rowHolder(given));
    });
}

void registerSchoolPages()
{
    PageFactories::addPage("ManageSchoolsPage", [](const PageArguments& given) -> qv::Page* {
        ManageSchoolsPage* page = ManageSchoolsPage::create();
        if (!given.text.empty())
            page->picker().setSearchText(com::String(given.text.c_str()));
        return page;
    });
    PageFactories::addPage("SelectSchoolPage", [](const PageArguments& given) -> qv::Page* {
        return SelectSchoolPage::create(holderGiven(given), com::String(given.text.c_str()));
    });
    PageFactories::addPage("EditSchoolPage", [](const PageArguments& given) -> qv::Page* {
        return EditSchoolPage::create(rowHolder(given));
    });
    PageFactories::addPage("ViewSchoolPage", [](const PageArguments& given) -> qv::Page* {
        return ViewSchoolPage::create(rowHolder(given));
    });
    PageFactories::addPage("DeleteSchoolPage", [](const PageArguments& given) -> qv::Page* {
        return DeleteSchoolPage::create(rowHolder(given));
    });
}

}  // namespace

void registerPeoplePages()
{
    registerTrainerPages();
    registerSubcontractorPages();
    registerTrainingOrganisationPages();
    registerSchoolPages();
    PageFactories::addPage("ExistingPersonPage", [](const PageArguments& given) -> qv::Page* {
        auto* probe = dynamic_cast<ExistingPerson*>(given.object);
        if (probe == nullptr)
            throw e::Assertion("person", __FILE__, __LINE__);
        if (given.text.empty())
            return ExistingPersonPage::createForAdding(probe);
        return ExistingPersonPage::createForMerging(probe, given.number, com::String(given.text.c_str()));
    });
    // The student of the identity object given (shared with the steps of a sequence, which see the
    // new student after the save), else of the number; none adds a student.
    PageFactories::addPage("EditStudentPage", [](const PageArguments& given) -> qv::Page* {
        auto* identity = dynamic_cast<var::Identity*>(given.object);
        return EditStudentPage::create(identity != nullptr ? identity : var::Identity::create(given.number));
    });
    PageFactories::addPage("ManagePeoplePage", [](const PageArguments& given) -> qv::Page* {
        return ManagePeoplePage::create(com::String(given.text.c_str()));
    });
    PageFactories::addPage("ViewPersonPage", [](const PageArguments& given) -> qv::Page* {
        return ViewPersonPage::create(var::Identity::create(given.number),
                                      dynamic_cast<fabrication::PageContext*>(given.object));
    });
    PageFactories::addPage("EditPersonPage", [](const PageArguments& given) -> qv::Page* {
        auto* identity = dynamic_cast<var::Identity*>(given.object);
        return EditPersonPage::create(identity != nullptr ? identity : var::Identity::create(given.number));
    });
    PageFactories::addPage("DeletePersonPage", [](const PageArguments& given) -> qv::Page* {
        auto* identity = dynamic_cast<var::Identity*>(given.object);
        return DeletePersonPage::create(identity != nullptr ? identity : var::Identity::create(given.number));
    });
    // In the add-enrolment sequence the detail of the sequence; else the AVETMISS row's identity
    // object (which holds it after an add) and the student's identity as the number.
    PageFactories::addPage("EditStudentAvetmissPage", [](const PageArguments& given) -> qv::Page* {
        if (auto* detail = dynamic_cast<AddEnrolmentDetail*>(given.object))
            return EditStudentAvetmissPage::createForEnrolment(detail);
        auto* identity = dynamic_cast<var::Identity*>(given.object);
        return EditStudentAvetmissPage::create(identity != nullptr ? identity : var::Identity::create(0),
                                               var::Identity::create(given.number));
    });
    // The student of the number with the page context given as the object (or none); the
    // enrolment and pre-enrolment views open it without its grids.
    PageFactories::addPage("ViewStudentPage", [](const PageArguments& given) -> qv::Page* {
        return ViewStudentPage::create(var::Identity::create(given.number),
                                       dynamic_cast<fabrication::PageContext*>(given.object));
    });
    PageFactories::addPage("ViewStudentPage.withoutGrids", [](const PageArguments& given) -> qv::Page* {
        return ViewStudentPage::createWithoutGrids(var::Identity::create(given.number));
    });
    PageFactories::addPage("ViewStudentAvetmissPage", [](const PageArguments& given) -> qv::Page* {
        return ViewStudentAvetmissPage::create(var::Identity::create(given.number),
                                               dynamic_cast<fabrication::PageContext*>(given.object));
    });
    PageFactories::addPage("DeleteStudentPage", [](const PageArguments& given) -> qv::Page* {
        auto* identity = dynamic_cast<var::Identity*>(given.object);
        return DeleteStudentPage::create(identity != nullptr ? identity : var::Identity::create(given.number));
    });
    // The student search, picker and list, each with the text given as typed in its search field.
    PageFactories::addPage("SearchStudentsPage", [](const PageArguments& given) -> qv::Page* {
        const com::String typed(given.text.c_str());
        return SearchStudentsPage::createWithText(&typed);
    });
    PageFactories::addPage("SelectStudentPage", [](const PageArguments& given) -> qv::Page* {
        const com::String typed(given.text.c_str());
        return SelectStudentPage::create(holderGiven(given), &typed, com::String(), false);
    });
    PageFactories::addPage("ManageStudentsPage", [](const PageArguments& given) -> qv::Page* {
        const com::String typed(given.text.c_str());
        return ManageStudentsPage::create(&typed);
    });
    // The placement search of the home page; the placement of the number with the page context
    // given as the object (or none).
    PageFactories::addPage("SearchPlacementsPage",
                           [](const PageArguments&) -> qv::Page* { return SearchPlacementsPage::create(); });
    PageFactories::addPage("ViewPlacementPage", [](const PageArguments& given) -> qv::Page* {
        return ViewPlacementPage::create(var::Identity::create(given.number),
                                         dynamic_cast<fabrication::PageContext*>(given.object));
    });
}
