// The module events of a trainer on MariaDB and PostgreSQL: the new page's period and no grid; the
// rows against hand-written SQL of the rule (the event's trainer, else the module enrolment's when
// the event names nobody; training and contact only; the period); a row's identity its enrolment;
// the workbook as python3's xlrd reads it, every row in event-date order, from the criteria as they
// stand, and greyed without a trainer.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Analyses/AnalyseModuleEventsByTrainerPage.h"
#include "AnalysesTestSupport.h"
#include "RecordingOpener.h"
#include "ShellPageSupport.h"
#include "SpreadsheetTestSupport.h"
#include "entries/MenuWriter.h"
#include "schema/ModelOfChoiceItem.h"

using namespace analysestest;

namespace moduleeventstest {

using Page = AnalyseModuleEventsByTrainerPage;

class ModuleEventsServer : public AnalysesServerTest {
protected:
    void SetUp() override
    {
        AnalysesServerTest::SetUp();
        if (HasFatalFailure())
            return;
        courseId = course("C1", "Certificate One");
        tee = trainer("Tee", "Tom");
        you = trainer("You", "Una");
    }
    void TearDown() override
    {
        shown.clear();
        AnalysesServerTest::TearDown();
    }
    int moduleOf(const std::string& code, const std::string& name)
    {
        return insert(schema::table::Module, {{"identifier", text(code)}, {"name", text(name)}});
    }
    int enrolmentOf(const std::string& identifier, const std::string& surname)
    {
        return enrolment(schema::item::EnrolmentStatus_enrolled,
                         {{"student", id(student(identifier, surname, "Ann"))},
                          {"course", id(courseId)},
                          {"enrolmentDate", "'2019-01-01'"}});
    }
    // A module enrolment of the module, its trainer given (0: none).
    int moduleEnrolmentOf(int ofEnrolment, int ofModule, int ofTrainer)
    {
        Columns columns{{"module", id(ofModule)}};
        if (ofTrainer != 0)
            columns.emplace_back("trainer", id(ofTrainer));
        return moduleEnrolment(ofEnrolment, schema::item::ModuleEnrolmentStatus_training, columns);
    }
    // An event of the enrolment, its trainer given (0: none), with a module event a module
    // enrolment given.
    int eventOf(int ofEnrolment, const framework::ModelOfChoiceItem* type, const std::string& day, int ofTrainer,
                const std::string& subject, const std::vector<int>& moduleEnrolments)
    {
        Columns columns{
            {"enrolment", id(ofEnrolment)}, {"type", item(type)}, {"date", text(day)}, {"subject", text(subject)}};
        if (ofTrainer != 0)
            columns.emplace_back("trainer", id(ofTrainer));
        const int event = insert(schema::table::Event, std::move(columns));
        for (int each : moduleEnrolments)
            insert(schema::table::ModuleEvent, {{"event", id(event)}, {"moduleEnrolment", id(each)}});
        return event;
    }
    Page& showPage(int ofTrainer)
    {
        shown = Page::create();
        if (ofTrainer != 0) {
            EXPECT_TRUE(shown->search.trainer.loadReferred(ofTrainer));
        }
        show(shown);
        return *shown;
    }
    // The module events the page's rule lists, in its event-date order, with their enrolments.
    Lines listed(Page& page)
    {
        Page::Events events;
        page.applyCriteria(events);
        events.selectSorted(&events.byDate);
        fabrication::QueryClosing closing(events);
        Lines found;
        while (events.fetch())
            found.push_back(std::to_string(events.identity()) + "|" + std::to_string(events.enrolment.identity()));
        return found;
    }
    // The same by hand: the event's trainer, else the module enrolment's where the event has none.
    Lines expected(int ofTrainer, const std::string& from, const std::string& thru)
    {
        const std::string t = id(ofTrainer);
        return rows("select [me].[_identity], [e].[enrolment] from [ModuleEvent] [me] "
                    "join [Event] [e] on [e].[_identity] = [me].[event] "
                    "join [ModuleEnrolment] [m] on [m].[_identity] = [me].[moduleEnrolment] "
                    "join [Enrolment] [en] on [en].[_identity] = [e].[enrolment] "
                    "join [Student] [s] on [s].[_identity] = [en].[student] "
                    "join [Person] [p] on [p].[_identity] = [s].[person] "
                    "where [e].[date] >= '" +
                    from + "' and [e].[date] <= '" + thru + "' and [e].[type] in (" +
                    item(schema::item::EventType_training) + ", " + item(schema::item::EventType_contact) +
                    ") and ([e].[trainer] = " + t + " or ([e].[trainer] is null and [m].[trainer] = " + t +
                    ")) order by [e].[date], [p].[surname], [p].[givenName], [p].[middleNames], [s].[identifier], "
                    "[me].[_ordinal]");
    }
    // Two module events of one event tie in every order.
    static Lines sorted(Lines lines)
    {
        std::sort(lines.begin(), lines.end());
        return lines;
    }
    static bool live(qv::Page& page, const std::string& text)
    {
        qv::Link* link = shelltest::findLink(page.makeActionMenu(), text);
        return link != nullptr && link->isEnabled();
    }
    static std::string readBook(const std::string& path)
    {
        return spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) +
                                           spreadsheettest::xlrdFirstSheetRows + spreadsheettest::xlrdFirstSheetWidths,
                                       path);
    }

    int courseId = 0;
    int tee = 0;
    int you = 0;
    com::Retained<Page> shown;
};

