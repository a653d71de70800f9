// Helpers of the analyses' tests: a database of the test's own on the server with today pinned and
// the module's pages registered,
// rows written through the server's own client (each enrolment and module enrolment a key of its
// own), and the page a test shows on the home page.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Analyses/AnalysesPages.h"
#include "ModulesTestSupport.h"
#include "PageTextSupport.h"
#include "RecordingOpener.h"
#include "Shared/WorkbookReportPage.h"
#include "ViewServerSupport.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace analysestest {

using Columns = std::vector<std::pair<std::string, std::string>>;
using Lines = std::vector<std::string>;

using modulestest::dayOf;

class AnalysesServerTest : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        registerAnalysesPages();
        // Today is 20 November 2019: the window runs from November 2019 to October 2020.
        com::pinLocalNow(com::Clock(dayOf(2019, 11, 20)).value() + 10 * com::Clock::Hour);
    }
    void TearDown() override
    {
        com::pinLocalNow(0);
        ViewServerTest::TearDown();
    }

    static std::string item(const framework::ModelOfChoiceItem* choice) { return id(choice->identity()); }
    static std::string text(const std::string& literal) { return "'" + literal + "'"; }
    int course(const std::string& code, const std::string& name)
    {
        return insert(schema::table::Course, {{"identifier", text(code)}, {"name", text(name)}});
    }
    // A student of the identifier and names.
    int student(const std::string& identifier, const std::string& surname, const std::string& given)
    {
        const int person = insert(schema::table::Person,
                                  {{"surname", text(surname)}, {"givenName", text(given)}, {"middleNames", "''"}});
        return insert(schema::table::Student, {{"person", id(person)}, {"identifier", text(identifier)}});
    }
    int trainer(const std::string& surname, const std::string& given)
    {
        const int person = insert(schema::table::Person,
                                  {{"surname", text(surname)}, {"givenName", text(given)}, {"middleNames", "''"}});
        return insert(schema::table::Trainer, {{"person", id(person)}});
    }
    // An enrolment in the status, of a student of its own unless one is given, its other columns as
    // SQL literals.
    int enrolment(const framework::ModelOfChoiceItem* status, Columns columns)
    {
        const std::string number = std::to_string(++_enrolments);
        bool student = false;
        for (const auto& column : columns)
            student = student || column.first == "student";
        if (!student)
            columns.emplace_back("student", number);
        columns.emplace_back("status", item(status));
        columns.emplace_back("uuid", text("e" + number));
        return insert(schema::table::Enrolment, std::move(columns));
    }
    // A module enrolment of the enrolment in the status, with a module date of its own.
    int moduleEnrolment(int ofEnrolment, const framework::ModelOfChoiceItem* status, Columns columns = {})
    {
        const int n = ++_moduleEnrolments;
        char date[32];
        std::snprintf(date, sizeof date, "'%04d-%02d-%02d'", 2000 + n / 336, 1 + n / 28 % 12, 1 + n % 28);
        columns.emplace_back("enrolment", id(ofEnrolment));
        columns.emplace_back("status", item(status));
        columns.emplace_back("uuid", text("m" + std::to_string(n)));
        columns.emplace_back("moduleDate", date);
        return insert(schema::table::ModuleEnrolment, std::move(columns));
    }

    // Rows of the table made by the server, one a number from 1 to the count: the columns' SQL may
    // name the number as {n}, a text of it as {text} and the day that many days after 1 January
    // 2000 as {day}. The table's statistics are taken after them, as a server takes its own some
    // time after such inserts: a plan made over the empty table's read tens of thousands of rows
    // row by row (MariaDB's for minutes; PostgreSQL's for more than a minute on two busy cores)
    // before the run's first row, at which a cancel is seen.
    void bulkInsert(framework::ModelOfTable* table, int count, const Columns& columns)
    {
        const std::pair<const char*, std::string> forms[] = {
            {"{n}", "seq"},
            {"{text}", isMariaDB() ? "concat('t', seq)" : "'t' || seq"},
            {"{day}", isMariaDB() ? "date_add('2000-01-01', interval seq day)" : "date '2000-01-01' + seq"}};
        Columns given = columns;
        for (auto& [column, sql] : given)
            for (const auto& [form, written] : forms)
                for (std::size_t at = sql.find(form); at != std::string::npos; at = sql.find(form))
                    sql.replace(at, std::strlen(form), written);
        std::string statement = insertSql(table, given);
        const std::size_t values = statement.rfind(" values (");
        ASSERT_NE(values, std::string::npos) << statement;
        statement.replace(values, 9, " select ");
        statement.replace(statement.rfind(')'), 1,
                          " from " +
                              (isMariaDB() ? "seq_1_to_" + std::to_string(count)
                                           : "generate_series(1, " + std::to_string(count) + ") seq"));
        other(statement);
        const std::string name = table->name()->text();
        other(isMariaDB() ? "analyze table [" + name + "]" : "analyze [" + name + "]");
    }
    // A report page shown and cancelled at once, over enough rows that its run is still reading:
    // the run ends by the stop, with nothing saved or opened and no error page over the page.
    void expectCancelled(WorkbookReportPage* page, const entriestest::RecordingOpener& opener)
    {
        const std::string before = opener.opened();
        com::Retained<WorkbookReportPage> shown = page;
        show(page);
        ASSERT_NE(page->reportThread(), nullptr);
        page->cancel();
        waitForThread();
        EXPECT_TRUE(page->reportThread()->endedByStop());
        EXPECT_TRUE(std::string(page->reportThread()->written().cString()).empty());
        EXPECT_EQ(fore(), page);
        EXPECT_EQ(opener.opened(), before);
    }

    // A report page shown to a user without the view right of the entry: the run is refused on its
    // error page ("View <caption>"), nothing saved or opened.
    void expectRefusedWithoutView(WorkbookReportPage* page, framework::ModelOfChoiceItem* entry, const char* caption,
                                  const entriestest::RecordingOpener& opener)
    {
        const std::string before = opener.opened();
        PermissionTables::Rows rows;
        rows.entry.push_back({entry, 1, Permission::Skip, Permission::Skip, Permission::Skip, Permission::Deny});
        application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
        com::Retained<WorkbookReportPage> refused = page;
        show(page);
        waitForThread();
        EXPECT_TRUE(std::string(page->reportThread()->written().cString()).empty());
        EXPECT_NE(fore(), page);
        std::string shown;
        viewtest::cellText(window()->document(), shown);
        EXPECT_NE(shown.find(std::string("View ") + caption), std::string::npos) << shown;
        EXPECT_EQ(opener.opened(), before);
        viewtest::grantRights(*application);
    }

    // Pumps until the fore page's thread has ended (at most a minute).
    void waitForThread()
    {
        for (int i = 0; i < 6000 && controller()->foreThread(); ++i) {
            pump();
            testing_support::pumpMessages(process.loop());
            process.loop().wait(10);
        }
        pump();
    }

    // The lines of a tool's output.
    static Lines linesOf(const std::string& out)
    {
        Lines got;
        std::size_t start = 0;
        for (std::size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
            got.push_back(out.substr(start, end - start));
        if (start < out.size())
            got.push_back(out.substr(start));
        return got;
    }

private:
    int _enrolments = 0;
    int _moduleEnrolments = 0;
};

}  // namespace analysestest
