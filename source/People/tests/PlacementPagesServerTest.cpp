// The placement search and the placement view headless over MariaDB and PostgreSQL: the criteria
// against hand-written SQL over thirty placements, the total hours, the employer group greying
// the employer entry, the workbook as python3's xlrd and LibreOffice read it, the search's select
// as SQL Server and Firebird would receive it; the view's enrolment summary, its event grid's
// links by event permission and by context, the pages it opens by name; and both pages against
// their reference images (VANTO_UPDATE_GOLDEN=1 makes them anew, for a change looked at by eye).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "People/PeoplePages.h"
#include "People/SearchPlacementsPage.h"
#include "People/ViewPlacementPage.h"
#include "RecordingOpener.h"
#include "Shared/WorkbookTableWriter.h"
#include "SpreadsheetTestSupport.h"
#include "StudentViewSupport.h"
#include "ToolkitTestSupport.h"
#include "odbc/odbcCommand.h"
#include "platform/System.h"
#include "records/SqlSelect.h"
#include "schema/Localize.h"

using namespace peopletest;

namespace placementtest {

// The ISO date some days after 1 January 2024.
std::string isoDay(int days)
{
    using namespace std::chrono;
    // Calendar arithmetic goes through sys_days, so month lengths and the leap day are handled: 60
    // gives 2024-03-01, 100 gives 2024-04-10 and 200 gives 2024-07-19. Zero padding keeps the
    // digits at fixed offsets, which setIsoDay and dmy cut by position, and makes text order the
    // same as date order.
    const year_month_day date{sys_days{year{2024} / January / 1} + std::chrono::days{days}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", int(date.year()), unsigned(date.month()), unsigned(date.day()));
    return text;
}

// Takes exactly "yyyy-mm-dd" by position, or an empty string for no date, which becomes a null
// value. It writes into the value's storage, so an entry showing the value has to be refreshed
// afterwards, as criteria() does.
void setIsoDay(fabrication::DateValue& value, const std::string& iso)
{
    if (iso.empty()) {
        value.setNull();
        return;
    }
    value.storage().setYear(std::stoi(iso.substr(0, 4)));
    value.storage().setMonth(std::stoi(iso.substr(5, 2)));
    value.storage().setDay(std::stoi(iso.substr(8, 2)));
}

// "dd/mm/yyyy" of an ISO date.
std::string dmy(const std::string& iso) { return iso.substr(8, 2) + "/" + iso.substr(5, 2) + "/" + iso.substr(0, 4); }

// Reads the bytes unchanged. A file that can't be opened gives an empty string rather than an
// error, so a caller looking for text in it fails on its own expectation.
std::string contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class PlacementServer : public StudentServerTest {
protected:
    void SetUp() override
    {
        StudentServerTest::SetUp();
        // An ASSERT that fails inside the base SetUp returns only from that function. Without this
        // check the code below would go on over a half prepared fixture.
        if (HasFatalFailure())
            return;
        // The policy is global, not part of the fixture, so it is loaded with nullptr here and
        // again in TearDown. A test that needs a policy sets it after this point.
        Policy::global().load(nullptr);
        for (const char* name : Recorded)
            PageFactories::addPage(name, [this, name](const PageArguments& given) {
                // A line is the name, the number, then the text if there is one, then the object.
                // Adding hours from a placement 34 of enrolment 12 would give
                // "EditEventPage.openForPlacement 12 placementHours #34". The number is written
                // even when it is 0.
                std::string line = std::string(name) + " " + std::to_string(given.number);
                if (!given.text.empty())
                    line += " " + given.text;
                // The object is told apart by its runtime type: an identity adds its number, a
                // page context just the word. With no object both casts give null and nothing is
                // added, so an expected line without a suffix also proves that no context was
                // passed.
                if (auto* identity = dynamic_cast<var::Identity*>(given.object))
                    line += " #" + std::to_string(identity->identity());
                else if (dynamic_cast<fabrication::PageContext*>(given.object) != nullptr)
                    line += " context";
                opened.push_back(line);
                return com::autorelease(new FakeViewPage(name, given));
            });
        // GoogleTest skips the test body after a fatal failure in SetUp, so no test exports a
        // workbook unless the recording opener is ready to take it.
        ASSERT_TRUE(opener.ready());
    }
    void TearDown() override
    {
        // The factories hold a pointer to this fixture, so they go before it is destroyed.
        // GoogleTest calls TearDown also when SetUp ended early.
        for (const char* name : Recorded)
            PageFactories::remove(name);
        // The pages are let go while the server fixture still stands; the base TearDown comes
        // last.
        search.clear();
        view.clear();
        Policy::global().load(nullptr);
        StudentServerTest::TearDown();
    }

    // The rows of a select through the server's client, each field as text ("" for NULL).
    std::vector<std::vector<std::string>> rows(const std::string& sql)
    {
        std::vector<std::vector<std::string>> out;
        // The statement goes through other(), not through the query classes under test, so the
        // expected values don't depend on the code they check.
        std::istringstream lines(other(sql));
        std::string line;
        while (std::getline(lines, line)) {
            // Blank lines are dropped, so a row whose only field is empty text would not be
            // counted.
            if (line.empty())
                continue;
            std::vector<std::string> fields;
            size_t start = 0;
            while (true) {
                // Fields may be parted by a tab or by "|", so one loop reads the output of either
                // client. A value that holds one of these characters itself would be split in two;
                // the test data avoids them.
                const size_t end = line.find_first_of("\t|", start);
                std::string field = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
                // NULL and empty text both come out as "", and the test data has to keep apart
                // what must be told apart. The line "1000|" gives "1000" and "": after the
                // separator the loop runs once more and takes the empty rest.
                fields.push_back(field == "NULL" ? "" : field);
                if (end == std::string::npos)
                    break;
                start = end + 1;
            }
            out.push_back(fields);
        }
        return out;
    }
    std::vector<int> identities(const std::string& where)
    {
        // The condition is placed in the where clause as it stands, so it has to be complete SQL
        // ("1 = 1" for no restriction). The order by identity matches the sorted result of
        // searched(), and the two vectors can be compared directly.
        std::vector<int> found;
        for (const auto& row : rows("select [_identity] from [Placement] where " + where + " order by [_identity]"))
            found.push_back(std::stoi(row.at(0)));
        return found;
    }

    // Thirty placements of ten students, one enrolment each, at three employers (the first two in
    // a group), commenced ten days apart from 1 January 2024; every fourth still running, the
    // others completed 15 to 75 days after; two of every three with two hours rows.
    void writePlacements()
    {
        // The group comes first because the employers refer to it by identity. Crane stays outside
        // the group, which lets a test tell a group criterion from an employer criterion.
        group = insert(schema::table::EmployerGroup, {{"name", quoted("Group One")}});
        employers = {insert(schema::table::Employer, {{"name", quoted("Acme")}, {"group", std::to_string(group)}}),
                     insert(schema::table::Employer, {{"name", quoted("Bolt")}, {"group", std::to_string(group)}}),
                     insert(schema::table::Employer, {{"name", quoted("Crane")}, {"group", "NULL"}})};
        const int course = StudentServerTest::course("BSB40120", "Certificate IV in Business");
        // An enrolment always reports to a body: the placements' query joins it.
        const int reportTo = insert(schema::table::ReportTo, {{"state", "2"}});
        const char* surnames[] = {"Jones", "Brown", "Smith", "Adams", "Young",
                                  "Clark", "Evans", "Hill",  "King",  "Moss"};
        for (int s = 0; s < 10; ++s) {
            char identifier[8];
            // Two digits keep the text order of the identifiers the same as their numeric order,
            // S01 to S10, which the workbook's ordering by identifier relies on.
            std::snprintf(identifier, sizeof identifier, "S%02d", s + 1);
            const int student = storedStudent(surnames[s], "Pat", identifier);
            enrolments.push_back(insert(schema::table::Enrolment,
                                        {{"student", std::to_string(student)},
                                         {"course", std::to_string(course)},
                                         {"reportTo", std::to_string(reportTo)},
                                         {"enrolmentDate", quoted("2023-12-01")},
                                         {"status", item(schema::item::EnrolmentStatus_training)}}));
        }
        // The placements, events and hours are gathered into one text and sent together at the
        // end. That works because their identities are given here and not by the server, so an
        // hours row can name its event before either is stored.
        std::string sql;
        // Both counters are raised before use, so events start at 5001 and hours at 7001, apart
        // from the placements at 1000 to 1029.
        int event = 5000, hours = 7000;
        for (int i = 0; i < 30; ++i) {
            const int identity = 1000 + i;
            const std::string commenced = isoDay(i * 10);
            // For i = 10 the start is day 100, 10 April, and the end day 100 + (0 + 1) * 15 = 115,
            // 25 April. For i = 29 it is day 290 + 75 = 365, 31 December, so no date leaves 2024.
            // Eight placements, i = 0, 4 and so on to 28, have no completion date.
            const std::string completed = i % 4 == 0 ? "NULL" : quoted(isoDay(i * 10 + (i % 5 + 1) * 15));
            // The remainders by 10 and by 3 spread the rows: student S01 has i = 0, 10 and 20,
            // which fall to Acme, Bolt and Crane. Each student so has one placement at each
            // employer, and the ten at Acme belong to ten different students.
            sql += insertSql(schema::table::Placement,
                             {{"_identity", std::to_string(identity)},
                              {"enrolment", std::to_string(enrolments[i % 10])},
                              {"at", std::to_string(employers[i % 3])},
                              {"commencementDate", quoted(commenced)},
                              {"completionDate", completed}});
            // The position in the vector is i, so placements[1] is 1001. The tests rely on this to
            // work out employer, enrolment and hours from an index.
            placements.push_back(identity);
            // The same remainder picks Acme, so it is Acme's placements that have no hours, and
            // their total must be null rather than 0.
            if (i % 3 == 0)
                continue;
            // The two rows sum to i + 3: placement 1001 has 2 + 2 = 4 and placement 1010 has 11 +
            // 2 = 13. The first amount differs from row to row, so hours counted for the wrong
            // placement would show in the total.
            for (int h : {i + 1, 2}) {
                sql += insertSql(schema::table::Event,
                                 {{"_identity", std::to_string(++event)},
                                  {"enrolment", std::to_string(enrolments[i % 10])},
                                  {"placement", std::to_string(identity)},
                                  {"type", item(schema::item::EventType_placementHours)},
                                  {"date", quoted(commenced)}});
                sql += insertSql(schema::table::PlacementHours,
                                 {{"_identity", std::to_string(++hours)},
                                  {"placement", std::to_string(identity)},
                                  {"event", std::to_string(event)},
                                  {"hours", std::to_string(h)}});
            }
        }
        other(sql);
    }

    SearchPlacementsPage& showSearch()
    {
        // Each call replaces the page held by the fixture. The reference returned is good only
        // while search still holds that page.
        search = SearchPlacementsPage::create();
        show(search);
        return *search;
    }
    // The placements the search's query lists with its conditions now, by identity.
    std::vector<int> searched()
    {
        com::AutoreleaseScope scope;
        SearchPlacementsPage::PlacementQuery& query = search->placements;
        // The conditions are taken over from the search record at this moment, so criteria() has
        // to come before searched(). Without this call the query would keep the conditions of an
        // earlier case.
        search->applyConditions();
        std::vector<int> found;
        query.select();
        while (query.fetch())
            found.push_back(query.identity());
        query.close();
        // The select asks for no order, so the identities are sorted here before they are compared
        // with identities().
        std::sort(found.begin(), found.end());
        return found;
    }
    void criteria(framework::ModelOfChoiceItem* state, const std::string& from, const std::string& thru,
                  int employer = 0, int employerGroup = 0)
    {
        // Sets the whole set of criteria at once, so that nothing is left over from the case
        // before. A null state means no state chosen, an empty date no date, and 0 no employer or
        // no group.
        SearchAlter& record = search->searchRecord;
        if (state == nullptr)
            record.placementIs.setNull();
        else
            record.placementIs.setItemNumber(std::uint32_t(state->identity()));
        setIsoDay(record.datesFrom, from);
        setIsoDay(record.datesThru, thru);
        search->employerEntry.setIdentity(employer);
        search->employerGroupEntry.setIdentity(employerGroup);
        // The links check the entries first: they show what the record holds.
        search->stateEntry.refresh();
        search->datesFromEntry.refresh();
        search->datesThruEntry.refresh();
    }
    std::string workbookRows(const std::string& path)
    {
        return spreadsheettest::python(
            std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows, path);
    }
    // What the desktop was asked to open: "1|" and the path, a line each.
    std::string openedByDesktop() { return opener.opened(true); }
    // The workbook as the page's link exports it: the path the desktop was handed last.
    file::Path exported()
    {
        // Calls the same handler as the page's link, then pumps the messages so that the work it
        // leaves behind is done before the opener is asked.
        search->exportToExcelClicked();
        pump();
        std::string lines = openedByDesktop();
        // Nothing handed to the desktop gives an empty path, which the callers notice by their
        // expectations on the name or the content.
        if (lines.empty())
            return file::Path();
        // The last line break goes first, or rfind would find it instead of the one before the
        // last line.
        lines.pop_back();
        // The first 1 steps over the line break and the 2 over "1|". With a single line rfind
        // gives npos, and npos + 1 wraps round to 0: "1|/tmp/Placements.xls" is then cut at 2 and
        // leaves "/tmp/Placements.xls".
        return file::Path::fromNative(lines.substr(lines.rfind('\n') + 1 + 2));
    }

    // A placement of its own for the view, with an enrolment whose summary is full.
    int viewedPlacement()
    {
        // Besides the placement it returns, this leaves the enrolment and the employer in
        // viewedEnrolment and viewedEmployer. placementEvent() uses the enrolment, so this has to
        // run before it.
        const int reportTo = insert(schema::table::ReportTo, {{"state", "2"}});
        const int student = storedStudent("Smith", "John", "S1", "Paul");
        const int course = StudentServerTest::course("BSB40120", "Certificate IV in Business");
        viewedEnrolment = insert(schema::table::Enrolment,
                                 {{"student", std::to_string(student)},
                                  {"course", std::to_string(course)},
                                  {"reportTo", std::to_string(reportTo)},
                                  {"enrolmentDate", quoted("2024-01-10")},
                                  {"status", item(schema::item::EnrolmentStatus_training)}});
        viewedEmployer = insert(schema::table::Employer, {{"name", quoted("Acme Pty Ltd")}, {"group", "NULL"}});
        return insert(schema::table::Placement,
                      {{"enrolment", std::to_string(viewedEnrolment)},
                       {"at", std::to_string(viewedEmployer)},
                       {"commencementDate", quoted("2024-02-01")},
                       {"completionDate", "NULL"}});
    }
    int placementEvent(int placement, framework::ModelOfChoiceItem* type, const char* date, const char* subject,
                       int hours = 0)
    {
        // The event carries both the enrolment and the placement, like the rows of
        // writePlacements().
        const int event = insert(schema::table::Event,
                                 {{"enrolment", std::to_string(viewedEnrolment)},
                                  {"placement", std::to_string(placement)},
                                  {"type", item(type)},
                                  {"date", quoted(date)},
                                  {"subject", quoted(subject)}});
        // Hours of 0 write no PlacementHours row at all, which is what a comment event needs.
        if (hours != 0)
            insert(schema::table::PlacementHours,
                   {{"placement", std::to_string(placement)},
                    {"event", std::to_string(event)},
                    {"hours", std::to_string(hours)}});
        return event;
    }
    ViewPlacementPage& showView(int placement, fabrication::PageContext* context = nullptr)
    {
        // Without a context the page gets its full set of links, with one only the viewing link. A
        // second call replaces the page, so a reference from an earlier call must not be used
        // after it.
        view = ViewPlacementPage::create(var::Identity::create(placement), context);
        show(view);
        return *view;
    }
    // The event rights: the default denies editing and deleting, the comment type allows all, the
    // completion type denies adding.
    void eventRights()
    {
        // The four permissions in a row stand for add, edit, delete and view, in that order. The 1
        // before them is the same 1 that is passed to resolve() below. Call this before showing
        // the view, since the links are worked out when the page is built.
        PermissionTables::Rows given;
        given.defaultEvent.push_back(
            {nullptr, 1, Permission::Allow, Permission::Deny, Permission::Deny, Permission::Allow});
        given.event.push_back({schema::item::EventType_placementComment, 1, Permission::Allow, Permission::Allow,
                               Permission::Allow, Permission::Allow});
        given.event.push_back({schema::item::EventType_placementCompletion, 1, Permission::Deny, Permission::Skip,
                               Permission::Skip, Permission::Skip});
        application->permissions().resolve({1}, PermissionTables::schemaItems(), given);
    }

    // SetUp and TearDown both walk this list, so a name added here is recorded and removed again
    // without further change. A name with a dot is one whole registered name. ViewPlacementPage is
    // left out on purpose of the search test, which opens the real page and inspects it.
    static constexpr const char* Recorded[] = {"ViewEventPage",
                                               "EditEventPage",
                                               "DeleteEventPage",
                                               "EditEventPage.openForPlacement",
                                               "ViewEmployerPage",
                                               "SelectEmployerPage",
                                               "SelectSimpleTypePage.EmployerGroup"};
    entriestest::RecordingOpener opener;
    com::Retained<SearchPlacementsPage> search;
    com::Retained<ViewPlacementPage> view;
    int group = 0;
    // Filled by writePlacements(), the last two by appending, so it is called once in a test; a
    // second call would shift what the indexes mean.
    std::vector<int> employers, enrolments, placements;
    int viewedEnrolment = 0, viewedEmployer = 0;
};

// ---- The search ---------------------------------------------------------------------------------

TEST_P(PlacementServer, TheCriteriaListWhatTheirSqlLists)
{
    writePlacements();
    SearchPlacementsPage& shownSearch = showSearch();
    // Opened, the page looks for the active placements.
    EXPECT_TRUE(shownSearch.searchRecord.placementIs.is(schema::item::PlacementIs_active));
    // These are 10 April and 19 July 2024. Both lie inside the span of the placements, so each of
    // them leaves some rows out.
    const std::string from = isoDay(100), thru = isoDay(200);
    auto* active = schema::item::PlacementIs_active;
    auto* commenced = schema::item::PlacementIs_commenced;
    auto* completed = schema::item::PlacementIs_completed;
    const std::string e1 = std::to_string(employers[0]);
    const std::string inGroup =
        "[at] in (select [_identity] from [Employer] where [group] = " + std::to_string(group) + ")";
    struct Case {
        const char* name;
        framework::ModelOfChoiceItem* state;
        std::string from, thru;
        int employer, group;
        std::string where;
    };
    // For the active state the dates describe an overlap: from is held against the completion and
    // thru against the commencement. With no date only the missing completion counts. Without a
    // state the dates are ignored, so the condition is "1 = 1". The last case names Crane, which
    // is outside the group, and expects the group's placements: a chosen group replaces the
    // employer.
    const std::vector<Case> cases = {
        {"active, no dates", active, "", "", 0, 0, "[completionDate] is null"},
        {"active, thru only", active, "", thru, 0, 0, "[commencementDate] <= '" + thru + "'"},
        {"active, from only", active, from, "", 0, 0,
         "([completionDate] is null or [completionDate] >= '" + from + "')"},
        {"active, both", active, from, thru, 0, 0,
         "([completionDate] is null or [completionDate] >= '" + from + "') and [commencementDate] <= '" + thru + "'"},
        {"commenced from", commenced, from, "", 0, 0, "[commencementDate] >= '" + from + "'"},
        {"commenced thru", commenced, "", thru, 0, 0, "[commencementDate] <= '" + thru + "'"},
        {"completed from", completed, from, "", 0, 0, "[completionDate] >= '" + from + "'"},
        {"completed thru", completed, "", thru, 0, 0, "[completionDate] <= '" + thru + "'"},
        {"completed, no dates", completed, "", "", 0, 0, "[completionDate] is not null"},
        {"no state", nullptr, from, thru, 0, 0, "1 = 1"},
        {"an employer", active, "", "", employers[0], 0, "[completionDate] is null and [at] = " + e1},
        {"a group", commenced, from, "", 0, group, "[commencementDate] >= '" + from + "' and " + inGroup},
        {"a group over an employer", commenced, "", "", employers[2], group, inGroup},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        criteria(each.state, each.from, each.thru, each.employer, each.group);
        const std::vector<int> expected = identities(each.where);
        // Two empty lists would be equal as well, so a case that matches nothing would prove
        // nothing.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(expected, searched());
    }
    // Only a thru date lists every placement commenced by then, completed or not.
    criteria(active, "", thru, 0, 0);
    // Placement i starts on day i * 10 and the limit is day 200, which takes i = 0 to 20, the last
    // one exactly on the limit.
    EXPECT_EQ(21u, searched().size());
}

TEST_P(PlacementServer, TheTotalIsTheSumOfTheHoursAndNullWithout)
{
    writePlacements();
    SearchPlacementsPage& shownSearch = showSearch();
    criteria(nullptr, "", "", 0, 0);
    std::vector<std::vector<std::string>> expected;
    // The sum is a subselect in the column list, not a join, so a placement without hours still
    // has its row, with NULL that rows() turns into "".
    for (auto row : rows("select [p].[_identity], (select sum([h].[hours]) from [PlacementHours] [h] where "
                         "[h].[placement] = [p].[_identity]) from [Placement] [p] order by [p].[_identity]"))
        expected.push_back(row);
    ASSERT_EQ(30u, expected.size());
    shownSearch.applyConditions();
    std::vector<std::vector<std::string>> listed;
    // Selects by identifier as the page does, then sorts by identity below. The comparison is
    // about the totals, not the order.
    shownSearch.placements.selectSorted(&shownSearch.placements.byIdentifier);
    while (shownSearch.placements.fetch())
        listed.push_back(
            {std::to_string(shownSearch.placements.identity()),
             shownSearch.placements.totalHours.isNull() ? "" : shownSearch.placements.totalHours.displayText().text()});
    // The query is closed before the page is refreshed, as the grid goes on to use the page's own
    // conditions.
    shownSearch.placements.close();
    std::sort(listed.begin(), listed.end(),
              [](const auto& a, const auto& b) { return std::stoi(a[0]) < std::stoi(b[0]); });
    EXPECT_EQ(expected, listed);
    // The first has no hours (a null total, listed all the same); the second 2 + 2.
    EXPECT_EQ("", listed[0][1]);
    EXPECT_EQ("4", listed[1][1]);

    // The grid shows the thirty, the first page of them.
    shownSearch.refresh();
    pump();
    const std::vector<std::string> lines = document();
    // The first, without hours, shows no total; the next of the student its 11 + 2.
    auto line = [&](const std::string& start) {
        // rfind with position 0 tests only the beginning of the text, so this is a prefix match.
        // The first line that fits is taken, which is enough because S01 has one placement at each
        // employer.
        for (const std::string& each : lines)
            if (each.rfind(start, 0) == 0)
                return each;
        return std::string();
    };
    const std::string first = line("S01|Jones, Pat|Acme"), second = line("S01|Jones, Pat|Bolt");
    // The thirteen characters are the end of the row: the commencement date, then an empty
    // completion and an empty total. The min keeps the unsigned subtraction from wrapping when the
    // line is shorter or was not found at all, so the expectation fails with the printed document
    // instead of substr throwing.
    EXPECT_EQ("|01/01/2024||", first.substr(first.size() - std::min<size_t>(first.size(), 13))) << joined(lines);
    // This is placement 1010, completed on 25 April with 11 + 2 = 13 hours; the tail is fourteen
    // characters long.
    EXPECT_EQ("|25/04/2024|13", second.substr(second.size() - std::min<size_t>(second.size(), 14))) << joined(lines);

    // A row opens its enrolment ("View Enrolment") and its placement (View).
    shownSearch.grid.select(placements[1], 0);
    shownSearch.refresh();
    pump();
    opened.clear();
    // The enrolment link has no record handed to it and goes by the selected row, so the row has
    // to be selected first.
    shownSearch.grid.viewEnrolment(nullptr);
    EXPECT_EQ(std::vector<std::string>{"ViewEnrolmentPage " + std::to_string(enrolments[1])}, opened);
    shownSearch.grid.viewRecord(var::Identity::create(placements[1]));
    pump();
    // The real page is in front now, because its name is not among the recorded ones. It has to
    // carry the row's identity and no context, or it would open without its editing links.
    auto* placementView = dynamic_cast<ViewPlacementPage*>(fore());
    ASSERT_NE(nullptr, placementView);
    EXPECT_EQ(placements[1], dynamic_cast<var::Identity*>(placementView->pageIdentity())->identity());
    EXPECT_EQ(nullptr, placementView->pageContext());
}

TEST_P(PlacementServer, AGroupGreysTheEmployerUntilItIsCleared)
{
    // The policy comes before the page, since the group entry is offered or left out when the page
    // is built.
    setPolicy(R"({"employerGroup": true})");
    writePlacements();
    SearchPlacementsPage& shownSearch = showSearch();
    // The field exists only on a built page, so this guards the calls through it below. The tests
    // ask the entry for its field anew each time rather than keep a pointer across a rebuild.
    ASSERT_NE(nullptr, shownSearch.employerEntry.field());
    EXPECT_TRUE(shownSearch.employerEntry.field()->isEnabled());
    shownSearch.employerGroupEntry.setIdentity(group);
    pump();
    EXPECT_FALSE(shownSearch.employerEntry.field()->isEnabled());
    // Rebuilt, the page keeps it greyed while a group is chosen.
    shownSearch.refresh();
    pump();
    EXPECT_FALSE(shownSearch.employerEntry.field()->isEnabled());
    shownSearch.employerGroupEntry.clear();
    pump();
    EXPECT_TRUE(shownSearch.employerEntry.field()->isEnabled());
    // Typing the group's text away enables it too.
    shownSearch.employerGroupEntry.setIdentity(group);
    // Setting the text is not typing, so textChanged() is called by hand to tell the entry, as a
    // user's keystroke would.
    shownSearch.employerGroupEntry.editText().setString(com::String(""));
    shownSearch.employerGroupEntry.textChanged();
    pump();
    EXPECT_TRUE(shownSearch.employerEntry.field()->isEnabled());

    // Without the policy the group entry is not offered and the employer is never greyed.
    setPolicy("{}");
    // The page on show changes only once it is rebuilt. The group chosen earlier no longer matters
    // to the employer entry after that.
    shownSearch.refresh();
    pump();
    EXPECT_FALSE(holdsText(document(), "Employer Group")) << joined(document());
    EXPECT_TRUE(shownSearch.employerEntry.field()->isEnabled());
}

TEST_P(PlacementServer, TheWorkbookListsTheRowsByIdentifierWhateverTheGridShows)
{
    writePlacements();
    SearchPlacementsPage& shownSearch = showSearch();
    // The grid sorted by name: Adams (S04) first.
    shownSearch.grid.sortOption().select(1);
    shownSearch.grid.sortChanged();
    pump();
    const std::string from = isoDay(100), thru = isoDay(200);
    struct Case {
        std::string from, thru, criteria;
    };
    // The criteria cell's first run is "from " (or "thru ") in the strong style of the pair.
    for (const Case& each : {Case{from, thru, "bold:s:from " + dmy(from) + " thru " + dmy(thru)},
                             Case{"", thru, "bold:s:thru " + dmy(thru)}}) {
        SCOPED_TRACE(each.criteria);
        criteria(schema::item::PlacementIs_active, each.from, each.thru, employers[0], 0);
        const file::Path written = exported();
        const std::string read = workbookRows(written.native());
        // The expected label is read from the schema item, so the test follows a change of the
        // item's title.
        const std::string activeTitle = schema::item::PlacementIs_active->title().text();
        EXPECT_TRUE(spreadsheettest::hasLines(
            read,
            {"sheet:Placements", "bold:s:Search Placements", "", "|bold:s:" + activeTitle + ":|" + each.criteria,
             "|bold:s:Employer:|s:Acme", "|bold:s:Printed on:|s:Today", "",
             "bold:s:Identifier|bold:s:Surname|bold:s:Given Names|bold:s:Commencement Date|bold:s:Completion "
             "Date|bold:s:Employer"}))
            << read;
        // The rows of Acme (every third placement) as the hand-written SQL orders them.
        std::vector<std::string> expected;
        // The same overlap rule as for the search, written with the alias of the placement since
        // several tables are joined. Without a from date the completion is not looked at.
        const std::string where = (each.from.empty() ? std::string()
                                                     : "([pl].[completionDate] is null or [pl].[completionDate] >= '" +
                                           each.from + "') and ") +
            "[pl].[commencementDate] <= '" + each.thru + "' and [pl].[at] = " + std::to_string(employers[0]);
        // Text cells are expected as "s:" and dates as "date:" with the ISO day. A placement still
        // running has an empty completion cell, hence the bare "|". The order by the commencement
        // would part two rows of one student, though at Acme each student has just one.
        for (const auto& row : rows("select [s].[identifier], [p].[surname], [pl].[commencementDate], "
                                    "[pl].[completionDate] from [Placement] [pl] join [Enrolment] [e] on "
                                    "[e].[_identity] = [pl].[enrolment] join [Student] [s] on [s].[_identity] = "
                                    "[e].[student] join [Person] [p] on [p].[_identity] = [s].[person] where " +
                                    where + " order by [s].[identifier], [pl].[commencementDate]"))
            expected.push_back("s:" + row[0] + "|s:" + row[1] + "|s:Pat|date:" + row[2] +
                               (row[3].empty() ? "|" : "|date:" + row[3]) + "|s:Acme");
        ASSERT_FALSE(expected.empty());
        // The footer counts the rows gathered so far; its text is made before it is appended. With
        // both dates these are i = 0, 9, 12, 15 and 18, so "5 Placements". With thru alone i = 3
        // and 6 come back, both completed on day 90, and it is "7 Placements".
        expected.push_back("s:" + std::to_string(expected.size()) + " Placements");
        EXPECT_TRUE(spreadsheettest::hasLines(read, expected)) << read;
        // The footer itself is now in the vector, hence the minus 1. The line break at the end
        // makes sure that nothing follows the text in its row.
        EXPECT_NE(std::string::npos, read.find("s:" + std::to_string(expected.size() - 1) + " Placements\n"));
        // Opened with the desktop's program, named after the title.
        EXPECT_NE(std::string::npos, openedByDesktop().find("1|" + written.native() + "\n")) << openedByDesktop();
        EXPECT_EQ("Placements.xls", written.native().substr(written.native().rfind('/') + 1));
    }

    // LibreOffice reads it too.
    file::Path written;
    // Written directly, without the link and the desktop, with the criteria of the last case still
    // set. The path is filled in by the call.
    ASSERT_NO_THROW(shownSearch.writeWorkbook(written));
    const std::string folder = privateHome.folder + "/csv";
    spreadsheettest::convertWithLibreOffice({written.native()}, "csv", folder);
    // The converted file keeps the name of the workbook and changes only the ending. Had the
    // conversion written nothing, contents() would give "" and the expectations below would fail.
    const std::string csv = contents(folder + "/Placements.csv");
    EXPECT_NE(std::string::npos, csv.find("Search Placements")) << csv;
    EXPECT_NE(std::string::npos, csv.find("Printed on:")) << csv;
}

// A caption holding several "/" (or a control character) would name sub-folders or fail the save:
// every one becomes a space in the file name.
TEST_P(PlacementServer, TheFileNameOfATitleWithSlashesIsOneName)
{
    const struct {
        const char* title;
        const char* name;
    } cases[] = {
        {"Search Placements", "Placements.xls"},
        {"Search Work/Job/Placements", "Work Job Placements.xls"},
        {"Search a\tb/c", "a b c.xls"},
        {"Placements", "Placements.xls"},
    };
    // A leading "Search " is dropped and a title without it is kept whole. "Search a\tb/c" becomes
    // "a b c.xls": the tab and the slash each turn into one blank.
    for (const auto& each : cases)
        EXPECT_EQ(std::string(each.name), WorkbookTableWriter::searchFileName(com::String(each.title)).text())
            << each.title;
    // The placements' workbook under a caption with two "/": one file in the numbered folder.
    const com::String kept = schema::table::Placement->title();
    // The title belongs to the shared schema, so it is changed before the page is made and put
    // back right after the export, ahead of the expectations. The page forms the plural itself,
    // from "Placement" to "Placements".
    schema::table::Placement->setTitle(com::String("Work/Job/Placement"));
    showSearch();
    const file::Path written = exported();
    schema::table::Placement->setTitle(kept);
    // The text after the last "/" of the path would be only "Placements.xls" if the slashes of the
    // caption had got through into the name.
    EXPECT_EQ("Work Job Placements.xls", written.native().substr(written.native().rfind('/') + 1));
    EXPECT_TRUE(platform::system::stat(written.native()));
    EXPECT_NE(std::string::npos, workbookRows(written.native()).find("bold:s:Search Work/Job/Placements\n"));
}

// SQL Server and Firebird run nowhere here: the search's select as they would get it, the dates
// as parameters and the hours as a correlated sum.
TEST_P(PlacementServer, TheSearchSelectAsSqlServerAndFirebirdReadIt)
{
    // No placements are written, since only the text of the statement is looked at and it is never
    // run.
    SearchPlacementsPage& shownSearch = showSearch();
    criteria(schema::item::PlacementIs_active, isoDay(10), isoDay(20), 0, 0);
    shownSearch.applyConditions();
    com::AutoreleaseScope scope;
    // This is the application's own command, not one made for the test, so it is reset at the end,
    // with the text and parameters of this test gone for the next user.
    odbc::Command* command = application->queryCommand();
    fabrication::SqlSelect select(false);
    std::uint16_t parameter = 0;
    shownSearch.placements.writeSelectText(select, *command, parameter, &shownSearch.placements.byIdentifier, nullptr);
    // One parameter for each date, the from date against the completion and the thru date against
    // the commencement. The counter starts at 0 and is raised by writeSelectText.
    EXPECT_EQ(2, parameter);
    for (std::int32_t kind : {odbc::SqlServer, odbc::Firebird}) {
        int length = 0;
        // A length below 0 means that the text ends at its terminating zero; otherwise just that
        // many characters belong to it.
        const char* text = command->dialectText(kind, select.text().text(), length);
        std::string sql = length >= 0 ? std::string(text, size_t(length)) : std::string(text);
        SCOPED_TRACE(sql);
        // SQL Server quotes names in square brackets and Firebird in double quotes, so one set of
        // expectations serves both.
        const std::string q = kind == odbc::SqlServer ? "[" : "\"", e = kind == odbc::SqlServer ? "]" : "\"";
        auto column = [&](const char* name) { return q + name + e; };
        EXPECT_NE(std::string::npos, sql.find("(select sum(" + column("PlacementHours") + "." + column("hours") + ")"));
        EXPECT_NE(std::string::npos, sql.find(column("completionDate") + " is null or "));
        EXPECT_NE(std::string::npos, sql.find(column("completionDate") + " >= ?"));
        EXPECT_NE(std::string::npos, sql.find(column("commencementDate") + " <= ?"));
        // The dates go as parameters, never as text in the statement.
        EXPECT_EQ(std::string::npos, sql.find("2024-"));
    }
    command->reset();
}

TEST_P(PlacementServer, TheSearchAgainstItsImage)
{
    // With the policy on, the image includes the group entry, which would be missing otherwise.
    setPolicy(R"({"employerGroup": true})");
    writePlacements();
    SearchPlacementsPage& shownSearch = showSearch();
    criteria(schema::item::PlacementIs_active, isoDay(100), isoDay(200), 0, 0);
    // criteria() changes the record and its entries only; the grid has to be built again to list
    // by them.
    shownSearch.refresh();
    pump();
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(window(), win::Rect(), "placement-search.png",
                                                   "source/People/tests/data"));
}

// ---- The view -----------------------------------------------------------------------------------

TEST_P(PlacementServer, TheViewShowsTheEnrolmentAndAnEmptyGridWithoutEvents)
{
    const int placement = viewedPlacement();
    ViewPlacementPage& shownView = showView(placement);
    const std::vector<std::string> lines = document();
    const std::string all = joined(lines);
    EXPECT_TRUE(holdsText(lines, "Report To:|Victoria")) << all;
    EXPECT_TRUE(holdsText(lines, "Student:|S1 Smith, John Paul")) << all;
    EXPECT_TRUE(holdsText(lines, "Course:|BSB40120 Certificate IV in Business")) << all;
    EXPECT_TRUE(holdsText(lines, "10/01/2024")) << all;
    EXPECT_TRUE(holdsText(lines, "Acme Pty Ltd")) << all;
    EXPECT_TRUE(holdsText(lines, "01/02/2024")) << all;
    // The page offers the enrolment and the employer it read with the placement; the links use
    // them to say what to open.
    EXPECT_EQ(viewedEnrolment, shownView.enrolmentIdentity()->identity());
    EXPECT_EQ(viewedEmployer, shownView.employer());
    // No events: no total, and no rows in the grid.
    EXPECT_TRUE(holdsText(lines, "Completion Date:||Hours:")) << all;
    EXPECT_FALSE(holdsText(lines, "Hours:|0")) << all;
    EXPECT_EQ(0, shownView.eventGrid().recordCount());

    // The employer's name opens the employer's view; greyed without the right to view employers.
    click("Acme Pty Ltd");
    // The employer's page is a recorded one, so the click leaves a line with the employer's
    // number. No context is expected, as the view has none.
    EXPECT_EQ(std::vector<std::string>{"ViewEmployerPage " + std::to_string(viewedEmployer)}, opened);
    PermissionTables::Rows given;
    // Only the last permission, the one to view, is denied; the other three are skipped. The page
    // is then shown anew, because the link is decided when it is built.
    given.entry.push_back(
        {schema::item::Entry_employer, 1, Permission::Skip, Permission::Skip, Permission::Skip, Permission::Deny});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), given);
    showView(placement);
    // The name is no longer a link but must still be readable as plain text.
    EXPECT_EQ(nullptr, findLink("Acme Pty Ltd"));
    EXPECT_TRUE(holdsText(document(), "Acme Pty Ltd"));

    // Before a first build the enrolment is 0, never a missing object.
    com::Retained<ViewPlacementPage> unbuilt = ViewPlacementPage::create(var::Identity::create(placement), nullptr);
    // Nothing has been read for a page that was created but not shown, so callers may ask for its
    // enrolment without a check for null. Creating a page without an identity is refused outright.
    ASSERT_NE(nullptr, unbuilt->enrolmentIdentity());
    EXPECT_EQ(0, unbuilt->enrolmentIdentity()->identity());
    EXPECT_THROW(ViewPlacementPage::create(nullptr, nullptr), e::Assertion);
}

