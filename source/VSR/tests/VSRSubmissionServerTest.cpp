// The register month on real MariaDB and PostgreSQL databases with the fake register on loopback
// and the local clock pinned: which submission is current and when the next one starts, which
// students a collection lists, the student file an upload writes and sends (checked byte for byte
// and with base64 -d), and the numbers a download stores. Rows are written through the server's
// own client; the threads run their work on the test's thread, the download's page once in a
// window for the proxy's prompt.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "Application/ProxyAuthenticationPage.h"
#include "FailureText.h"
#include "OutsideTool.h"
#include "People/StudentAge.h"
#include "VSR/VSRPage.h"
#include "VSR/VSRSettingsPage.h"
#include "VSR/VSRStudent.h"
#include "VSR/VSRStudentPages.h"
#include "VSR/VSRSubmissionPages.h"
#include "VSR/VSRSubmissionThreads.h"
#include "VSRFakeRegister.h"
#include "ViewServerSupport.h"
#include "entries/SectWriter.h"
#include "http/httpConnection.h"
#include "odbc/odbcException.h"
#include "schema/Localize.h"
#include "toolkit/qvLink.h"
#include "values/comClock.h"
#include "values/varVariable.h"

namespace {

using Lines = std::vector<std::string>;

// Keeps the order in which the check found the problems, since the tests address lines by index.
Lines problemLines(const VSRProblems& problems)
{
    Lines lines;
    VSRProblems::Iterate walk(&problems);
    com::String line;
    while (walk.next(line))
        lines.emplace_back(line.text());
    return lines;
}

// Some problem lines have to pass through localize before they read as the user sees them. The
// tests compare those through this helper and the plain ones directly.
std::string localized(const std::string& text) { return framework::localize(com::String(text.c_str())).text(); }

// A module enrolment of a student and what decides whether it is collected; the cases name only
// what differs ("{.funding = eleven}"), which GCC warns of while the rest has its defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
struct Row {
    // Zero in course, module or funding, and a null status, stand for the fixture's plain rows and
    // for training; enrol puts them in.
    int course = 0;
    int module = 0;
    int funding = 0;
    // Location 1 is the Victorian one and 2 the one in New South Wales. For reportTo, 1 is
    // Victoria, 2 Queensland and 3 NCVER. SetUp inserts all of them under these identities, so the
    // numbers here and there have to agree.
    int location = 1;
    int reportTo = 1;
    framework::ModelOfChoiceItem* status = nullptr;
    // Lies within March 2024, the month collected when the clock is pinned to April 2024, so a row
    // with the defaults passes the date conditions.
    std::string start = "2024-03-05";
    // Empty is written as NULL: the enrolment has not ended.
    std::string end;
};

// The fixture for all the tests below. Its helpers fall into three groups: those that insert rows
// and return the new identity, those that run a submission thread to its end and return its result
// or failure text, and those that read back the tables, the fake register's requests and the
// written files.
class VSRSubmissionServerTest : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base's SetUp leaves that function alone, not this one. Without
        // the test after it the inserts would run on a database that may not have been set up.
        ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NE(0, fake.port);
        fake.useForRegister();
        // This setting and the pinned clock outlive the fixture, so TearDown has to put both back.
        VSRThread::setReportNamespaceForTesting(vsrtest::ReportNamespace);
        // An older row's plain password is used as it is.
        other(
            insertSql(schema::table::VSRSettings,
                      {{"_singleton", "0"}, {"user", "'reg-user'"}, {"pass", "'Pa55-w0rd'"}, {"dayDue", "18"}}) +
            insertSql(schema::table::ReportTo, {{"_identity", "1"}, {"state", item(CHOICE(AvetmissState, victoria))}}) +
            insertSql(schema::table::ReportTo,
                      {{"_identity", "2"}, {"state", item(CHOICE(AvetmissState, queensland))}}) +
            insertSql(schema::table::ReportTo, {{"_identity", "3"}, {"state", item(CHOICE(AvetmissState, ncver))}}) +
            insertSql(schema::table::DeliveryLocation,
                      {{"_identity", "1"}, {"identifier", "'MEL'"}, {"state", item(CHOICE(State, victoria))}}) +
            insertSql(schema::table::DeliveryLocation,
                      {{"_identity", "2"}, {"identifier", "'SYD'"}, {"state", item(CHOICE(State, newSouthWales))}}));
        // Taken together these are what the register does not want of an adult: student D24 in the
        // collection test has just this combination and is not listed. A case therefore becomes
        // listed through the one value it changes.
        plainCourse = course("14");
        plainModule = module("E");
        plainFunding = fundingType("20");
    }
    // Undoes the process-wide settings before the base goes, whether or not the test set them. A
    // clock left pinned or a certificate left trusted would reach into the next test.
    void TearDown() override
    {
        com::pinLocalNow(0);
        VSRThread::setReportNamespaceForTesting(nullptr);
        http::Connection::setTrustedCertificatesForTesting(nullptr);
        ViewServerTest::TearDown();
    }

    // Choice columns hold the item's identity, so the number is what goes into the SQL text.
    static std::string item(const framework::ModelOfChoiceItem* choice) { return std::to_string(choice->identity()); }
    // Makes an SQL string literal by doubling apostrophes: O'Brien-Smith becomes 'O''Brien-Smith'.
    // Without that the name would end the literal early.
    static std::string quoted(const std::string& text)
    {
        std::string sql = "'";
        for (char c : text)
            sql += c == '\'' ? std::string("''") : std::string(1, c);
        return sql + "'";
    }
    static com::Calendar day(int year, int month, int date)
    {
        com::Calendar calendar;
        calendar.setYear(year);
        calendar.setMonth(month);
        calendar.setDay(date);
        return calendar;
    }
    static void pin(int year, int month, int date)
    {
        // Ten in the morning of the day given. The download test relies on the hour when it
        // expects 2024-04-15 10:00:00 as the time a number was allocated.
        com::pinLocalNow(com::Clock(day(year, month, date)).value() + 10 * com::Clock::Hour);
    }

    int course(const std::string& recognition, int basedOn = 0)
    {
        // The counter gives each course its own identifier, C1, C2 and so on. A basedOn of 0 is
        // written as NULL, so a course that is based on another must be inserted after it.
        return insert(schema::table::Course,
                      {{"identifier", quoted("C" + std::to_string(++courses))},
                       {"recognition", quoted(recognition)},
                       {"basedOn", basedOn ? id(basedOn) : "NULL"}});
    }
    int module(const std::string& type, int basedOn = 0)
    {
        return insert(schema::table::Module,
                      {{"identifier", quoted("M" + std::to_string(++modules))},
                       {"type", quoted(type)},
                       {"basedOn", basedOn ? id(basedOn) : "NULL"}});
    }
    int fundingType(const std::string& code)
    {
        return insert(schema::table::FundingType,
                      {{"codeNational", quoted(code)}, {"code", quoted(code)}, {"name", quoted("Funding " + code)}});
    }
    // Inserts the person and then the student that refers to it. What comes back is the student's
    // identity; a test that changes the name or gender has to reach the person through the student
    // row. An empty dob is stored as NULL, an empty middle name as an empty text.
    int student(const std::string& identifier, const std::string& dob, const std::string& given = "Jane",
                const std::string& surname = "Citizen", const std::string& middle = "",
                framework::ModelOfChoiceItem* gender = CHOICE(Gender, female))
    {
        const int person = insert(schema::table::Person,
                                  {{"givenName", quoted(given)},
                                   {"middleNames", quoted(middle)},
                                   {"surname", quoted(surname)},
                                   {"dob", dob.empty() ? "NULL" : quoted(dob)},
                                   {"gender", item(gender)}});
        return insert(schema::table::Student, {{"person", id(person)}, {"identifier", quoted(identifier)}});
    }
    // Each call builds a whole chain: an enrolment, its funding and one module enrolment pointing
    // at both. Calling it twice for a student gives two separate enrolments, which is how the
    // collection test gets a student with two reasons to be listed.
    void enrol(int theStudent, Row row = {})
    {
        const int enrolment =
            insert(schema::table::Enrolment,
                   {{"student", id(theStudent)},
                    {"course", id(row.course ? row.course : plainCourse)},
                    {"reportTo", id(row.reportTo)},
                    // Two enrolments of a student in one course differ by date.
                    {"enrolmentDate", quoted("2020-01-" + std::to_string(10 + moduleEnrolments % 18))}});
        const int funding =
            insert(schema::table::Funding,
                   {{"enrolment", id(enrolment)}, {"type", id(row.funding ? row.funding : plainFunding)}});
        insert(schema::table::ModuleEnrolment,
               {{"enrolment", id(enrolment)},
                {"module", id(row.module ? row.module : plainModule)},
                {"status", item(row.status ? row.status : CHOICE(ModuleEnrolmentStatus, training))},
                {"actualStartDate", quoted(row.start)},
                {"actualEndDate", row.end.empty() ? "NULL" : quoted(row.end)},
                {"deliveryLocation", id(row.location)},
                {"funding", id(funding)},
                {"uuid", quoted("u" + std::to_string(++moduleEnrolments))}});
    }
    // The month is given as its first day, "2024-03-01". The row is started but not uploaded; with
    // collected false it is left as a submission whose collection did not finish.
    int submission(const std::string& month, bool collected = true)
    {
        return insert(schema::table::VSRSubmission,
                      {{"month", quoted(month)},
                       {"started", "CURRENT_TIMESTAMP"},
                       {"collected", collected ? "CURRENT_TIMESTAMP" : "NULL"},
                       {"uploaded", "NULL"}});
    }
    void list(int theSubmission, int theStudent)
    {
        insert(schema::table::VSRStudent, {{"submission", id(theSubmission)}, {"student", id(theStudent)}});
    }
    // The allocated time goes into the SQL as it stands, so a caller passes either NULL or a
    // literal with its own quotes, "'2020-01-02 03:04:05'". The vsn, in contrast, is quoted here.
    void number(int theStudent, framework::ModelOfChoiceItem* is, const std::string& vsn,
                const std::string& allocated = "NULL")
    {
        insert(schema::table::VictorianStudentNumber,
               {{"student", id(theStudent)},
                {"is", item(is)},
                {"vsn", quoted(vsn)},
                {"unique", "0"},
                {"allocated", allocated}});
    }

    // The start page's thread on the test's thread: the submission's identity, or the failure.
    int start(bool early = false, std::string* failure = nullptr)
    {
        com::AutoreleaseScope pool;
        // The thread hands its result back through this object, which starts at 0.
        var::Identity* identity = var::Identity::create(0);
        auto* thread = com::autorelease(new VSRStartThread(nullptr, identity, early));
        try {
            // Calling run directly keeps the work on the test's thread, so it has finished, or
            // thrown, when the next statement is reached and the tables can be read without
            // waiting.
            thread->run(nullptr);
        } catch (const com::Exception& caught) {
            // A test that expects a failure passes a string to receive it. For one that does not,
            // the exception is turned into a test failure with its full trace, and the test goes
            // on.
            if (failure == nullptr)
                ADD_FAILURE() << caught.traceText().text();
            else
                *failure = caught.traceText().text();
        }
        return identity->identity();
    }
    // "month|collected|uploaded" of each submission by month (1 or 0 for a time).
    Lines submissions()
    {
        // The times are reduced to 1 or 0 so that the expected lines do not depend on when the
        // rows were written.
        return rows("select [month], case when [collected] is null then 0 else 1 end, case when [uploaded] is null "
                    "then 0 else 1 end from [VSRSubmission] order by [month]");
    }
    // The identifiers a submission lists, in order, joined by spaces.
    std::string listed(int theSubmission)
    {
        // Reads the list through the student table, so an expected value can name students by
        // identifier. A submission without students gives an empty text.
        std::string text;
        for (const std::string& line :
             rows("select s.[identifier] from [VSRStudent] v join [Student] s on s.[_identity] = v.[student] where "
                  "v.[submission] = " +
                  id(theSubmission) + " order by s.[identifier]"))
            text += (text.empty() ? "" : " ") + line;
        return text;
    }
    // The upload thread's run: "" or its failure.
    std::string upload(int theSubmission)
    {
        com::AutoreleaseScope pool;
        // The thread needs somewhere to report that a proxy wants a login. The upload tests use no
        // proxy and do not look at it.
        var::Boolean* proxy = var::Boolean::create(false);
        auto* thread = com::autorelease(new VSRUploadThread(nullptr, var::Identity::create(theSubmission), proxy));
        try {
            thread->run(nullptr);
        } catch (const com::Exception& caught) {
            return caught.traceText().text();
        }
        return "";
    }
    // Returns the failure text, empty on success. An empty result does not mean that the register
    // was asked: a proxy wanting a login also ends without an exception, and only proxied tells
    // the two apart.
    std::string download(bool* proxied = nullptr)
    {
        com::AutoreleaseScope pool;
        var::Boolean* proxy = var::Boolean::create(false);
        auto* thread = com::autorelease(new VSRDownloadThread(nullptr, proxy));
        try {
            thread->run(nullptr);
        } catch (const com::Exception& caught) {
            return caught.traceText().text();
        }
        // Reached only when the thread did not throw; after a failure the caller's variable keeps
        // the value it had.
        if (proxied != nullptr)
            *proxied = proxy->value();
        return "";
    }
    // The students the register was asked for since the request given, in order.
    std::string asked(int after = 0)
    {
        // Requests are numbered from 1, so a test notes requestCount before a run and passes it
        // here. With 4 noted and 6 received, requests 5 and 6 are shown. The expression is Python
        // run by the fake, taking the student's identifier out of the request body.
        std::string text;
        for (int n = after + 1; n <= fake.requestCount(); ++n)
            text += (text.empty() ? "" : " ") +
                fake.show(n, "__import__('re').search(r'<providerStudentId>(.*?)</', r['body']).group(1)");
        return text;
    }
    // Asks the application for the folder instead of building a path, so the tests look where the
    // upload writes.
    std::string folder()
    {
        file::Path path;
        application->documentsFolder(path, com::String("VSR"));
        return path.native();
    }
    // Gives -1 when the file cannot be found, which the upload test uses to show that nothing was
    // written. Otherwise only the permission bits are kept, so the result compares directly with
    // 0600.
    int mode(const char* name)
    {
        struct stat status {};
        if (::stat((folder() + "/" + name).c_str(), &status) != 0)
            return -1;
        return int(status.st_mode & 0777);
    }

    vsrtest::FakeRegister fake;
    int plainCourse = 0;
    int plainModule = 0;
    int plainFunding = 0;
    // Each test has a fixture object of its own, so these start at 0 again and the identifiers
    // made from them are unique within one test.
    int courses = 0;
    int modules = 0;
    int moduleEnrolments = 0;
};

