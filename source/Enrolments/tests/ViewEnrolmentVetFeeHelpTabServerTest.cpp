// The enrolment view's student loan tab over MariaDB and PostgreSQL: the census grid's rows equal
// a hand-written grouped select over random units of study and notices (a fixed seed), its select
// as SQL Server and Firebird read it, the links its rows enable, and "Export to eCAF" under the
// edit right on enrolments.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "Application/Permissions.h"
#include "DialectText.h"
#include "EnrolmentServerSupport.h"
#include "Enrolments/ViewEnrolmentPage.h"
#include "Enrolments/ViewEnrolmentVetFeeHelpTab.h"
#include "Events/EventsPages.h"
#include "ToolkitTestSupport.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcCommand.h"
#include "records/SqlSelect.h"
#include "schema/Localize.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenu.h"

namespace vetfeehelptabtest {

class VetFeeHelpTabServer : public enrolmenttest::EnrolmentServerTest {
protected:
    void SetUp() override
    {
        EnrolmentServerTest::SetUp();
        if (HasFatalFailure())
            return;
        other(
            insertSql(schema::table::ReportTo, {{"_identity", "4"}, {"state", "4"}, {"identifier", "'RT4'"}}) +
            insertSql(schema::table::Person, {{"_identity", "1"}, {"surname", "'Citizen'"}, {"givenName", "'Jane'"}}) +
            insertSql(schema::table::Student, {{"_identity", "1"}, {"person", "1"}, {"identifier", "'S0001'"}}) +
            insertSql(schema::table::Course,
                      {{"_identity", "1"},
                       {"identifier", "'BSB50120'"},
                       {"name", "'Diploma of Business'"},
                       {"vetFeeHelp", "1"},
                       {"basedOn", "null"}}) +
            insertSql(schema::table::Person, {{"_identity", "50"}, {"surname", "'Clerk'"}, {"givenName", "'Carol'"}}) +
            insertSql(schema::table::User, {{"_identity", "1"}, {"login", "'clerk'"}, {"person", "50"}}) +
            // The rows the filled-in references of the test's rows name.
            insertSql(schema::table::DeliveryLocation,
                      {{"_identity", "1"}, {"identifier", "'CAMPUS'"}, {"name", "'Campus'"}}) +
            insertSql(schema::table::DeliveryMethod, {{"_identity", "1"}, {"name", "'Classroom'"}}));
        for (int row : {1, 2})
            insert(schema::table::Enrolment,
                   {{"_identity", std::to_string(row)},
                    {"student", "1"},
                    {"course", "1"},
                    {"reportTo", "4"},
                    {"uuid", "''"},
                    {"enrolmentDate", "'2025-02-0" + std::to_string(row + 2) + "'"},
                    {"status", std::to_string(CHOICE(EnrolmentStatus, enrolled)->identity())},
                    {"recommence", "null"},
                    {"supersede", "null"},
                    {"defaultFunding", "null"},
                    {"archiveBox", "null"},
                    {"employer", "null"},
                    {"school", "null"},
                    {"intake", "null"},
                    {"trainer", "null"},
                    {"program", "null"},
                    {"cancellationReason", "null"},
                    {"studyMode", "null"}});
        application->setLoginIdentity(1);
        application->loadPreferences(application->queryCommand());
        policy(R"({"vetFeeHelp":true})");
        registerEventsPages();
    }
    void TearDown() override
    {
        page.clear();
        EnrolmentServerTest::TearDown();
    }