// A new page: the trainer row and "Dated" with "Last Month", October 2019 as today is 20 November,
// and no grid; a typed date makes the period custom, "This Year" the whole of 2019.
TEST_P(ModuleEventsServer, ANewPageShowsLastMonthAndNoGrid)
{
    Page& page = showPage(0);
    EXPECT_TRUE(page.search.datesType.is(CHOICE(DatesType, lastMonth)));
    EXPECT_EQ(std::string(page.search.datesFrom.displayText().cString()), "01/10/2019");
    EXPECT_EQ(std::string(page.search.datesThru.displayText().cString()), "31/10/2019");
    EXPECT_EQ(page.grid.grid(), nullptr);
    const std::vector<std::string> body = document();
    std::string all;
    for (const std::string& line : body)
        all += line + "\n";
    EXPECT_NE(all.find("Trainer"), std::string::npos) << all;
    EXPECT_NE(all.find("Dated"), std::string::npos) << all;
    EXPECT_FALSE(page.allowsNull(&page.trainerEntry));
    EXPECT_FALSE(live(page, "Export to Excel"));

    page.search.datesType.setItem(CHOICE(DatesType, thisYear));
    page.entryChanged(&page.datesTypeEntry, false, true);
    EXPECT_EQ(std::string(page.search.datesFrom.displayText().cString()), "01/01/2019");
    EXPECT_EQ(std::string(page.search.datesThru.displayText().cString()), "31/12/2019");
    page.datesFromEntry.buffer().setString(com::String("15/03/2019"));
    page.entryChanged(&page.datesFromEntry, false, true);
    EXPECT_TRUE(page.search.datesType.is(CHOICE(DatesType, custom)));
}

