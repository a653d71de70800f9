// Helpers of the student view and delete tests: a student with its person and one-to-one rows
// written through the server's own client (dates fixed, so that the pages' images do not move),
// enrolments and pre-enrolments of a course, and the pages of later modules that the student
// pages open by name, each recorded with its number.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Application/Application.h"
#include "Application/Policy.h"
#include "PeopleTestSupport.h"
#include "toolkit/qvProcess.h"

namespace peopletest {

// Matches a whole line: with the one line "Status: Active", "Active" is not found here but is
// found by `holdsText`.
inline bool holdsLine(const std::vector<std::string>& lines, const std::string& text)
{
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

inline bool holdsText(const std::vector<std::string>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Each test gets a fresh fixture object, so `opened`, `shown` and `victoria` carry nothing from
// one test to the next, while the page factories, the report-to bodies and the policy are reached
// through static calls and are not members.
class StudentServerTest : public ExistingPersonServerTest {
protected:
    void SetUp() override
    {
        ExistingPersonServerTest::SetUp();
        // A fatal assertion in the base `SetUp` ends only that function, so the failure has to be
        // asked for here before going on. GoogleTest still runs `TearDown` after it.
        if (HasFatalFailure())
            return;
        // `name` is captured by value and points at a string literal, so it outlives the loop;
        // `this` is captured too, which ties each factory to this fixture object.
        for (const char* name : OpenedByName)
            PageFactories::addPage(name, [this, name](const PageArguments& given) {
                // Opening "ViewEnrolmentPage" with number 7 records "ViewEnrolmentPage 7".
                opened.push_back(std::string(name) + " " + std::to_string(given.number));
                return com::autorelease(new FakeViewPage(name, given));
            });
    }
    void TearDown() override
    {
        // The factories hold `this`, so they must be gone before the fixture is destroyed.
        for (const char* name : OpenedByName)
            PageFactories::remove(name);
        // Lets go of the page while the base fixture's set-up still stands.
        shown.clear();
        ExistingPersonServerTest::TearDown();
    }

    static std::string quoted(const std::string& text) { return "'" + text + "'"; }
    static std::string item(framework::ModelOfChoiceItem* choice) { return std::to_string(choice->identity()); }

    // A student of a new person, its dates of creation and change fixed; its identity.
    int storedStudent(const char* surname, const char* given, const char* identifier, const char* middle = "")
    {
        // `person` returns the new row's identity, which both the update and the student row below
        // refer to.
        const int born = person(surname, given, middle, day(3, 4, 1990));
        other("update [Person] set [email] = 'jo@example.com' where [_identity] = " + std::to_string(born));
        return insert(schema::table::Student,
                      {{"person", std::to_string(born)},
                       {"identifier", quoted(identifier)},
                       {"_created", "'2024-01-02 10:00:00'"},
                       {"_modified", "'2024-01-02 10:00:00'"}});
    }
    int personOf(int student)
    {
        // `std::stoi` throws on text that does not begin with a number, so the student must exist
        // and have a person.
        return std::stoi(single("select [person] from [Student] where [_identity] = " + std::to_string(student)));
    }
    int course(const char* identifier, const char* name, int basedOn = 0)
    {
        std::vector<std::pair<std::string, std::string>> values = {{"identifier", quoted(identifier)},
                                                                   {"name", quoted(name)}};
        // 0 stands for no base course: the column is then left out of the insert, not written as
        // 0.
        if (basedOn != 0)
            values.emplace_back("basedOn", std::to_string(basedOn));
        return insert(schema::table::Course, values);
    }
    // An enrolment of the student in the course on the date (ISO), commenced on the other date
    // when one is given.
    int enrolment(int student, int course, const char* enrolled, const char* commenced = nullptr)
    {
        // The status is `training` for every enrolment made here, with or without a commencement
        // date.
        std::vector<std::pair<std::string, std::string>> values = {
            {"student", std::to_string(student)},
            {"course", std::to_string(course)},
            {"enrolmentDate", quoted(enrolled)},
            {"status", item(schema::item::EnrolmentStatus_training)}};
        if (commenced != nullptr)
            values.emplace_back("commencementDate", quoted(commenced));
        return insert(schema::table::Enrolment, values);
    }
    int preEnrolment(int student, int course, const char* start)
    {
        return insert(
            schema::table::PreEnrolment,
            {{"student", std::to_string(student)}, {"course", std::to_string(course)}, {"startDate", quoted(start)}});
    }
    // `is` is compared by address, so pass the item from `schema::item` itself. For student 12,
    // `supplied` writes "0" to `unique` and any other choice writes "12".
    int vsn(int student, framework::ModelOfChoiceItem* is, const char* number, const char* printed = nullptr)
    {
        std::vector<std::pair<std::string, std::string>> values = {
            {"student", std::to_string(student)},
            {"is", item(is)},
            {"vsn", quoted(number)},
            {"unique", is == schema::item::VictorianStudentNumberIs_supplied ? "0" : std::to_string(student)}};
        // NULL goes in without quotes, since `quoted` would make it the text 'NULL'.
        values.emplace_back("printed", printed != nullptr ? quoted(printed) : "NULL");
        values.emplace_back("allocated", "NULL");
        return insert(schema::table::VictorianStudentNumber, values);
    }
    // The list of bodies is emptied on every call, so calling twice with true does not add the
    // body twice. False empties the list but leaves the inserted row in the table.
    void reportToVictoria(bool on)
    {
        ReportToTable& bodies = Application::singleton()->reportToBodies();
        bodies.clear();
        // The row is inserted once per test: on, off and on again reuses the identity kept in
        // `victoria`.
        if (on && victoria == 0)
            victoria = insert(schema::table::ReportTo, {{"state", "2"}});
        if (on)
            bodies.add(victoria, avetmiss::AvetmissState::Vic);
    }
    void setPolicy(const char* json)
    {
        json::JsonObject* object = nullptr;
        // A failed assertion returns from this helper only, leaving the policy as it was; the
        // calling test runs on unless it checks for the failure.
        ASSERT_TRUE(json::Json::parse(com::String(json))->isObject(object));
        Policy::global().load(object);
    }
    void click(const std::string& text)
    {
        qv::Link* link = findLink(text);
        // Stops before a null link is used, and names the text that was not found.
        ASSERT_NE(link, nullptr) << text;
        link->click();
        pump();
    }

    // `SetUp` and `TearDown` both walk this list, so a name added here is both registered and
    // removed.
    static constexpr const char* OpenedByName[] = {
        "ViewEnrolmentPage",       "EditEnrolmentPage",
        "DeleteEnrolmentPage",     "AddEnrolmentProcess",
        "ViewPreEnrolmentPage",    "EditPreEnrolmentPage",
        "DeletePreEnrolmentPage",  "AddPreEnrolmentProcess",
        "RefresherLetterHomePage", "ViewEnrolmentPage.createForCourseTemplate"};
    com::Retained<qv::Page> shown;
    // 0 means that no report-to row has been inserted yet.
    int victoria = 0;
};

}  // namespace peopletest