TEST_P(VSRSubmissionServerTest, TheCheckAndTheAgeOfAStudent)
{
    // Filled by hand and not read from the database: check works on the values the row holds.
    VSRStudent row;
    // Nothing is left once the nickname is cut, so the given name fails as empty although the
    // stored text is not. The null middle names give no problem, as they are optional.
    row.student.person.names.given.set(com::String(" (Bob)"));
    row.student.person.names.middle.setNull();
    row.student.person.names.family.set(com::String("Lee (Jo)"));
    row.student.person.gender.setItem(CHOICE(Gender, notSpecified));
    // The student file separates fields by commas and rows by line breaks. A comma here, or the \r
    // in the number below, would shift the fields after it, so both are problems of the row.
    row.student.identifier.set(com::String("S1,2"));
    row.student.vsn.status.setItem(CHOICE(VictorianStudentNumberIs, supplied));
    row.student.vsn.number.set(com::String("1234\r5678"));

    // Without a list only the texts are loaded, each without its nickname.
    EXPECT_FALSE(row.check(nullptr));
    EXPECT_STREQ("", row.givenName().text());
    EXPECT_STREQ("", row.middleNames().text());
    EXPECT_STREQ("Lee", row.surname().text());

    VSRProblems problems;
    // An entry from before the check must not survive it. Five lines are expected afterwards, none
    // of them this one, so check clears the list first and one list can serve many rows.
    problems.insert(com::String("left over"));
    EXPECT_TRUE(row.check(&problems));
    Lines lines = problemLines(problems);
    // An assertion and not an expectation, because the lines below are read by index.
    ASSERT_EQ(5u, lines.size()) << ::testing::PrintToString(lines);
    EXPECT_EQ("Given Name is empty!", lines[0]);
    EXPECT_EQ("Gender must be Female, Male or Other", localized(lines[1]));
    EXPECT_EQ("D.O.B. must be supplied", localized(lines[2]));
    EXPECT_EQ("Identifier contains a comma or a line break", lines[3]);
    EXPECT_EQ("VSN contains a comma or a line break", localized(lines[4]));

    // A null gender fails as notSpecified does; a sound row passes.
    row.student.person.gender.setNull();
    row.check(&problems);
    EXPECT_EQ(lines[1], problemLines(problems)[1]);
    row.student.person.names.given.set(com::String("Robert (Bob)"));
    row.student.person.gender.setItem(CHOICE(Gender, male));
    row.student.person.dob.storage().setSystemTime(day(2008, 2, 29));
    row.student.identifier.set(com::String("S12"));
    row.student.vsn.status.setItem(CHOICE(VictorianStudentNumberIs, new));
    // check returns whether there are problems, so false is the good result.
    EXPECT_FALSE(row.check(&problems)) << ::testing::PrintToString(problemLines(problems));
    EXPECT_STREQ("Robert", row.givenName().text());
    // A student marked as new has no number yet and goes into the file with 888888888. With no
    // status, as below, the field is empty.
    EXPECT_STREQ("888888888", row.fileNumber().text());
    row.student.vsn.status.setNull();
    EXPECT_STREQ("", row.fileNumber().text());

    // Born on a leap day: 17 on the last day of February, 18 on the first of March; none: 0.
    EXPECT_EQ(17, studentAgeAt(row.student.person.dob, day(2026, 2, 28)));
    EXPECT_EQ(18, studentAgeAt(row.student.person.dob, day(2026, 3, 1)));
    row.student.person.dob.setNull();
    EXPECT_EQ(0, studentAgeAt(row.student.person.dob, day(2026, 3, 1)));
}

