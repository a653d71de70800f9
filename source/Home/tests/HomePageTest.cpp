// The home page's document against the sections and links it must show, for the policy, report-to
// states, rights and installation of the signed-in user; its student search, built-in report
// retry and month links; and that every live link opens its page as a child process.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "FailureText.h"
#include "Home/HomeSections.h"
#include "HomeTestSupport.h"
#include "LocalizedCaption.h"
#include "definition/schemaHandles.h"
#include "entries/ReferEntries.h"
#include "entries/SectWriter.h"
#include "formats/xmlItem.h"
#include "io/comMemoryStream.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/SearchAlter.h"
#include "schema/Localize.h"
#include "toolkit/qvSect.h"
#include "values/comCalendar.h"

namespace {

using hometest::HomeFixture;
using hometest::Shown;

// The document without the monthly trainer line, whose months follow today's date.
std::string withoutMonths(const std::string& document)
{
    std::stringstream in(document);
    std::string line, out;
    while (std::getline(in, line))
        if (line.rfind("Monthly ", 0) != 0)
            out += line + "\n";
    return out;
}

std::string golden(const std::string& name)
{
    std::ifstream file(std::string(VANTO_SOURCE_DIR) + "/source/Home/tests/data/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The captions of a document's links and denied captions.
std::set<std::string> captions(const std::string& document)
{
    std::set<std::string> found;
    for (std::size_t at = 0; (at = document.find_first_of("[{", at)) != std::string::npos;) {
        const char closer = document[at] == '[' ? ']' : '}';
        std::size_t end = document.find(closer, at);
        std::string caption = document.substr(at + 1, end - at - 1);
        if (!caption.empty() && caption[0] == '~')
            caption.erase(0, 1);
        found.insert(caption);
        at = end;
    }
    return found;
}

class HomePages : public HomeFixture {};

// With every switch off and no report-to body the page holds the fixed sections alone; with every
// switch on (and the installation's customer links) every conditional line appears in its place.
TEST_F(HomePages, TheDocumentOfTheQuietestAndTheFullestProfile)
{
    HomePage* page = show(HomePage::create());
    const std::string quiet = withoutMonths(documentOf(page));
    if (quiet != golden("home-quiet.txt"))
        std::ofstream(std::string(VANTO_BINARY_DIR) + "/home-quiet.txt") << quiet;
    EXPECT_EQ(golden("home-quiet.txt"), quiet);

    std::string all = "{" + everySwitch();
    for (int each = 0; each < Policy::DateCount; ++each)
        all += std::string(",\"") + Policy::name(static_cast<Policy::Date>(each)) + "\":\"2024-01-01\"";
    policy(all + "}");
    home.setMachineValue("Recommencement Searches", 1);
    home.setMachineValue("EduPoint Export", 1);
    const std::string full = withoutMonths(rebuilt(page));
    if (full != golden("home-full.txt"))
        std::ofstream(std::string(VANTO_BINARY_DIR) + "/home-full.txt") << full;
    EXPECT_EQ(golden("home-full.txt"), full);
}

// The caption as the page writes it.
using localizedcaption::localized;

std::vector<std::string> sorted(const std::set<std::string>& set) { return {set.begin(), set.end()}; }

// Each report-to state (and its switches) adds exactly its links to those of the quietest page.
TEST_F(HomePages, ReportToStatesAddTheirLinks)
{
    HomePage* page = show(HomePage::create());
    const std::set<std::string> quiet = captions(documentOf(page));
    struct Case {
        const char* profile;
        std::vector<int> states;
        const char* policy;
        std::set<std::string> added;
    };
    const Case cases[] = {
        {"Queensland",
         {3},
         "{}",
         {localized("{Enrolment|s} with no LUI"),
          localized("{Enrolment|s} with {EventType.queenslandEmploymentSurvey}"),
          localized("{AvetmissSystem.BERT} Export"), localized("{AvetmissSystem.CSQ} Export"),
          localized("{EventType.queenslandEmploymentSurvey} Outcomes")}},
        {"Victoria",
         {2},
         "{}",
         // Its "Last Year" beside "Tuition Fee Summary" is a caption the quietest page holds too, beside
         // "Monthly Enrolment Statistics".
         {"Victorian Student Register", "Worksafe Victoria Export", "SVTS Student Summary", "Tuition Fee Summary"}},
        {"NCVER alone", {9}, "{}", {localized("{AvetmissSystem.NCVER} {Avetmiss}")}},
        {"NCVER alone, reporting to NCVER", {9}, R"({"reportToNCVER":true})", {}},
        {"NCVER with Victorian student numbers",
         {9},
         R"({"victorianStudentNumber":true})",
         {localized("{AvetmissSystem.NCVER} {Avetmiss}"), "Victorian Student Register"}},
        {"New South Wales",
         {1},
         "{}",
         {localized("{AvetmissSystem.eReporting} Export"), localized("{AvetmissSystem.APL} Export")}},
        {"Western Australia", {5}, "{}", {localized("{AvetmissSystem.RAPT} Export")}},
    };
    for (const Case& each : cases) {
        policy(each.policy);
        reportTo({});
        for (int state : each.states)
            reportTo({state});
        std::set<std::string> added;
        for (const std::string& caption : captions(rebuilt(page)))
            if (!quiet.count(caption))
                added.insert(caption);
        EXPECT_EQ(sorted(each.added), sorted(added)) << each.profile;
    }
}

// A role that denies viewing enrolments greys every link that follows that right, and the export
// and list links of student records with them; the add links keep the add right, and adding a
// pre-enrolment follows the edit right of pre-enrolments.
TEST_F(HomePages, DeniedRightsGreyCaptionsAndNeverHideThem)
{
    policy(R"({"preEnrolment":true,"enrolmentNonAvetmiss":true,"agent":true,"task":true})");
    reportTo({2});
    home.setMachineValue("EduPoint Export", 1);
    deny({{"Entry", "enrolment", "v"}, {"Entry", "preEnrolment", "a"}});
    HomePage* page = show(HomePage::create());
    const std::string document = documentOf(page);

    int followed = 0;
    auto check = [&](std::span<const links::Section> sections) {
        for (const links::Section& section : sections)
            for (const links::Link& link : section.links)
                if (links::holds(section.shown) && link.rights.kind == links::Rights::Entry &&
                    std::string(link.rights.item) == "enrolment" && link.rights.value == links::Rights::View &&
                    links::holds(link.shown)) {
                    ++followed;
                    EXPECT_EQ(Shown::Denied, hometest::shownAs(document, localized(link.caption))) << link.caption;
                }
    };
    check(home::homeFirstColumn());
    check(home::homeAfterRegisters());
    check(std::span<const links::Section>(&home::homeAnalysis(), 1));
    check(std::span<const links::Section>(&home::homeAnalysisAfterMonths(), 1));
    EXPECT_GT(followed, 40);

    const std::pair<const char*, Shown> expected[] = {
        {"ASQA Electronic Records Export", Shown::Denied},
        {"SVTS Student Summary", Shown::Denied},
        {"Tuition Fee Summary", Shown::Denied},
        {"Last Year", Shown::Denied},
        {"Export EduPoint Data", Shown::Denied},
        {"ASQA Audit Activity Request", Shown::Live},
        {"Management", Shown::Live},
        {"Add {a Enrolment}", Shown::Live},
        {"Bulk", Shown::Live},
        {"Non-AVETMISS", Shown::Live},
        {"Add {a PreEnrolment}", Shown::Live},
        {"Search {PreEnrolment|s}", Shown::Live},
        {"{ModuleEnrolment|s} due to Start", Shown::Live},
        {"Go", Shown::Live},
    };
    for (const auto& [caption, state] : expected)
        EXPECT_STREQ(hometest::name(state), hometest::name(hometest::shownAs(document, localized(caption)))) << caption;

    deny({{"Entry", "preEnrolment", "e"}, {"Entry", "student", "v"}, {"Entry", "enrolment", "a"}});
    const std::string denied = rebuilt(page);
    for (const char* caption : {"Add {a PreEnrolment}", "Go", "Bulk"})
        EXPECT_EQ(Shown::Denied, hometest::shownAs(denied, localized(caption))) << caption;
    EXPECT_EQ(Shown::Live, hometest::shownAs(denied, localized("Search {PreEnrolment|s}")));
}

// A link drawn live asks its right again when it is followed: withdrawn after the page was drawn,
// the link refuses in its own name and the right the roles do not give, and opens nothing; the
// links the page writes itself (the student search's "Go", a register, a month) do the same.
TEST_F(HomePages, ALinkDrawnLiveAsksItsRightAgainWhenFollowed)
{
    HomePage* page = show(HomePage::create());
    const std::pair<const char*, std::string> cases[] = {
        {"Add {a Enrolment}", "Add an Enrolment\nYour Roles do not give the right to add Enrolments."},
        {"Certificate Register", "Certificate Register\nYour Roles do not give the right to view Certificate events."},
        {"Go", "Go\nYour Roles do not give the right to view Students."},
    };
    std::vector<com::Retained<qv::Link>> drawn;
    for (const auto& [caption, refusal] : cases) {
        drawn.emplace_back(shelltest::findLink(page->findWindow()->document(), localized(caption).c_str()));
        ASSERT_NE(nullptr, drawn.back().get()) << caption;
    }
    deny({{"Entry", "enrolment", "a"}, {"EventType", "certificate", "v"}, {"Entry", "student", "v"}});
    for (std::size_t at = 0; at < std::size(cases); ++at) {
        EXPECT_EQ("Access Denied\n - Access denied to: " + cases[at].second,
                  testing_support::failureText([&] { drawn[at]->click(); }))
            << cases[at].first;
        pump();
        EXPECT_EQ("", childTitle(page)) << cases[at].first;
    }
}

// A denied link says which right it lacks, also the registers and months the page writes itself.
TEST_F(HomePages, ADeniedLinkSaysWhichRightItLacks)
{
    deny({{"Entry", "enrolment", "v"}, {"EventType", "certificate", "v"}, {"Entry", "trainer", "v"}});
    std::map<std::string, std::string> tips = tipsOf(show(HomePage::create()));
    const std::string unbuilt = " This page is not available yet.";
    const std::pair<const char*, std::string> expected[] = {
        {"Certificate Register", "Your Roles do not give the right to view Certificate events." + unbuilt},
        {"ASQA Electronic Records Export", "Your Roles do not give the right to view Enrolments." + unbuilt},
        {"Management", "-"},
    };
    for (const auto& [caption, tip] : expected)
        EXPECT_EQ(tip, tips[caption]) << caption;
    int months = 0;
    for (const auto& [caption, tip] : tips)
        if (tip == "Your Roles do not give the right to view Trainers." + unbuilt)
            ++months;
    EXPECT_EQ(2, months);
}

// The guest rows and the offer to enforce logins show while logins are not enforced; a signed-in
// user replaces them; an ended session shows its notice and nothing else.
TEST_F(HomePages, TheStatusFormFollowsTheLoginAndAnEndedSessionShowsOnlyItsNotice)
{
    application->logInUser(nullptr, com::String("reception"), nullptr, false, Application::LoginCheck::Server);
    HomePage* page = show(HomePage::create());
    std::string document = documentOf(page);
    EXPECT_NE(std::string::npos, document.find("Guest Account\nCurrent User:\nreception\n")) << document;
    EXPECT_EQ(Shown::Live, hometest::shownAs(document, "Enforce logins using Vanto users"));
    EXPECT_EQ(std::string::npos, document.find("LocalDB"));

    deny({{"Entry", "user", "e"}});
    EXPECT_EQ(Shown::Denied, hometest::shownAs(rebuilt(page), "Enforce logins using Vanto users"));

    application->takeLoginSettings({{com::String("Login"), com::String(R"({"enforced":true})")}});
    Application::UserRow row{7, com::String("dana"), com::String("$0$"), false, false, com::String("Dana Whitlock")};
    application->logInUser(&row, com::String("dana"), nullptr, true, Application::LoginCheck::Server);
    application->setLoginIdentity(7);
    document = rebuilt(page);
    EXPECT_NE(std::string::npos, document.find("User:\nDana Whitlock\n")) << document;
    EXPECT_EQ(std::string::npos, document.find("Guest Account"));
    EXPECT_EQ(std::string::npos, document.find("Security"));

    application->endSession({com::String("Another program signed in as you.")});
    EXPECT_EQ("Home\nYour login session has been terminated\nAnother program signed in as you.\n", rebuilt(page));
}

// The customer e-learning import shows only with its installation switch and to its login.
TEST_F(HomePages, TheCustomerImportShowsOnlyToItsLoginWhereInstalled)
{
    const char* import = "Import Pellam Group's Moodle";
    application->logInUser(nullptr, com::String(links::CustomerImportLogin), nullptr, false,
                           Application::LoginCheck::Server);
    HomePage* page = show(HomePage::create());
    EXPECT_EQ(Shown::Absent, hometest::shownAs(documentOf(page), import));
    home.setMachineValue("Customer E-learning Import", 1);
    EXPECT_EQ(Shown::Live, hometest::shownAs(rebuilt(page), import));
    application->logInUser(nullptr, com::String("reception"), nullptr, false, Application::LoginCheck::Server);
    EXPECT_EQ(Shown::Absent, hometest::shownAs(rebuilt(page), import));
}

// Typed text and "Go" open the student search with the text; a student picked in the picker opens
// the student's view page at once.
TEST_F(HomePages, TheStudentSearchOpensTheSearchWithTheTextOrThePickedStudent)
{
    std::string searched;
    int viewed = 0;
    PageFactories::addPage("SearchStudentsPage", [&](const PageArguments& given) {
        searched = given.text;
        return PageFactories::placeholder("SearchStudentsPage");
    });
    PageFactories::addPage("ViewStudentPage", [&](const PageArguments& given) {
        viewed = given.number;
        return PageFactories::placeholder("ViewStudentPage");
    });
    HomePage* page = show(HomePage::create());
    ASSERT_NE(nullptr, page->studentPicker());
    try {
        page->studentPicker()->setSearchText(com::String("Whitlock"));
        rebuilt(page);
        shelltest::findLink(page->findWindow()->document(), "Go")->click();
        pump();
        EXPECT_EQ("SearchStudentsPage", childTitle(page));
        EXPECT_EQ("Whitlock", searched);
        closeChild(page);

        // Enter in the picker searches the same way.
        page->advanceFrom(page->studentPicker());
        pump();
        EXPECT_EQ("SearchStudentsPage", childTitle(page));
        closeChild(page);

        page->search()->student.storeIdentity(42);
        page->studentPicker()->changed(false, true);
        pump();
        EXPECT_EQ("ViewStudentPage", childTitle(page));
        EXPECT_EQ(42, viewed);
        closeChild(page);
    } catch (com::Exception& failure) {
        FAIL() << failure.traceText().text();
    }
    PageFactories::remove("SearchStudentsPage");
    PageFactories::remove("ViewStudentPage");
}

// The guest (no user signed in, no user in the database) has every right on users and roles and
// no other: on the home and management pages only the links of those rights and the links that
// follow no right are live. The student search follows the right to view students, its picker
// too: it neither suggests students nor opens their search.
TEST_F(HomePages, TheGuestHasTheRightsOfUsersAndRolesAndTheLinksOfNoRight)
{
    application->logInUser(nullptr, com::String("reception"), nullptr, false, Application::LoginCheck::Server);
    // The sign-in's tables, then its step for a session without a user.
    deny({});
    application->permissions().denyWithoutUser(schema::item::Entry_user, schema::item::Entry_role);
    int opened = 0;
    PageFactories::addPage("SearchStudentsPage", [&](const PageArguments&) {
        ++opened;
        return PageFactories::placeholder("SearchStudentsPage");
    });
    auto live = [](const std::string& document) {
        std::set<std::string> found;
        for (const std::string& caption : captions(document))
            if (hometest::shownAs(document, caption) == Shown::Live)
                found.insert(caption);
        return found;
    };
    HomePage* page = show(HomePage::create());
    EXPECT_EQ((std::set<std::string>{"ASQA Audit Activity Request", "Enforce logins using Vanto users", "Management",
                                     "VRQA Audit Activity Request"}),
              live(documentOf(page)));
    ASSERT_NE(nullptr, page->studentPicker());
    EXPECT_FALSE(page->studentPicker()->fieldCanTakeFocus());
    // Driven past the greyed picker, or "Go" followed, the search is refused in the link's name,
    // with what the guest lacks: a sign-in as a user.
    const std::string refused = "Access Denied\n - Access denied to: Go\nSigned in as the guest, who may "
                                "manage only Users and Roles: sign in again as your User (File > Exit, then start "
                                "again) for the rights of its Role.";
    EXPECT_EQ(refused, testing_support::failureText([&] { page->advanceFrom(page->studentPicker()); }));
    qv::Link* go = shelltest::findLink(page->findWindow()->document(), "Go", true);
    ASSERT_NE(nullptr, go);
    EXPECT_EQ(refused, testing_support::failureText([&] { go->click(); }));
    pump();
    EXPECT_EQ(0, opened);
    EXPECT_EQ("", childTitle(page));
    PageFactories::remove("SearchStudentsPage");

    const std::string management = documentOf(show(ManagementPage::create()));
    EXPECT_EQ((std::set<std::string>{"Australian suburb and postcode data", localized("Manage {Program|s}"),
                                     localized("Manage {User} {Role|s}"), localized("Manage {User|s}"), "Manage Email",
                                     "Manage Policy", "Manage SMS", localized("{UniqueStudentIdentifier} Settings"),
                                     "Xero Integration"}),
              live(management));
    // Its own switch greys the one other link of no right.
    EXPECT_EQ(Shown::Greyed, hometest::shownAs(management, localized("Manage {HearAboutUs|s}")));
}

// Built-in reports waiting for their download push their page on the first write only; later
// writes offer "Try again".
TEST_F(HomePages, PendingBuiltInReportsPushTheirPageOnceThenOfferToTryAgain)
{
    const std::string manifest = "<quernel><report name=\"Letter\"><version time=\"2020-03-01T10:00:00\" sha256=\"" +
        std::string(64, 'b') + "\" size=\"12\"><summary>S</summary></version></report></quernel>";
    {
        com::AutoreleaseScope each;
        com::MemoryStream* stream = com::MemoryStream::create(int32_t(manifest.size()));
        stream->writeAll(manifest.data(), int32_t(manifest.size()));
        stream->seekFromBeginning(0);
        BuiltinReports::shared().compile(xml::Item::readStrict(stream, nullptr, nullptr)->body("quernel"));
    }
    ASSERT_EQ(1, BuiltinReports::shared().pendingCount());
    HomePage* page = show(HomePage::create());
    EXPECT_EQ("BuiltinReportsPage", childTitle(page));
    EXPECT_FALSE(page->retryPending());
    closeChild(page);
    const std::string document = rebuilt(page);
    EXPECT_NE(std::string::npos, document.find("An update of the built in reports failed. [Try again].")) << document;
    EXPECT_EQ("", childTitle(page));
    shelltest::findLink(page->findWindow()->document(), "Try again")->click();
    pump();
    EXPECT_EQ("BuiltinReportsPage", childTitle(page));
    closeChild(page);
}

// The monthly trainer links name this month and the next (January after December) and carry the
// day number of each month's first day; the per-month links carry kind x 256 + grouping and open
// the grouping's page with the kind.
TEST_F(HomePages, MonthLinksCarryTheirMonthsAndKinds)
{
    struct Case {
        const char* today;
        const char* text;
        const char* first;
        const char* second;
    };
    for (const Case& each :
         {Case{"2024-12-15", "Monthly Trainer Report - [December] - [January]", "2024-12-01", "2025-01-01"},
          Case{"2025-03-31", "Monthly Trainer Report - [March] - [April]", "2025-03-01", "2025-04-01"}}) {
        com::AutoreleaseScope drained;
        qv::Document* document = qv::Document::create();
        fabrication::PageWriter writer(document);
        links::LinkWriter links(writer, com::Closure<qv::Link*>());
        com::Calendar today;
        today.setIsoDate(each.today);
        HomePage::writeTrainerMonths(links, writer, today);
        EXPECT_EQ(std::string(each.text) + "\n", hometest::dump(document));
        std::vector<int> carried;
        for (qv::Link* link : linksOf(document))
            carried.push_back(dynamic_cast<links::LinkTarget*>(link->parameterObject())->number);
        com::Calendar first, second;
        first.setIsoDate(each.first);
        second.setIsoDate(each.second);
        EXPECT_EQ((std::vector<int>{first.dayNumber(), second.dayNumber()}), carried) << each.today;
    }

    int kind = -1;
    PageFactories::addPage("AnalyseEnrolmentsPerMonthPage_Trainer", [&](const PageArguments& given) {
        kind = given.number;
        return PageFactories::placeholder("AnalyseEnrolmentsPerMonthPage_Trainer");
    });
    HomePage* page = show(HomePage::create());
    std::vector<int> perMonth;
    qv::Link* moduleEnrolmentsByTrainer = nullptr;
    for (qv::Link* link : linksOf(page->findWindow()->document()))
        if (auto* target = dynamic_cast<links::LinkTarget*>(link->parameterObject()); target && target->perMonth) {
            perMonth.push_back(target->number);
            if (target->number == 259)
                moduleEnrolmentsByTrainer = link;
        }
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 256, 257, 258, 259, 512, 513, 514, 515}), perMonth);
    ASSERT_NE(nullptr, moduleEnrolmentsByTrainer);
    moduleEnrolmentsByTrainer->click();
    pump();
    EXPECT_EQ("AnalyseEnrolmentsPerMonthPage_Trainer", childTitle(page));
    EXPECT_EQ(1, kind);
    closeChild(page);
    PageFactories::remove("AnalyseEnrolmentsPerMonthPage_Trainer");
}

