// Helpers of the analyses' tests: a database of the test's own on the server with today pinned,
// rows written through the server's own client (each enrolment and module enrolment a key of its
// own), and the page a test shows on the home page.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "ModulesTestSupport.h"
#include "PageTextSupport.h"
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