    // A unit of study of the enrolment with the census date (SQL text, "null" for none).
    int unit(int enrolment, const std::string& census)
    {
        const int row = insert(
            schema::table::UnitOfStudy,
            {{"identifier", "'U" + std::to_string(++_units) + "'"}, {"name", "'Unit " + std::to_string(_units) + "'"}});
        return insert(schema::table::UnitOfStudyEnrolment,
                      {{"enrolment", std::to_string(enrolment)},
                       {"unitOfStudy", std::to_string(row)},
                       {"unitOfStudyDate", "'2025-07-01'"},
                       {"censusDate", census}});
    }
    int event(framework::ModelOfChoiceItem* type, const std::string& date, int enrolment = 1)
    {
        return insert(schema::table::Event,
                      {{"enrolment", std::to_string(enrolment)},
                       {"date", "'" + date + "'"},
                       {"subject", "''"},
                       {"type", std::to_string(type->identity())}});
    }
    // An invoice notice over the units; its event and its VetFeeHelpIn row.
    std::pair<int, int> invoiceNotice(const std::string& date, const std::vector<int>& units, int enrolment = 1)
    {
        const int made = event(CHOICE(EventType, vetFeeHelpIn), date, enrolment);
        const int in = insert(schema::table::VetFeeHelpIn, {{"event", std::to_string(made)}});
        for (int each : units)
            insert(schema::table::UnitOfStudyEvent,
                   {{"event", std::to_string(made)}, {"unitOfStudyEnrolment", std::to_string(each)}});
        return {made, in};
    }
    int assistanceNotice(const std::string& date, int in)
    {
        const int made = event(CHOICE(EventType, vetFeeHelpCan), date);
        insert(schema::table::VetFeeHelpCan, {{"event", std::to_string(made)}, {"in", std::to_string(in)}});
        return made;
    }
    ViewEnrolment_vetFeeHelp& openTab()
    {
        page = ViewEnrolmentPage::create(var::Identity::create(1), false, nullptr);
        show(page);

        for (ViewEnrolmentPage::Tabs::Iterate walk(page.get()); ViewPageTab* each = walk.next();)
            if (auto* tab = dynamic_cast<ViewEnrolment_vetFeeHelp*>(each)) {
                page->selectTab(tab);
                pump();
                return *tab;
            }
        throw std::runtime_error("no student loan tab");
    }
    // "on", "off" (written, not enabled) or "denied" (greyed or absent), the grid focused.
    static std::string menuLink(fabrication::GridEntry& grid, const char* text)
    {
        com::Retained<qv::Menu> menu = grid.makeGridMenu(true);
        qv::Link* found =
            menu ? shelltest::findLink(menu.get(), framework::localize(com::String(text)).cString()) : nullptr;
        return found == nullptr ? "denied" : found->isEnabled() ? "on" : "off";
    }
    std::string actionLink(const char* text)
    {
        qv::Link* found = shelltest::findLink(page->makeActionMenu(), framework::localize(com::String(text)).cString());
        return found == nullptr ? "denied" : found->isEnabled() ? "on" : "off";
    }
    void selectRow(fabrication::GridEntry& grid, int key)
    {
        com::Retained<adt::Set<unsigned int>> set;
        set.adopt(new adt::Set<unsigned int>);
        set->insert(static_cast<unsigned int>(key));
        grid.selectSet(set, 0);
        page->refresh();
        pump();
        ASSERT_TRUE(grid.focusGrid());
        pump();
    }
    // The census query's rows, each "census in-event in-date can-event can-date", sorted.
    static std::vector<std::string> censusRows(ViewEnrolment_vetFeeHelp::CensusQuery& query)
    {
        auto field = [](const fabrication::Value& value) {
            return value.isNull() ? std::string("-") : std::string(value.displayText().text());
        };
        auto number = [](const fabrication::ReferValue& value) {
            return value.isNull() ? std::string("-") : std::to_string(value.identity());
        };
        std::vector<std::string> out;
        query.restrictTo(1);
        query.selectSorted(&query.byCensus);
        while (query.fetch())
            out.push_back(field(query.censusDate) + " " + number(query.inEvent) + " " + field(query.inDate) + " " +
                          number(query.canEvent) + " " + field(query.canDate));
        std::sort(out.begin(), out.end());
        return out;
    }