// A link whose caption is only a part of its line ("no Modules", "by Course", a month) promises
// the page's own title, which the page takes while it is not built; it never opens a page titled
// with the part.
TEST_F(HomePages, ALinkThatIsAPartOfItsLineOpensThePageUnderItsOwnTitle)
{
    std::string all = "{" + everySwitch();
    policy(all + R"(,"certificateNotSentSince":"2024-01-01"})");
    reportTo({1, 2, 3, 5, 9});
    home.setMachineValue("Recommencement Searches", 1);
    HomePage* page = show(HomePage::create());
    std::multimap<std::string, std::string> promised;
    for (qv::Link* link : linksOf(page->findWindow()->document()))
        if (auto* target = dynamic_cast<links::LinkTarget*>(link->parameterObject()))
            promised.emplace(target->target, target->caption.text());
    const struct {
        const char* target;
        const char* title;
    } cases[] = {
        {"SearchEnrolmentsByAgentPage", "Search {Enrolment|s} by {Agent}"},
        {"SearchEnrolmentsNoAgentPage", "{Enrolment|s} with no {Agent} assigned"},
        {"SearchEnrolmentsApprenticeshipPage", "Search Traineeship/Apprenticeship {Enrolment|s}"},
        {"SearchEnrolmentsApprenticeshipDueToCompletePage", "Traineeship/Apprenticeship {Enrolment|s} Due to Complete"},
        {"SearchEnrolmentsWithNoApprenticeshipNumbersPage", "{Enrolment|s} missing Apprenticeship Numbers"},
        {"SearchEnrolmentsWithNoModulesPage", "{Enrolment|s} with no {Module|s}"},
        {"SearchEnrolmentsWithNoRemainingModulesPage", "{Enrolment|s} with no remaining {Module|s}"},
        {"SearchEnrolmentsRecommenceShouldPage", "{Enrolment|s} that should have recommenced"},
        {"SearchEnrolmentsSupersedeShouldPage", "{Enrolment|s} that should have superseded"},
        {"ReportTuitionFeeSummaryPage", "Tuition Fee Summary"},
        {"ReportEnrolmentStatisticsByFundingTypeProcess", "Statistics by {FundingType|s}"},
        {"ReportEnrolmentStatisticsExcelPage", "{Enrolment} Statistics (Excel)"},
        {"AnalyseEnrolmentsPerMonthPage_Course", "{Enrolment|s} per Month"},
        {"AnalyseEnrolmentsPerMonthPage_Course", "{ModuleEnrolment|s} per Month"},
        {"AnalyseEnrolmentsPerMonthPage_Trainer", "{ModuleEnrolment.scheduledHours} per Month"},
        {"AnalyseMonthlyTrainerReportPage", "Monthly {Trainer} Report"},
        {"ManageParchmentNotSentPage", "{Certificate|s} not Sent"},
    };
    for (const auto& c : cases) {
        const std::string title = localized(c.title);
        bool found = false;
        auto [from, to] = promised.equal_range(c.target);
        for (auto each = from; each != to; ++each) {
            found = found || each->second == title;
            // Every link to the page promises a whole title, never the part it shows.
            EXPECT_NE(std::string::npos, each->second.find(' ')) << c.target << ": " << each->second;
        }
        EXPECT_TRUE(found) << c.target << ": " << title;
    }

    qv::Link* noModules = nullptr;
    for (qv::Link* link : linksOf(page->findWindow()->document()))
        if (auto* target = dynamic_cast<links::LinkTarget*>(link->parameterObject());
            target != nullptr && std::string(target->target) == "SearchEnrolmentsWithNoModulesPage")
            noModules = link;
    ASSERT_NE(nullptr, noModules);
    noModules->click();
    pump();
    EXPECT_EQ(localized("{Enrolment|s} with no {Module|s}"), childTitle(page));
    closeChild(page);
}