// The clock is moved step by step over one database, and each step builds on the submissions the
// earlier ones left.
TEST_P(VSRSubmissionServerTest, TheNextMonthStartsOnceTheCurrentOneIsUploaded)
{
    // An empty database: last month's submission, started and collected.
    pin(2024, 4, 15);
    // In the middle of April the month to submit is March, the last one that is over.
    const int march = start();
    EXPECT_EQ(Lines{"2024-03-01|1|0"}, submissions());
    const std::string collected = single("select [collected] from [VSRSubmission]");
    // A collected one is returned as it is.
    EXPECT_EQ(march, start());
    EXPECT_EQ(collected, single("select [collected] from [VSRSubmission]"));

    // Uploaded, March stays current to the end of April...
    other("update [VSRSubmission] set [uploaded] = [collected]");
    // April is not over on its last day, so there is no later month to start and March is returned
    // again although it is uploaded.
    pin(2024, 4, 30);
    EXPECT_EQ(march, start());
    EXPECT_EQ(1u, submissions().size());
    // ... unless early, when April starts on its own first day.
    pin(2024, 4, 1);
    const int earlyApril = start(true);
    EXPECT_NE(march, earlyApril);
    EXPECT_EQ((Lines{"2024-03-01|1|1", "2024-04-01|1|0"}), submissions());
    // Takes the early April away, so that the next step has to start April by the ordinary rule
    // and cannot simply find it.
    other("delete from [VSRSubmission] where [_identity] = " + id(earlyApril));
    pin(2024, 5, 1);
    const int april = start();
    EXPECT_EQ((Lines{"2024-03-01|1|1", "2024-04-01|1|0"}), submissions());

    // A started submission that was never collected is collected on the next run.
    other("update [VSRSubmission] set [uploaded] = [collected]");
    // Inserted with no collected time, as left by a run that stopped between starting and
    // collecting. The next start must return this same row and fill in the time, not add a second
    // May.
    const int may = submission("2024-05-01", false);
    pin(2024, 6, 20);
    EXPECT_EQ(may, start());
    EXPECT_EQ((Lines{"2024-03-01|1|1", "2024-04-01|1|1", "2024-05-01|1|0"}), submissions());
    EXPECT_NE(april, may);
    // The page hands the submission back and completes.
    var::Identity* shown = var::Identity::create(0);
    show(VSRStartPage::create(shown));
    waitForForeThread();
    EXPECT_EQ(may, shown->identity());
    EXPECT_EQ(nullptr, dynamic_cast<VSRStartPage*>(fore()));

    // Without a settings row nothing starts.
    other("delete from [VSRSettings]");
    // Passing a string here makes the failure a result to look at and not a test failure.
    std::string failure;
    start(false, &failure);
    // A find result of 0 means that the failure begins with this text. What follows in the trace
    // is left open.
    EXPECT_EQ(0u,
              failure.find("Unable to start submission\nUnable to start submission\nAssertion failed\n - Assertion: "
                           "settings.next()\n"))
        << failure;
}

// Each student differs from a plain one in one respect, and the digits of the identifier give the
// age on the pinned day, with 00 for no birth date. One run collects them all and the list is
// compared once.
TEST_P(VSRSubmissionServerTest, ACollectionListsTheStudentsTheRegisterWants)
{
    pin(2024, 4, 15);
    const int eleven = fundingType("11"), thirteen = fundingType("13"), twenty = plainFunding;
    const int accredited = course("12"), basedOnAccredited = course("14", accredited);
    // Two courses of recognition 14, one based on the other. Following the chain finds no
    // accredited course, so G24 is not listed, while F24 is listed through the course his is based
    // on.
    const int chainEnd = course("14"), chain = course("14", chainEnd);
    const int cycleA = course("14");
    const int cycleB = course("14", cycleA);
    // The loop can only be closed by an update, because the second course does not exist when the
    // first is inserted. Following basedOn must come to an end here; H24 finds nothing accredited
    // and is not listed.
    other("update [Course] set [basedOn] = " + id(cycleB) + " where [_identity] = " + id(cycleA));
    const int current = module("C"), basedOnCurrent = module("E", current);
    const std::string adult = "2000-01-01";

    // Twenty-five on the pinned day itself, so out of range despite a funding that is wanted. Born
    // one day later, C24 is still 24 and is listed.
    enrol(student("A25", "1999-04-15"), {.funding = eleven});
    enrol(student("B24", "1999-04-16"));
    enrol(student("C24", "1999-04-16"), {.funding = thirteen});
    enrol(student("D24", adult), {.funding = twenty});
    enrol(student("E24", adult), {.course = accredited});
    enrol(student("F24", adult), {.course = basedOnAccredited});
    enrol(student("G24", adult), {.course = chain});
    enrol(student("H24", adult), {.course = cycleB});
    enrol(student("I24", adult), {.module = current});
    enrol(student("J24", adult), {.module = basedOnCurrent});
    // Sixteen until the next day, so a plain enrolment is enough. L17, born a day earlier, is 17
    // already and would need another reason to be listed.
    enrol(student("K16", "2007-04-16"));
    enrol(student("L17", "2007-04-15"));
    // Without a birth date the age cannot exclude him, and he is listed as the young are.
    enrol(student("M00", ""));
    // Ended on the last day of February, the day before the month collected begins. O16 ends on
    // the first of March and still counts; P16 starts on the first of April and does not.
    enrol(student("N16", "2008-01-01"), {.end = "2024-02-29"});
    enrol(student("O16", "2008-01-01"), {.end = "2024-03-01"});
    enrol(student("P16", "2008-01-01"), {.start = "2024-04-01"});
    enrol(student("Q16", "2008-01-01"), {.location = 2});
    enrol(student("R16", "2008-01-01"), {.reportTo = 2});
    // Reporting to NCVER is accepted as reporting to Victoria is, whereas Queensland in the line
    // above is not.
    enrol(student("S16", "2008-01-01"), {.reportTo = 3});
    enrol(student("T16", "2008-01-01"), {.status = CHOICE(ModuleEnrolmentStatus, didNotStart)});
    // A withdrawn student did attend and is listed, unlike T16, who did not start.
    enrol(student("U16", "2008-01-01"), {.status = CHOICE(ModuleEnrolmentStatus, withdrawn)});
    const int twice = student("V24", adult);
    enrol(twice, {.funding = eleven});
    enrol(twice, {.course = accredited});
    // The first enrolment alone would not list him. One enrolment that qualifies is enough,
    // whatever the others are.
    const int mixed = student("W24", adult);
    enrol(mixed);
    enrol(mixed, {.funding = eleven});

    const int march = start();
    EXPECT_EQ("C24 E24 F24 I24 J24 K16 M00 O16 S16 U16 V24 W24", listed(march));
    // V24 qualifies through two enrolments and W24 through one of two. A count of 2 shows one row
    // for each of them, which the joined list alone would show less plainly.
    EXPECT_EQ("2",
              single("select count(*) from [VSRStudent] v join [Student] s on s.[_identity] = v.[student] where "
                     "s.[identifier] in ('V24', 'W24')"));

    // Collected again with no rows: still collected, and the students it listed are dropped.
    other("update [VSRSubmission] set [collected] = NULL; delete from [ModuleEnrolment]");
    EXPECT_EQ(march, start());
    EXPECT_EQ("", listed(march));
    EXPECT_EQ(Lines{"2024-03-01|1|0"}, submissions());

    // On a leap day the limit is 25 years before the 28th of February.
    pin(2028, 2, 29);
    other("update [VSRSubmission] set [collected] = NULL");
    // Turned 25 on the 28th of February 2028 and is left out. Y24, born the day after, is 25 only
    // on the first of March and stays in.
    enrol(student("X25", "2003-02-28"), {.funding = eleven});
    enrol(student("Y24", "2003-03-01"), {.funding = eleven});
    EXPECT_EQ(march, start());
    EXPECT_EQ("Y24", listed(march));
}

