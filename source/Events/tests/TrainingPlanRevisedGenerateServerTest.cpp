// The generation of revised training plans on MariaDB and PostgreSQL, run on 15 December in
// Melbourne: the modules due before the new year listed in the workbook as xlrd and LibreOffice
// read it, one event an enrolment with the signed-in user, the policy's months, nothing due, a
// failing save marking its own enrolment, a read failure and a stop, and the query as SQL Server and
// Firebird read it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application/Policy.h"
#include "DialectText.h"
#include "EventReportsTestSupport.h"
#include "Events/TrainingPlanRevisedGeneratePage.h"
#include "records/SqlSelect.h"

namespace generaterevisedtest {

using namespace eventreportstest;
using Page = TrainingPlanRevisedGeneratePage;

// Jane Citizen (S0001) with enrolments 1 and 2 of the view tests' course; Adam Abbot (S0000)
// with enrolment 4.
class GenerateRevisedServer : public EventReportServer {
protected:
    void SetUp() override
    {
        EventReportServer::SetUp();
        if (HasFatalFailure())
            return;
        com::pinLocalNow(com::Clock(trainingeventstest::dated(2025, 12, 15)).value() + 10 * com::Clock::Hour);
        std::string sql;
        sql += insertSql(schema::table::Person,
                         {{"_identity", "2"}, {"surname", "'Abbot'"}, {"givenName", "'Adam'"}, {"middleNames", "'B'"}});
        sql += insertSql(schema::table::Student, {{"_identity", "2"}, {"person", "2"}, {"identifier", "'S0000'"}});
        sql += insertSql(schema::table::Enrolment,
                         {{"_identity", "4"},
                          {"student", "2"},
                          {"course", "1"},
                          {"reportTo", "1"},
                          {"enrolmentDate", "'2025-07-01'"}});
        sql += insertSql(schema::table::Mark, {{"_identity", "1"}, {"name", "'Not yet competent'"}});
        other(sql);
    }
    void TearDown() override
    {
        page.clear();
        EventReportServer::TearDown();
    }

    // A module enrolment of the enrolment with its proposed end and actual start ("" for none).
    int due(const std::string& code, int enrolment, const std::string& end, const std::string& start = "",
            framework::ModelOfChoiceItem* status = CHOICE(ModuleEnrolmentStatus, training))
    {
        const int row = moduleEnrolment(code, status, enrolment);
        other("update [ModuleEnrolment] set [proposedEndDate] = " + literal(end) +
              ", [actualStartDate] = " + literal(start) + " where [_identity] = " + std::to_string(row));
        return row;
    }
    static std::string literal(const std::string& date) { return date.empty() ? "NULL" : "'" + date + "'"; }
    // The page shown, its run waited for.
    void run()
    {
        page = Page::create();
        show(page);
        waitForThread();
    }
    file::Path written() const { return page->thread() ? page->thread()->written() : file::Path(); }
    // The generated events: enrolment, date, subject, created and modified by.
    Lines events()
    {
        return rows("select [enrolment], [date], [subject], [createdBy], [modifiedBy] from [Event] where [type] = " +
                    item(CHOICE(EventType, trainingPlanRevised)) + " order by [enrolment]");
    }
    // The module rows of the generated events: enrolment, module enrolment, type, proposed end
    // type and count, proposed end and start dates (0 for none).
    Lines scheduled()
    {
        return rows("select E.[enrolment], M.[moduleEnrolment], M.[type], M.[proposedEndType], M.[proposedEndCount], "
                    "coalesce(M.[proposedStartType], 0), case when M.[proposedEndDate] is null then 0 else 1 end "
                    "from [ModuleEvent] M join [Event] E on E.[_identity] = M.[event] where E.[type] = " +
                    item(CHOICE(EventType, trainingPlanRevised)) + " order by E.[enrolment], M.[moduleEnrolment]");
    }