// Every live link of the fullest page opens its target (a placeholder titled with the link's caption
// until its module registers it) as a new child process of the home page.
TEST_F(HomePages, EveryLiveLinkOpensItsTargetAsAChildProcess)
{
    std::string all = "{" + everySwitch();
    policy(all + R"(,"certificateNotSentSince":"2024-01-01"})");
    reportTo({1, 2, 3, 5, 9});
    HomePage* page = show(HomePage::create());
    const std::size_t count = linksOf(page->findWindow()->document()).size();
    EXPECT_GT(count, 100u);
    int opened = 0;
    for (std::size_t index = 0; index < count; ++index) {
        std::vector<qv::Link*> links = linksOf(page->findWindow()->document());
        ASSERT_EQ(count, links.size());
        // The student search's "Go" has its own test.
        auto* target = dynamic_cast<links::LinkTarget*>(links[index]->parameterObject());
        if (target == nullptr)
            continue;
        ++opened;
        // A page not built yet is titled with the link's caption.
        const std::string expected =
            std::string(target->target) == "ManagementPage" ? "Management" : std::string(target->caption.text());
        links[index]->click();
        pump();
        EXPECT_EQ(expected, childTitle(page)) << index;
        closeChild(page);
    }
    EXPECT_EQ(count - 1, std::size_t(opened));
}

}  // namespace