// Goes through the upload from refusal to success and then through two failures: one where the
// exchange itself fails and one where it succeeds but cannot be recorded.
TEST_P(VSRSubmissionServerTest, AnUploadSendsTheStudentFileOfTheMonth)
{
    pin(2024, 4, 15);
    // A student with a quality issue stops the upload before anything is written or sent.
    const int blocked = submission("2024-02-01");
    // The gender is what makes this student unfit to send. It is corrected further down so that
    // the identifier becomes the one remaining problem.
    const int odd = student("S009", "2001-01-01", "Kim", "Nguyen", "", CHOICE(Gender, notSpecified));
    list(blocked, odd);
    const std::string refused = "Unable to upload to the Victorian Student Register\nUnable to encode submission\n"
                                "Cannot upload student with quality issues!\n - Student: Nguyen, Kim \n";
    // The expected text ends with a line break and the trace does not, so one is added before
    // comparing.
    EXPECT_EQ(refused, upload(blocked) + "\n");
    EXPECT_EQ(-1, mode("Student.csv"));
    EXPECT_EQ(-1, mode("Student.txt"));
    EXPECT_EQ(0, fake.requestCount());
    // So does an identifier that would move the file's fields.
    other("update [Person] set [gender] = " + item(CHOICE(Gender, male)) +
          "; update [Student] set [identifier] = 'S0,9'");
    EXPECT_EQ(refused, upload(blocked) + "\n");
    EXPECT_EQ(0, fake.requestCount());

    const int march = submission("2024-03-01");
    const int robert = student("S001", "2001-02-03", "Robert (Bob)", "Lee", "", CHOICE(Gender, male));
    const int ann = student("S002", "1999-12-31", "Ann", "O'Brien-Smith", "Maree Jo", CHOICE(Gender, female));
    const int zed = student("S003", "2005-01-01", "Zed", "Young", "", CHOICE(Gender, other));
    // The three students cover the first field of the file: new gives 888888888, a supplied number
    // is sent itself, and Zed without a number row leaves the field empty.
    number(robert, CHOICE(VictorianStudentNumberIs, new), "");
    number(ann, CHOICE(VictorianStudentNumberIs, supplied), "123456789");
    // Listed in the reverse of the order the file has them in, so the file's order cannot come
    // from the order of insertion.
    for (int each : {zed, ann, robert})
        list(march, each);
    EXPECT_EQ("", upload(march));

    // Dates are day first, genders become M, F and X, and the nickname is cut. Each row ends with
    // an empty field after its last comma. \r\n stands between rows and not after the last, so the
    // third line closes the text.
    const std::string file = "888888888,Robert,Lee,03/02/2001,M,,S001,\r\n"
                             "123456789,Ann,O'Brien-Smith,31/12/1999,F,Maree Jo,S002,\r\n"
                             ",Zed,Young,01/01/2005,X,,S003,";
    EXPECT_EQ(file, testing_support::readFile(folder() + "/Student.csv"));
    // Both files hold personal details, and only their owner may read or write them.
    EXPECT_EQ(0600, mode("Student.csv"));
    EXPECT_EQ(0600, mode("Student.txt"));
    // The encoding is checked by a tool outside the program. The exit code is that of cmp, the
    // last command of the pipe: 0 when the decoded text equals Student.csv byte for byte.
    const platform::CapturedRun decoded = testing_support::runTool(
        {"sh", "-c", "base64 -d '" + folder() + "/Student.txt' | cmp - '" + folder() + "/Student.csv'"});
    EXPECT_EQ(0, decoded.exitCode) << decoded.output;
    // The register got the same bytes for the month, and the submission is uploaded.
    ASSERT_EQ(1, fake.requestCount());
    // A Python expression the fake evaluates on a request. It parses the first part as XML,
    // decodes the base64 text and adds the month after a bar. An empty element has None for its
    // text, hence the "or ''"; latin-1 turns each byte into one character, so no byte can fail to
    // decode.
    const std::string sent = "(lambda e: __import__('base64').b64decode((e[1][0][0].text or '')).decode('latin-1') + "
                             "'|' + e[1][0][1].text)(__import__('xml.etree.ElementTree').etree.ElementTree."
                             "fromstring(r['parts'][0]['content']))";
    EXPECT_EQ(file + "|202403", fake.show(1, sent));
    // February, refused twice above, is still not uploaded. The upload marks the submission it was
    // given and no other.
    EXPECT_EQ((Lines{"2024-02-01|1|0", "2024-03-01|1|1"}), submissions());

    // No students: an empty Data.
    const int april = submission("2024-04-01");
    // This time through the page, which starts the thread itself and goes away when the upload
    // succeeds.
    show(VSRUploadPage::create(var::Identity::create(april)));
    waitForForeThread();
    EXPECT_EQ(nullptr, dynamic_cast<VSRUploadPage*>(fore())) << ::testing::PrintToString(document());
    ASSERT_EQ(2, fake.requestCount());
    EXPECT_EQ("|202404", fake.show(2, sent));
    // The file left by March has been replaced by an empty one, so the folder holds what was last
    // sent.
    EXPECT_EQ("", testing_support::readFile(folder() + "/Student.csv"));

    // A failed exchange leaves the submission not uploaded.
    fake.variant("True");
    const int may = submission("2024-05-01");
    const std::string failure = upload(may);
    EXPECT_EQ(0u,
              failure.find("Unable to upload to the Victorian Student Register\nUnable to upload submission\n"
                           "Cannot upload submission\n"))
        << failure;
    EXPECT_EQ("0",
              single("select case when [uploaded] is null then 0 else 1 end from [VSRSubmission] where "
                     "[_identity] = " +
                     id(may)));

    // The register took the file but the submission could not be marked: the user is told.
    fake.variant("");
    // The trigger makes the database reject every update of a submission, while reading it and
    // sending the file still work. Each server needs its own syntax; PostgreSQL also wants the
    // body as a separate function.
    other(isMariaDB() ? "create trigger vsr_refuse before update on [VSRSubmission] for each row signal sqlstate "
                        "'45000' set message_text = 'refused'"
                      : "create function vsr_refuse() returns trigger language plpgsql as $$ begin raise exception "
                        "'refused'; end $$; create trigger vsr_refuse before update on [VSRSubmission] for each row "
                        "execute function vsr_refuse()");
    const int before = fake.requestCount();
    // The file is sent before the submission is marked. This run therefore fails after the
    // register has accepted it, and the message must say so, or the user would take the file as
    // not sent.
    const std::string unmarked = upload(may);
    EXPECT_EQ(0u,
              unmarked.find("Unable to upload to the Victorian Student Register\nUnable to upload submission\nThe "
                            "register accepted the file, but the submission could not be marked as uploaded\n"))
        << unmarked;
    // Exactly one request more: the file was sent once and not tried again.
    EXPECT_EQ(before + 1, fake.requestCount());
    EXPECT_EQ("0",
              single("select count(*) from [VSRSubmission] where [uploaded] is not null and [_identity] = " + id(may)));
}