// The summary's student and course cells: the identifier and one blank only where there is one.
TEST_P(PlacementServer, TheSummaryLeavesOutAnEmptyIdentifierAndItsBlank)
{
    const struct {
        const char* student;
        const char* course;
        const char* expected;
    } cases[] = {
        {"S7", "BSB40120", "Student:|S7 Smith, John|Course:|BSB40120 Certificate IV in Business"},
        {"", "BSB50120", "Student:|Smith, John|Course:|BSB50120 Certificate IV in Business"},
        {"S8", "", "Student:|S8 Smith, John|Course:|Certificate IV in Business"},
    };
    const int reportTo = insert(schema::table::ReportTo, {{"state", "2"}});
    const int employer = insert(schema::table::Employer, {{"name", quoted("Acme")}, {"group", "NULL"}});
    for (const auto& each : cases) {
        SCOPED_TRACE(each.expected);
        const int born = person("Smith", "John");
        // The student is inserted directly on a person of its own, which allows an empty
        // identifier.
        const int student =
            insert(schema::table::Student, {{"person", std::to_string(born)}, {"identifier", quoted(each.student)}});
        const int course = StudentServerTest::course(each.course, "Certificate IV in Business");
        const int enrolled = insert(schema::table::Enrolment,
                                    {{"student", std::to_string(student)},
                                     {"course", std::to_string(course)},
                                     {"reportTo", std::to_string(reportTo)},
                                     {"enrolmentDate", quoted("2024-01-10")}});
        const int placement = insert(schema::table::Placement,
                                     {{"enrolment", std::to_string(enrolled)},
                                      {"at", std::to_string(employer)},
                                      {"commencementDate", quoted("2024-02-01")},
                                      {"completionDate", "NULL"}});
        ViewPlacementPage& shownView = showView(placement);
        // The expected text runs across the cell borders, so "Student:|Smith, John" matches only
        // if the name follows the border at once. A blank left over from the missing identifier
        // would break it.
        EXPECT_TRUE(holdsText(document(), each.expected)) << joined(document());
        EXPECT_EQ(enrolled, shownView.enrolmentIdentity()->identity());
    }
}

