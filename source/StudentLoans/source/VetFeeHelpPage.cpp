/*
 * Shows a menu page of VET FEE-HELP links in two columns and registers by name most of the pages
 * they lead to. The links are constant tables giving a caption, the right needed and either a page
 * name to open or a function to run. writeBody draws both tables with one shared click handler,
 * which passes the clicked link to the common follow function. Registration must happen before a
 * link is followed, since targets are looked up by name.
 */
#include "StudentLoans/VetFeeHelpPage.h"

#include "Application/PageFactories.h"
#include "Shared/Links.h"
#include "StudentLoans/EcafFiles.h"
#include "StudentLoans/NoticePages.h"
#include "StudentLoans/SearchUnitOfStudyEnrolmentsPage.h"
#include "StudentLoans/UnitOfStudyEnrolmentsDueForAssessmentPage.h"
#include "StudentLoans/VetFeeHelpUcPages.h"
#include "entries/SectWriter.h"

namespace {

using namespace links;

// Fits the export to the signature a link's run function has; the page it receives is not needed.
void exportProgression(qv::Page*) { exportEcafProgression(); }

// The two enrolment searches are the enrolment search area's, opened by the names it registers.
constexpr Link FirstColumn[] = {
    {.caption = "Search {Title.vetFeeHelp} {Enrolment|s}",
     .rights = view("enrolment"),
     .target = "SearchVetFeeHelpEnrolmentsPage"},
    {.caption = "missing TFN",
     .rights = view("enrolment"),
     .shown = when(Policy::tfn),
     .target = "SearchEnrolmentsWithNoTFNPage",
     .place = Place::Same,
     .before = " / ",
     .title = "{Enrolment|s} with no TFN"},
    {.caption = "Search {UnitOfStudyEnrolment|s}",
     .rights = view("moduleEnrolment"),
     .target = SearchUnitOfStudyEnrolmentsPage::FactoryName},
    {.caption = "{UnitOfStudyEnrolment|s} due for Assessment",
     .rights = view("moduleEnrolment"),
     .target = UnitOfStudyEnrolmentsDueForAssessmentPage::FactoryName},
    {.caption = "{VetFeeHelpIn|s} due to be Issued",
     .rights = view("enrolment"),
     .target = SearchVetFeeHelpInDuePage::FactoryName},
    {.caption = "{VetFeeHelpIn|s} Issued", .rights = view("enrolment"), .target = SearchVetFeeHelpInsPage::FactoryName},
};

// Most entries name a target page, but the progression export has a run function instead, because
// it does its work without opening a page of its own.
constexpr Link SecondColumn[] = {
    {.caption = "{VetFeeHelpCan|s} due to be Issued",
     .rights = view("enrolment"),
     .target = SearchVetFeeHelpCanDuePage::FactoryName},
    {.caption = "{VetFeeHelpCan|s} Issued",
     .rights = view("enrolment"),
     .target = SearchVetFeeHelpCansPage::FactoryName},
    {.caption = "{VetFeeHelpUc|s}", .rights = view("vetFeeHelp"), .target = ManageVetFeeHelpUcsPage::FactoryName},
    {.caption = "eCAF Progression", .rights = view("vetFeeHelp"), .run = exportProgression},
};

// The order counts: writeBody draws the first entry in the left column and the second in the right
// one.
constexpr Section Columns[] = {{nullptr, {}, FirstColumn}, {nullptr, {}, SecondColumn}};

}  // namespace

// The span refers to a constant table with static storage, so callers may keep it for as long as
// they like.
std::span<const links::Section> VetFeeHelpPage::columns() { return Columns; }

VetFeeHelpPage::VetFeeHelpPage() : EntryPage(com::String("{Title.vetFeeHelp}")) {}

VetFeeHelpPage* VetFeeHelpPage::create() { return com::autorelease(new VetFeeHelpPage()); }

void VetFeeHelpPage::writeBody(fabrication::SectWriter& writer)
{
    fabrication::ColumnWriter columns(writer, 2);
    com::Closure<qv::Link*> action;
    // One handler serves both columns; the link passed to it tells follow which entry was clicked.
    action.bind(this, &VetFeeHelpPage::follow);
    links::LinkWriter linkWriter(columns, action);
    linkWriter.writeSection(Columns[0]);
    // Without this step the second section would land under the first. A third section would need
    // its own step and call here, and a larger number in the ColumnWriter.
    columns.nextColumn();
    linkWriter.writeSection(Columns[1]);
}

void VetFeeHelpPage::follow(qv::Link* link) { links::follow(this, link); }

void VetFeeHelpPage::registerPages()
{
    // The links and these registrations use the same FactoryName constants, so renaming a page
    // cannot part one from the other. A new target of this area needs an entry here besides its
    // link.
    PageFactories::addPage(VetFeeHelpPage::FactoryName, [](const PageArguments&) { return VetFeeHelpPage::create(); });
    PageFactories::addPage(SearchUnitOfStudyEnrolmentsPage::FactoryName,
                           [](const PageArguments&) { return SearchUnitOfStudyEnrolmentsPage::create(); });
    PageFactories::addPage(UnitOfStudyEnrolmentsDueForAssessmentPage::FactoryName,
                           [](const PageArguments&) { return UnitOfStudyEnrolmentsDueForAssessmentPage::create(); });
    PageFactories::addPage(SearchVetFeeHelpInDuePage::FactoryName,
                           [](const PageArguments&) { return SearchVetFeeHelpInDuePage::create(); });
    PageFactories::addPage(SearchVetFeeHelpInsPage::FactoryName,
                           [](const PageArguments&) { return SearchVetFeeHelpInsPage::create(); });
    PageFactories::addPage(SearchVetFeeHelpCanDuePage::FactoryName,
                           [](const PageArguments&) { return SearchVetFeeHelpCanDuePage::create(); });
    PageFactories::addPage(SearchVetFeeHelpCansPage::FactoryName,
                           [](const PageArguments&) { return SearchVetFeeHelpCansPage::create(); });
    PageFactories::addPage(ManageVetFeeHelpUcsPage::FactoryName,
                           [](const PageArguments&) { return ManageVetFeeHelpUcsPage::create(); });
}
