// The fixture of the competency completion tests on MariaDB and PostgreSQL: a training
// organisation, report-to bodies and delivery locations in three states, marks that pass and fail,
// and helpers that write courses, modules, students, enrolments and module enrolments through the
// server's own client; the export folder a private one of the test's.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Compliance/CompetencyCompletion.h"
#include "RecordedOpener.h"
#include "ViewServerSupport.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "platform/System.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "values/comCalendar.h"

namespace compliancetest {

using Values = std::vector<std::pair<std::string, std::string>>;

// A test builds its data from the bottom up, as the helpers return the identity of the row they
// wrote and the next one takes it: course, module and student, then enrolment, then
// moduleEnrolment. After that calculate() counts the rows. SetUp writes the rows the helpers refer
// to by fixed identity, but no training organisation, so that a test can do without one.
class CompetencyCompletionServer : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        ViewServerTest::SetUp();
        // A fatal assertion leaves only the function it stands in, so a failure in the base's
        // SetUp comes back here and has to be asked for before anything is written.
        if (HasFatalFailure())
            return;
        std::string sql;
        // The identities are given, not generated, because enrolment() and traineeSql() write them
        // as literals. The state of a report-to body is chosen from AvetmissState, while persons
        // and delivery locations use State.
        sql += insertSql(schema::table::ReportTo,
                         {{"_identity", "1"}, {"state", item(CHOICE(AvetmissState, queensland))}});
        sql += insertSql(schema::table::DeliveryLocation,
                         {{"_identity", "1"},
                          {"identifier", "'TAS'"},
                          {"name", "'Hobart'"},
                          {"state", item(CHOICE(State, tasmania))}});
        // A location outside the Australian states, for enrolments that can't be placed when the
        // state comes from the delivery location.
        sql += insertSql(schema::table::DeliveryLocation,
                         {{"_identity", "2"},
                          {"identifier", "'OTHER'"},
                          {"name", "'Elsewhere'"},
                          {"state", item(CHOICE(State, other))}});
        sql += insertSql(schema::table::Mark, {{"_identity", "1"}, {"name", "'Competent'"}, {"isSuccess", "1"}});
        sql += insertSql(schema::table::Mark, {{"_identity", "2"}, {"name", "'Not yet'"}, {"isSuccess", "0"}});
        other(sql);
    }

    // Reads the choice's identity, so it needs one that is not null; student() checks for null
    // before it calls this. The values handed to insert are pieces of SQL, so numbers go in bare
    // and texts through quoted().
    static std::string item(const framework::ModelOfChoiceItem* choice) { return std::to_string(choice->identity()); }
    // Puts the text between the quotes as it is, so it must not contain an apostrophe.
    static std::string quoted(const std::string& text) { return "'" + text + "'"; }
    // An empty text stands for no date and becomes NULL, which is how an enrolment without an end
    // or a completion is written.
    static std::string date(const std::string& text) { return text.empty() ? "NULL" : quoted(text); }

    void organisation(const std::string& identifier, const std::string& name)
    {
        insert(schema::table::TrainingOrganisation, {{"identifier", quoted(identifier)}, {"name", quoted(name)}});
    }
    // A course counted as itself, or under the course it is based on.
    int course(const std::string& identifier, const std::string& name = "Course",
               framework::ModelOfChoiceItem* countAs = CHOICE(CourseCountAs, self), int basedOn = 0)
    {
        Values values = {{"identifier", quoted(identifier)}, {"name", quoted(name)}, {"countAs", item(countAs)}};
        // 0 means not based on another course. A course with countAs basedOn needs the identity of
        // an existing course here.
        values.emplace_back("basedOn", basedOn != 0 ? id(basedOn) : "NULL");
        return insert(schema::table::Course, values);
    }
    int module(const std::string& identifier, const std::string& name = "Module",
               framework::ModelOfChoiceItem* countAs = CHOICE(ModuleCountAs, self))
    {
        return insert(schema::table::Module,
                      {{"identifier", quoted(identifier)}, {"name", quoted(name)}, {"countAs", item(countAs)}});
    }
    // A student whose residential address lies in the state (none: no state).
    int student(framework::ModelOfChoiceItem* state = CHOICE(State, newSouthWales))
    {
        // The person comes first, as the student row refers to its identity and the state is kept
        // on the person.
        const int person = insert(
            schema::table::Person,
            {{"surname", "'Citizen'"}, {"givenName", "'Jane'"}, {"residentialState", state ? item(state) : "NULL"}});
        // The counter gives each student of the test an identifier of its own: '1', '2' and so on.
        return insert(schema::table::Student, {{"person", id(person)}, {"identifier", quoted(id(++students))}});
    }
    int enrolment(int theStudent, int theCourse,
                  framework::ModelOfChoiceItem* status = CHOICE(EnrolmentStatus, training),
                  const std::string& completion = "", int location = 1)
    {
        // The enrolment date is the same for all, so a test that depends on it has to write its
        // own row. The location is one of SetUp's two: 1 in Tasmania, 2 elsewhere.
        return insert(schema::table::Enrolment,
                      {{"student", id(theStudent)},
                       {"course", id(theCourse)},
                       {"reportTo", "1"},
                       {"defaultDeliveryLocation", id(location)},
                       {"enrolmentDate", "'2020-01-01'"},
                       {"status", item(status)},
                       {"completionDate", date(completion)}});
    }
    int moduleEnrolment(int theEnrolment, int theModule, framework::ModelOfChoiceItem* status, const std::string& start,
                        const std::string& end, int mark = 0)
    {
        // The uuid is "u" and a running number, while traineeSql() uses "b", so that rows from
        // both can stand in one test without sharing one. Mark 0 leaves the column NULL.
        return insert(schema::table::ModuleEnrolment,
                      {{"enrolment", id(theEnrolment)},
                       {"module", id(theModule)},
                       {"status", item(status)},
                       {"actualStartDate", date(start)},
                       {"actualEndDate", date(end)},
                       {"mark", mark != 0 ? id(mark) : "NULL"},
                       {"uuid", quoted("u" + id(++moduleEnrolments))}});
    }

    // The statements of an enrolment of identity n in course n, training in the module since March
    // 2025 (written in bulk: identities are given).
    std::string traineeSql(int n, int theStudent, int theModule)
    {
        // Returns the text without running it, the enrolment before the module enrolment that
        // refers to it. With n = 7, enrolment 7 is in course 7 and module enrolment 7 belongs to
        // enrolment 7. The caller has to write course n, the student and the module, and must not
        // use an n twice.
        return insertSql(schema::table::Enrolment,
                         {{"_identity", id(n)},
                          {"student", id(theStudent)},
                          {"course", id(n)},
                          {"reportTo", "1"},
                          {"defaultDeliveryLocation", "1"},
                          {"status", item(CHOICE(EnrolmentStatus, training))}}) +
            insertSql(schema::table::ModuleEnrolment,
                      {{"_identity", id(n)},
                       {"enrolment", id(n)},
                       {"module", id(theModule)},
                       {"status", item(CHOICE(ModuleEnrolmentStatus, training))},
                       {"actualStartDate", "'2025-03-01'"},
                       {"uuid", quoted("b" + id(n))}});
    }

    // The detail counted for the year and source; a failure's trace into `failure`.
    com::Retained<CompetencyCompletionDetail>
    calculate(int year,
              framework::ModelOfChoiceItem* source = CHOICE(CompetencyCompletionState, studentResidentialAddress),
              std::string* failure = nullptr)
    {
        com::AutoreleaseScope scope;
        // Retained keeps the detail alive past the end of the autorelease scope above, so it can
        // be handed to the caller.
        com::Retained<CompetencyCompletionDetail> detail = CompetencyCompletionDetail::create();
        detail->setYear(year);
        detail->setStateSource(source);
        try {
            detail->calculate(nullptr);
        } catch (com::Exception& caught) {
            // Without a place for the trace, an exception is a failure of the test, but not a
            // fatal one: the detail is returned in either case. A caller that passes `failure` has
            // to check it before trusting the counts.
            if (failure == nullptr)
                ADD_FAILURE() << caught.traceText().text();
            else
                *failure = caught.traceText().text();
        }
        return detail;
    }

    // A number as "total/continued/successful/unsuccessful".
    static std::string counts(const CompetencyCompletionNumber* number)
    {
        // Reads through the pointer, so the number has to have been found first. A total of 9 with
        // 3 continued, 1 successful and 2 unsuccessful gives "9/3/1/2".
        return std::to_string(number->total) + "/" + std::to_string(number->continued) + "/" +
            std::to_string(number->successful) + "/" + std::to_string(number->unsuccessful);
    }

    void installOpener()
    {
        // The recorder and its log both belong to the test's private home, where opened() looks as
        // well. openedLog stays empty until this has been called.
        apptest::recordDesktopOpener(privateHome);
        openedLog = apptest::openedLog(privateHome);
    }
    std::string opened(bool expected = true) const { return apptest::desktopOpened(privateHome, expected); }

    // Both counters start at 0 in each test, because googletest builds a new fixture object for
    // every one.
    int students = 0;
    int moduleEnrolments = 0;
    std::string openedLog;
};