TEST_P(PlacementServer, TheEventLinksFollowTheSelectedTypesPermission)
{
    const int placement = viewedPlacement();
    const int comment = placementEvent(placement, schema::item::EventType_placementComment, "2024-02-05", "Visited");
    const int hours = placementEvent(placement, schema::item::EventType_placementHours, "2024-02-09", "Week one", 38);
    // The rights are in place before the view is built, so the first page already follows them.
    eventRights();
    ViewPlacementPage& shownView = showView(placement);
    ViewPlacementPage::EventGrid& grid = shownView.eventGrid();
    // A selection takes effect when the page is built again.
    auto choose = [&](int event) {
        // Row 0 stands for no selection. The refresh is needed because the links are worked out on
        // building, from the row selected then.
        grid.select(event, 0);
        shownView.refresh();
        pump();
    };
    // None selected: the default event permission (no edit, no delete).
    choose(0);
    // In these rights 0 means that the link is allowed and another value that it is refused.
    fabrication::GridLinkRights rights = grid.linkRights();
    EXPECT_EQ(0, rights.view);
    EXPECT_NE(0, rights.edit);
    EXPECT_NE(0, rights.remove);
    // The comment selected: its own permission, everything allowed.
    choose(comment);
    rights = grid.linkRights();
    EXPECT_EQ(0, rights.view);
    EXPECT_EQ(0, rights.edit);
    EXPECT_EQ(0, rights.remove);
    // The hours event has no permission of its own: the default again.
    choose(hours);
    EXPECT_NE(0, grid.linkRights().edit);
    // A greyed edit that still arrives is refused.
    EXPECT_THROW(grid.editRecord(var::Identity::create(hours)), e::AccessDenied);
    EXPECT_THROW(grid.deleteRecord(var::Identity::create(hours)), e::AccessDenied);
    // Back to the comment, whose permission allows everything. The edit and the delete further
    // down depend on this selection.
    choose(comment);

    // The add links by their types' add right: the completion's greyed.
    std::vector<std::string> menus = menuLines();
    // The braces are filled with the names of the schema, so the test looks for the words the page
    // shows and not for fixed English ones.
    const std::string addHours = framework::localize(com::String("Add {EventType.placementHours} {Event}")).text();
    const std::string addComment = framework::localize(com::String("Add {EventType.placementComment} {Event}")).text();
    EXPECT_TRUE(holdsLine(menus, "[" + addHours + "]")) << joined(menus);
    const std::string completion =
        framework::localize(com::String("Add {EventType.placementCompletion} {Event}")).text();
    EXPECT_TRUE(holdsLine(menus, completion)) << joined(menus);
    EXPECT_FALSE(holdsLine(menus, "[" + completion + "]")) << joined(menus);

    // The three add links start the event editor with the enrolment, the placement and the type.
    opened.clear();
    click(addHours);
    ASSERT_EQ(1u, opened.size());
    // Back on the view (as its "Where am I" link does), the comment's link.
    shownView.becomeFore();
    pump();
    // Following the greyed link must give the refusal at the very start of the message and open
    // nothing; the opened lines compared below hold only the two links that were allowed.
    const std::string refused = shelltest::followGreyed(window(), completion);
    EXPECT_EQ(0u, refused.find("Access Denied\n - Access denied to: " + completion)) << refused;
    click(addComment);
    const std::string tail = " #" + std::to_string(placement);
    EXPECT_EQ((std::vector<std::string>{
                  "EditEventPage.openForPlacement " + std::to_string(viewedEnrolment) + " placementHours" + tail,
                  "EditEventPage.openForPlacement " + std::to_string(viewedEnrolment) + " placementComment" + tail}),
              opened);
    // Edit and delete follow the selected row: the comment may, the hours event may not.
    opened.clear();
    // These three are called with the comment selected, so none of them throws, and each opens its
    // own page with the event's number.
    grid.editRecord(var::Identity::create(comment));
    grid.deleteRecord(var::Identity::create(comment));
    grid.viewRecord(var::Identity::create(comment));
    EXPECT_EQ((std::vector<std::string>{"EditEventPage " + std::to_string(comment),
                                        "DeleteEventPage " + std::to_string(comment),
                                        "ViewEventPage " + std::to_string(comment)}),
              opened);
}