    com::Retained<ViewEnrolmentPage> page;

private:
    int _units = 0;
};

// Random units over three census dates (and some without one), random invoice notices over some
// of them and assistance notices for some notices, another enrolment's alike: the grid's groups
// are those of the hand-written select, one row a census date with each pair of notices, and a
// census date no notice covers once without notices.
TEST_P(VetFeeHelpTabServer, CensusRowsAreTheGroupsOfTheUnits)
{
    std::mt19937 random(20251220);
    const char* const censuses[] = {"'2025-03-31'", "'2025-06-30'", "'2025-09-30'", "null"};
    std::vector<int> units;
    for (int i = 0; i < 12; ++i)
        units.push_back(unit(1, censuses[random() % 4]));
    const int foreign = unit(2, censuses[0]);
    invoiceNotice("2025-01-15", {foreign}, 2);
    for (int notice = 0; notice < 4; ++notice) {
        std::vector<int> covered;
        for (int each : units)
            if (random() % 3 == 0)
                covered.push_back(each);
        const auto [made, in] = invoiceNotice("2025-02-" + std::to_string(10 + notice), covered);
        if (random() % 2 == 0)
            assistanceNotice("2025-04-0" + std::to_string(1 + notice), in);
    }
    const std::string expected =
        R"(select [ue].[censusDate], [ie].[_identity], [ie].[date], [ce].[_identity], [ce].[date]
        from [UnitOfStudyEnrolment] [ue]
        left join [UnitOfStudyEvent] [se] on [se].[unitOfStudyEnrolment] = [ue].[_identity]
            and [se].[event] in (select [event] from [VetFeeHelpIn])
        left join [VetFeeHelpIn] [vi] on [vi].[event] = [se].[event]
        left join [Event] [ie] on [ie].[_identity] = [vi].[event]
        left join [VetFeeHelpCan] [vc] on [vc].[in] = [vi].[_identity]
        left join [Event] [ce] on [ce].[_identity] = [vc].[event]
        where [ue].[enrolment] = 1 and [ue].[censusDate] is not null
        group by [ue].[censusDate], [ie].[_identity], [ie].[date], [ce].[_identity], [ce].[date])";
    std::vector<std::string> handWritten;
    for (const std::string& line : rows(expected)) {
        // The client's dates are ISO; the grid's are shown as the locale writes them.
        std::vector<std::string> fields;
        for (size_t from = 0, to = 0; from <= line.size(); from = to + 1) {
            to = line.find('|', from);
            if (to == std::string::npos)
                to = line.size();
            std::string field = line.substr(from, to - from);
            if (field == "NULL" || field.empty())
                field = "-";
            else if (field.size() == 10 && field[4] == '-')
                field = field.substr(8, 2) + "/" + field.substr(5, 2) + "/" + field.substr(0, 4);
            fields.push_back(field);
        }
        std::string joined;
        for (const std::string& field : fields)
            joined += (joined.empty() ? "" : " ") + field;
        handWritten.push_back(joined);
    }
    std::sort(handWritten.begin(), handWritten.end());
    ViewEnrolment_vetFeeHelp::CensusQuery query;
    EXPECT_EQ(handWritten, censusRows(query));
    EXPECT_GT(handWritten.size(), 3u);

    // The grid writes one row a group.
    ViewEnrolment_vetFeeHelp& tab = openTab();
    bool none = false, one = false;
    EXPECT_TRUE(tab.census.rowCountState(none, one)) << joinedDocument();
    EXPECT_FALSE(none);

    // The select as the other two dialects read it.
    com::Critical critical;
    com::Retained<odbc::Command> command;
    command.adopt(new odbc::Command(&critical));
    fabrication::SqlSelect select(true);
    std::uint16_t parameter = 0;
    // Without the enrolment's conditions, whose parameters a command without a server cannot bind.
    ViewEnrolment_vetFeeHelp::CensusQuery unbound;
    unbound.writeSelectText(select, *command, parameter, &unbound.byCensus, nullptr);
    const std::string text = select.text().text();

    EXPECT_NE(std::string::npos, text.find(" right join [UnitOfStudyEnrolment] ")) << text;
    EXPECT_NE(std::string::npos, text.find(" group by ")) << text;
    testsupport::expectSqlServerAndFirebirdText(*command, text);
}

// Without census dates the grid is empty and adds no invoice notice; a census date with an
// invoice notice only shows its date, and its row enables adding an assistance notice but not
// viewing one; with the notice the links turn round.
TEST_P(VetFeeHelpTabServer, TheRowsEnableTheirLinks)
{
    const int first = unit(1, "null");
    {
        ViewEnrolment_vetFeeHelp& tab = openTab();
        EXPECT_EQ("off", menuLink(tab.census, "Add {a VetFeeHelpIn}"));
    }
    other("update [UnitOfStudyEnrolment] set [censusDate] = '2025-03-31' where [_identity] = " + std::to_string(first));
    unit(1, "'2025-06-30'");
    const auto [notice, in] = invoiceNotice("2025-02-10", {first});
    ViewEnrolment_vetFeeHelp& tab = openTab();
    EXPECT_EQ("on", menuLink(tab.census, "Add {a VetFeeHelpIn}")) << joinedDocument();
    selectRow(tab.census, notice);
    EXPECT_EQ("on", menuLink(tab.census, "View {VetFeeHelpIn}"));
    EXPECT_EQ("on", menuLink(tab.census, "Add {a VetFeeHelpCan}"));
    EXPECT_EQ("off", menuLink(tab.census, "View {VetFeeHelpCan}"));
    assistanceNotice("2025-04-01", in);
    page->refresh();
    pump();
    selectRow(tab.census, notice);
    EXPECT_EQ("off", menuLink(tab.census, "Add {a VetFeeHelpCan}"));
    EXPECT_EQ("on", menuLink(tab.census, "View {VetFeeHelpCan}"));
    EXPECT_NE(std::string::npos, joinedDocument().find("10/02/2025")) << joinedDocument();
}

