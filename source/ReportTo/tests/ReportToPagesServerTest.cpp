// The report-to pages on MariaDB and PostgreSQL, their rows read back with the server's own client:
// the view and its links, the editor (the state entry, or NCVER as text for the national add), the
// unique pair of organisation and state, the delete with its in-use view, and the add-enrolment
// step that chooses among the organisation's bodies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "Application/Policy.h"
#include "FailureText.h"
#include "ReportTo/ReportToPages.h"
#include "Shared/AddEnrolmentDetail.h"
#include "ViewServerSupport.h"
#include "entries/DeletePage.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvOptionValue.h"

namespace reporttotest {

using Lines = std::vector<std::string>;

class ReportToPagesServer : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        viewtest::ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        registerReportToPages();
        organisation = insert(schema::table::TrainingOrganisation, {{"identifier", "'0001'"}, {"name", "'Acme'"}});
        queensland = reportTo(organisation, 3, "10000");
    }
    void TearDown() override
    {
        if (standingIn)
            PageFactories::remove("ViewTrainingOrganisationPage");
        application->reportToBodies().clear();
        Policy::global().load(nullptr);
        viewtest::ViewServerTest::TearDown();
    }
    int reportTo(int owner, int state, const char* identifier)
    {
        return insert(schema::table::ReportTo,
                      {{"trainingOrganisation", id(owner)},
                       {"state", std::to_string(state)},
                       {"identifier", std::string("'") + identifier + "'"}});
    }
    // The text typed over what the field holds.
    void type(fabrication::IdentifierEntry& entry, const std::string& text)
    {
        auto* edit = dynamic_cast<qv::Edit*>(entry.field());
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        for (char c : text)
            edit->character(c);
        pump();
    }
    // The link's state on the page: "on", "off" (greyed) or "-" (not written).
    std::string link(const std::string& text) const
    {
        if (qv::Link* found = findLink(text))
            return found->isEnabled() ? "on" : "off";
        for (const std::string& line : menuLines())
            if (line == text)
                return "off";
        return "-";
    }
    // Saves the editor; true when saved, a duplicate page shown over it noted.
    bool save(EditReportToPage& page)
    {
        bool saved = false;
        {
            com::AutoreleaseScope scope;
            saved = page.save();
        }
        pump();
        duplicateShown = dynamic_cast<fabrication::DuplicatePage*>(fore()) != nullptr;
        return saved;
    }
    Lines stored()
    {
        return rows("select [trainingOrganisation], [state], [identifier] from [ReportTo] order by [state]");
    }
    // The organisation's page is the People module's: a stand-in where it is not registered,
    // forgotten again as the test ends.
    void standInForTheOrganisationsPage()
    {
        if (PageFactories::has("ViewTrainingOrganisationPage"))
            return;
        PageFactories::addPage("ViewTrainingOrganisationPage", [](const PageArguments&) -> qv::Page* {
            return com::autorelease(new qv::Page(com::String("Organisation stand-in")));
        });
        standingIn = true;
    }

    int organisation = 0;
    int queensland = 0;
    bool duplicateShown = false;
    bool standingIn = false;
};

// The view writes the organisation, the state and the number, and is detailed by the number; its
// edit keeps the row's organisation and its links follow the organisation's rights, which the
// editor asks again when it saves.
TEST_P(ReportToPagesServer, TheViewAndItsEditKeepTheRowsOrganisation)
{
    com::Retained<ViewReportToPage> view = ViewReportToPage::create(var::Identity::create(queensland));
    show(view);
    com::String detail;
    view->detail(detail);
    EXPECT_STREQ(detail.cString(), "10000");
    EXPECT_EQ(document(), (Lines{"Report To", "RTO:|0001 Acme|State:|Queensland|State RTO #:|10000"}))
        << ::testing::PrintToString(document());
    EXPECT_EQ(link("Edit Report To"), "on");
    EXPECT_EQ(link("Delete Report To"), "on");

    findLink("Edit Report To")->click();
    pump();
    auto* edit = dynamic_cast<EditReportToPage*>(fore());
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->isNational());
    type(edit->identifierEntry(), "20000");
    // A row's state is fixed once made: the editor shows it and makes no field for it.
    EXPECT_EQ(edit->stateEntry().field(), nullptr);
    ASSERT_TRUE(save(*edit));
    EXPECT_EQ(stored(), (Lines{id(organisation) + "|3|20000"}));

    viewtest::grantRights(*application, {schema::item::Entry_trainingOrganisation});
    com::Retained<ViewReportToPage> again = ViewReportToPage::create(var::Identity::create(queensland));
    show(again);
    EXPECT_EQ(link("Edit Report To"), "off");
    // The editor reached all the same asks again: nothing is saved.
    com::Retained<EditReportToPage> refused = EditReportToPage::create(var::Identity::create(queensland), nullptr);
    show(refused);
    type(refused->identifierEntry(), "30000");
    EXPECT_THROW(refused->save(), e::AccessDenied);
    pump();
    EXPECT_EQ(stored(), (Lines{id(organisation) + "|3|20000"}));
}