TEST_P(PlacementServer, AContextLeavesOnlyView)
{
    const int placement = viewedPlacement();
    const int comment = placementEvent(placement, schema::item::EventType_placementComment, "2024-02-05", "Visited");
    // A page context limits the view by itself: no rights are set in this test, yet the links to
    // add, edit and delete are absent, not merely greyed.
    com::Retained<fabrication::PageContext> context = fabrication::PageContext::create();
    ViewPlacementPage& shownView = showView(placement, context);
    shownView.eventGrid().select(comment, 0);
    shownView.refresh();
    pump();
    const std::vector<std::string> menus = menuLines();
    EXPECT_FALSE(holdsText(menus, "Add ")) << joined(menus);
    EXPECT_FALSE(holdsText(menus, "Edit Event")) << joined(menus);
    EXPECT_FALSE(holdsText(menus, "Delete Event")) << joined(menus);
    EXPECT_TRUE(holdsText(menus, "View Event")) << joined(menus);
    // The view opens with the page's context; an edit that still arrives changes nothing.
    shownView.eventGrid().viewRecord(var::Identity::create(comment));
    // With a context the edit and the add return without a page and without an exception, unlike
    // the AccessDenied for a missing right. The single line expected below proves it.
    shownView.eventGrid().editRecord(var::Identity::create(comment));
    shownView.eventGrid().addHours();
    EXPECT_EQ(std::vector<std::string>{"ViewEventPage " + std::to_string(comment) + " context"}, opened);
}

