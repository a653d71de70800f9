/*
 * Fills the table of page factories through which the browse pages are opened by name, so that
 * whoever asks for a page need not know its class. The templates turn a set of page types into
 * small functions that unpack PageArguments, cast the object to the expected type and call the
 * page's own create function. For record kinds with a file, the names come from
 * avetmisspages::Files, indexed by the kind's File constant, and a list narrowed to a parent adds
 * ".for" and the parent's name. Registration builds no page; that happens when a stored function
 * is later called with its arguments.
 */
#include "AvetmissBrowse/AvetmissBrowsePages.h"

#include <string>

#include "Application/PageFactories.h"
#include "AvetmissBrowse/AvetmissActivityPages.h"
#include "AvetmissBrowse/AvetmissCoursePages.h"
#include "AvetmissBrowse/AvetmissDisabilityPages.h"
#include "AvetmissBrowse/AvetmissLocationPages.h"
#include "AvetmissBrowse/AvetmissModulePages.h"
#include "AvetmissBrowse/AvetmissOrganisationPages.h"
#include "AvetmissBrowse/AvetmissPostalPages.h"
#include "AvetmissBrowse/AvetmissPriorEducationPages.h"
#include "AvetmissBrowse/AvetmissQualificationPages.h"
#include "AvetmissBrowse/AvetmissRAPTPages.h"
#include "AvetmissBrowse/AvetmissStudentPages.h"
#include "AvetmissBrowse/AvetmissSummaryPages.h"

namespace {

// The page of a record kind's file, made for the record the arguments carry (a wrong object
// reads as none, which the factory refuses).
template <class Page, class Kind>
void addRecordPage(int file)
{
    // dynamic_cast gives null both for a null object and for one of another type, so create() has
    // one case to refuse. The file number is needed for the name alone, so the lambda captures
    // nothing; the types are fixed by the template.
    PageFactories::addPage(avetmisspages::Files[file].recordPage, [](const PageArguments& given) {
        return Page::create(dynamic_cast<Kind*>(given.object), given.number);
    });
}

template <class Page>
void addCollectionPage(const char* name)
{
    // Lists and changed lists both come through here, but their create functions read given.number
    // differently: a list takes it as its mark, a changed list as its field.
    PageFactories::addPage(name, [](const PageArguments& given) {
        return Page::create(dynamic_cast<AvetmissCollection*>(given.object), given.number);
    });
}

// The three pages of a kind's file.
template <class RecordPage, class Kind, class ListPage, class ChangedPage>
void addFilePages()
{
    // Kind::File picks the table row for the three names, so a kind's constant and its row in
    // Files must stay in step. A wrong index would register these page types under another kind's
    // names.
    addRecordPage<RecordPage, Kind>(Kind::File);
    addCollectionPage<ListPage>(avetmisspages::Files[Kind::File].listPage);
    addCollectionPage<ChangedPage>(avetmisspages::Files[Kind::File].changedPage);
}

// A list made for the record or group the arguments carry ("<list>.for<Parent>").
template <class Parent, class ListPage, ListPage* (*Make)(Parent*, int)>
void addListFor(const char* list, const char* parent)
{
    // For example, the list "AvetmissViewLocationsPage" and the parent "Organisation" give
    // "AvetmissViewLocationsPage.forOrganisation", the text organisationRelated() uses for its
    // link. The std::string is needed because two C strings cannot be joined with +. Make is a
    // template argument, so the lambda can call it without a capture.
    PageFactories::addPage(std::string(list) + ".for" + parent, [](const PageArguments& given) -> qv::Page* {
        return Make(dynamic_cast<Parent*>(given.object), given.number);
    });
}

// A list of a kind under a client, made for the client.
template <class ListPage, class Kind>
void addListForStudent()
{
    // ListPage must have a static createForStudent taking an AvetmissStudent* and an int and
    // returning ListPage*; a page without one fails to compile here.
    addListFor<AvetmissStudent, ListPage, &ListPage::createForStudent>(avetmisspages::Files[Kind::File].listPage,
                                                                       "Student");
}

}  // namespace