// A mark event is offered for highlighted units of study; a module enrolment's row cannot be
// highlighted.
TEST_P(VetFeeHelpTabServer, TheUnitGridOffersMarksForUnitsOnly)
{
    const int first = unit(1, "'2025-03-31'");
    const int module = insert(schema::table::Module, {{"identifier", "'BSB101'"}, {"name", "'Unit BSB101'"}});
    const int enrolled = insert(schema::table::ModuleEnrolment,
                                {{"enrolment", "1"},
                                 {"module", std::to_string(module)},
                                 {"unitOfStudyEnrolment", std::to_string(first)},
                                 {"internalTransfer", "null"},
                                 {"mark", "null"},
                                 {"uuid", "'uuid-BSB101'"}});
    ViewEnrolment_vetFeeHelp& tab = openTab();
    auto highlight = [&](int key, int level) {
        com::Retained<adt::Set<unsigned int>> set;
        set.adopt(new adt::Set<unsigned int>);
        set->insert(static_cast<unsigned int>(key));
        tab.units.selectSet(set, level);
        page->refresh();
        pump();
    };
    highlight(first, 0);
    EXPECT_EQ("on", menuLink(tab.units, "Add {a EventType.vetFeeHelpMark}"));
    highlight(enrolled, 1);
    bool several = false;
    EXPECT_FALSE(tab.units.itemSelection(several));
    com::Retained<adt::Set<unsigned int>> chosen;
    chosen.adopt(new adt::Set<unsigned int>);
    EXPECT_FALSE(tab.units.selectedItems(chosen.get()));
}

// "Export to eCAF" stands in the tab's menu even with empty grids, and is greyed for a user who
// may not edit enrolments.
TEST_P(VetFeeHelpTabServer, ExportToEcafFollowsTheEditRight)
{
    openTab();
    EXPECT_EQ("on", actionLink("Export to eCAF"));
    PermissionTables::Rows rules;
    rules.entry.push_back(
        {CHOICE(Entry, enrolment), 1, Permission::Skip, Permission::Skip, Permission::Deny, Permission::Skip});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rules);
    openTab();
    EXPECT_EQ("denied", actionLink("Export to eCAF"));
}

// The reference image of the tab: two census dates, one with an invoice and an assistance
// notice, and the units with a module enrolment under one (VANTO_UPDATE_GOLDEN=1 makes it anew).
TEST_P(VetFeeHelpTabServer, TheTabMatchesItsImage)
{
    const int first = unit(1, "'2025-03-31'");
    unit(1, "'2025-06-30'");
    const auto [notice, in] = invoiceNotice("2025-02-10", {first});
    (void)notice;
    assistanceNotice("2025-04-01", in);
    const int module = insert(schema::table::Module, {{"identifier", "'BSB101'"}, {"name", "'Unit BSB101'"}});
    insert(schema::table::ModuleEnrolment,
           {{"enrolment", "1"},
            {"module", std::to_string(module)},
            {"unitOfStudyEnrolment", std::to_string(first)},
            {"internalTransfer", "null"},
            {"proposedStartDate", "'2025-02-01'"},
            {"proposedEndDate", "'2025-03-30'"},
            {"mark", "null"},
            {"uuid", "'uuid-BSB101'"}});
    openTab();
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "enrolment-view-vet-fee-help.png",
                                                   "source/Enrolments/tests/data"),
              "ok\n");
}

ODBC_ON_BOTH_SERVERS(VetFeeHelpTabServer);

}  // namespace vetfeehelptabtest