TEST_P(PlacementServer, AfterAnHoursEventTheNewEventComesFirstAndTheTotalGrows)
{
    const int placement = viewedPlacement();
    placementEvent(placement, schema::item::EventType_placementHours, "2024-02-09", "Week one", 38);
    ViewPlacementPage& shownView = showView(placement);
    EXPECT_TRUE(holdsText(document(), "Hours:|38")) << joined(document());
    // The event is stored while the view is open, so the page learns of it only through the
    // refresh. The total then is 38 + 30 = 68.
    placementEvent(placement, schema::item::EventType_placementHours, "2024-02-16", "Week two", 30);
    shownView.refresh();
    pump();
    const std::vector<std::string> lines = document();
    EXPECT_TRUE(holdsText(lines, "Hours:|68")) << joined(lines);
    const auto second = std::find_if(lines.begin(), lines.end(),
                                     [](const std::string& l) { return l.find("Week two") != std::string::npos; });
    const auto first = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& l) { return l.find("Week one") != std::string::npos; });
    // Both rows must be found before their places are compared; with the end iterator the
    // comparison would say nothing. The lower position belongs to the later date.
    ASSERT_NE(lines.end(), second);
    ASSERT_NE(lines.end(), first);
    EXPECT_LT(second, first);
}

TEST_P(PlacementServer, TheViewAgainstItsImage)
{
    const int placement = viewedPlacement();
    // One comment and one event with hours give the image a row of each kind and a total.
    placementEvent(placement, schema::item::EventType_placementComment, "2024-02-05", "Visited the site");
    placementEvent(placement, schema::item::EventType_placementHours, "2024-02-09", "Week one", 38);
    showView(placement);
    EXPECT_EQ(
        "ok\n",
        testing_support::clientMatchesGolden(window(), win::Rect(), "placement-view.png", "source/People/tests/data"));
}

// The search's pickers are other modules' pages, asked for by the names they are registered under
// with the current choice.
TEST_P(PlacementServer, TheSearchAsksForItsPickersByTheirRegisteredNames)
{
    showSearch();
    // The two entries go through the same call, and the number after the name is the current
    // choice, 0 while nothing is chosen.
    search->pageFor(&search->employerEntry, 0, 0);
    search->pageFor(&search->employerGroupEntry, 0, 0);
    EXPECT_EQ((std::vector<std::string>{"SelectEmployerPage 0", "SelectSimpleTypePage.EmployerGroup 0"}), opened);
}

// TEST_P only defines the tests; they run once the suite is instantiated, which this line does for
// both servers. It has to stay in the namespace of the fixture.
ODBC_ON_BOTH_SERVERS(PlacementServer);

}  // namespace placementtest
