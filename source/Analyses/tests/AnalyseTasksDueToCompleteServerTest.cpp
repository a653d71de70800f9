// The tasks due to complete on MariaDB and PostgreSQL, each page's rows against hand-written SQL
// of the rule (the cross join of the tasks, the record date on or after the introduction, NOT
// EXISTS of a done task through the record's events): the pre-enrolment page's statuses, dates
// and recorded pre-tasks, and its workbook in student-identifier order; the enrolment page's
// statuses by process, a chosen task of another process, archived tasks, and the completion
// column's fall-back to the latest proposed module end.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Analyses/AnalyseTasksDueToCompletePages.h"
#include "AnalysesTestSupport.h"
#include "SpreadsheetTestSupport.h"
#include "schema/ModelOfChoiceItem.h"

using namespace analysestest;

namespace tasksduetest {

using PrePage = AnalysePreTasksDueToCompletePage;
using Page = AnalyseTasksDueToCompletePage;

class TasksDueServer : public AnalysesServerTest {
protected:
    void SetUp() override
    {
        AnalysesServerTest::SetUp();
        if (HasFatalFailure())
            return;
        courseId = course("C1", "Certificate One");
    }
    void TearDown() override
    {
        shownPre.clear();
        shown.clear();
        AnalysesServerTest::TearDown();
    }
    static std::string day(const std::string& date) { return date.empty() ? "null" : "'" + date + "'"; }
    int preTask(const std::string& name, const std::string& introduced)
    {
        return insert(schema::table::PreTask, {{"name", text(name)}, {"introductionDate", day(introduced)}});
    }
    int task(const std::string& name, const std::string& introduced, const framework::ModelOfChoiceItem* ofProcess)
    {
        return insert(schema::table::Task,
                      {{"name", text(name)}, {"introductionDate", day(introduced)}, {"process", item(ofProcess)}});
    }
    int preEnrolment(const std::string& identifier, const framework::ModelOfChoiceItem* status,
                     const std::string& start)
    {
        return insert(schema::table::PreEnrolment,
                      {{"student", id(student(identifier, "Pre" + identifier, "Ann"))},
                       {"course", id(courseId)},
                       {"status", item(status)},
                       {"startDate", day(start)}});
    }
    void recordPreTask(int ofPreEnrolment, int ofTask)
    {
        const int event = insert(schema::table::PreEvent, {{"enrolment", id(ofPreEnrolment)}});
        insert(schema::table::PreEventTask, {{"event", id(event)}, {"task", id(ofTask)}});
    }
    void recordTask(int ofEnrolment, int ofTask)
    {
        const int event = insert(schema::table::Event,
                                 {{"enrolment", id(ofEnrolment)},
                                  {"type", item(schema::item::EventType_taskComplete)},
                                  {"date", "'2019-06-01'"}});
        insert(schema::table::EventTask, {{"event", id(event)}, {"task", id(ofTask)}});
    }
    // Record and task of every row the page's rule lists, in identity order.
    template <class P>
    Lines listed(P& page)
    {
        typename P::Due due;
        page.applyCriteria(due);
        due.selectSorted(&due.byIdentifier);
        fabrication::QueryClosing closing(due);
        Lines found;
        while (due.fetch())
            found.push_back(std::to_string(due.identity()) + "|" + std::to_string(due.task.identity()));
        std::sort(found.begin(), found.end());
        return found;
    }
    Lines sortedRows(const std::string& sql)
    {
        Lines found = rows(sql);
        std::sort(found.begin(), found.end());
        return found;
    }

