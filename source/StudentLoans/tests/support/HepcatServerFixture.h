// The fixture of the HEPCAT tests on MariaDB and PostgreSQL: students, enrolments reporting to
// Victoria (or another state), invoice notices with their unit lines and the commonwealth
// assistance notices that follow them, written through the server's own client; the writers'
// folder a private one of the test's.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Application/Policy.h"
#include "StudentLoans/HEPCAT.h"
#include "StudentLoans/StudentLoansPages.h"
#include "StudentLoansTestSupport.h"
#include "ViewServerSupport.h"
#include "definition/schemaHandles.h"
#include "io/filePath.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"

namespace studentloanstest {

// A unit line of an invoice notice.
struct Line {
    // Names the unit: lines with the same code share one unit of study row, and within one
    // enrolment one unit enrolment.
    std::string code;
    bool creditTransfer = false;
    // The defaults agree with each other: the loan of 100000 and the upfront payment of 50000 make
    // up the tuition fee of 150000, and the loan fee of 20000 stands outside that sum. A test that
    // changes one amount may have to change another.
    int loan = 100000;
    int tuitionFee = 150000;
    int upfront = 50000;
    int loanFee = 20000;
};

// The helpers build on each other's identities: student(), then avetmissOf() and enrolment(), then
// invoiceNotice() with its lines, then assistanceNotice(). All of them return the identity of a
// row, but not always of the row the name suggests, so check what each returns.
class HepcatServer : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        Policy::global().load(nullptr);
        // The statements are gathered and sent at once. Rows that are referred to come first, as
        // the funding type names the first ReportTo.
        std::string sql;
        // Identities are fixed here because enrolment() refers to its course, location, method and
        // funding type as plain 1, and to this row by default. Passing 2 as its reportTo picks the
        // other state.
        sql += insertSql(schema::table::ReportTo, {{"_identity", "1"}, {"state", "2"}, {"identifier", "'VIC'"}});
        sql += insertSql(schema::table::ReportTo, {{"_identity", "2"}, {"state", "1"}, {"identifier", "'NSW'"}});
        sql += insertSql(schema::table::Course,
                         {{"_identity", "1"}, {"identifier", "'BSB50120'"}, {"name", "'Diploma of Business'"}});
        sql += insertSql(schema::table::DeliveryLocation,
                         {{"_identity", "1"}, {"identifier", "'MEL'"}, {"name", "'Campus'"}, {"postcode", "'3000'"}});
        sql += insertSql(schema::table::DeliveryMethod, {{"_identity", "1"}, {"name", "'Classroom'"}, {"help", "'1'"}});
        sql += insertSql(schema::table::FundingType,
                         {{"_identity", "1"}, {"name", "'Loans'"}, {"reportTo", "1"}, {"codeNational", "'11'"}});
        other(sql);
    }

    // The pages registered as the program registers them, the provider's code 1234, and the
    // application's "VET Student Loans" folder, where the pages' runs write: its path.
    std::string registerPagesWithProvider()
    {
        registerStudentLoansPages();
        // The provider's code comes in as the application's own login settings do, as JSON text
        // under "Policy", so the pages read it in the usual way.
        application->takeLoginSettings({{com::String("Policy"), com::String(R"({"vetFeeHelpNumber":"1234"})")}});
        file::Path path;
        // Fills in the path under the same folder name that the HEPCAT code uses, so a test can
        // look for the written files there.
        application->documentsFolder(path, com::String(HEPCAT::FolderName));
        return path.native();
    }

    // Choice columns store the item's identity, given here as SQL text.
    static std::string item(const framework::ModelOfChoiceItem* choice) { return std::to_string(choice->identity()); }
    // Adds quotes without escaping anything, so the text must hold no apostrophe.
    static std::string quoted(const std::string& text) { return "'" + text + "'"; }

    // A student with a person; the values given replace the person's defaults.
    int student(const std::string& identifier, std::vector<std::pair<std::string, std::string>> person = {})
    {
        // The defaults and the values passed in are both SQL text, strings with their quotes.
        std::vector<std::pair<std::string, std::string>> values = {
            {"surname", "'Citizen'"},
            {"givenName", "'Jane'"},
            {"middleNames", "'Mary'"},
            {"title", "'Ms'"},
            {"dob", "'1990-04-05'"},
            {"gender", item(CHOICE(Gender, female))},
            {"residentialAddress1", "'1 Main St'"},
            {"residentialSuburb", "'DARWIN'"},
            {"residentialPostcode", "'800'"},
            {"residentialCountry", "'1101'"},
            {"residentialState", item(CHOICE(State, northernTerritory))}};
        // A given value replaces the default of the same column, and a column without a default is
        // appended. Passing surname as "'Smith'" changes 'Citizen' in place; appending it would
        // name the column twice in the insert.
        for (auto& given : person) {
            bool replaced = false;
            for (auto& value : values)
                if (value.first == given.first) {
                    value.second = given.second;
                    replaced = true;
                }
            if (!replaced)
                values.push_back(given);
        }
        // The student row refers to the person, so the person is written first. The identity
        // returned is the student's.
        const int row = insert(schema::table::Person, values);
        return insert(schema::table::Student,
                      {{"person", id(row)}, {"identifier", quoted(identifier)}, {"citizenship", "'1'"}});
    }
    // The student's AVETMISS row: codes of the catalogue, those given replacing them.
    int avetmissOf(int theStudent, std::vector<std::pair<std::string, std::string>> given = {})
    {
        std::vector<std::pair<std::string, std::string>> values = {{"country", "'1101'"},
                                                                   {"language", "'1201'"},
                                                                   {"indigenousStatus", "'4'"},
                                                                   {"hasDisability", "'N'"},
                                                                   {"employmentStatus", "'01'"}};
        for (auto& each : given) {
            bool replaced = false;
            for (auto& value : values)
                if (value.first == each.first) {
                    value.second = each.second;
                    replaced = true;
                }
            if (!replaced)
                values.push_back(each);
        }
        // Added after the merge, so a caller must not pass "student" itself, or the column would
        // be named twice.
        values.emplace_back("student", id(theStudent));
        return insert(schema::table::StudentAvetmiss, values);
    }
    int enrolment(int theStudent, int reportTo = 1)
    {
        // Each enrolment of a test gets its own date, one day after the last: 2019-01-01, then
        // 2019-01-02. All of them fall before the fixed commencement date of 2019-02-11.
        const int row = insert(schema::table::Enrolment,
                               {{"student", id(theStudent)},
                                {"course", "1"},
                                {"reportTo", id(reportTo)},
                                {"enrolmentDate", day(++enrolments)},
                                {"commencementDate", "'2019-02-11'"},
                                {"attendance", "'F'"},
                                {"studyReason", "'@@'"},
                                {"defaultDeliveryLocation", "1"},
                                {"defaultDeliveryMethod", "1"}});
        // Enrolment and funding refer to each other, so the enrolment is inserted without its
        // default funding, and the update below sets it once the funding row exists.
        const int funding = insert(schema::table::Funding, {{"enrolment", id(row)}, {"type", "1"}});
        other("update [Enrolment] set [defaultFunding] = " + id(funding) + " where [_identity] = " + id(row));
        return row;
    }
    // Pads to two digits, so 7 gives '2019-01-07' and 12 gives '2019-01-12'. It is a day of
    // January, so n runs from 1 to 31 and a test can make no more than 31 enrolments.
    static std::string day(int n) { return std::string("'2019-01-") + (n < 10 ? "0" : "") + id(n) + "'"; }
    int unit(const std::string& code)
    {
        // A code is inserted once per test and found again afterwards, so enrolments in the same
        // unit share its row.
        if (auto found = units.find(code); found != units.end())
            return found->second;
        return units[code] = insert(schema::table::UnitOfStudy,
                                    {{"identifier", quoted(code)},
                                     {"name", quoted("Unit " + code)},
                                     {"eftsl", "125000000"},
                                     {"fieldOfEducation", "'080301'"}});
    }
    int unitEnrolment(int theEnrolment, const std::string& code, const std::string& census = "'2019-07-01'",
                      std::vector<std::pair<std::string, std::string>> values = {})
    {
        // These four columns are always added, so values must not hold them. Others, such as
        // status, are written only when passed.
        values.emplace_back("enrolment", id(theEnrolment));
        values.emplace_back("unitOfStudy", id(unit(code)));
        values.emplace_back("unitOfStudyDate", "'2019-02-11'");
        values.emplace_back("censusDate", census);
        return insert(schema::table::UnitOfStudyEnrolment, values);
    }
    // An invoice notice of the enrolment with its lines; its VetFeeHelpIn row. The unit-of-study
    // enrolments made are in `enrolled`, by code.
    int invoiceNotice(int theEnrolment, const std::vector<Line>& lines, const std::string& census = "'2019-07-01'")
    {
        // The lines hang on the event and not on the VetFeeHelpIn row, so both are needed, the
        // event first.
        const int event = insert(schema::table::Event,
                                 {{"enrolment", id(theEnrolment)},
                                  {"type", item(CHOICE(EventType, vetFeeHelpIn))},
                                  {"date", "'2019-06-01'"}});
        const int in = insert(schema::table::VetFeeHelpIn, {{"event", id(event)}, {"censusDate", census}});
        for (const Line& line : lines) {
            int enrolled = 0;
            // A second notice for the same enrolment and code reuses the unit enrolment. That row
            // keeps the census date of the first notice: with '2019-07-01' and then '2019-08-01',
            // only the second VetFeeHelpIn row has the August date.
            if (auto found = enrolledBy.find({theEnrolment, line.code}); found != enrolledBy.end())
                enrolled = found->second;
            else
                enrolled = enrolledBy[{theEnrolment, line.code}] = unitEnrolment(theEnrolment, line.code, census);
            lineOf(event, enrolled, line);
        }
        // The caller gets the VetFeeHelpIn identity, so the event is kept here for tests that need
        // it.
        inEvents[in] = event;
        return in;
    }
    void lineOf(int event, int enrolled, const Line& line)
    {
        // A line takes two rows: this one ties the event to the unit enrolment, and the next holds
        // the amounts. The unitOfStudy column there refers to this row, despite its name, and not
        // to a unit of study.
        const int row =
            insert(schema::table::UnitOfStudyEvent, {{"event", id(event)}, {"unitOfStudyEnrolment", id(enrolled)}});
        insert(schema::table::VetFeeHelpInUnitOfStudy,
               {{"unitOfStudy", id(row)},
                {"creditTransfer", line.creditTransfer ? "1" : "0"},
                {"loan", id(line.loan)},
                {"tuitionFee", id(line.tuitionFee)},
                {"upfrontPayment", id(line.upfront)},
                {"loanFee", id(line.loanFee)}});
    }
    // The assistance notice that follows the invoice notice; its event.
    int assistanceNotice(int theEnrolment, int in)
    {
        // Takes the identity invoiceNotice() returned, not its event, but returns its own event.
        // It is dated 2019-07-02, the day after the default census date.
        const int event = insert(schema::table::Event,
                                 {{"enrolment", id(theEnrolment)},
                                  {"type", item(CHOICE(EventType, vetFeeHelpCan))},
                                  {"date", "'2019-07-02'"}});
        insert(schema::table::VetFeeHelpCan, {{"event", id(event)}, {"in", id(in)}});
        return event;
    }

    // Many assessed units of the enrolment (identities from 1001), each on an invoice notice of its
    // own dated `dated` with the census date given, written at once.
    void unitsOnNotices(int theEnrolment, int many, const std::string& dated, const std::string& census)
    {
        std::string sql;
        for (int i = 1; i <= many; ++i) {
            // One number serves as the identity of all six rows of a round, so they can refer to
            // each other without reading anything back. With many as 3 the rounds use 1001 to
            // 1003. A second call in a test would repeat these identities.
            const std::string n = id(1000 + i);
            sql += insertSql(schema::table::UnitOfStudy,
                             {{"_identity", n}, {"identifier", "'U" + n + "'"}, {"name", "'U'"}});
            sql += insertSql(schema::table::UnitOfStudyEnrolment,
                             {{"_identity", n},
                              {"enrolment", id(theEnrolment)},
                              {"unitOfStudy", n},
                              {"unitOfStudyDate", quoted(dated)},
                              {"censusDate", quoted(census)},
                              {"status", item(CHOICE(UnitOfStudyEnrolmentStatus, assessed))}});
            sql += insertSql(schema::table::Event,
                             {{"_identity", n},
                              {"enrolment", id(theEnrolment)},
                              {"type", item(CHOICE(EventType, vetFeeHelpIn))},
                              {"date", quoted(dated)}});
            sql += insertSql(schema::table::VetFeeHelpIn,
                             {{"_identity", n}, {"event", n}, {"censusDate", quoted(census)}});
            sql += insertSql(schema::table::UnitOfStudyEvent,
                             {{"_identity", n}, {"event", n}, {"unitOfStudyEnrolment", n}});
            // The amounts are left out, so these lines suit tests of how many units there are, not
            // of money.
            sql += insertSql(schema::table::VetFeeHelpInUnitOfStudy,
                             {{"_identity", n}, {"unitOfStudy", n}, {"creditTransfer", "0"}});
        }
        other(sql);
    }
    // A completion submission of the date, naming the one before it (0 for none).
    int submission(const std::string& date, int previous = 0)
    {
        // The date comes without quotes here, unlike the census dates passed to unitEnrolment()
        // and invoiceNotice().
        std::vector<std::pair<std::string, std::string>> values = {{"date", "'" + date + "'"}};
        // A first submission leaves the column out, since a 0 written there would name a row that
        // does not exist.
        if (previous != 0)
            values.emplace_back("previous", id(previous));
        return insert(schema::table::VetFeeHelpUc, values);
    }

    TemporaryFolder folder;
    // Counts the enrolments made, which gives each its date.
    int enrolments = 0;
    std::map<std::string, int> units;
    // Unit enrolments by enrolment and unit code, so that later notices find them again.
    std::map<std::pair<int, std::string>, int> enrolledBy;
    // From the VetFeeHelpIn identity to that of its event.
    std::map<int, int> inEvents;
};

}  // namespace studentloanstest