// The rule, one case an event: the event's own trainer counts; an event naming nobody counts for
// the module enrolment's trainer; an event naming another trainer does not, whoever the module
// enrolment names; other types and days outside the period never; two module events of one
// event are two rows of one enrolment.
TEST_P(ModuleEventsServer, TheTrainerOfTheEventElseOfTheModuleEnrolment)
{
    using namespace schema::item;
    const int a = moduleOf("A1", "Alpha"), b = moduleOf("B1", "Beta");
    const int able = enrolmentOf("S1", "Able"), baker = enrolmentOf("S2", "Baker");
    const int ableA = moduleEnrolmentOf(able, a, tee), ableB = moduleEnrolmentOf(able, b, tee);
    const int bakerA = moduleEnrolmentOf(baker, a, 0), bakerB = moduleEnrolmentOf(baker, b, you);
    eventOf(baker, EventType_training, "2019-10-02", tee, "own trainer", {bakerA});
    eventOf(able, EventType_contact, "2019-10-03", 0, "module enrolment trainer", {ableA});
    eventOf(able, EventType_training, "2019-10-04", you, "another trainer", {ableB});
    eventOf(baker, EventType_training, "2019-10-05", 0, "module enrolment of another", {bakerB});
    eventOf(able, EventType_invoice, "2019-10-06", tee, "invoice", {ableA});
    eventOf(able, EventType_training, "2019-09-30", tee, "before", {ableA});
    eventOf(able, EventType_training, "2019-11-01", tee, "after", {ableA});
    eventOf(able, EventType_training, "2019-10-31", tee, "two modules", {ableA, ableB});
    Page& page = showPage(tee);
    const Lines rows = listed(page);
    EXPECT_EQ(sorted(rows), sorted(expected(tee, "2019-10-01", "2019-10-31")));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].substr(rows[0].find('|')), "|" + id(baker));
    EXPECT_EQ(rows[2].substr(rows[2].find('|')), "|" + id(able));
    EXPECT_EQ(rows[3].substr(rows[3].find('|')), "|" + id(able));
    // The grid shows them, each row standing for its enrolment with its student as its object.
    const Lines grid = viewtest::gridRows(page.grid.grid());
    EXPECT_EQ(grid.size(), 5u) << ::testing::PrintToString(grid);
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "module-events-by-trainer.png",
                                                   "source/Analyses/tests/data"),
              "ok\n");
    page.query.selectSorted(&page.query.byDate);
    fabrication::QueryClosing closing(page.query);
    ASSERT_TRUE(page.query.fetch());
    EXPECT_EQ(page.grid.rowIdentity(), baker);
    com::Object* object = nullptr;
    ASSERT_TRUE(page.grid.rowObject(object));
    auto* identity = dynamic_cast<var::Identity*>(object);
    ASSERT_NE(identity, nullptr);
    EXPECT_EQ(identity->identity(),
              std::stoi(single("select [student] from [Enrolment] where [_identity] = " + id(baker))));
    page.query.close();
    // The other trainer: the event naming them, and the module enrolment of theirs without one.
    page.search.trainer.loadReferred(you);
    EXPECT_EQ(sorted(listed(page)), sorted(expected(you, "2019-10-01", "2019-10-31")));
    EXPECT_EQ(listed(page).size(), 2u);
}

// "View {Student}" asks for the right to view students again when it is clicked, as a greyed link
// can still be reached.
TEST_P(ModuleEventsServer, ViewStudentAsksForItsRightAgain)
{
    const int able = enrolmentOf("S1", "Able");
    eventOf(able, schema::item::EventType_training, "2019-10-02", tee, "own trainer",
            {moduleEnrolmentOf(able, moduleOf("A1", "Alpha"), tee)});
    Page& page = showPage(tee);
    page.grid.select(able, 0);
    PermissionTables::Rows denied;
    denied.entry.push_back(
        {CHOICE(Entry, student), 1, Permission::Skip, Permission::Skip, Permission::Skip, Permission::Deny});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), denied);
    {
        com::Retained<qv::Menu> menu = page.grid.makeGridMenu(true);
        qv::Link* view = shelltest::findLink(menu, "View Student", true);
        ASSERT_NE(nullptr, view) << ::testing::PrintToString(shelltest::textLines(menu));
        EXPECT_THROW(view->click(), e::AccessDenied);
    }
    viewtest::grantRights(*application);
}

