#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Analyses/AnalyseEnrolmentStatusPage.h"
#include "Analyses/ReportEnrolmentStatisticsExcelPage.h"
#include "AnalysesTestSupport.h"
#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "Avetmiss/AvetmissPageWriting.h"
#include "AvetmissExport/AvetmissExportSystemSetupPage.h"
#include "AvetmissExport/ManageAvetmissPage.h"
#include "Enrolments/SelectEnrolmentsPage.h"
#include "Events/EditEventDelegate.h"
#include "Events/EventReferenceType.h"
#include "Events/ViewEventDelegate.h"
#include "FailureText.h"
#include "Fees/EditEventFeeGrids.h"
#include "Fees/EditEventReceivePayment.h"
#include "FolderTestSupport.h"
#include "Home/HomeSections.h"
#include "Lookups/FundingTypePages.h"
#include "Lookups/SimpleTypes.h"
#include "PageClasses.h"
#include "ProgramPagesServer.h"
#include "ReadmeTables.h"
#include "RecordingOpener.h"
#include "ReportTo/ReportToPages.h"
#include "Searches/SearchEnrolmentsByReferencePages.h"
#include "Shared/SimpleType.h"
#include "ShellPageSupport.h"
#include "SpreadsheetTestSupport.h"
#include "ViewServerSupport.h"
#include "application/ProgramPages.h"
#include "definition/schemaHandles.h"
#include "entries/EntryPage.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvProcess.h"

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

// ---- Every page name the product asks for ---------------------------------------------------------