TEST_P(VSRSubmissionServerTest, ADownloadStoresTheNumbersTheRegisterAllocated)
{
    pin(2024, 4, 15);
    // Nobody outstanding: the login, and no call.
    EXPECT_EQ("", download());
    // With nobody listed in a submission there is no student to ask about, and the run succeeds
    // without a request.
    EXPECT_EQ(0, fake.requestCount());

    const int march = submission("2024-03-01");
    // Covers the ways a listed student can stand: no number row, new, already supplied, and a
    // number held with the status unknown. D5 is in no submission and D6 is one the register has
    // no number for.
    const int none = student("D1", "2001-01-01"), fresh = student("D2", "2001-01-01");
    const int supplied = student("D3", "2001-01-01"), same = student("D4", "2001-01-01");
    student("D5", "2001-01-01");
    const int unknown = student("D6", "2001-01-01");
    // CHOICE takes the bare word of the item, so the keyword new can be used in it, and supplied
    // and unknown there are not the local variables of the same names.
    number(fresh, CHOICE(VictorianStudentNumberIs, new), "");
    number(supplied, CHOICE(VictorianStudentNumberIs, supplied), "333333333");
    number(same, CHOICE(VictorianStudentNumberIs, unknown), "444444444", "'2020-01-02 03:04:05'");
    for (int each : {none, fresh, supplied, same, unknown})
        list(march, each);
    fake.number("D1", "111111111");
    fake.number("D2", "222222222");
    fake.number("D4", "444444444");
    // The register's answer that it has no number. It is not a failure: the run goes on and D6
    // stays outstanding.
    fake.number("D6", "none");
    EXPECT_EQ("", download());
    // D3 has a supplied number and D5 is not listed, so neither is asked for.
    EXPECT_EQ("D1 D2 D4 D6", asked());
    const std::string numbers = "select s.[identifier], n.[vsn], n.[is], n.[allocated] from [VictorianStudentNumber] n "
                                "join [Student] s on s.[_identity] = n.[student] order by s.[identifier]";
    const std::string now = "2024-04-15 10:00:00";
    // How rows shows a null time depends on the server the test runs on.
    const std::string never = isMariaDB() ? "NULL" : "";
    const std::string isSupplied = item(CHOICE(VictorianStudentNumberIs, supplied));
    // D1 gained a row and D2's row was filled in, both with the pinned time. The register's number
    // for D4 equals the one stored, so his status and his older time are left alone. D6 has no
    // row.
    EXPECT_EQ((Lines{"D1|111111111|" + isSupplied + "|" + now, "D2|222222222|" + isSupplied + "|" + now,
                     "D3|333333333|" + isSupplied + "|" + never,
                     "D4|444444444|" + item(CHOICE(VictorianStudentNumberIs, unknown)) + "|2020-01-02 03:04:05"}),
              rows(numbers));

    // The first failing student stops the run; the ones before it stay saved.
    const int first = student("E1", "2001-01-01"), second = student("E2", "2001-01-01");
    const int third = student("E3", "2001-01-01");
    for (int each : {first, second, third})
        list(march, each);
    fake.number("E1", "555555555");
    // Makes the fake answer this one student with a fault, between one that works and one that
    // would.
    fake.number("E2", "fault");
    int before = fake.requestCount();
    std::string failure = download();
    EXPECT_EQ(0u,
              failure.find("Unable to download from the Victorian Student Register\nUnable to download student's "
                           "VSN\nFailed to download Student's VSN\n - Student: E2\n"))
        << failure;
    // D4 and D6 are asked for again because they are still outstanding. The run ends at E2, so E3
    // does not appear.
    EXPECT_EQ("D4 D6 E1 E2", asked(before));
    EXPECT_EQ("555555555",
              single("select n.[vsn] from [VictorianStudentNumber] n join [Student] s on s.[_identity] = "
                     "n.[student] where s.[identifier] = 'E1'"));
    // A number that is not nine digits is refused and nothing is stored for the student.
    fake.number("E2", "1234567890");
    before = fake.requestCount();
    failure = download();
    EXPECT_EQ("Unable to download from the Victorian Student Register\nUnable to download student's VSN\nThe register "
              "sent an invalid VSN\n - Student: E2\n - VSN: 1234567890",
              failure);
    // E1 is no longer asked for: his number was saved although that run failed later on.
    EXPECT_EQ("D4 D6 E2", asked(before));
    EXPECT_EQ("0", single("select count(*) from [VictorianStudentNumber] where [student] = " + id(second)));

    // Behind a proxy that wants a login: the page asks for it and runs again from the first
    // student still outstanding.
    fake.number("E2", "666666666");
    fake.number("E3", "777777777");
    // While this object is in place the calls go through a proxy that wants a login.
    vsrtest::LoginProxy login;
    testing_support::TunnelProxy& proxy = login.proxy;
    ASSERT_NE(0, proxy.port);
    before = fake.requestCount();
    bool proxied = false;
    // A proxy asking for a login is no failure of the thread. It returns normally with the flag
    // set, and the request count below shows that the register was not reached.
    EXPECT_EQ("", download(&proxied));
    EXPECT_TRUE(proxied);
    EXPECT_EQ(before, fake.requestCount());

    show(VSRDownloadPage::create());
    waitForForeThread();
    // The page has reacted to the flag by putting the prompt in front. The assertion comes before
    // the casted pointer is used.
    auto* prompt = dynamic_cast<ProxyAuthenticationPage*>(fore());
    ASSERT_NE(nullptr, prompt) << ::testing::PrintToString(document());
    prompt->userNameEdit()->text().setString(com::String("proxy"));
    prompt->passwordEdit()->text().setString(com::String("pass"));
    qv::Link* go = findLink("Continue");
    ASSERT_NE(nullptr, go);
    go->click();
    // The click only begins the second run; the events have to be handled before there is a thread
    // to wait for.
    pump();
    waitForForeThread();
    EXPECT_EQ("D4 D6 E2 E3", asked(before));
    EXPECT_EQ(nullptr, dynamic_cast<VSRDownloadPage*>(fore()));
    // No row with these numbers has another status. That would also hold if none were stored, so
    // the count of 2 below is needed as well.
    EXPECT_EQ("0",
              single("select count(*) from [VictorianStudentNumber] where [is] <> " + isSupplied +
                     " and [vsn] in ('666666666', '777777777')"));
    EXPECT_EQ("2", single("select count(*) from [VictorianStudentNumber] where [vsn] in ('666666666', '777777777')"));
}

// ---- The register's pages ------------------------------------------------------------------------