    com::Retained<Page> page;
};

const Lines HeadRows{
    "sheet:Generated",
    "bold:s:Generated Training Plan Revised",
    "|bold:s:Generated:|date:2025-12-15",
    "bold:s:Student|bold:s:Name|bold:s:Course|bold:s:Name|bold:s:Enrolment|bold:s:Module|bold:s:Name|"
    "bold:s:Duration|bold:s:Start|bold:s:End|bold:s:Mark",
};
const std::string Widths = "widths:10,20,10,30,10,10,30,10,10,10,20";
const std::string Jane = "s:S0001|s:Citizen, Jane|s:BSB30120|s:Certificate III in Business|date:2025-02-03|";

// Ends up to 31 December listed, 1 January not, nor a module not in training or without an end;
// the rows by student then enrolment, so one enrolment's two modules are adjacent and give one
// event of two scheduled modules of the policy's one month; the page closes and the file opens.
TEST_P(GenerateRevisedServer, TheModulesDueBeforeTheNewYearAndTheirEvents)
{
    ASSERT_TRUE(opener.ready());
    const int last = due("BSB01", 1, "2025-12-31", "2025-11-01");
    other("update [ModuleEnrolment] set [mark] = 1 where [_identity] = " + std::to_string(last));
    const int adam = due("BSB05", 4, "2025-12-01", "2025-12-01");
    const int overdue = due("BSB02", 1, "2025-12-10");
    due("BSB03", 1, "2026-01-01", "2025-11-01");
    due("BSB04", 1, "2025-11-30", "2025-10-01", CHOICE(ModuleEnrolmentStatus, assessed));
    due("BSB06", 2, "");

    run();
    EXPECT_EQ(errorShown(), "");
    Lines expected = HeadRows;
    expected.push_back("s:S0000|s:Abbot, Adam B|s:BSB30120|s:Certificate III in Business|date:2025-07-01|s:BSB05|"
                       "s:Unit BSB05|n:14|date:2025-12-01|date:2025-12-01");
    expected.push_back(Jane + "s:BSB01|s:Unit BSB01|n:44|date:2025-11-01|date:2025-12-31|s:Not yet competent");
    expected.push_back(Jane + "s:BSB02|s:Unit BSB02|||date:2025-12-10");
    expected.push_back(Widths);
    EXPECT_EQ(firstSheet(written()), expected);
    EXPECT_NE(opener.opened(true).find("/Generated Training Plan Revised.xls"), std::string::npos) << opener.opened();
    EXPECT_EQ(fore(), home.get());

    EXPECT_EQ(events(), (Lines{"1|2025-12-15|trainingPlanRevised|50|50", "4|2025-12-15|trainingPlanRevised|50|50"}));
    const std::string tail =
        "|" + item(CHOICE(ModuleEventType, scheduled)) + "|" + item(CHOICE(ProposedType, months)) + "|1|0|0";
    EXPECT_EQ(scheduled(),
              (Lines{"1|" + std::to_string(last) + tail, "1|" + std::to_string(overdue) + tail,
                     "4|" + std::to_string(adam) + tail}));

    const std::string csv = asCsv(written(), "Generated Training Plan Revised");
    EXPECT_NE(csv.find("Student,Name,Course,Name,Enrolment,Module,Name,Duration,Start,End,Mark"), std::string::npos)
        << csv;
    EXPECT_NE(csv.find("BSB01,Unit BSB01,44,"), std::string::npos) << csv;
}

// Nothing due saves nothing and writes the head rows alone; the policy's months at 3 go into
// every module, and a count the proposed end cannot take keeps the default.
TEST_P(GenerateRevisedServer, NothingDueAndThePolicysMonths)
{
    ASSERT_TRUE(opener.ready());
    due("BSB03", 1, "2026-01-01");
    run();
    Lines expected = HeadRows;
    expected.push_back(Widths);
    EXPECT_EQ(firstSheet(written()), expected);
    EXPECT_EQ(events(), Lines{});

    const struct {
        const char* policy;
        int months;
    } cases[] = {{R"({"generateTrainingPlanRevisedMonths":0})", 1},
                 {R"({"generateTrainingPlanRevisedMonths":100})", 1},
                 {R"({"generateTrainingPlanRevisedMonths":99})", 99},
                 {R"({})", 1},
                 {R"({"generateTrainingPlanRevisedMonths":3})", 3}};
    for (const auto& each : cases) {
        application->takeLoginSettings({{com::String("Policy"), com::String(each.policy)}});
        EXPECT_EQ(Policy::global().generateTrainingPlanRevisedMonths(), each.months) << each.policy;
    }
    const int first = due("BSB01", 1, "2025-12-01");
    const int second = due("BSB02", 1, "2025-11-01");
    run();
    const std::string tail =
        "|" + item(CHOICE(ModuleEventType, scheduled)) + "|" + item(CHOICE(ProposedType, months)) + "|3|0|0";
    EXPECT_EQ(scheduled(), (Lines{"1|" + std::to_string(first) + tail, "1|" + std::to_string(second) + tail}));
}

// An enrolment whose event fails to save has "ERROR" at the end of its own last row; the
// enrolments after it are still generated.
TEST_P(GenerateRevisedServer, AFailingSaveMarksItsOwnEnrolment)
{
    ASSERT_TRUE(opener.ready());
    due("BSB05", 4, "2025-12-01");
    due("BSB01", 1, "2025-12-02");
    const int refused = due("BSB02", 1, "2025-12-03");
    due("BSB07", 2, "2025-12-04");
    other("alter table [ModuleEvent] add constraint [refused] check ([moduleEnrolment] <> " + std::to_string(refused) +
          ");");
    run();
    EXPECT_EQ(errorShown(), "");
    const Lines sheet = firstSheet(written());
    ASSERT_EQ(sheet.size(), HeadRows.size() + 5) << testing::PrintToString(sheet);
    const std::string jane2 = "s:S0001|s:Citizen, Jane|s:BSB30120|s:Certificate III in Business|date:2025-02-04|";
    EXPECT_EQ(Lines(sheet.begin() + 4, sheet.end() - 1),
              (Lines{"s:S0000|s:Abbot, Adam B|s:BSB30120|s:Certificate III in Business|date:2025-07-01|s:BSB05|"
                     "s:Unit BSB05|||date:2025-12-01",
                     Jane + "s:BSB01|s:Unit BSB01|||date:2025-12-02",
                     Jane + "s:BSB02|s:Unit BSB02|||date:2025-12-03||s:ERROR",
                     jane2 + "s:BSB07|s:Unit BSB07|||date:2025-12-04"}));
    EXPECT_EQ(page->thread()->saved(), 2);
    EXPECT_EQ(page->thread()->failed(), 1);
    EXPECT_EQ(events(), (Lines{"2|2025-12-15|trainingPlanRevised|50|50", "4|2025-12-15|trainingPlanRevised|50|50"}));
}

// A read failure: both lines on the error page, no event and no workbook; a stop: no error, no
// workbook, the page gone.
TEST_P(GenerateRevisedServer, AReadFailureAndAStopSaveNoWorkbook)
{
    ASSERT_TRUE(opener.ready());
    due("BSB01", 1, "2025-12-02");
    other("alter table [Module] rename column [name] to [gone];");
    run();
    const Lines shown = linesOf(errorShown());
    ASSERT_GE(shown.size(), 2u) << errorShown();
    EXPECT_EQ(Lines(shown.begin(), shown.begin() + 2),
              (Lines{"Could not generate Training Plan Revised", "Could not load Enrolments"}));
    EXPECT_STREQ(written().cString(), "");
    EXPECT_EQ(events(), Lines{});
    other("alter table [Module] rename column [gone] to [name];");

    std::vector<std::string> sql;
    for (int n = 0; n < 300; ++n) {
        const std::string module = std::to_string(1000 + n);
        sql.push_back(insertSql(schema::table::Module, {{"_identity", module}, {"identifier", "'S" + module + "'"}}) +
                      insertSql(schema::table::ModuleEnrolment,
                                {{"enrolment", std::to_string(1 + n % 2)},
                                 {"module", module},
                                 {"status", item(CHOICE(ModuleEnrolmentStatus, training))},
                                 {"proposedEndDate", "'2025-12-01'"},
                                 {"uuid", "'stop-" + module + "'"}}));
    }
    sendAll(sql);
    page = Page::create();
    show(page);
    page->cancelClicked();
    waitForEveryThread();
    EXPECT_EQ(errorShown(), "");
    EXPECT_EQ(fore(), home.get());
    ASSERT_NE(page->thread(), nullptr);
    EXPECT_STREQ(page->thread()->written().cString(), "");
    EXPECT_EQ(opener.opened(), "");
}

// Cases whose text or drawing is the same on every server: run on one.
class GenerateRevisedMariaDB : public GenerateRevisedServer {};

// The due module enrolments' query as SQL Server and Firebird would read it.
TEST_P(GenerateRevisedMariaDB, TheQueryInTheOtherDialects)
{
    TrainingPlanRevisedGenerateThread::Due query(
        TrainingPlanRevisedGenerateThread::cutoffAfter(calendarOf("2025-12-15")));
    EXPECT_EQ(com::Clock(TrainingPlanRevisedGenerateThread::cutoffAfter(calendarOf("2025-12-15"))).value(),
              clockOf("2026-01-01").value());
    EXPECT_EQ(com::Clock(TrainingPlanRevisedGenerateThread::cutoffAfter(calendarOf("2025-02-28"))).value(),
              clockOf("2025-03-01").value());
    odbc::Command* command = application->queryCommand();
    fabrication::SqlSelect select(false);
    std::uint16_t parameter = 0;
    query.writeSelectText(select, *command, parameter, &query.byStudent, nullptr);
    command->reset();
    const std::string text = select.text().text();
    for (const char* part : {"[ModuleEnrolment]", "[Student]", "[Mark]", "[proposedEndDate]", "order by"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    testsupport::expectSqlServerAndFirebirdText(*command, text);
}

ODBC_ON_BOTH_SERVERS(GenerateRevisedServer);
ODBC_ON_MARIADB(GenerateRevisedMariaDB);

}  // namespace generaterevisedtest