namespace programpagenames {

// The names a page of a module asks the registry for are the string literals of the product's
// sources that have a page name's shape: a class name with "Page", "Lightbox" or "Process" after
// its first letter, and perhaps a factory's name after a dot. The test sources are not the
// product.
bool pageShaped(const std::string& text)
{
    const auto word = [](const std::string& part) {
        return !part.empty() && std::isalpha(static_cast<unsigned char>(part[0])) &&
            std::all_of(part.begin(), part.end(),
                        [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
    };
    const std::size_t dot = text.find('.');
    const std::string name = text.substr(0, dot);
    if (!word(name) || !std::isupper(static_cast<unsigned char>(name[0])) ||
        (dot != std::string::npos && !word(text.substr(dot + 1))))
        return false;
    return name.find("Page", 1) != std::string::npos || name.find("Lightbox", 1) != std::string::npos ||
        name.find("Process", 1) != std::string::npos;
}

// The pages left as placeholders by decision, each with its reason: every other name asked for
// opens the page it names. The README's list of what is not built is this one.
const std::map<std::string, std::string> Placeholders = {
    {"ImportEDUonGoPage",
     "the management page's CSV imports: the files' layouts and the pages' work are not specified"},
    {"ImportEnrolmentFormPage", "likewise"},
    {"ImportTrainingDatesPage", "likewise"},
    {"ImportDeltaRtoReportPage", "the three Victorian DELTA reports: likewise"},
    {"ImportCertificateNumbersPage", "the management page's workbook imports: likewise"},
    {"ImportStatementOfAttainmentNumbersPage", "likewise"},
    {"ApplyKadastraPage", "the register's classifications applied to courses and modules: the work is not specified"},
    {"ImportVantoPage",
     "the older product's import: only its Zorva part is specified, not its steps over the older tables"},
    {"ImportRTOOstrandPage", "the console's import of three spreadsheets: their layouts are not specified"},
    {"MergeEnrolmentPage", "the console's merge of enrolments: the page is not specified"},
};

// Literals of that shape that name no page anyone asks for, each with what it is.
const std::map<std::string, std::string> NotAsked = {
    {"ManageEnrolmentsPage", "a former class name the settings store moves preferences from"},
    {"ManagePreEnrolmentsPage", "likewise"},
    {"AnalyseModulesDueForAssessmentPage", "likewise"},
    {"AnalyseModulesDueToStartPage", "likewise"},
    {"AvetmissExportSetupPage", "a setup page's settings key; the export's process builders make the page"},
    {"AvetmissExportAPLSetupPage", "likewise"},
    {"AvetmissExportBERTSetupPage", "likewise"},
    {"AvetmissExportCSQSetupPage", "likewise"},
    {"AvetmissExportRAPTSetupPage", "likewise"},
    {"AvetmissExport_eReporting_SetupPage", "likewise"},
    {"CompetencyCompletionSetupPage", "likewise, of the competency completion's process"},
    {"VSRNotificationPage", "a page's settings key; the register's page makes it"},
    {"ManageEntryPermissionsPage", "the class name a permission page keeps its settings under"},
    {"ManageEventPermissionsPage", "likewise"},
    {"ManageFeaturePermissionsPage", "likewise"},
    {"ManageReportPermissionsPage", "likewise"},
    {"DemoHomePage", "a class name of the toolkit demonstration"},
    {"DemoSignOnsPage", "likewise"},
};

// The kinds of simple list, whose generic pages are asked for as "<page>.<Table>".
std::vector<std::pair<std::string, SimpleType*>> simpleTypes()
{
    return {{"AgentGroup", AgentGroup::instance()},
            {"EmployerGroup", EmployerGroup::instance()},
            {"EventReferenceType", EventReferenceType::instance()},
            {"Industry", Industry::instance()},
            {"OtherFee", OtherFee::instance()},
            {"PaymentMethod", PaymentMethod::instance()},
            {"Program", Program::instance()},
            {"StudyMode", StudyMode::instance()}};
}

// What the product's sources hold: each literal of a page name's shape with where it stands, and
// the classes that derive SimpleType.
struct Sources {
    std::map<std::string, std::string> names;
    std::set<std::string> simpleTypes;
};

// The literals of one source, comments, character literals and #include lines left out.
void readLiterals(const std::string& text, const std::string& file, Sources& found)
{
    // "class Kind : public SimpleType {".
    for (std::size_t at = text.find(": public SimpleType "); at != std::string::npos;
         at = text.find(": public SimpleType ", at + 1)) {
        const std::size_t named = text.rfind("class ", at);
        if (named != std::string::npos)
            found.simpleTypes.insert(text.substr(named + 6, text.find_last_not_of(' ', at - 1) - named - 5));
    }
    const std::size_t size = text.size();
    int line = 1;
    bool lineStart = true;
    std::size_t i = 0;
    // On to the place (the end of the text when there is none), counting the lines passed.
    auto skipTo = [&](std::size_t place) {
        place = std::min(place, size);
        line += static_cast<int>(std::count(text.begin() + i, text.begin() + place, '\n'));
        i = place;
    };
    auto note = [&](std::size_t from, std::size_t to) {
        const std::string literal = text.substr(from, std::min(to, size) - from);
        if (pageShaped(literal))
            found.names.emplace(literal, file + ":" + std::to_string(line));
    };
    auto identifierBefore = [&](std::size_t at) {
        return at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_');
    };
    while (i < size) {
        const char c = text[i];
        if (c == '\n') {
            lineStart = true;
            skipTo(i + 1);
            continue;
        }
        if (c == ' ' || c == '\t') {
            ++i;
            continue;
        }
        const bool first = lineStart;
        lineStart = false;
        if (first && c == '#') {
            const std::size_t word = text.find_first_not_of(" \t", i + 1);
            if (word != std::string::npos && text.compare(word, 7, "include") == 0) {
                skipTo(text.find('\n', i));
                continue;
            }
        }
        if (text.compare(i, 2, "//") == 0) {
            skipTo(text.find('\n', i));
        } else if (text.compare(i, 2, "/*") == 0) {
            const std::size_t close = text.find("*/", i + 2);
            skipTo(close == std::string::npos ? size : close + 2);
        } else if (text.compare(i, 2, "R\"") == 0 && !identifierBefore(i)) {
            const std::size_t open = text.find('(', i + 2);
            if (open == std::string::npos)
                break;
            const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
            const std::size_t ends = text.find(close, open);
            note(open + 1, ends);
            skipTo(ends == std::string::npos ? size : ends + close.size());
        } else if (c == '"') {
            std::size_t j = i + 1;
            while (j < size && text[j] != '"' && text[j] != '\n')
                j += text[j] == '\\' ? 2 : 1;
            note(i + 1, j);
            skipTo(j + 1);
        } else if (c == '\'' && !identifierBefore(i)) {
            std::size_t j = i + 1;
            while (j < size && text[j] != '\'' && text[j] != '\n')
                j += text[j] == '\\' ? 2 : 1;
            skipTo(j + 1);
        } else {
            ++i;
        }
    }
}

Sources productSources()
{
    Sources found;
    pageclasses::eachProductSource(
        {"source"}, [&](const std::string& text, const std::string& file) { readLiterals(text, file, found); });
    return found;
}

// What is wrong with the registry against the sources, a line each: a name asked for that nothing
// registers, a placeholder or an exclusion that no longer holds.
std::vector<std::string> faults(const Sources& sources)
{
    std::vector<std::string> found;
    std::set<std::string> fragments(std::begin(SimpleType::PageNames), std::end(SimpleType::PageNames));
    for (const auto& [name, where] : sources.names) {
        if (NotAsked.count(name) != 0 || fragments.count(name) != 0)
            continue;
        const bool registered = PageFactories::has(name);
        if (!registered && Placeholders.count(name) == 0)
            found.push_back(name + " is asked for at " + where + " and nothing registers it");
        if (registered && Placeholders.count(name) != 0)
            found.push_back(name + " is registered: it leaves the placeholders");
    }
    for (const auto& [name, reason] : Placeholders)
        if (sources.names.count(name) == 0)
            found.push_back(name + " is asked for nowhere: it leaves the placeholders");
    for (const auto& [name, what] : NotAsked)
        if (sources.names.count(name) == 0 || PageFactories::has(name))
            found.push_back(name + " is no longer " + what);
    std::set<std::string> kinds;
    for (const auto& [kind, type] : simpleTypes()) {
        kinds.insert(kind);
        for (const char* page : SimpleType::PageNames)
            if (!PageFactories::has(type->pageName(page)))
                found.push_back(type->pageName(page) + " is asked for by its kind and nothing registers it");
    }
    if (kinds != sources.simpleTypes)
        found.push_back("the kinds of simple list are " + ::testing::PrintToString(sources.simpleTypes));
    // The registry's names have the shape the sources are read for.
    for (const std::string& name : PageFactories::names())
        if (!pageShaped(name))
            found.push_back(name + " is registered under a name the sources are not read for");
    return found;
}

}  // namespace programpagenames

// Every page name the product's sources ask for opens its page after the program's registration,
// but the placeholders decided on; a registration taken out is noticed, at its caller's place.
TEST_F(ProgramPages, EveryPageNameAskedForIsRegistered)
{
    using namespace programpagenames;
    const Sources sources = productSources();
    ASSERT_GT(sources.names.size(), 400u);
    EXPECT_EQ(faults(sources), std::vector<std::string>());
    std::size_t taken = 0;
    for (const char* name : {"SearchEnrolmentsByStatusPage", "SelectEnrolmentsPage.createForReportTo",
                             "SelectFundingPage", "DeleteSimpleTypePage.StudyMode"}) {
        PageFactories::remove(name);
        const std::vector<std::string> found = faults(sources);
        EXPECT_EQ(++taken, found.size()) << name << ::testing::PrintToString(found);
        EXPECT_TRUE(
            std::any_of(found.begin(), found.end(),
                        [&](const std::string& fault) { return fault.find(std::string(name) + " is asked for") == 0; }))
            << name << ::testing::PrintToString(found);
    }
}

// The README's table of what the program does not do names these placeholders, neither more nor
// fewer: a page built or left out changes both.
TEST(Readme, ListsThePlaceholdersOfTheProgram)
{
    std::set<std::string> placeholders;
    for (const auto& [name, reason] : programpagenames::Placeholders)
        placeholders.insert(name);
    EXPECT_EQ(placeholders, readme_tables::firstColumnCode(readme_tables::sourceFile("README.md"), "| page |"));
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

// ---- The seams, walked over a server ----------------------------------------------------------------

namespace programseams {

// A cell of the enrolment status analysis opens the search by status, through the name the
// analysis asks for, listing the enrolments of the cell's status with a module enrolment of its
// module status.
TEST_P(ProgramPagesServer, AnAnalysisCellOpensTheSearchOfItsStatuses)
{
    using namespace schema::item;
    const int business = course("BSB1", "Business");
    // The search's grid shows each enrolment's body and location beside its student and course.
    const int body = insert(schema::table::ReportTo, {{"state", "2"}, {"identifier", "'VIC'"}});
    const int campus = insert(schema::table::DeliveryLocation, {{"identifier", "'MEL'"}, {"name", "'Melbourne'"}});
    int students = 0;
    const auto made = [&](const framework::ModelOfChoiceItem* status,
                          std::vector<const framework::ModelOfChoiceItem*> modules) {
        const int learner = student("S" + std::to_string(++students), "Young", "Pat");
        const int row = enrolment(status,
                                  {{"course", id(business)},
                                   {"student", id(learner)},
                                   {"reportTo", id(body)},
                                   {"defaultDeliveryLocation", id(campus)},
                                   {"employerIsPlacement", "0"}});
        for (const framework::ModelOfChoiceItem* module : modules)
            moduleEnrolment(row, module);
        return row;
    };
    const int assessed = made(EnrolmentStatus_training, {ModuleEnrolmentStatus_assessed});
    const int mixed = made(EnrolmentStatus_training, {ModuleEnrolmentStatus_training, ModuleEnrolmentStatus_assessed});
    made(EnrolmentStatus_training, {ModuleEnrolmentStatus_training});
    made(EnrolmentStatus_completedSuccessfully, {ModuleEnrolmentStatus_assessed});
    made(EnrolmentStatus_training, {});

    show(PageFactories::makePage(AnalyseEnrolmentStatusPage::FactoryName));
    auto* analysis = dynamic_cast<AnalyseEnrolmentStatusPage*>(fore());
    ASSERT_NE(nullptr, analysis);
    const int cell = indexOf(schema::EnrolmentStatus_, EnrolmentStatus_training) * analysis->grid.moduleCount() +
        indexOf(schema::ModuleEnrolmentStatus_, ModuleEnrolmentStatus_assessed);
    analysis->grid.openRow(cell);
    pump();
    auto* search = dynamic_cast<SearchEnrolmentsByStatusPage*>(fore());
    ASSERT_NE(nullptr, search) << ::testing::PrintToString(document());
    EXPECT_EQ((std::vector<int>{assessed, mixed}), rowsOf(search->grid().grid()))
        << ::testing::PrintToString(document());
}

// An APL export is reached from its history, whose link the home page offers a New South Wales
// body; its setup's "Add" opens the enrolment picker in its report-to form, whose choice is added
// to the export.
TEST_P(ProgramPagesServer, TheAPLSetupAddsTheEnrolmentsChosenInThePicker)
{
    const int nsw = insert(schema::table::ReportTo, {{"state", "1"}, {"identifier", "'NSW'"}});
    const int booked = insert(schema::table::FundingType,
                              {{"name", "'Smart and Skilled'"}, {"bookingId", "'B1'"}, {"reportTo", id(nsw)}});
    const int business = course("BSB1", "Business");
    std::vector<int> enrolments;
    for (int i = 0; i < 2; ++i) {
        const int learner = student("S" + std::to_string(i), "Young", "Pat");
        const int row = enrolment(schema::item::EnrolmentStatus_training,
                                  {{"course", id(business)},
                                   {"student", id(learner)},
                                   {"reportTo", id(nsw)},
                                   {"enrolmentDate", "'2019-02-1" + std::to_string(i) + "'"}});
        const int funding = insert(schema::table::Funding, {{"enrolment", id(row)}, {"type", id(booked)}});
        other("update [Enrolment] set [defaultFunding] = " + id(funding) + " where [_identity] = " + id(row));
        enrolments.push_back(row);
    }
    const int draft = insert(schema::table::Avetmiss,
                             {{"reportTo", id(nsw)},
                              {"system", "10"},
                              {"release", "2"},
                              {"year", "2019"},
                              {"isDraft", "1"},
                              {"exported", "'2019-05-01 09:00:00'"},
                              {"zipSize", "0"}});

    // The history is the home page's link for a New South Wales body.
    const std::vector<std::string> targets = home::allTargets();
    ASSERT_NE(std::find(targets.begin(), targets.end(), "ManageAvetmissAPLPage"), targets.end());
    show(PageFactories::makePage("ManageAvetmissAPLPage"));
    auto* history = dynamic_cast<ManageAvetmissPage*>(fore());
    ASSERT_NE(nullptr, history);
    history->grid().select(draft, 0);
    history->refresh();
    pump();
    ASSERT_TRUE(history->grid().focusGrid());
    pump();
    history->grid().activate();
    pump();
    auto* setup = dynamic_cast<AvetmissExportSystemSetupPage*>(fore());
    ASSERT_NE(nullptr, setup) << ::testing::PrintToString(document());

    setup->grid()->addRecords();
    pump();
    auto* picker = dynamic_cast<SelectEnrolmentsPage*>(fore());
    ASSERT_NE(nullptr, picker) << ::testing::PrintToString(document());
    EXPECT_EQ(SelectEnrolmentsPage::ReportToMode, picker->mode());
    EXPECT_EQ(enrolments, rowsOf(picker->grid.grid()));
    highlight(picker->grid, enrolments);
    qv::Link* add = findLink("Add highlighted Enrolments to Export");
    ASSERT_NE(nullptr, add) << ::testing::PrintToString(menuLines());
    add->click();
    pump();
    waitForThread();
    EXPECT_EQ(fore(), setup);
    EXPECT_EQ("2\n", other("select count(*) from [AvetmissEnrolment] where [avetmiss] = " + id(draft)));
}

// Without a default body the report by funding type asks for the body, then that body's funding
// types; leaving the types goes back to the bodies, and a type chosen makes the workbook of the
// enrolments with a funding of it.
TEST_P(ProgramPagesServer, TheStatisticsByFundingTypeAskTheBodyWithoutADefault)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    using namespace schema::item;
    const int victoria = insert(schema::table::ReportTo, {{"state", "2"}, {"identifier", "'VIC'"}});
    const int queensland = insert(schema::table::ReportTo, {{"state", "3"}, {"identifier", "'QLD'"}});
    ReportToTable& bodies = Application::singleton()->reportToBodies();
    bodies.clear();
    bodies.add(victoria, 2);
    bodies.add(queensland, 3);
    const int skills = insert(schema::table::FundingType, {{"name", "'Skills First'"}, {"reportTo", id(victoria)}});
    insert(schema::table::FundingType, {{"name", "'User Choice'"}, {"reportTo", id(queensland)}});
    const int business = course("BSB1", "Business"), care = course("CHC3", "Care");
    const int funded = enrolment(EnrolmentStatus_training,
                                 {{"course", id(business)},
                                  {"student", id(student("S1", "Young", "Pat"))},
                                  {"reportTo", id(victoria)},
                                  {"commencementDate", "'2019-03-04'"}});
    insert(schema::table::Funding, {{"enrolment", id(funded)}, {"type", id(skills)}});
    enrolment(EnrolmentStatus_training,
              {{"course", id(care)},
               {"student", id(student("S2", "Young", "Sam"))},
               {"reportTo", id(victoria)},
               {"commencementDate", "'2019-03-04'"}});

    start(PageFactories::makeProcess(ReportEnrolmentStatisticsExcelPage::ByFundingTypeName));
    const auto chooseBody = [&](int body) {
        auto* choosing = dynamic_cast<SelectReportToPage*>(fore());
        ASSERT_NE(nullptr, choosing) << ::testing::PrintToString(document());
        for (const auto& [link, index] : choosing->links())
            if (bodies.identityByIndex(index) == body) {
                choosing->bodyClicked(link.get());
                pump();
                return;
            }
        ADD_FAILURE() << "no link of body " << body;
    };
    chooseBody(queensland);
    ASSERT_NE(nullptr, dynamic_cast<SelectFundingTypePage*>(fore())) << ::testing::PrintToString(document());
    fore()->previousStep();
    pump();
    chooseBody(victoria);
    auto* types = dynamic_cast<SelectFundingTypePage*>(fore());
    ASSERT_NE(nullptr, types) << ::testing::PrintToString(document());
    EXPECT_EQ((std::vector<int>{skills}), rowsOf(types->grid().grid()));
    types->grid().openRecord(var::Identity::create(skills));
    pump();
    com::Retained<ReportEnrolmentStatisticsExcelPage> report =
        dynamic_cast<ReportEnrolmentStatisticsExcelPage*>(fore());
    ASSERT_TRUE(report) << ::testing::PrintToString(document());
    waitForThread();
    EXPECT_NE(opener.opened(true).find("/Enrolment Statistics.xls"), std::string::npos) << opener.opened();
    ASSERT_NE(nullptr, report->reportThread());
    const std::string read = spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + R"(
book = xlrd.open_workbook(sys.stdin.read())
sheet = book.sheet_by_name('per Year')
print('\n'.join(cell_value(sheet.cell(r, 0)) or '' for r in range(sheet.nrows)))
)",
                                                     report->reportThread()->written().cString());
    EXPECT_NE(read.find("BSB1"), std::string::npos) << read;
    EXPECT_EQ(read.find("CHC3"), std::string::npos) << read;
}

// Every live link of the home page and of Management, the policy's switches on and each state
// reported to, opens a page titled as the link reads, where the link's page is not titled apart:
// those pages are listed with the titles they carry (a task with the title of its first step), and
// a "Manage ..." link opens the list titled with the rest of its words. A link whose caption is a
// part of its line ("not Sent", "by Course") promises the line's title.
TEST_P(ProgramPagesServer, EveryHomeAndManagementLinkOpensAPageTitledAsItReads)
{
    const std::map<std::string, std::string> titledApart = {
        {"Add a Pre-Enrolment", "Add Student"},
        {"Pre-Enrolment Tasks Due To Complete", "Pre-Tasks Due to Complete"},
        {"Add an Enrolment", "Report To"},
        {"Bulk", "Bulk Enrolments"},
        {"Non-AVETMISS", "Report To"},
        {"Tasks Complete", "Tasks Completed"},
        {"Tasks Due To Complete", "Tasks Due to Complete"},
        {"Search Enrolments with/out USI", "Search Enrolments with USI"},
        {"Enrolments due to Commence", "Enrolments Due to Commence"},
        {"Enrolments due to Complete", "Enrolments Due to Complete"},
        {"Enrolments due for Assessment", "Enrolments Due for Assessment"},
        {"Enrolments due for Contact", "Enrolments Due for Contact"},
        {"Search Enrolments Under 18", "Search Enrolments under 18"},
        {"Search Enrolments by Funding", "Enrolments by Funding"},
        {"Enrolments that have stalled", "Search Enrolments that have stalled"},
        {"Module Enrolments due to Start", "Module Enrolments Due to Start"},
        {"Module Enrolments due for Assessment", "Module Enrolments Due for Assessment"},
        {"Module Enrolments with no Trainer assigned", "Search Module Enrolments"},
        {"Enforce logins using Vanto users", "Users"},
        {"AVETMISS Export", "AVETMISS Export History"},
        {"NCVER AVETMISS Export", "NCVER AVETMISS Export History"},
        {"Queensland BERT Export", "Queensland BERT History"},
        {"Queensland CSQ Export", "Queensland CSQ History"},
        {"New South Wales eReporting Export", "New South Wales eReporting History"},
        {"New South Wales APL Export", "New South Wales APL History"},
        {"Western Australia RAPT Export", "Western Australia RAPT History"},
        {"AQTF Competency Completion Export", "Competency Completion Export Setup"},
        {"Enrolment Statistics Export (Word)", "Enrolment Statistics"},
        {"Statistics by Funding Types", "Report To"},
        {"Module Enrolment Statistics Export (Excel)", "Module Enrolment Statistics (Excel)"},
        {"Module Enrolment Durations", "Module durations for Course"},
        {"Module Enrolments Missed by Employer", "Module Enrolments Missed"},
        {"Module Enrolments Missed by Trainer", "Module Enrolments Missed"},
        {"Manage User Roles", "Roles"},
        {"Manage SMS", "SMS Settings"},
        {"Manage Email", "Email Settings"},
    };
    viewtest::grantRights(*application);
    showEveryLink();

    // What each live link carries, page by page, read before any of them is followed.
    std::vector<com::Retained<links::LinkTarget>> links;
    for (const char* page : {"HomePage", "ManagementPage"}) {
        show(PageFactories::makePage(page));
        std::function<void(qv::Glyph*)> walk = [&](qv::Glyph* each) {
            if (auto* link = dynamic_cast<qv::Link*>(each))
                if (auto* carried = dynamic_cast<links::LinkTarget*>(link->parameterObject()))
                    links.emplace_back(carried);
            if (qv::Glyph::Iterate* children = each->iterate())
                while (qv::Glyph* child = children->next())
                    walk(child);
        };
        walk(window()->document());
    }
    ASSERT_GT(links.size(), 150u);
    std::set<std::string> listedAndMet;
    for (const com::Retained<links::LinkTarget>& carried : links) {
        // The import links ask for a file first and open pages not built.
        if (carried->fileFilter != nullptr)
            continue;
        const std::string promised = carried->caption.cString();
        SCOPED_TRACE(promised + " (" + carried->target + ")");
        PageArguments arguments;
        arguments.number = carried->perMonth ? carried->number >> 8 : carried->number;
        arguments.caption = promised;
        // The title of its first page as the window heads it, without opening it: a page that
        // writes a document as it opens has its title, not the one of the page it ends on.
        qv::Process* steps = PageFactories::makeProcess(carried->target, arguments);
        ASSERT_NE(nullptr, steps);
        ASSERT_NE(nullptr, steps->first());
        qv::Page* first = steps->first();
        std::string title = first->title().cString();
        if (auto* entries = dynamic_cast<fabrication::EntryPage*>(first)) {
            com::String heading;
            entries->documentTitle(heading);
            title = framework::localizeWithArticle(heading, entries->isAdding()).cString();
        }
        std::string expected = promised;
        if (const auto apart = titledApart.find(promised); apart != titledApart.end()) {
            expected = apart->second;
            listedAndMet.insert(promised);
        } else if (promised.rfind("Manage ", 0) == 0) {
            expected = promised.substr(7);
        }
        EXPECT_EQ(expected, title);
    }
    // Each listed link is still there to be met.
    for (const auto& [caption, title] : titledApart)
        EXPECT_EQ(1u, listedAndMet.count(caption)) << caption;
}

ODBC_ON_BOTH_SERVERS(ProgramPagesServer);

}  // namespace programseams