// The workbook: its title, "Dated:" with the two days, the trainer surname first, "Printed:",
// an empty row, the nine headings with their widths; every row (250, more than two grid pages)
// in event-date order while the grid is sorted by name; the trainer as it stands, searched or
// not; an empty thru day an empty cell; greyed and refused without a trainer.
TEST_P(ModuleEventsServer, TheWorkbookListsEveryRowOfTheTrainerAsItStands)
{
    using namespace schema::item;
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    const int a = moduleOf("A1", "Alpha");
    const int mark = insert(schema::table::Mark, {{"code", "'C'"}, {"name", "'Competent'"}});
    const int able = enrolmentOf("S1", "Able"), baker = enrolmentOf("S2", "Baker");
    const int ableA = moduleEnrolmentOf(able, a, tee), bakerA = moduleEnrolmentOf(baker, a, you);
    // Baker's first, Able's later: by name Able's come first.
    eventOf(baker, EventType_training, "2019-10-01", 0, "Start", {bakerA});
    bulkInsert(
        schema::table::Event, 250,
        {{"enrolment", id(able)},
         {"type", item(EventType_training)},
         {"date", isMariaDB() ? "date_add('2019-10-01', interval seq % 30 day)" : "date '2019-10-01' + seq % 30"},
         {"subject", "{text}"},
         {"trainer", id(tee)}});
    bulkInsert(schema::table::ModuleEvent, 250,
               {{"event", "(select min([_identity]) from [Event] where [subject] = {text})"},
                {"moduleEnrolment", id(ableA)},
                {"mark", id(mark)}});
    Page& page = showPage(tee);
    // By name: the third sort.
    page.grid.sortOption().selectByValue(2);
    page.grid.sortChanged();
    pump();
    EXPECT_EQ(page.grid.currentSort(), &page.query.byName);
    EXPECT_TRUE(live(page, "Export to Excel"));
    page.exportToExcelClicked();
    pump();
    const std::string opened = opener.opened(true);
    ASSERT_EQ(0u, opened.find("1|")) << opened;
    const std::string path = opened.substr(2, opened.find('\n') - 2);
    EXPECT_NE(std::string::npos, path.find("/Module Events by Trainer.xls")) << path;
    const Lines read = linesOf(readBook(path));
    ASSERT_GT(read.size(), 7u) << ::testing::PrintToString(read);
    EXPECT_EQ(Lines(read.begin(), read.begin() + 7),
              (Lines{"sheet:Module Events by Trainer", "bold:s:Module Events by Trainer",
                     "|bold:s:Dated:|date:2019-10-01|date:2019-10-31", "|bold:s:Trainer:|s:Tee, Tom",
                     "|bold:s:Printed:|date:2019-11-20", "",
                     "bold:s:Identifier|bold:s:Student||bold:s:Course|bold:s:Module||bold:s:Date|bold:s:Subject|"
                     "bold:s:Mark"}));
    EXPECT_EQ(read.back(), "widths:10,10,10,10,10,10,10,16,16");
    // 250 rows and the widths.
    ASSERT_EQ(read.size(), 7u + 250u + 1u);
    EXPECT_EQ(read[7].substr(0, 42), "s:S1|s:Able|s:Ann|s:C1|s:A1|s:Alpha|date:2");
    EXPECT_NE(read[7].find("|s:Competent"), std::string::npos) << read[7];
    std::string last;
    for (std::size_t at = 7; at < 7 + 250; ++at) {
        const std::size_t date = read[at].find("date:");
        const std::string day = read[at].substr(date, 15);
        EXPECT_LE(last, day) << read[at];
        last = day;
    }

    // The other trainer chosen and not searched: the workbook is theirs, an empty thru an empty cell.
    page.search.trainer.loadReferred(you);
    page.search.datesThru.setNull();
    file::Path written;
    page.writeWorkbook(written);
    const Lines theirs = linesOf(readBook(written.cString()));
    EXPECT_TRUE(spreadsheettest::hasLines(readBook(written.cString()),
                                          {"|bold:s:Dated:|date:2019-10-01", "|bold:s:Trainer:|s:You, Una",
                                           "s:S2|s:Baker|s:Ann|s:C1|s:A1|s:Alpha|date:2019-10-01|s:Start"}))
        << ::testing::PrintToString(theirs);
    EXPECT_EQ(theirs.size(), 7u + 1u + 1u) << ::testing::PrintToString(theirs);

    // No trainer: greyed, and refused when asked all the same.
    page.search.trainer.setNull();
    EXPECT_FALSE(live(page, "Export to Excel"));
    file::Path none;
    EXPECT_THROW(page.writeWorkbook(none), e::Failure);
    EXPECT_FALSE(none.fileExists());
}

ODBC_ON_BOTH_SERVERS(ModuleEventsServer);

}  // namespace moduleeventstest
