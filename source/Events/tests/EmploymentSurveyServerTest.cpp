// The Queensland employment survey on MariaDB and PostgreSQL: the four answers through the event
// editor and the view's part, and the outcomes workbook as xlrd and LibreOffice read it, its
// counts against hand-written SQL over random surveys, its failures, a stop, and its query as
// SQL Server and Firebird read it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "DialectText.h"
#include "EventReportsTestSupport.h"
#include "Events/EditEventEmploymentSurvey.h"
#include "Events/QueenslandEmploymentSurveyOutcomesPage.h"
#include "platform/Files.h"
#include "records/SqlSelect.h"
#include "schema/Localize.h"
#include "schema/ModelOfTableChoice.h"
#include "toolkit/qvLightbox.h"

namespace surveytest {

using namespace eventreportstest;
using Page = QueenslandEmploymentSurveyOutcomesPage;
using Thread = QueenslandEmploymentSurveyOutcomesThread;
// The answers of a survey by item name: 3 is "answer3" (the schema requires all four).
using Answers = std::array<int, 4>;

// The schema's columns: each test's application makes them anew.
std::array<framework::ModelOfTableChoice*, 4> questionColumns()
{
    return {schema::column::QueenslandEmploymentSurvey_question1, schema::column::QueenslandEmploymentSurvey_question2,
            schema::column::QueenslandEmploymentSurvey_question3, schema::column::QueenslandEmploymentSurvey_question4};
}

// The item "answer<n>" of the question's choice (0 to 3).
framework::ModelOfChoiceItem* answerItem(int question, int n)
{
    framework::ModelOfChoiceItem* found = nullptr;
    questionColumns()[question]->choice()->findItemByName(found,
                                                          com::Atom::intern(("answer" + std::to_string(n)).c_str()));
    return found;
}

std::string answerSql(int question, int n) { return std::to_string(answerItem(question, n)->identity()); }

// Enrolment 1 and 2 of BSB30120 (the view tests' course), 4 of "ABC10" and 5 of "abc": byte order
// puts the lower-case code last.
class EmploymentSurveyServer : public EventReportServer {
protected:
    void SetUp() override
    {
        EventReportServer::SetUp();
        if (HasFatalFailure())
            return;
        std::string sql;
        for (const auto& [identity, code, name] : {std::tuple{2, "ABC10", "Alpha"}, std::tuple{3, "abc", "Gamma"}}) {
            sql += insertSql(schema::table::Course,
                             {{"_identity", std::to_string(identity)},
                              {"identifier", std::string("'") + code + "'"},
                              {"name", std::string("'") + name + "'"}});
            sql += insertSql(schema::table::Enrolment,
                             {{"_identity", std::to_string(identity + 2)},
                              {"student", "1"},
                              {"course", std::to_string(identity)},
                              {"reportTo", "1"},
                              {"enrolmentDate", "'2025-01-10'"}});
        }
        other(sql);
    }
    void TearDown() override
    {
        report.clear();
        EventReportServer::TearDown();
    }