    int courseId = 0;
    com::Retained<PrePage> shownPre;
    com::Retained<Page> shown;
};

// Pre-enrolments: a started one against the pre-tasks introduced on or before its start and not
// recorded on a pre-event of it; finished and cancelled ones never (the schema holds both dates,
// so neither is ever empty). The chosen pre-task narrows the join. The workbook every row by identifier.
TEST_P(TasksDueServer, PreEnrolmentsAgainstTheirOpenPreTasks)
{
    using namespace schema::item;
    const int before = preTask("Before", "2019-01-01"), sameDay = preTask("Same day", "2019-05-01");
    const int recorded = preTask("Recorded", "2019-02-01");
    preTask("Later", "2019-06-01");
    const int started = preEnrolment("S1", PreEnrolmentStatus_started, "2019-05-01");
    const int other = preEnrolment("S0", PreEnrolmentStatus_started, "2019-07-01");
    preEnrolment("S2", PreEnrolmentStatus_finished, "2019-05-01");
    preEnrolment("S3", PreEnrolmentStatus_cancelled, "2019-05-01");
    recordPreTask(started, recorded);
    shownPre = PrePage::create();
    show(shownPre);
    const std::string rule = "select [p].[_identity], [t].[_identity] from [PreEnrolment] [p] cross join [PreTask] [t] "
                             "where [p].[status] = " +
        item(PreEnrolmentStatus_started) +
        " and [p].[startDate] >= [t].[introductionDate] and not exists (select 1 from [PreEvent] [e] "
        "join [PreEventTask] [et] on [et].[event] = [e].[_identity] where [e].[enrolment] = [p].[_identity] "
        "and [et].[task] = [t].[_identity])";
    const Lines all = listed(*shownPre);
    EXPECT_EQ(all, sortedRows(rule));
    EXPECT_EQ(all.size(), 2u + 4u);
    EXPECT_NE(std::find(all.begin(), all.end(), id(started) + "|" + id(sameDay)), all.end());
    EXPECT_NE(std::find(all.begin(), all.end(), id(started) + "|" + id(before)), all.end());
    EXPECT_EQ(std::find(all.begin(), all.end(), id(started) + "|" + id(recorded)), all.end());
    ASSERT_TRUE(shownPre->search.preTask.loadReferred(sameDay));
    EXPECT_EQ(listed(*shownPre), sortedRows(rule + " and [t].[_identity] = " + id(sameDay)));

    // The workbook of the chosen pre-task: its row, then every row by identifier.
    file::Path written;
    shownPre->writeWorkbook(written);
    const std::string read =
        spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows +
                                    spreadsheettest::xlrdFirstSheetWidths,
                                written.cString());
    EXPECT_EQ(linesOf(read),
              (Lines{"sheet:Pre-Enrolment Tasks due to Comp", "bold:s:Pre-Enrolment Tasks due to Complete",
                     "|bold:s:Pre-Enrolment Task:|s:Same day", "|bold:s:Printed:|date:2019-11-20", "",
                     "bold:s:Identifier|bold:s:Student|bold:s:Status|bold:s:Start Date|bold:s:Course|bold:s:Task|"
                     "bold:s:Introduction",
                     "s:S0|s:PreS0, Ann|s:Started|date:2019-07-01|s:C1|s:Same day|date:2019-05-01",
                     "s:S1|s:PreS1, Ann|s:Started|date:2019-05-01|s:C1|s:Same day|date:2019-05-01",
                     "widths:10,30,10,10,10,30,10"}))
        << read;
    (void)other;
}