// The national add shows NCVER as text and saves state 9; a second row of the same organisation
// and state ends on the duplicate page and saves nothing.
TEST_P(ReportToPagesServer, TheNationalAddSavesNcverOnceAnOrganisation)
{
    com::Retained<var::Identity> row = var::Identity::create(0);
    PageArguments arguments;
    arguments.number = organisation;
    arguments.object = row;
    com::Retained<qv::Page> made = PageFactories::makePage("EditReportToPage.forNcver", arguments);
    auto* national = dynamic_cast<EditReportToPage*>(made.get());
    ASSERT_NE(national, nullptr);
    show(national);
    EXPECT_EQ(document(), (Lines{"Add Report To", "RTO:|0001 Acme|State:|NCVER|State RTO #*:|"}))
        << ::testing::PrintToString(document());
    type(national->identifierEntry(), "90000");
    ASSERT_TRUE(save(*national));
    EXPECT_EQ(stored(), (Lines{id(organisation) + "|3|10000", id(organisation) + "|9|90000"}));

    com::Retained<EditReportToPage> second =
        EditReportToPage::createNational(var::Identity::create(0), var::Identity::create(organisation));
    show(second);
    type(second->identifierEntry(), "90001");
    EXPECT_FALSE(save(*second));
    EXPECT_TRUE(duplicateShown);
    EXPECT_EQ(stored(), (Lines{id(organisation) + "|3|10000", id(organisation) + "|9|90000"}));
}

// A row an enrolment reports to stays, shown as in use; a row no one uses goes.
TEST_P(ReportToPagesServer, DeleteKeepsARowInUse)
{
    const int victoria = reportTo(organisation, 2, "30000");
    insert(schema::table::Enrolment, {{"reportTo", id(queensland)}});
    for (const int each : {queensland, victoria}) {
        PageArguments arguments;
        arguments.number = each;
        com::Retained<qv::Page> made = PageFactories::makePage("DeleteReportToPage", arguments);
        auto* deleting = dynamic_cast<DeleteReportToPage*>(made.get());
        ASSERT_NE(deleting, nullptr);
        show(deleting);
        EXPECT_EQ(document()[0], "Delete Report To?");
        deleting->confirmDelete();
        pump();
        if (each == queensland) {
            EXPECT_EQ(document()[2], "Unable to delete while record is in use") << ::testing::PrintToString(document());
        }
    }
    EXPECT_EQ(stored(), (Lines{id(organisation) + "|3|10000"}));
}

// The step lists the organisation's bodies by their states' titles, less the NCVER row kept from
// choices; a chosen one fills the detail. With no body it says what to set up (see below).
TEST_P(ReportToPagesServer, TheStepChoosesAmongTheOrganisationsBodies)
{
    const int ncver = reportTo(organisation, 9, "90000");
    const struct {
        std::vector<std::pair<int, int>> bodies;
        Lines shown;
    } cases[] = {
        {{{queensland, 3}, {ncver, 9}}, {"Report To", "[Queensland]"}},
        {{{ncver, 9}}, {"Report To", "[NCVER]"}},
    };
    for (const auto& each : cases) {
        application->reportToBodies().clear();
        for (const auto& [identity, state] : each.bodies)
            application->reportToBodies().add(identity, state);
        com::Retained<AddEnrolmentDetail> detail = AddEnrolmentDetail::create();
        PageArguments arguments;
        arguments.object = detail;
        com::Retained<qv::Page> made = PageFactories::makePage("SelectReportToPage", arguments);
        auto* select = dynamic_cast<SelectReportToPage*>(made.get());
        ASSERT_NE(select, nullptr);
        show(select);
        EXPECT_EQ(document(), each.shown) << ::testing::PrintToString(document());
        EXPECT_EQ(link("Cancel"), "on");
        if (select->links().empty())
            continue;
        select->links().front().first->click();
        pump();
        EXPECT_EQ(detail->reportTo()->identity(), each.bodies.front().first);
        EXPECT_EQ(detail->reportToState().value(), each.bodies.front().second);
    }
}