// Has to run before a page is asked for by one of these names. The related lists in the page
// sources spell the ".for" names out as plain text, so a suffix changed here must be changed there
// too; the compiler does not notice a mismatch.
void registerAvetmissBrowsePages()
{
    addFilePages<AvetmissViewOrganisationPage, AvetmissOrganisation, AvetmissViewOrganisationsPage,
                 AvetmissChangedOrganisationsPage>();
    addFilePages<AvetmissViewLocationPage, AvetmissLocation, AvetmissViewLocationsPage, AvetmissChangedLocationsPage>();
    // The page class is the one just registered under its plain name. What differs is the create
    // function, which starts from an organisation and takes the collection from it.
    addListFor<AvetmissOrganisation, AvetmissViewLocationsPage, &AvetmissViewLocationsPage::createForOrganisation>(
        avetmisspages::Files[AvetmissLocation::File].listPage, "Organisation");
    addFilePages<AvetmissViewCoursePage, AvetmissCourse, AvetmissViewCoursesPage, AvetmissChangedCoursesPage>();
    addFilePages<AvetmissViewModulePage, AvetmissModule, AvetmissViewModulesPage, AvetmissChangedModulesPage>();
    addFilePages<AvetmissViewStudentPage, AvetmissStudent, AvetmissViewStudentsPage, AvetmissChangedStudentsPage>();
    addFilePages<AvetmissViewPostalPage, AvetmissPostal, AvetmissViewPostalsPage, AvetmissChangedPostalsPage>();
    addListForStudent<AvetmissViewPostalsPage, AvetmissPostal>();
    addFilePages<AvetmissViewDisabilityPage, AvetmissDisability, AvetmissViewDisabilitiesPage,
                 AvetmissChangedDisabilitiesPage>();
    addListForStudent<AvetmissViewDisabilitiesPage, AvetmissDisability>();
    addFilePages<AvetmissViewPriorEducationPage, AvetmissPriorEducation, AvetmissViewPriorEducationsPage,
                 AvetmissChangedPriorEducationsPage>();
    addListForStudent<AvetmissViewPriorEducationsPage, AvetmissPriorEducation>();

    using Activities = AvetmissViewActivitiesPage;
    addFilePages<AvetmissViewActivityPage, AvetmissActivity, Activities, AvetmissChangedActivitiesPage>();
    // One list name is the stem of the eight parent names below. On each of those lines the parent
    // type, the create function and the suffix belong together and have to be changed together.
    const char* activities = avetmisspages::Files[AvetmissActivity::File].listPage;
    addListFor<AvetmissOrganisation, Activities, &Activities::createForOrganisation>(activities, "Organisation");
    addListFor<AvetmissLocation, Activities, &Activities::createForLocation>(activities, "Location");
    addListFor<AvetmissCourse, Activities, &Activities::createForCourse>(activities, "Course");
    addListFor<AvetmissModule, Activities, &Activities::createForModule>(activities, "Module");
    addListFor<AvetmissStudent, Activities, &Activities::createForStudent>(activities, "Student");
    addListFor<AvetmissQualification, Activities, &Activities::createForQualification>(activities, "Qualification");
    addListFor<AvetmissFunding, Activities, &Activities::createForFunding>(activities, "Funding");
    addListFor<AvetmissOutcome, Activities, &Activities::createForOutcome>(activities, "Outcome");

    using Qualifications = AvetmissViewQualificationsPage;
    addFilePages<AvetmissViewQualificationPage, AvetmissQualification, Qualifications,
                 AvetmissChangedQualificationsPage>();
    const char* qualifications = avetmisspages::Files[AvetmissQualification::File].listPage;
    addListFor<AvetmissOrganisation, Qualifications, &Qualifications::createForOrganisation>(qualifications,
                                                                                             "Organisation");
    addListFor<AvetmissCourse, Qualifications, &Qualifications::createForCourse>(qualifications, "Course");
    addListFor<AvetmissStudent, Qualifications, &Qualifications::createForStudent>(qualifications, "Student");

    addFilePages<AvetmissViewRAPTStudentPage, AvetmissRAPTStudent, AvetmissViewRAPTStudentsPage,
                 AvetmissChangedRAPTStudentsPage>();
    using RAPTEnrolments = AvetmissViewRAPTEnrolmentsPage;
    addFilePages<AvetmissViewRAPTEnrolmentPage, AvetmissRAPTEnrolment, RAPTEnrolments,
                 AvetmissChangedRAPTEnrolmentsPage>();
    const char* raptEnrolments = avetmisspages::Files[AvetmissRAPTEnrolment::File].listPage;
    // The suffix "Student" stands here for AvetmissRAPTStudent, not AvetmissStudent. The list name
    // in front of it keeps this entry apart from the other ".forStudent" entries.
    addListFor<AvetmissRAPTStudent, RAPTEnrolments, &RAPTEnrolments::createForStudent>(raptEnrolments, "Student");
    addListFor<AvetmissRAPTFunding, RAPTEnrolments, &RAPTEnrolments::createForFunding>(raptEnrolments, "Funding");

    // The last three pages are made from the collection alone, so given.number is left unread, and
    // their names are written out instead of being taken from Files.
    PageFactories::addPage("AvetmissViewFundingsPage", [](const PageArguments& given) -> qv::Page* {
        return AvetmissViewFundingsPage::create(dynamic_cast<AvetmissCollection*>(given.object));
    });
    PageFactories::addPage("AvetmissViewOutcomesPage", [](const PageArguments& given) -> qv::Page* {
        return AvetmissViewOutcomesPage::create(dynamic_cast<AvetmissCollection*>(given.object));
    });
    PageFactories::addPage("AvetmissViewRAPTFundingsPage", [](const PageArguments& given) -> qv::Page* {
        return AvetmissViewRAPTFundingsPage::create(dynamic_cast<AvetmissCollection*>(given.object));
    });
}