// The bytes of a file; empty when it cannot be read.
inline std::string fileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    // An empty file puts nothing into the stream and sets its fail bit, but str() still gives the
    // empty text.
    bytes << in.rdbuf();
    return bytes.str();
}

// The output of a shell command.
inline std::string commandOutput(const std::string& command)
{
    std::string out;
    // Reads the standard output alone. A pipe that can't be opened gives an empty text, and the
    // command's exit status is not passed on, so a caller has to judge by the text.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t read = 0;
        // fread gives 0 at the end of the output. The bytes are appended by their number, so a
        // zero byte in the output doesn't cut it short.
        while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, read);
        pclose(pipe);
    }
    return out;
}

// The report's text with today's date in place of the printing date, so that it compares.
inline std::string withoutToday(std::string text)
{
    com::Calendar today;
    today.setToday();
    const std::string date = today.relativeDateText(false);
    // Searches from the start after each replacement and comes to an end because "TODAY" doesn't
    // contain the date.
    for (std::size_t at = text.find(date); at != std::string::npos; at = text.find(date))
        text.replace(at, date.size(), "TODAY");
    return text;
}

// Whether every group opens and closes in order, escaped braces aside.
inline bool bracesBalance(const std::string& rtf)
{
    int depth = 0;
    for (std::size_t at = 0; at < rtf.size(); ++at) {
        // A backslash takes the next character with it, so in {\}} the first closing brace is
        // skipped and the group still balances. An escaped backslash is skipped as a pair, and a
        // brace after it counts again.
        if (rtf[at] == '\\') {
            ++at;
            continue;
        }
        depth += rtf[at] == '{' ? 1 : rtf[at] == '}' ? -1 : 0;
        // Catches a group that closes before it opens: "}{" would end at depth 0 but is refused at
        // its first character.
        if (depth < 0)
            return false;
    }
    return depth == 0;
}

// Continues behind each match, so overlapping ones count once: "aa" is found twice in "aaaa", not
// three times. The part must not be empty, as the search would then never move on.
inline std::size_t countOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

}  // namespace compliancetest