// Enrolments: by process, the statuses the process lists; a chosen task of another process for
// the statuses of the chosen one; archived tasks never; the completion column the proposed
// completion, else the latest proposed end of the module enrolments proposed or in training.
TEST_P(TasksDueServer, EnrolmentsByProcessAgainstTheirOpenTasks)
{
    using namespace schema::item;
    const int enrolTask = task("Welcome", "2019-01-01", Process_enrolment);
    const int startTask = task("Kick-off", "2019-01-01", Process_commencement);
    const int archived = task("Old", "2019-01-01", Process_enrolment);
    other("update [Task] set [_archived] = '2019-02-01 00:00:00' where [_identity] = " + id(archived));
    const framework::ModelOfChoiceItem* statuses[] = {
        EnrolmentStatus_enrolled, EnrolmentStatus_training, EnrolmentStatus_completedSuccessfully,
        EnrolmentStatus_completedUnsuccessfully, EnrolmentStatus_cancelled};
    std::vector<int> enrolments;
    for (const framework::ModelOfChoiceItem* status : statuses)
        enrolments.push_back(
            enrolment(status,
                      {{"student", id(student("E" + std::to_string(enrolments.size()), "Enrolled", "Ann"))},
                       {"course", id(courseId)},
                       {"enrolmentDate", "'2019-03-01'"}}));
    // The one in training has done its welcome.
    recordTask(enrolments[1], enrolTask);
    shown = Page::create();
    show(shown);
    auto rule = [&](const std::string& tasks, const std::string& status) {
        return "select [e].[_identity], [t].[_identity] from [Enrolment] [e] cross join [Task] [t] "
               "where [e].[enrolmentDate] >= [t].[introductionDate] and [t].[_archived] is null and " +
            tasks + " and [e].[status] " + status +
            " and not exists (select 1 from [Event] [v] join [EventTask] [vt] on [vt].[event] = [v].[_identity] "
            "where [v].[enrolment] = [e].[_identity] and [vt].[task] = [t].[_identity])";
    };
    const struct {
        const framework::ModelOfChoiceItem* process;
        std::string status;
        std::size_t rows;
    } cases[] = {
        {Process_enrolment, "in (" + item(EnrolmentStatus_enrolled) + ", " + item(EnrolmentStatus_training) + ")", 1},
        {Process_commencement, "= " + item(EnrolmentStatus_training), 1},
        {Process_successfulCompletion, "= " + item(EnrolmentStatus_completedSuccessfully), 0},
        {Process_unsuccessfulCompletion, "= " + item(EnrolmentStatus_completedUnsuccessfully), 0},
        {Process_cancellation, "= " + item(EnrolmentStatus_cancelled), 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(item(each.process));
        shown->search.process.setItem(const_cast<framework::ModelOfChoiceItem*>(each.process));
        const Lines rows = listed(*shown);
        EXPECT_EQ(rows, sortedRows(rule("[t].[process] = " + item(each.process), each.status)));
        EXPECT_EQ(rows.size(), each.rows);
    }
    // The commencement task chosen while the process is the enrolment's: listed for enrolled and
    // training.
    shown->search.process.setItem(Process_enrolment);
    ASSERT_TRUE(shown->search.task.loadReferred(startTask));
    const Lines chosen = listed(*shown);
    EXPECT_EQ(chosen,
              sortedRows(rule("[t].[_identity] = " + id(startTask),
                              "in (" + item(EnrolmentStatus_enrolled) + ", " + item(EnrolmentStatus_training) + ")")));
    EXPECT_EQ(chosen.size(), 2u);

    // The completion column: the proposed completion, else the latest proposed end of the module
    // enrolments proposed or in training.
    shown->search.task.setNull();
    other("delete from [EventTask]");
    moduleEnrolment(enrolments[0], ModuleEnrolmentStatus_proposed, {{"proposedEndDate", "'2019-09-01'"}});
    moduleEnrolment(enrolments[0], ModuleEnrolmentStatus_training, {{"proposedEndDate", "'2019-10-01'"}});
    moduleEnrolment(enrolments[0], ModuleEnrolmentStatus_assessed, {{"proposedEndDate", "'2019-12-01'"}});
    other("update [Enrolment] set [proposedCompletionDate] = '2019-08-15' where [_identity] = " + id(enrolments[1]));
    shown->refresh();
    pump();
    const Lines grid = viewtest::gridRows(shown->grid.grid());
    std::string all;
    for (const std::string& line : grid)
        all += line + "\n";
    EXPECT_NE(all.find("|01/03/2019|01/10/2019|"), std::string::npos) << all;
    EXPECT_NE(all.find("|01/03/2019|15/08/2019|"), std::string::npos) << all;
}

// The count of the enrolment page (applicable pairs from enrolments counted by date, less the done
// pairs the events name) against the count of the rows' rule for every process, a chosen task
// of another process, a chosen archived task and no process at all. The fixture holds what the
// two shapes could part on: a task introduced after some enrolments and recorded by one of them
// anyway, the same task recorded twice by one enrolment, an archived task recorded, an enrolment
// older than every task that recorded one, and a done task of an enrolment of a status the
// process does not list.
TEST_P(TasksDueServer, EnrolmentCountEqualsTheRowsRule)
{
    using namespace schema::item;
    const int welcome = task("Welcome", "2019-01-01", Process_enrolment);
    const int later = task("Later", "2019-04-01", Process_enrolment);
    const int archived = task("Old", "2019-01-01", Process_enrolment);
    other("update [Task] set [_archived] = '2019-02-01 00:00:00' where [_identity] = " + id(archived));
    const int kickOff = task("Kick-off", "2019-01-01", Process_commencement);
    task("Done", "2018-01-01", Process_successfulCompletion);
    const struct {
        const framework::ModelOfChoiceItem* status;
        std::string date;
    } enrolled[] = {
        {EnrolmentStatus_enrolled, "2019-03-01"},
        {EnrolmentStatus_training, "2019-04-01"},
        {EnrolmentStatus_training, "2019-05-01"},
        {EnrolmentStatus_enrolled, "2018-12-01"},
        {EnrolmentStatus_completedSuccessfully, "2019-05-01"},
        {EnrolmentStatus_cancelled, "2019-03-01"},
    };
    std::vector<int> enrolments;
    for (const auto& each : enrolled)
        enrolments.push_back(
            enrolment(each.status,
                      {{"student", id(student("C" + std::to_string(enrolments.size()), "Counted", "Ann"))},
                       {"course", id(courseId)},
                       {"enrolmentDate", day(each.date)}}));
    recordTask(enrolments[0], later);  // not yet introduced on its date
    recordTask(enrolments[1], welcome);
    recordTask(enrolments[1], welcome);
    recordTask(enrolments[2], archived);
    recordTask(enrolments[2], kickOff);
    recordTask(enrolments[3], welcome);
    recordTask(enrolments[4], welcome);
    recordTask(enrolments[2], later);
    shown = Page::create();
    show(shown);
    auto counted = [&](const std::string& tasks, const std::string& status) {
        const Lines answer =
            rows("select count(*) from [Enrolment] [e] cross join [Task] [t] where [e].[enrolmentDate] >= "
                 "[t].[introductionDate] and [t].[_archived] is null" +
                 tasks + status +
                 " and not exists (select 1 from [Event] [v] join [EventTask] [vt] on [vt].[event] = [v].[_identity] "
                 "where [v].[enrolment] = [e].[_identity] and [vt].[task] = [t].[_identity])");
        return answer.empty() ? -1 : std::stoi(answer.front());
    };
    auto pageCount = [&] {
        Page::Due due;
        shown->applyCriteria(due);
        return due.count();
    };
    auto in = [](const framework::ModelOfChoiceItem* a, const framework::ModelOfChoiceItem* b) {
        return " and [e].[status] in (" + item(a) + ", " + item(b) + ")";
    };
    auto is = [](const framework::ModelOfChoiceItem* a) { return " and [e].[status] = " + item(a); };
    const struct {
        const framework::ModelOfChoiceItem* process;
        int chosen;
        std::string tasks;
        std::string status;
        int rows;
    } cases[] = {
        {Process_enrolment, 0, " and [t].[process] = " + item(Process_enrolment),
         in(EnrolmentStatus_enrolled, EnrolmentStatus_training), 3},
        {Process_commencement, 0, " and [t].[process] = " + item(Process_commencement), is(EnrolmentStatus_training),
         1},
        {Process_successfulCompletion, 0, " and [t].[process] = " + item(Process_successfulCompletion),
         is(EnrolmentStatus_completedSuccessfully), 1},
        {Process_unsuccessfulCompletion, 0, " and [t].[process] = " + item(Process_unsuccessfulCompletion),
         is(EnrolmentStatus_completedUnsuccessfully), 0},
        {Process_cancellation, 0, " and [t].[process] = " + item(Process_cancellation), is(EnrolmentStatus_cancelled),
         0},
        {Process_enrolment, kickOff, " and [t].[_identity] = " + id(kickOff),
         in(EnrolmentStatus_enrolled, EnrolmentStatus_training), 2},
        {Process_enrolment, archived, " and [t].[_identity] = " + id(archived),
         in(EnrolmentStatus_enrolled, EnrolmentStatus_training), 0},
        {nullptr, welcome, " and [t].[_identity] = " + id(welcome), "", 3},
        {nullptr, 0, " and 1 = 0", "", 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE((each.process ? item(each.process) : std::string("no process")) + " task " + id(each.chosen));
        shown->search.process.setItem(const_cast<framework::ModelOfChoiceItem*>(each.process));
        if (each.chosen != 0)
            ASSERT_TRUE(shown->search.task.loadReferred(each.chosen));
        else
            shown->search.task.setNull();
        const int expected = counted(each.tasks, each.status);
        EXPECT_EQ(pageCount(), expected);
        EXPECT_EQ(expected, int(listed(*shown).size()));
        EXPECT_EQ(expected, each.rows);
    }
}

// The count of the pre-enrolment page (applicable pairs from the started pre-enrolments counted by
// start date, less the done pairs the pre-events name) against the count of the rows' rule, with
// and without a chosen pre-task and trainer. The fixture holds a pre-task recorded before its
// introduction, one recorded twice by one pre-enrolment, and a finished pre-enrolment that
// recorded one.
TEST_P(TasksDueServer, PreEnrolmentCountEqualsTheRowsRule)
{
    using namespace schema::item;
    const int before = preTask("Before", "2019-01-01"), later = preTask("Later", "2019-04-01");
    const int you = trainer("Trainer", "You"), them = trainer("Trainer", "Them");
    const struct {
        const framework::ModelOfChoiceItem* status;
        std::string start;
        int trainer;
    } given[] = {
        {PreEnrolmentStatus_started, "2019-03-01", you},  {PreEnrolmentStatus_started, "2019-04-01", you},
        {PreEnrolmentStatus_started, "2019-05-01", them}, {PreEnrolmentStatus_started, "2018-12-01", them},
        {PreEnrolmentStatus_finished, "2019-05-01", you},
    };
    std::vector<int> records;
    for (const auto& each : given) {
        records.push_back(preEnrolment("R" + std::to_string(records.size()), each.status, each.start));
        other("update [PreEnrolment] set [trainer] = " + id(each.trainer) +
              " where [_identity] = " + id(records.back()));
    }
    recordPreTask(records[0], later);  // not yet introduced on its start
    recordPreTask(records[1], before);
    recordPreTask(records[1], before);
    recordPreTask(records[2], later);
    recordPreTask(records[3], before);
    recordPreTask(records[4], before);
    shownPre = PrePage::create();
    show(shownPre);
    auto counted = [&](const std::string& conditions) {
        const Lines answer =
            rows("select count(*) from [PreEnrolment] [p] cross join [PreTask] [t] where [p].[status] = " +
                 item(PreEnrolmentStatus_started) + " and [p].[startDate] >= [t].[introductionDate]" + conditions +
                 " and not exists (select 1 from [PreEvent] [e] join [PreEventTask] [et] on [et].[event] = "
                 "[e].[_identity] where [e].[enrolment] = [p].[_identity] and [et].[task] = [t].[_identity])");
        return answer.empty() ? -1 : std::stoi(answer.front());
    };
    const struct {
        int task, trainer;
        int rows;
    } cases[] = {{0, 0, 3}, {before, 0, 2}, {later, 0, 1}, {0, you, 2}, {before, them, 1}, {later, you, 1}};
    for (const auto& each : cases) {
        SCOPED_TRACE("pre-task " + id(each.task) + " trainer " + id(each.trainer));
        if (each.task != 0)
            ASSERT_TRUE(shownPre->search.preTask.loadReferred(each.task));
        else
            shownPre->search.preTask.setNull();
        if (each.trainer != 0)
            ASSERT_TRUE(shownPre->search.trainer.loadReferred(each.trainer));
        else
            shownPre->search.trainer.setNull();
        std::string conditions;
        if (each.task != 0)
            conditions += " and [t].[_identity] = " + id(each.task);
        if (each.trainer != 0)
            conditions += " and [p].[trainer] = " + id(each.trainer);
        PrePage::Due due;
        shownPre->applyCriteria(due);
        const int expected = counted(conditions);
        EXPECT_EQ(due.count(), expected);
        EXPECT_EQ(expected, int(listed(*shownPre).size()));
        EXPECT_EQ(expected, each.rows);
    }
}

// Pages of the enrolment grid in its default order (commencement, names, identifier, then the
// task) read one after the other give the rule's rows in that order, each once, for pages of one,
// two and three rows. The first records in that order have done every task, and one of an
// unlisted status stands among them: MariaDB's page first sorts the
// records of the listed statuses and tests the rule on as many as the page needs, so its first
// pages find too few with a row there and choose among every record; the later ones find all.
TEST_P(TasksDueServer, PagesFollowTheRulesOrderAcrossTheirEdges)
{
    using namespace schema::item;
    const int welcome = task("Welcome", "2019-01-01", Process_enrolment);
    const int induction = task("Induction", "2019-02-01", Process_enrolment);
    const struct {
        const framework::ModelOfChoiceItem* status;
        std::string date, commencement, surname;
        bool done;
    } enrolled[] = {
        {EnrolmentStatus_training, "2019-03-01", "", "Done", true},
        {EnrolmentStatus_training, "2019-03-02", "", "Done", true},
        {EnrolmentStatus_enrolled, "2019-03-03", "", "Done", true},
        {EnrolmentStatus_training, "2019-03-04", "", "Done", true},
        {EnrolmentStatus_training, "2019-03-05", "", "Done", true},
        {EnrolmentStatus_completedSuccessfully, "2019-03-02", "", "Completed", false},
        {EnrolmentStatus_enrolled, "2019-03-10", "", "Both", false},
        {EnrolmentStatus_enrolled, "2019-01-15", "2019-03-20", "Welcome", false},  // before the induction
        {EnrolmentStatus_training, "2019-03-10", "", "Another", false},
        {EnrolmentStatus_training, "2019-04-01", "", "Induction", false},
    };
    std::vector<int> enrolments;
    for (const auto& each : enrolled) {
        enrolments.push_back(
            enrolment(each.status,
                      {{"student", id(student("P" + std::to_string(enrolments.size()), each.surname, "Ann"))},
                       {"course", id(courseId)},
                       {"enrolmentDate", day(each.date)},
                       {"proposedCommencementDate", day(each.commencement)}}));
        if (each.done) {
            recordTask(enrolments.back(), welcome);
            recordTask(enrolments.back(), induction);
        }
    }
    recordTask(enrolments[9], welcome);
    shown = Page::create();
    show(shown);
    const Lines expected = rows(
        "select [e].[_identity], [t].[_identity] from [Enrolment] [e] "
        "join [Student] [s] on [s].[_identity] = [e].[student] join [Person] [p] on [p].[_identity] = [s].[person] "
        "cross join [Task] [t] where [e].[enrolmentDate] >= [t].[introductionDate] and [t].[_archived] is null "
        "and [t].[process] = " +
        item(Process_enrolment) + " and [e].[status] in (" + item(EnrolmentStatus_enrolled) + ", " +
        item(EnrolmentStatus_training) +
        ") and not exists (select 1 from [Event] [v] join [EventTask] [vt] on [vt].[event] = [v].[_identity] "
        "where [v].[enrolment] = [e].[_identity] and [vt].[task] = [t].[_identity]) "
        "order by coalesce([e].[proposedCommencementDate], [e].[enrolmentDate]), [p].[surname], "
        "[p].[givenName], [p].[middleNames], [s].[identifier], [e].[_identity], [t].[_identity]");
    ASSERT_EQ(expected.size(), 6u);
    for (int size = 1; size <= 3; ++size) {
        SCOPED_TRACE("pages of " + std::to_string(size));
        Lines paged;
        for (int skip = 0; skip <= int(expected.size()); skip += size) {
            Page::Due due;
            shown->applyCriteria(due);
            due.selectSorted(&due.byCommencement, size, skip);
            fabrication::QueryClosing closing(due);
            int read = 0;
            while (due.fetch()) {
                paged.push_back(std::to_string(due.identity()) + "|" + std::to_string(due.task.identity()));
                ++read;
            }
            EXPECT_LE(read, size);
        }
        EXPECT_EQ(paged, expected);
    }
}

ODBC_ON_BOTH_SERVERS(TasksDueServer);

}  // namespace tasksduetest