    // The survey row of a new event of the type, dated so, for the enrolment.
    std::string surveySql(int event, const std::string& date, int enrolment, const Answers& answers,
                          framework::ModelOfChoiceItem* type = CHOICE(EventType, queenslandEmploymentSurvey))
    {
        std::string sql = insertSql(schema::table::Event,
                                    {{"_identity", std::to_string(event)},
                                     {"type", item(type)},
                                     {"enrolment", std::to_string(enrolment)},
                                     {"date", "'" + date + "'"}});
        std::vector<std::pair<std::string, std::string>> values{{"event", std::to_string(event)}};
        for (int question = 0; question < 4; ++question)
            values.emplace_back("question" + std::to_string(question + 1), answerSql(question, answers[question]));
        return sql + insertSql(schema::table::QueenslandEmploymentSurvey, std::move(values));
    }
    // The page with the range given, printed and its run waited for.
    void run(const std::string& from, const std::string& thru)
    {
        report = Page::create();
        show(report);
        report->fromEntry.setDate(calendarOf(from));
        report->thruEntry.setDate(calendarOf(thru));
        report->printClicked();
        pump();
        waitForThread();
    }
    file::Path written() const { return report->thread() ? report->thread()->written() : file::Path(); }
    com::Retained<Page> report;
};

// The four answers saved in the event's survey row and read back; a change updates that one row;
// the form asks each question in the choice's words and refuses a survey without its answers; the
// view shows no answers.
TEST_P(EmploymentSurveyServer, TheFourAnswersRoundTripThroughTheEditor)
{
    EditEventPage& added = openNew(CHOICE(EventType, queenslandEmploymentSurvey));
    auto* survey = dynamic_cast<EditEventDelegate_queenslandEmploymentSurvey*>(added.delegate());
    ASSERT_NE(survey, nullptr) << form();
    const std::string shown = form();
    for (const char* text :
         {"Questions", "Which best describes your motivation for undertaking your training", "Question 1. Motivation",
          "Which best describes your assessment of the quality", "Question 2. Quality",
          "Did you complete your training", "Question 3. Completion",
          "Which best describes the impact of your training on your current employment", "Question 4. Impact"})
        EXPECT_NE(shown.find(text), std::string::npos) << text << "\n" << shown;
    EXPECT_LT(shown.find("Question 1. Motivation"), shown.find("Did you complete your training")) << shown;

    EXPECT_FALSE(editor->save()) << form();
    const Answers chosen{2, 3, 5, 6};
    for (int question = 0; question < 4; ++question)
        survey->answerEntries[question].setChoice(answerItem(question, chosen[question]));
    ASSERT_TRUE(editor->save()) << attention() << form();
    const std::string event = std::to_string(editor->record.identity());
    const std::string select =
        "select [question1], [question2], [question3], [question4] from [QueenslandEmploymentSurvey] where [event] = " +
        event;
    auto stored = [&](const Answers& answers) {
        std::string line;
        for (int question = 0; question < 4; ++question)
            line += (question ? "|" : "") + answerSql(question, answers[question]);
        return Lines{line};
    };
    EXPECT_EQ(rows(select), stored(chosen));

    open(std::stoi(event));
    fabrication::ChoiceValue* answers[] = {
        &editor->record.employmentSurvey.question1, &editor->record.employmentSurvey.question2,
        &editor->record.employmentSurvey.question3, &editor->record.employmentSurvey.question4};
    for (int question = 0; question < 4; ++question)
        EXPECT_EQ(answers[question]->item(), answerItem(question, chosen[question])) << question;
    auto* again = dynamic_cast<EditEventDelegate_queenslandEmploymentSurvey*>(editor->delegate());
    ASSERT_NE(again, nullptr);
    again->answerEntries[2].setChoice(answerItem(2, 1));
    again->answerEntries[3].setChoice(answerItem(3, 4));
    ASSERT_TRUE(editor->save()) << attention() << form();
    EXPECT_EQ(rows(select), stored({2, 3, 1, 4}));

    view(std::stoi(event));
    std::string viewed;
    for (const std::string& line : body())
        viewed += line + "\n";
    EXPECT_NE(viewed.find("Queensland Employment Survey"), std::string::npos) << viewed;
    EXPECT_EQ(viewed.find("Question"), std::string::npos) << viewed;
}

// Courses numbered in the byte order of their codes whatever order their surveys come in; both
// ends of the range counted, a day outside and another type's survey row not; an enrolment
// surveyed twice is one student; the file opened.
// With no survey in the range: the head rows, no course, the questions' rows with their captions.
TEST_P(EmploymentSurveyServer, TheWorkbookAsXlrdAndLibreOfficeReadIt)
{
    ASSERT_TRUE(opener.ready());
    std::string sql;
    sql += surveySql(101, "2025-05-01", 5, {1, 2, 1, 6});
    sql += surveySql(102, "2025-05-31", 1, {4, 1, 3, 1});
    sql += surveySql(103, "2025-05-10", 1, {4, 1, 5, 2});
    sql += surveySql(104, "2025-05-12", 2, {2, 3, 1, 1});
    sql += surveySql(105, "2025-05-20", 4, {1, 1, 1, 1});
    sql += surveySql(106, "2025-04-30", 4, {3, 3, 3, 3});
    sql += surveySql(107, "2025-06-01", 4, {3, 3, 3, 3});
    sql += surveySql(108, "2025-05-15", 4, {3, 3, 3, 3}, CHOICE(EventType, comment));
    other(sql);

    run("2025-05-01", "2025-05-31");
    EXPECT_EQ(errorShown(), "");
    const Lines expected{
        "sheet:Queensland Employment Survey Ou",
        "bold:s:Queensland Employment Survey Outcomes",
        "bold:s:As at:|date:2025-06-15",
        "bold:s:From:|date:2025-05-01",
        "bold:s:Thru:|date:2025-05-31",
        "",
        "||bold:s:Qual 1|bold:s:Qual 2|bold:s:Qual 3",
        "bold:s:Qualification code||s:ABC10|s:BSB30120|s:abc",
        "bold:s:Qualification description||s:Alpha|s:Certificate III in Business|s:Gamma",
        "bold:s:Number of students enrolled||n:1|n:2|n:1",
        "bold:s:Question 1. Motivation|s:To help me find a job|n:1|n:0|n:1",
        "bold:s:Question 1. Motivation|s:To support my current career and improve my chances for promotion|n:0|n:1|n:0",
        "bold:s:Question 1. Motivation|s:To help me change careers|n:0|n:0|n:0",
        "bold:s:Question 1. Motivation|s:General interest|n:0|n:2|n:0",
        "bold:s:Question 2. Quality|s:Very satisfied with the overall quality of the training|n:1|n:2|n:0",
        "bold:s:Question 2. Quality|s:Somewhat satisfied with the overall quality of the training|n:0|n:0|n:1",
        "bold:s:Question 2. Quality|s:Somewhat dissatisfied with the overall quality of the training|n:0|n:1|n:0",
        "bold:s:Question 2. Quality|s:Very dissatisfied with the overall quality of the training|n:0|n:0|n:0",
        "bold:s:Question 3. Completion|s:Yes|n:1|n:1|n:1",
        "bold:s:Question 3. Completion|s:No - Change in interests / personal circumstances|n:0|n:0|n:0",
        "bold:s:Question 3. Completion|s:No - Unable to meet requirements of qualification / course|n:0|n:1|n:0",
        "bold:s:Question 3. Completion|s:No - Found the training experience to be unsuitable|n:0|n:0|n:0",
        "bold:s:Question 3. Completion|s:No - Other|n:0|n:1|n:0",
        "bold:s:Question 4. Impact|s:Not employed before training, employed after training|n:1|n:2|n:0",
        "bold:s:Question 4. Impact|s:Not employed before training, not employed after training|n:0|n:1|n:0",
        "bold:s:Question 4. Impact|s:Underemployed / employed before training, improved job outcome after "
        "training|n:0|n:0|n:0",
        "bold:s:Question 4. Impact|s:Underemployed / employed before training, no improvement in job outcome after "
        "training|n:0|n:0|n:0",
        "bold:s:Question 4. Impact|s:Planning to or currently undertaking study with a university|n:0|n:0|n:0",
        "bold:s:Question 4. Impact|s:Employed in an apprenticeship / traineeship|n:0|n:0|n:1",
        "widths:20,20,20,20,20",
    };
    EXPECT_EQ(firstSheet(written()), expected);
    EXPECT_NE(opener.opened(true).find("/Queensland Employment Survey Outcomes.xls"), std::string::npos)
        << opener.opened();
    EXPECT_FALSE(report->running());
    EXPECT_EQ(fore(), report.get());

    const std::string csv = asCsv(written(), "Queensland Employment Survey Outcomes");
    EXPECT_NE(csv.find(",,Qual 1,Qual 2,Qual 3"), std::string::npos) << csv;
    EXPECT_NE(csv.find("Qualification code,,ABC10,BSB30120,abc"), std::string::npos) << csv;
    EXPECT_NE(csv.find("Number of students enrolled,,1,2,1"), std::string::npos) << csv;

    run("2024-01-01", "2024-01-31");
    const Lines empty = firstSheet(written());
    ASSERT_GE(empty.size(), 7u);
    EXPECT_EQ(Lines(empty.begin() + 6, empty.begin() + 11),
              (Lines{"", "bold:s:Qualification code", "bold:s:Qualification description",
                     "bold:s:Number of students enrolled", "bold:s:Question 1. Motivation|s:To help me find a job"}));
    EXPECT_EQ(empty.back(), "widths:20,20");
    // Ten head rows, the 19 answers of the four questions, the widths.
    EXPECT_EQ(empty.size(), 10u + 19 + 1);
}

// Random surveys (fixed seed) over three courses: the courses in code order, their students and
// every answer's count as grouped statements count them, both ends of the range included.
TEST_P(EmploymentSurveyServer, TheCountsAreThoseOfHandWrittenSql)
{
    ASSERT_TRUE(opener.ready());
    std::mt19937 random(20250501);
    const int items[] = {4, 4, 5, 6};
    const int enrolments[] = {1, 2, 3, 4, 5};
    std::vector<std::string> sql;
    for (int n = 0; n < 150; ++n) {
        com::Clock date = clockOf("2025-04-25");
        date.addDays(int(random() % 45));
        com::Calendar day;
        day.setClock(date);
        char text[32];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
        Answers answers{};
        for (int question = 0; question < 4; ++question)
            answers[question] = 1 + int(random() % items[question]);
        sql.push_back(surveySql(200 + n, text, enrolments[random() % 5], answers));
    }
    sendAll(sql);
    run("2025-05-01", "2025-05-31");
    ASSERT_NE(report->thread(), nullptr);
    EXPECT_EQ(errorShown(), "");

    const std::string from = " from [QueenslandEmploymentSurvey] S join [Event] E on E.[_identity] = S.[event] "
                             "join [Enrolment] N on N.[_identity] = E.[enrolment] "
                             "join [Course] C on C.[_identity] = N.[course] "
                             "where E.[type] = " +
        item(CHOICE(EventType, queenslandEmploymentSurvey)) +
        " and E.[date] >= '2025-05-01' and E.[date] <= '2025-05-31' ";
    Lines students = rows("select C.[identifier], count(distinct E.[enrolment])" + from + "group by C.[identifier]");
    Lines answered;
    for (int question = 1; question <= 4; ++question) {
        const std::string column = "S.[question" + std::to_string(question) + "]";
        for (const std::string& line : rows("select C.[identifier], " + std::to_string(question) + ", " + column +
                                            ", count(*)" + from + "group by C.[identifier], " + column))
            answered.push_back(line);
    }
    Lines codes, countedStudents, countedAnswers;
    for (const auto& course : report->thread()->courses()) {
        const std::string code = course->code.cString();
        codes.push_back(code);
        countedStudents.push_back(code + "|" + std::to_string(course->students()));
        for (int question = 0; question < 4; ++question)
            for (const auto& [number, count] : course->answers[question])
                countedAnswers.push_back(code + "|" + std::to_string(question + 1) + "|" + std::to_string(number) +
                                         "|" + std::to_string(count));
    }
    EXPECT_EQ(codes, (Lines{"ABC10", "BSB30120", "abc"}));
    for (Lines* each : {&students, &answered, &countedStudents, &countedAnswers})
        std::sort(each->begin(), each->end());
    EXPECT_EQ(countedStudents, students);
    EXPECT_EQ(countedAnswers, answered);
}

// A failure while collecting carries both lines on the error page and leaves the form; one while
// printing its own; an empty date is refused before any run; nothing is opened.
TEST_P(EmploymentSurveyServer, FailuresCarryTheirLinesAndAnEmptyDateIsRefused)
{
    ASSERT_TRUE(opener.ready());
    other(surveySql(101, "2025-05-10", 1, {1, 1, 1, 1}));
    report = Page::create();
    show(report);
    EXPECT_EQ(report->search.datesType.item(), CHOICE(DatesType, lastMonth));
    EXPECT_EQ(report->search.datesFrom.storage().clock().value(), clockOf("2025-05-01").value());
    EXPECT_EQ(report->search.datesThru.storage().clock().value(), clockOf("2025-05-31").value());

    other("alter table [Course] rename column [name] to [gone];");
    run("2025-05-01", "2025-05-31");
    const Lines collecting = linesOf(errorShown());
    ASSERT_GE(collecting.size(), 2u) << errorShown();
    EXPECT_EQ(Lines(collecting.begin(), collecting.begin() + 2),
              (Lines{"Could not print outcomes", "Could not collect outcomes"}));
    EXPECT_FALSE(report->running());
    EXPECT_EQ(report->makeThread(), nullptr);
    other("alter table [Course] rename column [gone] to [name];");

    // A file where the first numbered folder would go: the workbook has nowhere to be saved.
    file::Path temporary;
    application->temporaryFolder(temporary);
    ASSERT_TRUE(platform::makeFolders(temporary.native()));
    std::ofstream(temporary.native() + "/00") << "not a folder";
    run("2025-05-01", "2025-05-31");
    const Lines printing = linesOf(errorShown());
    ASSERT_GE(printing.size(), 2u) << errorShown();
    EXPECT_EQ(Lines(printing.begin(), printing.begin() + 2),
              (Lines{"Could not print outcomes", "Could not print outcomes"}));
    EXPECT_EQ(opener.opened(), "");

    report = Page::create();
    show(report);
    report->fromEntry.setDate(com::Calendar());
    report->printClicked();
    pump();
    EXPECT_FALSE(report->running());
    EXPECT_EQ(report->thread(), nullptr);
}

// "Cancel" during a run: no error, no file opened, the form again.
TEST_P(EmploymentSurveyServer, CancelOpensNothing)
{
    ASSERT_TRUE(opener.ready());
    std::vector<std::string> sql;
    for (int n = 0; n < 400; ++n)
        sql.push_back(surveySql(200 + n, "2025-05-10", 1 + n % 5, {1, 2, 3, 4}));
    sendAll(sql);
    report = Page::create();
    show(report);
    report->printClicked();
    ASSERT_TRUE(report->running());
    report->cancel();
    waitForThread();
    EXPECT_EQ(errorShown(), "");
    EXPECT_EQ(fore(), report.get());
    EXPECT_FALSE(report->running());
    ASSERT_NE(report->thread(), nullptr);
    EXPECT_STREQ(report->thread()->written().cString(), "");
    EXPECT_EQ(opener.opened(), "");
}

// Cases whose text or drawing is the same on every server: run on one.
class EmploymentSurveyMariaDB : public EmploymentSurveyServer {};

// The surveys' query as SQL Server and Firebird would read it.
TEST_P(EmploymentSurveyMariaDB, TheQueryInTheOtherDialects)
{
    Thread::Surveys query(clockOf("2025-05-01"), clockOf("2025-05-31"));
    odbc::Command* command = application->queryCommand();
    fabrication::SqlSelect select(false);
    std::uint16_t parameter = 0;
    query.writeSelectText(select, *command, parameter, nullptr, nullptr);
    command->reset();
    const std::string text = select.text().text();
    for (const char* part : {"[QueenslandEmploymentSurvey]", "[Event]", "[Course]", "[question4]"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    testsupport::expectSqlServerAndFirebirdText(*command, text);
}

ODBC_ON_BOTH_SERVERS(EmploymentSurveyServer);
ODBC_ON_MARIADB(EmploymentSurveyMariaDB);

}  // namespace surveytest