// A database without the organisation, or with one that reports to no body, gives the step
// nothing to choose: it says what to set up first and leads to the organisation's page; back from
// there with a body made, the step lists it.
TEST_P(ReportToPagesServer, AnEmptyStepSaysWhatToSetUpAndLeadsThere)
{
    standInForTheOrganisationsPage();
    other("delete from [ReportTo]");
    const struct {
        bool organisation;
        const char* said;
    } cases[] = {
        {false,
         "No RTO has been set up yet. A new Enrolment reports to one of its bodies: add the RTO and a "
         "Report To first."},
        {true,
         "The RTO reports to no body yet. A new Enrolment reports to one of its bodies: add a Report To to it "
         "first."},
    };
    com::Retained<SelectReportToPage> select;
    for (const auto& each : cases) {
        if (!each.organisation)
            other("delete from [TrainingOrganisation]");
        else if (single("select count(*) from [TrainingOrganisation]") == "0")
            insert(schema::table::TrainingOrganisation, {{"identifier", "'0001'"}, {"name", "'Acme'"}});
        application->reloadTrainingOrganisation();
        com::Retained<AddEnrolmentDetail> detail = AddEnrolmentDetail::create();
        select = SelectReportToPage::create(detail);
        show(select);
        EXPECT_EQ(document(), (Lines{"Report To", each.said, "[Manage RTO]"})) << ::testing::PrintToString(document());
        EXPECT_TRUE(select->links().empty());
        EXPECT_EQ(link("Cancel"), "on");
        ASSERT_EQ(link("Manage RTO"), "on");
        findLink("Manage RTO")->click();
        pump();
        ASSERT_NE(fore(), nullptr);
        EXPECT_EQ(fore()->title(), com::String("Organisation stand-in"));
    }
    // A body made meanwhile, whatever page made it, is listed once the person is back on the step.
    const int organisationNow = std::stoi(single("select [_identity] from [TrainingOrganisation]"));
    reportTo(organisationNow, 3, "10000");
    fore()->previousStep();
    pump();
    ASSERT_EQ(fore(), select.get());
    EXPECT_EQ(document(), (Lines{"Report To", "[Queensland]"})) << ::testing::PrintToString(document());
}

// The step's link to the organisation, drawn live, asks the right to view it again at the click:
// withdrawn meanwhile, it is refused in the link's name and the right, and opens nothing.
TEST_P(ReportToPagesServer, TheLinkToTheOrganisationAsksItsRightAtTheClick)
{
    standInForTheOrganisationsPage();
    other("delete from [ReportTo]");
    application->reloadTrainingOrganisation();
    com::Retained<SelectReportToPage> select = SelectReportToPage::create(AddEnrolmentDetail::create());
    show(select);
    com::Retained<qv::Link> drawn = findLink("Manage RTO");
    ASSERT_NE(drawn.get(), nullptr) << ::testing::PrintToString(document());
    PermissionTables::Rows denied;
    denied.entry.push_back({schema::item::Entry_trainingOrganisation, 1, Permission::Skip, Permission::Skip,
                            Permission::Skip, Permission::Deny});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), denied);
    EXPECT_EQ("Access Denied\n - Access denied to: Manage RTO\nYour Roles do not give the right to view RTOs.",
              testing_support::failureText([&] { drawn->click(); }));
    pump();
    EXPECT_EQ(fore(), select.get());
}

ODBC_ON_BOTH_SERVERS(ReportToPagesServer);

}  // namespace reporttotest