// The document's lines joined, for a whole page compared at once.
std::string joined(const Lines& lines)
{
    // Ends each line with a break, the last one included, so expected texts end with \n too.
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Every case sets the latest submission, the day and the day due afresh, shows the page and
// compares the submission sections; four of the five are also compared with a stored picture.
TEST_P(VSRSubmissionServerTest, TheHomePageShowsTheMonthsAsTheyFallDue)
{
    struct Case {
        const char* name;
        const char* latest;  // the latest submission's month, or none
        const char* uploaded;  // when it was uploaded, or not
        // Year, month and day, in the order pin takes them.
        int today[3];
        int dayDue;
    };
    // The lines from the first submission heading to the students'.
    const std::string times = "Started:|02/04/2025 09:00:00|Collected:|02/04/2025 09:00:00|Uploaded:|";
    const std::string none = "Started:||Collected:||Uploaded:||";
    // Shown above the current submission while the latest one is still the one to deal with. Once
    // the next month takes over, its own section stands alone, as in the first and fourth cases.
    const std::string next = "Next Submission\nMonth:|April 2025|Due by:|18th of May 2025\n";
    // April 30 and May 1 with the same uploaded March show the turn of the month: Complete on one
    // day, April with Start on the next. In the last case March falls due in April, which has no
    // 31st, so the date runs on to the 1st of May.
    const Case cases[] = {
        {"none yet", nullptr, nullptr, {2025, 5, 10}, 18},
        {"March not uploaded", "2025-03-01", nullptr, {2025, 5, 10}, 18},
        {"March uploaded", "2025-03-01", "2025-04-30 09:00:00", {2025, 4, 30}, 18},
        {"rolled over", "2025-03-01", "2025-04-30 09:00:00", {2025, 5, 1}, 18},
        {"day 31 of a 30-day month", nullptr, nullptr, {2025, 4, 10}, 31},
    };
    const std::string expected[] = {
        "Current Submission\nMonth:|April 2025|Due by:|18th of May 2025|" + none + "Action:|[Start]\n",
        next + "Current Submission\nMonth:|March 2025|Due by:|18th of April 2025|" + times + "|Action:|[Continue]\n",
        next + "Current Submission\nMonth:|March 2025|Due by:|18th of April 2025|" + times +
            "30/04/2025 09:00:00|Action:|Complete\n",
        "Current Submission\nMonth:|April 2025|Due by:|18th of May 2025|" + none + "Action:|[Start]\n",
        "Current Submission\nMonth:|March 2025|Due by:|1st of May 2025|" + none + "Action:|[Start]\n",
    };
    // The page in its four states: not started, started, complete and rolled over.
    const char* const goldens[] = {"vsr-home-none.png", "vsr-home-started.png", "vsr-home-complete.png",
                                   "vsr-home-rolled-over.png", nullptr};
    for (int n = 0; n < 5; ++n) {
        const Case& each = cases[n];
        SCOPED_TRACE(each.name);
        // Clears what the case before inserted, as a later month left behind would be taken for
        // the latest.
        other("delete from [VSRSubmission]; update [VSRSettings] set [dayDue] = " + std::to_string(each.dayDue));
        if (each.latest != nullptr)
            insert(schema::table::VSRSubmission,
                   {{"month", quoted(each.latest)},
                    {"started", "'2025-04-02 09:00:00'"},
                    {"collected", "'2025-04-02 09:00:00'"},
                    {"uploaded", each.uploaded ? quoted(each.uploaded) : "NULL"}});
        pin(each.today[0], each.today[1], each.today[2]);
        com::AutoreleaseScope pool;
        show(VSRPage::create());
        std::string shown;
        bool within = false;
        for (const std::string& line : document()) {
            // Turns on at the first heading that ends in " Submission" and off at the students'
            // heading, which itself is left out. The title and the sections below do not enter the
            // comparison.
            within = (within || line.find(" Submission") != std::string::npos) && line != "Outstanding Students";
            if (within)
                shown += line + "\n";
        }
        EXPECT_EQ(expected[n], shown) << joined(document());
        if (goldens[n] != nullptr) {
            EXPECT_EQ("ok\n",
                      testing_support::clientMatchesGolden(window(), win::Rect(), goldens[n], "source/VSR/tests/data"));
        }
        // Leaves the page, so that the next case opens a new one on its own rows.
        fore()->previousStep();
        pump();
    }
}

// The lines of the page from the heading given up to the next heading of the two given.
std::string section(const Lines& lines, const std::string& from, const std::string& to)
{
    // The end is tested before the start, so the closing heading is not copied. With an empty
    // closing heading the section runs to the end of the page, or to an empty line.
    std::string text;
    bool within = false;
    for (const std::string& line : lines) {
        if (line == to)
            within = false;
        if (line == from)
            within = true;
        if (within)
            text += line + "\n";
    }
    return text;
}

TEST_P(VSRSubmissionServerTest, TheHomePageCountsTheStudentsWaitingAndToNotify)
{
    pin(2025, 5, 10);
    // With nothing to count the actions appear as plain text. The brackets around Update and View
    // in the second half mark links that can be followed.
    show(VSRPage::create());
    EXPECT_EQ("Outstanding Students\nStudents:|0|Action:|Update\n",
              section(document(), "Outstanding Students", "Students to Notify"));
    EXPECT_EQ("Students to Notify\nStudents:|0|Action:|View\n", section(document(), "Students to Notify", ""));
    fore()->previousStep();
    pump();

    const int january = submission("2025-01-01");
    const int march = submission("2025-03-01");
    // Twenty-five today counts; a day older does not, though his month is the oldest waiting.
    const int turning = student("S1", "2000-05-10");
    const int older = student("S2", "2000-05-09");
    const int noRow = student("S3", "2010-01-01");
    const int supplied = student("S4", "2010-01-01");
    const int told = student("S5", "2010-01-01");
    const int fresh = student("S6", "2010-01-01");
    list(january, older);
    list(march, turning);
    list(march, noRow);
    list(march, supplied);
    list(march, told);
    list(march, fresh);
    // A number row whose status is unknown still counts as waiting. The three counted are this
    // student, the one without a row and the new one.
    number(turning, CHOICE(VictorianStudentNumberIs, unknown), "u");
    number(fresh, schema::item::VictorianStudentNumberIs_new, "");
    number(supplied, CHOICE(VictorianStudentNumberIs, supplied), "123456789", "'2025-04-03 08:30:00'");
    number(told, CHOICE(VictorianStudentNumberIs, supplied), "223456789", "'2025-04-01 08:30:00'");
    // Already printed, so he is not to be notified. His number was allocated on the 1st of April,
    // and the page must show the 3rd, the oldest among those still to notify.
    other("update [VictorianStudentNumber] set [printed] = CURRENT_TIMESTAMP where [student] = " + id(told));
    // Listed twice, counted once.
    list(january, noRow);
    // January comes from the student listed in both months: he counts once, under the earlier
    // month.
    show(VSRPage::create());
    EXPECT_EQ("Outstanding Students\nStudents:|3|Oldest:|January 2025|Action:|[Update]\n",
              section(document(), "Outstanding Students", "Students to Notify"));
    EXPECT_EQ("Students to Notify\nStudents:|1|Oldest:|03/04/2025 08:30:00|Action:|[View]\n",
              section(document(), "Students to Notify", ""));
}

TEST_P(VSRSubmissionServerTest, WithoutSettingsTheHomePageAsksForThemOrGoesBack)
{
    other("delete from [VSRSettings]");
    // The entries in the list are the ones withheld. Without the right to edit the settings the
    // user cannot supply them, so neither page stays in front; with all rights below, the settings
    // page opens.
    grantRights(*application, {schema::item::Entry_vsrSettings});
    show(VSRPage::create());
    EXPECT_EQ(nullptr, dynamic_cast<VSRPage*>(fore())) << joined(document());
    EXPECT_EQ(nullptr, dynamic_cast<VSRSettingsPage*>(fore())) << joined(document());

    grantRights(*application);
    show(VSRPage::create());
    EXPECT_NE(nullptr, dynamic_cast<VSRSettingsPage*>(fore())) << joined(document());
}

TEST_P(VSRSubmissionServerTest, AGreyedActionReachedAnotherWayIsRefused)
{
    const int march = submission("2025-03-01");
    list(march, student("S1", "2010-01-01"));
    grantRights(*application, {schema::item::Entry_vsrSubmission, schema::item::Entry_vsrSettings});
    auto* registerPage = VSRPage::create();
    show(registerPage);
    // findLink does not return a greyed link, so null here means that it is drawn without being
    // offered.
    EXPECT_EQ(nullptr, findLink("Continue"));
    EXPECT_EQ(nullptr, findLink("Edit Settings"));
    // The register's greyed links, kept to be followed once the submission's page is shown.
    std::vector<std::pair<std::string, com::Retained<qv::Link>>> greyed;
    // The page shows either Start or Continue, and the clock is not pinned here, so a caption that
    // is not found is passed over.
    for (const char* caption : {"Start", "Continue", "Update", "Edit Settings"})
        if (qv::Link* link = shelltest::findWindowLink(window(), caption, true))
            greyed.emplace_back(caption, link);
    auto* page = VSRSubmissionPage::createForUpload(var::Identity::create(march));
    show(page);
    // Greyed: drawn as its text, a link that says why when followed.
    EXPECT_NE(std::string::npos, joined(document()).find("\nUpload\n")) << joined(document());
    EXPECT_EQ(nullptr, findLink("Upload"));
    // Taken from the submission's page, while the others in the list come from the register's page
    // behind it. Passing true lets the search return greyed links.
    greyed.emplace_back("Upload", shelltest::findWindowLink(window(), "Upload", true));
    std::set<std::string> followed;
    for (const auto& [caption, link] : greyed) {
        SCOPED_TRACE(caption);
        ASSERT_NE(nullptr, link.get());
        // Edit Settings depends on a right of its own; the other actions share the one for
        // submissions.
        const std::string why = caption == "Edit Settings"
            ? "\nYour Roles do not give the right to edit VSR Settings."
            : "\nYour Roles do not give the right to edit VSR Submission.";
        EXPECT_EQ("Access Denied\n - Access denied to: " + caption + why,
                  testing_support::failureText([&] { link->click(); }));
        followed.insert(caption);
        pump();
        // A refused link must change nothing: the same page is in front and no thread was started.
        EXPECT_EQ(page, fore());
        EXPECT_FALSE(controller()->foreThread());
    }
    // The loop covers only the links that were found. These counts make sure that the register's
    // links were among them, and that just one of Start and Continue was.
    EXPECT_EQ(1u, followed.count("Edit Settings"));
    EXPECT_EQ(1u, followed.count("Start") + followed.count("Continue"));
}

TEST_P(VSRSubmissionServerTest, TheSubmissionPageChecksItsStudentsBeforeTheUpload)
{
    pin(2025, 5, 10);
    const int march = submission("2025-03-01");
    const int jane = student("S1", "2010-01-01", "Jane", "Citizen");
    const int bob = student("S2", "2009-02-03", "Robert (Bob)", "Smith", "", CHOICE(Gender, male));
    list(march, jane);
    list(march, bob);
    number(jane, CHOICE(VictorianStudentNumberIs, supplied), "123456789", "'2025-04-03 08:30:00'");
    // submission writes the server's current time, so fixed times are put in for the comparison of
    // the whole page.
    other("update [VSRSubmission] set [started] = '2025-04-02 09:00:00', [collected] = '2025-04-02 09:00:00'");

    auto* page = VSRSubmissionPage::createForUpload(var::Identity::create(march));
    show(page);
    EXPECT_FALSE(page->hasIssues());
    // The nickname is cut as the student file sends it; without a number row the cell is empty.
    EXPECT_EQ("VSR Submission\nCheck Students and then Upload\n"
              "Month:|March 2025|Started:|02/04/2025 09:00:00|Collected:|02/04/2025 09:00:00|Uploaded:|\n[Upload]\n"
              "Students\n"
              "Identifier|Surname|Given Name|Middle Names|D.O.B.|Gender|VSN|Quality Issues\n"
              "S1|Citizen|Jane||01/01/2010|Female|123456789|\n"
              "S2|Smith|Robert||03/02/2009|Male||\n",
              joined(document()));

    // One problem disables the upload and shows its line.
    other("update [Person] set [givenName] = 'Jane2' where [_identity] = (select [person] from [Student] where "
          "[_identity] = " +
          id(jane) + ")");
    // The page shows what it read until it is told to refresh; the update above went round it.
    page->refresh();
    pump();
    EXPECT_TRUE(page->hasIssues());
    const Lines lines = document();
    ASSERT_GE(lines.size(), 7u);
    // Index 6 is the first student: before it come the title, the instruction, the times, the
    // link, the heading and the column names.
    EXPECT_EQ("S1|Citizen|Jane2||01/01/2010|Female|123456789|Given Name contains a character other than letters, "
              "space, hyphen or apostrophe",
              lines[6]);
    ASSERT_NE(nullptr, findLink("Upload"));
    // A quality issue leaves the link findable but disabled, unlike a missing right, which greys
    // it so that findLink gives null.
    EXPECT_FALSE(findLink("Upload")->isEnabled());
    EXPECT_EQ("ok\n",
              testing_support::clientMatchesGolden(window(), win::Rect(), "vsr-check-then-upload.png",
                                                   "source/VSR/tests/data"));

    // Uploaded: nothing more to upload.
    other("update [VSRSubmission] set [uploaded] = '2025-04-05 10:00:00'");
    page->refresh();
    pump();
    EXPECT_EQ(nullptr, findLink("Upload")) << joined(document());

    // The view form: the number's times in place of the birth date, gender and issues.
    other("update [VictorianStudentNumber] set [printed] = '2025-04-04 11:00:00'");
    // Bob has no number row, so his last three cells are empty, but he is still shown.
    show(VSRSubmissionPage::createForView(var::Identity::create(march)));
    EXPECT_EQ("VSR Submission\n"
              "Month:|March 2025|Started:|02/04/2025 09:00:00|Collected:|02/04/2025 09:00:00|Uploaded:|05/04/2025 "
              "10:00:00\n"
              "Students\n"
              "Identifier|Surname|Given Name|Middle Names|VSN|Allocated|Printed\n"
              "S1|Citizen|Jane2||123456789|03/04/2025 08:30:00|04/04/2025 11:00:00\n"
              "S2|Smith|Robert||||\n",
              joined(document()));
}

TEST_P(VSRSubmissionServerTest, TheSubmissionListShowsTheNewestMonthFirstAndDeletesWithTheStudents)
{
    // Inserted in neither rising nor falling order, so the order on the page has to come from
    // sorting by month.
    const int january = submission("2025-01-01");
    submission("2025-03-01");
    submission("2024-12-01");
    list(january, student("S1", "2010-01-01"));
    list(january, student("S2", "2010-01-01"));
    auto* page = VSRSubmissionsPage::create();
    show(page);
    const Lines lines = document();
    ASSERT_EQ(5u, lines.size()) << joined(lines);
    EXPECT_EQ("Month|Started|Collected|Uploaded", lines[1]);
    // Compared up to the first bar, because the columns after it hold times taken from the
    // server's clock.
    EXPECT_EQ("March 2025", lines[2].substr(0, lines[2].find('|')));
    EXPECT_EQ("January 2025", lines[3].substr(0, lines[3].find('|')));
    EXPECT_EQ("December 2024", lines[4].substr(0, lines[4].find('|')));

    auto* remove = VSRSubmissionDeletePage::create(var::Identity::create(january));
    show(remove);
    EXPECT_NE(std::string::npos, joined(document()).find("Month:|January 2025")) << joined(document());
    remove->confirmDelete();
    pump();
    // Both list rows belonged to January and go with it; the two other submissions remain.
    EXPECT_EQ("0", single("select count(*) from [VSRStudent]"));
    EXPECT_EQ("2", single("select count(*) from [VSRSubmission]"));
}

TEST_P(VSRSubmissionServerTest, TheEditPageAddsAndRemovesStudentsOnlyWhenSaved)
{
    const int march = submission("2025-03-01");
    const int jane = student("S1", "2010-01-01");
    const int bob = student("S2", "2010-01-01", "Bob", "Smith");
    list(march, jane);
    list(march, bob);
    // Opens a new page on the same submission each time, so the second round starts from what was
    // saved by the first.
    const auto editPage = [&] {
        auto* page = VSRSubmissionEditPage::create(var::Identity::create(march));
        show(page);
        return page;
    };
    const auto menuOf = [&](VSRSubmissionEditPage* page) {
        std::string text;
        for (const std::string& line : menuLines())
            if (line.find("elete") != std::string::npos || line.find("Add ") != std::string::npos)
                text += line + "\n";
        return text;
    };

    VSRSubmissionEditPage* page = editPage();
    auto& grid = page->grid();
    ASSERT_TRUE(grid.focusGrid());
    pump();
    // Does by calls what a user does by marking rows: sets the selection, applies it and has the
    // menu rebuilt. Without the refresh the menu would still be that of the selection before.
    const auto choose = [&](VSRSubmissionEditPage::StudentGrid& rows, std::vector<int> students) {
        com::Retained<adt::Set<unsigned int>> keys;
        keys.adopt(new adt::Set<unsigned int>);
        for (int each : students)
            keys->insert(static_cast<unsigned int>(each));
        rows.selectSet(keys.get(), 0);
        rows.applySelection();
        rows.refreshMenu();
        pump();
    };
    choose(grid, {jane});
    EXPECT_EQ("[Add Student]\n[Delete Student]\n", menuOf(page)) << ::testing::PrintToString(menuLines());
    // Marks the row as removed on the page. The student stays in the grid, which is why he can be
    // selected and un-deleted below.
    grid.deleteClicked(nullptr);
    pump();
    // One removed and one present selected: both links.
    choose(grid, {jane, bob});
    EXPECT_EQ("[Add Student]\n[Delete Student]\n[Un-delete Student]\n", menuOf(page));
    // Deleted then un-deleted: saved as it was.
    choose(grid, {jane});
    grid.undeleteClicked(nullptr);
    pump();
    page->saveAndFinish();
    pump();
    EXPECT_EQ("S1 S2", listed(march));

    // Deleting without taking it back. The list is read before and after the save, so the change
    // is seen to be written by the save and not by the link.
    page = editPage();
    choose(page->grid(), {bob});
    page->grid().deleteClicked(nullptr);
    pump();
    EXPECT_EQ("S1 S2", listed(march)) << "nothing written before the save";
    page->saveAndFinish();
    pump();
    EXPECT_EQ("S1", listed(march));
}

TEST_P(VSRSubmissionServerTest, ASecondSubmissionOfAMonthIsADuplicate)
{
    submission("2025-03-01");
    // An identity of 0 opens the page for a new submission and not for an existing one.
    auto* page = VSRSubmissionEditPage::create(var::Identity::create(0));
    show(page);
    page->monthEntry().buffer().setString(com::String("01/03/2025"));
    page->startedEntry().buffer().setString(com::String("02/04/2025 09:00:00"));
    page->saveAndFinish();
    pump();
    // The row was refused and the page is still there with the message, so the user can change the
    // month.
    EXPECT_EQ("1", single("select count(*) from [VSRSubmission]"));
    EXPECT_NE(std::string::npos, joined(document()).find("Duplicate")) << joined(document());
}

TEST_P(VSRSubmissionServerTest, TheOutstandingListShowsEachWaitingStudentOnceFromTheFirstMonth)
{
    pin(2025, 5, 10);
    const int january = submission("2025-01-01");
    const int march = submission("2025-03-01");
    const int twice = student("S1", "2010-01-01", "Ann", "Twice");
    const int older = student("S2", "2000-05-09", "Olga", "Older");
    const int turning = student("S3", "2000-05-10", "Tim", "Turning");
    const int supplied = student("S4", "2010-01-01", "Sue", "Supplied");
    // March is inserted first for this student, so the January shown for her must be the earliest
    // month and not the first row.
    list(march, twice);
    list(january, twice);
    list(january, older);
    list(march, turning);
    list(march, supplied);
    number(twice, schema::item::VictorianStudentNumberIs_new, "");
    number(supplied, CHOICE(VictorianStudentNumberIs, supplied), "123456789", "'2025-04-03 08:30:00'");

    // Leaves out the title and the column names. The minimum keeps the start within the lines when
    // the page has fewer than two.
    const auto gridRows = [&] {
        const Lines lines = document();
        return joined(Lines(lines.begin() + std::min<std::size_t>(2, lines.size()), lines.end()));
    };
    auto* page = VSROutstandingPage::create();
    show(page);
    EXPECT_EQ("Outstanding Students\n"
              "First Submission|Identifier|Name|Age|Is\n"
              "January 2025|S1|Twice, Ann|15|New\n"
              "March 2025|S3|Turning, Tim|25|\n",
              joined(document()));
    // Olga and Tim are both shown as 25, but she turned 25 the day before and he does so today.
    // Only she is hidden until this is ticked, so the limit goes by the birth date and not by the
    // age shown.
    page->grid().overAge.setTicked(true);
    page->refresh();
    pump();
    EXPECT_EQ("January 2025|S1|Twice, Ann|15|New\n"
              "January 2025|S2|Older, Olga|25|\n"
              "March 2025|S3|Turning, Tim|25|\n",
              gridRows());

    // Supplied: off this list, and on the notification page's.
    other("update [VictorianStudentNumber] set [is] = " + item(CHOICE(VictorianStudentNumberIs, supplied)) +
          ", [vsn] = '223456789' where [student] = " + id(twice));
    page->refresh();
    pump();
    EXPECT_EQ("January 2025|S2|Older, Olga|25|\nMarch 2025|S3|Turning, Tim|25|\n", gridRows());
}

// The report run the notification page opens: the test completes or cancels it.
class FakeReportRun : public fabrication::EntryPage {
public:
    FakeReportRun() : EntryPage(com::String("Run Report")) {}
    // Stands in for the real page. nextStep on it counts as a completed report and previousStep as
    // a cancelled one.
    void writeBody(fabrication::SectWriter& writer) override { writer.heading(com::String("Report run")); }
};

TEST_P(VSRSubmissionServerTest, ANoticePrintedWithTheRememberedReportMarksTheStudentNotified)
{
    int runs = 0;
    int lastVersion = 0;
    // The notification page opens the report through this registry by name, so the entry here
    // receives its arguments. The version asked for and the number of runs are kept for the checks
    // below.
    PageFactories::addPage("ExecuteReportPage", [&](const PageArguments& given) -> qv::Page* {
        ++runs;
        lastVersion = given.number;
        return com::autorelease(new FakeReportRun());
    });
    struct Unregister {
        // The registered function refers to the two counters above. Being declared after them,
        // this object is destroyed first, and that happens too when an assertion leaves the test
        // early.
        ~Unregister() { PageFactories::remove("ExecuteReportPage"); }
    } unregister;
    other(insertSql(schema::table::Report,
                    {{"_identity", "1"},
                     {"name", "'Your number'"},
                     {"current", "101"},
                     {"type", item(schema::item::ReportType_rtf)},
                     {"bulkOnly", "0"}}) +
          insertSql(schema::table::ReportVersion, {{"_identity", "101"}, {"report", "1"}}) +
          insertSql(schema::table::ReportAsk,
                    {{"_identity", "201"},
                     {"report", "101"},
                     {"name", "'Asked'"},
                     {"type", "'VictorianStudentNumber'"},
                     {"typed", "''"}}));
    pin(2025, 5, 10);
    const int march = submission("2025-03-01");
    const int jane = student("S1", "2010-01-01", "Jane", "Citizen");
    list(march, jane);
    number(jane, CHOICE(VictorianStudentNumberIs, supplied), "123456789", "'2025-04-03 08:30:00'");
    const int row = std::stoi(single("select [_identity] from [VictorianStudentNumber]"));

    auto* page = VSRNotificationPage::create();
    show(page);
    EXPECT_EQ("Students to Notify\n[Print with]\nStudents\nAllocated|Identifier|Name|VSN\n"
              "03/04/2025 08:30:00|S1|Citizen, Jane|123456789\n",
              joined(document()));
    // No report chosen: the link is disabled and Enter prints nothing.
    ASSERT_NE(nullptr, findLink("Print Student"));
    EXPECT_FALSE(findLink("Print Student")->isEnabled());
    // openRecord is what Enter does on a row. It does not pass through the disabled link, so it
    // has to check for a chosen report itself.
    page->grid().openRecord(var::Identity::create(row));
    pump();
    EXPECT_EQ(0, runs);
    EXPECT_EQ(page, fore());

    // Chosen once, found again by the next page, whoever opens it.
    ASSERT_TRUE(page->chooseReport(101));
    page->reportChosen();
    pump();
    fore()->previousStep();
    pump();
    page = VSRNotificationPage::create();
    show(page);
    // This page was not told of any report; it found the choice made on the page before.
    EXPECT_EQ(101, page->reportVersion);
    EXPECT_EQ("Print with [Your number]", document()[1]);

    // A cancelled report leaves the student to notify; a completed one marks him printed today.
    page->grid().openRecord(var::Identity::create(row));
    pump();
    ASSERT_EQ(1, runs);
    EXPECT_EQ(101, lastVersion);
    ASSERT_NE(page, fore());
    // Going back from the report page cancels it, so the printed time must still be empty.
    fore()->previousStep();
    pump();
    EXPECT_EQ("", single("select [printed] from [VictorianStudentNumber]"));
    page->grid().openRecord(var::Identity::create(row));
    pump();
    ASSERT_EQ(2, runs);
    fore()->nextStep();
    pump();
    EXPECT_EQ(page, fore());
    EXPECT_NE("", single("select [printed] from [VictorianStudentNumber]"));
    // The title, the report line, the heading and the column names: the student has left the list.
    EXPECT_EQ(4u, document().size()) << joined(document());
    page->grid().recent.selectByValue(VSRNotificationPage::NotificationGrid::Today);
    page->refresh();
    pump();
    EXPECT_EQ("S1", document().size() > 4 ? document()[4].substr(20, 2) : "") << joined(document());

    // The right to run the report withdrawn after the page was drawn: the print, by its link or
    // by Enter, is refused in the link's name, where it did nothing and said nothing.
    PermissionTables::Rows withdrawn;
    withdrawn.report.push_back({nullptr, 1, 1, Permission::Deny});
    // The permissions are resolved again with the report denied while the page stays open, so its
    // link was drawn when the right was still there. The right must be tested when the print is
    // asked for.
    application->permissions().resolve({1}, PermissionTables::schemaItems(), withdrawn);
    const std::string refused =
        "Access Denied\n - Access denied to: Print Student\nYour Roles do not give the right to run this Report.";
    EXPECT_EQ(refused, testing_support::failureText([&] { page->grid().openRecord(var::Identity::create(row)); }));
    // The link prints the selected student, so the row has to be selected before it is clicked;
    // openRecord above was given the row itself.
    page->grid().select(row, 0);
    page->grid().applySelection();
    EXPECT_EQ(refused, testing_support::failureText([&] { page->grid().printClicked(nullptr); }));
    pump();
    // Still the two runs from before: neither way reached the report page.
    EXPECT_EQ(2, runs);
    EXPECT_EQ(page, fore());
}

// The tests above are parameterised and do not run until they are instantiated; this does so for
// MariaDB and for PostgreSQL.
ODBC_ON_BOTH_SERVERS(VSRSubmissionServerTest);

}  // namespace
